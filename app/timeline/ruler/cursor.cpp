#include "app/timeline/ruler/cursor.h"

#include "app/showtree/showfileitempainter.h"
#include "app/timeline/ruler/rulerhost.h"
#include "app/timeline/timeaxis.h"
#include "engine/geometry/frames/frame.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

namespace TimeLine {

namespace {
// The line sits this far right of the widget's left edge.
constexpr int kLineX = 5;
} // namespace

Cursor::Cursor(RulerHost* view, QWidget* parent, bool isLoopStart, bool isLoopEnd)
    : QWidget(parent), m_view(view), m_isLoopStart(isLoopStart), m_isLoopEnd(isLoopEnd)
{
    updateWidth();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StaticContents);
}

void Cursor::updateWidth()
{
    setFixedWidth((m_view ? m_view->rowHeight() : 0) + 11);
}

void Cursor::moveTo(int x)
{
    move(x - kLineX, y());
}

void Cursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (parentWidget()) {
        const QRect c = parentWidget()->contentsRect();
        painter.setClipRect(QRect(mapFromParent(c.topLeft()), c.size()));
    }
    const QRect r = contentsRect();
    QColor brush = Qt::blue;
    QColor pen = Qt::white;
    if (m_isLoopStart)
        brush = pen = Qt::green;
    else if (m_isLoopEnd)
        brush = pen = Qt::red;
    painter.setBrush(brush);
    painter.setPen(pen);
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(5, 5), QPoint(10, 0)}));
    if (!isPlayhead())
        painter.setPen(QPen(pen, 0, Qt::DashLine));
    painter.drawLine(kLineX, 0, kLineX, r.bottom() - r.top());
    if (isPlayhead())
        paintPreviews(painter, kLineX);
}

void Cursor::paintPreviews(QPainter& painter, int lineX)
{
    if (!m_view)
        return;
    const int contentsLeft = parentWidget() ? parentWidget()->contentsRect().left() : 0;
    const int p = x() + lineX + m_view->horizontalScrollValue() - contentsLeft;
    const int rowHeight = m_view->rowHeight();
    const KX::RenderSettings settings;
    KX::RenderContext context;
    context.bus = m_view->currentBus();
    ShowFileItemPainter framePainter;
    for (int i = 0; i < m_view->rowCount(); ++i) {
        KX::Track* track = m_view->trackAtRow(i);
        if (!track || !m_view->hasItemAt(i, p))
            continue;
        // The track composited with the tracks after it in its group; a track of an older file
        // that sits right under the act has no group and shows alone.
        const auto* group = dynamic_cast<const KX::TrackGroup*>(track->parent());
        const int64_t t = m_view->timeAxis().pixelToTime(p + 1);
        KX::Frame frame;
        const bool drawn = group ? group->renderUpTo(track, frame, t, settings, context)
                                 : track->renderAt(frame, t, settings, context);
        if (!drawn)
            continue;
        const int y0 = i * (rowHeight + 1) + 21 - m_view->verticalScrollValue();
        painter.fillRect(QRect(QPoint(6, y0), QPoint(rowHeight + 3, y0 + rowHeight - 3)),
                         QColor(0, 0, 0, 128));
        painter.save();
        framePainter.paintItem(&frame, &painter,
                               QRect(QPoint(7, y0 + 1), QPoint(rowHeight + 3, y0 + rowHeight - 3)), 0);
        painter.restore();
    }
}

} // namespace TimeLine
