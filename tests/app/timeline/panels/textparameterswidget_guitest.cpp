/*
 * Drives the text clip panel through its own widgets and checks the clip's fields, its serialised
 * bytes and the undo stack. Typed text goes into the clip and its drawing at once, but the undo
 * stack stays untouched until something closes the edit: filling the panel with another clip, an
 * undo on the model or a bus change. Styles, sizes and spacing changed with no typing under way
 * become steps right away.
 */
#include "app/timeline/panels/textparameterswidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "app/timeline/catalogue/textcliplayout.h"
#include "app/widgets/laserfonts/laserfontcombobox.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/timeline/textclip.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QUndoStack>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;
using TimeLine::TextParametersWidget;

namespace {

// Two clips with the same text, already drawn, and a panel filled with the first. The second is
// there to be switched to, which closes an open edit of the first. The panel is declared last so
// that it is destroyed before the document and the host it was given pointers to.
struct TextFixture
{
    TextFixture()
    {
        clip = document.addItem<KX::TextClip>(20 * s, 30 * s);
        other = document.addItem<KX::TextClip>(40 * s, 50 * s);
        for (KX::TextClip* c : {clip, other}) {
            c->text = "old";
            c->fontName = "DejaVu Sans";
            TextParametersWidget::buildTextPaths(c, false);
        }
        panel = std::make_unique<TextParametersWidget>(document.model.get(), &host);
        panel->setItem(clip);
        before = PanelDocument::bytes(*clip);
    }

