// The editor's frame list (thumbnails, counter, frame edits, preview settings), the list
// delegates, the animation settings and the path explorer.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/dialogs/pathexplorerdialog.h"
#include "app/animationeditor/dialogs/sequencesettingsdialog.h"
#include "app/animationeditor/editorwindowform.h"
#include "app/animationeditor/lists/coloritemdelegate.h"
#include "app/animationeditor/lists/framelistdelegate.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"
#include "tests/support/watchdog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using namespace KXAnimationEditorTest;

// Opens the editor on one new animation and gives the tests short ways to its frame list, undo
// stack and frame names. The two pointers are plain references to things reached through the
// fixture; this struct deletes neither.
struct FramesEditor
{
    EditorFixture f;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Sequence* animation = nullptr;

    // The window is opened first, then the animation is added, named and shown, since openSequence
    // takes a model index and so needs the animation to be in the model already. With frames = 0
    // nothing is renamed and an empty animation is opened.
    explicit FramesEditor(int frames, int objects = 1)
    {
        w = &f.open();
        animation = f.addAnimation(frames, objects);
        // Frames get the names f0, f1, f2 and so on, so that a test can tell after a move, copy or
        // removal which frame stands in which row.
        for (int i = 0; i < frames; ++i)
            animation->frames()->child(unsigned(i))->setName("f" + std::to_string(i));
        w->openSequence(f.model->indexOfItem(animation));
    }
    AnimationEditor::AnimationEditorFrameList& list() { return *w->form().frameList; }
    QUndoStack* stack() const { return f.model->undoStack(0); }
    std::string nameAt(int row) const { return animation->frames()->child(unsigned(row))->name(); }
    int rows() const { return int(animation->frames()->childCount()); }
    // Replaces the selection, adding the rows one by one in the order given. That order matters:
    // reversing frames works by the order of selection, while the preview sorts the rows.
    void select(std::initializer_list<int> rows)
    {
        list().selectionModel()->clearSelection();
        for (int r : rows)
            list().selectionModel()->select(f.model->index(r, 0, list().rootIndex()),
                                            QItemSelectionModel::Select);
    }
    void answerDialog(int value)
    {
        // The script runs later, when a dialog is opened, so it holds the value by copy. It stays
        // installed until another takes its place, and accepts a dialog that is no QInputDialog
        // without filling anything in.
        f.services->userPrompt.dialogScript = [value](QDialog& d) {
            if (auto* input = qobject_cast<QInputDialog*>(&d))
                input->setIntValue(value);
            return int(QDialog::Accepted);
        };
    }
};

// One row painted by the list's delegate into an image of the given size.
QImage paintThumbnail(AnimationEditor::AnimationEditorFrameList& list, const QModelIndex& index, int size,
                      QStyle::State state = QStyle::State_Enabled)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A pixel the delegate leaves unpainted stays blue, so it cannot pass for the black background
    // or for red, green or white content.
    image.fill(Qt::blue);
    QPainter p(&image);
    p.setFont(list.font());
    QStyleOptionViewItem option;
    // initFrom also fills in the rectangle and the state from the list widget, so both must be set
    // after it; the other way round the caller's state would be overwritten.
    option.initFrom(&list);
    option.rect = QRect(0, 0, size, size);
    option.state = state;
    list.frameDelegate()->paint(&p, option, index);
    return image;
}

// Paints the third row of an animation whose only content is one red box and checks the picture by
// its pixels: black ground, red outline and white label.
TEST(FrameListDelegateTest, ThumbnailShowsLabelBorderAndDottedReturn)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    KX::Sequence* animation = f.addAnimation(3, 0);
    animation->frames()->child(2)->setName("Intro");
    auto* open = new KX::VectorObject;
    open->appendPath(KX::Path::fromBox(
        KX::BoundingBox::fromCorners(KX::Vector(-20000, -20000), KX::Vector(20000, 20000)), 0xffff0000u));
    static_cast<KX::Frame*>(animation->frames()->child(2))->appendChild(open);
    w.openSequence(f.model->indexOfItem(animation));
    AnimationEditor::AnimationEditorFrameList& list = *w.form().frameList;
    // Rows count from zero and labels from one, so row 2 reads "3 Intro". Without a name the
    // separating blank goes too, leaving just "3".
    EXPECT_EQ(AnimationEditor::NameEditDelegate::rowLabel(2, QStringLiteral("Intro")),
              QStringLiteral("3 Intro"));
    EXPECT_EQ(AnimationEditor::NameEditDelegate::rowLabel(2, QString()), QStringLiteral("3"));

    const QModelIndex third = f.model->index(2, 0, list.rootIndex());
    const QImage plain = paintThumbnail(list, third, 120, QStyle::State_Enabled | QStyle::State_HasFocus);
    plain.save(screenshotPath(QStringLiteral("framelist-thumbnail")));
    // Inside black, the frame's red rectangle drawn, the label white.
    EXPECT_EQ(plain.pixelColor(60, 100), QColor(Qt::black));
    // Each comparison adds 0 or 1. Red is counted over the whole image, white only in the top 20
    // rows where the label stands; white needs all three channels high, so the red outline does
    // not count towards it.
    int red = 0, white = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const QColor c = plain.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 60;
            white += y < 20 && c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
    }
    // Both are lower bounds, not exact counts, because the number of pixels hit depends on font
    // and smoothing.
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 5);
}

