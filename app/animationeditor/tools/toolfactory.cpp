#include "app/animationeditor/tools/toolfactory.h"

#include "app/animationeditor/tools/accentizetool.h"
#include "app/animationeditor/tools/areaselecttool.h"
#include "app/animationeditor/tools/beamtool.h"
#include "app/animationeditor/tools/copiestool.h"
#include "app/animationeditor/tools/gradienttool.h"
#include "app/animationeditor/tools/gradienttoolhost.h"
#include "app/animationeditor/tools/pasteplacementtool.h"
#include "app/animationeditor/tools/pathtool.h"
#include "app/animationeditor/tools/pipettetool.h"
#include "app/animationeditor/tools/rotatetool.h"
#include "app/animationeditor/tools/selecttool.h"
#include "app/animationeditor/tools/shapetools.h"
#include "app/animationeditor/tools/texttool.h"
#include "app/animationeditor/tools/transformtoolhost.h"
#include "app/animationeditor/tools/zoomtool.h"

#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/showfileitem.h"
#include "engine/geometry/kernel/matrix4.h"

#include <QAction>
#include <QVariant>

namespace AnimationEditor {

namespace {

template <class T>
Tool* make(ToolHost& host)
{
    return new T(host);
}

// For a host without gradients: the tool previews its line and changes nothing.
class NoGradients : public GradientToolHost
{
  public:
    std::unique_ptr<KX::Gradient> currentGradient() override { return std::make_unique<KX::Gradient>(); }
    int gradientShape() const override { return 1; }
    int gradientSpread() const override { return 1; }
    void ensureCurrentGradient() override {}
    QItemSelectionModel* gradientSelection() const override { return nullptr; }
    QActionGroup* gradientShapeGroup() const override { return nullptr; }
    QActionGroup* gradientSpreadGroup() const override { return nullptr; }
    bool applyToPaths() const override { return true; }
    QRectF selectionArea() const override { return QRectF(); }
    bool areaSelectionInverted() const override { return false; }
    void applyGradientFillToSelection(const KX::GradientFill&, const KX::BoundingBox&, bool) override {}
};

Tool* makeGradient(ToolHost& host)
{
    static NoGradients none;
    GradientToolHost* gradients = host.gradientHost();
    return new ToolGradient(host, gradients ? *gradients : none);
}

// Both path actions build the same tool; the row picks its mode.
template <int Mode>
Tool* makePath(ToolHost& host)
{
    auto* tool = new ToolPath(host);
    tool->setMode(Mode);
    return tool;
}

Tool* makePolyline(ToolHost& host)
{
    return makePath<ToolPath::Polyline>(host);
}

Tool* makeCurve(ToolHost& host)
{
    return makePath<ToolPath::Curve>(host);
}

// For a host without a selection change: the tools run through their steps and change nothing.
class NoTransforms : public TransformToolHost
{
  public:
    QWidget* dialogParent() override { return nullptr; }
    void transformSelection(const KX::Matrix4&) override {}
    void warpSelection(const KX::Matrix4&, const KX::WarpFunction&, const KX::Matrix4&) override {}
    bool selectionChangeRefused() const override { return false; }
    void discardSelectionSnapshot() override {}
    KX::BoundingBox selectionBoundingRect() const override { return KX::BoundingBox(); }
    void commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString&) override
    {
        for (KX::ShowFileItem* copy : copies) {
            if (copy->parent())
                copy->parent()->takeChild(copy);
            delete copy;
        }
        copies.clear();
    }
    int& rotatedCopiesNumber() override { return m_copies; }
    bool askNumberOfTiles(int&, int&) override { return false; }

  private:
    int m_copies = 6;
};

TransformToolHost& transformsOf(ToolHost& host)
{
    static NoTransforms none;
    TransformToolHost* transform = host.transformHost();
    return transform ? *transform : none;
}

Tool* makeRotate(ToolHost& host)
{
    return new ToolRotate(host, transformsOf(host), false, false);
}

Tool* makeShear(ToolHost& host)
{
    return new ToolRotate(host, transformsOf(host), true, false);
}

Tool* makeTrapezoid(ToolHost& host)
{
    return new ToolRotate(host, transformsOf(host), false, true);
}

template <class T>
Tool* makeCopies(ToolHost& host)
{
    return new T(host, transformsOf(host));
}

} // namespace

const std::vector<ToolRow>& toolTable()
{
#define KX_TOOL_ROW(tool, action, build, key, needsSelection) {ToolId::tool, &build, key, needsSelection},
    static const std::vector<ToolRow> rows = {KX_ANIMATION_TOOLS(KX_TOOL_ROW)};
#undef KX_TOOL_ROW
    return rows;
}

const ToolRow* toolRow(ToolId id)
{
    for (const ToolRow& row : toolTable()) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

Tool* createTool(ToolHost& host, ToolId id)
{
    const ToolRow* row = toolRow(id);
    return row && row->build ? row->build(host) : nullptr;
}

bool toolIsBuilt(ToolId id)
{
    const ToolRow* row = toolRow(id);
    return row && row->build;
}

ToolId toolIdOf(const QAction* action)
{
    if (!action)
        return ToolId::None;
    bool ok = false;
    const int value = action->data().toInt(&ok);
    const ToolRow* row = ok ? toolRow(ToolId(value)) : nullptr;
    return row ? row->id : ToolId::None;
}

QVariant toolActionData(ToolId id)
{
    return QVariant(int(id));
}

} // namespace AnimationEditor
