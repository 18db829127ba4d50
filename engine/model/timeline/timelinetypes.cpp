/*
 * Ties the timeline's item classes to their type ids in a type factory. The list stands once, in
 * the overload that takes a factory; the other one only picks the shared instance.
 */
#include "engine/model/timeline/timelinetypes.h"

#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typefactory.h"

namespace KX {

// Each id is taken from the class itself, so the number is not repeated here. A new timeline class
// needs its own line in this list.
void registerTimelineTypes(TypeFactory& f)
{
    f.registerClass<Act>(Act::kTypeId);
    f.registerClass<TrackGroup>(TrackGroup::kTypeId);
    f.registerClass<Track>(Track::kTypeId);
    f.registerClass<Clip>(Clip::kTypeId);
    f.registerClass<PatternClip>(PatternClip::kTypeId);
    f.registerClass<CueListClip>(CueListClip::kTypeId);
    f.registerClass<CommentClip>(CommentClip::kTypeId);
    f.registerClass<MediaClip>(MediaClip::kTypeId);
    f.registerClass<TextClip>(TextClip::kTypeId);
}

void registerTimelineTypes()
{
    registerTimelineTypes(TypeFactory::instance());
}

} // namespace KX
