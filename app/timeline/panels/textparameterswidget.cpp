/*
 * Builds and runs the form that edits a text clip. Changes to text, font, style, alignment, size
 * and spacing go through edit(), which clones the clip into m_pending before the first change,
 * writes under the lock and rebuilds the drawing. Typing and slider drags leave that copy open so
 * that many changes become one undo step, which commitPending() closes. setItem() works the other
 * way and fills the fields with m_updating set, so that the signals this raises write nothing
 * back. Row changes elsewhere in the show tree hold the bus list and refill the panel later.
 */
#include "app/timeline/panels/textparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/catalogue/textcliplayout.h"
#include "app/widgets/laserfonts/fonttextcolours.h"
#include "app/widgets/laserfonts/laserfontcombobox.h"
#include "app/timeline/panels/panelform.h"
#include "app/timeline/panels/showitemcombo.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/typeids.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("TextParametersWidget", text);
}

// Translates the texts itself, so callers pass strings that are only marked with
// QT_TRANSLATE_NOOP.
QToolButton* toolButton(QWidget* parent, const char* name, const char* text, const char* tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(formText(text));
    button->setToolTip(formText(tip));
    button->setCheckable(true);
    return button;
}

// An arrow key moves the slider by 10, which is 0.1 % and so one last digit of the spin box; a
// page step of 100 is 1 %.
QSlider* slider(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(minimum, maximum);
    s->setSingleStep(10);
    s->setPageStep(100);
    return s;
}

QDoubleSpinBox* spinBox(QWidget* parent, const char* name, double minimum, double maximum)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setDecimals(1);
    spin->setSuffix(formText(QT_TRANSLATE_NOOP("TextParametersWidget", " %")));
    // A typed value is one step when it is finished, not one per key.
    spin->setKeyboardTracking(false);
    return spin;
}

} // namespace

