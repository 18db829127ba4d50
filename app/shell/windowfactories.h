#pragma once

#include <functional>

class EditorWindow;

// How the controller makes each editor window: one small factory per window, each in a source
// of its own, so that the job that builds a window only fills in its factory. A factory returns
// a new top-level window (no parent, deleted when closed) behind the typed interface of its
// kind (editorwindows.h), or null while that window is not built; the window's action then
// exists and opens nothing.
EditorWindow* createTimeLineEditorWindow();
EditorWindow* createAnimationEditorWindow();
EditorWindow* createProgrammerWindow();
EditorWindow* createPatchDialogWindow();
EditorWindow* createMappingDialogWindow();
EditorWindow* createVideoWindow();

struct WindowFactories
{
    using Factory = std::function<EditorWindow*()>;
    Factory timeLineEditor = &createTimeLineEditorWindow;
    Factory animationEditor = &createAnimationEditorWindow;
    Factory programmer = &createProgrammerWindow;
    Factory patchDialog = &createPatchDialogWindow;
    Factory mappingDialog = &createMappingDialogWindow;
    Factory videoWindow = &createVideoWindow;
};
