/*
 * Shows each projector of a list as a header widget with its picture, name, page buttons and
 * device chooser. The delegate creates the header as the row's editor and fills it through
 * setProjector, which runs again whenever the view refreshes the editor. Edits go from the
 * header's handlers straight to the projector or the dialog, so nothing comes back through the
 * model. The m_filling flag keeps a refill from being taken for the user's input. The header holds
 * a plain pointer to its projector, so it has to be refilled before that projector goes away.
 */
#include "app/projectors/mapping/projectorlistdelegate.h"

#include "app/projectors/mapping/mappingdialog.h"
#include "app/projectors/mapping/mappingheadericons.h"
#include "app/projectors/mapping/projectorwidget.h"
#include "app/projectors/pages/settingspageprojector.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"

#include <QApplication>
#include <QStyle>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace Settings {

namespace {

// The pace at which the device list is updated while a chooser's popup is open.
constexpr int RefreshIntervalMs = 500;

const char* const ButtonStyle = "QToolButton { background: transparent; border: none; padding: 1px; }";

constexpr int TileMargin = 4;

// Light on the dark tiles; the window's transparent backgrounds would leave the chooser's text
// black on black.
const char* const HeaderStyle =
    "QFrame#MappingHeaderWidget { background: transparent; padding: 4px; padding-left: 0px; }\n"
    "QLabel, QLineEdit { background: transparent; }\n"
    "QLabel { color: white; }\n"
    "QComboBox { background: #404040; color: white; border: 1px solid #202020; border-radius: 3px; "
    "padding: 1px 4px; }\n"
    "QComboBox QAbstractItemView { background: #404040; color: white; "
    "selection-background-color: #703030; }\n";

// Null for an index of another model, such as a proxy's, and for an item that is no projector. The
// type is tested first because the cast itself is unchecked.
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
    // Only wired here; the timer runs between showPopup and hidePopup. The list is the dialog's,
    // so one update serves the choosers of all rows.
    connect(&refreshTimer, &QTimer::timeout, &m_dialog, &MappingDialog::updateDevicesList);
}

void DeviceComboBox::showPopup()
{
    // Updated before the popup opens, so that it opens with the current devices instead of
    // changing at the first tick half a second later.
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
    // Left to the parent, so the wheel scrolls the list of projectors. The base class would switch
    // the device of whichever row the pointer happens to be over.
    event->ignore();
}

void DeviceComboBox::setOwnerName(const QString& name)
{
    if (m_ownerName == name)
        return;
    m_ownerName = name;
    // The name decides which text paintEvent draws, so a change needs a repaint even when the
    // selected row stays the same.
    update();
}

// For a device assigned to this box's own projector the plain device text is enough; otherwise the
// item's own text is shown. With no current row the item data is invalid, and the base class's
// text is used.
QString DeviceComboBox::shownText() const
{
    const int row = currentIndex();
    const QVariant owner = itemData(row, MappingDialog::AssignedProjectorRole);
    if (owner.isValid() && owner.toString() == m_ownerName)
        return itemData(row, MappingDialog::DeviceTextRole).toString();
    return currentText();
}

void DeviceComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Replaced after initStyleOption, which fills in the item's own text. The popup still shows
    // that text, since only the closed box is painted here.
    option.currentText = shownText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// --- MappingHeaderWidget --------------------------------------------------------------------

