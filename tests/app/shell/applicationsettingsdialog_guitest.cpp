#include "app/shell/applicationsettingsdialog.h"

#include "tests/app/timeline/support/guienvironment.h"
#include "tests/support/recordingprompt.h"

#include <QComboBox>
#include <QSettings>

using TimeLine::ApplicationSettingsDialog;

namespace {

// Keeps the stored language and remote switch as they were before the test.
class ApplicationSettingsTest : public ::testing::Test
{
  protected:
    ApplicationSettingsTest()
    {
        for (const QString& key : kKeys) {
            m_saved << QSettings().value(key);
            QSettings().remove(key);
        }
    }
    ~ApplicationSettingsTest() override
    {
        for (int i = 0; i < kKeys.size(); ++i) {
            if (m_saved[i].isValid())
                QSettings().setValue(kKeys[i], m_saved[i]);
            else
                QSettings().remove(kKeys[i]);
        }
    }

    const QStringList kKeys{QStringLiteral("language"), QStringLiteral("osc/tlRemote")};

  private:
    QVariantList m_saved;
};

TEST_F(ApplicationSettingsTest, OffersTheSystemLanguageAndTheShippedTranslations)
{
    const QStringList codes = ApplicationSettingsDialog::availableLanguages();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.front(), QString());
    for (const char* code : {"en", "de"})
        EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
    QStringList unique = codes;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

TEST_F(ApplicationSettingsTest, AChangedLanguageIsStoredWithARestartNote)
{
    struct Case
    {
        const char* stored;
        const char* chosen;
        int notes;
    };
    const Case cases[] = {{"", "de", 1}, {"de", "de", 0}, {"de", "", 1}};
    for (const Case& c : cases) {
        QSettings().setValue(QStringLiteral("language"), QLatin1String(c.stored));
        KXTest::RecordingPrompt prompt;
        ApplicationSettingsDialog dialog(prompt);
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("comboBoxLanguage"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentData().toString(), QLatin1String(c.stored));
        box->setCurrentIndex(box->findData(QLatin1String(c.chosen)));
        dialog.accept();
        int notes = 0;
        for (const KXTest::RecordingPrompt::Message& message : prompt.messages) {
            ++notes;
            EXPECT_EQ(message.title, QStringLiteral("Restart required"));
        }
        EXPECT_EQ(notes, c.notes) << c.stored << " -> " << c.chosen;
        EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QLatin1String(c.chosen));
    }
}

TEST_F(ApplicationSettingsTest, CancelStoresNothing)
{
    KXTest::RecordingPrompt prompt;
    ApplicationSettingsDialog dialog(prompt);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("comboBoxLanguage"));
    box->setCurrentIndex(box->findData(QStringLiteral("de")));
    dialog.reject();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("language")));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("osc/tlRemote")));
}

} // namespace
