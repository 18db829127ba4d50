/*
 * Shows the four side flags of a crop effect in two lists and writes a chosen entry back into the
 * effect. setItem() turns each pair of flags into a list index with sidesEntry(), and the two
 * change slots take the index apart into flags again. m_updating stops the slots while setItem()
 * fills the lists, so showing an item records no step. A real choice goes through recordNow(),
 * which copies the effect, changes it and commits.
 */
#include "app/timeline/panels/cropparameterswidget.h"

#include "engine/effects/kinds/cropeffect.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

QString formText(const char* text)
{
    // The context is spelled out because tr() in this class looks up
    // "TimeLine::CropParametersWidget"; it has to equal the context in the QT_TRANSLATE_NOOP
    // marks, or no translation is found.
    return QCoreApplication::translate("CropParametersWidget", text);
}

QComboBox* sidesCombo(QWidget* parent, const char* name, std::initializer_list<const char*> entries)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    for (const char* entry : entries)
        combo->addItem(formText(entry));
    return combo;
}

} // namespace

CropParametersWidget::CropParametersWidget(ShowFileModel* model, const PanelHost*) : EffectPanel(model, true)
{
    setObjectName(QStringLiteral("CropParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("CropParametersWidget", "Crop")));
    setWindowIcon(QIcon(QStringLiteral(":/res/crop.svg")));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("CropParametersWidget", "Crop")), this);
    group->setObjectName(QStringLiteral("groupBoxCrop"));
    layout->addWidget(group);
    layout->addStretch(1);
    auto* form = new QFormLayout(group);
    // The order of the entries is the encoding of sidesEntry(): left counts 1 and right counts 2,
    // so "left and right" has to stand at index 3. Moving an entry would write the wrong sides.
    m_horizontal = sidesCombo(group, "comboBoxCropHorizontal",
                              {QT_TRANSLATE_NOOP("CropParametersWidget", "none"), QT_TRANSLATE_NOOP("CropParametersWidget", "left"),
                               QT_TRANSLATE_NOOP("CropParametersWidget", "right"),
                               QT_TRANSLATE_NOOP("CropParametersWidget", "left and right")});
    auto* horizontalLabel = new QLabel(formText(QT_TRANSLATE_NOOP("CropParametersWidget", "Left / Right")), group);
    horizontalLabel->setObjectName(QStringLiteral("labelCropHorizontal"));
    form->addRow(horizontalLabel, m_horizontal);
    m_vertical = sidesCombo(group, "comboBoxCropVertical",
                            {QT_TRANSLATE_NOOP("CropParametersWidget", "none"), QT_TRANSLATE_NOOP("CropParametersWidget", "top"),
                             QT_TRANSLATE_NOOP("CropParametersWidget", "bottom"),
                             QT_TRANSLATE_NOOP("CropParametersWidget", "top and bottom")});
    auto* verticalLabel = new QLabel(formText(QT_TRANSLATE_NOOP("CropParametersWidget", "Top / Bottom")), group);
    verticalLabel->setObjectName(QStringLiteral("labelCropVertical"));
    form->addRow(verticalLabel, m_vertical);
    // Connected after both lists are filled, since the first entry added to an empty list already
    // moves its index from -1 to 0.
    connect(m_horizontal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CropParametersWidget::horizontalSidesChanged);
    connect(m_vertical, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CropParametersWidget::verticalSidesChanged);
}

void CropParametersWidget::setItem(KX::ShowFileItem* item)
{
    UpdatingScope updating(m_updating);
    takeItem(item);
    // An item that is no crop effect leaves the lists as they were; the slots then find no effect
    // and write nothing.
    const auto* crop = effect<KX::CropEffect>();
    if (!crop)
        return;
    m_horizontal->setCurrentIndex(sidesEntry(crop->cropLeft(), crop->cropRight()));
    m_vertical->setCurrentIndex(sidesEntry(crop->cropTop(), crop->cropBottom()));
}

void CropParametersWidget::refresh()
{
    setItem(m_item);
}

void CropParametersWidget::horizontalSidesChanged(int index)
{
    auto* crop = effect<KX::CropEffect>();
    if (m_updating || !crop || index < 0)
        return;
    // Index 2 gives left false and right true, index 3 gives both. A list without a current entry
    // reports -1, whose bits are all set and would read as both sides, hence the test for a
    // negative index above.
    const bool left = index & 1, right = index & 2;
    if (left == crop->cropLeft() && right == crop->cropRight())
        return;
    recordNow(tr("Change Horizontal Crop Sides"), [&] {
        crop->setCropLeft(left);
        crop->setCropRight(right);
    });
}

void CropParametersWidget::verticalSidesChanged(int index)
{
    auto* crop = effect<KX::CropEffect>();
    if (m_updating || !crop || index < 0)
        return;
    const bool top = index & 1, bottom = index & 2;
    if (top == crop->cropTop() && bottom == crop->cropBottom())
        return;
    // Both flags change inside one recordNow(), so going from top to bottom is a single undo step.
    recordNow(tr("Change Vertical Crop Sides"), [&] {
        crop->setCropTop(top);
        crop->setCropBottom(bottom);
    });
}

} // namespace TimeLine
