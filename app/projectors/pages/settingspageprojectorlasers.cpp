/*
 * Builds the color mapping page, tracks which laser its two editors work on and emits test frames
 * for the hue picked on the pad. The tab bar sets currentLaserIndex, which currentLaser() turns
 * into the engine object. Changes reported by the model arrive in projectorDataChanged, which
 * refills the tabs or repaints the editors. A pointer move on the pad becomes a hue, then a
 * short-lived sequence whose first frame goes to the pad and which leaves through the testFrame
 * signal. Presets are handed the whole settings item, not the current laser alone.
 */
#include "app/projectors/pages/settingspageprojectorlasers.h"

#include "app/projectors/pages/colormappingwidget.h"
#include "app/projectors/pages/laserpagesupport.h"
#include "app/projectors/pages/pageheading.h"
#include "app/projectors/pages/testframeframe.h"
#include "app/projectors/pages/whitemappingwidget.h"
#include "app/projectors/testframes/lasertestframes.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projector.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace Settings {

namespace {

// Has no selector, so it also reaches child widgets of the widget that gets it, unlike the
// QFrame#frame rule in setupUi.
const char* const PanelStyle =
    "border: 2px inset #101010; border-radius: 20px; padding: 15px; background: #151520;";

} // namespace

SettingsPageProjectorLasers::SettingsPageProjectorLasers(QWidget* parent, KX::ShowFileItem* colorSettings,
                                                         ShowFileModel* model)
    : SettingsPage(parent, colorSettings), m_model(model)
{
    // Must run first: everything below uses the widgets it creates.
    setupUi();
    defaultMappings();
    currentLaserIndex = 0;
    // Set before control returns to the event loop, so no paint of the editors can run without the
    // page pointer.
    colorMappingWidget->page = this;
    whiteMappingWidget->page = this;
    connect(pushButtonMappingPresets, &QPushButton::clicked, this, &SettingsPageProjectorLasers::colorMappingPreset);
    // The page also works without a model; it then hears of engine changes only through reload().
    if (m_model)
        connect(m_model, &QAbstractItemModel::dataChanged, this,
                qOverload<const QModelIndex&, const QModelIndex&, const QVector<int>&>(
                    &SettingsPageProjectorLasers::projectorDataChanged));
    // Connected before updateLaserTabs(), so a change of the current tab signalled while the bar
    // is being filled already reaches laserChanged.
    connect(lasersTab, &QTabBar::currentChanged, this, &SettingsPageProjectorLasers::laserChanged);
    connect(frameTestFrame, &TestFrameFrame::move, this, &SettingsPageProjectorLasers::testFrameMove);
    lasersTab->setIconSize(QSize(24, 24));
    updateLaserTabs();
    // No outside receiver can be connected during construction; what this call achieves is the
    // first frame on the pad.
    updateTestFrame(0, 0);
}

SettingsPageProjectorLasers::~SettingsPageProjectorLasers()
{
    // Connections still exist at this point, because QObject drops them in its own destructor,
    // which runs later. Receivers have to accept a null sequence.
    emit testFrame(projector(), nullptr, std::string(), false);
}

