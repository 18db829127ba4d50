#include "app/projectors/mapping/projectorlistdelegate.h"

#include "app/projectors/mapping/mappingdialog.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace Settings {

namespace {

constexpr int RefreshIntervalMs = 500;
constexpr int TileMargin = 4;

// Light on the dark tiles; the window's transparent backgrounds would leave the chooser's text
// black on black.
const char* const HeaderStyle =
    "QLabel { color: white; }\n"
    "QComboBox { background: #404040; color: white; border: 1px solid #202020; border-radius: 3px; "
    "padding: 1px 4px; }\n"
    "QComboBox QAbstractItemView { background: #404040; color: white; "
    "selection-background-color: #703030; }\n";

KX::Projector* projectorAt(const QModelIndex& index)
{
    const auto* model = qobject_cast<const ShowFileModel*>(index.model());
    KX::ShowFileItem* item = model ? model->itemFromIndexOrNull(index) : nullptr;
    return item && item->typeId() == int(KX::TypeId::Projector) ? static_cast<KX::Projector*>(item) : nullptr;
}

} // namespace

// --- DeviceComboBox -------------------------------------------------------------------------

DeviceComboBox::DeviceComboBox(QWidget* parent, MappingDialog& dialog) : QComboBox(parent), m_dialog(dialog)
{
    connect(&refreshTimer, &QTimer::timeout, &m_dialog, &MappingDialog::updateDevicesList);
}

void DeviceComboBox::showPopup()
{
    m_dialog.updateDevicesList();
    refreshTimer.start(RefreshIntervalMs);
    QComboBox::showPopup();
}

void DeviceComboBox::hidePopup()
{
    refreshTimer.stop();
    QComboBox::hidePopup();
}

void DeviceComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

// --- MappingHeaderWidget --------------------------------------------------------------------

MappingHeaderWidget::MappingHeaderWidget(QWidget* parent, MappingDialog& dialog) : QFrame(parent), m_dialog(dialog)
{
    setStyleSheet(QString::fromLatin1(HeaderStyle));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    labelProjector = new QLabel(this);
    labelProjector->setObjectName(QStringLiteral("labelProjector"));
    // Names come from files: never read as rich text.
    labelProjector->setTextFormat(Qt::PlainText);
    QFont font = labelProjector->font();
    font.setPointSize(12);
    font.setBold(true);
    labelProjector->setFont(font);
    layout->addWidget(labelProjector);
    comboBoxDevice = new DeviceComboBox(this, dialog);
    comboBoxDevice->setObjectName(QStringLiteral("comboBoxDevice"));
    comboBoxDevice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    comboBoxDevice->setMinimumHeight(30);
    comboBoxDevice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    comboBoxDevice->setIconSize(QSize(32, 32));
    comboBoxDevice->setToolTip(tr("Device"));
    comboBoxDevice->setModel(dialog.devices());
    layout->addWidget(comboBoxDevice);
    layout->addStretch(1);
    connect(comboBoxDevice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MappingHeaderWidget::comboDeviceChanged);
}

void MappingHeaderWidget::setProjector(KX::Projector* projector)
{
    m_projector = projector;
    labelProjector->setText(projector ? QString::fromStdString(projector->pathName()) : QString());
    int row = 0;
    if (projector && !projector->deviceName().empty()) {
        const QModelIndexList found = comboBoxDevice->model()->match(
            comboBoxDevice->model()->index(1, 0), Qt::UserRole, QString::fromStdString(projector->deviceName()), 1,
            Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!found.isEmpty())
            row = found.first().row();
    }
    m_filling = true;
    comboBoxDevice->setCurrentIndex(row);
    m_filling = false;
}

void MappingHeaderWidget::comboDeviceChanged(int index)
{
    if (m_filling || !m_projector)
        return;
    if (index < 1) {
        m_projector->setDeviceName(std::string());
        return;
    }
    const std::string name = comboBoxDevice->itemData(index, Qt::UserRole).toString().toStdString();
    // Rows inserted above move the index without a new choice.
    if (name == m_projector->deviceName())
        return;
    if (KX::Projectors* setup = m_dialog.projectors()) {
        KX::Projector* holder = KX::ProjectorLookups::projectorForDevice(*setup, name);
        if (holder && holder != m_projector)
            holder->setDeviceName(std::string());
    }
    KX::Projector* projector = m_projector;
    projector->setDeviceName(name);
    m_dialog.showProjector(projector, true);
    m_dialog.updateDevicesList();
}

// --- ProjectorListDelegate ------------------------------------------------------------------

ProjectorListDelegate::ProjectorListDelegate(MappingDialog& dialog, QObject* parent)
    : QStyledItemDelegate(parent), m_dialog(dialog)
{
}

QWidget* ProjectorListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const
{
    auto* header = new MappingHeaderWidget(parent, m_dialog);
    header->setProjector(projectorAt(index));
    return header;
}

void ProjectorListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* header = qobject_cast<MappingHeaderWidget*>(editor))
        header->setProjector(projectorAt(index));
}

void ProjectorListDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // The header edits its projector itself.
}

void ProjectorListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    // Inside the row's tile, which the view draws around it.
    editor->setGeometry(option.rect.adjusted(TileMargin, TileMargin, -TileMargin, -TileMargin));
}

QSize ProjectorListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), RowHeight);
}

void ProjectorListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyleOptionViewItem tile(option);
    initStyleOption(&tile, index);
    tile.text.clear();
    tile.icon = QIcon();
    tile.features &= ~QStyleOptionViewItem::HasDecoration;
    QStyle* style = tile.widget ? tile.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &tile, painter, tile.widget);
}

} // namespace Settings
