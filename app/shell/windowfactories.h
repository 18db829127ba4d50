#pragma once

#include <functional>

class EditorWindow;

// How the controller makes each editor window: one small factory per window kind, named by the
// kind's row of the window table, each in a source of its own, so that the job that builds a
// window only fills in its factory. A factory returns
// a new top-level window (no parent, deleted when closed) behind the typed interface of its
// kind (editorwindows.h). A window not built yet has an empty factory: its action stands in the
// menus, disabled. The editors sit above the shell: the program fills in their factories
// (app/main.cpp).

struct WindowFactories
{
    using Factory = std::function<EditorWindow*()>;
    Factory timeLineEditor;
    Factory animationEditor;
    Factory programmer;
    Factory patchDialog;
    Factory mappingDialog;
    Factory videoWindow;
};
