/*
 * Edits the attenuation zones of one projector in a square graphics view beside a zone list and
 * the controls of the current zone. The list's current index decides which zone that is:
 * currentChanged copies its values into the controls while m_updating is set, and user edits go
 * back through currentZone. A slider only sets its spin box, and the spin box handler writes the
 * zone, so a value takes one path whichever control was moved. Adding, removing and resetting
 * change the attenuation item first and then have the scene create its items again.
 */
#include "app/projectors/pages/settingspageattenuation.h"

#include "app/projectors/pages/attenuationscene.h"
#include "app/projectors/pages/pageheading.h"
#include "app/widgets/qsingleitemsquarelayout.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/statusnotice.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/projector.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace Settings {

namespace {

// The square a new zone gets around its centre, half its side in frame units.
constexpr double NewZoneHalfSide = 10000.0;

// The range is set before the value, as a new spin box ends at 99.99 and would cut 100 down. A box
// with a maximum of 100 starts full, one with another maximum at 0.
QDoubleSpinBox* percentBox(QWidget* parent, const char* name, int decimals, double max, const QString& suffix)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(70, 20);
    box->setDecimals(decimals);
    box->setRange(0, max);
    box->setValue(max == 100 ? 100 : 0);
    box->setSuffix(suffix);
    return box;
}

// A slider counts whole steps, so its maximum is the spin box maximum times the steps per unit:
// 10000 for 100 percent in hundredths, 3600 for 360 degrees in tenths.
QSlider* horizontalSlider(QWidget* parent, const char* name, int max)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(0, max);
    slider->setValue(0);
    return slider;
}

} // namespace

SettingsPageAttenuation::SettingsPageAttenuation(QWidget* parent, KX::Attenuation* attenuation, ShowFileModel* model)
    : SettingsPage(parent, attenuation), m_model(model)
{
    // Comes first, because everything below uses the widgets it creates.
    setupUi();
    m_scene = new AttenuationScene(this, this);
    attenuationView->setScene(m_scene);
    // Scene y grows downwards in Qt; the flip makes positive y point up, as in frame coordinates.
    attenuationView->scale(1, -1);
    if (m_model) {
        // The view gets a new selection model from setModel, so the connection to currentChanged
        // has to follow it.
        listView->setModel(m_model);
        // With the attenuation item as root, the list shows that item's children and not the whole
        // show tree.
        listView->setRootIndex(m_model->indexOfItem(attenuation));
        connect(listView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current, const QModelIndex&) { currentChanged(current); });
    }
    connect(intensitySlider, &QSlider::valueChanged, this, &SettingsPageAttenuation::attenuationSliderChanged);
    connect(intensitySpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SettingsPageAttenuation::attenuationSpinBoxChanged);
    connect(fadeIntensitySlider, &QSlider::valueChanged, this, &SettingsPageAttenuation::fadeAttenuationSliderChanged);
    connect(fadeIntensitySpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SettingsPageAttenuation::fadeAttenuationSpinBoxChanged);
    connect(fadeDirectionSlider, &QSlider::valueChanged, this, &SettingsPageAttenuation::fadeDirectionSliderChanged);
    connect(fadeDirectionSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SettingsPageAttenuation::fadeDirectionSpinBoxChanged);
    connect(pushButtonAdd, &QPushButton::clicked, this, qOverload<>(&SettingsPageAttenuation::addClicked));
    connect(pushButtonRemove, &QPushButton::clicked, this, &SettingsPageAttenuation::removeClicked);
    connect(pushButtonReset, &QPushButton::clicked, this, &SettingsPageAttenuation::resetClicked);
    comboBoxType->clear();
    const char* const kinds[] = {QT_TR_NOOP("None"),
                                 QT_TR_NOOP("Rectangle, solid"),
                                 QT_TR_NOOP("Rectangle, linear fade"),
                                 QT_TR_NOOP("Rectangle, radial fade"),
                                 QT_TR_NOOP("Ellipse, solid"),
                                 QT_TR_NOOP("Ellipse, linear fade"),
                                 QT_TR_NOOP("Ellipse, radial fade")};
    // The kind number goes in as item data and is written to a zone as it stands, so the order of
    // the names must match the engine's kind numbers. A new kind needs its name at the right place
    // and a higher loop limit.
    for (int kind = 0; kind < 7; ++kind)
        comboBoxType->addItem(tr(kinds[kind]), kind);
    // Connected only now, so that filling the box changes no zone.
    connect(comboBoxType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsPageAttenuation::typeChanged);
}

