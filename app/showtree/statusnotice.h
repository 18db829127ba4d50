#pragma once

class QGraphicsScene;
class QString;
class QWidget;

// Says something in passing (why a drop was refused) in the status line of the window a widget
// is in; a window without one hands it to the program's main window. Main thread only.
namespace StatusNotice {

// How long a message stays, in milliseconds, where the status bar takes a timeout.
constexpr int TimeoutMs = 8000;

void show(QWidget* from, const QString& text);
// The window that speaks for windows without a status line (held weakly: it may go first).
void setMainWindow(QWidget* window);
// The window of the scene's first view.
void show(const QGraphicsScene* from, const QString& text);

} // namespace StatusNotice
