#include "engine/model/container/blockfile.h"
#include "engine/model/layer.h"
#include "engine/model/modeltypes.h"
#include "engine/model/placeholderitem.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"

#include "tests/support/factoryregistration.h"
#include "tests/support/showfiletestutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using KX::ShowFileItem;
using KX::TypeFactory;
using KXTest::RegistrationGuard;

namespace {

// The type table of the object model, restated here as the file format fixes it.
struct MadeType
{
    uint32_t id;
    // The version a newly created item must report; 0 is a valid value, as the Track Group row
    // shows.
    int version;
    bool propagates;
    const char* displayName;  // null: "Unknown Object"
    // The full list, not a sample: an id that is missing here must be refused. It may name an id
    // that makes no object, as Parameter does with 0xB479A0.
    std::vector<uint32_t> accepts;
};

// Returns a reference to one static table, so pointers to its rows stay valid for the whole run.
// The first test keeps such pointers in a map.
const std::vector<MadeType>& madeTypes()
{
    static const std::vector<MadeType> table = {
    {0xB47985, 3, false, "Animation", {0xB479B5, 0xB479BD, 0xB479C7, 0xB479C8}},
    {0xB47986, 2, true, "Frame", {0xB47987, 0xB47988, 0xB47989}},
    {0xB47987, 1, true, "Raster Object", {}},
    {0xB47988, 3, true, "Vector Object", {0xB4798A}},
    {0xB47989, 2, true, "Raw Object", {}},
    {0xB4798A, 4, true, "Path", {}},
    {0xB4798F, 4, true, "Color Settings", {0xB479AE}},
    {0xB47994, 1, true, "Projection Region", {}},
    {0xB4799D, 1, false, "Animation Collection", {0xB47985}},
    {0xB4799E, 1, true, "Track", {0xB479A1, 0xB479A5, 0xB479B1, 0xB479B2, 0xB479B3, 0xB479B4, 0xB479C2, 0xB479C3, 0xB479C4, 0xB479D5, 0xB479D6, 0xB479D7, 0xB479D8, 0xB479D9, 0xB479DA, 0xB479DB, 0xB479DC, 0xB479DD, 0xB479DE, 0xB479DF, 0xB479E0, 0xB479E4, 0xB479E5, 0xB479E9, 0xB479F8, 0xB479FF, 0xB47A00, 0xB47A01, 0xB47A02, 0xB47A03, 0xB47A06}},
    {0xB4799F, 4, true, "Parameter", {0xB479A0}},
    {0xB479A1, 2, true, "Gradient Effect", {0xB4799F}},
    {0xB479A5, 3, true, "Clip", {0xB4799F}},
    {0xB479A6, 2, false, "Show", {0xB4799D, 0xB479A7, 0xB479A9, 0xB479BF, 0xB479C1, 0xB479CC, 0xB479D0, 0xB479F0, 0xB479F5, 0xB479FB, 0xB479FD}},
    {0xB479A7, 2, true, "Act", {0xB479D4}},
    {0xB479A8, 1, false, "Show File", {0xB479A9, 0xB479D0, 0xB479E2, 0xB479F5}},
    {0xB479A9, 1, false, "Patterns", {0xB479A6}},
    {0xB479AE, 4, true, "Laser Settings", {}},
    {0xB479AF, 4, true, "Scanner Settings", {}},
    {0xB479B0, 1, true, "Region Folder", {0xB47994}},
    {0xB479B1, 1, true, "Rotate X Effect", {0xB4799F, 0xB479B8}},
    {0xB479B2, 1, true, "Rotate Y Effect", {0xB4799F}},
    {0xB479B3, 2, true, "Rotate Effect", {0xB4799F}},
    {0xB479B4, 2, true, "Scale Effect", {0xB4799F}},
    {0xB479B5, 1, true, "Color Palette", {0xB479B6}},
    {0xB479B6, 1, false, "Color", {}},
    {0xB479B7, 1, false, "Palette Folder", {0xB479B5}},
    {0xB479B8, 1, true, "Vector Parameter", {0xB4799F}},
    {0xB479BA, 1, false, "Universes", {0xB479BB}},
    {0xB479BB, 1, false, "Universe", {}},
    {0xB479BC, 1, false, "Gradient", {}},
    {0xB479BD, 1, false, "Gradient Collection", {0xB479BC}},
    {0xB479BE, 2, false, "Projection Bus", {}},
    {0xB479BF, 1, true, "Projection Busses", {0xB479BE}},
    {0xB479C0, 1, false, "Universe", {0xB479E8}},
    {0xB479C1, 1, true, "Universes", {0xB479C0}},
    {0xB479C2, 2, true, "Color", {0xB479B6}},
    {0xB479C3, 2, true, "Sub-Path Effect", {0xB4799F}},
    {0xB479C4, 2, true, "Path Motion Effect", {0xB4799F}},
    {0xB479C6, 1, false, "Layer", {}},
    {0xB479C7, 1, false, "Layers", {0xB479C6}},
    {0xB479C8, 2, true, "Frames", {0xB47986}},
    {0xB479C9, 3, true, "Attenuation", {0xB479CA}},
    {0xB479CA, 1, true, "Attenuation Area", {}},
    {0xB479CC, 1, false, "Fixtures", {0xB479CC, 0xB479CD}},
    {0xB479CD, 2, false, "Fixture", {0xB479E7}},
    {0xB479D0, 1, true, "Projectors", {0xB479BB, 0xB479D1}},
    {0xB479D1, 2, true, "Projector", {0xB4798F, 0xB479AF, 0xB479B0, 0xB479BA, 0xB479C9, 0xB479D3}},
    {0xB479D2, 2, true, "Preview Projector", {}},
    {0xB479D3, 1, true, "Preview Projectors", {0xB479D2}},
    {0xB479D4, 0, true, "Track Group", {0xB4799E, 0xB479D4}},
    {0xB479D5, 1, true, "Perspective Effect", {0xB4799F}},
    {0xB479D6, 1, true, "Twirl Effect", {0xB4799F}},
    {0xB479D7, 1, true, "Linear Motion Effect", {0xB4799F}},
    {0xB479D8, 1, true, "Hue Effect", {0xB4799F}},
    {0xB479D9, 1, true, "Saturation Effect", {0xB4799F}},
    {0xB479DA, 1, true, "Accent Intensity Effect", {0xB4799F}},
    {0xB479DB, 1, true, "Complementary Color Effect", {0xB4799F}},
    {0xB479DC, 2, true, "Rotated Copies Effect", {0xB4799F}},
    {0xB479DD, 2, true, "Crop Effect", {0xB4799F}},
    {0xB479DE, 2, true, "Intensity Effect", {0xB4799F}},
    {0xB479DF, 3, true, "Multiply Effect", {0xB4799F}},
    {0xB479E0, 2, true, "Pattern Clip", {}},
    {0xB479E1, 1, false, nullptr, {0xB479A9}},
    {0xB479E2, 1, false, nullptr, {0xB479BF, 0xB479E1, 0xB47A07, 0xB47A08}},
    {0xB479E3, 1, false, "Fixture Group", {}},
    {0xB479E4, 2, true, "Fixture Clip", {}},
    {0xB479E5, 1, true, nullptr, {}},
    {0xB479E6, 1, false, nullptr, {}},
    {0xB479E7, 1, false, nullptr, {}},
    {0xB479E8, 1, false, nullptr, {}},
    {0xB479E9, 2, true, "Media Clip", {0xB4799F}},
    {0xB479F0, 1, false, nullptr, {0xB479F1}},
    {0xB479F1, 1, false, "Media Object", {}},
    {0xB479F2, 1, false, nullptr, {0xB479E3}},
    {0xB479F3, 1, false, nullptr, {0xB479E6}},
    {0xB479F4, 1, false, "Cue Lists", {0xB479F6}},
    {0xB479F5, 1, false, nullptr, {0xB479C1, 0xB479CC, 0xB479E6, 0xB479F2, 0xB479F3, 0xB479F4, 0xB479FA}},
    {0xB479F6, 1, true, "Cue List", {0xB479F9}},
    {0xB479F8, 1, true, nullptr, {0xB47985}},
    {0xB479F9, 1, true, nullptr, {0xB479E6}},
    {0xB479FA, 3, true, nullptr, {}},
    {0xB479FB, 1, false, nullptr, {0xB479FC}},
    {0xB479FC, 1, true, nullptr, {}},
    {0xB479FD, 1, false, nullptr, {0xB479FE}},
    {0xB479FE, 1, true, nullptr, {}},
    {0xB479FF, 2, true, "Shear Effect", {0xB4799F}},
    {0xB47A00, 1, true, nullptr, {0xB4799F}},
    {0xB47A01, 1, true, nullptr, {0xB4799F}},
    {0xB47A02, 1, true, nullptr, {0xB4799F}},
    {0xB47A03, 2, true, nullptr, {0xB4799F}},
    {0xB47A06, 1, true, nullptr, {0xB4799F}},
    {0xB47A07, 1, false, nullptr, {0xB479A9}},
    {0xB47A08, 1, false, nullptr, {0xB479A9}},
    {0xB47A09, 1, false, nullptr, {0xB47985}},
    };
    return table;
}

// An id inside the range for which create() returns null although the factory still has type
// information on it.
struct NoObject
{
    uint32_t id;
    // May be set even though nothing can be made; null again stands for "Unknown Object".
    const char* displayName;
};

// The order of the rows has no meaning, since the test loads them into a map by id. An id belongs
// either here or in madeTypes(), and moving one means changing the expected counts too.
const NoObject noObjects[] = {
    {0xB4798B, "Vector"},
    {0xB4798C, "Vector List (short)"},
    {0xB4798D, "Vector List"},
    {0xB4798E, "Geometry"},
    {0xB47990, "MOT Effects"},
    {0xB47991, "MOT File"},
    {0xB47992, nullptr},
    {0xB47993, nullptr},
    {0xB47995, nullptr},
    {0xB47996, nullptr},
    {0xB47998, nullptr},
    {0xB47999, nullptr},
    {0xB4799A, nullptr},
    {0xB4799C, nullptr},
    {0xB47997, "Projector Settings"},
    {0xB4799B, nullptr},
    {0xB479A0, "Parameter Path Segment"},
    {0xB479A2, "Move Effect"},
    {0xB479A3, "Effect Track"},
    {0xB479A4, "Scene Track"},
    {0xB479AA, "MOT Pump Effect"},
    {0xB479AB, "MOT Rotate Effect"},
    {0xB479AC, "MOT Mirror Horizontal Effect"},
    {0xB479AD, "MOT Mirror Vertical Effect"},
    {0xB479B9, "Projector Settings"},
    {0xB479C5, "Venue Settings"},
    {0xB479CB, "Attenuation Maps"},
    {0xB479CE, nullptr},
    {0xB479CF, nullptr},
    {0xB479EA, nullptr},
    {0xB479EB, nullptr},
    {0xB479EC, nullptr},
    {0xB479ED, nullptr},
    {0xB479EE, nullptr},
    {0xB479EF, nullptr},
    {0xB479F7, nullptr},
    {0xB47A04, nullptr},
    {0xB47A05, nullptr},
};

// Classes this library builds; every other id of the table is a stand-in until its library lands.
const uint32_t modelClasses[] = {
    0xB47994, 0xB4799D, 0xB479A6, 0xB479A8, 0xB479A9, 0xB479B0, 0xB479B6, 0xB479B7, 0xB479BA, 0xB479BB,
    0xB479BE, 0xB479BF, 0xB479C0, 0xB479C1, 0xB479C6, 0xB479C7, 0xB479D0, 0xB479D2, 0xB479D3,
    0xB479E1, 0xB479E2, 0xB479F0, 0xB479F1, 0xB479F2, 0xB479F3, 0xB479F4, 0xB479FB, 0xB479FC, 0xB479FD,
    0xB479FE, 0xB47A07, 0xB47A08, 0xB47A09};

}  // namespace

