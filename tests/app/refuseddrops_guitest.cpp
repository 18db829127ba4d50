// A file dragged onto a list, a drawing or a page that will not take it is refused with a word:
// the status line of the window it was dragged over (the program's main window where that one
// has none) says why.

#include "tests/app/support/windowsfixture.h"

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/lighting/patch/patchview.h"
#include "app/projectors/mapping/projectorlistview.h"
#include "app/timeline/items/trackinfo.h"
#include "app/projectors/pages/attenuationscene.h"
#include "app/projectors/pages/geometryscene.h"
#include "app/projectors/pages/settingspageattenuation.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/layer.h"
#include "engine/model/show.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <functional>

namespace KXWindowsTest {
namespace {

// Starts the program with its timeline and an open animation editor, and provides one small file
// of each kind to drag. The helpers open a window the way a user would and return the viewport
// that receives the drag, or null when it cannot be reached.
class RefusedDrops : public WindowsFixture
{
  protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // The factory is put into the environment before startIn, so that the controller can open
        // an animation editor later on.
        environment.windows.animationEditor = &AnimationEditor::createAnimationEditor;
        // The expected messages are compared as English text, so the language is fixed.
        startIn(QStringLiteral("en"));
        timeline = qobject_cast<TimeLine::TimeLineEditor*>(controller->timeLineEditor());
        ASSERT_NE(timeline, nullptr);
        timeline->show();

        // The editor needs an animation to edit, and that animation needs a frame to show. It is
        // added to the show's sequence folder before the controller is asked to open it.
        auto* animation = new KX::Sequence;
        animation->setName("Test");
        animation->frames()->appendChild(new KX::Frame);
        timeline->shownShow()->firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
        controller->editAnimation(animation);
        editor = qobject_cast<AnimationEditor::AnimationEditor*>(controller->window(WindowKind::AnimationEditor));
        ASSERT_NE(editor, nullptr);
        editor->show();

        // A picture wider than the program decodes, kept small on disk.
        QImage wide(5000, 8, QImage::Format_Mono);
        wide.fill(0);
        ASSERT_TRUE(wide.save(file("wide.png"), "PNG"));
        // All four files hold the same single byte, so only their names can tell a gradient from a
        // palette, a text or an animation.
        for (const char* name : {"Rainbow.ggr", "colours.pal", "notes.txt", "Intro.kxa"}) {
            QFile f(file(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }

    void TearDown() override
    {
        // The controller is null when SetUp stopped early, because TearDown runs in that case too.
        // The editor is deleted while the controller and the show it edits still exist.
        if (QWidget* w = controller ? controller->window(WindowKind::AnimationEditor) : nullptr)
            delete w;
        WindowsFixture::TearDown();
    }

    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // The drag as Qt delivers it: a move only after an accepted enter, a drop only after an
    // accepted move.
    static void drag(QWidget* viewport, const QString& path, const char* format = nullptr)
    {
        // The events hold only a pointer to this object, so it has to live until the last of them
        // has been delivered.
        QMimeData data;
        if (format)
            data.setData(QString::fromLatin1(format), QByteArray("x"));
        else
            data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = viewport->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        // A refusal may come at any of the three stages. A target that declines the enter gets
        // neither move nor drop, so its message must already be set by then.
        if (!enter.isAccepted())
            return;
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        if (!move.isAccepted())
            return;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    }

    // What the window's status line shows now: its message label, else its status bar's message.
    static QString statusOf(QWidget* window)
    {
        // The first label found decides, even when its text is empty; the status bar is asked only
        // in a window that has neither label.
        for (const char* name : {"messageLabel", "statusLabel"})
            if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(name)))
                return label->text();
        auto* bar = window->findChild<QStatusBar*>();
        return bar ? bar->currentMessage() : QString();
    }

    // Finds an item view by object name and returns its viewport, or null when there is no such
    // view or it stays hidden. The window itself must not be null.
    QWidget* listOf(QWidget* window, const char* name) const
    {
        auto* view = window->findChild<QAbstractItemView*>(QString::fromLatin1(name));
        if (!view)
            return nullptr;
        // As the user sees it: its dock open at its tab.
        for (QWidget* w = view; w && w != window; w = w->parentWidget()) {
            // A tab widget keeps its pages in a stacked widget, so making each page on the way up
            // the current one also opens the tab.
            if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                stack->setCurrentWidget(w);
            if (auto* dock = qobject_cast<QDockWidget*>(w))
                dock->show();
        }
        // Lets the show and layout events run first, since the drag aims at the centre of the
        // viewport.
        QApplication::processEvents();
        // isVisible is true only when the parents are visible too, so a view in a window that is
        // not shown also counts as unreachable.
        return view->isVisible() ? view->viewport() : nullptr;
    }


