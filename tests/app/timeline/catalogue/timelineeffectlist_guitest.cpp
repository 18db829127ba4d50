/*
 * Compares the built-in effect catalogue with a table that spells out each entry, then checks the
 * three ways it is handed on: clones, menu actions and tree rows with their drag payload. The
 * table is matched to the catalogue by position, so its order is part of the contract. Settings
 * that differ from class to class are reduced to a short text by settingsOf, which lets one loop
 * compare them all. The fixture owns the catalogue; menu actions and tree rows only point into it.
 */
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/catalogue/timelineeffectlist.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "engine/effects/kinds/axistransformeffect.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/kinds/cropeffect.h"
#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/sheareffect.h"
#include "engine/effects/parameter.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typefactory.h"

#include <QMenu>
#include <QTreeWidgetItem>

#include <memory>
#include <set>
#include <string>

using TimeLine::TimeLineEffectList;

namespace {

// One expected catalogue entry. Its place in kEntries matters, since the tests pair rows and
// entries by index.
struct Entry
{
    const char* group;
    const char* text;
    uint32_t typeId;
    // Adds the NOPREV suffix to the expected stored name and excuses the entry from having to be
    // an effect.
    bool noPreview;
    // The parameter the entry animates ("" for none): start and end value, source kind.
    const char* parameter;
    // Values of the parameter's curve at its start and end. A falling run is written as such: Fade
    // Out goes from 100 to 0.
    double start, end;
    // settingsOf writes kind 1 as "const"; the animated rows of the table have kind 2.
    uint32_t sourceKind;
    // The entry's own settings besides it, as settingsOf writes them.
    const char* settings;
};

// The 47 entries in catalogue order, group after group. An entry added to the catalogue, removed
// from it or moved needs the same change here, and a new total in the test that counts 47.
const Entry kEntries[] = {
    {"Clips", "Clip", 0xB479A5, true, "", 0, 0, 0, ""},
    {"Clips", "Text Clip", 0xB479F8, true, "", 0, 0, 0, "text Vantorel font future laser"},
    {"Clips", "Pattern Clip", 0xB479E0, true, "", 0, 0, 0, ""},
    {"Clips", "Media Clip", 0xB479E9, true, "", 0, 0, 0, ""},
    {"Clips", "Cue List Clip", 0xB479E4, true, "", 0, 0, 0, ""},
    {"Clips", "Comment", 0xB479E5, true, "", 0, 0, 0, "comment Comment Clip"},
    {"Move", "Move horizontally", 0xB479D7, false, "Position", -32768, 32767, 2, "dir 1 0 0"},
    {"Move", "Move vertically", 0xB479D7, false, "Position", -32768, 32767, 2, "dir 0 1 0"},
    {"Move", "Move in depth", 0xB479D7, false, "Position", -32768, 32767, 2, "dir 0 0 1"},
    {"Move", "Path Motion", 0xB479C4, true, "Path Position", 0, 100, 2, ""},
    {"Rotate", "Rotate X", 0xB479B3, false, "Rotation Angle", 0, 360, 2, "axis 1 0 0"},
    {"Rotate", "Rotate Y", 0xB479B3, false, "Rotation Angle", 0, 360, 2, "axis 0 1 0"},
    {"Rotate", "Rotate Z", 0xB479B3, false, "Rotation Angle", 0, 360, 2, "axis 0 0 1"},
    {"Scale", "Width", 0xB479B4, false, "Scale", 100, -100, 2, "scale x"},
    {"Scale", "Height", 0xB479B4, false, "Scale", 100, -100, 2, "scale y"},
    {"Scale", "Depth", 0xB479B4, false, "Scale", 100, -100, 2, "scale z"},
    {"Scale", "Resize", 0xB479B4, false, "Scale", 100, -100, 2, "scale xyz"},
    {"Shear", "Shear X by Y", 0xB479FF, false, "Shear Angle", 0, 100, 2, "shear 0 normal"},
    {"Shear", "Shear Y by X", 0xB479FF, false, "Shear Angle", 0, 100, 2, "shear 1 normal"},
    {"Shear", "Shear X by Z", 0xB479FF, false, "Shear Angle", 0, 100, 2, "shear 2 normal"},
    {"Shear", "Shear Z by X", 0xB479FF, false, "Shear Angle", 0, 100, 2, "shear 3 normal"},
    {"Shear", "Shear Y by Z", 0xB479FF, false, "Shear Angle", 0, 100, 2, "shear 4 normal"},
    {"Shear", "Shear Z by Y", 0xB479FF, false, "Shear Angle", 0, 100, 2, "shear 5 normal"},
    {"Intensity", "Fade In", 0xB479DE, false, "Intensity", 0, 100, 2, ""},
    {"Intensity", "Fade Out", 0xB479DE, false, "Intensity", 100, 0, 2, ""},
    {"Intensity", "Accent Intensity", 0xB479DA, false, "Accent Intensity Scale", 0, 100, 2, ""},
    {"Colors", "Color Key Frames", 0xB479C2, false, "", 0, 0, 0, "stops 0:ff0000ff 1:ffff0000"},
    {"Colors", "Color Parameters", 0xB47A06, false, "Red", 0, 255, 2, "Alpha const 255"},
    {"Colors", "Hue Shift", 0xB479D8, false, "Hue Shift", 0, 360, 2, ""},
    {"Colors", "Saturation", 0xB479D9, false, "Saturation", 0, -100, 2, ""},
    {"Colors", "Complementary Color", 0xB479DB, false, "Complementary", 0, 100, 2, ""},
    {"Colors", "Gradient", 0xB479A1, false, "Gradient Phase", 0, 360, 2, ""},
    {"Sub Path", "Sub Path In", 0xB479C3, false, "End", 0, 100, 2, "Start const 0"},
    {"Sub Path", "Sub Path Out", 0xB479C3, false, "Start", 0, 100, 2, "End const 100"},
    {"Sub Path", "Sub Path In & Out", 0xB479C3, false, "Start", 0, 100, 2, "Start pad 2 shift -0.5; End pad 2 shift 0"},
    {"Crop", "Crop Left", 0xB479DD, false, "Crop Value", 0, 65535, 2, "crop l"},
    {"Crop", "Crop Right", 0xB479DD, false, "Crop Value", 0, 65535, 2, "crop r"},
    {"Crop", "Crop Left & Right", 0xB479DD, false, "Crop Value", 0, 65535, 2, "crop lr"},
    {"Crop", "Crop Top", 0xB479DD, false, "Crop Value", 0, 65535, 2, "crop t"},
    {"Crop", "Crop Bottom", 0xB479DD, false, "Crop Value", 0, 65535, 2, "crop b"},
    {"Crop", "Crop Top & Bottom", 0xB479DD, false, "Crop Value", 0, 65535, 2, "crop tb"},
    {"Crop", "Crop All", 0xB479DD, false, "Crop Value", 0, 65535, 2, "crop tblr"},
    {"3D", "Perspective", 0xB479D5, true, "Field of View Angle", 1, 100, 2, ""},
    {"3D", "Camera", 0xB47A01, true, "Path Position", 0, 100, 2, ""},
    {"Distort", "Twirl", 0xB479D6, false, "Twirl Angle", 0, 100, 2, ""},
    {"Diverse", "Multiplication", 0xB479DF, true, "Multiplication", 2, 2, 1, ""},
    {"Diverse", "Rotated Copies", 0xB479DC, false, "Number of Copies", 1, 3, 2, ""},
};

// The name under which the catalogue stores the entry: "Path Motion" with the marker becomes "Path
// MotionNOPREV".
std::string storedName(const Entry& e)
{
    return std::string(e.text) + (e.noPreview ? "NOPREV" : "");
}

// QString::number writes whole values without decimals, so 1.0 reads "1" and -0.5 reads "-0.5", as
// in the table.
std::string number(double v)
{
    return QString::number(v).toStdString();
}

// Lower case and without a prefix or leading zeros: 0xFFFF0000 becomes "ffff0000".
std::string hex(uint32_t v)
{
    return QString::number(v, 16).toStdString();
}

std::string vectorText(const KX::Vector& v)
{
    return number(v.x) + " " + number(v.y) + " " + number(v.z);
}

// Null if the item has no child of that name or if the child is not a parameter.
const KX::Parameter* parameterOf(const KX::ShowFileItem* item, const char* name)
{
    return dynamic_cast<const KX::Parameter*>(item->findChild(name));
}

// The settings of an entry besides its main parameter and its times, in the table's words.
std::string settingsOf(const KX::ShowFileItem* item, const std::string& mainParameter)
{
    // Each class with settings of its own is recognised by a cast and returns at once, so its
    // child parameters are not listed. Everything else reaches the loop over the parameters at the
    // end.
    if (const auto* text = dynamic_cast<const KX::TextClip*>(item))
        return "text " + text->text + " font " + text->fontName + (text->laserFont ? " laser" : "");
    if (const auto* comment = dynamic_cast<const KX::CommentClip*>(item))
        return "comment " + comment->comment();
    if (const auto* motion = dynamic_cast<const KX::LinearMotionEffect*>(item))
        return "dir " + vectorText(motion->direction());
    // The number is the shear type; "normal" requires both flags to be off, so either one being
    // set shows up as a mismatch.
    if (const auto* shear = dynamic_cast<const KX::ShearEffect*>(item))
        return "shear " + std::to_string(shear->shearType()) +
               (!shear->eachObject() && !shear->moveOrigins() ? " normal" : " other");
    // The class alone isn't enough here: an item with another type id goes on to the checks below
    // even if the cast succeeds.
    if (const auto* rotate = dynamic_cast<const KX::AxisTransformEffect*>(item);
        rotate && item->typeId() == 0xB479B3)
        return "axis " + vectorText(rotate->axis());
    // One letter for each axis that is switched on, so Resize reads "scale xyz" and Width "scale
    // x".
    if (const auto* scale = dynamic_cast<const KX::ScaleEffect*>(item))
        return std::string("scale ") + (scale->scaleX() ? "x" : "") + (scale->scaleY() ? "y" : "") +
               (scale->scaleZ() ? "z" : "");
    // The letters come in the fixed order t, b, l, r, whatever the entry is called: Crop Left &
    // Right gives "crop lr" and Crop All "crop tblr".
    if (const auto* crop = dynamic_cast<const KX::CropEffect*>(item))
        return std::string("crop ") + (crop->cropTop() ? "t" : "") + (crop->cropBottom() ? "b" : "") +
               (crop->cropLeft() ? "l" : "") + (crop->cropRight() ? "r" : "");
    // Each stop is written as position and colour, for example "0:ff0000ff" for opaque blue at the
    // start.
    if (const auto* keys = dynamic_cast<const KX::ColorKeyFramesEffect*>(item)) {
        std::string s = "stops";
        for (const KX::ColorStop& stop : keys->stops())
            s += " " + number(stop.position) + ":" + hex(stop.colour);
        return s;
    }
    // Other parameters that are not left at their defaults.
    std::string s;
    for (const KX::ShowFileItem* child : item->children()) {
        const auto* p = dynamic_cast<const KX::Parameter*>(child);
        if (!p)
            continue;
        // A padded parameter is listed even if it is the main one, because its repetition and
        // shift aren't covered by the checks of the curve.
        const bool padded = p->repeatMode() == 2;
        // The main parameter's start, end and source kind are compared by the caller.
        if (child->storedName() == mainParameter && !padded)
            continue;
        // Stays empty for a parameter that needs no mention. Constants are reported only for Alpha
        // and for the sub path class; a constant elsewhere is passed over.
        std::string one;
        if (padded)
            one = child->storedName() + " pad " + number(p->repetition()) + " shift " + number(p->shift());
        else if (p->sourceKind() == 1 && child->storedName() != mainParameter &&
                 (child->storedName() == "Alpha" || item->typeId() == 0xB479C3))
            one = child->storedName() + " const " + number(p->curve().startValue());
        if (one.empty())
            continue;
        // Joins several parts with "; ". Sub Path In & Out gives "Start pad 2 shift -0.5; End pad
        // 2 shift 0".
        s += (s.empty() ? "" : "; ") + one;
    }
    return s;
}

// Gives each test a freshly built catalogue, so changes made by one can't reach another.
class CatalogueTest : public ::testing::Test
{
  protected:
    CatalogueTest()
    {
        KXStageTest::registerStageTypes();
        root.reset(TimeLineEffectList::build());
    }

