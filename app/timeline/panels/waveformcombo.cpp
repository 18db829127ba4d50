/*
 * Fills a combo box with named waveforms from a fixed table. Each entry shows a translated name
 * and carries its number as item data, so the choice is identified by that number and not by its
 * position in the list.
 */
#include "app/timeline/panels/waveformcombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

namespace TimeLine {

namespace {

// The text is the untranslated source string, which doubles as the translation key; the number
// becomes the item data.
struct WaveformEntry
{
    const char* text;
    int number;
};

// Table order is display order and is unrelated to the numbers: "Linear" is at index 0 with number
// 2, "Sin InOut" at index 15 with number 1. Entries can be moved freely as long as each keeps its
// number. The numbers must stay unique, because QComboBox::findData returns just the first match.
// QT_TRANSLATE_NOOP only marks the text for extraction; the literal itself is stored.
const WaveformEntry kWaveforms[] = {
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Linear"), 2},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadratic In"), 4},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadratic Out"), 8},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadratic InOut"), 9},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cubic In"), 5},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cubic Out"), 10},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cubic InOut"), 11},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadric In"), 6},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadric Out"), 12},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quadric InOut"), 13},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quintic In"), 14},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quintic Out"), 15},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Quintic InOut"), 16},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Sin In"), 18},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Sin Out"), 19},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Sin InOut"), 1},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Random"), 3},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Noise"), 33},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Bounce In"), 26},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Bounce Out"), 17},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Bounce InOut"), 27},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Exp In"), 20},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Exp Out"), 21},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Exp InOut"), 22},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Back In"), 23},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Back Out"), 24},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Back InOut"), 25},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cycloid In"), 7},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cycloid Out"), 28},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Cycloid InOut"), 29},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Elastic In"), 30},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Elastic Out"), 31},
    {QT_TRANSLATE_NOOP("TimeLine::ParameterEditorWidget", "Elastic InOut"), 32},
};

} // namespace

// The box must not be null. Refilling loses the current choice: the index drops to -1 and goes to
// 0 with the first new entry, emitting change signals if they are not blocked, so a caller sets
// the wanted entry afterwards.
void fillWaveformComboBox(QComboBox* box)
{
    box->clear();
    // Translation happens at fill time, so after a language change the box has to be filled again.
    // The context must equal the one in the table, or the lookup fails and the source text is
    // shown.
    for (const WaveformEntry& entry : kWaveforms)
        box->addItem(QIcon(), QCoreApplication::translate("TimeLine::ParameterEditorWidget", entry.text), entry.number);
}

} // namespace TimeLine
