// The path commands of the drawing overlay, through the show model alone: each command's
// result, its undo text and that undo gives back the tree's exact bytes; the refusals that
// record nothing; the context menu's entries; node removal and node moves.

#include "app/animationeditor/view/pathcommands.h"

#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/modeltypes.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "tests/support/recordingprompt.h"
#include "tests/support/showfiletestutil.h"
#include "tests/support/widgetapplication.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace PC = AnimationEditor::PathCommands;
using PC::MenuCommand;

// Paths as text: nodes "x,y" separated by spaces, a leading "c" for a control node, an optional
// "<rrggbb" (incoming) and ">rrggbb" (outgoing) colour when not black, and the tokens "z"
// (closed) and "p" (points only). Objects: "name: path | path", separated by "; ", with
// "@id" after the name for the layer and "m1"/"m2"/"i" for the masking.
std::unique_ptr<KX::Path> pathFromText(const std::string& text)
{
    auto path = std::make_unique<KX::Path>();
    KX::PathNodeList nodes;
    int32_t flags = 0;
    // Whitespace separates tokens, so a node holds its coordinates and colours without spaces
    // inside. "z" and "p" may stand anywhere in the text, because their flags are gathered and set
    // on the path after the loop.
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "z") {
            flags |= KX::Path::Closed;
            continue;
        }
        if (token == "p") {
            flags |= KX::Path::PointsOnly;
            continue;
        }
        KX::PathNode n;
        size_t at = 0;
        // A hexadecimal colour can't be mistaken for this prefix, since colours follow the
        // coordinates and the test looks at the first character alone.
        if (token[0] == 'c') {
            n.flags = KX::PathNode::Handle;
            at = 1;
        }
        char* end = nullptr;
        // strtod stops at the comma and the second call starts one character past it. A token
        // without a comma would make that call skip some other character, so the text must be well
        // formed.
        n.x = std::strtod(token.c_str() + at, &end);
        n.y = std::strtod(end + 1, &end);
        // Runs zero, one or two times in either colour order. For "1000,0<00ff00>ff0000" strtoul
        // stops at ">", the next round reads the outgoing colour, and the terminating zero ends
        // the loop.
        while (*end == '<' || *end == '>') {
            const char kind = *end;
            // The notation has no alpha, so full opacity is added. That keeps a parsed "000000"
            // equal to the black that describePath leaves out.
            const uint32_t colour = 0xff000000u | uint32_t(std::strtoul(end + 1, &end, 16));
            (kind == '<' ? n.colourIn : n.colourOut) = colour;
        }
        nodes.push_back(n);
    }
    path->setNodeList(nodes);
    path->setFlags(flags);
    return path;
}

// Writes the notation that pathFromText reads, with "z" before "p" at the end. Expected texts are
// compared as strings, so they must follow this order and spacing exactly.
std::string describePath(const KX::Path& path)
{
    std::string out;
    char buffer[64];
    for (const KX::PathNode& n : path.nodes()) {
        if (!out.empty())
            out += ' ';
        // Coordinates are rounded to whole numbers, which lets computed curve points be written as
        // plain integers in the expected texts. A change smaller than that is invisible here and
        // shows up in Fixture::bytes() instead. Two 20-character longs with prefix, comma and
        // terminator take 43 bytes of the buffer.
        std::snprintf(buffer, sizeof buffer, "%s%ld,%ld", n.isHandle() ? "c" : "", std::lround(n.x),
                      std::lround(n.y));
        out += buffer;
        if (n.colourIn != 0xff000000u) {
            std::snprintf(buffer, sizeof buffer, "<%06x", n.colourIn & 0xffffffu);
            out += buffer;
        }
        if (n.colourOut != 0xff000000u) {
            std::snprintf(buffer, sizeof buffer, ">%06x", n.colourOut & 0xffffffu);
            out += buffer;
        }
    }
    if (path.isClosed())
        out += " z";
    if (path.isPointsOnly())
        out += " p";
    return out;
}

// Gives "name@layerId", then the masking marks, a colon and the paths. The layer id counts from 0,
// while the layer numbers in the menu count from 1, so menu number 2 appears here as "@1".
std::string describeObject(const KX::ShowFileItem& item)
{
    if (uint32_t(item.typeId()) != KX::TypeId::VectorObject)
        return "raw";
    // The type id check above is what makes this unchecked cast valid.
    const auto& object = static_cast<const KX::VectorObject&>(item);
    std::string out = object.name() + "@" + std::to_string(object.layerId());
    if (object.masking() != 0)
        out += "m" + std::to_string(object.masking());
    if (object.isInverted())
        out += "i";
    out += ":";
    std::string paths;
    // The space or bar is added even for a path without nodes. An object without paths therefore
    // reads "A@0:", while one holding an empty path reads "A@0: " with a trailing space, so the
    // expected texts tell the two apart.
    for (const KX::Path* path : object.paths())
        paths += (paths.empty() ? " " : " | ") + describePath(*path);
    return out + paths;
}

// (The model gives an object inserted beside one of the same name a unique name: "A #1".)

