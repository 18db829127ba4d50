// The colour triangle: its geometry, the bracket of its change signals, its keys, and the
// selector kept inside the triangle while the user drags.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/widgets/qtcolortriangle.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>

#include <array>
#include <cmath>

namespace {

// What the triangle reported, in order: "start", "change #rrggbb", "end #rrggbb".
struct SignalLog
{
    // The lambdas hold this and have no context object, so a log must stay at its address while
    // the widget can still send signals. Signals sent before the log is made are not recorded.
    explicit SignalLog(QtColorTriangle& t)
    {
        QObject::connect(&t, &QtColorTriangle::colorChangeStart, [this] { entries << QStringLiteral("start"); });
        QObject::connect(&t, &QtColorTriangle::colorChange,
                         [this](const QColor& c) { entries << QStringLiteral("change ") + c.name(); });
        QObject::connect(&t, &QtColorTriangle::colorChangeEnd,
                         [this](const QColor& c) { entries << QStringLiteral("end ") + c.name(); });
    }
    // Keeps the text before the first space, so "change #c80a0a" becomes "change", while "start"
    // has no space and comes back whole. Tests use it where the order of the signals matters but
    // not the colours.
    QStringList kinds() const
    {
        QStringList k;
        for (const QString& e : entries)
            k << e.section(QLatin1Char(' '), 0, 0);
        return k;
    }
    QStringList entries;
};

// A hidden 100 by 100 widget driven by hand-made events. They are sent straight to it rather than
// posted, so each call has been fully handled when it returns, and keys arrive without the widget
// having the focus.
struct Triangle
{
    Triangle()
    {
        widget.resize(100, 100);
        // Resize events reach a hidden widget only when it is shown or asked.
        QResizeEvent resize(QSize(100, 100), QSize());
        QApplication::sendEvent(&widget, &resize);
    }
    // As in Qt's own events, button is the one that caused the event and held is the state after
    // it: a press includes its button in held, a release no longer does, and a move has no causing
    // button.
    void mouse(QEvent::Type type, const QPointF& p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // Only the global position is rounded to whole pixels. The local one keeps its fractions,
        // which the ring tests need to compare corners to within 1e-9.
        QMouseEvent event(type, p, widget.mapToGlobal(p.toPoint()), button, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
    void press(const QPointF& p) { mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void move(const QPointF& p) { mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void release(const QPointF& p) { mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&widget, &event);
    }
    // The point at a screen angle (degrees, counter-clockwise from the right) and distance.
    QPointF at(double degrees, double distance) const
    {
        const double a = degrees * M_PI / 180;
        // Screen y grows downwards, hence the minus before the sine. With the centre at (49, 49),
        // at(0, 45) is (94, 49) and at(90, 45) is (49, 4).
        return widget.triangleGeometry().centre() + QPointF(distance * std::cos(a), -distance * std::sin(a));
    }
    QtColorTriangle widget;
};

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Distance of p from the segment a-b.
double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    // The share of the way from a to b at which p projects, held to 0..1 so that points past an
    // end measure to that end. For a segment from (0, 0) to (10, 0), (3, 4) gives 0.3 and distance
    // 4, while (-3, 4) gives 0 and distance 5. The ends must differ, or the division is by zero.
    const double f = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    return distance(p, a + ab * f);
}

TEST(QtColorTriangle, SizesOfAHundredPixelWidget)
{
    Triangle t;
    // These are the figures the geometry gives for a 100 by 100 rectangle, so they also show that
    // the widget has passed its size on.
    EXPECT_EQ(t.widget.triangleGeometry().ringRadius(), 49);
    EXPECT_EQ(t.widget.triangleGeometry().markerPenWidth(), 0);
    EXPECT_EQ(t.widget.triangleGeometry().markerSize(), 3);
    EXPECT_EQ(t.widget.triangleGeometry().centre(), QPointF(49, 49));
    EXPECT_EQ(t.widget.sizeHint(), QSize(100, 100));
    EXPECT_EQ(t.widget.heightForWidth(73), 73);
    EXPECT_EQ(t.widget.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(t.widget.focusPolicy(), Qt::StrongFocus);
}

TEST(QtColorTriangle, StartsWithTheEditorsDefaultColour)
{
    Triangle t;
    EXPECT_EQ(t.widget.color(), QColor::fromHsv(76, 184, 206, 255));
    // The hue is checked apart from the colour because the widget reports it separately; for a
    // grey the two can differ.
    EXPECT_EQ(t.widget.hue(), 76);
}

TEST(QtColorTriangle, ChangesComeAsABracket)
{
    Triangle t;
    SignalLog log(t.widget);
    const QColor start = t.widget.color();
    t.widget.setColor(start);
    EXPECT_TRUE(log.entries.isEmpty()) << "the colour it has already";
    t.widget.setColor(QColor(10, 20, 30));
    // Outside a drag a new colour gives the start and the end with no change between them. The end
    // carries the new colour: 10, 20, 30 is #0a141e.
    EXPECT_EQ(log.entries, QStringList({"start", "end #0a141e"}));

    // A drag in the triangle: start and a change on the press, changes while moving, the end
    // at the release; a colour set while the drag runs is a change only.
    log.entries.clear();
    t.press(t.widget.triangleGeometry().centre());
    // State 2 is a drag that began in the triangle; a press on the ring gives 1, and 0 means no
    // drag is running.
    EXPECT_EQ(t.widget.dragState(), 2);
    t.move(t.widget.triangleGeometry().whiteCorner());
    t.widget.setColor(QColor(200, 10, 10));
    // The release point is not the last place moved to, yet it picks no colour: the end below
    // still carries 200, 10, 10, which is #c80a0a.
    t.release(t.widget.triangleGeometry().centre());
    EXPECT_EQ(t.widget.dragState(), 0);
    // The three changes are the press, the move and the colour set during the drag, whose own
    // start and end are left out because the bracket is already open.
    EXPECT_EQ(log.kinds(), QStringList({"start", "change", "change", "change", "end"}));
    EXPECT_EQ(log.entries.last(), QStringLiteral("end #c80a0a"));

    // A right-button release still ends with the unchanged colour.
    log.entries.clear();
    t.mouse(QEvent::MouseButtonPress, t.widget.triangleGeometry().centre(), Qt::RightButton, Qt::RightButton);
    t.mouse(QEvent::MouseButtonRelease, t.widget.triangleGeometry().centre(), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(log.entries, QStringList({"end #c80a0a"}));
}

TEST(QtColorTriangle, RingPressTurnsTheTriangle)
{
    Triangle t;
    // Saturation and value are both off their limits, so a turn that disturbed either would show
    // in the checks below.
    t.widget.setColor(QColor::fromHsv(10, 200, 180));
    SignalLog log(t.widget);
    // The ring to the right is hue 90; saturation and value stay.
    t.press(t.at(0, 45));
    EXPECT_EQ(t.widget.dragState(), 1);
    // Hue runs clockwise from the top, while at() counts counter-clockwise from the right, so the
    // hue is 90 minus the angle, taken round 360: angle 0 gives 90, and 180 gives -90, which is
    // 270.
    EXPECT_EQ(t.widget.hue(), 90);
    EXPECT_EQ(t.widget.color().hsvHue(), 90);
    EXPECT_EQ(t.widget.color().hsvSaturation(), 200);
    EXPECT_EQ(t.widget.color().value(), 180);
    // The corners lie at 0.8 of the ring's radius, here 0.8 * 49 = 39.2.
    EXPECT_LT(distance(t.widget.triangleGeometry().hueCorner(), t.at(0, 39.2)), 1e-9);
    // Moving on keeps turning, wherever the pointer goes.
    t.move(t.at(180, 10));
    // Ten pixels from the centre is well inside the triangle. The hue still follows the pointer
    // because the press, not the present position, decides what a drag changes.
    EXPECT_EQ(t.widget.hue(), 270);
    t.release(t.at(180, 10));
    EXPECT_EQ(log.kinds(), QStringList({"start", "change", "change", "end"}));
}

TEST(QtColorTriangle, GreyKeepsTheHue)
{
    Triangle t;
    t.widget.setColor(QColor::fromHsv(200, 255, 255));
    const QPointF corner = t.widget.triangleGeometry().hueCorner();
    t.widget.setColor(QColor(128, 128, 128));
    // A grey has no hue of its own in Qt, so the widget must go on using the last one. Otherwise
    // the triangle would jump whenever a grey was set.
    EXPECT_EQ(t.widget.hue(), 200);
    EXPECT_EQ(t.widget.triangleGeometry().hueCorner(), corner);
}

TEST(QtColorTriangle, PressInTheTriangleTakesTheColourAndKeepsTheHue)
{
    Triangle t;
    t.widget.setColor(QColor::fromHsv(300, 255, 255));
    const QPointF corner = t.widget.triangleGeometry().hueCorner();
    const QPointF inside = t.widget.triangleGeometry().centre();
    // Read before the press, so the expected colour comes from the geometry as it stood when the
    // user pointed at it.
    const QColor under = t.widget.triangleGeometry().colorAtPoint(inside);
    t.press(inside);
    // Comparing rgba() looks at the channels alone; QColor's own comparison also tells apart equal
    // colours held in different colour models.
    EXPECT_EQ(t.widget.color().rgba(), under.rgba());
    // To the black and the white corner: no hue there, the triangle does not turn.
    t.move(t.widget.triangleGeometry().blackCorner());
    EXPECT_EQ(t.widget.hue(), 300);
    t.move(t.widget.triangleGeometry().whiteCorner());
    EXPECT_EQ(t.widget.hue(), 300);
    EXPECT_EQ(t.widget.triangleGeometry().hueCorner(), corner);
    t.release(t.widget.triangleGeometry().whiteCorner());
}

TEST(QtColorTriangle, DragStaysInsideTheTriangle)
{
    // Turns with horizontal and vertical edges as well as slanted ones.
    for (int hue : {0, 30, 90, 135, 180, 270, 300}) {
        SCOPED_TRACE(hue);
        Triangle t;
        t.widget.setColor(QColor::fromHsv(hue, 255, 255));
        // The corners are copied once for all the drags of this turn, which works because picking
        // a colour in the triangle does not turn it.
        const QPointF h = t.widget.triangleGeometry().hueCorner(), b = t.widget.triangleGeometry().blackCorner(), w = t.widget.triangleGeometry().whiteCorner();
        struct Case
        {
            const char* what;
            QPointF to;
            QPointF edgeFrom, edgeTo; // the edge the selector must lie on
            // Points at h, b or w above, which outlive the table. Null means that the edge is to
            // be checked instead.
            const QPointF* corner;    // or the corner it must be on
        };
        const QPointF c = t.widget.triangleGeometry().centre();
        // Moves p away from the centre by the factor. An edge's middle lies 19.6 from the centre,
        // half the corners' 39.2, so a factor of 3 puts the pointer 58.8 out, well past the edge.
        auto beyond = [&](const QPointF& p, double factor) { return c + (p - c) * factor; };
        const Case cases[] = {
            {"across black-white", beyond((b + w) / 2, 3), b, w, nullptr},
            {"across hue-black", beyond((h + b) / 2, 2.5), h, b, nullptr},
            {"across white-hue", beyond((w + h) / 2, 2), w, h, nullptr},
            {"past the hue corner", beyond(h, 1.4), {}, {}, &h},
            {"past the black corner", beyond(b, 1.6), {}, {}, &b},
            {"past the white corner", beyond(w, 1.2), {}, {}, &w},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            t.press(c);
            t.move(k.to);
            const QPointF s = t.widget.selectorPosition();
            // Past a corner the selector must be on that very corner. Across an edge the test asks
            // only that it lies somewhere on the edge, not at which point.
            if (k.corner)
                EXPECT_LT(distance(s, *k.corner), 1e-9);
            else
                EXPECT_LT(distanceToSegment(s, k.edgeFrom, k.edgeTo), 1e-6);
            // Ends the drag, so the next case starts with a press of its own at the centre.
            t.release(k.to);
        }
        // Points inside stay where they are.
        for (const QPointF& inside : {c + QPointF(1.5, -2.25), (h + b + w * 2) / 4, (h * 3 + b) / 4 * 0.98 + c * 0.02})
            EXPECT_EQ(t.widget.triangleGeometry().clampToTriangle(inside), inside);
    }
}

TEST(QtColorTriangle, Keys)
{
    struct Case
    {
        const char* what;
        QColor from;
        int key;
        Qt::KeyboardModifiers modifiers;
        int hue, saturation, value;
    };
    // Left and right step the hue by one and wrap between 0 and 359. Up lowers and Down raises the
    // value by five, or the saturation with Shift: value 6 goes to 1 and 249 to 254. The cases at
    // 5 and 250 land exactly on the limits.
    const Case cases[] = {
        {"left at 0", QColor::fromHsv(0, 200, 200), Qt::Key_Left, Qt::NoModifier, 359, 200, 200},
        {"left at 100", QColor::fromHsv(100, 200, 200), Qt::Key_Left, Qt::NoModifier, 99, 200, 200},
        {"right at 359", QColor::fromHsv(359, 200, 200), Qt::Key_Right, Qt::NoModifier, 0, 200, 200},
        {"right at 358", QColor::fromHsv(358, 200, 200), Qt::Key_Right, Qt::NoModifier, 359, 200, 200},
        {"up at value 5", QColor::fromHsv(50, 200, 5), Qt::Key_Up, Qt::NoModifier, 50, 200, 0},
        {"up at value 6", QColor::fromHsv(50, 200, 6), Qt::Key_Up, Qt::NoModifier, 50, 200, 1},
        {"down at value 250", QColor::fromHsv(50, 200, 250), Qt::Key_Down, Qt::NoModifier, 50, 200, 255},
        {"down at value 249", QColor::fromHsv(50, 200, 249), Qt::Key_Down, Qt::NoModifier, 50, 200, 254},
        {"shift up at saturation 6", QColor::fromHsv(50, 6, 100), Qt::Key_Up, Qt::ShiftModifier, 50, 1, 100},
        {"shift down at saturation 250", QColor::fromHsv(50, 250, 100), Qt::Key_Down, Qt::ShiftModifier, 50, 255, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Triangle t;
        t.widget.setColor(c.from);
        // Attached after the starting colour is set, so that the bracket of that change is not
        // counted with the key's.
        SignalLog log(t.widget);
        t.key(c.key, c.modifiers);
        EXPECT_EQ(t.widget.hue(), c.hue);
        EXPECT_EQ(t.widget.color().hsvHue(), c.hue);
        // With "up at value 5" the colour becomes black, which has neither hue nor saturation in
        // RGB. The expected 50 and 200 hold only while the colour is kept as HSV.
        EXPECT_EQ(t.widget.color().hsvSaturation(), c.saturation);
        EXPECT_EQ(t.widget.color().value(), c.value);
        EXPECT_EQ(t.widget.color().alpha(), 255);
        EXPECT_EQ(log.kinds(), QStringList({"start", "end"}));
    }
    Triangle t;
    const QColor before = t.widget.color();
    t.key(Qt::Key_A);
    EXPECT_EQ(t.widget.color(), before);
}

TEST(QtColorTriangle, PaintsRingTriangleAndMarkers)
{
    QWidget host;
    // The host owns the triangle and deletes it when the test ends.
    auto* triangle = new QtColorTriangle(&host);
    triangle->setGeometry(0, 0, 200, 200);
    host.resize(200, 200);
    triangle->setColor(QColor::fromHsv(0, 255, 255));
    host.show();
    QApplication::processEvents();
    const QImage image = triangle->grab().toImage();
    image.save(QDir::current().filePath(QStringLiteral("qtcolortriangle.png")));
    const QPointF c = triangle->triangleGeometry().centre();
    const int r = triangle->triangleGeometry().ringRadius();
    // Reads the pixel at an angle and a share of the ring's radius. At 200 pixels the centre is
    // (99, 99) and the radius 99, so pixel(0, 0.9) is the one at (188, 99).
    auto pixel = [&](double degrees, double share) {
        const double a = degrees * M_PI / 180;
        return QColor(image.pixel(int(c.x() + share * r * std::cos(a)), int(c.y() - share * r * std::sin(a))));
    };
    // The ring: red at the top, hue 90 (yellow-green) to the right, cyan at the bottom.
    const QColor top = pixel(90, 0.88), right = pixel(0, 0.9), bottom = pixel(270, 0.9);
    // The top is read at 0.88 of the radius because at hue 0 the hue marker is centred there at
    // 0.9.
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 80);
    EXPECT_NEAR(right.hsvHue(), 90, 12);
    EXPECT_NEAR(bottom.hsvHue(), 180, 12);
    // Inside the triangle: near the hue corner red, near black dark, near white light.
    const QColor nearHue = pixel(90, 0.7), nearBlack = pixel(210, 0.7), nearWhite = pixel(330, 0.7);
    // At hue 0 the hue, black and white corners point at 90, 210 and 330 degrees. A share of 0.7
    // stays short of the corners at 0.8.
    EXPECT_GT(nearHue.red(), 200);
    EXPECT_LT(nearHue.blue(), 60);
    EXPECT_LT(nearBlack.value(), 60);
    EXPECT_GT(nearWhite.value(), 200);
    EXPECT_LT(nearWhite.hsvSaturation(), 60);
    // Outside the ring: the window's background.
    EXPECT_EQ(QColor(image.pixel(2, 2)), triangle->palette().color(QPalette::Window));
}

TEST(QtColorTriangle, FillMatchesTheColourAtEveryTurn)
{
    QWidget host;
    auto* triangle = new QtColorTriangle(&host);
    triangle->setGeometry(0, 0, 160, 160);
    host.resize(160, 160);
    host.show();
    QApplication::processEvents();
    for (int hue = 0; hue < 360; hue += 7) {
        SCOPED_TRACE(hue);
        // Full saturation and value put the selector on the hue corner, away from the points
        // sampled below.
        triangle->setColor(QColor::fromHsv(hue, 255, 255));
        const QImage image = triangle->grab().toImage();
        const QPointF corners[] = {triangle->triangleGeometry().hueCorner(), triangle->triangleGeometry().blackCorner(),
                                   triangle->triangleGeometry().whiteCorner()};
        // Points well inside, away from the outline and the selector.
        for (const auto& weights : {std::array<double, 3>{0.2, 0.4, 0.4}, std::array<double, 3>{0.4, 0.2, 0.4},
                                    std::array<double, 3>{0.4, 0.4, 0.2}}) {
            // The weights add up to 1 and none is under 0.2, so each point is a mix of the three
            // corners that keeps clear of all the edges.
            const QPointF p = corners[0] * weights[0] + corners[1] * weights[1] + corners[2] * weights[2];
            const QColor painted(image.pixel(p.toPoint()));
            // The colour is asked for at the middle of the pixel read above, hence the half added
            // to its whole-number position.
            const QColor expected = triangle->triangleGeometry().colorAtPoint(QPointF(p.toPoint()) + QPointF(0.5, 0.5));
            EXPECT_LE(std::abs(painted.red() - expected.red()) + std::abs(painted.green() - expected.green()) +
                          std::abs(painted.blue() - expected.blue()),
                      24);
        }
    }
}

} // namespace
