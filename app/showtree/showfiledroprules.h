#pragma once

#include <QString>

class QMimeData;
class QUrl;
class QWidget;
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
    // Why drop() leaves files or a colour of the payload out on the target, translated for the
    // status line, one sentence each (named `targetName` there); empty when it leaves none out.
    static QString refusal(const QMimeData* data, const KX::ShowFileItem* target, const QString& targetName);
    // The sentence for one file a target named `targetName` leaves out, by what its suffix holds.
    static QString fileRefusal(const QUrl& url, const QString& targetName);
    // Whether the drag carries files and no objects or colour: the payload a list judges by the
    // files' suffixes while it hovers (objects and colours find their place when they land).
    static bool carriesFilesOnly(const QMimeData* data);
    // For a list over the show tree: whether the item under the pointer or the list's folder
    // takes the drag; when neither does, the status line of the list's window says why.
    static bool listTakes(QWidget* list, const QMimeData* data, const KX::ShowFileItem* under,
                          const KX::ShowFileItem* folder, const QString& folderName);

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
