// The stored form of an entry, kept apart so that users without a container link nothing of it.
#include "engine/model/namedvaluelist.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"

#include <QtGlobal>

namespace KX {

void NamedValueList::write(BlockFile& file) const
{
    file.writeInt32(1);
    file.writeString(m_name);
    file.writeInt32(static_cast<int32_t>(m_values.size()));
    for (const Pair& p : m_values) {
        file.writeString(p.first);
        file.writeDouble(p.second);
    }
}

bool NamedValueList::read(BlockFile& file)
{
    m_values.clear();
    file.readInt32();  // entry version: every version has this layout
    m_name = file.readString();
    const int32_t count = file.readInt32();
    // Each pair takes at least 12 bytes (empty name and a double).
    if (count < 0 || static_cast<uint64_t>(count) * 12u > file.immediateLeft() || file.failed()) {
        m_name.clear();
        return false;
    }
    m_values.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        std::string key = file.readString();
        // Lighting values are fractions 0..1, as the faders set them.
        const double v =
            readDoubleInRange(file, 0.0, 1.0, 0.0, QT_TRANSLATE_NOOP("QAbstractItemModel", "preset value"));
        if (file.failed()) {
            m_values.clear();
            return false;
        }
        m_values.emplace_back(std::move(key), v);
    }
    sort();
    return true;
}

}  // namespace KX
