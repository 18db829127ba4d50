#pragma once

#include <QCoreApplication>
#include <QModelIndex>
#include <QObject>

class FilterProxyModel;
class QAction;
class QTableView;
class QWidget;
class ShowFileModel;

namespace KX {
class Layer;
class Sequence;
} // namespace KX

class ShellServices;

namespace AnimationEditor {

// The layers of the shown animation: the layer table, its visible and locked switches, the new
// layer dialog and the deletion of the selected layers. Its texts stay those of the window.
class AnimationEditorLayers : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(AnimationEditor::AnimationEditor)

  public:
    // The table and the two actions are the window's and outlive this; dialogs open over `window`.
    AnimationEditorLayers(ShellServices& services, QTableView& list, QAction& visibleAction,
                          QAction& lockedAction, QWidget& window);

    // The table sees the show through its own proxy, so that changes elsewhere in the tree do
    // not reach it.
    void attach(ShowFileModel* model);
    // The table lists the animation's layers, the first one current.
    void showLayersOf(KX::Sequence* animation);
    KX::Layer* currentLayer() const;

    // The current layer's switches follow it.
    void layerChanged();
    void layerVisibleToggled();
    void layerLockedToggled();
    // A click on the visible or locked icon of a row flips it.
    void layerClicked(const QModelIndex& index);
    void layerNew();
    // The selected layers and the objects drawn on them go, as one step.
    void deleteSelectedLayers();

  private:
    ShellServices& m_services;
    QTableView& m_list;
    QAction& m_visibleAction;
    QAction& m_lockedAction;
    QWidget& m_window;
    FilterProxyModel* m_proxy = nullptr;
};

} // namespace AnimationEditor