// Widgets get this page or the inner frame as parent, and Qt deletes them with it. Layouts created
// without a parent are adopted when they are added to another layout.
void SettingsPageProjectorLasers::setupUi()
{
    setObjectName(QStringLiteral("SettingsPageProjectorLasers"));
    resize(1034, 601);
    setWindowTitle(tr("Color-Mapping"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    const PageHeading heading =
        makePageHeading(this, QStringLiteral(":/res/tool-gradient.svg"), tr("Color Mapping"), "label", "label_7");
    heading.layout->setObjectName(QStringLiteral("horizontalLayout_3"));
    label = heading.icon;
    label_7 = heading.title;
    verticalLayout->addLayout(heading.layout);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonMappingPresets = new QPushButton(tr("Presets..."), this);
    pushButtonMappingPresets->setObjectName(QStringLiteral("pushButtonMappingPresets"));
    buttons->addWidget(pushButtonMappingPresets);
    verticalLayout->addLayout(buttons);

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(0);
    lasersTab = new QTabBar(this);
    lasersTab->setObjectName(QStringLiteral("lasersTab"));
    lasersTab->setMinimumHeight(20);
    lasersTab->setMaximumHeight(30);
    grid->addWidget(lasersTab, 0, 1);

    frameTestFrame = new TestFrameFrame(this);
    frameTestFrame->setObjectName(QStringLiteral("frameTestFrame"));
    QSizePolicy padPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    padPolicy.setVerticalStretch(1);
    frameTestFrame->setSizePolicy(padPolicy);
    frameTestFrame->setMinimumSize(200, 200);
    frameTestFrame->setAutoFillBackground(false);
    frameTestFrame->setFrameShape(QFrame::StyledPanel);
    frameTestFrame->setFrameShadow(QFrame::Raised);
    frameTestFrame->setLineWidth(0);
    frameTestFrame->setStyleSheet(QString::fromLatin1(PanelStyle));
    grid->addWidget(frameTestFrame, 1, 0);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // The selector limits border and background to this one frame; without it the editors inside
    // would draw the same border again.
    frame->setStyleSheet(QStringLiteral("QFrame#frame { border: 2px inset #101010; border-radius: 20px; "
                                        "padding: 5px; background: #151520; }"));
    auto* outer = new QHBoxLayout(frame);
    outer->setObjectName(QStringLiteral("horizontalLayout_5"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QHBoxLayout;
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    // Only left and right are fixed at 6; top and bottom keep the values the new layout reports.
    const QMargins defaults = inner->contentsMargins();
    inner->setContentsMargins(6, defaults.top(), 6, defaults.bottom());
    const QString editorStyle = QStringLiteral("background: transparent; padding: 5px;");
    colorMappingWidget = new ColorMappingWidget(frame);
    colorMappingWidget->setObjectName(QStringLiteral("colorMappingWidget"));
    colorMappingWidget->setMinimumSize(300, 200);
    colorMappingWidget->setStyleSheet(editorStyle);
    inner->addWidget(colorMappingWidget);
    whiteMappingWidget = new WhiteMappingWidget(frame);
    whiteMappingWidget->setObjectName(QStringLiteral("whiteMappingWidget"));
    whiteMappingWidget->setMinimumSize(50, 0);
    // Minimum and maximum width are equal, so the layout can change only the height of this
    // editor.
    whiteMappingWidget->setMaximumSize(50, 16777215);
    whiteMappingWidget->setStyleSheet(editorStyle);
    inner->addWidget(whiteMappingWidget);
    outer->addLayout(inner);
    grid->addWidget(frame, 1, 1);
    // The editor row takes the spare height, and the columns share the width 1 to 3: of 1000
    // pixels the pad gets about 250.
    grid->setRowStretch(1, 10);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    verticalLayout->addLayout(grid);
}

KX::Projector* SettingsPageProjectorLasers::projector() const
{
    return projectorOf(settingsItem);
}

KX::LaserSettings* SettingsPageProjectorLasers::currentLaser() const
{
    return laserAt(settingsItem, currentLaserIndex);
}

// QTabBar reports -1 when no tab is left, so the stored index is not always that of a laser.
// update() only schedules a paint, which then sees the new index.
void SettingsPageProjectorLasers::laserChanged(int idx)
{
    currentLaserIndex = idx;
    colorMappingWidget->update();
    whiteMappingWidget->update();
}

// The roles are ignored: a change in any role is handled alike.
void SettingsPageProjectorLasers::projectorDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                                       const QVector<int>&)
{
    projectorDataChanged(topLeft, bottomRight);
}

void SettingsPageProjectorLasers::projectorDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // A change to the color settings may alter the set of lasers, so the tabs are rebuilt; a
    // change to a laser needs only a repaint. Other rows of the model are ignored.
    switch (laserChangeOf(m_model, settingsItem, topLeft, bottomRight)) {
    case LaserChange::ColorSettings:
        updateLaserTabs();
        break;
    case LaserChange::Laser:
        colorMappingWidget->update();
        whiteMappingWidget->update();
        break;
    case LaserChange::None:
        break;
    }
}

void SettingsPageProjectorLasers::updateLaserTabs()
{
    updateLaserTabBar(lasersTab, settingsItem, m_model, false);
}

void SettingsPageProjectorLasers::reload()
{
    updateLaserTabs();
    colorMappingWidget->update();
    whiteMappingWidget->update();
}

void SettingsPageProjectorLasers::testFrameMove(const QPointF& pos)
{
    // Near the centre the direction is undefined and tiny moves would make the hue jump, so the
    // last pattern stays. Both coordinates must be small: (0.005, 0.5) still counts.
    if (std::fabs(pos.x()) < 0.01 && std::fabs(pos.y()) < 0.01)
        return;
    // With x as the first argument the angle is measured from the positive y axis towards positive
    // x: (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) gives -90. The range is -180 to 180.
    updateTestFrame(std::atan2(pos.x(), pos.y()) * 180.0 / M_PI, 0);
}

void SettingsPageProjectorLasers::updateTestFrame(double hue, double)
{
    // The type check is what permits the static_cast below.
    if (!settingsItem || settingsItem->typeId() != KX::ColorSettings::kTypeId)
        return;
    std::unique_ptr<KX::Sequence> sequence =
        colorMappingTestFrame(*static_cast<KX::ColorSettings*>(settingsItem), hue);
    // An empty sequence has no child 0; the pad then keeps its frame, while the signal is still
    // emitted.
    if (KX::ShowFileItem* frame = sequence->frames()->child(0))
        frameTestFrame->setFrame(static_cast<KX::Frame*>(frame));
    // The sequence is freed when this function returns, so receivers must use it during the emit
    // and not keep the pointer. A queued connection would deliver it too late.
    emit testFrame(projector(), sequence.get(), std::string(), false);
}

void SettingsPageProjectorLasers::defaultMappings()
{
    m_presets = colorMappingPresets();
}

void SettingsPageProjectorLasers::colorMappingPreset()
{
    // Built in the order of m_presets, so a position in this list is also the preset's index.
    QStringList names;
    for (const ColorMappingPreset& preset : m_presets)
        names << preset.name;
    QInputDialog chooser(this);
    chooser.setWindowTitle(tr("Select Color Mapping"));
    chooser.setLabelText(tr("Color Mapping:"));
    chooser.setComboBoxItems(names);
    chooser.setComboBoxEditable(false);
    chooser.setTextValue(names.value(0));
    // The model's prompt, when there is one, runs the dialog instead of exec(), so whoever
    // supplies it decides the result.
    UserPrompt* prompt = m_model ? m_model->prompt() : nullptr;
    const int result = prompt ? prompt->runDialog(chooser) : chooser.exec();
    if (result != QDialog::Accepted)
        return;
    // Finds the choice by its text; of two presets with equal names the first would be taken. A
    // text that is not in the list, as with no presets at all, changes nothing.
    const int at = names.indexOf(chooser.textValue());
    if (at < 0)
        return;
    applyColorMappingPreset(m_presets[size_t(at)], settingsItem);
}

QPainterPath SettingsPageProjectorLasers::colorMappingCurvePath(const KX::LaserSettings& laser,
                                                                const QTransform& transform)
{
    // Works on a local list, so the end points added below are not stored in the laser. The points
    // are expected in ascending order of angle.
    KX::CurvePointList curve = laser.hueCurve();
    QPainterPath path;
    auto at = [&transform](double angle, double weight) { return transform.map(QPointF(angle, weight * 100.0)); };
    // A laser without points counts as full weight at every hue: a flat line at 100.
    if (curve.empty()) {
        path.moveTo(at(0, 1));
        path.lineTo(at(360, 1));
        return path;
    }
    // One point leaves nothing to interpolate, so its weight holds for the whole circle.
    if (curve.size() == 1) {
        path.moveTo(at(0, curve[0].second));
        path.lineTo(at(360, curve[0].second));
        return path;
    }
    // Copies, since adding points to the list may move its storage.
    const auto first = curve.front();
    const auto last = curve.back();
    // 0 and 360 are the same hue, so a point on one end supplies the weight for the other. The
    // comparison is exact: a last point at 359.9 goes to the interpolation below.
    if (first.first == 0.0) {
        curve.push_back({360.0, first.second});
    } else if (last.first == 360.0) {
        curve.insert(curve.begin(), {0.0, last.second});
    } else {
        // The weight where the wrap from the last point to the first crosses 0 / 360.
        const double v =
            last.second + (first.second - last.second) * (360.0 - last.first) / (360.0 + first.first - last.first);
        // With the last point (300, 0.2) and the first (60, 0.8) the wrap is 120 degrees long and
        // the seam lies 60 into it: 0.2 + 0.6 * 60 / 120 = 0.5 at both ends.
        curve.insert(curve.begin(), {0.0, v});
        curve.push_back({360.0, v});
    }
    path.moveTo(at(curve[0].first, curve[0].second));
    for (size_t i = 1; i < curve.size(); ++i)
        path.lineTo(at(curve[i].first, curve[i].second));
    return path;
}

} // namespace Settings
