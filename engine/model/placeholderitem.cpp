#include "engine/model/placeholderitem.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"

namespace KX {

namespace {

int tableVersion(uint32_t typeId)
{
    const TypeFactory::TypeInfo* info = TypeFactory::typeInfo(typeId);
    return info ? info->version : 0;
}

bool tablePropagates(uint32_t typeId)
{
    const TypeFactory::TypeInfo* info = TypeFactory::typeInfo(typeId);
    return info && info->propagates;
}

// Bodies of the current versions whose layout is fixed and that the model itself creates:
// an animation's empty author and info, and a Frames folder's square aspect ratio.
std::string defaultBody(uint32_t typeId)
{
    if (typeId == TypeId::Sequence)
        return std::string(8, '\0');
    if (typeId == TypeId::Frames)
        return std::string("\0\0\0\0\0\0\xF0\x3F", 8);
    return std::string();
}

}  // namespace

PlaceholderItem::PlaceholderItem(uint32_t typeId)
    : ShowFileItem(tableVersion(typeId), tablePropagates(typeId)), m_typeId(typeId), m_body(defaultBody(typeId))
{
}

void PlaceholderItem::writeData(BlockFile& file) const
{
    if (!m_body.empty())
        file.writeBytes(m_body.data(), m_body.size());
}

void PlaceholderItem::readData(BlockFile& file)
{
    const int blockVersion = file.blockVersion();
    // Old animations and Frames folders have empty bodies; they are kept in today's form, since
    // the item reader has already moved the frames of an old animation into a Frames folder.
    if ((m_typeId == TypeId::Sequence && blockVersion <= 2) || (m_typeId == TypeId::Frames && blockVersion <= 1)) {
        setVersion(tableVersion(m_typeId));
        m_body = defaultBody(m_typeId);
        return;
    }
    setVersion(blockVersion);
    m_body.clear();
    const uint64_t left = file.immediateLeft();
    if (left == 0)
        return;
    m_body.resize(static_cast<size_t>(left));
    const size_t got = file.readBytes(&m_body[0], m_body.size());
    m_body.resize(got);
}

void PlaceholderItem::copyData(const ShowFileItem& other)
{
    const auto* source = dynamic_cast<const PlaceholderItem*>(&other);
    if (!source || source->m_typeId != m_typeId)
        return;
    setVersion(source->version());
    m_body = source->m_body;
}

bool PlaceholderItem::acceptsChild(int typeId) const
{
    return TypeFactory::tableAccepts(m_typeId, typeId);
}

int PlaceholderItem::typeId() const
{
    return static_cast<int>(m_typeId);
}

}  // namespace KX
