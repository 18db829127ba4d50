/*
 * Asks for a text with its font, style and alignment, and shows it in a plain text editor. The
 * dialog works directly on the caller's TextOptions: the font, style and alignment handlers write
 * their choice there at once and repeat it in the editor's document as a preview. The text itself
 * is copied only in accept(), and reject() restores the record saved at construction. Choosing a
 * laser font turns off bold, underline and strikeout, in the options as well as on the buttons,
 * and leaves italic available.
 */
#include "app/animationeditor/dialogs/textdialog.h"

#include "app/widgets/laserfonts/fonttextcolours.h"
#include "app/widgets/laserfonts/laserfontcombobox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace AnimationEditor {

namespace {

// Makes a checkable button whose own label shows the style it switches, such as a bold "B". The
// alignment buttons pass nullptr and keep the normal font.
QToolButton* styleButton(QDialog* dialog, const char* name, void (QFont::*style)(bool))
{
    auto* button = new QToolButton(dialog);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    if (style) {
        QFont font = button->font();
        (font.*style)(true);
        button->setFont(font);
    }
    return button;
}

} // namespace

void Ui_TextDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("TextDialog"));
    dialog->resize(592, 435);
    auto* layout = new QVBoxLayout(dialog);
    auto* fontRow = new QHBoxLayout;
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    fontComboBox = new LaserFontComboBox(dialog);
    fontComboBox->setObjectName(QStringLiteral("fontComboBox"));
    fontComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fontRow->addWidget(label);
    fontRow->addWidget(fontComboBox, 1);
    layout->addLayout(fontRow);

    auto* buttons = new QHBoxLayout;
    buttonItalic = styleButton(dialog, "buttonItalic", &QFont::setItalic);
    buttonUnderline = styleButton(dialog, "buttonUnderline", &QFont::setUnderline);
    buttonBold = styleButton(dialog, "buttonBold", &QFont::setBold);
    buttonStrike = styleButton(dialog, "buttonStrike", &QFont::setStrikeOut);
    line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    buttonLeft = styleButton(dialog, "buttonLeft", nullptr);
    buttonCenter = styleButton(dialog, "buttonCenter", nullptr);
    buttonRight = styleButton(dialog, "buttonRight", nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{buttonItalic, buttonUnderline, buttonBold, buttonStrike, line,
                                                      buttonLeft, buttonCenter, buttonRight})
        buttons->addWidget(w);
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);

    textEdit = new QTextEdit(dialog);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    // Pasted formatting is dropped. The whole text shares one font and one alignment, held as the
    // document's defaults, which the handlers below replace.
    textEdit->setAcceptRichText(false);
    layout->addWidget(textEdit);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    // accept() and reject() are virtual, so connecting the QDialog versions still runs the
    // TextDialog overrides.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    retranslateUi(dialog);
}

void Ui_TextDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("TextDialog", "Create Text"));
    label->setText(QCoreApplication::translate("TextDialog", "Font"));
    buttonItalic->setText(QCoreApplication::translate("TextDialog", "I"));
    buttonItalic->setToolTip(QCoreApplication::translate("TextDialog", "Italic"));
    // setText() on a button clears its shortcut when the text has no "&" mnemonic, so each
    // shortcut has to be set after the text.
    buttonItalic->setShortcut(QKeySequence(QCoreApplication::translate("TextDialog", "Ctrl+I")));
    buttonUnderline->setText(QCoreApplication::translate("TextDialog", "U"));
    buttonUnderline->setToolTip(QCoreApplication::translate("TextDialog", "Underline"));
    buttonUnderline->setShortcut(QKeySequence(QCoreApplication::translate("TextDialog", "Ctrl+U")));
    buttonBold->setText(QCoreApplication::translate("TextDialog", "B"));
    buttonBold->setToolTip(QCoreApplication::translate("TextDialog", "Bold"));
    buttonBold->setShortcut(QKeySequence(QCoreApplication::translate("TextDialog", "Ctrl+B")));
    buttonStrike->setText(QCoreApplication::translate("TextDialog", "S"));
    buttonStrike->setToolTip(QCoreApplication::translate("TextDialog", "Strikeout"));
    buttonLeft->setText(QCoreApplication::translate("TextDialog", "L"));
    buttonLeft->setToolTip(QCoreApplication::translate("TextDialog", "align text left"));
    buttonCenter->setText(QCoreApplication::translate("TextDialog", "C"));
    buttonCenter->setToolTip(QCoreApplication::translate("TextDialog", "align text center"));
    buttonRight->setText(QCoreApplication::translate("TextDialog", "R"));
    buttonRight->setToolTip(QCoreApplication::translate("TextDialog", "align text right"));
}

