/*
 * Edits the key frames of one clip or media clip through numeric fields and through handles drawn
 * on the stage. An edit keeps a copy of the clip in m_backup, changes the clip, and ends in
 * commitKeyFrameChange, which passes both to the model as one step. showStateAt carries data the
 * other way, from the track at the playhead to fields, marker and handles. m_updating keeps the
 * two directions apart: while it is set, signals from the fields are not taken as edits. Slider
 * and stage drags open a held edit first and write many times before their one commit.
 */
#include "app/timeline/panels/keyframerwidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/panelform.h"
#include "app/timeline/panels/panelhost.h"
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/stage/keyframehandleitem.h"
#include "app/timeline/stage/keyframeitem.h"
#include "app/timeline/stage/keyframetangentitem.h"
#include "app/timeline/stage/timelinescene.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/base/storedrange.h"
#include "engine/effects/keyframetrack.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/mediaclip.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainterPath>
#include <QPen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace TimeLine {

namespace {

// Step texts are looked up under the qualified class name, form texts under the plain one. The
// QT_TRANSLATE_NOOP at each call has to name the same context, or the lookup misses and the source
// text is shown.
const char* const kContext = "TimeLine::KeyFramerWidget";

QString formText(const char* text)
{
    return QCoreApplication::translate("KeyFramerWidget", text);
}

QString undoText(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

QPen cosmeticPen(const QColor& colour)
{
    // A cosmetic pen ignores the transform, so lines stay equally thin however the projector
    // transform or the zoom scales the items; width 0 draws one pixel.
    QPen pen(colour);
    pen.setCosmetic(true);
    pen.setWidth(0);
    return pen;
}

QToolButton* navigationButton(QWidget* parent, const char* name, const char* text, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QLatin1String(text));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(24, 24));
    return button;
}

QDoubleSpinBox* field(QWidget* parent, const char* name, int decimals, double minimum, double maximum,
                      const QString& suffix)
{
    // What is stored passes through this box, so its range and decimals apply to the key frame
    // too: with one decimal, 12.34 becomes 12.3.
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(1.0);
    box->setSuffix(suffix);
    // A typed value is one step when it is finished: each key would insert and write.
    box->setKeyboardTracking(false);
    return box;
}

const KX::KeyFrameTrack* trackOf(const KX::TrackItem* item)
{
    // The two kinds of item are cast separately. A null item or another kind fails both casts and
    // gives null. The pointer leads into the item itself, so edits work on a copy of the track.
    if (const auto* clip = dynamic_cast<const KX::Clip*>(item))
        return &clip->keyFrames();
    if (const auto* media = dynamic_cast<const KX::MediaClip*>(item))
        return &media->keyFrames();
    return nullptr;
}

const KX::ShowFileItem* busOf(const KX::TrackItem* item)
{
    // A clip may have several busses; the first one decides. A clip without any gives null.
    if (const auto* clip = dynamic_cast<const KX::Clip*>(item))
        return clip->busses().empty() ? nullptr : clip->busses().front();
    if (const auto* media = dynamic_cast<const KX::MediaClip*>(item))
        return media->bus();
    return nullptr;
}

KX::Vector plus(const KX::Vector& a, const KX::Vector& d)
{
    // Only the coordinates of d count: colour and flags are kept from a.
    return KX::Vector(a.x + d.x, a.y + d.y, a.z + d.z, a.colour, a.flags);
}

// The mirror of p through the centre c.
KX::Vector mirrored(const KX::Vector& c, const KX::Vector& p)
{
    // Centre 10 and point 13 give 2 * 10 - 13 = 7, equally far on the other side. Colour and flags
    // stay those of p.
    return KX::Vector(2.0 * c.x - p.x, 2.0 * c.y - p.y, 2.0 * c.z - p.z, p.colour, p.flags);
}

} // namespace

