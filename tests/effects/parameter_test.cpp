/*
 * Exercises a Parameter as an item of a show: how it is created, linked to a variable, fanned,
 * saved, copied and evaluated. Evaluation starts from a position, which fannedPosition may shift
 * first, and valueAtFor turns it into a value; when a variable is linked, the number listed for it
 * in the context takes the place of the position. A link is held as a pointer, with the parameter
 * among the variable's dependents, and across saving as a name that resolveLinks looks up in the
 * surrounding show. writeItem and readItem pass an item through an in-memory container.
 */
#include "engine/effects/effectstypes.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterblock.h"
#include "engine/effects/waveform.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/show.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"
#include "engine/model/variable.h"
#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using KX::Parameter;
using KX::ParameterCurve;
namespace TypeId = KX::TypeId;

// The fields of the render context that parameters read.
struct Context
{
    int32_t busIndexX = 0;
    int32_t busIndexY = 0;
    const KX::NamedValueList* variables = nullptr;
};

class ParameterTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once before the first test of the suite. The registration has to come
    // first because the tests make clips and parameters through ShowFileItem::create, which goes
    // by type id.
    static void SetUpTestSuite() { KX::registerEffectsTypes(); }

    // A show with a variable "Speed" and a clip stand-in holding one parameter.
    struct ShowWithParameter
    {
        // Root of the tree. The raw pointers below point into it, so they are usable only while
        // the show lives and the item has not been deleted from it.
        std::unique_ptr<KX::Show> show = std::make_unique<KX::Show>();
        KX::ShowFileItem* variables = nullptr;
        KX::ShowFileItem* speed = nullptr;
        Parameter* parameter = nullptr;

        ShowWithParameter()
        {
            variables = show->firstChildOfType(TypeId::Variables);
            speed = new KX::Variable;
            speed->setName("Speed");
            variables->appendChild(speed);
            KX::ShowFileItem* clip = KX::ShowFileItem::create(TypeId::Clip);
            show->appendChild(clip);
            parameter = new Parameter;
            clip->appendChild(parameter);
            // With the waveform source and the default start of 0, end of 100 and waveform type 2,
            // the value is 100 times the position. Expectations such as 25 for 0.25 come from
            // this.
            parameter->setSourceKind(ParameterCurve::SourceWaveform);
        }
    };
};

TEST_F(ParameterTest, IsTheFactorysParameter)
{
    std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(TypeId::Parameter));
    ASSERT_NE(dynamic_cast<Parameter*>(item.get()), nullptr);
    EXPECT_FALSE(KX::TypeFactory::instance().isPlaceholder(TypeId::Parameter));
    EXPECT_EQ(item->typeId(), 0xB4799F);
    EXPECT_EQ(item->version(), 4);
    EXPECT_TRUE(item->propagates());
    EXPECT_TRUE(item->acceptsChild(0xB479A0));
    EXPECT_FALSE(item->acceptsChild(TypeId::Parameter));

    const Parameter& p = static_cast<const Parameter&>(*item);
    EXPECT_EQ(p.sourceKind(), 1u);
    EXPECT_EQ(p.repeatMode(), 4u);
    EXPECT_EQ(p.waveformType(), 2u);
    EXPECT_EQ(p.endValue(), 100);
    EXPECT_EQ(p.points().size(), 2u);
    bool valid;
    EXPECT_EQ(p.valueAt(valid, 0.5), 0);
}

TEST_F(ParameterTest, KeysAreFreshAndRandomKeepsItsKey)
{
    Parameter a, b;
    // Parameters that share a key give the same random values, so a new one needs its own key or
    // two random parameters would run in step.
    EXPECT_NE(a.randomKey(), b.randomKey());
    const ParameterCurve::Key before = a.randomKey();
    a.setWaveform(KX::Waveform::Random);
    const ParameterCurve::Key drawn = a.randomKey();
    EXPECT_NE(drawn, before);
    // Only the change to Random drew a key. Setting Random a second time and moving on to Noise
    // both keep it, while the reset below draws another.
    a.setWaveform(KX::Waveform::Random);
    EXPECT_EQ(a.randomKey(), drawn);
    a.setWaveform(KX::Waveform::Noise);
    EXPECT_EQ(a.randomKey(), drawn);
    a.reset();
    EXPECT_NE(a.randomKey(), drawn);
    EXPECT_EQ(a.waveformType(), 2u);
}

