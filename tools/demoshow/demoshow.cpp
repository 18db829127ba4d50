// Writes the demo composition the program offers on a fresh home ("Demo Show.kxc"), built with
// the engine's own objects from shapes drawn here, so the file the build places beside the
// program is always one the current reader takes. With --collections it writes the built-in
// default collections instead: the demo's animations as an animation collection and the demo as
// the one pattern of a pattern collection, each in English and German names. With --setups it
// writes the built-in projector setups: one projector on the virtual laser that shows the bus
// "Main", so the demo and a new composition play with beams on a fresh home. With --library it
// writes the built-in fixture library: generic fixture types a lighting user patches at once.
//
//   demoshow <output file>
//   demoshow --collections <folder>
//   demoshow --setups <folder>
//   demoshow --library <folder>

#include "engine/effects/effectstypes.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/effects/parameter.h"
#include "engine/effects/kinds/hueeffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/model/composition/compositionfile.h"
#include "engine/model/composition/newcomposition.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/defaultkeyprovider.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/modeltypes.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/timeline/timelinetypes.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/virtualdeviceprovider.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectortypes.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace T = KX::TypeId;

constexpr int64_t second = 1000000; // microseconds
constexpr int64_t showLength = 30 * second;
constexpr double pi = 3.14159265358979323846;

using Stroke = std::vector<std::pair<double, double>>;

KX::Path* addPath(KX::VectorObject& object, const Stroke& points, uint32_t colour, bool closed)
{
    auto path = std::make_unique<KX::Path>();
    for (const auto& p : points) {
        KX::PathNode node;
        node.x = p.first;
        node.y = p.second;
        node.colourIn = node.colourOut = colour;
        path->appendNode(node);
    }
    if (closed)
        path->setFlags(KX::Path::Closed);
    KX::Path* added = path.get();
    object.appendPath(std::move(path));
    return added;
}

KX::Sequence* addAnimation(KX::Show& show, const char* name)
{
    auto* animation = new KX::Sequence;
    animation->setName(name);
    animation->setAuthor("Vantorel");
    show.firstChildOfType(T::SequenceFolder)->appendChild(animation);
    return animation;
}

KX::Frame* addFrame(KX::Sequence& animation)
{
    auto* frame = new KX::Frame;
    animation.frames()->appendChild(frame);
    return frame;
}

KX::VectorObject* addObject(KX::Frame& frame)
{
    auto* object = new KX::VectorObject;
    frame.appendChild(object);
    return object;
}

// A five-pointed star breathing in and out while it turns a fifth of a round over the frames.
void drawStar(KX::Sequence& animation, int frames)
{
    for (int f = 0; f < frames; ++f) {
        const double phase = double(f) / frames;
        const double outer = 16000.0 + 6000.0 * std::sin(2 * pi * phase);
        const double inner = outer * 0.4;
        Stroke star;
        for (int i = 0; i < 10; ++i) {
            const double a = pi / 2 + i * pi / 5 + phase * 2 * pi / 5;
            const double r = i % 2 == 0 ? outer : inner;
            star.push_back({r * std::cos(a), r * std::sin(a)});
        }
        addPath(*addObject(*addFrame(animation)), star, 0xffffc000u, true);
    }
}

// A sine wave running from left to right, with a circle riding on its crest.
void drawWave(KX::Sequence& animation, int frames)
{
    for (int f = 0; f < frames; ++f) {
        const double phase = 2 * pi * f / frames;
        Stroke wave;
        for (int i = 0; i <= 40; ++i) {
            const double x = -28000.0 + 1400.0 * i;
            wave.push_back({x, 9000.0 * std::sin(phase + i * pi / 10)});
        }
        KX::Frame* frame = addFrame(animation);
        addPath(*addObject(*frame), wave, 0xff00a0ffu, false);
        Stroke circle;
        const double cx = -28000.0 + 56000.0 * f / frames;
        const double cy = 9000.0 * std::sin(phase + (cx + 28000.0) / 1400.0 * pi / 10) + 4000.0;
        for (int i = 0; i < 24; ++i)
            circle.push_back({cx + 3000.0 * std::cos(i * pi / 12), cy + 3000.0 * std::sin(i * pi / 12)});
        addPath(*addObject(*frame), circle, 0xffff3070u, true);
    }
}

