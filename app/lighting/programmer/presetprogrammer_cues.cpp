// The programmer's commands on stored lighting: fixtures from the library, groups, presets, cue
// lists, cues, the current cue's transition and the fog switch. Every change of the setup but the
// current cue's transition is one undo step on the lighting-setup stack.
#include "app/lighting/programmer/presetprogrammer.h"

#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/model/typeids.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>
#include <memory>

namespace T = KX::TypeId;

namespace {

constexpr int FogDurationMinMs = 100;
constexpr int FogDurationMaxMs = 10000;
constexpr int FogDurationStepMs = 100;

// Rounded: a time the boxes show, such as 2.01 s, has no exact binary form and would otherwise
// be stored a microsecond short.
int64_t microseconds(double seconds)
{
    return int64_t(std::llround(seconds * 1000000.0));
}

QString nameOf(const KX::ShowFileItem* item)
{
    return QString::fromStdString(item->name());
}

} // namespace

// --- Fixtures and groups -----------------------------------------------------------------------

void PresetProgrammer::fixtureNew()
{
    // Adding the chosen fixtures to the setup is the selector's own business.
    std::unique_ptr<FixtureLibrarySelector> selector(new FixtureLibrarySelector(&m_services));
    m_services.prompt().runDialog(*selector);
}

void PresetProgrammer::fixtureGroup()
{
    KX::ShowFileItem* folder = m_model->itemFromIndexOrNull(listViewGroups->rootIndex());
    if (!folder || folder->typeId() != int(T::FixtureGroups))
        return;
    std::vector<KX::ShowFileItem*> fixtures, groups;
    selectedFixturesAndGroups(fixtures, groups);
    if (fixtures.empty())
        return;
    auto* group = new KX::Lighting::FixtureGroup;
    for (KX::ShowFileItem* fixture : fixtures)
        group->addMember(fixture);
    // New names are made in the user's language: presets and links find these by name.
    group->setName(tr("group", "name of a new fixture group").toStdString());
    const QString text = tr("Create Fixture Group named \"%1\"").arg(nameOf(group));
    m_model->insertItem(folder, int(folder->childCount()), group, text);
}

// --- Presets -------------------------------------------------------------------------------------

void PresetProgrammer::newPreset()
{
    KX::ShowFileItem* folder = m_model->itemFromIndexOrNull(listViewPresets->rootIndex());
    if (!folder || folder->typeId() != int(T::Presets) || programmerPreset.isEmpty())
        return;
    KX::ShowFileItem* preset = programmerPreset.clone();
    preset->setName(tr("Preset 1", "name of a new preset").toStdString());
    const QString text = tr("Create Preset named \"%1\"").arg(nameOf(preset));
    if (!m_model->insertItem(folder, int(folder->childCount()), preset, text))
        return;
    // The user names it at once.
    const int rows = m_model->rowCount(listViewPresets->rootIndex());
    if (rows > 0)
        listViewPresets->edit(m_model->index(rows - 1, 0, listViewPresets->rootIndex()));
}

void PresetProgrammer::storePreset()
{
    const QModelIndex current = listViewPresets->currentIndex();
    KX::ShowFileItem* stored = m_model->itemFromIndexOrNull(current);
    if (!stored || stored->typeId() != int(T::Preset)) {
        // Storing needs a preset to store into: say so rather than do nothing.
        m_services.prompt().information(this, tr("Store Preset"),
                                     tr("Select the preset in the list to store the programmer's values into. "
                                        "Add a preset first when the list is empty."));
        return;
    }
    KX::ShowFileItem* preset = programmerPreset.clone();
    preset->setName(stored->name());
    const QString text = tr("Store Preset named \"%1\"").arg(nameOf(preset));
    if (m_model->modifyItem(stored, preset, true, text))
        listViewPresets->edit(m_model->indexOfItem(stored));
}

void PresetProgrammer::callPreset(const QModelIndex& index)
{
    KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
    auto* preset = item && item->typeId() == int(T::Preset) ? static_cast<KX::Lighting::Preset*>(item) : nullptr;
    if (!preset)
        return;
    programmerPreset.copyValues(*preset);
    recalledPreset.clear();
    if (QItemSelectionModel* selection = listViewPresets->selectionModel())
        selection->clearSelection();
    listViewFixtures->viewport()->update();
    listViewGroups->viewport()->update();
    updateAttributes();
}

// --- Cue lists -----------------------------------------------------------------------------------

