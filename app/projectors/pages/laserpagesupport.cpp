/*
 * Finds the projector above and the lasers below a colour settings item, keeps a tab bar in step
 * with those lasers, and sorts model changes by what they touch. Items are cast only after their
 * type id is checked. Tab numbers equal child indexes, so a child of another class still takes a
 * tab, while lasersOf leaves it out.
 */
#include "app/projectors/pages/laserpagesupport.h"

#include "app/showtree/showfilemodel.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projector.h"

#include <QColor>
#include <QIcon>
#include <QTabBar>

namespace Settings {

KX::Projector* projectorOf(const KX::ShowFileItem* colorSettings)
{
    KX::ShowFileItem* parent = colorSettings ? colorSettings->parent() : nullptr;
    return parent && parent->typeId() == KX::Projector::kTypeId ? static_cast<KX::Projector*>(parent) : nullptr;
}

KX::LaserSettings* laserAt(const KX::ShowFileItem* colorSettings, int index)
{
    if (!colorSettings || index < 0 || unsigned(index) >= colorSettings->childCount())
        return nullptr;
    KX::ShowFileItem* child = colorSettings->child(unsigned(index));
    return child->typeId() == KX::LaserSettings::kTypeId ? static_cast<KX::LaserSettings*>(child) : nullptr;
}

std::vector<const KX::LaserSettings*> lasersOf(const KX::ShowFileItem* colorSettings)
{
    std::vector<const KX::LaserSettings*> lasers;
    // Null settings give an empty list. A skipped child shifts the later lasers, so a position in
    // the list need not be a child index.
    for (unsigned i = 0; colorSettings && i < colorSettings->childCount(); ++i)
        if (const KX::LaserSettings* laser = laserAt(colorSettings, int(i)))
            lasers.push_back(laser);
    return lasers;
}

void updateLaserTabBar(QTabBar* tabs, const KX::ShowFileItem* colorSettings, ShowFileModel* model,
                       bool connectionToolTips)
{
    if (!colorSettings)
        return;
    for (unsigned i = 0; i < colorSettings->childCount(); ++i) {
        KX::ShowFileItem* child = colorSettings->child(i);
        // One new tab is enough, as the earlier rounds have made sure of a tab for each lower
        // index.
        if (int(i) >= tabs->count())
            tabs->addTab(QString());
        const KX::LaserSettings* laser = laserAt(colorSettings, int(i));
        if (laser) {
            // The symbol in the laser's own colour tells the tabs apart at a glance. The tabs are
            // refreshed at every change of a laser, a curve drag included: rendered on a new colour only.
            const QVariant tint = QVariant::fromValue(laser->displayColor());
            // A new tab has no data and so differs from any colour: its icon is set on the first
            // pass.
            if (tabs->tabData(int(i)) != tint) {
                tabs->setTabIcon(int(i), QIcon(ShowFileModel::laserIcon(QColor::fromRgba(laser->displayColor()))));
                tabs->setTabData(int(i), tint);
            }
        } else {
            // Forgetting the tint makes a laser that later takes this index draw its icon again,
            // even in the same colour.
            tabs->setTabData(int(i), QVariant());
            if (model)
                tabs->setTabIcon(int(i), model->data(model->indexOfItem(child), Qt::DecorationRole).value<QIcon>());
        }
        tabs->setTabText(int(i), QString::fromStdString(child->name()));
        if (connectionToolTips) {
            const QString connection = laser ? QString::fromStdString(laser->label()) : QString();
            // A fixed pattern: the connection names come from the device.
            tabs->setTabToolTip(int(i), QStringLiteral("Connection: %1").arg(connection));
        }
    }
}

LaserChange laserChangeOf(const ShowFileModel* model, const KX::ShowFileItem* colorSettings,
                          const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!model || !colorSettings)
        return LaserChange::None;
    // The top left index is enough to find the parent, as all the items of one reported change
    // share it.
    const KX::ShowFileItem* item = model->itemFromIndexOrNull(topLeft);
    const KX::ShowFileItem* parent = item ? item->parent() : nullptr;
    if (!parent)
        return LaserChange::None;
    if (parent == colorSettings->parent()) {
        // With the settings at row 2, a change of rows 1 to 3 concerns them and one of rows 3 to 4
        // does not.
        const int row = int(colorSettings->index());
        return row >= topLeft.row() && row <= bottomRight.row() ? LaserChange::ColorSettings : LaserChange::None;
    }
    return parent == colorSettings ? LaserChange::Laser : LaserChange::None;
}

} // namespace Settings
