/*
 * Stands in for the programmer in the fader tests. A fader calls its host, the host appends each
 * program or clear request to one list, and a test compares that list with one written using
 * update() and clear(). The free functions are inline because several test sources include them.
 */
#pragma once

// The test side of the programmer's faders: a host that records what a fader programs, attributes
// built from a name and ranges, and the PNG grabs of the faders.

#include "app/lighting/attributefaders/faderhost.h"
#include "engine/lighting/attribute.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace KXTest {

class RecordingFaderHost : public FaderHost
{
  public:
    // One request from a fader. Lists of these compare element by element, so order counts as well
    // as content.
    struct Call
    {
        std::string what;  // "update" or "clear"
        std::string name;
        double value;
        // Values pass through percent and back, so an exact comparison could fail on the last
        // bits; 1e-9 is far finer than the spin boxes' two decimals.
        bool operator==(const Call& o) const { return what == o.what && name == o.name && std::abs(value - o.value) < 1e-9; }
    };

    void updatePreset(const std::string& name, double value) override { calls.push_back({"update", name, value}); }
    // A clear has no value; 0.0 is a fixed filler that must match the one in clear() below.
    void clearPreset(const std::string& name) override { calls.push_back({"clear", name, 0.0}); }
    bool panTiltPadShown() const override { return panTiltPad; }
    // Tab changes only set a flag and never enter the call list, so tests can compare that list
    // without regard to tabs.
    void setPanTiltPadShown(bool shown) override { panTiltPad = shown; }
    bool colorPadShown() const override { return colorPad; }
    void setColorPadShown(bool shown) override { colorPad = shown; }

    std::vector<Call> calls;
    bool panTiltPad = false;
    bool colorPad = false;
};

// GoogleTest finds this through the type's namespace and prints readable calls when a comparison
// fails.
inline void PrintTo(const RecordingFaderHost::Call& c, std::ostream* os)
{
    *os << c.what << "(" << c.name << ", " << c.value << ")";
}

inline RecordingFaderHost::Call update(const std::string& name, double value)
{
    return {"update", name, value};
}

inline RecordingFaderHost::Call clear(const std::string& name)
{
    return {"clear", name, 0.0};
}

// The bounds and middle are fractions from 0 to 1, taken unchecked. Picture and colour keep their
// defaults, so a test that needs them sets them afterwards.
inline KX::Lighting::AttributeRange range(const std::string& name, double start, double mid, double end)
{
    KX::Lighting::AttributeRange r;
    r.name = name;
    r.start = start;
    r.mid = mid;
    r.end = end;
    return r;
}

// The caller owns the attribute. Without ranges it has no named values.
inline std::unique_ptr<KX::Lighting::Attribute> attribute(const std::string& name,
                                                          const std::vector<KX::Lighting::AttributeRange>& ranges = {})
{
    auto a = std::make_unique<KX::Lighting::Attribute>();
    a->setName(name);
    a->setRanges(ranges);
    return a;
}

// Writes below the current directory and fails the test if the file cannot be saved. The picture
// is not compared with a reference.
inline void saveScreenshot(const QImage& image, const char* name)
{
    QDir dir(QDir::current());
    // Saving does not create directories, and mkpath also succeeds when the directory already
    // exists.
    dir.mkpath(QStringLiteral("lighting-screenshots"));
    EXPECT_TRUE(image.save(dir.filePath(QStringLiteral("lighting-screenshots/%1.png").arg(QLatin1String(name))), "PNG"));
}

// The program's style sheet for the life of a screenshot, so the grab shows what a user sees.
class ProgramStyleSheet
{
  public:
    ProgramStyleSheet()
    {
        QFile sheet(QStringLiteral(KX_SOURCE_DIR "/resources/shell/vantorel.qss"));
        EXPECT_TRUE(sheet.open(QIODevice::ReadOnly));
        // Applies to the whole application, so every widget alive at this time is restyled too.
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    // Leaves the application with no style sheet, so later tests run unstyled.
    ~ProgramStyleSheet() { qApp->setStyleSheet(QString()); }
};

}  // namespace KXTest
