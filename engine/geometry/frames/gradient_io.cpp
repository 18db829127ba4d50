/*
 * Stores a gradient in two forms: as class data in a show file block and as a GIMP gradient file.
 * Block reading checks the count and the positions itself, while the GIMP side leaves the text
 * format to parseGimpGradient and formatGimpGradient and handles only the file access.
 */
#include "engine/geometry/frames/gradient.h"

#include "engine/geometry/frames/gimpgradientformat.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/container/bytereader.h"

#include <QSaveFile>
#include <QString>

#include <fstream>

namespace KX {

void Gradient::writeData(BlockFile& file) const
{
    const std::vector<GradientSegment>& segments = m_ramp.segments();
    file.writeInt32(static_cast<int32_t>(segments.size()));
    for (const GradientSegment& s : segments) {
        file.writeDouble(s.left);
        file.writeDouble(s.middle);
        file.writeDouble(s.right);
        file.writeInt32(s.blending);
        file.writeUInt32(s.leftColor);
        file.writeUInt32(s.rightColor);
        // Fills the record up to 40 bytes: three doubles are 24, four 32-bit values are 16. The
        // reader's size check relies on this figure.
        file.writeUInt32(0);
    }
}

void Gradient::readData(BlockFile& file)
{
    // Emptied first, so that a block with no segments, an impossible count or a read error leaves
    // an empty ramp and not the old one.
    m_ramp.setSegments({});
    const int32_t n = file.readInt32();
    if (n <= 0 || file.failed())
        return;
    // The count comes from the file: it must fit into what the block still holds.
    if (static_cast<uint64_t>(n) * 40u > file.immediateLeft())
        return;
    std::vector<GradientSegment> segments;
    segments.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        GradientSegment s;
        // Positions along the gradient, as its editor keeps them.
        s.left = readDoubleInRange(file, 0.0, 1.0, 0.0, "gradient position");
        s.middle = readDoubleInRange(file, 0.0, 1.0, 0.5, "gradient position");
        s.right = readDoubleInRange(file, 0.0, 1.0, 1.0, "gradient position");
        s.blending = file.readInt32();
        s.leftColor = file.readUInt32();
        s.rightColor = file.readUInt32();
        // The filler must be consumed, or the next record would start four bytes too early.
        file.readUInt32();
        segments.push_back(s);
    }
    if (!file.failed())
        m_ramp.setSegments(segments);
}

std::unique_ptr<Gradient> Gradient::readGimpGradient(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    // A gradient file is a few kilobytes; a device that never ends is refused early.
    if (!in || !readStreamBytes(in, bytes, uint64_t(64) << 20))
        return nullptr;
    GimpGradientRecord record;
    if (!parseGimpGradient(bytes, record))
        return nullptr;
    auto gradient = std::make_unique<Gradient>();
    gradient->setName(record.name);
    gradient->m_ramp.setSegments(record.segments);
    return gradient;
}

int Gradient::writeGimpGradient(const std::string& path) const
{
    // Positions go out with six decimals, so 1/3 reads back as 0.333333.
    const std::string text = formatGimpGradient(name(), m_ramp.segments());
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(QString::fromUtf8(path.data(), static_cast<int>(path.size())));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        // A short write drops the temporary file, and the existing target keeps its content.
        file.cancelWriting();
        return -1;
    }
    return file.commit() ? 0 : -1;
}

}  // namespace KX