    // Appends through a separate cursor on the document, so neither focus nor the edit's own
    // cursor matters: typing " one" turns "old" into "old one".
    void type(const QString& text)
    {
        QTextCursor cursor(panel->textEdit()->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }

    PanelDocument document;
    KXPanelTest::FakePanelHost host;
    KX::TextClip* clip = nullptr;
    KX::TextClip* other = nullptr;
    std::string before;
    std::unique_ptr<TextParametersWidget> panel;
};

TEST(TextParametersWidget, FillingShowsTheClipAndRecordsNothing)
{
    TextFixture f;
    EXPECT_EQ(f.panel->textEdit()->toPlainText(), QStringLiteral("old"));
    EXPECT_EQ(f.panel->fontComboBox()->currentFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(f.document.stack()->count(), 0);
    // The same text typed again is no change.
    f.panel->textEdit()->setPlainText(QStringLiteral("old"));
    // setPlainText sends textChanged even for equal text, so the panel has to compare it with the
    // clip's text before it opens an edit.
    EXPECT_FALSE(f.panel->hasPendingCopy());
    f.panel->refresh();
    EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
    EXPECT_EQ(f.document.stack()->count(), 0);
}

// Keystrokes up to the next fill are one step; undo brings back the text and its drawing.
TEST(TextParametersWidget, TypingIsOneStepThatUndoRestores)
{
    TextFixture f;
    const std::string drawnBefore = PanelDocument::bytes(*f.clip->textAnimation());
    f.type(QStringLiteral(" one"));
    f.type(QStringLiteral(" two"));
    EXPECT_EQ(f.clip->text, "old one two");
    EXPECT_NE(PanelDocument::bytes(*f.clip->textAnimation()), drawnBefore);
    EXPECT_EQ(f.document.stack()->count(), 0);
    f.panel->setItem(f.other);
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change text clip"));
    f.document.stack()->undo();
    EXPECT_EQ(f.clip->text, "old");
    EXPECT_EQ(PanelDocument::bytes(*f.clip->textAnimation()), drawnBefore);
    EXPECT_EQ(f.clip->textAnimation()->firstChildOfType(KX::TypeId::Frames)->childCount(), 1u);
}

// Each keystroke redraws the clip, which replaces rows under it: the panel must not be filled
// again for that, or the step would end and the cursor jump back to the start.
TEST(TextParametersWidget, KeystrokesKeepTheCursorAndTheStepOpen)
{
    TextFixture f;
    QTextEdit* edit = f.panel->textEdit();
    edit->moveCursor(QTextCursor::End);
    for (const char* key : {"a", "b", "c"}) {
        // Key events go through the edit's own cursor, unlike type(). If a refill put that cursor
        // back at the start after every key, the text would end as "cbolda"; processing events
        // between keys lets queued refills show themselves.
        QTest::keyClicks(edit, QLatin1String(key));
        QApplication::processEvents();
    }
    EXPECT_EQ(f.clip->text, "oldabc");
    EXPECT_EQ(f.document.stack()->count(), 0);
    EXPECT_TRUE(f.panel->hasPendingCopy());
}

// Typed text is a step of its own before an undo, and a style change with no typing under way
// is one too; redo brings the typing back.
TEST(TextParametersWidget, TypedTextIsItsOwnStepBeforeAnUndo)
{
    TextFixture f;
    // Refills the panel on model changes, so that undo and redo also reach the text box. The panel
    // is the context object, so the connection ends with it.
    QObject::connect(f.document.model.get(), &QAbstractItemModel::dataChanged, f.panel.get(),
                     [&f] { f.panel->refresh(); });
    f.panel->styleButton(TextParametersWidget::Bold)->click();
    ASSERT_EQ(f.document.stack()->count(), 1);
    const std::string bold = PanelDocument::bytes(*f.clip);
    f.type(QStringLiteral(" new"));
    // Undo goes through the model, which first closes the open typing as step 1 and then takes
    // that step back: the count rises to 2 while the clip returns to its bold state.
    f.document.model->undo(0);
    ASSERT_EQ(f.document.stack()->count(), 2);
    EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Change text clip"));
    EXPECT_EQ(PanelDocument::bytes(*f.clip), bold);
    EXPECT_EQ(f.panel->textEdit()->toPlainText(), QStringLiteral("old"));
    f.document.model->redo(0);
    EXPECT_EQ(f.clip->text, "old new");
    // The first undo takes back the typing, the second the bold style. The count stays 2 because
    // QUndoStack keeps undone commands for redo.
    f.document.model->undo(0);
    f.document.model->undo(0);
    EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
    EXPECT_EQ(f.document.stack()->count(), 2);
}

// Choosing a laser font clears bold, underline and strike in the clip and locks their buttons,
// while italic stays available. Going back to a system font unlocks the buttons but does not bring
// the cleared styles back.
TEST(TextParametersWidget, LaserFontsTakeNoSystemStyles)
{
    TextFixture f;
    using Style = TextParametersWidget::Style;
    f.panel->styleButton(Style::Bold)->setChecked(true);
    f.panel->styleButton(Style::Underline)->setChecked(true);
    f.panel->styleButton(Style::Strike)->setChecked(true);
    EXPECT_TRUE(f.clip->bold && f.clip->underline && f.clip->strike);
    f.panel->fontChanged(QStringLiteral("future"), true);
    // The text box shows laser text in yellow, whatever style sheet the program has.
    const auto firstColour = [&f] {
        QTextCursor cursor(f.panel->textEdit()->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().foreground().color();
    };
    EXPECT_EQ(firstColour(), QColor(255, 255, 0));
    EXPECT_TRUE(f.clip->laserFont);
    EXPECT_EQ(f.clip->fontName, "future");
    EXPECT_FALSE(f.clip->bold || f.clip->underline || f.clip->strike);
    for (Style style : {Style::Bold, Style::Underline, Style::Strike}) {
        EXPECT_FALSE(f.panel->styleButton(style)->isEnabled());
        EXPECT_FALSE(f.panel->styleButton(style)->isChecked());
    }
    EXPECT_TRUE(f.panel->styleButton(Style::Italic)->isEnabled());
    f.panel->fontChanged(QStringLiteral("DejaVu Sans"), false);
    EXPECT_EQ(firstColour(), QColor(Qt::white));
    EXPECT_FALSE(f.clip->laserFont);
    for (Style style : {Style::Bold, Style::Underline, Style::Strike})
        EXPECT_TRUE(f.panel->styleButton(style)->isEnabled());
    EXPECT_FALSE(f.clip->bold);
}

// A slider counts ten-thousandths of the stored fraction and a spin box shows it as a percentage:
// 5000 on the slider is 0.5 in the clip and 50.0 in the box. Moving either control has to carry
// the other along.
TEST(TextParametersWidget, SlidersAndSpinBoxesMeanTheSameFraction)
{
    TextFixture f;
    struct Case
    {
        const char* name;
        QSlider* slider;
        QDoubleSpinBox* spin;
        int sliderValue;
        double fraction;
        double KX::TextClip::*field;
    };
    const Case cases[] = {
        {"size full", f.panel->textHeightSlider(), f.panel->textHeightSpinBox(), 10000, 1.0, &KX::TextClip::height},
        {"size half", f.panel->textHeightSlider(), f.panel->textHeightSpinBox(), 5000, 0.5, &KX::TextClip::height},
        {"spacing least", f.panel->spacingSlider(), f.panel->spacingSpinBox(), 5000, 0.5, &KX::TextClip::spacing},
        {"spacing most", f.panel->spacingSlider(), f.panel->spacingSpinBox(), 50000, 5.0, &KX::TextClip::spacing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int steps = f.document.stack()->count();
        c.slider->setValue(c.sliderValue);
        EXPECT_DOUBLE_EQ(c.spin->value(), c.fraction * 100.0);
        EXPECT_DOUBLE_EQ(f.clip->*c.field, c.fraction);
        // Setting the value already shown sends no signal, so the box goes one percent down and
        // back: 100 to 99 to 100 has to leave the slider at 10000. At the lower end of a range the
        // box may refuse the detour.
        c.spin->setValue(c.fraction * 100.0 - 1.0);
        c.spin->setValue(c.fraction * 100.0);
        EXPECT_EQ(c.slider->value(), c.sliderValue);
        // Outside a text edit each change is a step of its own (a value at a bound may not move).
        ASSERT_GT(f.document.stack()->count(), steps);
        EXPECT_EQ(f.document.stack()->text(f.document.stack()->count() - 1), QStringLiteral("Change text clip"));
    }
}

// The window puts a new panel on its tab before it fills it.
TEST(TextParametersWidget, AnUnfilledPanelCanBeShownOnATab)
{
    // Built by hand because TextFixture fills its panel at once, and here the panel has to be
    // shown with no clip set.
    PanelDocument document;
    KXPanelTest::FakePanelHost host;
    auto* clip = document.addItem<KX::TextClip>(20 * s, 30 * s);
    QTabWidget tabs;
    tabs.setStyleSheet(QStringLiteral("QComboBox { color: white; }"));
    tabs.show();
    auto* panel = new TextParametersWidget(document.model.get(), &host);
    tabs.addTab(panel, panel->windowTitle());
    QApplication::processEvents();
    panel->setItem(clip);
    QApplication::processEvents();
    EXPECT_EQ(tabs.count(), 1);
}

// Choosing a bus closes the open typing first, so that undoing step 1 clears the bus and keeps
// "old!".
TEST(TextParametersWidget, ABusChangeAfterTypingIsASecondStep)
{
    TextFixture f;
    EXPECT_TRUE(f.panel->busComboBox()->isEnabled());
    f.type(QStringLiteral("!"));
    f.panel->busComboBox()->setCurrentIndex(f.panel->busComboBox()->findText(QStringLiteral("Bus B")));
    EXPECT_EQ(f.clip->bus(), f.document.busB);
    ASSERT_EQ(f.document.stack()->count(), 2);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change text clip"));
    EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Set Bus of Text Clip to Bus B"));
    f.document.stack()->undo();
    EXPECT_EQ(f.clip->bus(), nullptr);
    EXPECT_EQ(f.clip->text, "old!");
}

TEST(TextParametersWidget, AShowWithoutBussesLeavesTheBusListOff)
{
    TextFixture f;
    KX::ShowFileItem* busses = f.document.show->firstChildOfType(KX::TypeId::ProjectionBusses);
    f.document.model->removeRows(0, int(busses->childCount()), f.document.model->indexOfItem(busses));
    ASSERT_EQ(busses->childCount(), 0u);
    // Filling the panel again makes it look at the emptied list.
    f.panel->setItem(f.other);
    EXPECT_FALSE(f.panel->busComboBox()->isEnabled());
}

} // namespace
