// The sequence pass's preview frame against the one the pass built before its names were counted
// by number: the due frame's visible objects of a plain copy, region by region, each object's name
// made unique against what the frame held by the old counting (whole candidate names in a set of
// strings). Real frames from files and drawings whose names crowd one another.
#include "engine/output/playback/frameplayer.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/projectionregion.h"
#include "engine/model/regiongeometry.h"
#include "engine/output/projector/projector.h"
#include "engine/output/render/outputpoint.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/output/playback/support/playbackscene.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/foreignfixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// --- The counting as it was, kept as the reference --------------------------------------------

struct OldRun
{
    unsigned long long from = 0;
    unsigned long long to = 0;
};

std::string oldCountedName(const std::string& name, const std::unordered_set<std::string>& taken,
                           std::unordered_map<std::string, OldRun>& known)
{
    std::string base;
    unsigned long long counter = 0;
    const size_t lastNonDigit = name.find_last_not_of("0123456789");
    if (lastNonDigit != std::string::npos && lastNonDigit + 1 < name.size()) {
        base = name.substr(0, lastNonDigit + 1);
        errno = 0;
        counter = std::strtoull(name.c_str() + lastNonDigit + 1, nullptr, 10);
        if (errno == ERANGE)
            counter = 0;
    } else {
        base = name + " #";
    }
    OldRun& run = known[base];
    const unsigned long long start = counter;
    const bool inRun = run.to > 0 && run.from <= start + 1 && start <= run.to;
    if (inRun)
        counter = run.to;
    for (;;) {
        ++counter;
        const std::string candidate = base + std::to_string(counter);
        if (!taken.count(candidate)) {
            if (!inRun)
                run.from = start + 1;
            run.to = counter;
            return candidate;
        }
    }
}

// The names a list of objects takes when appended at once to a frame holding `held`.
std::vector<std::string> oldAppendedNames(const std::vector<std::string>& held, std::vector<std::string> names)
{
    if (held.empty())
        return names;
    std::unordered_set<std::string> taken;
    for (const std::string& n : held) {
        if (!n.empty())
            taken.insert(n);
    }
    std::unordered_map<std::string, OldRun> known;
    for (std::string& n : names) {
        if (n.empty() || !taken.count(n))
            continue;
        n = oldCountedName(n, taken, known);
        taken.insert(n);
    }
    return names;
}

// Everything the preview shows of a frame, an object a line: class, name, layer id, colour,
// mask, and every node of every path (or the points of a raw object).
// `names`, when given, stand for the objects' own names.
std::string described(const KX::Frame& frame, const std::vector<std::string>* names = nullptr)
{
    std::ostringstream out;
    out.precision(17);
    size_t i = 0;
    for (const KX::LaserObject* o : frame.objects()) {
        out << o->typeId() << " '" << (names ? names->at(i++) : o->name()) << "' layer " << o->layerId();
        if (const auto* v = dynamic_cast<const KX::VectorObject*>(o)) {
            out << " colour " << v->color() << " mask " << v->masking() << (v->isInverted() ? " inverted" : "");
            for (const KX::Path* p : v->paths()) {
                out << " | path '" << p->name() << "' " << p->flags() << ":";
                for (const KX::PathNode& n : p->nodes())
                    out << " (" << n.x << " " << n.y << " " << n.z << " " << n.colourIn << " " << n.colourOut << " "
                        << n.accentColour << " " << n.accentIntensity << " " << n.flags << ")";
            }
        } else if (const auto* r = dynamic_cast<const KX::RawObject*>(o)) {
            for (const KX::Vector& p : r->points())
                out << " (" << p.x << " " << p.y << " " << p.z << ")";
        }
        out << "\n";
    }
    return out.str();
}

std::vector<std::string> namesOf(const KX::Frame& frame)
{
    std::vector<std::string> names;
    for (const KX::ShowFileItem* c : frame.children())
        names.push_back(c->name());
    return names;
}

