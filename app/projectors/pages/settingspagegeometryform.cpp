/*
 * Builds the widget tree of the geometry page and fills in its translated texts. setupUi() creates
 * the widgets under the given page and stores their pointers in the struct's fields, while small
 * factory functions produce the repeated pieces: sliders, spin boxes, slider rows and corner
 * groups. It then calls retranslateUi(), which writes through those same pointers and so cannot
 * run before they are set. Qt's parent links own the widgets; the fields only refer to them. No
 * signal is connected here, so a slider and the spin box beside it stay independent until other
 * code links them.
 */
#include "app/projectors/pages/settingspagegeometryform.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Settings {

namespace {

// Hands the same pointer back, so a widget can be created, named and stored in one expression. The
// name must be Latin-1; findChild() and style sheet selectors look widgets up by it.
template <class T> T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Covers with 0 to 10000 what intensitySpinBox() shows as 0.0 to 100.0. On a linear scale 100
// slider units make one percent, so a single step is 1 % and a page step 10 %. The scaling itself
// is left to the code that connects the two.
QSlider* intensitySlider(QWidget* parent, const char* name)
{
    auto* slider = named(new QSlider(Qt::Horizontal, parent), name);
    slider->setRange(0, 10000);
    slider->setSingleStep(100);
    slider->setPageStep(1000);
    slider->setMinimumWidth(60);
    return slider;
}

// One decimal means a resolution of 0.1, which equals 10 units of the matching intensity slider on
// a linear scale.
QDoubleSpinBox* intensitySpinBox(QWidget* parent, const char* name)
{
    auto* spin = named(new QDoubleSpinBox(parent), name);
    spin->setRange(0.0, 100.0);
    spin->setDecimals(1);
    return spin;
}

QFrame* verticalLine(QWidget* parent, const char* name)
{
    auto* line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The grid installed here is what parameterPair() relies on when it casts the group's layout. The
// height of 43 is provisional: setupUi() raises it where the finished rows need more.
QGroupBox* parameterGroup(QWidget* parent, const char* name)
{
    auto* group = named(new QGroupBox(parent), name);
    group->setMinimumHeight(43);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(5, 5, 5, 5);
    return group;
}

// One slider and spin box row of a parameter group.
void parameterPair(QGroupBox* group, int row, QSlider*& slider, const char* sliderName, QDoubleSpinBox*& spin,
                   const char* spinName, double low, double high)
{
    // The slider runs from 0 to 10000000 whatever low and high are, so its position has to be
    // mapped to the spin box's range. Mapped linearly, a single step of 100000 is 1 % of the
    // travel: 2 units for -100 to 100, or 3.6 degrees for -180 to 180.
    slider = named(new QSlider(Qt::Horizontal, group), sliderName);
    slider->setRange(0, 10000000);
    slider->setSingleStep(100000);
    slider->setPageStep(1000000);
    spin = named(new QDoubleSpinBox(group), spinName);
    // As wide as the widest value of its range with its suffix.
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The decimals come before the range because QDoubleSpinBox rounds its bounds to the decimals
    // in force. The box starts at 0.0, which lies inside each range passed in, while the slider
    // starts at its left end; the two agree only once a value has been loaded into both.
    spin->setDecimals(2);
    spin->setSingleStep(1.0);
    spin->setRange(low, high);
    // The cast is unchecked, so the group must come from parameterGroup(); a group without a grid
    // layout would break here.
    auto* grid = static_cast<QGridLayout*>(group->layout());
    grid->addWidget(slider, row, 0);
    grid->addWidget(spin, row, 1);
}

// Builds the X and Y boxes of one corner and returns them through the two reference parameters, so
// the caller's fields are filled in by the call itself.
QGroupBox* cornerGroup(QWidget* parent, const char* name, QDoubleSpinBox*& x, const char* xName,
                       QDoubleSpinBox*& y, const char* yName)
{
    auto* group = named(new QGroupBox(parent), name);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(5, 5, 5, 5);
    // Holds the addresses of the caller's pointers, which lets one loop body fill x on pass 0 and
    // y on pass 1.
    QDoubleSpinBox** spins[2] = {&x, &y};
    const char* names[2] = {xName, yName};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(i == 0 ? QStringLiteral("X") : QStringLiteral("Y"), group);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* spin = named(new QDoubleSpinBox(group), names[i]);
        spin->setDecimals(1);
        // These are the limits of a signed 16-bit integer. The box clamps a value set beyond them,
        // so 40000 becomes 32767.0.
        spin->setRange(-32768.0, 32767.0);
        // As wide as the widest value of the range ("-32768.0"), whatever the font.
        spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // One step moves the corner by 100 units; the single decimal still allows values as fine
        // as 0.1 to be typed.
        spin->setSingleStep(100.0);
        spin->setValue(0.0);
        grid->addWidget(label, i, 0);
        grid->addWidget(spin, i, 1);
        *spins[i] = spin;
    }
    return group;
}

} // namespace

