// Repaints of the drawing view play back the first paint's strokes: every pixel must be what
// stroking the nodes afresh paints. Checked at two levels: the recording alone over many random
// strokes and pens, and the editor's view over a busy frame (colours, blanked pieces, colour
// changes along curves, accents, a lone node, selected and not, two zooms), first paint against
// repaints and against the pictures the view painted before repaints were played back.

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "tests/app/animationeditor/support/stilleditorhost.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/strokerecording.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/modeltypes.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "tests/support/widgetapplication.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using AnimationEditor::StrokeRecording;

// Counts pixels whose 32-bit values differ at all; there is no tolerance. Unequal sizes give -1,
// so a comparison with 0 fails then too. firstAt receives the first difference, going row by row
// from the top, and keeps its old value when the pictures match.
int differingPixels(const QImage& a, const QImage& b, QPoint* firstAt = nullptr)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Scan lines are read as raw QRgb, so both pictures must share one 32-bit format. The same
        // translucent pixel has other bytes in premultiplied form than in plain ARGB32, which
        // would count as a difference.
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] != q[x]) {
                if (n == 0 && firstAt)
                    *firstAt = QPoint(x, y);
                ++n;
            }
        }
    }
    return n;
}

// Gives a file name under the working directory and makes the folder first, since QImage::save
// does not create missing folders. An existing folder is fine for mkpath.
QString screenshotPath(const QString& name)
{
    QDir dir(QDir::current());
    dir.mkpath(QStringLiteral("animationeditor-screenshots"));
    return dir.filePath(QStringLiteral("animationeditor-screenshots/") + name + QStringLiteral(".png"));
}

// --- The recording alone ------------------------------------------------------------------------

enum class Shape { Wandering, Broken, SingleLines, SingleLinesThenMove, Curved };

// One kind of pen and path for the recording test. Width is in path units and scale turns these
// into pixels, so the painted line is width * scale pixels wide: 200 * 0.013 = 2.6.
struct RecordingCase
{
    const char* name;
    Shape shape;
    double width;
    double scale;
    QRgb colour;
    Qt::PenStyle style;
    bool antialiased;
    // Whether the path is kept as its outline (the rest are kept as the strokes they were).
    bool outlined;
};

// The widths straddle two pixels: 400 * 0.00502 = 2.008 is expected to be kept as an outline,
// while 200 * 0.01 = 2 is not. The other cases with outlined false each depart from the first one
// in a single property: shape, dash style, zero width or antialiasing.
const RecordingCase recordingCases[] = {
    {"wandering, 2.6 px", Shape::Wandering, 200, 0.013, 0xffff0000u, Qt::SolidLine, true, true},
    {"wandering, selected width, just over 2 px", Shape::Wandering, 400, 0.00502, 0xff00ff00u, Qt::SolidLine,
     true, true},
    {"wandering, zoomed in", Shape::Wandering, 200, 0.06, 0xff00ffffu, Qt::SolidLine, true, true},
    {"broken into subpaths, translucent", Shape::Broken, 200, 0.02, 0x50505050u, Qt::SolidLine, true, true},
    {"only single lines", Shape::SingleLines, 200, 0.013, 0xffffff00u, Qt::SolidLine, true, false},
    {"single lines and a last move", Shape::SingleLinesThenMove, 200, 0.013, 0xffffffffu, Qt::SolidLine, true,
     false},
    {"curves", Shape::Curved, 200, 0.013, 0xff0000ffu, Qt::SolidLine, true, false},
    {"dashed", Shape::Wandering, 200, 0.013, 0x50505050u, Qt::DashLine, true, false},
    {"two pixels wide", Shape::Wandering, 200, 0.01, 0xffff0000u, Qt::SolidLine, true, false},
    {"cosmetic", Shape::Wandering, 0, 0.013, 0xffff0000u, Qt::SolidLine, true, false},
    {"not antialiased", Shape::Wandering, 200, 0.013, 0xffff0000u, Qt::SolidLine, false, false},
};

