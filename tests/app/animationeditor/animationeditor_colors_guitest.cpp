// The colour dock and the gradient tool in the real window: palette picks, triangle drags and
// accent changes reach the selected objects as one undo step each, a drawing tool only takes the
// colour, and the gradient tool's result depends on its two points alone.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/dialogs/shiftcolorsdialog.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/tools/gradienttool.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/palettecolor.h"
#include "tests/app/animationeditor/support/toolidprint.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/showfiletestutil.h"

#include <QActionGroup>
#include <QApplication>
#include <QTimer>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <iomanip>
#include <sstream>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::ToolId;

// A path of separate points, each with its colour.
KX::VectorObject* pointsObject(const std::vector<std::pair<double, uint32_t>>& points)
{
    KX::PathNodeList nodes;
    for (const auto& p : points) {
        KX::PathNode n;
        n.x = p.first;
        n.y = 0;
        n.colourIn = n.colourOut = p.second;
        nodes.push_back(n);
    }
    auto path = std::make_unique<KX::Path>();
    path->setNodeList(nodes);
    path->setFlags(KX::Path::PointsOnly);
    auto* object = new KX::VectorObject;
    object->appendPath(std::move(path));
    return object;
}

// Every field of every node and whether a path carries a fill, for exact comparisons.
std::string state(const KX::ShowFileItem* item)
{
    std::string out;
    // The cast is unchecked, so the item handed in has to be a vector object; the tests pass
    // children of the frame that they built as such.
    const auto* object = static_cast<const KX::VectorObject*>(item);
    for (const KX::Path* path : object->paths()) {
        // Just the presence of a fill is recorded. Two fills with different stops or points give
        // the same letter, so tests that care about the fill look at it directly.
        out += path->gradientFill() ? "F" : "-";
        for (const KX::PathNode& n : path->nodes()) {
            std::ostringstream node;
            // Seventeen significant digits tell any two different doubles apart, so equal strings
            // mean equal coordinates. A new stream per node keeps the hex mode used for the
            // colours from leaking into the next node's numbers.
            node << std::setprecision(17) << ' ' << n.x << ',' << n.y << ',' << n.z << std::hex << ' ' << n.colourIn
                 << ',' << n.colourOut << ',' << n.accentColour << std::dec << ',' << n.accentIntensity << ','
                 << n.flags;
            out += node.str();
        }
    }
    return out;
}

// Builds a sequence whose first frame holds the given objects on one layer, adds three palette
// colours and one gradient, and only then opens the editor on it. The tests use the palette by
// position: child 0 is red, child 1 green and child 2 blue. Tests that compare two runs create two
// fixtures, so that neither sees the other's undo stack.
struct ColorFixture
{
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Frame* frame = nullptr;

    explicit ColorFixture(std::vector<KX::LaserObject*> objects)
    {
        animation = f.addAnimation(1, 0);
        auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
        auto* first = static_cast<KX::Frame*>(animation->frames()->child(0));
        for (KX::LaserObject* object : objects) {
            first->appendChild(object);
            // The layer is set after the object has joined the frame, so by then object and layer
            // belong to the same sequence.
            object->setLayer(layer);
        }
        KX::ShowFileItem* palette = animation->firstChildOfType(KX::TypeId::ColorPalette);
        for (uint32_t c : {0xffff0000u, 0xff00ff00u, 0xff0000ffu}) {
            auto* entry = new KX::PaletteColor(c);
            // The name uses the count before the entry is added, which gives C0, C1 and C2. The
            // colour menu test looks for these texts.
            entry->setName("C" + std::to_string(palette->childCount()));
            palette->appendChild(entry);
        }
        KX::ShowFileItem* gradients = animation->firstChildOfType(KX::TypeId::GradientCollection);
        auto* gradient = new KX::Gradient;
        gradient->setName("Half red to green");
        // Translucent: colouring an already coloured node again would give another colour.
        gradient->setStops({{0.0, 0x80ff0000u}, {1.0, 0x8000ff00u}});
        gradients->appendChild(gradient);
        w = &f.open();
        // The editor is opened on the finished sequence, so nothing the fixture adds shows up as
        // an undo step; the tests count steps from zero.
        w->openSequence(f.model->indexOfItem(animation));
        frame = w->currentFrame();
    }

    QUndoStack* stack() const { return f.model->undoStack(0); }
    KX::ShowFileItem* palette() const { return animation->firstChildOfType(KX::TypeId::ColorPalette); }

    void selectAll()
    {
        // Rows are looked up from the frame's present children on every call. Tests call this
        // again after a tool change or a change to the tree, since an earlier selection may no
        // longer hold.
        QItemSelectionModel* s = w->itemView()->selectionModel();
        s->clearSelection();
        for (unsigned r = 0; r < frame->childCount(); ++r)
            s->select(f.model->indexOfItem(frame->child(r)), QItemSelectionModel::Select);
    }

    void useTool(QAction* action) { action->trigger(); }