// Expects a non-null page that has no layout yet, and is meant to run once per page. A second call
// would overwrite the fields while the first set of widgets still belonged to the page.
void SettingsPageGeometryForm::setupUi(QWidget* page)
{
    // A name the caller has already given the page is kept, so style sheets and lookups that use
    // it go on working.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("SettingsPageGeometry"));
    page->resize(972, 727);
    verticalLayoutPage = named(new QVBoxLayout(page), "verticalLayoutPage");

    // Has no parent yet; verticalLayoutPage takes ownership when addLayout() is called below.
    auto* topRow = new QHBoxLayout;
    groupBoxIntensity = named(new QGroupBox(page), "groupBoxIntensity");
    auto* intensityRow = new QHBoxLayout(groupBoxIntensity);
    labelIntensityPath = named(new QLabel(groupBoxIntensity), "labelIntensityPath");
    sliderIntensityPath = intensitySlider(groupBoxIntensity, "sliderIntensityPath");
    doubleSpinBoxIntensityPath = intensitySpinBox(groupBoxIntensity, "doubleSpinBoxIntensityPath");
    line = verticalLine(groupBoxIntensity, "line");
    labelIntensityAccent = named(new QLabel(groupBoxIntensity), "labelIntensityAccent");
    sliderIntensityAccent = intensitySlider(groupBoxIntensity, "sliderIntensityAccent");
    doubleSpinBoxIntensityAccent = intensitySpinBox(groupBoxIntensity, "doubleSpinBoxIntensityAccent");
    // The casts give the braced list a single element type; without them the compiler could not
    // deduce one from labels, sliders and frames. The list order is the left-to-right order on
    // screen.
    for (QWidget* w : {static_cast<QWidget*>(labelIntensityPath), static_cast<QWidget*>(sliderIntensityPath),
                       static_cast<QWidget*>(doubleSpinBoxIntensityPath), static_cast<QWidget*>(line),
                       static_cast<QWidget*>(labelIntensityAccent), static_cast<QWidget*>(sliderIntensityAccent),
                       static_cast<QWidget*>(doubleSpinBoxIntensityAccent)})
        intensityRow->addWidget(w);
    groupBoxIndex = named(new QGroupBox(page), "groupBoxIndex");
    auto* indexRow = new QHBoxLayout(groupBoxIndex);
    labelIndexX = named(new QLabel(groupBoxIndex), "labelIndexX");
    spinBoxIndexX = named(new QSpinBox(groupBoxIndex), "spinBoxIndexX");
    line_2 = verticalLine(groupBoxIndex, "line_2");
    labelIndexY = named(new QLabel(groupBoxIndex), "labelIndexY");
    spinBoxIndexY = named(new QSpinBox(groupBoxIndex), "spinBoxIndexY");
    // Raising the minimum to 1 also lifts the boxes' default value of 0 to 1, so neither index
    // ever shows zero.
    for (QSpinBox* spin : {spinBoxIndexX, spinBoxIndexY})
        spin->setRange(1, 100);
    for (QWidget* w : {static_cast<QWidget*>(labelIndexX), static_cast<QWidget*>(spinBoxIndexX),
                       static_cast<QWidget*>(line_2), static_cast<QWidget*>(labelIndexY),
                       static_cast<QWidget*>(spinBoxIndexY)})
        indexRow->addWidget(w);
    topRow->addWidget(groupBoxIntensity);
    topRow->addWidget(groupBoxIndex);
    verticalLayoutPage->addLayout(topRow);

    groupBoxGeometry = named(new QGroupBox(page), "groupBoxGeometry");
    horizontalLayout = named(new QHBoxLayout(groupBoxGeometry), "horizontalLayout");
    // Ties the group box's minimum size to what its contents need, so the window cannot squeeze
    // the preview and the column below their own minimums.
    horizontalLayout->setSizeConstraint(QLayout::SetMinimumSize);
    horizontalLayout->setContentsMargins(5, 5, 0, 0);
    widget = named(new QWidget(groupBoxGeometry), "widget");
    QSizePolicy widgetPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    widgetPolicy.setHorizontalStretch(5);
    widget->setSizePolicy(widgetPolicy);
    // The selector matches the object name given above, so renaming the widget would silently drop
    // the rule. Selecting by name also keeps the transparent background from spreading to the
    // child widgets.
    widget->setStyleSheet(QStringLiteral("QWidget#widget {\nbackground: transparent;\n}"));
    horizontalLayout->addWidget(widget);
    horizontalLayout_15 = named(new QHBoxLayout(widget), "horizontalLayout_15");
    horizontalLayout_15->setContentsMargins(0, 0, 0, 0);

    preview = named(new QGraphicsView(widget), "preview");
    preview->setMinimumSize(256, 256);
    preview->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The view paints its viewport with the Base colour: black while the page is enabled, whether
    // or not its window is active, and white when it is disabled.
    QPalette palette = preview->palette();
    palette.setColor(QPalette::Active, QPalette::Base, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::Base, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    preview->setPalette(palette);
    // Without a drag mode of its own the view neither scrolls nor draws a rubber band, leaving
    // mouse drags to the items in the scene.
    preview->setDragMode(QGraphicsView::NoDrag);
    // The background is kept in a pixmap, so code that changes what it looks like must invalidate
    // that cache before the change shows.
    preview->setCacheMode(QGraphicsView::CacheBackground);
    horizontalLayout_15->addWidget(preview);

    column = named(new QWidget(widget), "column");
    verticalLayout = named(new QVBoxLayout(column), "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_16 = named(new QHBoxLayout, "horizontalLayout_16");
    checkBoxSwapXY = named(new QCheckBox(column), "checkBoxSwapXY");
    checkBoxFlipX = named(new QCheckBox(column), "checkBoxFlipX");
    checkBoxFlipY = named(new QCheckBox(column), "checkBoxFlipY");
    horizontalLayout_16->addWidget(checkBoxSwapXY);
    horizontalLayout_16->addWidget(checkBoxFlipX);
    horizontalLayout_16->addWidget(checkBoxFlipY);
    verticalLayout->addLayout(horizontalLayout_16);

    tabParametersCorners = named(new QTabWidget(column), "tabParametersCorners");
    tabParametersCorners->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Created without a parent, as is corners_tab below; addTab() reparents each page to the tab
    // widget, which then owns it.
    parameters_tab = named(new QWidget, "parameters_tab");
    auto* parameters = new QVBoxLayout(parameters_tab);
    sizegroup = parameterGroup(parameters_tab, "sizegroup");
    // Size X starts at 0 while size Y reaches down to -100, so only the vertical size can take a
    // negative sign here.
    parameterPair(sizegroup, 0, sizex_slider, "sizex_slider", sizex_spinbox, "sizex_spinbox", 0.0, 100.0);
    parameterPair(sizegroup, 1, sizey_slider, "sizey_slider", sizey_spinbox, "sizey_spinbox", -100.0, 100.0);
    rotategroup = parameterGroup(parameters_tab, "rotategroup");
    // Rotation and shear are angles in degrees; the other pairs are percentages. retranslateUi()
    // sets the suffixes to match, so a change of unit has to be made in both places.
    parameterPair(rotategroup, 0, rotate_slider, "rotate_slider", rotate_spinbox, "rotate_spinbox", -180.0, 180.0);
    parameterPair(rotategroup, 1, shear_slider, "shear_slider", shear_spinbox, "shear_spinbox", -90.0, 90.0);
    offsetgroup = parameterGroup(parameters_tab, "offsetgroup");
    parameterPair(offsetgroup, 0, offsetx_slider, "offsetx_slider", offsetx_spinbox, "offsetx_spinbox", -100.0, 100.0);
    parameterPair(offsetgroup, 1, offsety_slider, "offsety_slider", offsety_spinbox, "offsety_spinbox", -100.0, 100.0);
    keystonegroup = parameterGroup(parameters_tab, "keystonegroup");
    parameterPair(keystonegroup, 0, keystonex_slider, "keystonex_slider", keystonex_spinbox, "keystonex_spinbox",
                  -100.0, 100.0);
    parameterPair(keystonegroup, 1, keystoney_slider, "keystoney_slider", keystoney_spinbox, "keystoney_spinbox",
                  -100.0, 100.0);
    for (QGroupBox* group : {sizegroup, rotategroup, offsetgroup, keystonegroup})
        parameters->addWidget(group);
    // The title stays empty until retranslateUi() sets it by index. This tab must therefore be
    // added first, as index 0, and the corners tab second, as index 1.
    tabParametersCorners->addTab(parameters_tab, QString());

    corners_tab = named(new QWidget, "corners_tab");
    auto* corners = new QGridLayout(corners_tab);
    ul_group = cornerGroup(corners_tab, "ul_group", ulx_spinbox, "ulx_spinbox", uly_spinbox, "uly_spinbox");
    ur_group = cornerGroup(corners_tab, "ur_group", urx_spinbox, "urx_spinbox", ury_spinbox, "ury_spinbox");
    ll_group = cornerGroup(corners_tab, "ll_group", llx_spinbox, "llx_spinbox", lly_spinbox, "lly_spinbox");
    lr_group = cornerGroup(corners_tab, "lr_group", lrx_spinbox, "lrx_spinbox", lry_spinbox, "lry_spinbox");
    // The grid cells mirror the corners' places on screen: upper ones in row 0, left ones in
    // column 0.
    corners->addWidget(ul_group, 0, 0);
    corners->addWidget(ur_group, 0, 1);
    corners->addWidget(ll_group, 1, 0);
    corners->addWidget(lr_group, 1, 1);
    // The four groups keep their own height; the room the parameters tab needs stays below them.
    corners->setRowStretch(2, 1);
    tabParametersCorners->addTab(corners_tab, QString());
    tabParametersCorners->setCurrentIndex(0);
    verticalLayout->addWidget(tabParametersCorners);

    // These two groups belong to the column and not to a tab, so they stay visible whichever tab
    // is open.
    pincushiongroup = parameterGroup(column, "pincushiongroup");
    parameterPair(pincushiongroup, 0, pincushionx_slider, "pincushionx_slider", pincushionx_spinbox,
                  "pincushionx_spinbox", -100.0, 100.0);
    parameterPair(pincushiongroup, 1, pincushiony_slider, "pincushiony_slider", pincushiony_spinbox,
                  "pincushiony_spinbox", -100.0, 100.0);
    bowgroup = parameterGroup(column, "bowgroup");
    parameterPair(bowgroup, 0, bowx_slider, "bowx_slider", bowx_spinbox, "bowx_spinbox", -100.0, 100.0);
    parameterPair(bowgroup, 1, bowy_slider, "bowy_slider", bowy_spinbox, "bowy_spinbox", -100.0, 100.0);
    verticalLayout->addWidget(pincushiongroup);
    verticalLayout->addWidget(bowgroup);
    pushButtonReset = named(new QPushButton(column), "pushButtonReset");
    verticalLayout->addWidget(pushButtonReset);
    // Takes up the spare height at the bottom, so the controls above stay together when the window
    // grows.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_15->addWidget(column);

    verticalLayoutPage->addWidget(groupBoxGeometry);
    // Needs every field set, hence its place at the end. It also has to come before the loop
    // below, because titles and suffixes influence the size hints measured there. A hint of 60
    // raises the minimum to 60, while a hint of 30 leaves it at 43.
    retranslateUi(page);
    // 43 is a floor only: an explicit minimum would otherwise squeeze the two rows of a group.
    for (QGroupBox* group : {sizegroup, rotategroup, offsetgroup, keystonegroup, pincushiongroup, bowgroup})
        group->setMinimumHeight(std::max(43, group->minimumSizeHint().height()));
}

// Only sets texts and leaves values, ranges and layout alone, so it can be called again after a
// language change. It dereferences the fields without a check and therefore requires setupUi() to
// have assigned them.
void SettingsPageGeometryForm::retranslateUi(QWidget* page)
{
    page->setWindowTitle(tr("Geometry"));
    groupBoxIntensity->setTitle(tr("Intensity"));
    labelIntensityPath->setText(tr("Path"));
    labelIntensityAccent->setText(tr("Accent"));
    // This suffix has a leading space, unlike the plain percent sign used for the parameter pairs
    // below; they are separate strings for translators.
    doubleSpinBoxIntensityPath->setSuffix(tr(" %"));
    doubleSpinBoxIntensityAccent->setSuffix(tr(" %"));
    groupBoxIndex->setTitle(tr("Group Index"));
    labelIndexX->setText(tr("X"));
    labelIndexY->setText(tr("Y"));
    groupBoxGeometry->setTitle(tr("Geometry"));
    checkBoxSwapXY->setText(tr("Swap XY"));
    checkBoxFlipX->setText(tr("Flip X"));
    checkBoxFlipY->setText(tr("Flip Y"));
    // The indexes follow the order of the addTab() calls in setupUi(); swapping those calls would
    // swap the titles.
    tabParametersCorners->setTabText(0, tr("Parameters"));
    tabParametersCorners->setTabText(1, tr("Corners"));
    sizegroup->setTitle(tr("Size X, Size Y"));
    rotategroup->setTitle(tr("Rotation, Shear"));
    offsetgroup->setTitle(tr("Offset X, Offset Y"));
    keystonegroup->setTitle(tr("Keystone X, Keystone Y"));
    pincushiongroup->setTitle(tr("Pincushion X, Pincushion Y"));
    bowgroup->setTitle(tr("Bow X, Bow Y"));
    ul_group->setTitle(tr("Upper Left"));
    ur_group->setTitle(tr("Upper Right"));
    ll_group->setTitle(tr("Lower Left"));
    lr_group->setTitle(tr("Lower Right"));
    ulx_spinbox->setToolTip(tr("Upper Left Corner Position X Axis"));
    uly_spinbox->setToolTip(tr("Upper Left Corner Position Y Axis"));
    urx_spinbox->setToolTip(tr("Upper Right Corner Position X Axis"));
    ury_spinbox->setToolTip(tr("Upper Right Corner Position Y Axis"));
    llx_spinbox->setToolTip(tr("Lower Left Corner Position X Axis"));
    lly_spinbox->setToolTip(tr("Lower Left Corner Position Y Axis"));
    lrx_spinbox->setToolTip(tr("Lower Right Corner Position X Axis"));
    lry_spinbox->setToolTip(tr("Lower Right Corner Position Y Axis"));

    // One row per parameter, so a slider and its spin box get the same tool tip. A new parameter
    // needs a row here as well as a parameterPair() call in setupUi().
    struct Pair
    {
        QSlider* slider;
        QDoubleSpinBox* spin;
        QString tip;
        QString suffix;
    };
    const QString percent = tr("%");
    // tr() reads its source text as UTF-8, so the compiler must encode this narrow literal as
    // UTF-8 for the degree sign to survive.
    const QString degree = tr("\u00b0");
    const Pair pairs[] = {
        {sizex_slider, sizex_spinbox, tr("Size X Axis"), percent},
        {sizey_slider, sizey_spinbox, tr("Size Y Axis"), percent},
        {rotate_slider, rotate_spinbox, tr("Rotation Angle"), degree},
        {shear_slider, shear_spinbox, tr("Shear Angle"), degree},
        {offsetx_slider, offsetx_spinbox, tr("Offset X Axis"), percent},
        {offsety_slider, offsety_spinbox, tr("Offset Y Axis"), percent},
        {keystonex_slider, keystonex_spinbox, tr("Keystone X Axis"), percent},
        {keystoney_slider, keystoney_spinbox, tr("Keystone Y Axis"), percent},
        {pincushionx_slider, pincushionx_spinbox, tr("Pincushion X Axis"), percent},
        {pincushiony_slider, pincushiony_spinbox, tr("Pincushion Y Axis"), percent},
        {bowx_slider, bowx_spinbox, tr("Bow X Axis"), percent},
        {bowy_slider, bowy_spinbox, tr("Bow Y Axis"), percent},
    };
    for (const Pair& p : pairs) {
        p.slider->setToolTip(p.tip);
        p.spin->setToolTip(p.tip);
        p.spin->setSuffix(p.suffix);
    }
    // The ampersand makes R the button's keyboard mnemonic; a translation has to place its own.
    pushButtonReset->setText(tr("&Reset"));
}

} // namespace Settings
