// The path commands under a node drag: one move of a node of a 10 000-node path of a vector
// object in the show model (the node and its neighbouring control nodes written at once, the
// model notified), for an anchor and for a control node that mirrors its partner. Aim: a move
// under 16 ms (one frame at 60 Hz), which the overlay's redraw shares.

#include "app/animationeditor/view/pathcommands.h"
#include "app/showtree/showfilemodel.h"
#include "bench/aimreporter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/modeltypes.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QApplication>

#include <cmath>
#include <memory>

namespace {

constexpr int kNodes = 10000;
constexpr double kAimMoveNs = 16e6;

namespace PC = AnimationEditor::PathCommands;

// A ring of cubic pieces: anchor, control, control, anchor, ...
struct Scene
{
    std::unique_ptr<KX::ShowFile> root = std::make_unique<KX::ShowFile>();
    std::unique_ptr<ShowFileModel> model;
    KX::VectorObject* object = nullptr;

    Scene()
    {
        KX::ShowFileItem* show =
            root->firstChildOfType(KX::TypeId::Patterns)->appendNewChild(KX::TypeId::Show);
        KX::ShowFileItem* collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
        if (!collection)
            collection = show->appendNewChild(KX::TypeId::SequenceFolder);
        auto* animation = static_cast<KX::Sequence*>(collection->appendNewChild(KX::TypeId::Sequence));
        auto* frame = new KX::Frame;
        animation->frames()->appendChild(frame);
        object = new KX::VectorObject;
        auto path = std::make_unique<KX::Path>();
        for (int n = 0; n < kNodes; ++n) {
            const double a = 2 * M_PI * n / kNodes;
            KX::PathNode node{20000 * std::cos(a), 20000 * std::sin(a), 0, 0xff00ff00u, 0xff00ff00u};
            if (n % 3 != 0)
                node.flags = KX::PathNode::Handle;
            path->appendNode(node);
        }
        path->setFlags(KX::Path::Closed);
        object->appendPath(std::move(path));
        frame->appendChild(object);
        model = std::make_unique<ShowFileModel>(root.get());
    }
    ~Scene()
    {
        root.reset();
        model.reset();
    }

    PC::Context context() const
    {
        PC::Context c;
        c.model = model.get();
        c.object = object;
        return c;
    }
};

void moveNodes(benchmark::State& state, int node)
{
    Scene scene;
    const PC::Context c = scene.context();
    double step = 1;
    for (auto _ : state) {
        PC::moveNode(c, 0, node, KX::Vector(step, -step, 0), false);
        step = -step;
    }
}

void BM_MoveAnchor(benchmark::State& state)
{
    moveNodes(state, kNodes / 2 - (kNodes / 2) % 3);
}
BENCHMARK(BM_MoveAnchor)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_MoveControl(benchmark::State& state)
{
    moveNodes(state, kNodes / 2 - (kNodes / 2) % 3 + 1);
}
BENCHMARK(BM_MoveControl)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KX::registerModelTypes();
    KX::registerGeometryTypes();
    benchmark::Initialize(&argc, argv);
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, "BM_MoveAnchor", "move of an anchor, 10 000-node path", kAimMoveNs, 1e3, "us");
    summary(reporter, "BM_MoveControl", "move of a mirrored control node, 10 000-node path", kAimMoveNs, 1e3,
            "us");
    return 0;
}
