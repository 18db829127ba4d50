#pragma once

#include "engine/model/timeline/trackitem.h"

#include <cstdint>
#include <string>

namespace KX {

class LaserObject;
class Parameter;
struct ParameterDescriptor;

// Abstract base of every effect kind: a track item that, while the play position lies in its
// span, changes the objects of the frame the clips beneath it have drawn (and, for one kind,
// the lighting state of the same moment). Its children are its parameters, which the kinds
// find by position.
//
// The timeline reaches an effect through the track-item operations; each forwards to the
// effect's own: render to apply, lightingPresetAt to applyToLighting, isOnBus to appliesToBus.
//
// apply and applyToLighting run on projector threads and the user-interface thread at once,
// under the show tree's read lock. They only read the effect and its parameters and change only
// the frame or preset handed in; whatever a call computes (values, matrices, colour functors)
// lives on its own stack.
class Effect : public TrackItem
{
  public:
    Effect(int version, bool propagate);
    ~Effect() override;

    // --- Effect operations ---
    // Changes the objects of the frame for the time; true when the kind did its work. The base
    // passes the progress to the two hooks and answers false; every kind overrides it.
    virtual bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
                       const RenderContext& context) const;
    // Changes a lighting preset computed for the same time; true when it changed something.
    // The base: false.
    virtual bool applyToLighting(Lighting::Preset& preset, const int64_t& time,
                                 const RenderSettings& settings, const RenderContext& context) const;
    // An effect applies to whatever projection bus is being rendered: true.
    virtual bool appliesToBus(const ShowFileItem* bus) const;
    // Every effect may change the objects the tracks after it drew.
    bool changesFrameObjects() const override { return true; }
    // The span's ends, as the track item sets them (each reports a change).
    void setStart(const int64_t& time) { setStartTime(time); }
    void setEnd(const int64_t& time) { setEndTime(time); }
    // Hook of the base's apply; the kinds of this system leave it empty.
    virtual void applyAtProgress(Frame& frame, double progress) const = 0;
    // The progress at the time (fractionAt), handed to progressChanged before it is returned.
    virtual double progressAt(const int64_t& time) const;
    // Hook of progressAt; the kinds of this system leave it empty.
    virtual void progressChanged(double progress) const = 0;

    // --- Track-item operations ---
    bool render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                const RenderContext& context) const final;
    bool lightingPresetAt(Lighting::Preset& preset, const int64_t& time, const RenderSettings& settings,
                          const RenderContext& context) const final;
    bool isOnBus(const ShowFileItem* bus) const final;

    // --- Item operations ---
    // Drops children of types the kind does not accept (they may come from a file).
    void postLoad() override;

    // The parameter at that child position; null when the child there is none.
    const Parameter* parameterAt(unsigned index) const;
    Parameter* parameterAt(unsigned index);

    // The value of a parameter for object `objectIndex` (on layer `layerId`) at the progress:
    // the position shifted by the parameter's fan, then evaluated. An invalid position gives 0.
    static double valueFor(const Parameter& parameter, const RenderContext& context, int64_t objectIndex,
                           int64_t layerId, double progress);
    // The value at the progress itself, without the fan (the kinds that never fan).
    static double valueAtProgress(const Parameter& parameter, const RenderContext& context, double progress);
    // The laser object of a frame child; null for children of other classes.
    static LaserObject* laserObject(ShowFileItem* child);

  protected:
    // A new parameter with the kind's descriptor and name, appended as the next child.
    Parameter* addParameter(const ParameterDescriptor& descriptor, const std::string& name);
    // Stores an own field under the tree's write lock, then reports the change.
    template <class T> void setField(T& field, const T& value)
    {
        {
            WriteLocker lock(this);
            field = value;
        }
        changed();
    }
};

} // namespace KX
