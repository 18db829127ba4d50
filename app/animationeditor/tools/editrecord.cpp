/*
 * Packs an edit into an EditRecord through factories that share makeRecord(). Items the record
 * must hand over or delete go into `owned`, while `item` and `frame` only point at things that
 * belong elsewhere.
 */
#include "app/animationeditor/tools/editrecord.h"

#include "engine/model/showfileitem.h"

namespace AnimationEditor {

namespace {

EditRecord makeRecord(EditRecord::Kind kind, KX::Frame* frame, KX::ShowFileItem* item,
                      std::vector<KX::ShowFileItem*> owned, const QString& text)
{
    EditRecord edit;
    edit.kind = kind;
    edit.frame = frame;
    edit.item = item;
    edit.owned = std::move(owned);
    edit.text = text;
    return edit;
}

} // namespace

EditRecord EditRecord::insert(KX::Frame* frame, KX::ShowFileItem* object, const QString& text)
{
    return makeRecord(Kind::Insert, frame, nullptr, {object}, text);
}

// The former state goes into `owned` and the live object into `item`; in replace() it is the
// newcomer that is owned.
EditRecord EditRecord::change(KX::ShowFileItem* before, KX::ShowFileItem* object, const QString& text)
{
    return makeRecord(Kind::Change, nullptr, object, {before}, text);
}

EditRecord EditRecord::replace(KX::ShowFileItem* item, KX::ShowFileItem* replacement, const QString& text)
{
    return makeRecord(Kind::Replace, nullptr, item, {replacement}, text);
}

EditRecord EditRecord::paste(KX::Frame* frame, std::vector<KX::ShowFileItem*> objects, const QString& text)
{
    return makeRecord(Kind::Paste, frame, nullptr, std::move(objects), text);
}

// Clearing the list makes a second call harmless. A copied record holds the same pointers, so only
// one copy may be discarded.
void EditRecord::discard()
{
    for (KX::ShowFileItem* item : owned)
        delete item;
    owned.clear();
}

} // namespace AnimationEditor