// The word in plain stroke letters, each in a box one unit wide and two high (y up), centred
// on the height `middle`.
void drawWord(KX::Frame& frame, uint32_t colour, double middle)
{
    struct Letter
    {
        std::vector<Stroke> strokes;
        bool closedFirst;
    };
    const Letter letters[] = {
        {{{{0, 2}, {0.5, 0}, {1, 2}}}, false},                                   // V
        {{{{0, 0}, {0.5, 2}, {1, 0}}, {{0.25, 1}, {0.75, 1}}}, false},           // A
        {{{{0, 0}, {0, 2}, {1, 0}, {1, 2}}}, false},                             // N
        {{{{0, 2}, {1, 2}}, {{0.5, 2}, {0.5, 0}}}, false},                       // T
        {{{{0, 0}, {1, 0}, {1, 2}, {0, 2}}}, true},                              // O
        {{{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {0, 1}, {1, 0}}}, false},             // R
        {{{{1, 2}, {0, 2}, {0, 0}, {1, 0}}, {{0, 1}, {0.7, 1}}}, false},         // E
        {{{{0, 2}, {0, 0}, {1, 0}}}, false},                                     // L
    };
    const double unit = 3000.0;
    const double advance = 1.5 * unit;
    const double left = -advance * 8 / 2 + 0.25 * unit;
    KX::VectorObject* object = addObject(frame);
    for (size_t i = 0; i < sizeof(letters) / sizeof(letters[0]); ++i) {
        const Letter& letter = letters[i];
        for (size_t k = 0; k < letter.strokes.size(); ++k) {
            Stroke placed;
            for (const auto& p : letter.strokes[k])
                placed.push_back({left + i * advance + p.first * unit, middle + (p.second - 1.0) * unit});
            addPath(*object, placed, colour, k == 0 && letter.closedFirst);
        }
    }
}

KX::Parameter* firstParameter(KX::ShowFileItem& effect)
{
    for (KX::ShowFileItem* child : effect.children())
        if (auto* parameter = dynamic_cast<KX::Parameter*>(child))
            return parameter;
    return nullptr;
}

// A linear run of the effect's parameter from a to b over its span.
template <class E> E* addEffect(KX::Track& track, int64_t start, int64_t end, double a, double b)
{
    auto* effect = new E;
    effect->setStartTime(start);
    effect->setEndTime(end);
    if (KX::Parameter* p = firstParameter(*effect)) {
        p->setStartValue(a);
        p->setEndValue(b);
        p->setWaveform(2); // linear
        p->setSourceKind(2);
    }
    track.appendChild(effect);
    return effect;
}

KX::Clip* addClip(KX::Track& track, int64_t start, int64_t end, KX::Sequence* animation, int frames,
                  KX::ProjectionBus* bus)
{
    auto* clip = new KX::Clip;
    clip->setStartTime(start);
    clip->setEndTime(end);
    clip->setName(animation->name());
    clip->setSequence(animation, 0, frames - 1);
    clip->setReferences({bus});
    track.appendChild(clip);
    return clip;
}

std::unique_ptr<KX::Show> buildDemoShow()
{
    std::unique_ptr<KX::Show> show = KX::newComposition("Demo Show", "Demo Show");
    show->setAuthor("Vantorel");
    auto* busses = static_cast<KX::ProjectionBusses*>(show->firstChildOfType(T::ProjectionBusses));
    // The bus folder the editor gives a new composition: "Main" only.
    busses->deleteChildren(0, busses->childCount());
    const KX::ProjectionBusses fresh;
    busses->assignAll(fresh);
    auto* main = static_cast<KX::ProjectionBus*>(busses->child(0));

    constexpr int starFrames = 24;
    constexpr int waveFrames = 32;
    KX::Sequence* star = addAnimation(*show, "Star");
    drawStar(*star, starFrames);
    KX::Sequence* wave = addAnimation(*show, "Wave");
    drawWave(*wave, waveFrames);

    auto* act = static_cast<KX::Act*>(show->firstChildOfType(T::Act));
    act->endTime = showLength;
    act->loopStart = 0;
    act->loopEnd = showLength;
    act->timeGrid = second / 2;
    act->showGrid = true;
    act->snapToGrid = true;
    act->deleteChildren(0, act->childCount());
    auto* group = new KX::TrackGroup;
    act->appendChild(group);
    KX::Track* tracks[4];
    for (KX::Track*& track : tracks) {
        track = new KX::Track;
        group->appendChild(track);
    }

    // An effect acts on the tracks after it: the title stays as drawn, the shapes change colour
    // and the star turns.
    auto* title = new KX::TextClip;
    title->setStartTime(2 * second);
    title->setEndTime(14 * second);
    title->setName("Title");
    title->text = "VANTOREL";
    title->setBus(main);
    auto* lettering = new KX::Sequence;
    lettering->setName("VANTOREL");
    title->appendChild(lettering);
    // Above the middle and in a light grey: the stage preview's beams end at the audience, so a
    // figure crossing the frame's middle sends its sheets of light right past the eye, where the
    // preview draws them brightest, and eight white letters added up there turned the stage white.
    drawWord(*addFrame(*lettering), 0xffa0a0a0u, 12000.0);
    tracks[0]->appendChild(title);

    addEffect<KX::HueEffect>(*tracks[1], 0, showLength, 0.0, 360.0)->setName("Colour Cycle");
    addEffect<KX::RotateEffect>(*tracks[2], 0, 20 * second, 0.0, 720.0)->setName("Spin");
    addClip(*tracks[3], 0, 20 * second, star, starFrames, main);
    addClip(*tracks[3], 20 * second, showLength, wave, waveFrames, main);

    // A file holds its links as names.
    show->unresolveLinks();
    return show;
}

} // namespace