void PresetProgrammer::insertCueList()
{
    KX::ShowFileItem* folder = setupFolder(T::CueLists);
    if (!folder)
        return;
    auto* list = new KX::Lighting::CueList;
    list->appendChild(new KX::Lighting::Cue);
    list->setName(tr("Cuelist 1", "name of a new cue list").toStdString());
    const int i = comboBoxCueList->currentIndex();
    if (!m_model->insertItem(folder, i + 1, list, tr("Insert Cue List")))
        return;
    comboBoxCueList->setCurrentIndex(i + 1);
    // Typing renames the new list: its name is selected, so the first key replaces it.
    comboBoxCueList->setFocus();
    if (QLineEdit* edit = comboBoxCueList->lineEdit())
        edit->selectAll();
}

void PresetProgrammer::removeCueList()
{
    const int i = comboBoxCueList->currentIndex();
    const QModelIndex lists = comboBoxCueList->rootModelIndex();
    QUndoStack* stack = lightingStack();
    // An empty step in the Edit menu would undo nothing.
    if (i < 0 || !lists.isValid() || i >= m_model->rowCount(lists) || !stack)
        return;
    stack->beginMacro(tr("Remove Cue"));
    m_model->removeRows(i, 1, lists);
    stack->endMacro();
}

void PresetProgrammer::changeCueList(int i)
{
    KX::ShowFileItem* folder = setupFolder(T::CueLists);
    if (!folder || i < 0 || unsigned(i) >= folder->childCount())
        return;
    KX::ShowFileItem* item = folder->child(unsigned(i));
    if (item->typeId() != int(T::CueList))
        return;
    auto* list = static_cast<KX::Lighting::CueList*>(item);
    setCurrentCueList(list);
    // The current cue goes with the selection: a cue of the list left behind would otherwise
    // still take Store Cue and the transition boxes, out of sight.
    if (QItemSelectionModel* selection = listViewCueList->selectionModel())
        selection->clear();
    listViewCueList->setRootIndex(m_model->indexOfItem(list));
    listViewCueList->setEnabled(true);
    recalledPreset.clear();
    updateProgrammerOutput();
}

void PresetProgrammer::setCueListName()
{
    if (updating)
        return;
    updating = true;
    const QModelIndex root = comboBoxCueList->rootModelIndex();
    const int i = comboBoxCueList->currentIndex();
    if (root.isValid() && i >= 0 && i < m_model->rowCount(root) && comboBoxCueList->lineEdit()) {
        const QModelIndex index = m_model->index(i, 0, root);
        const KX::ShowFileItem* current = m_model->itemFromIndexOrNull(index);
        const QString typed = comboBoxCueList->lineEdit()->text();
        if (current && typed != nameOf(current))
            m_model->setData(index, typed, Qt::EditRole);
        // The rename may have made the name unique.
        if (const KX::ShowFileItem* list = m_model->itemFromIndexOrNull(index))
            comboBoxCueList->setItemText(i, nameOf(list));
    }
    updating = false;
}

// --- Cues ----------------------------------------------------------------------------------------

void PresetProgrammer::addCueStep()
{
    KX::Lighting::CueList* list = cueList();
    if (!list)
        return;
    const QModelIndex current = listViewCueList->currentIndex();
    const bool hasCurrent = current.isValid() && m_model->itemFromIndexOrNull(current) &&
                            m_model->itemFromIndexOrNull(current)->parent() == list;
    const int a = hasCurrent ? current.row() : int(list->childCount()) - 1;
    if (!m_model->insertItem(list, a + 1, new KX::Lighting::Cue, tr("Add Cue")))
        return;
    const QModelIndex added = m_model->index(a + 1, 0, m_model->indexOfItem(list));
    listViewCueList->setCurrentIndex(added);
    storeCue();
    updateAttributes();
}

KX::Lighting::Cue* PresetProgrammer::currentCue() const
{
    KX::ShowFileItem* item = m_model->itemFromIndexOrNull(listViewCueList->currentIndex());
    // Only a cue of the list shown counts.
    KX::Lighting::CueList* list = cueList();
    return item && list && item->parent() == list && item->typeId() == int(T::Cue)
               ? static_cast<KX::Lighting::Cue*>(item)
               : nullptr;
}