TEST_F(ParameterTest, VariableDrivesThePosition)
{
    ShowWithParameter s;
    s.parameter->setVariable(s.speed);
    EXPECT_EQ(s.parameter->variable(), s.speed);

    KX::NamedValueList values;
    values.set("Other", 0.9);
    values.set("Speed", 0.25);
    Context ctx;
    ctx.variables = &values;

    struct Case
    {
        const char* what;
        bool withList;
        double speed;
        double expected;
    };
    // The 0.8 passed as position has no effect in these rows, since the link supplies the
    // position. Values of 1.0 and 3.0 are held just below 1, because position 1 would begin the
    // next run at 0. The tolerance of 1e-6 would let 100 through as well, so what these rows rule
    // out is that drop to 0. For -0.5 the value matches position 0.5, and without a list the
    // position is 0.
    const Case cases[] = {
        {"value 0.25", true, 0.25, 25},
        {"full scale stays in the first run", true, 1.0, 99.9999999},
        {"above full scale too", true, 3.0, 99.9999999},
        {"negative value", true, -0.5, 50},
        {"no list", false, 0.25, 0},
    };
    for (const Case& c : cases) {
        values.set("Speed", c.speed);
        ctx.variables = c.withList ? &values : nullptr;
        bool valid;
        EXPECT_NEAR(s.parameter->valueAtFor(valid, ctx, 0.8), c.expected, 1e-6) << c.what;
    }

    // A list without the variable's entry reads it as 0.
    KX::NamedValueList others;
    others.set("Other", 0.5);
    ctx.variables = &others;
    bool valid;
    EXPECT_EQ(s.parameter->valueAtFor(valid, ctx, 0.8), 0);

    // Without a link the position is used as given.
    s.parameter->setVariable(nullptr);
    EXPECT_NEAR(s.parameter->valueAtFor(valid, ctx, 0.8), 80, 1e-9);
}

// A variable without a name is listed under # and its index among the variables. Speed was
// appended first and has index 0, so this one is looked up as #1. Its 0.5 gives 50, where the
// passed position 0 would have given 0.
TEST_F(ParameterTest, UnnamedVariableIsLookedUpByIndex)
{
    ShowWithParameter s;
    KX::ShowFileItem* unnamed = new KX::Variable;
    s.variables->appendChild(unnamed);
    s.parameter->setVariable(unnamed);
    KX::NamedValueList values;
    values.set("#1", 0.5);
    Context ctx;
    ctx.variables = &values;
    bool valid;
    EXPECT_NEAR(s.parameter->valueAtFor(valid, ctx, 0), 50, 1e-9);
}

TEST_F(ParameterTest, FanFromTheContext)
{
    Parameter p;
    p.setSourceKind(ParameterCurve::SourceWaveform);
    p.setFanType(ParameterCurve::FanBusIndexX);
    p.setFanAmount(0.1);
    Context ctx;
    ctx.busIndexX = 3;
    ctx.busIndexY = -2;
    // The fan subtracts index times amount: 0.5 - 3 * 0.1 = 0.2. The 7 and 9 must have no effect,
    // as this fan type takes its index from the context.
    EXPECT_NEAR(p.fannedPosition(ctx, 7, 9, 0.5), 0.2, 1e-12);
    p.setFanType(ParameterCurve::FanBusIndexY);
    EXPECT_NEAR(p.fannedPosition(ctx, 7, 9, 0.5), 0.7, 1e-12);
    p.setFanType(ParameterCurve::FanObjectIndex);
    // Now the index is the second argument, here 3, and the bus indexes are ignored.
    EXPECT_NEAR(p.fannedPosition(ctx, 3, 9, 0.5), 0.2, 1e-12);
    EXPECT_TRUE(p.isFannedPerObject());
    // The calling order of the effects: fan, then the value.
    bool valid;
    EXPECT_NEAR(p.valueAtFor(valid, ctx, p.fannedPosition(ctx, 3, 0, 0.5)), 20, 1e-9);
}

TEST_F(ParameterTest, LinksSurviveSavingByName)
{
    ShowWithParameter s;
    s.parameter->setVariable(s.speed);
    s.parameter->unresolveLinks();
    EXPECT_EQ(s.parameter->variable(), nullptr);
    EXPECT_EQ(s.parameter->variableName(), "Speed");
    EXPECT_TRUE(s.speed->dependents().empty());

    // The name is searched among the variables of the show the parameter sits in, so the item has
    // to be in the tree before this call.
    s.parameter->resolveLinks();
    EXPECT_EQ(s.parameter->variable(), s.speed);
    EXPECT_EQ(s.parameter->variableName(), "Speed");  // the name stays stored
    EXPECT_TRUE(s.speed->hasDependent(s.parameter));

    // A name that is not in the show's variables leaves it unlinked.
    Parameter* other = new Parameter;
    s.show->child(s.show->childCount() - 1)->appendChild(other);
    EXPECT_EQ(other->variable(), nullptr);
    other->resolveLinks();
    EXPECT_EQ(other->variable(), nullptr);

    // Deleting the variable clears the link and the name.
    s.variables->deleteChild(s.speed);
    // s.speed dangles from here on. The deletion reaches the parameter because it is one of the
    // variable's dependents, which is why linking must register it there.
    EXPECT_EQ(s.parameter->variable(), nullptr);
    EXPECT_EQ(s.parameter->variableName(), "");
    Context ctx;
    bool valid;
    EXPECT_NEAR(s.parameter->valueAtFor(valid, ctx, 0.3), 30, 1e-9);
}