// The preview after `regions` passes showing `due`, over a frame that already holds `before`
// (another source), as the pass built it: per pass the visible objects of a plain copy, appended
// with the old counting.
std::string referencePreview(const KX::Frame& due, const KX::Frame& before, int regions)
{
    std::unique_ptr<KX::Frame> preview = before.plainCopy();
    std::vector<std::string> held = namesOf(*preview);
    std::ostringstream out;
    out << described(*preview);
    for (int r = 0; r < regions; ++r) {
        std::unique_ptr<KX::Frame> visible = due.plainCopy()->visibleObjectsFrame();
        const std::vector<std::string> names = oldAppendedNames(held, namesOf(*visible));
        out << described(*visible, &names);
        held.insert(held.end(), names.begin(), names.end());
    }
    return out.str();
}

// The same through the frame player, `passes` passes into one preview frame (as the projector's
// regions of the bus, or several sources, fill it).
std::string playedPreview(KX::Sequence& animation, unsigned frameNumber, const KX::Frame& before, int passes)
{
    KX::Projector projector;
    auto* region = new KX::ProjectionRegion;
    region->setName("Main");
    projector.mappings()->appendChild(region);
    KX::FramePlayer player;
    player.skipRegionGeometry = true;
    player.setSequence(&animation, {frameNumber});
    player.setTargetName("Main");
    player.start();
    KX::RenderSettings settings;
    settings.projector = &projector;
    std::unique_ptr<KX::Frame> preview = before.plainCopy();
    KX::RenderContext context;
    context.outputFrame = preview.get();
    const int64_t time = 1000000;
    for (int pass = 0; pass < passes; ++pass) {
        KX::OutputPointList points;
        player.renderFrame(&settings, context, &time, points);
    }
    player.stop();
    return described(*preview);
}

// A frame of the named lines, names kept exactly (several objects may share one).
std::unique_ptr<KX::Frame> namedFrame(const std::vector<std::string>& names)
{
    auto frame = std::make_unique<KX::Frame>();
    std::vector<KX::ShowFileItem*> lines;
    KX::Frame scratch;
    for (size_t i = 0; i < names.size(); ++i) {
        KX::VectorObject* v = KXTimelineTest::addLine(scratch, {{double(i) * 10, 0.0}, {double(i) * 10, 100.0}});
        scratch.takeChild(v);
        // Detached: the name is kept as given.
        v->setName(names[i]);
        lines.push_back(v);
    }
    frame->appendChildren(lines);
    return frame;
}

std::vector<std::string> drawingNames(const std::string& base, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(i == 0 ? base : base + " #" + std::to_string(i));
    return names;
}

// Names that end in no count ("Beam 0a", "Beam 1a" ...), so that each is taken whole.
std::vector<std::string> wholeNames(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("Beam " + std::to_string(i) + "a");
    return names;
}

} // namespace

