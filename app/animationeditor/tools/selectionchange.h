#pragma once

#include <vector>

class QString;

namespace KX {
struct BoundingBox;
class ShowFileItem;
class WarpFunction;
struct Matrix4;
} // namespace KX

namespace AnimationEditor {

// The live edit of the selected objects a tool makes between a press and a release: begun,
// changed from snapshots, then committed as one undo step or reverted. The defaults serve a host
// without one: the tools run through their steps and change nothing. Main thread only.
class SelectionChange
{
  public:
    virtual ~SelectionChange() = default;

    // Snapshots the selected objects; with `splitAtArea` they are first cut at the area
    // selection.
    virtual void beginSelectionChange(bool splitAtArea) { (void)splitAtArea; }
    virtual const std::vector<KX::ShowFileItem*>& changeObjects() const;
    virtual const std::vector<KX::ShowFileItem*>& changeSnapshots() const;
    virtual void commitSelectionChange(const QString& text);
    virtual void revertSelectionChange() {}
    // Ends the change keeping only what it cut at the area selection, as one undo step with
    // `text`; every other edit goes back. Without cuts no step is made.
    virtual void commitAreaCuts(const QString& text) { (void)text; }

    // Every object under change becomes its snapshot mapped by `m` (scene coordinates).
    virtual void transformSelection(const KX::Matrix4& m);
    virtual void warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w,
                               const KX::Matrix4& fromTool);
    // The last live edit would have left the objects without area or beyond every coordinate
    // range: they were kept as they were, the status bar says so, and a commit records nothing.
    virtual bool selectionChangeRefused() const { return false; }
    // Drops the snapshots; cuts made at an area selection are put back.
    virtual void discardSelectionSnapshot() {}
    // The bounds of the snapshots in scene coordinates.
    virtual KX::BoundingBox selectionBoundingRect() const;
    // Ends the selection change: the copies (taken over; children of the current frame while
    // shown) go into the frame as one undo step with `text`, together with any cuts at the
    // area selection, and become the selection. Without copies no step is made. The default
    // deletes the copies, so they never outlive the tool.
    virtual void commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text);
};

} // namespace AnimationEditor
