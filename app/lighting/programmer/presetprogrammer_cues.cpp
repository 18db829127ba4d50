// The programmer's commands on stored lighting: fixtures from the library, groups, presets, cue
// lists, cues, the current cue's transition and the fog switch.
#include "app/lighting/programmer/presetprogrammer.h"

void PresetProgrammer::fixtureNew() {}

void PresetProgrammer::fixtureGroup() {}

void PresetProgrammer::newPreset() {}

void PresetProgrammer::storePreset() {}

void PresetProgrammer::callPreset(const QModelIndex& index)
{
    (void)index;
}

void PresetProgrammer::insertCueList() {}

void PresetProgrammer::removeCueList() {}

void PresetProgrammer::changeCueList(int i)
{
    (void)i;
}

void PresetProgrammer::setCueListName() {}

void PresetProgrammer::addCueStep() {}

void PresetProgrammer::storeCue() {}

void PresetProgrammer::callCue(const QModelIndex& index)
{
    (void)index;
}

void PresetProgrammer::removeCue() {}

void PresetProgrammer::fadeInChanged(double v)
{
    (void)v;
}

void PresetProgrammer::fadeOutChanged(double v)
{
    (void)v;
}

void PresetProgrammer::delayInChanged(double v)
{
    (void)v;
}

void PresetProgrammer::delayOutChanged(double v)
{
    (void)v;
}

void PresetProgrammer::lockToggled(bool on)
{
    (void)on;
}

void PresetProgrammer::comboBoxPathChanged(int i)
{
    (void)i;
}

void PresetProgrammer::fog() {}

void PresetProgrammer::timerFogDurationTimeout() {}

void PresetProgrammer::setFogDuration() {}
