// A lighting setup and a fixture library holding hostile values (NaN, infinities, 1e300, -500,
// huge counts, pictures whose headers claim 12000 x 12000 pixels), opened the way the program
// opens them: at start, in the fixture library window, then in the programmer, the fixture
// editor and the range editor. Each opens bounded, says what it changed, and shows values
// within their editors' ranges.
#include "app/lighting/attributefaders/attributeslider.h"
#include "app/lighting/fixtures/fixtureattributerangeeditor.h"
#include "app/lighting/fixtures/fixtureeditor.h"
#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "app/shell/containerkeys.h"
#include "app/shell/controllershellservices.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixtures.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/universe.h"
#include "tests/app/lighting/programmer/support/programmerfixture.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTableWidget>

#include <sys/resource.h>

#include <cmath>
#include <limits>

namespace KXProgrammerTest {
namespace {

namespace T = KX::TypeId;
using KX::Lighting::Attribute;
using KX::Lighting::AttributeRange;
using KX::Lighting::Fixture;

const double nan = std::nan("");
const double inf = std::numeric_limits<double>::infinity();

// A portable pixmap whose header claims 12000 x 12000 pixels (432 MB decoded) in 80 bytes.
std::string hugePicture()
{
    return std::string("P6\n12000 12000\n255\n") + std::string(64, '\0');
}

// A real PNG of `size`: one side above 4096 decodes fine but is refused from its header.
std::string png(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Ranges 0 to 5 carry pictures too large to show; range 6 a gobo as the range editor writes it.
constexpr int kRanges = 7;

struct Hostile
{
    const char* name;
    double level;     // every double of the attribute and its ranges
    int32_t channel;  // every channel offset
    uint32_t mode;
    // What the editors then show.
    double defaultValue, highlight, start, mid, end;
    int32_t coarse, fine;
    uint32_t shownMode;
};

const double top = Attribute::MaxRangeMid;
const Hostile hostiles[] = {
    {"NaN", nan, 70000, 7, 0.0, -1.0, 0.0, 0.0, 0.0, 512, 512, 2},
    {"inf", inf, -500, 0xFFFFFFFFu, 1.0, 1.0, 1.0, top, 1.0, -1, 0, 2},
    {"-inf", -inf, 0, 0, 0.0, -1.0, 0.0, 0.0, 0.0, 0, 0, 0},
    {"1e300", 1e300, 513, 3, 1.0, 1.0, 1.0, top, 1.0, 512, 512, 2},
    {"-500", -500.0, 1, 0, 0.0, -1.0, 0.0, 0.0, 0.0, 1, 1, 0},
};

// The fixture of one hostile row: its picture and its six range pictures claim 12000 x 12000.
Fixture* hostileFixture(const Hostile& h)
{
    auto* fixture = new Fixture;
    fixture->setName(std::string("Hostile ") + h.name);
    fixture->setManufacturer("Acme");
    fixture->setType(std::string("Hostile ") + h.name);
    fixture->setImage(png(QSize(4097, 1)));
    auto* attribute = new Attribute;
    attribute->setName("Gobo Wheel");
    attribute->setDefaultValue(h.level);
    attribute->setHighlightValue(h.level);
    attribute->setDimmerMode(h.mode);
    attribute->setChannels(h.channel, h.channel, h.channel);
    std::vector<AttributeRange> ranges(kRanges);
    for (size_t i = 0; i < ranges.size(); ++i) {
        ranges[i].name = "Gobo " + std::to_string(i);
        ranges[i].image = i < 3 ? hugePicture() : i < 6 ? png(QSize(1, 4097)) : png(QSize(256, 256));
        ranges[i].start = ranges[i].mid = ranges[i].end = h.level;
    }
    attribute->setRanges(ranges);
    fixture->appendChild(attribute);
    return fixture;
}

// A personality with 2000 attributes of distinct names: 2000 faders if it got through.
Fixture* wideFixture()
{
    auto* fixture = new Fixture;
    fixture->setName("Wide");
    fixture->setManufacturer("Acme");
    fixture->setType("Wide");
    for (int i = 0; i < 2000; ++i) {
        auto* attribute = new Attribute;
        attribute->setName("Channel " + std::to_string(i));
        attribute->setChannels(i % 512 + 1);
        fixture->appendChild(attribute);
    }
    return fixture;
}

void writeContainer(const KX::ShowFileItem& item, const QString& path, const std::string& magic)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    KX::BlockFile file;
    ASSERT_EQ(file.create(KX::nativePath(path), magic, ContainerKeys::provider()), 0);
    item.write(file);
    ASSERT_EQ(file.close(), 0);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const Attribute* onlyAttribute(const KX::ShowFileItem* fixture)
{
    return fixture && fixture->childCount() == 1 ? dynamic_cast<const Attribute*>(fixture->child(0)) : nullptr;
}

class HostileLighting : public ProgrammerFixture
{
  protected:
    void savePng(const char* name)
    {
        const QString dir = QDir::temp().filePath(QStringLiteral("vantorel-programmer-tests"));
        QDir().mkpath(dir);
        QCoreApplication::processEvents();
        window->grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
    }

    void TearDown() override
    {
        FixtureLibrarySelector::dropLibrary();
        ProgrammerFixture::TearDown();
    }

    // Each hostile row's attribute as the program shows it, checked against the row.
    void expectShownInRange(const KX::ShowFileItem* folder)
    {
        ASSERT_NE(folder, nullptr);
        for (const Hostile& h : hostiles) {
            SCOPED_TRACE(h.name);
            const Attribute* a = onlyAttribute(folder->findChild(std::string("Hostile ") + h.name));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->defaultValue(), h.defaultValue);
            EXPECT_EQ(a->highlightValue(), h.highlight);
            EXPECT_EQ(a->dimmerMode(), h.shownMode);
            EXPECT_EQ(a->coarseChannel(), h.coarse);
            EXPECT_EQ(a->fineChannel(), h.fine);
            EXPECT_EQ(a->finerChannel(), h.fine);
            ASSERT_EQ(a->ranges().size(), size_t(kRanges));
            for (const AttributeRange& r : a->ranges()) {
                EXPECT_EQ(r.start, h.start);
                EXPECT_EQ(r.mid, h.mid);
                EXPECT_EQ(r.end, h.end);
            }
        }
        // Refused: more attributes than a universe has channels.
        EXPECT_EQ(folder->findChild("Wide"), nullptr);
    }

    // The three messages of a hostile file: the fixture refused and why, the values of what was
    // kept brought into range (none of the refused fixture's), and the file kept as it is.
    void expectToldAbout(const QString& path)
    {
        const QString shown = QDir::toNativeSeparators(path);
        std::vector<QString> titles;
        for (const auto& message : prompt.messages) {
            titles.push_back(message.title);
            EXPECT_TRUE(message.text.contains(shown)) << message.title.toStdString();
        }
        ASSERT_EQ(titles, (std::vector<QString>{"Objects refused", "Values out of range", "Damaged Setup"}));
        EXPECT_TRUE(prompt.messages[0].text.contains(
            QStringLiteral("a fixture with more attributes than a DMX universe has channels (512)")));
        EXPECT_EQ(prompt.messages[1].kind, QStringLiteral("warning"));
        EXPECT_TRUE(prompt.messages[1].text.contains(QStringLiteral("attribute default value")));
        // The values of the refused fixture's 2000 attributes (1488 of them out of range) are not
        // counted: only the few of the hostile rows and the setup around them.
        const QRegularExpressionMatch count =
            QRegularExpression(QStringLiteral(" holds (\\d+) value")).match(prompt.messages[1].text);
        ASSERT_TRUE(count.hasMatch()) << prompt.messages[1].text.toStdString();
        EXPECT_GT(count.captured(1).toInt(), 0);
        EXPECT_LT(count.captured(1).toInt(), 1000);
        EXPECT_TRUE(prompt.messages[2].text.contains(QStringLiteral("1 block")));
    }

    // The pictures of a hostile fixture are refused before decoding, wherever they are shown.
    void expectPicturesRefused(KX::ShowFileItem* fixture)
    {
        auto* attribute = const_cast<Attribute*>(onlyAttribute(fixture));
        ASSERT_NE(attribute, nullptr);
        ControllerShellServices services(*controller, WindowKind::PatchDialog);
        FixtureAttributeRangeEditor ranges(attribute, &services);
        for (int row = 0; row < kRanges; ++row) {
            const QVariant look = ranges.tableWidgetAttributeRanges->item(row, 1)->data(Qt::DecorationRole);
            EXPECT_EQ(look.isNull(), row < 6) << row;
            EXPECT_EQ(ranges.tableWidgetAttributeRanges->verticalHeader()->sectionSize(row), row < 6 ? 20 : 64) << row;
        }
        // Decoded at the row's height, not whole.
        EXPECT_EQ(ranges.tableWidgetAttributeRanges->item(6, 1)->data(Qt::DecorationRole).value<QPixmap>().size(),
                  QSize(64, 64));
        EXPECT_TRUE(ranges.labelImage->pixmap(Qt::ReturnByValue).isNull());

        std::unique_ptr<KX::ShowFileItem> definition(new KX::Lighting::Fixtures);
        definition->appendChild(fixture->clone());
        FixtureEditor editor(&services);
        editor.setFixture(definition.get());
        EXPECT_TRUE(editor.fixtureImageLabel->pixmap(Qt::ReturnByValue).isNull());
    }
};

TEST_F(HostileLighting, ALightingSetupOpensBoundedInRangeAndSaysWhatItChanged)
{
    std::unique_ptr<KX::ShowFileItem> setup(KX::ShowFileItem::create(T::LightingSetup));
    KX::ShowFileItem* fixtures = setup->firstChildOfType(T::Fixtures);
    for (const Hostile& h : hostiles)
        fixtures->appendChild(hostileFixture(h));
    fixtures->appendChild(wideFixture());
    // A patch, a cue and a preset, each with values no editor makes.
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Universe 1");
    auto* entry = new KX::Lighting::PatchEntry;
    entry->setAddress(-500);
    entry->setChannelCount(70000);
    universe->appendChild(entry);
    setup->firstChildOfType(T::VirtualUniverses)->appendChild(universe);
    auto* cues = new KX::Lighting::CueList;
    auto* cue = new KX::Lighting::Cue;
    cue->setTiming(-500, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), 1000);
    cues->appendChild(cue);
    setup->firstChildOfType(T::CueLists)->appendChild(cues);
    auto* persistent = static_cast<KX::Lighting::Preset*>(setup->firstChildOfType(T::Preset));
    persistent->setFixtureValue("Hostile NaN", "Dimmer", nan);
    persistent->setFixtureValue("Hostile inf", "Dimmer", 1e300);

