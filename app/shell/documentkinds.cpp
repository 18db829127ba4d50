/*
 * Holds one fixed table that describes how each kind of document is labelled, stored and located,
 * and looks rows up by kind id. The lookup walks the same table that all() exposes, so a new row
 * is visible to both at once. A row's kindId is the search key, while its storedType names the
 * object inside the file; the two differ for Pattern and FixtureLibrary.
 */
#include "app/shell/documentkinds.h"

#include "engine/model/typeids.h"

#include <QtGlobal>

const std::vector<DocumentKind>& DocumentKinds::all()
{
    using namespace KX::TypeId;
    // Built on the first call and constant afterwards, so references and row pointers stay valid
    // while the program runs. Values follow the member order of DocumentKind. QT_TRANSLATE_NOOP
    // only marks a label for extraction; whoever shows it must translate it. An extension need not
    // identify a kind: ".kxc" with "KXCO" serves both Show and Pattern.
    static const std::vector<DocumentKind> kinds = {
        {Sequence, QT_TRANSLATE_NOOP("VantorelMain", "Animation"), ".kxa", "KXAN", "animationeditor/AnimationDir",
         "Animations", Sequence},
        {SequenceFolder, QT_TRANSLATE_NOOP("VantorelMain", "Animation Collection"), ".kac", "KXAC",
         "timelineeditor/AnimationsDir", "Animations", SequenceFolder},
        {Show, QT_TRANSLATE_NOOP("VantorelMain", "Composition"), ".kxc", "KXCO", "timelineeditor/CompositionDir",
         "Compositions", Show},
        {Patterns, QT_TRANSLATE_NOOP("VantorelMain", "Pattern Collection"), ".kpc", "KXPC",
         "timelineeditor/PatternsDir", "Patterns", Patterns},
        {ColorPalette, QT_TRANSLATE_NOOP("VantorelMain", "Palette"), ".kxp", "KXPA", "AnimationEditor/PaletteDir",
         "Palettes", ColorPalette},
        {Gradient, QT_TRANSLATE_NOOP("VantorelMain", "Gradient"), ".kxg", "KXGR", "AnimationEditor/GradientDir",
         "Gradients", Gradient},
        {GradientCollection, QT_TRANSLATE_NOOP("VantorelMain", "Gradient Collection"), ".kgc", "KXGC",
         "AnimationEditor/GradientCollectionDir", "Gradient Collections", GradientCollection},
        {Fixtures, QT_TRANSLATE_NOOP("VantorelMain", "Fixture"), ".kxd", "KXFX", "FixtureEditor/FixtureDir",
         "Fixtures", Fixtures},
        {Projectors, QT_TRANSLATE_NOOP("VantorelMain", "Projector Mapping"), ".kxpm", "KXPM", "Mapping/MappingsDir",
         "Projector Mappings", Projectors},
        {LiveSet, QT_TRANSLATE_NOOP("VantorelMain", "Live Set"), ".kxl", "KXLS", "Live/LiveSetDir", "Live Sets",
         LiveSet},
        {LightingSetup, QT_TRANSLATE_NOOP("VantorelMain", "Lighting Setup"), ".kls", "KXLS",
         "programmer/LightingDir", "Fixtures", LightingSetup},
        {DocumentKinds::Pattern, QT_TRANSLATE_NOOP("VantorelMain", "Pattern"), ".kxc", "KXCO",
         "timelineeditor/PatternDir", "Patterns", Show},
        {DocumentKinds::FixtureLibrary, QT_TRANSLATE_NOOP("VantorelMain", "Fixture Library"), ".kdl", "KXFL",
         "FixtureEditor/FixtureLibDir", "Fixture Libraries", Fixtures},
        {LaserFont, QT_TRANSLATE_NOOP("VantorelMain", "Laser Font"), ".kxf", "KXFO", "Mapping/FontsDir", "fonts",
         LaserFont},
    };
    return kinds;
}

const DocumentKind* DocumentKinds::find(uint32_t kindId)
{
    // The first match wins, so kind ids must stay unique. Searching for DocumentKinds::Pattern
    // yields the row whose storedType is Show.
    for (const DocumentKind& kind : all()) {
        if (kind.kindId == kindId)
            return &kind;
    }
    return nullptr;
}