KeyFramerWidget::KeyFramerWidget(QWidget* parent) : QWidget(parent)
{
    buildForm();
    const auto fieldChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    for (QDoubleSpinBox* box : {m_posX, m_posY, m_posZ, m_scaleX, m_scaleY, m_scaleZ, m_rotateZ, m_intensity})
        connect(box, fieldChanged, this, &KeyFramerWidget::numericKeyUpdate);
    connect(m_intensitySlider, &QSlider::valueChanged, this, &KeyFramerWidget::intensitySliderChanged);
    // A drag of the slider is one step from press to release.
    connect(m_intensitySlider, &QSlider::sliderPressed, this, [this] {
        m_sliderHeld = true;
        // The callback reads m_backup when it runs, not at the press. For the slider the copy does
        // not exist yet: the first write of the drag makes it in storeFieldsAtPlayhead.
        m_held.press(model, [this] { HeldEdit::restore(model, m_clip, m_backup); });
    });
    connect(m_intensitySlider, &QSlider::sliderReleased, this, [this] {
        // From here a changed field commits by itself again. A press and release without a move
        // has made no copy, so the commit below records nothing.
        m_sliderHeld = false;
        commitKeyFrameChange(undoText(QT_TRANSLATE_NOOP("TimeLine::KeyFramerWidget", "Change Key Frame of Clip")));
    });
    // Connected after numericKeyUpdate, and Qt calls slots in the order of their connection: the
    // value is stored first, then the slider follows the field. Without a track only the slider
    // follows.
    connect(m_intensity, fieldChanged, this, &KeyFramerWidget::intensitySpinBoxChanged);
    connect(m_rotateAlongPath, &QCheckBox::toggled, this, &KeyFramerWidget::rotateAlongPathToggled);
    connect(m_keyFirst, &QToolButton::clicked, this, &KeyFramerWidget::gotoFirstKey);
    connect(m_keyLast, &QToolButton::clicked, this, &KeyFramerWidget::gotoLastKey);
    connect(m_keyNext, &QToolButton::clicked, this, &KeyFramerWidget::gotoNextKey);
    connect(m_keyPrevious, &QToolButton::clicked, this, &KeyFramerWidget::gotoPrevKey);
    // toggled is also emitted for setChecked. showStateAt sets this button under m_updating, which
    // toggleKey tests, so showing a key frame does not insert or remove one.
    connect(m_keyInsert, &QToolButton::toggled, this, &KeyFramerWidget::toggleKey);
}

KeyFramerWidget::~KeyFramerWidget()
{
    if (m_itemScene) {
        // The scene's edited clip is cleared only if it is still this panel's, so that a clip set
        // there by someone else stays.
        if (m_itemScene->editedClip() == m_clip)
            m_itemScene->setEditedClip(nullptr);
        removeItems();
    }
}

void KeyFramerWidget::removeItems()
{
    // Marker, path and handles are children of the root item and go with it.
    delete m_rootItem;
    // The pointers must be cleared with the items: showStateAt and rebuildHandles create whatever
    // is null or absent from the list, and would otherwise use deleted items.
    m_rootItem = nullptr;
    m_marker = nullptr;
    m_pathItem = nullptr;
    m_keyItems.clear();
}

