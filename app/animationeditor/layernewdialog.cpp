/*
 * Builds the small form that asks for a layer's name and number, and searches a folder for numbers
 * already taken. The dialog does not check the input: OK accepts whatever the fields hold, so the
 * caller reads both fields after exec() and tests for clashes itself. freeLayerNumber repeats
 * layerNumberUsed until a number is free.
 */
#include "app/animationeditor/layernewdialog.h"

#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

LayerNewDialog::LayerNewDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LayerNewDialog"));
    setWindowTitle(tr("New Layer"));
    resize(216, 92);
    auto* verticalLayout = new QVBoxLayout(this);
    auto* horizontalLayout = new QHBoxLayout;
    auto* labelLayerName = new QLabel(tr("Layer Name:"), this);
    lineEditLayerName = new QLineEdit(this);
    lineEditLayerName->setObjectName(QStringLiteral("lineEditLayerName"));
    horizontalLayout->addWidget(labelLayerName);
    horizontalLayout->addWidget(lineEditLayerName);
    auto* horizontalLayout2 = new QHBoxLayout;
    auto* labelLayerNumber = new QLabel(tr("Layer Number:"), this);
    labelLayerNumber->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    spinBoxLayerNumber = new QSpinBox(this);
    spinBoxLayerNumber->setObjectName(QStringLiteral("spinBoxLayerNumber"));
    spinBoxLayerNumber->setRange(0, 10000);
    horizontalLayout2->addWidget(labelLayerNumber);
    horizontalLayout2->addWidget(spinBoxLayerNumber);
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->addLayout(horizontalLayout2);
    verticalLayout->addWidget(buttonBox);
}

namespace AnimationEditor {

namespace {

KX::Layer* asLayer(KX::ShowFileItem* item)
{
    // The type id is compared before the static_cast, since a folder may hold other kinds of item;
    // those and null give null.
    return item && uint32_t(item->typeId()) == KX::TypeId::Layer ? static_cast<KX::Layer*>(item) : nullptr;
}

} // namespace

bool layerNumberUsed(const KX::ShowFileItem* folder, int32_t number)
{
    // With the folder tested in the loop condition, a null folder counts as empty and
    // freeLayerNumber returns its start value.
    for (unsigned i = 0; folder && i < folder->childCount(); ++i) {
        KX::Layer* layer = asLayer(folder->child(i));
        if (layer && layer->layerId() == number)
            return true;
    }
    return false;
}

int32_t freeLayerNumber(const KX::ShowFileItem* folder, int32_t start)
{
    int32_t number = start;
    // With 1, 2 and 4 taken and a start of 1, the result is 3: gaps are filled before higher
    // numbers are used.
    while (layerNumberUsed(folder, number))
        ++number;
    return number;
}

} // namespace AnimationEditor
