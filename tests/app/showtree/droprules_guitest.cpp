/*
 * Drops payloads on ShowFileModel and checks what becomes of the tree, the undo stack and the
 * prompt. Most rules sit in a table: a case builds a payload, picks a target and gives the row,
 * the expected undo steps and a check. One parameterised test runs them, compares the serialised
 * tree before and after, and then undoes and redoes the steps to see the same bytes again. World
 * supplies a new demo tree for each case, so cases cannot affect one another. Separate tests cover
 * refused parents, installed files, a tree that changes during a load, and gradient files.
 */
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "engine/base/storedrange.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/palettecolor.h"
#include "engine/model/timeline/clip.h"
#include "engine/output/projector/projector.h"
#include "app/showtree/showfileitembytes.h"
#include "engine/model/container/blockfile.h"
#include "tests/app/showtree/support/alltypes.h"
#include "tests/support/damagedcontainer.h"
#include "tests/app/showtree/support/guienvironment.h"
#include "tests/support/recordingprompt.h"
#include "tests/app/showtree/support/showtreefixture.h"
#include "tests/support/testfiles.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <memory>

namespace {

using KX::ShowFileItem;
using KXShowTreeTest::ModelFixture;
namespace T = KX::TypeId;
using KXTimelineTest::s;

// One demo workspace per case, with the places the cases drop on.
struct World : ModelFixture
{
    // Records the messages the model would show, so a case can check that a drop was silent or
    // count what it said.
    KXTest::RecordingPrompt prompt;
    // Holds the files written for a case and is removed with the World, so a path from writeFile()
    // must not outlive it.
    QTemporaryDir files;
    // The pointers below refer to objects the demo tree owns; none of them is to be deleted here.
    KX::Sequence* square = nullptr;
    KX::Sequence* second = nullptr;
    ShowFileItem* collection = nullptr;
    ShowFileItem* palette = nullptr;
    ShowFileItem* gradients = nullptr;
    KX::Layer* marked = nullptr;
    KX::Projector* projector = nullptr;

    // Sets up the conflicts the cases rely on: taken layer ids, a device in use, a named palette
    // and a layer with objects in both frames. Changing a value here shifts the expected numbers
    // in the table.
    World()
    {
        model->setPrompt(&prompt);
        square = demo.show.clip->animation();
        collection = square->parent();
        // A second animation beside "Square" in the same collection. It serves as a target for
        // replacing and as a source to drop again.
        second = KXTimelineTest::addAnimation(*demo.show.show, "Second");
        KXTimelineTest::addLine(*KXTimelineTest::addFrameTo(*second), {{0, 0}, {10, 10}});
        palette = square->firstChildOfType(T::ColorPalette);
        gradients = square->firstChildOfType(T::GradientCollection);
        // Red comes first and Green last, which the case of a palette file dropped between them
        // relies on.
        for (uint32_t c : {0xffff0000u, 0xff00ff00u}) {
            auto* entry = new KX::PaletteColor(c);
            entry->setName(c == 0xffff0000u ? "Red" : "Green");
            palette->appendChild(entry);
        }
        // Ids 3 and 4 are both taken, so a dropped layer 3 cannot simply move to 4 and has to
        // become 5.
        for (int id : {3, 4})
            square->layers()->appendChild(new KX::Layer(id));
        // The marked layer carries the squares of both frames.
        marked = new KX::Layer(7);
        marked->setName("Marked");
        square->layers()->appendChild(marked);
        // Just the last object of each frame goes on the marked layer. The first object stays off
        // it, so the recolouring case can see that other objects are left alone.
        for (ShowFileItem* frame : square->frames()->children())
            static_cast<KX::Frame*>(frame)->objects().back()->setLayer(marked);
        // "laser-a" becomes the device in use; the projector cases drop one with the same device
        // and one with another.
        projector = dynamic_cast<KX::Projector*>(demo.projectors()->child(0));
        if (projector)
            projector->setDeviceName("laser-a");
    }

    ShowFileItem* frame(unsigned i) const { return square->frames()->child(i); }

