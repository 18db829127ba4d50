#pragma once

#include "app/animationeditor/animationeditorfiles.h"
#include "app/animationeditor/editortoolhost.h"
#include "app/animationeditor/editorwindowform.h"
#include "app/animationeditor/objectoperations.h"
#include "app/animationeditor/selectionsession.h"
#include "app/animationeditor/tools/selectionframe.h"
#include "app/animationeditor/view/editorhost.h"
#include "app/animationeditor/view/toolid.h"
#include "app/animationeditor/widgets/colorpanelhost.h"
#include "app/showtree/heldedit.h"
#include "app/showtree/statusmessagesink.h"
#include "app/shell/editorwindows.h"
#include "engine/geometry/text/texttemplate.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QRectF>

#include <map>
#include <memory>
#include <vector>

class FilterProxyModel;
class QAbstractItemView;
class QActionGroup;
class QItemSelection;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QLabel;
class QMenu;
class QPrinter;
class QShortcut;
class UserPrompt;
class QSize;
class ShellServices;

namespace KX {
class ColorOperation;
class ColorPalette;
class Gradient;
class GradientFill;
class PaletteColor;
class GradientCollection;
class Sequence;
class LaserObject;
class Path;
class ShowFileItem;
class VectorObject;
class WarpFunction;
} // namespace KX

namespace AnimationEditor {

class AnimationEditorItemView;
class AnimationEditorLayers;
class BlankingItem;
class ColorPanel;
class PathObject;

using TextOptions = KX::TextOptions;

// A custom grid entry is named one way when the window is built, another when its step is
// restored from the settings and a third after the user entered it.
enum class GridEntryNaming { Built, Restored, Entered };
// The text of grid entry `index` with `step`, translated.
QString gridEntryText(int index, int step, GridEntryNaming naming);

// The window in which the user draws the frames of the show's animations. It is also the editing
// context that the scene, the view and the item view ask (EditorHost); the tools see it through
// the EditorToolHost it owns. It owns the selection session, the object operations, the layers
// and the file commands and wires its actions to them; drawing tools, palettes, gradients and the
// background image are its own.
class AnimationEditor : public QMainWindow,
                        public ::AnimationEditorWindow,
                        public EditorHost,
                        public ColorPanelHost,
                        public SelectionFrameHost,
                        public StatusMessageSink
{
    Q_OBJECT

  public:
    // The services are not owned, and outlive the window.
    explicit AnimationEditor(ShellServices& services, QWidget* parent = nullptr);
    ~AnimationEditor() override;

    // --- Shell interface ---
    QWidget* widget() override { return this; }
    QMenu* editMenu() const override { return ui.menuEdit; }
    void fileNew() override;
    void openSequence(const QModelIndex& index) override;
    // The index of `item` in the model `list` shows (the show model or a proxy of it).
    QModelIndex listIndexOf(const QAbstractItemView* list, KX::ShowFileItem* item) const;

    // --- Editing context (EditorHost) ---
    ShowFileModel* showModel() const override;
    KX::Frame* currentFrame() const override;
    KX::Layer* currentLayer() const override;
    Tool* currentTool() const override { return m_currentTool; }
    // The window's command entry runs this before every command: drags of handles, overlays and
    // the transform frame are put back and the current tool is reset, so that no command saves,
    // copies or records a half-made drawing or floating pasted objects.
    void endGesture() override;
    // The window's command entry: its own gesture ends, then every other window's, so that no
    // command saves, copies, drags or records a half-made drawing of any window.
    void beginCommand();
    const KX::Matrix4& viewMatrix() const override { return m_viewMatrix; }
    const KX::Matrix4& inverseViewMatrix() const override { return m_inverseViewMatrix; }
    int viewDirection() const override { return m_viewDirection; }
    Node snapToGrid(double x, double y) const override;
    Node constrainPoint(double x, double y) override;
    KX::BoundingBox selectedObjectsBoundingRect() const override;
    void setZoomInEnabled(bool on) override;
    void setZoomOutEnabled(bool on) override;
    void dropColor(const QColor& colour) override;
    void setFrameActionsEnabled(bool on) override;
    void currentFrameChanged(const QModelIndex& previous, const QModelIndex& current) override;
    void setEditingEnabled(bool on) override;

    void setStatusText(const QString& text);
    // Passing messages (a refused drop) take the status label too.
    void showStatusMessage(const QString& text) override { setStatusText(text); }
    void ensureCurrentFrame();
    bool isSelectToolActive() const override;
    bool snapsToPolarGrid() const override;
    void updatePreviousFrameOverlay(int skip) override;
    void updateStatusLine() override;
    void shownAnimationRemoved() override;
    void zoomToArea(const QPointF& a, const QPointF& b);

    // --- Drawing tools: they see the window through its tool host ---
    EditorToolHost& toolHost() { return m_toolHost; }
    uint32_t accentColor() const override { return m_accentColor; }
    double accentIntensity() const override { return m_accentIntensity; }

    // --- The select tools ---
    QItemSelectionModel* objectSelection() const;
    QItemSelection objectsIntersecting(const QRectF& rect) const;
    void turnView(int direction);
    SelectionTransformItem* selectionFrame() const { return m_selectionFrame; }

    // --- Rotate and copy tools ---
    void commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text);
    bool askNumberOfTiles(int& across, int& down);