    // Feeds one mouse event straight to the current tool, past the view and its event delivery.
    // The tool gets the position twice, in the event and as a node, and both have to agree.
    void mouse(QEvent::Type type, double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent e(type);
        // Qt reports no button as the cause of a move, so the button argument counts for presses
        // and releases alone.
        e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        e.setScenePos(QPointF(x, y));
        // A screen pixel per 100 scene units.
        e.setScreenPos(QPoint(int(x / 100), int(y / 100)));
        const AnimationEditor::Node p(x, y, 0, 0xffffffffu);
        AnimationEditor::Tool* tool = w->currentTool();
        // A failed assertion in a helper returns from the helper, not from the test that called
        // it; the test goes on and is reported as failed.
        ASSERT_NE(tool, nullptr);
        if (type == QEvent::GraphicsSceneMousePress)
            tool->mousePressEvent(&e, p);
        else if (type == QEvent::GraphicsSceneMouseMove)
            tool->mouseMoveEvent(&e, p);
        else
            tool->mouseReleaseEvent(&e, p);
    }
};

std::vector<KX::LaserObject*> gradientObjects()
{
    // Child 0 holds loose points and child 1 a closed outline, because the gradient tool treats
    // the two differently. The black point at -2000 is there to show that black stays black. New
    // objects are made per call, one set for each fixture.
    return {pointsObject({{-8000, 0xffffffffu}, {-2000, 0xff000000u}, {0, 0xff808080u}, {6000, 0xffffffffu}}),
            rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu)};
}

// Runs the same gradient once as a drag and once as two clicks and expects equal nodes, one step
// each and an exact undo. The moves in between differ on purpose, so equal results show that the
// path of the pointer leaves no trace.
TEST(AnimationEditorColorsTest, GradientDragEqualsClickClickAsOneStepAndUndoRestoresExactly)
{
    ColorFixture drag(gradientObjects());
    ColorFixture clicks(gradientObjects());
    const std::string before0 = state(drag.frame->child(0)), before1 = state(drag.frame->child(1));
    for (ColorFixture* e : {&drag, &clicks}) {
        e->selectAll();
        e->useTool(e->w->form().actionGradient);
        ASSERT_EQ(e->w->currentTool()->type(), ToolId::Gradient);
    }

    drag.mouse(QEvent::GraphicsSceneMousePress, -10000, 0);
    // The drag runs on to 19500, well past its end point, and then comes back to 10000. With
    // half-transparent stops, colouring on top of the previous preview would leave other colours
    // than a single pass.
    for (int x = -9000; x <= 20000; x += 1500)
        drag.mouse(QEvent::GraphicsSceneMouseMove, x, 300);
    drag.mouse(QEvent::GraphicsSceneMouseMove, 10000, 0);
    drag.mouse(QEvent::GraphicsSceneMouseRelease, 10000, 0);

    clicks.mouse(QEvent::GraphicsSceneMousePress, -10000, 0);
    clicks.mouse(QEvent::GraphicsSceneMouseRelease, -10000, 0);
    EXPECT_EQ(static_cast<AnimationEditor::ToolGradient*>(clicks.w->currentTool())->state(), 1)
        << "a release at the press waits for the second click";
    // Moving without a button after the first click, the pointer goes to -29500, beyond the start
    // point on the other side, so the previews here even reverse the gradient's direction.
    for (int x = 3000; x >= -30000; x -= 2500)
        clicks.mouse(QEvent::GraphicsSceneMouseMove, x, -700);
    clicks.mouse(QEvent::GraphicsSceneMousePress, 10000, 0);
    clicks.mouse(QEvent::GraphicsSceneMouseRelease, 10000, 0);

    for (ColorFixture* e : {&drag, &clicks}) {
        ASSERT_EQ(e->stack()->count(), 1);
        EXPECT_EQ(e->stack()->text(0), QStringLiteral("Apply Gradient"));
        // The edit opened by the gesture has to be closed again, and the tool back in state 0,
        // ready for another first point.
        EXPECT_FALSE(e->w->selection().selectionChangeOpen());
        EXPECT_EQ(static_cast<AnimationEditor::ToolGradient*>(e->w->currentTool())->state(), 0);
    }
    EXPECT_EQ(state(drag.frame->child(0)), state(clicks.frame->child(0)));
    EXPECT_EQ(state(drag.frame->child(1)), state(clicks.frame->child(1)));
    // Without this check the two comparisons above would also hold if neither gesture had coloured
    // anything.
    EXPECT_NE(state(drag.frame->child(0)), before0);

    // The line path keeps a fill; the plain points are coloured, the black one is not.
    const auto* points = static_cast<KX::VectorObject*>(drag.frame->child(0))->paths()[0];
    EXPECT_EQ(points->gradientFill(), nullptr);
    EXPECT_EQ(points->node(1).colourIn, 0xff000000u);
    EXPECT_NE(points->node(0).colourIn, 0xffffffffu);
    const auto* rectangle = static_cast<KX::VectorObject*>(drag.frame->child(1))->paths()[0];
    ASSERT_NE(rectangle->gradientFill(), nullptr);
    EXPECT_EQ(rectangle->gradientFill()->mode(), KX::GradientFill::Linear);
    EXPECT_EQ(rectangle->gradientFill()->spread(), KX::GradientFill::Pad);

    drag.stack()->undo();
    // The comparison is on all node fields and the fill mark, so a fill left behind on the
    // rectangle would show here.
    EXPECT_EQ(state(drag.frame->child(0)), before0);
    EXPECT_EQ(state(drag.frame->child(1)), before1);
}