// One show, one animation with one frame and three layers: "Default Layer" (id 0), "Second"
// (id 1) and "Hidden" (id 2, not visible).
struct Fixture
{
    // Owns the whole tree. `animation` and `frame` below are plain pointers into it and are valid
    // only as long as it lives.
    std::unique_ptr<KX::ShowFile> root = std::make_unique<KX::ShowFile>();
    std::unique_ptr<ShowFileModel> model;
    KX::Sequence* animation = nullptr;
    KX::Frame* frame = nullptr;
    KXTest::RecordingPrompt prompt;
    std::unique_ptr<QItemSelectionModel> selection;

    // `objects`: "name: path | path; name: ..." (layer 0 for all).
    explicit Fixture(const std::string& objects)
    {
        // A static initialiser runs once per process, however many fixtures the tests build.
        static const bool registered = [] {
            KX::registerModelTypes();
            KX::registerGeometryTypes();
            return true;
        }();
        (void)registered;
        KX::ShowFileItem* shows = root->firstChildOfType(KX::TypeId::Patterns);
        KX::ShowFileItem* show = shows->appendNewChild(KX::TypeId::Show);
        KX::ShowFileItem* collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
        // The folder is looked up before one is appended, so a show that already brings its own
        // doesn't get a second.
        if (!collection)
            collection = show->appendNewChild(KX::TypeId::SequenceFolder);
        animation = static_cast<KX::Sequence*>(collection->appendNewChild(KX::TypeId::Sequence));
        // Just the layers with ids 1 and 2 are added. Row 0, the default layer, is expected to
        // come with the new sequence, and addObject relies on it.
        auto* second = new KX::Layer(1);
        second->setName("Second");
        animation->layers()->appendChild(second);
        auto* hidden = new KX::Layer(2);
        hidden->setName("Hidden");
        hidden->setVisible(false);
        animation->layers()->appendChild(hidden);
        frame = new KX::Frame;
        animation->frames()->appendChild(frame);
        size_t start = 0;
        while (start < objects.size()) {
            // The separator is two characters, hence the step of 2, which also keeps names free of
            // a leading space. For the last object `end` is the text's size, so `start` moves
            // beyond it and the loop ends.
            size_t end = objects.find("; ", start);
            if (end == std::string::npos)
                end = objects.size();
            addObject(objects.substr(start, end - start));
            start = end + 2;
        }
        // Created after the tree is filled directly through its items, so the setup leaves no undo
        // steps. The tests depend on that when they expect a count of exactly 0 or 1.
        model = std::make_unique<ShowFileModel>(root.get());
        model->setPrompt(&prompt);
        selection = std::make_unique<QItemSelectionModel>(model.get());
    }

    // The order is deliberate and differs from the members' default one, which would destroy the
    // model before the tree. The selection goes first because it points at the model, the tree
    // goes while the model is still alive, and the model goes before the prompt whose address it
    // was given.
    ~Fixture()
    {
        selection.reset();
        root.reset();
        model.reset();
    }

    // Any text other than "raw" needs a colon: the name is what stands before it, the paths what
    // follows.
    void addObject(const std::string& text)
    {
        if (text == "raw") {
            frame->appendChild(new KX::RawObject);
            return;
        }
        auto* object = new KX::VectorObject;
        const size_t colon = text.find(':');
        object->setName(text.substr(0, colon));
        std::string rest = text.substr(colon + 1);
        size_t start = 0;
        // The comparison includes equality, so an empty rest, as in "A:", still gets one round.
        // Its path has no nodes and is dropped below, which leaves an object without paths.
        while (start <= rest.size()) {
            size_t end = rest.find('|', start);
            if (end == std::string::npos)
                end = rest.size();
            std::unique_ptr<KX::Path> path = pathFromText(rest.substr(start, end - start));
            if (path->nodeCount() > 0)
                object->appendPath(std::move(path));
            start = end + 1;
        }
        frame->appendChild(object);
        object->setLayer(layer(0));
    }

    // Rows follow the order of insertion: 0 default, 1 "Second", 2 "Hidden". In this fixture they
    // equal the layer ids.
    KX::Layer* layer(unsigned row) const { return static_cast<KX::Layer*>(animation->layers()->child(row)); }
    // The cast is unchecked, so the row must hold a vector object and not a "raw" one. context()
    // passes the child uncast and so works for both.
    KX::VectorObject* object(unsigned row) const { return static_cast<KX::VectorObject*>(frame->child(row)); }
    QUndoStack* stack() const { return model->undoStack(0); }

    // Holds borrowed pointers, so it must not outlive the fixture. It leaves the view matrix at
    // its default; a test that needs a scaled view, no frame or no selection changes its own copy.
    PC::Context context(unsigned row = 0) const
    {
        PC::Context c;
        c.model = model.get();
        c.object = frame->child(row);
        c.currentFrame = frame;
        c.selection = selection.get();
        c.layerRoot = model->indexOfItem(animation->layers());
        return c;
    }

    std::string describe() const
    {
        std::string out;
        for (unsigned i = 0; i < frame->childCount(); ++i)
            out += (i ? "; " : "") + describeObject(*frame->child(i));
        return out;
    }