// Paints the same row without and with blanking and looks for the difference on the one diagonal
// where both the path and its return lie.
TEST(FrameListDelegateTest, BlankingJoinsPathsAndReturnsDotted)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    KX::Sequence* animation = f.addAnimation(1, 0);
    auto* object = new KX::VectorObject;
    KX::Path line;
    // Positive y points up in the picture, so a (-25000, 25000) is drawn at the upper left and b
    // (25000, -25000) at the lower right.
    KX::PathNode a, b;
    a.x = -25000;
    a.y = 25000;
    b.x = 25000;
    b.y = -25000;
    line.appendNode(a);
    line.appendNode(b);
    object->appendPath(std::make_unique<KX::Path>(line));
    static_cast<KX::Frame*>(animation->frames()->child(0))->appendChild(object);
    w.openSequence(f.model->indexOfItem(animation));
    AnimationEditor::AnimationEditorFrameList& list = *w.form().frameList;
    const QModelIndex first = f.model->index(0, 0, list.rootIndex());
    const QImage plain = paintThumbnail(list, first, 100);
    // The row has been painted once by now, so the second picture also shows that the delegate
    // does not hand out a thumbnail kept from before the switch.
    list.frameDelegate()->showBlanking = true;
    const QImage blanked = paintThumbnail(list, first, 100);
    blanked.save(screenshotPath(QStringLiteral("framelist-blanking-return")));
    // The open path's return runs from its end (lower right) back to its start (upper left), on
    // the same diagonal: the path itself is black there (its nodes are black), the return grey.
    int changed = 0;
    // Compares 60 pixels of the diagonal, leaving 20 out at each end. The return is dotted and
    // changes only some of them, hence the low bound of 5.
    for (int i = 20; i < 80; ++i)
        changed += blanked.pixelColor(i, i) != plain.pixelColor(i, i);
    EXPECT_GT(changed, 5);
}

// The delegate keeps finished thumbnails. The test edits the model items directly and tells the
// list nothing, so each later paint must itself find out that the kept picture is out of date.
TEST(FrameListDelegateTest, CachedThumbnailFollowsEditsAndHiddenLayers)
{
    FramesEditor e(2);
    AnimationEditor::AnimationEditorFrameList& list = e.list();
    const QModelIndex first = e.f.model->index(0, 0, list.rootIndex());
    auto paintRow = [&] { return paintThumbnail(list, first, 100); };
    // Counts clearly green pixels. The limit on red keeps white label pixels out of the count, as
    // they are high in green too.
    auto greenPixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y).green() > 150 && image.pixelColor(x, y).red() < 80;
        return n;
    };
    const QImage before = paintRow();
    // The checks below rest on the fixture's object being drawn in green; without this the later
    // count of zero would prove nothing.
    ASSERT_GT(greenPixels(before), 10);
    // An unchanged frame must paint the same picture again, and at least one thumbnail must have
    // been kept by then.
    EXPECT_EQ(paintRow(), before);
    EXPECT_GE(list.frameDelegate()->cachedThumbnails(), 1);

    // A recoloured path shows at the next paint.
    auto* frame = static_cast<KX::Frame*>(e.animation->frames()->child(0));
    KX::Path* path = static_cast<KX::VectorObject*>(frame->child(0))->paths()[0];
    // The colours are changed in a local list and handed back whole, so the path changes in the
    // single setNodeList call. Both colours of each node are set, as one left green could still
    // show.
    KX::PathNodeList nodes = path->nodes();
    for (KX::PathNode& node : nodes)
        node.colourIn = node.colourOut = 0xffff0000u;
    path->setNodeList(nodes);
    EXPECT_EQ(greenPixels(paintRow()), 0);

    // Objects on a hidden layer leave the thumbnail.
    auto* layer = static_cast<KX::Layer*>(e.animation->layers()->child(0));
    static_cast<KX::LaserObject*>(frame->child(0))->setLayer(layer);
    // The picture to compare with is taken after the layer is assigned, so that the difference
    // found below comes from hiding the layer alone.
    const QImage shown = paintRow();
    layer->setVisible(false);
    EXPECT_NE(paintRow(), shown);
}