TEST(AnimationEditorColorsTest, GradientEscapeAndAccentModeRestoreEveryObject)
{
    using Stop = std::function<void(ColorFixture&)>;
    // Three ways to break off a gradient after its first point: the Escape key, a press of the
    // right button and a switch to accent mode. All must leave the objects, the undo stack and the
    // scene as if the tool had not been used.
    const Stop stops[] = {
        [](ColorFixture& e) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            e.w->currentTool()->keyPressEvent(&escape);
        },
        [](ColorFixture& e) { e.mouse(QEvent::GraphicsSceneMousePress, 0, 0, Qt::RightButton); },
        [](ColorFixture& e) { e.w->setEditAccentColor(true); },
    };
    for (const Stop& stop : stops) {
        // A new fixture per way keeps a state left over from one way of stopping from hiding a
        // fault in the next.
        ColorFixture e(gradientObjects());
        const std::string before0 = state(e.frame->child(0)), before1 = state(e.frame->child(1));
        e.selectAll();
        e.useTool(e.w->form().actionGradient);
        e.mouse(QEvent::GraphicsSceneMousePress, -10000, 0);
        e.mouse(QEvent::GraphicsSceneMouseMove, 9000, 0);
        // The objects must have changed by now, or the restore checked below would prove nothing.
        EXPECT_NE(state(e.frame->child(0)), before0) << "the colouring is live";
        QGraphicsScene* scene = e.w->toolHost().drawingScene();
        // Counted while the preview is still drawn, so a lower count after the stop shows that the
        // preview items were taken out.
        const int items = scene->items().size();
        stop(e);
        EXPECT_EQ(state(e.frame->child(0)), before0);
        EXPECT_EQ(state(e.frame->child(1)), before1);
        EXPECT_EQ(e.stack()->count(), 0);
        EXPECT_FALSE(e.w->selection().selectionChangeOpen());
        EXPECT_LT(scene->items().size(), items) << "the preview left the scene";
    }
}

TEST(AnimationEditorColorsTest, GradientShapeAndSpreadFollowTheCheckedActionsElseOne)
{
    ColorFixture e({});
    e.w->form().actionGradientRadial->trigger();
    e.w->form().actionGradientReflect->trigger();
    // Shape and spread are separate numbers read from the checked action of their own group:
    // radial and reflect give 3, conic and repeat give 2.
    EXPECT_EQ(e.w->gradientShape(), 3);
    EXPECT_EQ(e.w->gradientSpread(), 3);
    e.w->form().actionGradientConic->trigger();
    e.w->form().actionGradientRepeat->trigger();
    EXPECT_EQ(e.w->gradientShape(), 2);
    EXPECT_EQ(e.w->gradientSpread(), 2);
    // Triggering the checked action of an exclusive group cannot uncheck it, but setChecked can.
    // This reaches the state with nothing checked, in which both getters have to fall back to 1.
    for (QActionGroup* group : {e.w->gradientShapeGroup(), e.w->gradientSpreadGroup()}) {
        for (QAction* action : group->actions())
            action->setChecked(false);
    }
    EXPECT_EQ(e.w->gradientShape(), 1);
    EXPECT_EQ(e.w->gradientSpread(), 1);
}

TEST(AnimationEditorColorsTest, GradientIconAndCurrentGradientFollowTheList)
{
    ColorFixture e({});
    EXPECT_EQ(e.w->currentGradient()->segmentCount(), 0) << "no current row: the empty gradient";
    KX::ShowFileItem* gradients = e.animation->firstChildOfType(KX::TypeId::GradientCollection);
    // Making the row current is all it takes; the current gradient and the tool's icon both have
    // to follow from that.
    e.w->form().gradientList->setCurrentIndex(e.w->listIndexOf(e.w->form().gradientList, gradients->child(0)));
    // Two stops span one segment.
    EXPECT_EQ(e.w->currentGradient()->segmentCount(), 1);
    const QImage icon = e.w->form().actionGradient->icon().pixmap(32, 32).toImage();
    // Samples the icon near its left end, near its right end and in a corner. The left has to show
    // the first stop's red with its alpha of 0x80, the right nearly the second stop's green, and
    // the corner has to stay clear.
    EXPECT_EQ(icon.pixelColor(5, 16).red(), 255);
    EXPECT_EQ(icon.pixelColor(5, 16).alpha(), 0x80);
    EXPECT_GT(icon.pixelColor(26, 16).green(), 240);
    EXPECT_EQ(icon.pixelColor(2, 2).alpha(), 0);
}