void KeyFramerWidget::buildForm()
{
    setObjectName(QStringLiteral("KeyFramerWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("KeyFramerWidget", "Form")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("KeyFramerWidget", "Key Frame Animation")), this);
    group->setObjectName(QStringLiteral("groupBox"));
    layout->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);
    auto* buttons = new QHBoxLayout;
    m_keyFirst = navigationButton(group, "toolButtonKeyFirst", "|<", ":/res/frame-first.svg");
    m_keyPrevious = navigationButton(group, "toolButtonKeyPrevious", "<", ":/res/frame-previous.svg");
    m_keyInsert = navigationButton(group, "toolButtonKeyInsert", "K", ":/res/unlocked.svg");
    // Replaces the icon set by navigationButton with one for each check state: open lock when off,
    // closed lock when on, that is, when a key frame lies at the playhead.
    QIcon lock;
    lock.addFile(QStringLiteral(":/res/unlocked.svg"), QSize(), QIcon::Normal, QIcon::Off);
    lock.addFile(QStringLiteral(":/res/locked.svg"), QSize(), QIcon::Normal, QIcon::On);
    m_keyInsert->setIcon(lock);
    m_keyInsert->setCheckable(true);
    m_keyNext = navigationButton(group, "toolButtonKeyNext", ">", ":/res/frame-next.svg");
    m_keyLast = navigationButton(group, "toolButtonKeyLast", ">|", ":/res/frame-last.svg");
    for (QToolButton* button : {m_keyFirst, m_keyPrevious, m_keyInsert, m_keyNext, m_keyLast})
        buttons->addWidget(button);
    buttons->addStretch(1);
    groupLayout->addLayout(buttons);

    auto* numeric = new QGroupBox(formText(QT_TRANSLATE_NOOP("KeyFramerWidget", "Numeric")), group);
    numeric->setObjectName(QStringLiteral("groupBoxPos"));
    groupLayout->addWidget(numeric);
    auto* grid = new QGridLayout(numeric);
    const auto head = [&](const char* name, const char* text, int column) {
        auto* label = new QLabel(QLatin1String(text), numeric);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, 0, column);
    };
    // The headings stand over columns 2 to 4, which the rows below fill with their X, Y and Z
    // fields.
    head("labelRotateZ", "X", 2);
    head("labelPosY", "Y", 3);
    head("labelPosZ", "Z", 4);
    const auto rowHead = [&](int row, const char* iconName, const char* icon, const char* labelName, const char* text) {
        grid->addWidget(PanelForm::iconLabel(numeric, QLatin1String(iconName), QLatin1String(icon)), row, 0);
        auto* label = new QLabel(formText(text), numeric);
        label->setObjectName(QLatin1String(labelName));
        grid->addWidget(label, row, 1);
    };
    rowHead(1, "label_33", ":/res/move.svg", "label_9", QT_TRANSLATE_NOOP("KeyFramerWidget", "Position"));
    m_posX = field(numeric, "doubleSpinBoxPosX", 1, KX::MinStoredCoordinate, KX::MaxStoredCoordinate, QString());
    m_posY = field(numeric, "doubleSpinBoxPosY", 1, KX::MinStoredCoordinate, KX::MaxStoredCoordinate, QString());
    m_posZ = field(numeric, "doubleSpinBoxPosZ", 1, KX::MinStoredCoordinate, KX::MaxStoredCoordinate, QString());
    grid->addWidget(m_posX, 1, 2);
    grid->addWidget(m_posY, 1, 3);
    grid->addWidget(m_posZ, 1, 4);
    rowHead(2, "label_23", ":/res/tool-rotate.svg", "label_11", QT_TRANSLATE_NOOP("KeyFramerWidget", "Rotation"));
    m_rotateAlongPath = new QCheckBox(formText(QT_TRANSLATE_NOOP("KeyFramerWidget", "Rotate along path")), numeric);
    m_rotateAlongPath->setObjectName(QStringLiteral("checkBoxRotateAlongPath"));
    // Rotation has a single angle, placed in the Z column, which leaves columns 2 and 3 for this
    // box.
    grid->addWidget(m_rotateAlongPath, 2, 2, 1, 2);
    m_rotateZ = field(numeric, "doubleSpinBoxRotateZ", 2, -360000.0, 360000.0, QStringLiteral(" \u00b0"));
    grid->addWidget(m_rotateZ, 2, 4);
    rowHead(3, "label_8", ":/res/resize.svg", "label_12", QT_TRANSLATE_NOOP("KeyFramerWidget", "Scale"));
    m_scaleX = field(numeric, "doubleSpinBoxScaleX", 1, -1000000.0, 1000000.0, QStringLiteral(" %"));
    m_scaleY = field(numeric, "doubleSpinBoxScaleY", 1, -1000000.0, 1000000.0, QStringLiteral(" %"));
    m_scaleZ = field(numeric, "doubleSpinBoxScaleZ", 1, -1000000.0, 1000000.0, QStringLiteral(" %"));
    grid->addWidget(m_scaleX, 3, 2);
    grid->addWidget(m_scaleY, 3, 3);
    grid->addWidget(m_scaleZ, 3, 4);
    rowHead(4, "label_7", ":/res/dimmer.svg", "label_13", QT_TRANSLATE_NOOP("KeyFramerWidget", "Intensity"));
    m_intensitySlider = new QSlider(Qt::Horizontal, numeric);
    m_intensitySlider->setObjectName(QStringLiteral("sliderIntensity"));
    // The slider counts tenths of a percent, matching the one decimal of the field beside it: 50.5
    // % is 505.
    m_intensitySlider->setRange(0, 1000);
    m_intensitySlider->setSingleStep(10);
    m_intensitySlider->setPageStep(100);
    grid->addWidget(m_intensitySlider, 4, 2, 1, 2);
    m_intensity = field(numeric, "doubleSpinBoxIntensity", 1, 0.0, 100.0, QStringLiteral(" %"));
    grid->addWidget(m_intensity, 4, 4);
}

// --- Panel operations ---------------------------------------------------------------------------

void KeyFramerWidget::setItem(KX::ShowFileItem* item)
{
    // The window refreshes its panels inside our own writes of the clip; clearing the flag then
    // would let the refresh overwrite the fields that the running edit has still to read.
    if (m_updating && !m_awaitingItem)
        return;
    // The exception holds for one call: the next setItem during an update is turned away again.
    m_awaitingItem = false;
    // Keeps the setChecked below from coming back through rotateAlongPathToggled as an edit.
    UpdatingScope scope(m_updating);
    auto* clip = dynamic_cast<KX::TrackItem*>(item);
    // Backup and drag belong to the old clip and go only when the clip changes. A refresh passes
    // the same clip, perhaps in the middle of a drag, and must leave both alone. An item that is
    // no track item counts as no clip.
    if (clip != m_clip) {
        m_clip = clip;
        m_backup.reset();
        m_stageDrag = false;
    }
    if (const KX::KeyFrameTrack* keys = track())
        m_rotateAlongPath->setChecked(keys->rotateAlongPath());
}

void KeyFramerWidget::refresh()
{
    setItem(m_clip);
    // Has to follow setItem, not run inside it: showStateAt returns at once while m_updating is
    // set.
    showStateAt(playheadTime());
}

void KeyFramerWidget::playheadChanged()
{
    showStateAt(playheadTime());
}

