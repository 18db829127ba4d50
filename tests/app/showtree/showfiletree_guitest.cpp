/*
 * Drives a tree view that is really shown on screen over the demo show, and checks what it paints,
 * offers, edits and accepts. Each test builds its own fixture, which adds known colours and a
 * gradient to the demo animation and then opens the view on that show. Edits are made through the
 * view and checked in the tree and on the model's undo stack, while a recording prompt stands in
 * for the colour dialog. Drags are sent as hand-made events to the viewport, so they pass through
 * the view's own handlers.
 */
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/showfilemodelcompleter.h"
#include "app/showtree/showfiletree.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/palettecolor.h"
#include "tests/app/showtree/support/alltypes.h"
#include "tests/app/showtree/support/guienvironment.h"
#include "tests/support/recordingprompt.h"
#include "tests/app/showtree/support/screenshots.h"
#include "tests/app/showtree/support/showtreefixture.h"

#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace {

using KX::ShowFileItem;
using KXShowTreeTest::ModelFixture;
namespace T = KX::TypeId;

// The view refers to the model held by the base class. Derived members are destroyed before the
// base, so the view is gone before its model.
struct TreeFixture : ModelFixture
{
    KXTest::RecordingPrompt prompt;
    std::unique_ptr<ShowFileTree> tree;
    KX::Sequence* square = nullptr;
    ShowFileItem* palette = nullptr;
    KX::PaletteColor* red = nullptr;

    TreeFixture()
    {
        // The icons must exist before the view first asks for decorations, which happens once it
        // is shown.
        ShowFileModel::createTypeIcons();
        model->setPrompt(&prompt);
        square = demo.show.clip->animation();
        square->frames()->child(0)->setName("First");
        palette = square->firstChildOfType(T::ColorPalette);
        red = new KX::PaletteColor(0xffff0000u);
        red->setName("Red");
        // Red and then Blue are appended, so they are the last two colours whatever the palette
        // held before. Tests rely on this when they find Red at childCount() - 2.
        palette->appendChild(red);
        auto* blue = new KX::PaletteColor(0xff0000ffu);
        blue->setName("Blue");
        palette->appendChild(blue);
        auto* gradient = new KX::Gradient;
        gradient->setStops({{0.0, 0xffffff00u}, {1.0, 0xffff00ffu}});
        gradient->setName("Sunset");
        square->firstChildOfType(T::GradientCollection)->appendChild(gradient);

        tree = std::make_unique<ShowFileTree>();
        tree->setModel(model.get());
        // Only what lies below the show gets a row in the view; the show itself and its section do
        // not.
        tree->setRootIndex(indexOf(demo.show.show));
        tree->setDragDropMode(QAbstractItemView::DragDrop);
        tree->setDropIndicatorShown(true);
        tree->setIconSize(QSize(32, 32));
        tree->resize(420, 640);
        // Rows inside collapsed parents have no visual rectangle, and the tests need one to aim at
        // and to sample pixels from.
        tree->expandAll();
        tree->show();
        // An EXPECT because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
    }
    ~TreeFixture()
    {
        // The view goes before the icons, so it cannot paint with icons that have been freed.
        tree.reset();
        ShowFileModel::freeTypeIcons();
    }

    // Drags the data into the view and over the centre of the item's row.
    bool hoverAccepted(QMimeData* data, ShowFileItem* over)
    {
        const QModelIndex index = indexOf(over);
        // Brings the row into the viewport first. visualRect is in viewport coordinates, which is
        // why the events go to the viewport and not to the tree.
        tree->scrollTo(index);
        const QPoint at = tree->visualRect(index).center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &move);
        // Ends the drag so that the next call starts a new one. The ids read from the data stay
        // available in draggedTypeIds() afterwards, where the tests look at them.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(tree->viewport(), &leave);
        // The move decides, since it is judged for the row under the cursor; the answer to the
        // enter event is not looked at.
        return move.isAccepted();
    }
};

class ShowFileTreeTest : public ::testing::Test
{
  protected:
    // Runs before the test body and thus before any TreeFixture creates items.
    void SetUp() override { KXShowTreeTest::registerShowTreeTypes(); }
};

} // namespace