TEST(AnimationEditorColorsTest, AccentSpinBoxAndSliderFollowEachOtherTruncating)
{
    ColorFixture e({});
    QSlider* slider = e.w->form().sliderAccent;
    QDoubleSpinBox* spin = e.w->form().doubleSpinBoxAccent;
    // The slider holds hundredths, cut and not rounded. The case that shows it is 0.29: times 100
    // it is just below 29 in binary floating point, so the slider goes to 28.
    const struct
    {
        double spin;
        int slider;
    } cases[] = {{12.34, 1234}, {0.29, 28}, {100, 10000}, {0, 0}};
    for (const auto& c : cases) {
        spin->setValue(c.spin);
        EXPECT_EQ(slider->value(), c.slider) << c.spin;
        // The intensity has to stay at the value of the spin box. If the slider's 28 were written
        // back, 0.29 would turn into 0.28 here.
        EXPECT_DOUBLE_EQ(e.w->accentIntensity(), c.spin);
    }
    slider->setValue(1234);
    EXPECT_DOUBLE_EQ(spin->value(), 12.34);
    EXPECT_EQ(e.stack()->count(), 0) << "nothing selected: no step";
}

KX::VectorObject* accentedRectangle()
{
    KX::VectorObject* object = rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu);
    KX::Path* path = object->paths()[0];
    // The nodes are changed in a copy of the list and set back as a whole. Accent and path colours
    // differ, red against white, so a test can tell which of the two an action has touched.
    KX::PathNodeList nodes = path->nodes();
    for (KX::PathNode& n : nodes) {
        n.accentColour = 0xffff0000u;
        n.accentIntensity = 1.0f;
    }
    path->setNodeList(nodes);
    return object;
}

float firstAccent(const KX::Frame* frame)
{
    // One node stands for the whole object: the accented rectangle starts with the same intensity
    // on all its nodes, and the tests set it on the complete selection.
    return static_cast<const KX::VectorObject*>(frame->child(0))->paths()[0]->node(0).accentIntensity;
}

TEST(AnimationEditorColorsTest, AccentSliderDragIsOneStepSpinBoxOnePerValue)
{
    ColorFixture e({accentedRectangle()});
    e.selectAll();
    QSlider* slider = e.w->form().sliderAccent;
    // Setting the slider down in code emits the same pressed signal as a mouse press, and that is
    // what opens the edit. Without it each setValue would count as a change of its own.
    slider->setSliderDown(true);
    for (int v : {100, 500, 2500})
        slider->setValue(v);
    EXPECT_EQ(e.stack()->count(), 0) << "open while the slider is held";
    // The slider's 2500 is 25.00 in intensity. The object already has the new value although no
    // step exists yet.
    EXPECT_FLOAT_EQ(firstAccent(e.frame), 25.0f);
    slider->setSliderDown(false);
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Set accent intensity of selection"));

    e.w->form().doubleSpinBoxAccent->setValue(3);
    e.w->form().doubleSpinBoxAccent->setValue(4);
    // One step from the drag and one for each of the two values set in the spin box.
    EXPECT_EQ(e.stack()->count(), 3);
    EXPECT_FLOAT_EQ(firstAccent(e.frame), 4.0f);
    e.stack()->undo();
    EXPECT_FLOAT_EQ(firstAccent(e.frame), 3.0f);
}

// A value typed into the accent field is one step when it is confirmed, and the same value again
// is none.
TEST(AnimationEditorColorsTest, TypedAccentValueIsOneStep)
{
    ColorFixture e({accentedRectangle()});
    e.selectAll();
    QDoubleSpinBox* spin = e.w->form().doubleSpinBoxAccent;
    const std::string before = KXTest::writeToBuffer(*e.frame);
    // The second round types the value that is already set, which must not add a step. The text is
    // selected first so that typing replaces it.
    for (int i = 0; i < 2; ++i) {
        spin->selectAll();
        // On the way to 0.55 the field reads 0, 0. and 0.5. A step for any of these would make the
        // count below larger than one.
        QTest::keyClicks(spin, QStringLiteral("0.55"));
        QTest::keyClick(spin, Qt::Key_Return);
    }
    EXPECT_FLOAT_EQ(firstAccent(e.frame), 0.55f);
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Set accent intensity of selection"));
    // Serialised bytes cover more than the node fields, so undo and redo are held to restoring the
    // frame exactly as it would be saved.
    const std::string after = KXTest::writeToBuffer(*e.frame);
    e.stack()->undo();
    EXPECT_EQ(KXTest::writeToBuffer(*e.frame), before);
    e.stack()->redo();
    EXPECT_EQ(KXTest::writeToBuffer(*e.frame), after);
}

