#include "engine/model/typefactory.h"

#include "engine/model/modeltypes.h"
#include "engine/model/placeholderitem.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <mutex>

namespace KX {

namespace {

using Info = TypeFactory::TypeInfo;

// Clip and effect types a track holds.
const std::vector<uint32_t> trackItemTypes = {
    0xB479A1, 0xB479A5, 0xB479B1, 0xB479B2, 0xB479B3, 0xB479B4, 0xB479C2, 0xB479C3, 0xB479C4,
    0xB479D5, 0xB479D6, 0xB479D7, 0xB479D8, 0xB479D9, 0xB479DA, 0xB479DB, 0xB479DC, 0xB479DD,
    0xB479DE, 0xB479DF, 0xB479E0, 0xB479E4, 0xB479E5, 0xB479E9, 0xB479F8, 0xB479FF, 0xB47A00,
    0xB47A01, 0xB47A02, 0xB47A03, 0xB47A06};

const std::vector<uint32_t> parameterOnly = {TypeId::Parameter};

Info made(uint32_t id, const char* cls, int version, bool propagates, const char* display,
          std::vector<uint32_t> accepts = {})
{
    return Info{id, cls, version, propagates, display, true, std::move(accepts)};
}

Info none(uint32_t id, const char* display = nullptr, const char* cls = nullptr)
{
    return Info{id, cls, 0, false, display, false, {}};
}

std::vector<Info> buildTable()
{
    std::vector<Info> t = {
        made(0xB47985, "KX::Sequence", 3, false, "Animation", {0xB479B5, 0xB479BD, 0xB479C7, 0xB479C8}),
        made(0xB47986, "KX::Frame", 2, true, "Frame", {0xB47987, 0xB47988, 0xB47989}),
        made(0xB47987, "KX::RasterObject", 1, true, "Raster Object"),
        made(0xB47988, "KX::VectorObject", 3, true, "Vector Object", {0xB4798A}),
        made(0xB47989, "KX::RawObject", 2, true, "Raw Object"),
        made(0xB4798A, "KX::Path", 4, true, "Path"),
        none(0xB4798B, "Vector"),
        none(0xB4798C, "Vector List (short)"),
        none(0xB4798D, "Vector List"),
        none(0xB4798E, "Geometry"),
        made(0xB4798F, "KX::ColorSettings", 4, true, "Color Settings", {0xB479AE}),
        none(0xB47990, "MOT Effects"),
        none(0xB47991, "MOT File"),
        none(0xB47992),
        none(0xB47993),
        made(0xB47994, "KX::ProjectionRegion", 1, true, "Projection Region"),
        none(0xB47995),
        none(0xB47996),
        none(0xB47997, "Projector Settings"),
        none(0xB47998),
        none(0xB47999),
        none(0xB4799A),
        none(0xB4799B, nullptr, "KX::MidiDeviceSetting"),
        none(0xB4799C),
        made(0xB4799D, "KX::SequenceFolder", 1, false, "Animation Collection", {0xB47985}),
        made(0xB4799E, "KX::Track", 1, true, "Track", trackItemTypes),
        made(0xB4799F, "KX::Parameter", 4, true, "Parameter", {0xB479A0}),
        none(0xB479A0, "Parameter Path Segment"),
        made(0xB479A1, "KX::GradientEffect", 2, true, "Gradient Effect", parameterOnly),
        none(0xB479A2, "Move Effect"),
        none(0xB479A3, "Effect Track"),
        none(0xB479A4, "Scene Track"),
        made(0xB479A5, "KX::Clip", 3, true, "Clip", parameterOnly),
        made(0xB479A6, "KX::Show", 2, false, "Show",
             {0xB4799D, 0xB479A7, 0xB479A9, 0xB479BF, 0xB479C1, 0xB479CC, 0xB479D0, 0xB479F0, 0xB479F5, 0xB479FB,
              0xB479FD}),
        made(0xB479A7, "KX::Act", 2, true, "Act", {0xB479D4}),
        made(0xB479A8, "KX::ShowFile", 1, false, "Show File", {0xB479A9, 0xB479D0, 0xB479E2, 0xB479F5}),
        made(0xB479A9, "KX::Patterns", 1, false, "Patterns", {0xB479A6}),
        none(0xB479AA, "MOT Pump Effect"),
        none(0xB479AB, "MOT Rotate Effect"),
        none(0xB479AC, "MOT Mirror Horizontal Effect"),
        none(0xB479AD, "MOT Mirror Vertical Effect"),
        made(0xB479AE, "KX::LaserSettings", 4, true, "Laser Settings"),
        made(0xB479AF, "KX::ScannerSettings", 4, true, "Scanner Settings"),
        made(0xB479B0, "KX::RegionFolder", 1, true, "Region Folder", {0xB47994}),
        made(0xB479B1, "KX::RotateXEffect", 1, true, "Rotate X Effect", {0xB4799F, 0xB479B8}),
        made(0xB479B2, "KX::RotateYEffect", 1, true, "Rotate Y Effect", parameterOnly),
        made(0xB479B3, "KX::RotateEffect", 2, true, "Rotate Effect", parameterOnly),
        made(0xB479B4, "KX::ScaleEffect", 2, true, "Scale Effect", parameterOnly),
        made(0xB479B5, "KX::ColorPalette", 1, true, "Color Palette", {0xB479B6}),
        made(0xB479B6, "KX::PaletteColor", 1, false, "Color"),
        made(0xB479B7, "KX::PaletteFolder", 1, false, "Palette Folder", {0xB479B5}),
        made(0xB479B8, "KX::VectorParameter", 1, true, "Vector Parameter", parameterOnly),
        none(0xB479B9, "Projector Settings"),
        made(0xB479BA, "KX::Lighting::Universes", 1, false, "Universes", {0xB479BB}),
        made(0xB479BB, "KX::UniverseInfo", 1, false, "Universe"),
        made(0xB479BC, "KX::Gradient", 1, false, "Gradient"),
        made(0xB479BD, "KX::GradientCollection", 1, false, "Gradient Collection", {0xB479BC}),
        made(0xB479BE, "KX::ProjectionBus", 2, false, "Projection Bus"),
        made(0xB479BF, "KX::ProjectionBusses", 1, true, "Projection Busses", {0xB479BE}),
        made(0xB479C0, "KX::Lighting::Universe", 1, false, "Universe", {0xB479E8}),
        made(0xB479C1, "KX::Lighting::VirtualUniverses", 1, true, "Universes", {0xB479C0}),
        made(0xB479C2, "KX::ColorKeyFramesEffect", 2, true, "Color", {0xB479B6}),
        made(0xB479C3, "KX::SubPathEffect", 2, true, "Sub-Path Effect", parameterOnly),
        made(0xB479C4, "KX::PathMotionEffect", 2, true, "Path Motion Effect", parameterOnly),
        none(0xB479C5, "Venue Settings"),
        made(0xB479C6, "KX::Layer", 1, false, "Layer"),
        made(0xB479C7, "KX::Layers", 1, false, "Layers", {0xB479C6}),
        made(0xB479C8, "KX::Frames", 2, true, "Frames", {0xB47986}),
        made(0xB479C9, "KX::Attenuation", 3, true, "Attenuation", {0xB479CA}),
        made(0xB479CA, "KX::AttenuationArea", 1, true, "Attenuation Area"),
        none(0xB479CB, "Attenuation Maps"),
        made(0xB479CC, "KX::Lighting::Fixtures", 1, false, "Fixtures", {0xB479CC, 0xB479CD}),
        made(0xB479CD, "KX::Lighting::Fixture", 2, false, "Fixture", {0xB479E7}),
        none(0xB479CE),
        none(0xB479CF),
        made(0xB479D0, "KX::Projectors", 1, true, "Projectors", {0xB479BB, 0xB479D1}),
        made(0xB479D1, "KX::Projector", 2, true, "Projector", {0xB4798F, 0xB479AF, 0xB479B0, 0xB479BA, 0xB479C9, 0xB479D3}),
        made(0xB479D2, "KX::PreviewProjector", 2, true, "Preview Projector"),
        made(0xB479D3, "KX::PreviewProjectors", 1, true, "Preview Projectors", {0xB479D2}),
        made(0xB479D4, "KX::TrackGroup", 0, true, "Track Group", {0xB4799E, 0xB479D4}),
        made(0xB479D5, "KX::PerspectiveEffect", 1, true, "Perspective Effect", parameterOnly),
        made(0xB479D6, "KX::TwirlEffect", 1, true, "Twirl Effect", parameterOnly),
        made(0xB479D7, "KX::LinearMotionEffect", 1, true, "Linear Motion Effect", parameterOnly),
        made(0xB479D8, "KX::HueEffect", 1, true, "Hue Effect", parameterOnly),
        made(0xB479D9, "KX::SaturationEffect", 1, true, "Saturation Effect", parameterOnly),
        made(0xB479DA, "KX::AccentIntensityEffect", 1, true, "Accent Intensity Effect", parameterOnly),
        made(0xB479DB, "KX::ComplementaryColorEffect", 1, true, "Complementary Color Effect", parameterOnly),
        made(0xB479DC, "KX::RotatedCopiesEffect", 2, true, "Rotated Copies Effect", parameterOnly),
        made(0xB479DD, "KX::CropEffect", 2, true, "Crop Effect", parameterOnly),
        made(0xB479DE, "KX::IntensityEffect", 2, true, "Intensity Effect", parameterOnly),
        made(0xB479DF, "KX::MultiplyEffect", 3, true, "Multiply Effect", parameterOnly),
        made(0xB479E0, "KX::PatternClip", 2, true, "Pattern Clip"),
        made(0xB479E1, "KX::LiveSetPatterns1", 1, false, nullptr, {0xB479A9}),
        made(0xB479E2, "KX::LiveSet", 1, false, nullptr, {0xB479BF, 0xB479E1, 0xB47A07, 0xB47A08}),
        made(0xB479E3, "KX::Lighting::FixtureGroup", 1, false, "Fixture Group"),
        made(0xB479E4, "KX::CueListClip", 2, true, "Fixture Clip"),
        made(0xB479E5, "KX::CommentClip", 1, true, nullptr),
        made(0xB479E6, "KX::Lighting::Preset", 1, false, nullptr),
        made(0xB479E7, "KX::Lighting::Attribute", 1, false, nullptr),
        made(0xB479E8, "KX::Lighting::PatchEntry", 1, false, nullptr),
        made(0xB479E9, "KX::MediaClip", 2, true, "Media Clip", parameterOnly),
        none(0xB479EA),
        none(0xB479EB),
        none(0xB479EC),
        none(0xB479ED),
        none(0xB479EE),
        none(0xB479EF),
        made(0xB479F0, "KX::MediaFolder", 1, false, nullptr, {0xB479F1}),
        made(0xB479F1, "KX::MediaObject", 1, false, "Media Object"),
        made(0xB479F2, "KX::Lighting::FixtureGroups", 1, false, nullptr, {0xB479E3}),
        made(0xB479F3, "KX::Lighting::Presets", 1, false, nullptr, {0xB479E6}),
        made(0xB479F4, "KX::Lighting::CueLists", 1, false, "Cue Lists", {0xB479F6}),
        made(0xB479F5, "KX::Lighting::LightingSetup", 1, false, nullptr,
             {0xB479C1, 0xB479CC, 0xB479E6, 0xB479F2, 0xB479F3, 0xB479F4, 0xB479FA}),
        made(0xB479F6, "KX::Lighting::CueList", 1, true, "Cue List", {0xB479F9}),
        none(0xB479F7, nullptr, "KX::VideoSurfaceSettings"),
        made(0xB479F8, "KX::TextClip", 1, true, nullptr, {0xB47985}),
        made(0xB479F9, "KX::Lighting::Cue", 1, true, nullptr, {0xB479E6}),
        made(0xB479FA, "KX::ArtNet::ArtNetSettings", 3, true, nullptr),
        made(0xB479FB, "KX::CueListReferences", 1, false, nullptr, {0xB479FC}),
        made(0xB479FC, "KX::CueListReference", 1, true, nullptr),
        made(0xB479FD, "KX::Variables", 1, false, nullptr, {0xB479FE}),
        made(0xB479FE, "KX::Variable", 1, true, nullptr),
        made(0xB479FF, "KX::ShearEffect", 2, true, "Shear Effect", parameterOnly),
        made(0xB47A00, "KX::AccentIntensityEffect2", 1, true, nullptr, parameterOnly),
        made(0xB47A01, "KX::CameraEffect", 1, true, nullptr, parameterOnly),
        made(0xB47A02, "KX::WaveEffect", 1, true, nullptr, parameterOnly),
        made(0xB47A03, "KX::ScaleEffect3D", 2, true, nullptr, parameterOnly),
        none(0xB47A04),
        none(0xB47A05),
        made(0xB47A06, "KX::ColorParametersEffect", 1, true, nullptr, parameterOnly),
        made(0xB47A07, "KX::LiveSetPatterns2", 1, false, nullptr, {0xB479A9}),
        made(0xB47A08, "KX::LiveSetPatterns3", 1, false, nullptr, {0xB479A9}),
        made(0xB47A09, "KX::LaserFont", 1, false, nullptr, {0xB47985}),
    };
    return t;
}

const std::vector<Info>& table()
{
    static const std::vector<Info> t = buildTable();
    return t;
}

bool inRange(uint32_t typeId)
{
    return typeId >= TypeFactory::FirstTypeId && typeId <= TypeFactory::LastTypeId;
}

}  // namespace

TypeFactory::TypeFactory()
{
    registerModelTypes(*this);
}

TypeFactory& TypeFactory::instance()
{
    static TypeFactory factory;
    return factory;
}

void TypeFactory::registerType(uint32_t typeId, Maker maker)
{
    const TypeInfo* info = typeInfo(typeId);
    if (!info || !info->makesObject || !maker)
        return;
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_entries[typeId - FirstTypeId] = Registration{maker, false};
}

void TypeFactory::registerPlaceholder(uint32_t typeId)
{
    const TypeInfo* info = typeInfo(typeId);
    if (!info || !info->makesObject)
        return;
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    Registration& entry = m_entries[typeId - FirstTypeId];
    if (!entry.maker)
        entry.placeholder = true;
}

TypeFactory::Registration TypeFactory::registration(uint32_t typeId) const
{
    if (!inRange(typeId))
        return Registration{};
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return m_entries[typeId - FirstTypeId];
}

void TypeFactory::restoreRegistration(uint32_t typeId, const Registration& registration)
{
    const TypeInfo* info = typeInfo(typeId);
    if (!info || !info->makesObject)
        return;
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_entries[typeId - FirstTypeId] = registration;
}

ShowFileItem* TypeFactory::create(uint32_t typeId) const
{
    if (!inRange(typeId))
        return nullptr;
    Registration entry;
    {
        // Copied out: constructors create their standard children through the factory again.
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        entry = m_entries[typeId - FirstTypeId];
    }
    ShowFileItem* item = nullptr;
    if (entry.maker)
        item = entry.maker();
    else if (entry.placeholder)
        item = new PlaceholderItem(typeId);
    if (item && (typeId == TypeId::Layers || typeId == TypeId::LightingSetup))
        item->postLoad();
    return item;
}

bool TypeFactory::isPlaceholder(uint32_t typeId) const
{
    if (!inRange(typeId))
        return false;
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    const Registration& entry = m_entries[typeId - FirstTypeId];
    return !entry.maker && entry.placeholder;
}

const TypeFactory::TypeInfo* TypeFactory::typeInfo(uint32_t typeId)
{
    if (!inRange(typeId))
        return nullptr;
    return &table()[typeId - FirstTypeId];
}

std::string TypeFactory::displayName(uint32_t typeId)
{
    const TypeInfo* info = typeInfo(typeId);
    return info && info->displayName ? info->displayName : "Unknown Object";
}

bool TypeFactory::tableAccepts(uint32_t parentTypeId, int childTypeId)
{
    const TypeInfo* info = typeInfo(parentTypeId);
    if (!info)
        return false;
    return std::find(info->accepts.begin(), info->accepts.end(), static_cast<uint32_t>(childTypeId)) !=
           info->accepts.end();
}

}  // namespace KX
