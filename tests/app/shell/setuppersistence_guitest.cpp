/*
 * Runs the shell controller through repeated start() and stop() calls and checks what passes from
 * one run to the next by way of two setup files in the data folder, one for projectors and one for
 * lighting. stop() saves both setups and the following start() reads them, so a test either
 * changes the live controller between the two calls or alters the file bytes after stop() and
 * before the next start(). The prompt member collects the messages shown to the user and holds the
 * scripted answers; tests clear it just before the step they measure. Tests that loop over cases
 * delete the data folder between cases, because a saved setup would otherwise replace the built-in
 * one at the next start.
 */
#include "tests/app/shell/support/shellfixture.h"

#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnetsettings.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/preset.h"
#include "engine/lighting/cuelist.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/projectorinforecord.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/model/projectionregion.h"
#include "engine/model/universeinfo.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/scannersettings.h"
#include "tests/support/damagedcontainer.h"
#include "app/shell/containerkeys.h"
#include "app/shell/programstartup.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include <QDir>
#include <QTranslator>
#include <QFile>
#include <QFileInfo>
#include <QDate>

namespace KXShellTest {
namespace {

// Counts only children of type Projector, so i is an index among projectors and not a position in
// children(). With children [other, Projector, Projector], i = 1 gives the last one. Returns
// nullptr when there are i projectors or fewer; the section keeps ownership.
KX::Projector* projectorAt(KX::Projectors& section, unsigned i)
{
    unsigned seen = 0;
    for (KX::ShowFileItem* child : section.children()) {
        // The type test must stay on the left: && skips seen++ for other children, which keeps
        // them out of the count.
        if (child->typeId() == int(KX::TypeId::Projector) && seen++ == i)
            return static_cast<KX::Projector*>(child);
    }
    return nullptr;
}

// A file that cannot be opened gives the same empty array as an empty file. Comparing two results
// therefore proves nothing unless one of them is first checked to be non-empty, as the tests below
// do.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SetupTest : public ShellFixture
{
  protected:
    // Reuses the registry if one exists and makes one otherwise, so it can be called before
    // start(), which is where the tests need the devices to be present already. The new devices
    // are handed over as raw pointers and no copy is kept here.
    void addDevices(std::initializer_list<const char*> names)
    {
        KX::DeviceRegistry& registry = KX::DeviceRegistry::instance() ? *KX::DeviceRegistry::instance() : makeRegistry();
        for (const char* name : names) {
            KX::VirtualLaserDevice::Config config;
            config.recordSamples = false;
            registry.addLaserDevice(new KX::VirtualLaserDevice(name, config));
        }
    }
};

TEST_F(SetupTest, FirstStartTakesTheBuiltInSetupOfTheLanguage)
{
    struct Case
    {
        const char* language;
        const char* projector;
    };
    // Only the setting changes here and no translator is installed, which is why "ko" expects the
    // English name while the next test expects a Korean one. The empty string and "../de" check
    // that a value that is no language code falls back to English; the second must not reach the
    // German setup by way of a path.
    const Case cases[] = {{"de", "Projektor 1"}, {"ko", "Projector 1"}, {"", "Projector 1"}, {"../de", "Projector 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        settings->setValue("language", c.language);
        addDevices({"Virtual Laser"});
        start();
        KX::Projectors* section = controller->projectorsSection();
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->name(), "Projectors");
        KX::Projector* first = projectorAt(*section, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->name(), c.projector);
        // The built-in setup plays to the virtual laser, so a first start with only that
        // device asks nothing.
        EXPECT_EQ(first->deviceName(), "Virtual Laser");
        EXPECT_TRUE(prompt.messages.empty());
        stop();
        // stop() has just saved this case's setup. Left in place, it would be loaded by the next
        // case, which would then no longer be a first start.
        QDir(environment.dataFolder).removeRecursively();
    }
}

TEST_F(SetupTest, TheBuiltInProjectorIsNamedInTheInterfaceLanguage)
{
    // Languages without a setup file of their own take the English one and name its projector.
    struct Case
    {
        const char* language;
        const char* projector;
    };
    const Case cases[] = {{"de", "Projektor 1"}, {"ko", "프로젝터 1"}, {"zh", "投影仪 1"}};
    ProgramStartup::registerResources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The translators stay in scope until the end of the iteration, so they cover start(),
        // where the projector gets its name.
        ProgramTranslators translators = ProgramStartup::installTranslators(QString::fromLatin1(c.language));
        settings->setValue("language", c.language);
        addDevices({"Virtual Laser"});
        start();
        KX::Projector* first = projectorAt(*controller->projectorsSection(), 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->name(), c.projector);
        stop();
        QDir(environment.dataFolder).removeRecursively();
    }
}

// Offers devices A and B to three projectors without one. Yes, Yes gives A to the first and B to
// the second, and with no device left the third is not asked about: two questions. No, Yes leaves
// the first bare, gives A to the second and goes on to a third question, for which no answer is
// scripted and which must change nothing. Cancel ends the whole round after one question.
TEST_F(SetupTest, FreeDevicesAreOfferedToProjectorsWithout)
{
    struct Case
    {
        std::vector<QMessageBox::StandardButton> answers;
        size_t questions;
        std::vector<std::string> devices;  // of projectors 1..3 afterwards
    };
    const Case cases[] = {
        {{QMessageBox::Yes, QMessageBox::Yes}, 2, {"A", "B", ""}},
        {{QMessageBox::No, QMessageBox::Yes}, 3, {"", "A", ""}},
        {{QMessageBox::Cancel}, 1, {"", "", ""}},
    };
    for (const Case& c : cases) {
        addDevices({"A", "B"});
        start();
        KX::Projectors* section = controller->projectorsSection();
        // The built-in projector already names a device, so it is cleared to make all three
        // projectors start without one.
        projectorAt(*section, 0)->setDeviceName("", nullptr);
        section->appendNewChild(KX::TypeId::Projector);
        section->appendNewChild(KX::TypeId::Projector);
        ASSERT_NE(projectorAt(*section, 2), nullptr);
        // Messages are cleared and answers queued only after start(), so that the count covers
        // connectProjectorDevices() alone and start() cannot use up an answer.
        prompt.messages.clear();
        prompt.answers.assign(c.answers.begin(), c.answers.end());
        controller->connectProjectorDevices();
        EXPECT_EQ(prompt.messages.size(), c.questions);
        if (!prompt.messages.empty()) {
            EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Connect Projector?"));
            EXPECT_EQ(prompt.messages[0].text,
                      QStringLiteral("Connected %1 to device A?").arg(QString::fromStdString(projectorAt(*section, 0)->name())));
        }
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_EQ(projectorAt(*section, i)->deviceName(), c.devices[i]) << i;
        stop();
        QDir(environment.dataFolder).removeRecursively();
    }
}

// Changes both setups in a first run and looks for the changes in a second. Lighting values are
// set on the live Art-Net node and the fixture manager and not on the setup item, so the test also
// covers collecting them at the end and handing them back at the start.
TEST_F(SetupTest, SetupsAreSavedAtTheEndAndLoadedAtTheNextStart)
{
    start();
    KX::Projectors* section = controller->projectorsSection();
    projectorAt(*section, 0)->setName("Stage Left");
    projectorAt(*section, 0)->setDeviceName("", nullptr);
    // This name must not survive: the section is expected to be called "Projectors" again after
    // loading, whatever it was renamed to.
    section->setName("Something else");
    // The live Art-Net settings and persistent parameters are what the lighting setup keeps.
    controller->artNetNode()->settings().setShortName("Booth");
    controller->fixtureManager()->outputPreset().setFixtureValue("Spot 1", "Dimmer", 0.5);
    // The data folder does not exist yet; the end makes both folders.
    ASSERT_FALSE(QFileInfo::exists(environment.dataFolder));
    stop();
    // The first four bytes are the tag of the file kind. A missing file gives an empty array and
    // fails here too.
    EXPECT_EQ(fileBytes(environment.dataFolder + "/Projector Mappings/default.kxpm").left(4), QByteArray("KXPM"));
    EXPECT_EQ(fileBytes(environment.dataFolder + "/Projector Settings/lighting.kls").left(4), QByteArray("KXLS"));

    // Free devices, and a projector without one: a saved setup asks nothing.
    addDevices({"A"});
    start();
    section = controller->projectorsSection();
    EXPECT_EQ(section->name(), "Projectors");
    EXPECT_EQ(projectorAt(*section, 0)->name(), "Stage Left");
    EXPECT_TRUE(prompt.messages.empty());
    KX::ShowFileItem* setup = controller->lightingSetup();
    EXPECT_EQ(setup->name(), "Lighting Setup");
    KX::ShowFileItem* artNet = setup->firstChildOfType(KX::TypeId::ArtNetSettings);
    ASSERT_NE(artNet, nullptr);
    EXPECT_EQ(static_cast<KX::ArtNet::ArtNetSettings*>(artNet)->shortName(), "Booth");
    // The value is checked twice, in the loaded setup item and in the live node, since the first
    // could be right without having been applied to the second.
    EXPECT_EQ(controller->artNetNode()->settings().shortName(), "Booth");
    // Loading Art-Net settings must not open a network socket by itself.
    EXPECT_FALSE(controller->artNetNode()->hasSocket());
    double dimmer = 0;
    // fixtureValue() reports success through its result and the value through its last argument.
    // Starting from 0 shows that the 0.5 was really written, and 0.5 is exact in binary, so plain
    // equality is enough.
    EXPECT_TRUE(controller->fixtureManager()->outputPreset().fixtureValue("Spot 1", "Dimmer", dimmer));
    EXPECT_EQ(dimmer, 0.5);
    KX::ShowFileItem* persistent = setup->firstChildOfType(KX::TypeId::Preset);
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(persistent->name(), "Persistent Params");
}

TEST_F(SetupTest, ASetupFileOfAnotherKindIsIgnored)
{
    // A composition where the projector setup should be: the built-in setup is taken instead.
    QDir().mkpath(environment.dataFolder + "/Projector Mappings");
    start();
    std::unique_ptr<KX::ShowFileItem> show(KX::ShowFileItem::create(KX::TypeId::Show));
    QString name = environment.dataFolder + "/Projector Mappings/default.kxpm";
    ASSERT_TRUE(controller->saveItemToFile(show.get(), KX::TypeId::Show, name, false, nullptr));
    // stop() would save the projector setup over the file just planted. Making the write fail at
    // once leaves the composition in place for the next start(); the hook is removed after stop()
    // so that later saves work again.
    environment.prepareWriter = [](KX::BlockFile& file) { file.injectWriteFailureAfter(0); };
    stop();
    environment.prepareWriter = nullptr;
    start();
    EXPECT_EQ(projectorAt(*controller->projectorsSection(), 0)->name(), "Projector 1");
}

TEST_F(SetupTest, AFailedSaveKeepsTheOldSetupAndSaysSo)
{
    start();
    projectorAt(*controller->projectorsSection(), 0)->setName("Kept");
    stop();
    const QString path = environment.dataFolder + "/Projector Mappings/default.kxpm";
    const QByteArray before = fileBytes(path);
    // Without this check a first save that wrote nothing would let the last comparison pass with
    // two empty arrays.
    ASSERT_FALSE(before.isEmpty());
    // The limit lets writing begin before it fails, so the final comparison shows that a
    // half-written save does not touch the old file. The hook applies to both setups, hence two
    // messages, projectors first.
    environment.prepareWriter = [](KX::BlockFile& file) { file.injectWriteFailureAfter(300); };
    start();
    projectorAt(*controller->projectorsSection(), 0)->setName("Lost");
    prompt.messages.clear();
    stop();
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Save Projectors Error"));
    EXPECT_EQ(prompt.messages[1].title, QStringLiteral("Save Lighting Setup Error"));
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Could not write the file."));
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(SetupTest, ASetupFolderThatCannotBeMadeIsReported)
{
    // Tests run as root, where permission bits stop nothing: a data folder that is a file does.
    QFile blocker(environment.dataFolder);
    // Opening for writing creates an empty regular file under the data folder's name, and no
    // folder can be made beneath a regular file. The save therefore fails on opening, with a
    // different text from the write failure in the test above.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    start();
    prompt.messages.clear();
    stop();
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Save Projectors Error"));
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Could not open file for writing."));
}

// Damages one block of one setup file and follows it through a start and an end, once refusing and
// once agreeing to save over it. A flipped type or a lowered count leaves part of the file usable,
// while a cut file gives nothing, and the message at the start must tell the two apart. The other
// setup stays whole and must cause no question.
TEST_F(SetupTest, ADamagedSetupIsToldAtStartAndKeptUnlessTheUserSavesOverIt)
{
    using KXTest::Damage;
    struct Case
    {
        const char* setup;
        QString file;
        int block; // the block damaged
        Damage damage;
        bool loads; // something of the file is used
    };
    const QString projectors = "/Projector Mappings/default.kxpm";
    const QString lighting = "/Projector Settings/lighting.kls";
    const Case cases[] = {
        {"projectors", projectors, int(KX::TypeId::Projector), Damage::TypeFlipped, true},
        {"projectors", projectors, int(KX::TypeId::Projectors), Damage::CountLowered, true},
        {"projectors", projectors, int(KX::TypeId::Projector), Damage::Cut, false},
        {"lighting", lighting, int(KX::TypeId::CueList), Damage::TypeFlipped, true},
        {"lighting", lighting, int(KX::TypeId::CueLists), Damage::CountLowered, true},
        {"lighting", lighting, int(KX::TypeId::CueList), Damage::Cut, false},
    };
    for (const Case& c : cases) {
        for (const bool save : {false, true}) {
            SCOPED_TRACE(std::string(c.setup) + ", " + KXTest::damageName(c.damage) + (save ? ", saved" : ""));
            QDir(environment.dataFolder).removeRecursively();
            // A setup saved whole: a projector of the user's and a cue list.
            start();
            projectorAt(*controller->projectorsSection(), 0)->setName("Stage Left");
            // The cue list is needed so that the lighting file contains a CueList block for the
            // damage to hit. It is handed to the setup tree by appendChild().
            auto* wash = new KX::Lighting::CueList;
            wash->setName("Wash");
            controller->lightingSetup()->firstChildOfType(KX::TypeId::CueLists)->appendChild(wash);
            stop();
            const QString path = environment.dataFolder + c.file;
            const QByteArray whole = fileBytes(path);
            ASSERT_FALSE(whole.isEmpty());
            const std::string bytes = KXTest::damaged(whole.toStdString(), c.block, c.damage, ContainerKeys::provider());
            // If the block were not found or the damage had no effect, the rest of the case would
            // run on a whole file, so the bytes must differ.
            ASSERT_NE(bytes, whole.toStdString());
            {
                // The inner scope destroys the QFile, which flushes and closes it before the bytes
                // are read back and loaded.
                QFile out(path);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(bytes.data(), static_cast<qint64>(bytes.size()));
            }
            const QByteArray before = fileBytes(path);

            prompt.messages.clear();
            // A free device could give start() something to ask about, so the message checked at
            // index 0 shows that the damage is told first.
            addDevices({"A"});
            start();
            // Told before anything else, with the file's name.
            ASSERT_FALSE(prompt.messages.empty());
            EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Damaged Setup"));
            EXPECT_TRUE(prompt.messages[0].text.contains(QDir::toNativeSeparators(path)));
            EXPECT_EQ(prompt.messages[0].text.contains(QStringLiteral("could not be read completely")), c.loads);
            prompt.messages.clear();
            // With no answer queued the question must count as a refusal: the damaged file stays
            // byte for byte and no copy appears.
            if (save)
                prompt.answers.assign({QMessageBox::Yes});
            stop();
            ASSERT_FALSE(prompt.messages.empty());
            EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Save Damaged Setup?"));
            // Builds the name of the copy beside the original, for example "default (damaged
            // YYYY-MM-DD).kxpm" for default.kxpm. completeBaseName() and suffix() split at the
            // last dot.
            const QString kept = QFileInfo(path).absolutePath() + "/" + QFileInfo(path).completeBaseName() +
                                 " (damaged " + QDate::currentDate().toString(Qt::ISODate) + ")." +
                                 QFileInfo(path).suffix();
            if (save) {
                EXPECT_EQ(fileBytes(kept), before);
                // The damaged bytes moved to the copy, so the original path must now hold
                // something else that still starts with the same four-byte tag.
                EXPECT_NE(fileBytes(path), before);
                EXPECT_EQ(fileBytes(path).left(4), whole.left(4));
            } else {
                EXPECT_EQ(fileBytes(path), before);
                EXPECT_FALSE(QFileInfo::exists(kept));
            }
            // The other setup was whole, and saved as always.
            EXPECT_EQ(prompt.messages.size(), 1u);
        }
    }
}

// Writes `item` as the program does, but with the body of each block whose type has an entry
// in `bodies` written by that entry: a file as a hand editor or a damaged disk leaves it.
using Bodies = std::map<int, std::function<void(KX::BlockFile&)>>;

// Writes a block as header, name, flag, body and then the children, recursively. The children must
// come before endBlock(), because nesting is what makes them belong to this item. An entry in
// bodies replaces writeData() for every block of that type in the tree, while names and children
// are still written normally.
void writeTree(KX::BlockFile& f, const KX::ShowFileItem& item, const Bodies& bodies)
{
    // Only the low byte of the version is stored: 0x0102 would be written as 0x02.
    f.beginBlock(item.typeId(), item.version() & 0xFF);
    f.writeString(item.storedName());
    f.writeBool(false);
    const auto body = bodies.find(item.typeId());
    if (body != bodies.end())
        body->second(f);
    else
        item.writeData(f);
    for (const KX::ShowFileItem* child : item.children())
        writeTree(f, *child, bodies);
    f.endBlock();
}

void writeDoubles(KX::BlockFile& f, std::initializer_list<double> values)
{
    for (double v : values)
        f.writeDouble(v);
}

// Puts extreme values into one kind of block at a time, in a file whose structure is otherwise
// sound. Loading must bring them into range, tell the user once and name the field; the corrected
// values are then saved, so a further start must be silent.
TEST_F(SetupTest, AHostileSetupOpensBoundedAndSaysWhatItChanged)
{
    // NaN compares false with any limit, so a clamp made only of comparisons can let it through.
    // That is why it is tried separately from the infinities and the huge finite numbers.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        int typeId;
        // Stands in for writeData(), so it has to write the whole body in the order the item reads
        // it. A field left out would shift the ones after it and test a broken file instead of bad
        // values.
        std::function<void(KX::BlockFile&)> body;
        QString field;  // named in the report
        std::function<void(KX::Projector&)> check;
    };
    const Case cases[] = {
        {"scanner signals", KX::ScannerSettings::kTypeId,
         [&](KX::BlockFile& f) {
             f.writeString("");
             f.writeBool(false);
             f.writeBool(false);
             f.writeBool(false);
             writeDoubles(f, {nan, -500.0, 1e300, -inf});
             f.writeInt32(-5);
             f.writeBool(true);
             f.writeUInt32(1000000);
             f.writeBool(false);
             f.writeInt32(1);
             writeDoubles(f, {nan, 1e300});
         },
         "scanner amplitude",
         [](KX::Projector& p) {
             const KX::ScannerSettings* s = p.scannerSettings();
             // The NaN amplitude comes back as 20 and the one of -500 stops at -20. The rate of -5
             // becomes 2000, the extra value of 1000000 becomes 180, and the single curve point
             // (NaN, 1e300) becomes (0, 1).
             EXPECT_EQ(s->amplitudeX(), 20.0);
             EXPECT_EQ(s->amplitudeY(), -20.0);
             EXPECT_EQ(s->offsetX(), 0.0);
             EXPECT_EQ(s->offsetY(), 0.0);
             EXPECT_EQ(s->pointsPerSecond(), 2000);
             EXPECT_EQ(s->extraValue(), 180u);
             EXPECT_EQ(s->curve(), (KX::CurvePointList{{0.0, 1.0}}));
         }},
        {"colour settings", KX::ColorSettings::kTypeId,
         [&](KX::BlockFile& f) { writeDoubles(f, {1e300, -500.0, nan}); }, "colour delay",
         [](KX::Projector& p) {
             const KX::ColorSettings* c = p.colorSettings();
             // One value for each way of going wrong: 1e300 drops to the upper limit 2000, -500
             // rises to the lower limit 0, and NaN, which has no nearest limit, becomes 1.
             EXPECT_EQ(c->colorDelay(), 2000.0);
             EXPECT_EQ(c->maximumIntensity(), 0.0);
             EXPECT_EQ(c->gamma(), 1.0);
         }},
        {"laser sources", KX::LaserSettings::kTypeId,
         [&](KX::BlockFile& f) {
             f.writeString("Red");
             f.writeString("");
             writeDoubles(f, {nan, 1e300, -500.0});
             f.writeBool(false);
             writeDoubles(f, {inf, -inf});
             // The counts have to agree with the pairs that follow: 2 is followed by four doubles
             // and 1 by two. Only the values are bad, not the layout.
             f.writeInt32(2);
             writeDoubles(f, {0.0, nan, 1e300, 1e300});
             f.writeInt32(1);
             writeDoubles(f, {-500.0, inf});
         },
         "wavelength",
         [](KX::Projector& p) {
             // Every laser block in the file got the same body, so looking at the first is enough.
             const KX::LaserSettings* l = p.colorSettings()->laser(0);
             ASSERT_NE(l, nullptr);
             EXPECT_EQ(l->wavelength(), 532.0);
             EXPECT_EQ(l->fullScaleVoltage(), 100.0);
             EXPECT_EQ(l->whiteLevel(), 1.0);
             EXPECT_EQ(l->colorDelay(), -2000.0);
         }},
        {"attenuation zone", KX::AttenuationArea::kTypeId,
         [&](KX::BlockFile& f) {
             f.writeInt32(99);
             // The same group of fields is written twice, first with -1e300 and then with NaN. The
             // lower corner comes back at the limit -32768 and the upper one, from NaN, at 0.
             for (double v : {-1e300, nan}) {
                 writeDoubles(f, {v, v, 0.0});
                 f.writeUInt32(0xffffffffu);
                 f.writeInt32(0);
             }
             f.writeBool(false);
             writeDoubles(f, {nan, -500.0, inf});
         },
         "attenuation kind",
         [](KX::Projector& p) {
             const auto* zone = dynamic_cast<const KX::AttenuationArea*>(p.attenuation()->child(0));
             ASSERT_NE(zone, nullptr);
             EXPECT_EQ(zone->kind(), 0);
             EXPECT_EQ(zone->shape().min.x, -32768.0);
             EXPECT_EQ(zone->shape().max.y, 0.0);
             EXPECT_EQ(zone->amount(), 0.0);
             EXPECT_EQ(zone->direction(), 360.0);
         }},
        {"universe", int(KX::TypeId::UniverseInfo),
         [&](KX::BlockFile& f) {
             f.writeString("port");
             f.writeString("");
             f.writeBool(true);
             f.writeInt32(100000000);
         },
         "universe channel count",
         [](KX::Projector& p) {
             const auto* universe = dynamic_cast<const KX::UniverseInfo*>(p.universes()->child(0));
             ASSERT_NE(universe, nullptr);
             // 512 is the number of channels in a DMX universe, so the 100000000 in the file is
             // cut to that.
             EXPECT_EQ(universe->channelCount(), 512);
         }},
        {"mapping", int(KX::TypeId::ProjectionRegion),
         [&](KX::BlockFile& f) {
             f.writeInt32(-500);
             f.writeInt32(100000);
             writeDoubles(f, {nan, 1e300});
             f.writeInt32(1);
             writeDoubles(f, {nan, 1e300, inf, -inf, 0, 0, 0, 0, 0, 0, 0, 0});
             f.writeBool(false);
             f.writeBool(false);
             f.writeBool(false);
         },
         "output geometry",
         [](KX::Projector& p) {
             const auto* region = dynamic_cast<const KX::ProjectionRegion*>(p.mappings()->child(0));
             ASSERT_NE(region, nullptr);
             // The group indices are held to 0 to 99: -500 becomes 0 and 100000 becomes 99. Of the
             // geometry only finite values and a bound on the offset are required, not exact
             // numbers.
             EXPECT_EQ(region->groupIndexX(), 0);
             EXPECT_EQ(region->groupIndexY(), 99);
             EXPECT_EQ(region->pathIntensity(), 1.0);
             EXPECT_EQ(region->accentIntensity(), 1.0);
             EXPECT_TRUE(std::isfinite(region->geometry().sizeX));
             EXPECT_TRUE(std::isfinite(region->geometry().offsetX));
             EXPECT_LE(std::fabs(region->geometry().offsetY), 1e7);
         }},
        {"device record", int(KX::TypeId::Projector),
         [&](KX::BlockFile& f) {
             f.writeBool(true);
             f.writeString("");
             f.writeUInt32(2);
             // The bytes 0xff and 0xfe never occur in valid UTF-8. The name must still come back
             // unchanged, while the channel count of 1000000 is cut to 8.
             f.writeString("Gone \xff\xfe");
             f.writeString("");
             f.writeInt32(30000);
             f.writeInt32(1000000);
             for (int i = 0; i < 5; ++i)
                 f.writeInt32(0);
         },
         "colour channel count",
         [](KX::Projector& p) {
             EXPECT_EQ(p.deviceInfo().colorChannels, 8u);
             EXPECT_EQ(p.deviceName(), "Gone \xff\xfe");
         }},
        {"device rate", int(KX::TypeId::Projector),
         [&](KX::BlockFile& f) {
             f.writeBool(true);
             f.writeString("");
             f.writeUInt32(2);
             f.writeString("Gone");
             f.writeString("");
             f.writeInt32(-500);
             f.writeInt32(3);
             for (int i = 0; i < 5; ++i)
                 f.writeInt32(0);
         },
         "maximum sampling rate",
         [](KX::Projector& p) {
             // The rate of -500 rises to the minimum, and the valid channel count of 3 next to it
             // must stay as it was: one bad field does not reset the record.
             EXPECT_EQ(p.deviceInfo().maxPointsPerSecond, uint32_t(KX::ProjectorInfoRecord::MinPagePointsPerSecond));
             EXPECT_EQ(p.deviceInfo().colorChannels, 3u);
         }},
    };
    const QString path = environment.dataFolder + "/Projector Mappings/default.kxpm";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(environment.dataFolder).removeRecursively();
        start();
        KX::Projectors* section = controller->projectorsSection();
        KX::Projector* first = projectorAt(*section, 0);
        ASSERT_NE(first, nullptr);
        // One of every kind that has a body of its own.
        first->attenuation()->appendChild(new KX::AttenuationArea);
        auto* universe = new KX::UniverseInfo;
        universe->setName("DMX Output");
        first->universes()->appendChild(universe);
        // A second region would be pointless, since the check reads child 0 and the replaced body
        // goes into every region block anyway.
        if (!first->mappings()->firstChildOfType(KX::TypeId::ProjectionRegion)) {
            auto* region = new KX::ProjectionRegion;
            region->setName("Main");
            first->mappings()->appendChild(region);
        }
        KX::BlockFile out;
        // The two calls report success differently: createBuffer() with 1, closeBuffer() with 0.
        ASSERT_EQ(out.createBuffer("KXPM", ContainerKeys::provider()), 1);
        // The tree is written to memory while the controller still runs, because section belongs
        // to it. The bytes go to disk only after stop(), which saves its own setup to the same
        // path and would overwrite them.
        writeTree(out, *section, Bodies{{c.typeId, c.body}});
        std::string bytes;
        ASSERT_EQ(out.closeBuffer(bytes), 0);
        stop();
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes.data(), qint64(bytes.size()));
        }

        prompt.messages.clear();
        start();
        // Told once, with the file's name and where the values were; nothing else is said.
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Values out of range"));
        EXPECT_TRUE(prompt.messages[0].text.contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(prompt.messages[0].text.contains(c.field)) << prompt.messages[0].text.toStdString();
        KX::Projector* loaded = projectorAt(*controller->projectorsSection(), 0);
        ASSERT_NE(loaded, nullptr);
        // A failed ASSERT inside a check returns from that lambda only, so the steps below still
        // run.
        c.check(*loaded);
        prompt.messages.clear();
        stop();
        // The setup saved at the end holds the values it used: it opens without a word.
        start();
        EXPECT_TRUE(prompt.messages.empty());
        stop();
    }
}

} // namespace
} // namespace KXShellTest