TEST(AnimationEditorColorsTest, PaletteColorRecoloursTheSelectionOnlyWithASelectTool)
{
    ColorFixture e({rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu)});
    e.selectAll();
    const QModelIndex green = e.w->listIndexOf(e.w->form().colorList, e.palette()->child(1));
    // Calls the editor's slot directly, as if the row had been picked; the mouse and key routes to
    // it are covered by the next tests.
    e.w->paletteColorSelected(green);
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Apply color to selection"));
    EXPECT_EQ(static_cast<KX::VectorObject*>(e.frame->child(0))->paths()[0]->node(0).colourIn, 0xff00ff00u);
    EXPECT_EQ(e.w->pathColor(), 0xff00ff00u);
    EXPECT_EQ(e.w->form().pathColorFrame->paletteColor().color(), 0xff00ff00u);

    // A drawing tool only takes the colour.
    e.useTool(e.w->form().actionDrawRectangle);
    // Selected again after the tool change, so that the unchanged object below is due to the
    // drawing tool and not to an empty selection.
    e.selectAll();
    e.w->paletteColorSelected(e.w->listIndexOf(e.w->form().colorList, e.palette()->child(2)));
    EXPECT_EQ(e.w->pathColor(), 0xff0000ffu);
    EXPECT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(static_cast<KX::VectorObject*>(e.frame->child(0))->paths()[0]->node(0).colourIn, 0xff00ff00u);

    // In accent mode the pick goes to the accent colour.
    e.w->setEditAccentColor(true);
    e.w->paletteColorSelected(e.w->listIndexOf(e.w->form().colorList, e.palette()->child(0)));
    EXPECT_EQ(e.w->accentColor(), 0xffff0000u);
    // The path colour keeps the blue of the pick before, since accent mode sends the pick to the
    // other colour.
    EXPECT_EQ(e.w->pathColor(), 0xff0000ffu);

    // Every pick is in the history, newest first, and the menu lists history then palette.
    ASSERT_EQ(e.w->colorHistory().size(), 3u);
    EXPECT_EQ(e.w->colorHistory()[0]->color(), 0xffff0000u);
    EXPECT_EQ(e.w->colorHistory()[2]->color(), 0xff00ff00u);
    QMenu menu;
    EXPECT_TRUE(e.w->buildColorMenu(menu));
    const QList<QAction*> entries = menu.actions();
    // Three history entries, a separator and three palette entries make 7. Index 0 is the newest
    // pick, C0, index 3 the separator, and the palette starts at 4, which puts C1 at 5.
    ASSERT_EQ(entries.size(), 7);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("C0"));
    EXPECT_TRUE(entries[3]->isSeparator());
    EXPECT_EQ(entries[5]->text(), QStringLiteral("C1"));
}

TEST(AnimationEditorColorsTest, ClickingAPaletteColourIsOnePickAndTheArrowKeysPickToo)
{
    ColorFixture e({rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu)});
    // The window has to be shown so that the list has laid out its rows; the click positions come
    // from visualRect.
    e.w->show();
    e.selectAll();
    AnimationEditor::FilteredListView* list = e.w->form().colorList;
    const QModelIndex green = e.w->listIndexOf(list, e.palette()->child(1));
    const QPoint at = list->visualRect(green).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(e.stack()->count(), 1);
    // A click can make a row current and also report a click on it. The history holds one entry,
    // so the two together counted as one pick.
    EXPECT_EQ(e.w->colorHistory().size(), 1u);
    EXPECT_EQ(e.w->pathColor(), 0xff00ff00u);
    // The colour already current: the click alone picks it. The objects have it already, so
    // there is no step.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(e.stack()->count(), 1);
    // The history counts picks and the stack counts changes, so the two numbers part here: a
    // second pick, but still one step.
    EXPECT_EQ(e.w->colorHistory().size(), 2u);

    // A click on the path panel makes a palette row current under the button; the next click on
    // that row still picks it.
    e.w->setEditAccentColor(true);
    QTest::mouseClick(e.w->form().pathColorFrame, Qt::LeftButton);
    // Clicking the path panel also leaves accent mode, so the next pick goes to the path colour
    // again.
    EXPECT_FALSE(e.w->editAccentColor());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(e.w->colorHistory().size(), 3u);
    EXPECT_EQ(e.stack()->count(), 1);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Right);
    // The right arrow goes from green to the next entry, blue. Moving the current row by key has
    // to pick the colour without any click.
    EXPECT_EQ(list->currentIndex(), e.w->listIndexOf(list, e.palette()->child(2)));
    EXPECT_EQ(e.w->pathColor(), 0xff0000ffu);
    EXPECT_EQ(e.stack()->count(), 2);
    EXPECT_EQ(static_cast<KX::VectorObject*>(e.frame->child(0))->paths()[0]->node(0).colourIn, 0xff0000ffu);
}

