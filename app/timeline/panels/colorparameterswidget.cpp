/*
 * Shows and edits the colour that a key-frames effect has at the playhead. setItem reads that
 * colour and spreads it over the wheel, the sliders and the number boxes; slidersChanged goes the
 * other way, packs the controls into one colour and writes it to the stop at the snapped playhead
 * time. During a drag the edit stays open until finishColourEdit commits it, and the key button
 * and the check boxes close such an edit before they record their own step. m_updating keeps the
 * two directions from triggering each other.
 */
#include "app/timeline/panels/colorparameterswidget.h"

#include "app/widgets/crosshairwidget.h"
#include "app/timeline/panels/applytoboxes.h"
#include "app/timeline/panels/panelhost.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/geometry/kernel/colorconversions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace TimeLine {

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks at the calls, or the translation
// is not found.
QString formText(const char* text)
{
    return QCoreApplication::translate("ColorParametersWidget", text);
}

QToolButton* stepButton(QWidget* parent, const char* name, const char* text, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QLatin1String(text));
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

// An icon, a bold title and a vertical slider 0..255.
QSlider* sliderColumn(QGridLayout* grid, QWidget* parent, int column, const char* icon, const QString& title,
                      const char* name)
{
    auto* picture = new QLabel(parent);
    picture->setPixmap(QIcon(QLatin1String(icon)).pixmap(32, 32));
    picture->setAlignment(Qt::AlignCenter);
    auto* label = new QLabel(title, parent);
    QFont font = label->font();
    font.setPointSize(11);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setObjectName(QLatin1String(name));
    // The range is that of one colour byte, so the overlay value can be shifted into a packed
    // colour without scaling.
    slider->setRange(0, 255);
    grid->addWidget(picture, 0, column, Qt::AlignHCenter);
    grid->addWidget(label, 1, column, Qt::AlignHCenter);
    grid->addWidget(slider, 2, column, Qt::AlignHCenter);
    return slider;
}

// Pad units at the wheel's rim.
constexpr double kRim = 32767.5;

} // namespace