    // Dumps the whole animation, layers included, and not just the frame. It catches what
    // describe() rounds away or doesn't print, which is why undo is checked against it.
    std::string bytes() const { return KXTest::dumpTree(*animation); }

    // Answers the next index dialog with `value` (0 cancels).
    void answerIndex(int value)
    {
        // The value is captured by copy, since the script runs later, when the command opens its
        // dialog. The cast assumes that dialog is a QInputDialog, so this suits the index commands
        // alone.
        prompt.dialogScript = [value](QDialog& dialog) {
            if (value == 0)
                return int(QDialog::Rejected);
            static_cast<QInputDialog&>(dialog).setIntValue(value);
            return int(QDialog::Accepted);
        };
    }
};

// Searches submenus depth first and returns null if nothing matches. An action that opens a
// submenu is never returned itself. `layerNumber` counts from 1 and matters for Layer entries
// alone, as these share one command and differ only in that property.
QAction* findEntry(QMenu& menu, MenuCommand command, int layerNumber = 0)
{
    for (QAction* action : menu.actions()) {
        if (action->menu()) {
            if (QAction* inner = findEntry(*action->menu(), command, layerNumber))
                return inner;
            continue;
        }
        if (PC::menuCommand(action) == command &&
            (command != MenuCommand::Layer || action->property("layerNumber").toInt() == layerNumber))
            return action;
    }
    return nullptr;
}

// One menu command run on one fixture. The point chooses the path and segment the command works
// on, and `after` is in the form that describe() gives.
struct MenuCase
{
    const char* name;
    const char* objects;
    KX::Vector point;
    MenuCommand command;
    int answer;           // the index dialog's answer, or the layer number for a layer entry
    const char* undoText; // the step's text on stack 0
    const char* after;
    int selectedRow; // the current and only selected object afterwards, -1: none
};

class MenuCommandTest : public ::testing::TestWithParam<MenuCase>
{
};

// Takes the user's route: build the menu, find the entry, run it. The result, the single undo
// step, undo and redo are then checked in turn, so a command that works but records two steps or
// restores too little still fails.
TEST_P(MenuCommandTest, RecordsOneStepThatUndoReverts)
{
    const MenuCase& c = GetParam();
    Fixture f(c.objects);
    // For other commands `answer` isn't a dialog value. It goes to findEntry as the layer number,
    // which ignores it unless the command is Layer.
    if (c.command == MenuCommand::ObjectIndex || c.command == MenuCommand::PathIndex)
        f.answerIndex(c.answer);
    const std::string before = f.bytes();
    const std::string described = f.describe();

    // The menu has to stay alive until the action has run, because `entry` points to one of its
    // actions.
    std::unique_ptr<QMenu> menu = PC::buildContextMenu(f.context(), c.point);
    ASSERT_TRUE(menu);
    QAction* entry = findEntry(*menu, c.command, c.answer);
    ASSERT_TRUE(entry) << "no menu entry";
    EXPECT_TRUE(PC::runMenuAction(f.context(), c.point, entry));

    EXPECT_EQ(f.describe(), c.after);
    // Fatal on purpose: text(0) and the undo below need the step to exist.
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0).toStdString(), c.undoText);
    // With a row of -1 the selection isn't looked at. Otherwise the object must be both the
    // current index and the sole selected one.
    if (c.selectedRow >= 0) {
        const QModelIndex expected = f.model->indexOfItem(f.frame->child(unsigned(c.selectedRow)));
        EXPECT_EQ(f.selection->currentIndex(), expected);
        EXPECT_EQ(f.selection->selectedIndexes(), QModelIndexList{expected});
    }

    f.stack()->undo();
    // The readable text comes first, so a failure shows what differs; the byte comparison then
    // covers the rest.
    EXPECT_EQ(f.describe(), described);
    EXPECT_EQ(f.bytes(), before);
    f.stack()->redo();
    EXPECT_EQ(f.describe(), c.after);
}

