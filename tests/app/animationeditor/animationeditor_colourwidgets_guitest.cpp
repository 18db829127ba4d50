// The colour triangle and the two colour panels inside the animation editor window: the
// panels are hosted by the window, a click picks the colour the triangle edits, and the colour
// dialog edits the palette of the animation shown as one undo step per entry.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/editorwidgets.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/model/palettecolor.h"

#include <QAction>
#include <QColorDialog>
#include <QDockWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QUndoStack>

namespace {

using namespace KXAnimationEditorTest;

// Both events go through sendEvent, which delivers synchronously, so the widget has handled the
// whole click when this returns and callers can check the result at once. The point (8, 8) is in
// the widget's own coordinates.
void leftClick(QWidget* widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(8, 8), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The held-buttons argument is NoButton because Qt reports the state after the release, while
    // the press already counts the left button as down.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(8, 8), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

TEST(AnimationEditorColourWidgetsTest, PanelsPickTheColourTheTriangleEdits)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    Ui_EditorWindow& ui = w.form();
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(ui.pathColorFrame->host(), &w);
    EXPECT_EQ(ui.accentColorFrame->host(), &w);
    EXPECT_FALSE(ui.pathColorFrame->isAccentPanel);
    EXPECT_TRUE(ui.accentColorFrame->isAccentPanel);
    EXPECT_EQ(ui.pathColorFrame->paletteColor().color(), w.pathColor());
    EXPECT_EQ(ui.accentColorFrame->paletteColor().color(), w.accentColor());
    EXPECT_TRUE(ui.pathColorFrame->isEdited());
    EXPECT_FALSE(ui.accentColorFrame->isEdited());
    // The triangle hands out a QColor and the window a packed 32-bit value, so rgba() brings both
    // to the same form.
    EXPECT_EQ(ui.colortriangle->color().rgba(), w.pathColor());

    leftClick(ui.accentColorFrame);
    EXPECT_TRUE(w.applyToAccents());
    EXPECT_FALSE(w.applyToPaths());
    EXPECT_TRUE(ui.accentColorFrame->isEdited());
    EXPECT_FALSE(ui.pathColorFrame->isEdited());
    EXPECT_EQ(ui.colortriangle->color().rgba(), w.accentColor());
    ui.colorDock->grab().save(screenshotPath(QStringLiteral("colour-dock-accent-edited")));

    // Inverting the accent colour (red) hands cyan to the triangle.
    const std::unique_ptr<QMenu> menu = ui.accentColorFrame->createContextMenu();
    // The entry is taken by position, so the inversion has to stay first in the menu. Red (255, 0,
    // 0) becomes (0, 255, 255).
    menu->actions()[0]->trigger();
    EXPECT_EQ(ui.colortriangle->color(), QColor(0, 255, 255));

    leftClick(ui.pathColorFrame);
    EXPECT_TRUE(w.applyToPaths());
    EXPECT_EQ(ui.colortriangle->color().rgba(), w.pathColor());
}

TEST(AnimationEditorColourWidgetsTest, ColorDialogChangesThePaletteShown)
{
    // QColorDialog keeps its custom colours in static storage shared by the whole process, so they
    // are copied here and put back at the end, or later tests would see this test's colours.
    std::vector<QColor> saved;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        saved.push_back(QColorDialog::customColor(i));
    {
        EditorFixture f;
        KX::Sequence* animation = f.addAnimation(1, 1);
        AnimationEditor::AnimationEditor& w = f.open();
        w.openSequence(f.model->indexOfItem(animation));
        w.form().actionPaletteSetToDefault->trigger();
        KX::ShowFileItem* palette = w.form().pathColorFrame->host()->shownPalette();
        ASSERT_NE(palette, nullptr);
        // The palette shown must be the animation's own child, otherwise the edit below would land
        // somewhere other than the animation's undoable data.
        EXPECT_EQ(palette, animation->firstChildOfType(KX::TypeId::ColorPalette));
        ASSERT_GT(palette->childCount(), 3u);
        QUndoStack* stack = f.model->undoStack(0);
        const int before = stack->count();
        const uint32_t old = static_cast<KX::PaletteColor*>(palette->child(3))->color();
        // The user edits custom colour 3 while the dialog is open.
        struct EditingPrompt : KXTest::RecordingPrompt
        {
            // Runs at the moment the real dialog would be open, which lets the test change a
            // custom colour between the dialog's opening and its answer.
            QColor chooseColor(const QColor& initial) override
            {
                QColorDialog::setCustomColor(3, QColor(1, 2, 3));
                return RecordingPrompt::chooseColor(initial);
            }
        } prompt;
        prompt.colours.push_back(QColor(9, 8, 7));
        f.model->setPrompt(&prompt);
        w.form().pathColorFrame->colorDialog();
        // The prompt is a local declared after the fixture and so is destroyed first; the model
        // must let go of its address before that.
        f.model->setPrompt(nullptr);
        // One palette entry changed, so exactly one step is added; the colour picked for the
        // triangle adds none.
        EXPECT_EQ(stack->count(), before + 1);
        EXPECT_EQ(stack->text(stack->count() - 1), QStringLiteral("Change Palette Color"));
        // Packed as alpha, red, green, blue: opaque (1, 2, 3) gives 0xff010203.
        EXPECT_EQ(static_cast<KX::PaletteColor*>(palette->child(3))->color(), 0xff010203u);
        EXPECT_EQ(w.form().colortriangle->color(), QColor(9, 8, 7));
        stack->undo();
        EXPECT_EQ(static_cast<KX::PaletteColor*>(palette->child(3))->color(), old);
    }
    for (int i = 0; i < int(saved.size()); ++i)
        QColorDialog::setCustomColor(i, saved[size_t(i)]);
}

} // namespace