// The host may be null, and the methods that use it check for that. Connections are made at the
// end, so setting ranges while building reaches no slot.
ColorParametersWidget::ColorParametersWidget(ShowFileModel* model, const PanelHost* host)
    : EffectPanel(model, false), m_host(host)
{
    setObjectName(QStringLiteral("ColorParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("ColorParametersWidget", "Color")));
    setWindowIcon(QIcon(QStringLiteral(":/res/colorize.svg")));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("ColorParametersWidget", "Color Key Frames")), this);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setMinimumHeight(300);
    layout->addWidget(group);
    auto* rows = new QVBoxLayout(group);

    auto* buttons = new QHBoxLayout;
    auto* first = stepButton(group, "toolButtonKeyFirst", "|<", ":/res/frame-first.svg");
    auto* previous = stepButton(group, "toolButtonKeyPrevious", "<", ":/res/frame-previous.svg");
    m_key = stepButton(group, "toolButtonKeyInsert", "K", ":/res/unlocked.svg");
    QIcon keyIcon;
    // Replaces the single icon from stepButton with one picture per checked state: locked when a
    // key frame sits at the playhead, unlocked when none does.
    keyIcon.addFile(QStringLiteral(":/res/unlocked.svg"), QSize(), QIcon::Normal, QIcon::Off);
    keyIcon.addFile(QStringLiteral(":/res/locked.svg"), QSize(), QIcon::Normal, QIcon::On);
    m_key->setIcon(keyIcon);
    m_key->setCheckable(true);
    m_key->setToolTip(formText(QT_TRANSLATE_NOOP("ColorParametersWidget", "Key frame at the playhead")));
    auto* next = stepButton(group, "toolButtonKeyNext", ">", ":/res/frame-next.svg");
    auto* last = stepButton(group, "toolButtonKeyLast", ">|", ":/res/frame-last.svg");
    buttons->addStretch(1);
    for (QToolButton* button : {first, previous, m_key, next, last})
        buttons->addWidget(button);
    buttons->addStretch(1);
    rows->addLayout(buttons);

    auto* controls = new QGridLayout;
    m_overlay = sliderColumn(controls, group, 0, ":/res/colorize.svg",
                             formText(QT_TRANSLATE_NOOP("ColorParametersWidget", "Overlay")), "sliderOverlay");
    m_intensity = sliderColumn(controls, group, 1, ":/res/dimmer.svg",
                               formText(QT_TRANSLATE_NOOP("ColorParametersWidget", "Intensity")), "sliderIntensity");
    m_crossHair = new CrossHairWidget(group);
    m_crossHair->setObjectName(QStringLiteral("crossHair"));
    m_crossHair->setFixedSize(200, 200);
    m_crossHair->setStyleSheet(QStringLiteral("background: transparent;"));
    m_crossHair->setFrameShape(QFrame::NoFrame);
    m_crossHair->setFrameShadow(QFrame::Plain);
    m_crossHair->setLineWidth(0);
    m_crossHair->colorWheel = true;
    m_crossHair->update();
    controls->addWidget(m_crossHair, 0, 2, 3, 1, Qt::AlignCenter);
    // The empty fourth column takes up the spare width, which keeps the sliders and the wheel
    // together on the left.
    controls->setColumnStretch(3, 1);
    rows->addLayout(controls);

    auto* components = new QHBoxLayout;
    const char* const names[4] = {"spinBoxRed", "spinBoxGreen", "spinBoxBlue", "spinBoxAlpha"};
    for (int i = 0; i < 4; ++i) {
        // The boxes run red, green, blue, alpha for i from 0 to 3. The shifts in setItem and the
        // fixed indices in slidersChanged rely on this order.
        components->addWidget(new QLabel(QLatin1String(i == 3 ? "A" : i == 2 ? "B" : i == 1 ? "G" : "R"), group));
        m_components[i] = new QSpinBox(group);
        m_components[i]->setObjectName(QLatin1String(names[i]));
        m_components[i]->setRange(0, 255);
        components->addWidget(m_components[i]);
    }
    // Red, green and blue show the colour; the alpha box is the overlay slider's twin.
    for (int i = 0; i < 3; ++i)
        m_components[i]->setReadOnly(true);
    // Typing 128 would otherwise report 1, 12 and 128, and each value would be recorded as a step
    // of its own. Now the box reports once, when the entry is finished.
    m_components[3]->setKeyboardTracking(false);
    components->addStretch(1);
    rows->addLayout(components);

    ApplyToBoxes apply(this, QStringLiteral("groupBox_2"));
    m_path = apply.path;
    m_accents = apply.accents;
    layout->addWidget(apply.group);
    layout->addStretch(1);

    connect(m_crossHair, &CrossHairWidget::positionChanged, this, &ColorParametersWidget::slidersChanged);
    connect(m_crossHair, &CrossHairWidget::dragFinished, this, &ColorParametersWidget::finishColourEdit);
    connect(m_intensity, &QSlider::valueChanged, this, &ColorParametersWidget::slidersChanged);
    connect(m_overlay, &QSlider::valueChanged, this, &ColorParametersWidget::slidersChanged);
    // The slider and the alpha box drive each other. The loop ends by itself, since setting a
    // value that is already there emits no signal. It is also why slidersChanged writes three
    // boxes and not the fourth.
    connect(m_overlay, &QSlider::valueChanged, m_components[3], &QSpinBox::setValue);
    connect(m_components[3], QOverload<int>::of(&QSpinBox::valueChanged), m_overlay, &QSlider::setValue);
    // slidersChanged leaves the edit open while a slider is held down, so the release has to close
    // it.
    for (QSlider* slider : {m_intensity, m_overlay})
        connect(slider, &QSlider::sliderReleased, this, &ColorParametersWidget::finishColourEdit);
    connect(first, &QToolButton::clicked, this, &ColorParametersWidget::gotoFirstKey);
    connect(previous, &QToolButton::clicked, this, &ColorParametersWidget::gotoPrevKey);
    connect(next, &QToolButton::clicked, this, &ColorParametersWidget::gotoNextKey);
    connect(last, &QToolButton::clicked, this, &ColorParametersWidget::gotoLastKey);
    // toggled also fires when the code sets the button or a check box. These slots therefore
    // depend on m_updating being raised around such calls, as it is in setItem and slidersChanged.
    connect(m_key, &QToolButton::toggled, this, &ColorParametersWidget::toggleKey);
    connect(m_path, &QCheckBox::toggled, this, &ColorParametersWidget::applyToPaths);
    connect(m_accents, &QCheckBox::toggled, this, &ColorParametersWidget::applyToAccents);
}

// The child controls are deleted later, by the base class destructor, when the members of this
// class are already gone. They have to be cut off before that.
ColorParametersWidget::~ColorParametersWidget()
{
    disconnectControls();
}

// Null when the panel shows no such effect; each caller checks for it.
KX::ColorKeyFramesEffect* ColorParametersWidget::keyFrames() const
{
    return effect<KX::ColorKeyFramesEffect>();
}

