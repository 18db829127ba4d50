// Every kind the factory makes, saved as a new object, then read back with one of its stored
// numbers replaced by what a hand-edited file may hold (not a number, infinities, 1e300, -500):
// a number that can be no value of its editor is corrected and counted for the report, and what
// the object keeps is within range (saved and read again, nothing is corrected).

#include "app/showtree/showfileitembytes.h"
#include "engine/base/outputgeometryrange.h"
#include "engine/base/storedrange.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/kinds/gradienteffect.h"
#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/io/iotypes.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/mediaobject.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectionregion.h"
#include "engine/model/showfileitem.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/typefactory.h"
#include "tests/app/showtree/support/alltypes.h"
#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using KX::ShowFileItem;
using KX::TypeFactory;

// One replacement value together with what the first test demands of it. The second test ignores
// neverInRange and tries the whole table on each number.
struct Hostile
{
    const char* what;
    double value;
    // Never a value of any editor: must be corrected. -500 may be one (an offset, a position).
    bool neverInRange;
};

// NaN fails every ordered comparison, the infinities and 1e300 lie far beyond any editor, and -500
// probes the lower end of ranges that begin at or above zero.
const Hostile kHostile[] = {
    {"not a number", std::numeric_limits<double>::quiet_NaN(), true},
    {"infinity", std::numeric_limits<double>::infinity(), true},
    {"minus infinity", -std::numeric_limits<double>::infinity(), true},
    {"1e300", 1e300, true},
    {"-500", -500.0, false},
};

// What one pass over the bytes gave. The defaults stand when the container does not open: no item,
// no numbers, nothing caught.
struct Read
{
    std::unique_ptr<ShowFileItem> item;
    // Also the limit for the replace index: with 12 numbers read, the valid indexes are 0 to 11.
    uint64_t numbers = 0;
    uint64_t corrected = 0;
    std::vector<std::string> fields;
    bool caught = false;  // corrected, refused, skipped or failed
};

// Opens a new container over the same bytes on each call, so a replacement in one call does not
// carry over into the next. The default index is beyond any count the bytes can reach, which makes
// a call with bytes alone a plain read.
Read readBack(const std::string& bytes, uint64_t replace = UINT64_MAX, double value = 0.0)
{
    Read r;
    auto file = KXTest::openContainer(bytes);
    if (!file)
        return r;
    // Must come before the item is read, because the index refers to numbers met during that read.
    // The counters below are taken after it for the same reason.
    file->replaceStoredNumber(replace, value);
    r.item = KXTest::readNextItem(*file);
    r.numbers = file->storedNumbersRead();
    r.corrected = file->correctedValues();
    r.fields = file->correctedFields();
    // Wider than the correction count: a reader may also turn a bad number away by failing,
    // skipping a block or refusing it, and each of these counts as noticed.
    r.caught = r.corrected > 0 || file->failed() || file->skippedBlocks() > 0 || !file->refusalReasons().empty();
    return r;
}

// Registers the types, then finds the kinds by trying each id in the factory's range, so a newly
// registered kind is tested without a list to maintain here. Registration has to come first, or
// the walk would miss those types.
std::vector<uint32_t> madeTypes()
{
    KXShowTreeTest::registerShowTreeTypes();
    KX::registerIoTypes();
    std::vector<uint32_t> ids;
    const TypeFactory& factory = TypeFactory::instance();
    for (uint32_t id = TypeFactory::FirstTypeId; id <= TypeFactory::LastTypeId; ++id) {
        std::unique_ptr<ShowFileItem> item(factory.create(id));
        // An id can yield no object or only a placeholder; neither is a kind to test. The object
        // made for the probe is deleted at the end of each pass, and only the id is kept.
        if (item && !factory.isPlaceholder(id))
            ids.push_back(id);
    }
    return ids;
}

