/*
 * Shows a media clip's source settings below an embedded key framer and writes the user's changes
 * back. Loading runs under m_updating, so the change slots return early while the controls are
 * being filled. In the other direction a slot compares the control with the clip, clones the clip
 * into m_backup, writes the new value and hands both to commitChange with the text of the step.
 * Playhead moves and the end of a gesture concern only the key framer and are passed on to it.
 */
#include "app/timeline/panels/mediaclipparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/keyframerwidget.h"
#include "app/timeline/panels/panelform.h"
#include "app/timeline/panels/showitemcombo.h"
#include "app/timeline/panels/trackitemtimewidget.h"
#include "app/widgets/combomenudelegate.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/model/mediaobject.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/typeids.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

// The context string has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup misses the
// translation and returns the source text.
QString formText(const char* text)
{
    return QCoreApplication::translate("MediaClipParametersWidget", text);
}

} // namespace

MediaClipParametersWidget::MediaClipParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent)
    : ParametersWidget(parent), m_model(model), m_editor(editor)
{
    setObjectName(QStringLiteral("MediaClipParametersWidget"));
    resize(624, 553);
    auto* layout = new QVBoxLayout(this);
    m_keyFramer = new KeyFramerWidget(this);
    m_keyFramer->editor = editor;
    m_keyFramer->model = model;
    layout->addWidget(m_keyFramer);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Source")), this);
    group->setObjectName(QStringLiteral("groupBox_2"));
    layout->addWidget(group);
    layout->addStretch(1);
    auto* grid = new QGridLayout(group);

    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("label"), QStringLiteral(":/res/media.svg")), 0, 0);
    auto* label3 = new QLabel(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Media:")), group);
    label3->setObjectName(QStringLiteral("label_3"));
    label3->setTextFormat(Qt::RichText);
    label3->setWordWrap(false);
    m_media = new QComboBox(group);
    m_media->setObjectName(QStringLiteral("comboSequence"));
    m_media->setToolTip(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Select Media")));
    m_media->setWhatsThis(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget",
        "<html><head/><body><p>With this control you select which media will be used for this clip.</p></body></html>")));
    grid->addWidget(label3, 0, 1);
    grid->addWidget(m_media, 0, 2);

    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("label_2"), QStringLiteral(":/res/bus.svg")), 1, 0);
    auto* labelProjector = new QLabel(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Bus")), group);
    labelProjector->setObjectName(QStringLiteral("labelProjector"));
    m_bus = new QComboBox(group);
    m_bus->setObjectName(QStringLiteral("comboProjector"));
    grid->addWidget(labelProjector, 1, 1);
    grid->addWidget(m_bus, 1, 2);

    auto* labelPlayMode = new QLabel(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Play Mode")), group);
    labelPlayMode->setObjectName(QStringLiteral("labelPlayMode"));
    m_playMode = new QComboBox(group);
    m_playMode->setObjectName(QStringLiteral("comboBoxPlayMode"));
    // The row order is a contract with setItem and playModeChanged, which map rows 0, 1 and 2 to
    // Once, Repeat and AdjustLength by number. Moving a row means changing both.
    m_playMode->addItem(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Once")));
    m_playMode->addItem(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Repeat")));
    m_playMode->addItem(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Adjust Length")));
    ComboMenuDelegate::install(m_playMode);
    grid->addWidget(labelPlayMode, 2, 1);
    grid->addWidget(m_playMode, 2, 2);

    auto* label4 = new QLabel(formText(QT_TRANSLATE_NOOP("MediaClipParametersWidget", "Time Offset:")), group);
    label4->setObjectName(QStringLiteral("label_4"));
    m_timeOffset = new QTimeEdit(group);
    m_timeOffset->setObjectName(QStringLiteral("timeEditTimeOffset"));
    m_timeOffset->setDisplayFormat(QStringLiteral("h:mm:ss:zzz"));
    // One hour is just the starting range; limitTimeOffset replaces the maximum with the duration
    // of the current media.
    m_timeOffset->setTimeRange(QTime(0, 0), QTime(1, 0));
    // A typed offset is one step when it is finished, not one per key.
    m_timeOffset->setKeyboardTracking(false);
    grid->addWidget(label4, 3, 1);
    grid->addWidget(m_timeOffset, 3, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    PanelForm::compactCombo(m_media);
    PanelForm::compactCombo(m_bus);
    PanelForm::compactCombo(m_playMode);
    connect(m_playMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MediaClipParametersWidget::playModeChanged);
    connect(m_media, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MediaClipParametersWidget::mediaChanged);
    connect(m_bus, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MediaClipParametersWidget::busChanged);
    connect(m_timeOffset, &QTimeEdit::timeChanged, this, &MediaClipParametersWidget::timeOffsetChanged);
    holdListsWhileRowsChange(model);
}

MediaClipParametersWidget::~MediaClipParametersWidget() = default;

// Null when no item is set or the item is of another type; each change slot tests for this before
// it touches the clip.
KX::MediaClip* MediaClipParametersWidget::clip() const
{
    return dynamic_cast<KX::MediaClip*>(m_item);
}

// Callers hold m_updating. Both setTime and a lowered maximum can change the shown time and so
// emit timeChanged, which timeOffsetChanged would otherwise take for an edit by the user.
void MediaClipParametersWidget::limitTimeOffset(const KX::ShowFileItem* media)
{
    const auto* object = dynamic_cast<const KX::MediaObject*>(media);
    if (!object) {
        m_timeOffset->setTime(QTime(0, 0));
        m_timeOffset->setEnabled(false);
        return;
    }
    // A shown time above the new maximum is cut to it: an edit at 10 s shows 4 s once a medium of
    // 4 s is chosen. Only the control changes here, and mediaChanged cuts the clip's own offset
    // separately.
    m_timeOffset->setMaximumTime(TrackItemTimeWidget::timeOfDay(object->duration));
    m_timeOffset->setEnabled(true);
}

// Also takes null or an item of another type: the item is still stored, clip() then answers null,
// and the source controls are not filled.
void MediaClipParametersWidget::setItem(KX::ShowFileItem* item)
{
    m_keyFramer->setItem(item);
    m_keyFramer->syncToPlayhead();
    UpdatingScope updating(m_updating);
    auto* clip = dynamic_cast<KX::MediaClip*>(item);
    if (clip) {
        ShowItemCombo::setFolder(m_media, m_model, KX::lookupFolder(clip, KX::TypeId::Show, KX::TypeId::MediaFolder));
        if (clip->mediaObject())
            ShowItemCombo::showItem(m_media, m_model, clip->mediaObject());
    }
    // A backup is a copy of one particular item, so it is dropped when the item changes and cannot
    // be paired with another clip. Loading the same item again keeps it.
    if (item != m_item) {
        m_item = item;
        m_backup.reset();
    }
    if (!clip)
        return;
    const int mode = clip->playMode();
    // A mode other than AdjustLength and Repeat shows as row 0, Once.
    m_playMode->setCurrentIndex(mode == KX::MediaClip::AdjustLength ? 2 : mode == KX::MediaClip::Repeat ? 1 : 0);
    ShowItemCombo::setFolder(m_bus, m_model, KX::lookupFolder(clip, KX::TypeId::Show, KX::TypeId::ProjectionBusses));
    ShowItemCombo::showItem(m_bus, m_model, clip->bus());
    // The limit first, so the edit shows an offset past the media's end cut; the clip keeps it.
    limitTimeOffset(clip->mediaObject());
    // Without media, limitTimeOffset has already set the edit to 0 and disabled it, so the clip's
    // offset is not shown.
    if (clip->mediaObject())
        FieldRefresh::setTime(m_timeOffset, TrackItemTimeWidget::timeOfDay(clip->timeOffset()));
}

void MediaClipParametersWidget::refresh()
{
    // Reloads through setItem with the same pointer, which keeps m_backup and reads the clip's
    // values afresh.
    setItem(m_item);
}

void MediaClipParametersWidget::playheadChanged()
{
    m_keyFramer->syncToPlayhead();
}

void MediaClipParametersWidget::endGesture()
{
    // The source controls commit within the slot that changes them, so the key framer's drag is
    // the one gesture that can still be open here.
    m_keyFramer->endKeyFrameDrag();
}

void MediaClipParametersWidget::mediaChanged(int index)
{
    KX::MediaClip* item = clip();
    if (m_updating || !item)
        return;
    // Null is a valid outcome: it takes the media off the clip, and the step's text then ends in a
    // question mark.
    auto* media = dynamic_cast<KX::MediaObject*>(ShowItemCombo::itemAt(m_media, m_model, index));
    {
        // Without this scope a lowered maximum would run timeOffsetChanged, recording a separate
        // offset step while the clip still has its old media.
        UpdatingScope updating(m_updating);
        limitTimeOffset(media);
    }
    if (media == item->mediaObject())
        return;
    // The copy precedes both writes, so one step restores media and offset together. With an
    // offset of 10000000 microseconds and a new medium of 4000000, the clip gets the medium and an
    // offset of 4000000 in the same step.
    m_backup.reset(item->clone());
    item->setMediaObject(media);
    // An offset past the new media's end is cut within the same step.
    if (media && item->timeOffset() > media->duration)
        item->setTimeOffset(media->duration);
    const QString text = media ? tr("Set Media of Clip to %1").arg(QString::fromStdString(media->name()))
                               : tr("Set Media of Clip to ?");
    commitChange(m_model, m_backup, item, text);
}

void MediaClipParametersWidget::busChanged(int index)
{
    KX::MediaClip* item = clip();
    if (m_updating || !item)
        return;
    auto* bus = dynamic_cast<KX::ProjectionBus*>(ShowItemCombo::itemAt(m_bus, m_model, index));
    // Unlike media, a bus cannot be cleared from here: a row that yields no bus leaves the clip as
    // it was.
    if (!bus || bus == item->bus())
        return;
    m_backup.reset(item->clone());
    item->setBus(bus);
    commitChange(m_model, m_backup, item, tr("Set Bus of Clip to %1").arg(QString::fromStdString(bus->name())));
}

void MediaClipParametersWidget::playModeChanged(int type)
{
    KX::MediaClip* item = clip();
    if (m_updating || !item)
        return;
    // The inverse of the choice in setItem: row 0 is Once, row 1 is Repeat and the remaining case
    // is AdjustLength.
    const int32_t mode = type == 0 ? KX::MediaClip::Once : type == 1 ? KX::MediaClip::Repeat : KX::MediaClip::AdjustLength;
    if (mode == item->playMode())
        return;
    m_backup.reset(item->clone());
    item->setPlayMode(mode);
    // The combo already stands on the new row when this slot runs, so its current text names the
    // mode being set.
    commitChange(m_model, m_backup, item, tr("Set Play Mode of Media Clip to %1").arg(m_playMode->currentText()));
}

void MediaClipParametersWidget::timeOffsetChanged()
{
    KX::MediaClip* item = clip();
    if (m_updating || !item)
        return;
    // The edit works in whole milliseconds while the clip counts microseconds. Since loading is
    // shielded by m_updating, just showing a finer offset does not write a rounded one back.
    const int64_t offset = TrackItemTimeWidget::microseconds(m_timeOffset->time());
    if (offset == item->timeOffset())
        return;
    m_backup.reset(item->clone());
    item->setTimeOffset(offset);
    commitChange(m_model, m_backup, item,
                 tr("Set Time Offset of Media Clip to %1").arg(m_timeOffset->time().toString(m_timeOffset->displayFormat())));
}

} // namespace TimeLine
