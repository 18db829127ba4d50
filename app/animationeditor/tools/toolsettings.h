#pragma once

class QWidget;

namespace KX {
class ShowFileItem;
struct TextOptions;
} // namespace KX

namespace AnimationEditor {

// What the tools remember between uses and the dialogs that set it: the copy counts, the text
// settings and the laser fonts. The defaults serve a host without them: dialogs are refused and
// the counts kept here. Main thread only.
class ToolSettings
{
  public:
    virtual ~ToolSettings() = default;

    // The window the tools' option dialogs open on.
    virtual QWidget* dialogParent() { return nullptr; }
    virtual int& rotatedCopiesNumber() { return m_rotatedCopies; }
    // The tiles dialog, filled with the remembered numbers, which it sets on acceptance and
    // hands back in `across` and `down`; false when cancelled.
    virtual bool askNumberOfTiles(int& across, int& down);
    // The window's text settings, edited by the modal text dialog: true when it was accepted.
    virtual bool runTextDialog() { return false; }
    virtual const KX::TextOptions* textOptionsRecord() const { return nullptr; }
    // The laser fonts the text tool may use; null when there are none.
    virtual const KX::ShowFileItem* laserFontLibrary() { return nullptr; }

  private:
    int m_rotatedCopies = 6;
};

} // namespace AnimationEditor
