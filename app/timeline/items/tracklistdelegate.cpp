/*
 * Draws the track headers and renames tracks in place. The entry points that need a track look it
 * up by row number in the items view, so a row without a track paints nothing and takes no new
 * name. Painting and editor placement both build the outline levels by climbing the show tree's
 * parents, which keeps the editor just behind the painted outline number. An edit ends in
 * commitAndCloseEditor, whose commitData signal makes the view call setModelData, and that writes
 * the name through the show tree model.
 */
#include "app/timeline/items/tracklistdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/model/timeline/track.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace TimeLine {

namespace {
// Pixels per nesting level.
constexpr int kIndent = 10;
// However deep the nesting, this much of the row stays for the name.
constexpr int kMinNameWidth = 40;
} // namespace

TrackListDelegate::TrackListDelegate(QObject* parent, TimeLineScroll* timeLineScroll)
    : QStyledItemDelegate(parent), timeLineScroll(timeLineScroll)
{
}

// --- Outline ----------------------------------------------------------------------------------

std::vector<TrackListDelegate::OutlineLevel>
TrackListDelegate::outlineLevels(const KX::ShowFileItem* track, const KX::ShowFileItem* outermost)
{
    // A track that is second of two children, in a group that is first of three under `outermost`,
    // gives {2, false, true} and then {1, false, false}.
    std::vector<OutlineLevel> levels;
    bool first = true, last = true;
    for (const KX::ShowFileItem* item = track; item && item != outermost; item = item->parent()) {
        const KX::ShowFileItem* parent = item->parent();
        if (!parent)
            break;
        // Both flags accumulate on the way out: once a level is not first (or last), no outer
        // level can be. An outer frame therefore closes only in the row where its whole group
        // begins or ends.
        first = first && item->index() == 0;
        last = last && item->index() + 1 == parent->childCount();
        levels.push_back({int(item->index()) + 1, first, last});
    }
    return levels;
}

QString TrackListDelegate::outlinePrefix(const std::vector<OutlineLevel>& levels)
{
    QString prefix;
    // The levels are stored innermost first, so they are read backwards: numbers 2 and then 1
    // become "1.2. ".
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        prefix += QString::number(it->number) + QLatin1Char('.');
    return prefix + QLatin1Char(' ');
}

const KX::ShowFileItem* TrackListDelegate::outermostGroup() const
{
    const KX::ShowFileItem* act = viewRootItem(timeLineScroll);
    // With a null result outlineLevels climbs until it meets an item without parent, which adds no
    // level itself.
    return act ? act->child(0) : nullptr;
}

int TrackListDelegate::textIndent(int levels, int rowWidth)
{
    // In a row 100 wide the limit is 100 - 3 - 40 = 57, so three levels indent by 30 and seven by
    // 57 instead of 70. A row narrower than 43 gets no indent.
    return std::min(kIndent * levels, std::max(0, rowWidth - 3 - kMinNameWidth));
}

// --- Painting ---------------------------------------------------------------------------------

void TrackListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const KX::Track* track = timeLineScroll ? timeLineScroll->trackAtRow(index.row()) : nullptr;
    if (!track)
        return;
    const QRect& r = option.rect;
    const int trackHeight = timeLineScroll->rowHeight();
    const QColor band =
        (option.state & QStyle::State_Selected) ? QColor(255, 131, 36, 128) : QColor(200, 200, 200, 40);
    // Strongest a fifth of the way down each row.
    QLinearGradient gradient(r.left(), r.top(), r.left(), r.top() + trackHeight + 1);
    gradient.setColorAt(0.0, QColor(150, 150, 150, 0));
    gradient.setColorAt(0.2, band);
    gradient.setColorAt(1.0, QColor(150, 150, 150, 0));
    gradient.setSpread(QGradient::RepeatSpread);
    const QBrush brush(gradient);

    painter->save();
    // The frames below reach past the row on purpose; without the clip they would paint over
    // neighbouring headers.
    painter->setClipRect(r);
    const std::vector<OutlineLevel> levels = outlineLevels(track, outermostGroup());
    const int n = int(levels.size());
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Clipped to the row, each level's frame shows its left edge, and its rounded corners in the
    // group's first and last rows: the rows of one group join into one frame.
    for (int i = 0; i < n; ++i) {
        // Outermost level first, so that each inner frame is drawn over the one around it, 10
        // pixels further right.
        const OutlineLevel& level = levels[size_t(n - 1 - i)];
        const int g = kIndent * i;
        // The corner radius is 10, so an edge moved 20 or 22 pixels outside the row takes its
        // corners out of the clip and leaves straight sides. The right edge is pushed out in every
        // row.
        const QRect frame(QPoint(r.left() + g, r.top() + (level.first ? -1 : -22)),
                          QPoint(r.right() + g + 20, r.bottom() + (level.last ? -1 : 20)));
        painter->setBrush(brush);
        painter->drawRoundedRect(QRectF(frame), 10, 10, Qt::AbsoluteSize);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(
            QPen(QBrush(QColor(127, 127, 127, 255)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Between sibling tracks of the innermost group.
        if (i == n - 1 && !level.last)
            painter->drawLine(frame.left(), r.bottom(), frame.right(), r.bottom());
    }
    const QString text = outlinePrefix(levels) + QString::fromStdString(track->name());
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::white);
    // The 3 pixels of padding are the same 3 that textIndent subtracts from the row width; change
    // both together.
    const int x = r.left() + textIndent(n, r.width()) + 3;
    painter->drawText(QRectF(x, r.top() + 5, r.right() + 6 - x, r.height()), text, QTextOption());
    painter->restore();
}

QSize TrackListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The extra pixel matches the gradient's length in paint, so the shading spans exactly one
    // row. Without a view, 40 stands in for the track height.
    return QSize(100, (timeLineScroll ? timeLineScroll->rowHeight() : 40) + 1);
}

// --- Renaming ---------------------------------------------------------------------------------

QWidget* TrackListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setStyleSheet(
        QStringLiteral("background: #111111; border: 1px solid #888888; border-radius=2px;"));
    // QLineEdit emits editingFinished on Return or Enter and also when it loses focus, so clicking
    // elsewhere commits the name too.
    connect(editor, &QLineEdit::editingFinished, this, &TrackListDelegate::commitAndCloseEditor);
    return editor;
}

void TrackListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const KX::Track* track = timeLineScroll ? timeLineScroll->trackAtRow(index.row()) : nullptr;
    const std::vector<OutlineLevel> levels =
        track ? outlineLevels(track, outermostGroup()) : std::vector<OutlineLevel>();
    // The prefix is measured in the font of the editor's parent, because the number in front of
    // the editor is painted on the list and not by the editor.
    const QWidget* font = editor->parentWidget() ? editor->parentWidget() : editor;
    const int w = QFontMetrics(font->font()).horizontalAdvance(outlinePrefix(levels));
    const QRect& r = option.rect;
    // With two levels in a row 100 wide and a prefix 25 pixels wide, the left edge lies 25 + 20 -
    // 1 = 44 pixels into the row.
    editor->setGeometry(
        QRect(QPoint(r.left() + w + textIndent(int(levels.size()), r.width()) - 1, r.top() + 2),
              QPoint(r.right(), r.bottom() + 5)));
    // Overrides the height of the rectangle just set; only its position and width remain.
    editor->setFixedHeight(20);
}

void TrackListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    const KX::Track* track = timeLineScroll ? timeLineScroll->trackAtRow(index.row()) : nullptr;
    if (line && track)
        FieldRefresh::setText(line, QString::fromStdString(track->name()));
}

void TrackListDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    KX::Track* track = timeLineScroll ? timeLineScroll->trackAtRow(index.row()) : nullptr;
    ShowFileModel* model = timeLineScroll ? timeLineScroll->showModel() : nullptr;
    // The track is looked up again at commit time, so text typed for a row that has since lost its
    // track is dropped.
    if (line && track && model)
        model->setData(model->indexOfItem(track), QVariant(line->text()), Qt::EditRole);
}

bool TrackListDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(object)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver the key to the editor as an ordinary key
            // press, which then passes through the base class's filter below.
            event->accept();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void TrackListDelegate::commitAndCloseEditor()
{
    // sender() is set only while a signal is being delivered, so a direct call to this slot does
    // nothing.
    auto* editor = qobject_cast<QLineEdit*>(sender());
    if (!editor)
        return;
    // The commit has to precede the close, since the view reads the text from the editor and may
    // dispose of it once it is closed.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace TimeLine
