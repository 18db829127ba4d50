#include "engine/effects/kinds/colorparameterseffect.h"
#include "engine/effects/kinds/complementarycoloreffect.h"
#include "engine/effects/kinds/hueeffect.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/kinds/rotatexeffect.h"
#include "engine/effects/kinds/rotateyeffect.h"
#include "engine/effects/kinds/saturationeffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/scaleeffect3d.h"
#include "engine/effects/kinds/sheareffect.h"
#include "engine/effects/parameter.h"
#include "engine/effects/vectorparameter.h"
#include "engine/model/typeids.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/support/showfiletestutil.h"
#include "tests/support/testpaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using KX::ParameterCurve;
using KX::Vector;

std::string fixture(const std::string& name)
{
    return KXTest::bytesFromHexText(KXTest::readFile(KXTest::dataPath("effects/kinds/" + name + ".hex")));
}

// The fixture's block read through the type factory, as a document reader does.
std::unique_ptr<KX::ShowFileItem> load(const std::string& bytes, uint32_t typeId)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("effect.bin").toStdString();
    KXTest::writeFile(path, bytes);
    std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(typeId));
    if (!item || item->loadFromFile(path) != 0)
        return nullptr;
    return item;
}

// Sets the parameter's fields as the fixtures state them; the key is 00 01 .. 0f.
void setUp(KX::Parameter& p, uint32_t source, double start, double end, uint32_t fanType = 0,
           double fanAmount = 0)
{
    p.setSourceKind(source);
    p.setStartValue(start);
    p.setEndValue(end);
    p.setFanType(fanType);
    p.setFanAmount(fanAmount);
    ParameterCurve::Key key;
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = uint8_t(i);
    p.setRandomKey(key);
}

template <class T> std::unique_ptr<T> spanned(const char* name, int64_t start, int64_t end)
{
    auto e = std::make_unique<T>();
    e->setName(name);
    e->setStart(start);
    e->setEnd(end);
    return e;
}

const uint32_t Constant = ParameterCurve::SourceConstant;
const uint32_t Waveform = ParameterCurve::SourceWaveform;

