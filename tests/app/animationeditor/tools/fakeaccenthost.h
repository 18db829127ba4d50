/*
 * Plays the host and its view, style, selection and selection-change roles in one object, so a
 * tool can be driven without an editor window. The mouse, press and key helpers turn plain numbers
 * into Qt events for the tool, which calls back into the host; the host changes its frame or notes
 * the call in public fields that a test can read. A selection change opens with clones of the
 * frame's children and ends in a commit or a revert, so beginSelectionChange must come before
 * either.
 */
#pragma once

// A tool host with a frame, a layer, a scene and a selection change, which records the undo
// steps and colour choices a tool makes.

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/tool.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPointF>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace AccentToolsTest {

using namespace AnimationEditor;

// A replace step as it was asked for. The host does not put the new item in the frame, so item
// still points at the old object, which this struct does not own, while by owns the new one.
struct Replacement
{
    KX::ShowFileItem* item;
    std::unique_ptr<KX::ShowFileItem> by;
    QString text;
};

// A new vector object "Line" on the layer with one open path through the points (x, y).
inline KX::VectorObject* vectorObject(const std::vector<QPointF>& points, KX::Layer* layer,
                                      uint32_t colour = 0xffffffffu)
{
    // The result belongs to the caller until it is handed to a parent, as addObject does with the
    // frame.
    auto* object = new KX::VectorObject;
    object->setName("Line");
    object->setLayer(layer);
    auto* path = new KX::Path;
    object->appendChild(path);
    for (const QPointF& p : points) {
        KX::PathNode n;
        n.x = p.x();
        n.y = p.y();
        n.colourIn = n.colourOut = colour;
        path->appendNode(n);
    }
    return object;
}

class FakeHost : public ToolHost,
                 public ToolView,
                 public ToolStyle,
                 public ToolSelection,
                 public SelectionChange
{
  public:
    FakeHost() : frame(std::make_unique<KX::Frame>()), layer(std::make_unique<KX::Layer>())
    {
        scene.setSceneRect(-32768, -32768, 65536, 65536);
    }
    ~FakeHost() override
    {
        // Overlays refer to the frame's objects.
        scene.clear();
        // The clones are owned here through raw pointers; the entries in changes are the frame's
        // own children and must not be deleted.
        for (KX::ShowFileItem* s : snapshots)
            delete s;
    }

    KX::Frame* currentFrame() const override { return hasFrame ? frame.get() : nullptr; }
    KX::Layer* currentLayer() const override { return hasLayer ? layer.get() : nullptr; }
    const KX::Matrix4& inverseViewMatrix() const override { return inverse; }
    const KX::Matrix4& viewMatrix() const override { return toScene; }
    double drawingDepth() const override { return depth; }
    uint32_t pathColor() const override { return 0xff00ff00u; }
    uint32_t accentColor() const override { return accent; }
    double accentIntensity() const override { return intensity; }
    QGraphicsScene* drawingScene() const override { return const_cast<QGraphicsScene*>(&scene); }
    void setStatusText(const QString& text) override { status = text; }
    void clearSelection() override { ++selectionClears; }
    void layerDisabledMessage() override { status = QStringLiteral("Can't draw on disabled Layer."); }
    void startDrawing() override { drawing = true; }
    void endDrawing() override { drawing = false; }
    void clipToDrawingArea(KX::VectorObject* object) override
    {
        // Stand-in for the area: paths wholly right of x = 30000 are cut away.
        for (KX::Path* p : object->paths()) {
            // The comparison is strict and looks at the left edge alone: a path from x = 29000 to
            // 31000 stays whole, one from 30001 to 31000 is deleted. A path without nodes is left
            // alone.
            if (p->nodeCount() > 0 && p->boundingBox().min.x > 30000)
                delete object->takeChild(p);
        }
    }
    // Carries an edit out at once instead of keeping an undo stack. Each kind has to settle who
    // owns the record's items: the frame takes inserted and pasted ones, replacements keeps the
    // new item, and a change record is discarded.
    void pushEdit(EditRecord edit) override
    {
        undoTexts.push_back(edit.text);
        switch (edit.kind) {
        case EditRecord::Kind::Insert:
            edit.frame->appendChild(edit.ownedItem());
            break;
        case EditRecord::Kind::Change:
            // Path continuation belongs to the drawing tools; these tools never ask for it.
            edit.discard();
            break;
        case EditRecord::Kind::Replace:
            replacements.push_back({edit.item, std::unique_ptr<KX::ShowFileItem>(edit.ownedItem()), edit.text});
            break;
        case EditRecord::Kind::Paste:
            pastedBatches.push_back(edit.owned.size());
            for (KX::ShowFileItem* o : edit.owned)
                edit.frame->appendChild(o);
            break;
        }
    }
    void zoomToArea(const QPointF&, const QPointF&) override {}
    void requestSelectTool() override { ++selectRequests; }
    KX::Path* findPathEndAt(const KX::Vector&, bool&, const KX::Path*) const override { return nullptr; }
    void connectPathEnds(const KX::Vector&, KX::Path*, bool&, const QString&) override {}
    void endUndoMacro() override {}
    ToolView& view() override { return *this; }
    ToolStyle& style() override { return *this; }
    ToolSelection& selection() override { return *this; }
    SelectionChange& selectionChange() override { return *this; }

    void setAccentIntensity(double v) override { intensity = v; }
    void setEditAccentColor(bool a) override { editAccent = a; }
    bool distributeAccents() const override { return distribute; }
    void pickColor(uint32_t argb) override { picked.push_back(argb); }
    bool backgroundColorAt(const QPointF& p, uint32_t& argb) const override
    {
        if (!hasBackground)
            return false;
        // Two colours split at x = 0, so the answer shows which side was asked for: x = -1 gives
        // 0xff102030 and x = 0 gives 0xff405060.
        argb = p.x() < 0 ? 0xff102030u : 0xff405060u;
        return true;
    }
    Node snapToGrid(double x, double y) const override
    {
        // A step of 1 or less means no grid, which also keeps the default 0 out of the division
        // below. With a grid of 100, x = 149 snaps to 100 and x = 150 to 200; std::round takes
        // halves away from zero, so -150 goes to -200.
        if (grid <= 1)
            return Node(x, y);
        return Node(std::round(x / grid) * grid, std::round(y / grid) * grid);
    }
    QPointF cursorScenePosition() const override { return cursor; }
    void beginSelectionChange(bool splitAtArea) override
    {
        splitRequested = splitAtArea;
        changes.clear();
        // Clones from the previous change live until here, because neither commit nor revert frees
        // them.
        for (KX::ShowFileItem* s : snapshots)
            delete s;
        snapshots.clear();
        // Every child of the frame is taken, selected or not, and the split request is merely
        // noted. Both lists are filled in step, so changes[i] and snapshots[i] belong together.
        for (KX::ShowFileItem* child : frame->children()) {
            changes.push_back(child);
            snapshots.push_back(child->clone());
        }
    }
    const std::vector<KX::ShowFileItem*>& changeObjects() const override { return changes; }
    const std::vector<KX::ShowFileItem*>& changeSnapshots() const override { return snapshots; }
    void commitSelectionChange(const QString& text) override
    {
        undoTexts.push_back(text);
        // Emptying the list ends the change: a revert after this restores nothing, though it still
        // counts in reverts.
        changes.clear();
    }
    void revertSelectionChange() override
    {
        // The old state is copied into the live objects, so pointers to them stay good. Objects
        // added to the frame since the begin are not removed.
        for (size_t i = 0; i < changes.size(); ++i)
            changes[i]->assignAll(*snapshots[i]);
        ++reverts;
        changes.clear();
    }

    // A vector object on the host's layer in its frame, with one path through the points.
    KX::VectorObject* addObject(const std::vector<QPointF>& points, uint32_t colour = 0xffffffffu)
    {
        KX::VectorObject* object = vectorObject(points, layer.get(), colour);
        frame->appendChild(object);
        return object;
    }
    // The object's overlay in the scene.
    PathObject* addOverlay(KX::VectorObject* object)
    {
        auto* overlay = new PathObject(object, false);
        overlay->updateFromModel(toScene);
        scene.addItem(overlay);
        return overlay;
    }

    std::unique_ptr<KX::Frame> frame;
    std::unique_ptr<KX::Layer> layer;
    bool hasFrame = true, hasLayer = true;
    // The two matrices are independent fields; a test that changes one has to set the other to
    // match.
    KX::Matrix4 inverse, toScene;
    QGraphicsScene scene;
    double depth = 0;
    uint32_t accent = 0xffff0000u;
    double intensity = 0;
    bool drawing = false;
    bool editAccent = false, distribute = false, hasBackground = false, splitRequested = false;
    double grid = 0;
    QPointF cursor;
    QString status;
    std::vector<QString> undoTexts;
    std::vector<Replacement> replacements;
    std::vector<uint32_t> picked;
    std::vector<size_t> pastedBatches;
    std::vector<KX::ShowFileItem*> changes, snapshots;
    int selectRequests = 0, selectionClears = 0, reverts = 0;
};

// Sends one mouse event to the tool. The screen point (-1, -1) means "not given" and is replaced
// by a tenth of the scene position, so scene (250, 40) becomes pixel (25, 4). Any type other than
// press or move goes out as a release.
inline void mouse(Tool& tool, QEvent::Type type, double x, double y, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier, QPoint screen = QPoint(-1, -1))
{
    QGraphicsSceneMouseEvent e(type);
    // Qt reports no button on a move, so the button argument is ignored for that type.
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    e.setModifiers(mods);
    e.setScenePos(QPointF(x, y));
    e.setScreenPos(screen == QPoint(-1, -1) ? QPoint(int(x / 10), int(y / 10)) : screen);
    e.setAccepted(false);
    const Node point(x, y, 0, 0xff000000u);
    if (type == QEvent::GraphicsSceneMousePress)
        tool.mousePressEvent(&e, point);
    else if (type == QEvent::GraphicsSceneMouseMove)
        tool.mouseMoveEvent(&e, point);
    else
        tool.mouseReleaseEvent(&e, point);
}

inline bool press(Tool& tool, double x, double y, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
    e.setButton(button);
    e.setModifiers(mods);
    e.setScenePos(QPointF(x, y));
    e.setScreenPos(QPoint(int(x / 10), int(y / 10)));
    // Qt events start out accepted; without this the result would be true even for a press the
    // tool ignored.
    e.setAccepted(false);
    tool.mousePressEvent(&e, Node(x, y, 0, 0xff000000u));
    return e.isAccepted();
}

inline void key(Tool& tool, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, bool release = false)
{
    QKeyEvent e(release ? QEvent::KeyRelease : QEvent::KeyPress, k, mods);
    if (release)
        tool.keyReleaseEvent(&e);
    else
        tool.keyPressEvent(&e);
}

} // namespace AccentToolsTest
