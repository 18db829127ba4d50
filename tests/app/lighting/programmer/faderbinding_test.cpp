// Which faders a selection gets and which attributes each is bound to.
#include "app/lighting/programmer/faderbinding.h"

#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FaderBinding::Kind;

struct Attr
{
    const char* name;
    uint32_t dimmerMode;
};

// Builds a fixture whose attributes stand in the order given, so a case can list them unsorted and
// show that the plan orders them itself.
std::unique_ptr<KX::Lighting::Fixture> fixture(std::vector<Attr> attributes)
{
    auto f = std::make_unique<KX::Lighting::Fixture>();
    for (const Attr& a : attributes) {
        auto* attribute = new KX::Lighting::Attribute;
        attribute->setName(a.name);
        attribute->setDimmerMode(a.dimmerMode);
        f->appendChild(attribute);
    }
    return f;
}

// "Kind:name,name" per fader.
std::vector<std::string> describe(const FaderBinding::Plan& plan)
{
    std::vector<std::string> out;
    for (const FaderBinding::Fader& fader : plan.faders) {
        // Every kind other than PanTilt and Color is written as "A:". A pan and tilt fader thus
        // reads "P:Pan,Tilt".
        std::string text = fader.kind == Kind::PanTilt ? "P:" : fader.kind == Kind::Color ? "C:" : "A:";
        for (size_t i = 0; i < fader.attributes.size(); ++i)
            text += (i ? "," : "") + fader.attributes[i]->name();
        out.push_back(text);
    }
    return out;
}

TEST(FaderPlan, OrdersPadsColoursThenSortedNames)
{
    struct Case
    {
        const char* what;
        // The outer list holds the selected fixtures, the inner one the attributes of each.
        std::vector<std::vector<Attr>> fixtures;
        std::vector<std::string> faders;
    };
    // Plain names sort by character code, so capitals come first: "Zoom" stands before "gobo". In
    // the made-up dimmer's case, Red and Green have a mode other than 0 and no fixture has a
    // Dimmer. A lone Red is no complete colour set and stays a fader of its own.
    const Case cases[] = {
        {"a full head",
         {{{"gobo", 0},
           {"Yellow", 0},
           {"Tilt", 0},
           {"Blue", 0},
           {"Cyan", 0},
           {"Dimmer", 0},
           {"Green", 0},
           {"Magenta", 0},
           {"Red", 0},
           {"Pan", 0},
           {"Zoom", 0}}},
         {"P:Pan,Tilt", "C:Red,Green,Blue", "C:Cyan,Magenta,Yellow", "A:Dimmer", "A:Zoom", "A:gobo"}},
        {"names are case-sensitive", {{{"pan", 0}, {"Tilt", 0}, {"red", 0}}}, {"A:Tilt", "A:pan", "A:red"}},
        {"two of three colours", {{{"Cyan", 0}, {"Magenta", 0}}}, {"A:Cyan", "A:Magenta"}},
        {"pan and tilt over two fixtures", {{{"Pan", 0}}, {{"Tilt", 0}}}, {"P:Pan,Tilt"}},
        {"a dimmer made up for scaled colours",
         {{{"Red", 1}, {"Green", 2}, {"Blue", 0}}},
         {"C:Red,Green,Blue", "A:Dimmer"}},
        {"no made-up dimmer beside a real one", {{{"Dimmer", 0}}, {{"Red", 1}}}, {"A:Dimmer", "A:Red"}},
        {"nothing selected", {}, {}},
    };
    for (const Case& c : cases) {
        // Owns the fixtures while selection and the plan hold bare pointers to them and their
        // attributes; describe() still reads the names through those.
        std::vector<std::unique_ptr<KX::Lighting::Fixture>> owned;
        std::vector<const KX::ShowFileItem*> selection;
        for (const auto& attributes : c.fixtures) {
            owned.push_back(fixture(attributes));
            selection.push_back(owned.back().get());
        }
        const FaderBinding::Plan plan = FaderBinding::planFaders(selection);
        EXPECT_EQ(describe(plan), c.faders) << c.what;
    }
}

TEST(FaderPlan, TheFirstFixtureWithANameGivesTheAttribute)
{
    auto first = fixture({{"Zoom", 0}});
    auto second = fixture({{"Zoom", 0}});
    const FaderBinding::Plan plan = FaderBinding::planFaders({first.get(), second.get()});
    ASSERT_EQ(plan.faders.size(), 1u);
    // Both attributes are called "Zoom", so only comparing pointers shows which fixture's was
    // taken.
    EXPECT_EQ(plan.faders[0].attributes[0], first->child(0));
    // No dimmer is made up here, as both attributes have mode 0.
    EXPECT_EQ(plan.madeDimmer, nullptr);
}

} // namespace