// A point beside a path lands on it: (400, 30) inserts 400,0. A split repeats the cut point in
// both parts, and the new object has no name. Reversing also swaps each node's incoming and
// outgoing colour. Removing an object's only segment removes the object, while extracting it
// leaves "A@0:" without paths. The ToPolygon point is the curve's middle: y = 9000·t·(1−t) gives
// 2250 at t = 0.5, and the two new nodes lie on the same curve at t of about 0.29 and 0.71. Index
// answers count from 1.
const MenuCase menuCases[] = {
    {"InsertVector",
     "A: 0,0 1000,0",
     {400, 30, 0},
     MenuCommand::InsertVector,
     0,
     "Insert Path Node",
     "A@0: 0,0 400,0 1000,0",
     -1},
    {"InsertControl",
     "A: 0,0 1000,0",
     {400, 30, 0},
     MenuCommand::InsertControl,
     0,
     "Insert Control Node",
     "A@0: 0,0 c400,0 1000,0",
     -1},
    {"Split",
     "A: 0,0 1000,0 2000,0",
     {1500, 10, 0},
     MenuCommand::Split,
     0,
     "Split Path",
     "A@0: 0,0 1000,0 1500,0; @0: 1500,0 2000,0",
     1},
    {"Reverse",
     "A: 0,0>ff0000 1000,0<00ff00 2000,0",
     {500, 0, 0},
     MenuCommand::Reverse,
     0,
     "Reverse Path",
     "A@0: 2000,0 1000,0>00ff00 0,0<ff0000",
     -1},
    {"RemoveSegmentMiddle",
     "A: 0,0 1000,0 2000,0 3000,0",
     {1500, 0, 0},
     MenuCommand::RemoveSegment,
     0,
     "Remove Segment",
     "A@0: 0,0 1000,0 | 2000,0 3000,0",
     -1},
    {"RemoveSegmentOnlyOne",
     "A: 0,0 1000,0; B: 0,5000 1000,5000",
     {500, 0, 0},
     MenuCommand::RemoveSegment,
     0,
     "Remove Segment",
     "B@0: 0,5000 1000,5000",
     -1},
    {"RemoveSegmentOfSecondPath",
     "A: 0,0 1000,0 | 0,3000 1000,3000",
     {500, 3000, 0},
     MenuCommand::RemoveSegment,
     0,
     "Remove Segment",
     "A@0: 0,0 1000,0",
     -1},
    {"ExtractSegmentMiddle",
     "A: 0,0 1000,0 2000,0 3000,0",
     {1500, 0, 0},
     MenuCommand::ExtractSegment,
     0,
     "Extract Segment",
     "A@0: 0,0 1000,0 | 2000,0 3000,0; A #1@0: 1000,0 2000,0",
     1},
    {"ExtractSegmentOnlyOne",
     "A: 0,0 1000,0",
     {500, 0, 0},
     MenuCommand::ExtractSegment,
     0,
     "Extract Segment",
     "A@0:; A #1@0: 0,0 1000,0",
     1},
    {"ToPolygon",
     "A: 0,0 c0,3000 c3000,3000 3000,0",
     {1500, 2250, 0},
     MenuCommand::ToPolygon,
     0,
     "Path to Polygon",
     "A@0: 0,0 611,1854 2389,1854 3000,0",
     -1},
    {"UngroupPath",
     "A: 0,0 1000,0 | 0,3000 1000,3000",
     {500, 3000, 0},
     MenuCommand::UngroupPath,
     0,
     "Ungroup Path",
     "A@0: 0,0 1000,0; A #1@0: 0,3000 1000,3000",
     1},
    {"PathIndexLastToFirst",
     "A: 0,0 1000,0 | 0,3000 1000,3000 | 0,6000 1000,6000",
     {500, 6000, 0},
     MenuCommand::PathIndex,
     1,
     "Set Path Index",
     "A@0: 0,6000 1000,6000 | 0,0 1000,0 | 0,3000 1000,3000",
     -1},
    {"ObjectIndex",
     "A: 0,0 1000,0; B: 0,3000 1000,3000; C: 0,6000 1000,6000",
     {500, 0, 0},
     MenuCommand::ObjectIndex,
     3,
     "Set Object Index",
     "B@0: 0,3000 1000,3000; C@0: 0,6000 1000,6000; A@0: 0,0 1000,0",
     -1},
    {"MaskingOddEven",
     "A: 0,0 1000,0 1000,1000 z",
     {500, 0, 0},
     MenuCommand::MaskingOddEven,
     0,
     "set masking to odd even",
     "A@0m2: 0,0 1000,0 1000,1000 z",
     -1},
    {"MaskingNonZero",
     "A: 0,0 1000,0 1000,1000 z",
     {500, 0, 0},
     MenuCommand::MaskingNonZero,
     0,
     "set masking to non zero",
     "A@0m1: 0,0 1000,0 1000,1000 z",
     -1},
    {"MaskingInvert",
     "A: 0,0 1000,0 1000,1000 z",
     {500, 0, 0},
     MenuCommand::MaskingInvert,
     0,
     "toggle masking inverted",
     "A@0i: 0,0 1000,0 1000,1000 z",
     -1},
    {"Layer",
     "A: 0,0 1000,0",
     {500, 0, 0},
     MenuCommand::Layer,
     2,
     "Set layer of object to Second (1)",
     "A@1: 0,0 1000,0",
     -1},
};

INSTANTIATE_TEST_SUITE_P(PathCommands, MenuCommandTest, ::testing::ValuesIn(menuCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, so the table's names have no spaces.
                             return std::string(info.param.name);
                         });