TEST(AnimationEditorColorsTest, APressReleasedElsewhereDoesNotSwallowTheNextClickOnThatColour)
{
    ColorFixture e({rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu)});
    e.w->show();
    e.selectAll();
    AnimationEditor::FilteredListView* list = e.w->form().colorList;
    const QPoint green = list->visualRect(e.w->listIndexOf(list, e.palette()->child(1))).center();
    const QPoint blue = list->visualRect(e.w->listIndexOf(list, e.palette()->child(2))).center();
    // As a drag of the colour out of the list: the press picks it, no click follows.
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, green);
    // The release lands on another row, so the list reports no click on green. Whatever the editor
    // remembers from the press to avoid a double pick must not outlive it.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, blue);
    ASSERT_EQ(e.stack()->count(), 1);
    ASSERT_EQ(e.w->pathColor(), 0xff00ff00u);
    // The same colour, still current, clicked again is picked again; the objects have it
    // already, so there is no second step.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, green);
    // Two entries mean that the later full click was counted; a click swallowed by the earlier
    // press would leave one.
    EXPECT_EQ(e.w->colorHistory().size(), 2u);
    EXPECT_EQ(e.stack()->count(), 1);
}

TEST(AnimationEditorColorsTest, PaletteColorInAnAreaRecoloursOnlyInsideWithoutCutting)
{
    // Runs once with the area as it is and once inverted. The pieces inside and outside swap
    // roles, while object count and step count stay the same.
    for (bool inverted : {false, true}) {
        ColorFixture e({rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu)});
        e.selectAll();
        // The right half of the square, in scene coordinates.
        e.w->setSelectionArea(QRectF(1000, -6000, 6000, 12000), inverted);
        e.w->paletteColorSelected(e.w->listIndexOf(e.w->form().colorList, e.palette()->child(0)));
        ASSERT_EQ(e.frame->childCount(), 1u) << "no object is cut off";
        ASSERT_EQ(e.stack()->count(), 1);
        int red = 0, white = 0;
        for (const KX::Path* path : static_cast<KX::VectorObject*>(e.frame->child(0))->paths()) {
            for (const KX::PathNode& n : path->nodes()) {
                // Node positions are in the frame's coordinates and the area is in the scene's, so
                // the node is mapped before the two are compared.
                const KX::Vector p = e.w->viewMatrix().map(KX::Vector(n.x, n.y, n.z));
                // The area's left edge is at 1000. Nodes within one unit of it are skipped below,
                // so what remains lies clearly on one side.
                const bool right = p.x > 1001;
                // Nodes on the area's edge are where the pieces meet.
                if (p.x > 999 && p.x < 1001)
                    continue;
                if (n.colourOut == 0xffff0000u) {
                    ++red;
                    // Red belongs right of the edge for the plain area and left of it for the
                    // inverted one.
                    EXPECT_EQ(right, !inverted) << p.x;
                } else {
                    ++white;
                    EXPECT_EQ(n.colourOut, 0xffffffffu);
                }
            }
        }
        // Both colours have to occur, or the checks in the loop could pass without having compared
        // anything.
        EXPECT_GT(red, 0);
        EXPECT_GT(white, 0);
    }
}

TEST(AnimationEditorColorsTest, TriangleDragIsOneStepAndShowsColoursNotInThePalette)
{
    ColorFixture e({rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu)});
    e.selectAll();
    QtColorTriangle* triangle = e.w->form().colortriangle;
    // The triangle's signals are emitted directly: start opens the edit, change previews a colour
    // and end closes it as one step.
    emit triangle->colorChangeStart();
    for (QColor c : {QColor(10, 20, 30), QColor(0, 255, 0), QColor(40, 50, 60, 128)})
        emit triangle->colorChange(c);
    EXPECT_EQ(e.stack()->count(), 0);
    emit triangle->colorChangeEnd(QColor(40, 50, 60, 128));
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Apply color to selection"));
    // The translucent colour went once over white, not over the drag's earlier colours.
    const uint32_t c = static_cast<KX::VectorObject*>(e.frame->child(0))->paths()[0]->node(0).colourIn;
    EXPECT_NE(c, 0xffffffffu);
    // The reference is a second fixture that gets the translucent colour once, with no changes
    // before it. Equal node colours show that the previews were not blended into the result.
    ColorFixture fresh({rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu)});
    fresh.selectAll();
    emit fresh.w->form().colortriangle->colorChangeStart();
    emit fresh.w->form().colortriangle->colorChangeEnd(QColor(40, 50, 60, 128));
    EXPECT_EQ(static_cast<KX::VectorObject*>(fresh.frame->child(0))->paths()[0]->node(0).colourIn, c);

    // The panel shows the chosen colour with its own alpha, whereas the nodes hold the result of
    // laying it over white.
    EXPECT_EQ(e.w->form().pathColorFrame->paletteColor().color(), QColor(40, 50, 60, 128).rgba());
    EXPECT_FALSE(e.w->form().colorList->selectionModel()->hasSelection());
    // A palette colour becomes the list's current row.
    emit triangle->colorChangeStart();
    emit triangle->colorChangeEnd(QColor(0, 0, 255));
    EXPECT_EQ(e.w->form().colorList->currentIndex(), e.w->listIndexOf(e.w->form().colorList, e.palette()->child(2)));
    // The blue drag on the still selected object is the second step; the red one further down has
    // no selection and adds none.
    EXPECT_EQ(e.stack()->count(), 2);

    // Without a selection only the current colour changes.
    e.w->itemView()->selectionModel()->clearSelection();
    emit triangle->colorChangeStart();
    emit triangle->colorChangeEnd(QColor(255, 0, 0));
    EXPECT_EQ(e.w->pathColor(), 0xffff0000u);
    EXPECT_EQ(e.stack()->count(), 2);
}