TEST_F(ShowFileTreeTest, ScreenshotShowsNamesThumbnailsAndColours)
{
    TreeFixture f;
    QCoreApplication::processEvents();
    const QImage shot = f.tree->grab().toImage();
    KXShowTreeTest::saveScreenshot(shot, QStringLiteral("showfiletree"));
    // The palette colour's row shows its swatch: some pure red left of its name.
    const QRect redRow = f.tree->visualRect(f.indexOf(f.red));
    ASSERT_TRUE(redRow.isValid());
    bool sawRed = false;
    // The picture covers the whole widget, while row rectangles are relative to the viewport, so
    // the viewport's offset has to be added to each sample point.
    const QPoint offset = f.tree->viewport()->mapTo(f.tree.get(), QPoint(0, 0));
    // Icons are 32 pixels wide, so 40 pixels from the row's left edge take in the swatch. The
    // limits of 200 and 40 leave room for blended edges around pure 255, 0, 0.
    for (int x = redRow.left(); x < redRow.left() + 40 && !sawRed; ++x) {
        const QColor c = shot.pixelColor(x + offset.x(), redRow.center().y() + offset.y());
        sawRed = c.red() > 200 && c.green() < 40 && c.blue() < 40;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_EQ(f.model->data(f.indexOf(f.red), Qt::DisplayRole).toString(), "Red");
}

TEST_F(ShowFileTreeTest, CompleterPathsRunFromTheSection)
{
    TreeFixture f;
    ShowFileModelCompleter completer(f.model.get());
    ShowFileItem* frame = f.square->frames()->child(0);
    const QString path = completer.pathFromIndex(f.indexOf(frame));
    QStringList expected;
    // Walks up from the frame and stops before the root, so the expected path begins with the
    // section's name.
    for (ShowFileItem* at = frame; at && at != f.root(); at = at->parent())
        expected.prepend(QString::fromStdString(at->name()));
    EXPECT_EQ(path, expected.join('/'));
    EXPECT_TRUE(path.startsWith("Shows/Demo/"));
    EXPECT_TRUE(path.endsWith("/Square/Frames/First"));
    // Empty parts are kept, so a doubled slash yields three parts, and the case of the text is
    // left as typed.
    EXPECT_EQ(completer.splitPath("Shows//Demo"), (QStringList{"Shows", "", "Demo"}));
    EXPECT_EQ(completer.splitPath("shows/Demo"), (QStringList{"shows", "Demo"}));
}

TEST_F(ShowFileTreeTest, ContextMenuEditsAndDeletes)
{
    TreeFixture f;
    std::unique_ptr<QMenu> menu(f.tree->contextMenuFor(f.indexOf(f.red)));
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("|") : action->text());
    // The separator counts as an action, which puts Delete at position 2 and Import and Export at
    // 3 and 4.
    EXPECT_EQ(texts, (QStringList{"Edit", "|", "Delete", "Import...", "Export..."}));

    QUndoStack* stack = f.model->undoStack(ShowFileModel::ShowsStack);
    const unsigned colours = f.palette->childCount();
    menu->actions().at(2)->trigger();
    EXPECT_EQ(f.palette->childCount(), colours - 1);
    EXPECT_EQ(stack->count(), 1);
    stack->undo();
    EXPECT_EQ(f.palette->childCount(), colours);

    // Import and export do nothing.
    std::unique_ptr<QMenu> again(f.tree->contextMenuFor(f.indexOf(f.palette->child(colours - 2))));
    again->actions().at(3)->trigger();
    again->actions().at(4)->trigger();
    EXPECT_EQ(f.palette->childCount(), colours);
}

