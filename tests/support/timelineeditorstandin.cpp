/*
 * Builds a small main window with the menus, toolbars and object names that the shell looks for,
 * and records what it is asked to load or create. A central label shows the latest request in
 * place of a real timeline. Menu entries forward to the shell services, whose raw pointer the
 * handlers keep, so the services must live as long as the window can trigger them.
 */
#include "tests/support/timelineeditorstandin.h"

#include "app/shell/controllershellservices.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("TimeLine::TimeLineEditor", text);
}
} // namespace

TimeLineEditorStandIn::TimeLineEditorStandIn(ShellServices* services)
{
    // Closing deletes the window, so it must be created with new and not used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Object names stay the same in every language, unlike the translated titles, so lookups can
    // rely on them.
    setObjectName(QStringLiteral("TimeLineEditor"));
    setWindowTitle(tr("Timeline Editor"));
    resize(1024, 640);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    m_edit = menuBar()->addMenu(tr("&Edit"));
    m_edit->setObjectName(QStringLiteral("menuEdit"));
    QMenu* windows = menuBar()->addMenu(tr("&Windows"));
    windows->setObjectName(QStringLiteral("menuWindows"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));

    QToolBar* playback = addToolBar(tr("Playback"));
    playback->setObjectName(QStringLiteral("toolBarPlayback"));
    QAction* stop = playback->addAction(tr("Stop"));
    stop->setObjectName(QStringLiteral("actionStop"));
    QToolBar* windowBar = addToolBar(tr("Windows"));
    windowBar->setObjectName(QStringLiteral("toolBarWindows"));

    m_status = new QLabel(this);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setObjectName(QStringLiteral("placeholderText"));
    m_status->setText(tr("Timeline Editor"));
    setCentralWidget(m_status);

    if (services) {
        QAction* quit = file->addAction(tr("&Quit"));
        quit->setShortcut(QKeySequence::Quit);
        // With this as context object, the connection ends when the window is destroyed.
        connect(quit, &QAction::triggered, this, [services] { services->quit(); });
        QAction* about = help->addAction(tr("About Vantorel"));
        connect(about, &QAction::triggered, this, [services] { services->about(); });
        QAction* manual = help->addAction(tr("Manual"));
        connect(manual, &QAction::triggered, this, [services] { services->goHelp(QString()); });
        // Menu and toolbar show the same action objects, so a change to an action's state appears
        // in both. Adding an action to a widget does not transfer its ownership.
        const QList<QAction*> actions = services->windowActions();
        windows->addActions(actions);
        windowBar->addActions(actions);
        playback->addAction(services->laserEnableAction());
    }
}

TimeLineEditorStandIn* TimeLineEditorStandIn::create()
{
    std::unique_ptr<ShellServices> services = ControllerShellServices::ofRunningController(WindowKind::TimeLineEditor);
    auto* window = new TimeLineEditorStandIn(services.get());
    // Moving the unique_ptr leaves the services object at its address, so the pointer the
    // constructor captured stays valid.
    if (services)
        ControllerShellServices::keepWith(window, std::move(services));
    return window;
}

void TimeLineEditorStandIn::fileNew()
{
    // Starting a new composition also forgets the loaded path, so loadedFile() is empty until the
    // next load.
    ++m_newCompositions;
    m_loadedFile.clear();
    m_status->setText(tr("New Composition"));
}

void TimeLineEditorStandIn::loadFile(QString path)
{
    m_loadedFile = path;
    // The file is not opened; only the last part of its path is shown.
    m_status->setText(QFileInfo(path).fileName());
}
