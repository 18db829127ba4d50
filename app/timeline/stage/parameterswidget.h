#pragma once

#include <QList>
#include <QWidget>

namespace KX {
class ShowFileItem;
} // namespace KX

class ShowFileModel;

namespace TimeLine {

// The base of the parameter panels of the timeline window. Each panel has a window title and a
// window icon, which the window shows on the panel's tab.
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

    KX::ShowFileItem* item() const { return m_item; }

    // The ordered new panels for a clip or an effect, without parent; empty for anything else.
    // The caller owns them. The panels read the playhead from the editor when it is a StageHost;
    // the kinds are looked up in ParameterPanels::standard().
    static QList<ParametersWidget*> createWidgets(KX::ShowFileItem* item, QWidget* editor, ShowFileModel* model);

  protected:
    KX::ShowFileItem* m_item = nullptr;
};

} // namespace TimeLine
