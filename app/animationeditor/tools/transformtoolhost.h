#pragma once

#include <vector>

class QString;
class QWidget;

namespace KX {
struct BoundingBox;
class ShowFileItem;
class WarpFunction;
struct Matrix4;
} // namespace KX

namespace AnimationEditor {

// What the rotate and copy tools see of the editor beyond ToolHost: the live edits of the
// selection change (begun, committed and reverted through ToolHost) and the copy counts the
// editor keeps in its settings. Main thread only.
class TransformToolHost
{
  public:
    // The window the tools' option dialogs open on.
    virtual QWidget* dialogParent() = 0;

    // --- The selection change ---
    // Every object under change becomes its snapshot mapped by `m` (scene coordinates).
    virtual void transformSelection(const KX::Matrix4& m) = 0;
    virtual void warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w, const KX::Matrix4& fromTool) = 0;
    // The last live edit would have left the objects without area or beyond every coordinate
    // range: they were kept as they were, the status bar says so, and a commit records nothing.
    virtual bool selectionChangeRefused() const = 0;
    // Drops the snapshots; cuts made at an area selection are put back.
    virtual void discardSelectionSnapshot() = 0;
    // The bounds of the snapshots (ToolHost::changeSnapshots) in scene coordinates.
    virtual KX::BoundingBox selectionBoundingRect() const = 0;
    // Ends the selection change: the copies (taken over; children of the current frame while
    // shown) go into the frame as one undo step with `text`, together with any cuts at the
    // area selection, and become the selection. Without copies no step is made.
    virtual void commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text) = 0;

    // --- Remembered counts ---
    virtual int& rotatedCopiesNumber() = 0;
    // The tiles dialog, filled with the remembered numbers, which it sets on acceptance and
    // hands back in `across` and `down`; false when cancelled.
    virtual bool askNumberOfTiles(int& across, int& down) = 0;

  protected:
    TransformToolHost() = default;
    ~TransformToolHost() = default;
};

} // namespace AnimationEditor
