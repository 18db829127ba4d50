#pragma once

// The kinds of editor window the shell opens. Each kind is one row of the controller's window
// table (VantorelMain::windowTable in vantorelmain_windows.cpp): its factory, its action and its
// places in the menus and in the start-up, quit, tear-down and sleep orders. A kind added here
// without its row, or a row out of this order, fails to build.
enum class WindowKind { TimeLineEditor, AnimationEditor, Programmer, PatchDialog, MappingDialog, VideoSurface };

constexpr int WindowKindCount = 6;
