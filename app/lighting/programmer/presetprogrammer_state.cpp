// The programmer's state (its preset, the live output, master and blackout) and the binding of
// faders to the attributes of the selection.
#include "app/lighting/programmer/presetprogrammer.h"

#include "app/lighting/attributefaders/attributeslider.h"
#include "app/lighting/attributefaders/colorslider.h"
#include "app/lighting/attributefaders/pantiltslider.h"
#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/lighting/programmer/faderbinding.h"
#include "app/widgets/multislider.h"
#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/projectormanager.h"

#include <QLabel>
#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLayout>
#include <QListView>
#include <QScrollArea>
#include <QStatusBar>

#include <cmath>

namespace T = KX::TypeId;

namespace {

constexpr int MessageTimeoutMs = 6000;

} // namespace

// --- Selection ----------------------------------------------------------------------------------

void PresetProgrammer::selectedFixturesAndGroups(std::vector<KX::ShowFileItem*>& fixtures,
                                                 std::vector<KX::ShowFileItem*>& groups) const
{
    // Items are appended and the vectors are not emptied first, so callers hand in fresh ones.
    // Rows that resolve to no item or to another type are passed over, and a group stays a group
    // here: its members are not expanded.
    for (const QModelIndex& index : fixtureSelection->selectedIndexes()) {
        KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
        if (!item)
            continue;
        if (item->typeId() == int(T::Fixture))
            fixtures.push_back(item);
        else if (item->typeId() == int(T::FixtureGroup))
            groups.push_back(item);
    }
}

// The lookup goes by the item's name, not its pointer, and a row without an item counts as not
// programmed.
bool PresetProgrammer::isFixtureProgrammed(const QModelIndex& index) const
{
    KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
    return item && programmerPreset.hasFixtureEntry(item->name());
}

bool PresetProgrammer::isGroupProgrammed(const QModelIndex& index) const
{
    KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
    return item && programmerPreset.hasGroupEntry(item->name());
}

// Takes the entry counts from before a change and repaints a list only when its count differs.
// Counts are enough because updatePreset only sets values and clearPreset(name) only removes them,
// so within one call no entry can replace another unnoticed. A new value on an existing entry
// repaints nothing.
void PresetProgrammer::repaintProgrammedLists(size_t fixtureEntriesBefore, size_t groupEntriesBefore)
{
    if (programmerPreset.groupEntries().size() != groupEntriesBefore)
        listViewGroups->viewport()->update();
    if (programmerPreset.fixtureEntries().size() != fixtureEntriesBefore)
        listViewFixtures->viewport()->update();
}

// --- Programming --------------------------------------------------------------------------------

void PresetProgrammer::updateProgrammerOutput()
{
    // The output preset is rebuilt from nothing on each call, so a value removed from the
    // programmer also leaves the output. The recalled state must go in first, because it is the
    // base the programmer's values are laid over.
    if (buttonLive->isChecked()) {
        outputPreset.assignAll(recalledPreset);
        outputPreset.merge(programmerPreset);
    } else {
        // Blind empties the recalled base as well as the programmer's part, while both source
        // presets keep their values for the next switch to live.
        outputPreset.clear();
    }
    showOutputState();
    updateCommandStates();
}

void PresetProgrammer::showOutputState()
{
    // The label is optional; updateProgrammerOutput calls this without checking for it.
    if (!outputStateLabel)
        return;
    const bool live = buttonLive->isChecked();
    // The key is named as it reads, so the hint matches the key in every language.
    outputStateLabel->setText(live ? tr("LIVE: the faders drive the output.")
                                   : tr("BLIND: the faders do not reach the output. Press %1 to send them.")
                                         .arg(buttonLive->text()));
    outputStateLabel->setStyleSheet(live ? QStringLiteral("QLabel { color: white; background: #B00000; padding: 2px; }")
                                         : QStringLiteral("QLabel { padding: 2px; }"));
}

