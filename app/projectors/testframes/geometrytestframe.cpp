#include "app/projectors/testframes/geometrytestframe.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/framepainter.h"

namespace Settings {

namespace {

struct Point
{
    double x, y;
};

// Multiples of 2621.4 (4 % of the span) back from the edge 32767 and the centre line 0.
const Point XArrow[] = {{22281.4, -7864.2}, {24902.8, -7864.2}, {32767.0, 0.0},    {24902.8, 7864.2},
                        {22281.4, 7864.2},  {30145.6, 0.0},     {22281.4, -7864.2}};
const Point YCaret[] = {{-7864.2, 24902.8}, {0.0, 32767.0}, {7864.2, 24902.8}};

constexpr int White = 255;

template <size_t N> void drawOpenPath(KX::FramePainter& painter, const Point (&points)[N])
{
    painter.moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < N; ++i)
        painter.lineTo(White, White, White, points[i].x, points[i].y);
}

} // namespace

std::unique_ptr<KX::Frame> geometryTestFrame()
{
    constexpr double Low = -32768.0;
    constexpr double High = 32767.0;
    constexpr double Span = High - Low;

    auto frame = std::make_unique<KX::Frame>();
    KX::FramePainter painter(frame.get(), nullptr);
    // Horizontal lines bottom to top, then vertical lines left to right; n = 4 gives High.
    for (int n = 0; n <= 4; ++n) {
        const double y = Low + n * Span / 4;
        painter.line(White, White, White, Low, y, High, y);
    }
    for (int n = 0; n <= 4; ++n) {
        const double x = Low + n * Span / 4;
        painter.line(White, White, White, x, Low, x, High);
    }
    // The arrowhead ends on its start point but stays an open path.
    drawOpenPath(painter, XArrow);
    drawOpenPath(painter, YCaret);
    return frame;
}

} // namespace Settings
