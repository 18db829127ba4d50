/*
 * Keeps one settings page in the page area and decides when it is built, reloaded and deleted.
 * show() deletes the old page, takes the factory from the kind's table row and passes the new page
 * to install(), which stores it in m_page and puts it in the area's layout. A factory accepts one
 * type of engine object, answers null for anything else and connects the signals its page has to
 * the listener. watch() ties the page to the show model: a removal or reset deletes it, an undo or
 * redo reloads it. Call watch() before show(), because a factory receives the model known at that
 * moment.
 */
#include "app/projectors/pages/settingspagehost.h"

#include "app/projectors/pages/settingspage.h"
#include "app/projectors/pages/settingspageattenuation.h"
#include "app/projectors/pages/settingspagegeometry.h"
#include "app/projectors/pages/settingspagelistener.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/scannersettings.h"
#include "app/projectors/pages/settingspageprojector.h"
#include "app/projectors/pages/settingspageprojectorlaser.h"
#include "app/projectors/pages/settingspageprojectorlasers.h"
#include "app/projectors/pages/settingspageprojectorscanners.h"
#include "app/projectors/pages/settingspageprojectoruniverse.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/projectionregion.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QLayout>
#include <QUndoStack>
#include <QWidget>

namespace Settings {

namespace {

SettingsPage* makeGeometryPage(QWidget* parent, KX::ShowFileItem* item, SettingsPageListener& listener,
                               ShowFileModel*)
{
    // The static_cast below checks nothing itself, so the type id has to be tested first. Null
    // makes show() return false.
    if (!item || item->typeId() != int(KX::TypeId::ProjectionRegion))
        return nullptr;
    auto* page = new SettingsPageGeometry(parent, static_cast<KX::ProjectionRegion*>(item));
    // The page is the context object, so the connection ends with it. The lambda holds the
    // listener by reference, which therefore has to outlive the page.
    QObject::connect(page, &SettingsPageGeometry::geometryChanged, page,
                     [&listener](KX::ShowFileItem* edited) { listener.setSelectedItems(edited); });
    QObject::connect(page, &SettingsPageGeometry::cornerDragStarted, page, [&listener] { listener.gestureStarted(); });
    QObject::connect(page, &SettingsPageGeometry::cornerDragFinished, page, [&listener] {
        listener.gestureFinished(SettingsPageGeometry::cornerDragText().toStdString());
    });
    return page;
}

// The two laser pages hold the projector's colour settings and show test patterns.
template <class Page>
SettingsPage* makeLaserPage(QWidget* parent, KX::ShowFileItem* item, SettingsPageListener& listener,
                            ShowFileModel* model)
{
    if (!item || item->typeId() != int(KX::TypeId::ColorSettings))
        return nullptr;
    auto* page = new Page(parent, item, model);
    // The sequence lives only as long as this call, so the lambda must run inside the emit; a
    // queued connection would deliver a dead pointer.
    QObject::connect(page, &Page::testFrame, page,
                     [&listener](KX::Projector* pro, KX::Sequence* s, const std::string& bus, bool disableGeometry) {
                         listener.testFrame(pro, s, bus, disableGeometry);
                     });
    // What the page sent while it was built reached nobody yet.
    page->showInitialTestFrame();
    return page;
}

SettingsPage* makeAttenuationPage(QWidget* parent, KX::ShowFileItem* item, SettingsPageListener& listener,
                                  ShowFileModel* model)
{
    if (!item || item->typeId() != int(KX::TypeId::Attenuation))
        return nullptr;
    auto* page = new SettingsPageAttenuation(parent, static_cast<KX::Attenuation*>(item), model);
    QObject::connect(page, &SettingsPageAttenuation::testFrame, page,
                     [&listener](KX::Projector* pro, KX::Sequence* s, const std::string& bus, bool disableGeometry) {
                         listener.testFrame(pro, s, bus, disableGeometry);
                     });
    return page;
}

SettingsPage* makeScannerPage(QWidget* parent, KX::ShowFileItem* item, SettingsPageListener&, ShowFileModel*)
{
    if (!item || item->typeId() != int(KX::TypeId::ScannerSettings))
        return nullptr;
    return new SettingsPageProjectorScanners(parent, static_cast<KX::ScannerSettings*>(item));
}

SettingsPage* makeProjectorPage(QWidget* parent, KX::ShowFileItem* item, SettingsPageListener&, ShowFileModel* model)
{
    if (!item || item->typeId() != int(KX::TypeId::Projector))
        return nullptr;
    // Without a model there is no prompt either: the page then shows no messages and installs no
    // firmware, since that needs a Yes.
    return new SettingsPageProjector(parent, static_cast<KX::Projector*>(item), model ? model->prompt() : nullptr);
}

SettingsPage* makeUniversePage(QWidget* parent, KX::ShowFileItem* item, SettingsPageListener&, ShowFileModel* model)
{
    if (!item || item->typeId() != int(KX::TypeId::Universes))
        return nullptr;
    return new SettingsPageProjectorUniverse(parent, item, model);
}

} // namespace

// pageRow() indexes this array with the enum's value and does not compare the kind field, so a row
// out of order would open the wrong page: Curves is 3 and must be the fourth row. ColorMapping and
// Curves share a child type, so both edit the same object. A non-zero type id has to be the one
// its factory checks, or show() fails.
const std::array<SettingsPageHost::PageRow, PageKindCount>& SettingsPageHost::pageTable()
{
    namespace T = KX::TypeId;
    // In the order of PageKind. A page, once built, puts its factory into its row.
    static const std::array<PageRow, PageKindCount> rows = {{
        {PageKind::Geometry, 0, &makeGeometryPage},
        {PageKind::Attenuation, T::Attenuation, &makeAttenuationPage},
        {PageKind::ColorMapping, T::ColorSettings, &makeLaserPage<SettingsPageProjectorLasers>},
        {PageKind::Curves, T::ColorSettings, &makeLaserPage<SettingsPageProjectorLaser>},
        {PageKind::Scanning, T::ScannerSettings, &makeScannerPage},
        {PageKind::Universes, T::Universes, &makeUniversePage},
        {PageKind::Projector, 0, &makeProjectorPage},
    }};
    return rows;
}

const SettingsPageHost::PageRow& SettingsPageHost::pageRow(PageKind kind)
{
    return pageTable()[size_t(kind)];
}

bool SettingsPageHost::isBuilt(PageKind kind)
{
    return pageRow(kind).factory != nullptr;
}

KX::ShowFileItem* SettingsPageHost::projectorChild(PageKind kind, KX::ShowFileItem* projector)
{
    // The geometry row also holds type id 0, so without this test the last line would return the
    // projector for it.
    if (!projector || kind == PageKind::Geometry)
        return nullptr;
    const uint32_t type = pageRow(kind).childTypeId;
    return type == 0 ? projector : projector->firstChildOfType(type);
}

SettingsPageHost::SettingsPageHost(QWidget* area, SettingsPageListener& listener, QObject* parent)
    : QObject(parent), m_area(area), m_listener(listener)
{
}

SettingsPageHost::~SettingsPageHost()
{
    // The page is a child of the area, not of the host, and would otherwise stay behind.
    clear();
}

void SettingsPageHost::watch(ShowFileModel* model)
{
    // Must run while m_model is still the old model. The undo stack is an object of its own and
    // needs its own disconnect.
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
        if (QUndoStack* stack = m_model->undoStack(ShowFileModel::ProjectorsStack))
            disconnect(stack, nullptr, this, nullptr);
    }
    m_model = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &SettingsPageHost::rowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &SettingsPageHost::clear);
    connect(model, &ShowFileModel::undoExecuted, this, [this] { m_undoRunning = true; });
    if (QUndoStack* stack = model->undoStack(ShowFileModel::ProjectorsStack)) {
        // After the whole step (a macro's last command included), never in between.
        connect(stack, &QUndoStack::indexChanged, this, [this] {
            // indexChanged also fires when a new command is pushed. The flag is false then, so an
            // edit made on the page does not reload it.
            if (!m_undoRunning)
                return;
            m_undoRunning = false;
            if (m_page)
                m_page->reload();
        });
    }
}

