/*
 * Converts the plain nodes decoded by the file readers into paths, vector objects and layers. A
 * reader passes its nodes to pathFromNodes, which copies them through toPathNodes, and hands the
 * path with a layer to appendVectorObject.
 */
#include "engine/geometry/import/importsupport.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"

#include <QCoreApplication>
#include <QString>

namespace KX {

PathNodeList toPathNodes(const std::vector<ImportNode>& nodes)
{
    PathNodeList list;
    list.reserve(nodes.size());
    // Copied field by field, so a field added to ImportNode needs a line here to reach the path.
    for (const ImportNode& n : nodes) {
        PathNode p;
        p.x = n.x;
        p.y = n.y;
        p.z = n.z;
        p.colourIn = n.colourIn;
        p.colourOut = n.colourOut;
        p.accentColour = n.accentColour;
        p.accentIntensity = n.accentIntensity;
        p.flags = n.flags;
        list.push_back(p);
    }
    return list;
}

std::unique_ptr<Path> pathFromNodes(const std::vector<ImportNode>& nodes, int32_t pathFlags)
{
    auto path = std::make_unique<Path>();
    path->setNodeList(toPathNodes(nodes));
    // Flags of 0 leave the path with the flags it was constructed with.
    if (pathFlags != 0)
        path->setFlags(pathFlags);
    return path;
}

VectorObject* appendVectorObject(Frame& frame, Layer* layer, std::unique_ptr<Path> path)
{
    auto* object = new VectorObject;
    object->setLayer(layer);
    if (path)
        object->appendPath(std::move(path));
    frame.appendChild(object);
    return object;
}

Layer* layerWithId(const ShowFileItem& layers, int32_t id)
{
    for (ShowFileItem* child : layers.children()) {
        auto* layer = dynamic_cast<Layer*>(child);
        if (layer && layer->layerId() == id)
            return layer;
    }
    return nullptr;
}

// The context must match the one callers mark their texts with. "Projector %1" with "3" gives
// "Projector 3" when untranslated.
std::string importName(const char* text, const std::string& argument)
{
    QString shown = QCoreApplication::translate("KX::Import", text);
    if (!argument.empty())
        shown = shown.arg(QString::fromStdString(argument));
    return shown.toStdString();
}

// Does not check for an id already in use; layerWithId returns the first match.
Layer* appendLayer(ShowFileItem& layers, int32_t id, const std::string& name)
{
    auto* layer = new Layer(id);
    layer->changed();
    layer->setName(name);
    layers.appendChild(layer);
    return layer;
}

} // namespace KX
