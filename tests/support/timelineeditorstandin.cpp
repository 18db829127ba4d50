#include "tests/support/timelineeditorstandin.h"

#include "app/shell/vantorelmain.h"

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

TimeLineEditorStandIn::TimeLineEditorStandIn()
{
    setAttribute(Qt::WA_DeleteOnClose);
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

    if (VantorelMain* controller = VantorelMain::instance()) {
        QAction* quit = file->addAction(tr("&Quit"));
        quit->setShortcut(QKeySequence::Quit);
        connect(quit, &QAction::triggered, controller, &VantorelMain::quit);
        QAction* about = help->addAction(tr("About Vantorel"));
        connect(about, &QAction::triggered, controller, &VantorelMain::aboutVantorelClick);
        QAction* manual = help->addAction(tr("Manual"));
        connect(manual, &QAction::triggered, controller, [controller] { controller->goHelp(QString()); });
        const QList<QAction*> actions = controller->windowActions(controller->windowAction(WindowKind::TimeLineEditor));
        windows->addActions(actions);
        windowBar->addActions(actions);
        playback->addAction(controller->masterLaserEnableAction());
    }
}

void TimeLineEditorStandIn::fileNew()
{
    ++m_newCompositions;
    m_loadedFile.clear();
    m_status->setText(tr("New Composition"));
}

void TimeLineEditorStandIn::loadFile(QString path)
{
    m_loadedFile = path;
    m_status->setText(QFileInfo(path).fileName());
}