    stop();
    const QString path = environment.dataFolder + "/Projector Settings/lighting.kls";
    writeContainer(*setup, path, "KXLS");
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    prompt.messages.clear();
    const long peakBefore = peakKilobytes();
    start();
    expectToldAbout(path);

    KX::ShowFileItem* loaded = controller->lightingSetup();
    expectShownInRange(loaded->firstChildOfType(T::Fixtures));
    const KX::ShowFileItem* patched = loaded->firstChildOfType(T::VirtualUniverses)->child(0);
    ASSERT_NE(patched, nullptr);
    const auto* readEntry = dynamic_cast<const KX::Lighting::PatchEntry*>(patched->child(0));
    ASSERT_NE(readEntry, nullptr);
    EXPECT_EQ(readEntry->address(), 0);
    EXPECT_EQ(readEntry->channelCount(), 512);
    const auto* readCue = dynamic_cast<const KX::Lighting::Cue*>(
        loaded->firstChildOfType(T::CueLists)->child(loaded->firstChildOfType(T::CueLists)->childCount() - 1)->child(0));
    ASSERT_NE(readCue, nullptr);
    EXPECT_EQ(readCue->delayIn(), 0);
    EXPECT_EQ(readCue->fadeIn(), 1000000000);
    EXPECT_EQ(readCue->delayOut(), 0);
    EXPECT_EQ(readCue->fadeOut(), 1000);
    double dimmer = -1;
    EXPECT_TRUE(controller->fixtureManager()->outputPreset().fixtureValue("Hostile NaN", "Dimmer", dimmer));
    EXPECT_EQ(dimmer, 0.0);
    EXPECT_TRUE(controller->fixtureManager()->outputPreset().fixtureValue("Hostile inf", "Dimmer", dimmer));
    EXPECT_EQ(dimmer, 1.0);

