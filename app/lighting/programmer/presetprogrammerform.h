#pragma once

class DigiCheck;
class DigiPush;
class MultiSlider;
class QAction;
class QComboBox;
class QDockWidget;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QMainWindow;
class QMenu;
class QMenuBar;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;
class VertLabel;

// The static skeleton of the preset programmer window: widgets, layouts, actions and menus with
// their texts. It only builds: no connection, no model, nothing switched on or off beyond what
// the form itself fixes; the window does the rest after setupUi. Every pointer is non-owning (the
// window's parent tree owns the objects).
class Ui_PresetProgrammer
{
  public:
    QAction *actionLightingNew, *actionLightingOpen, *actionLightingSave, *actionLightingSaveAs;
    QAction *actionClose, *actionQuit;
    QAction *actionCut, *actionCopy, *actionPaste, *actionRemove, *actionInsert;
    QAction *actionSelect_All, *actionInvert_Selection;
    QAction *actionClear, *actionClear_Selected, *actionClear_Selection, *actionLive;
    QAction *actionPatch, *actionFog, *actionFogDuration, *actionArtNetSettings;
    QAction *actionHelp, *actionAbout;

    QWidget* centralwidget;
    QHBoxLayout* horizontalLayout_5;
    QGridLayout* gridLayout;
    VertLabel *labelFixtures, *labelGroups, *label_3, *labelPresets;
    QListView *listViewFixtures, *listViewGroups, *listViewPresets;
    DigiPush *buttonFixtureNew, *buttonHIghlight, *buttonGroupFixtures;
    DigiPush *pushButtonClear, *buttonLive, *pushButtonStorePreset, *pushButtonNewPreset;
    DigiCheck* checkBoxStoreAll;
    QScrollArea* scrollAreaAttributes;
    QWidget* scrollAreaAttributesContents;
    QFrame* line;
    QVBoxLayout* verticalLayout;
    QLabel *labelMasterImage, *labelMaster;
    QDoubleSpinBox* doubleSpinBoxMaster;
    MultiSlider* sliderMaster;
    DigiPush *pushButtonBlackout, *pushButtonReset;

    QDockWidget* dockWidgetCueList;
    QWidget* dockWidgetContents;
    QComboBox* comboBoxCueList;
    QToolButton *toolButtonAddCueList, *toolButtonRemoveCueList, *toolButtonLock;
    QListView* listViewCueList;
    QGroupBox* groupBox;
    QGridLayout* gridLayout_2;
    QLabel *label_2, *label_4, *label_5, *label_6, *label;
    QDoubleSpinBox *doubleSpinBoxFadeIn, *doubleSpinBoxDelayIn, *doubleSpinBoxFadeOut, *doubleSpinBoxDelayOut;
    QComboBox* comboBoxPath;
    DigiPush *pushButtonStoreCue, *pushButtonAddStep, *pushButtonRemoveCue;

    QMenuBar* menubar;
    QMenu *menuFixtures, *menuEdit, *menuProgrammer, *menuPatch, *menuFog, *menuSettings, *menuView,
        *menuHelp;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