MappingHeaderWidget::MappingHeaderWidget(QWidget* parent, MappingDialog& dialog) : QFrame(parent), m_dialog(dialog)
{
    setObjectName(QStringLiteral("MappingHeaderWidget"));
    resize(313, 120);
    setMinimumSize(200, 120);
    setMaximumWidth(361);
    setLineWidth(0);
    setStyleSheet(QString::fromLatin1(HeaderStyle));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    // The picture leaves room on its right already; the five buttons need the whole width that
    // is left in the list's 350 pixels.
    row->setContentsMargins(3, style()->pixelMetric(QStyle::PM_LayoutTopMargin), 0, 0);
    row->setSpacing(0);
    outer->addLayout(row);

    projectorWidget = new ProjectorWidget(this);
    projectorWidget->setObjectName(QStringLiteral("projectorWidget"));
    projectorWidget->setFixedSize(100, 100);
    projectorWidget->setStyleSheet(QStringLiteral("margin-bottom: 15 px;"));
    projectorWidget->setDialog(&dialog);
    row->addWidget(projectorWidget);

    auto* layout = new QVBoxLayout;
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 3, 0, 3);
    row->addLayout(layout);
    labelProjector = new QLabel(this);
    labelProjector->setObjectName(QStringLiteral("labelProjector"));
    // Names come from files: never read as rich text.
    labelProjector->setTextFormat(Qt::PlainText);
    labelProjector->setStyleSheet(QStringLiteral("margin-left: 1px;"));
    labelProjector->setFrameShape(QFrame::NoFrame);
    labelProjector->setLineWidth(0);
    QFont font = labelProjector->font();
    font.setPointSize(12);
    font.setWeight(75);
    labelProjector->setFont(font);
    layout->addWidget(labelProjector);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frame"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
    bar->setStyleSheet(QStringLiteral("QFrame#frame { border: 1px inset #606060; border-radius: 3px; padding: 0; "
                                      "background: rgba(53, 53, 64, 120); }"));
    auto* buttons = new QHBoxLayout(bar);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(2);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The button's checked state picks between the two pictures, so the handlers need not change
    // the icon.
    QIcon laser;
    laser.addFile(QStringLiteral(":/res/laser-off.svg"), QSize(), QIcon::Normal, QIcon::Off);
    laser.addFile(QStringLiteral(":/res/laser-y.svg"), QSize(), QIcon::Normal, QIcon::On);
    toolButton = addPageButton(buttons, "toolButton", tr("Enable Laser"), laser, QSize(32, 32));
    toolButton->setText(QStringLiteral("..."));
    toolButton->setCheckable(true);
    QToolButton* universes = addPageButton(buttons, "toolButtonUniverses", tr("DMX"),
                                           QIcon(QStringLiteral(":/res/universes.svg")), QSize(32, 32));
    // Their pictures are drawn from the projector's settings.
    toolButtonScanning = addPageButton(buttons, "toolButtonScanning", tr("Scanner Settings"), QIcon(), QSize(32, 32));
    toolButtonCurves = addPageButton(buttons, "toolButtonCurves", tr("Laser Curves"), QIcon(), QSize(64, 32));
    // Overrides the 32 x 32 that addPageButton sets. The picture is 64 x 32 and is shrunk in
    // proportion to 48 x 24, inside a button 64 pixels wide.
    toolButtonCurves->setIconSize(QSize(48, 32));
    toolButtonMapping = addPageButton(buttons, "toolButtonMapping", tr("Color Mapping"), QIcon(), QSize(64, 32));
    toolButtonMapping->setIconSize(QSize(48, 32));
    buttons->addStretch(1);
    layout->addWidget(bar);
    // Toggled is also emitted when setProjector sets the check mark, which is why enableLaser
    // looks at m_filling.
    connect(toolButton, &QToolButton::toggled, this, &MappingHeaderWidget::enableLaser);
    // On press, not click: the page shows while the button is still down.
    connect(universes, &QToolButton::pressed, this, [this] {
        if (m_projector)
            m_dialog.showUniverses(m_projector);
    });
    connect(toolButtonScanning, &QToolButton::pressed, this, [this] {
        if (m_projector)
            m_dialog.showScanning(m_projector);
    });
    connect(toolButtonCurves, &QToolButton::pressed, this, [this] {
        if (m_projector)
            m_dialog.showCurves(m_projector);
    });
    connect(toolButtonMapping, &QToolButton::pressed, this, [this] {
        if (m_projector)
            m_dialog.showColorMapping(m_projector);
    });

    comboBoxDevice = new DeviceComboBox(this, dialog);
    comboBoxDevice->setObjectName(QStringLiteral("comboBoxDevice"));
    comboBoxDevice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    comboBoxDevice->setMinimumHeight(30);
    comboBoxDevice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    comboBoxDevice->setIconSize(QSize(32, 32));
    comboBoxDevice->setToolTip(tr("Device"));
    // The choosers share the dialog's model, so an update of the device list reaches every row
    // without refilling the headers.
    comboBoxDevice->setModel(dialog.devices());
    layout->addWidget(comboBoxDevice);
    layout->addStretch(1);
    // Activated comes from a choice by the user only. Setting the row in setProjector does not
    // emit it, so a refill cannot write a device name back.
    connect(comboBoxDevice, qOverload<int>(&QComboBox::activated), this, &MappingHeaderWidget::comboDeviceChanged);
}