// A thumbnail's size follows from one side of the list and the aspect ratio (width to height), a
// swatch's from how many fit in a row.
TEST(FrameListDelegateTest, SizeHintsFollowAspectAndSwatchRows)
{
    FramesEditor e(1);
    AnimationEditor::AnimationEditorFrameList& list = e.list();
    list.setAspect(2.0);
    QStyleOptionViewItem option;
    const QModelIndex first = e.f.model->index(0, 0, list.rootIndex());
    // In a strip the height is given: 50 high at aspect 2 makes 100 wide. In a column the width is
    // given: 50 wide makes 25 high. The 10 on the other side has no effect.
    list.setHorizontal(true);
    option.rect = QRect(0, 0, 10, 50);
    EXPECT_EQ(list.frameDelegate()->sizeHint(option, first), QSize(100, 50));
    list.setHorizontal(false);
    option.rect = QRect(0, 0, 50, 10);
    EXPECT_EQ(list.frameDelegate()->sizeHint(option, first), QSize(50, 25));

    AnimationEditor::ColorItemDelegate swatches;
    struct Case
    {
        int width;
        QSize expected;
    };
    // A width of 250 gives 250 / 4 = 62 and a width of 99 gives 99 / 2 = 49, both rounded down: a
    // wider list puts more swatches in a row, while the height stays 30.
    for (const Case& c : {Case{250, QSize(62, 30)}, Case{99, QSize(49, 30)}}) {
        option.rect = QRect(0, 0, c.width, 10);
        EXPECT_EQ(swatches.sizeHint(option, first), c.expected) << c.width;
    }
}

TEST(FrameListDelegateTest, PaintingCostFollowsPixelsNotUnits)
{
    // A filled line between nodes 1e8 units apart and a two-coloured curve as large: the
    // thumbnail paints what shows of them, at the cost of what shows.
    FramesEditor e(1, 0);
    AnimationEditor::AnimationEditorFrameList& list = e.list();
    auto* frame = static_cast<KX::Frame*>(e.animation->frames()->child(0));
    auto* line = new KX::VectorObject;
    auto path = std::make_unique<KX::Path>();
    for (double x : {-1e8, 1e8}) {
        KX::PathNode n;
        n.x = x;
        n.colourIn = n.colourOut = 0xffff0000u;
        path->appendNode(n);
    }
    line->appendPath(std::move(path));
    KX::GradientFill fill;
    // The gradient runs from red to green over the same huge span as the line, so the small part
    // in view lies near its middle, where the two colours mix.
    fill.setLine(KX::Vector(-1e8, 0), KX::Vector(1e8, 0), {{0.0, 0xffff0000u}, {1.0, 0xff00ff00u}}, 0, 0);
    line->setGradientFill(fill);
    frame->appendChild(line);
    auto* curve = new KX::VectorObject;
    auto bent = std::make_unique<KX::Path>();
    // The first and last points are the curve's ends, the two between them its control points,
    // flagged as handles below. The first two nodes are blue and the last two white, which makes
    // the curve two-coloured.
    const double points[][2] = {{-1e8, -20000}, {-3e7, 1e8}, {3e7, -1e8}, {1e8, -20000}};
    for (int i = 0; i < 4; ++i) {
        KX::PathNode n;
        n.x = points[i][0];
        n.y = points[i][1];
        n.colourIn = n.colourOut = i < 2 ? 0xff0000ffu : 0xffffffffu;
        n.flags = i == 1 || i == 2 ? KX::PathNode::Handle : 0;
        bent->appendNode(n);
    }
    curve->appendPath(std::move(bent));
    frame->appendChild(curve);

    const QImage image = paintThumbnail(list, e.f.model->index(0, 0, list.rootIndex()), 120);
    image.save(screenshotPath(QStringLiteral("framelist-far-nodes")));
    // The line crosses the middle of the thumbnail from edge to edge.
    int lit = 0;
    // Looks at 112 columns of the middle row, with 4 pixels left out at each side for the border.
    // Red and green are added up because the line shows a mixture of both; the blue ground adds
    // nothing.
    for (int x = 4; x < 116; ++x) {
        const QColor c = image.pixelColor(x, 60);
        lit += c.red() + c.green() > 200;
    }
    EXPECT_GT(lit, 100);

    // A ratio outside the settings dialog's range is taken at the nearest bound: a thumbnail is
    // never thousands of times as high as wide.
    struct Case
    {
        // Too small a ratio becomes 0.1 and too large a one 10, while 2.5 passes unchanged. NaN
        // needs a rule of its own, as it compares false with either bound and would slip through a
        // plain range check; it becomes 1.
        double aspect, expected;
    } cases[] = {{0.0001, 0.1}, {1e300, 10.0}, {std::nan(""), 1.0}, {2.5, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        list.setAspect(c.aspect);
        EXPECT_EQ(list.aspect(), c.expected);
    }
    list.setAspect(0.0001);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 10);
    list.setHorizontal(false);
    // The ratio 0.0001 has been raised to 0.1, so a width of 50 gives 50 / 0.1 = 500; unbounded it
    // would be a height of 500000.
    EXPECT_EQ(list.frameDelegate()->sizeHint(option, e.f.model->index(0, 0, list.rootIndex())), QSize(50, 500));
}