void KeyFramerWidget::syncToPlayhead()
{
    playheadChanged();
}

// --- Helpers ------------------------------------------------------------------------------------

const KX::KeyFrameTrack* KeyFramerWidget::track() const
{
    return trackOf(m_clip);
}

void KeyFramerWidget::writeTrack(const KX::KeyFrameTrack& keys)
{
    // A drag that an undo or redo ended changes nothing until its release.
    if (m_held.isClosed())
        return;
    // The track is replaced as a whole; callers pass a changed copy. The casts match those of
    // trackOf, so an item without a track is left alone.
    if (auto* clip = dynamic_cast<KX::Clip*>(m_clip))
        clip->setKeyFrames(keys);
    else if (auto* media = dynamic_cast<KX::MediaClip*>(m_clip))
        media->setKeyFrames(keys);
}

bool KeyFramerWidget::validIndex(int index) const
{
    // True also means that there is a track and therefore a clip, so callers use track() and
    // m_clip after this test without checking them for null.
    const KX::KeyFrameTrack* keys = track();
    return keys && index >= 0 && index < keys->count();
}

int64_t KeyFramerWidget::playheadTime() const
{
    return editor ? editor->playheadPosition() : 0;
}

int64_t KeyFramerWidget::snappedPlayhead() const
{
    // Key frames are looked up and inserted for editing at this snapped time, while the curve is
    // shown, and the previous and next buttons step, from the unsnapped playhead.
    const int64_t t = playheadTime();
    return editor ? editor->snapTime(t) : t;
}

void KeyFramerWidget::seek(int64_t time) const
{
    if (editor)
        editor->seekPlayhead(time);
}

TimeLineScene* KeyFramerWidget::scene() const
{
    return editor ? editor->stageScene() : nullptr;
}

bool KeyFramerWidget::rotateAlongPath() const
{
    const KX::KeyFrameTrack* keys = track();
    return keys && keys->rotateAlongPath();
}

int64_t KeyFramerWidget::pickDuration() const
{
    // The tolerance for calling a key frame the one at the playhead. It is kept as a width and
    // converted by the editor; without an editor it is zero.
    return editor ? editor->widthToDuration(m_pickWidth) : 0;
}

// --- Showing the state --------------------------------------------------------------------------

void KeyFramerWidget::showStateAt(int64_t time)
{
    // During a write of our own the fields still hold input that has to be read, so showing waits
    // until the writer's scope has ended.
    if (m_updating || !m_clip)
        return;
    const KX::KeyFrameTrack* keys = track();
    if (TimeLineScene* stage = scene()) {
        // The items live in one scene. If the editor now shows another, they are deleted there and
        // built anew below.
        if (m_itemScene && m_itemScene != stage)
            removeItems();
        stage->setEditedClip(m_clip);
        if (!m_rootItem) {
            // An invisible parent for everything drawn here. Its transform alone maps the children
            // to the stage, so they can be placed at the key frames' own coordinates without
            // converting each point.
            m_rootItem = new QGraphicsRectItem;
            m_rootItem->setPen(Qt::NoPen);
            stage->addItem(m_rootItem);
            m_itemScene = stage;
        }
        m_rootItem->setTransform(stage->projectorTransform(busOf(m_clip)));
        rebuildHandles();
        if (!m_marker) {
            m_marker = new KeyFrameItem(this);
            m_marker->setZValue(0.9);
            stage->addItem(m_marker);
            m_marker->setParentItem(m_rootItem);
        }
        // The curve is asked by fraction of the clip, not by time. Without a track the marker
        // shows a default state.
        const KX::KeyFrameState state = keys ? keys->stateAt(m_clip->fractionAt(time)) : KX::KeyFrameState();
        m_marker->setKeyFrame(rotateAlongPath(), state);
        m_marker->time = time;
        m_marker->update();
    }

    KX::KeyFrameState state = keys ? keys->stateAt(m_clip->fractionAt(time)) : KX::KeyFrameState();
    bool found = false;
    if (keys) {
        // Searches with the same snapped time and tolerance that keyFrameAtPlayhead uses to
        // insert, so the lock button and the fields agree with the key frame an edit would change.
        const int at = m_clip->findKeyFrame(snappedPlayhead(), pickDuration(), found);
        // The fields show the key frame that an edit of them changes, not the curve beside it:
        // otherwise the next edit would write the neighbouring values into it.
        if (found && time == playheadTime() && validIndex(at))
            state = keyFrameState(at);
    }
    // The setters below emit change signals; without the scope, showing a state would store it as
    // an edit and insert a key frame.
    UpdatingScope scope(m_updating);
    // A field being typed in keeps its text: Return stores it with the others at this playhead.
    FieldRefresh::setValue(m_posX, state.point.x);
    FieldRefresh::setValue(m_posY, state.point.y);
    FieldRefresh::setValue(m_posZ, state.point.z);
    // Scale and intensity are kept as factors and shown in percent: 1.5 reads 150 %.
    FieldRefresh::setValue(m_scaleX, state.scale.x * 100.0);
    FieldRefresh::setValue(m_scaleY, state.scale.y * 100.0);
    FieldRefresh::setValue(m_scaleZ, state.scale.z * 100.0);
    // The track holds radians, turning the opposite way to the field: -pi/2 is shown as 90
    // degrees. storeFieldsAtPlayhead reverses this.
    FieldRefresh::setValue(m_rotateZ, state.rotation * -180.0 / M_PI);
    FieldRefresh::setValue(m_intensity, state.intensity * 100.0);
    // An intensity of 0.25 is 25 % in the field and 250 on the slider.
    m_intensitySlider->setValue(int(state.intensity * 1000.0));
    m_keyInsert->setChecked(found);
}