std::string writeItem(const KX::ShowFileItem& item)
{
    KX::BlockFile f;
    EXPECT_EQ(f.createBuffer("KXCO", &KXTest::testKeys()), 1);
    item.write(f);
    std::string bytes;
    EXPECT_EQ(f.closeBuffer(bytes), 0);
    return bytes;
}

// Counterpart to writeItem: the type id of the block decides which class is created, and that item
// then reads the body. The result is null if nothing could be created, and the item belongs to no
// show, so a link is only a name.
std::unique_ptr<KX::ShowFileItem> readItem(const std::string& bytes)
{
    KX::BlockFile f;
    EXPECT_EQ(f.openBuffer(bytes, "KXCO", &KXTest::testKeys()), 0);
    const int id = f.nextBlock();
    std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(static_cast<uint32_t>(id)));
    if (item)
        item->read(f);
    f.leaveBlock();
    return item;
}

TEST_F(ParameterTest, ItemBlockRoundTripsWithTheVariableName)
{
    ShowWithParameter s;
    Parameter& p = *s.parameter;
    p.setName("Angle");
    p.setWaveform(KX::Waveform::Noise);
    p.setRepetition(3);
    p.setRepeatMode(ParameterCurve::RepeatReflect);
    p.setFanType(ParameterCurve::FanLayerIndex);
    p.setFanAmount(0.2);
    p.insertPathPoint(KX::ParameterPoint::Curve, 0.3, 40);
    p.setVariable(s.speed);

    std::unique_ptr<KX::ShowFileItem> item = readItem(writeItem(p));
    Parameter* q = dynamic_cast<Parameter*>(item.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->name(), "Angle");
    EXPECT_EQ(q->variable(), nullptr);
    EXPECT_EQ(q->variableName(), "Speed");
    EXPECT_EQ(q->randomKey(), p.randomKey());
    EXPECT_EQ(q->points().size(), 3u);
    EXPECT_EQ(q->fanType(), 2u);
    for (double x : {0.0, 0.1, 0.45, 0.9}) {
        bool v1, v2;
        EXPECT_EQ(q->valueAt(v1, x), p.valueAt(v2, x)) << x;
    }
}

// Reading into a parameter that is already linked has to drop the old link in each version, even
// in those whose blocks carry no variable name.
TEST_F(ParameterTest, ReadingOldVersionsDropsTheLink)
{
    for (int version = 1; version <= 4; ++version) {
        ShowWithParameter s;
        Parameter& p = *s.parameter;
        p.setVariable(s.speed);
        std::string bytes;
        {
            KX::BlockFile f;
            ASSERT_EQ(f.createBuffer("KXCO", &KXTest::testKeys()), 1);
            // Only the version in the block header changes from round to round, while the same
            // calls fill the body. The checks therefore concern the link and not the resulting
            // curve.
            f.beginBlock(TypeId::Parameter, version);
            f.writeString("");
            f.writeBool(false);
            KX::ParameterBlock::write(f, Parameter().curve(), "Speed");
            f.endBlock();
            ASSERT_EQ(f.closeBuffer(bytes), 0);
        }
        KX::BlockFile f;
        ASSERT_EQ(f.openBuffer(bytes, "KXCO", &KXTest::testKeys()), 0);
        ASSERT_EQ(f.nextBlock(), static_cast<int>(TypeId::Parameter));
        p.read(f);
        EXPECT_EQ(p.variable(), nullptr) << version;
        EXPECT_FALSE(s.speed->hasDependent(&p)) << version;
        // Deleting the variable afterwards must not reach the parameter.
        s.variables->deleteChild(s.speed);
        Context ctx;
        bool valid;
        (void)p.valueAtFor(valid, ctx, 0.5);
    }
}

TEST_F(ParameterTest, CopiesGiveTheSameRandomValuesAndLinks)
{
    ShowWithParameter s;
    Parameter& p = *s.parameter;
    p.setWaveform(KX::Waveform::Random);
    p.setVariable(s.speed);

    // The copy is outside the show but linked to its variable all the same. It is declared after s
    // and so destroyed before the show, while the variable it is registered with still exists.
    std::unique_ptr<KX::ShowFileItem> copy(p.clone());
    Parameter* c = dynamic_cast<Parameter*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->randomKey(), p.randomKey());
    EXPECT_EQ(c->variable(), s.speed);
    EXPECT_TRUE(s.speed->hasDependent(c));
    for (double x : {0.1, 0.2, 0.3}) {
        bool v1, v2;
        EXPECT_EQ(c->valueAt(v1, x), p.valueAt(v2, x));
    }

    // Copying an unlinked parameter carries the stored name; assigning again replaces the link.
    Parameter named;
    named.setVariable(nullptr);
    p.unresolveLinks();
    named.copyFrom(p);
    EXPECT_EQ(named.variable(), nullptr);
    EXPECT_EQ(named.variableName(), "Speed");
    c->assignAll(named);
    EXPECT_EQ(c->variable(), nullptr);
    EXPECT_EQ(c->variableName(), "Speed");
    EXPECT_FALSE(s.speed->hasDependent(c));
}