TEST_F(ShowFileTreeTest, EditOfAPaletteColourPushesOnlyAChange)
{
    TreeFixture f;
    QUndoStack* stack = f.model->undoStack(ShowFileModel::ShowsStack);
    ShowFileItem* red = f.palette->child(f.palette->childCount() - 2);
    // Cancelled, then the same colour: nothing.
    f.tree->editItem(f.indexOf(red));
    // Queues the prompt's next answer. The call before found the queue empty, which counts as a
    // cancel; this one returns the colour Red already has. Both calls reach the prompt, hence two
    // offered colours and no command.
    f.prompt.colours.push_back(QColor(255, 0, 0));
    f.tree->editItem(f.indexOf(red));
    EXPECT_EQ(stack->count(), 0);
    ASSERT_EQ(f.prompt.offered.size(), 2u);
    EXPECT_EQ(f.prompt.offered[0].rgba(), QColor(255, 0, 0, 255).rgba());

    f.prompt.colours.push_back(QColor(0, 128, 0, 200));
    f.tree->editItem(f.indexOf(red));
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), "Edit Color");
    // The colour is stored as ARGB: alpha 200 is 0xc8 and green 128 is 0x80, which gives
    // 0xc8008000.
    EXPECT_EQ(static_cast<KX::PaletteColor*>(red)->color(), 0xc8008000u);
    EXPECT_EQ(red->name(), "Red");
    stack->undo();
    EXPECT_EQ(static_cast<KX::PaletteColor*>(red)->color(), 0xffff0000u);
}

TEST_F(ShowFileTreeTest, EditOfAnimationsAndFramesAsksForTheAnimationEditor)
{
    TreeFixture f;
    // The spy stores signal arguments as QVariant, so the pointer type has to be known to Qt's
    // meta-type system.
    qRegisterMetaType<ShowFileItem*>();
    QSignalSpy spy(f.tree.get(), &ShowFileTree::editAnimation);
    f.tree->editItem(f.indexOf(f.square));
    f.tree->editItem(f.indexOf(f.square->frames()->child(1)));
    f.tree->editItem(f.indexOf(f.palette)); // no editor for palettes
    // Two signals from three calls: the palette adds none. For a frame, the signal carries the
    // frame itself and not the animation it belongs to.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<ShowFileItem*>(), f.square);
    EXPECT_EQ(spy.at(1).at(0).value<ShowFileItem*>(), f.square->frames()->child(1));
    EXPECT_TRUE(f.prompt.offered.empty());
}

TEST_F(ShowFileTreeTest, DragsAreRefusedWhereATypeIsNotTaken)
{
    TreeFixture f;
    KX::PaletteColor colour(0xff00ff00u);
    KX::Frame frame;
    std::unique_ptr<QMimeData> colours(ShowFileModel::createMimeData({&colour}));
    std::unique_ptr<QMimeData> mixed(ShowFileModel::createMimeData({&colour, &frame}));
    ShowFileItem* frames = f.square->frames();

    EXPECT_TRUE(f.hoverAccepted(colours.get(), f.palette));
    EXPECT_EQ(f.tree->draggedTypeIds(), std::vector<uint32_t>{T::PaletteColor});
    // A palette takes colours but no frame.
    EXPECT_FALSE(f.hoverAccepted(mixed.get(), f.palette));
    // The ids keep the order of the dragged items. One type that the target does not take is
    // enough to refuse the whole drag, even though the colour alone was accepted above.
    EXPECT_EQ(f.tree->draggedTypeIds(), (std::vector<uint32_t>{T::PaletteColor, T::Frame}));
    EXPECT_FALSE(f.hoverAccepted(colours.get(), frames));

    // Without the ids the view's own decision stands.
    QMimeData text;
    text.setText("hello");
    EXPECT_TRUE(f.hoverAccepted(&text, frames));
    // The ids of the previous drag must be gone, or plain text would be judged by types it does
    // not carry.
    EXPECT_TRUE(f.tree->draggedTypeIds().empty());
    QMimeData unknown;
    unknown.setData("application/x-unknown", "x");
    EXPECT_FALSE(f.hoverAccepted(&unknown, frames));

    // A real drop through the view lands through the model's rules.
    const QModelIndex target = f.indexOf(f.palette);
    const QPoint at = f.tree->visualRect(target).center();
    const unsigned before = f.palette->childCount();
    // Sent by hand because hoverAccepted ends with a leave event, which would end the drag before
    // the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, colours.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.tree->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, colours.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.tree->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, colours.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.tree->viewport(), &drop);
    EXPECT_EQ(f.palette->childCount(), before + 1);
    // Dropping on the middle of the palette's row puts the colour into the palette, after the
    // existing ones, so it sits at the old child count.
    EXPECT_EQ(static_cast<KX::PaletteColor*>(f.palette->child(before))->color(), 0xff00ff00u);
}