void KeyFramerWidget::rebuildHandles()
{
    const KX::KeyFrameTrack* keys = track();
    const int count = keys ? keys->count() : 0;
    // A handle stands for an index, not for a certain key frame, so surplus ones go from the end.
    // If the second of three key frames is removed, the third handle is deleted and the second
    // moves to where the third was.
    while (m_keyItems.size() > count)
        delete m_keyItems.takeLast();
    for (int i = 0; i < count; ++i) {
        if (i >= m_keyItems.size()) {
            auto* handle = new KeyFrameHandleItem(this, i);
            // These four children are fetched again below by their place in childItems(), which
            // follows stacking order. Their order of creation (in line, out line, in tangent, out
            // tangent) and their Z values must fit that, as the first two are cast to lines
            // unchecked.
            auto* inLine = new QGraphicsLineItem(handle);
            auto* outLine = new QGraphicsLineItem(handle);
            inLine->setPen(cosmeticPen(Qt::white));
            outLine->setPen(cosmeticPen(Qt::white));
            auto* inTangent = new KeyFrameTangentItem(this, i, true);
            auto* outTangent = new KeyFrameTangentItem(this, i, false);
            inTangent->setParentItem(handle);
            outTangent->setParentItem(handle);
            handle->setZValue(1.0);
            m_keyItems.append(handle);
            m_itemScene->addItem(handle);
        }
        KeyFrameHandleItem* handle = m_keyItems[i];
        const KX::KeyFrameState& state = keys->keyFrames()[size_t(i)].state;
        handle->setParentItem(m_rootItem);
        handle->setPos(state.point.x, state.point.y);
        const QList<QGraphicsItem*> children = handle->childItems();
        auto* inLine = static_cast<QGraphicsLineItem*>(children.value(0));
        auto* outLine = static_cast<QGraphicsLineItem*>(children.value(1));
        QGraphicsItem* inTangent = children.value(2);
        QGraphicsItem* outTangent = children.value(3);
        // Children are placed relative to the handle, so the tangent points become differences:
        // point x 100 and handle1 x 80 give -20.
        const QPointF in(state.handle1.x - state.point.x, state.handle1.y - state.point.y);
        const QPointF out(state.handle2.x - state.point.x, state.handle2.y - state.point.y);
        inLine->setLine(QLineF(QPointF(0, 0), in));
        outLine->setLine(QLineF(QPointF(0, 0), out));
        inTangent->setPos(in);
        outTangent->setPos(out);
        const bool first = i == 0;
        const bool last = i == count - 1;
        // The last key frame is tested before the first, so a lone one is red. It is then both
        // first and last, and all its tangents are hidden below.
        handle->setPen(cosmeticPen(last ? Qt::red : first ? Qt::green : Qt::white));
        // Nothing leads into the first key frame or out of the last, so those tangents would shape
        // no segment.
        inLine->setVisible(!first);
        inTangent->setVisible(!first);
        outLine->setVisible(!last);
        outTangent->setVisible(!last);
    }
    if (count > 0 && !m_pathItem) {
        m_pathItem = new QGraphicsPathItem;
        m_pathItem->setPen(cosmeticPen(Qt::white));
        m_pathItem->setZValue(0.0);
        m_itemScene->addItem(m_pathItem);
        m_pathItem->setParentItem(m_rootItem);
    }
    if (!m_pathItem)
        return;
    // Built anew each time; with no key frames left, the empty path clears the line drawn before.
    QPainterPath path;
    if (count > 0) {
        const std::vector<KX::KeyFrame>& frames = keys->keyFrames();
        path.moveTo(frames[0].state.point.x, frames[0].state.point.y);
        for (size_t i = 1; i < frames.size(); ++i) {
            const KX::KeyFrameState& from = frames[i - 1].state;
            const KX::KeyFrameState& to = frames[i].state;
            const QPointF end(to.point.x, to.point.y);
            // The key frame at which a segment starts decides its form. A cubic one uses the
            // outgoing handle of its start and the incoming handle of its end.
            if (from.interpolation == KX::KeyFrameState::Straight)
                path.lineTo(end);
            else if (from.interpolation == KX::KeyFrameState::Quadratic)
                path.quadTo(QPointF(from.handle1.x, from.handle1.y), end);
            else
                path.cubicTo(QPointF(from.handle2.x, from.handle2.y), QPointF(to.handle1.x, to.handle1.y), end);
        }
    }
    m_pathItem->setPath(path);
}

