#include "engine/model/previewprojector.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

namespace {

void writePoint(BlockFile& file, const PreviewProjector::StagePoint& p)
{
    file.writeDouble(p.x);
    file.writeDouble(p.y);
    file.writeDouble(p.z);
    file.writeUInt32(p.colour);
    file.writeInt32(p.flags);
}

PreviewProjector::StagePoint readPoint(BlockFile& file)
{
    PreviewProjector::StagePoint p;
    p.x = file.readDouble();
    p.y = file.readDouble();
    p.z = file.readDouble();
    p.colour = file.readUInt32();
    p.flags = file.readInt32();
    return p;
}

}  // namespace

PreviewProjector::PreviewProjector() : ShowFileItem(2, true) {}

void PreviewProjector::writeData(BlockFile& file) const
{
    writePoint(file, position);
    writePoint(file, target);
    file.writeDouble(scanX);
    file.writeDouble(scanY);
    file.writeDouble(rotation);
    file.writeDouble(intensity);
    file.writeBool(showScreen);
    file.writeBool(showBeams);
    file.writeBool(flag3);
    file.writeBool(flag4);
    file.writeString(icon);
}

void PreviewProjector::readData(BlockFile& file)
{
    position = readPoint(file);
    target = readPoint(file);
    scanX = file.readDouble();
    scanY = file.readDouble();
    rotation = file.readDouble();
    intensity = file.readDouble();
    showScreen = file.readBool();
    showBeams = file.readBool();
    flag3 = file.readBool();
    flag4 = file.readBool();
    icon = file.blockVersion() >= 2 ? file.readString() : std::string();
}

void PreviewProjector::copyData(const ShowFileItem& other)
{
    const auto* p = dynamic_cast<const PreviewProjector*>(&other);
    if (!p)
        return;
    position = p->position;
    target = p->target;
    scanX = p->scanX;
    scanY = p->scanY;
    rotation = p->rotation;
    intensity = p->intensity;
    showScreen = p->showScreen;
    showBeams = p->showBeams;
    flag3 = p->flag3;
    flag4 = p->flag4;
    icon = p->icon;
}

bool PreviewProjector::acceptsChild(int) const
{
    return false;
}

int PreviewProjector::typeId() const
{
    return TypeId::PreviewProjector;
}

}  // namespace KX