    // Writes into the World's temporary folder and returns the full path, ready to be put in a
    // file drop.
    QString writeFile(const QString& name, const std::string& bytes) const
    {
        const QString path = files.filePath(name);
        KXTest::writeFile(path.toStdString(), bytes);
        return path;
    }
};

// A drop's data together with the objects made for it. Keeping them here frees them at the end of
// the case; objects that belong to the tree are not put in `keep`.
struct Payload
{
    std::unique_ptr<QMimeData> data;
    std::vector<std::unique_ptr<ShowFileItem>> keep; // objects the payload was made from
};

// `detached` objects become the payload's own, while `fromTree` objects stay with their parents.
// In the payload the tree's objects come first, then the detached ones in the order given.
Payload objects(std::vector<ShowFileItem*> detached, const std::vector<ShowFileItem*>& fromTree = {})
{
    Payload p;
    std::vector<ShowFileItem*> all = fromTree;
    for (ShowFileItem* item : detached) {
        p.keep.emplace_back(item);
        all.push_back(item);
    }
    p.data.reset(ShowFileModel::createMimeData(all));
    return p;
}

// Starts at 0, so the duration is also the end time. A negative duration is allowed and gives a
// clip that ends before it starts, which one case needs.
KX::Clip* clipOf(int64_t duration)
{
    auto* clip = new KX::Clip;
    clip->setStartTime(0);
    clip->setEndTime(duration);
    return clip;
}

KX::PaletteColor* colourObject(uint32_t argb, const std::string& name)
{
    auto* colour = new KX::PaletteColor(argb);
    colour->setName(name);
    return colour;
}

// Spreads the colours evenly from 0 to 1: three colours land at 0, 0.5 and 1. A single colour goes
// to 0, which avoids dividing by zero.
KX::Gradient* gradientOf(const std::vector<uint32_t>& colours)
{
    auto* gradient = new KX::Gradient;
    std::vector<KX::ColorStop> stops;
    for (size_t i = 0; i < colours.size(); ++i)
        stops.push_back({colours.size() > 1 ? double(i) / double(colours.size() - 1) : 0.0, colours[i]});
    gradient->setStops(stops);
    return gradient;
}

// The fixed name "Dropped" lets a case tell whether the existing projector took over the payload's
// content.
KX::Projector* projectorOn(const std::string& device)
{
    auto* projector = new KX::Projector;
    projector->setName("Dropped");
    projector->setDeviceName(device);
    return projector;
}

// Carries local file URLs and no objects, as a drop from a file manager does.
Payload urls(const QStringList& paths)
{
    Payload p;
    p.data = std::make_unique<QMimeData>();
    QList<QUrl> list;
    for (const QString& path : paths)
        list << QUrl::fromLocalFile(path);
    p.data->setUrls(list);
    return p;
}

// Looks at the first node of the first path, which stands for the whole object's colour in these
// cases. Gives 0 for anything that is no vector object or has no path.
uint32_t firstNodeColour(const ShowFileItem* object)
{
    const auto* vector = dynamic_cast<const KX::VectorObject*>(object);
    return vector && !vector->paths().empty() ? vector->paths().front()->node(0).colourIn : 0;
}

std::string names(const ShowFileItem* item)
{
    std::string out;
    for (const ShowFileItem* child : item->children())
        out += (out.empty() ? "" : ",") + child->name();
    return out;
}

// One row of the table. The functions take the World as an argument because the table is built
// once, before any World exists.
struct Case
{
    const char* name;
    // Runs before `target`, so it may also prepare the tree: the case of a colour on a gradient
    // first adds the gradient that its target then picks.
    std::function<Payload(World&)> payload;
    std::function<ShowFileItem*(World&)> target;
    // -1 drops on the target itself, 0 or more between its children, as in Qt's item models. A row
    // past the end, such as 999, puts the object last.
    int row;
    int steps;                                  // undo steps the drop pushes
    // Runs before the undo. It may use ASSERT, which then leaves just this function; the runner
    // still goes on to undo and redo.
    std::function<void(World&)> check;          // the tree right after the drop
    bool accepted = true;
    int column = 0;
    const char* undoText = nullptr;             // of the last step, when given
};

// The ILDA sample is copied as it is. The palette sample is hex text and has to be turned into
// bytes before it is written.
const std::string Ild = std::string(KX_TEST_DATA_DIR) + "/geometry/foreign/ilda_code0.ild";
const std::string Pal = std::string(KX_TEST_DATA_DIR) + "/geometry/palettes/three_entries.pal.hex";

const Case cases[] = {
    {"three clips laid end to end behind the track's last clip",
     [](World&) { return objects({clipOf(2 * s), clipOf(1 * s), clipOf(5 * s)}); },
     [](World& w) -> ShowFileItem* { return w.demo.show.trackB; }, -1, 3,
     [](World& w) {
         KX::Track* track = w.demo.show.trackB;
         ASSERT_EQ(track->childCount(), 5u);
         // The track's last clip ends at 10 s. Clips of 2, 1 and 5 s follow without gaps: 10 to
         // 12, 12 to 13 and 13 to 18. Each is an undo step of its own, hence three.
         const int64_t expected[][2] = {{10 * s, 12 * s}, {12 * s, 13 * s}, {13 * s, 18 * s}};
         for (int i = 0; i < 3; ++i) {
             auto* clip = static_cast<KX::TrackItem*>(track->child(2 + i));
             EXPECT_EQ(clip->startTime(), expected[i][0]);
             EXPECT_EQ(clip->endTime(), expected[i][1]);
         }
     },
     true, 0, "Drop Track Item on Track"},
    {"a track refuses what is no track item",
     [](World&) { return objects({new KX::Frame}); }, [](World& w) -> ShowFileItem* { return w.demo.show.trackB; },
     -1, 0, [](World& w) { EXPECT_EQ(w.demo.show.trackB->childCount(), 2u); }},
    {"two fixtures on the groups folder make one group of both",
     [](World& w) { return objects({}, {w.demo.par1, w.demo.par2}); },
     [](World& w) { return w.demo.lightingFolder(T::FixtureGroups); }, -1, 1,
     [](World& w) {
         // The demo's folder already holds one group, so the new one is child 1. Both fixtures go
         // into a single group, named after its members joined with " + ".
         ShowFileItem* folder = w.demo.lightingFolder(T::FixtureGroups);
         ASSERT_EQ(folder->childCount(), 2u);
         auto* group = dynamic_cast<KX::Lighting::FixtureGroup*>(folder->child(1));
         ASSERT_NE(group, nullptr);
         EXPECT_EQ(group->name(), "Par 1 + Par 2");
         EXPECT_EQ(group->memberNames(), (std::vector<std::string>{"Par 1", "Par 2"}));
     },
     true, 0, "Create FixtureGroup"},
    {"a fixture already in the group is one step that changes nothing",
     [](World& w) { return objects({}, {w.demo.par1}); }, [](World& w) -> ShowFileItem* { return w.demo.front; }, -1, 1,
     [](World& w) { EXPECT_EQ(w.demo.front->memberNames(), (std::vector<std::string>{"Par 1", "Par 2"})); }, true, 0,
     "Modify Fixture Group"},
    {"a projector whose device is in use comes into the folder without it",
     [](World&) { return objects({projectorOn("laser-a")}); }, [](World& w) { return w.demo.projectors(); }, -1, 1,
     [](World& w) {
         // Two projectors must not share a device. The one already in the tree keeps "laser-a" and
         // the newcomer's is cleared, not the other way round.
         ASSERT_EQ(w.demo.projectors()->childCount(), 2u);
         auto* dropped = dynamic_cast<KX::Projector*>(w.demo.projectors()->child(1));
         ASSERT_NE(dropped, nullptr);
         EXPECT_EQ(dropped->deviceName(), "");
         EXPECT_EQ(w.projector->deviceName(), "laser-a");
     },
     true, 0, "Drop Item"},
    {"a projector of a free device keeps it",
     [](World&) { return objects({projectorOn("laser-b")}); }, [](World& w) { return w.demo.projectors(); }, -1, 1,
     [](World& w) {
         // Nobody else uses "laser-b", so there is no reason to clear it.
         EXPECT_EQ(static_cast<KX::Projector*>(w.demo.projectors()->child(1))->deviceName(), "laser-b");
     }},
    {"a projector dropped on the one using its device keeps the device",
     [](World&) { return objects({projectorOn("laser-a")}); }, [](World& w) -> ShowFileItem* { return w.projector; },
     -1, 1,
     [](World& w) {
         // Dropping on a row changes that projector in place: the count stays 1 and the old
         // pointer remains valid. Its own use of "laser-a" is no conflict, since the dropped
         // content takes its place.
         EXPECT_EQ(w.demo.projectors()->childCount(), 1u);
         EXPECT_EQ(w.projector->name(), "Dropped");
         EXPECT_EQ(w.projector->deviceName(), "laser-a");
     },
     true, 0, "Modify Item"},
    {"a gradient red, green, blue on a palette appends its three colours in one step",
     [](World&) { return objects({gradientOf({0xffff0000u, 0xff00ff00u, 0xff0000ffu})}); },
     [](World& w) { return w.palette; }, -1, 1,
     [](World& w) {
         // Compares the last three colours, because the palette already holds entries in front of
         // them.
         const std::vector<uint32_t> colours = KX::paletteItemColours(*w.palette);
         ASSERT_GE(colours.size(), 3u);
         EXPECT_EQ(std::vector<uint32_t>(colours.end() - 3, colours.end()),
                   (std::vector<uint32_t>{0xffff0000u, 0xff00ff00u, 0xff0000ffu}));
     },
     true, 0, "Drop Gradient on Palette"},
    {"a gradient red, blue, blue gives two colours",
     [](World&) { return objects({gradientOf({0xffff0000u, 0xff0000ffu, 0xff0000ffu})}); },
     [](World& w) { return w.palette; }, -1, 1,
     [](World& w) {
         // The stops are red at 0, blue at 0.5 and blue at 1. The repeated blue is taken once, so
         // the palette ends in red, blue.
         const std::vector<uint32_t> colours = KX::paletteItemColours(*w.palette);
         EXPECT_EQ(std::vector<uint32_t>(colours.end() - 2, colours.end()),
                   (std::vector<uint32_t>{0xffff0000u, 0xff0000ffu}));
     }},
    {"a layer whose id is taken gets the lowest free one above it",
     [](World&) { return objects({new KX::Layer(3)}); }, [](World& w) -> ShowFileItem* { return w.square->layers(); },
     -1, 1,
     [](World& w) {
         // The dropped layer is the last child. From the taken 3 the search goes up past the taken
         // 4 and stops at 5; the marked layer's 7 is not reached.
         auto* layer = dynamic_cast<KX::Layer*>(w.square->layers()->child(w.square->layers()->childCount() - 1));
         ASSERT_NE(layer, nullptr);
         EXPECT_EQ(layer->layerId(), 5);
     },
     true, 0, "Drop Item"},
    // Onto the animation no clip plays: the clamping of a playing clip's frames is no part of
    // the animation's own undo.
    // Spans and ids from another process may be anything: laying them out must not overflow.
    // The bytes are read as a file is: times are held to what the time fields show first.
    {"a clip of the widest span is read as the longest a time field shows and laid behind the last clip",
     [](World&) {
         // The end minus the start of this clip does not fit in 64 bits, so the times have to be
         // limited before a length is worked out.
         auto* clip = new KX::Clip;
         clip->setStartTime(std::numeric_limits<int64_t>::min());
         clip->setEndTime(std::numeric_limits<int64_t>::max());
         return objects({clip});
     },
     [](World& w) -> ShowFileItem* { return w.demo.show.trackB; }, -1, 1,
     [](World& w) {
         // Laid behind the last clip at 10 s, with a length of MaxStoredTime instead of the
         // impossible one it was given.
         auto* clip = static_cast<KX::TrackItem*>(w.demo.show.trackB->child(2));
         EXPECT_EQ(clip->startTime(), 10 * s);
         EXPECT_EQ(clip->endTime(), 10 * s + KX::MaxStoredTime);
     }},
    {"a clip ending before it starts is read as empty and laid behind the last clip",
     [](World&) { return objects({clipOf(-3 * s)}); }, [](World& w) -> ShowFileItem* { return w.demo.show.trackB; },
     -1, 1,
     [](World& w) {
         // The end of -3 s lies before the start of 0. The clip is read with no length, so it
         // starts and ends at 10 s.
         auto* clip = static_cast<KX::TrackItem*>(w.demo.show.trackB->child(2));
         EXPECT_EQ(clip->startTime(), 10 * s);
         EXPECT_EQ(clip->endTime(), 10 * s);
     }},
    {"a layer of the largest id, taken, gets the lowest free id",
     [](World& w) {
         // Takes the largest id in the tree first. There is then no id above it to give out, and
         // counting up would overflow.
         w.square->layers()->appendChild(new KX::Layer(std::numeric_limits<int32_t>::max()));
         return objects({new KX::Layer(std::numeric_limits<int32_t>::max())});
     },
     [](World& w) -> ShowFileItem* { return w.square->layers(); }, -1, 1,
     [](World& w) {
         ShowFileItem* layers = w.square->layers();
         auto* layer = dynamic_cast<KX::Layer*>(layers->child(layers->childCount() - 1));
         ASSERT_NE(layer, nullptr);
         // Works out the expected id from the siblings instead of fixing a number. The last child
         // is left out, as it is the dropped layer under test.
         std::set<int32_t> taken;
         for (unsigned i = 0; i + 1 < layers->childCount(); ++i)
             taken.insert(static_cast<KX::Layer*>(layers->child(i))->layerId());
         // Counts up from 0 to the first id not in the set; with a finite number of siblings the
         // loop ends.
         int32_t lowest = 0;
         while (taken.count(lowest))
             ++lowest;
         EXPECT_EQ(layer->layerId(), lowest);
     },
     true, 0, "Drop Item"},
    {"an animation dropped onto an animation replaces its content",
     [](World& w) { return objects({}, {w.square}); }, [](World& w) -> ShowFileItem* { return w.second; }, -1, 1,
     [](World& w) {
         // The engine keeps sibling names unique: the dropped animation's own name is taken.
         EXPECT_EQ(w.second->name().rfind("Square", 0), 0u);
         // The two frames are those of "Square". The target object itself stays in the tree and
         // takes over the content, so `second` can still be read through the old pointer.
         EXPECT_EQ(w.second->frames()->childCount(), 2u);
     },
     true, 0, "Modify Item"},
    {"an animation dropped between animations is inserted there",
     [](World& w) { return objects({}, {w.second}); }, [](World& w) { return w.collection; }, 1, 1,
     [](World& w) {
         // The payload is a copy: the new animation stands at row 1, and the source it was made
         // from is pushed from 1 to 2 but stays in the tree.
         ASSERT_EQ(w.collection->childCount(), 3u);
         EXPECT_EQ(w.collection->child(1)->typeId(), static_cast<int>(T::Sequence));
         EXPECT_EQ(w.collection->child(2), w.second);
     }},
    {"a colour on a layer recolours its objects in every frame, one step",
     [](World&) { return objects({colourObject(0xff0000ffu, "Blue")}); },
     [](World& w) -> ShowFileItem* { return w.marked; }, -1, 1,
     [](World& w) {
         // Both frames are checked because the layer belongs to the animation, so its objects are
         // spread over the frames.
         for (unsigned i = 0; i < 2; ++i) {
             const std::vector<KX::LaserObject*> objects = static_cast<KX::Frame*>(w.frame(i))->objects();
             EXPECT_EQ(firstNodeColour(objects.back()), 0xff0000ffu) << i;
             EXPECT_NE(firstNodeColour(objects.front()), 0xff0000ffu) << i; // not on the layer
         }
     },
     true, 0, "Drop Color on Layer"},
    {"a colour on a frame recolours all of its objects",
     [](World&) { return objects({colourObject(0xff0000ffu, "Blue")}); }, [](World& w) { return w.frame(0); }, -1, 1,
     [](World& w) {
         // Here the layer does not matter: each object of frame 0 turns blue, while frame 1 keeps
         // its colours.
         for (KX::LaserObject* object : static_cast<KX::Frame*>(w.frame(0))->objects())
             EXPECT_EQ(firstNodeColour(object), 0xff0000ffu);
         EXPECT_NE(firstNodeColour(static_cast<KX::Frame*>(w.frame(1))->objects().front()), 0xff0000ffu);
     },
     true, 0, "Apply Color to Frame"},
    {"palette colours on a gradient collection make one gradient named after the last",
     [](World&) { return objects({colourObject(0xffff0000u, "Red"), colourObject(0xff0000ffu, "Blue")}); },
     [](World& w) { return w.gradients; }, -1, 1,
     [](World& w) {
         // The collection was empty before. The two colours become the ends of one gradient, red
         // at 0 and blue at 1, and the last one's name is used.
         ASSERT_EQ(w.gradients->childCount(), 1u);
         auto* gradient = static_cast<KX::Gradient*>(w.gradients->child(0));
         EXPECT_EQ(gradient->name(), "Blue");
         EXPECT_EQ(gradient->colorAt(0.0), 0xffff0000u);
         EXPECT_EQ(gradient->colorAt(1.0), 0xff0000ffu);
     },
     true, 0, "Create Gradient"},
    {"a colour on a gradient is appended to it",
     [](World& w) {
         // The gradient is put in the tree while the payload is made. That is before the runner
         // takes its starting bytes, so undo is expected to keep it.
         auto* gradient = gradientOf({0xffff0000u, 0xff00ff00u});
         gradient->setName("Warm");
         w.gradients->appendChild(gradient);
         return objects({colourObject(0xff0000ffu, "Blue")});
     },
     [](World& w) { return w.gradients->child(0); }, -1, 1,
     [](World& w) {
         auto* gradient = static_cast<KX::Gradient*>(w.gradients->child(0));
         // The added colour's name is joined to the gradient's own, and the new colour becomes the
         // end at 1.0.
         EXPECT_EQ(gradient->name(), "Warm + Blue");
         EXPECT_EQ(gradient->colorAt(1.0), 0xff0000ffu);
     },
     true, 0, "Add Color to Gradient"},
    {"a palette colour object on a palette colour replaces it, name and all",
     [](World&) { return objects({colourObject(0xff0000ffu, "Blue")}); }, [](World& w) { return w.palette->child(0); },
     -1, 1,
     [](World& w) {
         // The whole entry is replaced, so the name "Blue" arrives along with the colour.
         EXPECT_EQ(static_cast<KX::PaletteColor*>(w.palette->child(0))->color(), 0xff0000ffu);
         EXPECT_EQ(w.palette->child(0)->name(), "Blue");
     },
     true, 0, "Modify Item"},
    {"a bare colour on a palette colour changes the colour and clears the name",
     [](World&) {
         // Just a colour and no object, as a colour picker from outside would offer it.
         Payload p;
         p.data = std::make_unique<QMimeData>();
         p.data->setColorData(QColor(0, 0, 255));
         return p;
     },
     [](World& w) { return w.palette->child(0); }, -1, 1,
     [](World& w) {
         EXPECT_EQ(static_cast<KX::PaletteColor*>(w.palette->child(0))->color(), 0xff0000ffu);
         // The old name "Red" would be wrong for a blue entry, and a bare colour brings no name,
         // so the entry is left without one.
         EXPECT_EQ(w.palette->child(0)->name(), "");
     },
     true, 0, "Modify Item"},
    {"a bare colour on a palette is inserted at the row",
     [](World&) {
         Payload p;
         p.data = std::make_unique<QMimeData>();
         // Four different channels show a mix-up of their order: red 1, green 2, blue 3 and alpha
         // 4 must come out as 0x04010203, alpha first.
         p.data->setColorData(QColor(1, 2, 3, 4));
         return p;
     },
     [](World& w) { return w.palette; }, 0, 1,
     [](World& w) { EXPECT_EQ(static_cast<KX::PaletteColor*>(w.palette->child(0))->color(), 0x04010203u); }, true, 0,
     "Drop Color"},
    {"a colour where nothing takes colours changes nothing",
     [](World&) {
         // A track takes no colours. The drop still returns true, but it must leave no undo step
         // and no change in the bytes.
         Payload p;
         p.data = std::make_unique<QMimeData>();
         p.data->setColorData(QColor(Qt::red));
         return p;
     },
     [](World& w) -> ShowFileItem* { return w.demo.show.trackA; }, -1, 0, [](World&) {}},
    {"of [A, B] with A refused, B lands at the start row + 1",
     [](World&) { return objects({new KX::Frame, colourObject(0xff123456u, "B")}); },
     [](World& w) { return w.palette; }, 0, 1,
     [](World& w) { EXPECT_EQ(w.palette->child(1)->name(), "B"); }, true, 0, "Drop Item"},
    {"of [A, B] dropped at the end, B lands at the end",
     [](World&) { return objects({new KX::Frame, colourObject(0xff123456u, "B")}); },
     [](World& w) { return w.palette; }, 999, 1,
     [](World& w) { EXPECT_EQ(w.palette->child(w.palette->childCount() - 1)->name(), "B"); }},
    {"an ILDA file between two animations is inserted there",
     [](World& w) { return urls({w.writeFile("tour.part2.ild", KXTest::readFile(Ild))}); },
     [](World& w) { return w.collection; }, 1, 1,
     [](World& w) {
         // The name is the file name up to its first dot, so "tour.part2.ild" gives "tour". At row
         // 1 the new animation stands between the two that were there.
         ASSERT_EQ(w.collection->childCount(), 3u);
         EXPECT_EQ(w.collection->child(1)->name(), "tour");
     },
     true, 0, "Drop File"},
    {"an ILDA file onto the collection itself inserts nothing and is refused",
     [](World& w) { return urls({w.writeFile("tour.ild", KXTest::readFile(Ild))}); },
     [](World& w) { return w.collection; }, -1, 0, [](World& w) { EXPECT_EQ(w.collection->childCount(), 2u); },
     false},
    {"a palette file onto a palette appends its colours, one step each",
     [](World& w) { return urls({w.writeFile("three.pal", KXTest::bytesFromHexText(KXTest::readFile(Pal)))}); },
     [](World& w) { return w.palette; }, -1, -3, [](World& w) { EXPECT_GE(w.palette->childCount(), 5u); }},
    {"a palette file between colours merges there",
     [](World& w) { return urls({w.writeFile("three.pal", KXTest::bytesFromHexText(KXTest::readFile(Pal)))}); },
     [](World& w) { return w.palette; }, 1, -3,
     [](World& w) {
         // The file's colours go in at row 1, between the two old entries: Red is still first and
         // Green still last.
         EXPECT_EQ(w.palette->child(0)->name(), "Red");
         EXPECT_EQ(w.palette->child(w.palette->childCount() - 1)->name(), "Green");
     }},
    {"a PIC file on a frame passes the suffix check, inserts nothing and is refused",
     [](World& w) {
         // A real PIC sample is used, so the refusal cannot come from an unreadable file.
         return urls({w.writeFile("a.pic", KXTest::readFile(std::string(KX_TEST_DATA_DIR) + "/geometry/foreign/pic_a.pic"))});
     },
     [](World& w) { return w.frame(0); }, -1, 0, [](World& w) { EXPECT_EQ(w.frame(0)->childCount(), 2u); }, false},
    {"a file of a suffix the target does not take is not even loaded, and refused",
     [](World& w) { return urls({w.writeFile("missing-but-skipped.kxa", "")}); },
     [](World& w) { return w.palette; }, -1, 0, [](World& w) { EXPECT_TRUE(w.prompt.messages.empty()); }, false},
    {"a plain text drop is accepted and changes nothing",
     [](World&) {
         Payload p;
         p.data = std::make_unique<QMimeData>();
         p.data->setText("Square");
         return p;
     },
     [](World& w) { return w.collection; }, -1, 0, [](World&) {}},
    {"a payload claiming to be ours but carrying foreign bytes drops nothing",
     [](World&) {
         // The format names are the program's own, so the drop is taken up as an internal one, but
         // the bytes under them cannot be read as objects. The drop is accepted and inserts
         // nothing.
         Payload p;
         p.data = std::make_unique<QMimeData>();
         p.data->setData("ShowFileItemMimeData", QByteArray::number(0x7f3a2c10, 16));
         p.data->setData("application/kxlib-internal", QByteArray(64, '\x55'));
         p.data->setData("application/kxlib-internal-ids", QByteArray::fromHex("8579b400"));
         return p;
     },
     [](World& w) { return w.collection; }, 0, 0, [](World& w) { EXPECT_EQ(w.collection->childCount(), 2u); }},
    {"a cut-off payload drops nothing",
     [](World& w) {
         // Begins with a valid payload and takes off its last 5 bytes, so the beginning still
         // reads well and the data runs out later.
         Payload p;
         std::unique_ptr<QMimeData> whole(ShowFileModel::createMimeData({w.second}));
         const QByteArray bytes = whole->data("application/kxlib-internal");
         p.data = std::make_unique<QMimeData>();
         p.data->setData("application/kxlib-internal", bytes.left(bytes.size() - 5));
         return p;
     },
     [](World& w) { return w.collection; }, 0, 0, [](World& w) { EXPECT_EQ(w.collection->childCount(), 2u); }},
    {"a drop in column 1 is refused",
     [](World& w) { return objects({}, {w.second}); }, [](World& w) { return w.collection; }, 0, 0, [](World&) {}, false,
     1},
};

// Registers the types before the test body builds its World, because reading a payload back
// creates objects by their type id.
class DropRules : public ::testing::TestWithParam<Case>
{
  protected:
    void SetUp() override { KXShowTreeTest::registerShowTreeTypes(); }
};

} // namespace

