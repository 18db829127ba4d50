#include "app/showtree/statusnotice.h"

#include "app/showtree/statusmessagesink.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

namespace StatusNotice {
namespace {

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

bool sayIn(QWidget* window, const QString& text)
{
    if (auto* sink = dynamic_cast<StatusMessageSink*>(window)) {
        sink->showStatusMessage(text);
        return true;
    }
    // statusBar() would make one: only a window that has one shows the message there.
    auto* main = qobject_cast<QMainWindow*>(window);
    QStatusBar* bar = main ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!bar)
        return false;
    bar->showMessage(text, TimeoutMs);
    return true;
}

} // namespace

void show(QWidget* from, const QString& text)
{
    // A floating dock stays a child of its main window, so the walk up finds that one.
    for (QWidget* w = from; w; w = w->parentWidget())
        if (sayIn(w, text))
            return;
    if (QWidget* main = mainWindow().data())
        sayIn(main, text);
}

void setMainWindow(QWidget* window)
{
    mainWindow() = window;
}

void show(const QGraphicsScene* from, const QString& text)
{
    const QList<QGraphicsView*> views = from ? from->views() : QList<QGraphicsView*>();
    if (!views.isEmpty())
        show(views.first(), text);
}

} // namespace StatusNotice
