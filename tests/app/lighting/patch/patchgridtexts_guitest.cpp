// The texts of the patch grid never lie over one another: each has a part of the cell of its own,
// the parts of a cell and a bar's fixture line share no pixel, and at the window's first size the
// shipped library's moving head shows every address, value and attribute name whole, in every
// shipped language.
#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "app/lighting/keys/attributekinds.h"
#include "app/lighting/patch/patchdialog.h"
#include "app/lighting/patch/patchgrid.h"
#include "app/lighting/patch/patchview.h"
#include "app/shell/controllershellservices.h"
#include "app/shell/programstartup.h"
#include "app/shell/windowkind.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/patchentry.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "tests/app/shell/support/shellfixture.h"

#include <QDir>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace T = KX::TypeId;

std::vector<QRect> partsOf(const PatchGrid::CellParts& p)
{
    // The order gives the indexes in the failure messages: 0 address, 1 fixture, 2 icon, 3 value,
    // 4 attribute. "1 meets 3" therefore says that the fixture part overlaps the value part.
    return {p.address, p.fixture, p.icon, p.value, p.attribute};
}

TEST(PatchGridParts, PartsOfACellShareNoPixelAndStayInTheCell)
{
    for (int width : {8, 20, 40, 56, 75, 120}) {
        // With 16 columns these are the corners of the layout: 0 and 15 end the first row, 16
        // starts the second, 255 is column 15 of row 15 and 511 is the last cell.
        for (int address : {0, 15, 16, 255, 511}) {
            SCOPED_TRACE("width " + std::to_string(width) + ", address " + std::to_string(address));
            const QRect cell = PatchGrid::cellRect(address, width);
            const std::vector<QRect> parts = partsOf(PatchGrid::cellParts(address, width));
            for (size_t i = 0; i < parts.size(); ++i) {
                // A part without area is accepted wherever it lies, so a cell too small for all
                // its texts may leave some out.
                EXPECT_TRUE(cell.contains(parts[i]) || parts[i].isEmpty()) << i;
                // Starting at i + 1 tests each pair once and never a part against itself: ten
                // pairs for five parts.
                for (size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " meets " << j;
            }
        }
    }
}

TEST(PatchGridParts, ABarsFixtureLineMeetsOnlyTheFixturePartsOfItsCells)
{
    const int width = 50;
    // 20 channels from address 10: cells 10-15 of row 0 and 0-13 of row 1.
    for (const QRect& run : PatchGrid::entryRects(10, 20, width)) {
        const QRect line = PatchGrid::fixtureLine(run, width);
        EXPECT_GE(line.left(), 0);
        // QRect::right() is the last pixel inside the rectangle, hence the - 1: 16 columns of 50
        // pixels end at 799.
        EXPECT_LE(line.right(), PatchGrid::Columns * width - 1);
        // 48 addresses are rows 0 to 2, so the row below the bar is tested as well as the two it
        // crosses.
        for (int a = 0; a < 48; ++a) {
            const PatchGrid::CellParts p = PatchGrid::cellParts(a, width);
            // The fixture part is left out on purpose, because it is the one part the line may
            // cover.
            for (const QRect& other : {p.address, p.icon, p.value, p.attribute})
                EXPECT_FALSE(line.intersects(other)) << "address " << a + 1;
        }
    }
}

class PatchGridTexts : public KXShellTest::ShellFixture, public ::testing::WithParamInterface<const char*>
{
  protected:
    // The patch window's factory must be in the environment before the test calls showWindow().
    // The library is dropped first so that nothing loaded by an earlier language's run is carried
    // into this one.
    void SetUp() override
    {
        translators = ProgramStartup::installTranslators(QLatin1String(GetParam()));
        qApp->setStyleSheet(ProgramStartup::programStyleSheet());
        FixtureLibrarySelector::dropLibrary();
        ShellFixture::SetUp();
        environment.windows.patchDialog = [] { return Settings::createPatchDialog(); };
        start();
    }

    // The window and the services go before ShellFixture::TearDown(), since the services were
    // built on its controller. Deleting through the QPointer is harmless when a failed assertion
    // ended the test before the window opened.
    void TearDown() override
    {
        delete dialog.data();
        services.reset();
        FixtureLibrarySelector::dropLibrary();
        ShellFixture::TearDown();
        qApp->setStyleSheet(QString());
        translators = ProgramTranslators();
    }

    ProgramTranslators translators;
    std::unique_ptr<ControllerShellServices> services;
    QPointer<Settings::PatchDialog> dialog;
};

TEST_P(PatchGridTexts, TheLibrarysMovingHeadShowsEveryTextWhole)
{
    services = std::make_unique<ControllerShellServices>(*controller, WindowKind::PatchDialog);
    KX::ShowFileItem* generic = FixtureLibrarySelector::libraryRoot(services.get())->findChild("Generic");
    ASSERT_NE(generic, nullptr);
    KX::ShowFileItem* definition = generic->findChild("Moving Head");
    ASSERT_NE(definition, nullptr);
    // A clone is renamed and patched, so the library's own personality keeps its name and place.
    auto* head = dynamic_cast<KX::Lighting::Fixture*>(definition->findChild("16-bit")->clone());
    ASSERT_NE(head, nullptr);
    head->setName("Moving Head 1");
    KX::ShowFileItem* lighting = controller->lightingSetup();
    lighting->firstChildOfType(T::Fixtures)->appendChild(head);
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Universe 1");
    auto* entry = new KX::Lighting::PatchEntry;
    // Across the end of the first row, so the bar is named in both rows.
    entry->setFixture(head, 10, head->channelSpan());
    universe->appendChild(entry);
    lighting->firstChildOfType(T::VirtualUniverses)->appendChild(universe);

    controller->showWindow(WindowKind::PatchDialog);
    dialog = dynamic_cast<Settings::PatchDialog*>(controller->window(WindowKind::PatchDialog));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    // The cell width is read only after the window is exposed and pending events have run, so that
    // it is the width of the laid-out grid.
    QCoreApplication::processEvents();
    PatchView* grid = dialog->grid();
    const int c = grid->cellWidth();
    ASSERT_GT(c, 0);

    QFont bold = grid->cellFont();
    bold.setBold(true);
    const QFontMetrics numbers(grid->cellFont());
    const QFontMetrics names(grid->cellFont());
    // Address 511 is shown as 512, as addresses count from 1 on screen. It stands for the
    // three-digit addresses, and 255 for the largest value of a DMX byte.
    const PatchGrid::CellParts last = PatchGrid::cellParts(511, c);
    EXPECT_LE(numbers.height(), last.address.height());
    EXPECT_LE(numbers.horizontalAdvance(QStringLiteral("512")), last.address.width());
    EXPECT_LE(numbers.height(), last.value.height());
    EXPECT_LE(numbers.horizontalAdvance(QStringLiteral("255")), last.value.width());
    EXPECT_LE(QFontMetrics(bold).height(), last.fixture.height());
    for (const KX::Lighting::Attribute* attribute : head->attributes()) {
        const QString shown = attributeDisplayName(attribute->name());
        const QRect part = PatchGrid::cellParts(10, c).attribute;
        // The box is 1000 pixels high so that only the width limits the wrapping. A single word
        // wider than the part makes the result too wide, and too many wrapped lines make it too
        // high, so the two checks below catch both.
        const QRect needed =
            names.boundingRect(QRect(0, 0, part.width(), 1000), Qt::AlignHCenter | Qt::TextWordWrap, shown);
        EXPECT_LE(needed.width(), part.width()) << shown.toStdString();
        EXPECT_LE(needed.height(), part.height()) << shown.toStdString();
    }

    QDir().mkpath(QStringLiteral("lighting-screenshots"));
    dialog->grab().save(
        QStringLiteral("lighting-screenshots/patchgrid-%1.png").arg(QLatin1String(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, PatchGridTexts, ::testing::Values("en", "de", "ko", "zh"));

} // namespace
