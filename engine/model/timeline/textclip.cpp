/*
 * Scrolls laid-out text by picking one frame of the animation child, shifting a copy of it by the
 * clip's fraction and cropping that to the output area. The bus is held as a live pointer or as a
 * name: reading leaves only the name, and resolveLinks has it looked up among the projection
 * busses of the enclosing show. writeData and readData must handle the same fields in the same
 * order, so a new field has to go into both and into copyData.
 */
#include "engine/model/timeline/textclip.h"

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/namedlink.h"
#include "engine/output/render/rendercontext.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

#include <cmath>

namespace KX {

namespace {

// The output area, and its width.
constexpr double areaLeft = -32768.0;
constexpr double areaRight = 32767.0;
constexpr double areaWidth = areaRight - areaLeft;

} // namespace

TextClip::TextClip() : TrackItem(kClassVersion, true), randomKey(newRandomKey()) {}

TextClip::~TextClip() = default;

void TextClip::setBus(ProjectionBus* bus)
{
    {
        // The lock lives only in this inner block, so changed() is called after it is gone.
        WriteLocker lock(this);
        beginBatch();
        NamedLink::replace(*this, m_bus, m_busName, bus);
        endBatch();
    }
    changed();
}

Sequence* TextClip::textAnimation() const
{
    // A dynamic_cast of null gives null, so a clip without such a child needs no check of its own
    // here; render tests the result.
    return dynamic_cast<Sequence*>(firstChildOfType(TypeId::Sequence));
}

bool TextClip::render(Frame& frame, const int64_t& time, const RenderSettings&,
                      const RenderContext& context) const
{
    const Sequence* animation = textAnimation();
    const Frames* frames = animation ? animation->frames() : nullptr;
    const size_t count = frames ? frames->frameCount() : 0;
    // Has to come before the frame is chosen: count - 1 on an unsigned zero would wrap round.
    if (count == 0)
        return false;
    // The name test applies only when both sides have a bus. A clip without one renders for every
    // context, although isOnBus answers false for it.
    if (context.bus && m_bus && context.bus->storedName() != m_bus->storedName())
        return false;
    const double f = fractionAt(time);
    // With 5 frames, f = 0.9 gives trunc(4 * 0.9) = 3; the last frame, index 4, comes only at f =
    // 1. The min below keeps a fraction above 1 on that last frame.
    const size_t shown = static_cast<size_t>(std::trunc(double(count - 1) * f));
    const Frame& source = *frames->frameAt(int64_t(std::min(shown, count - 1)));

    // One box around all objects, so that the text moves as a block and keeps its inner layout.
    BoundingBox text;
    for (const LaserObject* object : source.objects())
        text.unite(object->boundingBox());
    const double left = text.valid ? text.min.x : 0.0;
    const double width = text.valid ? text.width() : 0.0;

    // The source frame belongs to the animation and is used again on later calls, so the shift and
    // the crop work on a copy.
    std::unique_ptr<Frame> c = source.plainCopy();
    // At f = 0 the text's left edge stands on the area's right edge; at f = 1 its right edge on
    // the area's left edge.
    const double dx = areaRight - left - f * (width + areaWidth);
    // Example: left = -1000 and width = 2000 give dx = 33767 at f = 0, which puts the left edge on
    // 32767. At f = 1, dx is 33767 - 67535 = -33768, which puts the right edge, 1000, on -32768.
    c->beginBatch();
    for (LaserObject* object : c->objects())
        object->translate(Vector(dx, 0.0, 0.0));
    c->endBatch();
    c->cropToBox(BoundingBox::fromCorners(Vector(areaLeft, areaLeft), Vector(areaRight, areaRight)));
    frame.moveObjectsFrom(*c);
    return true;
}

bool TextClip::isOnBus(const ShowFileItem* bus) const
{
    return m_bus && bus && bus->storedName() == m_bus->storedName();
}

void TextClip::writeData(BlockFile& file) const
{
    TrackItem::writeData(file);
    file.writeInt32(morphType);
    file.writeInt32(morphTransition);
    writeRandomKey(file, randomKey);
    file.writeString(text);
    file.writeString(fontName);
    file.writeBool(laserFont);
    file.writeBool(bold);
    file.writeBool(italic);
    file.writeBool(underline);
    file.writeBool(strike);
    file.writeInt32(align);
    file.writeDouble(height);
    file.writeDouble(spacing);
    // The name only, never the index form.
    file.writeString(m_bus ? m_bus->name() : m_busName);
}

void TextClip::readData(BlockFile& file)
{
    // resolveLinks links only while m_bus is null, so an old pointer left here would keep the name
    // just read from taking effect.
    m_bus = nullptr;
    TrackItem::readData(file);
    morphType = file.readInt32();
    morphTransition = file.readInt32();
    readRandomKey(file, randomKey);
    text = file.readString();
    fontName = file.readString();
    laserFont = file.readBool();
    bold = file.readBool();
    italic = file.readBool();
    underline = file.readBool();
    strike = file.readBool();
    align = file.readInt32();
    height = readDoubleInRange(file, 0.0, MaxHeight, 1.0, "text height");
    spacing = readDoubleInRange(file, MinSpacing, MaxSpacing, 1.0, "character spacing");
    m_busName = file.readString();
}

void TextClip::copyData(const ShowFileItem& other)
{
    const auto* clip = dynamic_cast<const TextClip*>(&other);
    // An item of another class is left alone. Copying a clip onto itself must stop here too, since
    // releaseLink below would let go of the link that is copied after it.
    if (!clip || clip == this)
        return;
    TrackItem::copyData(other);
    morphType = clip->morphType;
    morphTransition = clip->morphTransition;
    randomKey = clip->randomKey;
    text = clip->text;
    fontName = clip->fontName;
    laserFont = clip->laserFont;
    bold = clip->bold;
    italic = clip->italic;
    underline = clip->underline;
    strike = clip->strike;
    align = clip->align;
    height = clip->height;
    spacing = clip->spacing;
    // The old link is released before m_bus is overwritten. A new one is added only when the
    // source holds a live bus; otherwise the copied name waits for resolveLinks.
    releaseLink(m_bus);
    m_busName = clip->m_busName;
    if (clip->m_bus) {
        m_bus = clip->m_bus;
        addLink(m_bus);
    }
}

void TextClip::linkChanged(ShowFileItem* target)
{
    if (target && target == m_bus)
        return;
    changed();
}

void TextClip::linkRemoved(ShowFileItem* target)
{
    if (target && target == m_bus) {
        m_bus = nullptr;
        // The name goes as well, or a later resolveLinks would look for the removed bus again.
        m_busName.clear();
    }
    TrackItem::linkRemoved(target);
}

void TextClip::resolveLinks()
{
    const ShowFileItem* show = enclosingItemOfType(this, TypeId::Show);
    // Outside a show there is nowhere to look, so the name is kept for a later call.
    if (show && !m_bus) {
        WriteLocker lock(this);
        const ShowFileItem* folder = show->firstChildOfType(TypeId::ProjectionBusses);
        NamedLink::link(*this, m_bus, folder, m_busName);
        changed();
    }
    TrackItem::resolveLinks();
}

void TextClip::unresolveLinks()
{
    WriteLocker lock(this);
    NamedLink::unresolve(*this, m_bus, m_busName, NamedLink::Stored::Name);
    TrackItem::unresolveLinks();
}

bool TextClip::acceptsChild(int typeId) const
{
    return static_cast<uint32_t>(typeId) == TypeId::Sequence;
}

int TextClip::typeId() const
{
    return kTypeId;
}

} // namespace KX
