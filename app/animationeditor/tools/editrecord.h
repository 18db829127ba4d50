#pragma once

#include <QString>

#include <vector>

namespace KX {
class Frame;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

// One edit a tool hands to its host, which turns it into one step on the model's undo stack.
// The record holds the items it takes over until the host does; a host that cannot make the
// edit calls discard(). Main thread only.
struct EditRecord
{
    enum class Kind {
        // `owned` (one object) goes in as the frame's last child and is selected.
        Insert,
        // `item` is in the frame and already changed; `owned` (one item) is its former state,
        // which undo puts back.
        Change,
        // `owned` (one item) takes the place of `item`.
        Replace,
        // `owned` go in at the end of the frame inside one macro; the first becomes the current
        // item and they replace the item selection.
        Paste,
    };

    Kind kind = Kind::Insert;
    KX::Frame* frame = nullptr;
    KX::ShowFileItem* item = nullptr;
    std::vector<KX::ShowFileItem*> owned;
    QString text;

    static EditRecord insert(KX::Frame* frame, KX::ShowFileItem* object, const QString& text);
    static EditRecord change(KX::ShowFileItem* before, KX::ShowFileItem* object, const QString& text);
    static EditRecord replace(KX::ShowFileItem* item, KX::ShowFileItem* replacement, const QString& text);
    static EditRecord paste(KX::Frame* frame, std::vector<KX::ShowFileItem*> objects, const QString& text);

    // The single item Insert, Change and Replace take over; null when there is none.
    KX::ShowFileItem* ownedItem() const { return owned.empty() ? nullptr : owned.front(); }
    // Deletes what the record still holds.
    void discard();
};

} // namespace AnimationEditor
