#pragma once

#include <QComboBox>
#include <QFrame>
#include <QStyledItemDelegate>
#include <QTimer>

class QLabel;
class QLineEdit;
class QToolButton;

namespace KX {
class Projector;
} // namespace KX

namespace Settings {

class MappingDialog;

// The device chooser of a projector row, over the window's shared device list. While its list
// is open the window rescans the devices twice a second, so a device plugged in shows up.
// Closed, it leaves out the "[Assigned to …]" that names its own projector: the row says whose
// chooser it is, and the suffix would not fit.
class DeviceComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString shownText READ shownText)

  public:
    DeviceComboBox(QWidget* parent, MappingDialog& dialog);

    void showPopup() override;
    void hidePopup() override;

    // The name of the projector whose chooser this is.
    void setOwnerName(const QString& name);
    // The text the closed chooser shows.
    QString shownText() const;

  protected:
    // The wheel scrolls the projector list, never the device.
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    MappingDialog& m_dialog;
    QTimer refreshTimer;
    QString m_ownerName;
};

class ProjectorWidget;

// The header of one projector row: the projector's picture (live output while it runs, test
// frame while held), its name, the output switch and the page buttons whose pictures summarise
// its settings, and the chooser of its laser output device.
class MappingHeaderWidget : public QFrame
{
    Q_OBJECT

  public:
    MappingHeaderWidget(QWidget* parent, MappingDialog& dialog);

    void setProjector(KX::Projector* projector);
    KX::Projector* projector() const { return m_projector; }
    DeviceComboBox* deviceChooser() const { return comboBoxDevice; }
    QToolButton* laserButton() const { return toolButton; }
    ProjectorWidget* picture() const { return projectorWidget; }
    QToolButton* scanningButton() const { return toolButtonScanning; }
    QToolButton* curvesButton() const { return toolButtonCurves; }
    QToolButton* mappingButton() const { return toolButtonMapping; }
    QLineEdit* nameEditor() const { return labelEditor; }

    // Direct edits of the projector, no undo step.
    void enableLaser(bool on);
    // Opens the in-place name editor over the label.
    void editName();
    void closeLabelEditor();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // A device serves one projector: a projector that held the chosen one loses it. Reached
    // only by the user's choice, never by the list changing under the chooser.
    void comboDeviceChanged(int index);
    QToolButton* addPageButton(QLayout* layout, const char* name, const QString& toolTip, const QIcon& icon,
                               const QSize& size);

    MappingDialog& m_dialog;
    KX::Projector* m_projector = nullptr;
    ProjectorWidget* projectorWidget = nullptr;
    QLabel* labelProjector = nullptr;
    QToolButton* toolButtonScanning = nullptr;
    QToolButton* toolButtonCurves = nullptr;
    QToolButton* toolButtonMapping = nullptr;
    DeviceComboBox* comboBoxDevice = nullptr;
    QToolButton* toolButton = nullptr;
    QLineEdit* labelEditor = nullptr;
    // Set while the header shows its projector's device: that is no choice of the user's.
    bool m_filling = false;
};

// Keeps a header open on every projector row; rows are as high as the mapping table's rows.
class ProjectorListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    ProjectorListDelegate(MappingDialog& dialog, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Only the row's tile: the header shows the name.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int RowHeight = 120;

  private:
    MappingDialog& m_dialog;
};

} // namespace Settings
