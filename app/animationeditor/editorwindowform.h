/*
 * Declares one flat class of public pointers to the widgets and actions of the animation editor
 * window, so that other code reaches them by member name instead of searching the object tree. The
 * pointers have no initialisers, so in a default-initialised object they are indeterminate until
 * setupUi has filled them. That makes setupUi the first call, before retranslateUi and before
 * anything reads a member.
 */
#pragma once

// Forward declarations are enough because the class stores pointers only. A source file that calls
// a member of one of these types, or converts such a pointer to a base class, has to include the
// real header.
class QAction;
class QDockWidget;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QSlider;
class QStatusBar;
class QTableView;
class QToolBar;
class QVBoxLayout;
class QWidget;
class QtColorTriangle;

namespace AnimationEditor {
// These four live in the namespace while Ui_EditorWindow is at global scope, so its members have
// to spell out AnimationEditor:: in front of them.
class AnimationEditorFrameList;
class AnimationEditorView;
class ColorPanel;
class FilteredListView;
} // namespace AnimationEditor

// The static skeleton of the animation editor window: actions, menus, tool bars, docks and
// their texts. It only builds: no connection, no action data or group, nothing switched on or
// off; the window does all of that after setupUi. Every pointer is non-owning (the window's
// parent tree owns the objects).
class Ui_EditorWindow
{
  public:
    // Equals the number of named QAction members below: 36 groups of four and actionShowBlanking
    // make 145. It also sizes the actions array, so adding or removing an action means changing
    // this number in the same step.
    static constexpr int ActionCount = 145;

    QAction *actionNew, *actionOpen, *actionSaveAs, *actionInsertFrame;
    QAction *actionDeleteFrame, *actionGotoFirstFrame, *actionGotoLastFrame, *actionDrawPolyLine;
    QAction *actionDrawCurve, *actionDrawCircle, *actionShowPrevious, *actionLoadBitmap;
    QAction *actionToggleBitmap, *actionShowGrid, *actionSnapToGrid, *actionDrawRectangle;
    QAction *actionDrawCircularArc, *actionDrawBeam, *actionDrawText, *actionZoomIn;
    QAction *actionZoomOut, *actionZoomToSelection, *actionSelect, *actionSelectArea;
    QAction *actionDeleteObjects, *actionExport, *actionClose, *actionAbout;
    QAction *actionProjectorSettings, *actionDuplicateFrame, *actionNextFrame, *actionPreviousFrame;
    // The three edit...Action names here, and two more a little further down, do not start with
    // "action" like the others; a search by that prefix misses them.
    QAction *editCutAction, *editCopyAction, *editPasteAction, *actionSelectAll;
    QAction *actionDrawPolygon, *actionDrawStar, *actionRotateSelection, *actionGradient;
    QAction *actionDrawSpiral, *actionDrawWave, *editClearSelectionAction, *editInvertSelectionAction;
    QAction *actionQuit, *actionTraceBitmap, *actionImport, *actionBusMappings;
    QAction *actionHelp, *actionClearFrame, *actionMirrorHorizontally, *actionMirrorVertically;
    QAction *actionMirrorBoth, *actionGroup, *actionUngroup, *actionReverseFrames;
    QAction *actionNameFrame, *actionRotatedCopies, *actionTiledCopies, *actionAccentize;
    QAction *actionRecolorFromBackground, *actionEyedropper, *actionPreviewCurrentFrame,
        *actionPreviewSelectedFrames;
    QAction *actionPreviewAllFrames, *actionPreviewForward, *actionPreviewBackward, *actionPreviewLoop;
    QAction *actionPreviewPingPong, *actionWrapAroundSphere, *actionWrapAroundCylinder, *actionWrapAroundCone;
    QAction *actionMorphFrames, *actionChangeColors, *actionAnimationSettings,
        *actionBackgroundImageKeepAspect;
    QAction *actionBackgroundImageMonochrome, *actionShiftColors, *actionPaletteLoad, *actionPaletteSaveAs;
    QAction *actionNewLayer, *actionPolygonNumberOfEdges, *actionStarNumberOfProngs,
        *actionRotatedCopiesNumberOfCopies;
    QAction *actionGradientPad, *actionGradientRepeat, *actionGradientReflect, *actionGradientLinear;
    QAction *actionGradientConic, *actionGradientRadial, *actionGridDots, *actionGridLines;
    QAction *actionCenterHorizontally, *actionCenterVertically, *actionCenterBoth,
        *actionMaximizeHorizontally;
    QAction *actionMaximizeVertically, *actionMaximizeBoth, *actionMaximizeBothKeepAspect, *actionViewFront;
    QAction *actionViewRight, *actionViewTop, *actionViewBottom, *actionViewLeft;
    QAction *actionViewRear, *actionPrint, *actionShearSelection, *actionDistributeAccents;
    QAction *actionBooleanUnion, *actionBooleanDifference, *actionBooleanIntersection,
        *actionBooleanExclusion;
    QAction *actionBooleanDivision, *actionTiledCopiesNumberOfCopies, *actionPaletteImport,
        *actionPaletteExport;
    QAction *actionPaletteSaveAsDefault, *actionPaletteSetToDefault, *actionPaletteSetToVantorel,
        *actionGradientsLoad;
    QAction *actionGradientsSaveAs, *actionLayerClear, *actionDelete, *actionLayerVisible;
    // A checked actionLayerLocked stands for a disabled layer: layers.cpp passes the inverse of
    // the check mark to setEnabled. actionLayerVisible goes to setVisible as it is.
    QAction *actionLayerLocked, *actionLoadGradient, *actionSaveCurrentGradient, *actionPaletteSetToILDA;
    QAction *actionPaletteSetToILDAStandard, *actionGradientsSetToDefault, *actionGradientsSetToVantorel,
        *actionGradientsSaveAsDefault;
    QAction *actionInvertColors, *actionRemoveAccents, *actionRemoveGradients, *actionTrapezSelection;
    QAction *actionRaster, *actionPathExplorer, *actionSave, *actionFlatten;
    QAction *actionLaserPreview, *actionZoomToDrawingArea, *actionZoomToSelectedObjects, *actionOptimize;
    QAction* actionShowBlanking;