    // The entry with that stored name, searched through every group.
    KX::ShowFileItem* entry(const std::string& name) const
    {
        // The first group with a match wins, so the name has to be the stored one, with its NOPREV
        // marker where there is one.
        for (KX::ShowFileItem* group : root->children())
            if (KX::ShowFileItem* found = group->findChild(name))
                return found;
        return nullptr;
    }

    // Null if either the entry or its parameter is missing, or if the child found is of another
    // class, so callers need a single check.
    KX::Parameter* parameter(const std::string& entryName, const char* parameterName) const
    {
        KX::ShowFileItem* e = entry(entryName);
        KX::ShowFileItem* p = e ? e->findChild(parameterName) : nullptr;
        return dynamic_cast<KX::Parameter*>(p);
    }

    // Owns the groups and the prototypes in them; pointers returned by entry and parameter are
    // valid only as long as this lives.
    std::unique_ptr<KX::ShowFileItem> root;
};

// Every entry, in order: its group, class, marker, parameter run and own settings, and times.
TEST_F(CatalogueTest, EveryEntryIsConfiguredAsItsRow)
{
    // Flattened across the groups so that index i lines up with row i of the table.
    std::vector<const KX::ShowFileItem*> entries;
    for (const KX::ShowFileItem* group : root->children())
        for (const KX::ShowFileItem* e : group->children())
            entries.push_back(e);
    // Fatal, because the loop indexes kEntries by the same i and a longer catalogue would read
    // past its end.
    ASSERT_EQ(entries.size(), 47u);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& row = kEntries[i];
        const KX::ShowFileItem* e = entries[i];
        SCOPED_TRACE(row.text);
        // The flat list has lost the grouping, so the group is read back from the parent.
        EXPECT_EQ(e->parent()->storedName(), row.group);
        EXPECT_EQ(static_cast<uint32_t>(e->typeId()), row.typeId);
        EXPECT_EQ(e->storedName(), storedName(row));
        const auto* item = dynamic_cast<const KX::TrackItem*>(e);
        ASSERT_NE(item, nullptr);
        // Every prototype spans 0 to 1000000, the length of one second over which the previews
        // run.
        EXPECT_EQ(item->startTime(), 0);
        EXPECT_EQ(item->endTime(), 1000000);
        // Unmarked entries are the ones previews apply as effects.
        EXPECT_EQ(dynamic_cast<const KX::Effect*>(e) != nullptr || row.noPreview, true);
        // Rows without a parameter go straight to the comparison of settings.
        if (*row.parameter) {
            const KX::Parameter* p = parameterOf(e, row.parameter);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->sourceKind(), row.sourceKind);
            EXPECT_DOUBLE_EQ(p->curve().startValue(), row.start);
            EXPECT_DOUBLE_EQ(p->curve().endValue(), row.end);
            // The waveform is checked only for kind 2, so Multiplication, a constant of 2, is
            // exempt.
            if (row.sourceKind == 2)
                EXPECT_EQ(p->waveformType(), 2u);
        }
        // The main parameter's name is passed on so that it isn't listed a second time among the
        // settings.
        EXPECT_EQ(settingsOf(e, row.parameter), row.settings);
    }
}