// The range 0xB47985 to 0xB47A09 holds 133 ids, and the two tables must split it without gaps or
// overlap: 95 that make an object plus 38 that do not.
TEST(TypeFactory, EveryIdOfTheRangeIsAskedOnce)
{
    // A map keeps one entry per id, so a row that repeats an id makes the size check below fall
    // short.
    std::map<uint32_t, const MadeType*> made;
    for (const MadeType& t : madeTypes())
        made[t.id] = &t;
    std::map<uint32_t, const char*> none;
    for (const NoObject& n : noObjects)
        none[n.id] = n.displayName;
    ASSERT_EQ(made.size(), 95u);
    ASSERT_EQ(none.size(), 38u);

    int objects = 0;
    int nothing = 0;
    for (uint32_t id = 0xB47985; id <= 0xB47A09; ++id) {
        // Adds the id in hex to every failure in this round, which the plain comparisons would not
        // show.
        SCOPED_TRACE(::testing::Message() << std::hex << id);
        // create() hands over a new object or null; the unique_ptr deletes it at the end of the
        // round.
        std::unique_ptr<ShowFileItem> item(ShowFileItem::create(id));
        const TypeFactory::TypeInfo* info = TypeFactory::typeInfo(id);
        // Type information must exist for each id of the range, also for those that make no
        // object. It is an ASSERT because info is used right after.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->typeId, id);
        if (made.count(id)) {
            const MadeType& t = *made[id];
            ASSERT_TRUE(item);
            // Counted next to the table lookup, so an id listed in both tables takes this branch
            // and leaves the other count one short.
            ++objects;
            EXPECT_EQ(static_cast<uint32_t>(item->typeId()), id);
            EXPECT_EQ(item->version(), t.version);
            EXPECT_EQ(item->propagates(), t.propagates);
            EXPECT_EQ(TypeFactory::displayName(id), t.displayName ? t.displayName : "Unknown Object");
            // A new item stands alone: it joins a tree, and gets an observer, only when someone
            // adds it.
            EXPECT_EQ(item->parent(), nullptr);
            EXPECT_EQ(item->itemModel(), nullptr);
            // acceptsChild answers exactly the table's list, stand-ins included.
            for (uint32_t child = 0xB47985; child <= 0xB47A09; ++child) {
                // Each id of the range is offered as a child, so a type that is accepted by
                // mistake fails just as a missing one does.
                const bool listed = std::find(t.accepts.begin(), t.accepts.end(), child) != t.accepts.end();
                EXPECT_EQ(item->acceptsChild(static_cast<int>(child)), listed) << std::hex << child;
            }
            const bool ours = std::find(std::begin(modelClasses), std::end(modelClasses), id) != std::end(modelClasses);
            // Asks the factory about the registration, while the next line asks the object itself.
            // The two must agree for each id, so a class added to the library has to be entered in
            // modelClasses as well.
            EXPECT_EQ(TypeFactory::instance().isPlaceholder(id), !ours);
            EXPECT_EQ(dynamic_cast<KX::PlaceholderItem*>(item.get()) != nullptr, !ours);
        } else {
            // An id that neither table knows stops the test here instead of counting as one that
            // rightly makes nothing.
            ASSERT_TRUE(none.count(id));
            EXPECT_FALSE(item);
            ++nothing;
            EXPECT_FALSE(info->makesObject);
            EXPECT_EQ(TypeFactory::displayName(id), none[id] ? none[id] : "Unknown Object");
        }
    }
    EXPECT_EQ(objects, 95);
    EXPECT_EQ(nothing, 38);
}

