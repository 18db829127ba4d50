/*
 * Edits an animation's title, author, information text and aspect ratio in a two-tab dialog. The
 * constructor builds the widgets and copies the animation's values into them, and nothing flows
 * back until accept() runs, so Cancel has nothing to undo. On OK the texts go straight into the
 * animation, while the ratio passes through changeAspectRatio(), which is static and needs no open
 * dialog. That function takes a clone of the frames before the rescale and hands both states to
 * the model as one change.
 */
#include "app/animationeditor/dialogs/sequencesettingsdialog.h"

#include "app/showtree/showfilemodel.h"
#include "app/showtree/storedrichtextdocument.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace AnimationEditor {

// Either pointer may be null. Without an animation the text fields stay empty, the ratio stays at
// 1.0 and accept() only closes the dialog; without a model a new ratio is applied but no undo step
// is recorded.
SequenceSettingsDialog::SequenceSettingsDialog(QWidget* parent, KX::Sequence* animation, ShowFileModel* model)
    : QDialog(parent), m_animation(animation), m_model(model)
{
    setObjectName(QStringLiteral("SequenceSettingsDialog"));
    setWindowTitle(tr("Animation Settings"));
    resize(524, 348);
    auto* layout = new QVBoxLayout(this);
    tabWidgetSettings = new QTabWidget(this);
    tabWidgetSettings->setObjectName(QStringLiteral("tabWidgetSettings"));

    auto* tabInfo = new QWidget;
    tabInfo->setObjectName(QStringLiteral("tabInfo"));
    auto* grid = new QGridLayout(tabInfo);
    lineEditTitle = new QLineEdit(tabInfo);
    lineEditTitle->setObjectName(QStringLiteral("lineEditTitle"));
    lineEditAuthor = new QLineEdit(tabInfo);
    lineEditAuthor->setObjectName(QStringLiteral("lineEditAuthor"));
    textEditInfo = new QTextEdit(tabInfo);
    textEditInfo->setObjectName(QStringLiteral("textEditInfo"));
    // The text edit is the document's parent and so deletes it. The document has to be installed
    // before setHtml() below, which fills whichever document the editor holds at that moment.
    textEditInfo->setDocument(new StoredRichTextDocument(textEditInfo));
    auto label = [](const QString& text, const char* name, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    grid->addWidget(label(tr("Title"), "labelTitle", tabInfo), 0, 0);
    grid->addWidget(lineEditTitle, 0, 1);
    grid->addWidget(label(tr("Created by"), "labelAuthor", tabInfo), 1, 0);
    grid->addWidget(lineEditAuthor, 1, 1);
    grid->addWidget(label(tr("Info"), "labelInfo", tabInfo), 2, 0, Qt::AlignTop);
    grid->addWidget(textEditInfo, 2, 1);
    tabWidgetSettings->addTab(tabInfo, tr("Information"));

    auto* tabSettings = new QWidget;
    tabSettings->setObjectName(QStringLiteral("tabSettings"));
    auto* settingsLayout = new QVBoxLayout(tabSettings);
    auto* groupBox = new QGroupBox(tr("Aspect Ratio"), tabSettings);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* row = new QHBoxLayout(groupBox);
    row->addWidget(label(tr("aspect ratio"), "labelAspectRatio", groupBox));
    doubleSpinBoxAspect = new QDoubleSpinBox(groupBox);
    doubleSpinBoxAspect->setObjectName(QStringLiteral("doubleSpinBoxAspect"));
    // The range comes before any setValue(), because a spin box clamps values to its current
    // limits.
    doubleSpinBoxAspect->setRange(KX::Frames::kMinimumAspectRatio, KX::Frames::kMaximumAspectRatio);
    doubleSpinBoxAspect->setSingleStep(0.1);
    doubleSpinBoxAspect->setPrefix(QString());
    doubleSpinBoxAspect->setSuffix(QStringLiteral(":1"));
    doubleSpinBoxAspect->setValue(1.0);
    row->addWidget(doubleSpinBoxAspect);
    row->addStretch();
    settingsLayout->addWidget(groupBox);
    settingsLayout->addStretch();
    tabWidgetSettings->addTab(tabSettings, tr("Settings"));
    // The dialog opens on the ratio, although the information tab stands first.
    tabWidgetSettings->setCurrentWidget(tabSettings);
    layout->addWidget(tabWidgetSettings);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &SequenceSettingsDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &SequenceSettingsDialog::reject);
    layout->addWidget(buttonBox);

    // An animation may have no frames folder; the box then keeps 1.0, and changeAspectRatio()
    // ignores the null folder on OK.
    if (m_animation) {
        if (const KX::Frames* frames = m_animation->frames())
            doubleSpinBoxAspect->setValue(frames->aspectRatio());
        lineEditTitle->setText(QString::fromStdString(m_animation->name()));
        lineEditAuthor->setText(QString::fromStdString(m_animation->author()));
        textEditInfo->setHtml(QString::fromStdString(m_animation->info()));
    }
}

void SequenceSettingsDialog::accept()
{
    if (m_animation) {
        // The rename trims the text itself. A leading "#" stands for an index reference, which
        // the rename would answer by removing the name: refused here, the name stays.
        const QString title = lineEditTitle->text();
        // The check looks at the trimmed text, so "  #3" is refused just like "#3". The author,
        // info and ratio are still written when the title is refused.
        if (!title.trimmed().startsWith(QLatin1Char('#')))
            m_animation->setName(title.toStdString());
        m_animation->setAuthor(lineEditAuthor->text().toStdString());
        m_animation->setInfo(textEditInfo->toHtml().toStdString());
        changeAspectRatio(m_model, m_animation->frames(), doubleSpinBoxAspect->value());
    }
    QDialog::accept();
}

void SequenceSettingsDialog::changeAspectRatio(ShowFileModel* model, KX::Frames* frames, double ratio)
{
    // The comparison is exact, so an equal ratio causes neither a rescale nor an empty undo step.
    if (!frames || ratio == frames->aspectRatio())
        return;
    // The rescale of every frame is one step of the show's history.
    KX::ShowFileItem* before = model ? frames->clone() : nullptr;
    // The rescale works on the frames in place, so the clone must already exist here; taken later,
    // it would hold the new ratio and undo would have nothing to go back to.
    frames->setAspectRatio(ratio);
    if (before)
        model->modifyItem(before, frames, false, tr("Change Aspect Ratio"));
}

} // namespace AnimationEditor
