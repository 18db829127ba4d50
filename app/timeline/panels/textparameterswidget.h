#pragma once

#include "app/showtree/heldedit.h"
#include "app/timeline/panels/parameterswidget.h"

#include <QPointer>

#include <memory>

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QModelIndex;
class QSlider;
class QTextEdit;
class QToolButton;
class LaserFontComboBox;
class ShowFileModel;

namespace KX {
class TextClip;
} // namespace KX

namespace TimeLine {

class PanelHost;

// The panel of a text clip: its text, font, style, alignment, size, spacing and bus. Every change
// is written into the clip at once and the clip's drawn text regenerated. What is typed until the
// text box loses the focus, the panel is filled again, the bus changes, an undo, redo or save
// comes or the panel goes is one "Change text clip" step, which also holds the style and size
// changes made meanwhile; such a change made with no typing under way is a step of its own, as
// is a slider drag from press to release.
class TextParametersWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    TextParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent = nullptr);
    ~TextParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;

    // Regenerates the clip's animation from its text settings, with the program's laser font
    // library (only its built-in fonts when asked).
    static void buildTextPaths(KX::TextClip* clip, bool builtInFontsOnly);

    QTextEdit* textEdit() const { return m_textEdit; }
    LaserFontComboBox* fontComboBox() const { return m_font; }
    QComboBox* busComboBox() const { return m_bus; }
    QToolButton* styleButton(int which) const { return m_style[which]; }
    QToolButton* alignButton(int id) const;
    QSlider* textHeightSlider() const { return m_heightSlider; }
    QDoubleSpinBox* textHeightSpinBox() const { return m_heightSpin; }
    QSlider* spacingSlider() const { return m_spacingSlider; }
    QDoubleSpinBox* spacingSpinBox() const { return m_spacingSpin; }
    bool hasPendingCopy() const { return m_pending != nullptr; }

    // Indexes of styleButton.
    enum Style { Italic, Underline, Bold, Strike };

  public slots:
    void commentChanged();
    void fontChanged(const QString& name, bool laserFont);
    void textUnderline(bool b);
    void textItalic(bool b);
    void textStrike(bool b);
    void textBold(bool b);
    void textAlign(int a);
    void projectorChanged(int index);
    void textHeight(double height);
    void textSpacing(double spacing);
    void sliderTextHeightChanged(int v);
    void sliderCharacterSpacingChanged(int v);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KX::TextClip* clip() const;
    void commitPending();
    // A change of the clip: it joins the edit under way, or opens one that stays open while
    // `lasting` (typing, a slider held) and is otherwise recorded at once. Nothing while filling.
    template <class Change> void edit(bool lasting, Change change);
    // Writes into the live clip under the tree's write lock, notifies and regenerates.
    template <class Change> void write(Change change);
    void showFont(const QString& family, bool laserFont);
    void colourText();
    // The style flag in the text box's font and in the clip.
    void setStyle(bool KX::TextClip::*field, bool b);
    void enableSystemStyles(bool on);
    void showAlignment(int a);
    bool isInsideClip(const QModelIndex& parent) const;
    void watchRows(ShowFileModel* model);

    QPointer<ShowFileModel> m_model;
    const PanelHost* m_editor;
    bool m_updating = false;
    int m_foreignRowChanges = 0;
    bool m_laserPreview = false;
    bool m_busSignalsWereBlocked = false;
    std::unique_ptr<KX::ShowFileItem> m_pending;
    std::shared_ptr<const bool> m_itemPresent;
    // From the press of the height or spacing slider to its release.
    HeldEdit m_held;

    LaserFontComboBox* m_font = nullptr;
    QToolButton* m_style[4] = {};
    QButtonGroup* m_alignment = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QSlider* m_heightSlider = nullptr;
    QDoubleSpinBox* m_heightSpin = nullptr;
    QSlider* m_spacingSlider = nullptr;
    QDoubleSpinBox* m_spacingSpin = nullptr;
    QComboBox* m_morph = nullptr;
    QComboBox* m_bus = nullptr;
};

} // namespace TimeLine