TEST(TypeFactory, IdsOutsideTheRangeMakeNothing)
{
    // Mixes the neighbours just outside the range, 0xB47984 and 0xB47A0A, and the extremes of
    // uint32_t with ids inside the range that have no class.
    for (uint32_t id : {0u, 0xB47984u, 0xB47A0Au, 0xFFFFFFFFu, 0xB4798Bu, 0xB47990u, 0xB479F7u, 0xB47A04u, 0xB4799Bu}) {
        EXPECT_EQ(ShowFileItem::create(id), nullptr) << std::hex << id;
        // "Unknown Object" must appear exactly when there is no type information or it has no
        // name. 0xB4798B makes nothing but is called "Vector", so both sides are false; for
        // 0xB479F7 both are true. The null test stands first, as the second part reads through the
        // pointer.
        EXPECT_EQ(TypeFactory::displayName(id) == "Unknown Object", TypeFactory::typeInfo(id) == nullptr ||
                                                                       !TypeFactory::typeInfo(id)->displayName);
    }
    // Registering a class for an id that makes no object is refused.
    TypeFactory::instance().registerClass<KX::Layer>(0xB479F7);
    // Layer is a working class, so a null result can only come from the id.
    EXPECT_EQ(ShowFileItem::create(0xB479F7), nullptr);
}

