/*
 * Rebuilds a frame's child list with extra copies of its laser objects. Apply takes the children
 * out, builds the new order in a separate vector and puts that back into the emptied frame. One
 * branch repeats the whole sequence, the other repeats object by object, and both draw on a
 * CopyBudget that starts with the originals already counted. Originals are moved and never copied,
 * so they survive even when the budget is spent.
 */
#include "engine/effects/kinds/multiplyeffect.h"

#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/kinds/frameobjects.h"
#include "engine/effects/kinds/objectbudget.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace KX {

const char* const MultiplyEffect::parameterName = "Multiplication";

const ParameterDescriptor& MultiplyEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 10, 2, 2, false, "");
    return d;
}

MultiplyEffect::MultiplyEffect() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

MultiplyEffect::~MultiplyEffect() = default;

void MultiplyEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    file.writeBool(m_eachObject);
}

void MultiplyEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    // Blocks below version 3 hold no flag; reading one anyway would consume a byte that belongs to
    // whatever follows.
    m_eachObject = file.blockVersion() >= 3 ? file.readBool() : false;
}

void MultiplyEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    if (const auto* source = dynamic_cast<const MultiplyEffect*>(&other))
        m_eachObject = source->m_eachObject;
}

bool MultiplyEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int MultiplyEffect::typeId() const
{
    return kTypeId;
}

bool MultiplyEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                           const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    const double progress = fractionAt(time);
    const bool fanned = parameter->isFannedPerObject();

    std::vector<std::unique_ptr<ShowFileItem>> result;
    if (!fanned && !m_eachObject) {
        // Values round to the nearest integer with ties to even: 2.4 and 2.5 both give 2, while
        // 3.5 gives 4.
        const int64_t n = copyCountOf(valueFor(*parameter, context, 0, 0, progress));
        // Tested before the children are taken out, so a count of one leaves the frame untouched.
        if (n == 1)
            return true;
        FrameChangeHold hold(frame);
        std::vector<std::unique_ptr<ShowFileItem>> originals = takeAllChildren(frame);
        // The children are already out of the frame and are destroyed with the vector on return,
        // which leaves the frame empty.
        if (n < 1)
            return true;
        // Plain copies (no layer links), so render threads under the read lock may make them.
        CopyBudget budget(originals.size(), nodeCountOf(originals));
        // Starts at 1 because the originals are the first round. With A B and n = 3 this adds A B
        // A B, and the originals go in front later.
        for (int64_t round = 1; round < n && !budget.spent(); ++round) {
            for (const std::unique_ptr<ShowFileItem>& item : originals) {
                const LaserObject* object = laserObject(item.get());
                if (!object)
                    continue;
                // Leaves the inner loop only; the spent() test above then ends the outer one, so
                // no smaller object is copied out of turn.
                if (!budget.take(*object))
                    break;
                result.push_back(object->copy());
            }
        }
        // Done after copying, because the loop reads the originals: once moved from, their
        // pointers are null.
        result.insert(result.begin(), std::make_move_iterator(originals.begin()),
                      std::make_move_iterator(originals.end()));
        appendToEmpty(frame, result);
        return true;
    }

    // Object by object, i counting the objects as they were. Without a fan the count is taken
    // for the first object kept in place and held while the objects before it are removed.
    FrameChangeHold hold(frame);
    std::vector<std::unique_ptr<ShowFileItem>> originals = takeAllChildren(frame);
    CopyBudget budget(originals.size(), nodeCountOf(originals));
    int64_t i = 0;
    int64_t count = 1;
    for (std::unique_ptr<ShowFileItem>& item : originals) {
        LaserObject* object = laserObject(item.get());
        if (!object) {
            result.push_back(std::move(item));
            continue;
        }
        if (fanned || result.empty())
            count = copyCountOf(valueFor(*parameter, context, i, object->layerId(), progress));
        ++i;
        // Drops the object with its pointer left in the old vector. Fanned counts of 2, 0 and 1
        // turn A B C into A A C.
        if (count < 1)
            continue;
        // Moving the unique_ptr hands over ownership without moving the object, so the raw pointer
        // stays valid for the copies below.
        result.push_back(std::move(item));
        // The count is tested first, so a count of 1 asks nothing of the budget. Once the budget
        // is spent, later objects are still kept, each without copies.
        for (int64_t k = 1; k < count && budget.take(*object); ++k)
            result.push_back(object->copy());
    }
    appendToEmpty(frame, result);
    return true;
}

void MultiplyEffect::applyAtProgress(Frame&, double) const {}

void MultiplyEffect::progressChanged(double) const {}

} // namespace KX