TEST(StoredNumbers, EveryKindCorrectsAndReportsEveryHostileNumber)
{
    const std::vector<uint32_t> ids = madeTypes();
    // Guards against an empty pass: with few or no types registered, the loops below would find no
    // faults simply because they tried nothing.
    ASSERT_GT(ids.size(), 50u);
    // Faults are gathered instead of asserted one by one, so a single run lists each kind, number
    // and value that went wrong.
    std::vector<std::string> faults;
    uint64_t tried = 0;
    for (uint32_t id : ids) {
        std::unique_ptr<ShowFileItem> made(TypeFactory::instance().create(id));
        std::ostringstream label;
        label << TypeFactory::displayName(id) << " (" << std::hex << id << ")";
        const std::string name = label.str();
        const std::string bytes = KXTest::writeToBuffer(*made);
        const Read plain = readBack(bytes);
        // The count of numbers from this plain read drives the loop below, so the test cannot go
        // on without it.
        ASSERT_TRUE(plain.item) << name;
        // The program's own new object opens without a word.
        EXPECT_EQ(plain.corrected, 0u) << name;
        // Relies on numbers being read in the same order each time, so that index k means the same
        // field as in the plain read. Only one number is replaced per read, which ties a fault to
        // its number: a kind with 3 numbers gets 3 x 5 = 15 hostile reads.
        for (uint64_t k = 0; k < plain.numbers; ++k) {
            for (const Hostile& h : kHostile) {
                ++tried;
                const Read hostile = readBack(bytes, k, h.value);
                std::ostringstream where;
                where << name << " number " << k << " " << h.what;
                // Without an object there is nothing to save again, so the remaining checks are
                // left out for this value.
                if (!hostile.item) {
                    faults.push_back(where.str() + ": nothing read");
                    continue;
                }
                // For -500 silence is accepted, since it may be a proper value; the second read
                // below still judges what was kept.
                if (h.neverInRange && !hostile.caught)
                    faults.push_back(where.str() + ": kept without a word");
                // Checks the range without knowing it: the kept object is saved and read with no
                // replacement, so a correction now means the first read left a value that the
                // reader itself does not accept.
                const Read again = readBack(KXTest::writeToBuffer(*hostile.item));
                if (!again.item || again.corrected != 0)
                    faults.push_back(where.str() + ": kept out of range");
            }
        }
    }
    EXPECT_GT(tried, 0u);
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

// Both bounds belong to the range. With finite bounds the infinities fail as well.
bool inside(double v, double lowest, double highest)
{
    return v >= lowest && v <= highest;  // false for NaN
}

// All three components are checked because a replacement strikes only one of them at a time.
bool coordinates(const KX::Vector& v)
{
    return inside(v.x, KX::MinStoredCoordinate, KX::MaxStoredCoordinate) &&
           inside(v.y, KX::MinStoredCoordinate, KX::MaxStoredCoordinate) &&
           inside(v.z, KX::MinStoredCoordinate, KX::MaxStoredCoordinate);
}

// Zero is a valid time, a negative one is not.
bool storedTime(int64_t t)
{
    return t >= 0 && t <= KX::MaxStoredTime;
}

// The fields a hand-edited file was seen to break, each with its editor's range: whatever single
// stored number of the object is replaced, what the object then holds is within range, and
// each of the fields is named in the report at least once.
struct Kind
{
    const char* what;
    // Returns a new object that the caller must take over; the loop below puts it in a unique_ptr.
    std::function<ShowFileItem*()> make;
    std::function<bool(const ShowFileItem&)> inRange;
    // Names exactly as the report spells them, since they are compared as whole strings.
    std::vector<std::string> fields;
};

// Casting a reference throws std::bad_cast when the object read back is of another type, so a
// check cannot run on the wrong kind.
template <class T> const T& as(const ShowFileItem& item)
{
    return dynamic_cast<const T&>(item);
}

TEST(StoredNumbers, TheFieldsOfEachKindStayInTheirEditorsRange)
{
    // Called for the registration alone; the ids are not used.
    madeTypes();
    const Kind kinds[] = {
        {"scale effect",
         [] {
             auto* e = new KX::ScaleEffect;
             e->setOrigin(KX::Vector(5, 6, 7));
             return e;
         },
         [](const ShowFileItem& i) { return coordinates(as<KX::ScaleEffect>(i).origin()); },
         {"effect origin"}},
        {"rotate effect", [] { return new KX::RotateEffect; },
         [](const ShowFileItem& i) {
             const auto& e = as<KX::RotateEffect>(i);
             return coordinates(e.origin()) && coordinates(e.axis());
         },
         {"effect origin", "effect axis"}},
        {"linear motion",
         [] {
             auto* e = new KX::LinearMotionEffect;
             e->setDirection(KX::Vector(0, 1, 0));
             return e;
         },
         [](const ShowFileItem& i) { return coordinates(as<KX::LinearMotionEffect>(i).direction()); },
         {"motion direction"}},
        {"gradient effect", [] { return new KX::GradientEffect; },
         [](const ShowFileItem& i) {
             const auto& e = as<KX::GradientEffect>(i);
             return coordinates(e.start()) && coordinates(e.end());
         },
         {"gradient start", "gradient end"}},
        {"colour key frames",
         [] {
             auto* e = new KX::ColorKeyFramesEffect;
             e->setStops({{0.0, 0xffff0000u}, {0.5, 0xff00ff00u}, {1.0, 0xff0000ffu}});
             return e;
         },
         [](const ShowFileItem& i) {
             // Range alone is not enough here. If the first position became 1.0, the stops 1.0,
             // 0.5, 1.0 would each be within range, yet the check fails at k = 1. Equal neighbours
             // pass.
             const auto& stops = as<KX::ColorKeyFramesEffect>(i).stops();
             // The colour lookup walks the stops in order.
             for (size_t k = 0; k < stops.size(); ++k)
                 if (!inside(stops[k].position, 0.0, 1.0) || (k > 0 && stops[k].position < stops[k - 1].position))
                     return false;
             // Correcting a position must not drop its stop: three went in, three must come back.
             return stops.size() == 3;
         },
         {"colour key frame position"}},
        {"clip",
         [] {
             auto* c = new KX::Clip;
             c->setStartTime(1000000);
             c->setEndTime(5000000);
             return c;
         },
         [](const ShowFileItem& i) {
             const auto& c = as<KX::Clip>(i);
             // The two times are also judged together. An end brought to 0 would be a valid time
             // by itself, but not with the start still at 1000000.
             return storedTime(c.startTime()) && storedTime(c.endTime()) && c.startTime() <= c.endTime();
         },
         {"item start", "item end"}},
        {"pattern clip",
         [] {
             auto* c = new KX::PatternClip;
             c->setSpeed(2.0);
             return c;
         },
         [](const ShowFileItem& i) {
             return inside(as<KX::PatternClip>(i).speed(), KX::PatternClip::MinSpeed, KX::PatternClip::MaxSpeed);
         },
         {"clip speed"}},
        {"act", [] { return new KX::Act; },
         [](const ShowFileItem& i) {
             const auto& a = as<KX::Act>(i);
             // The grid offset has a range on both sides of zero, so a negative value is not wrong
             // in itself, unlike the times below.
             return inside(a.tempo, KX::Act::MinTempo, KX::Act::MaxTempo) &&
                    inside(a.gridOffset, -KX::Act::MaxGridOffset, KX::Act::MaxGridOffset) &&
                    a.timeGrid >= KX::Act::MinTimeGrid && a.timeGrid <= KX::Act::MaxTimeGrid &&
                    storedTime(a.startTime) && storedTime(a.endTime) && storedTime(a.loopStart) &&
                    storedTime(a.loopEnd);
         },
         {"tempo", "grid offset", "time grid", "act start", "act end"}},
        {"text clip", [] { return new KX::TextClip; },
         [](const ShowFileItem& i) {
             const auto& c = as<KX::TextClip>(i);
             return inside(c.height, 0.0, KX::TextClip::MaxHeight) &&
                    inside(c.spacing, KX::TextClip::MinSpacing, KX::TextClip::MaxSpacing);
         },
         {"text height", "character spacing"}},
        {"medium",
         [] {
             auto* m = new KX::MediaObject;
             m->duration = 90000000;
             return m;
         },
         [](const ShowFileItem& i) { return storedTime(as<KX::MediaObject>(i).duration); },
         {"medium duration"}},
        {"mapping region", [] { return new KX::ProjectionRegion; },
         [](const ShowFileItem& i) {
             const KX::RegionGeometry& g = as<KX::ProjectionRegion>(i).geometry();
             // The order matters: the position in this array is the field index handed to the
             // range check below. The array must hold at least FieldCount values, or the loop
             // reads past its end.
             const double values[] = {g.sizeX,       g.sizeY,       g.offsetX, g.offsetY, g.keystoneX, g.keystoneY,
                                      g.shear,       g.pincushionX, g.pincushionY, g.bowX, g.bowY,    g.rotation};
             // The range code is the judge: the values it returns are dropped, and only whether it
             // wanted to change one counts.
             bool corrected = false;
             for (int f = 0; f < KX::OutputGeometryRange::FieldCount; ++f)
                 KX::OutputGeometryRange::storedValue(f, values[f], corrected);
             return !corrected;
         },
         {"output geometry size", "output geometry offset", "output geometry rotation"}},
        {"stage projector", [] { return new KX::PreviewProjector; },
         [](const ShowFileItem& i) {
             const auto& p = as<KX::PreviewProjector>(i);
             // Rotation may run to either side of zero, while the scan angles need only be finite.
             return inside(p.rotation, -KX::PreviewProjector::MaxRotation, KX::PreviewProjector::MaxRotation) &&
                    inside(p.intensity, 0.0, 1.0) && std::isfinite(p.scanX) && std::isfinite(p.scanY) &&
                    inside(p.position.x, KX::MinStoredCoordinate, KX::MaxStoredCoordinate);
         },
         {"preview scan angle", "preview rotation", "preview intensity", "stage position"}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        std::unique_ptr<ShowFileItem> made(kind.make());
        // The starting object must pass its own check, or a later failure would say nothing about
        // the reading.
        ASSERT_TRUE(kind.inRange(*made));
        const std::string bytes = KXTest::writeToBuffer(*made);
        const Read plain = readBack(bytes);
        ASSERT_TRUE(plain.item);
        EXPECT_EQ(plain.corrected, 0u);
        // Collects the reported names over all replacements of this kind; repeats do no harm to
        // the search below.
        std::vector<std::string> seen;
        for (uint64_t k = 0; k < plain.numbers; ++k) {
            for (const Hostile& h : kHostile) {
                const Read hostile = readBack(bytes, k, h.value);
                // Stricter than the first test's loop: a kind listed here must give an object back
                // whatever the replaced number.
                ASSERT_TRUE(hostile.item);
                EXPECT_TRUE(kind.inRange(*hostile.item)) << "number " << k << " " << h.what;
                seen.insert(seen.end(), hostile.fields.begin(), hostile.fields.end());
            }
        }
        // A field missing here was never corrected under its name, so the range check alone could
        // have passed without that field being reached.
        for (const std::string& field : kind.fields)
            EXPECT_NE(std::find(seen.begin(), seen.end(), field), seen.end()) << field;
    }
}

// Paste, drop and undo take a region from container bytes, as a load does: a geometry the page
// could not set never reaches the model on any of those roads.
TEST(StoredNumbers, ARegionFromClipboardBytesHoldsOnlyWhatItsPageCanSet)
{
    madeTypes();
    struct Case
    {
        const char* what;
        double sizeX, offsetX, rotation;
    };
    // Each row sets a size, an offset and a rotation, and all rows must come back as 1.0, 0.0 and
    // 0.0. The negative row's offset works out to -162199.125.
    const Case cases[] = {
        {"collapsed", 1e-300, 0.0, 0.0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), 0.0},
        {"huge", 1e300, -1e300, 1e300},
        {"negative", -500.0, -500.0 * 324.39825, -500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KX::ProjectionRegion region;
        KX::RegionGeometry g;
        g.sizeX = c.sizeX;
        g.offsetX = c.offsetX;
        g.rotation = c.rotation;
        // A valid value beside the bad ones: it must survive, which shows that the correction
        // works per field and does not reset the whole geometry.
        g.sizeY = 0.5;
        region.setGeometry(g);
        const std::string bytes = ShowFileItemBytes::write({&region});
        ASSERT_FALSE(bytes.empty());
        const auto items = ShowFileItemBytes::read(bytes);
        // One region went in, so exactly one item must come out before the first is used.
        ASSERT_EQ(items.size(), 1u);
        const auto* back = dynamic_cast<const KX::ProjectionRegion*>(items[0].get());
        ASSERT_NE(back, nullptr);
        // The neutral size is expected, not the nearest bound: 1e-300, NaN, 1e300 and -500 all end
        // as 1.0, where clamping would give the tiny and the huge size different results.
        EXPECT_EQ(back->geometry().sizeX, 1.0);
        EXPECT_EQ(back->geometry().offsetX, 0.0);
        EXPECT_EQ(back->geometry().rotation, 0.0);
        EXPECT_EQ(back->geometry().sizeY, 0.5);
    }
}

} // namespace