    // The programmer builds the hostile fixtures' faders; their range pictures are refused.
    openWindow();
    ASSERT_NE(window, nullptr);
    KX::ShowFileItem* first = loaded->firstChildOfType(T::Fixtures)->findChild("Hostile NaN");
    window->fixtureSelectionModel()->select(indexOf(first), QItemSelectionModel::Select);
    // Its attribute follows the dimmer (mode 2 after reading), so a Dimmer fader stands beside it.
    AttributeSlider* fader = nullptr;
    for (QWidget* widget : window->faderWidgets()) {
        auto* single = dynamic_cast<AttributeSlider*>(widget);
        if (single && single->attributeName() == "Gobo Wheel")
            fader = single;
    }
    EXPECT_EQ(window->faderWidgets().size(), 2u);
    ASSERT_NE(fader, nullptr);
    auto* names = fader->findChild<QComboBox*>(QStringLiteral("comboBoxNamedValue"));
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->count(), kRanges);
    for (int i = 0; i < names->count(); ++i)
        EXPECT_EQ(names->itemIcon(i).isNull(), i < 6) << i;
    EXPECT_EQ(names->itemIcon(6).availableSizes(), QList<QSize>{QSize(100, 100)});
    savePng("hostile-programmer.png");
    expectPicturesRefused(first);
    // Three pictures of 432 MB each were never decoded.
    EXPECT_LT(peakKilobytes() - peakBefore, 400L * 1024);