// The options must not be null and must outlive the dialog, as the handlers write through the
// pointer. The copy in m_saved is taken before the body changes anything, so Cancel also brings
// back styles cleared below for a laser font.
TextDialog::TextDialog(QWidget* parent, TextOptions* options, const KX::ShowFileItem* fontLibrary)
    : QDialog(parent), m_options(options), m_saved(*options), m_alignment(std::make_unique<QButtonGroup>())
{
    ui.setupUi(this);
    // The button ids are the values stored in TextOptions::alignment: 0 left, 1 centre, 2 right.
    // For another stored value button() returns null and no button is checked.
    m_alignment->addButton(ui.buttonLeft, 0);
    m_alignment->addButton(ui.buttonCenter, 1);
    m_alignment->addButton(ui.buttonRight, 2);
    if (QAbstractButton* button = m_alignment->button(m_options->alignment))
        button->setChecked(true);
    const bool laser = m_options->laserFont;
    if (laser)
        m_options->bold = m_options->underline = m_options->strikeOut = false;
    for (QToolButton* b : {ui.buttonBold, ui.buttonUnderline, ui.buttonStrike})
        b->setEnabled(!laser);
    // The buttons get their state before the toggled signals are connected; otherwise the handlers
    // would already run here, before the document has its font.
    ui.buttonUnderline->setChecked(m_options->underline);
    ui.buttonStrike->setChecked(m_options->strikeOut);
    ui.buttonBold->setChecked(m_options->bold);
    ui.buttonItalic->setChecked(m_options->italic);
    // idPressed reports only a press by the user, not setChecked(), which is why the constructor
    // calls textAlign() itself at the end.
    connect(m_alignment.get(), &QButtonGroup::idPressed, this, &TextDialog::textAlign);
    connect(ui.buttonUnderline, &QToolButton::toggled, this, &TextDialog::textUnderline);
    connect(ui.buttonItalic, &QToolButton::toggled, this, &TextDialog::textItalic);
    connect(ui.buttonStrike, &QToolButton::toggled, this, &TextDialog::textStrike);
    connect(ui.buttonBold, &QToolButton::toggled, this, &TextDialog::textBold);

    QFont font(m_options->fontFamily);
    font.setUnderline(m_options->underline);
    font.setStyle(m_options->italic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setStrikeOut(m_options->strikeOut);
    // On the 0 to 99 weight scale used here, 75 is bold and 50 is normal; the handlers below use
    // the same pair.
    font.setWeight(m_options->bold ? 75 : 50);
    // The size serves the preview only and is not written to the options.
    font.setPointSize(40);
    // Scalable families only, as in the text clip's panel: the text is drawn from their outlines.
    ui.fontComboBox->setFontFilters(1);
    ui.fontComboBox->setFontLibrary(fontLibrary);
    // fontChanged() starts from the document's default font, so size and styles must be in place
    // before a font is selected below.
    ui.textEdit->document()->setDefaultFont(font);
    ui.textEdit->setPlainText(m_options->text);
    // Connected before setCurrentFont(), so that a change signalled by that call reaches
    // fontChanged() and the preview.
    connect(ui.fontComboBox, &LaserFontComboBox::currentFontChanged, this, &TextDialog::fontChanged);
    ui.fontComboBox->setCurrentFont(m_options->fontFamily, m_options->laserFont);
    QPalette palette = ui.fontComboBox->palette();
    // Setting all three groups keeps white on black when the window loses focus or the box is
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::black);
    }
    ui.fontComboBox->setPalette(palette);
    textAlign(m_options->alignment);
    ui.textEdit->setFocus();
}

