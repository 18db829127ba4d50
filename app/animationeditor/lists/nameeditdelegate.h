#pragma once

#include <QStyledItemDelegate>

namespace AnimationEditor {

// The inline name editor the editor's list delegates share: a line editor placed to the right of
// the row number, so that the number stays visible while the name is typed. Rows whose edit
// value is not text are left to the base delegate.
class NameEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit NameEditDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // "%1 %2" with the row + 1 and the name, or the number alone for an unnamed item.
    static QString rowLabel(int row, const QString& name);

  public slots:
    void commitAndCloseEditor();

  protected:
    static bool editsName(const QModelIndex& index);
    // The palette group the row is painted in: disabled, active or inactive.
    static QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& option);
};

} // namespace AnimationEditor
