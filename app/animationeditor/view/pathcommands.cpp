#include "app/animationeditor/view/pathcommands.h"

#include "engine/geometry/frames/path.h"

#include <QAction>
#include <QMenu>
#include <QPoint>

namespace AnimationEditor {
namespace PathCommands {

int wrapNodeIndex(int count, bool closed, int index)
{
    if (count <= 0)
        return -1;
    if (index >= 0 && index < count)
        return index;
    if (!closed)
        return -1;
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

int wrapNodeIndex(const KX::Path& path, int index)
{
    return wrapNodeIndex(static_cast<int>(path.nodeCount()), path.isClosed(), index);
}

bool setPathColorAt(const Context&, const KX::Vector&, uint32_t) { return false; }
bool insertPathNode(const Context&, const KX::Vector&) { return false; }
bool insertControlNode(const Context&, const KX::Vector&) { return false; }
bool reversePath(const Context&, const KX::Vector&) { return false; }
bool pathToPolygon(const Context&, const KX::Vector&) { return false; }
bool splitPath(const Context&, const KX::Vector&) { return false; }
bool removeSegment(const Context&, const KX::Vector&) { return false; }
bool extractSegment(const Context&, const KX::Vector&) { return false; }
bool ungroupPath(const Context&, const KX::Vector&) { return false; }
bool setPathIndex(const Context&, const KX::Vector&) { return false; }
bool setObjectIndex(const Context&) { return false; }
bool setMasking(const Context&, int32_t) { return false; }
bool toggleMaskingInverted(const Context&) { return false; }
bool setLayer(const Context&, int) { return false; }
bool removeNode(const Context&, int, int) { return false; }
bool moveNode(const Context&, int, int, const KX::Vector&, bool) { return false; }

std::unique_ptr<QMenu> buildContextMenu(const Context&, const KX::Vector&) { return nullptr; }

MenuCommand menuCommand(const QAction* action)
{
    return action ? static_cast<MenuCommand>(action->data().toInt()) : MenuCommand::None;
}

bool runMenuAction(const Context&, const KX::Vector&, const QAction*) { return false; }
bool execContextMenu(const Context&, const KX::Vector&, const QPoint&) { return false; }

} // namespace PathCommands
} // namespace AnimationEditor