// Besides names and order, this checks that each prototype can do its job: its class is
// registered, a track accepts it and it can be cloned.
TEST_F(CatalogueTest, GroupsHoldWorkingPrototypesInOrder)
{
    std::vector<const KX::ShowFileItem*> entries;
    std::vector<std::string> groups;
    for (const KX::ShowFileItem* group : root->children()) {
        // Groups are tracks themselves, which is what lets them hold the entries as children.
        ASSERT_EQ(group->typeId(), KX::Track::kTypeId);
        groups.push_back(group->storedName());
        for (const KX::ShowFileItem* e : group->children())
            entries.push_back(e);
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"Clips", "Move", "Rotate", "Scale", "Shear", "Intensity", "Colors",
                                                "Sub Path", "Crop", "3D", "Distort", "Diverse"}));
    // Measured against the table itself, so the index below stays inside it.
    ASSERT_EQ(entries.size(), std::size(kEntries));
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& expected = kEntries[i];
        const KX::ShowFileItem* e = entries[i];
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(e->parent()->storedName(), expected.group);
        EXPECT_EQ(e->storedName(), storedName(expected));
        EXPECT_EQ(static_cast<uint32_t>(e->typeId()), expected.typeId);
        // A real class, not a stand-in, that a track takes.
        EXPECT_FALSE(KX::TypeFactory::instance().isPlaceholder(expected.typeId));
        // Without this the entry could be listed and picked but not placed on a track.
        EXPECT_TRUE(KX::TypeFactory::tableAccepts(KX::Track::kTypeId, e->typeId()));
        const auto* item = dynamic_cast<const KX::TrackItem*>(e);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->startTime(), 0);
        EXPECT_EQ(item->endTime(), 1000000);
        // A pick clones the prototype: the clone must be a whole copy.
        std::unique_ptr<KX::ShowFileItem> clone(e->clone());
        ASSERT_NE(clone, nullptr);
        // Type and number of children have to match; a clone that lost its parameters would show
        // in the second check.
        EXPECT_EQ(clone->typeId(), e->typeId());
        EXPECT_EQ(clone->childCount(), e->childCount());
    }
}

