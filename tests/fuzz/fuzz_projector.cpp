// Reads hostile projector setup blocks: a projector with its children, or one of its setting
// objects on its own (colour settings, laser, scanner settings, attenuation, zone). An input
// whose first byte is below 0x40 is one block body: that byte picks the class and the block
// version (up to one above the newest), the rest is the body. After any other first byte the
// rest is the plain payload of a container, read block by block through the type factory. Whatever was read
// is then used as output does: channels fitted to the device, points converted to device samples twice (the
// delay lines run on), the mask frame built, the object copied and written again.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/output/devices/devicesample.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectortypes.h"
#include "engine/output/projector/samplecolor.h"
#include "engine/output/projector/scannersettings.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const uint32_t bodyTypes[] = {0xB479D1, 0xB4798F, 0xB479AE, 0xB479AF, 0xB479C9, 0xB479CA};

KX::OutputPointList somePoints()
{
    KX::OutputPointList points;
    const uint32_t colours[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff,
                                0xff808080, 0xff000000, 0xff123456};
    for (int i = 0; i < 64; ++i) {
        const double x = (i * 7919 % 80000) - 40000.5;
        const double y = (i * 104729 % 70000) - 35000.25;
        const int32_t flags = (i % 5 == 0) ? static_cast<int32_t>(0x100000 + (i % 8) * 0x10000) : 0;
        points.emplace_back(x, y, i, colours[i % 7], flags);
    }
    return points;
}

void useColorStage(KX::ColorSettings& colors, const KX::Attenuation* attenuation,
                   const KX::ScannerSettings* scanner)
{
    const KX::OutputPointList points = somePoints();
    const uint32_t pps = scanner ? static_cast<uint32_t>(scanner->pointsPerSecond()) : 30000u;
    const KX::Matrix4 matrix = scanner ? scanner->outputMatrix() : KX::Matrix4();
    std::vector<KX::DeviceSample> samples;
    for (int pass = 0; pass < 2; ++pass) {
        samples.clear();
        colors.convertToSamples(attenuation, pps, points, samples, matrix);
    }
}

void use(KX::ShowFileItem& item)
{
    if (auto* projector = dynamic_cast<KX::Projector*>(&item)) {
        if (KX::ColorSettings* colors = projector->colorSettings()) {
            colors->syncChannels(projector->deviceInfo());
            useColorStage(*colors, projector->attenuation(), projector->scannerSettings());
        }
        if (KX::Attenuation* attenuation = projector->attenuation())
            attenuation->createMaskFrame();
        projector->setDeviceName("Fuzzed Device", nullptr);
    } else if (auto* colors = dynamic_cast<KX::ColorSettings*>(&item)) {
        useColorStage(*colors, nullptr, nullptr);
    } else if (auto* laser = dynamic_cast<KX::LaserSettings*>(&item)) {
        std::vector<KX::SampleColor> list(16);
        for (size_t i = 0; i < list.size(); ++i) {
            list[i].intensity = static_cast<uint16_t>(i * 4369);
            list[i].saturation = static_cast<uint16_t>(65535 - i * 4369);
            list[i].hue = static_cast<uint16_t>(i * 240);
            list[i].pointFlags = static_cast<uint16_t>(i % 3 == 0 ? 0x10 | (i & 0xf) : 0);
        }
        std::vector<KX::DeviceSample> samples(list.size());
        laser->mapSamples(list, samples, 3, 30000, 100.0);
        laser->setMaximum(laser->maximumVoltage() / 2);
        laser->setMinimum(laser->minimumVoltage() + 0.5);
        laser->mapSamples(list, samples, 3, 200000, -50.0);
    } else if (auto* attenuation = dynamic_cast<KX::Attenuation*>(&item)) {
        KX::ColorSettings colors;
        useColorStage(colors, attenuation, nullptr);
        attenuation->createMaskFrame();
    } else if (auto* scanner = dynamic_cast<KX::ScannerSettings*>(&item)) {
        KX::ColorSettings colors;
        useColorStage(colors, nullptr, scanner);
    }
    std::unique_ptr<KX::ShowFileItem> copy(item.clone());
    KXTest::writeToBuffer(copy ? *copy : item);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KX::registerProjectorTypes();
    // The readers' diagnostics about newer blocks go to standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<KX::BlockFile> file;
    if (size >= 1 && data[0] < 0x40) {
        const uint32_t type = bodyTypes[data[0] % 6];
        const int version = 1 + (data[0] / 6) % 6;
        const std::string bytes = KXTest::writeContainer([&](KX::BlockFile& out) {
            out.beginBlock(static_cast<int>(type), version);
            out.writeString("");
            out.writeBool(false);
            out.writeBytes(data + 1, size - 1);
            out.endBlock();
        });
        file = KXTest::openContainer(bytes);
    } else if (size >= 1) {
        file = KXTest::openPayload(data + 1, size - 1);
    }
    if (!file)
        return 0;
    for (int blocks = 0; blocks < 4; ++blocks) {
        const int id = file->nextBlock();
        if (id < 0)
            break;
        std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(static_cast<uint32_t>(id)));
        if (item) {
            item->read(*file);
            use(*item);
        }
        file->leaveBlock();
    }
    return 0;
}
