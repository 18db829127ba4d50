/*
 * Replaces a frame's objects by turned copies set around a circle. The apply method works out the
 * count, takes the children out of the frame, builds the copies round by round from those
 * originals and puts the result back. The copyMatrix method gives the place of one round, so all
 * objects of a round move together and keep their arrangement.
 */
#include "engine/effects/kinds/rotatedcopieseffect.h"

#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/kinds/frameobjects.h"
#include "engine/effects/kinds/objectbudget.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace KX {

const char* const RotatedCopiesEffect::parameterName = "Number of Copies";

const ParameterDescriptor& RotatedCopiesEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(1, 20, 1, 20, false, "");
    return d;
}

RotatedCopiesEffect::RotatedCopiesEffect() : AxisTransformEffect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

RotatedCopiesEffect::~RotatedCopiesEffect() = default;

Matrix4 RotatedCopiesEffect::copyMatrix(int64_t k, double n)
{
    // The step uses the real n, not the rounded count, so a fractional n leaves an uneven last
    // gap: n = 2.5 makes three copies at 0, 144 and 288 degrees, with only 72 degrees from the
    // last back to the first.
    const double h = double(k) * 2.0 * 3.14159265358979323846 / n;
    // The turn acts first, about the frame centre, and the shift then carries the turned shape
    // out. With k = 1 and n = 4, h is pi / 2, so the copy is turned by -pi / 2 and lands at
    // (16384, 0, 0).
    return Matrix4::multiply(Matrix4::translation(Vector(16384.0 * std::sin(h), 16384.0 * std::cos(h), 0.0)),
                             Matrix4::rotationZ(-h));
}

int RotatedCopiesEffect::typeId() const
{
    return kTypeId;
}

bool RotatedCopiesEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                                const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    const double n = valueAtProgress(*parameter, context, fractionAt(time));
    // ceil(n) copies; NaN makes none, as a count at or below 0 does.
    int64_t copies = 0;
    // The cap is tested before the cast, because converting a double too large for int64_t,
    // infinity included, is undefined.
    if (n > 0.0)
        copies = n >= double(kMaxCopyCount) ? kMaxCopyCount : static_cast<int64_t>(std::ceil(n));
    FrameChangeHold hold(frame);
    // This vector owns the originals until the method returns, so every round copies from unmoved
    // objects. Children that are not laser objects are not copied and go away with it.
    const std::vector<std::unique_ptr<ShowFileItem>> taken = takeAllChildren(frame);
    std::vector<std::unique_ptr<ShowFileItem>> result;
    // The first round replaces the objects one for one, whatever their size.
    const size_t incoming = nodeCountOf(taken);
    CopyBudget budget(0, 0, std::max(kMaxFrameNodes, incoming));
    for (int64_t k = 0; k < copies && !budget.spent(); ++k) {
        const Matrix4 m = copyMatrix(k, n);
        for (const std::unique_ptr<ShowFileItem>& item : taken) {
            if (const LaserObject* object = laserObject(item.get())) {
                // This break leaves only the current round; it is the spent() test in the outer
                // loop that stops further rounds.
                if (!budget.take(*object))
                    break;
                std::unique_ptr<LaserObject> copy = object->copy();
                copy->transform(m);
                result.push_back(std::move(copy));
            }
        }
    }
    // With a count of zero the result is empty, and the frame ends up without objects.
    appendToEmpty(frame, result);
    return false;
}

void RotatedCopiesEffect::applyAtProgress(Frame&, double) const {}

void RotatedCopiesEffect::progressChanged(double) const {}

} // namespace KX
