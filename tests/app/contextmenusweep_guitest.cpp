// The context menus built when they open, in every interface language: the stage's menu and its
// projectors' menu, the items view's menu and the projector window's mapping table menu. Every entry is translated,
// a submenu's title carries no check mark, and an entry with a check mark turns it over when
// chosen.

#include "tests/app/support/windowsfixture.h"

#include "app/projectors/mapping/mappingdialog.h"
#include "app/projectors/mapping/regionsproxymodel.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/projectoritem.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/output/projector/projector.h"

#include <QContextMenuEvent>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>

namespace KXWindowsTest {
namespace {

struct Entry
{
    QString text;
    bool checkable = false;
    bool checked = false;
    bool submenu = false;
    // In a submenu.
    bool nested = false;
};

// Entries the menu makes itself; a window's own action it lists (full screen) is the window
// sweep's.
bool builtByMenu(const QAction* action, const QMenu& menu)
{
    return action->parent() == &menu || (action->menu() && action->menu()->parent() == &menu);
}

// The entries of a menu and its submenus, in order.
std::vector<Entry> entriesOf(const QMenu& menu)
{
    std::vector<Entry> entries;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !builtByMenu(action, menu))
            continue;
        entries.push_back({action->text(), action->isCheckable(), action->isChecked(), action->menu() != nullptr});
        if (QMenu* sub = action->menu())
            for (Entry inner : entriesOf(*sub)) {
                inner.nested = true;
                entries.push_back(inner);
            }
    }
    return entries;
}

// The action with that text in the menu or its submenus.
QAction* find(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text && !action->menu())
            return action;
        if (QMenu* sub = action->menu())
            if (QAction* inner = find(*sub, text))
                return inner;
    }
    return nullptr;
}

class ContextMenuSweep : public WindowsFixture, public ::testing::WithParamInterface<const char*>
{
  protected:
    // A context menu site: how it opens, and the context its texts are translated in.
    struct Site
    {
        const char* what;
        const char* context;
        // Opens the menu; `choose` picks an entry by text ("" none) and answers what it saw.
        std::function<std::vector<Entry>(const QString& choose)> open;
        // Its submenus are its own texts (the items view's "&New Item..." lists the catalogue's
        // kinds, whose names the catalogue's tests check).
        bool ownSubmenus = true;
    };

    // Runs the menus a call opens itself: the first one that pops up is read and closed (or the
    // named entry chosen in it).
    static std::vector<Entry> readPopup(const std::function<void()>& call, const QString& choose)
    {
        std::vector<Entry> seen;
        QTimer reader;
        reader.setInterval(0);
        QObject::connect(&reader, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            reader.stop();
            seen = entriesOf(*menu);
            // A chosen entry as the keyboard picks it, so the menu answers it.
            if (QAction* chosen = choose.isEmpty() ? nullptr : find(*menu, choose)) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            }
            if (menu->isVisible())
                menu->close();
        });
        reader.start();
        call();
        return seen;
    }

    TimeLine::TimeLineScene* stage() const
    {
        auto* view = controller->timeLineEditor()->findChild<TimeLine::AnimateView*>();
        return view ? qobject_cast<TimeLine::TimeLineScene*>(view->scene()) : nullptr;
    }

    // The stage's menus through its menu runner.
    static std::vector<Entry> runStage(TimeLine::TimeLineScene& scene, const QString& choose,
                                       const std::function<void()>& open)
    {
        std::vector<Entry> seen;
        scene.setMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
            seen = entriesOf(menu);
            return choose.isEmpty() ? nullptr : find(menu, choose);
        });
        open();
        scene.setMenuRunner(nullptr);
        return seen;
    }

    std::vector<Site> sites(Settings::MappingDialog& mapping)
    {
        std::vector<Site> list;
        list.push_back({"stage", "TimeLine::TimeLineScene", [this](const QString& choose) {
                            TimeLine::TimeLineScene* scene = stage();
                            return runStage(*scene, choose, [scene] {
                                QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
                                event.setScenePos(QPointF(-90000, -90000));
                                QCoreApplication::sendEvent(scene, &event);
                            });
                        }});
        list.push_back({"stage projector", "TimeLine::TimeLineScene", [this](const QString& choose) {
                            TimeLine::TimeLineScene* scene = stage();
                            auto* projector = static_cast<KX::Projector*>(scene->projectorSetup()->child(0));
                            auto* preview = static_cast<KX::PreviewProjector*>(projector->previews()->child(0));
                            return runStage(*scene, choose, [scene, preview] {
                                QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
                                scene->execProjectorMenu(&event, preview);
                            });
                        }});
        // The items view below its tracks: the loop and show end entries.
        list.push_back({"items view", "TimeLine::TimeLineScroll", [this](const QString& choose) {
                            auto* items = controller->timeLineEditor()->findChild<TimeLine::TimeLineScroll*>();
                            if (!items)
                                return std::vector<Entry>();
                            QWidget* viewport = items->viewport();
                            const QPoint at(viewport->width() / 2, viewport->height() - 2);
                            return readPopup(
                                [&] {
                                    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
                                    QCoreApplication::sendEvent(viewport, &event);
                                },
                                choose);
                        },
                        false});
        QTableView* table = mapping.form().regionTable;
        for (int column : {1, 2}) {
            list.push_back({column == 1 ? "mapping table, a mapping" : "mapping table, an empty cell",
                            "Settings::MappingDialog", [table, column](const QString& choose) {
                                const QPoint at = table->visualRect(table->model()->index(0, column)).center();
                                return readPopup([&] { emit table->customContextMenuRequested(at); }, choose);
                            }});
        }
        return list;
    }
};

