/*
 * Builds lighting attributes and fixtures in memory from short value tables, and reads single
 * items back from container bytes. A test lists AttributeSpec values, makeFixture turns each into
 * an attribute child, and folder fetches a typed child of a setup.
 */
#pragma once

#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include "tests/support/memorycontainer.h"

#include <memory>
#include <string>
#include <vector>

namespace KXTest {

struct AttributeSpec
{
    const char* kind;
    int32_t coarse;
    int32_t fine = 0;
    int32_t finer = 0;
    uint32_t dimmerMode = 0;
    bool invert = false;
    double defaultValue = 0.0;
    double highlight = -1.0;
    bool isSwitch = false;
};

// Each member of the spec goes through a setter, so its defaults, such as a highlight of -1.0, are
// applied explicitly too. The result is a bare pointer that the caller must hand on or delete.
inline KX::Lighting::Attribute* makeAttribute(const AttributeSpec& s)
{
    auto* a = new KX::Lighting::Attribute;
    a->setName(s.kind);
    a->setChannels(s.coarse, s.fine, s.finer);
    a->setDimmerMode(s.dimmerMode);
    a->setInverted(s.invert);
    a->setDefaultValue(s.defaultValue);
    a->setHighlightValue(s.highlight);
    a->setSwitch(s.isSwitch);
    return a;
}

inline KX::Lighting::Fixture* makeFixture(const std::string& name, const std::vector<AttributeSpec>& attributes)
{
    auto* f = new KX::Lighting::Fixture;
    f->setName(name);
    for (const AttributeSpec& s : attributes)
        f->appendChild(makeAttribute(s));
    return f;
}

// The first top-level block of an image as a new item of its type, its links resolved.
inline std::unique_ptr<KX::ShowFileItem> readItem(const std::string& bytes, bool* failed = nullptr)
{
    std::unique_ptr<KX::ShowFileItem> item = readFromBuffer(bytes, failed);
    if (item)
        item->resolveLinks();
    return item;
}

// Gives null both when no child has the type id and when the child found is not a T, so check the
// result.
template <class T>
T* folder(const KX::ShowFileItem& setup, uint32_t typeId)
{
    return dynamic_cast<T*>(setup.firstChildOfType(typeId));
}

}  // namespace KXTest