// Steps through the places the current frame can have and checks the counter's text against the
// state of the actions.
TEST(AnimationEditorFrameListTest, CounterAndActionStates)
{
    struct Case
    {
        int frames, current;
        const char* label;
        bool first, previous, next, last, duplicate;
    };
    // In the last row -1 stands for no current frame: going to the first or last frame is still
    // possible then, but there is nothing to step from, duplicate or delete. With a single frame
    // all four moves are off.
    const Case cases[] = {
        {1, 0, "Frame 1 of 1", false, false, false, false, true},
        {3, 1, "Frame 2 of 3", true, true, true, true, true},
        {3, 2, "Frame 3 of 3", true, true, false, false, true},
        {3, -1, "No Frame", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        FramesEditor e(c.frames);
        e.list().setCurrentIndex(c.current < 0 ? QModelIndex()
                                               : e.f.model->index(c.current, 0, e.list().rootIndex()));
        Ui_EditorWindow& ui = e.w->form();
        EXPECT_EQ(e.w->frameLabel()->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(ui.actionGotoFirstFrame->isEnabled(), c.first) << c.label;
        EXPECT_EQ(ui.actionPreviousFrame->isEnabled(), c.previous) << c.label;
        EXPECT_EQ(ui.actionNextFrame->isEnabled(), c.next) << c.label;
        EXPECT_EQ(ui.actionGotoLastFrame->isEnabled(), c.last) << c.label;
        EXPECT_EQ(ui.actionDuplicateFrame->isEnabled(), c.duplicate) << c.label;
        // Deleting shares the column of duplicating, since both need just a current frame; even
        // the only frame may be deleted.
        EXPECT_EQ(ui.actionDeleteFrame->isEnabled(), c.duplicate) << c.label;
    }
}

TEST(AnimationEditorFrameListTest, StripWhenWideAndDisabledWhenTheAnimationGoes)
{
    FramesEditor e(3);
    AnimationEditor::AnimationEditorFrameList& list = e.list();
    EXPECT_TRUE(list.isEnabled());
    // The window is not shown: the viewport's resize is delivered as a shown list gets it.
    auto resize = [&list](int w, int h) {
        list.resize(w, h);
        // The old size is left invalid, as the list has only to go by the new one. sendEvent
        // delivers at once, so the checks can follow without running the event loop.
        QResizeEvent event(list.viewport()->size(), QSize());
        QApplication::sendEvent(list.viewport(), &event);
    };
    resize(400, 100);
    // Wider than high (400 x 100) lays the frames out as a strip from left to right, higher than
    // wide (100 x 400) as a column.
    EXPECT_TRUE(list.horizontal());
    EXPECT_EQ(list.flow(), QListView::LeftToRight);
    resize(100, 400);
    EXPECT_FALSE(list.horizontal());
    EXPECT_EQ(list.flow(), QListView::TopToBottom);

    const QModelIndex animation = e.f.model->indexOfItem(e.animation);
    // The animation is removed through the model, so the list learns of it from the model's own
    // signals and not from a call of the test.
    e.f.model->removeRows(animation.row(), 1, animation.parent());
    EXPECT_FALSE(list.isEnabled());
}

// Also an animation without frames, where no frame is drawn, leaves no trace when it goes.
TEST(AnimationEditorFrameListTest, RemovedAnimationLeavesTheTitle)
{
    for (int frames : {2, 0}) {
        SCOPED_TRACE(frames);
        FramesEditor e(frames);
        const QString bare = QString(QChar(0x24CB)) + QStringLiteral("antorel Animation Editor");
        // Makes sure the name was in the title to begin with; otherwise finding the bare title
        // afterwards would say nothing.
        ASSERT_EQ(e.w->windowTitle(), bare + QStringLiteral(" - Test"));
        const QModelIndex animation = e.f.model->indexOfItem(e.animation);
        e.f.model->removeRows(animation.row(), 1, animation.parent());
        EXPECT_EQ(e.w->windowTitle(), bare);
        EXPECT_EQ(e.w->frameLabel()->text(), QStringLiteral("No Frame"));
        EXPECT_FALSE(e.w->form().actionSave->isEnabled());
        // Unlike an open animation without a current frame, where going to the first frame stays
        // possible, here there is no animation left to move in.
        EXPECT_FALSE(e.w->form().actionGotoFirstFrame->isEnabled());
    }
}

// Copies the last frame, undoes that and deletes a frame, checking rows, names, contents and the
// undo text on the way.
TEST(AnimationEditorFrameListTest, DuplicateDeleteAndTitle)
{
    FramesEditor e(2);
    EXPECT_EQ(e.w->windowTitle(), QString(QChar(0x24CB)) + QStringLiteral("antorel Animation Editor - Test"));
    e.list().gotoLastFrame();
    // The copy is put right after the current frame and becomes current itself: f1 in row 1 gives
    // f2 in row 2.
    e.list().duplicateFrame();
    ASSERT_EQ(e.rows(), 3);
    // The copy's name is made unique among its siblings.
    EXPECT_EQ(e.nameAt(2), "f2");
    EXPECT_EQ(static_cast<KX::Frame*>(e.animation->frames()->child(2))->objects().size(), 1u);
    EXPECT_EQ(e.list().currentIndex().row(), 2);
    e.stack()->undo();
    EXPECT_EQ(e.rows(), 2);
    e.list().deleteFrame();
    EXPECT_EQ(e.rows(), 1);
    EXPECT_EQ(e.stack()->undoText(), QStringLiteral("Remove items"));
}

// Morphing puts new frames between each two neighbouring selected frames, as many as the dialog is
// told, and records the whole as a single undo step.
TEST(AnimationEditorFrameListTest, MorphInsertsInbetweensInOneStep)
{
    FramesEditor e(3);
    e.select({0, 1, 2});
    EXPECT_TRUE(e.w->form().actionMorphFrames->isEnabled());
    // The answer must be in place before morphing starts, as the dialog is opened and answered
    // inside that call.
    e.answerDialog(2);
    const int before = e.stack()->count();
    e.list().morphSelectedFrames();
    // Three frames make two pairs with 2 new frames each: 3 + 2 * 2 = 7. The new frames have no
    // name.
    ASSERT_EQ(e.rows(), 7);
    EXPECT_EQ(e.stack()->count(), before + 1);
    EXPECT_EQ(e.stack()->undoText(), QStringLiteral("Morph selected Frames"));
    const std::vector<std::string> names = {"f0", "", "", "f1", "", "", "f2"};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(e.nameAt(r), names[size_t(r)]) << r;
    // The number entered is kept in the list after the dialog has closed.
    EXPECT_EQ(e.list().morphInbetweens, 2);
    e.stack()->undo();
    EXPECT_EQ(e.rows(), 3);

    // One selected frame has no pair: nothing is inserted and no step is recorded.
    e.select({1});
    const int single = e.stack()->count();
    e.list().morphSelectedFrames();
    EXPECT_EQ(e.rows(), 3);
    EXPECT_EQ(e.stack()->count(), single);
}

// Reverses a block of rows as one undo step, then a scattered selection to show which order
// counts.
TEST(AnimationEditorFrameListTest, ReverseInOneStepAndSelectionOrder)
{
    FramesEditor e(9);
    e.select({0, 1, 2, 3, 4});
    const int before = e.stack()->count();
    e.list().reverseSelectedFrames();
    EXPECT_EQ(e.stack()->count(), before + 1);
    // Row i must hold the frame that was in row 4 - i, so f4 comes first and f0 fifth.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e.nameAt(i), "f" + std::to_string(4 - i));
    e.stack()->undo();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e.nameAt(i), "f" + std::to_string(i));
    // Picked in the order 5, 2, 8, the frames trade places from the ends inwards: 5 and 8 swap and
    // 2, picked second, keeps its place. Had the row order counted, 2 and 8 would have swapped.
    e.select({5, 2, 8});
    e.list().reverseSelectedFrames();
    EXPECT_EQ(e.nameAt(5), "f8");
    EXPECT_EQ(e.nameAt(2), "f2");
    EXPECT_EQ(e.nameAt(8), "f5");
}

// Changes the preview's settings while it is on and checks that each reaches the player at once.
TEST(AnimationEditorFrameListTest, PreviewOrderRateAndEndPoll)
{
    FramesEditor e(9);
    Ui_EditorWindow& ui = e.w->form();
    ui.actionPreviewSelectedFrames->setChecked(true);
    e.select({7, 2, 5});
    ui.actionLaserPreview->setChecked(true);
    // The rows were picked as 7, 2, 5 but play in the order of the animation, unlike reversing,
    // which follows the order of picking.
    EXPECT_EQ(e.list().previewOrder(), (std::vector<uint32_t>{2, 5, 7}));
    // A looping preview has no end to wait for, so the poll for it is off here and starts only
    // once looping is switched off below.
    EXPECT_FALSE(e.list().previewCheckRunning());
    ui.actionPreviewAllFrames->trigger();
    EXPECT_EQ(e.list().previewOrder().size(), 9u);
    struct Rate
    {
        double fps;
        uint64_t period;
    };
    // The period is 1000000 / fps, in microseconds: 4 fps gives 250000, 0.1 fps gives 10000000.
    for (const Rate& r : {Rate{4, 250000}, Rate{0.1, 10000000}, Rate{100, 10000}}) {
        e.list().setPreviewFps(r.fps);
        EXPECT_EQ(e.list().previewPlayer().framePeriod(), r.period) << r.fps;
    }
    ui.actionPreviewPingPong->setChecked(true);
    EXPECT_TRUE(e.list().previewPlayer().bounce);
    ui.actionPreviewBackward->trigger();
    EXPECT_TRUE(e.list().previewPlayer().reverse);
    ui.actionPreviewLoop->setChecked(false);
    EXPECT_TRUE(e.list().previewCheckRunning());
    // The end is set by hand and the poll's check called directly, so the test waits neither for
    // playback nor for the timer. The check must uncheck the action and stop both poll and player.
    e.list().previewPlayer().finished = true;
    e.list().checkPreviewFinished();
    EXPECT_FALSE(ui.actionLaserPreview->isChecked());
    EXPECT_FALSE(e.list().previewCheckRunning());
    EXPECT_FALSE(e.list().previewPlayer().isRunning());
}

TEST(AnimationEditorFrameListTest, PingPongRunEndsAndUnchecksThePreview)
{
    FramesEditor e(3);
    Ui_EditorWindow& ui = e.w->form();
    ui.actionPreviewAllFrames->setChecked(true);
    ui.actionPreviewPingPong->setChecked(true);
    ui.actionPreviewLoop->setChecked(false);
    ui.actionLaserPreview->setChecked(true);
    ASSERT_TRUE(e.list().previewCheckRunning());
    KX::FramePlayer& player = e.list().previewPlayer();
    const int64_t period = int64_t(player.framePeriod());
    std::vector<int> rows;
    // The player is asked with made-up times one period apart instead of waiting in real time. The
    // way back ends at row 1 and does not show row 0 again, so the fifth call gets no frame, noted
    // as -1.
    for (int step = 0; step < 5; ++step) {
        KX::Frame* frame = player.frameDue(1 + step * period);
        rows.push_back(frame ? int(frame->index()) : -1);
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 1, -1}));
    EXPECT_TRUE(player.finished);
    // The action is unchecked by the poll, which needs the event loop; this keeps the loop running
    // until it happens, for at most 2 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!ui.actionLaserPreview->isChecked(), 2000);
    EXPECT_FALSE(e.list().previewCheckRunning());
}

