/*
 * Checks the stored form of the effects against hex fixtures, in both directions. A table names
 * for each fixture the type, a function that builds the same effect through its setters, and a
 * check of the fields the reader must find. The tests load each fixture through the type factory,
 * compare the bytes written from the built, the loaded and the cloned effect, and cut blocks
 * short. A second table pairs older blocks with the current effect they must turn into. Links to
 * animations appear only as stored names, because the blocks are read without the animations.
 */
#include "engine/effects/kinds/accentintensityeffect.h"
#include "engine/effects/kinds/accentintensityeffect2.h"
#include "engine/effects/kinds/cameraeffect.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/kinds/colorparameterseffect.h"
#include "engine/effects/kinds/complementarycoloreffect.h"
#include "engine/effects/kinds/cropeffect.h"
#include "engine/effects/kinds/gradienteffect.h"
#include "engine/effects/kinds/hueeffect.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/effects/kinds/multiplyeffect.h"
#include "engine/effects/kinds/pathmotioneffect.h"
#include "engine/effects/kinds/perspectiveeffect.h"
#include "engine/effects/kinds/rotatedcopieseffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/kinds/rotatexeffect.h"
#include "engine/effects/kinds/rotateyeffect.h"
#include "engine/effects/kinds/saturationeffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/scaleeffect3d.h"
#include "engine/effects/kinds/sheareffect.h"
#include "engine/effects/kinds/subpatheffect.h"
#include "engine/effects/kinds/twirleffect.h"
#include "engine/effects/kinds/waveeffect.h"
#include "engine/effects/parameter.h"
#include "engine/effects/vectorparameter.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/gradientsegment.h"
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

// The fixtures are kept as hex text; this answers the bytes they stand for.
std::string fixture(const std::string& name)
{
    return KXTest::bytesFromHexText(KXTest::readFile(KXTest::dataPath("effects/kinds/" + name + ".hex")));
}

// The fixture's block read through the type factory, as a document reader does.
std::unique_ptr<KX::ShowFileItem> load(const std::string& bytes, uint32_t typeId)
{
    // The directory is deleted when this function returns, so the item must have read what it
    // needs by then.
    QTemporaryDir dir;
    const std::string path = dir.filePath("effect.bin").toStdString();
    KXTest::writeFile(path, bytes);
    std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(typeId));
    // An unknown type and a failed read (any result but 0) both end in null, so callers need only
    // one check.
    if (!item || item->loadFromFile(path) != 0)
        return nullptr;
    return item;
}

// Sets the parameter's fields as the fixtures state them; the key is 00 01 .. 0f.
void setUp(KX::Parameter& p, uint32_t source, double start, double end, uint32_t fanType = 0,
           double fanAmount = 0)
{
    // The fields are all set, those left at 0 included, so the bytes do not depend on the defaults
    // of a new parameter.
    p.setSourceKind(source);
    p.setStartValue(start);
    p.setEndValue(end);
    p.setFanType(fanType);
    p.setFanAmount(fanAmount);
    ParameterCurve::Key key;
    // A fixed key is needed because it is part of the block: with any other key the bytes would
    // differ from the fixture.
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = uint8_t(i);
    p.setRandomKey(key);
}

template <class T> std::unique_ptr<T> spanned(const char* name, int64_t start, int64_t end)
{
    // The name is written too. An empty one leaves the effect without a name, as the check of
    // rotatey_v1 shows.
    auto e = std::make_unique<T>();
    e->setName(name);
    e->setStart(start);
    e->setEnd(end);
    return e;
}

// Typed as uint32_t, so they compare with sourceKind() without a cast.
const uint32_t Constant = ParameterCurve::SourceConstant;
const uint32_t Waveform = ParameterCurve::SourceWaveform;

