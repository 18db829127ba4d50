// The colour panel: what it paints, which panel is marked as edited, its menu (invert, colour
// dialog with the palette as custom colours), renaming in place and the drag payload.

#include "tests/support/widgetapplication.h"

#include "tests/support/recordingprompt.h"

#include "app/animationeditor/widgets/colorpanel.h"
#include "app/animationeditor/widgets/colorpanelhost.h"
#include "app/animationeditor/widgets/qtcolortriangle.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/model/modeltypes.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/palettecolor.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QUndoStack>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using AnimationEditor::ColorPanel;

// A panel whose drags are recorded instead of run.
class RecordingPanel : public ColorPanel
{
  public:
    using ColorPanel::ColorPanel;
    std::vector<std::unique_ptr<QMimeData>> drags;

  protected:
    // Takes ownership of the payload and returns at once, where a real drag would block in its own
    // event loop. The tests can then read the data after the mouse event is over.
    void runDrag(QMimeData* data) override { drags.emplace_back(data); }
};

// The scripted colour dialog: what the custom colours were when it opened, and what the user
// does to them before the answer.
class DialogPrompt : public KXTest::RecordingPrompt
{
  public:
    // The custom colours are copied before whileOpen runs, so shownCustom holds what the panel had
    // put there and not the user's edits. The answer comes last, from the base class, as in a real
    // dialog where the edits precede OK or Cancel.
    QColor chooseColor(const QColor& initial) override
    {
        shownCustom.clear();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            shownCustom.push_back(QColorDialog::customColor(i));
        if (whileOpen)
            whileOpen();
        return RecordingPrompt::chooseColor(initial);
    }
    std::vector<QColor> shownCustom;
    // Plays the user's edits in the open dialog. Left empty, the dialog is answered without a
    // custom colour being touched.
    std::function<void()> whileOpen;
};

// An editor stand-in: the two colours, the edit flags, a triangle, a show with an animation
// whose palette has ten entries, and two panels in a window.
struct Host : AnimationEditor::ColorPanelHost
{
    // Builds the show first, then the model over it, then the widgets. The panels get their host
    // before their colours, and the triangle is connected last, so its log leaves out what the
    // setup did before that.
    Host()
    {
        // The program's type registrations, made once as at start-up.
        static const bool registered = [] {
            KX::registerModelTypes();
            KX::registerGeometryTypes();
            return true;
        }();
        (void)registered;
        // QColorDialog keeps its custom colours for the whole process. They are saved here and put
        // back by the destructor, so one test's edits do not reach the next.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            savedCustom.push_back(QColorDialog::customColor(i));
        KX::ShowFileItem* shows = root->firstChildOfType(KX::TypeId::Patterns);
        KX::ShowFileItem* show = shows->appendNewChild(KX::TypeId::Show);
        KX::ShowFileItem* collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
        if (!collection)
            collection = show->appendNewChild(KX::TypeId::SequenceFolder);
        auto* animation = new KX::Sequence;
        animation->setName("Test");
        collection->appendChild(animation);
        // The palette is the one the new sequence brings with it; it is looked up, not created,
        // and stays in the tree's ownership.
        palette = static_cast<KX::ColorPalette*>(animation->firstChildOfType(KX::TypeId::ColorPalette));
        // Red rises and blue falls by 20 per entry, so all ten differ. Entry 3 has red 60 and blue
        // 195, which is 0xff3c00c3; entry 9 reaches 180, so no channel spills into its neighbour.
        for (unsigned i = 0; i < 10; ++i)
            palette->setColor(i, 0xff000000u | (i * 20u << 16) | (255u - i * 20u));
        model = std::make_unique<ShowFileModel>(root.get());
        model->setPrompt(&prompt);

        auto* layout = new QVBoxLayout(&window);
        triangle = new QtColorTriangle(&window);
        pathPanel = new RecordingPanel(&window);
        accentPanel = new RecordingPanel(&window);
        // Both panels are of one class; this flag alone makes the second one stand for the accent
        // colour. It is set before the host and the colour.
        accentPanel->isAccentPanel = true;
        for (ColorPanel* panel : {static_cast<ColorPanel*>(pathPanel), static_cast<ColorPanel*>(accentPanel)}) {
            panel->setHost(this);
            // The pixel tests need room: one reads a strip 20 pixels high, another a checkerboard
            // cell well inside the edges.
            panel->setMinimumSize(80, 50);
            layout->addWidget(panel);
        }
        layout->addWidget(triangle);
        window.resize(200, 320);
        pathPanel->setColor(KX::PaletteColor(path));
        accentPanel->setColor(KX::PaletteColor(accent));
        QObject::connect(triangle, &QtColorTriangle::colorChangeStart, [this] { triangleLog << "start"; });
        // The end entry carries the colour as hex with alpha first, so one string comparison
        // checks both the signal order and the value, as in "end ff00ffff".
        QObject::connect(triangle, &QtColorTriangle::colorChangeEnd,
                         [this](const QColor& c) { triangleLog << QStringLiteral("end ") + QString::number(c.rgba(), 16); });
    }
    // The tree goes before the model, and both go here in the body, while prompt, to which the
    // model was given a pointer, still exists.
    ~Host() override
    {
        for (int i = 0; i < int(savedCustom.size()); ++i)
            QColorDialog::setCustomColor(i, savedCustom[size_t(i)]);
        root.reset();
        model.reset();
    }