TEST(AnimationEditorColorsTest, ShiftBackToZeroShowsTheSnapshotColours)
{
    KX::VectorObject* square = rectangleObject(-4000, -4000, 4000, 4000, 0xffffffffu);
    KX::PathNodeList nodes = square->paths()[0]->nodes();
    // Neighbouring nodes alternate between blue and red. On a square of one colour a shift would
    // change nothing and the test would prove nothing.
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i].colourIn = nodes[i].colourOut = i % 2 ? 0xffff0000u : 0xff0000ffu;
    square->paths()[0]->setNodeList(nodes);
    ColorFixture e({square});
    e.selectAll();
    const std::string before = state(e.frame->child(0));
    std::string atZero, atTwo;
    // shiftColors does not return until its dialog is closed. The timer fires inside the dialog's
    // own event loop, so this block runs while the call further down is still waiting, and accept
    // lets it go on.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<AnimationEditor::ShiftColorsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->ui.doubleSpinBoxShift->setValue(2.5);
        // The states are stored here and compared after the dialog has closed. Both are read while
        // it is open, so they show the live preview and not the accepted result.
        atTwo = state(e.frame->child(0));
        d->ui.doubleSpinBoxShift->setValue(0);
        atZero = state(e.frame->child(0));
        d->accept();
    });
    e.w->objectOperations().shiftColors();
    EXPECT_NE(atTwo, before);
    EXPECT_EQ(atZero, before);
    // Accepted at no shift, the colours are as they were: no step.
    EXPECT_EQ(e.stack()->count(), 0);
}

TEST(AnimationEditorColorsTest, GradientInAccentModeWithAnInvertedAreaColoursOnlyAccentsOutside)
{
    ColorFixture e({accentedRectangle()});
    e.selectAll();
    // The mode is set before the gradient starts, because switching it during the gesture breaks
    // the gesture off.
    e.w->setEditAccentColor(true);
    // The right half of the square, inverted: only the left corners' accents change.
    e.w->setSelectionArea(QRectF(0, -6000, 6000, 12000), true);
    e.useTool(e.w->form().actionGradient);
    e.mouse(QEvent::GraphicsSceneMousePress, -10000, 0);
    e.mouse(QEvent::GraphicsSceneMouseMove, 10000, 0);
    e.mouse(QEvent::GraphicsSceneMouseRelease, 10000, 0);
    ASSERT_EQ(e.stack()->count(), 1);
    ASSERT_EQ(e.frame->childCount(), 1u) << "accent mode does not cut at the area";
    int changed = 0, kept = 0;
    // Outside the area the accents have to lose their pure red. At scene x -4000 the gradient is
    // 0.3 of the way from -10000 to 10000, so some green is mixed in.
    for (const KX::PathNode& n : static_cast<KX::VectorObject*>(e.frame->child(0))->paths()[0]->nodes()) {
        const KX::Vector p = e.w->viewMatrix().map(KX::Vector(n.x, n.y, n.z));
        EXPECT_EQ(n.colourOut, 0xffffffffu) << "paths keep their colour";
        if (p.x < 0) {
            EXPECT_NE(n.accentColour, 0xffff0000u);
            ++changed;
        } else {
            EXPECT_EQ(n.accentColour, 0xffff0000u);
            ++kept;
        }
    }
    // Corners on both sides must have been seen; otherwise one half of the rule went unchecked.
    EXPECT_GT(changed, 0);
    EXPECT_GT(kept, 0);
}

} // namespace

namespace {

// A held control of the editor's colour panels, driven as the user drives it.
struct HeldColourControl
{
    const char* name;
    std::function<void(ColorFixture&)> press;
    std::function<void(ColorFixture&)> move;
    // Called after the undo or redo, while the control is still held. By then the edit is closed,
    // so neither this move nor the release may change the objects.
    std::function<void(ColorFixture&)> moveOn;
    std::function<void(ColorFixture&)> release;
    const char* text;
};

} // namespace

