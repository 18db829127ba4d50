#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

#include <memory>

namespace KX {
class ShowFileItem;
} // namespace KX

class QAbstractItemModel;
class QComboBox;
class QString;
class ShowFileModel;

namespace TimeLine {

class PanelHost;

// Sets a panel's updating flag for a scope and clears it at the end, whichever way the scope is
// left; a panel that starts out updating is live after its first fill. Scopes do not nest.
class UpdatingScope
{
  public:
    explicit UpdatingScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~UpdatingScope() { m_flag = false; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

  private:
    bool& m_flag;
};

// The base of the parameter panels of the timeline window. Each panel has a window title and a
// window icon, which the window shows on the panel's tab. Main thread only.
class ParametersWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit ParametersWidget(QWidget* parent = nullptr);

    // Fills the panel from the item.
    virtual void setItem(KX::ShowFileItem* item);
    // Fills it again from the current item.
    virtual void refresh();
    // Follows a new playhead position, which the panel reads itself.
    virtual void playheadChanged();
    // Gives up a drag the panel runs on the window's stage, putting back what it changed; the
    // window calls it before a command and on Stop.
    virtual void endGesture() {}

    KX::ShowFileItem* item() const { return m_item; }

    // The ordered new panels for a clip or an effect, without parent; empty for anything else.
    // The caller owns them. The kind's panel (ParameterPanels::standard()), one per parameter
    // child in child order, and the time panel last.
    static QList<ParametersWidget*> createWidgets(KX::ShowFileItem* item, const PanelHost* editor,
                                                  ShowFileModel* model);
    // The widest minimum width of the panels createWidgets can make (each kind's panel, the
    // parameter editor and the time panel), measured on panels made and deleted for it: the room
    // the window gives its panels before any item is chosen.
    static int widestPanelWidth(const PanelHost* editor, ShowFileModel* model);

  protected:
    // Records the change of `item` since `before` (its clone taken before the change) as one
    // undo step; the model takes the clone over. Without a model or a clone, or when the item
    // writes the same bytes as the clone, nothing is recorded (the clone goes).
    static void commitChange(ShowFileModel* model, std::unique_ptr<KX::ShowFileItem>& before,
                             KX::ShowFileItem* item, const QString& text);

    // While rows of the model come or go, the panel's lists over it move their current rows by
    // themselves, which is no choice of the user's: their signals are held until the rows are in
    // place, and the panel is filled again from its item once the change is over.
    void holdListsWhileRowsChange(QAbstractItemModel* model);

    KX::ShowFileItem* m_item = nullptr;

  private:
    template <class Done> void holdListsUntil(QAbstractItemModel* model, Done done);

    int m_rowChanges = 0;
    QList<QPair<QComboBox*, bool>> m_heldLists;
};

} // namespace TimeLine