// Takes the colour as 0xAARRGGBB and ignores the alpha byte. The half unit maps the symmetric
// range -1..1 onto whole pad units: 1 becomes 32767, -1 becomes -32768, and the centre lies at
// -0.5.
KX::Vector ColorParametersWidget::wheelPoint(uint32_t colour)
{
    const KX::Hsv hsv =
        KX::rgbToHsv(((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0, (colour & 0xff) / 255.0);
    const KX::Vector unit = KX::polarToVector(hsv);
    return KX::Vector(unit.x * kRim - 0.5, unit.y * kRim - 0.5, 0.0);
}

// Undoes the half-unit shift of wheelPoint before dividing, so 32767 gives exactly 1 again. The
// wheel supplies hue and saturation only; the brightness is overwritten with the intensity, where
// 255 stands for 1.
uint32_t ColorParametersWidget::wheelColour(const KX::Vector& marker, int intensity)
{
    KX::Hsv hsv = KX::hsvFromWheel(KX::Vector((marker.x + 0.5) / kRim, (marker.y + 0.5) / kRim, 0.0));
    hsv.value = intensity / 255.0;
    return KX::hsvToRgb(hsv);
}

// Key frames are looked up and made at the snapped time, whereas setItem reads the colour at the
// unsnapped playhead.
int64_t ColorParametersWidget::keyTime() const
{
    return m_host ? m_host->snapTime(m_host->playheadPosition()) : 0;
}

// On a hit `after` receives the index of the stop itself, and otherwise that of the next stop. It
// stays untouched without an effect or a host, so callers preset it.
int ColorParametersWidget::stopAtKeyTime(int* after) const
{
    const KX::ColorKeyFramesEffect* colour = keyFrames();
    if (!colour || !m_host)
        return -1;
    bool found = false;
    const int i = colour->findKeyFrame(keyTime(), m_host->pickTolerance(), found);
    if (after)
        *after = i;
    return found ? i : -1;
}

void ColorParametersWidget::setItem(KX::ShowFileItem* item)
{
    // Also keeps the seek and the writes of a colour change from filling the controls anew.
    if (m_updating)
        return;
    UpdatingScope updating(m_updating);
    // An open edit belongs to the old item and must be committed before takeItem replaces it. The
    // refresh that finishColourEdit may ask for returns at once here, as m_updating is already up,
    // and the fill below does its work.
    if (item != m_item)
        finishColourEdit();
    takeItem(item);
    const KX::ColorKeyFramesEffect* colour = keyFrames();
    if (!colour)
        return;
    const uint32_t c = colour->colorAt(colour->fractionAt(m_host ? m_host->playheadPosition() : 0));
    // The shifts are 16, 8, 0 and 24 for i from 0 to 3. The colour 0x80FF4000 fills the boxes with
    // 255, 64, 0 and 128.
    for (int i = 0; i < 4; ++i)
        FieldRefresh::setValue(m_components[i], int((c >> (i == 3 ? 24 : 16 - 8 * i)) & 0xff));
    const KX::Hsv hsv = KX::rgbToHsv(((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0);
    m_intensity->setValue(static_cast<int>(hsv.value * 255.0));
    m_crossHair->setPosition(wheelPoint(c));
    m_key->setChecked(stopAtKeyTime() >= 0);
    m_path->setChecked(colour->applyToPaths());
    m_accents->setChecked(colour->applyToAccents());
}

void ColorParametersWidget::refresh()
{
    setItem(m_item);
}

// The colour changes between key frames, so a new playhead position needs the whole panel filled
// again and not just the key button.
void ColorParametersWidget::playheadChanged()
{
    setItem(m_item);
}

// Once an undo has closed the edit of a running drag, the remaining moves of that drag are
// ignored; otherwise they would write the colour back.
void ColorParametersWidget::slidersChanged()
{
    KX::ColorKeyFramesEffect* colour = keyFrames();
    if (m_updating || !colour || !m_host || editClosedByUndo())
        return;
    // The wheel's colour arrives opaque, so its alpha byte is cleared before the overlay value
    // goes in. Overlay 128 with FF4000 gives 0x80FF4000.
    const uint32_t rgb = wheelColour(m_crossHair->position, m_intensity->value()) & 0x00ffffffu;
    const uint32_t c = (static_cast<uint32_t>(m_overlay->value()) << 24) | rgb;
    UpdatingScope updating(m_updating);
    m_crossHair->update();
    m_components[0]->setValue((c >> 16) & 0xff);
    m_components[1]->setValue((c >> 8) & 0xff);
    m_components[2]->setValue(c & 0xff);
    // One step for a whole drag; a change made otherwise (keys, wheel, the alpha box) is one by itself.
    openEdit();
    // The time is taken once, before the seek, so that the playhead and the key frame end up at
    // the same snapped place.
    const int64_t t = keyTime();
    m_host->seekPlayhead(t);
    // insertKeyAt returns the index of the stop at this time, so the first move of a drag may
    // create the stop and the following moves recolour it.
    colour->setStopColor(colour->insertKeyAt(t, m_host->pickTolerance()), c);
    m_key->setChecked(true);
    const bool dragging = m_crossHair->isDragging() || m_intensity->isSliderDown() || m_overlay->isSliderDown();
    if (!dragging)
        commitEdit(tr("Change Color Key Frame"));
}

void ColorParametersWidget::finishColourEdit()
{
    // Asked before commitEdit ends the edit. The method is also called when no drag took place,
    // for example ahead of a check box change.
    const bool closed = editClosedByUndo();
    commitEdit(tr("Change Color Key Frame"));
    // The controls still show where the drag an undo ended had got to.
    if (closed)
        refresh();
}

void ColorParametersWidget::seekToStop(int index) const
{
    const KX::ColorKeyFramesEffect* colour = keyFrames();
    if (!colour || !m_host)
        return;
    // An index outside the list stands for the start.
    const int count = colour->keyFrameCount();
    m_host->seekPlayhead(index >= 0 && index < count ? colour->keyFrameTime(index) : colour->startTime());
}

void ColorParametersWidget::gotoFirstKey()
{
    seekToStop(0);
}

// With no key frames the index is -1, which seekToStop turns into the start time.
void ColorParametersWidget::gotoLastKey()
{
    if (const KX::ColorKeyFramesEffect* colour = keyFrames())
        seekToStop(colour->keyFrameCount() - 1);
}

void ColorParametersWidget::gotoNextKey()
{
    const KX::ColorKeyFramesEffect* colour = keyFrames();
    if (!colour)
        return;
    int after = 0;
    const int at = stopAtKeyTime(&after);
    // On key 2 the target is 3; between keys 2 and 3 `after` is already 3. The clamp below holds
    // the last key: with five keys, standing on key 4 gives min(5, 4) = 4.
    const int target = at >= 0 ? at + 1 : after;
    seekToStop(std::min(target, colour->keyFrameCount() - 1));
}

void ColorParametersWidget::gotoPrevKey()
{
    const KX::ColorKeyFramesEffect* colour = keyFrames();
    if (!colour)
        return;
    int after = 0;
    // The return value isn't needed, since one step back from `after` fits both cases: on key 2 it
    // leads to 1, between keys 2 and 3 it leads to 2. On the first key the target stays 0.
    stopAtKeyTime(&after);
    const int i = std::min(after, colour->keyFrameCount());
    seekToStop(i > 0 ? i - 1 : 0);
}

// An index beyond the list moves the playhead to the start time, by the range check in seekToStop.
void ColorParametersWidget::keyItemPress(uint idx)
{
    seekToStop(static_cast<int>(idx));
}

void ColorParametersWidget::toggleKey(bool on)
{
    KX::ColorKeyFramesEffect* colour = keyFrames();
    if (m_updating || !colour || !m_host)
        return;
    // Comes first so that a colour drag still open becomes its own step and does not merge with
    // adding or removing the key.
    finishColourEdit();
    const int64_t t = keyTime();
    if (on) {
        if (stopAtKeyTime() >= 0)
            return;
        // The seek can come back as a playhead change. With the flag up, setItem returns and the
        // controls are not refilled halfway through.
        UpdatingScope updating(m_updating);
        m_host->seekPlayhead(t);
        recordNow(tr("Add Color Key Frame"), [&] { colour->insertKeyAt(t, m_host->pickTolerance()); });
        return;
    }
    const int at = stopAtKeyTime();
    if (at < 0)
        return;
    recordNow(tr("Remove Color Key Frame"), [&] { colour->removeKeyFrame(at); });
}

void ColorParametersWidget::applyToPaths(bool on)
{
    KX::ColorKeyFramesEffect* colour = keyFrames();
    if (m_updating || !colour)
        return;
    // Closes an open colour edit first, so that an undo takes back the toggle and the colour
    // separately.
    finishColourEdit();
    recordNow(tr("Toggle Apply to Paths"), [&] { colour->setApplyToPaths(on); });
}

void ColorParametersWidget::applyToAccents(bool on)
{
    KX::ColorKeyFramesEffect* colour = keyFrames();
    if (m_updating || !colour)
        return;
    // The same order as in applyToPaths: the colour edit is committed before the toggle is
    // recorded.
    finishColourEdit();
    recordNow(tr("Toggle Apply to Accents"), [&] { colour->setApplyToAccents(on); });
}

} // namespace TimeLine
