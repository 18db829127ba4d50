#pragma once

#include <QStyledItemDelegate>

// Rows of the patch list: "fixture @ first - last" address, counted from 1; the start address is
// typed in place. A typed address goes into the entry directly, with no undo step.
class PatchListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit PatchListDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The row's text for a patch entry.
    static QString entryText(const QModelIndex& index);

  private slots:
    void commitAndCloseEditor();
};
