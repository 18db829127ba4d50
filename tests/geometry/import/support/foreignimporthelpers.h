/*
 * Sets up an animation for the import tests and looks up items in it by index or type. The lookups
 * cast children to the expected class and return plain pointers into the animation's tree, so the
 * animation has to outlive them.
 */
#pragma once

// Shared by the foreign frame reader tests: a new animation as the file loader makes it, and
// short ways to reach its frames, objects, paths and layers.

#include "engine/geometry/import/foreignframeimport.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/modeltypes.h"
#include "engine/model/palettecolor.h"

#include "tests/support/testpaths.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ForeignImport {

// The static initialiser runs the registration once per program, however many tests call this.
inline bool registerTypes()
{
    static const bool done = [] {
        KX::registerModelTypes();
        KX::registerGeometryTypes();
        return true;
    }();
    return done;
}

inline std::unique_ptr<KX::Sequence> newAnimation()
{
    // Has to come first, so that the types are known before the animation is built.
    registerTypes();
    return KX::newAnimation("");
}

inline std::string fixturePath(const std::string& name)
{
    return KXTest::dataPath("geometry/foreign/" + name);
}

inline std::string fixtureBytes(const std::string& name)
{
    std::ifstream in(fixturePath(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Null if the child at that index is not a frame.
inline KX::Frame* frameAt(const KX::Sequence& a, unsigned i)
{
    return dynamic_cast<KX::Frame*>(a.frames()->child(i));
}

// Keeps the order of the frame's children and passes over other kinds of items, so indexes count
// vector objects only.
inline std::vector<KX::VectorObject*> vectorObjects(const KX::Frame& f)
{
    std::vector<KX::VectorObject*> out;
    for (KX::ShowFileItem* c : f.children()) {
        if (auto* v = dynamic_cast<KX::VectorObject*>(c))
            out.push_back(v);
    }
    return out;
}

// Null both for no path and for several, so a non-null result also proves the count.
inline const KX::Path* onlyPath(const KX::VectorObject& v)
{
    const auto paths = v.paths();
    return paths.size() == 1 ? paths[0] : nullptr;
}

inline KX::Layer* layerAt(const KX::Sequence& a, unsigned i)
{
    return dynamic_cast<KX::Layer*>(a.layers()->child(i));
}

// The animation must have a child of this type, as the result is used without a check. Children
// that are not palette colours are passed over.
inline std::vector<uint32_t> paletteColours(const KX::Sequence& a)
{
    std::vector<uint32_t> out;
    const KX::ShowFileItem* palette = a.firstChildOfType(0xB479B5);
    for (const KX::ShowFileItem* c : palette->children()) {
        if (auto* p = dynamic_cast<const KX::PaletteColor*>(c))
            out.push_back(p->color());
    }
    return out;
}

} // namespace ForeignImport