    // --- Colour and accent controls ---
    // The colour triangle edits the accent colour (true) or the path colour; colour choices then
    // go to the accents or to the paths of the selected objects.
    void setEditAccentColor(bool accent) override;
    bool editAccentColor() const { return m_editAccentColor; }
    bool applyToPaths() const override { return m_applyToPaths; }
    bool applyToAccents() const override { return m_applyToAccents; }
    void applyCurrentColorToSelection();
    // Recolours the objects under change in place: their paths and/or accents, inside the area
    // selection when one is active.
    void applyColorToSelection(uint32_t colour);
    void setSelectionAccentIntensity(double intensity);
    // Every palette colour picked, newest first; repeats are kept.
    const std::vector<std::unique_ptr<KX::PaletteColor>>& colorHistory() const { return m_colorHistory; }
    // The history, a separator and the shown palette's colours; false when no palette is shown.
    bool buildColorMenu(QMenu& menu);

    // --- The gradient tool's choices ---
    int gradientShape() const;
    int gradientSpread() const;
    std::unique_ptr<KX::Gradient> currentGradient();
    void ensureCurrentGradient();
    QItemSelectionModel* gradientSelection() const;
    QActionGroup* gradientShapeGroup() const { return m_gradientShapeGroup; }
    QActionGroup* gradientSpreadGroup() const { return m_gradientSpreadGroup; }
    void applyGradientFillToSelection(const KX::GradientFill& fill, const KX::BoundingBox& accentBox,
                                      bool inside);

    // --- Colour panels (ColorPanelHost) ---
    QtColorTriangle* colorTriangle() const override { return ui.colortriangle; }