// Some types do not start out empty or unnamed; their constructors put in a name, a child or data
// that the rest of the model can count on.
TEST(TypeFactory, NewFoldersHaveTheirStandardState)
{
    std::unique_ptr<ShowFileItem> layers(ShowFileItem::create(KX::TypeId::Layers));
    // Must hold before child(0) is used below.
    ASSERT_EQ(layers->childCount(), 1u);
    auto* layer = dynamic_cast<KX::Layer*>(layers->child(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->name(), "Default Layer");
    // A fresh Layers folder brings its own layer with id 0, so there is a layer before anyone adds
    // one.
    EXPECT_EQ(layer->layerId(), 0);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isEnabled());

    // The expected name is the item's own stored name, which need not match the display name of
    // its type.
    std::unique_ptr<ShowFileItem> regions(ShowFileItem::create(KX::TypeId::RegionFolder));
    EXPECT_EQ(regions->name(), "Bus Mappings");
    EXPECT_FALSE(regions->isFixed());
    std::unique_ptr<ShowFileItem> universes(ShowFileItem::create(KX::TypeId::Universes));
    EXPECT_EQ(universes->name(), "Universes");
    // Universes starts fixed while the region folder above does not, so the flag depends on the
    // type and not on being a folder.
    EXPECT_TRUE(universes->isFixed());

    // A Frames folder stand-in starts empty with the square aspect ratio as its data.
    std::unique_ptr<ShowFileItem> frames(ShowFileItem::create(KX::TypeId::Frames));
    EXPECT_EQ(frames->childCount(), 0u);
    // The eight bytes are the double 1.0 with the lowest byte first.
    EXPECT_EQ(KXTest::hex(KXTest::classData(*frames)), "000000000000f03f");

    for (uint32_t unnamed : {KX::TypeId::SequenceFolder, KX::TypeId::Patterns, KX::TypeId::MediaFolder,
                             KX::TypeId::Variables, KX::TypeId::LaserFont}) {
        std::unique_ptr<ShowFileItem> folder(ShowFileItem::create(unnamed));
        // Having no name is a state of its own here, asked through hasName() and not by comparing
        // the name with an empty text.
        EXPECT_FALSE(folder->hasName());
        EXPECT_EQ(folder->childCount(), 0u);
    }
}

