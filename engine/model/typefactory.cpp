/*
 * Keeps two things for each type id: a fixed table row that describes the class, and a replaceable
 * registration that tells how to make an object. Both are found at index typeId - FirstTypeId, so
 * a range check comes before each access. The constructor has registerModelTypes fill in the
 * registrations; the methods that write one first ask the row whether the id makes objects and
 * then take the exclusive lock. create copies the registration under the shared lock and runs the
 * maker after letting go. The table is built on first use and not changed afterwards, so reading
 * it needs no lock.
 */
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
namespace T = TypeId;

// Clip and effect types a track holds.
const std::vector<uint32_t> trackItemTypes = {
    T::GradientEffect, T::Clip, T::RotateXEffect, T::RotateYEffect, T::RotateEffect, T::ScaleEffect,
    T::ColorKeyFramesEffect, T::SubPathEffect, T::PathMotionEffect, T::PerspectiveEffect, T::TwirlEffect,
    T::LinearMotionEffect, T::HueEffect, T::SaturationEffect, T::AccentIntensityEffect,
    T::ComplementaryColorEffect, T::RotatedCopiesEffect, T::CropEffect, T::IntensityEffect, T::MultiplyEffect,
    T::PatternClip, T::CueListClip, T::CommentClip, T::MediaClip, T::TextClip, T::ShearEffect,
    T::AccentIntensityEffect2, T::CameraEffect, T::WaveEffect, T::ScaleEffect3D, T::ColorParametersEffect};

// Shared by the rows whose only child type is a parameter. Each row gets its own copy of the list,
// so a type that accepts more, such as T::RotateXEffect, spells out its list instead of extending
// this one.
const std::vector<uint32_t> parameterOnly = {T::Parameter};

// Row for an id that can be registered and created: makesObject is true. Leaving out `accepts`
// gives an empty list, and tableAccepts then refuses all children for that type. A null display
// name is allowed and is handled by displayName.
Info made(uint32_t id, const char* cls, int version, bool propagates, const char* display,
          std::vector<uint32_t> accepts = {})
{
    return Info{id, cls, version, propagates, display, true, std::move(accepts)};
}

// Ids without a class have no constant: their row here is their only use.
Info none(uint32_t id, const char* display = nullptr, const char* cls = nullptr)
{
    // makesObject is false here, which makes registerType, registerPlaceholder and
    // restoreRegistration ignore the id, so its registration stays empty and create gives null. A
    // class name may still be given for information, as for T::MidiDeviceSetting.
    return Info{id, cls, 0, false, display, false, {}};
}

