// The model's insert and remove notifications run under the show tree's write lock, so no slot
// on them may ask the user anything: a prompt would keep the lock, and every render thread with
// it, for as long as the user takes. With every window of the program open, each folder of a
// new document gets a child of every kind it takes and loses it again (undo, redo, removal), the
// way the program's own edits do, and the prompt must stay silent throughout.

#include "tests/app/support/windowsfixture.h"

#include "app/animationeditor/animationeditor.h"
#include "app/preview/video/videowindow.h"
#include "engine/model/showfile.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typefactory.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QUndoStack>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace KXWindowsTest {
namespace {

class NotificationPrompts : public WindowsFixture
{
  protected:
    // Every box, file dialog, modal dialog and URL the prompt has been asked for so far.
    size_t asked() const
    {
        return prompt.shown.size() + prompt.ranDialogs.size() + prompt.urls.size() + prompt.offered.size();
    }

    // Runs one edit and reports, with `what`, anything its synchronous slots asked; the events it
    // queued run afterwards, outside the lock, and do not count.
    void expectSilent(const std::string& what, const std::function<void()>& edit)
    {
        const size_t before = asked();
        edit();
        EXPECT_EQ(asked(), before) << what << ": " << prompt.shown.join(QLatin1Char('\n')).toStdString();
        QApplication::processEvents();
        ++edits;
    }

    int edits = 0;
};

TEST_F(NotificationPrompts, NoSlotOnInsertOrRemovePrompts)
{
    // The windows the fixture leaves out come too: their slots listen to the same model.
    environment.windows.animationEditor = &AnimationEditor::createAnimationEditor;
    environment.windows.videoWindow = [] { return static_cast<EditorWindow*>(createVideoWindow()); };
    startIn(QStringLiteral("en"));
    openEveryWindow();
    ASSERT_NE(open(WindowKind::AnimationEditor), nullptr);
    ASSERT_NE(open(WindowKind::VideoSurface), nullptr);
    QApplication::processEvents();
    ShowFileModel* model = controller->model();
    ASSERT_NE(model, nullptr);
    KX::ShowFileItem* root = model->root();
    ASSERT_NE(root, nullptr);

    // The folders of the document as it starts, to the depth a new show has.
    std::vector<KX::ShowFileItem*> folders;
    std::vector<KX::ShowFileItem*> pending{root};
    while (!pending.empty()) {
        KX::ShowFileItem* item = pending.back();
        pending.pop_back();
        if (item != root)
            folders.push_back(item);
        if (item->levelsBelow(root) < 3)
            pending.insert(pending.end(), item->children().begin(), item->children().end());
    }
    ASSERT_FALSE(folders.empty());
    const size_t opening = asked();

    for (KX::ShowFileItem* folder : folders) {
        QUndoStack* stack = model->undoStack(model->undoStackIndexFor(folder));
        if (!stack)
            continue;
        for (uint32_t type = KX::TypeFactory::FirstTypeId; type <= KX::TypeFactory::LastTypeId; ++type) {
            if (!folder->acceptsChild(int(type)))
                continue;
            KX::ShowFileItem* child = KX::ShowFileItem::create(type);
            if (!child)
                continue;
            const std::string what = ShowFileModel::typeNameForId(type).toStdString() + " in " +
                                     ShowFileModel::typeName(folder).toStdString();
            const int row = int(folder->childCount());
            expectSilent("insert " + what, [&] { model->insertItem(folder, row, child, QStringLiteral("Insert")); });
            expectSilent("undo insert " + what, [&] { stack->undo(); });
            expectSilent("redo insert " + what, [&] { stack->redo(); });
            if (row < int(folder->childCount()))
                expectSilent("remove " + what, [&] { model->removeRows(row, 1, model->indexOfItem(folder)); });
            expectSilent("undo remove " + what, [&] { stack->undo(); });
            expectSilent("redo remove " + what, [&] { stack->redo(); });
        }
    }
    // The walk reached the folders a user fills: shows, their acts, busses and media, the
    // lighting setup.
    EXPECT_GT(edits, 100);
    EXPECT_EQ(asked(), opening) << prompt.shown.join(QLatin1Char('\n')).toStdString();
    std::printf("%d edits walked\n", edits);
}

} // namespace
} // namespace KXWindowsTest
