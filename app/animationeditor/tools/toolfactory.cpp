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

#include <iterator>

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
    const KX::Matrix4& viewMatrix() const override { return m_identity; }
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
    void beginSelectionChange(bool) override {}
    void applyGradientFillToSelection(const KX::GradientFill&, const KX::BoundingBox&, bool) override {}
    const std::vector<KX::ShowFileItem*>& changeObjects() const override { return m_none; }
    void commitSelectionChange(const QString&) override {}
    void revertSelectionChange() override {}

  private:
    KX::Matrix4 m_identity;
    std::vector<KX::ShowFileItem*> m_none;
};

Tool* makeGradient(ToolHost& host)
{
    static NoGradients none;
    GradientToolHost* gradients = host.gradientHost();
    return new ToolGradient(host, gradients ? *gradients : none);
}

// Both path actions build the same tool; the id picks its mode.
template <int Mode>
Tool* makePath(ToolHost& host)
{
    auto* tool = new ToolPath(host);
    tool->setMode(Mode);
    return tool;
}

// For a host without a selection change: the tools run through their steps and change nothing.
class NoTransforms : public TransformToolHost
{
  public:
    const KX::Matrix4& viewMatrix() const override { return m_identity; }
    QWidget* dialogParent() override { return nullptr; }
    void beginSelectionChange(bool) override {}
    void transformSelection(const KX::Matrix4&) override {}
    void warpSelection(const KX::Matrix4&, const KX::WarpFunction&, const KX::Matrix4&) override {}
    bool selectionChangeRefused() const override { return false; }
    void commitSelectionChange(const QString&) override {}
    void revertSelectionChange() override {}
    void discardSelectionSnapshot() override {}
    const std::vector<KX::ShowFileItem*>& selectionSnapshots() const override { return m_none; }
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
    int& tiledCopiesNumberX() override { return m_tilesX; }
    int& tiledCopiesNumberY() override { return m_tilesY; }
    bool askNumberOfTiles(int&, int&) override { return false; }

  private:
    KX::Matrix4 m_identity;
    std::vector<KX::ShowFileItem*> m_none;
    int m_copies = 6, m_tilesX = 2, m_tilesY = 2;
};

TransformToolHost& transformsOf(ToolHost& host)
{
    static NoTransforms none;
    TransformToolHost* transform = host.transformHost();
    return transform ? *transform : none;
}

template <bool shear, bool trapezoid>
Tool* makeRotate(ToolHost& host)
{
    return new ToolRotate(host, transformsOf(host), shear, trapezoid);
}

template <class T>
Tool* makeCopies(ToolHost& host)
{
    return new T(host, transformsOf(host));
}

struct ToolEntry
{
    int id;
    Tool* (*build)(ToolHost&);
};

// Every tool id with its constructor; the ids not listed here have no tool yet.
const ToolEntry kTools[] = {
    {1, &makePath<ToolPath::Polyline>}, {2, &makePath<ToolPath::Curve>},
    {3, &make<ToolCircle>},  {4, &make<ToolZoomToSelection>}, {5, &make<ToolRect>},
    {6, &make<ToolPolygon>}, {7, &make<ToolStar>},            {9, &make<ToolText>}, {11, &makeGradient},
    {10, &makeRotate<false, false>}, {13, &make<ToolSelect>}, {14, &make<ToolSelectArea>},
    {15, &make<ToolSpiral>}, {16, &make<ToolWave>},  {17, &make<ToolCircularArc>},
    {8, &make<ToolFloatingSelection>}, {12, &make<ToolBeam>}, {20, &make<ToolAccentize>},
    {21, &make<ToolPipette>},
    {18, &makeCopies<ToolRotatedCopies>}, {19, &makeCopies<ToolTiledCopies>},
    {22, &makeRotate<true, false>}, {23, &makeRotate<false, true>},
};

const ToolEntry* entryFor(int id)
{
    for (const ToolEntry& entry : kTools) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace

Tool* createTool(ToolHost& host, int id)
{
    const ToolEntry* entry = entryFor(id);
    return entry ? entry->build(host) : nullptr;
}

bool toolIsBuilt(int id)
{
    return entryFor(id) != nullptr;
}

} // namespace AnimationEditor