    // --- Selection change: begin, any number of live edits, then one of commit, revert, discard ---
    bool hasSelection() const override;
    void beginSelectionChange(bool splitAtArea) override;
    void transformSelection(const KX::Matrix4& m) override;
    void warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w, const KX::Matrix4& fromTool);
    void moveSelectedObjects(const KX::Vector& offset) override;
    void applyColorToSelection(const QColor& colour) override;
    bool selectionChangeRefused() const { return m_selection->selectionChangeRefused(); }
    void commitSelectionChange(const QString& text) override;
    void revertSelectionChange() override;
    void commitAreaCuts(const QString& text);
    void discardSelectionSnapshot() override;
    void clipToDrawingArea(KX::VectorObject* object) override;
    KX::BoundingBox selectionBoundingRect() const override;
    void updateSelectionFrame() override;
    void setSelectionArea(const QRectF& rect, bool inverted);
    void selectArea(bool inverted);
    QRectF selectionArea() const { return m_selection->selectionArea(); }
    bool areaSelectionInverted() const { return m_selection->areaSelectionInverted(); }
    const std::vector<KX::ShowFileItem*>& changeObjects() const { return m_selection->changeObjects(); }
    const std::vector<KX::ShowFileItem*>& changeSnapshots() const { return m_selection->changeSnapshots(); }

    // --- Joining path ends ---
    bool isNearInView(const KX::BoundingBox& box, const KX::Vector& point) const;
    KX::Path* findPathEndAt(const KX::Vector& point, bool& atStart, const KX::Path* skip) const;
    void connectPathEnds(const KX::Vector& point, KX::Path* path, bool& joined, const QString& text);

    // The pasted objects (taken over) float under the pointer until a click places them.
    void startFloatingSelection(const std::vector<KX::ShowFileItem*>& objects);

    // --- Files, palettes and gradients ---
    // The animation whose "Frames" folder the frame list shows; null when none.
    KX::Sequence* shownAnimation() const;
    std::unique_ptr<KX::ColorPalette> defaultPalette();
    std::unique_ptr<KX::GradientCollection> defaultGradients();
    void setPalette(const KX::ColorPalette& source);
    void setGradients(const KX::GradientCollection& source);
    // Where the default palette and gradient collection files are looked for.
    static QString defaultsFolder();

    AnimationEditorFiles& files() { return *m_files; }
    AnimationEditorLayers& layers() { return *m_layers; }
    ObjectOperations& objectOperations() { return *m_objects; }
    SelectionSession& selection() { return *m_selection; }
    Ui_EditorWindow& form() { return ui; }
    UserPrompt& prompt() const;
    // The preview target box lists the projection busses of the show holding the animation.
    void setPreviewTargets(KX::ShowFileItem* animation);
    QComboBox* previewTargetBox() const { return m_previewProjectorCombo; }
    AnimationEditorItemView* itemView() const { return m_itemView; }
    QLabel* frameLabel() const { return m_frameLabel; }
    QComboBox* gridCombo() const { return m_gridCombo; }
    int gridStep() const { return m_gridStep; }
    int gridKind() const { return m_gridKind; }
    int gridStyle() const { return m_gridStyle; }
    double drawingDepth() const { return m_drawingDepth; }
    uint32_t pathColor() const override { return m_pathColor; }
    PathObject* previousFrameOverlay() const { return m_previousFrameOverlay; }
    BlankingItem* blankingItem() const { return m_blankingItem; }
    QGraphicsRectItem* mouseGrabItem() const { return m_mouseGrabItem; }
    QAction* pasteToolAction() const { return m_pasteToolAction; }
    QShortcut* firstFrameShortcut() const { return m_firstFrameShortcut; }
    QShortcut* lastFrameShortcut() const { return m_lastFrameShortcut; }

  public slots:
    // --- Tools, views, drawing ---
    void selectTool(QAction* tool);
    void setView(QAction* action);
    void startDrawing();
    void endDrawing();
    void toggleShowBlanking(bool on);
    void polygonNumberOfCorners();
    void starNumberOfProngs();
    void rotatedCopiesNumberOfCopies();
    void tiledCopiesNumberOfCopies();
    void closeTrig();
    void aboutVantorelClick();
    void helpClick();

    // --- Settings and grid ---
    void readSettings();
    bool askSave();
    void comboBoxGridChanged(int index);
    void toggleGrid(bool on);
    void gridDisplayChanged();

    // --- Selection ---
    void editClearSelection() override;
    void clearSelection();
    void editInvertSelection();
    void undoAbort() override;

    // --- Background image ---
    void loadBackgroundImage();
    void loadBackgroundImageFile(const QString& bgImageName);
    void advanceBackgroundImg(int offset);
    void dropBackgroundImage(const QString& bgImageName) override;
    void dropBackgroundImage(const QImage& img) override;
    void toggleBackgroundImage(bool on);
    void checkBoxDrawLastPictureClick(bool on);
    void recolorFromBackground();

    // --- Colour and accent controls ---
    void colorMenu() override;
    void colorTriangleChangeStart();
    void colorTriangleChange(QColor colour);
    void colorTriangleChangeEnd(QColor colour);
    void accentSpinboxValueChanged(double intensity);
    void accentSliderValueChanged(int value);
    void accentSliderReleased();
    void paletteColorSelected(QModelIndex index);
    void updateGradientIcons();

    // --- Edit, animation, palette and gradient commands; Export, Trace Bitmap and Boolean
    // Division do nothing, their actions stay disabled ---
    void editCut();
    void editCopy();
    void editPaste();
    void editDelete();
    void editSelectAll();
    void layerDisabledMessage();
    void sequenceSettings();
    void fileExport() {}
    void pathExplorer();
    void traceBitmap() {}
    void booleanDivision() {}
    void createRaster();
    void paletteLoad();
    void paletteSaveAs();
    void paletteImport();
    void paletteExport();
    void saveDefaultPalette();
    void paletteSetToDefault();
    void paletteSetToVantorel();
    void paletteSetToILDA();
    void paletteSetToILDAStandard();
    void gradientsLoad();
    void gradientsSaveAs();
    void saveDefaultGradients();
    void gradientsSetToDefault();
    void gradientsSetToVantorel();
    void gradientLoad();
    void gradientSaveAs();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildGroupsAndMenus();
    void nameToolsAndKeys();
    // The action that chooses the tool (the action column of the tool list).
    QAction* toolAction(ToolId id) const;
    void buildStatusBar();
    void buildGrid();
    void connectActions();
    // The actions that act on the document, the shown frame or the file: each ends the gesture
    // under way before its own slot runs.
    std::vector<QAction*> commandActions() const;
    void connectCommandEntry();
    // The tool tips of entries that are off for a reason a user cannot see.
    void giveDisabledReasons();
    void disableUnbuiltActions();
    void writeSettings();
    QAction* checkedOrNull(QActionGroup* group) const;
    // Which list the edit commands act on: the one whose widget or dock has the focus.
    enum class EditTarget { Drawing, Layers, Colors, Gradients, Frames };
    EditTarget editTarget() const;
    QAbstractItemView* targetList(EditTarget target) const;
    void switchToSelectTool(bool always);
    bool areaToolActive() const;
    void wireColorControls();
    // Raster and recolouring need a background image.
    void updateBackgroundActions();
    // The select or area-select tool is current: colours then reach the selected objects.
    bool selectToolCurrent() const;
    // Shows the entry in the path or accent colour panel.
    static void showInPanel(ColorPanel* panel, const KX::PaletteColor& entry);
    // The current intensity, and that of the selected objects' accents; committed unless held open.
    void applyAccentIntensity(double intensity, bool commit);
    // The palette's first colour equal to `argb` in all four channels; invalid when none.
    QModelIndex paletteIndexOf(uint32_t argb) const;
    class FilesLink;
    void buildFiles();
    class ObjectsLink;
    void buildObjectOperations();
    class SessionLink;
    void buildSelectionSession();
    // The object count and length in the status line.
    void refreshStatusLine();
    void wireFileActions();
    // The file, palette and gradient commands follow whether an animation is shown.
    void updateFileActions();
    KX::ShowFileItem* shownPalette() const override;
    KX::ShowFileItem* shownGradients() const;
    void replaceListRoot(KX::ShowFileItem* root, KX::ShowFileItem* replacement, const QString& text);
    void setAnimationAspectRatio(double ratio);
    // Hands a palette or collection with entries to the controller's save; an empty one is
    // refused with the message.
    bool saveListRoot(KX::ShowFileItem* item, uint32_t type, QString fileName, bool ask, const QString& title,
                      const QString& emptyText);
    void loadListRoot(KX::ShowFileItem* root, uint32_t type, const QString& name, const QString& text);

    Ui_EditorWindow ui;
    ShellServices& m_services;

    QActionGroup* m_gradientShapeGroup = nullptr;
    QActionGroup* m_gradientSpreadGroup = nullptr;
    QActionGroup* m_viewGroup = nullptr;
    QComboBox* m_gridCombo = nullptr;
    QDoubleSpinBox* m_previewFpsSpin = nullptr;
    QMenu* m_gradientMenu = nullptr;
    QMenu* m_accentizeMenu = nullptr;
    QMenu* m_gridMenu = nullptr;
    QActionGroup* m_gridStyleGroup = nullptr;
    QMenu* m_previewMenu = nullptr;
    QActionGroup* m_previewSelectionGroup = nullptr;
    QActionGroup* m_previewDirectionGroup = nullptr;
    QMenu* m_polygonMenu = nullptr;
    QMenu* m_starMenu = nullptr;
    QMenu* m_rotatedCopiesMenu = nullptr;
    QMenu* m_tiledCopiesMenu = nullptr;
    QMenu* m_backgroundImageMenu = nullptr;
    std::unique_ptr<QActionGroup> m_toolGroup;
    QShortcut* m_firstFrameShortcut = nullptr;
    QShortcut* m_lastFrameShortcut = nullptr;
    QAction* m_pasteToolAction = nullptr;
    PathObject* m_previousFrameOverlay = nullptr;
    BlankingItem* m_blankingItem = nullptr;

    uint32_t m_pathColor = 0xFFFFFFFFu;
    uint32_t m_accentColor = 0xFFFF0000u;
    double m_accentIntensity = 0;
    bool m_applyToAccents = false, m_applyToPaths = true, m_editAccentColor = false;
    double m_drawingDepth = 0;
    int m_viewDirection = 0;
    KX::Matrix4 m_viewMatrix;
    KX::Matrix4 m_inverseViewMatrix;
    int m_gridStep = 2048, m_gridKind = SquareGrid, m_gridStyle = GridLines;
    QLabel* m_coordinatesLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_objectCountLabel = nullptr;
    QLabel* m_lengthLabel = nullptr;
    QLabel* m_frameLabel = nullptr;
    QString m_backgroundImagePath;
    bool m_autoAdvance = false, m_promptUser = true;
    // Owned; built hidden with the scene and shown around the selection while the select tool
    // is current.
    SelectionTransformItem* m_selectionFrame = nullptr;
    bool m_statusLinePending = false;
    int m_rasterRows = 10, m_rasterColumns = 10;
    bool m_rasterUniDirectional = false;
    QComboBox* m_previewProjectorCombo = nullptr;
    // The palette and gradient lists and the preview target box see the show through these, so
    // changes elsewhere in the tree do not reach them.
    FilterProxyModel* m_paletteProxy = nullptr;
    FilterProxyModel* m_gradientProxy = nullptr;
    FilterProxyModel* m_previewTargetProxy = nullptr;

  public:
    int rotatedCopiesCount = 6, tilesX = 2, tilesY = 2, starProngs = 6, polygonCorners = 6;
    TextOptions textOptions;

  private:
    AnimationEditorItemView* m_itemView = nullptr;
    // The tools' view of the window; it reaches into the window's parts as the window would.
    friend class EditorToolHost;
    EditorToolHost m_toolHost{*this};
    Tool* m_currentTool = nullptr;
    // The chosen tool's id, also when no tool object is built for it.
    ToolId m_currentToolId = ToolId::None;
    QGraphicsRectItem* m_mouseGrabItem = nullptr;
    bool m_gridRestoring = false;
    std::vector<std::unique_ptr<KX::PaletteColor>> m_colorHistory;
    // Set while the colour controls update each other, so that an echo is never a second edit.
    bool m_updatingColors = false;
    // From the press of the accent slider or the colour triangle to its release.
    HeldEdit m_heldColour;
    QAction* m_colorHistoryAction = nullptr;
    QPersistentModelIndex m_paletteCurrentByPress;
    QMetaObject::Connection m_gradientClickConnection, m_gradientCurrentConnection;
    // The window as the file commands see it: a FilesLink.
    std::unique_ptr<AnimationEditorFiles::Host> m_filesLink;
    std::unique_ptr<AnimationEditorFiles> m_files;
    std::unique_ptr<AnimationEditorLayers> m_layers;
    // The window as the object operations see it: an ObjectsLink.
    std::unique_ptr<ObjectOperations::Host> m_objectsLink;
    std::unique_ptr<ObjectOperations> m_objects;
    // The window as the selection session sees it: a SessionLink.
    std::unique_ptr<SelectionSession::Host> m_sessionLink;
    std::unique_ptr<SelectionSession> m_selection;
};

} // namespace AnimationEditor

namespace AnimationEditor {
// The program's animation editor over the controller's services (they go with the window); null
// without a controller.
::AnimationEditorWindow* createAnimationEditor();
} // namespace AnimationEditor