TEST(SequencePassOutput, NamedDrawingsComeOutAsTheyDidObjectForObject)
{
    KXPlaybackTest::registerPlaybackTypes();
    struct Case
    {
        const char* what;
        std::vector<std::string> due;
        std::vector<std::string> before;
        int regions;
    };
    std::vector<std::string> crowd = drawingNames("Line", 400);
    std::vector<std::string> mixed = {"Line", "Line #1", "Circle", "Circle2", "Circle #2", "Laser007", "Laser7",
                                      "123", "", "", "Line #0", "A #1", "A", "A", "Line #18446744073709551615",
                                      "Line #99999999999999999999", "Line #", "9 #9", "x00", "x0"};
    const Case cases[] = {
        {"a drawing's lines, two passes, nothing before", crowd, {}, 2},
        {"a drawing's lines over another source of the same names", crowd, crowd, 1},
        {"the same with three passes", crowd, crowd, 3},
        {"names with counts of every form", mixed, mixed, 2},
        {"names with counts over a crowd of one base", mixed, crowd, 2},
        {"counts far apart", {"Beam 1000000", "Beam 1000000", "Beam", "Beam 3"}, {"Beam 1000000", "Beam 1000001", "Beam 3"},
         3},
        {"unnamed objects only", {"", "", ""}, {"", ""}, 2},
        {"hundreds of names taken whole, over themselves", wholeNames(300), wholeNames(300), 2},
        {"names taken whole over a crowd of counts", wholeNames(300), crowd, 3},
        {"names that only look like taken ones", {"Laser007", "x0", "Line #0", "Beam 18446744073709551616"},
         {"Laser7", "x", "Line #", "Beam 0"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KX::Sequence animation;
        animation.frames()->appendChild(namedFrame(c.due).release());
        const std::unique_ptr<KX::Frame> before = namedFrame(c.before);
        const KX::Frame& due = *animation.frames()->frameAt(0);
        EXPECT_EQ(playedPreview(animation, 0, *before, c.regions), referencePreview(due, *before, c.regions));
    }
}

TEST(SequencePassOutput, FramesReadFromFilesComeOutAsTheyDid)
{
    KXPlaybackTest::registerPlaybackTypes();
    const char* files[] = {"ilda_code0.ild", "ilda_code1.ild", "ilda_code2.ild", "ilda_code3.ild",
                           "ilda_code4.ild", "ilda_code5.ild", "heb_two.heb",    "pic_a.pic",
                           "ani_two.ani",    "qzr_curves.qzr"};
    int frames = 0;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::unique_ptr<KX::Sequence> read = KXTest::readForeignFixture(file);
        ASSERT_NE(read, nullptr);
        KX::Sequence& animation = *read;
        const unsigned count = animation.frames()->childCount();
        for (unsigned i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const KX::Frame* due = animation.frames()->frameAt(i);
            ASSERT_NE(due, nullptr);
            // Another source showed the same frame before: every name of the region collides.
            const std::unique_ptr<KX::Frame> before = due->plainCopy();
            EXPECT_EQ(playedPreview(animation, i, *before, 2), referencePreview(*due, *before, 2));
            ++frames;
        }
    }
    EXPECT_GT(frames, 10);
}

// The region's geometry and factors change the preview's copies in place: the animation must not
// see those changes, whichever of them the region applies, and a later pass shows the frame as
// it was (a copy that shared anything with its source would fail here).
TEST(SequencePassOutput, ChangesOfThePreviewNeverReachTheAnimation)
{
    KXPlaybackTest::registerPlaybackTypes();
    struct Case
    {
        const char* what;
        double intensity;
        double accent;
        bool geometry;
    };
    const Case cases[] = {
        {"geometry of the region", 1.0, 1.0, true},
        {"intensity of the region", 0.5, 1.0, false},
        {"accent factor of the region", 1.0, 0.25, false},
        {"all of them", 0.5, 0.25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KX::Sequence animation;
        animation.frames()->appendChild(namedFrame(drawingNames("Line", 50)).release());
        const KX::Frame& due = *animation.frames()->frameAt(0);
        const std::string original = described(due);

        KX::Projector projector;
        auto* region = new KX::ProjectionRegion;
        region->setName("Main");
        region->setPathIntensity(c.intensity);
        region->setAccentIntensity(c.accent);
        if (c.geometry) {
            KX::RegionGeometry g;
            g.sizeX = 0.5;
            g.offsetY = 0.25;
            g.rotation = 30.0;
            region->setGeometry(g);
        }
        projector.mappings()->appendChild(region);
        KX::FramePlayer player;
        player.setSequence(&animation, {0});
        player.setTargetName("Main");
        player.start();
        KX::RenderSettings settings;
        settings.projector = &projector;
        const int64_t time = 1000000;
        std::string firstPreview;
        for (int pass = 0; pass < 2; ++pass) {
            KX::Frame preview;
            KX::RenderContext context;
            context.outputFrame = &preview;
            KX::OutputPointList points;
            player.renderFrame(&settings, context, &time, points);
            EXPECT_EQ(described(due), original);
            if (pass == 0)
                firstPreview = described(preview);
            else
                EXPECT_EQ(described(preview), firstPreview);
        }
        player.stop();
        if (c.geometry || c.intensity != 1.0) {
            EXPECT_NE(firstPreview, original);
        }
    }
}
