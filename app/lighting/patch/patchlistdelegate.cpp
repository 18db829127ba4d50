/*
 * Draws and edits the rows of a list whose model hands out show file items under Qt::UserRole.
 * Painting replaces the model's text with entryText, and editing lays a line edit over the address
 * part of that text. Painting and the editor methods look up the patch entry behind the index and
 * leave the work to QStyledItemDelegate when there is none. Entries count addresses from 0 and the
 * user from 1, so setEditorData adds one and setModelData takes it off again.
 */
#include "app/lighting/patch/patchlistdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "engine/lighting/patchentry.h"

#include <QApplication>
#include <QIntValidator>
#include <QLineEdit>
#include <QPainter>

namespace {

// Null both for a row that carries no item and for an item of another type, so callers need a
// single test.
KX::Lighting::PatchEntry* entryOf(const QModelIndex& index)
{
    const QVariant data = index.data(Qt::UserRole);
    if (!data.canConvert<KX::ShowFileItem*>())
        return nullptr;
    return dynamic_cast<KX::Lighting::PatchEntry*>(data.value<KX::ShowFileItem*>());
}

bool carriesItem(const QModelIndex& index)
{
    return index.data(Qt::UserRole).canConvert<KX::ShowFileItem*>();
}

// The editor operations know the row by its edit text first, then take the entry.
KX::Lighting::PatchEntry* editedEntry(const QModelIndex& index)
{
    return index.data(Qt::EditRole).canConvert<QString>() ? entryOf(index) : nullptr;
}

} // namespace

QString PatchListDelegate::entryText(const QModelIndex& index)
{
    const KX::Lighting::PatchEntry* entry = entryOf(index);
    if (!entry)
        return QString();
    // An entry at address 0 with 4 channels reads "1 - 4": the last address is address + count, as
    // counting from 1 cancels the - 1 of an inclusive end.
    return tr("%1 @ %2 - %3")
        .arg(QString::fromStdString(entry->fixtureName()))
        .arg(qint64(entry->address()) + 1)
        .arg(qint64(entry->address()) + entry->channelCount());
}

void PatchListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!carriesItem(index) || !entryOf(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (!index.isValid())
        return;
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    // Has to follow initStyleOption, which fills the text from the model and would overwrite this
    // one.
    copy.text = entryText(index);
    QStyle* style = copy.widget ? copy.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &copy, painter, copy.widget);
}

QSize PatchListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Holds for a row with any show file item. The 40 pixels leave 10 above and below the 20-pixel
    // editor of updateEditorGeometry.
    if (carriesItem(index))
        return QSize(100, 40);
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget* PatchListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (!editedEntry(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QLineEdit(parent);
    // The editor owns the validator, so both go together.
    editor->setValidator(new QIntValidator(1, 512, editor));
    connect(editor, &QLineEdit::editingFinished, this, &PatchListDelegate::commitAndCloseEditor);
    return editor;
}

void PatchListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const KX::Lighting::PatchEntry* entry = editedEntry(index);
    if (!entry) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    // The same lead as in entryText, measured to place the editor right behind it; the two formats
    // have to change together. With a lead of 80 pixels in a row 300 wide the editor starts at 84
    // and is 208 wide, which leaves 8 pixels at the right.
    const QString lead = QStringLiteral("%1 @ ").arg(QString::fromStdString(entry->fixtureName()));
    const QFont font = editor->parentWidget() ? editor->parentWidget()->font() : editor->font();
    const int w = QFontMetrics(font).boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, lead).width();
    editor->move(option.rect.left() + w + 4, option.rect.top() + 10);
    editor->setFixedSize(option.rect.width() - w - 12, 20);
}

void PatchListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const KX::Lighting::PatchEntry* entry = editedEntry(index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!entry || !line) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    line->setText(QString::number(qint64(entry->address()) + 1));
}

void PatchListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    KX::Lighting::PatchEntry* entry = editedEntry(index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!entry || !line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    bool ok = false;
    const int shown = line->text().toInt(&ok);
    // The validator lets only 1..512 finish an edit; a focus change may still bring anything.
    if (!ok || shown < 1 || shown > 512)
        return;
    entry->setAddress(shown - 1);
    entry->changed();
}

void PatchListDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QLineEdit*>(sender());
    if (!editor)
        return;
    // The commit comes first: it makes the view call setModelData, which still reads the text from
    // the open editor.
    emit commitData(editor);
    emit closeEditor(editor);
}
