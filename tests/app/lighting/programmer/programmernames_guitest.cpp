// What the programmer names in the interface language: a fixture imported from the shipped
// library, and the group, preset and cue list it makes, stored under the names it shows.
#include "tests/app/lighting/programmer/support/programmerfixture.h"

#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "app/shell/programstartup.h"
#include "engine/lighting/cuelist.h"

#include <QColumnView>
#include <QComboBox>
#include <QListView>
#include <QTranslator>

#include <memory>
#include <ostream>
#include <string>

namespace {

namespace T = KX::TypeId;

// Goes through one editing session per language: a fixture is taken from the library dialog,
// grouped, given a preset, and followed by a cue list. After each step the stored name is compared
// with the text expected for that language, and for the fixture and the cue list also with the
// text shown. The steps build on each other, since the fixture must exist before it can be
// selected and grouped. A scripted prompt takes the user's place in the dialog.
struct Case
{
    const char* language;
    const char* movingHead;
    const char* group;
    const char* preset;
    const char* cueList;
};

// GoogleTest finds this by argument lookup and prints the language code; without it a failure
// would show the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.language;
}

// The texts are UTF-8, which is why the comparisons go through fromUtf8() or fromStdString().
const Case Cases[] = {
    {"de", "Kopfbewegter Strahler", "Gruppe", "Preset 1", "Cue-Liste 1"},
    {"ko", "무빙 헤드", "그룹", "프리셋 1", "큐 목록 1"},
    {"zh", "摇头灯", "编组", "预设 1", "Cue 列表 1"},
};

class ProgrammerNames : public KXProgrammerTest::ProgrammerFixture, public ::testing::WithParamInterface<Case>
{
  protected:
    // The language is installed before the controller starts and the library is dropped, so names
    // are not taken from a library left by another run.
    void SetUp() override
    {
        translators = ProgramStartup::installTranslators(QString::fromUtf8(GetParam().language));
        FixtureLibrarySelector::dropLibrary();
        ProgrammerFixture::SetUp();
    }

    void TearDown() override
    {
        ProgrammerFixture::TearDown();
        FixtureLibrarySelector::dropLibrary();
        translators = ProgramTranslators();
    }

    ProgramTranslators translators;
};

TEST_P(ProgrammerNames, NewThingsAreNamedInTheLanguageAndShownAsStored)
{
    const Case& c = GetParam();
    openWindow();
    ASSERT_NE(window.data(), nullptr);
    prompt.answers = {QMessageBox::No};
    // Works the dialog in the user's place and returns its result code. With another dialog, or
    // without the expected library entry, it rejects, and the fixture count below then fails.
    prompt.dialogScript = [](QDialog& dialog) {
        auto* selector = dynamic_cast<FixtureLibrarySelector*>(&dialog);
        KX::ShowFileItem* root = selector ? FixtureLibrarySelector::libraryRoot(nullptr) : nullptr;
        KX::ShowFileItem* generic = root ? root->findChild("Generic") : nullptr;
        KX::ShowFileItem* head = generic ? generic->findChild("Moving Head") : nullptr;
        if (!head)
            return int(QDialog::Rejected);
        // Picks the second personality of the definition. The index has to come from the
        // selector's own model, since the view accepts no other.
        selector->columnView->setCurrentIndex(selector->libraryModel()->indexOfItem(head->child(1)));
        selector->addFixtures();
        selector->accept();
        return int(QDialog::Accepted);
    };
    window->fixtureNew();
    // Cleared so that later steps do not run a script meant for the library dialog.
    prompt.dialogScript = nullptr;
    KX::ShowFileItem* fixtures = section(T::Fixtures);
    ASSERT_EQ(fixtures->childCount(), 1u);
    KX::ShowFileItem* fixture = fixtures->child(0);
    EXPECT_EQ(QString::fromStdString(fixture->name()), QString::fromUtf8(c.movingHead));
    auto* list = window->findChild<QListView*>("listViewFixtures");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(indexOf(fixture).data().toString(), QString::fromUtf8(c.movingHead));

    // Replaces any earlier selection, so the group is made from this fixture alone.
    window->fixtureSelectionModel()->select(indexOf(fixture), QItemSelectionModel::ClearAndSelect);
    window->fixtureGroup();
    ASSERT_EQ(section(T::FixtureGroups)->childCount(), 1u);
    EXPECT_EQ(QString::fromStdString(section(T::FixtureGroups)->child(0)->name()), QString::fromUtf8(c.group));

    // The attribute is addressed by its stored English name in every language; the value is set
    // first so that the new preset has something to hold.
    window->updatePreset("Dimmer", 0.5);
    window->newPreset();
    ASSERT_EQ(section(T::Presets)->childCount(), 1u);
    EXPECT_EQ(QString::fromStdString(section(T::Presets)->child(0)->name()), QString::fromUtf8(c.preset));

    window->insertCueList();
    ASSERT_NE(window->cueList(), nullptr);
    EXPECT_EQ(QString::fromStdString(window->cueList()->name()), QString::fromUtf8(c.cueList));
    EXPECT_EQ(window->findChild<QComboBox*>("comboBoxCueList")->currentText(), QString::fromUtf8(c.cueList));
}

// Uses the language code as the test name's suffix in place of a running number. GoogleTest
// requires these suffixes to be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Languages, ProgrammerNames, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.language); });

} // namespace
