#pragma once

#include "engine/model/typeids.h"

#include <array>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

namespace KX {

class ShowFileItem;

// Turns a 24-bit type id back into a new default object of its class.
//
// Each engine library registers the classes it owns through an explicit function called at
// start-up (registerModelTypes() here; later libraries add their own and replace entries). Ids
// whose class is not built yet make a PlaceholderItem, which keeps its block verbatim; ids the
// table marks as making no object always give null. Registration happens before other threads
// use the factory; create() may then be called from any thread.
class TypeFactory
{
public:
    using Maker = ShowFileItem* (*)();

    // What the type table of the object model says about one id; fixed by the file format.
    struct TypeInfo
    {
        uint32_t typeId;
        const char* className;    // as in code ("KX::Show"); null for ids without class
        int version;              // class version of a new object
        bool propagates;
        const char* displayName;  // null: shown as "Unknown Object"
        bool makesObject;         // false for the ids the factory never makes
        std::vector<uint32_t> accepts;
    };

    static constexpr uint32_t FirstTypeId = TypeId::First;
    static constexpr uint32_t LastTypeId = TypeId::Last;
    static constexpr unsigned TypeCount = LastTypeId - FirstTypeId + 1;

    static TypeFactory& instance();

    // Replaces whatever is registered for the id; refused for ids that make no object.
    void registerType(uint32_t typeId, Maker maker);
    template <class T>
    void registerClass(uint32_t typeId)
    {
        registerType(typeId, []() -> ShowFileItem* { return new T; });
    }
    // A stand-in for an id whose class is not built yet; never replaces a registered class.
    void registerPlaceholder(uint32_t typeId);

    // What is registered for one id, so that a caller that replaced it can put it back.
    struct Registration
    {
        Maker maker = nullptr;
        bool placeholder = false;
    };
    Registration registration(uint32_t typeId) const;
    // Puts back what registration() answered; refused like registerType for ids that make no object.
    void restoreRegistration(uint32_t typeId, const Registration& registration);

    // A new object owned by the caller, or null. A new Layers folder and a new lighting setup
    // get their standard children (postLoad) at once.
    ShowFileItem* create(uint32_t typeId) const;
    bool isPlaceholder(uint32_t typeId) const;

    // The table entry of an id of the range, else null.
    static const TypeInfo* typeInfo(uint32_t typeId);
    static std::string displayName(uint32_t typeId);
    // The accepted-children list of the table (used by stand-in classes).
    static bool tableAccepts(uint32_t parentTypeId, int childTypeId);

private:
    TypeFactory();

    mutable std::shared_mutex m_mutex;
    std::array<Registration, TypeCount> m_entries{};
};

}  // namespace KX