    QWidget* centralwidget;
    QHBoxLayout* horizontalLayout_3;
    AnimationEditor::AnimationEditorView* editorView;

    QMenuBar* menubar;
    // menuView and menuView_2 are two separate menus whose names differ by the suffix alone, so
    // check which one is meant before adding an entry.
    QMenu *menuFile, *menuDraw, *menuView, *menuView_2, *menuDocks, *menuToolbars, *menuZoom_to, *menuWindows;
    QMenu *menuLaser, *menuHelp, *menuFrame, *menuEdit, *menuCenter, *menuMaximize_Selected_Items,
        *menuBoolean;
    QMenu *menuColors, *menuRemove, *menuDistort, *menuMirror, *menuPalette, *menuPaletteSetTo, *menuLayer;
    QMenu *menuGradients, *menuSet_to;

    QStatusBar* statusbar;
    QToolBar *toolBarFile, *toolBarFrame;

    QDockWidget* colorDock;
    // The suffixes of content widgets and layouts carry no order: dockWidgetContents_4 is declared
    // with the colour dock, the plain dockWidgetContents with the gradient dock.
    QWidget* dockWidgetContents_4;
    QVBoxLayout* verticalLayout_5;
    QtColorTriangle* colortriangle;
    QHBoxLayout* horizontalLayout;
    QVBoxLayout* verticalLayout_2;
    QLabel* labelPath;
    AnimationEditor::ColorPanel* pathColorFrame;
    QVBoxLayout* verticalLayout;
    QLabel* labelAccent;
    AnimationEditor::ColorPanel* accentColorFrame;
    QSlider* sliderAccent;
    QDoubleSpinBox* doubleSpinBoxAccent;
    AnimationEditor::FilteredListView* colorList;

    QToolBar *toolBarDrawingTool, *toolBarView;

    QDockWidget* framesDock;
    QWidget* framesDockWidget;
    QHBoxLayout* horizontalLayout_2;
    AnimationEditor::AnimationEditorFrameList* frameList;
    QDockWidget* layersDock;
    QWidget* layersDockWidget;
    QVBoxLayout* verticalLayout_3;
    // The column of a clicked index decides what layers.cpp does with it: 0 switches visibility, 1
    // switches the lock. The model set here may be a proxy, so an index has to be mapped to its
    // source before it is used on the show model.
    QTableView* layerList;
    QDockWidget* gradientDock;
    QWidget* dockWidgetContents;
    QVBoxLayout* verticalLayout_4;
    AnimationEditor::FilteredListView* gradientList;

    QToolBar *toolBarPreview, *toolBarWindows;

    // The actions in record order.
    QAction* actions[ActionCount];

    void setupUi(QMainWindow* window);
    // Kept apart from setupUi, as is usual for Qt forms, so that the texts can be set again after
    // a language change without building the widgets twice.
    void retranslateUi(QMainWindow* window);
};