struct Case
{
    const char* fixture;
    uint32_t typeId;
    // The same effect built through the classes' own operations.
    std::function<std::unique_ptr<KX::Effect>()> build;
    // What the reader must have found.
    std::function<void(const KX::Effect&)> check;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> list = {
        {"rotate_v2", KX::TypeId::RotateEffect,
         [] {
             auto e = spanned<KX::RotateEffect>("Spin", 1000000, 3000000);
             e->setOrigin(Vector(100, -200, 0));
             e->setEachObject(true);
             setUp(*e->parameterAt(0), Waveform, 0, 360, ParameterCurve::FanObjectIndex, 0.1);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::RotateEffect&>(item);
             EXPECT_EQ(e.origin().y, -200.0);
             EXPECT_EQ(e.axis().z, 1.0);
             EXPECT_TRUE(e.eachObject());
             EXPECT_FALSE(e.moveOrigins());
             EXPECT_EQ(e.parameterAt(0)->fanType(), uint32_t(ParameterCurve::FanObjectIndex));
             EXPECT_EQ(e.parameterAt(0)->endValue(), 360.0);
         }},
        {"scale_v2", KX::TypeId::ScaleEffect,
         [] {
             auto e = spanned<KX::ScaleEffect>("Grow", 0, 2000000);
             e->setScaleX(true);
             e->setScaleY(true);
             setUp(*e->parameterAt(0), Waveform, 100, 10);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::ScaleEffect&>(item);
             EXPECT_TRUE(e.scaleX());
             EXPECT_TRUE(e.scaleY());
             EXPECT_FALSE(e.scaleZ());
             EXPECT_FALSE(e.eachObject());
             EXPECT_EQ(e.parameterAt(0)->startValue(), 100.0);
         }},
        {"shear_v2", KX::TypeId::ShearEffect,
         [] {
             auto e = spanned<KX::ShearEffect>("Lean", 500, 1500);
             e->setOrigin(Vector(10, 20, 30));
             e->setEachObject(true);
             e->setMoveOrigins(true);
             e->setShearType(KX::ShearEffect::ZByX);
             setUp(*e->parameterAt(0), Constant, 50, 100);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::ShearEffect&>(item);
             EXPECT_EQ(e.shearType(), uint32_t(KX::ShearEffect::ZByX));
             EXPECT_EQ(e.origin().z, 30.0);
             EXPECT_TRUE(e.moveOrigins());
             EXPECT_EQ(e.startTime(), 500);
             EXPECT_EQ(e.endTime(), 1500);
         }},
        {"scale3d_v2", KX::TypeId::ScaleEffect3D,
         [] {
             auto e = spanned<KX::ScaleEffect3D>("Depth", 0, 1000);
             e->setEachObject(true);
             e->setScaleZ(true);
             setUp(*e->parameterAt(0), Constant, -50, 100);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::ScaleEffect3D&>(item);
             EXPECT_TRUE(e.scaleZ());
             EXPECT_FALSE(e.scaleX());
             EXPECT_TRUE(e.eachObject());
             EXPECT_EQ(e.parameterAt(0)->startValue(), -50.0);
         }},
        {"rotatex_v1", KX::TypeId::RotateXEffect,
         [] {
             auto e = spanned<KX::RotateXEffect>("Tilt", 0, 4000000);
             setUp(*e->parameterAt(0), Waveform, 0, 360);
             auto* centre = new KX::VectorParameter;
             centre->clearChildren();
             centre->setName("Centre");
             e->appendChild(centre);
             return e;
         },
         [](const KX::Effect& e) {
             ASSERT_EQ(e.childCount(), 2u);
             EXPECT_EQ(e.child(1)->typeId(), int(KX::TypeId::VectorParameter));
             EXPECT_EQ(e.parameterAt(0)->name(), "X Rotation Angle");
         }},
        {"rotatey_v1", KX::TypeId::RotateYEffect,
         [] {
             auto e = spanned<KX::RotateYEffect>("", 0, 4000000);
             setUp(*e->parameterAt(0), Constant, 90, 100);
             return e;
         },
         [](const KX::Effect& e) {
             EXPECT_FALSE(e.hasName());
             EXPECT_EQ(e.parameterAt(0)->startValue(), 90.0);
         }},
        {"linearmotion_v1", KX::TypeId::LinearMotionEffect,
         [] {
             auto e = spanned<KX::LinearMotionEffect>("Slide", 0, 8000000);
             e->setDirection(Vector(3, 4, 0));
             setUp(*e->parameterAt(0), Waveform, -32768, 32767);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::LinearMotionEffect&>(item);
             EXPECT_EQ(e.direction().x, 0.6);
             EXPECT_EQ(e.direction().y, 0.8);
         }},
        {"saturation_v1", KX::TypeId::SaturationEffect,
         [] {
             auto e = spanned<KX::SaturationEffect>("Fade to grey", 0, 1000000);
             e->setApplyToAccents(false);
             setUp(*e->parameterAt(0), Waveform, 0, -100);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::ColorEffect&>(item);
             EXPECT_TRUE(e.applyToPaths());
             EXPECT_FALSE(e.applyToAccents());
         }},
        {"hue_v1", KX::TypeId::HueEffect,
         [] {
             auto e = spanned<KX::HueEffect>("Rainbow", 0, 1000000);
             e->setApplyToPaths(false);
             setUp(*e->parameterAt(0), Waveform, 0, 360, ParameterCurve::FanLayerIndex, 0.25);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::ColorEffect&>(item);
             EXPECT_FALSE(e.applyToPaths());
             EXPECT_TRUE(e.applyToAccents());
             EXPECT_EQ(e.parameterAt(0)->fanAmount(), 0.25);
         }},
        {"complementary_v1", KX::TypeId::ComplementaryColorEffect,
         [] {
             auto e = spanned<KX::ComplementaryColorEffect>("Opposite", 0, 1000000);
             setUp(*e->parameterAt(0), Constant, 100, 100);
             return e;
         },
         [](const KX::Effect& e) { EXPECT_EQ(e.parameterAt(0)->startValue(), 100.0); }},
        {"intensity_v2", KX::TypeId::IntensityEffect,
         [] {
             auto e = spanned<KX::IntensityEffect>("Fade In", 0, 2000000);
             setUp(*e->parameterAt(0), Waveform, 0, 100);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::IntensityEffect&>(item);
             EXPECT_FALSE(e.legacyValues());
             EXPECT_EQ(e.parameterAt(0)->startValue(), 0.0);
             EXPECT_EQ(e.parameterAt(0)->endValue(), 100.0);
         }},
        {"colorparameters_v1", KX::TypeId::ColorParametersEffect,
         [] {
             auto e = spanned<KX::ColorParametersEffect>("Orange", 0, 1000000);
             e->setApplyToAccents(false);
             const double values[4] = {255, 128, 0, 255};
             for (unsigned i = 0; i < 4; ++i)
                 setUp(*e->parameterAt(i), Constant, values[i], 100);
             return e;
         },
         [](const KX::Effect& e) {
             ASSERT_EQ(e.childCount(), 4u);
             EXPECT_EQ(e.parameterAt(3)->name(), "Alpha");
             EXPECT_EQ(e.parameterAt(1)->startValue(), 128.0);
         }},
    };
    return list;
}

} // namespace