namespace {

int writeItem(const KX::ShowFileItem& item, const std::string& path, const char* magic)
{
    KX::DefaultKeyProvider keys;
    KX::BlockFile file;
    if (file.create(path, magic, &keys) < 0) {
        std::fprintf(stderr, "%s: cannot be created\n", path.c_str());
        return 1;
    }
    item.write(file);
    if (file.close() != 0) {
        std::fprintf(stderr, "%s: write failed\n", path.c_str());
        return 1;
    }
    return 0;
}

int writeCollections(const std::string& folder)
{
    const struct
    {
        const char* suffix;
        const char* animations;
        const char* patterns;
        const char* pattern;
    } languages[] = {{"", "Animations", "Patterns", "Demo Pattern"}, {"_de", "Animationen", "Muster", "Demo-Muster"}};
    for (const auto& l : languages) {
        const std::unique_ptr<KX::Show> show = buildDemoShow();
        std::unique_ptr<KX::ShowFileItem> animations(show->firstChildOfType(T::SequenceFolder)->clone());
        animations->setName(l.animations);
        animations->unresolveLinks();
        std::unique_ptr<KX::ShowFileItem> patterns(KX::ShowFileItem::create(T::Patterns));
        patterns->setName(l.patterns);
        KX::ShowFileItem* pattern = show->clone();
        pattern->setName(l.pattern);
        patterns->appendChild(pattern);
        patterns->unresolveLinks();
        if (writeItem(*animations, folder + "/sysdefault" + l.suffix + ".kac", "KXAC") != 0 ||
            writeItem(*patterns, folder + "/sysdefault" + l.suffix + ".kpc", "KXPC") != 0)
            return 1;
    }
    return 0;
}

int writeSetups(const std::string& folder)
{
    const struct
    {
        const char* suffix;
        const char* projector;
    } languages[] = {{"", "Projector 1"}, {"_de", "Projektor 1"}};
    for (const auto& l : languages) {
        std::unique_ptr<KX::ShowFileItem> setup(KX::ShowFileItem::create(T::Projectors));
        setup->setName("Projectors");
        auto* projector = static_cast<KX::Projector*>(KX::ShowFileItem::create(T::Projector));
        projector->setName(l.projector);
        projector->setDeviceName(KX::DefaultVirtualLaserName);
        setup->appendChild(projector);
        if (KX::ShowFileItem* previews = projector->previews())
            previews->appendNewChild(T::PreviewProjector);
        // As the mapping window makes a projector: the test frames' target, and here also the bus
        // every new composition has.
        for (const char* bus : {"Test Frames", "Main"}) {
            KX::ShowFileItem* region = KX::ShowFileItem::create(T::ProjectionRegion);
            region->setName(bus);
            projector->mappings()->appendChild(region);
        }
        setup->unresolveLinks();
        if (writeItem(*setup, folder + "/sysdefault" + l.suffix + ".kxpm", "KXPM") != 0)
            return 1;
    }
    return 0;
}

// One attribute: its kind, its coarse channel and, for 16-bit control, its fine channel.
struct AttributeSpec
{
    const char* kind;
    int coarse;
    int fine;
    double defaultValue;
};

int writeLibrary(const std::string& folder)
{
    struct Personality
    {
        const char* name;
        std::vector<AttributeSpec> attributes;
    };
    // Kinds are the fixture editor's standard ones; channels are those of common generic
    // fixtures. Definitions in name order, as the library files them.
    const struct
    {
        const char* type;
        std::vector<Personality> personalities;
    } types[] = {
        {"CMY Wash",
         {{"Default",
           {{"Dimmer", 1, 0, 0.0}, {"Shutter", 2, 0, 1.0}, {"Cyan", 3, 0, 0.0}, {"Magenta", 4, 0, 0.0},
            {"Yellow", 5, 0, 0.0}}}}},
        {"Dimmer", {{"Default", {{"Dimmer", 1, 0, 0.0}}}}},
        {"Fog Machine", {{"Default", {{"Fog", 1, 0, 0.0}}}}},
        {"Moving Head",
         {{"8-bit",
           {{"Pan", 1, 0, 0.5}, {"Tilt", 2, 0, 0.5}, {"Dimmer", 3, 0, 0.0}, {"Shutter", 4, 0, 1.0},
            {"Color Wheel", 5, 0, 0.0}, {"Gobo Wheel", 6, 0, 0.0}}},
          {"16-bit",
           {{"Pan", 1, 2, 0.5}, {"Tilt", 3, 4, 0.5}, {"Dimmer", 5, 0, 0.0}, {"Shutter", 6, 0, 1.0},
            {"Color Wheel", 7, 0, 0.0}, {"Gobo Wheel", 8, 0, 0.0}, {"Focus", 9, 0, 0.5}}}}},
        {"RGB Par", {{"Default", {{"Red", 1, 0, 0.0}, {"Green", 2, 0, 0.0}, {"Blue", 3, 0, 0.0}}}}},
        {"RGBA Par",
         {{"Default",
           {{"Dimmer", 1, 0, 0.0}, {"Red", 2, 0, 0.0}, {"Green", 3, 0, 0.0}, {"Blue", 4, 0, 0.0},
            {"Amber", 5, 0, 0.0}}}}},
        {"RGBW Par",
         {{"Default",
           {{"Dimmer", 1, 0, 0.0}, {"Red", 2, 0, 0.0}, {"Green", 3, 0, 0.0}, {"Blue", 4, 0, 0.0},
            {"White", 5, 0, 0.0}}}}},
        {"Strobe", {{"Default", {{"Dimmer", 1, 0, 0.0}, {"Shutter", 2, 0, 0.0}}}}},
    };
    std::unique_ptr<KX::ShowFileItem> library(KX::ShowFileItem::create(T::Fixtures));
    library->setName("Fixture Library");
    KX::ShowFileItem* generic = KX::ShowFileItem::create(T::Fixtures);
    generic->setName("Generic");
    library->appendChild(generic);
    for (const auto& t : types) {
        KX::ShowFileItem* definition = KX::ShowFileItem::create(T::Fixtures);
        definition->setName(t.type);
        for (const Personality& p : t.personalities) {
            auto* fixture = static_cast<KX::Lighting::Fixture*>(KX::ShowFileItem::create(T::Fixture));
            fixture->setName(p.name);
            fixture->setManufacturer("Generic");
            fixture->setType(t.type);
            for (const AttributeSpec& a : p.attributes) {
                auto* attribute = static_cast<KX::Lighting::Attribute*>(KX::ShowFileItem::create(T::Attribute));
                attribute->setName(a.kind);
                attribute->setChannels(a.coarse, a.fine);
                attribute->setDefaultValue(a.defaultValue);
                fixture->appendChild(attribute);
            }
            definition->appendChild(fixture);
        }
        generic->appendChild(definition);
    }
    return writeItem(*library, folder + "/sysdefault.kdl", "KXFL");
}

} // namespace

int main(int argc, char** argv)
{
    const bool collections = argc == 3 && std::string(argv[1]) == "--collections";
    const bool setups = argc == 3 && std::string(argv[1]) == "--setups";
    const bool library = argc == 3 && std::string(argv[1]) == "--library";
    if (argc != 2 && !collections && !setups && !library) {
        std::fprintf(stderr, "usage: %s <output file> | --collections <folder> | --setups <folder> | --library <folder>\n",
                     argv[0]);
        return 2;
    }
    // Objects build their standard children through the type table.
    KX::registerModelTypes();
    KX::registerGeometryTypes();
    KX::registerEffectsTypes();
    KX::registerLightingTypes();
    KX::registerTimelineTypes();
    KX::registerEffectKindTypes();
    KX::registerProjectorTypes();
    if (collections)
        return writeCollections(argv[2]);
    if (setups)
        return writeSetups(argv[2]);
    if (library)
        return writeLibrary(argv[2]);
    const std::unique_ptr<KX::Show> show = buildDemoShow();
    KX::DefaultKeyProvider keys;
    std::string error;
    if (KX::CompositionFile::write(*show, argv[1], &keys, error) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
