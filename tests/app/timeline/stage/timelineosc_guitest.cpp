/*
 * Checks that a TimelineOsc reads its enabled state from a QSettings key, off while the key is
 * absent, and that it returns the editor set on it without gaining a parent.
 */
#include "app/timeline/stage/timelineosc.h"

#include "tests/app/timeline/support/guienvironment.h"

#include <QSettings>

using TimeLine::TimelineOsc;

namespace {

// Puts the stored switch back as it was, so that no test leaves it behind.
class TimelineOscTest : public ::testing::Test
{
  protected:
    TimelineOscTest() : m_saved(QSettings().value(kKey)) { QSettings().remove(kKey); }
    ~TimelineOscTest() override
    {
        // An invalid variant means the key was absent, so it is removed again instead of being
        // stored empty.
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
