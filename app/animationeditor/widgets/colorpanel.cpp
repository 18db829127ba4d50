/*
 * Shows a named colour and lets the user rename, drag, invert or re-choose it. Painting, renaming
 * and dragging work on the widget's own palette colour; inverting and the colour dialog start from
 * the host's current colour and hand the result to the host's triangle, so the widget shows a new
 * colour once setColor is called. Without a host it still paints, renames and drags, but both menu
 * actions return at once. The dialog also writes edited custom colours back to the shown palette
 * through the model.
 */
#include "app/animationeditor/widgets/colorpanel.h"

#include "app/animationeditor/widgets/colorpanelhost.h"
#include "app/animationeditor/widgets/qtcolortriangle.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace AnimationEditor {

namespace {

QColor argbColor(uint32_t argb)
{
    return QColor::fromRgba(argb);
}

// Black text on colours with a bright channel, white on dark ones.
QColor textColorFor(uint32_t argb)
{
    // The alpha byte is left out. 0xFF0000FF has a largest channel of 255 and gets black text,
    // 0xFF7F7F7F has 127 and gets white.
    const int largest = std::max({int((argb >> 16) & 0xff), int((argb >> 8) & 0xff), int(argb & 0xff)});
    return largest >= 128 ? Qt::black : Qt::white;
}

} // namespace

ColorPanel::ColorPanel(QWidget* parent) : QFrame(parent), color(0xFF000000u), checkerboard(300, 300)
{
    checkerboard.fill(Qt::black);
    QPainter p(&checkerboard);
    // Two white 5 by 5 squares on the diagonal of each 10 by 10 cell, over the black fill, make
    // the pattern.
    for (int x = 0; x < 300; x += 10) {
        for (int y = 0; y < 300; y += 10) {
            p.fillRect(x, y, 5, 5, Qt::white);
            p.fillRect(x + 5, y + 5, 5, 5, Qt::white);
        }
    }
}

ColorPanel::~ColorPanel() = default;

void ColorPanel::setColor(const KX::PaletteColor& entry)
{
    // Must come before the name changes: an editor left open would later commit its text as the
    // name of the new colour.
    closeNameEditor();
    color.setColor(entry.color());
    color.setName(entry.name());
    const QColor c = argbColor(entry.color());
    // arg() fills the lowest numbered marker still present, so numbering from %2 puts red, green
    // and blue in their places.
    setToolTip(tr("Color: R%2 G%3 B%4").arg(c.red()).arg(c.green()).arg(c.blue()));
    update();
}

bool ColorPanel::isEdited() const
{
    if (!panelHost)
        return false;
    return isAccentPanel ? panelHost->applyToAccents() : panelHost->applyToPaths();
}

uint32_t ColorPanel::baseColor() const
{
    if (!panelHost)
        return color.color();
    // With a host this is the host's colour, which can differ from the copy held in this panel.
    return isAccentPanel ? panelHost->accentColor() : panelHost->pathColor();
}

// --- Painting -------------------------------------------------------------------------------

void ColorPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect r = contentsRect();
    const uint32_t argb = color.color();
    QPainter p(this);
    p.setClipRect(r);
    // The fill below blends with what is already there, so the pattern shows through only at an
    // alpha under 255.
    if ((argb >> 24) < 255)
        p.drawPixmap(r.topLeft(), checkerboard);
    p.fillRect(r, argbColor(argb));
    if (isEdited()) {
        const QRect f = r.adjusted(1, 1, -1, -1);
        p.setBrush(Qt::NoBrush);
        // A solid black frame with white dots over it stays visible on light and dark colours
        // alike.
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawRect(f);
        p.setPen(QPen(Qt::white, 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawRect(f);
    }
    p.setPen(textColorFor(argb));
    p.drawText(QRectF(r.x() + 3, r.y() + 1, r.width() - 5, r.height() - 3),
               QStringLiteral("%1").arg(QString::fromStdString(color.name())), QTextOption());
}

// --- Mouse ----------------------------------------------------------------------------------

void ColorPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (panelHost)
            panelHost->setEditAccentColor(isAccentPanel);
        // mouseMoveEvent measures the drag distance from here.
        pressPosition = event->pos();
        update();
    } else if (event->button() == Qt::RightButton) {
        // exec() returns when the menu closes, and the menu is then deleted at the end of this
        // block.
        const std::unique_ptr<QMenu> menu = createContextMenu();
        menu->exec(event->globalPos());
    }
}

void ColorPanel::mouseDoubleClickEvent(QMouseEvent*)
{
    closeNameEditor();
    nameEditor = new QLineEdit(this);
    nameEditor->setGeometry(contentsRect());
    nameEditor->setFrame(false);
    // close() also deletes the editor, so closeNameEditor needs no delete of its own.
    nameEditor->setAttribute(Qt::WA_DeleteOnClose);
    nameEditor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nameEditor->setText(QString::fromStdString(color.name()));
    QPalette pal = nameEditor->palette();
    const QColor text = textColorFor(color.color());
    // Set for the three groups so that the colours stay the same when the window loses activation.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, argbColor(color.color()));
        pal.setColor(group, QPalette::Text, text);
    }
    nameEditor->setPalette(pal);
    // The program's style sheet would paint over the palette.
    nameEditor->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: none; }")
                                  .arg(argbColor(color.color()).name(QColor::HexArgb), text.name()));
    nameEditor->show();
    nameEditor->setFocus();
    // editingFinished comes on Return and on loss of focus, so clicking elsewhere commits the name
    // too.
    connect(nameEditor, &QLineEdit::editingFinished, this, &ColorPanel::commitAndCloseEditor);
}

void ColorPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // A small jitter during a click must not start a drag.
    if ((event->pos() - pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    runDrag(createDragData());
}

QMimeData* ColorPanel::createDragData() const
{
    // The cast is needed because the serializers take non-const item pointers.
    const std::vector<KX::ShowFileItem*> items{const_cast<KX::PaletteColor*>(&color)};
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(ShowFileItemMimeData::ItemsFormat), ShowFileModel::serializeItems(items));
    data->setData(QString::fromLatin1(ShowFileItemMimeData::IdsFormat), ShowFileModel::serializeItemTypes(items));
    ShowFileItemMimeData::setColorFromItem(data, &color);
    return data;
}

void ColorPanel::runDrag(QMimeData* data)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // QDrag owns the payload from setMimeData on. With copy as the sole action offered, a target
    // cannot ask for a move.
    drag->exec(Qt::CopyAction);
}

// --- Name editor ----------------------------------------------------------------------------

void ColorPanel::commitAndCloseEditor()
{
    if (!nameEditor)
        return;
    // Read before closing, since closing deletes the editor. Trimming below serves the '#' test
    // alone: the name is stored with its spaces.
    const QString text = nameEditor->text();
    closeNameEditor();
    // Names starting with '#' stand for index references: the old name stays.
    if (!text.trimmed().startsWith(QLatin1Char('#')))
        color.setName(text.toUtf8().toStdString());
    update();
}

void ColorPanel::closeNameEditor()
{
    if (!nameEditor)
        return;
    QLineEdit* editor = nameEditor;
    // Cleared before close(), so code reached while the editor closes already sees no open editor.
    nameEditor = nullptr;
    // Closing moves the focus away, which would commit the text.
    disconnect(editor, nullptr, this, nullptr);
    editor->close();
}

// --- Menu -----------------------------------------------------------------------------------

std::unique_ptr<QMenu> ColorPanel::createContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    connect(menu->addAction(tr("Invert Color")), &QAction::triggered, this, &ColorPanel::invertColor);
    connect(menu->addAction(tr("Color Dialog...")), &QAction::triggered, this, &ColorPanel::colorDialog);
    return menu;
}

void ColorPanel::invertColor()
{
    if (!panelHost || !panelHost->colorTriangle())
        return;
    const QColor base = argbColor(baseColor());
    // R16 G32 B48 becomes R239 G223 B207; alpha is kept.
    panelHost->colorTriangle()->setColor(QColor(255 - base.red(), 255 - base.green(), 255 - base.blue(), base.alpha()));
}

void ColorPanel::colorDialog()
{
    if (!panelHost)
        return;
    ShowFileModel* model = panelHost->showModel();
    const int customCount = QColorDialog::customCount();
    auto entryAt = [](KX::ShowFileItem* palette, int i) -> KX::PaletteColor* {
        // Null for an index past the end as well as for a child that is not a palette colour.
        if (!palette || i < 0 || unsigned(i) >= palette->childCount())
            return nullptr;
        return dynamic_cast<KX::PaletteColor*>(palette->child(unsigned(i)));
    };
    // The custom colours are loaded as they were shown, so that only the user's edits count.
    std::vector<QColor> loaded(size_t(std::max(0, customCount)));
    if (KX::ShowFileItem* palette = panelHost->shownPalette()) {
        for (int i = 0; i < customCount; ++i) {
            KX::PaletteColor* entry = entryAt(palette, i);
            QColorDialog::setCustomColor(i, entry ? argbColor(entry->color()) : QColor(Qt::black));
            // Read back from the dialog rather than taken from the entry, so the later comparison
            // is between two values the dialog itself returned.
            loaded[size_t(i)] = QColorDialog::customColor(i);
        }
    }
    const QColor base = argbColor(baseColor());
    const QColor chosen = model ? model->prompt()->chooseColor(base) : QColorDialog::getColor(base, this);
    // An invalid colour means the dialog was cancelled; edits to custom colours are then not
    // written to the palette either.
    if (!chosen.isValid())
        return;
    if (QtColorTriangle* triangle = panelHost->colorTriangle())
        triangle->setColor(chosen);
    // Asked for again, as the palette shown may have changed while the dialog was open.
    KX::ShowFileItem* palette = panelHost->shownPalette();
    if (!palette || !model)
        return;
    for (int i = 0; i < customCount; ++i) {
        KX::PaletteColor* entry = entryAt(palette, i);
        if (!entry)
            break;
        const QColor custom = QColorDialog::customColor(i);
        // Skips a colour that already equals its entry and one the user left as loaded, so neither
        // adds an undo step.
        if (custom.rgba() == entry->color() || (size_t(i) < loaded.size() && custom == loaded[size_t(i)]))
            continue;
        // The change goes into a clone passed to the model; the entry itself is not written here.
        KX::ShowFileItem* copy = entry->clone();
        if (auto* changed = dynamic_cast<KX::PaletteColor*>(copy))
            changed->setColor(custom.rgba());
        model->modifyItem(entry, copy, true, tr("Change Palette Color"));
    }
}

} // namespace AnimationEditor
