/*
 * Builds the default gradient collection from a fixed table of names and colours. For each row,
 * createDefaults spaces the colours evenly from 0 to 1, has a new Gradient turn these stops into
 * segments, names it and appends it to the folder. The table's order is therefore the order of the
 * children.
 */
#include "engine/geometry/frames/gradientcollection.h"

#include "engine/geometry/frames/gradient.h"
#include "engine/model/typeids.h"

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace KX {

GradientCollection::GradientCollection() : FolderItem(TypeId::GradientCollection, TypeId::Gradient, false)
{}

std::unique_ptr<GradientCollection> GradientCollection::createDefaults()
{
    struct Builtin
    {
        const char* name;
        // ARGB values, opaque in every row. A row needs at least two colours, because the spacing
        // below divides by n - 1.
        std::vector<uint32_t> colours;
    };
    // Stored in English, the key a stored copy keeps; the lists show them in the user's language.
    static const Builtin builtins[] = {
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Black to White"), {0xFF000000, 0xFFFFFFFF}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Rainbow"), {0xFFFF0000, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF, 0xFF0000FF, 0xFFFF00FF, 0xFFFF0000}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Rainbow, backwards"), {0xFFFF0000, 0xFFFF00FF, 0xFF0000FF, 0xFF00FFFF, 0xFF00FF00, 0xFFFFFF00, 0xFFFF0000}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Radioactive"), {0xFFFFFF00, 0xFF000000, 0xFFFFFF00, 0xFF000000, 0xFFFFFF00}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Sunset"), {0xFFFFFF00, 0xFFFF0000}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Steel"), {0xFF0000FF, 0xFFFFFFFF}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "France"), {0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Chiquita"), {0xFF0000FF, 0xFFFFFF00}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Banana"), {0xFF00FF00, 0xFFFFFF00}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Cold - Hot"), {0xFF0000FF, 0xFFFF0000}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "RYG"), {0xFFFF0000, 0xFFFFFF00, 0xFF00FF00}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Neon"), {0xFFFF00FF, 0xFF00FE6E, 0xFFFEBA00}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Heaven to Hell"), {0xFFFFFFFF, 0xFFFF0000}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Pure Gold"), {0xFFFFFF00, 0xFFFFFFFF, 0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Lavender"), {0xFFFF00FF, 0xFFFFFFFF}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Sky & Grass"), {0xFF00FFFF, 0xFF00FF00}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Sky & Sand"), {0xFF00FFFF, 0xFFFFFF00}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Sea"), {0xFF0000FF, 0xFF00FFFF}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Lemon"), {0xFFFFFF00, 0xFFFFFFFF}},
        {QT_TRANSLATE_NOOP("KX::GradientCollection", "Freaky"), {0xFFFFAA00, 0xFF000000}},
    };
    auto collection = std::make_unique<GradientCollection>();
    for (const Builtin& b : builtins) {
        const size_t n = b.colours.size();
        std::vector<ColorStop> stops;
        stops.reserve(n);
        // Three colours, as in "France", land at 0, 0.5 and 1. A repeated colour keeps its own
        // place: the five of "Pure Gold" sit 0.25 apart, so the ramp stays yellow from 0.5 to the
        // end.
        for (size_t i = 0; i < n; ++i)
            stops.push_back({static_cast<double>(i) / static_cast<double>(n - 1), b.colours[i]});
        // Handed over to the collection by appendChild below; nothing here deletes it.
        auto* gradient = new Gradient;
        // Each pair of neighbouring stops becomes one linear segment, so the seven colours of
        // "Rainbow" give six segments.
        gradient->setStops(stops);
        // QT_TRANSLATE_NOOP only marks the text for translation and yields the literal unchanged,
        // so the English name is what gets set.
        gradient->setName(b.name);
        collection->appendChild(gradient);
    }
    collection->setName("Gradients");
    return collection;
}

}  // namespace KX
