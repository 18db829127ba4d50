#pragma once

#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/vector.h"

#include <QModelIndex>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QItemSelectionModel;
class QMenu;
class QPoint;
class QString;
class QWidget;
class ShowFileModel;

namespace KX {
class Path;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {
namespace PathCommands {

// What a command needs of the overlay and its editor. The commands keep no state; they act on
// `object` only when it is a vector object, and record every change through the model (single
// changes on the item's own stack, macros on stack 0). Main thread only.
struct Context
{
    ShowFileModel* model = nullptr;
    // The overlay's object (a child of the shown frame).
    KX::ShowFileItem* object = nullptr;
    // The editor's view transform: frame coordinates to scene coordinates.
    KX::Matrix4 viewMatrix;
    // Where split-off objects go: the editor's current frame (none: the object's own frame).
    KX::ShowFileItem* currentFrame = nullptr;
    // The item view's selection model (over `model`); new objects become its current and only
    // selected item. May be null.
    QItemSelectionModel* selection = nullptr;
    // The root of the layer list (its rows are the layers offered by the "Layer" submenu).
    QModelIndex layerRoot;
    // Parent of the menu and of the index dialogs (asked through the model's prompt).
    QWidget* window = nullptr;
};

// The index `index` names in a path of `count` nodes: itself inside 0 .. count - 1, wrapped
// round on a closed path, -1 (none) outside an open one or without nodes.
int wrapNodeIndex(int count, bool closed, int index);
int wrapNodeIndex(const KX::Path& path, int index);

// --- Drops and double clicks (point: the scene position, z 0) ----------------------------
// Each returns true when it recorded an undo step.
bool setPathColorAt(const Context& context, const KX::Vector& point, uint32_t colour);
bool insertPathNode(const Context& context, const KX::Vector& point);
bool insertControlNode(const Context& context, const KX::Vector& point);

// --- Menu commands, on the path nearest to the point -------------------------------------
bool reversePath(const Context& context, const KX::Vector& point);
bool pathToPolygon(const Context& context, const KX::Vector& point);
bool splitPath(const Context& context, const KX::Vector& point);
// Replaces `path` (of the context's object) by the first piece; the others go into a new object
// like it at the end of the frame, which becomes the only selected item. One macro; false
// without pieces.
bool splitInto(const Context& context, KX::Path* path, std::vector<std::unique_ptr<KX::Path>> pieces,
               const QString& undoText);
bool removeSegment(const Context& context, const KX::Vector& point);
bool extractSegment(const Context& context, const KX::Vector& point);
bool ungroupPath(const Context& context, const KX::Vector& point);
// Both ask for the new position with an integer dialog through the model's prompt.
bool setPathIndex(const Context& context, const KX::Vector& point);
bool setObjectIndex(const Context& context);
// Mode 0 none, 1 non-zero winding, 2 odd/even; nothing when already in force.
bool setMasking(const Context& context, int32_t mode);
bool toggleMaskingInverted(const Context& context);
// The layer of row `layerRow` under the context's layer root; nothing when it is already the
// object's layer.
bool setLayer(const Context& context, int layerRow);

// --- Node handles ------------------------------------------------------------------------
// The path index counts the object's paths. The caller does nothing while it rebuilds its
// handles. removeNode records "Remove Vector"; moveNode records nothing (the handle records the
// drag when it ends).
bool removeNode(const Context& context, int pathIndex, int nodeIndex);
bool moveNode(const Context& context, int pathIndex, int nodeIndex, const KX::Vector& offset, bool shiftHeld);
// Ends the drag of the end node (pathIndex, nodeIndex) of an open path dropped onto the end node
// (targetPathIndex, targetNodeIndex) of an open path of `targetObject` (another object, this
// one, or the same path, which closes it when it has four nodes or more), and records the drag
// as "Move Vector" from `snapshot` (the object before the drag; taken over). A path joined from
// another object leaves it (the object goes when that was its only path) in the same macro; one
// joined from this object leaves it inside the recorded change, so that undo restores each path
// once. Anything else that does not join still records the move. True when recorded.
bool joinPathEnds(const Context& context, KX::ShowFileItem* snapshot, int pathIndex, int nodeIndex,
                  KX::ShowFileItem* targetObject, int targetPathIndex, int targetNodeIndex);

// --- Context menu ------------------------------------------------------------------------
// The menu entries; an entry's QAction carries its command in data() (a layer entry: Layer,
// with the layer's row + 1 in the action's property "layerNumber").
enum class MenuCommand {
    None,
    InsertVector,
    InsertControl,
    Split,
    Reverse,
    RemoveSegment,
    ExtractSegment,
    ToPolygon,
    ObjectIndex,
    UngroupPath,
    PathIndex,
    MaskingNone,
    MaskingOddEven,
    MaskingNonZero,
    MaskingInvert,
    Layer,
};

// The context menu for a right press at `point`, parented to the context's window; null when
// the object is not a vector object.
std::unique_ptr<QMenu> buildContextMenu(const Context& context, const KX::Vector& point);
MenuCommand menuCommand(const QAction* action);
// Runs the entry's command; true when it recorded an undo step.
bool runMenuAction(const Context& context, const KX::Vector& point, const QAction* action);
// Builds the menu, runs it at the screen position and runs the chosen entry.
bool execContextMenu(const Context& context, const KX::Vector& point, const QPoint& screenPos);

} // namespace PathCommands
} // namespace AnimationEditor