TEST_F(CatalogueTest, ParametersRunAsTheEntryNames)
{
    // A shorter table than kEntries: entry by stored name, parameter and the two ends of its run.
    struct Ramp
    {
        const char* entry;
        const char* parameter;
        double start, end;
    };
    // Shear Angle and Field of View Angle are clamped into their ranges.
    const Ramp ramps[] = {
        {"Move horizontally", "Position", -32768, 32767},
        {"Move in depth", "Position", -32768, 32767},
        {"Path MotionNOPREV", "Path Position", 0, 100},
        {"Rotate Y", "Rotation Angle", 0, 360},
        {"Depth", "Scale", 100, -100},
        {"Shear Z by Y", "Shear Angle", 0, 100},
        {"Fade In", "Intensity", 0, 100},
        {"Fade Out", "Intensity", 100, 0},
        {"Accent Intensity", "Accent Intensity Scale", 0, 100},
        {"Color Parameters", "Red", 0, 255},
        {"Hue Shift", "Hue Shift", 0, 360},
        {"Saturation", "Saturation", 0, -100},
        {"Complementary Color", "Complementary", 0, 100},
        {"Gradient", "Gradient Phase", 0, 360},
        {"Sub Path In", "End", 0, 100},
        {"Sub Path Out", "Start", 0, 100},
        {"Crop All", "Crop Value", 0, 65535},
        {"PerspectiveNOPREV", "Field of View Angle", 1, 100},
        {"CameraNOPREV", "Path Position", 0, 100},
        {"Twirl", "Twirl Angle", 0, 100},
        {"Rotated Copies", "Number of Copies", 1, 3},
    };
    // Found by name and not by position, so these checks don't depend on the order of the
    // catalogue.
    for (const Ramp& r : ramps) {
        SCOPED_TRACE(std::string(r.entry) + " / " + r.parameter);
        const KX::Parameter* p = parameter(r.entry, r.parameter);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->sourceKind(), 2u);
        EXPECT_DOUBLE_EQ(p->curve().startValue(), r.start);
        EXPECT_DOUBLE_EQ(p->curve().endValue(), r.end);
    }
    // Alpha stays at 255 while Red runs from 0 to 255, so the colour remains opaque throughout.
    const KX::Parameter* alpha = parameter("Color Parameters", "Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->sourceKind(), 1u);
    EXPECT_DOUBLE_EQ(alpha->curve().startValue(), 255);
    // A constant, so only the start value is of interest.
    const KX::Parameter* multiply = parameter("MultiplicationNOPREV", "Multiplication");
    ASSERT_NE(multiply, nullptr);
    EXPECT_EQ(multiply->sourceKind(), 1u);
    EXPECT_DOUBLE_EQ(multiply->curve().startValue(), 2);
}