// The radial, padded fill of the gradient fixture: its own gradient "Sunset" of two segments.
KX::GradientFill sunsetFill()
{
    KX::GradientFill fill;
    fill.setMode(KX::GradientFill::Radial);
    fill.setSpread(KX::GradientFill::Pad);
    KX::Matrix4 m;
    // Powers of two are exact in binary, so the checks can use plain equality. Three different
    // values at different places show a mixed-up element order.
    m.m[0] = 1.0 / 1024;
    m.m[3] = 0.5;
    m.m[5] = 1.0 / 2048;
    fill.setTransform(m);
    KX::GradientSegment first;
    first.left = 0.0;
    first.middle = 0.25;
    first.right = 0.5;
    first.leftColor = 0xFFFFFF00u;
    first.rightColor = 0xFFFF0000u;
    // Starts where the first segment ends, and with the same red, so the colour runs on without a
    // jump at 0.5.
    KX::GradientSegment second;
    second.left = 0.5;
    second.middle = 0.75;
    second.right = 1.0;
    // Only this segment sets its blending, which shows that the value is kept per segment.
    second.blending = KX::GradientSegment::Sine;
    second.leftColor = 0xFFFF0000u;
    // Black at about half alpha (0x80), so the alpha of a segment's colour has to survive as well.
    second.rightColor = 0x80000000u;
    fill.gradient().setSegments({first, second});
    fill.setGradientName("Sunset");
    return fill;
}

// The effect's links turned into the stored names a file holds (the animations are gone after).
template <class T> std::unique_ptr<KX::Effect> unlinked(std::unique_ptr<T> effect)
{
    // Has to run while the linked sequences still exist. The builders call it in their return
    // statement, which is evaluated before their local sequences are destroyed.
    effect->unresolveLinks();
    return effect;
}

struct Case
{
    // The file name without folder and extension; fixture() adds both. It also labels the case in
    // failure messages.
    const char* fixture;
    uint32_t typeId;
    // The same effect built through the classes' own operations.
    std::function<std::unique_ptr<KX::Effect>()> build;
    // What the reader must have found.
    std::function<void(const KX::Effect&)> check;
};

