#include "app/io/timelineosc.h"

#include "tests/app/timeline/support/guienvironment.h"

#include "tests/app/io/support/remotestage.h"

#include <QSettings>
#include <QTemporaryDir>

#include <limits>
#include <memory>
#include <vector>

using TimeLine::TimelineOsc;

namespace {

// Puts the stored switch back as it was, so that no test leaves it behind.
class TimelineOscTest : public ::testing::Test
{
  protected:
    TimelineOscTest() : m_saved(QSettings().value(kKey)) { QSettings().remove(kKey); }
    ~TimelineOscTest() override
    {
        if (m_saved.isValid())
            QSettings().setValue(kKey, m_saved);
        else
            QSettings().remove(kKey);
    }

    static inline const QString kKey = QStringLiteral("osc/tlRemote");

  private:
    QVariant m_saved;
};

TEST_F(TimelineOscTest, OffUntilTheUserTurnsItOn)
{
    EXPECT_FALSE(TimelineOsc().enabled());
    QSettings().setValue(kKey, true);
    EXPECT_TRUE(TimelineOsc().enabled());
}

TEST_F(TimelineOscTest, KeepsTheEditorItIsGiven)
{
    TimelineOsc osc;
    QObject editor;
    osc.setEditor(&editor);
    EXPECT_EQ(osc.editor(), &editor);
    EXPECT_EQ(osc.parent(), nullptr);
}

} // namespace

namespace {

using KX::OSC::OscArgument;
using KXIoTest::kSecond;

OscArgument number(char type, QVariant value)
{
    return OscArgument{type, std::move(value)};
}

// A remote over a show with an act from 0 to 60 s and the variables "speed" and "level", its
// switch in a settings file of its own; messages are handed to the slot as the node would.
class TimelineOscActTest : public ::testing::Test
{
  protected:
    TimelineOscActTest()
        : settings(dir.filePath(QStringLiteral("osc.ini")), QSettings::IniFormat), stage({"speed", "level"}),
          act(stage.act), clock(stage.clock), player(stage.player)
    {
        settings.setValue(QStringLiteral("osc/tlRemote"), true);
        remote = std::make_unique<TimelineOsc>(nullptr, &settings);
        remote->setEditor(nullptr, {[this] { return shownAct; }, &clock, &player});
    }
    ~TimelineOscActTest() override
    {
        remote.reset();
    }

    void receive(const char* path, std::vector<OscArgument> arguments = {})
    {
        remote->oscReceived(QLatin1String(path), std::move(arguments));
    }
    double variable(const char* name, double otherwise = -1) const
    {
        double value = otherwise;
        player.variables().find(name, value);
        return value;
    }

    QTemporaryDir dir;
    QSettings settings;
    KXIoTest::RemoteStage stage;
    KX::Act* act;
    KX::TransportClock& clock;
    KX::FramePlayer& player;
    KX::ShowFileItem* shownAct = nullptr;
    std::unique_ptr<TimelineOsc> remote;
};

TEST_F(TimelineOscActTest, SeeksToTheFractionOfTheAct)
{
    shownAct = act;
    struct Case
    {
        std::vector<OscArgument> arguments;
        int64_t expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {{number('f', 0.5f)}, 30 * kSecond},
        {{number('d', 2.0)}, 60 * kSecond},
        {{number('i', -1)}, 0},
        {{number('d', 0.25)}, 15 * kSecond},
        // Ignored: no argument, NaN in any form, infinity; the clock stays where it was.
        {{}, 15 * kSecond},
        {{number('d', nan)}, 15 * kSecond},
        {{number('s', QByteArray("nan"))}, 15 * kSecond},
        {{number('s', QByteArray("inf"))}, 15 * kSecond},
        // A float whose data was NaN or missing arrives without a value: ignored too; a tag
        // that carries no data reads as 0.
        {{number('f', QVariant())}, 15 * kSecond},
        {{number('i', QVariant())}, 15 * kSecond},
        {{number('F', QVariant())}, 0},
    };
    for (const Case& c : cases) {
        receive("/vantorel/timeline/seek", c.arguments);
        EXPECT_EQ(clock.position(), c.expected) << c.arguments.size();
    }
}

TEST_F(TimelineOscActTest, StartStopAndPauseFollowTheirArgument)
{
    shownAct = act;
    struct Case
    {
        const char* path;
        std::vector<OscArgument> arguments;
        bool running;
        bool held;
    };
    const Case cases[] = {
        {"/vantorel/timeline/start", {number('f', 0.3f)}, false, false},
        {"/vantorel/timeline/start", {number('T', QVariant())}, false, false},
        {"/vantorel/timeline/start", {number('s', QByteArray("nan"))}, false, false},
        {"/vantorel/timeline/start", {number('i', 1)}, true, false},
        {"/vantorel/timeline/pause", {}, false, true},
        {"/vantorel/timeline/pause", {number('d', 1.0)}, true, false},
        {"/vantorel/timeline/stop", {number('f', 0.4f)}, true, false},
        {"/vantorel/timeline/stop", {}, false, false},
        {"/vantorel/timeline/start", {}, true, false},
    };
    for (const Case& c : cases) {
        receive(c.path, c.arguments);
        EXPECT_EQ(clock.isRunning(), c.running) << c.path;
        EXPECT_EQ(clock.held(), c.held) << c.path;
    }
}

TEST_F(TimelineOscActTest, SetsTheVariablesTheAddressNames)
{
    shownAct = act;
    receive("/vantorel/timeline/variables/speed", {number('f', 2.5f)});
    EXPECT_EQ(variable("speed"), 2.5);
    EXPECT_EQ(variable("level"), -1);
    receive("/vantorel/timeline/variables/nothing", {number('f', 9.0f)});
    EXPECT_EQ(player.variables().size(), 1u);
    receive("/vantorel/timeline/variables/*", {number('i', 0)});
    EXPECT_EQ(variable("speed"), 0);
    EXPECT_EQ(variable("level"), 0);
    receive("/vantorel/timeline/variables/speed", {number('s', QByteArray("nan"))});
    EXPECT_EQ(variable("speed"), 0);
}

TEST_F(TimelineOscActTest, NothingHappensWhenOffOrWithoutAnAct)
{
    const int64_t start = 5 * kSecond;
    clock.setPosition(&start);
    // No act shown.
    receive("/vantorel/timeline/*", {number('d', 1.0)});
    EXPECT_EQ(clock.position(), start);
    EXPECT_FALSE(clock.isRunning());
    EXPECT_TRUE(player.variables().isEmpty());
    // Switched off.
    shownAct = act;
    remote->setEnabled(false);
    receive("/vantorel/timeline/seek", {number('d', 1.0)});
    receive("/vantorel/timeline/start");
    EXPECT_EQ(clock.position(), start);
    EXPECT_FALSE(clock.isRunning());
    // On again: the switch goes back to the store when the remote goes.
    remote.reset();
    EXPECT_FALSE(settings.value(QStringLiteral("osc/tlRemote")).toBool());
}

TEST_F(TimelineOscActTest, OnePatternMayDoEveryAction)
{
    shownAct = act;
    receive("/vantorel/timeline/*", {number('d', 1.0)});
    EXPECT_EQ(variable("speed"), 1.0);
    EXPECT_EQ(variable("level"), 1.0);
    // Seek to the end, start, stop, then the pause toggled on.
    EXPECT_EQ(clock.state(), KX::TransportClock::Stopped);
    EXPECT_TRUE(clock.held());
}

} // namespace