// Spells out a few rules by type name, where the big table has only numbers. Fixtures and track
// groups accept their own type, so both can be nested to any depth.
TEST(TypeFactory, AcceptsChildExamples)
{
    std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
    EXPECT_FALSE(show->acceptsChild(KX::TypeId::Frame));
    EXPECT_TRUE(show->acceptsChild(KX::TypeId::Act));
    std::unique_ptr<ShowFileItem> fixtures(ShowFileItem::create(KX::TypeId::Fixtures));
    EXPECT_TRUE(fixtures->acceptsChild(KX::TypeId::Fixtures));
    std::unique_ptr<ShowFileItem> group(ShowFileItem::create(KX::TypeId::TrackGroup));
    EXPECT_TRUE(group->acceptsChild(KX::TypeId::TrackGroup));
}

TEST(TypeFactory, CloningAFolderCopiesTheChildrenDeep)
{
    std::unique_ptr<ShowFileItem> folder(ShowFileItem::create(KX::TypeId::PaletteFolder));
    folder->setName("Palettes");
    // The three names differ, so the comparison by index below also proves that the clone keeps
    // the order.
    for (const char* name : {"A", "B", "C"})
        folder->appendNewChild(KX::TypeId::ColorPalette)->setName(name);
    // The clone belongs to the caller and is deleted apart from the original.
    std::unique_ptr<ShowFileItem> copy(folder->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->typeId(), folder->typeId());
    EXPECT_EQ(copy->name(), "Palettes");
    ASSERT_EQ(copy->childCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        // Different pointers with equal names and types mean that the children were copied. With
        // shared children, both folders would end up owning the same objects.
        EXPECT_NE(copy->child(i), folder->child(i));
        EXPECT_EQ(copy->child(i)->name(), folder->child(i)->name());
        EXPECT_EQ(copy->child(i)->typeId(), static_cast<int>(KX::TypeId::ColorPalette));
    }
}