TEST(EffectBlocks, EachFixtureReadsIntoItsKind)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.fixture);
        std::unique_ptr<KX::ShowFileItem> item = load(fixture(c.fixture), c.typeId);
        ASSERT_NE(item, nullptr);
        const auto* effect = dynamic_cast<const KX::Effect*>(item.get());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->typeId(), int(c.typeId));
        c.check(*effect);
    }
}

TEST(EffectBlocks, TheCurrentFormIsWrittenByteForByte)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.fixture);
        const std::string expected = fixture(c.fixture);
        ASSERT_GT(expected.size(), 100u);
        // Built afresh ...
        EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*c.build())), KXTest::hex(expected));
        // ... read and written back, and copied.
        std::unique_ptr<KX::ShowFileItem> item = load(expected, c.typeId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*item)), KXTest::hex(expected));
        std::unique_ptr<KX::ShowFileItem> copy(item->clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*copy)), KXTest::hex(expected));
    }
}

TEST(EffectBlocks, AVersionOneIntensityTurnsItsRampRoundOnce)
{
    std::unique_ptr<KX::ShowFileItem> item = load(fixture("intensity_v1"), KX::TypeId::IntensityEffect);
    ASSERT_NE(item, nullptr);
    auto* effect = dynamic_cast<KX::IntensityEffect*>(item.get());
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->legacyValues());
    EXPECT_EQ(effect->parameterAt(0)->startValue(), 0.0);
    EXPECT_EQ(effect->parameterAt(0)->endValue(), 100.0);
    // Written, it is the current form of the same fade.
    EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*effect)), KXTest::hex(fixture("intensity_v2")));
    // Copying (which runs postLoad again) does not turn it back.
    std::unique_ptr<KX::ShowFileItem> copy(effect->clone());
    EXPECT_EQ(dynamic_cast<KX::Effect*>(copy.get())->parameterAt(0)->startValue(), 0.0);
    effect->assignAll(*copy);
    EXPECT_EQ(effect->parameterAt(0)->startValue(), 0.0);
}

TEST(EffectBlocks, ACutBlockReadsWithoutFault)
{
    for (const Case& c : cases()) {
        const std::string whole = fixture(c.fixture);
        for (size_t keep : {size_t(20), size_t(40), whole.size() / 2, whole.size() - 1}) {
            std::string cut = whole.substr(0, keep);
            std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(c.typeId));
            QTemporaryDir dir;
            const std::string path = dir.filePath("cut.bin").toStdString();
            KXTest::writeFile(path, cut);
            item->loadFromFile(path);
            EXPECT_NE(dynamic_cast<KX::Effect*>(item.get()), nullptr) << c.fixture;
        }
    }
}