// Writes one attribute value to each selected fixture and group. With nothing selected both loops
// do nothing, yet the output is still brought up to date.
void PresetProgrammer::updatePreset(const std::string& name, double value)
{
    std::vector<KX::ShowFileItem*> fixtures, groups;
    selectedFixturesAndGroups(fixtures, groups);
    // The counts have to be read before the loops below, since repaintProgrammedLists compares
    // them with the counts afterwards.
    const size_t fixtureEntries = programmerPreset.fixtureEntries().size();
    const size_t groupEntries = programmerPreset.groupEntries().size();
    for (KX::ShowFileItem* fixture : fixtures)
        programmerPreset.setFixtureValue(fixture, name, value);
    for (KX::ShowFileItem* group : groups)
        programmerPreset.setGroupValue(group, name, value);
    repaintProgrammedLists(fixtureEntries, groupEntries);
    updateProgrammerOutput();
}

// Takes one attribute out of the selected fixtures and groups only; the overload without a name
// empties the whole programmer whatever is selected.
void PresetProgrammer::clearPreset(const std::string& name)
{
    std::vector<KX::ShowFileItem*> fixtures, groups;
    selectedFixturesAndGroups(fixtures, groups);
    const size_t fixtureEntries = programmerPreset.fixtureEntries().size();
    const size_t groupEntries = programmerPreset.groupEntries().size();
    for (KX::ShowFileItem* fixture : fixtures)
        programmerPreset.removeFixtureValue(fixture, name);
    for (KX::ShowFileItem* group : groups)
        programmerPreset.removeGroupValue(group, name);
    repaintProgrammedLists(fixtureEntries, groupEntries);
    // storeCue links the presets selected in this list, so dropping the selection keeps the next
    // stored cue from linking them.
    if (QItemSelectionModel* presets = listViewPresets->selectionModel())
        presets->clearSelection();
    updateProgrammerOutput();
}

void PresetProgrammer::clearPreset()
{
    // Both presets go before updateAttributes rebuilds the faders, because storeState asks the
    // programmer first and would otherwise show the old values as stored.
    programmerPreset.clear();
    recalledPreset.clear();
    listViewGroups->viewport()->update();
    listViewFixtures->viewport()->update();
    updateAttributes();
    updateProgrammerOutput();
    // The bold names going plain is easy to miss.
    statusBar()->showMessage(tr("The programmer's values are cleared."), MessageTimeoutMs);
}

void PresetProgrammer::storeAllToggled(bool on)
{
    if (updating)
        return;
    // Setting the check box can bring control back here, and the raised flag ends that second pass
    // at once. The signal then carries the state to the store keys that followStoreAll connected.
    updating = true;
    checkBoxStoreAll->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    emit storeAll(on);
    updating = false;
}

// --- Master and blackout ------------------------------------------------------------------------

void PresetProgrammer::masterSliderChanged(int v)
{
    // The slider counts 10000 steps to one percent, so position 505000 puts 50.5 in the box. No
    // level is sent from here; that is left to masterSpinboxChanged.
    doubleSpinBoxMaster->setValue(v / 10000.0);
}

void PresetProgrammer::masterSpinboxChanged(double d)
{
    if (updating)
        return;
    // The flag must be up before the key and the slider are touched. Releasing the key would
    // otherwise run blackOutToggled and bring back the old level, and moving the slider would come
    // back through the box. A box value of 50.5 moves the slider to 505000 and sends the level
    // 0.505.
    updating = true;
    pushButtonBlackout->setChecked(false);
    sliderMaster->setValue(int(std::trunc(d * 10000.0)));
    // A master chosen by hand ends a blackout without putting back the level before it.
    if (KX::FixtureManager* manager = m_services.fixtureManager())
        manager->setMasterLevel(d * 0.01);
    else if (KX::ProjectorManager* projectors = m_services.projectorManager())
        projectors->setMasterLevel(d * 0.01);
    updating = false;
}

