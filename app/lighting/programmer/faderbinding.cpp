/*
 * Decides which faders a set of fixtures needs. planFaders merges the fixtures' attributes into
 * one list sorted by name, takes out the groups that share a fader and gives each attribute left
 * over its own. The plan holds plain pointers to the fixtures' attributes, so it must not be used
 * after they are gone.
 */
#include "app/lighting/programmer/faderbinding.h"

#include "engine/lighting/attribute.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <initializer_list>

namespace FaderBinding {

// Defined here, where Attribute is a complete type, as the unique_ptr madeDimmer needs to delete
// it.
Plan::Plan() = default;
Plan::~Plan() = default;
Plan::Plan(Plan&&) noexcept = default;
Plan& Plan::operator=(Plan&&) noexcept = default;

namespace {

using Attributes = std::vector<const KX::Lighting::Attribute*>;

// A binary search, valid only while the list stays sorted by name.
Attributes::iterator findName(Attributes& list, const std::string& name)
{
    auto at = std::lower_bound(
        list.begin(), list.end(), name,
        [](const KX::Lighting::Attribute* a, const std::string& n) { return a->name() < n; });
    return at != list.end() && (*at)->name() == name ? at : list.end();
}

void insertSorted(Attributes& list, const KX::Lighting::Attribute* attribute)
{
    auto at = std::lower_bound(
        list.begin(), list.end(), attribute->name(),
        [](const KX::Lighting::Attribute* a, const std::string& n) { return a->name() < n; });
    // The first attribute of a name stands for all later ones, so two fixtures with "Pan" give
    // one.
    if (at == list.end() || (*at)->name() != attribute->name())
        list.insert(at, attribute);
}

// The named attributes, taken out of the list, when all of them are there.
bool takeAll(Attributes& list, std::initializer_list<const char*> names, Attributes& taken)
{
    // Looks for all names before taking any: with "Red" and "Green" but no "Blue" both stay in the
    // list and get single faders.
    for (const char* name : names) {
        if (findName(list, name) == list.end())
            return false;
    }
    for (const char* name : names) {
        auto at = findName(list, name);
        taken.push_back(*at);
        list.erase(at);
    }
    return true;
}

} // namespace

Plan planFaders(const std::vector<const KX::ShowFileItem*>& fixtures)
{
    Plan plan;
    Attributes list;
    bool followsDimmer = false;
    bool hasDimmer = false;
    for (const KX::ShowFileItem* fixture : fixtures) {
        for (const KX::ShowFileItem* child : fixture->children()) {
            if (child->typeId() != int(KX::TypeId::Attribute))
                continue;
            const auto* attribute = static_cast<const KX::Lighting::Attribute*>(child);
            followsDimmer = followsDimmer || attribute->dimmerMode() != 0;
            hasDimmer = hasDimmer || attribute->name() == "Dimmer";
            insertSorted(list, attribute);
        }
    }
    if (followsDimmer && !hasDimmer) {
        // The plan owns this attribute and the fader only points to it; moving the plan leaves the
        // pointer valid.
        plan.madeDimmer = std::make_unique<KX::Lighting::Attribute>();
        plan.madeDimmer->setName("Dimmer");
        insertSorted(list, plan.madeDimmer.get());
    }
    Attributes taken;
    if (takeAll(list, {"Pan", "Tilt"}, taken))
        plan.faders.push_back({Kind::PanTilt, std::move(taken)});
    // The vector may have been moved from, so it is cleared before its next use.
    taken.clear();
    if (takeAll(list, {"Red", "Green", "Blue"}, taken))
        plan.faders.push_back({Kind::Color, std::move(taken)});
    taken.clear();
    if (takeAll(list, {"Cyan", "Magenta", "Yellow"}, taken))
        plan.faders.push_back({Kind::Color, std::move(taken)});
    for (const KX::Lighting::Attribute* attribute : list)
        plan.faders.push_back({Kind::Attribute, {attribute}});
    return plan;
}

} // namespace FaderBinding