TEST_F(ParameterTest, SettersReportChanges)
{
    // Without an observer a batch still marks the change each setter reports.
    Parameter p;
    struct Step
    {
        const char* what;
        void (*apply)(Parameter&);
    };
    // The steps run in this order on one parameter, so later rows build on earlier ones: insert
    // adds a third point at 0.5, which gives remove a point between the ends to take out.
    const Step steps[] = {
        {"start", [](Parameter& q) { q.setStartValue(3); }},
        {"end", [](Parameter& q) { q.setEndValue(4); }},
        {"repetition", [](Parameter& q) { q.setRepetition(2); }},
        {"repeat mode", [](Parameter& q) { q.setRepeatMode(2); }},
        {"shift", [](Parameter& q) { q.setShift(0.1); }},
        {"waveform", [](Parameter& q) { q.setWaveform(5); }},
        {"sampling", [](Parameter& q) { q.setSampling(3); }},
        {"smooth", [](Parameter& q) { q.setSmooth(true); }},
        {"fan type", [](Parameter& q) { q.setFanType(1); }},
        {"fan amount", [](Parameter& q) { q.setFanAmount(0.3); }},
        {"source", [](Parameter& q) { q.setSourceKind(3); }},
        {"point value", [](Parameter& q) { q.setPathPointValue(0, 9); }},
        {"point position", [](Parameter& q) { q.setPathPointPosition(1, 1); }},
        {"point kind", [](Parameter& q) { q.setPathPointKind(0, 34); }},
        {"insert", [](Parameter& q) { q.insertPathPoint(2, 0.5, 1); }},
        {"remove", [](Parameter& q) { q.removePathPoint(1); }},
        {"descriptor", [](Parameter& q) { q.setDescriptor(KX::ParameterDescriptor()); }},
        {"reset path", [](Parameter& q) { q.resetPath(); }},
        {"reset", [](Parameter& q) { q.reset(); }},
    };
    for (const Step& step : steps) {
        // Each step gets its own batch, as a change still pending from the step before would make
        // the check pass by itself. changePending has to be asked before endBatch.
        p.beginBatch();
        step.apply(p);
        EXPECT_TRUE(p.changePending()) << step.what;
        p.endBatch();
    }
    p.beginBatch();
    EXPECT_FALSE(p.removePathPoint(0));
    EXPECT_FALSE(p.changePending());
    p.endBatch();
}

TEST_F(ParameterTest, TwoThreadsEvaluateOneParameterAsOne)
{
    ShowWithParameter s;
    Parameter& p = *s.parameter;
    p.setWaveform(KX::Waveform::Noise);
    p.setRepetition(4);
    p.setRepeatMode(ParameterCurve::RepeatReflect);
    p.setFanType(ParameterCurve::FanObjectIndex);
    p.setFanAmount(0.01);
    Parameter& q = *static_cast<Parameter*>(s.parameter->parent()->appendNewChild(TypeId::Parameter));
    q.setSourceKind(ParameterCurve::SourceWaveform);
    q.setWaveform(KX::Waveform::Random);
    q.setVariable(s.speed);

    KX::NamedValueList values;
    values.set("Speed", 0.375);
    Context ctx;
    ctx.variables = &values;

    auto run = [&] {
        std::vector<double> out;
        out.reserve(8000);
        for (int i = 0; i < 4000; ++i) {
            bool valid;
            // The fan index cycles from 0 to 10, so positions below 0 occur as well: i = 10 gives
            // 10 / 3999 - 10 * 0.01, about -0.0975.
            const double pos = p.fannedPosition(ctx, i % 11, 0, i / 3999.0);
            out.push_back(p.valueAtFor(valid, ctx, pos));
            out.push_back(q.valueAtFor(valid, ctx, i / 3999.0));
        }
        return out;
    };
    // The run on one thread is the reference. Equality below is exact, so evaluations that
    // disturbed each other through shared state could show up as a difference.
    const std::vector<double> alone = run();
    std::vector<double> a, b;
    std::thread ta([&] { a = run(); });
    std::thread tb([&] { b = run(); });
    ta.join();
    tb.join();
    EXPECT_EQ(a, alone);
    EXPECT_EQ(b, alone);
}

}  // namespace
