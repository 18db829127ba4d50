/*
 * Drives the application settings dialog through its child widgets, looked up by object name, and
 * checks what OK and Cancel leave behind. The first group of tests runs on the program's default
 * settings store and puts back the keys it touches. The second hands the dialog a context with a
 * settings file in a temporary folder, an OSC node on a recording network, an optional remote and
 * callbacks that note device choices. The tests fill the store or the node first and build the
 * dialog afterwards, because its widgets are compared with that state right after construction.
 * Message boxes end up in a recording prompt, where their number and text can be read.
 */
#include "app/shell/applicationsettingsdialog.h"

#include "tests/app/timeline/support/guienvironment.h"
#include "tests/support/recordingprompt.h"

#include "app/io/timelineosc.h"
#include "engine/io/osc/oscnode.h"
#include "tests/support/recordingdatagramnetwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

using TimeLine::ApplicationSettingsDialog;

namespace {

// Keeps the stored language and remote switch as they were before the test.
class ApplicationSettingsTest : public ::testing::Test
{
  protected:
    // Saves one value per key, in the order of kKeys, so the destructor can pair the two lists by
    // index. The keys are then removed, so a test starts without the settings of whoever runs it.
    ApplicationSettingsTest()
    {
        for (const QString& key : kKeys) {
            // Has to come before the removal. A key that is not stored gives an invalid QVariant,
            // which is kept as the mark for "was absent".
            m_saved << QSettings().value(key);
            QSettings().remove(key);
        }
    }
    // GoogleTest destroys the fixture after a failed ASSERT too, so the user's settings come back
    // even when a test stops half way.
    ~ApplicationSettingsTest() override
    {
        for (int i = 0; i < kKeys.size(); ++i) {
            // An absent key is removed again instead of being written with an invalid value, since
            // a written key would count as present for contains().
            if (m_saved[i].isValid())
                QSettings().setValue(kKeys[i], m_saved[i]);
            else
                QSettings().remove(kKeys[i]);
        }
    }

    // Initialised before the constructor body runs, which loops over it. A test that writes
    // another key to the default store needs that key added here, or its value stays behind.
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
    // removeDuplicates() changes the list it is called on and returns how many entries it dropped,
    // so it works on a copy and 0 means that no code is listed twice.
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
    // The note depends on a real change: going to "de" or away from it gives one box, while
    // confirming "de" over a stored "de" gives none.
    const Case cases[] = {{"", "de", 1}, {"de", "de", 0}, {"de", "", 1}};
    for (const Case& c : cases) {
        QSettings().setValue(QStringLiteral("language"), QLatin1String(c.stored));
        KXTest::RecordingPrompt prompt;
        ApplicationSettingsDialog dialog(prompt);
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("comboBoxLanguage"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentData().toString(), QLatin1String(c.stored));
        // The row is found by language code, not by the shown name. findData() returns -1 for an
        // unknown code, which would clear the selection.
        box->setCurrentIndex(box->findData(QLatin1String(c.chosen)));
        dialog.accept();
        int notes = 0;
        for (const KXTest::RecordingPrompt::Message& message : prompt.messages) {
            ++notes;
            EXPECT_EQ(message.title, QStringLiteral("Restart required"));
        }
        EXPECT_EQ(notes, c.notes) << c.stored << " -> " << c.chosen;
        // Checked in the case without a note as well: the stored code must survive an OK that
        // changes nothing.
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
    // The fixture removed both keys beforehand, so finding either one here would mean that Cancel
    // wrote something, be it just a default.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("language")));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("osc/tlRemote")));
}

} // namespace

namespace {

using KX::OSC::OscArgument;

// The dialog over a context of its own: a settings file, an OSC node on a recording socket, a
// remote, two audio outputs and one input; device changes are recorded.
class ApplicationSettingsContextTest : public ::testing::Test
{
  protected:
    // The settings path needs the temporary folder, and the node needs the settings and the
    // network, so the node is made in the body, when those members exist.
    ApplicationSettingsContextTest() : settings(dir.filePath(QStringLiteral("app.ini")), QSettings::IniFormat)
    {
        node = std::make_unique<KX::OSC::OscNode>(&settings, network.maker());
    }

