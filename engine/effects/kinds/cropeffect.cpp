/*
 * Cuts a frame's vector objects to a box computed from one value and four side flags. apply reads
 * the value, takes all children out of the frame and puts back the cut pieces, while keptBox turns
 * the value into the box. The flags travel through writeData, readData and copyData, which have to
 * cover the same four fields.
 */
#include "engine/effects/kinds/cropeffect.h"

#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/kinds/frameobjects.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include <cmath>
#include <memory>
#include <vector>

namespace KX {

namespace {

// Both limits lie 0.1 outside -32768..32767, so a coordinate on the very edge of that range is
// still inside on a side that is not cropped.
constexpr double kLow = -32768.1;
constexpr double kHigh = 32767.1;
constexpr double kFullCrop = 65535.0;

} // namespace

const char* const CropEffect::parameterName = "Crop Value";

const ParameterDescriptor& CropEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 65535, 0, 65535, false, "");
    return d;
}

CropEffect::CropEffect() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

CropEffect::~CropEffect() = default;

// Two opposite sides share the value, one side alone takes it all: with 10000, left and right
// together give x from -27768.1 to 27767.1, while left alone moves low.x to -22768.1.
BoundingBox CropEffect::keptBox(double e) const
{
    Vector low(kLow, kLow, -100000.0);
    Vector high(kHigh, kHigh, -100000.0);
    if (m_cropLeft && m_cropRight) {
        low.x = e / 2 + kLow;
        high.x = kHigh - e / 2;
    } else if (m_cropRight) {
        high.x = kHigh - e;
    } else if (m_cropLeft) {
        low.x = e + kLow;
    }
    if (m_cropTop && m_cropBottom) {
        low.y = e / 2 + kLow;
        high.y = kHigh - e / 2;
    } else if (m_cropTop) {
        high.y = kHigh - e;
    } else if (m_cropBottom) {
        low.y = e + kLow;
    }
    return BoundingBox::fromCorners(low, high);
}

void CropEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    file.writeBool(m_cropLeft);
    file.writeBool(m_cropRight);
    file.writeBool(m_cropTop);
    file.writeBool(m_cropBottom);
}

void CropEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    m_cropLeft = file.readBool();
    m_cropRight = file.readBool();
    m_cropTop = file.readBool();
    m_cropBottom = file.readBool();
}

void CropEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    if (const auto* source = dynamic_cast<const CropEffect*>(&other)) {
        m_cropTop = source->m_cropTop;
        m_cropBottom = source->m_cropBottom;
        m_cropLeft = source->m_cropLeft;
        m_cropRight = source->m_cropRight;
    }
}

bool CropEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int CropEffect::typeId() const
{
    return kTypeId;
}

bool CropEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                       const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    // The crop follows neither fan: one value for the whole frame.
    const double v = valueAtProgress(*parameter, context, fractionAt(time));
    // Stored before the early exits, so lastValue also shows a 0 or a NaN.
    m_lastValue.store(v, std::memory_order_relaxed);
    // A NaN (only a damaged file yields one) crops nothing either.
    if (v == 0.0 || std::isnan(v))
        return false;
    // Declared first and so destroyed last: the frame reports after the pieces are in and the old
    // objects are freed, on the early return below too.
    FrameChangeHold hold(frame);
    std::vector<std::unique_ptr<ShowFileItem>> taken = takeAllChildren(frame);
    // With left and right cropped, keptBox would still leave a strip 0.2 wide here (-0.6 to -0.4),
    // so the full value is caught by itself. The frame is already empty, and the taken objects die
    // with the vector.
    if (v == kFullCrop)
        return false;
    const BoundingBox box = keptBox(v);
    std::vector<std::unique_ptr<ShowFileItem>> kept;
    for (const std::unique_ptr<ShowFileItem>& item : taken) {
        if (const auto* object = dynamic_cast<const VectorObject*>(item.get())) {
            if (std::unique_ptr<VectorObject> part = object->cropped(box, false))
                kept.push_back(std::move(part));
        }
    }
    appendToEmpty(frame, kept);
    return false;
}

void CropEffect::applyAtProgress(Frame&, double) const {}

void CropEffect::progressChanged(double) const {}

} // namespace KX
