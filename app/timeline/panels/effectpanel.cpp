/*
 * Keeps the open edit of an effect panel: openEdit() clones the item before its first change, and
 * commitEdit() or dropEdit() ends the edit. m_backup and m_held are handled together, so a restore
 * set up for one copy does not outlive it.
 */
#include "app/timeline/panels/effectpanel.h"

#include "app/showtree/showfilemodel.h"

#include "engine/geometry/kernel/vector.h"
#include "engine/model/showfileitem.h"

namespace TimeLine {

EffectPanel::EffectPanel(ShowFileModel* model, bool startUpdating, QWidget* parent)
    : ParametersWidget(parent), m_model(model), m_updating(startUpdating)
{
}

EffectPanel::~EffectPanel() = default;

KX::Vector EffectPanel::unitDirection(const KX::Vector& v)
{
    KX::Vector d = v;
    // Adding to x avoids dividing by a length near zero: (0, 0, 5e-8) becomes (1, 0, 5e-8), in
    // effect the x axis.
    if (d.length() < 1e-7)
        d.x = 1.0;
    return d.normalized();
}

int EffectPanel::modeEntry(bool eachObject, bool moveOrigins)
{
    return moveOrigins ? 2 : eachObject ? 1 : 0;
}

void EffectPanel::modeFlags(int entry, bool& eachObject, bool& moveOrigins)
{
    eachObject = entry == 1 || entry == 2;
    moveOrigins = entry == 2;
}

void EffectPanel::takeItem(KX::ShowFileItem* item)
{
    // Taking the same item again, as a refresh does, must keep the pending copy of an edit still
    // open.
    if (item == m_item)
        return;
    m_item = item;
    dropEdit();
}

void EffectPanel::openEdit()
{
    if (m_backup || !m_item)
        return;
    // A change after a closed gesture opens a new edit.
    m_held.release();
    m_backup.reset(m_item->clone());
    m_held.press(m_model, [this] { HeldEdit::restore(m_model, m_item, m_backup); });
}

void EffectPanel::disconnectControls()
{
    for (QObject* control : findChildren<QObject*>())
        QObject::disconnect(control, nullptr, this, nullptr);
}

void EffectPanel::dropEdit()
{
    // The copy is forgotten, not put back: live changes already made stay in the item.
    m_held.release();
    m_backup.reset();
}

void EffectPanel::commitEdit(const QString& text)
{
    m_held.release();
    commitChange(m_model, m_backup, m_item, text);
}

} // namespace TimeLine