// Builds one path by a random walk from the generator passed in, so a given seed and order of
// calls repeats the same paths. The shape decides where the walk lifts the pen and where it bends.
QPainterPath randomPath(std::mt19937& random, Shape shape)
{
    std::uniform_real_distribution<double> start(-6000, 6000), step(-900, 900), tiny(-0.5, 0.5);
    QPainterPath path;
    QPointF at(start(random), start(random));
    path.moveTo(at);
    // Gives 2 to 30 pieces. Two at least matters for Curved: the curve test below first holds at i
    // = 1, so each such path has at least one curve.
    const int pieces = 2 + int(random() % 29);
    for (int i = 0; i < pieces; ++i) {
        // Broken starts a new subpath for about one piece in four. The single-line shapes start
        // one before each piece but the first, which already follows the opening moveTo, so no two
        // lines are ever joined.
        const bool newSubpath =
            (shape == Shape::Broken && random() % 4 == 0) ||
            ((shape == Shape::SingleLines || shape == Shape::SingleLinesThenMove) && i > 0);
        if (newSubpath) {
            at += QPointF(step(random), step(random));
            path.moveTo(at);
        }
        // Repeated and nearly repeated points: the stroker's joins meet there.
        const unsigned kind = random() % 12;
        // One piece in twelve has no length at all, and another one in twelve moves at most half a
        // unit sideways, which at scale 0.013 is under a hundredth of a pixel.
        const QPointF next = kind == 0   ? at
                             : kind == 1 ? at + QPointF(tiny(random), 0)
                                         : at + QPointF(step(random), step(random));
        if (shape == Shape::Curved && i % 3 == 1)
            path.quadTo(at + QPointF(step(random), step(random)), next);
        else
            path.lineTo(next);
        at = next;
    }
    // Leaves a last subpath that has a start and no line, so the path ends on a move element
    // instead of a line.
    if (shape == Shape::SingleLinesThenMove)
        path.moveTo(at + QPointF(step(random), step(random)));
    return path;
}

// Sets up a painter so that several of them differ in nothing but their image. The fill comes
// before begin, and the clip after the transform because clip rectangles are read in the painter's
// current coordinates.
void startPainter(QPainter& painter, QImage& image, const RecordingCase& c, double clipWidth)
{
    image.fill(Qt::black);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
    // The origin lands in the middle of the 300-pixel image and y points up. At scale 0.013 the
    // path point (1000, 1000) is painted at pixel (163, 137).
    painter.setTransform(QTransform(c.scale, 0, 0, -c.scale, 150, 150));
    // The left edge is fixed and the width moves the right edge. With the test's 20000 to 40000 it
    // lies between x = 0 and x = 20000, so some rounds cut through the image and others leave it
    // whole at the same scale.
    painter.setClipRect(QRectF(-20000, -20000, clipWidth, 40000));
}