// Runs one case of the table: drop, check, undo as many steps as were pushed, then redo them.
// Comparing the serialised tree catches leftovers that a case's own check does not look at.
TEST_P(DropRules, DropThenUndoAndRedoRestoreTheBytes)
{
    const Case& c = GetParam();
    World w;
    // The payload comes before the target, and both come before the starting bytes are taken,
    // since either function may use or change the tree.
    Payload payload = c.payload(w);
    ShowFileItem* target = c.target(w);
    ASSERT_NE(target, nullptr);
    // The model keeps several undo stacks, and the target decides which one a drop goes to. The
    // steps are counted on that one.
    QUndoStack* stack = w.model->undoStack(w.model->undoStackIndexFor(target));
    ASSERT_NE(stack, nullptr);
    const std::string before = KXShowTreeTest::treeBytes(*w.root());
    const int count = stack->count();

    EXPECT_EQ(w.model->dropMimeData(payload.data.get(), Qt::CopyAction, c.row, c.column, w.indexOf(target)), c.accepted);
    // Has to run here, while the drop is still in effect.
    c.check(w);
    const int steps = stack->count() - count;
    // A negative count: at least that many steps (one per merged child).
    if (c.steps >= 0)
        EXPECT_EQ(steps, c.steps);
    else
        EXPECT_GE(steps, -c.steps);
    // Without a step there is no last text to read, so a case that pushes nothing skips this.
    if (c.undoText && steps > 0)
        EXPECT_EQ(stack->text(stack->count() - 1), QString(c.undoText));
    const std::string after = KXShowTreeTest::treeBytes(*w.root());
    // Compared whole, reported short: the bytes are enciphered.
    if (steps == 0)
        EXPECT_TRUE(after == before) << "a drop without undo step changed the tree";

    // Goes back exactly the steps the drop pushed, not the whole stack.
    for (int i = 0; i < steps; ++i)
        stack->undo();
    EXPECT_TRUE(KXShowTreeTest::treeBytes(*w.root()) == before) << "undo does not restore the bytes";
    for (int i = 0; i < steps; ++i)
        stack->redo();
    // Redo has to bring back the same bytes as the drop itself, including names and ids that were
    // chosen while dropping.
    EXPECT_TRUE(KXShowTreeTest::treeBytes(*w.root()) == after) << "redo does not restore the bytes";
}