// Looks at entries of the same class side by side, where a setting left over from a neighbour
// would show: the same class must differ in direction, axes, shear type or sides.
TEST_F(CatalogueTest, ClonesDifferOnlyInTheirOwnSetting)
{
    const auto* horizontal = dynamic_cast<const KX::LinearMotionEffect*>(entry("Move horizontally"));
    const auto* depth = dynamic_cast<const KX::LinearMotionEffect*>(entry("Move in depth"));
    // Both pointers are dereferenced below, so a missing entry has to end the test here.
    ASSERT_TRUE(horizontal && depth);
    EXPECT_DOUBLE_EQ(horizontal->direction().x, 1.0);
    EXPECT_DOUBLE_EQ(depth->direction().z, 1.0);
    // An x left at 1 would turn the depth move into a slanted one.
    EXPECT_DOUBLE_EQ(depth->direction().x, 0.0);

    // Expected switches per entry; the ones that must be off are checked as well as those that are
    // on.
    struct Axes { const char* name; bool x, y, z; };
    for (const Axes& a : {Axes{"Width", true, false, false}, Axes{"Height", false, true, false},
                          Axes{"Depth", false, false, true}, Axes{"Resize", true, true, true}}) {
        const auto* scale = dynamic_cast<const KX::ScaleEffect*>(entry(a.name));
        ASSERT_NE(scale, nullptr) << a.name;
        EXPECT_EQ(scale->scaleX(), a.x) << a.name;
        EXPECT_EQ(scale->scaleY(), a.y) << a.name;
        EXPECT_EQ(scale->scaleZ(), a.z) << a.name;
    }
    const char* shears[] = {"Shear X by Y", "Shear Y by X", "Shear X by Z", "Shear Z by X", "Shear Y by Z",
                            "Shear Z by Y"};
    // The position in the list is the shear type: "Shear X by Z" is the third name and so has type
    // 2.
    for (uint32_t axis = 0; axis < 6; ++axis) {
        const auto* shear = dynamic_cast<const KX::ShearEffect*>(entry(shears[axis]));
        ASSERT_NE(shear, nullptr) << shears[axis];
        EXPECT_EQ(shear->shearType(), axis) << shears[axis];
    }
    // The four sides in the order top, bottom, left, right. One single side, one pair and all four
    // together stand in for the seven crop entries.
    struct Sides { const char* name; bool top, bottom, left, right; };
    for (const Sides& s : {Sides{"Crop Left", false, false, true, false}, Sides{"Crop Top & Bottom", true, true, false, false},
                           Sides{"Crop All", true, true, true, true}}) {
        const auto* crop = dynamic_cast<const KX::CropEffect*>(entry(s.name));
        ASSERT_NE(crop, nullptr) << s.name;
        EXPECT_EQ(crop->cropTop(), s.top) << s.name;
        EXPECT_EQ(crop->cropBottom(), s.bottom) << s.name;
        EXPECT_EQ(crop->cropLeft(), s.left) << s.name;
        EXPECT_EQ(crop->cropRight(), s.right) << s.name;
    }
}

