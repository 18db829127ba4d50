/*
 * Gives list rows an inline line editor for their names and writes the typed text back to the
 * model's edit role. The view calls createEditor, setEditorData and updateEditorGeometry to open
 * an editor, and commitAndCloseEditor leads it to setModelData at the end. Each of these overrides
 * asks editsName first, so a row goes either wholly through the name editor or wholly through the
 * base delegate.
 */
#include "app/animationeditor/lists/nameeditdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/model/showfileitem.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace AnimationEditor {

bool NameEditDelegate::editsName(const QModelIndex& index)
{
    return index.data(Qt::EditRole).canConvert<QString>();
}

QPalette::ColorGroup NameEditDelegate::colourGroup(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

QString NameEditDelegate::rowLabel(int row, const QString& name)
{
    return name.isEmpty() ? QStringLiteral("%1").arg(row + 1)
                          : QStringLiteral("%1 %2").arg(row + 1).arg(name);
}

QWidget* NameEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (!editsName(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QLineEdit(parent);
    // Qt raises editingFinished on Return and on loss of focus, so clicking elsewhere stores the
    // name too.
    connect(editor, &QLineEdit::editingFinished, this, &NameEditDelegate::commitAndCloseEditor);
    return editor;
}

void NameEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !editsName(index)) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // The view fills an open editor again on every change of its row: typing is kept.
    FieldRefresh::setText(line, index.data(Qt::EditRole).toString());
}

void NameEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !editsName(index)) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, line->text(), Qt::EditRole);
}

void NameEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!qobject_cast<QLineEdit*>(editor) || !editsName(index)) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    int row = index.row();
    // The item's own index wins over the view row, because the two differ when a proxy sorts or
    // filters the rows.
    if (auto* item = index.data(Qt::UserRole).value<KX::ShowFileItem*>())
        row = int(item->index());
    const QFont font = editor->parentWidget() ? editor->parentWidget()->font() : editor->font();
    const int tw = QFontMetrics(font)
                       .boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, QString::number(row + 1))
                       .width();
    editor->move(option.rect.left() + tw + 3, option.rect.top() + 2);
    // With a cell 200 wide and a number 14 wide, the editor starts 17 pixels in and is 182 wide.
    // The lower bound of 0 covers cells narrower than their number.
    editor->setFixedSize(std::max(0, option.rect.width() - tw - 4), 20);
}

void NameEditDelegate::commitAndCloseEditor()
{
    // The editor is known only as the signal's sender, so a direct call of this slot does nothing.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    // The commit comes first, since closing makes the view give up the editor that holds the text.
    emit commitData(editor);
    emit closeEditor(editor);
}

} // namespace AnimationEditor
