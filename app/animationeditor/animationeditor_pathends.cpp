// Joining path ends on the current layer, for the drawing tools.

#include "app/animationeditor/animationeditor.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QUndoStack>

namespace AnimationEditor {

void AnimationEditor::layerDisabledMessage()
{
    setStatusText(tr("Can't draw on disabled Layer."));
}


// The margin of 50 is added after mapping, so it is measured in the view and stays the same
// whatever the scale of the matrix. A single point mapped to (100, 200) accepts x from 50 to 150
// and y from 150 to 250.
bool AnimationEditor::isNearInView(const KX::BoundingBox& box, const KX::Vector& point) const
{
    KX::BoundingBox near = KX::BoundingBox::fromCorners(m_viewMatrix.map(box.min), m_viewMatrix.map(box.max));
    near.min.x -= 50;
    near.min.y -= 50;
    near.max.x += 50;
    near.max.y += 50;
    return near.contains2D(m_viewMatrix.map(point));
}

// Returns the first match in object and path order, not the nearest, and sets atStart only when
// there is one. Of skip just the last node is ignored; its first node may still match, which is
// how the caller learns that a path has come back to its own start.
KX::Path* AnimationEditor::findPathEndAt(const KX::Vector& point, bool& atStart, const KX::Path* skip) const
{
    KX::Frame* frame = currentFrame();
    if (!frame)
        return nullptr;
    KX::Layer* layer = currentLayer();
    for (KX::LaserObject* object : frame->objects()) {
        if (uint32_t(object->typeId()) != KX::TypeId::VectorObject || object->layer() != layer ||
            !isNearInView(object->boundingBox(), point))
            continue;
        for (KX::Path* path : static_cast<KX::VectorObject*>(object)->paths()) {
            if (path->isClosed() || path->nodeCount() == 0)
                continue;
            const KX::PathNode& first = path->node(0);
            if (isNearInView(KX::BoundingBox::fromNodes(first, first), point)) {
                atStart = true;
                return path;
            }
            const KX::PathNode& last = path->node(path->nodeCount() - 1);
            // A path of one node counts as a start only.
            if (path != skip && path->nodeCount() > 1 &&
                isNearInView(KX::BoundingBox::fromNodes(last, last), point)) {
                atStart = false;
                return path;
            }
        }
    }
    return nullptr;
}

void AnimationEditor::connectPathEnds(const KX::Vector& point, KX::Path* path, bool& joined, const QString& text)
{
    ShowFileModel* model = showModel();
    if (!path || !model || !model->undoStack(0))
        return;
    bool atStart = false;
    KX::Path* p = findPathEndAt(point, atStart, path);
    if (!p)
        return;
    if (p == path) {
        // The last node is dropped below, so four nodes are needed to leave a closed path of
        // three.
        if (!atStart || path->nodeCount() < 4)
            return;
        KX::PathNodeList nodes = path->nodes();
        // The first node takes over colourIn from the last one before that goes.
        nodes.front().colourIn = nodes.back().colourIn;
        nodes.pop_back();
        path->setNodeList(nodes);
        path->setFlags(path->flags() | KX::Path::Closed);
        path->nodesChanged();
        return;
    }
    KX::PathNodeList nodes = path->nodes();
    // The other path's end node takes the place of this one: three nodes joined to four give 2 + 4
    // = 6.
    if (!nodes.empty())
        nodes.pop_back();
    if (atStart) {
        nodes.insert(nodes.end(), p->nodes().begin(), p->nodes().end());
    } else {
        // A clone is reversed, so the other path is removed with its node order unchanged.
        std::unique_ptr<KX::Path> reversed(static_cast<KX::Path*>(p->clone()));
        reversed->reverse();
        nodes.insert(nodes.end(), reversed->nodes().begin(), reversed->nodes().end());
    }
    path->setNodeList(nodes);
    // The macro is still open on return, and joined is set only in this case, so the caller can
    // tell that it has to be ended.
    model->undoStack(0)->beginMacro(text);
    KX::ShowFileItem* object = p->parent();
    // Only the joined path goes while its object has others; the last path takes the object with
    // it, so no empty object stays behind.
    if (object && static_cast<KX::VectorObject*>(object)->paths().size() > 1)
        model->removeRows(int(p->index()), 1, model->indexOfItem(object));
    else if (object && object->parent())
        model->removeRows(int(object->index()), 1, model->indexOfItem(object->parent()));
    joined = true;
}

} // namespace AnimationEditor