INSTANTIATE_TEST_SUITE_P(Table, DropRules, ::testing::ValuesIn(cases), [](const auto& info) {
    // Test names may hold just letters, digits and underscores, so other characters become
    // underscores. Two case names must therefore not differ in punctuation alone, or their test
    // names would clash.
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Three drops that must leave the tree alone: without a valid parent and on the root they are
// refused, while an ignored action counts as handled, as Qt's models do it.
TEST(DropRulesPreliminaries, InvalidParentIgnoreActionAndTheRoot)
{
    KXShowTreeTest::registerShowTreeTypes();
    World w;
    std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({w.second}));
    const std::string before = KXShowTreeTest::treeBytes(*w.root());
    EXPECT_FALSE(w.model->dropMimeData(data.get(), Qt::CopyAction, 0, 0, QModelIndex()));
    EXPECT_TRUE(w.model->dropMimeData(data.get(), Qt::IgnoreAction, 0, 0, w.indexOf(w.collection)));
    // The root has no stack: nothing could undo a drop there.
    EXPECT_FALSE(w.model->dropMimeData(data.get(), Qt::CopyAction, 0, 0, w.indexOf(w.root())));
    EXPECT_TRUE(KXShowTreeTest::treeBytes(*w.root()) == before);
    // Looks through all stacks, because a stray step could have landed on any of them.
    for (int i = 0; i < ShowFileModel::StackCount; ++i)
        EXPECT_EQ(w.model->undoStack(i)->count(), 0);
}

// Files of Debian packages (laserboy-indep, gimp-data), dropped between the rows of the
// collection that takes them: each is one undo step inserting one object named after the file.
TEST(DropRulesInstalledFiles, EachFileInsertsOneObjectNamedAfterIt)
{
    KXShowTreeTest::registerShowTreeTypes();
    struct Case
    {
        const char* folder;
        const char* pattern;
        uint32_t inserted;
    } cases[] = {
        {"/usr/share/laserboy/ild", "*.ild", T::Sequence},
        {"/usr/share/gimp/2.0/gradients", "*.ggr", T::Gradient},
    };
    int dropped = 0;
    for (const Case& c : cases) {
        // A folder that does not exist gives an empty list, so on a machine without the packages
        // the loop has nothing to do.
        for (const QFileInfo& file : QDir(c.folder).entryInfoList({c.pattern}, QDir::Files, QDir::Name)) {
            // A new World for each file, so that a stack count of 1 means this drop alone.
            World w;
            ShowFileItem* target = c.inserted == T::Sequence ? w.collection : w.gradients;
            QUndoStack* stack = w.model->undoStack(w.model->undoStackIndexFor(target));
            const std::string before = KXShowTreeTest::treeBytes(*w.root());
            const unsigned children = target->childCount();
            Payload p = urls({file.filePath()});
            EXPECT_TRUE(w.model->dropMimeData(p.data.get(), Qt::CopyAction, 0, 0, w.indexOf(target)));
            ASSERT_EQ(stack->count(), 1) << file.filePath().toStdString();
            ASSERT_EQ(target->childCount(), children + 1) << file.filePath().toStdString();
            const ShowFileItem* item = target->child(0);
            EXPECT_EQ(static_cast<uint32_t>(item->typeId()), c.inserted);
            // baseName() ends at the first dot, the same rule as in the table's "tour.part2.ild"
            // case.
            EXPECT_EQ(QString::fromStdString(item->name()), file.baseName());
            // An animation without frames would pass the checks above although nothing had been
            // read from the file.
            if (c.inserted == T::Sequence)
                EXPECT_GT(static_cast<const KX::Sequence*>(item)->frames()->childCount(), 0u);
            EXPECT_TRUE(w.prompt.messages.empty());
            stack->undo();
            EXPECT_TRUE(KXShowTreeTest::treeBytes(*w.root()) == before) << file.filePath().toStdString();
            ++dropped;
        }
    }
    // With no file tried, the test reports itself as skipped instead of passing.
    if (dropped == 0)
        GTEST_SKIP() << "neither laserboy-indep nor gimp-data is installed";
}

TEST(DropRulesFiles, AnInsertRefusedWhileABoxWasUpFreesTheObjectOnce)
{
    // The loader's box about a damaged file runs its own event loop; meanwhile the shows leave
    // the document, so the insertion finds no stack and the model frees the loaded object.
    World w;
    KX::Sequence animation;
    animation.setName("Damaged");
    KX::BlockFile file;
    std::string bytes;
    ASSERT_EQ(file.createBuffer("KXAN", ShowFileItemBytes::containerKeys()), 1);
    animation.write(file);
    ASSERT_EQ(file.closeBuffer(bytes), 0);
    // A flipped type still lets the animation load but makes the loader report a loss. The box is
    // needed here, because the tree is changed while it is up.
    bytes = KXTest::damaged(bytes, T::Frames, KXTest::Damage::TypeFlipped, ShowFileItemBytes::containerKeys());
    const QString path = w.writeFile("damaged.kxa", bytes);

    // Keeps the detached shows alive, so the collection can still be inspected after it has left
    // the document.
    std::unique_ptr<ShowFileItem> shows;
    // Called while the message is up. The check lets the folder be taken out just once, should the
    // prompt come up again.
    w.prompt.whileShown = [&] {
        if (!shows)
            shows.reset(w.root()->takeChild(w.demo.shows()));
    };
    Payload p = urls({path});
    // The index of the collection is made while it is still in the document; by the time the
    // object is to be inserted it no longer is.
    EXPECT_TRUE(w.model->dropMimeData(p.data.get(), Qt::CopyAction, 1, 0, w.indexOf(w.collection)));
    ASSERT_EQ(w.prompt.messages.size(), 1u);
    EXPECT_EQ(w.prompt.messages[0].title, "File incomplete");
    // Shows that the hook really ran; otherwise the checks below would say nothing about the
    // situation meant here.
    ASSERT_NE(shows, nullptr);
    EXPECT_EQ(w.collection->childCount(), 2u);
    for (int i = 0; i < ShowFileModel::StackCount; ++i)
        EXPECT_EQ(w.model->undoStack(i)->count(), 0);
}

// A gradient file dropped onto a gradient row takes the row's place, as a dragged gradient does;
// dropped between the rows it is one more gradient. Both the GIMP format and the program's own.
TEST(DropRulesFiles, AGradientFileOnAGradientRowReplacesItAndBetweenRowsAddsOne)
{
    World w;
    ASSERT_NE(w.gradients, nullptr);
    // The drop needs an existing row. Its blue is the start colour of neither file, so the colour
    // check can tell a replaced gradient from an untouched one.
    if (w.gradients->childCount() == 0) {
        auto* first = new KX::Gradient;
        first->setName("First");
        first->appendColor(0xff0000ffu);
        w.gradients->appendChild(first);
    }
    // One segment from 0 to 1 with its middle at 0.5, and opaque red at both ends.
    const std::string ggr = "GIMP Gradient\nName: Dropped\n1\n"
                            "0.000000 0.500000 1.000000 1.000000 0.000000 0.000000 1.000000 "
                            "1.000000 0.000000 0.000000 1.000000 0 0\n";
    // The program's own format, made on the spot: two opaque greens, wrapped in a container with
    // the gradient magic.
    KX::Gradient own;
    own.setName("Own");
    own.appendColor(0xff00ff00u);
    own.appendColor(0xff00ff00u);
    KX::BlockFile file;
    std::string kxg;
    ASSERT_EQ(file.createBuffer("KXGR", ShowFileItemBytes::containerKeys()), 1);
    own.write(file);
    ASSERT_EQ(file.closeBuffer(kxg), 0);

    struct Case
    {
        const char* name;
        const std::string* bytes;
        uint32_t colourAtStart;
    } cases[] = {{"sunset.ggr", &ggr, 0xffff0000u}, {"meadow.kxg", &kxg, 0xff00ff00u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = w.writeFile(QString::fromLatin1(c.name), *c.bytes);
        QUndoStack* stack = w.model->undoStack(w.model->undoStackIndexFor(w.gradients));
        // index() counts the steps in effect, while count() also includes undone ones. The undos
        // below leave such steps behind, so count() would be off in the second pass.
        const int steps = stack->index();
        ShowFileItem* row = w.gradients->child(0);
        const unsigned rows = w.gradients->childCount();
        const std::string before = KXShowTreeTest::treeBytes(*w.root());

        Payload onto = urls({path});
        // A view asks first whether a drop is allowed, so this must agree with the drop itself.
        // Row and column -1 mean on the item, not between items.
        ASSERT_TRUE(w.model->canDropMimeData(onto.data.get(), Qt::CopyAction, -1, -1, w.indexOf(row)));
        EXPECT_TRUE(w.model->dropMimeData(onto.data.get(), Qt::CopyAction, -1, -1, w.indexOf(row)));
        ASSERT_EQ(stack->index(), steps + 1);
        EXPECT_EQ(stack->text(stack->index() - 1), QStringLiteral("Modify Item"));
        // Replaced, not added: the number of rows stays as it was.
        EXPECT_EQ(w.gradients->childCount(), rows);
        // Looked up again by its place, so the check does not depend on whether the drop kept the
        // old object.
        const auto* replaced = dynamic_cast<const KX::Gradient*>(w.gradients->child(0));
        ASSERT_NE(replaced, nullptr);
        EXPECT_EQ(replaced->colorAt(0.0), c.colourAtStart);
        stack->undo();
        EXPECT_TRUE(KXShowTreeTest::treeBytes(*w.root()) == before);

        Payload between = urls({path});
        // The parent is now the collection and the row is 0, so the same file is inserted in front
        // of the others.
        EXPECT_TRUE(w.model->dropMimeData(between.data.get(), Qt::CopyAction, 0, 0, w.indexOf(w.gradients)));
        EXPECT_EQ(w.gradients->childCount(), rows + 1);
        // Takes the inserted gradient out again, so the next file finds "First" in row 0 as this
        // one did.
        stack->undo();
        EXPECT_TRUE(w.prompt.messages.empty());
    }
}
