/*
 * Edits vector paths in a show by point or node number and records the edits on the model's undo
 * stacks. Commands that take a scene point look up the path nearest to it and hand a changed copy,
 * or the pieces of it, to the model; edits of several steps run inside one undo macro. Node
 * dragging differs: moveNode changes the live path without recording, and joinPathEnds later
 * records the result against a snapshot taken before. The context menu stores a command number in
 * its actions, and runMenuAction turns the chosen one back into a call with the same context and
 * point.
 */
#include "app/animationeditor/view/pathcommands.h"

#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPoint>
#include <QUndoStack>

#include <algorithm>
#include <utility>
#include <vector>

namespace AnimationEditor {
namespace PathCommands {

namespace {

// Carries the layer's model row plus one from buildContextMenu to runMenuAction. An action without
// the property reads as 0, which becomes row -1 and is refused by setLayer.
const char* const LayerNumberProperty = "layerNumber";

// Gives null without a model, without an object, or when the object is of another type. The
// commands go through this test first, so once it yields an object they use context.model without
// testing it again.
KX::VectorObject* vectorObject(const Context& context)
{
    KX::ShowFileItem* item = context.object;
    if (!context.model || !item || uint32_t(item->typeId()) != KX::TypeId::VectorObject)
        return nullptr;
    return static_cast<KX::VectorObject*>(item);
}

// The object's path nearest to the scene point, and the length fraction there; null without one.
KX::Path* nearestPath(const Context& context, const KX::Vector& point, double& fraction)
{
    KX::VectorObject* object = vectorObject(context);
    if (!object)
        return nullptr;
    // The cast to const picks the const search, whose result is const too. The path belongs to an
    // object held here as non-const, so taking the const off again is allowed.
    return const_cast<KX::Path*>(
        static_cast<const KX::VectorObject*>(object)->nearestPath(point, context.viewMatrix, fraction));
}

// The index counts the entries of paths(); a negative or too large one gives null, so a node
// address from a stale overlay is refused rather than read out of range.
KX::Path* pathAt(const Context& context, int pathIndex)
{
    KX::VectorObject* object = vectorObject(context);
    if (!object || pathIndex < 0)
        return nullptr;
    std::vector<KX::Path*> paths = object->paths();
    return size_t(pathIndex) < paths.size() ? paths[size_t(pathIndex)] : nullptr;
}

// The caller owns the copy, and it stays outside the show until it is handed to the model.
KX::Path* pathCopy(const KX::Path& path)
{
    return static_cast<KX::Path*>(path.clone());
}

// Records an edit of a copy of the path nearest to the point; `edit` (copy, fraction) returns
// false when the path refuses it.
template <class Edit>
bool editNearestPathCopy(const Context& context, const KX::Vector& point, const QString& undoText, Edit edit)
{
    double t = 0.0;
    KX::Path* path = nearestPath(context, point, t);
    if (!path)
        return false;
    // The edit works on a copy, so the path in the show is untouched if it is refused; the
    // unique_ptr then frees the copy and nothing reaches the undo stack.
    std::unique_ptr<KX::Path> copy(pathCopy(*path));
    if (!edit(*copy, t))
        return false;
    // Ownership of the copy goes to the model. The calls here pass true when the second item is a
    // new copy, and false when the first is a snapshot and the second is the live item that
    // already holds the new state.
    return context.model->modifyItem(path, copy.release(), true, undoText);
}

// Opens a macro on stack 0 for as long as it lives.
class Macro
{
  public:
    // The macro opens on the stack of the show `item` belongs to (stack 0 without one).
    Macro(ShowFileModel* model, const QString& text, const KX::ShowFileItem* item = nullptr)
        : m_stack(model->undoStack(item ? model->undoStackIndexFor(item) : 0))
    {
        // The stack pointer may be null; the macro then does nothing and the edits inside it still
        // run.
        if (m_stack)
            m_stack->beginMacro(text);
    }
    ~Macro()
    {
        // Runs on every way out of the enclosing block, early returns included, so beginMacro
        // never stays without its endMacro.
        if (m_stack)
            m_stack->endMacro();
    }
    // A copy would call endMacro a second time for one beginMacro.
    Macro(const Macro&) = delete;
    Macro& operator=(const Macro&) = delete;