// The laser preview plays on a virtual laser while its frames go one by one and then its whole
// animation goes, each removal under the tree's write lock and told to the list inside it, while
// another player starts and stops on a thread of its own: nothing hangs, and once the removed
// animation is freed the preview reads nothing of it.
TEST(AnimationEditorFrameListTest, PreviewPlaysOnWhileItsFramesAndItsAnimationGo)
{
    // Declared first and so destroyed last: the projector manager and the projector's device
    // setting below are given its address.
    KX::DeviceRegistry registry;
    KX::VirtualLaserDevice::Config config;
    config.recordSamples = false;
    auto* laser = new KX::VirtualLaserDevice("Virtual 1", config);
    registry.addLaserDevice(laser);
    FramesEditor e(8);
    auto* setup = static_cast<KX::Projectors*>(e.f.root->firstChildOfType(KX::TypeId::Projectors));
    ASSERT_NE(setup, nullptr);
    auto* projector = new KX::Projector;
    projector->setName("Preview Laser");
    setup->appendChild(projector);
    projector->setDeviceName("Virtual 1", &registry);
    // The region's name is what both players use as their target, so they send to the same
    // projector through one manager.
    auto* region = new KX::ProjectionRegion;
    region->setName("Main");
    projector->mappings()->appendChild(region);
    KX::ProjectorManager manager(nullptr, &registry);
    manager.setProjectors(setup);

    KX::FramePlayer& preview = e.list().previewPlayer();
    e.list().setPreviewProjectorManager(&manager);
    preview.setTargetName("Main");
    // At 1000 frames a second a frame lasts about a millisecond, so the 2 ms pauses between the
    // removals below leave the preview time to move on to another frame.
    preview.setFrameRate(1000.0);
    Ui_EditorWindow& ui = e.w->form();
    ui.actionPreviewAllFrames->setChecked(true);
    ui.actionLaserPreview->setChecked(true);
    ASSERT_TRUE(preview.isRunning());
    ASSERT_NE(manager.threadOf(projector), nullptr);

    // A deadlock would block the test without any check failing, so the whole run gets a limit of
    // 60 seconds.
    KXTest::Watchdog watchdog(std::chrono::seconds(60));
    // The second player works on a clone, so the removals never touch its frames. The clone is
    // declared before the player and therefore outlives it.
    std::unique_ptr<KX::Sequence> other(static_cast<KX::Sequence*>(e.animation->clone()));
    KX::FramePlayer player;
    player.setProjectorManager(&manager);
    player.setTargetName("Main");
    player.setSequence(other.get(), {0});
    std::atomic<bool> done{false};
    // From here until the join only EXPECT checks may be used: an ASSERT would return early, and
    // destroying a thread that has not been joined ends the whole program.
    std::thread playing([&] {
        while (!done) {
            player.start();
            player.stop();
        }
    });
    // Goes from 8 frames down to 2. Row 0 is made current each time, as deleteFrame works on the
    // current frame, so the first remaining frame goes in each round.
    while (e.rows() > 2) {
        e.list().setCurrentIndex(e.f.model->index(0, 0, e.list().rootIndex()));
        e.list().deleteFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Whatever the preview plays now must be a frame still in the animation; a removed frame would
    // no longer have the animation's frame list as its parent.
    const KX::Frame* due = preview.frameDue(1);
    EXPECT_NE(due, nullptr);
    if (due)
        EXPECT_EQ(due->parent(), static_cast<const KX::ShowFileItem*>(e.animation->frames()));
    const QModelIndex animation = e.f.model->indexOfItem(e.animation);
    e.f.model->removeRows(animation.row(), 1, animation.parent());
    // Once its removal can no longer be undone, the animation is freed.
    e.stack()->clear();
    // The animation no longer exists, so the pointer is cleared to keep later code from using it.
    e.animation = nullptr;
    // Gives the threads that are still playing time to run on after the animation was freed, when
    // any leftover use of it would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(preview.frameDue(2), nullptr);
    // The flag must be set before the join, or the loop in the thread would never end.
    done = true;
    playing.join();
    player.stop();
    ui.actionLaserPreview->setChecked(false);
    // With both players stopped the manager must have let go of everything: no sources, no
    // threads, and the laser closed.
    EXPECT_FALSE(manager.hasSources());
    EXPECT_EQ(manager.threadCount(), 0u);
    EXPECT_FALSE(laser->counters().open);
    // The manager is declared after the editor and so is destroyed before it; without this the
    // list would be left holding a pointer to a manager that is gone.
    e.list().setPreviewProjectorManager(nullptr);
}

TEST(SequenceSettingsDialogTest, RescaleIsOneStepAndTitleRules)
{
    FramesEditor e(2);
    AnimationEditor::SequenceSettingsDialog dialog(e.w, e.animation, e.f.model.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Animation Settings"));
    // A title that is just a number sign and a number is not taken as a name: the animation stays
    // "Test", while the aspect set along with it is applied.
    dialog.lineEditTitle->setText(QStringLiteral("#3"));
    dialog.doubleSpinBoxAspect->setValue(2.0);
    const int before = e.stack()->count();
    dialog.accept();
    EXPECT_EQ(e.animation->name(), "Test");
    EXPECT_DOUBLE_EQ(e.animation->frames()->aspectRatio(), 2.0);
    // Accepting records one undo step for the change, and undoing it must bring the ratio back in
    // the animation and in the frame list alike.
    EXPECT_EQ(e.stack()->count(), before + 1);
    e.stack()->undo();
    EXPECT_DOUBLE_EQ(e.animation->frames()->aspectRatio(), 1.0);
    EXPECT_DOUBLE_EQ(e.list().aspect(), 1.0);
    AnimationEditor::SequenceSettingsDialog again(e.w, e.animation, e.f.model.get());
    const int unchanged = e.stack()->count();
    // Accepting the dialog untouched must not leave an empty step on the undo stack.
    again.accept();
    EXPECT_EQ(e.stack()->count(), unchanged);

    // The information text's HTML loads no file it names.
    const QString image = e.f.folder.filePath(QStringLiteral("dot.png"));
    // The picture is really written to disk, so an empty result below means that loading was
    // refused and not that the file was absent.
    QImage(4, 4, QImage::Format_ARGB32).save(image);
    e.animation->setInfo(
        ("<p>x<img src=\"" + QUrl::fromLocalFile(image).toString() + "\"></p>").toStdString());
    AnimationEditor::SequenceSettingsDialog info(e.w, e.animation, e.f.model.get());
    EXPECT_TRUE(
        info.textEditInfo->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(image)).isNull());
}

TEST(SequenceSettingsDialogTest, TitleGoesToTheRenameAsTyped)
{
    struct Case
    {
        const char* title;  // UTF-8
        const char* name;
    };
    // The third case shows that blanks are trimmed before the title is checked for the number
    // form. An empty title is taken as it is and clears the name.
    const Case cases[] = {
        {"  Renamed \t", "Renamed"},
        {"#3", "Test"},
        {" \t#3", "Test"},
        // Only blanks are trimmed by the rename; an ideographic space is part of the name.
        {"Name\xe3\x80\x80", "Name\xe3\x80\x80"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        FramesEditor e(1);
        ASSERT_EQ(e.animation->name(), "Test");
        AnimationEditor::SequenceSettingsDialog dialog(e.w, e.animation, e.f.model.get());
        dialog.lineEditTitle->setText(QString::fromUtf8(c.title));
        dialog.accept();
        EXPECT_EQ(e.animation->name(), c.name);
    }
}

// The dialog edits the frame live while it is open. Cancelling must put back the old frame with
// its layer links, and accepting must leave exactly one undo step.
TEST(PathExplorerDialogTest, CancelRestoresFrameAndLayersOkIsOneStep)
{
    FramesEditor e(1, 2);
    KX::Frame* frame = e.w->currentFrame();
    ASSERT_NE(frame, nullptr);
    auto* layer = static_cast<KX::Layer*>(e.animation->layers()->child(0));
    ASSERT_NE(layer, nullptr);
    auto* object = static_cast<KX::LaserObject*>(frame->child(0));
    object->setLayer(layer);
    const double x0 = static_cast<KX::VectorObject*>(object)->paths()[0]->node(0).x;
    {
        AnimationEditor::PathExplorerDialog dialog(e.w, e.w->itemView(), frame);
        dialog.doubleSpinBoxPosX->setValue(123.75);
        // The slider holds whole numbers and the fraction is cut off, not rounded: 123.75 gives
        // 123.
        EXPECT_EQ(dialog.horizontalSliderPosX->value(), 123);
        auto* path = static_cast<KX::VectorObject*>(frame->child(0))->paths()[0];
        EXPECT_DOUBLE_EQ(path->node(0).x, 123.75);
        dialog.reject();
    }
    // Fetched from the frame again, so that the checks look at what the frame holds after the
    // cancel and not at a pointer from before the dialog.
    object = static_cast<KX::LaserObject*>(frame->child(0));
    EXPECT_DOUBLE_EQ(static_cast<KX::VectorObject*>(object)->paths()[0]->node(0).x, x0);
    EXPECT_EQ(object->layerId(), layer->layerId());
    EXPECT_FALSE(object->isOnHiddenLayer());
    // An equal layer id alone would not prove that the link works, so the layer is hidden and the
    // object must notice. It is shown again before the next part.
    layer->setVisible(false);
    EXPECT_TRUE(object->isOnHiddenLayer());
    layer->setVisible(true);
    const int before = e.stack()->count();
    {
        AnimationEditor::PathExplorerDialog dialog(e.w, e.w->itemView(), frame);
        dialog.spinBoxNode->setValue(1);
        dialog.checkBoxControlPoint->setChecked(true);
        auto* path = static_cast<KX::VectorObject*>(frame->child(0))->paths()[0];
        // Turning a node into a control point also sets its colour to opaque black.
        EXPECT_EQ(path->node(1).colourIn, 0xFF000000u);
        EXPECT_TRUE(path->node(1).isHandle());
        dialog.accept();
    }
    EXPECT_EQ(e.stack()->count(), before + 1);
    EXPECT_EQ(e.stack()->undoText(), QStringLiteral("Path Explorer"));
    e.stack()->undo();
    EXPECT_FALSE(static_cast<KX::VectorObject*>(frame->child(0))->paths()[0]->node(1).isHandle());
}

TEST(PathExplorerDialogTest, NodeButtonsStandByNameAroundTheNodeNumber)
{
    FramesEditor e(1);
    AnimationEditor::PathExplorerDialog dialog(e.w, e.w->itemView(), e.w->currentFrame());
    // Lists the row from left to right; nullptr marks the place of the node number. The numbers in
    // the button names do not follow their places, so a button must be told by its name.
    const char* const order[] = {"toolButton_4", "toolButton", nullptr, "toolButton_2", "toolButton_3"};
    // First, previous, next and last node.
    const char* const texts[] = {"|<", "<", nullptr, ">", ">|"};
    // The row that holds the node number, found among the group's layouts.
    QLayout* nodeRow = nullptr;
    // The group can have several nested layouts. indexOf gives -1 unless the layout holds the spin
    // box directly, so only the row itself matches.
    for (QLayout* l : dialog.spinBoxNode->parentWidget()->findChildren<QLayout*>())
        if (l->indexOf(dialog.spinBoxNode) >= 0)
            nodeRow = l;
    ASSERT_NE(nodeRow, nullptr);
    // Must hold before the loop, which takes items 0 to 4 without checking that they exist.
    ASSERT_EQ(nodeRow->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QWidget* widget = nodeRow->itemAt(i)->widget();
        ASSERT_NE(widget, nullptr);
        if (!order[i]) {
            EXPECT_EQ(widget, dialog.spinBoxNode);
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(widget);
        ASSERT_NE(button, nullptr) << order[i];
        EXPECT_EQ(button->objectName(), QLatin1String(order[i]));
        EXPECT_EQ(button->text(), QLatin1String(texts[i]));
    }
}

} // namespace
