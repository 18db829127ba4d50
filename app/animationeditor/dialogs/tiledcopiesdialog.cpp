/*
 * Builds a form with two spin boxes and an OK and a Cancel button, and gives access to the two
 * numbers. A caller sets the starting numbers with setTiles, runs the dialog and reads the numbers
 * back. The getters return what the boxes show even after Cancel, so the dialog result has to be
 * checked first.
 */
#include "app/animationeditor/dialogs/tiledcopiesdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace AnimationEditor {

TiledCopiesDialog::TiledCopiesDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Number of Tiles"));
    resize(247, 131);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto* label = new QLabel(tr("Number of Tiles:"), this);
    label->setObjectName(QStringLiteral("label"));
    m_across = new QSpinBox(this);
    m_across->setObjectName(QStringLiteral("spinBoxTilesHor"));
    // A new spin box holds 0, which this range lifts to 1, so both numbers read 1 until setTiles
    // is called.
    m_across->setRange(1, 10);
    auto* times = new QLabel(tr("x"), this);
    times->setObjectName(QStringLiteral("label_2"));
    times->setAlignment(Qt::AlignCenter);
    m_down = new QSpinBox(this);
    m_down->setObjectName(QStringLiteral("spinBoxTilesVert"));
    m_down->setRange(1, 10);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(m_across);
    horizontalLayout->addWidget(times);
    horizontalLayout->addWidget(m_down);
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->addWidget(buttonBox);
}

void TiledCopiesDialog::setTiles(int across, int down)
{
    // The spin boxes clamp to their range: setTiles(0, 25) leaves 1 across and 10 down.
    m_across->setValue(across);
    m_down->setValue(down);
}

int TiledCopiesDialog::tilesAcross() const
{
    return m_across->value();
}

int TiledCopiesDialog::tilesDown() const
{
    return m_down->value();
}

} // namespace AnimationEditor