// The position of a row is its key: typeInfo does not search for the id but takes the row at
// typeId - FirstTypeId. The rows must therefore stand in ascending id order without gaps, from
// FirstTypeId to LastTypeId, and this is why ids that make nothing have rows too. The row of
// 0xB4798E, for example, is the tenth and has index 9. Leaving out or inserting one row would give
// all later ids the description of a neighbour, and a missing row at the end would let typeInfo
// index past the vector.
std::vector<Info> buildTable()
{
    // The last argument lists the direct children a type accepts; it says nothing about
    // grandchildren. T::Frames accepts T::Frame, and T::Frame in turn accepts the raster, vector
    // and raw objects, which T::Frames itself does not. A type may list itself, as T::Fixtures and
    // T::TrackGroup do, which allows nesting. A new clip or effect has to be added to
    // trackItemTypes as well as here, or the row of T::Track will not accept it.
    std::vector<Info> t = {
        made(T::Sequence, "KX::Sequence", 3, false, "Animation",
             {T::ColorPalette, T::GradientCollection, T::Layers, T::Frames}),
        made(T::Frame, "KX::Frame", 2, true, "Frame", {T::RasterObject, T::VectorObject, T::RawObject}),
        made(T::RasterObject, "KX::RasterObject", 1, true, "Raster Object"),
        made(T::VectorObject, "KX::VectorObject", 3, true, "Vector Object", {T::Path}),
        made(T::RawObject, "KX::RawObject", 2, true, "Raw Object"),
        made(T::Path, "KX::Path", 4, true, "Path"),
        none(T::Vector, "Vector"),
        none(T::PointList, "Vector List (short)"),
        none(T::NodeList, "Vector List"),
        none(0xB4798E, "Geometry"),
        made(T::ColorSettings, "KX::ColorSettings", 4, true, "Color Settings", {T::LaserSettings}),
        none(0xB47990, "MOT Effects"),
        none(0xB47991, "MOT File"),
        none(0xB47992),
        none(0xB47993),
        made(T::ProjectionRegion, "KX::ProjectionRegion", 1, true, "Projection Region"),
        none(0xB47995),
        none(0xB47996),
        none(0xB47997, "Projector Settings"),
        none(0xB47998),
        none(0xB47999),
        none(0xB4799A),
        none(T::MidiDeviceSetting, nullptr, "KX::MidiDeviceSetting"),
        none(0xB4799C),
        made(T::SequenceFolder, "KX::SequenceFolder", 1, false, "Animation Collection", {T::Sequence}),
        made(T::Track, "KX::Track", 1, true, "Track", trackItemTypes),
        made(T::Parameter, "KX::Parameter", 4, true, "Parameter", {T::ParameterPathSegment}),
        none(T::ParameterPathSegment, "Parameter Path Segment"),
        made(T::GradientEffect, "KX::GradientEffect", 2, true, "Gradient Effect", parameterOnly),
        none(0xB479A2, "Move Effect"),
        none(0xB479A3, "Effect Track"),
        none(0xB479A4, "Scene Track"),
        made(T::Clip, "KX::Clip", 3, true, "Clip", parameterOnly),
        made(T::Show, "KX::Show", 2, false, "Show",
             {T::SequenceFolder, T::Act, T::Patterns, T::ProjectionBusses, T::VirtualUniverses, T::Fixtures,
              T::Projectors, T::MediaFolder, T::LightingSetup, T::CueListReferences, T::Variables}),
        made(T::Act, "KX::Act", 2, true, "Act", {T::TrackGroup}),
        made(T::ShowFile, "KX::ShowFile", 1, false, "Show File",
             {T::Patterns, T::Projectors, T::LiveSet, T::LightingSetup}),
        made(T::Patterns, "KX::Patterns", 1, false, "Patterns", {T::Show}),
        none(0xB479AA, "MOT Pump Effect"),
        none(0xB479AB, "MOT Rotate Effect"),
        none(0xB479AC, "MOT Mirror Horizontal Effect"),
        none(0xB479AD, "MOT Mirror Vertical Effect"),
        made(T::LaserSettings, "KX::LaserSettings", 4, true, "Laser Settings"),
        made(T::ScannerSettings, "KX::ScannerSettings", 4, true, "Scanner Settings"),
        made(T::RegionFolder, "KX::RegionFolder", 1, true, "Region Folder", {T::ProjectionRegion}),
        made(T::RotateXEffect, "KX::RotateXEffect", 1, true, "Rotate X Effect",
             {T::Parameter, T::VectorParameter}),
        made(T::RotateYEffect, "KX::RotateYEffect", 1, true, "Rotate Y Effect", parameterOnly),
        made(T::RotateEffect, "KX::RotateEffect", 2, true, "Rotate Effect", parameterOnly),
        made(T::ScaleEffect, "KX::ScaleEffect", 2, true, "Scale Effect", parameterOnly),
        made(T::ColorPalette, "KX::ColorPalette", 1, true, "Color Palette", {T::PaletteColor}),
        made(T::PaletteColor, "KX::PaletteColor", 1, false, "Color"),
        made(T::PaletteFolder, "KX::PaletteFolder", 1, false, "Palette Folder", {T::ColorPalette}),
        made(T::VectorParameter, "KX::VectorParameter", 1, true, "Vector Parameter", parameterOnly),
        none(0xB479B9, "Projector Settings"),
        made(T::Universes, "KX::Lighting::Universes", 1, false, "Universes", {T::UniverseInfo}),
        made(T::UniverseInfo, "KX::UniverseInfo", 1, false, "Universe"),
        made(T::Gradient, "KX::Gradient", 1, false, "Gradient"),
        made(T::GradientCollection, "KX::GradientCollection", 1, false, "Gradient Collection", {T::Gradient}),
        made(T::ProjectionBus, "KX::ProjectionBus", 2, false, "Projection Bus"),
        made(T::ProjectionBusses, "KX::ProjectionBusses", 1, true, "Projection Busses", {T::ProjectionBus}),
        made(T::Universe, "KX::Lighting::Universe", 1, false, "Universe", {T::PatchEntry}),
        made(T::VirtualUniverses, "KX::Lighting::VirtualUniverses", 1, true, "Universes", {T::Universe}),
        made(T::ColorKeyFramesEffect, "KX::ColorKeyFramesEffect", 2, true, "Color", {T::PaletteColor}),
        made(T::SubPathEffect, "KX::SubPathEffect", 2, true, "Sub-Path Effect", parameterOnly),
        made(T::PathMotionEffect, "KX::PathMotionEffect", 2, true, "Path Motion Effect", parameterOnly),
        none(0xB479C5, "Venue Settings"),
        made(T::Layer, "KX::Layer", 1, false, "Layer"),
        made(T::Layers, "KX::Layers", 1, false, "Layers", {T::Layer}),
        made(T::Frames, "KX::Frames", 2, true, "Frames", {T::Frame}),
        made(T::Attenuation, "KX::Attenuation", 3, true, "Attenuation", {T::AttenuationArea}),
        made(T::AttenuationArea, "KX::AttenuationArea", 1, true, "Attenuation Area"),
        none(0xB479CB, "Attenuation Maps"),
        made(T::Fixtures, "KX::Lighting::Fixtures", 1, false, "Fixtures", {T::Fixtures, T::Fixture}),
        made(T::Fixture, "KX::Lighting::Fixture", 2, false, "Fixture", {T::Attribute}),
        none(0xB479CE),
        none(0xB479CF),
        made(T::Projectors, "KX::Projectors", 1, true, "Projectors", {T::UniverseInfo, T::Projector}),
        made(T::Projector, "KX::Projector", 2, true, "Projector",
             {T::ColorSettings, T::ScannerSettings, T::RegionFolder, T::Universes, T::Attenuation,
              T::PreviewProjectors}),
        made(T::PreviewProjector, "KX::PreviewProjector", 2, true, "Preview Projector"),
        made(T::PreviewProjectors, "KX::PreviewProjectors", 1, true, "Preview Projectors",
             {T::PreviewProjector}),
        made(T::TrackGroup, "KX::TrackGroup", 0, true, "Track Group", {T::Track, T::TrackGroup}),
        made(T::PerspectiveEffect, "KX::PerspectiveEffect", 1, true, "Perspective Effect", parameterOnly),
        made(T::TwirlEffect, "KX::TwirlEffect", 1, true, "Twirl Effect", parameterOnly),
        made(T::LinearMotionEffect, "KX::LinearMotionEffect", 1, true, "Linear Motion Effect", parameterOnly),
        made(T::HueEffect, "KX::HueEffect", 1, true, "Hue Effect", parameterOnly),
        made(T::SaturationEffect, "KX::SaturationEffect", 1, true, "Saturation Effect", parameterOnly),
        made(T::AccentIntensityEffect, "KX::AccentIntensityEffect", 1, true, "Accent Intensity Effect",
             parameterOnly),
        made(T::ComplementaryColorEffect, "KX::ComplementaryColorEffect", 1, true,
             "Complementary Color Effect", parameterOnly),
        made(T::RotatedCopiesEffect, "KX::RotatedCopiesEffect", 2, true, "Rotated Copies Effect",
             parameterOnly),
        made(T::CropEffect, "KX::CropEffect", 2, true, "Crop Effect", parameterOnly),
        made(T::IntensityEffect, "KX::IntensityEffect", 2, true, "Intensity Effect", parameterOnly),
        made(T::MultiplyEffect, "KX::MultiplyEffect", 3, true, "Multiply Effect", parameterOnly),
        made(T::PatternClip, "KX::PatternClip", 2, true, "Pattern Clip"),
        made(T::LiveSetPatterns1, "KX::LiveSetPatterns1", 1, false, nullptr, {T::Patterns}),
        made(T::LiveSet, "KX::LiveSet", 1, false, nullptr,
             {T::ProjectionBusses, T::LiveSetPatterns1, T::LiveSetPatterns2, T::LiveSetPatterns3}),
        made(T::FixtureGroup, "KX::Lighting::FixtureGroup", 1, false, "Fixture Group"),
        made(T::CueListClip, "KX::CueListClip", 2, true, "Fixture Clip"),
        made(T::CommentClip, "KX::CommentClip", 1, true, nullptr),
        made(T::Preset, "KX::Lighting::Preset", 1, false, nullptr),
        made(T::Attribute, "KX::Lighting::Attribute", 1, false, nullptr),
        made(T::PatchEntry, "KX::Lighting::PatchEntry", 1, false, nullptr),
        made(T::MediaClip, "KX::MediaClip", 2, true, "Media Clip", parameterOnly),
        none(0xB479EA),
        none(0xB479EB),
        none(0xB479EC),
        none(0xB479ED),
        none(0xB479EE),
        none(0xB479EF),
        made(T::MediaFolder, "KX::MediaFolder", 1, false, nullptr, {T::MediaObject}),
        made(T::MediaObject, "KX::MediaObject", 1, false, "Media Object"),
        made(T::FixtureGroups, "KX::Lighting::FixtureGroups", 1, false, nullptr, {T::FixtureGroup}),
        made(T::Presets, "KX::Lighting::Presets", 1, false, nullptr, {T::Preset}),
        made(T::CueLists, "KX::Lighting::CueLists", 1, false, "Cue Lists", {T::CueList}),
        made(T::LightingSetup, "KX::Lighting::LightingSetup", 1, false, nullptr,
             {T::VirtualUniverses, T::Fixtures, T::Preset, T::FixtureGroups, T::Presets, T::CueLists,
              T::ArtNetSettings}),
        made(T::CueList, "KX::Lighting::CueList", 1, true, "Cue List", {T::Cue}),
        none(T::VideoSurfaceSettings, nullptr, "KX::VideoSurfaceSettings"),
        made(T::TextClip, "KX::TextClip", 1, true, nullptr, {T::Sequence}),
        made(T::Cue, "KX::Lighting::Cue", 1, true, nullptr, {T::Preset}),
        made(T::ArtNetSettings, "KX::ArtNet::ArtNetSettings", 3, true, nullptr),
        made(T::CueListReferences, "KX::CueListReferences", 1, false, nullptr, {T::CueListReference}),
        made(T::CueListReference, "KX::CueListReference", 1, true, nullptr),
        made(T::Variables, "KX::Variables", 1, false, nullptr, {T::Variable}),
        made(T::Variable, "KX::Variable", 1, true, nullptr),
        made(T::ShearEffect, "KX::ShearEffect", 2, true, "Shear Effect", parameterOnly),
        made(T::AccentIntensityEffect2, "KX::AccentIntensityEffect2", 1, true, nullptr, parameterOnly),
        made(T::CameraEffect, "KX::CameraEffect", 1, true, nullptr, parameterOnly),
        made(T::WaveEffect, "KX::WaveEffect", 1, true, nullptr, parameterOnly),
        made(T::ScaleEffect3D, "KX::ScaleEffect3D", 2, true, nullptr, parameterOnly),
        none(0xB47A04),
        none(0xB47A05),
        made(T::ColorParametersEffect, "KX::ColorParametersEffect", 1, true, nullptr, parameterOnly),
        made(T::LiveSetPatterns2, "KX::LiveSetPatterns2", 1, false, nullptr, {T::Patterns}),
        made(T::LiveSetPatterns3, "KX::LiveSetPatterns3", 1, false, nullptr, {T::Patterns}),
        made(T::LaserFont, "KX::LaserFont", 1, false, nullptr, {T::Sequence}),
    };
    return t;
}