void PresetProgrammer::blackOutToggled(bool on)
{
    if (updating)
        return;
    updating = true;
    // The output stage holds the blackout and the level it ends at, so that both outlast this
    // window.
    KX::FixtureManager* manager = m_services.fixtureManager();
    // Read before the box is set to zero further down, as the box is the only source of this level
    // here. The field holds percent, while the managers work with 0 to 1.
    if (on)
        masterBeforeBlackout = doubleSpinBoxMaster->value();
    if (manager) {
        // With a fixture manager, the level to return to is the manager's own and replaces the one
        // kept in this window, which may have been opened during the blackout.
        manager->setBlackout(on);
        if (!on)
            masterBeforeBlackout = manager->levelBeforeBlackout() * 100.0;
    } else if (KX::ProjectorManager* projectors = m_services.projectorManager()) {
        // Without a fixture manager the remembered percentage is all there is: a box at 80.0 sends
        // 0.0 when the blackout starts and 0.8 when it ends.
        projectors->setMasterLevel(on ? 0.0 : masterBeforeBlackout * 0.01);
    }
    const double shown = on ? 0.0 : masterBeforeBlackout;
    // The flag is still up, so showing the value in the box and on the slider sends no second
    // master level.
    doubleSpinBoxMaster->setValue(shown);
    sliderMaster->setValue(int(std::trunc(shown * 10000.0)));
    updating = false;
}

// Brings the master widgets in line with the engine and sends nothing. The earlier flag value is
// put back at the end, so this can be called from inside another guarded update.
void PresetProgrammer::showMaster()
{
    const bool wasUpdating = updating;
    updating = true;
    KX::FixtureManager* manager = m_services.fixtureManager();
    const bool blackout = manager && manager->isBlackout();
    const KX::ProjectorManager* projectors = m_services.projectorManager();
    // The level is read from the projector manager even when a fixture manager exists; with no
    // projector manager it counts as full, 1.0.
    const double level = projectors ? projectors->masterLevel() : 1.0;
    // During a blackout that ends at 0.75, 75 is remembered while the box shows 0. Otherwise the
    // remembered and the shown level are the same.
    masterBeforeBlackout = blackout ? manager->levelBeforeBlackout() * 100.0 : level * 100.0;
    pushButtonBlackout->setChecked(blackout);
    doubleSpinBoxMaster->setValue(blackout ? 0.0 : level * 100.0);
    // Taken from the box and not from the level, because a spin box rounds and limits what it is
    // given and the slider should agree with the number on show. The box must therefore be set
    // first.
    sliderMaster->setValue(int(std::trunc(doubleSpinBoxMaster->value() * 10000.0)));
    updating = wasUpdating;
}

void PresetProgrammer::reset()
{
    // This also shows a status message of its own, which the one below replaces.
    clearPreset();
    if (KX::FixtureManager* manager = m_services.fixtureManager())
        manager->clear();
    fixtureSelection->clearSelection();
    if (QItemSelectionModel* presets = listViewPresets->selectionModel())
        presets->clearSelection();
    // Part of what goes is held by the fixture manager and not shown here.
    statusBar()->showMessage(tr("Programmer reset: values, held output and selections cleared."),
                             MessageTimeoutMs);
    // Needed again although clearPreset() has already done it, since the selections were cleared
    // after that call.
    updateCommandStates();
}

// --- Fader binding ------------------------------------------------------------------------------

void PresetProgrammer::deleteFaders()
{
    // The faders are destroyed at once, not through deleteLater, so code run by a fader's own
    // signal must not get here. Their store keys' connections to storeAll end with them.
    for (QWidget* fader : faders)
        delete fader;
    faders.clear();
}