    uint32_t pathColor() const override { return path; }
    uint32_t accentColor() const override { return accent; }
    // Both answers come from one flag, so exactly one of paths and accents is edited at a time.
    bool applyToPaths() const override { return !editAccent; }
    bool applyToAccents() const override { return editAccent; }
    // Every call is logged, even one that changes nothing, so the tests can tell a single call
    // from a repeated one.
    void setEditAccentColor(bool a) override
    {
        editAccent = a;
        editCalls.push_back(a);
    }
    QtColorTriangle* colorTriangle() const override { return triangle; }
    // With showPalette off this is null, which is how a test plays an editor without a palette.
    KX::ShowFileItem* shownPalette() const override { return showPalette ? palette : nullptr; }
    ShowFileModel* showModel() const override { return model.get(); }

    // Showing the window and running the events lets the layout give the panel its final size.
    // Tests therefore read contentsRect after this call.
    QImage grab(ColorPanel* panel)
    {
        window.show();
        QApplication::processEvents();
        return panel->grab().toImage();
    }
    // Sends a single event, by default a press without a release, straight to the panel at (10,
    // 10). The drag test measures its distances from that point.
    void click(ColorPanel* panel, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress)
    {
        QMouseEvent event(type, QPointF(10, 10), button, button, Qt::NoModifier);
        QApplication::sendEvent(panel, &event);
    }
    // A move has no button of its own; the held left button is passed in the buttons argument,
    // which is what marks the move as a drag.
    void moveTo(ColorPanel* panel, QPoint to)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &event);
    }
    // Goes to the palette directly and not through shownPalette, so it also works while
    // showPalette is off.
    QUndoStack* stack() const { return model->undoStack(model->undoStackIndexFor(palette)); }
    KX::PaletteColor* entry(unsigned i) const { return static_cast<KX::PaletteColor*>(palette->child(i)); }

    std::vector<QColor> savedCustom;
    std::unique_ptr<KX::ShowFile> root = std::make_unique<KX::ShowFile>();
    std::unique_ptr<ShowFileModel> model;
    KX::ColorPalette* palette = nullptr;
    DialogPrompt prompt;
    QWidget window;
    QtColorTriangle* triangle = nullptr;
    RecordingPanel* pathPanel = nullptr;
    RecordingPanel* accentPanel = nullptr;
    uint32_t path = 0xffffffffu, accent = 0xffff0000u;
    bool editAccent = false;
    bool showPalette = true;
    std::vector<bool> editCalls;
    QStringList triangleLog;
};

// Inside the contents, away from the label and the edit frame.
QColor swatchPixel(const QImage& image, const ColorPanel& panel, int dx, int dy)
{
    const QRect r = panel.contentsRect();
    return QColor::fromRgba(image.pixel(r.right() - dx, r.bottom() - dy));
}