KX::ShowFileItem* SettingsPageHost::currentItem() const
{
    return m_page ? m_page->settingsItem : nullptr;
}

void SettingsPageHost::clear()
{
    // Taken out of the member first: a page's destructor may call back into the window.
    SettingsPage* page = m_page;
    m_page = nullptr;
    delete page;
}

bool SettingsPageHost::show(PageKind kind, KX::ShowFileItem* object)
{
    clear();
    const Factory factory = pageRow(kind).factory;
    if (!object || !factory)
        return false;
    SettingsPage* page = factory(m_area, object, m_listener, m_model);
    // The factory refused the object's type. The old page is already gone, so the area stays
    // empty.
    if (!page)
        return false;
    install(page);
    return true;
}

void SettingsPageHost::install(SettingsPage* page)
{
    // Without this test clear() would delete the very page that is to be shown.
    if (page == m_page)
        return;
    clear();
    m_page = page;
    if (!page)
        return;
    page->show();
    if (QLayout* layout = m_area ? m_area->layout() : nullptr)
        layout->addWidget(page);
}

void SettingsPageHost::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    const KX::ShowFileItem* held = currentItem();
    if (!held || !m_model)
        return;
    const KX::ShowFileItem* folder = m_model->itemFromIndex(parent);
    for (int row = first; row <= last; ++row) {
        const KX::ShowFileItem* going = folder ? folder->child(unsigned(row)) : nullptr;
        // The page goes when its object is removed or anything above it is. With a scanner page
        // open for the projector in row 2, removing rows 1 to 3 finds that projector as an
        // ancestor at row 2 and clears the page while the items still exist.
        if (going && (going == held || going->isAncestorOf(held))) {
            clear();
            return;
        }
    }
}

} // namespace Settings