// Paints each path three ways under equal painter states: stroked directly, stroked through the
// recording, and played back from it. Both other pictures must equal the direct one, which tells
// an error made while recording from one made in the replay.
TEST(StrokeRecordingTest, KeptStrokesPaintWhatStrokingPaints)
{
    for (const RecordingCase& c : recordingCases) {
        SCOPED_TRACE(c.name);
        // Seeded anew for each case, so adding or reordering cases does not change the paths that
        // another one draws.
        std::mt19937 random(11);
        std::uniform_real_distribution<double> clipWidth(20000, 40000);
        int outlined = 0;
        for (int round = 0; round < 60; ++round) {
            QImage stroked(300, 300, QImage::Format_ARGB32_Premultiplied);
            // The copies share pixels at first; QImage detaches on the fill in startPainter, so
            // each painter ends up with its own picture.
            QImage recorded = stroked, replayed = stroked;
            // Declared after the images, so that a failed ASSERT below, which leaves the function
            // early, destroys the painters before the images they paint on.
            QPainter direct, recording, replaying;
            const double clip = clipWidth(random);
            startPainter(direct, stroked, c, clip);
            startPainter(recording, recorded, c, clip);
            startPainter(replaying, replayed, c, clip);
            StrokeRecording strokes;
            strokes.startRecording();
            for (int k = 0; k < 12; ++k) {
                const QPainterPath path = randomPath(random, c.shape);
                // Strokes 0, 3, 6 and 9 are white and the others take the case's colour, so the
                // replay has to bring back colour changes between strokes. fromRgba keeps the
                // alpha that the translucent cases rely on.
                const QColor colour = QColor::fromRgba(k % 3 ? c.colour : 0xffffffffu);
                const QPen pen(QBrush(colour), c.width, c.style, Qt::SquareCap, Qt::BevelJoin);
                // Asked with the recording painter because the answer can depend on its transform
                // and hints. The count only feeds the check after the rounds; the path is painted
                // whatever the answer.
                if (StrokeRecording::outlineFillsAlike(recording, path, pen))
                    ++outlined;
                direct.strokePath(path, pen);
                strokes.strokePath(recording, path, pen);
            }
            // The recording is closed before it is asked whether it is complete and before it is
            // played back. An incomplete one stops the test here, since its replay would not be
            // worth comparing.
            strokes.stopRecording();
            ASSERT_TRUE(strokes.isComplete());
            strokes.replay(replaying);
            direct.end();
            recording.end();
            replaying.end();
            QPoint at;
            const int recordDiff = differingPixels(stroked, recorded, &at);
            EXPECT_EQ(recordDiff, 0) << "round " << round << ", first at " << at.x() << "," << at.y();
            EXPECT_EQ(differingPixels(stroked, replayed, &at), 0) << "round " << round;
            // The first picture that differs while recording is saved next to the direct one and
            // ends the whole test, later cases included. The two files have fixed names, so going
            // on would overwrite them.
            if (recordDiff != 0) {
                stroked.save(screenshotPath(QStringLiteral("strokerecording-stroked")));
                recorded.save(screenshotPath(QStringLiteral("strokerecording-recorded")));
                return;
            }
        }
        // Each case draws 60 * 12 = 720 paths. For an outlined case one accepted path is enough,
        // which shows that the outline branch was exercised; for the rest not one may be accepted.
        if (c.outlined)
            EXPECT_GT(outlined, 0);
        else
            EXPECT_EQ(outlined, 0);
    }
}

// --- The editor's view ---------------------------------------------------------------------------

// A busy frame: wandering paths in six colours with blanked stretches, some with curves whose
// ends differ in colour, accents here and there, and a lone node.
KX::Frame* busyFrame(KX::Layer* layer)
{
    static const uint32_t colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu,
                                       0xffffff00u, 0xff00ffffu, 0xffffffffu};
    // The fixed seed makes every call build the same frame. The stored reference pictures depend
    // on it, and so does the comparison of two separately built editors below.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> start(-28000, 28000), step(-2500, 2500);
    auto* frame = new KX::Frame;
    for (int i = 0; i < 60; ++i) {
        auto path = std::make_unique<KX::Path>();
        double x = start(random), y = start(random);
        const uint32_t colour = colours[random() % 6];
        const uint32_t other = colours[random() % 6];
        const bool curved = i % 4 == 0;
        for (int n = 0; n < 40; ++n) {
            KX::PathNode node;
            node.x = x;
            node.y = y;
            // Nodes 0, 13, 26 and 39 are black, which blanks the line there. The others switch
            // between the path's two colours every seven nodes: 1 to 6 take the first, 7 to 12 the
            // second.
            node.colourIn = node.colourOut = n % 13 == 0 ? 0xff000000u : (n / 7) % 2 ? other : colour;
            // In every fourth path nodes 1, 4, 7 and so on become handles, so no two neighbours
            // are both handles. Around handle 7 the ends are nodes 6 and 8, which lie in different
            // colour runs; the curve changes colour when the two drawn colours differ.
            if (curved && n % 3 == 1 && n + 1 < 40)
                node.flags |= KX::PathNode::Handle;
            if (i % 5 == 1 && n % 11 == 3) {
                node.accentIntensity = 0.4f;
                node.accentColour = colour;
            }
            path->appendNode(node);
            x = std::clamp(x + step(random), -32000.0, 32000.0);
            y = std::clamp(y + step(random), -32000.0, 32000.0);
        }
        auto* object = new KX::VectorObject;
        object->appendPath(std::move(path));
        frame->appendChild(object);
        object->setLayer(layer);
    }
    // A path of a single node has no segment to stroke, so it covers the node drawn on its own. It
    // is the 61st object of the frame.
    auto lone = std::make_unique<KX::Path>();
    KX::PathNode node;
    node.x = 1000;
    node.y = -2000;
    node.colourIn = node.colourOut = 0xffff00ffu;
    lone->appendNode(node);
    auto* object = new KX::VectorObject;
    object->appendPath(std::move(lone));
    frame->appendChild(object);
    object->setLayer(layer);
    return frame;
}