// The local static is built by the first caller, and the language makes other threads wait until
// it is complete. That first call has to come after trackItemTypes and parameterOnly are
// constructed, because the rows copy them. The vector does not change later, so pointers to its
// rows stay valid while the program runs.
const std::vector<Info>& table()
{
    static const std::vector<Info> t = buildTable();
    return t;
}

// Both ends belong to the range. The check has to come before the subtraction typeId -
// FirstTypeId: the ids are unsigned, so an id below the first would wrap around to a huge index.
bool inRange(uint32_t typeId)
{
    return typeId >= TypeFactory::FirstTypeId && typeId <= TypeFactory::LastTypeId;
}

}  // namespace

// Runs while the static in instance() is still being initialised. registerModelTypes must
// therefore work on the reference it is handed; a call to instance() from there would enter the
// same initialisation again, which is undefined behaviour.
TypeFactory::TypeFactory()
{
    registerModelTypes(*this);
}

// Created on the first call, and with it the model's own types are registered, so a caller that
// gets the reference finds them in place. Concurrent first calls wait for the one that constructs.
TypeFactory& TypeFactory::instance()
{
    static TypeFactory factory;
    return factory;
}

void TypeFactory::registerType(uint32_t typeId, Maker maker)
{
    // The row is fixed, so it can be checked before the lock. An id out of range, an id that makes
    // no object and a null maker all return silently and leave the present entry alone.
    const TypeInfo* info = typeInfo(typeId);
    if (!info || !info->makesObject || !maker)
        return;
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    // Overwrites the whole entry, so a placeholder mark set earlier goes away when the real class
    // arrives.
    m_entries[typeId - FirstTypeId] = Registration{maker, false};
}