TEST_P(ContextMenuSweep, EveryEntryTranslatedAndEveryCheckMarkASwitch)
{
    const QString language = QLatin1String(GetParam());
    startIn(language);
    std::vector<Window> windows = openEveryWindow();
    auto* mapping = dynamic_cast<Settings::MappingDialog*>(windows[1].widget.data());
    ASSERT_NE(mapping, nullptr);
    ASSERT_NE(stage(), nullptr);
    KX::Projectors* setup = mapping->projectors();
    ASSERT_NE(setup, nullptr);
    ASSERT_GE(setup->childCount(), 1u);
    // A bus with a mapping on the first projector, and one without.
    KX::ShowFileItem* show = controller->currentShow();
    ASSERT_NE(show, nullptr);
    KX::ShowFileItem* busses = show->firstChildOfType(KX::TypeId::ProjectionBusses);
    ASSERT_NE(busses, nullptr);
    while (busses->childCount() > 0)
        delete busses->takeChildAt(0);
    for (const char* name : {"Main", "Sat"}) {
        KX::ShowFileItem* bus = KX::ShowFileItem::create(KX::TypeId::ProjectionBus);
        bus->setName(name);
        busses->appendChild(bus);
    }
    auto* first = static_cast<KX::Projector*>(setup->child(0));
    if (!first->mappings()->findChild("Main")) {
        auto* region = new KX::ProjectionRegion;
        region->setName("Main");
        first->mappings()->appendChild(region);
    }
    if (KX::ShowFileItem* sat = first->mappings()->findChild("Sat"))
        delete first->mappings()->takeChild(sat);
    mapping->regions()->updateColumns();
    QCoreApplication::processEvents();

    for (const Site& site : sites(*mapping)) {
        SCOPED_TRACE(site.what);
        const std::vector<Entry> shown = site.open(QString());
        ASSERT_FALSE(shown.empty());
        // The same menu in the program's own language: the sources of the texts.
        for (QTranslator* t : {translators.program.get(), translators.toolkit.get()})
            if (t)
                QCoreApplication::removeTranslator(t);
        const std::vector<Entry> english = site.open(QString());
        for (QTranslator* t : {translators.toolkit.get(), translators.program.get()})
            if (t)
                QCoreApplication::installTranslator(t);
        ASSERT_EQ(english.size(), shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            const Entry& e = shown[i];
            SCOPED_TRACE(english[i].text.toStdString());
            if (language != QLatin1String("en") && (site.ownSubmenus || !e.nested)) {
                ASSERT_TRUE(translators.program);
                // Texts of the site's own class come from its context; entries it takes from
                // elsewhere (the catalogue's item kinds) must at least read otherwise.
                const QString translation =
                    translators.program->translate(site.context, english[i].text.toUtf8().constData());
                if (translation.isEmpty())
                    EXPECT_NE(e.text, english[i].text) << "untranslated";
                else
                    EXPECT_EQ(e.text, translation);
            }
            EXPECT_FALSE(e.submenu && e.checkable) << "a submenu title with a check mark";
            if (!e.checkable || e.submenu)
                continue;
            // Chosen, the mark turns over; chosen again, it is back.
            site.open(e.text);
            QCoreApplication::processEvents();
            const std::vector<Entry> after = site.open(QString());
            ASSERT_EQ(after.size(), shown.size());
            EXPECT_NE(after[i].checked, e.checked) << "a check mark no click changes";
            site.open(e.text);
            QCoreApplication::processEvents();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ContextMenuSweep, ::testing::Values("en", "de", "ko", "zh"));

} // namespace
} // namespace KXWindowsTest