    // Builds a context from the current state of the fixture. With a remote, the previous one is
    // destroyed and replaced, so a dialog that still uses an earlier context must be gone by then.
    // Without one, the timelineRemote field keeps its default and the settings file is the place
    // for the switch.
    ApplicationSettingsDialog::Context context(bool withRemote = true)
    {
        ApplicationSettingsDialog::Context c;
        c.settings = &settings;
        c.oscNode = node.get();
        if (withRemote) {
            remote = std::make_unique<TimeLine::TimelineOsc>(nullptr, &settings);
            c.timelineRemote = remote.get();
        }
        c.outputDevices = {"Speakers [ALSA]", "Headphones [ALSA]"};
        c.inputDevices = {"Mic [ALSA]"};
        c.audioOutDevice = audioOut;
        c.audioInDevice = audioIn;
        // The callbacks note the name and leave audioOut and audioIn alone, so a later dialog in
        // the same test opens with the same devices again.
        c.setAudioOutDevice = [this](const QString& name) { outChoices << name; };
        c.setAudioInDevice = [this](const QString& name) { inChoices << name; };
        return c;
    }

    // Finds a child by type and object name. A fatal ASSERT cannot be used in a function that
    // returns a value, so a missing widget is reported by name and null is returned.
    template <class T> T* widget(QDialog& dialog, const char* name)
    {
        T* w = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The order of these members matters: they are destroyed from the bottom up, so the remote and
    // the node go before the network, the settings and the folder they were built on.
    QTemporaryDir dir;
    QSettings settings;
    KXTest::RecordingDatagramNetwork network;
    std::unique_ptr<KX::OSC::OscNode> node;
    std::unique_ptr<TimeLine::TimelineOsc> remote;
    // Deliberately not among the output devices of context(), which makes it the stored device
    // that is no longer plugged in.
    QString audioOut = QStringLiteral("Gone [ALSA]");
    QString audioIn = QStringLiteral("default");
    QStringList outChoices, inChoices;
    KXTest::RecordingPrompt prompt;
};

TEST_F(ApplicationSettingsContextTest, AudioListsKeepAMissingDeviceAndApplyAtOnce)
{
    ApplicationSettingsDialog dialog(prompt, context());
    auto* out = widget<QComboBox>(dialog, "comboBoxAudioOutDevice");
    // Five rows: "none", "default", the two listed outputs and the missing device, which is
    // appended last and therefore selected at index 4.
    ASSERT_EQ(out->count(), 5);
    EXPECT_EQ(out->itemText(0), QStringLiteral("none"));
    EXPECT_EQ(out->itemData(1).toString(), QStringLiteral("default"));
    EXPECT_EQ(out->currentText(), QStringLiteral("Gone [ALSA]"));
    EXPECT_EQ(out->currentIndex(), 4);
    auto* in = widget<QComboBox>(dialog, "comboBoxAudioInDevice");
    // Three rows: "none", "default" and the microphone. The current device is "default", which
    // already has a row, so nothing is appended.
    EXPECT_EQ(in->count(), 3);
    EXPECT_EQ(in->currentData().toString(), QStringLiteral("default"));
    // Showing the choices changed nothing; picking "none" does at once, and OK keeps it.
    EXPECT_TRUE(outChoices.isEmpty());
    out->setCurrentIndex(0);
    in->setCurrentIndex(2);
    EXPECT_EQ(outChoices, QStringList{QString()});
    EXPECT_EQ(inChoices, QStringList{QStringLiteral("Mic [ALSA]")});
    dialog.accept();
    // The lists still hold one entry apiece, so OK did not apply the choices a second time.
    EXPECT_EQ(outChoices, QStringList{QString()});
    EXPECT_EQ(inChoices, QStringList{QStringLiteral("Mic [ALSA]")});
}

// Cancel puts back the devices the dialog opened with, and only those that were changed.
TEST_F(ApplicationSettingsContextTest, CancelPutsBackTheAudioDevicesItOpenedWith)
{
    {
        ApplicationSettingsDialog dialog(prompt, context());
        widget<QComboBox>(dialog, "comboBoxAudioOutDevice")->setCurrentIndex(2);
        widget<QComboBox>(dialog, "comboBoxAudioOutDevice")->setCurrentIndex(0);
        dialog.reject();
    }
    // Index 2 is the first listed output and index 0 is "none", which is passed on as an empty
    // name. Cancel then adds a single call with the opening device instead of undoing the picks
    // one by one.
    EXPECT_EQ(outChoices, (QStringList{QStringLiteral("Speakers [ALSA]"), QString(), QStringLiteral("Gone [ALSA]")}));
    EXPECT_TRUE(inChoices.isEmpty());

    outChoices.clear();
    {
        // The output still opens as the missing device, yet Cancel must not send it again, because
        // this time just the input was changed.
        ApplicationSettingsDialog dialog(prompt, context());
        widget<QComboBox>(dialog, "comboBoxAudioInDevice")->setCurrentIndex(0);
        dialog.reject();
    }
    EXPECT_TRUE(outChoices.isEmpty());
    EXPECT_EQ(inChoices, (QStringList{QString(), QStringLiteral("default")}));
}

TEST_F(ApplicationSettingsContextTest, StoredValuesAreHeldToTheirRangesOnOk)
{
    struct Case
    {
        int protocol;
        int shownProtocol;
        int mtu;
        int shownMtu;
    };
    // Protocols are held to 0 to 3 and the MTU to 512 to 1500: 7 becomes 3, -2 becomes 0, 9000
    // becomes 1500 and 100 becomes 512. The last case lies inside both ranges and passes
    // unchanged.
    const Case cases[] = {{7, 3, 9000, 1500}, {-2, 0, 100, 512}, {1, 1, 1400, 1400}};
    for (const Case& c : cases) {
        settings.setValue(QStringLiteral("network/protocol"), c.protocol);
        settings.setValue(QStringLiteral("network/mtu"), c.mtu);
        ApplicationSettingsDialog dialog(prompt, context());
        EXPECT_EQ(widget<QComboBox>(dialog, "comboBoxIpMode")->currentIndex(), c.shownProtocol);
        EXPECT_EQ(widget<QSpinBox>(dialog, "spinBoxMtu")->value(), c.shownMtu);
        // Nothing was edited, but OK writes the shown values back, so the out-of-range numbers are
        // replaced in the store.
        dialog.accept();
        EXPECT_EQ(settings.value(QStringLiteral("network/protocol")).toInt(), c.shownProtocol);
        EXPECT_EQ(settings.value(QStringLiteral("network/mtu")).toInt(), c.shownMtu);
    }
}

TEST_F(ApplicationSettingsContextTest, OscSettingsGoToTheNodeAndTheRemote)
{
    // The node itself takes port 80, while the dialog shows 1000 for it. OK then moves the node to
    // 1000 although the port field was not touched.
    node->setPort(80);
    ASSERT_EQ(node->port(), 80);
    {
        // With a timeline editor: its remote's switch is set, not the store.
        ApplicationSettingsDialog dialog(prompt, context(true));
        EXPECT_EQ(widget<QSpinBox>(dialog, "spinBox")->value(), 1000);
        EXPECT_FALSE(widget<QCheckBox>(dialog, "checkBoxOscEnable")->isChecked());
        EXPECT_FALSE(widget<QCheckBox>(dialog, "checkBoxOscTimelineRemote")->isChecked());
        // Loopback until the user picks an interface.
        EXPECT_EQ(widget<QComboBox>(dialog, "comboBoxOscInterface")->currentData().toString(), QString());
        widget<QCheckBox>(dialog, "checkBoxOscEnable")->setChecked(true);
        widget<QCheckBox>(dialog, "checkBoxOscTimelineRemote")->setChecked(true);
        widget<QLineEdit>(dialog, "lineEditOscAllowedSenders")->setText(QStringLiteral("10.0.0.0/8, 127.0.0.1"));
        dialog.accept();
        EXPECT_TRUE(remote->enabled());
        EXPECT_FALSE(settings.contains(QStringLiteral("osc/tlRemote")));
    }
    EXPECT_EQ(node->port(), 1000);
    EXPECT_TRUE(node->isEnabled());
    EXPECT_EQ(node->bindAddress(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(node->allowedSenders(), (QStringList{QStringLiteral("10.0.0.0/8"), QStringLiteral("127.0.0.1")}));
    // The dialog that used the remote has left its scope, so the remote can go before the case
    // without one.
    remote.reset();

    // Without one: the store.
    settings.remove(QStringLiteral("osc/tlRemote"));
    ApplicationSettingsDialog dialog(prompt, context(false));
    EXPECT_FALSE(widget<QCheckBox>(dialog, "checkBoxOscTimelineRemote")->isChecked());
    widget<QCheckBox>(dialog, "checkBoxOscTimelineRemote")->setChecked(true);
    dialog.accept();
    EXPECT_TRUE(settings.value(QStringLiteral("osc/tlRemote")).toBool());
}

TEST_F(ApplicationSettingsContextTest, AllowedSendersThatAreNoAddressAreRefusedByName)
{
    // The starting state that refused input must leave untouched. The loop does not reset the
    // node, so the accepted case, which changes both values, has to stay last in the table.
    node->setAllowedSenders({QStringLiteral("127.0.0.1")});
    node->setPort(9000);
    struct Case
    {
        const char* typed;
        const char* named; // the refused entries the box quotes; empty when accepted
    };
    const Case cases[] = {
        {"192.168.1.300", "\"192.168.1.300\""},
        {"10.0.0.0/8, printer, 10.0.0.0/40", "\"printer\", \"10.0.0.0/40\""},
        {"192.168.1.20 10.0.0.0/8 ::1 fe80::/10", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.messages.clear();
        ApplicationSettingsDialog dialog(prompt, context());
        // Shown first, because the visibility after accept() is what tells a refused OK from one
        // that closed the dialog.
        dialog.show();
        // A valid port beside the bad sender list: a refusal must hold back the whole page, not
        // just the wrong field.
        widget<QSpinBox>(dialog, "spinBox")->setValue(9100);
        widget<QLineEdit>(dialog, "lineEditOscAllowedSenders")->setText(QLatin1String(c.typed));
        dialog.accept();
        if (*c.named) {
            ASSERT_EQ(prompt.messages.size(), 1u);
            EXPECT_EQ(prompt.messages[0].kind.toStdString(), "warning");
            EXPECT_NE(prompt.messages[0].text.indexOf(QLatin1String(c.named)), -1)
                << prompt.messages[0].text.toStdString();
            // The dialog stays open on the entry and nothing of it reached the node.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(widget<QTabWidget>(dialog, "tabWidgetInOut")->currentWidget()->objectName().toStdString(),
                      "tabOsc");
            EXPECT_EQ(node->allowedSenders(), QStringList{QStringLiteral("127.0.0.1")});
            EXPECT_EQ(node->port(), 9000);
        } else {
            EXPECT_TRUE(prompt.messages.empty());
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(node->allowedSenders().size(), 4);
            EXPECT_EQ(node->port(), 9100);
        }
    }
}

TEST_F(ApplicationSettingsContextTest, EachLanguageIsListedByItsOwnName)
{
    ApplicationSettingsDialog dialog(prompt, context());
    auto* box = widget<QComboBox>(dialog, "comboBoxLanguage");
    const struct
    {
        const char* code;
        QString name;
    } cases[] = {
        {"en", QStringLiteral("English")},
        {"de", QStringLiteral("Deutsch")},
        {"zh", QString::fromUtf8(u8"\u7b80\u4f53\u4e2d\u6587")},
        {"ko", QString::fromUtf8(u8"\ud55c\uad6d\uc5b4")},
    };
    for (const auto& c : cases) {
        const int row = box->findData(QLatin1String(c.code));
        // Stops the test here, since findData() gives -1 for a language that is not offered and
        // there would be no row to read.
        ASSERT_GE(row, 0) << c.code;
        EXPECT_EQ(box->itemText(row), c.name) << c.code;
    }
}

TEST_F(ApplicationSettingsContextTest, ReceivedMessagesAreListedAsPlainText)
{
    ApplicationSettingsDialog dialog(prompt, context());
    auto* view = widget<QTextBrowser>(dialog, "textBrowserOscMessages");
    EXPECT_TRUE(view->toPlainText().isEmpty());
    // The signal is emitted directly, so the list is tested without a datagram having to arrive.
    // The dialog must exist by then to receive it.
    emit node->oscReceived(QStringLiteral("/vantorel/timeline/start"), {});
    emit node->oscReceived(QStringLiteral("/a"), {OscArgument{'i', 3}, OscArgument{'s', QByteArray("x")}});
    emit node->oscReceived(QStringLiteral("/<b>bold</b>"), {});
    // Without a "<" the escaped text would not read as markup and show its entities.
    emit node->oscReceived(QStringLiteral("/a&b"), {OscArgument{'s', QByteArray("x>y")}});
    // The address is followed by a colon and a space even without arguments. Arguments are type
    // letter plus value with nothing between them, so the integer 3 and the string "x" read
    // "i3sx". Angle brackets and the ampersand come back as typed.
    EXPECT_EQ(view->toPlainText(),
              QStringLiteral("/vantorel/timeline/start: \n/a: i3sx\n/<b>bold</b>: \n/a&b: sx>y"));
}

TEST_F(ApplicationSettingsContextTest, TheUpdateCheckIsOffUntilTurnedOnHere)
{
    ApplicationSettingsDialog dialog(prompt, context());
    auto* box = widget<QCheckBox>(dialog, "checkBoxUpdateCheck");
    EXPECT_FALSE(box->isChecked());
    // The dialog has not been shown, so isVisible() would be false for any child. isHidden() tells
    // whether the box itself was hidden.
    EXPECT_FALSE(box->isHidden());
    box->setChecked(true);
    dialog.accept();
    EXPECT_TRUE(settings.value(QStringLiteral("updateCheck")).toBool());
    // accept() closed the dialog, so it is shown again for the screenshot.
    dialog.show();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(dialog.grab().toImage(), QStringLiteral("applicationsettingsdialog")));
}

} // namespace