QToolButton* MappingHeaderWidget::addPageButton(QLayout* layout, const char* name, const QString& toolTip,
                                                const QIcon& icon, const QSize& size)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setStyleSheet(QString::fromLatin1(ButtonStyle));
    button->setToolTip(toolTip);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    // An invalid size leaves the button to the layout instead of fixing it.
    if (size.isValid())
        button->setFixedSize(size);
    layout->addWidget(button);
    return button;
}

void MappingHeaderWidget::enableLaser(bool on)
{
    // Three cases to ignore: the header is being filled, it has no projector, or the projector
    // already has this state, where setting it again would take the write lock for nothing.
    if (m_filling || !m_projector || m_projector->outputEnabled() == on)
        return;
    // The setter takes the tree's write lock: the output thread reads the flag under the read lock.
    m_projector->setOutputEnabled(on);
}

void MappingHeaderWidget::mousePressEvent(QMouseEvent* event)
{
    // The label is a direct child of this widget, so its geometry and the event's position are in
    // the same coordinates.
    if (m_projector && labelProjector->geometry().contains(event->pos()))
        m_dialog.showProjector(m_projector, false);
    // Ignored even when the label was hit, so the press goes on to the parent and the view can
    // handle it as a press on the row.
    event->ignore();
}

void MappingHeaderWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_projector || !labelProjector->geometry().contains(event->pos())) {
        event->ignore();
        return;
    }
    m_dialog.showProjector(m_projector, false);
    editName();
}

void MappingHeaderWidget::editName()
{
    // One editor at a time: a second call while it is open would lay another one over it.
    if (!m_projector || labelEditor)
        return;
    labelEditor = new QLineEdit(this);
    labelEditor->setFrame(false);
    labelEditor->setGeometry(labelProjector->geometry());
    labelEditor->setFont(labelProjector->font());
    labelEditor->setStyleSheet(QStringLiteral("margin-left: 2px;"));
    // The editor gets the bare name, while the label shows pathName; editing the label's text
    // would write that whole text into the name.
    labelEditor->setText(QString::fromStdString(m_projector->name()));
    // The editor's background is transparent, so the label's text would show through it.
    labelProjector->clear();
    labelEditor->show();
    labelEditor->setFocus();
    // Emitted on Enter and also when the focus is lost, so clicking elsewhere accepts the name as
    // well.
    connect(labelEditor, &QLineEdit::editingFinished, this, &MappingHeaderWidget::closeLabelEditor);
}

void MappingHeaderWidget::closeLabelEditor()
{
    if (!labelEditor)
        return;
    // The member is cleared first: a second editingFinished, such as the loss of focus after
    // Enter, then finds no editor and returns without renaming again.
    QLineEdit* editor = labelEditor;
    labelEditor = nullptr;
    editor->disconnect(this);
    // Deleted later and not at once, because this runs inside a signal of the editor itself. Its
    // text can still be read below.
    editor->deleteLater();
    // Blanks around the name are cut, so a name of blanks alone counts as empty.
    const std::string name = editor->text().trimmed().toStdString();
    // Renaming is a direct edit; an empty name keeps the old one.
    if (m_projector && !name.empty() && name != m_projector->name()) {
        m_projector->setName(name);
        // Offers to write the new name into the device's own label.
        SettingsPageProjector::updateDeviceLabel(this, m_projector, &m_dialog.prompt());
    }
    // editName emptied the label, so the text is put back whether or not the name has changed.
    if (m_projector)
        labelProjector->setText(QString::fromStdString(m_projector->pathName()));
}

