#pragma once

// The kinds of editor window the shell opens, one row each in the controller's window table
// (VantorelMain::windowTable), and the orders in which the shell goes through them.
enum class WindowKind { TimeLineEditor, AnimationEditor, Programmer, PatchDialog, MappingDialog, VideoSurface };

constexpr int WindowKindCount = 6;

// The window actions in the windows' menus and tool bars.
inline constexpr WindowKind MenuOrder[] = {WindowKind::TimeLineEditor, WindowKind::AnimationEditor,
                                           WindowKind::MappingDialog,  WindowKind::Programmer,
                                           WindowKind::PatchDialog,    WindowKind::VideoSurface};
// The windows reopened at start from their flags.
inline constexpr WindowKind StartOrder[] = {WindowKind::Programmer,     WindowKind::MappingDialog,
                                            WindowKind::VideoSurface,   WindowKind::TimeLineEditor,
                                            WindowKind::PatchDialog,    WindowKind::AnimationEditor};
// The flags written at quit.
inline constexpr WindowKind QuitOrder[] = {WindowKind::VideoSurface,   WindowKind::MappingDialog,
                                           WindowKind::Programmer,     WindowKind::TimeLineEditor,
                                           WindowKind::PatchDialog,    WindowKind::AnimationEditor};
// The windows deleted at tear-down, between the OSC node and the fixture manager.
inline constexpr WindowKind DeleteOrder[] = {WindowKind::AnimationEditor, WindowKind::TimeLineEditor,
                                             WindowKind::MappingDialog,   WindowKind::Programmer,
                                             WindowKind::PatchDialog,     WindowKind::VideoSurface};