// Built once, on the first call. To add a kind, a fixture, a builder and a check are needed; the
// setters in the builder must cover each field that differs from a new effect, or the bytes will
// not match.
const std::vector<Case>& cases()
{
    static const std::vector<Case> list = {
        {"rotate_v2", KX::TypeId::RotateEffect,
         [] {
             auto e = spanned<KX::RotateEffect>("Spin", 1000000, 3000000);
             // The axis is not set, so the check of axis().z covers the default direction as it
             // was stored.
             e->setOrigin(Vector(100, -200, 0));
             e->setEachObject(true);
             // The fan type and amount are set here, where other cases leave them at 0, so those
             // two fields are covered as well.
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
             // Two of the three axes are flagged; the check that z is off would catch a flag read
             // from the wrong place.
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
             // Three different components, so a swapped pair would be noticed.
             e->setOrigin(Vector(10, 20, 30));
             e->setEachObject(true);
             e->setMoveOrigins(true);
             // Set to a named type and compared as a number, the way the effect holds it.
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
             // A negative start shows that the sign of the value survives.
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
             // Emptied so that no child of the vector parameter gets into the block; the fixture
             // holds the centre itself and nothing below it.
             centre->clearChildren();
             centre->setName("Centre");
             // Goes behind the angle, which stays at index 0. Order matters, as parameterAt counts
             // the children from the front.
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
             // The empty name covers the form of a block without one.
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
             // The direction is kept at unit length: (3, 4, 0) has length 5 and becomes (0.6, 0.8,
             // 0).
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
             // Only the accent flag is turned off here, and only the path flag in the hue case.
             // Together the two cases show that the flags are not swapped.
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
             // The only case in this table with a layer fan; the others that fan do so by object.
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
             // Red, green, blue and alpha in child order. The values are the constants the
             // parameters hold, so they go into the start; the end of 100 is just stored.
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
        {"colorkeyframes_v2", KX::TypeId::ColorKeyFramesEffect,
         [] {
             auto e = spanned<KX::ColorKeyFramesEffect>("Red to blue", 0, 5000000);
             e->setApplyToAccents(false);
             // Given out of order on purpose of the check below: the stops come back sorted by
             // position, 0.2 first, and the one listed first here, at 0.8, ends up last.
             e->setStops({{0.8, 0x800000FFu}, {0.2, 0xFFFF0000u}, {0.5, 0xFF00FF00u}});
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::ColorKeyFramesEffect&>(item);
             EXPECT_TRUE(e.applyToPaths());
             EXPECT_FALSE(e.applyToAccents());
             ASSERT_EQ(e.stops().size(), 3u);
             EXPECT_EQ(e.stops()[0].position, 0.2);
             EXPECT_EQ(e.stops()[2].colour, 0x800000FFu);
             EXPECT_EQ(e.childCount(), 0u);
         }},
        {"gradient_v2", KX::TypeId::GradientEffect,
         [] {
             auto e = spanned<KX::GradientEffect>("Bands", 0, 4000000);
             e->setEachObject(true);
             e->setApplyToAccents(false);
             // The two points differ in both x and y, so start and end cannot be mistaken for each
             // other.
             e->setStartPoint(Vector(-1000, 0, 0));
             e->setEndPoint(Vector(1000, 500, 0));
             // The fill is part of the effect's own fields, with its mode, matrix, segments and
             // name, and needs no linked item.
             e->setGradient(sunsetFill());
             setUp(*e->parameterAt(0), Waveform, 0, 360);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::GradientEffect&>(item);
             EXPECT_TRUE(e.eachObject());
             EXPECT_FALSE(e.colorEachObject());
             EXPECT_FALSE(e.applyToAccents());
             EXPECT_TRUE(e.applyToPaths());
             EXPECT_EQ(e.start().x, -1000.0);
             EXPECT_EQ(e.end().y, 500.0);
             EXPECT_EQ(e.fill().mode(), int32_t(KX::GradientFill::Radial));
             EXPECT_EQ(e.fill().spread(), int32_t(KX::GradientFill::Pad));
             EXPECT_EQ(e.fill().matrix().m[3], 0.5);
             EXPECT_EQ(e.fill().matrix().m[5], 1.0 / 2048);
             EXPECT_EQ(e.fill().gradientName(), "Sunset");
             ASSERT_EQ(e.fill().gradient().segmentCount(), 2);
             EXPECT_EQ(e.fill().gradient().segments()[1].blending, int32_t(KX::GradientSegment::Sine));
             EXPECT_EQ(e.fill().gradient().segments()[1].rightColor, 0x80000000u);
             // The fill's gradient is no child: only the parameter is.
             ASSERT_EQ(e.childCount(), 1u);
             EXPECT_EQ(e.parameterAt(0)->name(), "Gradient Phase");
             EXPECT_EQ(e.parameterAt(0)->endValue(), 360.0);
         }},
        {"multiply_v3", KX::TypeId::MultiplyEffect,
         [] {
             auto e = spanned<KX::MultiplyEffect>("Copies", 0, 3000000);
             e->setEachObject(true);
             // Constant 3 with the end at 10: the end is stored although a constant source is
             // used.
             setUp(*e->parameterAt(0), Constant, 3, 10);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::MultiplyEffect&>(item);
             EXPECT_TRUE(e.eachObject());
             EXPECT_EQ(e.parameterAt(0)->startValue(), 3.0);
             EXPECT_EQ(e.parameterAt(0)->descriptor().step, 0.5);
         }},
        {"crop_v2", KX::TypeId::CropEffect,
         [] {
             auto e = spanned<KX::CropEffect>("Wipe", 0, 2000000);
             // Left and bottom are on, right and top off, so each of the four flags is checked and
             // a shift by one place would fail.
             e->setCropLeft(true);
             e->setCropBottom(true);
             setUp(*e->parameterAt(0), Waveform, 0, 65535);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::CropEffect&>(item);
             EXPECT_TRUE(e.cropLeft());
             EXPECT_FALSE(e.cropRight());
             EXPECT_FALSE(e.cropTop());
             EXPECT_TRUE(e.cropBottom());
             EXPECT_EQ(e.parameterAt(0)->endValue(), 65535.0);
         }},
        {"rotatedcopies_v2", KX::TypeId::RotatedCopiesEffect,
         [] {
             auto e = spanned<KX::RotatedCopiesEffect>("Ring", 0, 1000000);
             // Three different components with one negative; the axis is left at its default and
             // checked as z = 1.
             e->setOrigin(Vector(5, -6, 7));
             e->setEachObject(true);
             // A value with a fraction, which a parameter stored as a whole number would lose.
             setUp(*e->parameterAt(0), Constant, 2.5, 20);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::RotatedCopiesEffect&>(item);
             EXPECT_EQ(e.origin().y, -6.0);
             EXPECT_EQ(e.origin().z, 7.0);
             EXPECT_EQ(e.axis().z, 1.0);
             EXPECT_TRUE(e.eachObject());
             EXPECT_FALSE(e.moveOrigins());
             EXPECT_EQ(e.parameterAt(0)->startValue(), 2.5);
         }},
        {"subpath_v2", KX::TypeId::SubPathEffect,
         [] {
             auto e = spanned<KX::SubPathEffect>("Trace", 0, 5000000);
             e->setEachObject(true);
             // Index 0 is the start and index 1 the end. Their sources and start values differ, so
             // exchanged parameters would show.
             setUp(*e->parameterAt(0), Constant, 25, 100);
             setUp(*e->parameterAt(1), Waveform, 0, 100);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::SubPathEffect&>(item);
             EXPECT_TRUE(e.eachObject());
             ASSERT_EQ(e.childCount(), 2u);
             EXPECT_EQ(e.parameterAt(0)->name(), "Start");
             EXPECT_EQ(e.parameterAt(0)->startValue(), 25.0);
             EXPECT_EQ(e.parameterAt(1)->name(), "End");
         }},
        {"twirl_v1", KX::TypeId::TwirlEffect,
         [] {
             auto e = spanned<KX::TwirlEffect>("Swirl", 0, 1000000);
             setUp(*e->parameterAt(0), Waveform, 0, 100);
             return e;
         },
         [](const KX::Effect& e) {
             EXPECT_EQ(e.parameterAt(0)->name(), "Twirl Angle");
             EXPECT_EQ(e.parameterAt(0)->sourceKind(), Waveform);
         }},
        {"wave_v1", KX::TypeId::WaveEffect,
         [] {
             auto e = spanned<KX::WaveEffect>("", 0, 1000000);
             setUp(*e->parameterAt(0), Constant, 40, 100);
             return e;
         },
         [](const KX::Effect& e) {
             // This kind has no fields of its own to look at, so the class itself is checked.
             EXPECT_NE(dynamic_cast<const KX::WaveEffect*>(&e), nullptr);
             EXPECT_EQ(e.parameterAt(0)->name(), "Wave Angle");
             EXPECT_EQ(e.parameterAt(0)->startValue(), 40.0);
         }},
        {"perspective_v1", KX::TypeId::PerspectiveEffect,
         [] {
             auto e = spanned<KX::PerspectiveEffect>("Depth", 0, 1000000);
             // The check also covers the limits of 1 to 179, which belong to the class's
             // descriptor.
             setUp(*e->parameterAt(0), Constant, 90, 100);
             return e;
         },
         [](const KX::Effect& e) {
             EXPECT_EQ(e.parameterAt(0)->startValue(), 90.0);
             EXPECT_EQ(e.parameterAt(0)->descriptor().minimum, 1.0);
             EXPECT_EQ(e.parameterAt(0)->descriptor().maximum, 179.0);
         }},
        {"accentintensity_v1", KX::TypeId::AccentIntensityEffect,
         [] {
             auto e = spanned<KX::AccentIntensityEffect>("Accents", 0, 1000000);
             // Turned on here and left off in the accentintensity2 case, so the flag is read in
             // both states.
             e->setReplaceAccent(true);
             setUp(*e->parameterAt(0), Waveform, 0, 100, ParameterCurve::FanObjectIndex, 0.2);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::AccentIntensityEffect&>(item);
             EXPECT_TRUE(e.replaceAccent());
             EXPECT_EQ(e.parameterAt(0)->fanType(), uint32_t(ParameterCurve::FanObjectIndex));
             EXPECT_EQ(e.parameterAt(0)->fanAmount(), 0.2);
         }},
        {"accentintensity2_v1", KX::TypeId::AccentIntensityEffect2,
         [] {
             auto e = spanned<KX::AccentIntensityEffect2>("", 0, 1000000);
             // Without a name, and with replaceAccent left at its default, which the check finds
             // to be off.
             setUp(*e->parameterAt(0), Constant, 50, 100);
             return e;
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::AccentIntensityEffect2&>(item);
             EXPECT_FALSE(e.replaceAccent());
             EXPECT_EQ(e.parameterAt(0)->startValue(), 50.0);
         }},
        {"pathmotion_v2", KX::TypeId::PathMotionEffect,
         [] {
             auto e = spanned<KX::PathMotionEffect>("Follow", 0, 6000000);
             // Lives only until the builder returns. Just its name and the frame number are left
             // in the effect, which is what the block holds.
             KX::Sequence path;
             path.setName("Circle path");
             e->setPathSequence(&path, 3);
             // Two of three flags are on; the check that rotateAlongPath3D stays off would catch a
             // flag in the wrong place.
             e->setRotateAlongPath(true);
             e->setColorFromPath(true);
             setUp(*e->parameterAt(0), Waveform, 0, 100);
             return unlinked(std::move(e));
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::PathMotionEffect&>(item);
             // Loading alone does not connect the animation: the pointer stays null while the name
             // is known.
             EXPECT_EQ(e.pathSequence(), nullptr);
             EXPECT_EQ(e.pathSequenceName(), "Circle path");
             EXPECT_EQ(e.frameIndex(), 3);
             EXPECT_TRUE(e.rotateAlongPath());
             EXPECT_FALSE(e.rotateAlongPath3D());
             EXPECT_TRUE(e.colorFromPath());
         }},
        {"camera_v1", KX::TypeId::CameraEffect,
         [] {
             auto e = spanned<KX::CameraEffect>("Fly-by", 0, 8000000);
             KX::Sequence eye;
             eye.setName("Eye path");
             KX::Sequence target;
             target.setName("Target");
             // Two links with different names, so an exchanged pair would be found.
             e->setPathSequence(&eye);
             e->setLookAtSequence(&target);
             // A negative frame number, which has to come back as -1 and not as a large positive
             // value. The path's frame is not set and reads as 0.
             e->setLookAtFrame(-1);
             setUp(*e->parameterAt(0), Waveform, 0, 100);
             // The second parameter is the roll angle; its negative start differs from the first
             // parameter's 0.
             setUp(*e->parameterAt(1), Constant, -45, 100);
             return unlinked(std::move(e));
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::CameraEffect&>(item);
             EXPECT_EQ(e.pathSequenceName(), "Eye path");
             EXPECT_EQ(e.pathFrame(), 0);
             EXPECT_EQ(e.lookAtSequenceName(), "Target");
             EXPECT_EQ(e.lookAtFrame(), -1);
             ASSERT_EQ(e.childCount(), 2u);
             EXPECT_EQ(e.parameterAt(1)->name(), "Roll Angle");
             EXPECT_EQ(e.parameterAt(1)->startValue(), -45.0);
         }},
    };
    return list;
}

// An older block and the current form of the same effect, which it reads into.
struct LegacyCase
{
    const char* fixture;
    uint32_t typeId;
    // Builds the effect in today's form with what the older block could say. Settings the older
    // block lacks are left at their defaults here.
    std::function<std::unique_ptr<KX::Effect>()> current;
    std::function<void(const KX::Effect&)> check;
};

const std::vector<LegacyCase>& legacyCases()
{
    static const std::vector<LegacyCase> list = {
        {"multiply_v2", KX::TypeId::MultiplyEffect,
         [] {
             auto e = spanned<KX::MultiplyEffect>("Copies", 0, 3000000);
             // eachObject is not set: the older block has no value for it, and the reader must
             // come to false.
             setUp(*e->parameterAt(0), Constant, 3, 10);
             return e;
         },
         [](const KX::Effect& e) { EXPECT_FALSE(dynamic_cast<const KX::MultiplyEffect&>(e).eachObject()); }},
        {"subpath_v1", KX::TypeId::SubPathEffect,
         [] {
             auto e = spanned<KX::SubPathEffect>("Trace", 0, 5000000);
             // Both parameters exist in the older block already; only eachObject takes its
             // default.
             setUp(*e->parameterAt(0), Constant, 25, 100);
             setUp(*e->parameterAt(1), Waveform, 0, 100);
             return e;
         },
         [](const KX::Effect& e) {
             EXPECT_FALSE(dynamic_cast<const KX::SubPathEffect&>(e).eachObject());
             EXPECT_EQ(e.childCount(), 2u);
         }},
        {"pathmotion_v1", KX::TypeId::PathMotionEffect,
         [] {
             auto e = spanned<KX::PathMotionEffect>("Follow", 0, 6000000);
             KX::Sequence path;
             path.setName("Circle path");
             // The link and its frame number are read from the older block, while the three path
             // flags fall back to off.
             e->setPathSequence(&path, 3);
             setUp(*e->parameterAt(0), Waveform, 0, 100);
             return unlinked(std::move(e));
         },
         [](const KX::Effect& item) {
             const auto& e = dynamic_cast<const KX::PathMotionEffect&>(item);
             EXPECT_EQ(e.pathSequenceName(), "Circle path");
             EXPECT_EQ(e.frameIndex(), 3);
             EXPECT_FALSE(e.rotateAlongPath());
             EXPECT_FALSE(e.rotateAlongPath3D());
             EXPECT_FALSE(e.colorFromPath());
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
        // An ASSERT inside the check ends only that function, so the loop goes on with the next
        // fixture after a failure.
        c.check(*effect);
    }
}

TEST(EffectBlocks, TheCurrentFormIsWrittenByteForByte)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.fixture);
        const std::string expected = fixture(c.fixture);
        // Guards against an empty or nearly empty fixture, with which the comparisons below would
        // prove little.
        ASSERT_GT(expected.size(), 100u);
        // Built afresh ...
        EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*c.build())), KXTest::hex(expected));
        // ... read and written back, and copied.
        std::unique_ptr<KX::ShowFileItem> item = load(expected, c.typeId);
        ASSERT_NE(item, nullptr);
        // Catches what the field checks miss: a value read wrongly or dropped would change the
        // bytes written back. Hex text makes a difference readable in the failure message.
        EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*item)), KXTest::hex(expected));
        std::unique_ptr<KX::ShowFileItem> copy(item->clone());
        ASSERT_NE(copy, nullptr);
        // The copy is made from the loaded item, so it also has to carry over the links that exist
        // only as names.
        EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*copy)), KXTest::hex(expected));
    }
}