// Fills the whole header from the projector and may be called any number of times. Null empties
// the name, selects row 0 and takes the check mark off, and the handlers then do nothing.
void MappingHeaderWidget::setProjector(KX::Projector* projector)
{
    m_projector = projector;
    labelProjector->setText(projector ? QString::fromStdString(projector->pathName()) : QString());
    // Drawn again at every refresh from the projector: they follow its settings.
    KX::ColorSettings* lasers = projector ? projector->colorSettings() : nullptr;
    toolButtonCurves->setIcon(QIcon(QPixmap::fromImage(curvesIcon(lasers))));
    toolButtonMapping->setIcon(QIcon(QPixmap::fromImage(colorMappingIcon(lasers))));
    toolButtonScanning->setIcon(
        QIcon(QPixmap::fromImage(scanningIcon(projector ? projector->scannerSettings() : nullptr))));
    projectorWidget->setProjector(projector);
    // By the stored bytes: two names that are no UTF-8 may decode alike.
    const QByteArray name = projector ? QByteArray::fromStdString(projector->deviceName()) : QByteArray();
    // Row 0 stands for no device, so the search starts at 1 and 0 can also mean not found.
    const auto rowOf = [&] {
        for (int r = 1; r < comboBoxDevice->count(); ++r) {
            if (comboBoxDevice->itemData(r, MappingDialog::DeviceNameRole).toByteArray() == name)
                return r;
        }
        return 0;
    };
    int row = name.isEmpty() ? 0 : rowOf();
    // A new projector brings a virtual laser the list has not seen yet.
    if (!name.isEmpty() && row == 0) {
        // The list is updated and searched once more. If the device is still missing, the chooser
        // shows row 0 but the projector keeps its device name, as nothing is written back from
        // here.
        m_dialog.updateDevicesList();
        row = rowOf();
    }
    // Covers setChecked below, which emits toggled when the state differs from the one shown for
    // the previous projector.
    m_filling = true;
    comboBoxDevice->setOwnerName(projector ? QString::fromStdString(projector->name()) : QString());
    comboBoxDevice->setCurrentIndex(row);
    toolButton->setChecked(projector && projector->outputEnabled());
    m_filling = false;
}

void MappingHeaderWidget::comboDeviceChanged(int index)
{
    if (m_filling || !m_projector)
        return;
    // Row 0, or no row at all, takes the device away from the projector.
    if (index < 1) {
        m_projector->setDeviceName(std::string());
        return;
    }
    const std::string name = comboBoxDevice->itemData(index, MappingDialog::DeviceNameRole).toByteArray().toStdString();
    // Choosing the device it already has changes nothing.
    if (name == m_projector->deviceName())
        return;
    // A device belongs to one projector at a time. The present holder gives it up before the new
    // one gets it, so the two never carry the same device name in between.
    if (KX::Projectors* setup = m_dialog.projectors()) {
        KX::Projector* holder = KX::ProjectorLookups::projectorForDevice(*setup, name);
        if (holder && holder != m_projector)
            holder->setDeviceName(std::string());
    }
    // Kept in a local, so the device and the page go to the same projector even if a call in
    // between refills this header.
    KX::Projector* projector = m_projector;
    projector->setDeviceName(name);
    m_dialog.showProjector(projector, true);
    // Comes after both names have changed, because the list's entries carry the projector that a
    // device is assigned to, and shownText compares against it.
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
    // The header is filled at once, so it has its content before the view first asks for
    // setEditorData. An index without a projector gives an empty header.
    auto* header = new MappingHeaderWidget(parent, m_dialog);
    header->setProjector(projectorAt(index));
    return header;
}

// The view calls this for an open editor when the row's data changes, which is how names, icons
// and device follow the projector.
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
    // The width is the base class's; the height is fixed, since the row has to hold the header
    // widget and not a line of text.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), RowHeight);
}

// Draws only the row's tile, with its selected or hovered look. Name and icon are left out because
// the header lies on top with a transparent background, and they would show through.
void ProjectorListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyleOptionViewItem tile(option);
    initStyleOption(&tile, index);
    // Cleared after initStyleOption, which would fill the text and icon in again from the model.
    // Without the decoration flag the style reserves no room for an icon.
    tile.text.clear();
    tile.icon = QIcon();
    tile.features &= ~QStyleOptionViewItem::HasDecoration;
    QStyle* style = tile.widget ? tile.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &tile, painter, tile.widget);
}

} // namespace Settings
