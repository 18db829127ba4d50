/*
 * Edits how one projector appears in the preview, with the edits going into it at once. Sliders
 * and spin boxes are paired; the spin box's signal writes the value into the projector under its
 * write lock and then notifies. setProjector() has to come first, as it keeps the state at
 * opening: accept() leaves the edits and hands the model a clone with the old state, reject()
 * writes the old state back. While the form is being loaded, m_loading keeps the setters from
 * writing.
 */
#include "app/timeline/stage/previewoptionsdialog.h"

#include "app/pictures/boundedpicture.h"
#include "app/showtree/imagefiles.h"
#include "app/showtree/dialogprompt.h"
#include "app/showtree/showfilemodel.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// Side in pixels of the stored icon and of the label that shows it.
constexpr int kIconSide = 256;
const char* const kImageDirKey = "FixtureEditor/ImageDir";

double angleOfScale(double scale)
{
    return KX::PreviewProjector::scanAngleOfScale(scale);
}

// The sign of a scale carries the mirroring, which setProjector() reads back with scanX < 0 and
// scanY < 0.
double scaleOfAngle(double degrees, bool mirrored)
{
    const double scale = KX::PreviewProjector::scaleOfScanAngle(degrees);
    return mirrored ? -scale : scale;
}

// Carries the slider's relative position over to the spin box, as sliders hold whole numbers. With
// 0..100000 against 0..100, slider 25000 gives f 0.25 and so 25.00. The slider's range must not be
// empty, as f is divided by it.
void pairSliderToSpin(const QSlider& slider, QDoubleSpinBox& spin)
{
    const double f = double(slider.value() - slider.minimum()) / double(slider.maximum() - slider.minimum());
    spin.setValue(spin.minimum() + f * (spin.maximum() - spin.minimum()));
}

// The way back, cut to a whole step. The two call each other through their signals and come to
// rest because the spin box rounds to two decimals and an unchanged value sends no signal: slider
// 25004 moves the spin box to 25.00, which sets 25000, which gives 25.00 again and ends it.
void pairSpinToSlider(const QDoubleSpinBox& spin, QSlider& slider)
{
    const double f = (spin.value() - spin.minimum()) / (spin.maximum() - spin.minimum());
    slider.setValue(int(std::trunc(slider.minimum() + f * (slider.maximum() - slider.minimum()))));
}

// The order counts: a new spin box ends at 99.99, so a value of 100 set before the range would be
// clipped. The two decimals also decide how finely the pairing can set a value.
QDoubleSpinBox* spinBox(QWidget* parent, const char* name, double min, double max, double value, const QString& suffix)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setDecimals(2);
    spin->setRange(min, max);
    spin->setValue(value);
    spin->setSuffix(suffix);
    return spin;
}

QSlider* slider(QWidget* parent, const char* name, int min, int max, int value)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

PreviewOptionsDialog::PreviewOptionsDialog(QWidget* parent) : QDialog(parent)
{
    buildForm();
}

void PreviewOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("PreviewOptionsDialog"));
    setWindowTitle(tr("Preview Options"));
    setWindowIcon(QIcon(QStringLiteral(":/res/settings.svg")));
    resize(455, 459);
    auto* layout = new QVBoxLayout(this);
    groupBox = new QGroupBox(tr("Projector Preview Options"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    layout->addWidget(groupBox);
    auto* grid = new QGridLayout(groupBox);
    grid->setObjectName(QStringLiteral("gridLayout"));

    labelIntensity = label(groupBox, "labelIntensity", tr("Intensity"));
    // Slider and spin box are given matching start values by hand; nothing is connected yet that
    // could align them.
    sliderIntensity = slider(groupBox, "sliderIntensity", 0, 100000, 100000);
    doubleSpinBoxIntensity = spinBox(groupBox, "doubleSpinBoxIntensity", 0, 100, 100, QStringLiteral(" %"));
    grid->addWidget(labelIntensity, 0, 0);
    grid->addWidget(sliderIntensity, 0, 2);
    grid->addWidget(doubleSpinBoxIntensity, 0, 3);

    labelScanAngleX = label(groupBox, "labelScanAngleX", tr("Scan Angle X"));
    sliderScanAngleX = slider(groupBox, "sliderScanAngleX", 1000, 150000, 80000);
    doubleSpinBoxScanAngleX = spinBox(groupBox, "doubleSpinBoxScanAngleX", KX::PreviewProjector::MinScanAngle,
                                      KX::PreviewProjector::MaxScanAngle, 80, QStringLiteral(" °"));
    grid->addWidget(labelScanAngleX, 1, 0, 1, 2);
    grid->addWidget(sliderScanAngleX, 1, 2);
    grid->addWidget(doubleSpinBoxScanAngleX, 1, 3);
    labelScanAngleX_2 = label(groupBox, "labelScanAngleX_2", tr("Mirror X"));
    checkBoxMirrorX = new QCheckBox(groupBox);
    checkBoxMirrorX->setObjectName(QStringLiteral("checkBoxMirrorX"));
    grid->addWidget(labelScanAngleX_2, 2, 0);
    grid->addWidget(checkBoxMirrorX, 2, 3);

    labelScanAngleY = label(groupBox, "labelScanAngleY", tr("Scan Angle Y"));
    sliderScanAngleY = slider(groupBox, "sliderScanAngleY", 1000, 150000, 80000);
    doubleSpinBoxScanAngleY = spinBox(groupBox, "doubleSpinBoxScanAngleY", KX::PreviewProjector::MinScanAngle,
                                      KX::PreviewProjector::MaxScanAngle, 80, QStringLiteral(" °"));
    grid->addWidget(labelScanAngleY, 3, 0, 1, 2);
    grid->addWidget(sliderScanAngleY, 3, 2);
    grid->addWidget(doubleSpinBoxScanAngleY, 3, 3);
    labelScanAngleX_3 = label(groupBox, "labelScanAngleX_3", tr("Mirror Y"));
    checkBoxMirrorY = new QCheckBox(groupBox);
    checkBoxMirrorY->setObjectName(QStringLiteral("checkBoxMirrorY"));
    grid->addWidget(labelScanAngleX_3, 4, 0);
    grid->addWidget(checkBoxMirrorY, 4, 3);

    labelRotation = label(groupBox, "labelRotation", tr("Rotation"));
    sliderRotation = slider(groupBox, "sliderRotation", -180000, 180000, 0);
    sliderRotation->setSingleStep(1000);
    sliderRotation->setPageStep(15000);
    doubleSpinBoxRotation = spinBox(groupBox, "doubleSpinBoxRotation", -KX::PreviewProjector::MaxRotation,
                                     KX::PreviewProjector::MaxRotation, 0, QStringLiteral(" °"));
    grid->addWidget(labelRotation, 5, 0);
    grid->addWidget(sliderRotation, 5, 2);
    grid->addWidget(doubleSpinBoxRotation, 5, 3);

    labelIconL = label(groupBox, "labelIconL", tr("Icon"));
    labelIcon = label(groupBox, "labelIcon", QString());
    labelIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    labelIcon->setMinimumSize(kIconSide, kIconSide);
    labelIcon->setStyleSheet(QStringLiteral("background: black;"));
    pushButtonLoadIcon = new QPushButton(tr("Load Icon..."), groupBox);
    pushButtonLoadIcon->setObjectName(QStringLiteral("pushButtonLoadIcon"));
    pushButtonClearIcon = new QPushButton(tr("Clear"), groupBox);
    pushButtonClearIcon->setObjectName(QStringLiteral("pushButtonClearIcon"));
    grid->addWidget(labelIconL, 6, 0);
    grid->addWidget(labelIcon, 6, 1, 3, 2);
    grid->addWidget(pushButtonLoadIcon, 6, 3);
    grid->addWidget(pushButtonClearIcon, 7, 3);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    using Spin = void (QDoubleSpinBox::*)(double);
    // valueChanged has a second overload in Qt 5; the cast names the one with a double.
    const auto spinChanged = static_cast<Spin>(&QDoubleSpinBox::valueChanged);
    connect(sliderIntensity, &QSlider::valueChanged, this, &PreviewOptionsDialog::sliderIntensityChanged);
    connect(sliderScanAngleX, &QSlider::valueChanged, this, &PreviewOptionsDialog::sliderScanAngleXChanged);
    connect(sliderScanAngleY, &QSlider::valueChanged, this, &PreviewOptionsDialog::sliderScanAngleYChanged);
    connect(sliderRotation, &QSlider::valueChanged, this, &PreviewOptionsDialog::sliderRotationChanged);
    connect(doubleSpinBoxIntensity, spinChanged, this, &PreviewOptionsDialog::spinBoxIntensityChanged);
    // Only the spin box writes to the projector, so a slider move reaches it through the pairing,
    // rounded to two decimals. Slots run in the order of connection: the slider follows first,
    // then the value is stored.
    connect(doubleSpinBoxIntensity, spinChanged, this, &PreviewOptionsDialog::setIntensity);
    connect(doubleSpinBoxScanAngleX, spinChanged, this, &PreviewOptionsDialog::spinBoxScanAngleXChanged);
    connect(doubleSpinBoxScanAngleX, spinChanged, this, &PreviewOptionsDialog::setScanAngleX);
    connect(doubleSpinBoxScanAngleY, spinChanged, this, &PreviewOptionsDialog::spinBoxScanAngleYChanged);
    connect(doubleSpinBoxScanAngleY, spinChanged, this, &PreviewOptionsDialog::setScanAngleY);
    connect(doubleSpinBoxRotation, spinChanged, this, &PreviewOptionsDialog::spinBoxRotationChanged);
    connect(doubleSpinBoxRotation, spinChanged, this, &PreviewOptionsDialog::setRotation);
    connect(checkBoxMirrorX, &QCheckBox::toggled, this, &PreviewOptionsDialog::setMirrorX);
    connect(checkBoxMirrorY, &QCheckBox::toggled, this, &PreviewOptionsDialog::setMirrorY);
    connect(pushButtonLoadIcon, &QPushButton::clicked, this, &PreviewOptionsDialog::loadImage);
    connect(pushButtonClearIcon, &QPushButton::clicked, this, &PreviewOptionsDialog::clearImage);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &PreviewOptionsDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &PreviewOptionsDialog::reject);
}

