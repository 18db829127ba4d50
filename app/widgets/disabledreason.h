#pragma once

#include <QObject>
#include <QString>

class QAction;

// Tells on a disabled action why it is off: while the action is disabled its tool tip is the
// reason (after the tool tip it has of its own, if any), shown in its menus too (they show tool
// tips from then on); when it is enabled again it gets back its own tool tip. The reason is a source text of `context`, marked with
// QT_TRANSLATE_NOOP, translated each time it is shown. Lives as a child of the action.
class DisabledReason : public QObject
{
    Q_OBJECT

  public:
    // Place the action in its menus first. Setting a reason again replaces the former one.
    static void set(QAction* action, const char* context, const char* reason);
    // The reason set on the action, translated; empty when none.
    static QString of(const QAction* action);

  private:
    DisabledReason(QAction* action, const char* context, const char* reason);
    void follow();
    QString translated() const;

    QAction* m_action;
    const char* m_context;
    const char* m_reason;
    // The tool tip the action has of its own; empty when it has none but its text.
    QString m_ownToolTip;
    // The tool tip set here while the action is disabled.
    QString m_shown;
    bool m_showing = false;
};