void TypeFactory::registerPlaceholder(uint32_t typeId)
{
    const TypeInfo* info = typeInfo(typeId);
    if (!info || !info->makesObject)
        return;
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    // The test for a maker and the setting of the mark happen under one exclusive lock. Otherwise
    // a class registered between the two steps could end up with both. The order of the calls does
    // not matter: a class registered earlier stays, and one registered later replaces the mark.
    Registration& entry = m_entries[typeId - FirstTypeId];
    if (!entry.maker)
        entry.placeholder = true;
}

// Answers a copy, which stays unchanged when the entry is replaced afterwards. An id out of range
// gives an empty registration, the same answer as for an id where nothing is registered.
TypeFactory::Registration TypeFactory::registration(uint32_t typeId) const
{
    if (!inRange(typeId))
        return Registration{};
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return m_entries[typeId - FirstTypeId];
}

// Unlike registerType this accepts a null maker. An id that had nothing registered can so return
// to that state, and one that had a placeholder gets its mark back. The entry is overwritten
// without a look at what was registered in between.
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
    // Holding the lock during the maker would make the nested create calls lock the same
    // shared_mutex twice on one thread, which the standard library does not allow.
    Registration entry;
    {
        // Copied out: constructors create their standard children through the factory again.
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        entry = m_entries[typeId - FirstTypeId];
    }
    ShowFileItem* item = nullptr;
    // A maker takes precedence over the placeholder mark. With neither of them the item stays
    // null, and the caller has to expect that even for an id inside the range.
    if (entry.maker)
        item = entry.maker();
    else if (entry.placeholder)
        item = new PlaceholderItem(typeId);
    if (item && (typeId == TypeId::Layers || typeId == TypeId::LightingSetup))
        item->postLoad();
    return item;
}