// Keeps the projector's state for accept() and reject(), then fills the form. Null detaches the
// dialog, and the setters then change nothing. Just the pointer is kept, so the projector has to
// live as long as the dialog uses it.
void PreviewOptionsDialog::setProjector(KX::PreviewProjector* placement)
{
    m_placement = placement;
    if (!placement)
        return;
    m_saved.position = placement->position;
    m_saved.target = placement->target;
    m_saved.scanX = placement->scanX;
    m_saved.scanY = placement->scanY;
    m_saved.rotation = placement->rotation;
    m_saved.intensity = placement->intensity;
    m_saved.showScreen = placement->showScreen;
    m_saved.showBeams = placement->showBeams;
    m_saved.flag3 = placement->flag3;
    m_saved.flag4 = placement->flag4;
    // Kept apart from m_saved; restoreSaved() leaves the icon to its callers.
    m_savedIcon = placement->icon;
    showIcon(readBoundedPicture(placement->icon, QSize()));
    // The spin boxes round and clip what they get. Without the flag their signals would write
    // those values back into the projector; the sliders follow all the same.
    m_loading = true;
    doubleSpinBoxRotation->setValue(placement->rotation);
    checkBoxMirrorX->setChecked(placement->scanX < 0);
    checkBoxMirrorY->setChecked(placement->scanY < 0);
    doubleSpinBoxScanAngleX->setValue(angleOfScale(placement->scanX));
    doubleSpinBoxScanAngleY->setValue(angleOfScale(placement->scanY));
    // Stored as a fraction, shown in percent: 0.5 becomes 50, and setIntensity() turns 50 back
    // into 0.5.
    doubleSpinBoxIntensity->setValue(placement->intensity * 100.0);
    m_loading = false;
}

