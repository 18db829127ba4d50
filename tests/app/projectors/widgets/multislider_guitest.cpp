/*
 * Tests MultiSlider without a window around it: synthetic touch events are sent straight to the
 * widget, and its drawing is judged by comparing grabbed images. The fixture makes the application
 * once and a fresh horizontal slider, 400 by 30 with a range of 0 to 1000, for each test. A touch
 * sequence has to run from begin through update to end or cancel, since the slider counts as held
 * in between.
 */
#include "app/projectors/widgets/multislider.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QTouchDevice>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// LeakSanitizer looks this function up by name at run time, which is why it has C linkage. Nothing
// in the program calls it, so the attribute keeps it from being discarded.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

class MultiSliderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // QApplication keeps references to argc and argv, so they must live as long as it does.
        // Being static, the application is made once and shared by the tests; one that already
        // exists is used as it is.
        static int argc = 1;
        static char name[] = "multislider";
        static char* argv[] = {name, nullptr};
        static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
        (void)app;
        slider = std::make_unique<MultiSlider>();
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 1000);
        slider->resize(400, 30);
    }

    // Makes an event with a single touch point, id 0. The position is given both in the slider's
    // coordinates and on the screen.
    QTouchEvent touch(QEvent::Type type, Qt::TouchPointState state, const QPointF& at)
    {
        QTouchEvent::TouchPoint point(0);
        point.setState(state);
        point.setPos(at);
        point.setScreenPos(slider->mapToGlobal(at.toPoint()));
        return QTouchEvent(type, &device, Qt::NoModifier, state, {point});
    }

    // Columns whose pixels differ between two grabs.
    static std::vector<int> changedColumns(const QImage& a, const QImage& b)
    {
        std::vector<int> columns;
        for (int x = 0; x < a.width(); ++x)
            for (int y = 0; y < a.height(); ++y)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    columns.push_back(x);
                    // One differing pixel is enough, and leaving the inner loop keeps each column
                    // in the list once.
                    break;
                }
        return columns;
    }

    QTouchDevice device;
    // Made in SetUp, once the application exists.
    std::unique_ptr<MultiSlider> slider;
};

TEST_F(MultiSliderTest, EveryTouchEventIsHandled)
{
    for (QEvent::Type type : {QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd, QEvent::TouchCancel}) {
        QTouchEvent event = touch(type, Qt::TouchPointMoved, QPointF(10, 15));
        EXPECT_TRUE(QCoreApplication::sendEvent(slider.get(), &event));
    }
}

TEST_F(MultiSliderTest, TouchEndAndCancelReleaseTheSlider)
{
    for (QEvent::Type last : {QEvent::TouchEnd, QEvent::TouchCancel}) {
        SCOPED_TRACE(int(last));
        slider->setValue(0);
        // The handle of value 0 is at the left end, so the press lands on it and not on the
        // groove.
        const QPointF handle(slider->style()->sliderPositionFromValue(0, 1000, 0, slider->width()), 15);
        QTouchEvent begin = touch(QEvent::TouchBegin, Qt::TouchPointPressed, handle);
        QCoreApplication::sendEvent(slider.get(), &begin);
        EXPECT_TRUE(slider->isSliderDown());
        QTouchEvent drag = touch(QEvent::TouchUpdate, Qt::TouchPointMoved, QPointF(200, 15));
        QCoreApplication::sendEvent(slider.get(), &drag);
        // Halfway along 400 pixels is a value near 500. The loose limit leaves room for the handle
        // width of the style in use.
        EXPECT_GT(slider->value(), 300);
        QTouchEvent end = touch(last, Qt::TouchPointReleased, QPointF(200, 15));
        QCoreApplication::sendEvent(slider.get(), &end);
        EXPECT_FALSE(slider->isSliderDown());
    }
}

TEST_F(MultiSliderTest, ExtraMarksAreDrawnAsFaintHandles)
{
    slider->setValue(500);
    slider->marks = {500};
    const QImage plain = slider->grab().toImage();
    // The first mark is the value's own position and is never drawn faint.
    slider->marks = {100};
    EXPECT_TRUE(changedColumns(plain, slider->grab().toImage()).empty());
    slider->marks = {500, 200, 800};
    const std::vector<int> changed = changedColumns(plain, slider->grab().toImage());
    ASSERT_FALSE(changed.empty());
    // Tells whether a changed column lies less than 20 pixels from the given one. At width 400 the
    // marks 200 and 800 are expected around columns 80 and 320, and the value's own handle around
    // 200.
    const auto near = [&](int column) {
        for (int x : changed)
            if (std::abs(x - column) < 20)
                return true;
        return false;
    };
    const int w = slider->width();
    EXPECT_TRUE(near(w * 2 / 10));
    EXPECT_TRUE(near(w * 8 / 10));
    // The handle at the value looks the same in both images, so nothing may change around the
    // middle.
    EXPECT_FALSE(near(w / 2));
}

} // namespace
