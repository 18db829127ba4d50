/*
 * Maintains the top level of an animation: two strings and four standard children. postLoad does
 * the main work, adding whichever children are missing and tying the laser objects in the frames
 * to this sequence's own layers. It runs from the constructor too, and because it checks for each
 * child first, calling it again adds no duplicates. acceptsChild admits the same four types.
 */
#include "engine/geometry/frames/sequence.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/layers.h"
#include "engine/model/typeids.h"

#include <algorithm>

namespace KX {

Sequence::Sequence() : ShowFileItem(kClassVersion, false)
{
    Sequence::postLoad();
}

void Sequence::setAuthor(const std::string& author)
{
    m_author = author;
    changed();
}

void Sequence::setInfo(const std::string& info)
{
    m_info = info;
    changed();
}

Frames* Sequence::frames() const
{
    // A missing child passes through the cast as null, so callers must check the result.
    return dynamic_cast<Frames*>(firstChildOfType(TypeId::Frames));
}

Layers* Sequence::layers() const
{
    return dynamic_cast<Layers*>(firstChildOfType(TypeId::Layers));
}

void Sequence::writeData(BlockFile& file) const
{
    file.writeString(m_author);
    file.writeString(m_info);
}

void Sequence::readData(BlockFile& file)
{
    m_author.clear();
    m_info.clear();
    // Blocks below version 3 are not read for these strings, which then stay empty. The order,
    // author before info, must match writeData.
    if (file.blockVersion() >= 3) {
        m_author = file.readString();
        m_info = file.readString();
    }
}

namespace {

// Created through the factory, so that later libraries' classes (the palette) are used.
void insertStandard(ShowFileItem& parent, unsigned index, uint32_t typeId, const char* name, bool fixed)
{
    ShowFileItem* child = ShowFileItem::create(typeId);
    // If the factory returns null for the type, the child is left out without an error.
    if (!child)
        return;
    child->setName(name);
    if (fixed)
        child->setFlags(child->flags() | ShowFileItem::FixedItem);
    // The index is capped at the child count: index 3 in a parent with two children becomes 2,
    // which appends.
    parent.insertChild(std::min(index, parent.childCount()), child);
}

}  // namespace

void Sequence::postLoad()
{
    if (!firstChildOfType(TypeId::Frames))
        insertStandard(*this, 0, TypeId::Frames, "Frames", false);
    if (!firstChildOfType(TypeId::Layers))
        insertStandard(*this, 1, TypeId::Layers, "Layers", true);  // the factory gives it "Default Layer"

    // Looked up after the insertions, so freshly made layers are used; either may still be null if
    // creation failed. The loops reach exactly two levels down, the frames and their direct
    // children, and skip items that are not laser objects.
    const ShowFileItem* frames = firstChildOfType(TypeId::Frames);
    const ShowFileItem* layers = firstChildOfType(TypeId::Layers);
    if (frames && layers) {
        for (ShowFileItem* frame : frames->children()) {
            for (ShowFileItem* item : frame->children()) {
                if (auto* object = dynamic_cast<LaserObject*>(item))
                    object->relinkLayer(*layers);
            }
        }
    }

    if (!firstChildOfType(TypeId::ColorPalette))
        insertStandard(*this, 2, TypeId::ColorPalette, "Palette", false);
    if (!firstChildOfType(TypeId::GradientCollection))
        insertStandard(*this, 3, TypeId::GradientCollection, "Gradients", false);
}

void Sequence::copyData(const ShowFileItem& other)
{
    // Copies the two strings alone; children are not touched here.
    if (const auto* source = dynamic_cast<const Sequence*>(&other)) {
        m_author = source->m_author;
        m_info = source->m_info;
    }
}

bool Sequence::acceptsChild(int typeId) const
{
    return typeId == TypeId::Frames || typeId == TypeId::Layers || typeId == TypeId::ColorPalette ||
           typeId == TypeId::GradientCollection;
}

int Sequence::typeId() const
{
    return kTypeId;
}

}  // namespace KX
