// Reads an animation (or any block the factory knows) from hostile bytes: the input is the plain
// block payload of a document. Whatever the bytes, reading must end without a fault, and the
// animation read must resolve its layer links, build its visible and morphed frames, rescale,
// crop and write back.
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/container/blockfile.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

const bool registered = (KX::registerGeometryTypes(), true);

void exercise(KX::Sequence& animation)
{
    animation.resolveLinks();
    KX::Frames* frames = animation.frames();
    if (!frames)
        return;
    const KX::Frame* previous = nullptr;
    unsigned count = 0;
    for (KX::ShowFileItem* item : frames->children()) {
        auto* frame = dynamic_cast<KX::Frame*>(item);
        if (!frame || ++count > 8)
            continue;
        std::unique_ptr<KX::Frame> visible = frame->visibleObjectsFrame();
        if (previous) {
            std::unique_ptr<KX::Frame> between = KX::Frame::morph(*previous, *frame, 0.37);
            (void)between;
        }
        previous = frame;
    }
    frames->setAspectRatio(frames->aspectRatio() * 1.5);
    for (KX::ShowFileItem* item : frames->children()) {
        if (auto* frame = dynamic_cast<KX::Frame*>(item))
            frame->cropToBox(KX::BoundingBox::fromCorners(KX::Vector(-1000, -1000), KX::Vector(1000, 1000)));
    }
    std::unique_ptr<KX::ShowFileItem> copy(animation.clone());
    (void)copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)registered;
    std::unique_ptr<KX::ShowFileItem> item = KXTest::readPayloadItem(data, size, "KXAN");
    if (!item)
        return 0;
    if (auto* animation = dynamic_cast<KX::Sequence*>(item.get()))
        exercise(*animation);
    else if (auto* frame = dynamic_cast<KX::Frame*>(item.get()))
        frame->visibleObjectsFrame();

    KXTest::writeContainer([&](KX::BlockFile& out) { item->write(out); }, "KXAN");
    return 0;
}