TEST(EffectBlocks, OlderBlocksReadIntoTheCurrentForm)
{
    for (const LegacyCase& c : legacyCases()) {
        SCOPED_TRACE(c.fixture);
        std::unique_ptr<KX::ShowFileItem> item = load(fixture(c.fixture), c.typeId);
        ASSERT_NE(item, nullptr);
        const auto* effect = dynamic_cast<const KX::Effect*>(item.get());
        ASSERT_NE(effect, nullptr);
        c.check(*effect);
        // Written back, it is the current block of the same effect (whose bytes the table above
        // checks against hand-made fixtures).
        const std::string current = KXTest::plainBlockBytes(*c.current());
        // The older form is not kept: an effect read from it is written in the current one,
        // without a trace of where it came from.
        EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*effect)), KXTest::hex(current));
        std::unique_ptr<KX::ShowFileItem> copy(item->clone());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*copy)), KXTest::hex(current));
    }
}

// Follows the one conversion that changes values instead of filling in defaults. The fade has to
// come out as 0 to 100, and a second conversion would make it 100 to 0, so the start value tells
// at each step whether the ramp was turned again.
TEST(EffectBlocks, AVersionOneIntensityTurnsItsRampRoundOnce)
{
    std::unique_ptr<KX::ShowFileItem> item = load(fixture("intensity_v1"), KX::TypeId::IntensityEffect);
    ASSERT_NE(item, nullptr);
    auto* effect = dynamic_cast<KX::IntensityEffect*>(item.get());
    ASSERT_NE(effect, nullptr);
    // The mark for old values is already cleared once loading is done.
    EXPECT_FALSE(effect->legacyValues());
    EXPECT_EQ(effect->parameterAt(0)->startValue(), 0.0);
    EXPECT_EQ(effect->parameterAt(0)->endValue(), 100.0);
    // Written, it is the current form of the same fade.
    EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*effect)), KXTest::hex(fixture("intensity_v2")));
    // Copying (which runs postLoad again) does not turn it back.
    std::unique_ptr<KX::ShowFileItem> copy(effect->clone());
    EXPECT_EQ(dynamic_cast<KX::Effect*>(copy.get())->parameterAt(0)->startValue(), 0.0);
    // Takes the values back from the copy into the first effect, a second way of copying that must
    // leave the ramp alone too.
    effect->assignAll(*copy);
    EXPECT_EQ(effect->parameterAt(0)->startValue(), 0.0);
}