// Defined here, where QHBoxLayout is a complete type, because m_controlColumn has to delete one.
SettingsPageAttenuation::~SettingsPageAttenuation() = default;

QString SettingsPageAttenuation::dropRefusal()
{
    return tr("Not dropped: zones are added with Add or by a double click on the frame.");
}

void SettingsPageAttenuation::dragEnterEvent(QDragEnterEvent* event)
{
    // Refusing the drag at its entry means that no drop follows on this page, so the reason is
    // told now.
    event->ignore();
    StatusNotice::show(this, dropRefusal());
}

void SettingsPageAttenuation::setupUi()
{
    setObjectName(QStringLiteral("SettingsPageAttenuation"));
    resize(1138, 727);
    // Without this the page would get no dragEnterEvent and could not tell the user why a drop is
    // refused.
    setAcceptDrops(true);
    setWindowTitle(tr("Attenuation"));
    setStyleSheet(QStringLiteral("background: transparent;"));
    auto* verticalLayout_4 = new QVBoxLayout(this);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    const PageHeading heading =
        makePageHeading(this, QStringLiteral(":/res/attenuations.svg"), tr("Attenuation"), "label_2", "label_7");
    heading.layout->setObjectName(QStringLiteral("horizontalLayout_7"));
    label_2 = heading.icon;
    label_2->setMinimumSize(31, 32);
    label_7 = heading.title;
    verticalLayout_4->addLayout(heading.layout);

    auto* horizontalLayout_6 = new QHBoxLayout;
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    frameView = new QFrame(this);
    frameView->setObjectName(QStringLiteral("frameView"));
    frameView->setMinimumSize(200, 200);
    frameView->setFrameShape(QFrame::NoFrame);
    frameView->setFrameShadow(QFrame::Raised);
    frameView->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* frameLayout = new QHBoxLayout(frameView);
    horizontalLayout_6->addWidget(frameView);
    verticalLayout_4->addLayout(horizontalLayout_6, 10);

    attenuationView = new QGraphicsView(frameView);
    attenuationView->setObjectName(QStringLiteral("attenuationView"));
    attenuationView->setMinimumSize(256, 256);
    attenuationView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    QPalette palette = attenuationView->palette();
    palette.setColor(QPalette::Active, QPalette::Base, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::Base, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    attenuationView->setPalette(palette);
    attenuationView->setDragMode(QGraphicsView::NoDrag);
    // The view keeps its background as a pixmap, so a change in what is drawn there shows only
    // after the cached content is reset.
    attenuationView->setCacheMode(QGraphicsView::CacheBackground);
    attenuationView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    attenuationView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The member holds the column, and the square layout below is given the raw pointer, so the
    // column has to stay alive as long as that layout uses it.
    m_controlColumn = std::make_unique<QHBoxLayout>();
    QHBoxLayout* horizontalLayout_5 = m_controlColumn.get();
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    groupBox_2 = new QGroupBox(tr("Attenuation Zones"), frameView);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setMinimumWidth(300);
    auto* zonesLayout = new QVBoxLayout(groupBox_2);
    listView = new QListView(groupBox_2);
    listView->setObjectName(QStringLiteral("listView"));
    zonesLayout->addWidget(listView);
    auto* horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    pushButtonAdd = new QPushButton(tr("&Add"), groupBox_2);
    pushButtonAdd->setObjectName(QStringLiteral("pushButtonAdd"));
    pushButtonRemove = new QPushButton(tr("&Remove"), groupBox_2);
    pushButtonRemove->setObjectName(QStringLiteral("pushButtonRemove"));
    pushButtonReset = new QPushButton(tr("R&eset"), groupBox_2);
    pushButtonReset->setObjectName(QStringLiteral("pushButtonReset"));
    horizontalLayout_3->addWidget(pushButtonAdd);
    horizontalLayout_3->addWidget(pushButtonRemove);
    horizontalLayout_3->addWidget(pushButtonReset);
    zonesLayout->addLayout(horizontalLayout_3);

    bowgroup = new QGroupBox(tr("Master Intensity"), groupBox_2);
    bowgroup->setObjectName(QStringLiteral("bowgroup"));
    bowgroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* bowLayout = new QVBoxLayout(bowgroup);
    comboBoxType = new QComboBox(bowgroup);
    comboBoxType->setObjectName(QStringLiteral("comboBoxType"));
    bowLayout->addWidget(comboBoxType);
    auto* horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    auto* label = new QLabel(tr("Intensity"), bowgroup);
    label->setObjectName(QStringLiteral("label"));
    intensitySlider = horizontalSlider(bowgroup, "intensitySlider", 10000);
    // In hundredths of a percent: an arrow key moves by 1 percent and a page step by 10.
    intensitySlider->setSingleStep(100);
    intensitySlider->setPageStep(1000);
    intensitySpinBox = percentBox(bowgroup, "intensitySpinBox", 2, 100, QStringLiteral("%"));
    horizontalLayout_4->addWidget(label);
    horizontalLayout_4->addWidget(intensitySlider);
    horizontalLayout_4->addWidget(intensitySpinBox);
    bowLayout->addLayout(horizontalLayout_4);

    groupBox = new QGroupBox(tr("Fade to"), bowgroup);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setCheckable(true);
    groupBox->setChecked(true);
    auto* fadeLayout = new QVBoxLayout(groupBox);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto* labelfadeIntensity = new QLabel(tr("Intensity"), groupBox);
    labelfadeIntensity->setObjectName(QStringLiteral("labelfadeIntensity"));
    fadeIntensitySlider = horizontalSlider(groupBox, "fadeIntensitySlider", 10000);
    fadeIntensitySpinBox = percentBox(groupBox, "fadeIntensitySpinBox", 2, 100, QStringLiteral("%"));
    horizontalLayout->addWidget(labelfadeIntensity);
    horizontalLayout->addWidget(fadeIntensitySlider);
    horizontalLayout->addWidget(fadeIntensitySpinBox);
    fadeLayout->addLayout(horizontalLayout);
    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* labelFadeDirection = new QLabel(tr("Direction"), groupBox);
    labelFadeDirection->setObjectName(QStringLiteral("labelFadeDirection"));
    // In tenths of a degree, matching the one decimal of the spin box.
    fadeDirectionSlider = horizontalSlider(groupBox, "fadeDirectionSlider", 3600);
    fadeDirectionSpinBox = percentBox(groupBox, "fadeDirectionSpinBox", 1, 360, QStringLiteral("\u00b0"));
    horizontalLayout_2->addWidget(labelFadeDirection);
    horizontalLayout_2->addWidget(fadeDirectionSlider);
    horizontalLayout_2->addWidget(fadeDirectionSpinBox);
    fadeLayout->addLayout(horizontalLayout_2);
    bowLayout->addWidget(groupBox);
    zonesLayout->addWidget(bowgroup);

    horizontalLayout_5->addWidget(groupBox_2, 1);
    horizontalLayout_5->addItem(new QSpacerItem(359, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Index 1 is the spacer: its stretch of 2 against the group box's 1 leaves the controls about
    // a third of the width, but not less than their minimum.
    horizontalLayout_5->setStretch(1, 2);

    // The view stays square beside the zone controls.
    auto* square = new QSingleItemSquareLayout(-1);
    square->add(attenuationView);
    square->addSideItem(horizontalLayout_5);
    square->setSpacing(5);
    frameLayout->addLayout(square);
    setMinimumHeight(500);
}

// The constructor takes nothing but a KX::Attenuation, which is why this cast needs no type check.
KX::Attenuation* SettingsPageAttenuation::attenuation() const
{
    return static_cast<KX::Attenuation*>(settingsItem);
}

// Null when the attenuation has no parent or one of another class; sendTestFrame passes that null
// on to the receivers of its signal.
KX::Projector* SettingsPageAttenuation::projector() const
{
    KX::ShowFileItem* parent = settingsItem ? settingsItem->parent() : nullptr;
    return parent && parent->typeId() == KX::Projector::kTypeId ? static_cast<KX::Projector*>(parent) : nullptr;
}

// Looks the zone up again at each call instead of keeping a pointer that a removal would leave
// dangling. An item of another parent or class counts as no zone, and the callers then change
// nothing.
KX::AttenuationArea* SettingsPageAttenuation::currentZone() const
{
    if (!m_model)
        return nullptr;
    const QModelIndex index = listView->currentIndex();
    if (!index.isValid())
        return nullptr;
    KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
    if (!item || item->parent() != settingsItem || item->typeId() != KX::AttenuationArea::kTypeId)
        return nullptr;
    return static_cast<KX::AttenuationArea*>(item);
}

// The zone must already be in the tree, or the model has no index for it. A new current index
// reaches currentChanged, which fills the controls.
void SettingsPageAttenuation::makeCurrent(KX::AttenuationArea* zone)
{
    if (m_model && zone)
        listView->setCurrentIndex(m_model->indexOfItem(zone));
}

void SettingsPageAttenuation::resizeEvent(QResizeEvent* event)
{
    SettingsPage::resizeEvent(event);
    // The fit scales the transform it finds, so the flip from the constructor survives. Ignoring
    // the aspect ratio distorts nothing as long as the layout keeps the view square.
    attenuationView->fitInView(QRectF(-32768, -32768, 65536, 65536), Qt::IgnoreAspectRatio);
}

// Slider and spin box set each other; the toolkit's rule that an unchanged value emits nothing
// ends the exchange. Spin values reach a slider rounded to nearest, so a slider step survives.
void SettingsPageAttenuation::attenuationSliderChanged(int value)
{
    // A step of 7350 becomes 73.50 percent; the spin box handler turns that back into 7350, which
    // the slider already has, and the exchange ends.
    intensitySpinBox->setValue(value * 0.01);
}

void SettingsPageAttenuation::attenuationSpinBoxChanged(double value)
{
    // Rounding matters: 0.29 * 100 is slightly below 29 in binary, and a plain cast would move the
    // slider to 28.
    intensitySlider->setValue(int(std::lround(value * 100)));
    KX::AttenuationArea* zone = currentZone();
    // The zone stores a fraction, so 75 percent is written as 0.75. The slider above follows in
    // either case; only the write is held back while values are being shown.
    if (zone && !m_updating)
        zone->setAmount(value * 0.01);
}

void SettingsPageAttenuation::fadeAttenuationSliderChanged(int value)
{
    fadeIntensitySpinBox->setValue(value * 0.01);
}

void SettingsPageAttenuation::fadeAttenuationSpinBoxChanged(double value)
{
    fadeIntensitySlider->setValue(int(std::lround(value * 100)));
    KX::AttenuationArea* zone = currentZone();
    if (zone && !m_updating)
        zone->setFadeTo(value * 0.01);
}

void SettingsPageAttenuation::fadeDirectionSliderChanged(int value)
{
    fadeDirectionSpinBox->setValue(value * 0.1);
}

void SettingsPageAttenuation::fadeDirectionSpinBoxChanged(double value)
{
    fadeDirectionSlider->setValue(int(std::lround(value * 10)));
    KX::AttenuationArea* zone = currentZone();
    // The direction is stored in degrees as shown, unlike the two intensities, which are stored as
    // fractions.
    if (zone && !m_updating)
        zone->setDirection(value);
}

void SettingsPageAttenuation::typeChanged(int index)
{
    KX::AttenuationArea* zone = currentZone();
    if (!zone || m_updating)
        return;
    // An index of -1 means that no entry is selected and has no item data, so it is taken as kind
    // 0.
    zone->setKind(index < 0 ? 0 : comboBoxType->itemData(index).toInt());
}

// Covers the sliders as well as the spin boxes, since a slider left enabled would still move its
// disabled partner. The list and its buttons stay usable without a zone.
void SettingsPageAttenuation::setValueControlsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{intensitySpinBox, fadeIntensitySpinBox, intensitySlider,
                                                      fadeIntensitySlider, fadeDirectionSlider, fadeDirectionSpinBox,
                                                      comboBoxType})
        w->setEnabled(on);
}

// Takes the index from the signal or from reload, and makes the same checks as currentZone. An
// invalid index, a foreign item or a missing model shows the controls as empty and disabled.
void SettingsPageAttenuation::currentChanged(const QModelIndex& index)
{
    KX::AttenuationArea* zone = nullptr;
    if (m_model && index.isValid()) {
        KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
        if (item && item->parent() == settingsItem && item->typeId() == KX::AttenuationArea::kTypeId)
            zone = static_cast<KX::AttenuationArea*>(item);
    }
    // Showing a zone's values must not write them back rounded.
    m_updating = true;
    // Only the spin boxes are set here; their handlers carry the sliders along, even while
    // m_updating is set.
    if (!zone) {
        intensitySpinBox->setValue(0);
        fadeIntensitySpinBox->setValue(0);
        fadeDirectionSpinBox->setValue(0);
        comboBoxType->setCurrentIndex(0);
        setValueControlsEnabled(false);
    } else {
        setValueControlsEnabled(true);
        // An amount of 0.33333 shows as 33.33 percent; without m_updating, merely selecting the
        // zone would store 0.3333.
        intensitySpinBox->setValue(zone->amount() * 100);
        fadeIntensitySpinBox->setValue(zone->fadeTo() * 100);
        fadeDirectionSpinBox->setValue(zone->direction());
        // A kind that is not in the list gives -1 and leaves the box without a selection; the zone
        // keeps its kind, as typeChanged returns early for now.
        comboBoxType->setCurrentIndex(comboBoxType->findData(zone->kind()));
    }
    m_updating = false;
}

void SettingsPageAttenuation::reload()
{
    m_scene->createItems();
    // Called directly, because the current index may be the same as before and the list then emits
    // nothing although the zone's values have changed.
    currentChanged(listView->currentIndex());
}

void SettingsPageAttenuation::addClicked()
{
    // The other overload takes a non-const reference, which cannot bind to a temporary, so the
    // frame centre needs a variable.
    QPointF origin(0, 0);
    addClicked(origin);
}

void SettingsPageAttenuation::addClicked(QPointF& pos)
{
    auto* zone = new KX::AttenuationArea;
    // The square is 20000 units wide: a centre at (5000, 0) gives the corners (-5000, -10000) and
    // (15000, 10000).
    zone->setShape(KX::BoundingBox::fromCorners(KX::Vector(pos.x() - NewZoneHalfSide, pos.y() - NewZoneHalfSide, 0),
                                                KX::Vector(pos.x() + NewZoneHalfSide, pos.y() + NewZoneHalfSide, 0)));
    zone->setKind(KX::AttenuationArea::RectangleSolid);
    zone->setAmount(0.5);
    // Named before it has a parent, so no sibling renames it.
    zone->setName(tr("Attenuation 1").toStdString());
    // Shape, kind and amount are set before this, so the zone enters the tree complete. From here
    // on it belongs to the attenuation item.
    attenuation()->appendChild(zone);
    // Has to follow appendChild, since the model can only find a zone that is in the tree.
    makeCurrent(zone);
    m_scene->createItems();
    sendTestFrame();
}

void SettingsPageAttenuation::removeClicked()
{
    KX::AttenuationArea* zone = currentZone();
    if (!zone)
        return;
    // Taking the zone out gives its ownership back, so it must be deleted here; by then its parent
    // no longer lists it.
    delete attenuation()->takeChild(zone);
    m_scene->createItems();
}

void SettingsPageAttenuation::resetClicked()
{
    attenuation()->clear();
    m_scene->createItems();
}

// Sends a one-frame sequence with the mask of the zones as they are now. The sequence is deleted
// when this method returns, so a receiver must finish with the pointer or copy the content during
// the signal; a queued connection would get a dangling pointer.
void SettingsPageAttenuation::sendTestFrame()
{
    auto sequence = std::make_unique<KX::Sequence>();
    // The frame list takes over the released frame. Without a list no mask is made, and the
    // sequence goes out without it.
    if (KX::Frames* frames = sequence->frames())
        frames->appendChild(attenuation()->createMaskFrame().release());
    emit testFrame(projector(), sequence.get(), std::string(), true);
}

} // namespace Settings