  private:
    QUndoStack* m_stack;
};

// Takes `item` out of its parent as one removal step.
bool removeFromParent(ShowFileModel* model, KX::ShowFileItem* item)
{
    KX::ShowFileItem* parent = item->parent();
    // The row is read at the moment of removal, as earlier steps may have moved the item. An item
    // without a parent has no row to remove and gives false.
    return parent && model->removeRows(int(item->index()), 1, model->indexOfItem(parent));
}

// Adds the pieces from number `from` on; the caller has used the ones before. The child count is
// read anew for each insertion, so the pieces keep their order behind the existing children. Each
// released pointer is left null in the vector.
void appendPieces(ShowFileModel* model, KX::ShowFileItem* object,
                  std::vector<std::unique_ptr<KX::Path>>& pieces, size_t from, const QString& undoText)
{
    for (size_t i = from; i < pieces.size(); ++i)
        model->insertItem(object, int(object->childCount()), pieces[i].release(), undoText);
}

// A new object with the source's layer (and name, when asked), holding the paths.
std::unique_ptr<KX::VectorObject> objectLike(const KX::VectorObject& source, bool withName)
{
    auto made = std::make_unique<KX::VectorObject>();
    if (withName)
        made->setName(source.name());
    made->setLayer(source.layer());
    return made;
}

// Appends the object to the current frame and makes it the current and only selected item.
void addToFrame(const Context& context, std::unique_ptr<KX::VectorObject> made, const QString& undoText)
{
    // Without the editor's frame the object's own keeps the new object from getting lost.
    KX::ShowFileItem* frame = context.currentFrame ? context.currentFrame : context.object->parent();
    if (!frame)
        return;
    // The object was handed over in this call, so on failure there is nothing left to select and
    // the selection stays as it was.
    if (!context.model->insertItem(frame, int(frame->childCount()), made.release(), undoText))
        return;
    if (!context.selection || frame->childCount() == 0)
        return;
    // The object went in at the end, so the last child is the new one. Its index is asked for only
    // after the insertion, when the row exists.
    const QModelIndex index = context.model->indexOfItem(frame->child(frame->childCount() - 1));
    context.selection->setCurrentIndex(index, QItemSelectionModel::Clear | QItemSelectionModel::Select |
                                                  QItemSelectionModel::Current);
}

// The new 1-based position asked for, or 0 when the dialog was cancelled.
int askIndex(const Context& context, const QString& title, int value, int maximum)
{
    QInputDialog dialog(context.window);
    dialog.setWindowTitle(title);
    dialog.setLabelText(QCoreApplication::translate("AnimationEditor::PathObject", "Index"));
    dialog.setInputMode(QInputDialog::IntInput);
    // The range is set before the value, because the spin box clamps a value to the range it has
    // at that time. As it starts at 1, the 0 returned on cancel can't be mistaken for an answer.
    dialog.setIntRange(1, maximum);
    dialog.setIntStep(1);
    dialog.setIntValue(value);
    if (context.model->prompt()->runDialog(dialog) != QDialog::Accepted)
        return 0;
    return dialog.intValue();
}

// Records an edit of a copy of the object.
template <class Edit> bool modifyObjectCopy(const Context& context, const QString& undoText, Edit edit)
{
    KX::VectorObject* object = vectorObject(context);
    if (!object)
        return false;
    auto* copy = static_cast<KX::VectorObject*>(object->clone());
    edit(*copy);
    // The copy is told of its change before it goes to the model, so it enters the show already up
    // to date.
    copy->changed();
    return context.model->modifyItem(object, copy, true, undoText);
}

// Node removal on a plain list (the rules of removeNode); `closed` may clear.
void removeNodeFrom(KX::PathNodeList& nodes, bool& closed, int i)
{
    // These helpers read the size and `closed` at each call, so an index worked out after an erase
    // fits the shortened list. On an open path a step past the end gives -1, which isControl
    // treats as not a control node.
    auto wrap = [&](int k) { return wrapNodeIndex(int(nodes.size()), closed, k); };
    auto isControl = [&](int k) { return k >= 0 && size_t(k) < nodes.size() && nodes[size_t(k)].isHandle(); };
    auto erase = [&](int k) { nodes.erase(nodes.begin() + k); };
    auto trimControlEnds = [&] {
        while (!nodes.empty() && nodes.front().isHandle())
            nodes.erase(nodes.begin());
        while (!nodes.empty() && nodes.back().isHandle())
            nodes.pop_back();
    };
    // A control node goes alone. If two nodes or fewer remain, the path can't stay closed, and
    // control nodes left at the ends have no anchor beyond them: closed A h1 h2 without h1 becomes
    // open A h2 and is trimmed to A.
    if (nodes[size_t(i)].isHandle()) {
        erase(i);
        if (nodes.size() <= 2) {
            closed = false;
            trimControlEnds();
        }
        return;
    }
    // Counts the control nodes next to the anchor on each side, two at most. These are the ones
    // that end up in a single segment when the anchor goes.
    int before = 0, after = 0;
    if (isControl(wrap(i - 1)))
        before = isControl(wrap(i - 2)) ? 2 : 1;
    if (isControl(wrap(i + 1)))
        after = isControl(wrap(i + 2)) ? 2 : 1;
    // A joined segment holds at most two control nodes: the outer one of each side stays.
    if (before + after > 2) {
        // Drops the control node nearest to the anchor on a side that has two. In A h1 h2 B h3 h4
        // C, removing B erases h3, then h2, then B, and leaves A h1 h4 C.
        if (after == 2) {
            const int k = wrap(i + 1);
            erase(k);
            // On a closed path the neighbour can wrap round to the front, so its erasure moves the
            // anchor itself one place down.
            if (k < i)
                --i;
        }
        if (before == 2) {
            const int k = wrap(i - 1);
            // Looked up again because the counts were taken before the erase above. In closed A h1
            // h2 both sides count the same two control nodes; removing A takes h1, then h2, then
            // A, and the list ends empty.
            if (isControl(k)) {
                erase(k);
                if (k < i)
                    --i;
            }
        }
    }
    erase(i);
    // Only the loss of the first node can leave a control node in front. Closed A h1 h2 B without
    // A is h1 h2 B, and two turns make it B h1 h2, the same loop with an anchor first.
    if (closed && i == 0) {
        // A closed path starts with an anchor; a path of only control nodes cannot, so stop.
        for (size_t turns = nodes.size(); turns > 0 && nodes.front().isHandle(); --turns)
            std::rotate(nodes.begin(), nodes.begin() + 1, nodes.end());
        if (nodes.size() <= 2)
            closed = false;
    } else if (!closed && (i == 0 || size_t(i) == nodes.size())) {
        // After the erase, `i` equals the size exactly when the last node was removed. Open A h1 B
        // without B leaves A h1, and h1 is trimmed because no segment ends behind it.
        trimControlEnds();
    }
}

} // namespace

// Returns -1 when there is no such node: on an empty list, or past the end of an open path.
// Callers must test for it before using the result as an index.
int wrapNodeIndex(int count, bool closed, int index)
{
    if (count <= 0)
        return -1;
    if (index >= 0 && index < count)
        return index;
    if (!closed)
        return -1;
    // The remainder keeps the sign of the index, so negative results need the count added. With 5
    // nodes, 6 gives 1, and -2 gives -2 and then 3.
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

int wrapNodeIndex(const KX::Path& path, int index)
{
    return wrapNodeIndex(static_cast<int>(path.nodeCount()), path.isClosed(), index);
}

bool setPathColorAt(const Context& context, const KX::Vector& point, uint32_t colour)
{
    // The colour goes in at the length fraction found for the point. The edit never refuses, so
    // false means that no path was found or the model did not take the change.
    return editNearestPathCopy(context, point,
                               QCoreApplication::translate("AnimationEditor::PathObject", "Set Path Color"),
                               [colour](KX::Path& copy, double t) {
                                   copy.setColorAt(colour, t);
                                   return true;
                               });
}

bool insertPathNode(const Context& context, const KX::Vector& point)
{
    // insertNodeAt reports a refusal as -1, which is turned into false here so that no undo step
    // is recorded.
    return editNearestPathCopy(context, point,
                               QCoreApplication::translate("AnimationEditor::PathObject", "Insert Path Node"),
                               [](KX::Path& copy, double t) { return copy.insertNodeAt(t) != -1; });
}

bool insertControlNode(const Context& context, const KX::Vector& point)
{
    return editNearestPathCopy(
        context, point, QCoreApplication::translate("AnimationEditor::PathObject", "Insert Control Node"),
        [](KX::Path& copy, double t) { return copy.insertControlNodeAt(t); });
}

bool reversePath(const Context& context, const KX::Vector& point)
{
    return editNearestPathCopy(context, point,
                               QCoreApplication::translate("AnimationEditor::PathObject", "Reverse Path"),
                               [](KX::Path& copy, double) {
                                   copy.reverse();
                                   return true;
                               });
}

bool pathToPolygon(const Context& context, const KX::Vector& point)
{
    double t = 0.0;
    KX::Path* path = nearestPath(context, point, t);
    if (!path)
        return false;
    // The whole path is replaced, so the fraction `t` is only a by-product of the search. The
    // released polygon belongs to the model from here on.
    return context.model->modifyItem(
        path, path->toPolygon(2048.0).release(), true,
        QCoreApplication::translate("AnimationEditor::PathObject", "Path to Polygon"));
}

bool splitPath(const Context& context, const KX::Vector& point)
{
    double t = 0.0;
    KX::Path* path = nearestPath(context, point, t);
    if (!path)
        return false;
    return splitInto(context, path, path->splitAt(t),
                     QCoreApplication::translate("AnimationEditor::PathObject", "Split Path"));
}

// The first piece takes the place of the path in its object; the others go together into one new
// object on the same layer, added to the frame. With a single piece no object is made. An empty
// list is refused before the macro opens, so it leaves no empty undo entry.
bool splitInto(const Context& context, KX::Path* path, std::vector<std::unique_ptr<KX::Path>> pieces,
               const QString& undoText)
{
    KX::VectorObject* object = vectorObject(context);
    if (!object || !path || pieces.empty())
        return false;
    // The macro opens on the stack of the show that the path belongs to, and before the path is
    // replaced, because its place in the show decides the stack.
    Macro macro(context.model, undoText, path);
    context.model->modifyItem(path, pieces[0].release(), true, undoText);
    if (pieces.size() > 1) {
        std::unique_ptr<KX::VectorObject> made = objectLike(*object, false);
        for (size_t i = 1; i < pieces.size(); ++i)
            made->appendPath(std::move(pieces[i]));
        addToFrame(context, std::move(made), QStringLiteral("add split path"));
    }
    return true;
}

bool removeSegment(const Context& context, const KX::Vector& point)
{
    double t = 0.0;
    KX::Path* path = nearestPath(context, point, t);
    if (!path)
        return false;
    KX::VectorObject* object = vectorObject(context);
    const int32_t segment = path->segmentIndexAt(t);
    // A negative segment number is raised to 0 before the conversion to unsigned, which would
    // otherwise make it a huge index.
    std::vector<std::unique_ptr<KX::Path>> rest = path->removeSegment(uint32_t(std::max(segment, 0)));
    Macro macro(context.model, QCoreApplication::translate("AnimationEditor::PathObject", "Remove Segment"));
    if (rest.empty()) {
        // Nothing is left of the path. When it was the object's only one the whole object goes, so
        // no object without paths stays in the frame.
        if (object->paths().size() < 2)
            removeFromParent(context.model, object);
        else
            removeFromParent(context.model, path);
        return true;
    }
    // The first remaining piece replaces the path and the others join the same object, unlike
    // splitInto, which moves them to a new one.
    context.model->modifyItem(path, rest[0].release(), true,
                              QCoreApplication::translate("AnimationEditor::PathObject", "Remove Segment"));
    appendPieces(context.model, object, rest, 1, QStringLiteral("add split path"));
    return true;
}

bool extractSegment(const Context& context, const KX::Vector& point)
{
    double t = 0.0;
    KX::Path* path = nearestPath(context, point, t);
    if (!path)
        return false;
    KX::VectorObject* object = vectorObject(context);
    const int32_t segment = path->segmentIndexAt(t);
    // Piece 0 is the extracted segment and the others are what remains of the path. With three
    // pieces, 0 goes into a new object, 1 replaces the path and 2 is appended to the old object.
    std::vector<std::unique_ptr<KX::Path>> pieces = path->extractSegment(uint32_t(std::max(segment, 0)));
    if (pieces.empty())
        return false;
    Macro macro(context.model, QCoreApplication::translate("AnimationEditor::PathObject", "Extract Segment"));
    // A single piece means the segment was the whole path, so there is no remainder to put in its
    // place.
    if (pieces.size() < 2) {
        removeFromParent(context.model, path);
    } else {
        context.model->modifyItem(
            path, pieces[1].release(), true,
            QCoreApplication::translate("AnimationEditor::PathObject", "Extract Segment"));
        appendPieces(context.model, object, pieces, 2, QStringLiteral("add Extract Segment"));
    }
    // Takes over name and layer, and is added last, so the selection ends on the extracted
    // segment.
    std::unique_ptr<KX::VectorObject> made = objectLike(*object, true);
    made->appendPath(std::move(pieces[0]));
    addToFrame(context, std::move(made), QStringLiteral("Extract Segment"));
    return true;
}

bool ungroupPath(const Context& context, const KX::Vector& point)
{
    double t = 0.0;
    KX::Path* path = nearestPath(context, point, t);
    if (!path)
        return false;
    KX::VectorObject* object = vectorObject(context);
    // Copied before the removal, so the path isn't read any more once it has left its object. The
    // menu offers this command only for objects with two paths or more.
    std::unique_ptr<KX::Path> copy(pathCopy(*path));
    Macro macro(context.model, QCoreApplication::translate("AnimationEditor::PathObject", "Ungroup Path"));
    removeFromParent(context.model, path);
    std::unique_ptr<KX::VectorObject> made = objectLike(*object, true);
    made->appendPath(std::move(copy));
    addToFrame(context, std::move(made), QStringLiteral("Ungroup Path"));
    return true;
}

bool setPathIndex(const Context& context, const KX::Vector& point)
{
    double t = 0.0;
    KX::Path* path = nearestPath(context, point, t);
    if (!path)
        return false;
    KX::VectorObject* object = vectorObject(context);
    const int row = int(path->index());
    const int answer =
        askIndex(context, QCoreApplication::translate("AnimationEditor::PathObject", "Set Path Index"),
                 row + 1, int(object->paths().size()));
    // Cancelling or keeping the position ends here, before the copy is made and the macro opened,
    // so neither leaves an undo entry.
    if (answer == 0 || answer == row + 1)
        return false;
    KX::Path* copy = pathCopy(*path);
    Macro macro(context.model, QCoreApplication::translate("AnimationEditor::PathObject", "Set Path Index"));
    removeFromParent(context.model, path);
    // The answer counts positions in the finished list, and the path is already out, so no shift
    // is needed. With 4 paths, moving the first to position 3 leaves rows 0 to 2 and inserts at
    // row 2, which is the third place.
    context.model->insertItem(object, answer - 1, copy, QStringLiteral("Set Path Index"));
    return true;
}

bool setObjectIndex(const Context& context)
{
    KX::VectorObject* object = vectorObject(context);
    if (!object || !object->parent())
        return false;
    // The parent is kept because the object has left it by the time the copy goes in. Positions
    // count all children of the parent, and the removal comes first for the same reason as in
    // setPathIndex.
    KX::ShowFileItem* frame = object->parent();
    const int row = int(object->index());
    const int answer =
        askIndex(context, QCoreApplication::translate("AnimationEditor::PathObject", "Set Object Index"),
                 row + 1, int(frame->childCount()));
    if (answer == 0 || answer == row + 1)
        return false;
    KX::ShowFileItem* copy = object->clone();
    Macro macro(context.model,
                QCoreApplication::translate("AnimationEditor::PathObject", "Set Object Index"));
    removeFromParent(context.model, object);
    context.model->insertItem(frame, answer - 1, copy, QStringLiteral("Set Object Index"));
    return true;
}

bool setMasking(const Context& context, int32_t mode)
{
    KX::VectorObject* object = vectorObject(context);
    // Choosing the mode already set records nothing.
    if (!object || object->masking() == mode)
        return false;
    // Any mode other than the first two gets the non zero text.
    const QString undoText =
        mode == KX::VectorObject::NoMask
            ? QCoreApplication::translate("AnimationEditor::PathObject", "disable masking")
        : mode == KX::VectorObject::EvenOddMask
            ? QCoreApplication::translate("AnimationEditor::PathObject", "set masking to odd even")
            : QCoreApplication::translate("AnimationEditor::PathObject", "set masking to non zero");
    return modifyObjectCopy(context, undoText, [mode](KX::VectorObject& copy) { copy.setMasking(mode); });
}

bool toggleMaskingInverted(const Context& context)
{
    return modifyObjectCopy(
        context, QCoreApplication::translate("AnimationEditor::PathObject", "toggle masking inverted"),
        [](KX::VectorObject& copy) { copy.setInverted(!copy.isInverted()); });
}

bool setLayer(const Context& context, int layerRow)
{
    KX::VectorObject* object = vectorObject(context);
    // The row comes from a menu action and is checked against the model as it is now, so a missing
    // number (-1) or a row beyond the last layer is refused.
    if (!object || !context.layerRoot.isValid() || layerRow < 0 ||
        layerRow >= context.model->rowCount(context.layerRoot))
        return false;
    const QModelIndex index = context.model->index(layerRow, 0, context.layerRoot);
    KX::ShowFileItem* item = context.model->itemFromIndexOrNull(index);
    // The type is tested before the cast, as a row under the layer root need not be a layer.
    if (!item || uint32_t(item->typeId()) != KX::TypeId::Layer)
        return false;
    auto* layer = static_cast<KX::Layer*>(item);
    if (object->layer() == layer)
        return false;
    const QString undoText =
        QCoreApplication::translate("AnimationEditor::PathObject", "Set layer of object to %1 (%2)")
            .arg(index.data().toString())
            .arg(layer->layerId());
    // The copy refers to the show's own layer; the layer itself isn't cloned.
    return modifyObjectCopy(context, undoText, [layer](KX::VectorObject& copy) { copy.setLayer(layer); });
}

bool removeNode(const Context& context, int pathIndex, int nodeIndex)
{
    KX::Path* path = pathAt(context, pathIndex);
    if (!path || nodeIndex < 0 || size_t(nodeIndex) >= path->nodeCount())
        return false;
    // The live path is edited in place further down, so its former state has to be copied first to
    // be the undo side of the change.
    std::unique_ptr<KX::Path> before(pathCopy(*path));
    KX::PathNodeList nodes = path->nodes();
    bool closed = path->isClosed();
    removeNodeFrom(nodes, closed, nodeIndex);
    // Only the local list has been emptied; the path still has its nodes and flags, and `before`
    // is simply freed.
    if (nodes.empty()) {
        // The path goes whole; it leaves as it was so that undo brings the node back.
        Macro macro(context.model,
                    QCoreApplication::translate("AnimationEditor::PathObject", "Remove Vector"));
        return removeFromParent(context.model, path);
    }
    path->setNodeList(nodes);
    // Removing nodes can open a closed path, so the flag follows the list. Only the Closed bit is
    // touched; the other flags stay.
    if (closed != path->isClosed())
        path->setFlags(closed ? path->flags() | KX::Path::Closed : path->flags() & ~KX::Path::Closed);
    // The order is old state first, live path second, with false because the path already has its
    // new nodes.
    return context.model->modifyItem(
        before.release(), path, false,
        QCoreApplication::translate("AnimationEditor::PathObject", "Remove Vector"));
}

// Records no undo step: whoever drags the node must keep a snapshot and commit it afterwards.
// False means there was no such node and nothing moved.
bool moveNode(const Context& context, int pathIndex, int nodeIndex, const KX::Vector& offset, bool shiftHeld)
{
    KX::Path* path = pathAt(context, pathIndex);
    if (!path || nodeIndex < 0 || size_t(nodeIndex) >= path->nodeCount())
        return false;
    // A reference into the live path. The new positions are all gathered in `changes` first and
    // set in one call, so each is worked out from the positions before the move.
    const KX::PathNodeList& nodes = path->nodes();
    auto wrap = [&](int k) { return wrapNodeIndex(*path, k); };
    auto isControl = [&](int k) { return k >= 0 && nodes[size_t(k)].isHandle(); };
    auto isAnchor = [&](int k) { return k >= 0 && !nodes[size_t(k)].isHandle(); };
    auto moved = [&](int k) {
        KX::PathNode n = nodes[size_t(k)];
        n.x += offset.x;
        n.y += offset.y;
        n.z += offset.z;
        return n;
    };
    const int g = nodeIndex;
    const KX::PathNode target = moved(g);
    std::vector<std::pair<uint32_t, KX::PathNode>> changes{{uint32_t(g), target}};
    if (!nodes[size_t(g)].isHandle()) {
        // An anchor takes its neighbouring control nodes along, so the curve keeps its shape
        // there. In a closed path of two nodes both neighbours are the same node, and the test d
        // != e keeps it from being listed twice.
        const int e = wrap(g - 1), d = wrap(g + 1);
        if (isControl(e))
            changes.emplace_back(uint32_t(e), moved(e));
        if (d != -1 && d != e && isControl(d))
            changes.emplace_back(uint32_t(d), moved(d));
    } else if (!shiftHeld) {
        // The control node across the shared anchor mirrors the moved one.
        auto mirror = [&](int anchor, int far) {
            // Needs an anchor next to the moved node and a control node behind that anchor. In a
            // closed path of two nodes the second step wraps back to the moved node itself, which
            // must not be mirrored onto its own opposite.
            if (!isAnchor(anchor) || !isControl(far) || far == g)
                return;
            KX::PathNode n = nodes[size_t(far)];
            const KX::PathNode& a = nodes[size_t(anchor)];
            // Point reflection about the anchor: with the anchor at (10, 10) and the moved node at
            // (13, 11), the far one goes to (7, 9). The other fields of the node are kept.
            n.x = 2 * a.x - target.x;
            n.y = 2 * a.y - target.y;
            n.z = 2 * a.z - target.z;
            changes.emplace_back(uint32_t(far), n);
        };
        mirror(wrap(g - 1), wrap(g - 2));
        mirror(wrap(g + 1), wrap(g + 2));
    }
    path->setNodes(changes);
    return true;
}

namespace {

bool isOpenEnd(const KX::Path& path, int node)
{
    // A negative node can't pass as the last one: -1 converted to size_t and raised by one is 0,
    // and the count is known to be above 0.
    return !path.isClosed() && path.nodeCount() > 0 && (node == 0 || size_t(node) + 1 == path.nodeCount());
}

// The path's last node gives way to the other path's nodes, starting at its end `otherNode`.
void appendAtLastNode(KX::Path& path, const KX::Path& other, int otherNode)
{
    // Needs at least one node in both paths, which isOpenEnd has ensured. With a b c and x y z
    // joined at z, c is dropped and the result is a b z y x, where z takes the colourIn of c. The
    // other path isn't changed; only its copy is reversed.
    KX::PathNodeList nodes = path.nodes();
    const uint32_t colour = nodes.back().colourIn;
    nodes.pop_back();
    const size_t joint = nodes.size();
    std::unique_ptr<KX::Path> ordered(pathCopy(other));
    if (otherNode != 0)
        ordered->reverse();
    nodes.insert(nodes.end(), ordered->nodes().begin(), ordered->nodes().end());
    nodes[joint].colourIn = colour;
    path.setNodeList(nodes);
}

} // namespace

bool joinPathEnds(const Context& context, KX::ShowFileItem* snapshot, int pathIndex, int nodeIndex,
                  KX::ShowFileItem* targetObject, int targetPathIndex, int targetNodeIndex)
{
    // Takes ownership of the snapshot at once, so it is also freed on the early return. It must
    // hold the object as it was before the drag, since it becomes the undo side of the change.
    std::unique_ptr<KX::ShowFileItem> before(snapshot);
    KX::VectorObject* object = vectorObject(context);
    KX::Path* path = pathAt(context, pathIndex);
    if (!object || !path || !before)
        return false;
    const QString undoText = QCoreApplication::translate("AnimationEditor::PathObject", "Move Vector");
    Context targetContext = context;
    targetContext.object = targetObject;
    KX::Path* other = pathAt(targetContext, targetPathIndex);
    const bool joinable = isOpenEnd(*path, nodeIndex) && other && isOpenEnd(*other, targetNodeIndex);
    if (joinable && other == path) {
        // Joining a path to its own other end closes it: A B C D with the ends joined becomes
        // closed A B C, and A takes D's colourIn. With fewer than four nodes, or the same node
        // twice, only the move is recorded.
        if (nodeIndex != targetNodeIndex && path->nodeCount() >= 4) {
            KX::PathNodeList nodes = path->nodes();
            nodes.front().colourIn = nodes.back().colourIn;
            nodes.pop_back();
            path->setNodeList(nodes);
            path->setFlags(path->flags() | KX::Path::Closed);
        }
    } else if (joinable) {
        std::unique_ptr<KX::Path> joined(pathCopy(*path));
        // The join works on the last node, so a path dragged by its start is reversed before and
        // after, which keeps its direction. Start a of a b c joined to x of x y z goes c b a, c b
        // x y z, z y x b c. A single node is already the last one.
        const bool fromStart = nodeIndex == 0 && path->nodeCount() > 1;
        if (fromStart)
            joined->reverse();
        appendAtLastNode(*joined, *other, targetNodeIndex);
        if (fromStart)
            joined->reverse();
        path->setNodeList(joined->nodes());
        if (targetObject == object) {
            // The snapshot holds the other path too: removing it inside the change keeps undo
            // from bringing it back twice.
            object->deleteChild(other);
        } else {
            Macro macro(context.model, undoText);
            // The cast holds because pathAt found a path in this object, and it does so only for
            // vector objects. If that was its only path, the object leaves the frame with it.
            const bool onlyPath = static_cast<KX::VectorObject*>(targetObject)->paths().size() < 2;
            removeFromParent(context.model, onlyPath ? targetObject : static_cast<KX::ShowFileItem*>(other));
            // Recorded while the macro is open, so one undo both separates the paths and brings
            // the other one back.
            return context.model->modifyItem(before.release(), object, false, undoText);
        }
    }
    // Reached with or without a join within the object: the dragged nodes have already moved in
    // the live object, so the change has to be recorded in either case.
    return context.model->modifyItem(before.release(), object, false, undoText);
}

// --- Context menu ---------------------------------------------------------------------------

std::unique_ptr<QMenu> buildContextMenu(const Context& context, const KX::Vector& point)
{
    KX::VectorObject* object = vectorObject(context);
    if (!object)
        return nullptr;
    auto menu = std::make_unique<QMenu>(context.window);
    auto add = [](QMenu* into, const QString& label, MenuCommand command) {
        QAction* action = into->addAction(label);
        // The number is read back by menuCommand. The entries that open a submenu and the
        // separator get none, and so count as no command.
        action->setData(int(command));
        return action;
    };
    add(menu.get(), QCoreApplication::translate("AnimationEditor::PathObject", "Insert Vector"),
        MenuCommand::InsertVector);
    add(menu.get(), QCoreApplication::translate("AnimationEditor::PathObject", "Insert Control"),
        MenuCommand::InsertControl);
    add(menu.get(), QCoreApplication::translate("AnimationEditor::PathObject", "Split"), MenuCommand::Split);
    add(menu.get(), QCoreApplication::translate("AnimationEditor::PathObject", "Reverse"),
        MenuCommand::Reverse);
    add(menu.get(), QCoreApplication::translate("AnimationEditor::PathObject", "Remove Segment"),
        MenuCommand::RemoveSegment);
    add(menu.get(), QCoreApplication::translate("AnimationEditor::PathObject", "Extract Segment"),
        MenuCommand::ExtractSegment);
    add(menu.get(), QCoreApplication::translate("AnimationEditor::PathObject", "To Polygon"),
        MenuCommand::ToPolygon);

    KX::ShowFileItem* frame = object->parent();
    // With a single child there is no other position to choose. The numbers shown are 1-based,
    // like those in the dialog of setObjectIndex.
    if (frame && frame->childCount() > 1)
        add(menu.get(),
            QCoreApplication::translate("AnimationEditor::PathObject", "Object Index: %1 / %2")
                .arg(object->index() + 1)
                .arg(frame->childCount()),
            MenuCommand::ObjectIndex);
    const std::vector<KX::Path*> paths = object->paths();
    if (paths.size() >= 2) {
        add(menu.get(), QCoreApplication::translate("AnimationEditor::PathObject", "Ungroup Path"),
            MenuCommand::UngroupPath);
        double t = 0.0;
        // The entry names the path that setPathIndex will find again from the same point; without
        // one near it is left out.
        if (const KX::Path* nearest = nearestPath(context, point, t))
            add(menu.get(),
                QCoreApplication::translate("AnimationEditor::PathObject", "Path Index: %1 / %2")
                    .arg(nearest->index() + 1)
                    .arg(paths.size()),
                MenuCommand::PathIndex);
    }

    QMenu* masking = menu->addMenu(QCoreApplication::translate("AnimationEditor::PathObject", "Masking"));
    auto addCheck = [&](QMenu* into, const QString& label, MenuCommand command, bool checked) {
        QAction* action = add(into, label, command);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    addCheck(masking, QCoreApplication::translate("AnimationEditor::PathObject", "None"),
             MenuCommand::MaskingNone, object->masking() == KX::VectorObject::NoMask);
    addCheck(masking, QCoreApplication::translate("AnimationEditor::PathObject", "Odd/Even"),
             MenuCommand::MaskingOddEven, object->masking() == KX::VectorObject::EvenOddMask);
    addCheck(masking, QCoreApplication::translate("AnimationEditor::PathObject", "Non Zero Winding Order"),
             MenuCommand::MaskingNonZero, object->masking() == KX::VectorObject::NonZeroMask);
    masking->addSeparator();
    addCheck(masking, QCoreApplication::translate("AnimationEditor::PathObject", "Invert"),
             MenuCommand::MaskingInvert, object->isInverted());

    QMenu* layers = menu->addMenu(QCoreApplication::translate("AnimationEditor::PathObject", "Layer"));
    if (context.layerRoot.isValid()) {
        const int rows = context.model->rowCount(context.layerRoot);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = context.model->index(row, 0, context.layerRoot);
            KX::ShowFileItem* item = context.model->itemFromIndexOrNull(index);
            // Rows that aren't layers are skipped, so a place in the menu can differ from the
            // model row. That is why the row is stored with the action below.
            if (!item || uint32_t(item->typeId()) != KX::TypeId::Layer)
                continue;
            const auto* layer = static_cast<const KX::Layer*>(item);
            QAction* action =
                addCheck(layers, index.data().toString(), MenuCommand::Layer, object->layer() == layer);
            action->setProperty(LayerNumberProperty, row + 1);
            // Hidden or disabled layers are listed, and checked if the object is on one, but can't
            // be chosen.
            action->setEnabled(layer->isVisible() && layer->isEnabled());
        }
    }
    return menu;
}

MenuCommand menuCommand(const QAction* action)
{
    // Validity is tested first because toInt on an empty QVariant gives 0, which would pass for a
    // command number.
    if (!action || !action->data().isValid())
        return MenuCommand::None;
    return static_cast<MenuCommand>(action->data().toInt());
}

bool runMenuAction(const Context& context, const KX::Vector& point, const QAction* action)
{
    switch (menuCommand(action)) {
    case MenuCommand::None:
        return false;
    case MenuCommand::InsertVector:
        return insertPathNode(context, point);
    case MenuCommand::InsertControl:
        return insertControlNode(context, point);
    case MenuCommand::Split:
        return splitPath(context, point);
    case MenuCommand::Reverse:
        return reversePath(context, point);
    case MenuCommand::RemoveSegment:
        return removeSegment(context, point);
    case MenuCommand::ExtractSegment:
        return extractSegment(context, point);
    case MenuCommand::ToPolygon:
        return pathToPolygon(context, point);
    case MenuCommand::ObjectIndex:
        return setObjectIndex(context);
    case MenuCommand::UngroupPath:
        return ungroupPath(context, point);
    case MenuCommand::PathIndex:
        return setPathIndex(context, point);
    case MenuCommand::MaskingNone:
        return setMasking(context, KX::VectorObject::NoMask);
    case MenuCommand::MaskingOddEven:
        return setMasking(context, KX::VectorObject::EvenOddMask);
    case MenuCommand::MaskingNonZero:
        return setMasking(context, KX::VectorObject::NonZeroMask);
    case MenuCommand::MaskingInvert:
        return toggleMaskingInverted(context);
    case MenuCommand::Layer:
        // Takes off the one added in buildContextMenu to get the model row back.
        return setLayer(context, action->property(LayerNumberProperty).toInt() - 1);
    }
    return false;
}

bool execContextMenu(const Context& context, const KX::Vector& point, const QPoint& screenPos)
{
    std::unique_ptr<QMenu> menu = buildContextMenu(context, point);
    if (!menu)
        return false;
    // Blocks until the menu closes and gives null when nothing was chosen, which runMenuAction
    // answers with false. The menu owns the action, so it has to live until the command has run.
    const QAction* chosen = menu->exec(screenPos);
    return runMenuAction(context, point, chosen);
}

} // namespace PathCommands
} // namespace AnimationEditor
