/*
 * Trims a drawing to the stretch between two percentages of its length. With the per-object flag
 * set, apply shortens vector objects in place and leaves other kinds alone; otherwise it cuts the
 * frame as one path into a new frame and moves the resulting children over. Both ways take their
 * limits from rangeAt, which evaluates the two parameters at the effect's progress.
 */
#include "engine/effects/kinds/subpatheffect.h"

#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/kinds/frameobjects.h"
#include "engine/effects/kinds/framesubpath.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include <memory>
#include <vector>

namespace KX {

const char* const SubPathEffect::startName = "Start";
const char* const SubPathEffect::endName = "End";

const ParameterDescriptor& SubPathEffect::startDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 100, 0, 0, false, "%");
    return d;
}

const ParameterDescriptor& SubPathEffect::endDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 100, 0, 100, false, "%");
    return d;
}

SubPathEffect::SubPathEffect() : Effect(kClassVersion, true)
{
    // The order matters: rangeAt and apply find the parameters by index, 0 as the start and 1 as
    // the end.
    addParameter(startDescriptor(), startName);
    addParameter(endDescriptor(), endName);
}

SubPathEffect::~SubPathEffect() = default;

std::pair<double, double> SubPathEffect::rangeAt(const int64_t& time, const RenderContext& context,
                                                 int64_t objectIndex, int64_t layerId) const
{
    const Parameter* start = parameterAt(0);
    const Parameter* end = parameterAt(1);
    if (!start || !end)
        return {0.0, 1.0};
    const double p = fractionAt(time);
    // Percentages become fractions here: values of 25 and 75 give (0.25, 0.75).
    return {valueFor(*start, context, objectIndex, layerId, p) * 0.01,
            valueFor(*end, context, objectIndex, layerId, p) * 0.01};
}

void SubPathEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    file.writeBool(m_eachObject);
}

void SubPathEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    // A version 1 block has no such flag, so reading one there would take bytes that do not belong
    // to it.
    m_eachObject = file.blockVersion() >= 2 ? file.readBool() : false;
}

void SubPathEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    if (const auto* source = dynamic_cast<const SubPathEffect*>(&other))
        m_eachObject = source->m_eachObject;
}

bool SubPathEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int SubPathEffect::typeId() const
{
    return kTypeId;
}

bool SubPathEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                          const RenderContext& context) const
{
    // Tested here although rangeAt tests it too: its fallback of (0, 1) could not tell the caller
    // that a parameter is absent.
    const Parameter* start = parameterAt(0);
    const Parameter* end = parameterAt(1);
    if (!start || !end)
        return false;
    if (m_eachObject) {
        // One evaluation serves all objects unless either parameter fans per object; only then is
        // the range worked out again for each vector object.
        const bool fanned = start->isFannedPerObject() || end->isFannedPerObject();
        std::pair<double, double> range = rangeAt(time, context, 0, 0);
        int64_t index = 0;
        for (LaserObject* object : frame.objects()) {
            if (auto* vector = dynamic_cast<VectorObject*>(object)) {
                if (fanned)
                    range = rangeAt(time, context, index, object->layerId());
                // The piece is built apart and then assigned into the object, so the frame keeps
                // its own objects while the loop walks them.
                const std::unique_ptr<VectorObject> piece = vector->subPath(range.first, range.second);
                vector->assignAll(*piece);
            }
            // Objects of other kinds count as well: in the order vector, other, vector, the second
            // vector object is evaluated with index 2.
            ++index;
        }
        return true;
    }
    const std::pair<double, double> range = rangeAt(time, context, 0, 0);
    // The cut is taken while the frame still has its objects; they are gone a few lines below.
    std::unique_ptr<Frame> result = frameSubPath(frame, range.first, range.second);
    FrameChangeHold hold(frame);
    std::vector<std::unique_ptr<ShowFileItem>> pieces = takeAllChildren(*result);
    // The returned list is discarded, which destroys the old objects. The frame must be empty
    // before the pieces go in.
    takeAllChildren(frame);
    appendToEmpty(frame, pieces);
    return true;
}

void SubPathEffect::applyAtProgress(Frame&, double) const {}

void SubPathEffect::progressChanged(double) const {}

} // namespace KX