// Writes the kept state into the projector given, be it the edited one or the clone in accept().
// It takes the write lock itself and leaves the notifying to the caller.
void PreviewOptionsDialog::restoreSaved(KX::PreviewProjector& placement) const
{
    KX::ShowFileItem::WriteLocker lock(&placement);
    placement.position = m_saved.position;
    placement.target = m_saved.target;
    placement.scanX = m_saved.scanX;
    placement.scanY = m_saved.scanY;
    placement.rotation = m_saved.rotation;
    placement.intensity = m_saved.intensity;
    placement.showScreen = m_saved.showScreen;
    placement.showBeams = m_saved.showBeams;
    placement.flag3 = m_saved.flag3;
    placement.flag4 = m_saved.flag4;
}

void PreviewOptionsDialog::notify()
{
    if (m_placement)
        m_placement->changed();
}

// The edits are in the projector already. What is missing is the old state, which is rebuilt in a
// clone and passed to the model together with the edited item and a title.
void PreviewOptionsDialog::accept()
{
    if (m_placement) {
        std::unique_ptr<KX::ShowFileItem> cloned(m_placement->clone());
        auto* before = dynamic_cast<KX::PreviewProjector*>(cloned.get());
        if (before) {
            restoreSaved(*before);
            before->changed();
            before->icon = m_savedIcon;
            before->changed();
        }
        // The projector is looked for two levels up; if either level is missing, the title has an
        // empty name.
        const KX::ShowFileItem* folder = m_placement->parent();
        const KX::ShowFileItem* projector = folder ? folder->parent() : nullptr;
        const QString text = tr("Change Preview Settings for Projector %1")
                                 .arg(QString::fromStdString(projector ? projector->name() : std::string()));
        // release() gives the clone to the model. Without a model the edits stay and the
        // unique_ptr deletes the clone.
        if (m_model && before)
            m_model->modifyItem(cloned.release(), m_placement, false, text);
    }
    QDialog::accept();
}

// Escape and closing the window come through here too, so they also put the old state back.
void PreviewOptionsDialog::reject()
{
    if (m_placement) {
        restoreSaved(*m_placement);
        notify();
        {
            KX::ShowFileItem::WriteLocker lock(m_placement);
            m_placement->icon = m_savedIcon;
        }
        notify();
    }
    QDialog::reject();
}

void PreviewOptionsDialog::sliderScanAngleXChanged()
{
    pairSliderToSpin(*sliderScanAngleX, *doubleSpinBoxScanAngleX);
}

void PreviewOptionsDialog::spinBoxScanAngleXChanged()
{
    pairSpinToSlider(*doubleSpinBoxScanAngleX, *sliderScanAngleX);
}

void PreviewOptionsDialog::sliderScanAngleYChanged()
{
    pairSliderToSpin(*sliderScanAngleY, *doubleSpinBoxScanAngleY);
}

void PreviewOptionsDialog::spinBoxScanAngleYChanged()
{
    pairSpinToSlider(*doubleSpinBoxScanAngleY, *sliderScanAngleY);
}

void PreviewOptionsDialog::sliderIntensityChanged()
{
    pairSliderToSpin(*sliderIntensity, *doubleSpinBoxIntensity);
}

void PreviewOptionsDialog::spinBoxIntensityChanged()
{
    pairSpinToSlider(*doubleSpinBoxIntensity, *sliderIntensity);
}

void PreviewOptionsDialog::sliderRotationChanged()
{
    pairSliderToSpin(*sliderRotation, *doubleSpinBoxRotation);
}

void PreviewOptionsDialog::spinBoxRotationChanged()
{
    pairSpinToSlider(*doubleSpinBoxRotation, *sliderRotation);
}

// Applies the spin box's angle together with the mirror box as one signed scale. Nothing is
// written while the form loads or without a projector.
void PreviewOptionsDialog::setScanAngleX(double v)
{
    if (m_loading || !m_placement)
        return;
    {
        // The inner scope ends the lock before notify(), so those who react to the change don't
        // run with it held.
        KX::ShowFileItem::WriteLocker lock(m_placement);
        m_placement->scanX = scaleOfAngle(v, checkBoxMirrorX->isChecked());
    }
    notify();
}