// Commands that find nothing to do record nothing and leave the tree as it was.
TEST(PathCommandsTest, RefusalsRecordNothing)
{
    struct Case
    {
        const char* name;
        const char* objects;
        int answer; // for the index dialogs; 0 cancels
        std::function<bool(const PC::Context&)> run;
    };
    // Some of the lambdas below capture this by reference, so it must be declared before the table
    // and outlive it.
    const KX::Vector p(500, 0, 0);
    // The indices sit just beyond what exists: node 2 of a two-node path, path 1 of a single path,
    // node -1 of an open path, which doesn't wrap. setLayer counts from 0, so 0 is the layer the
    // object is already on. An index answer of 1 names the place the path or object already has,
    // and 0 cancels the dialog.
    const Case cases[] = {
        {"control node on points", "A: 0,0 1000,0 p", 0,
         [&](const PC::Context& c) { return PC::insertControlNode(c, p); }},
        {"masking already none", "A: 0,0 1000,0", 0,
         [](const PC::Context& c) { return PC::setMasking(c, KX::VectorObject::NoMask); }},
        {"own layer", "A: 0,0 1000,0", 0, [](const PC::Context& c) { return PC::setLayer(c, 0); }},
        {"layer row outside", "A: 0,0 1000,0", 0, [](const PC::Context& c) { return PC::setLayer(c, 7); }},
        {"path index cancelled", "A: 0,0 1000,0 | 0,3000 1000,3000", 0,
         [&](const PC::Context& c) { return PC::setPathIndex(c, p); }},
        {"path index unchanged", "A: 0,0 1000,0 | 0,3000 1000,3000", 1,
         [&](const PC::Context& c) { return PC::setPathIndex(c, p); }},
        {"object index unchanged", "A: 0,0 1000,0; B: 0,0 1000,0", 1,
         [](const PC::Context& c) { return PC::setObjectIndex(c); }},
        {"object without paths", "A:", 0, [&](const PC::Context& c) { return PC::insertPathNode(c, p); }},
        {"not a vector object", "raw", 0, [&](const PC::Context& c) { return PC::reversePath(c, p); }},
        {"removal, path outside", "A: 0,0 1000,0", 0,
         [](const PC::Context& c) { return PC::removeNode(c, 1, 0); }},
        {"removal, node outside", "A: 0,0 1000,0", 0,
         [](const PC::Context& c) { return PC::removeNode(c, 0, 2); }},
        {"move, node outside", "A: 0,0 1000,0", 0,
         [](const PC::Context& c) { return PC::moveNode(c, 0, -1, KX::Vector(5, 5, 0), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.objects);
        // Set for every case to keep the loop uniform; it has meaning for the path and object
        // index cases.
        f.answerIndex(c.answer);
        const std::string before = f.bytes();
        EXPECT_FALSE(c.run(f.context()));
        EXPECT_EQ(f.stack()->count(), 0);
        EXPECT_EQ(f.bytes(), before);
    }
}

TEST(PathCommandsTest, DropColoursTheNearestPartOfTheNearestPath)
{
    struct Case
    {
        // The drop's y is fixed at 200, which is nearer to the path at y 0 than to the one at
        // 3000, so the second path must keep its colours.
        double x;
        const char* after;
    };
    // Near the start of the segment (100 of 1000) the first node's outgoing colour is set, near
    // its end (900) the second node's incoming colour, and in the middle (500) both.
    const Case cases[] = {
        {100, "A@0: 0,0>ff0000 1000,0 | 0,3000 1000,3000"},
        {900, "A@0: 0,0 1000,0<ff0000 | 0,3000 1000,3000"},
        {500, "A@0: 0,0>ff0000 1000,0<ff0000 | 0,3000 1000,3000"},
    };
    for (const Case& c : cases) {
        Fixture f("A: 0,0 1000,0 | 0,3000 1000,3000");
        const std::string before = f.bytes();
        // Opaque red. describePath masks off the alpha, so it reads "ff0000" in the expected
        // texts.
        EXPECT_TRUE(PC::setPathColorAt(f.context(), KX::Vector(c.x, 200, 0), 0xffff0000u));
        EXPECT_EQ(f.describe(), c.after);
        ASSERT_EQ(f.stack()->count(), 1);
        EXPECT_EQ(f.stack()->text(0), QStringLiteral("Set Path Color"));
        f.stack()->undo();
        EXPECT_EQ(f.bytes(), before);
    }
}

// The point is a scene point: the nearest path is found through the view transform.
TEST(PathCommandsTest, DoubleClickInsertsAPathNodeWhereTheViewShowsThePath)
{
    Fixture f("A: 0,0 1000,0 | 0,3000 1000,3000");
    PC::Context c = f.context();
    // At scale 2 the second path is seen at y 6000, and the scene point (1000, 6000) corresponds
    // to (500, 3000) on it. Taken without the transform, the point would lie beyond that path and
    // nearest to its end node, not its middle.
    c.viewMatrix = KX::Matrix4::scaling(KX::Vector(2, 2, 1));
    EXPECT_TRUE(PC::insertPathNode(c, KX::Vector(1000, 6000, 0)));
    EXPECT_EQ(f.describe(), "A@0: 0,0 1000,0 | 0,3000 500,3000 1000,3000");
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Insert Path Node"));
}

TEST(PathCommandsTest, ContextMenuOffersTheObjectsEntries)
{
    Fixture f("A: 0,0 1000,0 | 0,3000 1000,3000 | 0,6000 1000,6000; B: 0,0 1000,0");
    // Set directly on the object, not through a command, so the menu has a state to show and
    // nothing is recorded.
    f.object(0)->setMasking(KX::VectorObject::EvenOddMask);
    f.object(0)->setInverted(true);
    // The point lies on the second of three paths of the first of two objects, which gives "Path
    // Index: 2 / 3" and "Object Index: 1 / 2".
    std::unique_ptr<QMenu> menu = PC::buildContextMenu(f.context(), KX::Vector(500, 3000, 0));
    ASSERT_TRUE(menu);
    QStringList top;
    for (QAction* a : menu->actions())
        top << a->text();
    EXPECT_EQ(top, QStringList({"Insert Vector", "Insert Control", "Split", "Reverse", "Remove Segment",
                                "Extract Segment", "To Polygon", "Object Index: 1 / 2", "Ungroup Path",
                                "Path Index: 2 / 3", "Masking", "Layer"}));
    QStringList masking;
    // 10 and 11 are the positions of "Masking" and "Layer" in the list just compared. An entry
    // added before them shifts both numbers.
    for (QAction* a : menu->actions()[10]->menu()->actions())
        masking << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isChecked() ? "*" : ""));
    // The star marks a checked entry. Invert is checked independently of the masking kind, so two
    // stars can appear together.
    EXPECT_EQ(masking, QStringList({"None", "Odd/Even*", "Non Zero Winding Order", "-", "Invert*"}));
    QStringList layers;
    // Packs text, check mark, enabled state and number into one string. "Hidden (off)3" shows that
    // an invisible layer is still listed and numbered but can't be chosen.
    for (QAction* a : menu->actions()[11]->menu()->actions())
        layers << a->text() + (a->isChecked() ? "*" : "") + (a->isEnabled() ? "" : " (off)") +
                      QString::number(a->property("layerNumber").toInt());
    EXPECT_EQ(layers, QStringList({"Default Layer*1", "Second2", "Hidden (off)3"}));

    // A lone object with one path: no index entries and no ungrouping.
    Fixture g("A: 0,0 1000,0");
    menu = PC::buildContextMenu(g.context(), KX::Vector(500, 0, 0));
    ASSERT_TRUE(menu);
    top.clear();
    for (QAction* a : menu->actions())
        top << a->text();
    EXPECT_EQ(top, QStringList({"Insert Vector", "Insert Control", "Split", "Reverse", "Remove Segment",
                                "Extract Segment", "To Polygon", "Masking", "Layer"}));

    Fixture raw("raw");
    // An object that isn't a vector object gets no menu at all, so callers have to expect null.
    EXPECT_FALSE(PC::buildContextMenu(raw.context(), KX::Vector()));
}