    // The setup is damaged: the end keeps the file unless the user saves over it.
    delete window.data();
    prompt.messages.clear();
    prompt.answers.assign({QMessageBox::No});
    stop();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(HostileLighting, AFixtureLibraryOpensBoundedInRangeAndSaysWhatItChanged)
{
    KX::Lighting::Fixtures root;
    root.setName("Fixture Library");
    auto* maker = new KX::Lighting::Fixtures;
    maker->setName("Acme");
    root.appendChild(maker);
    for (const Hostile& h : hostiles) {
        auto* definition = new KX::Lighting::Fixtures;
        definition->setName(std::string("Hostile ") + h.name);
        definition->appendChild(hostileFixture(h));
        maker->appendChild(definition);
    }
    auto* wide = new KX::Lighting::Fixtures;
    wide->setName("Wide");
    wide->appendChild(wideFixture());
    maker->appendChild(wide);
    ControllerShellServices services(*controller, WindowKind::Programmer);
    const QString path = FixtureLibrarySelector::libraryPath(&services);
    writeContainer(root, path, "KXDL");

    FixtureLibrarySelector::dropLibrary();
    prompt.messages.clear();
    const long peakBefore = peakKilobytes();
    std::unique_ptr<FixtureLibrarySelector> selector(new FixtureLibrarySelector(&services));
    expectToldAbout(path);

    // The personalities, as the library holds them.
    KX::ShowFileItem* shownMaker = FixtureLibrarySelector::libraryRoot(&services)->findChild("Acme");
    ASSERT_NE(shownMaker, nullptr);
    KX::Lighting::Fixtures personalities;
    for (const Hostile& h : hostiles) {
        KX::ShowFileItem* definition = shownMaker->findChild(std::string("Hostile ") + h.name);
        ASSERT_NE(definition, nullptr) << h.name;
        ASSERT_EQ(definition->childCount(), 1u);
        personalities.appendChild(definition->child(0)->clone());
        personalities.child(personalities.childCount() - 1)->setName(std::string("Hostile ") + h.name);
    }
    // The definition of the refused personality is left without one.
    KX::ShowFileItem* wideDefinition = shownMaker->findChild("Wide");
    ASSERT_NE(wideDefinition, nullptr);
    EXPECT_EQ(wideDefinition->childCount(), 0u);
    expectShownInRange(&personalities);
    expectPicturesRefused(personalities.child(0));
    EXPECT_LT(peakKilobytes() - peakBefore, 400L * 1024);
}

} // namespace
} // namespace KXProgrammerTest
