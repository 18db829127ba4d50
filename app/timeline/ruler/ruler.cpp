#include "app/timeline/ruler/ruler.h"

#include "app/timeline/ruler/timeaxisview.h"
#include "engine/io/tctime.h"
#include "engine/output/playback/transportclock.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace TimeLine {

namespace {

// Milliseconds: the tick and label intervals for more than `above` milliseconds per 5 pixels.
struct SpacingRow
{
    double above;
    int64_t tick;
    int64_t label;
};
constexpr SpacingRow kSpacing[] = {
    {1800000, 3600000, 86400000}, {600000, 1800000, 43200000}, {300000, 600000, 21600000},
    {60000, 300000, 7200000},     {30000, 60000, 1800000},     {10000, 30000, 600000},
    {5000, 10000, 300000},        {2000, 5000, 120000},        {1000, 2000, 60000},
    {500, 1000, 30000},           {200, 500, 10000},           {100, 200, 5000},
    {50, 100, 2000},              {20, 50, 1000},              {10, 20, 500},
    {5, 10, 200},                 {2, 5, 100},                 {1, 2, 50},
};

enum class Tint { Grey, White, Red };
struct StyleRow
{
    int64_t divisor;
    Tint tint;
    int length; // 0: two thirds of the band
};
// Sub-second ticks grow in grey, whole seconds restart short in white, whole minutes are red.
constexpr StyleRow kStyles[] = {
    {1, Tint::Grey, 3},        {2, Tint::Grey, 5},        {5, Tint::Grey, 7},
    {10, Tint::Grey, 9},       {20, Tint::Grey, 11},      {50, Tint::Grey, 13},
    {100, Tint::Grey, 15},     {200, Tint::Grey, 17},     {500, Tint::Grey, 19},
    {1000, Tint::White, 5},    {2000, Tint::White, 7},    {5000, Tint::White, 9},
    {10000, Tint::White, 11},  {30000, Tint::White, 13},  {60000, Tint::Red, 0},
    {300000, Tint::Red, 0},    {600000, Tint::Red, 0},    {3600000, Tint::Red, 0},
};

// Floor division for the negative times a scrolled-back axis may give.
int64_t floorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t ceilDiv(int64_t a, int64_t b)
{
    return -floorDiv(-a, b);
}

} // namespace

Ruler::Ruler(TimeAxisView* view, QWidget* parent) : QFrame(parent), m_view(view)
{
    setFixedHeight(20);
    setFrameShape(QFrame::NoFrame);
    setLineWidth(0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

Ruler::Spacing Ruler::spacingFor(double millisecondsPer5Pixels)
{
    for (const SpacingRow& row : kSpacing)
        if (millisecondsPer5Pixels > row.above)
            return {row.tick, row.label};
    return {1, 20};
}

Ruler::TickStyle Ruler::tickStyle(int64_t m, int bandHeight)
{
    const StyleRow* chosen = &kStyles[0];
    for (const StyleRow& row : kStyles)
        if (m % row.divisor == 0)
            chosen = &row;
    QColor colour;
    switch (chosen->tint) {
    case Tint::Grey: colour = QColor(128, 128, 128); break;
    case Tint::White: colour = QColor(255, 255, 255); break;
    case Tint::Red: colour = QColor(255, 0, 0); break;
    }
    return {colour, chosen->length ? chosen->length : bandHeight * 2 / 3};
}

std::vector<Ruler::Tick> Ruler::ticksIn(const TimeAxisView& view, int left, int right)
{
    std::vector<Tick> ticks;
    const double pixelsPerMs = view.pixelsPerMillisecond();
    if (!(pixelsPerMs > 0.0))
        return ticks;
    const Spacing spacing = spacingFor(5.0 / pixelsPerMs);
    const int scroll = view.horizontalScrollValue();
    const int64_t rightMs = view.pixelToTime(right + scroll) / 1000;
    const int64_t leftMs = view.pixelToTime(left + scroll) / 1000;
    const int64_t first = ceilDiv(rightMs, spacing.tick) * spacing.tick;
    // Labels that start left of the band reach into it: redraw them from their tick.
    const int64_t last = floorDiv(leftMs, spacing.label) * spacing.label;
    for (int64_t m = first; m >= last; m -= spacing.tick)
        ticks.push_back({m, static_cast<int>(view.timeToPixel(m * 1000)) - scroll, m % spacing.label == 0});
    return ticks;
}

QRect Ruler::viewContents() const
{
    if (!parentWidget())
        return rect();
    const QRect c = parentWidget()->contentsRect();
    return QRect(mapFromParent(c.topLeft()), c.size());
}

void Ruler::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect r = event->rect();
    QPainter painter(this);
    painter.setClipRect(viewContents().intersected(r));
    painter.fillRect(r, QColor(40, 40, 45));
    if (!m_view)
        return;

    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const int bandHeight = r.bottom() - r.top();
    for (const Tick& tick : ticksIn(*m_view, r.left(), r.right())) {
        const TickStyle style = tickStyle(tick.m, bandHeight);
        painter.setPen(style.colour);
        painter.drawLine(tick.x, r.bottom(), tick.x, r.bottom() - style.length);
        if (tick.labelled)
            painter.drawText(tick.x + 2, 10, QString::fromStdString(KX::TCTime::toString(tick.m * 1000)));
    }
}

void Ruler::seekTo(int x)
{
    if (!m_view || !m_view->clock())
        return;
    // No clamping here: the clock clamps while it plays.
    int64_t t = m_view->pixelToTime(x + m_view->horizontalScrollValue());
    m_view->clock()->setPosition(&t);
}

void Ruler::mousePressEvent(QMouseEvent* event)
{
    seekTo(qRound(event->localPos().x()));
}

void Ruler::mouseMoveEvent(QMouseEvent* event)
{
    seekTo(qRound(event->localPos().x()));
}

void Ruler::contextMenuEvent(QContextMenuEvent* event)
{
    // No menu, and the view's own menu must not open either.
    event->accept();
}

} // namespace TimeLine