// --- Numeric entry ------------------------------------------------------------------------------

int KeyFramerWidget::keyFrameAtPlayhead(int64_t window, bool seekToIt)
{
    const KX::KeyFrameTrack* keys = track();
    if (!keys)
        return -1;
    KX::KeyFrameTrack changed = *keys;
    // Works on a copy and returns the index to edit. If a key frame already lies within the window
    // the copy stays equal, and the clip is not written.
    const int index = changed.insertKeyFrameAt(m_clip->startTime(), m_clip->endTime(), snappedPlayhead(), window);
    if (changed != *keys)
        writeTrack(changed);
    // validIndex looks at the clip's track, not at the copy: if writeTrack refused the insertion,
    // the index may lie beyond the end. Callers test it again for the same reason.
    if (seekToIt && validIndex(index))
        seek(m_clip->keyFrameTime(index));
    return index;
}

KX::KeyFrameState KeyFramerWidget::keyFrameState(int index) const
{
    const KX::KeyFrameTrack* keys = track();
    if (!keys || !validIndex(index))
        return KX::KeyFrameState();
    return keys->stateAt(keys->positionAt(index));
}

void KeyFramerWidget::numericKeyUpdate()
{
    if (m_updating || !track())
        return;
    // The scope that sets m_updating lies inside this call and has ended when it returns; within
    // it, the showStateAt below would do nothing.
    storeFieldsAtPlayhead();
    // The window's refresh inside the write found us busy: show the key frame now.
    showStateAt(playheadTime());
}

void KeyFramerWidget::storeFieldsAtPlayhead()
{
    UpdatingScope scope(m_updating);
    // Taken before the insertion: undoing the typed value takes the inserted key frame back too.
    std::unique_ptr<KX::ShowFileItem> before(m_clip->clone());
    // The playhead stays: a typed value edits the key frame there, it does not go anywhere.
    const int index = keyFrameAtPlayhead(pickDuration(), false);
    // Nothing could be inserted, for instance in a drag already ended by an undo: the copy is
    // dropped and no step is recorded.
    if (!validIndex(index))
        return;
    KX::KeyFrameState state = keyFrameState(index);
    // Both handles move by the same difference as the point, so the tangents keep their shape.
    // With the point at 100 and 120 typed, d is 20 and a handle at 80 goes to 100.
    const KX::Vector d(m_posX->value() - state.point.x, m_posY->value() - state.point.y,
                       m_posZ->value() - state.point.z);
    state.point = plus(state.point, d);
    state.handle1 = plus(state.handle1, d);
    state.handle2 = plus(state.handle2, d);
    state.scale = KX::Vector(m_scaleX->value() * 0.01, m_scaleY->value() * 0.01, m_scaleZ->value() * 0.01,
                             state.scale.colour, state.scale.flags);
    // The inverse of the conversion in showStateAt: 90 degrees are stored as -pi/2.
    state.rotation = m_rotateZ->value() * -M_PI / 180.0;
    state.intensity = m_intensity->value() * 0.01;
    // A held slider keeps the copy from the start of its drag.
    if (!m_sliderHeld || !m_backup)
        m_backup = std::move(before);
    // Read again here, because keyFrameAtPlayhead may have replaced the track with one that holds
    // the new key frame.
    KX::KeyFrameTrack changed = *track();
    changed.setStateAt(index, state);
    writeTrack(changed);
    // While the slider is held the commit waits for its release, so the many writes of the drag
    // make one step.
    if (!m_sliderHeld)
        commitKeyFrameChange(undoText(QT_TRANSLATE_NOOP("TimeLine::KeyFramerWidget", "Change Key Frame of Clip")));
}

void KeyFramerWidget::intensitySliderChanged(int v)
{
    if (m_updating)
        return;
    // The slider stores nothing itself. Setting the field emits its valueChanged, and
    // numericKeyUpdate stores the value as if it had been typed: 505 becomes 50.5.
    m_intensity->setValue(v * 0.1);
}

void KeyFramerWidget::intensitySpinBoxChanged(double x)
{
    if (m_updating)
        return;
    // Stops the slider's own signal from setting the field again: the slider holds only whole
    // tenths of a percent and int() cuts off the rest.
    UpdatingScope scope(m_updating);
    m_intensitySlider->setValue(int(x * 10.0));
}

