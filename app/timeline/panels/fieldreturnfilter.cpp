/*
 * Keeps Return and Enter in a panel's fields from triggering shortcuts. install() puts one shared
 * filter on the fields, and eventFilter() claims the ShortcutOverride that Qt sends before it
 * looks for a matching shortcut; other events pass through.
 */
#include "app/timeline/panels/fieldreturnfilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

namespace TimeLine {

void FieldReturnFilter::install(QWidget* panel)
{
    if (!panel)
        return;
    // One filter per panel, owned by it as a direct child. Finding it again lets install() be
    // repeated: Qt keeps a filter object only once per watched object.
    auto* filter = panel->findChild<FieldReturnFilter*>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new FieldReturnFilter(panel);
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        const auto* combo = qobject_cast<QComboBox*>(child);
        if (qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QLineEdit*>(child) ||
            qobject_cast<QTextEdit*>(child) || (combo && combo->isEditable()))
            child->installEventFilter(filter);
    }
}

bool FieldReturnFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Accepted, the key goes to the field as a key press instead of a shortcut.
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace TimeLine
