#pragma once

#include "app/animationeditor/editorwindowform.h"
#include "app/animationeditor/tools/gradienttoolhost.h"
#include "app/animationeditor/tools/selectionframe.h"
#include "app/animationeditor/tools/selecttoolhost.h"
#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/tools/transformtoolhost.h"
#include "app/animationeditor/view/editorhost.h"
#include "app/animationeditor/widgets/colorpanelhost.h"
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
class BlankingItem;
class ColorPanel;
class PathObject;

using TextOptions = KX::TextOptions;

// The window in which the user draws the frames of the show's animations. It is also the editing
// context that the scene, the view, the item view and the tools ask (EditorHost). Drawing tools,
// palettes, gradients, layers, object commands, the file commands and the background image
// commands are declared and wired here; those not built yet keep their actions disabled.
class AnimationEditor : public QMainWindow,
                        public ::AnimationEditorWindow,
                        public EditorHost,
                        public ToolHost,
                        public ColorPanelHost,
                        public GradientToolHost,
                        public SelectToolHost,
                        public SelectionFrameHost,
                        public TransformToolHost
{
    Q_OBJECT

  public:
    // The services are not owned, and outlive the window.
    explicit AnimationEditor(ShellServices& services, QWidget* parent = nullptr);
    ~AnimationEditor() override;

    // --- Shell interface ---
    QWidget* widget() override { return this; }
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

    void setStatusText(const QString& text) override;
    void ensureCurrentFrame();
    bool isSelectToolActive() const override;
    bool snapsToPolarGrid() const override;
    void updatePreviousFrameOverlay(int skip) override;
    void updateStatusLine() override;
    void shownAnimationRemoved() override;
    void zoomToArea(const QPointF& a, const QPointF& b) override;

    // --- Drawing tools (ToolHost) ---
    uint32_t accentColor() const override { return m_accentColor; }
    double accentIntensity() const override { return m_accentIntensity; }
    QGraphicsScene* drawingScene() const override;
    void addDrawnObject(KX::Frame* frame, KX::ShowFileItem* object, const QString& text) override;
    void recordObjectChange(KX::ShowFileItem* before, KX::ShowFileItem* object, const QString& text) override;
    void endUndoMacro() override;
    void requestSelectTool() override;
    GradientToolHost* gradientHost() override { return this; }
    bool runTextDialog() override;
    const KX::TextOptions* textOptionsRecord() const override { return &textOptions; }
    const KX::ShowFileItem* laserFontLibrary() override;
    SelectToolHost* selectHost() override { return this; }

    // --- The select tools (SelectToolHost) ---
    QItemSelectionModel* objectSelection() const override;
    QItemSelection objectsIntersecting(const QRectF& rect) const override;
    void turnView(int direction) override;
    SelectionTransformItem* selectionFrame() const override { return m_selectionFrame; }
    TransformToolHost* transformHost() override { return this; }

    // --- Rotate and copy tools (TransformToolHost) ---
    QWidget* dialogParent() override { return this; }
    const std::vector<KX::ShowFileItem*>& selectionSnapshots() const override { return m_changeSnapshots; }
    void commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text) override;
    int& rotatedCopiesNumber() override { return rotatedCopiesCount; }
    int& tiledCopiesNumberX() override { return tilesX; }
    int& tiledCopiesNumberY() override { return tilesY; }
    bool askNumberOfTiles(int& across, int& down) override;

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

    // --- The gradient tool's choices (GradientToolHost) ---
    int gradientShape() const override;
    int gradientSpread() const override;
    std::unique_ptr<KX::Gradient> currentGradient() override;
    void ensureCurrentGradient() override;
    QItemSelectionModel* gradientSelection() const override;
    QActionGroup* gradientShapeGroup() const override { return m_gradientShapeGroup; }
    QActionGroup* gradientSpreadGroup() const override { return m_gradientSpreadGroup; }
    void applyGradientFillToSelection(const KX::GradientFill& fill, const KX::BoundingBox& accentBox,
                                      bool inside) override;

    // --- Colour panels (ColorPanelHost) ---
    QtColorTriangle* colorTriangle() const override { return ui.colortriangle; }
    void setAccentIntensity(double intensity) override;
    bool distributeAccents() const override;
    bool replaceItem(KX::ShowFileItem* item, KX::ShowFileItem* replacement, const QString& text) override;
    void pickColor(uint32_t argb) override;
    bool backgroundColorAt(const QPointF& scenePoint, uint32_t& argb) const override;
    QPointF cursorScenePosition() const override;
    void addPastedObjects(KX::Frame* frame, const std::vector<KX::ShowFileItem*>& objects,
                          const QString& text) override;

    // --- Selection change: begin, any number of live edits, then one of commit, revert, discard ---
    bool hasSelection() const override;
    void beginSelectionChange(bool splitAtArea) override;
    void transformSelection(const KX::Matrix4& m) override;
    void warpSelectionInView(const KX::WarpFunction& w);
    void warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w, const KX::Matrix4& fromTool) override;
    void applyColorOperationToSelection(KX::ColorOperation& op);
    void shiftSelectionColors(double amount);
    void moveSelectedObjects(const KX::Vector& offset) override;
    void applyColorToSelection(const QColor& colour) override;
    bool selectionChangeRefused() const override { return m_changeRefused; }
    void commitSelectionChange(const QString& text) override;
    void revertSelectionChange() override;
    void discardSelectionSnapshot() override;
    void clipToDrawingArea(KX::VectorObject* object) override;
    KX::BoundingBox selectionBoundingRect() const override;
    void updateSelectionFrame() override;
    void setSelectionArea(const QRectF& rect, bool inverted) override;
    void selectArea(bool inverted) override;
    bool hasSelectionArea() const { return m_selectionAreaRect.width() > 0 && m_selectionAreaRect.height() > 0; }
    QRectF selectionArea() const { return m_selectionAreaRect; }
    bool areaSelectionInverted() const override { return m_selectionAreaInverted; }
    QItemSelection allObjectsSelection() const;
    const std::vector<KX::ShowFileItem*>& changeObjects() const override { return m_changeObjects; }
    const std::vector<KX::ShowFileItem*>& changeSnapshots() const override { return m_changeSnapshots; }
    bool selectionChangeOpen() const;

    // --- Joining path ends ---
    bool isNearInView(const KX::BoundingBox& box, const KX::Vector& point) const;
    KX::Path* findPathEndAt(const KX::Vector& point, bool& atStart, const KX::Path* skip) const override;
    void connectPathEnds(const KX::Vector& point, KX::Path* path, bool& joined, const QString& text) override;

    // The pasted objects (taken over) float under the pointer until a click places them.
    void startFloatingSelection(const std::vector<KX::ShowFileItem*>& objects);
    void mirrorSelection(bool horizontal, bool vertical);
    void booleanOperation(int kind);

    // --- Files, palettes and gradients ---
    // The animation whose "Frames" folder the frame list shows; null when none.
    KX::Sequence* shownAnimation() const;
    // The file the shown animation was opened from or last saved to; empty when it has none.
    QString animationFileName() const;
    std::unique_ptr<KX::ColorPalette> defaultPalette();
    std::unique_ptr<KX::GradientCollection> defaultGradients();
    void setPalette(const KX::ColorPalette& source);
    void setGradients(const KX::GradientCollection& source);
    // Where the default palette and gradient collection files are looked for.
    static QString defaultsFolder();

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
    double drawingDepth() const override { return m_drawingDepth; }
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
    void startDrawing() override;
    void endDrawing() override;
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
    void clearSelection() override;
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

    // --- Declared for the commands still to come; their actions are disabled ---
    void editCut();
    void editCopy();
    void editPaste();
    void editDelete();
    void editSelectAll();
    void deleteSelectedLayers();
    void layerDisabledMessage() override;
    void fileOpen();
    bool fileSave() { return fileSave(false); }
    bool fileSave(bool ask);
    bool fileSaveAs() { return fileSave(true); }
    void fileImport();
    void sequenceSettings();
    void clearFrame();
    void print(QPrinter* printer);
    void fileExport() {}
    void filePrint();
    void layerNew();
    void layerChanged();
    void layerClicked(const QModelIndex& index);
    void layerVisibleToggled();
    void layerLockedToggled();
    void removeAccents();
    void removeGradients();
    void flatten();
    void pathExplorer();
    void optimize();
    void traceBitmap() {}
    void wrapAroundSphere();
    void wrapAroundCylinder();
    void wrapAroundCone();
    void booleanUnion();
    void booleanDifference();
    void booleanIntersection();
    void booleanExclusion();
    void booleanDivision() {}
    void groupSelectedItems();
    void ungroupSelectedItems();
    void mirrorHorizontally();
    void mirrorVertically();
    void mirrorBoth();
    void centerHorizontally();
    void centerVertically();
    void centerBoth();
    void centerSelection(bool vertically, bool horizontally);
    void maximizeSelection(bool vertically, bool horizontally, bool keepAspect);
    void maximizeHorizontally();
    void maximizeVertically();
    void maximizeBoth();
    void maximizeBothKeepAspect();
    void changeColors();
    void shiftColors();
    void invertColors();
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
    void buildStatusBar();
    void buildGrid();
    void connectActions();
    // The actions that act on the document, the shown frame or the file: each ends the gesture
    // under way before its own slot runs.
    std::vector<QAction*> commandActions() const;
    void connectCommandEntry();
    void disableUnbuiltActions();
    void writeSettings();
    QAction* checkedOrNull(QActionGroup* group) const;
    // Which list the edit commands act on: the one whose widget or dock has the focus.
    enum class EditTarget { Drawing, Layers, Colors, Gradients, Frames };
    EditTarget editTarget() const;
    QAbstractItemView* targetList(EditTarget target) const;
    void switchToSelectTool(bool always);
    bool areaToolActive() const;
    // Common start of the object operations: true when there is something under change.
    bool beginObjectOperation();
    std::unique_ptr<KX::Path> areaPath(const QRectF& rect) const;
    bool insideDrawingArea(const KX::LaserObject& object) const;
    void dropSnapshots();
    // The objects under change back to their snapshots, the change left open.
    void restoreSelectionFromSnapshots();
    // Puts the edited copies (one per object under change, null where an object is not edited)
    // into the objects, unless one of them is degenerate: then every object keeps its snapshot.
    void applyEditedCopies(std::vector<std::unique_ptr<KX::LaserObject>>& copies);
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
    // Asks for an animation title that no other child of the collection carries; empty when
    // the dialog is cancelled or emptied.
    QString askAnimationTitle(KX::ShowFileItem* collection, QString proposal, const QString& caption,
                              const QString& label, const QString& takenText);
    // Appends the animation (taken over) to the collection as one step and shows it.
    KX::ShowFileItem* addAnimation(KX::ShowFileItem* collection, KX::ShowFileItem* animation, const QString& text);
    void wireFileActions();
    // The file, palette and gradient commands follow whether an animation is shown.
    void updateFileActions();
    void forgetRemovedAnimationFiles(const QModelIndex& parent, int first, int last);
    KX::ShowFileItem* shownPalette() const override;
    KX::ShowFileItem* shownGradients() const;
    void replaceListRoot(KX::ShowFileItem* root, KX::ShowFileItem* replacement, const QString& text);
    void setAnimationAspectRatio(double ratio);
    // Hands a palette or collection with entries to the controller's save; an empty one is
    // refused with the message.
    bool saveListRoot(KX::ShowFileItem* item, uint32_t type, QString fileName, bool ask, const QString& title,
                      const QString& emptyText);
    void loadListRoot(KX::ShowFileItem* root, uint32_t type, const QString& name, const QString& text);
    // The import dialog started on the remembered folder and format; empty when cancelled or
    // when the file chosen is not there (told under `errorTitle`).
    QString askImportPath(const QString& key, const QStringList& filters, const QString& caption,
                          const QString& errorTitle);
    // The item's name when no other animation carries it, else one the user chose; empty when
    // the question was cancelled.
    QString freeAnimationTitle(KX::ShowFileItem* collection, const KX::ShowFileItem& item, const QString& label,
                               const QString& takenText);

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
    bool m_selectionFrameSuppressed = false;
    QRectF m_selectionAreaRect;
    bool m_selectionAreaInverted = false;
    QGraphicsPathItem* m_selectionAreaItem = nullptr;
    // Owned; built hidden with the scene and shown around the selection while the select tool
    // is current.
    SelectionTransformItem* m_selectionFrame = nullptr;
    std::vector<KX::ShowFileItem*> m_changeObjects, m_changeSnapshots;
    std::vector<KX::ShowFileItem*> m_splitSources, m_splitSourceSnapshots, m_splitParts;
    bool m_changeOpen = false;
    bool m_changeRefused = false;
    // Set while Delete Area and Cut Area commit: the objects they emptied leave the frame.
    bool m_dropEmptiedObjects = false;
    bool m_statusLinePending = false;
    int m_rasterRows = 10, m_rasterColumns = 10;
    bool m_rasterUniDirectional = false;
    QComboBox* m_previewProjectorCombo = nullptr;
    // The layer table, palette and gradient lists and the preview target box see the show
    // through these, so changes elsewhere in the tree do not reach them.
    FilterProxyModel* m_layerProxy = nullptr;
    FilterProxyModel* m_paletteProxy = nullptr;
    FilterProxyModel* m_gradientProxy = nullptr;
    FilterProxyModel* m_previewTargetProxy = nullptr;

  public:
    int rotatedCopiesCount = 6, tilesX = 2, tilesY = 2, starProngs = 6, polygonCorners = 6;
    TextOptions textOptions;

  private:
    AnimationEditorItemView* m_itemView = nullptr;
    Tool* m_currentTool = nullptr;
    // The chosen tool's id, also when no tool object is built for it.
    int m_currentToolId = 0;
    QGraphicsRectItem* m_mouseGrabItem = nullptr;
    QString m_lastSaveFile;
    // The file of each animation opened from or saved to one; Save without a dialog writes only
    // there, so that it never puts one animation into another's file.
    std::map<const KX::ShowFileItem*, QString> m_animationFiles;
    bool m_gridRestoring = false;
    std::vector<std::unique_ptr<KX::PaletteColor>> m_colorHistory;
    // Set while the colour controls update each other, so that an echo is never a second edit.
    bool m_updatingColors = false;
    QAction* m_colorHistoryAction = nullptr;
    QPersistentModelIndex m_paletteCurrentByPress;
    QMetaObject::Connection m_gradientClickConnection, m_gradientCurrentConnection;
};

} // namespace AnimationEditor

namespace AnimationEditor {
// The program's animation editor over the controller's services (they go with the window); null
// without a controller.
::AnimationEditorWindow* createAnimationEditor();
} // namespace AnimationEditor