void KeyFramerWidget::rotateAlongPathToggled(bool on)
{
    if (m_updating || !track())
        return;
    // The copy must precede the write, since the commit passes it on as the state before the
    // change.
    m_backup.reset(m_clip->clone());
    KX::KeyFrameTrack changed = *track();
    changed.setRotateAlongPath(on);
    writeTrack(changed);
    commitKeyFrameChange(undoText(QT_TRANSLATE_NOOP("TimeLine::KeyFramerWidget", "Change Rotate Along Path")));
    showStateAt(playheadTime());
}

// --- Navigation ---------------------------------------------------------------------------------

void KeyFramerWidget::gotoFirstKey()
{
    // Goes to the start of the clip, whether or not a key frame lies there: in a clip from 1000 to
    // 5000 whose first key frame is at 2000, it seeks 1000. gotoLastKey uses the clip's end
    // likewise.
    if (!m_updating && m_clip)
        seek(m_clip->startTime());
}

void KeyFramerWidget::gotoLastKey()
{
    if (!m_updating && m_clip)
        seek(m_clip->endTime());
}

void KeyFramerWidget::gotoPrevKey()
{
    if (m_updating || !m_clip)
        return;
    const int count = m_clip->keyFrameCount();
    if (count == 0) {
        seek(m_clip->startTime());
        return;
    }
    // From the playhead itself: its snapped time may lie before the key frame it stands on, and
    // the step would then land on that key frame again.
    bool found = false;
    const int i = m_clip->findKeyFrame(playheadTime(), pickDuration(), found);
    // i is the key frame found or, if none is, the next one after the playhead, so one less is the
    // previous in both cases. With key frames at 1000, 2000 and 3000, playhead 2000 gives i = 1
    // and goes to 1000; playhead 2500 gives i = 2 and goes to 2000. Before the first, the clip's
    // start is used.
    const int j = std::min(i, count) - 1;
    seek(j < 0 ? m_clip->startTime() : m_clip->keyFrameTime(j));
}

void KeyFramerWidget::gotoNextKey()
{
    if (m_updating || !m_clip)
        return;
    const int count = m_clip->keyFrameCount();
    if (count == 0) {
        seek(m_clip->endTime());
        return;
    }
    bool found = false;
    const int i = m_clip->findKeyFrame(playheadTime(), pickDuration(), found);
    // Only a key frame that was found has to be stepped over. With key frames at 1000, 2000 and
    // 3000, playhead 2000 gives 1 + 1 and playhead 2500 gives 2, both the one at 3000. Past the
    // last, the clip's end is used.
    const int j = found ? i + 1 : i;
    seek(j >= count ? m_clip->endTime() : m_clip->keyFrameTime(j));
}

void KeyFramerWidget::toggleKey(bool on)
{
    if (m_updating || !track())
        return;
    if (on) {
        // Switching on stores the values shown in the fields. These come from the curve at the
        // playhead, so the new key frame starts with the state already there.
        numericKeyUpdate();
        return;
    }
    bool found = false;
    // The same search as in showStateAt, so the key frame removed is the one for which the button
    // was shown as checked.
    const int i = m_clip->findKeyFrame(snappedPlayhead(), pickDuration(), found);
    if (!found || !validIndex(i))
        return;
    m_backup.reset(m_clip->clone());
    m_clip->removeKeyFrame(i);
    commitKeyFrameChange(undoText(QT_TRANSLATE_NOOP("TimeLine::KeyFramerWidget", "Remove Key Frame")));
}

// --- Operations of the stage items --------------------------------------------------------------

void KeyFramerWidget::beginKeyFrameChange()
{
    m_stageDrag = m_clip != nullptr;
    if (!m_clip)
        return;
    // Unlike the slider, a stage drag makes its copy at the press, before anything is written, so
    // it can be put back at any time from then on.
    m_backup.reset(m_clip->clone());
    m_held.press(model, [this] { HeldEdit::restore(model, m_clip, m_backup); });
}

void KeyFramerWidget::commitKeyFrameChange(const QString& text)
{
    m_stageDrag = false;
    // Edits without a press, such as a typed value, come through here too; false is only for a
    // held edit that was ended from outside.
    if (!m_held.release()) {
        // An undo or redo ended the drag: it put the clip back and records nothing now.
        m_backup.reset();
        showStateAt(playheadTime());
        return;
    }
    // Without a copy nothing was changed since the last commit, so there is nothing to record.
    if (!m_backup || !m_clip) {
        m_backup.reset();
        return;
    }
    if (!model) {
        m_backup.reset();
        return;
    }
    // release() gives up ownership of the copy and leaves m_backup empty, so a second commit
    // without a new edit records nothing.
    model->modifyItem(m_backup.release(), m_clip, false, text);
}