// The menu as the user sees it, saved for a look.
TEST(PathCommandsTest, ContextMenuPicture)
{
    // Two paths and two objects bring in the optional index and ungroup entries, so the picture
    // shows the longest form of the menu.
    Fixture f("A: 0,0 1000,0 | 0,3000 1000,3000; B: 0,0 1000,0");
    std::unique_ptr<QMenu> menu = PC::buildContextMenu(f.context(), KX::Vector(500, 0, 0));
    ASSERT_TRUE(menu);
    menu->adjustSize();
    const QImage picture = menu->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The grabbed image is measured in device pixels, so the font height is scaled by the device
    // pixel ratio. With 12 entries of at least one text line each, ten lines is a lower bound that
    // doesn't depend on the style's spacing.
    EXPECT_GT(picture.height(), 10 * picture.devicePixelRatio() * QFontMetrics(menu->font()).height());
    // Relative to the working directory of the test run. mkpath also succeeds when the directory
    // is already there.
    QDir().mkpath(QStringLiteral("animationeditor-screenshots"));
    EXPECT_TRUE(picture.save(QStringLiteral("animationeditor-screenshots/pathcommands-menu.png")));
    // "Layer" is the last entry, so back() finds its submenu whatever optional entries come before
    // it.
    QMenu* layers = menu->actions().back()->menu();
    layers->adjustSize();
    EXPECT_TRUE(
        layers->grab().toImage().save(QStringLiteral("animationeditor-screenshots/pathcommands-layers.png")));
}

// Without the editor's frame the split-off part still lands in the object's frame.
TEST(PathCommandsTest, SplitWithoutCurrentFrameKeepsThePieces)
{
    Fixture f("A: 0,0 1000,0 2000,0");
    PC::Context c = f.context();
    // Both pointers are optional for a split. The result must match the menu's Split case, except
    // that there is no selection to move to the new piece.
    c.currentFrame = nullptr;
    c.selection = nullptr;
    EXPECT_TRUE(PC::splitPath(c, KX::Vector(1500, 0, 0)));
    EXPECT_EQ(f.describe(), "A@0: 0,0 1000,0 1500,0; @0: 1500,0 2000,0");
    EXPECT_EQ(f.stack()->count(), 1);
}

