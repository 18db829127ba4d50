// The shipped fixture library's names and the names the lighting windows give new things read in
// the interface language: the library, the fixture editor and the patch window show them
// translated, while the library file and a saved setup keep the library's names as stored.
#include "app/lighting/fixtures/fixtureeditor.h"
#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "app/lighting/keys/digipush.h"
#include "app/lighting/patch/patchdialog.h"
#include "app/shell/controllershellservices.h"
#include "app/shell/programstartup.h"
#include "app/shell/windowkind.h"
#include "app/showtree/showfilemodel.h"
#include "engine/lighting/fixture.h"
#include "engine/model/typeids.h"
#include "tests/app/shell/support/shellfixture.h"

#include <QColumnView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace T = KX::TypeId;

// One language's expected texts, in UTF-8. The stored names they belong to are "Generic", "Moving
// Head", "8-bit", "16-bit" and the first personality of "RGB Par"; universe is the name a newly
// added universe gets.
struct Case
{
    const char* language;
    const char* generic;
    const char* movingHead;
    const char* eightBit;
    const char* sixteenBit;
    const char* byDefault;
    const char* universe;
    // A shipped name the language writes as English does.
    const char* sameWord;
};

// GoogleTest finds this overload by the argument's type and prints the language in its messages
// instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.language;
}

const Case Cases[] = {
    {"de", "Generisch", "Kopfbewegter Strahler", "8 Bit", "16 Bit", "Standard", "Universum 1", "Dimmer"},
    {"ko", "일반", "무빙 헤드", "8비트", "16비트", "기본값", "유니버스 1", ""},
    {"zh", "通用", "摇头灯", "8 位", "16 位", "默认", "域 1", ""},
};

class ShippedNames : public KXShellTest::ShellFixture, public ::testing::WithParamInterface<Case>
{
  protected:
    // The translators are installed before the controller starts and before any window is made, so
    // the names are looked up in the tested language from the beginning. The services come last
    // because they need the controller that start() provides.
    void SetUp() override
    {
        translators = ProgramStartup::installTranslators(QString::fromUtf8(GetParam().language));
        FixtureLibrarySelector::dropLibrary();
        ShellFixture::SetUp();
        environment.windows.patchDialog = [] { return Settings::createPatchDialog(); };
        start();
        services = std::make_unique<ControllerShellServices>(*controller, WindowKind::PatchDialog);
    }

    // Takes things down in the reverse order of use: the window and the services before the
    // controller they work on, and the translators last, by assigning an empty set.
    void TearDown() override
    {
        delete dialog.data();
        services.reset();
        FixtureLibrarySelector::dropLibrary();
        ShellFixture::TearDown();
        translators = ProgramTranslators();
    }

    // Reads a container file afresh, so the checks see what was written and not the items in
    // memory. Returns the first top-level item, which the caller owns, or null when the file can't
    // be opened or holds no item.
    KX::ShowFileItem* readBack(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        std::vector<KX::ShowFileItem*> items = ShowFileModel::readItemsFromBytes(file.readAll());
        // Only the first item is handed out, so the others are deleted here; the loop starts at 1
        // to spare it.
        for (size_t i = 1; i < items.size(); ++i)
            delete items[i];
        return items.empty() ? nullptr : items[0];
    }

    ProgramTranslators translators;
    std::unique_ptr<ControllerShellServices> services;
    QPointer<Settings::PatchDialog> dialog;
};

// Reads the text a view would draw. The tests set it against name(), which gives the stored text,
// to tell a translated display from a changed name.
QString shown(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString();
}