// A whole editor around one show: the tree with the busy frame, the model over it, the item view
// that owns the path objects' scene, and the drawing view that shows it. Use showFrame first and
// then painted, as painted renders whatever is shown at that moment.
struct Editor
{
    // The model outlives the tree, as in the program.
    std::unique_ptr<ShowFileModel> model;
    std::unique_ptr<KX::ShowFile> root = std::make_unique<KX::ShowFile>();
    // Points into the tree under root once the constructor has appended it, and is not deleted
    // here.
    KX::Frame* frame = nullptr;
    KXTest::StillEditorHost host;
    QWidget window;
    std::unique_ptr<AnimationEditor::AnimationEditorItemView> itemView;
    AnimationEditor::AnimationEditorView view;

    Editor()
    {
        // The local static runs the registrations with the first Editor; the tests build several
        // in one process.
        static const bool registered = [] {
            KX::registerModelTypes();
            KX::registerGeometryTypes();
            return true;
        }();
        (void)registered;
        KX::ShowFileItem* show =
            root->firstChildOfType(KX::TypeId::Patterns)->appendNewChild(KX::TypeId::Show);
        KX::ShowFileItem* collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
        if (!collection)
            collection = show->appendNewChild(KX::TypeId::SequenceFolder);
        auto* animation = static_cast<KX::Sequence*>(collection->appendNewChild(KX::TypeId::Sequence));
        // Takes the layer that the new sequence already has; at least one must exist, as the cast
        // result goes straight into every object.
        frame = busyFrame(static_cast<KX::Layer*>(animation->layers()->child(0)));
        animation->frames()->appendChild(frame);
        model = std::make_unique<ShowFileModel>(root.get());
        host.model = model.get();
        itemView = std::make_unique<AnimationEditor::AnimationEditorItemView>(&window, &host, &window);
        view.setHost(&host);
        itemView->setDrawingView(&view);
        view.setScene(itemView->scene());
        // The qualified name calls QWidget's own resize, whatever the view class declares under
        // that name. The size must stay fixed: it sets the viewport size, and a picture of another
        // size than the reference fails outright.
        view.QWidget::resize(480, 360);
        view.show();
        QCoreApplication::processEvents();
        itemView->setModel(model.get());
        view.setGrid(true, 4096, AnimationEditor::SquareGrid, AnimationEditor::GridLines);
        view.zoomToDrawingArea();
        QCoreApplication::processEvents();
    }
    // The order matters. The item view lets go of the frame while the tree still stands, the
    // drawing view drops the scene before the item view it was taken from is destroyed, and the
    // tree goes before the model.
    ~Editor()
    {
        itemView->setRootIndex(QModelIndex());
        view.setScene(nullptr);
        itemView.reset();
        root.reset();
    }

    // Closes the frame, sets the zoom and then opens the frame again, so that its items come up at
    // the zoom they are painted at. The zoom starts from the drawing area each time, so zoomIns
    // does not add up over calls.
    void showFrame(int zoomIns)
    {
        itemView->setRootIndex(QModelIndex());
        QCoreApplication::processEvents();
        view.zoomToDrawingArea();
        for (int i = 0; i < zoomIns; ++i)
            view.zoomIn();
        itemView->setRootIndex(model->indexOfItem(frame));
        // Every other object selected: the selected draw wider and carry the dashed band.
        const std::vector<AnimationEditor::PathObject*>& items = itemView->pathObjects();
        for (size_t i = 0; i < items.size(); i += 2)
            items[i]->setSelected(true);
        QCoreApplication::processEvents();
    }

    // Paints the view once into a picture of the viewport's size. Source and target are equally
    // large, so nothing is scaled, and the transparent fill gives pixels the view leaves alone a
    // known value.
    QImage painted()
    {
        QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view.render(&painter, QRectF(image.rect()), view.viewport()->rect());
        return image;
    }
};

