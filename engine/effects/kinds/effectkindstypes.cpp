/*
 * Binds the type ids of the effect kinds listed here to their classes in the type factory. The
 * overload without an argument passes the shared factory to the other one, which holds the single
 * list of registrations. A new kind needs its header included above and a line in that list.
 */
#include "engine/effects/kinds/effectkindstypes.h"

#include "engine/effects/kinds/accentintensityeffect.h"
#include "engine/effects/kinds/accentintensityeffect2.h"
#include "engine/effects/kinds/cameraeffect.h"
#include "engine/effects/kinds/colorparameterseffect.h"
#include "engine/effects/kinds/complementarycoloreffect.h"
#include "engine/effects/kinds/cropeffect.h"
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
#include "engine/model/typefactory.h"

namespace KX {

// Takes the factory as an argument, so the same list can fill one other than the shared instance.
// Registering replaces what the factory held for an id, so with two classes under one id the later
// line would win; while the ids differ, the order of the lines does not matter.
void registerEffectKindTypes(TypeFactory& f)
{
    // The id is read from the class named in the same line. A line that mixed two classes would
    // still compile and put the wrong class behind an id. CropEffect, for one, goes in under
    // 0xB479DD.
    f.registerClass<RotateXEffect>(RotateXEffect::kTypeId);
    f.registerClass<RotateYEffect>(RotateYEffect::kTypeId);
    f.registerClass<RotateEffect>(RotateEffect::kTypeId);
    f.registerClass<ScaleEffect>(ScaleEffect::kTypeId);
    f.registerClass<ShearEffect>(ShearEffect::kTypeId);
    f.registerClass<ScaleEffect3D>(ScaleEffect3D::kTypeId);
    f.registerClass<LinearMotionEffect>(LinearMotionEffect::kTypeId);
    f.registerClass<SaturationEffect>(SaturationEffect::kTypeId);
    f.registerClass<HueEffect>(HueEffect::kTypeId);
    f.registerClass<ComplementaryColorEffect>(ComplementaryColorEffect::kTypeId);
    f.registerClass<IntensityEffect>(IntensityEffect::kTypeId);
    f.registerClass<ColorParametersEffect>(ColorParametersEffect::kTypeId);
    f.registerClass<MultiplyEffect>(MultiplyEffect::kTypeId);
    f.registerClass<CropEffect>(CropEffect::kTypeId);
    f.registerClass<SubPathEffect>(SubPathEffect::kTypeId);
    f.registerClass<TwirlEffect>(TwirlEffect::kTypeId);
    f.registerClass<WaveEffect>(WaveEffect::kTypeId);
    f.registerClass<PerspectiveEffect>(PerspectiveEffect::kTypeId);
    f.registerClass<RotatedCopiesEffect>(RotatedCopiesEffect::kTypeId);
    f.registerClass<AccentIntensityEffect>(AccentIntensityEffect::kTypeId);
    f.registerClass<AccentIntensityEffect2>(AccentIntensityEffect2::kTypeId);
    f.registerClass<PathMotionEffect>(PathMotionEffect::kTypeId);
    f.registerClass<CameraEffect>(CameraEffect::kTypeId);
}

void registerEffectKindTypes()
{
    registerEffectKindTypes(TypeFactory::instance());
}

} // namespace KX
