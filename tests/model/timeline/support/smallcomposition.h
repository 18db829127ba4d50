#pragma once

// The small composition of the timeline tests and benchmark, in a workspace root:
//
//   show "Demo": animation "Square" (2 frames: a white line and a coloured square each),
//   pattern "Blink" (its own animation "Dot" and an act [0, 2 s) playing it over [0, 1.5 s)),
//   footage "tone.wav", act [0, 10 s) with "tone.wav" as main audio and one group of
//     track A: clip [0, 2 s) of "Square" frames 0..1, moved from (0, 0) to (10000, 0) and faded
//              from intensity 1 to 0.5 by key frames; pattern clip [2 s, 6 s) of "Blink", looped
//              at its own pace;
//     track B: media clip [0.5 s, 3.5 s) of "tone.wav" from media time 0.25 s; cue-list clip
//              [4 s, 10 s) of "Wash", held at its end;
//   the root's cue list "Wash": "Par 1" Dimmer 0.2 for 1 s, then a 2 s fade to 1.0.

#include "engine/effects/keyframetrack.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/preset.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <memory>
#include <string>

namespace KXTimelineTest {

struct SmallComposition
{
    KX::ShowFile* root = nullptr;
    KX::Show* show = nullptr;
    KX::Act* act = nullptr;
    KX::Track* trackA = nullptr;
    KX::Track* trackB = nullptr;
    KX::Clip* clip = nullptr;
    KX::PatternClip* pattern = nullptr;
    KX::MediaClip* media = nullptr;
    KX::CueListClip* cues = nullptr;
    KX::MediaObject* footage = nullptr;
};

inline KX::VectorObject* addSquare(KX::Frame& frame, double half, uint32_t colour)
{
    KX::VectorObject* square =
        addLine(frame, {{-half, -half}, {half, -half}, {half, half}, {-half, half}}, colour);
    square->paths().front()->setFlags(KX::Path::Closed);
    return square;
}

inline KX::Sequence* addAnimation(KX::ShowFileItem& show, const std::string& name)
{
    auto* animation = new KX::Sequence;
    animation->setName(name);
    show.firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
    return animation;
}

inline KX::Frame* addFrameTo(KX::Sequence& animation)
{
    auto* frame = new KX::Frame;
    animation.frames()->appendChild(frame);
    return frame;
}

inline KX::Track* addTrackTo(KX::ShowFileItem& group)
{
    auto* track = new KX::Track;
    group.appendChild(track);
    return track;
}

// The pointers of a composition found again in a tree of that shape (after reading).
inline SmallComposition findSmallComposition(KX::ShowFile& root)
{
    SmallComposition c;
    c.root = &root;
    c.show = dynamic_cast<KX::Show*>(root.firstChildOfType(KX::TypeId::Patterns)->findChild("Demo"));
    c.act = dynamic_cast<KX::Act*>(c.show->firstChildOfType(KX::TypeId::Act));
    KX::ShowFileItem* group = c.act->child(0);
    c.trackA = dynamic_cast<KX::Track*>(group->child(0));
    c.trackB = dynamic_cast<KX::Track*>(group->child(1));
    c.clip = dynamic_cast<KX::Clip*>(c.trackA->child(0));
    c.pattern = dynamic_cast<KX::PatternClip*>(c.trackA->child(1));
    c.media = dynamic_cast<KX::MediaClip*>(c.trackB->child(0));
    c.cues = dynamic_cast<KX::CueListClip*>(c.trackB->child(1));
    c.footage = dynamic_cast<KX::MediaObject*>(
        c.show->firstChildOfType(KX::TypeId::MediaFolder)->findChild("tone.wav"));
    return c;
}

inline SmallComposition buildSmallComposition(KX::ShowFile& root,
                                              std::shared_ptr<const KX::AudioBuffer> audio)
{
    registerAllTypes();
    auto* show = new KX::Show;
    show->setName("Demo");
    root.firstChildOfType(KX::TypeId::Patterns)->appendChild(show);

    KX::Sequence* square = addAnimation(*show, "Square");
    KX::Frame* f0 = addFrameTo(*square);
    addLine(*f0, {{0, 0}, {1000, 0}});
    addSquare(*f0, 2000, 0xff00ff00u);
    KX::Frame* f1 = addFrameTo(*square);
    addLine(*f1, {{0, 1000}, {1000, 1000}});
    addSquare(*f1, 3000, 0xffff0000u);

    auto* blink = new KX::Show;
    blink->setName("Blink");
    show->firstChildOfType(KX::TypeId::Patterns)->appendChild(blink);
    KX::Sequence* dot = addAnimation(*blink, "Dot");
    addLine(*addFrameTo(*dot), {{-5000, -5000}, {-4000, -5000}}, 0xff0000ffu);
    auto* blinkAct = new KX::Act;
    blinkAct->endTime = 2 * s;
    blink->appendChild(blinkAct);
    auto* blinkGroup = new KX::TrackGroup;
    blinkAct->appendChild(blinkGroup);
    auto* dotClip = addItem<KX::Clip>(*addTrackTo(*blinkGroup), 0, 1500 * ms);
    dotClip->setSequence(dot, 0, 0);

    auto* footage = new KX::MediaObject;
    footage->setName("tone.wav");
    footage->path = "tone.wav";
    footage->kind = KX::MediaObject::Audio;
    show->firstChildOfType(KX::TypeId::MediaFolder)->appendChild(footage);
    footage->setMediaData(std::move(audio));

    KX::ShowFileItem* lists =
        root.firstChildOfType(KX::TypeId::LightingSetup)->firstChildOfType(KX::TypeId::CueLists);
    auto* wash = new KX::Lighting::CueList;
    wash->setName("Wash");
    lists->appendChild(wash);
    auto* low = new KX::Lighting::Cue;
    low->setTiming(0, 1 * s, 0, 1 * s);
    low->ownPreset()->setFixtureValue("Par 1", "Dimmer", 0.2);
    wash->appendChild(low);
    auto* full = new KX::Lighting::Cue;
    full->setTiming(0, 2 * s, 0, 2 * s);
    full->ownPreset()->setFixtureValue("Par 1", "Dimmer", 1.0);
    wash->appendChild(full);

    auto* act = new KX::Act;
    act->endTime = 10 * s;
    show->appendChild(act);
    act->setMediaObject(footage);
    auto* group = new KX::TrackGroup;
    act->appendChild(group);
    KX::Track* a = addTrackTo(*group);
    KX::Track* b = addTrackTo(*group);

    auto* clip = addItem<KX::Clip>(*a, 0, 2 * s);
    clip->setSequence(square, 0, 1);
    KX::KeyFrame from;
    from.position = 0.0;
    KX::KeyFrame to;
    to.position = 1.0;
    to.state.point = KX::Vector(10000, 0);
    to.state.intensity = 0.5;
    KX::KeyFrameTrack motion;
    motion.copySorted({from, to});
    clip->setKeyFrames(motion);

    auto* pattern = addItem<KX::PatternClip>(*a, 2 * s, 6 * s);
    pattern->setPattern(blink);
    pattern->setFitToClip(false);
    pattern->setPlayMode(0);

    auto* media = addItem<KX::MediaClip>(*b, 500 * ms, 3500 * ms);
    media->setMediaObject(footage);
    media->setTimeOffset(250 * ms);

    auto* cues = addItem<KX::CueListClip>(*b, 4 * s, 10 * s);
    cues->setCueList(wash);
    cues->setFitToClip(false);
    cues->setPlayMode(2);

    return findSmallComposition(root);
}

// The footage of the composition: 4 s at 48 kHz, stereo; the left sample of frame k is
// 16 ((k mod 2000) - 1000) and the right one its negation.
inline int16_t toneSample(uint32_t frame, uint32_t channel)
{
    const int v = 16 * (int(frame % 2000) - 1000);
    return static_cast<int16_t>(channel == 0 ? v : -v);
}

inline std::shared_ptr<KX::AudioBuffer> toneBuffer()
{
    const uint32_t frames = 4 * 48000;
    auto audio = std::make_shared<KX::AudioBuffer>(48000, frames, 2);
    for (uint32_t k = 0; k < frames; ++k)
        for (uint32_t c = 0; c < 2; ++c)
            audio->samples()[2 * k + c] = float(toneSample(k, c)) / 32768.0f;
    return audio;
}

} // namespace KXTimelineTest
