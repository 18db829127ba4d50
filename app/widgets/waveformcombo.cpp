/*
 * Fills a combo box with the engine's waveforms under translated names. The engine supplies the
 * order, the count and the English names; the fill loop looks each name up in one fixed
 * translation context and stores the waveform number beside it. The literal table is not read at
 * run time: it only puts the same names under that context for the translation tools, so a name
 * the engine gains or changes has to be entered there too, or it is shown untranslated.
 */
#include "app/widgets/waveformcombo.h"

#include "engine/effects/waveform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

namespace TimeLine {

namespace {

// Must stay the same text as the context in the macros below, since a translation is found by
// context and source text together. The macros repeat it as a literal because the tools read the
// source and do not follow a constant.
const char* const kContext = "TimeLine::ParameterEditorWidget";

// The names the engine gives the waveforms, here only so that the translation tools find them.
[[maybe_unused]] const char* const kNames[] = {
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Linear"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadratic In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadratic Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadratic InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cubic In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cubic Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cubic InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadric In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadric Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadric InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quintic In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quintic Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quintic InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Sin In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Sin Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Sin InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Random"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Noise"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Bounce In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Bounce Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Bounce InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Exp In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Exp Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Exp InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Back In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Back Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Back InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cycloid In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cycloid Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cycloid InOut"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Elastic In"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Elastic Out"),
    QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Elastic InOut"),
};

} // namespace

// The earlier selection is lost with the old entries, so a caller that wants a certain waveform
// shown has to select it after this call.
void fillWaveformComboBox(QComboBox* box)
{
    box->clear();
    const int32_t* order = KX::Waveform::editorOrder();
    // The row and the waveform number are different things: if the order began with 5, row 0 would
    // show the name of waveform 5 and carry 5 as its data. Look an entry up by its data, not by
    // its row.
    for (int32_t i = 0; i < KX::Waveform::count; ++i)
        box->addItem(QIcon(), QCoreApplication::translate(kContext, KX::Waveform::name(order[i])), order[i]);
}

} // namespace TimeLine
