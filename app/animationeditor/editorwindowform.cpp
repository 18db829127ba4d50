/*
 * Builds the widgets, actions, menus, toolbars and docks of the editor's main window in code and
 * gives them their texts. setupUi first creates the actions from a constant table, then the
 * central view, the empty menus, the toolbars and the docks; after that it fills the menus and
 * toolbars, and finally it calls retranslateUi. The results stay in members of Ui_EditorWindow,
 * through which other code reaches them. The action table, the actions array and the list of
 * member addresses share one order, so an index means the same action in all three. Texts are
 * stored untranslated and looked up at run time.
 */
#include "app/animationeditor/editorwindowform.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/widgets/actiontable.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Texts and shortcuts are translated in the context "EditorWindow".
const ActionRow Actions[Ui_EditorWindow::ActionCount] = {
    {"actionNew", QT_TRANSLATE_NOOP("EditorWindow", "&New..."), QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+N"),
     ":/res/sequence-new.svg", false, QT_TRANSLATE_NOOP("EditorWindow", "&New"),
     QT_TRANSLATE_NOOP("EditorWindow", "<html><head/><body><p>Create a new Animation</p></body></html>"),
     nullptr},
    {"actionOpen", QT_TRANSLATE_NOOP("EditorWindow", "&Open..."), QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+O"),
     ":/res/open.svg", false, QT_TRANSLATE_NOOP("EditorWindow", "&Open Animation"),
     QT_TRANSLATE_NOOP("EditorWindow", "Open Animation File"), nullptr},
    {"actionSaveAs", QT_TRANSLATE_NOOP("EditorWindow", "Save &As..."), nullptr, ":/res/save.svg", false,
     QT_TRANSLATE_NOOP("EditorWindow", "&Save Animation"),
     QT_TRANSLATE_NOOP("EditorWindow", "Save animation to file"), nullptr},
    {"actionInsertFrame", QT_TRANSLATE_NOOP("EditorWindow", "&Insert"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ins"), ":/res/frame-insert.svg", false, nullptr, nullptr, nullptr},
    {"actionDeleteFrame", QT_TRANSLATE_NOOP("EditorWindow", "D&elete"), "", ":/res/frame-delete.svg", false,
     nullptr, nullptr, nullptr},
    {"actionGotoFirstFrame", QT_TRANSLATE_NOOP("EditorWindow", "&First"),
     QT_TRANSLATE_NOOP("EditorWindow", "Home"), ":/res/frame-first.svg", false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to first frame"), nullptr},
    {"actionGotoLastFrame", QT_TRANSLATE_NOOP("EditorWindow", "&Last"),
     QT_TRANSLATE_NOOP("EditorWindow", "End"), ":/res/frame-last.svg", false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to last frame"), nullptr},
    {"actionDrawPolyLine", QT_TRANSLATE_NOOP("EditorWindow", "Draw Poly&Line"),
     QT_TRANSLATE_NOOP("EditorWindow", "L"), ":/res/tool-polyline.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw PolyLine"), nullptr},
    {"actionDrawCurve", QT_TRANSLATE_NOOP("EditorWindow", "Draw Curve (&K)"),
     QT_TRANSLATE_NOOP("EditorWindow", "K"), ":/res/tool-bspline.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw Curve"), nullptr},
    {"actionDrawCircle", QT_TRANSLATE_NOOP("EditorWindow", "Draw &Circle"),
     QT_TRANSLATE_NOOP("EditorWindow", "C"), ":/res/tool-circle.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw Circle"), nullptr},
    {"actionShowPrevious", QT_TRANSLATE_NOOP("EditorWindow", "Show &Previous Frame"), nullptr,
     ":/res/showlastframe.svg", true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Show Previous Frame"),
     nullptr},
    {"actionLoadBitmap", QT_TRANSLATE_NOOP("EditorWindow", "Load Bitmap..."), nullptr, ":/res/open.svg",
     false, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Load bitmap image as background image."), nullptr},
    {"actionToggleBitmap", QT_TRANSLATE_NOOP("EditorWindow", "Show &Bitmap"), nullptr, ":/res/image.png",
     true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Show Bitmap Background Image"), nullptr},
    {"actionShowGrid", QT_TRANSLATE_NOOP("EditorWindow", "&Show Grid"), nullptr, ":/res/grid.svg", true,
     nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Show Grid"), nullptr},
    {"actionSnapToGrid", QT_TRANSLATE_NOOP("EditorWindow", "Snap &to Grid"), nullptr, ":/res/gridsnap.svg",
     true, nullptr, nullptr, nullptr},
    {"actionDrawRectangle", QT_TRANSLATE_NOOP("EditorWindow", "Draw &Rectangle"),
     QT_TRANSLATE_NOOP("EditorWindow", "R"), ":/res/tool-rectangle.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw Rectangle"), nullptr},
    {"actionDrawCircularArc", QT_TRANSLATE_NOOP("EditorWindow", "Draw Circular &Arc"),
     QT_TRANSLATE_NOOP("EditorWindow", "A"), ":/res/tool-circulararc.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw Circular Arc"), nullptr},
    {"actionDrawBeam", QT_TRANSLATE_NOOP("EditorWindow", "Draw &Beam"),
     QT_TRANSLATE_NOOP("EditorWindow", "B"), ":/res/tool-beam.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw Beam"), nullptr},
    {"actionDrawText", QT_TRANSLATE_NOOP("EditorWindow", "Draw &Text"),
     QT_TRANSLATE_NOOP("EditorWindow", "T"), ":/res/tool-text.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw Text"), nullptr},
    {"actionZoomIn", QT_TRANSLATE_NOOP("EditorWindow", "Zoom &In"), nullptr, ":/res/zoomin.svg", false,
     nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Zoom In"), nullptr},
    {"actionZoomOut", QT_TRANSLATE_NOOP("EditorWindow", "Zoom &Out"), nullptr, ":/res/zoomout.svg", false,
     nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Zoom Out"), nullptr},
    {"actionZoomToSelection", QT_TRANSLATE_NOOP("EditorWindow", "&Select Area"), nullptr, ":/res/zoomto.svg",
     true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Zoom to Selection"), nullptr},
    {"actionSelect", QT_TRANSLATE_NOOP("EditorWindow", "&Select"), nullptr, ":/res/tool-select.svg", true,
     nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Select"), nullptr},
    {"actionSelectArea", QT_TRANSLATE_NOOP("EditorWindow", "Select &Area"),
     QT_TRANSLATE_NOOP("EditorWindow", "F"), ":/res/tool-selectarea.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Select Area"), nullptr},
    {"actionDeleteObjects", QT_TRANSLATE_NOOP("EditorWindow", "&Delete Selection"),
     QT_TRANSLATE_NOOP("EditorWindow", "Del"), ":/res/delete.svg", false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Delete Object"), nullptr},
    {"actionExport", QT_TRANSLATE_NOOP("EditorWindow", "&Export..."), nullptr, nullptr, false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Export  Animation"), nullptr},
    {"actionClose", QT_TRANSLATE_NOOP("EditorWindow", "&Close"), QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+W"),
     nullptr, false, nullptr, nullptr, nullptr},
    {"actionAbout", QT_TRANSLATE_NOOP("EditorWindow", "&About..."), nullptr, ":/res/vantorel.svg", false,
     nullptr, nullptr, nullptr},
    {"actionProjectorSettings", QT_TRANSLATE_NOOP("EditorWindow", "&Projectors..."), nullptr,
     ":/res/projector-setup.svg", false, nullptr, nullptr, nullptr},
    {"actionDuplicateFrame", QT_TRANSLATE_NOOP("EditorWindow", "&Duplicate"), nullptr,
     ":/res/frame-duplicate.svg", false, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Dupliate Current Frame"),
     nullptr},
    {"actionNextFrame", QT_TRANSLATE_NOOP("EditorWindow", "&Next"),
     QT_TRANSLATE_NOOP("EditorWindow", "PgDown"), ":/res/frame-next.svg", false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to next frame"), nullptr},
    {"actionPreviousFrame", QT_TRANSLATE_NOOP("EditorWindow", "&Previous"),
     QT_TRANSLATE_NOOP("EditorWindow", "PgUp"), ":/res/frame-previous.svg", false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to previous Frame"), nullptr},
    {"editCutAction", QT_TRANSLATE_NOOP("EditorWindow", "&Cut"), QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+X"),
     ":/res/edit-cut.svg", false, nullptr, nullptr, nullptr},
    {"editCopyAction", QT_TRANSLATE_NOOP("EditorWindow", "C&opy"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+C"), ":/res/copy.svg", false, nullptr, nullptr, nullptr},
    {"editPasteAction", QT_TRANSLATE_NOOP("EditorWindow", "&Paste"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+V"), ":/res/paste.svg", false, nullptr, nullptr, nullptr},
    {"actionSelectAll", QT_TRANSLATE_NOOP("EditorWindow", "S&elect All"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+A"), nullptr, false, nullptr, nullptr, nullptr},
    {"actionDrawPolygon", QT_TRANSLATE_NOOP("EditorWindow", "Draw &Polygon"),
     QT_TRANSLATE_NOOP("EditorWindow", "P"), ":/res/tool-polygon.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw Polygon"), nullptr},
    {"actionDrawStar", QT_TRANSLATE_NOOP("EditorWindow", "Draw &Star"),
     QT_TRANSLATE_NOOP("EditorWindow", "S"), ":/res/tool-star.svg", true, nullptr, nullptr, nullptr},
    {"actionRotateSelection", QT_TRANSLATE_NOOP("EditorWindow", "Rotate Selection"), nullptr,
     ":/res/tool-rotate.svg", true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Rotate Selection"), nullptr},
    {"actionGradient", QT_TRANSLATE_NOOP("EditorWindow", "Gradient"), nullptr, ":/res/tool-gradient.svg",
     true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Add Gradient to Selection"), nullptr},
    {"actionDrawSpiral", QT_TRANSLATE_NOOP("EditorWindow", "Draw Sp&iral"),
     QT_TRANSLATE_NOOP("EditorWindow", "I"), ":/res/tool-spiral.svg", true, nullptr, nullptr, nullptr},
    {"actionDrawWave", QT_TRANSLATE_NOOP("EditorWindow", "Draw &Wave"),
     QT_TRANSLATE_NOOP("EditorWindow", "W"), ":/res/tool-wave.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Draw Wave"), nullptr},
    {"editClearSelectionAction", QT_TRANSLATE_NOOP("EditorWindow", "C&lear Selection"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+Shift+A"), nullptr, false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Clear Selection"), nullptr},
    {"editInvertSelectionAction", QT_TRANSLATE_NOOP("EditorWindow", "&Invert Selection"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+I"), nullptr, false, nullptr, nullptr, nullptr},
    {"actionQuit", QT_TRANSLATE_NOOP("EditorWindow", "&Quit"), QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+Q"),
     nullptr, false, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Quit Application"), nullptr},
    {"actionTraceBitmap", QT_TRANSLATE_NOOP("EditorWindow", "T&race Bitmap..."), nullptr,
     ":/res/tracebitmap.svg", false, nullptr, nullptr, nullptr},
    {"actionImport", QT_TRANSLATE_NOOP("EditorWindow", "&Import..."), nullptr, nullptr, false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Import Animation"), nullptr},
    {"actionBusMappings", QT_TRANSLATE_NOOP("EditorWindow", "&Bus Mappings..."), nullptr, ":/res/mapping.svg",
     false, QT_TRANSLATE_NOOP("EditorWindow", "Bus Mappings"), nullptr, nullptr},
    {"actionHelp", QT_TRANSLATE_NOOP("EditorWindow", "&Help..."), QT_TRANSLATE_NOOP("EditorWindow", "F1"),
     ":/res/help.svg", false, nullptr, nullptr, nullptr},
    {"actionClearFrame", QT_TRANSLATE_NOOP("EditorWindow", "&Clear"), nullptr, ":/res/frame-clear.svg", false,
     nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Clear Frame"), nullptr},
    {"actionMirrorHorizontally", QT_TRANSLATE_NOOP("EditorWindow", "&horizontally"), nullptr,
     ":/res/mirror-hor.svg", false, nullptr, nullptr, nullptr},
    {"actionMirrorVertically", QT_TRANSLATE_NOOP("EditorWindow", "&vertically"), nullptr,
     ":/res/mirror-vert.svg", false, nullptr, nullptr, nullptr},
    {"actionMirrorBoth", QT_TRANSLATE_NOOP("EditorWindow", "&both"), nullptr, ":/res/mirror-both.svg", false,
     nullptr, nullptr, nullptr},
    {"actionGroup", QT_TRANSLATE_NOOP("EditorWindow", "Group"), nullptr, ":/res/group.svg", false, nullptr,
     nullptr, nullptr},
    {"actionUngroup", QT_TRANSLATE_NOOP("EditorWindow", "Ungroup"), nullptr, ":/res/ungroup.svg", false,
     nullptr, nullptr, nullptr},
    {"actionReverseFrames", QT_TRANSLATE_NOOP("EditorWindow", "&Reverse"), nullptr, ":/res/frame-reverse.svg",
     false, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Reverse selected frames"), nullptr},
    {"actionNameFrame", QT_TRANSLATE_NOOP("EditorWindow", "N&ame..."), nullptr, ":/res/frame-name.svg", false,
     nullptr, nullptr, nullptr},
    {"actionRotatedCopies", QT_TRANSLATE_NOOP("EditorWindow", "Rotated Copies"), nullptr,
     ":/res/tool-rotatedcopies.svg", true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Rotated Copies"),
     nullptr},
    {"actionTiledCopies", QT_TRANSLATE_NOOP("EditorWindow", "Tiled Copies"), nullptr,
     ":/res/tool-tiledcopies.svg", true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Tiled Copies"), nullptr},
    {"actionAccentize", QT_TRANSLATE_NOOP("EditorWindow", "Accentize"), nullptr, ":/res/tool-accentize.svg",
     true, nullptr, nullptr, nullptr},
    {"actionRecolorFromBackground", QT_TRANSLATE_NOOP("EditorWindow", "&Colorize from Bitmap"), nullptr,
     nullptr, false, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Recolor from Background"), nullptr},
    {"actionEyedropper", QT_TRANSLATE_NOOP("EditorWindow", "Eyedropper"), nullptr, ":/res/tool-pipette.svg",
     true, nullptr, nullptr, nullptr},
    {"actionPreviewCurrentFrame", QT_TRANSLATE_NOOP("EditorWindow", "&Current Frame"), nullptr, nullptr, true,
     nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Preview for current frame only."), nullptr},
    {"actionPreviewSelectedFrames", QT_TRANSLATE_NOOP("EditorWindow", "&Selected Frames"), nullptr, nullptr,
     true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Preview for frames selected in frame list."), nullptr},
    {"actionPreviewAllFrames", QT_TRANSLATE_NOOP("EditorWindow", "&All Frames"), nullptr, nullptr, true,
     nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Preview for all frames in animation."), nullptr},
    {"actionPreviewForward", QT_TRANSLATE_NOOP("EditorWindow", "&Forward"), nullptr,
     ":/res/preview-forwards.svg", true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Play forward"), nullptr},
    {"actionPreviewBackward", QT_TRANSLATE_NOOP("EditorWindow", "&Backward"), nullptr,
     ":/res/preview-backwards.svg", true, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Play backwards."),
     nullptr},
    {"actionPreviewLoop", QT_TRANSLATE_NOOP("EditorWindow", "&Loop"), nullptr, ":/res/preview-loop.svg", true,
     nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Play in loop."), nullptr},
    {"actionPreviewPingPong", QT_TRANSLATE_NOOP("EditorWindow", "&Ping Pong"), nullptr,
     ":/res/preview-pingpong.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "After reaching start or end, continue in reverse direction."),
     nullptr},
    {"actionWrapAroundSphere", QT_TRANSLATE_NOOP("EditorWindow", "Wrap around &Sphere"), nullptr,
     ":/res/wrapsphere.svg", false, nullptr, nullptr, nullptr},
    {"actionWrapAroundCylinder", QT_TRANSLATE_NOOP("EditorWindow", "Wrap around &Cylinder"), nullptr,
     ":/res/wrapcylinder.svg", false, nullptr, nullptr, nullptr},
    {"actionWrapAroundCone", QT_TRANSLATE_NOOP("EditorWindow", "Wrap around C&one"), nullptr,
     ":/res/wrapcone.svg", false, nullptr, nullptr, nullptr},
    {"actionMorphFrames", QT_TRANSLATE_NOOP("EditorWindow", "&Morph..."), nullptr, ":/res/morph.svg", false,
     nullptr, nullptr, nullptr},
    {"actionChangeColors", QT_TRANSLATE_NOOP("EditorWindow", "&Change Colors..."), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionAnimationSettings", QT_TRANSLATE_NOOP("EditorWindow", "Se&ttings..."), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionBackgroundImageKeepAspect", QT_TRANSLATE_NOOP("EditorWindow", "Keep Aspect Ratio"), nullptr,
     ":/res/keepratio.svg", true, nullptr, nullptr, nullptr},
    {"actionBackgroundImageMonochrome", QT_TRANSLATE_NOOP("EditorWindow", "Monochrome"), nullptr,
     ":/res/monochrome.svg", true, nullptr, nullptr, nullptr},
    {"actionShiftColors", QT_TRANSLATE_NOOP("EditorWindow", "&Shift Colors..."), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionPaletteLoad", QT_TRANSLATE_NOOP("EditorWindow", "&Load..."), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionPaletteSaveAs", QT_TRANSLATE_NOOP("EditorWindow", "&Save As..."), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionNewLayer", QT_TRANSLATE_NOOP("EditorWindow", "&New..."), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionPolygonNumberOfEdges", QT_TRANSLATE_NOOP("EditorWindow", "&Number of Edges..."), nullptr, nullptr,
     false, nullptr, nullptr, nullptr},
    {"actionStarNumberOfProngs", QT_TRANSLATE_NOOP("EditorWindow", "&Number of Prongs..."), nullptr, nullptr,
     false, nullptr, nullptr, nullptr},
    {"actionRotatedCopiesNumberOfCopies", QT_TRANSLATE_NOOP("EditorWindow", "&Number of Copies..."), nullptr,
     nullptr, false, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Number of Copies"), nullptr},
    {"actionGradientPad", QT_TRANSLATE_NOOP("EditorWindow", "&Pad"), nullptr, ":/res/gradientrep-pad.svg",
     true, nullptr, nullptr, nullptr},
    {"actionGradientRepeat", QT_TRANSLATE_NOOP("EditorWindow", "R&epeat"), nullptr,
     ":/res/gradientrep-repeat.svg", true, nullptr, nullptr, nullptr},
    {"actionGradientReflect", QT_TRANSLATE_NOOP("EditorWindow", "Re&flect"), nullptr,
     ":/res/gradientrep-reflect.svg", true, nullptr, nullptr, nullptr},
    {"actionGradientLinear", QT_TRANSLATE_NOOP("EditorWindow", "&Linear"), nullptr,
     ":/res/gradient-linear.svg", true, nullptr, nullptr, nullptr},
    {"actionGradientConic", QT_TRANSLATE_NOOP("EditorWindow", "&Conical"), nullptr, nullptr, true, nullptr,
     nullptr, nullptr},
    {"actionGradientRadial", QT_TRANSLATE_NOOP("EditorWindow", "&Radial"), nullptr,
     ":/res/gradient-radial.svg", true, nullptr, nullptr, nullptr},
    {"actionGridDots", QT_TRANSLATE_NOOP("EditorWindow", "&Dots"), nullptr, ":/res/griddots.svg", true,
     nullptr, nullptr, nullptr},
    {"actionGridLines", QT_TRANSLATE_NOOP("EditorWindow", "&Lines"), nullptr, ":/res/grid.svg", true, nullptr,
     nullptr, nullptr},
    {"actionCenterHorizontally", QT_TRANSLATE_NOOP("EditorWindow", "&horizontally"), nullptr,
     ":/res/center-hor.svg", false, nullptr, nullptr, nullptr},
    {"actionCenterVertically", QT_TRANSLATE_NOOP("EditorWindow", "&vertically"), nullptr,
     ":/res/center-vert.svg", false, nullptr, nullptr, nullptr},
    {"actionCenterBoth", QT_TRANSLATE_NOOP("EditorWindow", "&both"), nullptr, ":/res/center-both.svg", false,
     nullptr, nullptr, nullptr},
    {"actionMaximizeHorizontally", QT_TRANSLATE_NOOP("EditorWindow", "&horizontally"), nullptr,
     ":/res/maximize-hor.svg", false, nullptr, nullptr, nullptr},
    {"actionMaximizeVertically", QT_TRANSLATE_NOOP("EditorWindow", "&vertically"), nullptr,
     ":/res/maximize-vert.svg", false, nullptr, nullptr, nullptr},
    {"actionMaximizeBoth", QT_TRANSLATE_NOOP("EditorWindow", "&both"), nullptr, ":/res/maximize-both.svg",
     false, nullptr, nullptr, nullptr},
    {"actionMaximizeBothKeepAspect", QT_TRANSLATE_NOOP("EditorWindow", "both && &keep aspect ratio"), nullptr,
     ":/res/maximize-bothratio.svg", false, nullptr, nullptr, nullptr},
    {"actionViewFront", QT_TRANSLATE_NOOP("EditorWindow", "&Front"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+1"), ":/res/view-front.svg", true, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to front view."), nullptr},
    {"actionViewRight", QT_TRANSLATE_NOOP("EditorWindow", "&Right"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+2"), ":/res/view-right.svg", true, nullptr, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to right view.")},
    {"actionViewTop", QT_TRANSLATE_NOOP("EditorWindow", "&Top"), QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+3"),
     ":/res/view-top.svg", true, nullptr, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Switch to top view.")},
    {"actionViewBottom", QT_TRANSLATE_NOOP("EditorWindow", "&Bottom"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+4"), ":/res/view-bottom.svg", true, nullptr, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to bottom view.")},
    {"actionViewLeft", QT_TRANSLATE_NOOP("EditorWindow", "&Left"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+5"), ":/res/view-left.svg", true, nullptr, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to left view.")},
    {"actionViewRear", QT_TRANSLATE_NOOP("EditorWindow", "R&ear"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+6"), ":/res/view-back.svg", false, nullptr, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Switch to rear view.")},
    {"actionPrint", QT_TRANSLATE_NOOP("EditorWindow", "&Print..."),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+P"), nullptr, false, nullptr, nullptr, nullptr},
    {"actionShearSelection", QT_TRANSLATE_NOOP("EditorWindow", "Shear Selection"), nullptr,
     ":/res/tool-shear.svg", true, nullptr, nullptr, nullptr},
    {"actionDistributeAccents", QT_TRANSLATE_NOOP("EditorWindow", "&Distribute Accents"), nullptr, nullptr,
     true, nullptr, nullptr, nullptr},
    {"actionBooleanUnion", QT_TRANSLATE_NOOP("EditorWindow", "&Union"), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionBooleanDifference", QT_TRANSLATE_NOOP("EditorWindow", "&Difference"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionBooleanIntersection", QT_TRANSLATE_NOOP("EditorWindow", "&Intersection"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionBooleanExclusion", QT_TRANSLATE_NOOP("EditorWindow", "&Exclusion"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionBooleanDivision", QT_TRANSLATE_NOOP("EditorWindow", "Di&vision"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionTiledCopiesNumberOfCopies", QT_TRANSLATE_NOOP("EditorWindow", "&Number of Tiles..."), nullptr,
     nullptr, false, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Number of Tiles"), nullptr},
    {"actionPaletteImport", QT_TRANSLATE_NOOP("EditorWindow", "&Import..."), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionPaletteExport", QT_TRANSLATE_NOOP("EditorWindow", "&Export..."), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionPaletteSaveAsDefault", QT_TRANSLATE_NOOP("EditorWindow", "Save as &default"), nullptr, nullptr,
     false, nullptr, nullptr, nullptr},
    {"actionPaletteSetToDefault", QT_TRANSLATE_NOOP("EditorWindow", "Default"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionPaletteSetToVantorel", QT_TRANSLATE_NOOP("EditorWindow", "Vantorel"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionGradientsLoad", QT_TRANSLATE_NOOP("EditorWindow", "&Load Collection..."), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionGradientsSaveAs", QT_TRANSLATE_NOOP("EditorWindow", "&Save Collection As..."), nullptr, nullptr,
     false, nullptr, nullptr, nullptr},
    {"actionLayerClear", QT_TRANSLATE_NOOP("EditorWindow", "&Clear"), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionDelete", QT_TRANSLATE_NOOP("EditorWindow", "&Delete"), nullptr, nullptr, false, nullptr, nullptr,
     nullptr},
    {"actionLayerVisible", QT_TRANSLATE_NOOP("EditorWindow", "&Visible"), nullptr, nullptr, true, nullptr,
     nullptr, nullptr},
    {"actionLayerLocked", QT_TRANSLATE_NOOP("EditorWindow", "&Locked"), nullptr, nullptr, true, nullptr,
     nullptr, nullptr},
    {"actionLoadGradient", QT_TRANSLATE_NOOP("EditorWindow", "Load &Gradient..."), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionSaveCurrentGradient", QT_TRANSLATE_NOOP("EditorWindow", "Save &Current Gradient..."), nullptr,
     nullptr, false, nullptr, nullptr, nullptr},
    {"actionPaletteSetToILDA", QT_TRANSLATE_NOOP("EditorWindow", "ILDA Default"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionPaletteSetToILDAStandard", QT_TRANSLATE_NOOP("EditorWindow", "ILDA Standard"), nullptr, nullptr,
     false, nullptr, nullptr, nullptr},
    {"actionGradientsSetToDefault", QT_TRANSLATE_NOOP("EditorWindow", "default"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionGradientsSetToVantorel", QT_TRANSLATE_NOOP("EditorWindow", "Vantorel"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionGradientsSaveAsDefault", QT_TRANSLATE_NOOP("EditorWindow", "Save as &default"), nullptr, nullptr,
     false, nullptr, nullptr, nullptr},
    {"actionInvertColors", QT_TRANSLATE_NOOP("EditorWindow", "&Invert"), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionRemoveAccents", QT_TRANSLATE_NOOP("EditorWindow", "&Accents"), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionRemoveGradients", QT_TRANSLATE_NOOP("EditorWindow", "&Gradients"), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionTrapezSelection", QT_TRANSLATE_NOOP("EditorWindow", "Trapez"), nullptr, ":/res/tool-trapez.svg",
     false, nullptr, QT_TRANSLATE_NOOP("EditorWindow", "Trapez Distortion"), nullptr},
    {"actionRaster", QT_TRANSLATE_NOOP("EditorWindow", "R&aster..."), nullptr, nullptr, false, nullptr,
     QT_TRANSLATE_NOOP("EditorWindow", "Create raster from background image"), nullptr},
    {"actionPathExplorer", QT_TRANSLATE_NOOP("EditorWindow", "&Numerical..."), nullptr, nullptr, false,
     nullptr, nullptr, nullptr},
    {"actionSave", QT_TRANSLATE_NOOP("EditorWindow", "&Save"), QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+S"),
     ":/res/save.svg", false, nullptr, nullptr, nullptr},
    {"actionFlatten", QT_TRANSLATE_NOOP("EditorWindow", "&Depth"), nullptr, nullptr, false, nullptr, nullptr,
     nullptr},
    {"actionLaserPreview", QT_TRANSLATE_NOOP("EditorWindow", "Laser Preview"), nullptr, ":/res/play.svg",
     true, nullptr, nullptr, nullptr},
    {"actionZoomToDrawingArea", QT_TRANSLATE_NOOP("EditorWindow", "Drawing &Area"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+0"), nullptr, false, nullptr, nullptr, nullptr},
    {"actionZoomToSelectedObjects", QT_TRANSLATE_NOOP("EditorWindow", "Selected &Objects"),
     QT_TRANSLATE_NOOP("EditorWindow", "Ctrl+9"), nullptr, false, nullptr, nullptr, nullptr},
    {"actionOptimize", QT_TRANSLATE_NOOP("EditorWindow", "Optimize"), nullptr, nullptr, false, nullptr,
     nullptr, nullptr},
    {"actionShowBlanking", QT_TRANSLATE_NOOP("EditorWindow", "Show Blanking"), nullptr,
     ":/res/showblanking.svg", true, nullptr, nullptr, nullptr},
};

// Looks up a source text in the installed translators, under the context that the
// QT_TRANSLATE_NOOP markers name. A marker leaves its literal unchanged and merely lets the
// translation tools collect it. Both contexts have to agree: with a different one the lookup finds
// nothing and the source text itself is shown.
QString translated(const char* text)
{
    return QCoreApplication::translate("EditorWindow", text);
}

// Puts the resource folder in front, so callers pass a bare file name: "open.svg" becomes
// ":/res/open.svg". The leading colon makes Qt read from its resource system, not from the disk.
// The rows of the action table already hold full paths and must not go through here, or the folder
// would appear twice.
QIcon resourceIcon(const char* file)
{
    return QIcon(QStringLiteral(":/res/") + QString::fromLatin1(file));
}

// Builds the dark colour scheme from a table with one row per colour role. A row holds two colours
// for Qt's three colour groups: the normal one goes to Active and Inactive, so the window looks
// the same whether or not it is the active one, and the other goes to Disabled. Roles without a
// row, such as Highlight, keep the value of the default palette.
QPalette windowPalette()
{
    // One row of the table. Each colour is written as three numbers, which initialise a QColor in
    // the order red, green, blue and leave it fully opaque.
    struct Role
    {
        QPalette::ColorRole role;
        QColor normal;
        // Written for every row, so a role that should not react to disabling has to repeat its
        // normal colour here, as Button and Window do.
        QColor disabled;
    };
    // Two examples: WindowText is white while enabled and (31, 31, 29) when disabled, which is
    // darker than the window's (50, 50, 60). Base is black while enabled and takes the window's
    // own (50, 50, 60) when disabled, so a disabled input field blends into its surroundings.
    const Role roles[] = {
        {QPalette::WindowText, {255, 255, 255}, {31, 31, 29}},
        {QPalette::Button, {63, 62, 59}, {63, 62, 59}},
        {QPalette::Light, {94, 93, 88}, {94, 93, 88}},
        {QPalette::Midlight, {78, 77, 73}, {78, 77, 73}},
        {QPalette::Dark, {31, 31, 29}, {31, 31, 29}},
        {QPalette::Mid, {42, 41, 39}, {42, 41, 39}},
        {QPalette::Text, {255, 255, 255}, {31, 31, 29}},
        {QPalette::BrightText, {255, 255, 255}, {255, 255, 255}},
        {QPalette::ButtonText, {255, 255, 255}, {31, 31, 29}},
        {QPalette::Base, {0, 0, 0}, {50, 50, 60}},
        {QPalette::Window, {50, 50, 60}, {50, 50, 60}},
        {QPalette::Shadow, {0, 0, 0}, {0, 0, 0}},
        {QPalette::AlternateBase, {31, 31, 29}, {63, 62, 59}},
        {QPalette::ToolTipBase, {255, 255, 220}, {255, 255, 220}},
        {QPalette::ToolTipText, {0, 0, 0}, {0, 0, 0}},
    };
    // Starts from the default palette, which supplies the roles that the table leaves out.
    QPalette palette;
    // The group is named in each call. The short form of setBrush without a group writes all three
    // groups at once, so using it for the normal colour after the disabled one would wipe out the
    // latter.
    for (const Role& r : roles) {
        palette.setBrush(QPalette::Active, r.role, QBrush(r.normal));
        palette.setBrush(QPalette::Inactive, r.role, QBrush(r.normal));
        palette.setBrush(QPalette::Disabled, r.role, QBrush(r.disabled));
    }
    return palette;
}

// Changes one colour role of one widget, leaving the palette of the rest of the window alone. It
// edits a copy of the widget's present palette and then sets that copy, so calls for different
// roles add up: frameList gets its Text colour from one call and its Base colour from the next.
// Two calls for the same role leave the colours of the later one.
void setListColour(QWidget* list, QPalette::ColorRole role, const QColor& normal, const QColor& disabled)
{
    QPalette palette = list->palette();
    palette.setBrush(QPalette::Active, role, normal);
    palette.setBrush(QPalette::Inactive, role, normal);
    palette.setBrush(QPalette::Disabled, role, disabled);
    // The edited palette is a local copy, so nothing changes on the widget until this call.
    list->setPalette(palette);
}

// Creates the inner widget of a dock. It has no parent yet; the dock takes ownership when the
// caller passes it to setWidget. The style rule is bound to the object name, for example
// "QWidget#framesDockWidget", so the transparent background applies to this widget and not to the
// lists and labels inside it, which a plain "QWidget" rule would reach as well. For that reason no
// child may carry the same object name.
QWidget* dockContents(const char* name)
{
    auto* contents = new QWidget;
    const QString objectName = QString::fromLatin1(name);
    contents->setObjectName(objectName);
    contents->setStyleSheet(QStringLiteral("QWidget#") + objectName +
                            QStringLiteral(" {\n  background: transparent;\n}"));
    return contents;
}

} // namespace

// Creates the whole interface on the given window. Call it once per object, since a second call
// would build a second set and overwrite the member pointers. The order of the sections matters:
// actions must exist before they are placed, a parent menu before its submenus, and everything
// that carries a text before retranslateUi. Widgets made with new here end up below the window in
// Qt's object tree, directly or through setWidget, so Qt deletes them together with it.
void Ui_EditorWindow::setupUi(QMainWindow* window)
{
    // A name that the caller has already given is kept. Style sheets and findChild go by this
    // name, so it must not be replaced without need.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("EditorWindow"));
    window->resize(1266, 959);
    // Child widgets inherit this palette for the roles they do not set themselves. The lists in
    // the docks depart from it in single roles through setListColour.
    window->setPalette(windowPalette());
    window->setWindowIcon(resourceIcon("vantorel.svg"));
    window->setDocumentMode(false);
    // Without nesting, an area holds its docks in a single line or stacked as tabs and cannot be
    // split in both directions. The arrangement below needs no more than that: two docks on the
    // left and two on the right.
    window->setDockNestingEnabled(false);

    // Addresses of the member pointers, in exactly the order of the rows in Actions; the index is
    // the sole link between the two. Row 3 is "actionInsertFrame" and slot 3 is
    // &actionInsertFrame. A swap in just one list still compiles but gives a member the wrong
    // action. A new action needs a row, a slot at the same index and an ActionCount one higher.
    // With too few slots the array ends in null pointers, which the loop below would write
    // through; too many do not compile.
    QAction** const targets[ActionCount] = {
        &actionNew,
        &actionOpen,
        &actionSaveAs,
        &actionInsertFrame,
        &actionDeleteFrame,
        &actionGotoFirstFrame,
        &actionGotoLastFrame,
        &actionDrawPolyLine,
        &actionDrawCurve,
        &actionDrawCircle,
        &actionShowPrevious,
        &actionLoadBitmap,
        &actionToggleBitmap,
        &actionShowGrid,
        &actionSnapToGrid,
        &actionDrawRectangle,
        &actionDrawCircularArc,
        &actionDrawBeam,
        &actionDrawText,
        &actionZoomIn,
        &actionZoomOut,
        &actionZoomToSelection,
        &actionSelect,
        &actionSelectArea,
        &actionDeleteObjects,
        &actionExport,
        &actionClose,
        &actionAbout,
        &actionProjectorSettings,
        &actionDuplicateFrame,
        &actionNextFrame,
        &actionPreviousFrame,
        &editCutAction,
        &editCopyAction,
        &editPasteAction,
        &actionSelectAll,
        &actionDrawPolygon,
        &actionDrawStar,
        &actionRotateSelection,
        &actionGradient,
        &actionDrawSpiral,
        &actionDrawWave,
        &editClearSelectionAction,
        &editInvertSelectionAction,
        &actionQuit,
        &actionTraceBitmap,
        &actionImport,
        &actionBusMappings,
        &actionHelp,
        &actionClearFrame,
        &actionMirrorHorizontally,
        &actionMirrorVertically,
        &actionMirrorBoth,
        &actionGroup,
        &actionUngroup,
        &actionReverseFrames,
        &actionNameFrame,
        &actionRotatedCopies,
        &actionTiledCopies,
        &actionAccentize,
        &actionRecolorFromBackground,
        &actionEyedropper,
        &actionPreviewCurrentFrame,
        &actionPreviewSelectedFrames,
        &actionPreviewAllFrames,
        &actionPreviewForward,
        &actionPreviewBackward,
        &actionPreviewLoop,
        &actionPreviewPingPong,
        &actionWrapAroundSphere,
        &actionWrapAroundCylinder,
        &actionWrapAroundCone,
        &actionMorphFrames,
        &actionChangeColors,
        &actionAnimationSettings,
        &actionBackgroundImageKeepAspect,
        &actionBackgroundImageMonochrome,
        &actionShiftColors,
        &actionPaletteLoad,
        &actionPaletteSaveAs,
        &actionNewLayer,
        &actionPolygonNumberOfEdges,
        &actionStarNumberOfProngs,
        &actionRotatedCopiesNumberOfCopies,
        &actionGradientPad,
        &actionGradientRepeat,
        &actionGradientReflect,
        &actionGradientLinear,
        &actionGradientConic,
        &actionGradientRadial,
        &actionGridDots,
        &actionGridLines,
        &actionCenterHorizontally,
        &actionCenterVertically,
        &actionCenterBoth,
        &actionMaximizeHorizontally,
        &actionMaximizeVertically,
        &actionMaximizeBoth,
        &actionMaximizeBothKeepAspect,
        &actionViewFront,
        &actionViewRight,
        &actionViewTop,
        &actionViewBottom,
        &actionViewLeft,
        &actionViewRear,
        &actionPrint,
        &actionShearSelection,
        &actionDistributeAccents,
        &actionBooleanUnion,
        &actionBooleanDifference,
        &actionBooleanIntersection,
        &actionBooleanExclusion,
        &actionBooleanDivision,
        &actionTiledCopiesNumberOfCopies,
        &actionPaletteImport,
        &actionPaletteExport,
        &actionPaletteSaveAsDefault,
        &actionPaletteSetToDefault,
        &actionPaletteSetToVantorel,
        &actionGradientsLoad,
        &actionGradientsSaveAs,
        &actionLayerClear,
        &actionDelete,
        &actionLayerVisible,
        &actionLayerLocked,
        &actionLoadGradient,
        &actionSaveCurrentGradient,
        &actionPaletteSetToILDA,
        &actionPaletteSetToILDAStandard,
        &actionGradientsSetToDefault,
        &actionGradientsSetToVantorel,
        &actionGradientsSaveAsDefault,
        &actionInvertColors,
        &actionRemoveAccents,
        &actionRemoveGradients,
        &actionTrapezSelection,
        &actionRaster,
        &actionPathExplorer,
        &actionSave,
        &actionFlatten,
        &actionLaserPreview,
        &actionZoomToDrawingArea,
        &actionZoomToSelectedObjects,
        &actionOptimize,
        &actionShowBlanking,
    };
    // Stores each new action twice, working from right to left: for i = 2 the action made from the
    // "actionSaveAs" row goes into actions[2] and then into the member actionSaveAs. The array
    // serves retranslateUi, which goes by index; the named members serve the menus and toolbars.
    // Both refer to the same QAction.
    for (int i = 0; i < ActionCount; ++i)
        *targets[i] = actions[i] = ActionTable::create(window, Actions[i]);
    {
        // Gives the preview action a pair of pictures that follows its checked state: Off, the
        // play picture, while it is unchecked, and On, the stop picture, while it is checked. No
        // code has to swap the icon when the state changes. This must come after the loop, which
        // creates the action.
        QIcon preview;
        // Disabled is left out on purpose of the list: Qt derives a greyed picture from the ones
        // given here.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
            // The empty size sets no fixed pixel size for the file, which suits an SVG, because it
            // can be drawn at whatever size a toolbar or menu asks for.
            preview.addFile(QStringLiteral(":/res/play.svg"), QSize(), mode, QIcon::Off);
            preview.addFile(QStringLiteral(":/res/stop.svg"), QSize(), mode, QIcon::On);
        }
        actionLaserPreview->setIcon(preview);
    }

    // The view is not the central widget itself. It fills a plain container through a layout, and
    // the container is what the window receives.
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    horizontalLayout_3 = new QHBoxLayout(centralwidget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    // Without this the style's default margins would leave a strip of window colour around the
    // view.
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    editorView = new AnimationEditor::AnimationEditorView(centralwidget);
    editorView->setObjectName(QStringLiteral("editorView"));
    // Accepts the keyboard focus by Tab and by mouse click, so a click into the drawing is enough
    // to direct key presses to the view.
    editorView->setFocusPolicy(Qt::StrongFocus);
    editorView->setStyleSheet(QString());
    // Panel with Plain shadow draws a flat line without light and dark edges. With the line width
    // of 2 set below, the frame takes 2 pixels from the drawing area on each side.
    editorView->setFrameShape(QFrame::Panel);
    editorView->setFrameShadow(QFrame::Plain);
    editorView->setLineWidth(2);
    editorView->setMidLineWidth(0);
    editorView->setBackgroundBrush(QBrush(Qt::NoBrush));
    horizontalLayout_3->addWidget(editorView);
    // Hands the container, and the view inside it, over to the window, which deletes them with
    // itself.
    window->setCentralWidget(centralwidget);

    // The menus are created empty. Their entries and the order in the bar come from the
    // ActionTable::place calls further down, and their titles from retranslateUi. To move a menu,
    // change the place call, not the order of these lines.
    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuFile = ActionTable::menu(menubar, "menuFile");
    menuDraw = ActionTable::menu(menubar, "menuDraw");
    menuView = ActionTable::menu(menubar, "menuView");
    // A submenu takes its parent menu as the first argument, so the line that creates the parent
    // has to run first: menuView before menuView_2, menuEdit before menuCenter. This does not yet
    // decide where the submenu appears among the parent's entries.
    menuView_2 = ActionTable::menu(menuView, "menuView_2");
    menuDocks = ActionTable::menu(menuView, "menuDocks");
    menuToolbars = ActionTable::menu(menuView, "menuToolbars");
    menuZoom_to = ActionTable::menu(menuView, "menuZoom_to");
    menuWindows = ActionTable::menu(menuView, "menuWindows");
    menuLaser = ActionTable::menu(menubar, "menuLaser");
    menuHelp = ActionTable::menu(menubar, "menuHelp");
    menuFrame = ActionTable::menu(menubar, "menuFrame");
    menuEdit = ActionTable::menu(menubar, "menuEdit");
    menuCenter = ActionTable::menu(menuEdit, "menuCenter");
    menuMaximize_Selected_Items = ActionTable::menu(menuEdit, "menuMaximize_Selected_Items");
    menuBoolean = ActionTable::menu(menuEdit, "menuBoolean");
    menuColors = ActionTable::menu(menuEdit, "menuColors");
    menuRemove = ActionTable::menu(menuEdit, "menuRemove");
    menuDistort = ActionTable::menu(menuEdit, "menuDistort");
    menuMirror = ActionTable::menu(menuEdit, "menuMirror");
    menuPalette = ActionTable::menu(menubar, "menuPalette");
    // Here the parent is menuPalette, created just above, and not the bar. The same holds for
    // menuSet_to, whose parent is menuGradients.
    menuPaletteSetTo = ActionTable::menu(menuPalette, "menuPaletteSetTo");
    menuLayer = ActionTable::menu(menubar, "menuLayer");
    menuGradients = ActionTable::menu(menubar, "menuGradients");
    menuSet_to = ActionTable::menu(menuGradients, "menuSet_to");
    // The window takes ownership of the bar. QMainWindow discards a menu bar that was set earlier,
    // so code that wants to add menus must use this one and not set another.
    window->setMenuBar(menubar);
    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);

    // Makes an empty dock that belongs to the window. The object name is how
    // QMainWindow::saveState and restoreState recognise a dock, so a renamed dock loses its stored
    // position. The caller still has to fill the dock with setWidget and attach it with
    // addDockWidget; the title follows in retranslateUi.
    auto dock = [window](const char* name) {
        auto* d = new QDockWidget(window);
        d->setObjectName(QString::fromLatin1(name));
        return d;
    };
    // The toolbars start without buttons. They are filled after the docks are complete, and their
    // titles come from retranslateUi.
    toolBarFile = ActionTable::toolBar(window, "toolBarFile", Qt::TopToolBarArea);
    toolBarFrame = ActionTable::toolBar(window, "toolBarFrame", Qt::TopToolBarArea);

    colorDock = dock("colorDock");
    // An explicit minimum takes the place of the one Qt would compute from the contents. If the
    // dock gets more controls, these numbers have to be checked by hand, as they do not grow
    // along.
    colorDock->setMinimumSize(210, 438);
    dockWidgetContents_4 = dockContents("dockWidgetContents_4");
    // The colour dock is a column of three parts, from top to bottom: the triangle, a row with the
    // path and accent colours side by side, and the colour list. The setStretch calls at the end
    // address these parts by the order in which they were added, so a part inserted in between
    // shifts the indices.
    verticalLayout_5 = new QVBoxLayout(dockWidgetContents_4);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(5);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    colortriangle = new QtColorTriangle(dockWidgetContents_4);
    colortriangle->setObjectName(QStringLiteral("colortriangle"));
    {
        // Overrides the Minimum policies from the widget's constructor, so that the triangle takes
        // spare room in both directions. The vertical stretch of 10 is just a fallback: a box
        // layout reads it when the item has no stretch of its own in the layout, and setStretch(0,
        // 3) below gives it one.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(10);
        colortriangle->setSizePolicy(policy);
    }
    colortriangle->setStyleSheet(QStringLiteral("background: transparent;"));
    verticalLayout_5->addWidget(colortriangle);
    // Made without a parent, like the two columns inside it; addLayout attaches each to the layout
    // around it, which then owns it. The widgets in these columns name dockWidgetContents_4 as
    // their parent themselves, because the layouts are not yet connected to a widget when they are
    // filled.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(5);
    // Left column of the row: the path label with its colour panel below.
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(5);
    labelPath = new QLabel(dockWidgetContents_4);
    labelPath->setObjectName(QStringLiteral("labelPath"));
    labelPath->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    verticalLayout_2->addWidget(labelPath);
    pathColorFrame = new AnimationEditor::ColorPanel(dockWidgetContents_4);
    pathColorFrame->setObjectName(QStringLiteral("pathColorFrame"));
    pathColorFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The panel paints its colour 2 pixels inside its frame. At this minimum, and with a frame one
    // pixel wide, the coloured field is still 50 - 2 - 4 = 44 pixels wide and high.
    pathColorFrame->setMinimumSize(50, 50);
    pathColorFrame->setFrameShape(QFrame::Panel);
    pathColorFrame->setFrameShadow(QFrame::Sunken);
    verticalLayout_2->addWidget(pathColorFrame);
    horizontalLayout->addLayout(verticalLayout_2);
    // Right column of the row: label, colour panel, slider and spin box for the accent. It is
    // added after the left column, and that order decides which side it appears on.
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    labelAccent = new QLabel(dockWidgetContents_4);
    labelAccent->setObjectName(QStringLiteral("labelAccent"));
    // Aligned to the outer edge, as a counterpart to the path label, which keeps the default
    // alignment on the left.
    labelAccent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    verticalLayout->addWidget(labelAccent);
    accentColorFrame = new AnimationEditor::ColorPanel(dockWidgetContents_4);
    accentColorFrame->setObjectName(QStringLiteral("accentColorFrame"));
    // Preferred height here, against Expanding for the path panel: this column also has to fit the
    // slider and the spin box, while the path panel can take the remaining height of its column
    // alone.
    accentColorFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    accentColorFrame->setMinimumSize(50, 50);
    accentColorFrame->setFrameShape(QFrame::Panel);
    accentColorFrame->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(accentColorFrame);
    sliderAccent = new QSlider(Qt::Horizontal, dockWidgetContents_4);
    sliderAccent->setObjectName(QStringLiteral("sliderAccent"));
    // Both accent controls start at 0 and have the same resolution: the slider has 10000 steps,
    // and the spin box runs to 100 with Qt's default of two decimals, so 25.50 corresponds to step
    // 2550. A change to one maximum or to the decimals needs a matching change to the other
    // control.
    sliderAccent->setMaximum(10000);
    // Fixed height: the slider grows in width with the dock but leaves extra height to the colour
    // panel above it.
    sliderAccent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalLayout->addWidget(sliderAccent);
    doubleSpinBoxAccent = new QDoubleSpinBox(dockWidgetContents_4);
    doubleSpinBoxAccent->setObjectName(QStringLiteral("doubleSpinBoxAccent"));
    doubleSpinBoxAccent->setMaximum(100.0);
    // Each confirmed value is one step of the selection, not each key typed.
    doubleSpinBoxAccent->setKeyboardTracking(false);
    verticalLayout->addWidget(doubleSpinBoxAccent);
    horizontalLayout->addLayout(verticalLayout);
    verticalLayout_5->addLayout(horizontalLayout);
    colorList = new AnimationEditor::FilteredListView(dockWidgetContents_4);
    colorList->setObjectName(QStringLiteral("colorList"));
    colorList->setFrameShape(QFrame::NoFrame);
    colorList->setAcceptDrops(true);
    // The bar stays visible even when there is nothing to scroll. The entries wrap to the width of
    // the viewport, and a bar that came and went would change this width and so could move entries
    // from row to row.
    colorList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    colorList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    colorList->setDragEnabled(true);
    // This mode switches dragging and accepting drops on by itself. To restrict one of them,
    // choose another mode or set the separate flag after this line, since a flag set before it is
    // overwritten.
    colorList->setDragDropMode(QAbstractItemView::DragDrop);
    // Proposes a copy as the result of a drag, so that dragging a colour elsewhere does not by
    // default take it out of this list.
    colorList->setDefaultDropAction(Qt::CopyAction);
    colorList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // While something is dragged within 16 pixels of the edge, the list scrolls by itself, which
    // makes entries outside the visible part reachable as drop targets.
    colorList->setAutoScroll(true);
    colorList->setAutoScrollMargin(16);
    // Vertical scrolling moves by entries and horizontal scrolling by pixels.
    colorList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    colorList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    colorList->setMovement(QListView::Snap);
    // Together with wrapping this fills a row from the left and starts the next one when an entry
    // no longer fits: entries 40 pixels wide give five to a row in a viewport of 210 pixels, since
    // a sixth would need 240. Adjust repeats this layout when the dock is resized; with Fixed the
    // rows would keep their old length.
    colorList->setFlow(QListView::LeftToRight);
    colorList->setWrapping(true);
    colorList->setResizeMode(QListView::Adjust);
    // Setting the view mode changes just those list properties that have not been set explicitly,
    // so the flow, wrapping and movement chosen above stay in force and the list does not fall
    // back to a single column.
    colorList->setViewMode(QListView::ListMode);
    colorList->setModelColumn(0);
    // Lets Qt measure one entry and use its size for the others, which keeps long lists quick. It
    // requires that the entries really have one common size; with mixed sizes the layout would be
    // wrong.
    colorList->setUniformItemSizes(true);
    colorList->setBatchSize(100);
    // A disabled list turns from black to a light grey. The window palette alone would give the
    // dark (50, 50, 60), which is hard to tell from the enabled state.
    setListColour(colorList, QPalette::Base, QColor(0, 0, 0), QColor(212, 208, 200));
    verticalLayout_5->addWidget(colorList);
    // Shares the height among the triangle, the colour row and the list as 3 : 1 : 5. Of 900
    // pixels they get about 300, 100 and 500, as far as their minimum sizes allow. The calls come
    // after the three parts were added, because setStretch ignores an index that does not exist
    // yet.
    verticalLayout_5->setStretch(0, 3);
    verticalLayout_5->setStretch(1, 1);
    verticalLayout_5->setStretch(2, 5);
    // The contents need their layout before this call, or they may not become visible in the dock.
    // From here on the dock owns them.
    colorDock->setWidget(dockWidgetContents_4);
    // First dock in the left area. gradientDock is added to the same area later and therefore
    // starts below this one.
    window->addDockWidget(Qt::LeftDockWidgetArea, colorDock);

    // The sole toolbar that starts at the left edge of the window; the other five start at the
    // top.
    toolBarDrawingTool = ActionTable::toolBar(window, "toolBarDrawingTool", Qt::LeftToolBarArea);
    toolBarView = ActionTable::toolBar(window, "toolBarView", Qt::TopToolBarArea);

    framesDock = dock("framesDock");
    framesDockWidget = dockContents("framesDockWidget");
    horizontalLayout_2 = new QHBoxLayout(framesDockWidget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Lets the list fill the dock up to its edges. The layers and gradients docks do the same.
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    frameList = new AnimationEditor::AnimationEditorFrameList(framesDockWidget);
    frameList->setObjectName(QStringLiteral("frameList"));
    frameList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Zero means that no explicit minimum is set, so the list's own minimum size hint decides how
    // narrow the dock may become.
    frameList->setMinimumSize(0, 0);
    frameList->setBaseSize(0, 0);
    frameList->setFocusPolicy(Qt::StrongFocus);
    // Set on the list itself, which stops it from inheriting the direction of the application. It
    // stays left to right even under a right-to-left language.
    frameList->setLayoutDirection(Qt::LeftToRight);
    frameList->setFrameShape(QFrame::Box);
    frameList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    frameList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Editing starts with a double click or the platform's edit key, often F2. A single click just
    // selects, which leaves it free for building a selection and for starting a drag.
    frameList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    frameList->setDragEnabled(true);
    frameList->setDragDropMode(QAbstractItemView::DragDrop);
    // Clicks with Ctrl or Shift select several entries, which actions such as "Reverse selected
    // frames" depend on.
    frameList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    frameList->setIconSize(QSize(0, 0));
    frameList->setFlow(QListView::TopToBottom);
    // Does not repeat the layout when the list is resized. In one column from top to bottom the
    // position of an entry does not depend on the width, so there is nothing to recompute.
    frameList->setResizeMode(QListView::Fixed);
    frameList->setUniformItemSizes(true);
    // Red text while enabled and grey when disabled, both on the black set by the next call. That
    // call gives black for the disabled state too, because the window palette would otherwise
    // lighten the background of a disabled list.
    setListColour(frameList, QPalette::Text, QColor(255, 0, 4), QColor(119, 119, 119));
    setListColour(frameList, QPalette::Base, QColor(0, 0, 0), QColor(0, 0, 0));
    horizontalLayout_2->addWidget(frameList);
    framesDock->setWidget(framesDockWidget);
    // First dock in the right area; layersDock follows below it.
    window->addDockWidget(Qt::RightDockWidgetArea, framesDock);

    layersDock = dock("layersDock");
    layersDockWidget = dockContents("layersDockWidget");
    verticalLayout_3 = new QVBoxLayout(layersDockWidget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    layerList = new QTableView(layersDockWidget);
    layerList->setObjectName(QStringLiteral("layerList"));
    // No horizontal bar is needed while the fixed columns fit, because the last column is
    // stretched to the edge further down. Columns beyond the width of the dock would have no bar
    // to reach them by.
    layerList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layerList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    layerList->setDragEnabled(true);
    layerList->setDragDropMode(QAbstractItemView::DragDrop);
    // A click on a cell selects its whole row, so the selection stands for entries and not for
    // single columns.
    layerList->setSelectionBehavior(QAbstractItemView::SelectRows);
    layerList->setShowGrid(false);
    // Sorting is normally changed by clicking a column header, but the header is hidden by the
    // next line. The user therefore cannot change the order that way; code has to do it. Enabling
    // this also sorts at once by the header's current sort column.
    layerList->setSortingEnabled(true);
    layerList->horizontalHeader()->setVisible(false);
    // The header is invisible but still governs the column widths. Columns are 32 pixels wide,
    // cannot be made narrower, and the last one takes what is left: with four columns in a
    // viewport of 200 pixels, three take 96 together and the last gets 104.
    layerList->horizontalHeader()->setDefaultSectionSize(32);
    layerList->horizontalHeader()->setMinimumSectionSize(32);
    layerList->horizontalHeader()->setHighlightSections(false);
    layerList->horizontalHeader()->setCascadingSectionResizes(false);
    layerList->horizontalHeader()->setStretchLastSection(true);
    layerList->verticalHeader()->setVisible(false);
    // The hidden vertical header still sets the height of the rows. With 32 here as well as for
    // the columns, the cells before the last column are square.
    layerList->verticalHeader()->setDefaultSectionSize(32);
    layerList->verticalHeader()->setHighlightSections(false);
    verticalLayout_3->addWidget(layerList);
    layersDock->setWidget(layersDockWidget);
    // Second dock in the right area, so it starts below framesDock.
    window->addDockWidget(Qt::RightDockWidgetArea, layersDock);

    gradientDock = dock("gradientDock");
    dockWidgetContents = dockContents("dockWidgetContents");
    verticalLayout_4 = new QVBoxLayout(dockWidgetContents);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    // Same list class as colorList, but without the settings for flow and wrapping, so here the
    // choice stays with the class's own defaults.
    gradientList = new AnimationEditor::FilteredListView(dockWidgetContents);
    gradientList->setObjectName(QStringLiteral("gradientList"));
    gradientList->setFrameShape(QFrame::NoFrame);
    gradientList->setAcceptDrops(true);
    // Unlike in colorList, the bar appears just when there is something to scroll.
    gradientList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    gradientList->setDragEnabled(true);
    gradientList->setDragDropMode(QAbstractItemView::DragDrop);
    // A drag proposes a copy here too, for the same reason as in colorList.
    gradientList->setDefaultDropAction(Qt::CopyAction);
    gradientList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The text colours match those of frameList, but the background differs when disabled: white
    // here, black there. The disabled grey (119, 119, 119) has to stay readable on both.
    setListColour(gradientList, QPalette::Text, QColor(255, 0, 4), QColor(119, 119, 119));
    setListColour(gradientList, QPalette::Base, QColor(0, 0, 0), QColor(255, 255, 255));
    verticalLayout_4->addWidget(gradientList);
    gradientDock->setWidget(dockWidgetContents);
    // Joins colorDock in the left area and starts below it.
    window->addDockWidget(Qt::LeftDockWidgetArea, gradientDock);

    toolBarPreview = ActionTable::toolBar(window, "toolBarPreview", Qt::TopToolBarArea);
    toolBarWindows = ActionTable::toolBar(window, "toolBarWindows", Qt::TopToolBarArea);

    // Fixes the order of the titles in the bar, which is independent of the order of creation:
    // menuFrame was created after menuHelp but stands second here.
    ActionTable::place(menubar, {menuFile, menuFrame, menuLayer, menuPalette, menuGradients, menuEdit, menuDraw,
                                 menuView, menuLaser, menuHelp});

    // A null entry in the lists below marks the gap between two groups. It has the type QObject*
    // because the lists mix QAction and QMenu pointers, and QObject is their common base.
    QObject* const separator = nullptr;
    // The list takes the pointer values as they are now. These calls therefore have to stay below
    // the loop that creates the actions and the lines that create the menus.
    ActionTable::place(menuFile, {actionNew, actionOpen, actionSave, actionSaveAs, separator, actionImport,
                                  actionExport, separator, actionPrint, actionAnimationSettings, separator,
                                  actionClose, separator, actionQuit});
    // Steps back in the animation come first, changes to frames in the middle and steps forward
    // last. QMenu by default draws neighbouring separators as one line, so the doubled entry in
    // the middle looks like a single gap.
    ActionTable::place(menuFrame, {actionGotoFirstFrame, actionPreviousFrame, separator, actionInsertFrame,
                                   actionDuplicateFrame, actionClearFrame, actionDeleteFrame, actionNameFrame,
                                   separator, actionReverseFrames, actionMorphFrames, separator, separator,
                                   actionNextFrame, actionGotoLastFrame});
    ActionTable::place(menuLayer, {actionNewLayer, separator, actionLayerVisible, actionLayerLocked});
    // A submenu is listed among the actions, and its place in the list is its place in the menu.
    // menuPaletteSetTo is filled by the next call; that may happen afterwards because the menu
    // object already exists.
    ActionTable::place(menuPalette,
                       {actionPaletteLoad, actionPaletteSaveAs, separator, actionPaletteImport,
                        actionPaletteExport, separator, menuPaletteSetTo, actionPaletteSaveAsDefault});
    ActionTable::place(menuPaletteSetTo, {actionPaletteSetToDefault, separator, actionPaletteSetToVantorel,
                                          actionPaletteSetToILDA, actionPaletteSetToILDAStandard});
    ActionTable::place(menuGradients,
                       {actionGradientsLoad, actionGradientsSaveAs, menuSet_to, actionGradientsSaveAsDefault,
                        separator, actionLoadGradient, actionSaveCurrentGradient});
    ActionTable::place(menuSet_to, {actionGradientsSetToDefault, separator, actionGradientsSetToVantorel});
    // The submenus from menuCenter to menuRemove appear here just as entries and get their
    // contents from the calls below, whose order among themselves does not matter. The separator
    // at the end is not drawn as long as it is the last entry, since QMenu by default hides
    // separators at its ends; it shows up once something is appended.
    ActionTable::place(menuEdit, {editCutAction,
                                  editCopyAction,
                                  editPasteAction,
                                  separator,
                                  actionSelect,
                                  actionSelectArea,
                                  separator,
                                  actionSelectAll,
                                  editClearSelectionAction,
                                  editInvertSelectionAction,
                                  actionDeleteObjects,
                                  separator,
                                  actionGradient,
                                  actionAccentize,
                                  actionRotateSelection,
                                  actionShearSelection,
                                  actionTrapezSelection,
                                  actionRotatedCopies,
                                  actionTiledCopies,
                                  separator,
                                  menuCenter,
                                  menuMaximize_Selected_Items,
                                  menuMirror,
                                  menuDistort,
                                  menuColors,
                                  menuBoolean,
                                  menuRemove,
                                  actionGroup,
                                  actionUngroup,
                                  actionOptimize,
                                  separator,
                                  actionPathExplorer,
                                  separator});
    // The texts of these actions are fragments, such as "horizontally", "vertically" and "both",
    // and the same words come back under Maximize and Mirror. They make sense just behind the
    // title of their submenu, so an action moved elsewhere needs a new text.
    ActionTable::place(menuCenter, {actionCenterHorizontally, actionCenterVertically, actionCenterBoth});
    ActionTable::place(menuMaximize_Selected_Items, {actionMaximizeHorizontally, actionMaximizeVertically,
                                                     actionMaximizeBoth, actionMaximizeBothKeepAspect});
    ActionTable::place(menuMirror, {actionMirrorHorizontally, actionMirrorVertically, actionMirrorBoth});
    ActionTable::place(menuDistort, {actionWrapAroundSphere, actionWrapAroundCylinder, actionWrapAroundCone});
    ActionTable::place(menuColors, {actionChangeColors, actionShiftColors, actionInvertColors});
    ActionTable::place(menuBoolean, {actionBooleanUnion, actionBooleanDifference, actionBooleanIntersection,
                                     actionBooleanExclusion, actionBooleanDivision});
    // Here too the title completes the entries: actionFlatten carries the text "Depth" and reads
    // as "Remove, Depth".
    ActionTable::place(menuRemove, {actionRemoveAccents, actionRemoveGradients, actionFlatten});
    // The same tools in the same order as in the middle group of toolBarDrawingTool. Nothing ties
    // the two lists together, so a new drawing tool has to be added to both by hand.
    ActionTable::place(menuDraw, {actionDrawBeam, actionDrawPolyLine, actionDrawCurve, actionDrawRectangle,
                                  actionDrawCircle, actionDrawCircularArc, actionDrawPolygon, actionDrawStar,
                                  actionDrawSpiral, actionDrawWave, actionDrawText});
    // menuView_2 is a submenu with the same title as the menu around it; it holds the viewing
    // directions, while the zoom targets sit in menuZoom_to.
    ActionTable::place(menuView,
                       {actionZoomIn, actionZoomOut, menuZoom_to, separator, actionShowGrid, actionSnapToGrid,
                        separator, actionToggleBitmap, actionShowBlanking, actionTraceBitmap,
                        actionRecolorFromBackground, actionRaster, separator, actionShowPrevious, menuView_2,
                        separator, menuWindows, menuDocks, menuToolbars});
    // The title "Zoom to" completes these entries, so actionZoomToSelection, with the text "Select
    // Area", reads as zooming to an area still to be chosen.
    ActionTable::place(menuZoom_to,
                       {actionZoomToSelection, actionZoomToDrawingArea, actionZoomToSelectedObjects});
    // The order matches the shortcuts in the action table, from Ctrl+1 for the front view to
    // Ctrl+6 for the rear view. If the entries are reordered, the shortcuts no longer count
    // through from top to bottom.
    ActionTable::place(menuView_2, {actionViewFront, actionViewRight, actionViewTop, actionViewBottom,
                                    actionViewLeft, actionViewRear});
    ActionTable::place(menuLaser, {separator, actionProjectorSettings});
    ActionTable::place(menuHelp, {actionHelp, separator, actionAbout});

    // The toolbars receive the same QAction objects as the menus, not copies. Disabling or
    // checking an action once therefore shows in both places, and a slot connected to it answers
    // to both.
    ActionTable::place(toolBarFile, {actionNew, actionOpen, actionSave});
    // Follows the direction of time like menuFrame: back on the left, editing in the middle,
    // forward on the right. actionClearFrame is offered in the menu alone.
    ActionTable::place(toolBarFrame,
                       {actionGotoFirstFrame, actionPreviousFrame, actionInsertFrame, actionDuplicateFrame,
                        actionDeleteFrame, actionNameFrame, actionReverseFrames, actionMorphFrames,
                        actionNextFrame, actionGotoLastFrame});
    // One sequence, read line by line; the three columns are just for the eye. The two separators
    // form three groups: choosing objects, drawing new ones, and tools for colouring, changing,
    // deleting or copying. actionEyedropper has no entry in the menus above, so this toolbar is
    // where it is offered.
    ActionTable::place(toolBarDrawingTool,
                       {actionSelect,          actionSelectArea,     separator,
                        actionDrawBeam,        actionDrawPolyLine,   actionDrawCurve,
                        actionDrawRectangle,   actionDrawCircle,     actionDrawCircularArc,
                        actionDrawPolygon,     actionDrawStar,       actionDrawSpiral,
                        actionDrawWave,        actionDrawText,       separator,
                        actionGradient,        actionAccentize,      actionEyedropper,
                        actionRotateSelection, actionShearSelection, actionTrapezSelection,
                        actionDeleteObjects,   actionRotatedCopies,  actionTiledCopies});
    ActionTable::place(toolBarView, {actionZoomToSelection, actionZoomIn, actionZoomOut, separator,
                                     actionShowGrid, actionSnapToGrid, separator, actionShowBlanking,
                                     actionToggleBitmap, actionShowPrevious});
    // Shows the action that received the play and stop pictures above, so the button changes its
    // picture when it is switched on.
    ActionTable::place(toolBarPreview, {actionLaserPreview});

    // Has to come last. retranslateUi goes through the actions, menus, toolbars, docks and both
    // labels without checking for null, so each of them must exist by now.
    retranslateUi(window);
}

// Sets the visible texts from the untranslated sources in this source file. It creates no widgets
// itself, so it can run again after another translator has been installed, and setupUi uses the
// same path for the first texts. A new menu, toolbar or dock needs a row in one of the two tables
// below, otherwise it stays without a title.
void Ui_EditorWindow::retranslateUi(QMainWindow* window)
{
    // The marker stands inside the call, so the literal is collected for translation and looked up
    // in the same place.
    window->setWindowTitle(translated(QT_TRANSLATE_NOOP("EditorWindow", "Animation Editor")));
    // Passes the table row again next to the action it was created from. The row keeps the source
    // texts, so a second change of language starts from them and not from an earlier translation.
    // This relies on actions and Actions having the same order.
    for (int i = 0; i < ActionCount; ++i)
        ActionTable::retranslate(actions[i], "EditorWindow", Actions[i]);
    // Pairs a widget with its source text. QWidget is the common base of menus, toolbars and
    // docks, so one type serves both tables; which setter applies is decided by the loop that
    // follows each table.
    struct Title
    {
        QWidget* widget;
        const char* text;
    };
    // A single & marks the letter for keyboard access, and && stands for a visible ampersand:
    // "&Busses && Projectors" shows as "Busses & Projectors" with B as the key. Member names and
    // titles can differ, so menuFile appears as "Animation" and menuLaser as "Busses &
    // Projectors". Go by this table when looking for a menu seen on screen.
    const Title menus[] = {
        {menuFile, QT_TRANSLATE_NOOP("EditorWindow", "&Animation")},
        {menuDraw, QT_TRANSLATE_NOOP("EditorWindow", "&Draw")},
        {menuView, QT_TRANSLATE_NOOP("EditorWindow", "&View")},
        {menuView_2, QT_TRANSLATE_NOOP("EditorWindow", "&View")},
        {menuDocks, QT_TRANSLATE_NOOP("EditorWindow", "Docks")},
        {menuToolbars, QT_TRANSLATE_NOOP("EditorWindow", "Toolbars")},
        {menuZoom_to, QT_TRANSLATE_NOOP("EditorWindow", "Zoom to")},
        {menuWindows, QT_TRANSLATE_NOOP("EditorWindow", "Windows")},
        {menuLaser, QT_TRANSLATE_NOOP("EditorWindow", "&Busses && Projectors")},
        {menuHelp, QT_TRANSLATE_NOOP("EditorWindow", "&Help")},
        {menuFrame, QT_TRANSLATE_NOOP("EditorWindow", "&Frame")},
        {menuEdit, QT_TRANSLATE_NOOP("EditorWindow", "&Edit")},
        {menuCenter, QT_TRANSLATE_NOOP("EditorWindow", "Center")},
        {menuMaximize_Selected_Items, QT_TRANSLATE_NOOP("EditorWindow", "Maximize")},
        {menuBoolean, QT_TRANSLATE_NOOP("EditorWindow", "Boolean")},
        {menuColors, QT_TRANSLATE_NOOP("EditorWindow", "Colors")},
        {menuRemove, QT_TRANSLATE_NOOP("EditorWindow", "Remove")},
        {menuDistort, QT_TRANSLATE_NOOP("EditorWindow", "Distort")},
        {menuMirror, QT_TRANSLATE_NOOP("EditorWindow", "Mirror")},
        {menuPalette, QT_TRANSLATE_NOOP("EditorWindow", "&Palette")},
        {menuPaletteSetTo, QT_TRANSLATE_NOOP("EditorWindow", "Set &to")},
        {menuLayer, QT_TRANSLATE_NOOP("EditorWindow", "&Layer")},
        {menuGradients, QT_TRANSLATE_NOOP("EditorWindow", "&Gradients")},
        {menuSet_to, QT_TRANSLATE_NOOP("EditorWindow", "Set &to")},
    };
    // The cast is valid because the table above holds nothing but menus. It is not checked at run
    // time, so a toolbar or dock entered there by mistake would lead to undefined behaviour; those
    // belong in the next table.
    for (const Title& t : menus)
        static_cast<QMenu*>(t.widget)->setTitle(translated(t.text));
    // Toolbars and docks, which take their caption from the window title and so need no cast back
    // to their own type.
    const Title bars[] = {
        {toolBarFile, QT_TRANSLATE_NOOP("EditorWindow", "File")},
        {toolBarFrame, QT_TRANSLATE_NOOP("EditorWindow", "Frame Controls")},
        {toolBarDrawingTool, QT_TRANSLATE_NOOP("EditorWindow", "Tools")},
        {toolBarView, QT_TRANSLATE_NOOP("EditorWindow", "View")},
        {toolBarPreview, QT_TRANSLATE_NOOP("EditorWindow", "Preview")},
        {toolBarWindows, QT_TRANSLATE_NOOP("EditorWindow", "Windows")},
        {colorDock, QT_TRANSLATE_NOOP("EditorWindow", "Colors")},
        {framesDock, QT_TRANSLATE_NOOP("EditorWindow", "Frames")},
        {layersDock, QT_TRANSLATE_NOOP("EditorWindow", "Layers")},
        {gradientDock, QT_TRANSLATE_NOOP("EditorWindow", "Gradients")},
    };
    // Qt also uses this title as the text of the toggleViewAction of a toolbar or dock, so a menu
    // entry built from that action follows the language without further work.
    for (const Title& t : bars)
        t.widget->setWindowTitle(translated(t.text));
    // The two labels are set one by one, since they take their text through setText and fit
    // neither of the tables.
    labelPath->setText(translated(QT_TRANSLATE_NOOP("EditorWindow", "Path")));
    labelAccent->setText(translated(QT_TRANSLATE_NOOP("EditorWindow", "Accent")));
}
