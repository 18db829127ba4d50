/*
 * Lets the user choose the animation and frame for a camera's path and for its "look at" path,
 * using two identical pickers. setItem copies the effect's values into the lists, and the four
 * change handlers carry the user's choices back through recordNow. Both directions meet in the
 * same combo box signals, so m_updating marks changes made by the panel itself and the handlers
 * ignore those. A new animation also refills the frame list beside it.
 */
#include "app/timeline/panels/cameraparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "engine/effects/kinds/cameraeffect.h"
#include "engine/geometry/frames/sequence.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

QString formText(const char* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, as translations are
    // looked up by context and text together.
    return QCoreApplication::translate("CameraParametersWidget", text);
}

} // namespace

CameraParametersWidget::CameraParametersWidget(ShowFileModel* model, const PanelHost*)
    : EffectPanel(model, true),
      m_path(this, QStringLiteral("groupBox_2"), formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "Camera Path")),
             formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "Animation: Frame")), QStringLiteral("comboPathSequence"),
             formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "Camera Path Animation")),
             formText(QT_TRANSLATE_NOOP("CameraParametersWidget",
                 "<html><head/><body><p>With this control you select which animation will be used for the camera path.</p></body></html>")),
             QStringLiteral("comboPathFrame"), formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "Camera Path Frame")),
             formText(QT_TRANSLATE_NOOP("CameraParametersWidget",
                 "<html><head/><body><p>With this control you select which frame of the selected animation will be used for the camera path.</p></body></html>"))),
      m_lookAt(this, QStringLiteral("groupBox_3"), formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "\"Look At\" - Path")),
               formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "Animation: Frame")), QStringLiteral("comboLookAtSequence"),
               formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "\"Look At\"- Animation")),
               formText(QT_TRANSLATE_NOOP("CameraParametersWidget",
                   "<html><head/><body><p>With this control you select which animation will be used for the &quot;look at&quot;-path.</p></body></html>")),
               QStringLiteral("comboLookAtFrame"), formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "\"Look At\"-Frame")),
               formText(QT_TRANSLATE_NOOP("CameraParametersWidget",
                   "<html><head/><body><p>With this control you select which frame of the selected animation will be used for the &quot;look at&quot;-path.</p></body></html>")))
{
    setObjectName(QStringLiteral("CameraParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("CameraParametersWidget", "Camera")));
    setWindowIcon(QIcon(QStringLiteral(":/res/camera.svg")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_path.group);
    layout->addWidget(m_lookAt.group);
    layout->addStretch(1);
    // QOverload picks the int version of the signal, which is needed where Qt also declares one
    // that passes the text.
    connect(m_path.sequence, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CameraParametersWidget::pathSequenceChanged);
    connect(m_path.frame, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CameraParametersWidget::pathFrameChanged);
    connect(m_lookAt.sequence, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CameraParametersWidget::lookAtSequenceChanged);
    connect(m_lookAt.frame, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CameraParametersWidget::lookAtFrameChanged);
    holdListsWhileRowsChange(model);
}

void CameraParametersWidget::setItem(KX::ShowFileItem* item)
{
    // Must be in place before the lists are filled: filling moves their current rows, and the
    // handlers would otherwise take that for the user's input.
    UpdatingScope updating(m_updating);
    takeItem(item);
    const auto* camera = effect<KX::CameraEffect>();
    // For an item that is not a camera effect the pickers keep what they last showed.
    if (!camera)
        return;
    // Passing false for keepFrames clears the frame selection when the camera has no path
    // animation, so the frame of a previously shown camera does not linger.
    m_path.fill(m_model, item, camera->pathSequence(), camera->pathFrame(), false);
    m_lookAt.fill(m_model, item, camera->lookAtSequence(), camera->lookAtFrame(), false);
}

void CameraParametersWidget::refresh()
{
    // Going through setItem again rereads all four values under the same guard, so a refresh
    // records nothing.
    setItem(m_item);
}

void CameraParametersWidget::pathSequenceChanged(int index)
{
    auto* camera = effect<KX::CameraEffect>();
    if (m_updating || !camera)
        return;
    KX::Sequence* animation = m_path.animationAt(m_model, index);
    // Choosing the animation already in use ends here, which avoids recording a step that changes
    // nothing.
    if (!animation || animation == camera->pathSequence())
        return;
    // The lambda captures local variables by reference, so it must run before this method returns.
    recordNow(tr("Set Path Sequence of Camera to %1").arg(QString::fromStdString(animation->name())),
              [&] { camera->setPathSequence(animation); });
    // showFrames selects the first frame; under the guard pathFrameChanged does not record that as
    // a second choice.
    UpdatingScope updating(m_updating);
    m_path.showFrames(m_model, animation);
}

void CameraParametersWidget::pathFrameChanged(int r)
{
    auto* camera = effect<KX::CameraEffect>();
    // A negative row means that the list has no current frame, which is not a choice to store.
    // With frame 2 stored, picking row 2 again does nothing, and row 4 is recorded as "Set Path
    // Frame of Camera to 4".
    if (m_updating || !camera || r < 0 || r == camera->pathFrame())
        return;
    recordNow(tr("Set Path Frame of Camera to %1").arg(r), [&] { camera->setPathFrame(r); });
}

void CameraParametersWidget::lookAtSequenceChanged(int index)
{
    auto* camera = effect<KX::CameraEffect>();
    if (m_updating || !camera)
        return;
    // The row is resolved through the look-at picker's own list, since the two pickers can stand
    // at different rows.
    KX::Sequence* animation = m_lookAt.animationAt(m_model, index);
    if (!animation || animation == camera->lookAtSequence())
        return;
    recordNow(tr("Set Look At Sequence of Camera to %1").arg(QString::fromStdString(animation->name())),
              [&] { camera->setLookAtSequence(animation); });
    // Only the look-at frames are refilled; the path picker keeps its animation and frame.
    UpdatingScope updating(m_updating);
    m_lookAt.showFrames(m_model, animation);
}

void CameraParametersWidget::lookAtFrameChanged(int r)
{
    auto* camera = effect<KX::CameraEffect>();
    // The same row can be valid for both pickers, so it is compared with the look-at frame and not
    // with the path frame.
    if (m_updating || !camera || r < 0 || r == camera->lookAtFrame())
        return;
    recordNow(tr("Set Look At Frame of Camera to %1").arg(r), [&] { camera->setLookAtFrame(r); });
}

} // namespace TimeLine