// The stages build on one another: the edited personality is the one imported, the imported
// fixture is the one the patch window lists, and the setup saved at the end holds that fixture and
// the new universe.
TEST_P(ShippedNames, WindowsShowThemTranslatedAndFilesKeepThemAsStored)
{
    const Case& c = GetParam();
    const QString screenshots = QStringLiteral("lighting-screenshots");
    QDir().mkpath(screenshots);

    // The library: maker, type and personality read in the language.
    FixtureLibrarySelector selector(services.get());
    selector.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
    KX::ShowFileItem* generic = FixtureLibrarySelector::libraryRoot(services.get())->findChild("Generic");
    ASSERT_NE(generic, nullptr);
    KX::ShowFileItem* definition = generic->findChild("Moving Head");
    ASSERT_NE(definition, nullptr);
    KX::ShowFileItem* sixteen = definition->findChild("16-bit");
    ASSERT_NE(sixteen, nullptr);
    FixtureLibraryModel* model = selector.libraryModel();
    EXPECT_EQ(shown(model->indexOfItem(generic)), QString::fromUtf8(c.generic));
    EXPECT_EQ(shown(model->indexOfItem(definition)), QString::fromUtf8(c.movingHead));
    EXPECT_EQ(shown(model->indexOfItem(definition->findChild("8-bit"))), QString::fromUtf8(c.eightBit));
    EXPECT_EQ(shown(model->indexOfItem(sixteen)), QString::fromUtf8(c.sixteenBit));
    KX::ShowFileItem* par = generic->findChild("RGB Par");
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(shown(model->indexOfItem(par->child(0))), QString::fromUtf8(c.byDefault));
    // Every shipped maker, type and personality is one of the program's names.
    for (KX::ShowFileItem* type : generic->children()) {
        // A text equal to the stored name means that no translation was found. Only a type may be
        // excused, through sameWord: German shows "Dimmer" as "Dimmer". Personalities have no such
        // exception.
        if (type->name() != c.sameWord)
            EXPECT_NE(shown(model->indexOfItem(type)).toStdString(), type->name());
        for (KX::ShowFileItem* personality : type->children())
            EXPECT_NE(shown(model->indexOfItem(personality)).toStdString(), personality->name());
    }
    // The current index picks what editFixture() below works on, so it is set to the 16-bit
    // personality first.
    selector.columnView->setCurrentIndex(model->indexOfItem(sixteen));
    selector.grab().save(screenshots + QStringLiteral("/library-%1.png").arg(QLatin1String(c.language)));

    // The fixture editor shows them translated, and OK keeps them as stored.
    selector.runEditor = [&](KX::ShowFileItem* edited, int personality) {
        // This callback takes the place of a dialog waiting for a user: it fills the editor,
        // checks it and accepts it in one go. The result tells the selector whether the edit was
        // accepted.
        FixtureEditor editor(services.get());
        editor.setFixture(edited);
        // The personality is chosen after setFixture(), which gives the box its entries. Entry 0
        // is expected to be 8-bit, and the index handed in must lead to 16-bit.
        editor.comboBoxPersonality->setCurrentIndex(personality);
        EXPECT_EQ(editor.lineEditManufacturer->text(), QString::fromUtf8(c.generic));
        EXPECT_EQ(editor.lineEditType->text(), QString::fromUtf8(c.movingHead));
        EXPECT_EQ(editor.comboBoxPersonality->itemText(0), QString::fromUtf8(c.eightBit));
        EXPECT_EQ(editor.comboBoxPersonality->currentText(), QString::fromUtf8(c.sixteenBit));
        editor.show();
        editor.grab().save(screenshots + QStringLiteral("/fixtureeditor-%1.png").arg(QLatin1String(c.language)));
        editor.accept();
        return editor.result() == QDialog::Accepted;
    };
    selector.editFixture();
    // The items are looked up again from the root, so the checks don't rely on pointers taken
    // before the edit.
    generic = FixtureLibrarySelector::libraryRoot(services.get())->findChild("Generic");
    ASSERT_NE(generic, nullptr);
    definition = generic->findChild("Moving Head");
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->childCount(), 2u);
    // The editor displayed translated texts in its fields. Had accept() written those back, "8
    // Bit" or "Generisch" would stand here in the German run.
    EXPECT_EQ(definition->child(0)->name(), "8-bit");
    EXPECT_EQ(definition->child(1)->name(), "16-bit");
    auto* edited = dynamic_cast<KX::Lighting::Fixture*>(definition->child(1));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->manufacturer(), "Generic");
    EXPECT_EQ(edited->type(), "Moving Head");

    // Import: the new fixture of the setup is named in the language.
    selector.columnView->setCurrentIndex(model->indexOfItem(edited));
    selector.pushButtonAdd->click();
    // The answer is queued before accept(), so that it is ready if a question comes up during the
    // import.
    prompt.answers.push_back(QMessageBox::No);
    selector.accept();
    KX::ShowFileItem* fixtures = controller->lightingSetup()->firstChildOfType(T::Fixtures);
    ASSERT_EQ(fixtures->childCount(), 1u);
    auto* imported = dynamic_cast<KX::Lighting::Fixture*>(fixtures->child(0));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(QString::fromStdString(imported->name()), QString::fromUtf8(c.movingHead));

    // The patch window: the fixture and a new universe read in the language.
    controller->showWindow(WindowKind::PatchDialog);
    dialog = dynamic_cast<Settings::PatchDialog*>(controller->window(WindowKind::PatchDialog));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    // assign() replaces the whole queue, so an answer left over from the import can't be taken for
    // this step.
    prompt.answers.assign({QMessageBox::No});
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    ASSERT_EQ(dialog->tabs()->count(), 1);
    EXPECT_EQ(dialog->tabs()->tabText(0), QString::fromUtf8(c.universe));
    QListView* list = dialog->fixturesList();
    // The list is rooted at an item within its model, so rows are counted and fetched under
    // rootIndex().
    ASSERT_EQ(list->model()->rowCount(list->rootIndex()), 1);
    EXPECT_EQ(shown(list->model()->index(0, 0, list->rootIndex())), QString::fromUtf8(c.movingHead));
    QCoreApplication::processEvents();
    dialog->grab().save(screenshots + QStringLiteral("/patchnames-%1.png").arg(QLatin1String(c.language)));

    // The library file and a saved setup keep the library's names as stored.
    std::unique_ptr<KX::ShowFileItem> library(readBack(FixtureLibrarySelector::libraryPath(services.get())));
    ASSERT_NE(library, nullptr);
    // The maker is tested for null before its child is sought, so a missing maker fails the
    // assertion below instead of crashing the run.
    KX::ShowFileItem* storedHead =
        library->findChild("Generic") ? library->findChild("Generic")->findChild("Moving Head") : nullptr;
    ASSERT_NE(storedHead, nullptr);
    EXPECT_NE(storedHead->findChild("16-bit"), nullptr);
    const QString setupPath = folder.filePath(QStringLiteral("setup.kls"));
    ASSERT_TRUE(services->writeItem(*controller->lightingSetup(), setupPath, "KXLS"));
    std::unique_ptr<KX::ShowFileItem> setup(readBack(setupPath));
    ASSERT_NE(setup, nullptr);
    KX::ShowFileItem* savedFixtures = setup->firstChildOfType(T::Fixtures);
    ASSERT_NE(savedFixtures, nullptr);
    auto* saved = dynamic_cast<KX::Lighting::Fixture*>(savedFixtures->child(0));
    ASSERT_NE(saved, nullptr);
    // Maker and type stay in the library's words while the fixture's own name was given in the
    // interface language. A German setup holds "Generic" and "Moving Head" beside the name
    // "Kopfbewegter Strahler".
    EXPECT_EQ(saved->manufacturer(), "Generic");
    EXPECT_EQ(saved->type(), "Moving Head");
    EXPECT_EQ(QString::fromStdString(saved->name()), QString::fromUtf8(c.movingHead));
    KX::ShowFileItem* universes = setup->firstChildOfType(T::VirtualUniverses);
    ASSERT_NE(universes, nullptr);
    ASSERT_EQ(universes->childCount(), 1u);
    EXPECT_EQ(QString::fromStdString(universes->child(0)->name()), QString::fromUtf8(c.universe));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedNames, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The suffix ends the test's name, as in ".../de". GoogleTest allows
                             // only letters, digits and underscores there, which the language
                             // codes keep to.
                             return std::string(info.param.language);
                         });

} // namespace
