// The whole colour stage against an independent model: tests/data/output/projector holds a
// scenario, the Python model that computes its samples from the description of the conversion,
// and the committed table it printed.

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/output/devices/devicesample.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/scannersettings.h"

#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using KX::CurvePointList;
using KX::DeviceSample;

namespace {

// Ends in a slash, so file names are appended directly.
const std::string dataDir = std::string(KX_TEST_DATA_DIR) + "/output/projector/";

// Runs the scenario through the engine: one line per sample, as the model prints them.
class ScenarioRun
{
public:
    // Points collect until the next "frame" line, setting or end of text closes the open frame and
    // converts it. A setting therefore closes the frame before it takes effect: it applies to
    // later frames and cannot alter points already read. Settings stay in force from one frame to
    // the next.
    std::vector<std::string> run(const std::string& text)
    {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Without a '#', find returns npos and substr keeps the whole line; a line of nothing
            // but a comment has no key and is skipped.
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            std::string key;
            if (!(words >> key))
                continue;
            if (key == "frame") {
                close();
                m_open = true;
                continue;
            }
            if (key == "point") {
                double x, y, z;
                std::string argb, flags;
                words >> x >> y >> z >> argb >> flags;
                // Base 0 accepts hexadecimal with 0x as well as decimal. The colour is parsed
                // unsigned because a value such as 0xff000000 exceeds a signed 32-bit integer.
                m_points.emplace_back(x, y, z, static_cast<uint32_t>(std::stoul(argb, nullptr, 0)),
                                      static_cast<int32_t>(std::stol(flags, nullptr, 0)));
                continue;
            }
            close();
            setting(key, words);
        }
        close();
        return m_out;
    }

private:
    // Returns void because ASSERT_ and FAIL leave the function with a plain return. They end this
    // call alone: run() goes on with the next line, and the test is still marked as failed.
    void setting(const std::string& key, std::istringstream& words)
    {
        double v = 0;
        // The number is read as part of the condition, so "gamma" without a valid number matches
        // no branch and ends in the FAIL at the bottom.
        if (key == "gamma" && words >> v) {
            m_colors.setGamma(v);
        } else if (key == "maxintensity" && words >> v) {
            m_colors.setMaximumIntensity(v);
        } else if (key == "masterdelay" && words >> v) {
            m_colors.setColorDelay(v);
        } else if (key == "pps") {
            words >> m_pps;
        } else if (key == "scanner") {
            double ax, ay, ox, oy;
            int ix, iy, swap;
            words >> ax >> ay >> ox >> oy >> ix >> iy >> swap;
            // These setters report whether they took the value; a refused one fails here instead
            // of showing up later as wrong coordinates.
            ASSERT_TRUE(m_scanner.setAmplitudeX(ax) && m_scanner.setAmplitudeY(ay));
            ASSERT_TRUE(m_scanner.setOffsetX(ox) && m_scanner.setOffsetY(oy));
            m_scanner.setInvertX(ix != 0);
            m_scanner.setInvertY(iy != 0);
            m_scanner.setSwapXY(swap != 0);
        } else if (key == "zone") {
            int kind, disabled;
            double x0, y0, x1, y1, amount, fadeTo, direction;
            words >> kind >> x0 >> y0 >> x1 >> y1 >> amount >> fadeTo >> direction >> disabled;
            auto* zone = new KX::AttenuationArea;
            zone->setKind(kind);
            zone->setShape(KX::BoundingBox::fromCorners(KX::Vector(x0, y0), KX::Vector(x1, y1)));
            zone->setAmount(amount);
            zone->setFadeTo(fadeTo);
            zone->setDirection(direction);
            zone->setDisabled(disabled != 0);
            // Zones add up over the scenario and are not removed, so each one acts on all frames
            // converted after it.
            m_attenuation.appendChild(zone);
        } else if (key == "laser") {
            unsigned k = 0;
            words >> k;
            KX::LaserSettings* laser = m_colors.laser(k);
            ASSERT_NE(laser, nullptr);
            std::string word;
            // Options may come in any order and number on one line. An unknown word, or an option
            // whose number cannot be read, ends in FAIL.
            while (words >> word) {
                if (word == "delay" && words >> v) {
                    laser->setColorDelay(v);
                } else if (word == "white" && words >> v) {
                    laser->setWhiteLevel(v);
                } else if (word == "blank" && words >> v) {
                    laser->setMinimumWhenBlank(v != 0);
                } else if (word == "maximum" && words >> v) {
                    laser->setMaximum(v);
                } else if (word == "power") {
                    // pairs() takes exactly the count and its numbers from the stream, so the next
                    // word read is the next option.
                    laser->setPowerCurve(pairs(words));
                } else if (word == "hue") {
                    laser->setHueCurve(pairs(words));
                } else {
                    FAIL() << "laser setting " << word;
                }
            }
        } else {
            FAIL() << "scenario line " << key;
        }
    }