TEST(EffectBlocks, OlderColorKeyFramesTakeTheirStopsFromPaletteChildren)
{
    std::unique_ptr<KX::ShowFileItem> item = load(fixture("colorkeyframes_v1"), KX::TypeId::ColorKeyFramesEffect);
    ASSERT_NE(item, nullptr);
    const auto* effect = dynamic_cast<const KX::ColorKeyFramesEffect*>(item.get());
    ASSERT_NE(effect, nullptr);
    // The palette children are used up while reading and do not stay in the effect.
    EXPECT_EQ(effect->childCount(), 0u);
    // The three colours are spread evenly over the range: the first at 0, the second at 0.5 and
    // the last at 1.
    const KX::ColorStop expected[] = {{0.0, 0xFFFF0000u}, {0.5, 0xFF00FF00u}, {1.0, 0xFF0000FFu}};
    ASSERT_EQ(effect->stops().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(effect->stops()[i].position, expected[i].position);
        EXPECT_EQ(effect->stops()[i].colour, expected[i].colour);
    }
    // Written back it is the current form: the stop list, no children.
    const std::string bytes = KXTest::plainBlockBytes(*effect);
    std::unique_ptr<KX::ShowFileItem> again = load(bytes, KX::TypeId::ColorKeyFramesEffect);
    ASSERT_NE(again, nullptr);
    // Reading its own output and writing it again gives the same bytes, so the conversion happens
    // once and the result is stable.
    EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*again)), KXTest::hex(bytes));
    EXPECT_EQ(dynamic_cast<const KX::ColorKeyFramesEffect*>(again.get())->stops().size(), 3u);
}

TEST(EffectBlocks, ACutBlockReadsWithoutFault)
{
    for (const Case& c : cases()) {
        const std::string whole = fixture(c.fixture);
        // Two cuts near the front, one in the middle and one that loses only the last byte. A
        // block of 300 bytes is cut to 20, 40, 150 and 299.
        for (size_t keep : {size_t(20), size_t(40), whole.size() / 2, whole.size() - 1}) {
            std::string cut = whole.substr(0, keep);
            // load() is not used here because it answers null for a failed read, and the item has
            // to be looked at after such a read.
            std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(c.typeId));
            QTemporaryDir dir;
            const std::string path = dir.filePath("cut.bin").toStdString();
            KXTest::writeFile(path, cut);
            // The result is ignored, since a cut block may be reported as an error or read in
            // part. What counts is that reading returns and leaves an effect behind.
            item->loadFromFile(path);
            EXPECT_NE(dynamic_cast<KX::Effect*>(item.get()), nullptr) << c.fixture;
        }
    }
}
