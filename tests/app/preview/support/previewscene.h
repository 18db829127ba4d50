#pragma once

// The stage of the preview tests and benchmark: a show whose act plays one clip of a one-frame
// animation on the bus "Main" for 10 s, and a projector setup whose projectors map that bus with
// the default region geometry and carry one placement each in their "Previews" folder.

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/previewprojector.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "tests/output/playback/support/playbackscene.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace KXPreviewTest {

struct Stage
{
    KXPlaybackTest::Scene scene;
    std::vector<KX::PreviewProjector*> previews;
};

// One open line from (x0, y) to (x1, y) in one colour.
inline void addLine(KX::Frame& frame, double x0, double x1, double y, uint32_t colour)
{
    KXTimelineTest::addLine(frame, {{x0, y}, {x1, y}}, colour);
}

// A one-node path carrying an accent of the colour and intensity.
inline void addAccent(KX::Frame& frame, double x, double y, uint32_t colour, float intensity)
{
    auto path = std::make_unique<KX::Path>();
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.accentColour = colour;
    n.accentIntensity = intensity;
    path->appendNode(n);
    auto* object = new KX::VectorObject;
    object->appendPath(std::move(path));
    frame.appendChild(object);
}

// A frame a show might carry: a 64-corner closed figure, a wave and a row of accents.
inline void addShowFigures(KX::Frame& frame)
{
    KXTimelineTest::addLine(frame, KXPlaybackTest::polygon(64, 14000.0), 0xff20ff40u)
        ->paths()
        .front()
        ->setFlags(KX::Path::Closed);
    std::vector<std::pair<double, double>> wave;
    for (int i = 0; i <= 48; ++i)
        wave.emplace_back(-24000.0 + 1000.0 * i, -20000.0 + 4000.0 * std::sin(i * 0.4));
    KXTimelineTest::addLine(frame, wave, 0xff3060ffu);
    for (int i = 0; i < 8; ++i)
        addAccent(frame, -21000.0 + 6000.0 * i, 22000.0, 0xffff4020u, 1.0f);
}

// `projectors` projectors whose placements stand side by side (x spread by `spacing` stage
// units), screen on, beams on; the animation's frame is emptied for the caller to fill.
inline Stage buildStage(int projectors, double spacing = 0.0)
{
    Stage stage;
    stage.scene = KXPlaybackTest::buildScene(projectors, 4, nullptr);
    stage.scene.frame->clearChildren();
    for (int i = 0; i < projectors; ++i) {
        KX::Projector* p = stage.scene.projectors[size_t(i)];
        // One region "Main" with the identity geometry.
        p->mappings()->clearChildren();
        auto* region = new KX::ProjectionRegion;
        region->setName("Main");
        p->mappings()->appendChild(region);
        auto* preview = new KX::PreviewProjector;
        preview->showScreen = true;
        preview->showBeams = true;
        preview->position.x = (i - (projectors - 1) / 2.0) * spacing;
        preview->target.x = preview->position.x;
        p->previews()->appendChild(preview);
        stage.previews.push_back(preview);
    }
    return stage;
}

// The stage as a document holds it: its setup and show move under `root`, beams level.
inline void moveIntoShowFile(Stage& stage, KX::ShowFile& root)
{
    KX::ShowFileItem* setup = root.firstChildOfType(KX::TypeId::Projectors);
    setup->clearChildren();
    while (stage.scene.setup->childCount() > 0)
        setup->appendChild(stage.scene.setup->takeChildAt(0));
    root.firstChildOfType(KX::TypeId::Patterns)->appendChild(stage.scene.show.release());
    for (KX::PreviewProjector* p : stage.previews)
        p->target.y = 0.0;
}

}  // namespace KXPreviewTest
