/*
 * Checks that the setters of show items change their fields only while the tree's write lock is
 * held. A table of setter cases feeds one parameterized test: it makes an item, attaches an
 * observer that samples the field around each outermost write lock, runs the setter and compares
 * the samples with the values read before and after. A second test lets one thread call setters
 * while another reads the same tree under the read lock. In both, the observer is declared before
 * the items, so it is destroyed after them.
 */
#include "engine/model/layer.h"
#include "engine/model/palettecolor.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionregion.h"
#include "engine/model/show.h"
#include "engine/model/universe.h"
#include "engine/model/universeinfo.h"
#include "engine/model/variables.h"

#include "tests/support/lockingobserver.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using KX::ShowFileItem;

namespace {

// Samples a field whenever the outermost write lock is taken and just before it is released.
class SamplingObserver : public KXTest::RecordingObserver
{
public:
    // An empty function turns sampling off. The test sets it only once the starting value has been
    // read, and clears it again before the item goes away.
    std::function<std::string()> sample;
    // Entry i here and entry i of atUnlock belong to the same outermost lock, so the two vectors
    // must end up equally long.
    std::vector<std::string> atLock;
    std::vector<std::string> atUnlock;

    void lockForWrite(ShowFileItem* item) override
    {
        // The depth is read before the base class counts this lock, so 0 means that no lock is
        // held yet. Nested locks add no sample, because the value may rightly be half changed
        // there.
        if (lockDepth() == 0 && sample)
            atLock.push_back(sample());
        RecordingObserver::lockForWrite(item);
    }
    void unlock(ShowFileItem* item) override
    {
        // Depth 1 means this call gives up the outermost lock. Sampling comes before the base
        // call, so the text shows what the setter had written while it still held the lock.
        if (lockDepth() == 1 && sample)
            atUnlock.push_back(sample());
        RecordingObserver::unlock(item);
    }
};

// std::to_string prints six decimals, so turned() reads "2.000000/0.500000/swap". A change smaller
// than that would not show up in the text.
std::string geometryText(const KX::RegionGeometry& g)
{
    return std::to_string(g.sizeX) + "/" + std::to_string(g.rotation) + "/" + (g.swapXY ? "swap" : "-");
}

// Puts group index, intensities and geometry into one text, so the same reader serves all the
// region cases and also notices a setter that touches a neighbouring field outside the lock.
std::string regionText(const ShowFileItem& item)
{
    // A cast to a reference throws std::bad_cast when the item has another type, so a wrong table
    // row fails loudly instead of reading through a null pointer.
    const auto& r = dynamic_cast<const KX::ProjectionRegion&>(item);
    return std::to_string(r.groupIndexX()) + "," + std::to_string(r.groupIndexY()) + " " +
           std::to_string(r.pathIntensity()) + " " + std::to_string(r.accentIntensity()) + " " +
           geometryText(r.geometry());
}

// Keeps the order of the outputs and ends each with a semicolon: {"A", "B"} reads "A;B;" and an
// empty list reads as empty text.
std::string outputsText(const ShowFileItem& item)
{
    std::string out;
    for (const std::string& o : dynamic_cast<const KX::Lighting::Universe&>(item).outputs())
        out += o + ";";
    return out;
}

// Lets the table's lambdas, which get the base type, reach the concrete class. A type mismatch
// throws std::bad_cast.
template <class T>
const T& as(const ShowFileItem& item)
{
    return dynamic_cast<const T&>(item);
}

template <class T>
T& as(ShowFileItem& item)
{
    return dynamic_cast<T&>(item);
}

// One row of the table. The set step must change the text that read returns for a fresh item from
// make, because the test also fails when nothing changed.
struct SetterCase
{
    const char* what;
    // Returns a new item that the caller owns; the test puts it into a unique_ptr at once.
    std::function<ShowFileItem*()> make;
    std::function<void(ShowFileItem&)> set;
    // Runs inside the observer's lock callbacks too, so it may only read. A setter called here
    // would take the lock again from within the callback.
    std::function<std::string(const ShowFileItem&)> read;
};

// Sets three geometry fields together, so a setter that stored some of them after unlocking would
// leave a sample that differs from the final text.
KX::RegionGeometry turned()
{
    KX::RegionGeometry g;
    g.sizeX = 2.0;
    g.rotation = 0.5;
    g.swapXY = true;
    return g;
}

// The reset case needs a region that already differs from what reset() leaves behind; otherwise
// the texts before and after would be equal and the case would prove nothing.
ShowFileItem* turnedRegion()
{
    auto* region = new KX::ProjectionRegion;
    region->setGroupIndex(3, 4);
    region->setGeometry(turned());
    return region;
}

const SetterCase setterCases[] = {
    {"Layer::setVisible", [] { return new KX::Layer; }, [](ShowFileItem& i) { as<KX::Layer>(i).setVisible(false); },
     [](const ShowFileItem& i) { return std::to_string(as<KX::Layer>(i).isVisible()); }},
    {"Layer::setEnabled", [] { return new KX::Layer; }, [](ShowFileItem& i) { as<KX::Layer>(i).setEnabled(false); },
     [](const ShowFileItem& i) { return std::to_string(as<KX::Layer>(i).isEnabled()); }},
    {"Layer::setLayerId", [] { return new KX::Layer; }, [](ShowFileItem& i) { as<KX::Layer>(i).setLayerId(7); },
     [](const ShowFileItem& i) { return std::to_string(as<KX::Layer>(i).layerId()); }},
    {"ProjectionRegion::setGeometry", [] { return new KX::ProjectionRegion; },
     [](ShowFileItem& i) { as<KX::ProjectionRegion>(i).setGeometry(turned()); }, regionText},
    {"ProjectionRegion::setGroupIndex", [] { return new KX::ProjectionRegion; },
     [](ShowFileItem& i) { as<KX::ProjectionRegion>(i).setGroupIndex(1, 2); }, regionText},
    {"ProjectionRegion::setPathIntensity", [] { return new KX::ProjectionRegion; },
     [](ShowFileItem& i) { as<KX::ProjectionRegion>(i).setPathIntensity(0.5); }, regionText},
    {"ProjectionRegion::setAccentIntensity", [] { return new KX::ProjectionRegion; },
     [](ShowFileItem& i) { as<KX::ProjectionRegion>(i).setAccentIntensity(0.25); }, regionText},
    {"ProjectionRegion::reset", turnedRegion, [](ShowFileItem& i) { as<KX::ProjectionRegion>(i).reset(); },
     regionText},
    {"UniverseInfo::setPortName", [] { return new KX::UniverseInfo; },
     [](ShowFileItem& i) { as<KX::UniverseInfo>(i).setPortName("Port B"); },
     [](const ShowFileItem& i) { return as<KX::UniverseInfo>(i).portName(); }},
    {"UniverseInfo::setLabel", [] { return new KX::UniverseInfo; },
     [](ShowFileItem& i) { as<KX::UniverseInfo>(i).setLabel("Stage left"); },
     [](const ShowFileItem& i) { return as<KX::UniverseInfo>(i).label(); }},
    {"UniverseInfo::setInput", [] { return new KX::UniverseInfo; },
     [](ShowFileItem& i) { as<KX::UniverseInfo>(i).setInput(true); },
     [](const ShowFileItem& i) { return std::to_string(as<KX::UniverseInfo>(i).isInput()); }},
    {"UniverseInfo::setChannelCount", [] { return new KX::UniverseInfo; },
     [](ShowFileItem& i) { as<KX::UniverseInfo>(i).setChannelCount(512); },
     [](const ShowFileItem& i) { return std::to_string(as<KX::UniverseInfo>(i).channelCount()); }},
    {"Universe::setOutputs", [] { return new KX::Lighting::Universe; },
     [](ShowFileItem& i) { as<KX::Lighting::Universe>(i).setOutputs({"A", "B"}); }, outputsText},
    {"Universe::removeOutput",
     [] {
         // removeOutput needs something to remove. The list is filled before the observer is
         // attached, so only the removal is sampled: "A;B;" at the lock and "B;" at the unlock.
         auto* u = new KX::Lighting::Universe;
         u->setOutputs({"A", "B"});
         return u;
     },
     [](ShowFileItem& i) { as<KX::Lighting::Universe>(i).removeOutput("A"); }, outputsText},
    {"Show::setAuthor", [] { return new KX::Show; }, [](ShowFileItem& i) { as<KX::Show>(i).setAuthor("me"); },
     [](const ShowFileItem& i) { return as<KX::Show>(i).author(); }},
    {"Show::setInfo", [] { return new KX::Show; }, [](ShowFileItem& i) { as<KX::Show>(i).setInfo("notes"); },
     [](const ShowFileItem& i) { return as<KX::Show>(i).info(); }},
    {"PaletteColor::setColor", [] { return new KX::PaletteColor; },
     [](ShowFileItem& i) { as<KX::PaletteColor>(i).setColor(0xFF102030); },
     [](const ShowFileItem& i) { return std::to_string(as<KX::PaletteColor>(i).color()); }},
    {"ProjectionBus::setBusValue", [] { return new KX::ProjectionBus; },
     [](ShowFileItem& i) { as<KX::ProjectionBus>(i).setBusValue(9); },
     [](const ShowFileItem& i) { return std::to_string(as<KX::ProjectionBus>(i).busValue()); }},
    {"ShowFileItem::setName", [] { return new KX::Layer; }, [](ShowFileItem& i) { i.setName("Beams"); },
     [](const ShowFileItem& i) { return i.storedName(); }},
};

// GoogleTest finds this overload by argument lookup and prints the setter's name for a failing
// parameter instead of the raw bytes of the struct.
void PrintTo(const SetterCase& c, std::ostream* out)
{
    *out << c.what;
}

class ObservedSetters : public ::testing::TestWithParam<SetterCase>
{
};

TEST_P(ObservedSetters, ChangeTheFieldOnlyUnderTheWriteLock)
{
    const SetterCase& c = GetParam();
    SamplingObserver observer;  // outlives the item it observes
    std::unique_ptr<ShowFileItem> item(c.make());
    // Read before the observer is attached, so this is the value that the first outermost lock has
    // to find.
    const std::string before = c.read(*item);
    // Captures c and item by reference. Both live until the end of the test body, but the item's
    // own destruction must not reach this lambda.
    observer.sample = [&] { return c.read(*item); };
    observer.attach(item.get());
    c.set(*item);
    const std::string after = c.read(*item);
    EXPECT_NE(after, before) << "the case must change what it reads";
    // Render threads read under the read lock: the value may change only while it is held for
    // writing, so each outermost lock finds what the previous one left.
    ASSERT_FALSE(observer.atLock.empty());
    // Must be an ASSERT: the loop below uses the same index for both vectors.
    ASSERT_EQ(observer.atLock.size(), observer.atUnlock.size());
    // With two outermost locks, the first must find "before" and the second must find what the
    // first one left at its unlock. A write between the two would make atLock[1] differ from
    // atUnlock[0].
    for (size_t i = 0; i < observer.atLock.size(); ++i)
        EXPECT_EQ(observer.atLock[i], i == 0 ? before : observer.atUnlock[i - 1]) << "lock " << i;
    // Catches a setter that stores its value, or part of it, after the last unlock.
    EXPECT_EQ(observer.atUnlock.back(), after);
    EXPECT_EQ(observer.lockDepth(), 0);
    // Either kind of notice will do, since the table holds plain field setters as well as setName.
    EXPECT_GE(observer.count(KXTest::RecordingObserver::Kind::Changed) +
                  observer.count(KXTest::RecordingObserver::Kind::Renamed),
              1);
    observer.sample = nullptr;  // the item's destruction locks too
}

INSTANTIATE_TEST_SUITE_P(Setters, ObservedSetters, ::testing::ValuesIn(setterCases),
                         [](const ::testing::TestParamInfo<SetterCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "Layer::setVisible" becomes "LayersetVisible". Rows must
                             // still have different names once the punctuation is gone.
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// A reader thread that holds the read lock, as a projector thread does, while the editing
// thread calls setters: with the setters under the write lock there is no data race (shown by
// a ThreadSanitizer build of this test).
TEST(TreeLocking, AReaderThreadAndTheSettersShareTheTreeLock)
{
    KXTest::LockingObserver observer;
    KX::Variables root;
    auto* layer = new KX::Layer;
    auto* region = new KX::ProjectionRegion;
    auto* info = new KX::UniverseInfo;
    auto* universe = new KX::Lighting::Universe;
    auto* show = new KX::Show;
    // The children are added before the observer is set, so building the tree is not part of what
    // it counts.
    for (ShowFileItem* child : std::vector<ShowFileItem*>{layer, region, info, universe, show})
        root.appendChild(child);
    root.setItemModel(&observer);

    constexpr int kRounds = 2000;
    // Written only by the reader thread and read here after join(), so it needs no lock. Summing
    // up the values also gives the reads a visible use.
    size_t seen = 0;
    std::thread reader([&] {
        for (int i = 0; i < kRounds; ++i) {
            // One read lock on the root covers reads from all five children, as the setters below
            // lock the same tree.
            observer.lockForRead(&root);
            seen += layer->isVisible() ? 1 : 0;
            seen += static_cast<size_t>(region->geometry().sizeX);
            seen += info->portName().size() + info->label().size();
            seen += universe->outputs().size();
            seen += show->author().size() + layer->storedName().size();
            observer.unlockRead(&root);
        }
    });
    // The values change in size as well as content: outputs hold 0 to 3 strings, the author 0 to
    // 39 characters, and the names switch between short and long. Strings therefore get new
    // buffers, and a reader without the lock could touch memory that was just freed.
    for (int i = 0; i < kRounds; ++i) {
        layer->setVisible(i % 2 == 0);
        KX::RegionGeometry g;
        g.sizeX = 1.0 + (i % 3);
        region->setGeometry(g);
        info->setPortName(i % 2 ? "Port A" : "A much longer port name that needs its own buffer");
        info->setLabel(std::to_string(i));
        universe->setOutputs(std::vector<std::string>(static_cast<size_t>(i % 4), "Out"));
        show->setAuthor(std::string(static_cast<size_t>(i % 40), 'a'));
        layer->setName(i % 2 ? "Beams" : "Layer with a name long enough to leave the small buffer");
    }
    // Must come before seen is read and before the tree is destroyed, as the reader uses both.
    reader.join();
    EXPECT_GT(seen, 0u);
    // setLabel gets a new text in every round, so there is at least one write lock per round. The
    // bound is a minimum, because the other setters lock as well.
    EXPECT_GE(observer.writeLocks(), kRounds);
    // The last round has i = 1999, and 1999 % 4 is 3, so three outputs must remain.
    EXPECT_EQ(universe->outputs().size(), static_cast<size_t>((kRounds - 1) % 4));
    // Detached first, so tearing down the tree no longer calls the observer.
    root.setItemModel(nullptr);
}

}  // namespace