    // The projector window with the first projector's cell in this column clicked, as the user
    // opens its page: column 0 its attenuation, column 1 its first mapping's geometry.
    Settings::MappingDialog* mappingWithCellOpened(int column)
    {
        auto* mapping = dynamic_cast<Settings::MappingDialog*>(open(WindowKind::MappingDialog));
        if (!mapping)
            return nullptr;
        // The window is shown before the click, because visualRect needs a table that has been
        // laid out.
        mapping->show();
        QTableView* table = mapping->form().regionTable;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(0, column)).center());
        return mapping;
    }

    // The viewport of the view under `in` whose scene is a Scene.
    template <class Scene>
    static QWidget* sceneViewport(QWidget* in)
    {
        // Accepting null here lets callers pass on a window or page that could not be opened
        // without checking it themselves. The scene's type picks the view, so no object name is
        // needed.
        if (in)
            for (QGraphicsView* view : in->findChildren<QGraphicsView*>())
                if (dynamic_cast<Scene*>(view->scene()))
                    return view->viewport();
        return nullptr;
    }

    QWidget* geometryView() { return sceneViewport<Settings::GeometryScene>(mappingWithCellOpened(1)); }

    // The attenuation page's frame, or the page itself (its zone list takes no drops, so the page
    // gets them).
    QWidget* attenuationPage(bool frame)
    {
        Settings::MappingDialog* mapping = mappingWithCellOpened(0);
        // A missing page gives null in both branches, because sceneViewport passes null through.
        auto* page = mapping ? mapping->findChild<Settings::SettingsPageAttenuation*>() : nullptr;
        return frame ? sceneViewport<Settings::AttenuationScene>(page) : page;
    }

    // Returns the viewport of the mapping table or of the projector list, both in the same window.
    QWidget* mappingView(bool table)
    {
        auto* mapping = dynamic_cast<Settings::MappingDialog*>(open(WindowKind::MappingDialog));
        if (!mapping)
            return nullptr;
        mapping->show();
        return table ? mapping->form().regionTable->viewport() : mapping->form().projectorList->viewport();
    }

    QWidget* patchGrid()
    {
        auto* patch = dynamic_cast<Settings::PatchDialog*>(open(WindowKind::PatchDialog));
        if (!patch)
            return nullptr;
        patch->show();
        // The dialog may have no grid; null then fails the caller's assertion.
        return patch->grid() ? patch->grid()->viewport() : nullptr;
    }

    // Both are borrowed pointers to windows obtained from the controller, set in SetUp.
    TimeLine::TimeLineEditor* timeline = nullptr;
    AnimationEditor::AnimationEditor* editor = nullptr;
};

