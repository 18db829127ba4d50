/*
 * Follows a catalogue entry from the menu to a placed timeline item and back through undo. One
 * test looks up the action, takes the prototype pointer out of its data and hands it to the items
 * view; the other opens the view's own context menu and steers it with key presses. Both end with
 * the same checks: an intensity effect without the prototype's name, one undo command, and a child
 * count that undo restores.
 */
#include "app/timeline/catalogue/timelineeffectlist.h"

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/kinds/effectkindstypes.h"

#include <QMenu>
#include <QContextMenuEvent>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using KXItemsTest::ItemsFixture;
using TimeLine::TimeLineEffectList;

namespace {

// Searches depth first: an action's submenu is searched before its next sibling, and the first
// matching text wins. Null means that neither this menu nor its submenus hold the text.
QAction* findAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = findAction(action->menu(), text))
                return inner;
    }
    return nullptr;
}

// A pick from the menu places a nameless clone of the prototype; undo takes it away again and
// the catalogue stays as it was.
TEST(CataloguePick, TheMenuInsertsANamelessCloneThatUndoRemoves)
{
    KX::registerEffectKindTypes();
    ItemsFixture f;
    std::unique_ptr<KX::ShowFileItem> catalogue(TimeLineEffectList::build());
    std::unique_ptr<QMenu> menu(TimeLineEffectList::createMenu(catalogue.get()));
    QAction* fadeOut = findAction(menu.get(), QStringLiteral("Fade Out"));
    ASSERT_NE(fadeOut, nullptr);
    // The action carries an untyped pointer, so its type is checked before the cast back to the
    // item class.
    ASSERT_EQ(fadeOut->data().userType(), QMetaType::VoidStar);
    const auto* prototype = static_cast<const KX::ShowFileItem*>(fadeOut->data().value<void*>());
    ASSERT_EQ(prototype->storedName(), "Fade Out");

    // Counted beforehand because the parent may already have children; only the difference of one
    // matters.
    const unsigned before = f.w.c->childCount();
    f.view->createItemAt(prototype, f.w.c, 30 * KXTimelineTest::s);
    ASSERT_EQ(f.w.c->childCount(), before + 1);
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Create New TimeLine Item"));
    const KX::ShowFileItem* placed = nullptr;
    for (const KX::ShowFileItem* child : f.w.c->children())
        if (child->typeId() == KX::IntensityEffect::kTypeId)
            placed = child;
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, prototype);
    EXPECT_EQ(placed->storedName(), "");
    EXPECT_EQ(prototype->storedName(), "Fade Out");

    f.stack()->undo();
    EXPECT_EQ(f.w.c->childCount(), before);
}

// The same through the items view's own right-click menu, driven from the keyboard.
TEST(CataloguePick, TheRightClickMenuOffersTheCatalogue)
{
    KX::registerEffectKindTypes();
    ItemsFixture f(60 * KXTimelineTest::s, false);
    // New Item... > Intensity... (the sixth group) > Fade Out (its second entry).
    QList<int> keys = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                       Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return};
    // The menu runs its own event loop while sendEvent is still on the stack, so the keys have to
    // come from a timer that fires inside that loop.
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        // A tick without an open popup returns earlier and uses up no key. Once the list is empty
        // Escape closes whatever is still open, so a wrong path through the menu ends in a failed
        // check and not in a hang.
        QTest::keyClick(popup, static_cast<Qt::Key>(keys.isEmpty() ? Qt::Key_Escape : keys.takeFirst()));
    });
    typist.start(30);
    const QPoint at(500, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(f.view->viewport(), &event);
    typist.stop();
    // Keys left over would mean that the menu closed before the whole path was typed.
    EXPECT_TRUE(keys.isEmpty());
    ASSERT_EQ(f.w.a->childCount(), 1u);
    const KX::ShowFileItem* placed = f.w.a->child(0);
    EXPECT_EQ(placed->typeId(), KX::IntensityEffect::kTypeId);
    EXPECT_EQ(placed->storedName(), "");
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Create New TimeLine Item"));
    f.stack()->undo();
    EXPECT_EQ(f.w.a->childCount(), 0u);
}

} // namespace