// Collects the values one fader attribute shows and tells how much of the selection has it stored.
// For each fixture the programmer's value wins, then the held output, then the attribute's
// default. A fixture without the attribute adds no value but still counts as part of the
// selection.
Qt::CheckState PresetProgrammer::storeState(const std::string& name, std::vector<double>& values)
{
    std::vector<KX::ShowFileItem*> fixtures, groups;
    selectedFixturesAndGroups(fixtures, groups);
    KX::FixtureManager* manager = m_services.fixtureManager();
    // This is the fixture manager's preset, not the window's own outputPreset. Without a manager
    // it is null and fixtures fall through to their defaults.
    const KX::Lighting::Preset* output = manager ? &manager->outputPreset() : nullptr;
    size_t stored = 0;
    double value = 0.0;
    for (KX::ShowFileItem* fixture : fixtures) {
        if (programmerPreset.fixtureValue(fixture, name, value)) {
            values.push_back(value);
            ++stored;
        } else if (output && output->fixtureValue(fixture, name, value)) {
            values.push_back(value);
        } else if (const auto* attribute =
                       dynamic_cast<const KX::Lighting::Attribute*>(fixture->findChild(name))) {
            values.push_back(attribute->defaultValue());
        }
    }
    // A group has no default to fall back on, so one that is neither programmed nor in the output
    // adds nothing.
    for (KX::ShowFileItem* group : groups) {
        if (programmerPreset.groupValue(group, name, value)) {
            values.push_back(value);
            ++stored;
        } else if (output && output->groupValue(group, name, value)) {
            values.push_back(value);
        }
    }
    // With two fixtures and one group selected, three stored values give Checked, one or two give
    // PartiallyChecked, and none gives Unchecked.
    if (stored > 0)
        return stored == fixtures.size() + groups.size() ? Qt::Checked : Qt::PartiallyChecked;
    // The faders thus get at least one value: any stored entry has already added one, and this
    // covers the rest.
    if (values.empty())
        values.push_back(0.0);
    return Qt::Unchecked;
}

void PresetProgrammer::updateAttributes()
{
    deleteFaders();
    KX::FixtureManager* manager = m_services.fixtureManager();
    // With no selection the highlight is emptied too, or the fixtures selected last would stay
    // highlighted.
    if (!fixtureSelection->hasSelection()) {
        checkBoxStoreAll->setChecked(false);
        checkBoxStoreAll->setEnabled(false);
        if (manager)
            manager->setHighlightedFixtures({});
        updateCommandStates();
        return;
    }
    checkBoxStoreAll->setEnabled(true);

    // The fixtures of the selection, each once; a group stands for its members.
    std::vector<const KX::ShowFileItem*> selected;
    // Keeps the order of first appearance. A fixture that is selected itself and also belongs to a
    // selected group is listed once.
    auto addFixture = [&selected](const KX::ShowFileItem* fixture) {
        if (fixture && std::find(selected.begin(), selected.end(), fixture) == selected.end())
            selected.push_back(fixture);
    };
    const KX::ShowFileItem* fixturesFolder = setupFolder(T::Fixtures);
    for (const QModelIndex& index : fixtureSelection->selectedIndexes()) {
        const KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
        if (!item)
            continue;
        if (item->typeId() == int(T::Fixture)) {
            addFixture(item);
        } else if (item->typeId() == int(T::FixtureGroup) && fixturesFolder) {
            // Members are kept by name and looked up in the fixtures folder; a name that matches
            // no fixture there is skipped.
            for (const std::string& member :
                 static_cast<const KX::Lighting::FixtureGroup*>(item)->memberNames()) {
                if (const KX::ShowFileItem* fixture = KX::NamedLink::findOfType(fixturesFolder, member, T::Fixture))
                    addFixture(fixture);
            }
        }
    }

    // With the highlight key off the list stays empty, and sending it ends an earlier highlight.
    std::vector<std::string> highlighted;
    if (buttonHIghlight->isChecked()) {
        for (const KX::ShowFileItem* fixture : selected)
            highlighted.push_back(fixture->name());
    }
    if (manager)
        manager->setHighlightedFixtures(std::move(highlighted));

    // The plan is made from single fixtures, group members included, and decides which faders
    // appear. Their values come from storeState, which asks a selected group as a group and not
    // through its members.
    FaderBinding::Plan plan = FaderBinding::planFaders(selected);

    // The previous run's layout items, its stretch too.
    QLayout* layout = scrollAreaAttributesContents->layout();
    // takeAt hands the item over, so it has to be deleted here. A stretch has no widget, and
    // deleting the null pointer does nothing.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }

    // Gathers one state per attribute over all faders, for the Store All box below; faderStates
    // holds just those of the fader being made.
    std::vector<Qt::CheckState> states;
    auto stateOf = [&](const KX::Lighting::Attribute* attribute, std::vector<double>& values) {
        const Qt::CheckState state = storeState(attribute->name(), values);
        states.push_back(state);
        return state;
    };
    for (const FaderBinding::Fader& planned : plan.faders) {
        std::vector<Qt::CheckState> faderStates;
        std::vector<std::vector<double>> faderValues(planned.attributes.size());
        for (size_t i = 0; i < planned.attributes.size(); ++i)
            faderStates.push_back(stateOf(planned.attributes[i], faderValues[i]));
        if (QWidget* fader = makeFader(planned, faderStates, faderValues)) {
            faders.push_back(fader);
            layout->addWidget(fader);
        }
    }
    // The cast is unchecked, so the contents widget must keep a box layout.
    static_cast<QBoxLayout*>(layout)->addStretch();

    // One attribute stored even in part is enough to tick the box: Checked, Unchecked, Unchecked
    // gives two unchecked of three, so it is ticked.
    const size_t unchecked = size_t(std::count(states.begin(), states.end(), Qt::Unchecked));
    // Without the flag the tick could go out through storeAllToggled and switch on each store key.
    // It ends lowered whatever it was before, so a caller must not rely on a raised flag across
    // this call; callCue puts its own back first.
    updating = true;
    checkBoxStoreAll->setChecked(!states.empty() && unchecked < states.size());
    updating = false;
    updateCommandStates();
}

