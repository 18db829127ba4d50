#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;

namespace TimeLine {

// The load options of an opened composition: whether the projector and lighting setups saved in
// it replace the program's current ones. Both boxes start unchecked; nothing is remembered.
class OpenShowDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit OpenShowDialog(QWidget* parent = nullptr);

    QCheckBox* checkBoxLoadProjectors() const { return m_loadProjectors; }
    QCheckBox* checkBoxLoadLighting() const { return m_loadLighting; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

  private:
    QCheckBox* m_loadProjectors;
    QCheckBox* m_loadLighting;
    QDialogButtonBox* m_buttonBox;
};

} // namespace TimeLine