TEST(PathCommandsTest, WrapNodeIndex)
{
    struct Case
    {
        int count;
        bool closed;
        int index;
        int expected;
    };
    // An open path gives -1 for an index outside it, and so does an empty path even when closed. A
    // closed one wraps by whole turns: with 3 nodes, 7 becomes 7 − 6 = 1 and -4 becomes -4 + 6 =
    // 2. C++'s % alone would give -1 for -4, so negative indices need the extra turn.
    const Case cases[] = {
        {0, true, 0, -1}, {3, false, 1, 1}, {3, false, -1, -1}, {3, false, 3, -1},
        {3, true, -1, 2}, {3, true, 3, 0},  {3, true, -4, 2},   {3, true, 7, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PC::wrapNodeIndex(c.count, c.closed, c.index), c.expected)
            << c.count << (c.closed ? " closed " : " open ") << c.index;
}

struct RemoveCase
{
    const char* name;
    // Serves as input and, after "A@0: ", as the expected text after undo. It must therefore be
    // written just as describePath prints it, with whole numbers and a final "z".
    const char* path;
    // Counts every node from 0, control nodes included.
    int node;
    const char* after; // the object afterwards
};

class RemoveNodeTest : public ::testing::TestWithParam<RemoveCase>
{
};

TEST_P(RemoveNodeTest, IsOneRemoveVectorStepThatUndoReverts)
{
    const RemoveCase& c = GetParam();
    Fixture f(std::string("A: ") + c.path);
    const std::string before = f.bytes();
    EXPECT_TRUE(PC::removeNode(f.context(), 0, c.node));
    EXPECT_EQ(f.describe(), c.after);
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Remove Vector"));
    f.stack()->undo();
    EXPECT_EQ(f.describe(), std::string("A@0: ") + c.path);
    EXPECT_EQ(f.bytes(), before);
    f.stack()->redo();
    EXPECT_EQ(f.describe(), c.after);
}

// Removing an anchor between two curves also takes the control on either side, so the outer two
// controls form one curve. Between a curve and a line the anchor goes alone and the curve ends at
// the next node. An open path's end anchor takes its whole segment along. A closed path that loses
// its first anchor is rotated to start at the next one, with the controls moved to the end. Down
// to two nodes, the triangle opens when node 0 goes but stays closed when node 1 does.
const RemoveCase removeCases[] = {
    {"MiddleAnchorOfLine", "0,0 1000,0 2000,0", 1, "A@0: 0,0 2000,0"},
    {"LastNodeOfPath", "500,500", 0, "A@0:"},
    {"CubicCubicJunction", "0,0 c0,1000 c1000,1000 1000,0 c1000,-1000 c2000,-1000 2000,0", 3,
     "A@0: 0,0 c0,1000 c2000,-1000 2000,0"},
    {"CubicThenLine", "0,0 c0,1000 c1000,1000 1000,0 2000,0", 3, "A@0: 0,0 c0,1000 c1000,1000 2000,0"},
    {"ControlNode", "0,0 c0,1000 c1000,1000 1000,0", 1, "A@0: 0,0 c1000,1000 1000,0"},
    {"ControlNodeLeavingTwo", "0,0 c500,500 1000,0", 1, "A@0: 0,0 1000,0"},
    {"FirstAnchorOfOpenPath", "0,0 c0,1000 c1000,1000 1000,0 2000,0", 0, "A@0: 1000,0 2000,0"},
    {"LastAnchorOfOpenPath", "0,0 1000,0 c1000,1000 c2000,1000 2000,0", 4, "A@0: 0,0 1000,0"},
    {"FirstOfClosedRotatesControls", "0,0 c0,1000 c1000,1000 1000,0 2000,0 2000,-1000 z", 0,
     "A@0: 1000,0 2000,0 2000,-1000 c0,1000 c1000,1000 z"},
    {"ClosedBecomesOpen", "0,0 1000,0 1000,1000 z", 0, "A@0: 1000,0 1000,1000"},
    {"OtherAnchorOfClosedStaysClosed", "0,0 1000,0 1000,1000 z", 1, "A@0: 0,0 1000,1000 z"},
};

INSTANTIATE_TEST_SUITE_P(PathCommands, RemoveNodeTest, ::testing::ValuesIn(removeCases),
                         [](const ::testing::TestParamInfo<RemoveCase>& info) {
                             return std::string(info.param.name);
                         });

// Removing the only node of the second path removes that path; undo brings the node back.
TEST(PathCommandsTest, RemovingTheLastNodeRemovesThePathAndUndoBringsItBack)
{
    Fixture f("A: 0,0 1000,0 | 300,300");
    const std::string before = f.bytes();
    // Path 1 is the single node 300,300. Undo has to restore the path itself at its old position,
    // not just a node.
    EXPECT_TRUE(PC::removeNode(f.context(), 1, 0));
    EXPECT_EQ(f.describe(), "A@0: 0,0 1000,0");
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Remove Vector"));
    f.stack()->undo();
    EXPECT_EQ(f.describe(), "A@0: 0,0 1000,0 | 300,300");
    EXPECT_EQ(f.bytes(), before);
}

// A dragged end node dropped on an end node: one step "Move Vector" that undo reverts to the
// tree's exact bytes, each path once.
TEST(PathCommandsTest, JoiningEndsIsOneStepThatUndoReverts)
{
    struct Case
    {
        const char* name;
        const char* objects;
        int path, node;    // the dragged end node
        KX::Vector offset; // of the drag
        int targetObject, targetPath, targetNode;
        const char* after;
    };
    // The offset carries the dragged end exactly onto the target: 0,1000 plus (0, -1000) is 0,0.
    // The two ends become one node, which in the closing case has the dragged node's incoming
    // colour. Three nodes would leave two, so that path stays open and keeps both. Joining last
    // onto last reverses the target path, so 3000,0 2000,0 continues as 2000,0 3000,0; joining
    // first onto last puts the target's nodes in front. A path taken from another object leaves
    // it, and an object left without paths goes too.
    const Case cases[] = {
        {"closing",
         "A: 0,0<ff0000 1000,0 1000,1000 0,1000<00ff00",
         0,
         3,
         {0, -1000, 0},
         0,
         0,
         0,
         "A@0: 0,0<00ff00 1000,0 1000,1000 z"},
        {"too short to close",
         "A: 0,0 1000,0 1000,1000",
         0,
         2,
         {-1000, -1000, 0},
         0,
         0,
         0,
         "A@0: 0,0 1000,0 0,0"},
        {"last onto first, same object",
         "A: 0,0 1000,0 | 2000,0 3000,0",
         0,
         1,
         {1000, 0, 0},
         0,
         1,
         0,
         "A@0: 0,0 2000,0 3000,0"},
        {"last onto last, same object",
         "A: 0,0 1000,0 | 3000,0 2000,0",
         0,
         1,
         {1000, 0, 0},
         0,
         1,
         1,
         "A@0: 0,0 2000,0 3000,0"},
        {"first onto last, same object",
         "A: 1000,0 2000,0 | 0,0 500,0",
         0,
         0,
         {-500, 0, 0},
         0,
         1,
         1,
         "A@0: 0,0 500,0 2000,0"},
        {"other object keeps its other path",
         "A: 0,0 1000,0; B: 2000,0 3000,0 | 0,5000 1000,5000",
         0,
         1,
         {1000, 0, 0},
         1,
         0,
         0,
         "A@0: 0,0 2000,0 3000,0; B@0: 0,5000 1000,5000"},
        {"other object goes with its only path",
         "A: 0,0 1000,0; B: 2000,0 3000,0",
         0,
         1,
         {1000, 0, 0},
         1,
         0,
         0,
         "A@0: 0,0 2000,0 3000,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.objects);
        const std::string before = f.bytes();
        const std::string described = f.describe();
        // Cloned before the move, because moveNode changes the object without recording a step.
        // The snapshot gives joinPathEnds the state from before the drag, so a single undo can
        // revert both the move and the join.
        KX::ShowFileItem* snapshot = f.object(0)->clone();
        ASSERT_TRUE(PC::moveNode(f.context(), c.path, c.node, c.offset, false));
        EXPECT_TRUE(PC::joinPathEnds(f.context(), snapshot, c.path, c.node,
                                     f.object(unsigned(c.targetObject)), c.targetPath, c.targetNode));
        EXPECT_EQ(f.describe(), c.after);
        // Move and join together must count as one step, although they are two calls.
        ASSERT_EQ(f.stack()->count(), 1);
        EXPECT_EQ(f.stack()->text(0), QStringLiteral("Move Vector"));
        f.stack()->undo();
        EXPECT_EQ(f.describe(), described);
        // `before` was taken ahead of the drag, so this fails if undo goes back only to the moved
        // but unjoined state.
        EXPECT_EQ(f.bytes(), before);
        f.stack()->redo();
        EXPECT_EQ(f.describe(), c.after);
    }
}

TEST(PathCommandsTest, MovingANodeMovesOrMirrorsItsNeighbourControls)
{
    struct Case
    {
        const char* name;
        const char* path;
        int node;
        bool shift;
        const char* after;
    };
    // Node 2 is the anchor at 1000,1000, with controls 1 and 3 exactly opposite each other, so a
    // mirrored result is easy to work out.
    const char* smooth = "0,0 c500,500 1000,1000 c1500,1500 2000,0";
    // The move is (100, -100) throughout. An anchor takes the controls on both sides with it.
    // Control 1 goes to 600,400, and its partner is reflected through the anchor to 2·1000 − 600 =
    // 1400 and 2·1000 − 400 = 1600; shift leaves the partner at 1500,1500. In the closed path the
    // node before node 0 is the last one, so the control at 0,1000 moves along to 100,900.
    const Case cases[] = {
        {"anchor takes its controls", smooth, 2, false, "A@0: 0,0 c600,400 1100,900 c1600,1400 2000,0"},
        {"control mirrors across the anchor", smooth, 1, false,
         "A@0: 0,0 c600,400 1000,1000 c1400,1600 2000,0"},
        {"control mirrors forward", smooth, 3, false, "A@0: 0,0 c400,600 1000,1000 c1600,1400 2000,0"},
        {"shift moves the control alone", smooth, 1, true, "A@0: 0,0 c600,400 1000,1000 c1500,1500 2000,0"},
        {"end anchor of open path", "0,0 1000,0", 0, false, "A@0: 100,-100 1000,0"},
        {"closed path wraps", "0,0 1000,0 1000,1000 c0,1000 z", 0, false,
         "A@0: 100,-100 1000,0 1000,1000 c100,900 z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(std::string("A: ") + c.path);
        EXPECT_TRUE(PC::moveNode(f.context(), 0, c.node, KX::Vector(100, -100, 0), c.shift));
        EXPECT_EQ(f.describe(), c.after);
        // The node handle records the drag when it ends.
        EXPECT_EQ(f.stack()->count(), 0);
    }
}

} // namespace
