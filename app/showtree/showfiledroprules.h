#pragma once

#include <QString>

class QMimeData;
class ShowFileModel;

namespace KX {
class ShowFileItem;
}

// What a drop on an item of the show tree becomes: dropped show objects (always decoded from
// their bytes, whichever process dragged them), a colour, or files through the loader. Every
// change is an undo command on the stack of the target's section, pushed through the model.
class ShowFileDropRules
{
  public:
    explicit ShowFileDropRules(ShowFileModel& model);

    // The target is in the model's tree and has a stack; `row` is -1 for a drop onto it. False
    // when dropped files gave nothing to insert.
    bool drop(const QMimeData* data, int row, KX::ShowFileItem* target);
    // Whether drop() would take anything of the payload onto the target; a view refuses the
    // drag otherwise, so nothing is accepted that then does nothing.
    static bool accepts(const QMimeData* data, const KX::ShowFileItem* target);

  private:
    bool dropObjects(const QMimeData* data, int row, KX::ShowFileItem* target);
    bool dropColour(const QMimeData* data, int row, KX::ShowFileItem* target);
    bool dropFiles(const QMimeData* data, int row, KX::ShowFileItem* target);
    // The model takes every detached object over, pushed or refused.
    void pushInsert(KX::ShowFileItem* target, int row, KX::ShowFileItem* object, const QString& text);
    void pushApply(KX::ShowFileItem* target, KX::ShowFileItem* copy, const QString& text);
    void pushRecord(KX::ShowFileItem* before, KX::ShowFileItem* target, const QString& text);

    ShowFileModel& m_model;
};