void KeyFramerWidget::endKeyFrameDrag()
{
    if (!m_stageDrag)
        return;
    // Abandons the drag without recording a step. The flag goes first, so a call that comes back
    // here while the mouse is being ungrabbed returns at once.
    m_stageDrag = false;
    // Ended here, the drag no longer answers an undo; one the drag already met left no copy.
    m_held.release();
    // The held button's further moves and its release must not write into the clip again.
    if (QGraphicsScene* stage = m_itemScene.data())
        if (QGraphicsItem* grabber = stage->mouseGrabberItem();
            grabber && m_rootItem && m_rootItem->isAncestorOf(grabber))
            grabber->ungrabMouse();
    // Moved out of the member, so a commit that still arrives finds no copy to record. If there is
    // none already, the track lookup below gives null and nothing is written back.
    const std::unique_ptr<KX::ShowFileItem> before = std::move(m_backup);
    // A stage drag changes the key frames alone (and may have inserted one at the playhead).
    if (const KX::KeyFrameTrack* keys = trackOf(dynamic_cast<const KX::TrackItem*>(before.get()));
        keys && m_clip)
        writeTrack(*keys);
    showStateAt(playheadTime());
}

void KeyFramerWidget::seekToKeyFrame(int index)
{
    if (validIndex(index))
        seek(m_clip->keyFrameTime(index));
}

void KeyFramerWidget::storeKeyFrame(int index)
{
    // The moves of a drag are added to this state, not to the current one, so their offsets must
    // count from its start: offsets of 5 and then 8 leave the key frame 8 away, not 13.
    m_dragStart = keyFrameState(index);
}

void KeyFramerWidget::moveKeyFrameBy(int index, const KX::Vector& offset)
{
    if (!validIndex(index))
        return;
    KX::KeyFrameState state = m_dragStart;
    // The handles are absolute points and must move along, or the tangents would change with the
    // drag.
    state.point = plus(state.point, offset);
    state.handle1 = plus(state.handle1, offset);
    state.handle2 = plus(state.handle2, offset);
    KX::KeyFrameTrack changed = *track();
    changed.setStateAt(index, state);
    writeTrack(changed);
}

void KeyFramerWidget::moveTangentBy(int index, bool in, const KX::Vector& offset)
{
    if (!validIndex(index))
        return;
    KX::KeyFrameTrack changed = *track();
    KX::KeyFrameState state = m_dragStart;
    if (in) {
        state.handle1 = plus(m_dragStart.handle1, offset);
        // The opposite handle is mirrored through the point to keep the curve smooth there. With
        // the point at 100 and the incoming handle dragged from 80 by -10 to 70, the outgoing one
        // goes to 130.
        state.handle2 = mirrored(state.point, state.handle1);
        if (index > 0) {
            // The form of the segment leading in is held by the key frame before, so that one has
            // to become cubic for the dragged handle to take effect. The first key frame has none
            // before it.
            KX::KeyFrameState previous = changed.stateAt(changed.positionAt(index - 1));
            previous.interpolation = KX::KeyFrameState::Cubic;
            changed.setStateAt(index - 1, previous);
        }
    } else {
        state.handle2 = plus(m_dragStart.handle2, offset);
        state.handle1 = mirrored(state.point, state.handle2);
    }
    // The other handle has moved as well, so the segment leading out becomes cubic too.
    state.interpolation = KX::KeyFrameState::Cubic;
    changed.setStateAt(index, state);
    writeTrack(changed);
}

void KeyFramerWidget::setKeyFrame(int index, const KX::KeyFrameState& state)
{
    if (!validIndex(index))
        return;
    // Like the moves above, this writes without recording; the step comes from beginKeyFrameChange
    // before and commitKeyFrameChange after.
    KX::KeyFrameTrack changed = *track();
    changed.setStateAt(index, state);
    writeTrack(changed);
}

void KeyFramerWidget::keyFrameMenu(int index, const QPoint& screenPosition)
{
    if (!validIndex(index))
        return;
    QMenu menu;
    QAction* remove = menu.addAction(undoText(QT_TRANSLATE_NOOP("TimeLine::KeyFramerWidget", "Remove Key")));
    // A runner, if set, takes the place of the blocking menu and returns the chosen action. Null,
    // as when the menu is dismissed, differs from remove and ends the call below.
    QAction* chosen = m_menuRunner ? m_menuRunner(menu, screenPosition) : menu.exec(screenPosition);
    // The menu's event loop may have seen the clip change.
    if (chosen != remove || !validIndex(index))
        return;
    // A removal ends any move in progress: its backup is dropped, not recorded.
    m_backup.reset(m_clip->clone());
    m_clip->removeKeyFrame(index);
    commitKeyFrameChange(undoText(QT_TRANSLATE_NOOP("TimeLine::KeyFramerWidget", "Remove Key Frame")));
}

} // namespace TimeLine