// The colour is judged by two pixels of one checkerboard cell, one over white and one over black:
// they are equal if the colour covers the board and differ if it lets it through.
TEST(ColorPanel, CheckerboardShowsThroughTranslucentColoursOnly)
{
    struct Case
    {
        uint32_t colour;
        bool checkerboard;
    };
    // Alpha 0xfe is the hard case: over white it adds about one level to a channel compared with
    // black, so the two pixels are compared exactly.
    const Case cases[] = {{0xff0000ffu, false}, {0xfe0000ffu, true}, {0x800000ffu, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        Host h;
        h.pathPanel->setFrameShape(QFrame::NoFrame);
        h.pathPanel->setColor(KX::PaletteColor(c.colour));
        const QImage image = h.grab(h.pathPanel);
        // Cells of ten pixels, white in the top-left and bottom-right quarters.
        const QRect r = h.pathPanel->contentsRect();
        // Picks the last but one whole cell in each direction, away from the label and the edges.
        // In contents of 80 by 50, x is 60 and y is 30; the offsets 2 and 7 then fall into the
        // cell's white and black top quarters.
        const int x = (r.width() / 10 - 2) * 10, y = (r.height() / 10 - 2) * 10;
        const QColor onWhite = QColor::fromRgba(image.pixel(r.x() + x + 2, r.y() + y + 2));
        const QColor onBlack = QColor::fromRgba(image.pixel(r.x() + x + 7, r.y() + y + 2));
        EXPECT_EQ(onWhite != onBlack, c.checkerboard) << onWhite.name().toStdString() << onBlack.name().toStdString();
    }
}

TEST(ColorPanel, LabelColourFollowsTheLargestChannel)
{
    struct Case
    {
        uint32_t colour;
        QColor text;
    };
    // Pure blue at 200 looks dark but wants black text, so the largest channel decides and not the
    // brightness. The grey at 127 lies on the white side of the limit.
    const Case cases[] = {{0xffffffffu, Qt::black}, {0xff7f7f7fu, Qt::white}, {0xff0000c8u, Qt::black}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        Host h;
        KX::PaletteColor named(c.colour);
        // Wide letters with thick stems, so that enough pixels are fully covered by the text
        // colour.
        named.setName("MMMMMMMM");
        // The accent panel is used because paths are edited at the start, so no edit frame adds
        // pixels of its own to the count.
        h.accentPanel->setColor(named);
        const QImage image = h.grab(h.accentPanel);
        // The glyphs' cores take the text colour.
        int textPixels = 0;
        const QRect r = h.accentPanel->contentsRect();
        // Counts exact matches in a strip at the top; the blended edges of the glyphs do not
        // count. The limit of 10 asks for real text and not for a stray pixel.
        for (int y = r.y() + 2; y < r.y() + 20; ++y)
            for (int x = r.x() + 3; x < r.right() - 3; ++x)
                textPixels += QColor(image.pixel(x, y)) == c.text;
        EXPECT_GT(textPixels, 10);
    }
}

TEST(ColorPanel, TooltipGivesTheChannels)
{
    Host h;
    // The alpha of 0x80 must not show up in the text, and the channels are written in decimal.
    h.pathPanel->setColor(KX::PaletteColor(0x80010203u));
    EXPECT_EQ(h.pathPanel->toolTip(), QStringLiteral("Color: R1 G2 B3"));
}

TEST(ColorPanel, OnlyTheEditedPanelIsMarked)
{
    Host h;
    // Both panels get the same colour, so a pixel that differs from it can only come from the
    // mark.
    h.path = 0xff204060u;
    h.accent = 0xff204060u;
    h.pathPanel->setColor(KX::PaletteColor(h.path));
    h.accentPanel->setColor(KX::PaletteColor(h.accent));
    // bottom() is the last row inside the contents, so one row up is the outer line of the frame.
    // The middle column keeps clear of the label.
    auto marked = [&](ColorPanel* panel) {
        const QImage image = h.grab(panel);
        const QRect r = panel->contentsRect();
        // The frame runs one pixel inside the contents, two pixels wide.
        const QColor c(image.pixel(r.center().x(), r.bottom() - 1));
        return c != QColor::fromRgb(0x204060);
    };
    EXPECT_TRUE(marked(h.pathPanel));
    EXPECT_FALSE(marked(h.accentPanel));
    // The press changes the host's flag through setEditAccentColor, and the panels must then swap
    // their marks. One entry in editCalls shows that the host was called once.
    h.click(h.accentPanel, Qt::LeftButton);
    EXPECT_EQ(h.editCalls, std::vector<bool>({true}));
    h.pathPanel->update();
    EXPECT_FALSE(marked(h.pathPanel));
    EXPECT_TRUE(marked(h.accentPanel));
    h.grab(h.accentPanel).save(QDir::current().filePath(QStringLiteral("colorpanel-accent-edited.png")));
    h.click(h.pathPanel, Qt::LeftButton);
    EXPECT_EQ(h.editCalls, std::vector<bool>({true, false}));
    // Other buttons do nothing.
    h.click(h.pathPanel, Qt::MiddleButton);
    EXPECT_EQ(h.editCalls.size(), 2u);
}

TEST(ColorPanel, InvertGoesToTheTriangleAsOneChange)
{
    struct Case
    {
        bool accentPanel;
        uint32_t path, accent;
        QString end;
    };
    // Each colour channel becomes 255 minus itself and the alpha stays: 0x64102030 gives 0xef,
    // 0xdf and 0xcf behind the unchanged 0x64. The path and accent colours differ, so taking the
    // wrong one would show.
    const Case cases[] = {
        {false, 0xffff0000u, 0xff000000u, QStringLiteral("end ff00ffff")},
        {true, 0xffff0000u, 0x64102030u, QStringLiteral("end 64efdfcf")},
    };
    for (const Case& c : cases) {
        Host h;
        // Set after the panels got their colours in the constructor, so the expected results also
        // show that the colour inverted is the host's current one.
        h.path = c.path;
        h.accent = c.accent;
        ColorPanel* panel = c.accentPanel ? h.accentPanel : h.pathPanel;
        const std::unique_ptr<QMenu> menu = panel->createContextMenu();
        ASSERT_EQ(menu->actions().size(), 2);
        EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Invert Color"));
        EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Color Dialog..."));
        h.triangleLog.clear();
        menu->actions()[0]->trigger();
        // The whole log is compared, so a second start or an extra end would fail as well as a
        // wrong colour.
        EXPECT_EQ(h.triangleLog, QStringList({"start", c.end}));
    }
}

TEST(ColorPanel, ColorDialogEditsThePaletteThroughItsCustomColours)
{
    Host h;
    // The panel was given another accent in the constructor; the dialog must open with the host's
    // present one.
    h.accent = 0xff112233u;
    // Entry 3 is edited in the dialog; the colour chosen is another.
    h.prompt.whileOpen = [] { QColorDialog::setCustomColor(3, QColor(1, 2, 3)); };
    h.prompt.colours.push_back(QColor(200, 100, 50));
    const int before = h.stack()->count();
    h.accentPanel->colorDialog();

    ASSERT_EQ(h.prompt.offered.size(), 1u);
    EXPECT_EQ(h.prompt.offered[0], QColor(0x11, 0x22, 0x33));
    ASSERT_EQ(int(h.prompt.shownCustom.size()), QColorDialog::customCount());
    // The dialog must have opened with the palette in the first ten places and black in those
    // beyond it. Place 3 is left out because the entry holds the edited colour by now. rgb()
    // leaves the alpha out of the comparison.
    for (unsigned i = 0; i < h.prompt.shownCustom.size(); ++i) {
        const QRgb expected = i < 10 ? h.entry(i)->color() : (i == 3 ? 0u : 0xff000000u);
        if (i != 3)
            EXPECT_EQ(h.prompt.shownCustom[i].rgb(), QColor::fromRgba(expected).rgb()) << i;
    }
    // One edited entry makes one undo step. The chosen colour goes to the triangle and adds none.
    EXPECT_EQ(h.stack()->count(), before + 1);
    EXPECT_EQ(h.stack()->text(h.stack()->count() - 1), QStringLiteral("Change Palette Color"));
    EXPECT_EQ(h.entry(3)->color(), 0xff010203u);
    // Entry 2 still has its starting colour, red 40 and blue 215, so the edit did not touch its
    // neighbour.
    EXPECT_EQ(h.entry(2)->color(), 0xff2800d7u);
    EXPECT_EQ(h.triangle->color().rgba(), QColor(200, 100, 50).rgba());
    h.stack()->undo();
    EXPECT_EQ(h.entry(3)->color(), 0xff3c00c3u);
}

TEST(ColorPanel, ColorDialogKeepsTranslucentEntriesItDidNotEdit)
{
    Host h;
    // The dialog is accepted without an edit. An entry with alpha must not count as changed just
    // because its custom colour lacks that alpha, or it would come back opaque.
    h.palette->setColor(5, 0x40ff8000u);
    h.prompt.colours.push_back(QColor(1, 1, 1));
    const int before = h.stack()->count();
    h.pathPanel->colorDialog();
    EXPECT_EQ(h.stack()->count(), before);
    EXPECT_EQ(h.entry(5)->color(), 0x40ff8000u);
}

TEST(ColorPanel, ColorDialogTakesOnlyAsManyEntriesAsCustomColours)
{
    Host h;
    const int custom = QColorDialog::customCount();
    // Extends the palette to four entries more than there are custom colours. With 16 of those the
    // entries run from 0 to 19.
    for (int i = 10; i < custom + 4; ++i)
        h.palette->setColor(unsigned(i), 0xff00ff00u);
    h.prompt.whileOpen = [custom] {
        for (int i = 0; i < custom; ++i)
            QColorDialog::setCustomColor(i, QColor(9, 9, 9));
    };
    h.prompt.colours.push_back(QColor(5, 5, 5));
    const int before = h.stack()->count();
    h.pathPanel->colorDialog();
    // No entry was (9, 9, 9) before, so each one that has a custom colour changes. With 16, entry
    // 15 is the last to change and entry 16 keeps its green.
    EXPECT_EQ(h.stack()->count(), before + custom) << "one step per changed entry";
    EXPECT_EQ(h.entry(unsigned(custom - 1))->color(), 0xff090909u);
    EXPECT_EQ(h.entry(unsigned(custom))->color(), 0xff00ff00u);
}

TEST(ColorPanel, ColorDialogCancelledOrWithoutPalette)
{
    {
        Host h;
        // The user edits a custom colour and then cancels: neither the palette nor the triangle
        // may take anything over.
        h.prompt.whileOpen = [] { QColorDialog::setCustomColor(0, QColor(1, 2, 3)); };
        const QColor triangleBefore = h.triangle->color();
        const int before = h.stack()->count();
        h.pathPanel->colorDialog(); // no answer queued: cancelled
        EXPECT_EQ(h.stack()->count(), before);
        EXPECT_EQ(h.triangle->color(), triangleBefore);
    }
    {
        Host h;
        h.showPalette = false;
        // Set after the Host has saved the custom colours, so its destructor undoes this too.
        // Without a palette the dialog must open with this colour still in place, and the later
        // edit in it must make no undo step.
        QColorDialog::setCustomColor(0, QColor(7, 7, 7));
        h.prompt.whileOpen = [] { QColorDialog::setCustomColor(0, QColor(1, 2, 3)); };
        h.prompt.colours.push_back(QColor(10, 20, 30));
        const int before = h.stack()->count();
        h.pathPanel->colorDialog();
        EXPECT_EQ(h.prompt.shownCustom[0], QColor(7, 7, 7)) << "custom colours stay as they were";
        EXPECT_EQ(h.stack()->count(), before);
        EXPECT_EQ(h.triangle->color(), QColor(10, 20, 30));
    }
}

TEST(ColorPanel, DragStartsPastTheStartDistanceAndCarriesTheColour)
{
    Host h;
    KX::PaletteColor named(0x80102030u);
    named.setName("Deep");
    h.pathPanel->setColor(named);
    // The press fixes the start of the drag at (10, 10) and starts none by itself.
    h.click(h.pathPanel, Qt::LeftButton);
    const int d = QApplication::startDragDistance();
    // One pixel short of the distance starts nothing, and the exact distance does, so the limit
    // itself counts. The moves are purely horizontal, which makes the result the same for any way
    // of measuring length.
    h.moveTo(h.pathPanel, QPoint(10 + d - 1, 10));
    EXPECT_TRUE(h.pathPanel->drags.empty());
    h.moveTo(h.pathPanel, QPoint(10 + d, 10));
    ASSERT_EQ(h.pathPanel->drags.size(), 1u);
    const QMimeData& data = *h.pathPanel->drags[0];
    EXPECT_EQ(qvariant_cast<QColor>(data.colorData()), QColor::fromRgba(0x80102030u));
    // Reading the bytes makes new items that belong to the caller, hence the deletes at the end.
    const std::vector<KX::ShowFileItem*> carried =
        ShowFileModel::readItemsFromBytes(data.data(QString::fromLatin1(ShowFileItemMimeData::ItemsFormat)));
    ASSERT_EQ(carried.size(), 1u);
    ASSERT_EQ(carried[0]->typeId(), int(KX::TypeId::PaletteColor));
    EXPECT_EQ(static_cast<KX::PaletteColor*>(carried[0])->color(), 0x80102030u);
    EXPECT_EQ(carried[0]->name(), "Deep");
    // The second format must describe the same item, so it is compared with what the item read
    // back would give.
    EXPECT_EQ(data.data(QString::fromLatin1(ShowFileItemMimeData::IdsFormat)),
              ShowFileModel::serializeItemTypes({carried[0]}));
    for (KX::ShowFileItem* item : carried)
        delete item;
}

TEST(ColorPanel, RenameInPlace)
{
    Host h;
    h.window.show();
    KX::PaletteColor named(0xff336699u);
    named.setName("Sky");
    h.pathPanel->setColor(named);
    // One event object serves all the double clicks of this test, since sendEvent handles it on
    // the spot and does not take it over.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h.pathPanel, &doubleClick);
    QLineEdit* editor = h.pathPanel->nameEditorWidget();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Sky"));
    EXPECT_EQ(editor->geometry(), h.pathPanel->contentsRect());
    // The inactive group is checked too, as the editor's window need not be the active one; the
    // base must show the colour in either state.
    EXPECT_EQ(editor->palette().color(QPalette::Inactive, QPalette::Base), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(editor->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    // Also over the program's style sheet.
    EXPECT_TRUE(editor->styleSheet().contains(QStringLiteral("#ff336699"))) << editor->styleSheet().toStdString();
    editor->setText(QStringLiteral("Evening"));
    // Emitted by hand in place of Enter or a loss of focus, so the test does not depend on the
    // window having the focus.
    emit editor->editingFinished();
    EXPECT_EQ(h.pathPanel->nameEditorWidget(), nullptr);
    EXPECT_EQ(h.pathPanel->paletteColor().name(), "Evening");

    // A drag now carries the new name; a colour from the editor brings its own name back.
    const std::unique_ptr<QMimeData> data(h.pathPanel->createDragData());
    const std::vector<KX::ShowFileItem*> carried =
        ShowFileModel::readItemsFromBytes(data->data(QString::fromLatin1(ShowFileItemMimeData::ItemsFormat)));
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0]->name(), "Evening");
    delete carried[0];
    // The rename belongs to the panel's own copy: named still holds "Sky", and setting it again
    // replaces "Evening".
    h.pathPanel->setColor(named);
    EXPECT_EQ(h.pathPanel->paletteColor().name(), "Sky");

    // A name that stands for an index reference is refused; the old name stays.
    QApplication::sendEvent(h.pathPanel, &doubleClick);
    editor = h.pathPanel->nameEditorWidget();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("#4"));
    emit editor->editingFinished();
    EXPECT_EQ(h.pathPanel->paletteColor().name(), "Sky");

    // A colour from the editor while the editor is open drops the typed text.
    QApplication::sendEvent(h.pathPanel, &doubleClick);
    h.pathPanel->nameEditorWidget()->setText(QStringLiteral("Typed"));
    KX::PaletteColor other(0xff000000u);
    other.setName("Night");
    // Setting a colour has to close the editor without committing it; otherwise "Typed" would end
    // up as the name of the new colour.
    h.pathPanel->setColor(other);
    EXPECT_EQ(h.pathPanel->nameEditorWidget(), nullptr);
    EXPECT_EQ(h.pathPanel->paletteColor().name(), "Night");
    QApplication::processEvents();
}

} // namespace