void PreviewOptionsDialog::setScanAngleY(double v)
{
    if (m_loading || !m_placement)
        return;
    {
        KX::ShowFileItem::WriteLocker lock(m_placement);
        m_placement->scanY = scaleOfAngle(v, checkBoxMirrorY->isChecked());
    }
    notify();
}

void PreviewOptionsDialog::setIntensity(double v)
{
    if (m_loading || !m_placement)
        return;
    {
        KX::ShowFileItem::WriteLocker lock(m_placement);
        m_placement->intensity = v * 0.01;
    }
    notify();
}

void PreviewOptionsDialog::setRotation(double v)
{
    if (m_loading || !m_placement)
        return;
    {
        KX::ShowFileItem::WriteLocker lock(m_placement);
        m_placement->rotation = v;
    }
    notify();
}

void PreviewOptionsDialog::setMirrorX(bool)
{
    // The new state is read from the box itself, which has already switched when toggled() comes;
    // storing the angle again with it flips the sign.
    setScanAngleX(doubleSpinBoxScanAngleX->value());
}

void PreviewOptionsDialog::setMirrorY(bool)
{
    setScanAngleY(doubleSpinBoxScanAngleY->value());
}

// Fits the picture into the square and centres it on transparent ground. A 512 x 256 picture
// becomes 256 x 128 and is drawn at (0, 64); a smaller one is enlarged.
QImage PreviewOptionsDialog::iconCanvas(const QImage& picture)
{
    const QImage fitted = picture.convertToFormat(QImage::Format_ARGB32)
                              .scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage canvas(kIconSide, kIconSide, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(QPoint(kIconSide / 2 - fitted.width() / 2, kIconSide / 2 - fitted.height() / 2), fitted);
    return canvas;
}

void PreviewOptionsDialog::setIconImage(const QImage& picture)
{
    // A null image, as from a failed read, leaves the icon and the label as they are.
    if (picture.isNull() || !m_placement)
        return;
    const QImage canvas = iconCanvas(picture);
    // The label shows the fitted picture without the transparent margin, while the projector
    // stores the whole square as PNG.
    showIcon(picture.convertToFormat(QImage::Format_ARGB32)
                 .scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::FastTransformation));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    canvas.save(&buffer, "PNG");
    {
        KX::ShowFileItem::WriteLocker lock(m_placement);
        m_placement->icon = bytes.toStdString();
    }
    notify();
}

void PreviewOptionsDialog::loadImage()
{
    const QString filter = imageFileFilter(tr("All supported Image Types"));
    QSettings settings;
    const QString folder = settings.value(QLatin1String(kImageDirKey), QString()).toString();
    DialogPrompt fallback;
    // The dialog's own prompt goes first, then the model's, then the local one, which lives until
    // this call ends.
    UserPrompt* prompt = m_prompt ? m_prompt : (m_model && m_model->prompt() ? m_model->prompt() : &fallback);
    const QString path = prompt->openFileName(this, tr("Load Projector Image"), folder, filter);
    if (path.isEmpty())
        return;
    // Remembered before the picture is read, so the folder sticks even if reading fails.
    settings.setValue(QLatin1String(kImageDirKey), QFileInfo(path).absolutePath());
    setIconImage(readBoundedPictureFile(path, QSize()));
}

void PreviewOptionsDialog::clearImage()
{
    if (m_placement) {
        {
            KX::ShowFileItem::WriteLocker lock(m_placement);
            m_placement->icon.clear();
        }
        notify();
    }
    // Outside the check, so the label empties without a projector too.
    showIcon(QImage());
}

void PreviewOptionsDialog::showIcon(const QImage& picture)
{
    // A null image gives an empty pixmap, and the label shows just its background.
    labelIcon->setPixmap(QPixmap::fromImage(picture));
}
