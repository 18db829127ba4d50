// The projector setup window's list of laser output devices, shared by the device choosers of
// every projector row.

#include "app/projectors/mapping/mappingdialog.h"

#include "app/shell/shellservices.h"
#include "app/showtree/storedtext.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/projector/projector.h"

#include <QIcon>
#include <QStandardItemModel>

#include <algorithm>
#include <string>
#include <vector>

namespace Settings {

namespace {

std::vector<const KX::Projector*> projectorsOf(const KX::Projectors* document)
{
    std::vector<const KX::Projector*> list;
    if (!document)
        return list;
    for (const KX::ShowFileItem* child : document->children()) {
        if (child->typeId() == int(KX::TypeId::Projector))
            list.push_back(static_cast<const KX::Projector*>(child));
    }
    return list;
}

} // namespace

void MappingDialog::updateDevicesList()
{
    // The choosers react to the model's changes and may ask again meanwhile.
    if (updatingDevices)
        return;
    updatingDevices = true;
    m_services.updateDevices();

    KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
    const std::vector<const KX::Projector*> assigned = projectorsOf(projectors());

    // Registered devices, and those a projector names while they are not connected.
    std::vector<std::string> names;
    if (registry) {
        for (KX::LaserDevice* device : registry->laserDevices())
            names.push_back(device->name());
    }
    std::sort(names.begin(), names.end());
    for (const KX::Projector* projector : assigned) {
        const std::string& name = projector->deviceName();
        const auto at = std::lower_bound(names.begin(), names.end(), name);
        if (!name.empty() && (at == names.end() || *at != name))
            names.insert(at, name);
    }

    // Rows stay sorted by name, so a row's position is the name's place among the known ones.
    // Compared as the bytes they are: a name that is no UTF-8 would not decode back to itself.
    std::vector<std::string> known;
    for (int row = 0; row < deviceModel->rowCount(); ++row)
        known.push_back(deviceModel->item(row)->data(DeviceNameRole).toByteArray().toStdString());

    // A row whose device is gone and no projector names any more says so too.
    for (size_t row = 1; row < known.size(); ++row) {
        if (!std::binary_search(names.begin(), names.end(), known[row])) {
            QStandardItem* item = deviceModel->item(int(row));
            const QString text = StoredText::shown(known[row]);
            item->setIcon(QIcon(QStringLiteral(":/res/isp-r.svg")));
            item->setText(text);
            item->setToolTip(text.toHtmlEscaped());
        }
    }

    for (const std::string& name : names) {
        KX::LaserDevice* device = registry ? registry->findLaserDevice(name) : nullptr;
        std::string label;
        if (device)
            device->readLabel(label);
        const auto user = std::find_if(assigned.begin(), assigned.end(),
                                       [&](const KX::Projector* p) { return p->deviceName() == name; });
        QString text = StoredText::shown(name);
        if (!label.empty())
            text += QStringLiteral(" (") + StoredText::shown(label) + QStringLiteral(")");
        const QString deviceText = text;
        const QString userName = user != assigned.end() ? QString::fromStdString((*user)->name()) : QString();
        if (user != assigned.end())
            text += tr(" [Assigned to %1]").arg(userName);

        const auto at = std::lower_bound(known.begin(), known.end(), name);
        const int row = int(at - known.begin());
        if (at == known.end() || *at != name) {
            known.insert(at, name);
            auto* item = new QStandardItem(text);
            item->setData(QString::fromStdString(name), Qt::UserRole);
            item->setData(QByteArray::fromStdString(name), DeviceNameRole);
            deviceModel->insertRow(row, item);
        }
        QStandardItem* item = deviceModel->item(row);
        const bool ready = device && device->isConnected();
        item->setIcon(QIcon(ready ? QStringLiteral(":/res/isp-g.svg") : QStringLiteral(":/res/isp-r.svg")));
        item->setText(text);
        item->setData(deviceText, DeviceTextRole);
        item->setData(user != assigned.end() ? QVariant(userName) : QVariant(), AssignedProjectorRole);
        // Names and labels come from devices and files: never read as rich text.
        item->setToolTip(text.toHtmlEscaped());
    }
    updatingDevices = false;
}

} // namespace Settings
