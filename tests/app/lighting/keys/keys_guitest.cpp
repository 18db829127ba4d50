// The attribute icons and the upward label.
#include "app/lighting/keys/attributepixmap.h"
#include "app/lighting/keys/vertlabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdlib>

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

int argc = 1;
char name[] = "keys";
char* argv[] = {name, nullptr};

QApplication& application()
{
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TEST(AttributePixmap, KnownKindsHaveIconsOthersNone)
{
    application();
    struct Case
    {
        const char* name;
        bool icon;
    };
    const Case cases[] = {{"Pan", true},     {"Tilt", true},      {"Gobo Rotation", true}, {"Zoom", true},
                          {"Color Wheel", true}, {"pan", false},   {"dimmer", false},       {"Strobe", false},
                          {"", false}};
    for (const Case& c : cases) {
        const QPixmap pixmap = attributePixmap(c.name);
        EXPECT_EQ(!pixmap.isNull(), c.icon) << c.name;
        if (c.icon)
            EXPECT_EQ(pixmap.size(), QSize(50, 50)) << c.name;
    }
}

TEST(VertLabel, TextReadsUpwardsInsideTheLabel)
{
    application();
    VertLabel label;
    label.setText(QStringLiteral("IIIIIIIIII"));
    QFont font = label.font();
    font.setPointSize(11);
    font.setBold(true);
    label.setFont(font);
    label.resize(20, 120);
    label.setStyleSheet(QStringLiteral("QLabel { color: black; background: white; }"));
    const QImage image = label.grab().toImage();
    // A horizontal text would spill across the 20 pixels; the upward one stays in a narrow
    // band, centred, and runs over much of the height.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(bottom, 0) << "nothing drawn";
    EXPECT_GT(bottom - top, 40);
    EXPECT_LT(right - left, 18);
    EXPECT_LT(std::abs((top + bottom) / 2 - 60), 6);
}

} // namespace
