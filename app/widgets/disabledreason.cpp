#include "app/widgets/disabledreason.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// The tool tip QAction makes of its text when it was given none.
QString textToolTip(const QAction* action)
{
    QString text = action->text();
    text.remove(QStringLiteral("..."));
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

} // namespace

DisabledReason::DisabledReason(QAction* action, const char* context, const char* reason)
    : QObject(action), m_action(action), m_context(context), m_reason(reason)
{
    setObjectName(QStringLiteral("disabledReason"));
    connect(action, &QAction::changed, this, &DisabledReason::follow);
}

void DisabledReason::set(QAction* action, const char* context, const char* reason)
{
    if (!action)
        return;
    if (auto* former = action->findChild<DisabledReason*>(QStringLiteral("disabledReason"), Qt::FindDirectChildrenOnly)) {
        former->m_context = context;
        former->m_reason = reason;
        former->follow();
    } else {
        (new DisabledReason(action, context, reason))->follow();
    }
    for (QWidget* widget : action->associatedWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget))
            menu->setToolTipsVisible(true);
}

QString DisabledReason::of(const QAction* action)
{
    const auto* reason =
        action ? action->findChild<DisabledReason*>(QStringLiteral("disabledReason"), Qt::FindDirectChildrenOnly) : nullptr;
    return reason ? reason->translated() : QString();
}

QString DisabledReason::translated() const
{
    return QCoreApplication::translate(m_context, m_reason);
}

void DisabledReason::follow()
{
    // Setting the tool tip emits changed() again; an unchanged one does not. A tool tip that is
    // not the one last set here is the action's own (set or translated anew by its window).
    const QString current = m_action->toolTip();
    if (!m_showing || current != m_shown)
        m_ownToolTip = current == textToolTip(m_action) ? QString() : current;
    if (m_action->isEnabled()) {
        if (m_showing) {
            m_showing = false;
            m_action->setToolTip(m_ownToolTip);
        }
        return;
    }
    // A tool button's own tip names the command; the reason follows it.
    m_showing = true;
    m_shown = m_ownToolTip.isEmpty() ? translated() : m_ownToolTip + QLatin1Char('\n') + translated();
    m_action->setToolTip(m_shown);
}
