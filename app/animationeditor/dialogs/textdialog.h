#pragma once

#include "engine/geometry/text/texttemplate.h"

#include <QDialog>

#include <memory>

class LaserFontComboBox;
class QButtonGroup;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QTextEdit;
class QToolButton;

namespace KX {
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

using TextOptions = KX::TextOptions;

// The form of the text dialog.
struct Ui_TextDialog
{
    QLabel* label = nullptr;
    LaserFontComboBox* fontComboBox = nullptr;
    QToolButton* buttonItalic = nullptr;
    QToolButton* buttonUnderline = nullptr;
    QToolButton* buttonBold = nullptr;
    QToolButton* buttonStrike = nullptr;
    QFrame* line = nullptr;
    QToolButton* buttonLeft = nullptr;
    QToolButton* buttonCenter = nullptr;
    QToolButton* buttonRight = nullptr;
    QTextEdit* textEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// "Create Text": edits the text tool's settings in place while it is open. OK also stores the
// typed text; Cancel puts back what the settings held when the dialog opened. Laser fonts take
// no bold, underline or strike-out.
class TextDialog : public QDialog
{
    Q_OBJECT

  public:
    // The options and the library outlive the dialog.
    TextDialog(QWidget* parent, TextOptions* options, const KX::ShowFileItem* fontLibrary);
    ~TextDialog() override;

    Ui_TextDialog ui;

  public slots:
    void fontChanged(const QString& name, bool laserFont);
    void textAlign(int id);
    void textUnderline(bool on);
    void textItalic(bool on);
    void textStrike(bool on);
    void textBold(bool on);
    void reject() override;
    void accept() override;

  private:
    TextOptions* m_options;
    const TextOptions m_saved;
    std::unique_ptr<QButtonGroup> m_alignment;
};

} // namespace AnimationEditor