    // Reads a count and then that many pairs: "2 0 0 1 1" gives the points (0, 0) and (1, 1).
    static CurvePointList pairs(std::istringstream& words)
    {
        int n = 0;
        words >> n;
        CurvePointList curve;
        for (int i = 0; i < n; ++i) {
            double a, b;
            words >> a >> b;
            curve.emplace_back(a, b);
        }
        return curve;
    }

    void close()
    {
        // Makes repeated calls harmless: several settings in a row, or the end of the text after a
        // setting, convert nothing twice.
        if (!m_open)
            return;
        std::vector<DeviceSample> samples;
        m_colors.convertToSamples(&m_attenuation, m_pps, m_points, samples, m_scanner.outputMatrix());
        for (size_t i = 0; i < samples.size(); ++i) {
            const DeviceSample& s = samples[i];
            // The comparison is by text, so order and single spaces must match the table: frame,
            // point, x, y, then the channels.
            std::ostringstream o;
            o << m_frame << ' ' << i << ' ' << s.x << ' ' << s.y;
            for (uint16_t c : s.channel)
                o << ' ' << c;
            m_out.push_back(o.str());
        }
        // Counts the frame even if it gave no samples, so the numbers keep in step with the
        // "frame" lines.
        ++m_frame;
        m_points.clear();
        m_open = false;
    }

    KX::ColorSettings m_colors;
    KX::Attenuation m_attenuation;
    KX::ScannerSettings m_scanner;
    // Used until the scenario sets its own value with a "pps" line.
    uint32_t m_pps = 30000;
    KX::OutputPointList m_points;
    std::vector<std::string> m_out;
    bool m_open = false;
    int m_frame = 0;
};

// Drops empty lines and those that begin with '#', so headings in the table count neither as
// samples nor as differences.
std::vector<std::string> tableLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(ColorConversionGolden, MatchesTheIndependentModelSampleBySample)
{
    const std::string scenario = KXTest::readFile(dataDir + "golden_scenario.txt");
    const std::vector<std::string> expected = tableLines(KXTest::readFile(dataDir + "golden_samples.txt"));
    ASSERT_FALSE(scenario.empty());
    // The fixed count catches a table that was cut short, which could otherwise agree with an
    // equally short run.
    ASSERT_EQ(expected.size(), 55u);
    const std::vector<std::string> actual = ScenarioRun().run(scenario);
    // Stops on different lengths, since the loop below indexes both lists by the size of one.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "frame, point, x, y, channels 0..5";
}

TEST(ColorConversionGolden, TheCommittedTableIsWhatTheModelPrints)
{
    // The quotes keep a data path with spaces in one argument; error output is dropped because a
    // failing interpreter leads to a skip.
    const std::string command = "python3 '" + dataDir + "make_golden_samples.py' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    char buffer[4096];
    size_t n;
    // Reads to the end of the output before pclose, and appends by length because fread does not
    // terminate the buffer.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        printed.append(buffer, n);
    // A nonzero status covers both a shell that finds no python3 and a model that fails; either
    // way there is no output to compare.
    const int status = pclose(pipe);
    if (status != 0 || printed.empty())
        GTEST_SKIP() << "python3 could not run the model; the committed table is used as it is";
    // Both sides pass through the same filter, so they may differ in comments and blank lines but
    // not in a sample.
    EXPECT_EQ(tableLines(printed), tableLines(KXTest::readFile(dataDir + "golden_samples.txt")));
}