TEST(TypeFactory, AParameterDropsItsPathSegmentChildren)
{
    // 0xB479A0 is accepted by a parameter but has no class: such blocks are skipped on reading.
    KXTest::TestKeyProvider provider;
    KX::BlockFile w;
    w.createBuffer("", &provider);
    // The second argument is the block's version; 4 is the version the type table gives for
    // Parameter.
    w.beginBlock(KX::TypeId::Parameter, 4);
    // The fields must be written in the order in which the reader takes them: the name, the flag,
    // then the data of the class itself.
    w.writeString("Size");
    w.writeBool(false);
    w.writeInt32(42);  // class data, kept verbatim by the stand-in
    // Opened while the parameter's block is still open, which makes it a child of the parameter.
    w.beginBlock(KX::TypeId::ParameterPathSegment, 1);
    w.writeDouble(1.0);
    // Blocks close from the inside out, one endBlock() for each beginBlock(); this one ends the
    // path segment and the next the parameter.
    w.endBlock();
    w.endBlock();
    std::string bytes;
    w.closeBuffer(bytes);
    auto parameter = KXTest::readFromBuffer(bytes);
    ASSERT_TRUE(parameter);
    EXPECT_EQ(parameter->name(), "Size");
    // The unknown child is dropped, yet reading goes on and the parameter around it comes back
    // whole.
    EXPECT_EQ(parameter->childCount(), 0u);
    // 42 is 0x2a, stored in four bytes with the lowest first. Nothing of the skipped block may end
    // up in this data.
    EXPECT_EQ(KXTest::hex(KXTest::classData(*parameter)), "2a000000");
}

namespace {

class LaterComment : public KX::PlaceholderItem
{
public:
    LaterComment() : KX::PlaceholderItem(KX::TypeId::CommentClip) {}
};

}  // namespace

TEST(TypeFactory, ALaterLibraryReplacesAStandIn)
{
    TypeFactory& factory = TypeFactory::instance();
    // Puts the registration back at the end of the test. Without it, later tests in the same
    // process, such as the walk over all ids, would meet LaterComment.
    RegistrationGuard guard(KX::TypeId::CommentClip);
    ASSERT_TRUE(factory.isPlaceholder(KX::TypeId::CommentClip));
    factory.registerClass<LaterComment>(KX::TypeId::CommentClip);
    std::unique_ptr<ShowFileItem> item(ShowFileItem::create(KX::TypeId::CommentClip));
    EXPECT_NE(dynamic_cast<LaterComment*>(item.get()), nullptr);
    // False although LaterComment derives from PlaceholderItem: the answer depends on how the id
    // was registered, not on the class of the object.
    EXPECT_FALSE(factory.isPlaceholder(KX::TypeId::CommentClip));
    // Registering the model again does not put the stand-in back over the real class.
    KX::registerModelTypes();
    // Made anew after the second registration, because the first item could not show which class
    // the factory uses now.
    std::unique_ptr<ShowFileItem> again(ShowFileItem::create(KX::TypeId::CommentClip));
    EXPECT_NE(dynamic_cast<LaterComment*>(again.get()), nullptr);
}

TEST(TypeFactory, ARestoredRegistrationIsAStandInAgain)
{
    TypeFactory& factory = TypeFactory::instance();
    {
        // The inner braces end the guard's life here, so the checks below already see the restored
        // state.
        RegistrationGuard guard(KX::TypeId::CommentClip);
        factory.registerClass<LaterComment>(KX::TypeId::CommentClip);
    }
    EXPECT_TRUE(factory.isPlaceholder(KX::TypeId::CommentClip));
    std::unique_ptr<ShowFileItem> item(ShowFileItem::create(KX::TypeId::CommentClip));
    // Both casts are needed: LaterComment is a PlaceholderItem too, so the second check alone
    // would pass even if the registration had not been restored.
    EXPECT_EQ(dynamic_cast<LaterComment*>(item.get()), nullptr);
    EXPECT_NE(dynamic_cast<KX::PlaceholderItem*>(item.get()), nullptr);
    // Ids that make no object stay refused.
    factory.restoreRegistration(KX::TypeId::VideoSurfaceSettings, factory.registration(KX::TypeId::Layer));
    // Even a valid registration, taken from Layer, does not give this id an object, so restoring
    // cannot get round the refusal that registerClass applies.
    EXPECT_EQ(ShowFileItem::create(KX::TypeId::VideoSurfaceSettings), nullptr);
}