void PresetProgrammer::storeCue()
{
    KX::Lighting::Cue* current = currentCue();
    if (!current) {
        m_services.prompt().information(this, tr("Store Cue"),
                                     tr("Select the cue of a cue list to store the programmer's values into. "
                                        "Add a cue list and a cue first when there is none."));
        return;
    }
    auto* cue = new KX::Lighting::Cue;
    cue->setName(current->name());
    cue->ownPreset()->copyValues(programmerPreset);
    std::vector<KX::Lighting::Preset*> links;
    if (QItemSelectionModel* selection = listViewPresets->selectionModel())
        for (const QModelIndex& index : selection->selectedIndexes()) {
            KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
            if (index.column() == 0 && item && item->typeId() == int(T::Preset))
                links.push_back(static_cast<KX::Lighting::Preset*>(item));
        }
    cue->setPresets(links);
    cue->setTiming(microseconds(doubleSpinBoxDelayIn->value()), microseconds(doubleSpinBoxFadeIn->value()),
                   microseconds(doubleSpinBoxDelayOut->value()), microseconds(doubleSpinBoxFadeOut->value()));
    // The first entry is "Linear", the type a new cue has anyway.
    if (comboBoxPath->currentIndex() > 0)
        cue->setFadeCurve(comboBoxPath->currentData().toUInt());
    if (m_model->modifyItem(current, cue, true, tr("Store Cue")))
        listViewCueList->edit(m_model->indexOfItem(current));
}

void PresetProgrammer::callCue(const QModelIndex& index)
{
    KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
    if (!item || item->typeId() != int(T::Cue))
        return;
    auto* cue = static_cast<KX::Lighting::Cue*>(item);
    // The controller chooses the cue's list first; a cue of another list recalls from its own.
    KX::Lighting::CueList* list = cueList();
    if (!list || cue->parent() != list)
        list = cue->parent() && cue->parent()->typeId() == int(T::CueList)
                   ? static_cast<KX::Lighting::CueList*>(cue->parent())
                   : nullptr;

    // 1. The state the previous cues leave is the base under the programmer.
    const int row = int(cue->index());
    if (row > 0 && list) {
        if (const std::unique_ptr<KX::Lighting::Preset> before = list->presetAtCue(row - 1))
            recalledPreset.copyValues(*before);
    }
    // 2. The cue's own values become the programmer's.
    if (const KX::Lighting::Preset* own = cue->ownPreset())
        programmerPreset.copyValues(*own);
    else
        programmerPreset.clear();
    // 3. Its linked presets are the selected ones.
    if (QItemSelectionModel* selection = listViewPresets->selectionModel()) {
        QItemSelection linked;
        for (KX::Lighting::Preset* preset : cue->presetLinks()) {
            const QModelIndex at = m_model->indexOfItem(preset);
            linked.select(at, at);
        }
        selection->select(linked, QItemSelectionModel::ClearAndSelect);
    }
    // 4.-6. The transition widgets show the cue. They write nothing back meanwhile: the spin boxes
    // keep two decimals, and calling a cue must not round its stored times.
    const bool wasUpdating = updating;
    updating = true;
    comboBoxPath->setCurrentIndex(comboBoxPath->findData(int(cue->fadeCurve())));
    toolButtonLock->setChecked(cue->fadeIn() == cue->fadeOut() && cue->delayIn() == cue->delayOut());
    doubleSpinBoxFadeIn->setValue(double(cue->fadeIn()) / 1000000.0);
    doubleSpinBoxFadeOut->setValue(double(cue->fadeOut()) / 1000000.0);
    doubleSpinBoxDelayIn->setValue(double(cue->delayIn()) / 1000000.0);
    doubleSpinBoxDelayOut->setValue(double(cue->delayOut()) / 1000000.0);
    updating = wasUpdating;
    // 7.
    listViewFixtures->viewport()->update();
    listViewGroups->viewport()->update();
    updateAttributes();
    updateProgrammerOutput();
}

void PresetProgrammer::removeCue()
{
    const QModelIndex current = listViewCueList->currentIndex();
    QUndoStack* stack = lightingStack();
    if (!currentCue() || !stack)
        return;
    stack->beginMacro(tr("Remove Cue"));
    m_model->removeRows(current.row(), 1, current.parent());
    stack->endMacro();
}

// --- The current cue's transition (one undo step per confirmed value) ----------------------------

template <class Change> void PresetProgrammer::recordCueChange(KX::Lighting::Cue* cue, const QString& text, Change change)
{
    std::unique_ptr<KX::ShowFileItem> before(cue->clone());
    change();
    cue->changed();
    if (before)
        m_model->modifyItem(before.release(), cue, false, text);
}