// Starts a drag on a colour control, runs undo or redo in the middle of it and then finishes the
// drag. The tree has to match what the history says, the drag must leave no step, and the next
// drag has to work normally. This is tried for both controls, for a history step on the same
// object or on another item, and with or without the editor being told to abort.
TEST(AnimationEditorColorsTest, AnUndoOrRedoWhileAColourControlIsHeldClosesItsEdit)
{
    const HeldColourControl controls[] = {
        {"accent slider", [](ColorFixture& e) { e.w->form().sliderAccent->setSliderDown(true); },
         [](ColorFixture& e) { e.w->form().sliderAccent->setValue(5000); },
         [](ColorFixture& e) { e.w->form().sliderAccent->setValue(7000); },
         [](ColorFixture& e) { e.w->form().sliderAccent->setSliderDown(false); }, "Set accent intensity of selection"},
        {"colour triangle", [](ColorFixture& e) { emit e.w->form().colortriangle->colorChangeStart(); },
         [](ColorFixture& e) { emit e.w->form().colortriangle->colorChange(QColor(10, 20, 30)); },
         [](ColorFixture& e) { emit e.w->form().colortriangle->colorChange(QColor(0, 255, 0)); },
         [](ColorFixture& e) { emit e.w->form().colortriangle->colorChangeEnd(QColor(0, 255, 0)); },
         "Apply color to selection"},
    };
    enum class During { Undo, Redo };
    for (const HeldColourControl& c : controls) {
        for (During during : {During::Undo, During::Redo}) {
            for (const auto& [sameItem, wired] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
                SCOPED_TRACE(std::string(c.name) + (during == During::Undo ? ", undo" : ", redo") +
                             (sameItem ? " of the object" : " of another item") +
                             (wired ? ", tools aborted" : ", editor alone"));
                ColorFixture e({accentedRectangle()});
                // As the controller wires the editor, or not: the held edit closes by itself.
                if (wired)
                    QObject::connect(e.f.model.get(), &ShowFileModel::undoExecuted, e.w, [&e] { e.w->undoAbort(); });
                e.selectAll();
                ShowFileModel* model = e.f.model.get();
                // The bytes are taken from the root, not from the frame, because the earlier step
                // may concern a palette entry.
                const auto bytes = [&e] { return KXTest::plainBlockBytes(*e.f.root); };
                const std::string start = bytes();
                // Either the object under the drag or a palette entry. In the first case undo and
                // redo touch the very object the held edit is working on.
                KX::ShowFileItem* earlier = sameItem ? e.frame->child(0) : e.palette()->child(0);
                KX::ShowFileItem* copy = earlier->clone();
                copy->setName("Renamed before the drag");
                // Puts one known step on the stack, a renaming, so that there is something to undo
                // or redo during the drag.
                model->modifyItem(earlier, copy, true, QStringLiteral("Earlier"));
                const std::string afterEarlier = bytes();
                ASSERT_TRUE(afterEarlier != start);
                // For the redo case the step is taken back first. The drag then starts with a step
                // waiting to be redone, which a newly pushed step would discard.
                if (during == During::Redo)
                    model->undo(ShowFileModel::ShowsStack);

                e.selectAll();
                c.press(e);
                c.move(e);
                // The drag must have changed the tree before the history moves. Comparing inside
                // ASSERT_TRUE keeps a failure from printing the whole byte strings.
                ASSERT_TRUE(bytes() != (during == During::Undo ? afterEarlier : start)) << "the drag changes the object";
                if (during == During::Undo)
                    model->undo(ShowFileModel::ShowsStack);
                else
                    model->redo(ShowFileModel::ShowsStack);
                c.moveOn(e);
                c.release(e);

                EXPECT_TRUE(bytes() == (during == During::Undo ? start : afterEarlier)) << "the tree as the history says";
                // The earlier step is still the one and only: the held edit was dropped without a
                // step, and the redo step was not lost to it.
                EXPECT_EQ(e.stack()->count(), 1);
                // The start counts as unmodified, so the flag has to agree with whether the bytes
                // differ from the start.
                EXPECT_EQ(model->isModified(ShowFileModel::ShowsStack), bytes() != start);
                // Walks the whole history down and up again, which would reveal a step recorded
                // against a state that no longer exists.
                while (e.stack()->canUndo())
                    model->undo(ShowFileModel::ShowsStack);
                EXPECT_TRUE(bytes() == start) << "undone to the start";
                while (e.stack()->canRedo())
                    model->redo(ShowFileModel::ShowsStack);
                EXPECT_TRUE(bytes() == afterEarlier) << "redone to the end";

                // The next gesture is one step again.
                e.selectAll();
                // The stack stands at its end here, so a complete drag adds a second step behind
                // the earlier one instead of replacing it.
                c.press(e);
                c.move(e);
                c.moveOn(e);
                c.release(e);
                ASSERT_EQ(e.stack()->count(), 2);
                EXPECT_EQ(e.stack()->text(1), QLatin1String(c.text));
                model->undo(ShowFileModel::ShowsStack);
                // Undoing that drag has to lead back to the state after the earlier step, with no
                // remains of the interrupted drag.
                EXPECT_TRUE(bytes() == afterEarlier) << "the next gesture undone";
            }
        }
    }
}