// True only while no class is registered: the answer turns false once registerType stores a maker
// for the id. An id with nothing registered also gives false, so false does not mean that create
// will succeed.
bool TypeFactory::isPlaceholder(uint32_t typeId) const
{
    if (!inRange(typeId))
        return false;
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    const Registration& entry = m_entries[typeId - FirstTypeId];
    return !entry.maker && entry.placeholder;
}

// The pointer belongs to the table and must not be deleted. A non-null answer means only that the
// id lies in the range; whether an object can be made is told by makesObject.
const TypeFactory::TypeInfo* TypeFactory::typeInfo(uint32_t typeId)
{
    if (!inRange(typeId))
        return nullptr;
    return &table()[typeId - FirstTypeId];
}

std::string TypeFactory::displayName(uint32_t typeId)
{
    const TypeInfo* info = typeInfo(typeId);
    // The class name is not used as a substitute: T::TextClip has one but no display name, and so
    // gives "Unknown Object", just like an id out of range.
    return info && info->displayName ? info->displayName : "Unknown Object";
}

// Looks only at the row of the parent, so the direction matters: T::Layers accepts T::Layer, but
// T::Layer has an empty list and accepts nothing. Whether the child id can be created is not
// checked.
bool TypeFactory::tableAccepts(uint32_t parentTypeId, int childTypeId)
{
    const TypeInfo* info = typeInfo(parentTypeId);
    if (!info)
        return false;
    // The ids in the lists are unsigned, hence the cast. A negative child id becomes a very large
    // number, -1 for instance 4294967295, which lies far above the 24-bit ids and matches none.
    return std::find(info->accepts.begin(), info->accepts.end(), static_cast<uint32_t>(childTypeId)) !=
           info->accepts.end();
}

}  // namespace KX
