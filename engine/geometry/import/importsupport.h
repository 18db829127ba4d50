#pragma once

#include "engine/geometry/import/importnode.h"
#include "engine/geometry/kernel/pathnodelist.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class Frame;
class Layer;
class Path;
class Sequence;
class ShowFileItem;
class VectorObject;

// Building blocks the foreign frame readers share when they turn parsed records into the
// objects of an animation.

PathNodeList toPathNodes(const std::vector<ImportNode>& nodes);
// A path holding the nodes, with the given path flags.
std::unique_ptr<Path> pathFromNodes(const std::vector<ImportNode>& nodes, int32_t pathFlags);
// A new vector object holding the path, linked to the layer (which may be null) and appended
// to the frame.
VectorObject* appendVectorObject(Frame& frame, Layer* layer, std::unique_ptr<Path> path);
// The first layer of the folder with that layer id, else null.
Layer* layerWithId(const ShowFileItem& layers, int32_t id);
// A new layer with that id and name, appended to the folder.
Layer* appendLayer(ShowFileItem& layers, int32_t id, const std::string& name);
// A name the importers give what they make (an English text of the "KX::Import" context) in the
// interface language, with %1 replaced by `argument` when given. Nothing looks these names up:
// layers are found by id.
std::string importName(const char* text, const std::string& argument = std::string());

} // namespace KX
