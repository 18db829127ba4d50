#pragma once

#include <QComboBox>
#include <QFrame>
#include <QStyledItemDelegate>
#include <QTimer>

class QLabel;

namespace KX {
class Projector;
} // namespace KX

namespace Settings {

class MappingDialog;

// The device chooser of a projector row, over the window's shared device list. While its list
// is open the window rescans the devices twice a second, so a device plugged in shows up.
class DeviceComboBox : public QComboBox
{
    Q_OBJECT

  public:
    DeviceComboBox(QWidget* parent, MappingDialog& dialog);

    void showPopup() override;
    void hidePopup() override;

  protected:
    // The wheel scrolls the projector list, never the device.
    void wheelEvent(QWheelEvent* event) override;

  private:
    MappingDialog& m_dialog;
    QTimer refreshTimer;
};

// The header of one projector row: its name and the chooser of its laser output device.
class MappingHeaderWidget : public QFrame
{
    Q_OBJECT

  public:
    MappingHeaderWidget(QWidget* parent, MappingDialog& dialog);

    void setProjector(KX::Projector* projector);
    KX::Projector* projector() const { return m_projector; }
    DeviceComboBox* deviceChooser() const { return comboBoxDevice; }

  private:
    // A device serves one projector: a projector that held the chosen one loses it.
    void comboDeviceChanged(int index);

    MappingDialog& m_dialog;
    KX::Projector* m_projector = nullptr;
    QLabel* labelProjector = nullptr;
    DeviceComboBox* comboBoxDevice = nullptr;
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
