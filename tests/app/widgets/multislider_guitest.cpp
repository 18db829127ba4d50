/*
 * Exercises a slider that is dragged by touch and can show other values as faint extra handles.
 * Touch tests send hand-made events straight to the widget and look at its value and pressed
 * state. Drawing tests grab the widget and either compare two pictures column by column or measure
 * how bright and how wide certain rows are. The shared fixture sets up the application first and
 * then a horizontal slider; the style sheet test builds its own vertical one.
 */
#include "app/widgets/multislider.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStyle>
#include <QTouchDevice>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// LeakSanitizer looks this function up by name, hence the C linkage. Nothing here calls it, so the
// attribute keeps it from being dropped. Leaks with libfontconfig in their stack are then not
// reported.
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
        // QApplication keeps references to argc and argv, so they are static and last as long as
        // it does. It is made once per process, and an application that already exists is used
        // instead.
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

    // Builds an event with a single finger, id 0. The event keeps a pointer to the device, so the
    // device is a member that outlives it.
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
                    // One differing pixel is enough, so a column is listed once and the list is in
                    // rising order.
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
        // The finger's state is the same for all four types, and the cancel arrives after the
        // touch has already ended; it must be accepted even so.
        QTouchEvent event = touch(type, Qt::TouchPointMoved, QPointF(10, 15));
        EXPECT_TRUE(QCoreApplication::sendEvent(slider.get(), &event));
    }
}

TEST_F(MultiSliderTest, TouchEndAndCancelReleaseTheSlider)
{
    for (QEvent::Type last : {QEvent::TouchEnd, QEvent::TouchCancel}) {
        SCOPED_TRACE(int(last));
        // The first round leaves the slider near the middle, so the value is put back for the
        // second.
        slider->setValue(0);
        const QPointF handle(slider->style()->sliderPositionFromValue(0, 1000, 0, slider->width()), 15);
        QTouchEvent begin = touch(QEvent::TouchBegin, Qt::TouchPointPressed, handle);
        QCoreApplication::sendEvent(slider.get(), &begin);
        EXPECT_TRUE(slider->isSliderDown());
        QTouchEvent drag = touch(QEvent::TouchUpdate, Qt::TouchPointMoved, QPointF(200, 15));
        QCoreApplication::sendEvent(slider.get(), &drag);
        // Half of the 400 pixel width would be about 500; the lower limit of 300 leaves room for
        // the handle's own width.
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
    // The first entry is skipped by its place in the list, even when it differs from the slider's
    // value, as 100 does from 500 here.
    EXPECT_TRUE(changedColumns(plain, slider->grab().toImage()).empty());
    slider->marks = {500, 200, 800};
    const std::vector<int> changed = changedColumns(plain, slider->grab().toImage());
    ASSERT_FALSE(changed.empty());
    // Handles are several pixels wide and the style decides their exact place, so a change within
    // 20 columns counts.
    const auto near = [&](int column) {
        for (int x : changed)
            if (std::abs(x - column) < 20)
                return true;
        return false;
    };
    const int w = slider->width();
    // The marks 200 and 800 of 1000 are expected around columns 80 and 320 of 400. The middle must
    // stay unchanged, since the real handle at 500 is in both pictures.
    EXPECT_TRUE(near(w * 2 / 10));
    EXPECT_TRUE(near(w * 8 / 10));
    EXPECT_FALSE(near(w / 2));
}

// With the program's style sheet the fader shows its channel below the cap, so a user sees where
// to grab and where other values stand.
TEST_F(MultiSliderTest, TheProgramsStyleSheetShowsTheChannelAndTheCap)
{
    QFile file(QStringLiteral(KX_SOURCE_DIR "/resources/shell/vantorel.qss"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QWidget frame;
    // The dark background comes first, so the program's own rules win where they are equally
    // specific. Its grey of 16 is well below the thresholds of 45, 60 and 150 used below.
    frame.setStyleSheet(QStringLiteral("QWidget { background-color: #101010; }") + QString::fromUtf8(file.readAll()));
    auto* fader = new MultiSlider(&frame);
    fader->setOrientation(Qt::Vertical);
    fader->setRange(0, 1000000);
    fader->setFixedWidth(80);
    fader->setGeometry(0, 0, 80, 300);
    fader->setValue(1000000);
    frame.resize(80, 300);
    frame.ensurePolished();
    const QImage image = fader->grab().toImage();
    image.save(QStringLiteral("multislider_styled.png"));
    const auto brightest = [&](int top, int bottom) {
        int best = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, qGray(image.pixel(x, y)));
        return best;
    };
    // The cap sits at the top for the full value; the channel's edge shows in the lower half.
    EXPECT_GT(brightest(0, 40), 150);
    EXPECT_GT(brightest(150, 290), 60);
    // The cap is broad enough to grab: wider than half the fader.
    int capLeft = image.width(), capRight = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < 40; ++y)
            if (qGray(image.pixel(x, y)) > 150) {
                capLeft = std::min(capLeft, x);
                capRight = std::max(capRight, x);
            }
    EXPECT_GT(capRight - capLeft, 40);

    // Another fixture's value at 30 % shows as a faint cap of the same breadth over the channel.
    const auto litWidth = [](const QImage& shot, int top, int bottom) {
        int left = shot.width(), right = -1;
        for (int x = 0; x < shot.width(); ++x)
            for (int y = top; y < bottom; ++y)
                if (qGray(shot.pixel(x, y)) > 45) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left;
    };
    // Before any mark is set, these rows contain just the narrow channel, which gives the
    // comparison for the faint cap.
    EXPECT_LT(litWidth(image, 190, 230), 20);
    // The first entry repeats the fader's own value and is not drawn. The second stands 30 % up
    // from the bottom, near row 210 of 300, in the middle of the rows measured.
    fader->marks = {1000000, 300000};
    const QImage ghost = fader->grab().toImage();
    EXPECT_GT(litWidth(ghost, 190, 230), 40);
}

} // namespace