// The actions carry bare pointers, so the menu is usable only while the catalogue exists; root is
// a fixture member and outlives the local menu.
TEST_F(CatalogueTest, MenuActionsPointAtPrototypesOwnedByTheCatalogue)
{
    // Addresses only: an action must lead to the prototype itself, not to a copy of it.
    std::set<const void*> prototypes;
    for (const KX::ShowFileItem* group : root->children())
        for (const KX::ShowFileItem* e : group->children())
            prototypes.insert(e);
    std::unique_ptr<QMenu> menu(TimeLineEffectList::createMenu(root.get()));
    // One submenu for each of the 12 groups.
    ASSERT_EQ(menu->actions().size(), 12);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Clips..."));
    std::set<const void*> picked;
    QStringList texts;
    for (QAction* groupAction : menu->actions()) {
        ASSERT_NE(groupAction->menu(), nullptr);
        for (QAction* action : groupAction->menu()->actions()) {
            // Checked before the value is read, since a different type would come out as a null
            // pointer.
            ASSERT_EQ(action->data().userType(), QMetaType::VoidStar);
            // The address is that of the ShowFileItem base, so the cast back below has to go
            // through that class before it asks for a track item.
            const void* target = action->data().value<void*>();
            EXPECT_TRUE(prototypes.count(target)) << action->text().toStdString();
            EXPECT_NE(dynamic_cast<const KX::TrackItem*>(static_cast<const KX::ShowFileItem*>(target)), nullptr);
            picked.insert(target);
            texts << action->text();
        }
    }
    // Equal sets mean that no prototype is without an action; the check inside the loop only
    // covers the other direction.
    EXPECT_EQ(picked, prototypes);
    // Markers are never shown, and "&" is shown rather than taken as a mnemonic.
    EXPECT_TRUE(texts.contains(QStringLiteral("Clip")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Sub Path In && Out")));
    // An empty result has size 0, so no action text may contain the marker.
    EXPECT_FALSE(texts.filter(QStringLiteral("NOPREV")).size());
}

// Fills a tree from the catalogue, then drags one row: the payload is read back into items and
// compared with the prototype it came from.
TEST_F(CatalogueTest, TreeRowsAndTheDragPayload)
{
    EffectTree tree;
    // The item that was passed in is returned, here the invisible root.
    EXPECT_EQ(TimeLineEffectList::fillTreeItem(tree.invisibleRootItem(), root.get()), tree.invisibleRootItem());
    ASSERT_EQ(tree.topLevelItemCount(), 12);
    QTreeWidgetItem* move = tree.topLevelItem(1);
    EXPECT_EQ(move->text(0), QStringLiteral("Move..."));
    // A group is only a heading: it can be neither selected nor dragged, while the entry below it
    // can be dragged.
    EXPECT_FALSE(move->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(move->flags() & Qt::ItemIsDragEnabled);
    ASSERT_EQ(move->childCount(), 4);
    // Unlike the menu, the tree keeps the marker in the row's text.
    EXPECT_EQ(move->child(3)->text(0), QStringLiteral("Path MotionNOPREV"));
    QTreeWidgetItem* vertical = move->child(1);
    EXPECT_TRUE(vertical->flags() & Qt::ItemIsDragEnabled);
    // The row leads back to the very object in the catalogue, compared by address.
    EXPECT_EQ(EffectTree::prototypeOf(vertical), entry("Move vertically"));

    // No row is current yet, so there is nothing to drag and the payload is null.
    EXPECT_EQ(tree.createDragMimeData(), nullptr);
    tree.setCurrentItem(vertical);
    std::unique_ptr<QMimeData> mime(tree.createDragMimeData());
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat(QLatin1String(ShowFileItemMimeData::ItemsFormat)));
    // The payload is a byte stream, and reading it creates new items that belong to the caller.
    const std::vector<KX::ShowFileItem*> copies =
        ShowFileModel::readItemsFromBytes(mime->data(QLatin1String(ShowFileItemMimeData::ItemsFormat)));
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(copies.size(), 1u);
    std::unique_ptr<KX::ShowFileItem> copy(copies.front());
    EXPECT_EQ(copy->typeId(), KX::LinearMotionEffect::kTypeId);
    // The dragged copy keeps the entry's name, unlike an item placed from the menu, which has
    // none.
    EXPECT_EQ(copy->storedName(), "Move vertically");
    // Proves that the drop receives an object of its own and leaves the prototype in the
    // catalogue.
    EXPECT_NE(copy.get(), entry("Move vertically"));
}

} // namespace