TEST_F(RefusedDrops, EveryRefusedFileSaysWhyInItsWindowsStatusLine)
{
    // One drag and the message it must leave. The two functions are called when the case runs and
    // not when the table is built, because many of the windows are opened only by calling
    // viewport.
    struct Case
    {
        const char* target;
        std::function<QWidget*()> viewport;
        const char* file;
        // The window whose status line says it.
        std::function<QWidget*()> window;
        const char* message;
        // Instead of the file, a payload of this kind.
        const char* format = nullptr;
    };
    auto inTimeline = [this] { return static_cast<QWidget*>(timeline); };
    auto inEditor = [this] { return static_cast<QWidget*>(editor); };
    // The order matters in one place: the case with the locked layer leaves the layer locked, so
    // cases that draw in the editor have to come before it.
    const Case cases[] = {
        {"Sources > Animations", [&] { return listOf(timeline, "listViewAnimations"); }, "Rainbow.ggr", inTimeline,
         "Rainbow.ggr is not dropped: Animations takes no gradients."},
        {"Sources > Animations", [&] { return listOf(timeline, "listViewAnimations"); }, "notes.txt", inTimeline,
         "notes.txt is not dropped: Animations takes no files of this kind."},
        {"Sources > Animations", [&] { return listOf(timeline, "listViewAnimations"); }, "colours.pal", inTimeline,
         "colours.pal is not dropped: Animations takes no palettes."},
        {"Sources > Patterns", [&] { return listOf(timeline, "listViewPatterns"); }, "Intro.kxa", inTimeline,
         "Intro.kxa is not dropped: Patterns takes no animations."},
        {"track headers", [&] { return static_cast<QWidget*>(timeline->trackInfo()->viewport()); }, "Intro.kxa",
         inTimeline, "Not dropped: files go onto the timeline beside the track headers."},
        {"editor colour list", [&] { return listOf(editor, "colorList"); }, "Rainbow.ggr", inEditor,
         "Rainbow.ggr is not dropped: Palette takes no gradients."},
        {"editor gradient list", [&] { return listOf(editor, "gradientList"); }, "colours.pal", inEditor,
         "colours.pal is not dropped: Gradients takes no palettes."},
        {"editor drawing", [&] { return editor->form().editorView->viewport(); }, "wide.png", inEditor,
         "Background picture not loaded: wide.png is 5000 x 8 pixels: a picture may be at most 4096 pixels a "
         "side."},
        {"editor drawing", [&] { return editor->form().editorView->viewport(); }, "notes.txt", inEditor,
         "Background picture not loaded: notes.txt is not a picture the program reads."},
        {"editor drawing, layer locked",
         [&] {
             // Disabling the layer is what locks it. It happens inside the function so that the
             // earlier editor cases still find the layer enabled.
             editor->currentLayer()->setEnabled(false);
             return editor->form().editorView->viewport();
         },
         "drawn objects", inEditor, "Not dropped: the current layer is locked.",
         AnimationEditor::AnimationEditorScene::InternalFormat},
        // The projector and patch windows have no status bar: the main window says it.
        {"projector geometry page", [&] { return geometryView(); }, "wide.png", inTimeline,
         "Background picture not loaded: wide.png is 5000 x 8 pixels: a picture may be at most 4096 pixels a "
         "side."},
        {"attenuation frame", [&] { return attenuationPage(true); }, "wide.png", inTimeline,
         "Not dropped: zones are added with Add or by a double click on the frame."},
        {"attenuation page", [&] { return attenuationPage(false); }, "Intro.kxa", inTimeline,
         "Not dropped: zones are added with Add or by a double click on the frame."},
        {"projector list", [&] { return mappingView(false); }, "Rainbow.ggr", inTimeline,
         "Rainbow.ggr is not dropped: Projectors takes no gradients."},
        {"mapping table", [&] { return mappingView(true); }, "notes.txt", inTimeline,
         "notes.txt is not dropped: Projectors takes no files of this kind."},
        {"programmer fixtures", [&] { return listOf(open(WindowKind::Programmer), "listViewFixtures"); }, "Rainbow.ggr",
         [&] { return controller->window(WindowKind::Programmer); }, "Rainbow.ggr is not dropped: Fixtures takes no gradients."},
        {"patch fixtures", [&] { return listOf(open(WindowKind::PatchDialog), "listViewFixtures"); }, "colours.pal",
         inTimeline, "colours.pal is not dropped: Fixtures takes no palettes."},
        {"patch grid", [&] { return patchGrid(); }, "Intro.kxa", inTimeline,
         "Not dropped: choose a universe to patch into first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " <- " + c.file);
        QWidget* viewport = c.viewport();
        // Fatal, because a drag needs a real viewport; the cases after a missing one are then not
        // run.
        ASSERT_NE(viewport, nullptr);
        // With a format set, the file name serves only as a label in the trace and the payload
        // alone is dragged.
        drag(viewport, file(c.file), c.format);
        // The window is looked up after viewport has been called: the programmer window, for
        // example, is opened by that call.
        EXPECT_EQ(statusOf(c.window()).toStdString(), c.message);
        // The next case must set its own message.
        if (auto* label = c.window()->findChild<QLabel*>(QStringLiteral("messageLabel")))
            label->clear();
        // Both attenuation cases expect the same sentence in the same window. Without clearing,
        // the second would pass on the text left by the first.
        if (auto* label = c.window()->findChild<QLabel*>(QStringLiteral("statusLabel")))
            label->clear();
    }
}

// The counterpart of the table above: the list that refuses gradients, palettes and text files
// takes an animation, and must do so without a word.
TEST_F(RefusedDrops, AFileTheListTakesLeavesTheStatusLineAlone)
{
    QWidget* list = listOf(timeline, "listViewAnimations");
    ASSERT_NE(list, nullptr);
    drag(list, file("Intro.kxa"));
    // Qt treats a null string and an empty one as equal, so an empty label passes as well as a
    // window without any message.
    EXPECT_EQ(statusOf(timeline), QString());
}

} // namespace
} // namespace KXWindowsTest