struct ViewCase
{
    const char* name;
    int zoomIns;
};

// Zoomed out the strokes are one-pixel lines; three steps in, the selected are wider than two
// pixels, six steps in all are.
const ViewCase viewCases[] = {{"whole drawing area", 0},
                              {"zoomed in once", 1},
                              {"zoomed in three times", 3},
                              {"zoomed in six times", 6}};

// Paints an unchanged view three times and wants equal pictures, then holds them against a stored
// one. The second check catches an error that all three paints share. Each zoom gets a new Editor,
// so nothing kept from another zoom takes part.
TEST(StrokeReplayTest, RepaintsShowEveryPixelOfTheFirstPaint)
{
    for (const ViewCase& c : viewCases) {
        SCOPED_TRACE(c.name);
        Editor e;
        e.showFrame(c.zoomIns);
        ASSERT_GT(e.itemView->pathObjects().size(), 60u);
        const QImage first = e.painted();
        const QImage second = e.painted();
        const QImage third = e.painted();
        const QString name = QStringLiteral("strokereplay-zoom%1").arg(c.zoomIns);
        first.save(screenshotPath(name));
        QPoint at;
        EXPECT_EQ(differingPixels(first, second, &at), 0) << "first at " << at.x() << "," << at.y();
        EXPECT_EQ(differingPixels(first, third, &at), 0);
        // The pictures the view painted when every paint stroked the nodes afresh.
        const QImage reference(QStringLiteral(KX_TEST_DATA_DIR "/animationeditor/strokes/") + name +
                               QStringLiteral(".png"));
        // A missing reference counts as a failure, not as a skipped check, and the remaining zooms
        // are still tried.
        if (reference.isNull()) {
            ADD_FAILURE() << "no reference picture " << name.toStdString();
            continue;
        }
        // The paints are premultiplied and the loaded file may have another format, so both sides
        // are converted to ARGB32 before their raw values are compared.
        const QImage firstRgb = first.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(differingPixels(reference.convertToFormat(QImage::Format_ARGB32), firstRgb, &at), 0)
            << "first at " << at.x() << "," << at.y();
        EXPECT_EQ(differingPixels(reference.convertToFormat(QImage::Format_ARGB32),
                                  second.convertToFormat(QImage::Format_ARGB32), &at),
                  0);
    }
}

TEST(StrokeReplayTest, ChangedNodesArePaintedAsTheyAreNow)
{
    // Nodes recoloured, one blanked and one nudged after a paint: the next paint shows them as
    // a view built afresh does, not what it painted before.
    Editor changed;
    changed.showFrame(0);
    (void)changed.painted();
    // Object 3 is a plain path: 3 % 4 leaves it without curves and 3 % 5 without accents, so just
    // the changes below set it apart.
    auto* object = static_cast<KX::VectorObject*>(changed.frame->objects()[3]);
    KX::PathNodeList nodes = object->paths()[0]->nodes();
    nodes[5].colourIn = nodes[5].colourOut = 0xffff8000u;
    nodes[6].colourIn = nodes[6].colourOut = 0xff000000u;
    nodes[9].x += 40;
    // The nodes are changed in a local list and handed back in one call; the same list later goes
    // into the fresh editor.
    object->paths()[0]->setNodeList(nodes);
    // The items are merely asked to repaint; nothing here rebuilds them. What they kept from the
    // paint above must therefore give way to the new nodes.
    for (AnimationEditor::PathObject* item : changed.itemView->pathObjects())
        item->update();
    const QImage after = changed.painted();

    Editor fresh;
    auto* same = static_cast<KX::VectorObject*>(fresh.frame->objects()[3]);
    // Set before showFrame, so this view has not painted the old nodes. Zoom and selection match
    // the changed editor, which leaves the earlier paint as the one difference between them.
    same->paths()[0]->setNodeList(nodes);
    fresh.showFrame(0);
    const QImage expected = fresh.painted();
    QPoint at;
    EXPECT_EQ(differingPixels(expected, after, &at), 0) << "first at " << at.x() << "," << at.y();
}

} // namespace