// A null key is accepted. Each rebuild makes new keys, so no key is connected twice.
void PresetProgrammer::followStoreAll(QAbstractButton* storeKey)
{
    if (storeKey)
        connect(this, &PresetProgrammer::storeAll, storeKey, &QAbstractButton::setChecked);
}

// Attributes, states and values share one index. The plan must supply two attributes for PanTilt,
// pan first, three for Color and one for Attribute; the count is not checked here.
QWidget* PresetProgrammer::makeFader(const FaderBinding::Fader& planned, std::vector<Qt::CheckState>& states,
                                     const std::vector<std::vector<double>>& values)
{
    const auto& a = planned.attributes;
    switch (planned.kind) {
    case FaderBinding::Kind::PanTilt: {
        auto* fader = new PanTiltSlider(this, scrollAreaAttributesContents);
        fader->setAttributes(*a[0], *a[1], states[0], states[1], values[0], values[1]);
        followStoreAll(fader->storeKeyPan());
        followStoreAll(fader->storeKeyTilt());
        return fader;
    }
    case FaderBinding::Kind::Color: {
        auto* fader = new ColorSlider(this, scrollAreaAttributesContents);
        fader->setAttributes(*a[0], *a[1], *a[2], states[0], states[1], states[2], values[0], values[1],
                             values[2]);
        for (int channel = 0; channel < 3; ++channel)
            followStoreAll(fader->storeKey(channel));
        return fader;
    }
    case FaderBinding::Kind::Attribute: {
        auto* fader = new AttributeSlider(this, scrollAreaAttributesContents);
        fader->setAttribute(*a[0], states[0], values[0]);
        followStoreAll(fader->storeKey());
        return fader;
    }
    }
    // Reached only by a kind without a case above; updateAttributes then adds no fader, though the
    // states already gathered still count for Store All.
    return nullptr;
}