void PresetProgrammer::setCurrentCueTime(CueTime which, double seconds)
{
    KX::Lighting::Cue* cue = updating ? nullptr : currentCue();
    if (!cue)
        return;
    int64_t delayIn = cue->delayIn(), fadeIn = cue->fadeIn(), delayOut = cue->delayOut(), fadeOut = cue->fadeOut();
    const bool fade = which == CueTime::FadeIn || which == CueTime::FadeOut;
    const bool in = which == CueTime::FadeIn || which == CueTime::DelayIn;
    int64_t& time = fade ? (in ? fadeIn : fadeOut) : (in ? delayIn : delayOut);
    const int64_t value = microseconds(seconds);
    // With the lock on, the partner box follows: both times go into the same step, and the
    // partner's own change then finds nothing left to do.
    int64_t* partner = toolButtonLock->isChecked() ? &(fade ? (in ? fadeOut : fadeIn) : (in ? delayOut : delayIn)) : nullptr;
    if (time == value && (!partner || *partner == value))
        return;
    time = value;
    if (partner)
        *partner = value;
    static const char* const texts[] = {QT_TR_NOOP("Change Cue Fade In"), QT_TR_NOOP("Change Cue Fade Out"),
                                        QT_TR_NOOP("Change Cue Delay In"), QT_TR_NOOP("Change Cue Delay Out")};
    recordCueChange(cue, tr(texts[int(which)]), [&] { cue->setTiming(delayIn, fadeIn, delayOut, fadeOut); });
}

void PresetProgrammer::fadeInChanged(double v)
{
    setCurrentCueTime(CueTime::FadeIn, v);
}

void PresetProgrammer::fadeOutChanged(double v)
{
    setCurrentCueTime(CueTime::FadeOut, v);
}

void PresetProgrammer::delayInChanged(double v)
{
    setCurrentCueTime(CueTime::DelayIn, v);
}

void PresetProgrammer::delayOutChanged(double v)
{
    setCurrentCueTime(CueTime::DelayOut, v);
}

void PresetProgrammer::lockToggled(bool on)
{
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    const std::pair<QDoubleSpinBox*, QDoubleSpinBox*> partners[] = {
        {doubleSpinBoxFadeIn, doubleSpinBoxFadeOut}, {doubleSpinBoxFadeOut, doubleSpinBoxFadeIn},
        {doubleSpinBoxDelayIn, doubleSpinBoxDelayOut}, {doubleSpinBoxDelayOut, doubleSpinBoxDelayIn}};
    for (const auto& pair : partners) {
        if (on)
            connect(pair.first, changed, pair.second, &QDoubleSpinBox::setValue, Qt::UniqueConnection);
        else
            disconnect(pair.first, changed, pair.second, &QDoubleSpinBox::setValue);
    }
}

void PresetProgrammer::comboBoxPathChanged(int i)
{
    KX::Lighting::Cue* cue = updating || i < 0 ? nullptr : currentCue();
    if (!cue)
        return;
    const uint32_t type = comboBoxPath->itemData(i).toUInt();
    if (cue->fadeCurve() == type)
        return;
    recordCueChange(cue, tr("Change Cue Path"), [&] { cue->setFadeCurve(type); });
}

// --- Fog -----------------------------------------------------------------------------------------

void PresetProgrammer::fog()
{
    const bool on = actionFog->isChecked();
    if (on)
        fogTimer.start(fogDuration);
    else
        fogTimer.stop();
    if (KX::FixtureManager* manager = m_services.fixtureManager())
        manager->setFog(on);
}

void PresetProgrammer::timerFogDurationTimeout()
{
    actionFog->setChecked(false);
    fogTimer.stop();
    if (KX::FixtureManager* manager = m_services.fixtureManager())
        manager->setFog(false);
}

void PresetProgrammer::setFogDuration()
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Set Fog Duration"));
    dialog.setLabelText(tr("Fog Duration"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(FogDurationMinMs, FogDurationMaxMs);
    dialog.setIntStep(FogDurationStepMs);
    dialog.setIntValue(fogDuration);
    // The duration is kept in milliseconds; the field says so.
    if (auto* box = dialog.findChild<QSpinBox*>())
        box->setSuffix(tr(" ms"));
    if (m_services.prompt().runDialog(dialog) == QDialog::Accepted)
        fogDuration = dialog.intValue();
}
