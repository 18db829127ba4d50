#pragma once

#include "app/animationeditor/tools/gradienttoolhost.h"
#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/tools/transformtoolhost.h"

namespace AnimationEditor {

class AnimationEditor;

// What the drawing tools see of the animation editor: the window owns one and hands it to every
// tool it builds, so the window itself is no tool host. Main thread only.
class EditorToolHost final : public ToolHost,
                             public TransformToolHost,
                             public GradientToolHost
{
  public:
    explicit EditorToolHost(AnimationEditor& window) : m_window(window) {}
    EditorToolHost(const EditorToolHost&) = delete;
    EditorToolHost& operator=(const EditorToolHost&) = delete;

    // --- Drawing (ToolHost) ---
    KX::Frame* currentFrame() const override;
    KX::Layer* currentLayer() const override;
    const KX::Matrix4& viewMatrix() const override;
    const KX::Matrix4& inverseViewMatrix() const override;
    double drawingDepth() const override;
    uint32_t pathColor() const override;
    uint32_t accentColor() const override;
    double accentIntensity() const override;
    QGraphicsScene* drawingScene() const override;
    void setStatusText(const QString& text) override;
    void clearSelection() override;
    void layerDisabledMessage() override;
    void startDrawing() override;
    void endDrawing() override;
    void clipToDrawingArea(KX::VectorObject* object) override;
    void pushEdit(EditRecord edit) override;
    KX::Path* findPathEndAt(const KX::Vector& point, bool& atStart, const KX::Path* skip) const override;
    void connectPathEnds(const KX::Vector& point, KX::Path* path, bool& joined, const QString& text) override;
    void endUndoMacro() override;
    void zoomToArea(const QPointF& a, const QPointF& b) override;
    void requestSelectTool() override;
    GradientToolHost* gradientHost() override { return this; }
    TransformToolHost* transformHost() override { return this; }

    // --- Accents, colours and pasting ---
    void setAccentIntensity(double intensity) override;
    void setEditAccentColor(bool accent) override;
    bool distributeAccents() const override;
    void pickColor(uint32_t argb) override;
    bool backgroundColorAt(const QPointF& scenePoint, uint32_t& argb) const override;
    Node snapToGrid(double x, double y) const override;
    QPointF cursorScenePosition() const override;
    bool runTextDialog() override;
    const KX::TextOptions* textOptionsRecord() const override;
    const KX::ShowFileItem* laserFontLibrary() override;

    // --- The selection change ---
    void beginSelectionChange(bool splitAtArea) override;
    const std::vector<KX::ShowFileItem*>& changeObjects() const override;
    const std::vector<KX::ShowFileItem*>& changeSnapshots() const override;
    void commitSelectionChange(const QString& text) override;
    void revertSelectionChange() override;

    // --- The select tools ---
    QItemSelectionModel* objectSelection() const override;
    QItemSelection objectsIntersecting(const QRectF& rect) const override;
    int viewDirection() const override;
    void turnView(int direction) override;
    void selectArea(bool inverted) override;
    void setSelectionArea(const QRectF& rect, bool inverted) override;
    bool areaSelectionInverted() const override;
    SelectionTransformItem* selectionFrame() const override;

    // --- Rotate and copy tools (TransformToolHost) ---
    QWidget* dialogParent() override;
    void transformSelection(const KX::Matrix4& m) override;
    void warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w,
                       const KX::Matrix4& fromTool) override;
    bool selectionChangeRefused() const override;
    void discardSelectionSnapshot() override;
    KX::BoundingBox selectionBoundingRect() const override;
    void commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text) override;
    int& rotatedCopiesNumber() override;
    bool askNumberOfTiles(int& across, int& down) override;

    // --- The gradient tool (GradientToolHost) ---
    std::unique_ptr<KX::Gradient> currentGradient() override;
    int gradientShape() const override;
    int gradientSpread() const override;
    void ensureCurrentGradient() override;
    QItemSelectionModel* gradientSelection() const override;
    QActionGroup* gradientShapeGroup() const override;
    QActionGroup* gradientSpreadGroup() const override;
    bool applyToPaths() const override;
    QRectF selectionArea() const override;
    void applyGradientFillToSelection(const KX::GradientFill& fill, const KX::BoundingBox& accentBox,
                                      bool inside) override;

  private:
    void insertDrawn(KX::Frame* frame, KX::ShowFileItem* object, const QString& text);
    void insertPasted(KX::Frame* frame, const std::vector<KX::ShowFileItem*>& objects, const QString& text);

    AnimationEditor& m_window;
};

} // namespace AnimationEditor