// The widgets get their ranges and entries before the signals are connected, so values that Qt
// sets during construction do not reach the handlers.
TextParametersWidget::TextParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent)
    : ParametersWidget(parent), m_model(model), m_editor(editor)
{
    setObjectName(QStringLiteral("TextParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Text")));
    setWindowIcon(QIcon(QStringLiteral(":/res/tool-text.svg")));
    resize(624, 658);
    auto* layout = new QVBoxLayout(this);

    auto* text = new QGroupBox(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Text")), this);
    text->setObjectName(QStringLiteral("groupBoxPos"));
    auto* grid = new QGridLayout(text);
    auto* labelFont = new QLabel(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Font")), text);
    labelFont->setObjectName(QStringLiteral("labelFont"));
    m_font = new LaserFontComboBox(text);
    m_font->setObjectName(QStringLiteral("fontComboBox"));
    PanelForm::compactCombo(m_font);
    grid->addWidget(labelFont, 0, 0);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_font, 1);
    m_style[Italic] = toolButton(text, "buttonItalic", QT_TRANSLATE_NOOP("TextParametersWidget", "I"),
                                 QT_TRANSLATE_NOOP("TextParametersWidget", "Italic"));
    m_style[Italic]->setShortcut(QKeySequence(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Ctrl+I"))));
    m_style[Underline] = toolButton(text, "buttonUnderline", QT_TRANSLATE_NOOP("TextParametersWidget", "U"),
                                    QT_TRANSLATE_NOOP("TextParametersWidget", "Underline"));
    m_style[Underline]->setShortcut(
        QKeySequence(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Ctrl+U"))));
    m_style[Bold] = toolButton(text, "buttonBold", QT_TRANSLATE_NOOP("TextParametersWidget", "B"),
                               QT_TRANSLATE_NOOP("TextParametersWidget", "Bold"));
    m_style[Bold]->setShortcut(QKeySequence(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Ctrl+B"))));
    m_style[Strike] = toolButton(text, "buttonStrike", QT_TRANSLATE_NOOP("TextParametersWidget", "S"),
                                 QT_TRANSLATE_NOOP("TextParametersWidget", "Strikeout"));
    // Each button shows its letter in the style it sets. The font is copied, changed and set back
    // because font() gives no writable access.
    QFont italic = m_style[Italic]->font();
    italic.setItalic(true);
    m_style[Italic]->setFont(italic);
    QFont underline = m_style[Underline]->font();
    underline.setUnderline(true);
    m_style[Underline]->setFont(underline);
    QFont bold = m_style[Bold]->font();
    // On QFont's scale from 0 to 99, 75 is Bold and 50 is Normal; setStyle() and setItem() use the
    // same pair for the text box.
    bold.setWeight(75);
    m_style[Bold]->setFont(bold);
    QFont strike = m_style[Strike]->font();
    strike.setStrikeOut(true);
    m_style[Strike]->setFont(strike);
    for (QToolButton* button : m_style)
        fontRow->addWidget(button);
    auto* line = new QFrame(text);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    fontRow->addWidget(line);
    m_alignment = new QButtonGroup(this);
    m_alignment->setExclusive(true);
    // The ids are the values stored in the clip's align field: 0 centre, 1 left, 2 right. Moving
    // an entry changes only the layout, but changing an id would change the meaning of stored
    // clips, and showAlignment() would have to follow.
    const struct
    {
        const char* name;
        const char* text;
        const char* tip;
        int id;
    } aligns[] = {
        {"buttonLeft", QT_TRANSLATE_NOOP("TextParametersWidget", "L"),
         QT_TRANSLATE_NOOP("TextParametersWidget", "align text left"), 1},
        {"buttonCenter", QT_TRANSLATE_NOOP("TextParametersWidget", "C"),
         QT_TRANSLATE_NOOP("TextParametersWidget", "align text center"), 0},
        {"buttonRight", QT_TRANSLATE_NOOP("TextParametersWidget", "R"),
         QT_TRANSLATE_NOOP("TextParametersWidget", "align text right"), 2},
    };
    for (const auto& a : aligns) {
        QToolButton* button = toolButton(text, a.name, a.text, a.tip);
        m_alignment->addButton(button, a.id);
        fontRow->addWidget(button);
    }
    grid->addLayout(fontRow, 0, 1);

    auto* label7 = new QLabel(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Text")), text);
    label7->setObjectName(QStringLiteral("label_7"));
    m_textEdit = new QTextEdit(text);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    // The clip stores plain text only, so pasted formatting is refused instead of being shown and
    // then lost.
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setTextColor(Qt::white);
    m_textEdit->document()->setDefaultStyleSheet(QStringLiteral("color: white; "));
    grid->addWidget(label7, 1, 0, Qt::AlignTop);
    grid->addWidget(m_textEdit, 1, 1);

    auto* label12 = new QLabel(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Scale")), text);
    label12->setObjectName(QStringLiteral("label_12"));
    grid->addWidget(label12, 2, 0);
    auto* label13 = new QLabel(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Text Size")), text);
    label13->setObjectName(QStringLiteral("label_13"));
    // Percent on the spin boxes, hundredths of a percent on the sliders.
    m_heightSlider = slider(text, "sliderTextHeight", 0, int(KX::TextClip::MaxHeight * 10000.0));
    // The clip holds factors: 0.5 is 50.0 on a spin box and 5000 on a slider. Both ranges come
    // from the same constants, so slider and spin box end at the same limits.
    m_heightSpin = spinBox(text, "doubleSpinBoxTextHeight", 0.0, KX::TextClip::MaxHeight * 100.0);
    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(label13);
    heightRow->addWidget(m_heightSlider, 1);
    heightRow->addWidget(m_heightSpin);
    grid->addLayout(heightRow, 3, 1);
    auto* label14 =
        new QLabel(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Character Spacing")), text);
    label14->setObjectName(QStringLiteral("label_14"));
    m_spacingSlider = slider(text, "sliderCharacterSpacing", int(KX::TextClip::MinSpacing * 10000.0),
                             int(KX::TextClip::MaxSpacing * 10000.0));
    m_spacingSpin = spinBox(text, "doubleSpinBoxCharacterSpacing", KX::TextClip::MinSpacing * 100.0,
                            KX::TextClip::MaxSpacing * 100.0);
    auto* spacingRow = new QHBoxLayout;
    spacingRow->addWidget(label14);
    spacingRow->addWidget(m_spacingSlider, 1);
    spacingRow->addWidget(m_spacingSpin);
    grid->addLayout(spacingRow, 4, 1);
    layout->addWidget(text, 1);

    auto* animation = new QGroupBox(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Animation")), this);
    animation->setObjectName(QStringLiteral("groupBox_2"));
    auto* animationGrid = new QGridLayout(animation);
    auto* labelMorph =
        new QLabel(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Transition")), animation);
    labelMorph->setObjectName(QStringLiteral("labelMorph"));
    m_morph = new QComboBox(animation);
    m_morph->setObjectName(QStringLiteral("comboBoxMorph"));
    m_morph->addItem(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "None")));
    m_morph->addItem(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Scroll")));
    m_morph->addItem(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Morph")));
    // A text clip stores no transition, so the list has nothing to change.
    m_morph->setEnabled(false);
    labelMorph->setEnabled(false);
    animationGrid->addWidget(labelMorph, 0, 1);
    animationGrid->addWidget(m_morph, 0, 2);
    animationGrid->addWidget(
        PanelForm::iconLabel(animation, QStringLiteral("label"), QStringLiteral(":/res/bus.svg")), 1, 0);
    auto* labelProjector = new QLabel(formText(QT_TRANSLATE_NOOP("TextParametersWidget", "Bus")), animation);
    labelProjector->setObjectName(QStringLiteral("labelProjector"));
    m_bus = new QComboBox(animation);
    m_bus->setObjectName(QStringLiteral("comboProjector"));
    PanelForm::compactCombo(m_bus);
    animationGrid->addWidget(labelProjector, 1, 1);
    animationGrid->addWidget(m_bus, 1, 2);
    animationGrid->setColumnStretch(2, 1);
    layout->addWidget(animation);

    m_font->setFontFilters(1);
    m_font->setFontLibrary(laserFontLibrary(false));
    QPalette palette = m_font->palette();
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    m_font->setPalette(palette);
    // The bus list takes the model together with its folder when the panel is filled: the
    // model's rows under no root are the document's sections, which a list must not lay out.

    connect(m_textEdit, &QTextEdit::textChanged, this, &TextParametersWidget::commentChanged);
    connect(m_bus, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextParametersWidget::projectorChanged);
    // idPressed comes from a press and not from setChecked(), so setItem() can check a button
    // without calling textAlign().
    connect(m_alignment, &QButtonGroup::idPressed, this, &TextParametersWidget::textAlign);
    connect(m_style[Underline], &QToolButton::toggled, this, &TextParametersWidget::textUnderline);
    connect(m_style[Italic], &QToolButton::toggled, this, &TextParametersWidget::textItalic);
    connect(m_style[Strike], &QToolButton::toggled, this, &TextParametersWidget::textStrike);
    connect(m_style[Bold], &QToolButton::toggled, this, &TextParametersWidget::textBold);
    // The sliders do not write the clip themselves: their handlers set the spin box, whose handler
    // writes and moves the slider to the rounded value. A slider dragged to 1234 asks for 12.34,
    // the spin box makes it 12.3, and textHeight() puts the slider at 1230.
    connect(m_heightSlider, &QSlider::valueChanged, this, &TextParametersWidget::sliderTextHeightChanged);
    connect(m_spacingSlider, &QSlider::valueChanged, this,
            &TextParametersWidget::sliderCharacterSpacingChanged);
    connect(m_spacingSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TextParametersWidget::textSpacing);
    connect(m_heightSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TextParametersWidget::textHeight);
    connect(m_font, &LaserFontComboBox::currentFontChanged, this, &TextParametersWidget::fontChanged);
    // A slider drag is one step from press to release; an undo or redo while it is held puts
    // the clip back and ends it.
    for (QSlider* slider : {m_heightSlider, m_spacingSlider}) {
        connect(slider, &QSlider::sliderPressed, this, [this] {
            // Typing that is still open becomes its own step first, so the copy made by the drag
            // holds the state just before the drag.
            commitPending();
            m_held.press(m_model.data(), [this] {
                // Only a clip still in the tree is put back.
                if (m_itemPresent && *m_itemPresent)
                    HeldEdit::restore(m_model.data(), m_item, m_pending);
                m_pending.reset();
            });
        });
        connect(slider, &QSlider::sliderReleased, this, [this] {
            // True means the drag ran to its end and is recorded. Otherwise an undo or redo has
            // ended it: nothing is recorded, and the panel is filled again to replace the dragged
            // values it may still show.
            if (m_held.release()) {
                commitPending();
                return;
            }
            m_pending.reset();
            refresh();
        });
    }
    m_textEdit->installEventFilter(this);
    watchRows(model);
    if (model) {
        // A held slider's drag is no typing: the undo closes it instead.
        model->addPendingEdit(this, [this] {
            if (!m_held.isHeld())
                commitPending();
        });
        // Reached only by an undo that did not commit first: the copy would lie about the
        // state before, so it is dropped rather than recorded inside the undo.
        connect(model, &ShowFileModel::undoExecuted, this, [this] {
            if (!m_held.isHeld())
                m_pending.reset();
        });
    }
}

// Events are only watched and then passed on, so the text box still does its own focus handling.
bool TextParametersWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the text box ends the typing.
    if (watched == m_textEdit && event->type() == QEvent::FocusOut)
        commitPending();
    return ParametersWidget::eventFilter(watched, event);
}

// Walks from the given row up through the parents, looking for the shown clip. The clip itself
// counts as inside. With no item set the answer is false, so every row change then counts as
// foreign.
bool TextParametersWidget::isInsideClip(const QModelIndex& parent) const
{
    const KX::ShowFileItem* item = m_model ? m_model->itemFromIndexOrNull(parent) : nullptr;
    for (; item; item = item->parent())
        if (item == m_item)
            return true;
    return false;
}

void TextParametersWidget::watchRows(ShowFileModel* model)
{
    if (!model)
        return;
    // Every regeneration replaces the rows of the clip's own drawing, which is no reason to fill
    // the panel again (that would end the pending text step and move the cursor). Other rows may
    // move the bus list by itself: it is held, and the panel filled again afterwards.
    const auto before = [this](const QModelIndex& parent) {
        if (isInsideClip(parent))
            return;
        // Changes can nest, so only the first one blocks the box and saves its earlier state. With
        // two nested changes the count runs 1, 2, 1, 0, and the box is released only at the end.
        if (m_foreignRowChanges++ == 0)
            m_busSignalsWereBlocked = m_bus->blockSignals(true);
    };
    const auto after = [this](const QModelIndex& parent) {
        // The zero test ignores an end whose start was not counted; a count below zero would keep
        // the next change from blocking the box.
        if (isInsideClip(parent) || m_foreignRowChanges == 0)
            return;
        if (--m_foreignRowChanges > 0)
            return;
        // The saved state is put back rather than false, so that a block set elsewhere stays in
        // force.
        m_bus->blockSignals(m_busSignalsWereBlocked);
        // Later: removed items are not deleted yet, and their links not cut.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Another change may have begun by the time this runs; its own end then queues the
                // next refresh. Refreshing also closes an open typing step, because setItem()
                // commits first.
                if (m_item && m_foreignRowChanges == 0)
                    refresh();
            },
            Qt::QueuedConnection);
    };
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, before);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, before);
    connect(model, &QAbstractItemModel::rowsInserted, this, after);
    connect(model, &QAbstractItemModel::rowsRemoved, this, after);
}

TextParametersWidget::~TextParametersWidget()
{
    m_textEdit->removeEventFilter(this);
    // The registered callback captures this panel, so the model must drop it before the panel is
    // gone.
    if (m_model)
        m_model->removePendingEdit(this);
    // The window may close after the document went; only a clip still in the tree is recorded.
    if (m_pending && m_model && m_itemPresent && *m_itemPresent)
        commitPending();
}

// Uses no state of the panel and ignores a null clip.
void TextParametersWidget::buildTextPaths(KX::TextClip* clip, bool builtInFontsOnly)
{
    if (clip)
        buildTextClipPaths(*clip, laserFontLibrary(builtInFontsOnly));
}

// Null both for no item and for an item of another kind; the handlers rely on this to do nothing
// in either case.
KX::TextClip* TextParametersWidget::clip() const
{
    return dynamic_cast<KX::TextClip*>(m_item);
}

QToolButton* TextParametersWidget::alignButton(int id) const
{
    return qobject_cast<QToolButton*>(m_alignment->button(id));
}

// Turns the open copy into one undo step. The copy is dropped even when nothing was recorded, so
// that no later edit joins an outdated one. Without a model there is no presence token, and the
// change stays in the clip unrecorded.
void TextParametersWidget::commitPending()
{
    // Only a clip still in the tree is recorded.
    if (m_pending && m_item && m_itemPresent && *m_itemPresent)
        commitChange(m_model.data(), m_pending, m_item, tr("Change text clip"));
    m_pending.reset();
}

// Applies a change without an undo step, which edit() adds around it. The lock covers only the
// change itself: the notification and the path building run after it is released.
template <class Change> void TextParametersWidget::write(Change change)
{
    KX::TextClip* text = clip();
    if (!text)
        return;
    {
        KX::ShowFileItem::WriteLocker lock(text);
        change(*text);
    }
    text->changed();
    buildTextPaths(text, false);
}

template <class Change> void TextParametersWidget::edit(bool lasting, Change change)
{
    KX::TextClip* text = clip();
    // A held slider whose drag an undo ended changes nothing until its release.
    if (m_updating || !text || m_held.isClosed())
        return;
    // The window's refresh inside the write must not fill the panel over the edit.
    UpdatingScope updating(m_updating);
    const bool open = m_pending != nullptr;
    if (!open) {
        // The clone must be taken before write(), as it is the state an undo returns to. The token
        // later tells whether the clip is still in the tree.
        m_pending.reset(text->clone());
        m_itemPresent = m_model ? m_model->presenceToken(text) : nullptr;
    }
    write(change);
    // A change inside an edit under way joins its step; any other is a step of its own.
    if (!open && !lasting)
        commitPending();
}

void TextParametersWidget::commentChanged()
{
    KX::TextClip* text = clip();
    if (m_updating || !text)
        return;
    const std::string typed = m_textEdit->toPlainText().toStdString();
    // textChanged also comes for pure formatting, such as a new colour or alignment, which must
    // not open a step.
    if (typed == text->text)
        return;
    edit(true, [&typed](KX::TextClip& c) { c.text = typed; });
}

// Changes only the preview, not the clip. The default font is copied and given a new family, so
// its size and styles carry over.
void TextParametersWidget::showFont(const QString& family, bool laserFont)
{
    // Laser fonts have no system outline: the text shows in a plain face, in yellow.
    QFont font = m_textEdit->document()->defaultFont();
    font.setFamily(laserFont ? QStringLiteral("Arial") : family);
    m_textEdit->document()->setDefaultFont(font);
    m_laserPreview = laserFont;
    colourText();
}

void TextParametersWidget::colourText()
{
    showFontTextColours(m_textEdit, m_laserPreview);
}

void TextParametersWidget::enableSystemStyles(bool on)
{
    // Italic is left out because it stays available for laser fonts. Switching back to a system
    // font enables the three buttons but does not check them again.
    for (Style style : {Underline, Strike, Bold}) {
        if (!on)
            m_style[style]->setChecked(false);
        m_style[style]->setEnabled(on);
    }
}

void TextParametersWidget::fontChanged(const QString& name, bool laserFont)
{
    if (m_updating || !clip())
        return;
    showFont(name, laserFont);
    const std::string family = name.toStdString();
    // Laser fonts have no system styles: they go in the same step.
    edit(false, [&](KX::TextClip& c) {
        c.fontName = family;
        c.laserFont = laserFont;
        if (laserFont)
            c.underline = c.strike = c.bold = false;
    });
    // The preview follows the clip: the three styles just cleared go off here too, while italic
    // stays.
    if (laserFont) {
        QFont font = m_textEdit->document()->defaultFont();
        font.setUnderline(false);
        font.setStrikeOut(false);
        font.setWeight(50);
        m_textEdit->document()->setDefaultFont(font);
    }
    // Unchecking the boxes reaches their handlers, which find the styles already off.
    enableSystemStyles(!laserFont);
}

// One routine serves the four style buttons; the member pointer selects the clip field to write.
// The equality test also stops signals raised by code, such as the unchecking in
// enableSystemStyles() once the flags are cleared.
void TextParametersWidget::setStyle(bool KX::TextClip::*field, bool b)
{
    KX::TextClip* text = clip();
    if (m_updating || !text || text->*field == b)
        return;
    QFont font = m_textEdit->document()->defaultFont();
    if (field == &KX::TextClip::underline)
        font.setUnderline(b);
    else if (field == &KX::TextClip::italic)
        font.setItalic(b);
    else if (field == &KX::TextClip::strike)
        font.setStrikeOut(b);
    else
        font.setWeight(b ? 75 : 50);
    m_textEdit->document()->setDefaultFont(font);
    edit(false, [field, b](KX::TextClip& c) { c.*field = b; });
}

void TextParametersWidget::textUnderline(bool b)
{
    setStyle(&KX::TextClip::underline, b);
}

void TextParametersWidget::textItalic(bool b)
{
    setStyle(&KX::TextClip::italic, b);
}

void TextParametersWidget::textStrike(bool b)
{
    setStyle(&KX::TextClip::strike, b);
}

void TextParametersWidget::textBold(bool b)
{
    setStyle(&KX::TextClip::bold, b);
}

void TextParametersWidget::showAlignment(int a)
{
    // Values other than 1 and 2 show as centred. AlignAbsolute keeps left and right physical,
    // where Qt would otherwise mirror them for right-to-left text.
    const Qt::Alignment alignment = a == 1   ? Qt::AlignLeft | Qt::AlignAbsolute
                                    : a == 2 ? Qt::AlignRight | Qt::AlignAbsolute
                                             : Qt::AlignHCenter;
    // The whole text takes the alignment, not only the paragraph at the cursor.
    QTextCursor cursor = m_textEdit->textCursor();
    m_textEdit->selectAll();
    m_textEdit->setAlignment(alignment);
    // selectAll() replaced the selection; the saved cursor brings back the user's position.
    m_textEdit->setTextCursor(cursor);
}

void TextParametersWidget::textAlign(int a)
{
    KX::TextClip* text = clip();
    // Pressing the button of the alignment already stored makes no step.
    if (m_updating || !text || text->align == a)
        return;
    showAlignment(a);
    edit(false, [a](KX::TextClip& c) { c.align = a; });
}

void TextParametersWidget::textHeight(double height)
{
    // Truncation can leave the slider one low: 4.1 may give 409. The slider then sends 4.09 back,
    // which the spin box rounds to 4.1 again, so the pair settles without a second change.
    m_heightSlider->setValue(static_cast<int>(100.0 * height));
    // The spin box keeps one decimal: filling it must not round the stored size.
    edit(m_heightSlider->isSliderDown(), [height](KX::TextClip& c) { c.height = height * 0.01; });
}

void TextParametersWidget::textSpacing(double spacing)
{
    m_spacingSlider->setValue(static_cast<int>(100.0 * spacing));
    // Only a held slider leaves the step open; a spin box entry or a slider key press is a step of
    // its own unless one is already open.
    edit(m_spacingSlider->isSliderDown(), [spacing](KX::TextClip& c) { c.spacing = spacing * 0.01; });
}

void TextParametersWidget::sliderTextHeightChanged(int v)
{
    // The spin box signals only when its rounded value differs, so slider moves within the same
    // tenth of a percent do not write the clip.
    m_heightSpin->setValue(v * 0.01);
}

void TextParametersWidget::sliderCharacterSpacingChanged(int v)
{
    m_spacingSpin->setValue(v * 0.01);
}

void TextParametersWidget::projectorChanged(int index)
{
    KX::TextClip* text = clip();
    if (m_updating || !text)
        return;
    auto* bus = dynamic_cast<KX::ProjectionBus*>(ShowItemCombo::itemAt(m_bus, m_model, index));
    // A row of -1 gives no item and ends here too; choosing the current bus again makes no step.
    if (!bus || bus == text->bus())
        return;
    // Open typing is closed first. Otherwise its copy would predate the bus change, and undoing
    // the typing would take the bus back as well.
    commitPending();
    std::unique_ptr<KX::ShowFileItem> copy(text->clone());
    {
        UpdatingScope updating(m_updating);
        KX::ShowFileItem::WriteLocker lock(text);
        text->setBus(bus);
    }
    commitChange(m_model.data(), copy, text,
                 tr("Set Bus of Text Clip to %1").arg(QString::fromStdString(bus->name())));
}

void TextParametersWidget::setItem(KX::ShowFileItem* item)
{
    if (m_updating)
        return;
    // Must come before m_item changes, since the open copy belongs to the clip shown so far.
    commitPending();
    m_item = item;
    KX::TextClip* text = clip();
    // An item of another kind is kept in m_item but leaves the fields as they were; clip() then
    // blocks any edit.
    if (!text)
        return;
    UpdatingScope updating(m_updating);
    showAlignment(text->align);
    // A stored value without a button leaves the checked button as it was, although the text shows
    // centred.
    if (QAbstractButton* button = m_alignment->button(text->align))
        button->setChecked(true);
    // A change of font reaches fontChanged, which writes the font back.
    const QString family = QString::fromStdString(text->fontName);
    const bool laserFont = text->laserFont;
    const bool bold = text->bold, italic = text->italic, underline = text->underline, strike = text->strike;
    m_font->setCurrentFont(family, laserFont);
    showFont(family, laserFont);
    QFont font = m_textEdit->document()->defaultFont();
    // The preview size is fixed; the clip's height shows only on its slider and spin box.
    font.setPointSize(25);
    font.setUnderline(underline);
    font.setItalic(italic);
    font.setStrikeOut(strike);
    font.setWeight(bold ? 75 : 50);
    m_textEdit->document()->setDefaultFont(font);
    m_style[Italic]->setChecked(italic);
    // A system style stored together with a laser font stays in the clip, but its button shows as
    // off.
    m_style[Underline]->setChecked(underline && !laserFont);
    m_style[Bold]->setChecked(bold && !laserFont);
    m_style[Strike]->setChecked(strike && !laserFont);
    enableSystemStyles(!laserFont);
    m_textEdit->setPlainText(QString::fromStdString(text->text));
    // setPlainText() has replaced the text, so the colours applied by showFont() have to be put on
    // again.
    colourText();
    KX::ShowFileItem* busses = KX::lookupFolder(text, KX::TypeId::Show, KX::TypeId::ProjectionBusses);
    ShowItemCombo::setFolder(m_bus, m_model, busses);
    ShowItemCombo::showItem(m_bus, m_model, text->bus());
    // setFolder() leaves the box as it is when the folder or the model is null; this line also
    // disables it when there is no folder.
    m_bus->setEnabled(busses && busses->childCount() > 0);
    // A stored height of 0.12345 shows as 12.3 % yet stays 0.12345 in the clip, because edit()
    // refuses to write while m_updating is set.
    const double height = text->height * 100.0, spacing = text->spacing * 100.0;
    FieldRefresh::setValue(m_heightSpin, height);
    FieldRefresh::setValue(m_spacingSpin, spacing);
}

void TextParametersWidget::refresh()
{
    if (!m_updating)
        setItem(m_item);
}

// The fields show values stored in the clip, which do not depend on the playhead, so there is
// nothing to update.
void TextParametersWidget::playheadChanged() {}

} // namespace TimeLine
