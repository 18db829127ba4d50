#pragma once

#include <functional>

class QWidget;

// How the controller makes each editor window: one small factory per window, each in a source
// of its own, so that the job that builds a window only fills in its factory. A factory returns
// a new top-level window (no parent, deleted when closed), or null while that window is not
// built; the window's action then exists and opens nothing.
QWidget* createTimeLineEditorWindow();
QWidget* createAnimationEditorWindow();
QWidget* createProgrammerWindow();
QWidget* createPatchDialogWindow();
QWidget* createMappingDialogWindow();
QWidget* createVideoWindow();

struct WindowFactories
{
    std::function<QWidget*()> timeLineEditor = &createTimeLineEditorWindow;
    std::function<QWidget*()> animationEditor = &createAnimationEditorWindow;
    std::function<QWidget*()> programmer = &createProgrammerWindow;
    std::function<QWidget*()> patchDialog = &createPatchDialogWindow;
    std::function<QWidget*()> mappingDialog = &createMappingDialogWindow;
    std::function<QWidget*()> videoWindow = &createVideoWindow;
};