// m_alignment owns the button group, and deleting it needs the complete QButtonGroup type, which
// is included here.
TextDialog::~TextDialog() = default;

// The options receive the real font name even when the preview shows Arial. Going back from a
// laser font enables the three style buttons again but does not restore their former state,
// because the options were cleared.
void TextDialog::fontChanged(const QString& name, bool laserFont)
{
    // defaultFont() returns a copy, so the changes take effect only with setDefaultFont() below.
    // Italic and the size carry over from the old font.
    QFont font = ui.textEdit->document()->defaultFont();
    showFontTextColours(ui.textEdit, laserFont);
    // Stroke fonts are previewed in a plain face.
    font.setFamily(laserFont ? QStringLiteral("Arial") : name);
    m_options->fontFamily = name;
    m_options->laserFont = laserFont;
    if (laserFont) {
        font.setUnderline(false);
        font.setStrikeOut(false);
        font.setWeight(50);
        m_options->underline = m_options->strikeOut = m_options->bold = false;
    }
    ui.textEdit->document()->setDefaultFont(font);
    for (QToolButton* b : {ui.buttonUnderline, ui.buttonStrike, ui.buttonBold}) {
        if (laserFont) {
            // Without the blocker, unchecking would fire toggled and run the style handlers, each
            // setting the document font again. The options and the font are already cleared at
            // this point.
            const QSignalBlocker blocker(b);
            b->setChecked(false);
        }
        b->setEnabled(!laserFont);
    }
}

// Ids other than 1 and 2 fall through to left. AlignAbsolute keeps left and right as they are for
// right-to-left text, where Qt would otherwise swap them.
void TextDialog::textAlign(int id)
{
    m_options->alignment = id;
    // Starting from the document's current option keeps its other settings, such as the wrap mode.
    QTextOption option = ui.textEdit->document()->defaultTextOption();
    option.setAlignment(id == 1 ? Qt::AlignHCenter : id == 2 ? (Qt::AlignRight | Qt::AlignAbsolute)
                                                             : (Qt::AlignLeft | Qt::AlignAbsolute));
    ui.textEdit->document()->setDefaultTextOption(option);
}

// The four style handlers share this pattern: store the flag, copy the default font, change one
// property and set it back, so the other styles survive.
void TextDialog::textUnderline(bool on)
{
    m_options->underline = on;
    QFont font = ui.textEdit->document()->defaultFont();
    font.setUnderline(on);
    ui.textEdit->document()->setDefaultFont(font);
}

// Unlike the other three styles, this one stays available for laser fonts, and fontChanged()
// leaves it alone.
void TextDialog::textItalic(bool on)
{
    m_options->italic = on;
    QFont font = ui.textEdit->document()->defaultFont();
    font.setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
    ui.textEdit->document()->setDefaultFont(font);
}

void TextDialog::textStrike(bool on)
{
    m_options->strikeOut = on;
    QFont font = ui.textEdit->document()->defaultFont();
    font.setStrikeOut(on);
    ui.textEdit->document()->setDefaultFont(font);
}

// Runs only for fonts that are not laser fonts, since the button is disabled for those and
// fontChanged() blocks its signal while unchecking it.
void TextDialog::textBold(bool on)
{
    m_options->bold = on;
    QFont font = ui.textEdit->document()->defaultFont();
    font.setWeight(on ? 75 : 50);
    ui.textEdit->document()->setDefaultFont(font);
}

// Also reached by Escape and by closing the window.
void TextDialog::reject()
{
    // The text is not written before OK, so the saved record puts back everything.
    *m_options = m_saved;
    QDialog::reject();
}

// Only the text is still to be written; font, styles and alignment are already in the options.
void TextDialog::accept()
{
    m_options->text = ui.textEdit->toPlainText();
    QDialog::accept();
}

} // namespace AnimationEditor
