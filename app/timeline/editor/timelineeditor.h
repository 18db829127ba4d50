#pragma once

#include "app/shell/editorwindows.h"
#include "app/timeline/composition/compositioncontroller.h"
#include "app/timeline/composition/compositionwindow.h"
#include "app/timeline/composition/medialoader.h"
#include "app/timeline/editor/timelineeditorform.h"
#include "app/timeline/items/itemsviewhost.h"
#include "app/timeline/panels/panelhost.h"
#include "app/timeline/stage/stagehost.h"
#include "app/timeline/transport/transporthost.h"
#include "engine/output/playback/frameplayer.h"

#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QItemSelectionModel;
class QLabel;
class QShortcut;
class ShowFileModel;

class ShellServices;

namespace KX {
class ProjectorManager;
class Show;
class TransportClock;
} // namespace KX

namespace TimeLine {

class ClickableLabel;
class Collections;
class CompositionFiles;
class ParametersWidget;
class TimeCodeStatus;
class TimeLineScene;
class TimeLineScroll;
class TimelineOsc;
class TrackInfo;
class Transport;

// The application's main window: a composition laid out on tracks, played on the window's own
// clock and edited. It hosts the transport (the clock's listener) and the composition file
// operations, the items view with its track headers, the stage scene and view, the parameter
// panels of the current clip or effect and the source lists. Deleted when closed. Main thread
// only. Its sources are split by job: timelineeditor.cpp (construction, settings, panels),
// _transport, _lists, _files, _view and _media (collections, audio and media, the video export, drops of
// files onto the source lists).
class TimeLineEditor : public QMainWindow,
                       public TimeLineEditorWindow,
                       public TransportHost,
                       public CompositionWindow,
                       public CompositionController,
                       public ItemsViewHost,
                       public StageHost,
                       public PanelHost,
                       public MediaLoaderHost
{
    Q_OBJECT

  public:
    using PanelFactory = std::function<QList<ParametersWidget*>(KX::ShowFileItem* item)>;

    // The services are not owned; they outlive the window.
    explicit TimeLineEditor(ShellServices& services);
    ~TimeLineEditor() override;

    // Replaces the parameter panel factory (tests); the default is the panels' own.
    void setPanelFactory(PanelFactory factory) { m_panelFactory = std::move(factory); }

    // --- Members other parts use ---
    const TimeLineEditorForm& form() const { return m_form; }
    KX::TransportClock* clock() const { return m_clock.get(); }
    KX::FramePlayer& player() { return m_player; }
    TimeLineScene* scene() const { return m_scene; }
    TimeLineScroll* itemsView() const { return m_itemsView; }
    TrackInfo* trackInfo() const { return m_trackInfo; }
    Transport* transport() const { return m_transport.get(); }
    CompositionFiles* compositionFiles() const { return m_files.get(); }
    // The composition file's path; empty for one never saved.
    QString fileName() const;
    const QList<ParametersWidget*>& parameterPanels() const { return m_parameterPanels; }
    ClickableLabel* positionLabel() const { return m_positionLabel; }
    ClickableLabel* timeCodeLabel() const { return m_timeCodeLabel; }
    QLabel* messageLabel() const { return m_messageLabel; }
    const QList<QAction*>& recentFileActions() const { return m_recentFileActions; }
    QString titleName() const { return m_titleName; }
    KX::ShowFileItem* effectCatalogue() const { return m_effectCatalogue.get(); }
    TimelineOsc* timelineOsc() const override { return m_timelineOsc; }
    KX::TransportClock* transportClock() const override { return m_clock.get(); }
    QList<KX::ShowFileItem*> selectedBusses() const;

    // --- TimeLineEditorWindow (the rest are slots below) ---
    QWidget* widget() override { return this; }
    QMenu* editMenu() const override { return m_form.menuEdit; }
    QMenu* settingsMenu() const override { return m_form.menuSettings; }
    void suspendOutput() override;
    void resumeOutput() override;
    void restoreSelectedTrackItems() override;
    KX::ShowFileItem* currentShow() const override;
    // The items view's gesture and the panels' drags on the stage are given up.
    void endGesture() override;

    // --- TransportHost ---
    void clearCurrentItem() override;
    void movePlayhead(int64_t position) override;
    void playheadChanged(int64_t position) override;
    void repaintScene() override;

    // --- CompositionWindow ---
    void triggerStop() override;
    void endGestures() override { beginCommand(); }
    KX::Show* shownShow() const override;
    std::unique_ptr<KX::ShowFileItem> defaultAnimationCollection() override;
    std::unique_ptr<KX::ShowFileItem> defaultPatternCollection() override;
    void decodeShowMedia(KX::Show* show, const QString& baseFolder) override;

    // --- CompositionController ---
    bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask) override;
    KX::ShowFileItem* openItemFile(uint32_t kind, QString& path) override;
    std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& path) override;

    // --- MediaLoaderHost ---
    void holdTransport() override;
    KX::Act* shownAct() const override;
    void actLengthChanged() override;
    void soundTrackChanged() override;
    void setMediaBusy(bool busy) override;
    MediaLoader* mediaLoader() const { return m_mediaLoader.get(); }
    Collections* collections() const { return m_collections.get(); }

    // --- ItemsViewHost, StageHost and PanelHost ---
    KX::ProjectionBus* currentBus() const override;
    void showStatusMessage(const QString& text) override;
    void actShown(KX::Act* act) override;
    void updateScene() override;
    void clearSourceLists() override;
    KX::ShowFileItem* currentItem() const override { return m_currentItem; }
    void setViewSwitches(bool gridVisible, bool snapEnabled, bool spectrumVisible) override;
    int64_t playheadPosition() const override;
    int64_t snapTime(int64_t time) const override;
    int64_t widthToDuration(int pixels) const override;
    int64_t pickTolerance() const override;
    void seekPlayhead(int64_t time) const override;
    TimeLineScene* stageScene() const override { return m_scene; }
    void selectBus(KX::ShowFileItem* bus) override;
    void showMappingDialog(KX::ShowFileItem* projector) override;
    QAction* fullScreenAction() const override;
    KX::ProjectorManager* projectorManager() const override;
    std::vector<KX::ProjectionBus*> selectedProjectionBusses() const override;
    bool isSourceView(const QObject* source) const override;
    void editAnimationFrame(KX::ShowFileItem* frame) override;
    void editCue(KX::ShowFileItem* cue) override;

  public slots:
    // --- The window's own ---
    void closeTrig();
    void currentTrackItemChanged() override;
    void clearParameterPanels() override;
    void setTitleName(const QString& name) override;
    void setMessage(QString message);
    void help();
    void animationNew();
    void animationEdit(QModelIndex index);
    void animationDelete();
    void cueListNew();
    void cueListEdit(QModelIndex index);
    void updateCurrentBus();

    // --- Edit commands on the focused view (timelineeditor_edit.cpp) ---
    void editInsert();
    void editDelete();
    void editCut();
    void editCopy();
    void editPaste();
    void editClearSelection() override;
    void editSelectAll();
    void editInvertSelection();

    // --- Composition files ---
    void fileNew() override;
    bool fileSave();
    bool fileSave(bool ask);
    bool fileSaveAs();
    void fileOpen();
    void loadFile(QString openFileName) override;
    void patternSent(KX::Show* show, QString basePath);
    void setShow(KX::Show* show) override;
    void updateRecentFileActions() override;
    void openRecentFile();

    // --- View options, settings dialogs, screenshots, full screen ---
    void showSettings();
    void viewZoomIn();
    void viewZoomOut();
    void zoomInTracks();
    void zoomOutTracks();
    void showGrid();
    void snapToGrid();
    void showSpectrum();
    void timeCodeSettings();
    void applicationSettings();
    void exitFullScreenMode() override;
    void fullScreen(bool on);
    void screenShot();
    void screenShotSmall();
    void toggleExpand(QModelIndex index);

    // --- Collections, audio and media ---
    void animationsLoadCollection();
    void animationsSaveCollectionAs();
    void animationsSetToDefault();
    void animationsSetToVantorel();
    void animationsSaveAsDefault();
    void patternsLoadCollection();
    void patternsSaveCollectionAs();
    void patternsSetToDefault();
    void patternsSetToVantorel();
    void patternsSaveAsDefault();
    void animationLoad();
    void patternLoad();
    void patternSaveCurrentAs();
    void audioFileOpen();
    void mediaLoad();
    // Export > Video...: the open composition as an MP4 movie.
    void exportVideo();
    void mediaListContextMenu(const QPoint& point);

    void setModel(QAbstractItemModel* model) override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

  protected:
    bool event(QEvent* event) override;
    // The full-screen stage window's close leaves full screen instead.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The window's one command entry: every command of the window passes here before it runs.
    // This window's gestures end, then every other window's.
    void beginCommand();
    // The panels' drags on the stage (a key frame) are given up.
    void endPanelGestures();
    // Connects the action to the command through the command entry.
    void connectCommand(QAction* action, std::function<void()> command);
    // As connectCommand, for a command that acts on a selection or the clipboard: when it found
    // nothing to act on, the status line says so.
    void connectSelectionCommand(QAction* action, std::function<void()> command);
    // What such a command can change: the undo stacks, the clipboard, the lists' selections.
    std::vector<int> selectionCommandEffects() const;
    void buildStatusBar();
    void buildItemsView();
    void fillDockAndToolBarMenus();
    void wireActions();
    void buildRecentFilesMenu();
    void wireLists();
    void wireMedia();
    // The collection at a source list's root; null without a composition.
    KX::ShowFileItem* listRoot(const QAbstractItemView* list) const;
    // Inserts the loaded objects at one row of the list's collection, selecting each.
    void insertLoaded(QAbstractItemView* list, std::vector<KX::ShowFileItem*> objects, const QString& text,
                      const QString& baseFolder);
    // Drags of files onto the Animations and Patterns lists: taken as one undo step, or refused.
    bool filterSourceDrop(QObject* watched, QEvent* event);
    void disableUnbuiltActions();
    // The commands that open a window the controller does not have are disabled.
    void disableCommandsWithoutWindow();
    // The source list (animations, patterns, cue lists, media, busses) that has the focus; null
    // when none has it.
    QAbstractItemView* focusedSourceList() const;
    void removeSelectionOf(QAbstractItemView* view, int stack);
    // Select All or Invert Selection on the view that has the keyboard focus.
    void selectInFocusedView(bool invert);
    void restoreSettings();
    void saveSettings();
    // Widens the settings dock, docked or floating, until its content is shown whole; a dock
    // wide enough already is left as the user made it.
    void fitSettingsDock();
    ShowFileModel* showModel() const;
    KX::ShowFileItem* rootSection(uint32_t typeId) const;
    // The large screenshot's image: through an OpenGL framebuffer, else the raster painter.
    QImage renderStage(int side) const;

    ShellServices& m_services;

    TimeLineEditorForm m_form;
    ClickableLabel* m_positionLabel = nullptr;
    ClickableLabel* m_timeCodeLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
    QShortcut* m_deleteShortcut = nullptr;
    int m_clipboardChanges = 0;
    QString m_titleName;
    // The dock layout before full screen, put back when it is left.
    QByteArray m_layoutBeforeFullScreen;
    // No stored layout: the first show gives the settings dock the room of the widest panel.
    bool m_fitSettingsDockOnShow = false;
    QList<ParametersWidget*> m_parameterPanels;
    QList<QAction*> m_recentFileActions;
    std::unique_ptr<KX::ShowFileItem> m_effectCatalogue;
    KX::FramePlayer m_player;
    TimeLineScene* m_scene = nullptr;
    TimelineOsc* m_timelineOsc = nullptr;
    KX::ShowFileItem* m_currentItem = nullptr;
    TrackInfo* m_trackInfo = nullptr;
    TimeLineScroll* m_itemsView = nullptr;
    std::unique_ptr<KX::TransportClock> m_clock;
    // Where suspendOutput() stopped a playing transport, to play on from after wake.
    bool m_resumeAfterWake = false;
    int64_t m_resumePosition = 0;
    std::unique_ptr<TimeCodeStatus> m_timeCodeStatus;
    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<CompositionFiles> m_files;
    std::unique_ptr<Collections> m_collections;
    std::unique_ptr<MediaLoader> m_mediaLoader;
    // Operations processing events: the window is not closed meanwhile.
    int m_mediaBusy = 0;
    PanelFactory m_panelFactory;
};

// The program's timeline editor: a new window over the controller's services (they go with the
// window). Null while there is no controller.
TimeLineEditorWindow* createTimeLineEditor();

} // namespace TimeLine
