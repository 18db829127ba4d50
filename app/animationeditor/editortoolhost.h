/*
 * Connects the drawing tools to the editor window through seven interfaces implemented by one
 * object. ToolHost is the entry point; its accessors, view() to settings(), lead to the other six,
 * which are this same object seen through a narrower type. A tool can therefore depend on one role
 * without knowing the window or the other roles. The class declares no data besides the reference
 * to the window, so what a tool reads or changes through it lives elsewhere.
 */
#pragma once

#include "app/animationeditor/tools/toolhost.h"

namespace AnimationEditor {

// A declaration is enough here, because the header stores just a reference. The full definition of
// the window is needed where the methods are implemented.
class AnimationEditor;

// What the drawing tools see of the animation editor: the window owns one and hands it to every
// tool it builds, so the window itself is no tool host. It plays every role itself, each a thin
// forward to the window. Main thread only.
class EditorToolHost final : public ToolHost,
                             public ToolView,
                             public ToolStyle,
                             public ToolSelection,
                             public SelectionChange,
                             public GradientChoice,
                             public ToolSettings
{
  public:
    // Keeps a reference to the window, which therefore has to outlive the host. The constructor is
    // explicit so that a window is not silently converted into a host.
    explicit EditorToolHost(AnimationEditor& window) : m_window(window) {}
    // Copying is ruled out so that the role references handed out by the accessors belong to one
    // host per owner, not to a short-lived duplicate.
    EditorToolHost(const EditorToolHost&) = delete;
    EditorToolHost& operator=(const EditorToolHost&) = delete;

    // --- ToolHost ---
    KX::Frame* currentFrame() const override;
    KX::Layer* currentLayer() const override;
    QGraphicsScene* drawingScene() const override;
    void clipToDrawingArea(KX::VectorObject* object) override;
    void setStatusText(const QString& text) override;
    void layerDisabledMessage() override;
    void startDrawing() override;
    void endDrawing() override;
    void requestSelectTool() override;
    // Takes the record by value, so a caller that is done with its record can move it in.
    void pushEdit(EditRecord edit) override;
    KX::Path* findPathEndAt(const KX::Vector& point, bool& atStart, const KX::Path* skip) const override;
    void connectPathEnds(const KX::Vector& point, KX::Path* path, bool& joined, const QString& text) override;
    void endUndoMacro() override;
    // The six accessors create nothing: each returns this object converted to one of its base
    // types. The references stay valid as long as the host does.
    ToolView& view() override { return *this; }
    ToolStyle& style() override { return *this; }
    ToolSelection& selection() override { return *this; }
    SelectionChange& selectionChange() override { return *this; }
    GradientChoice& gradients() override { return *this; }
    ToolSettings& settings() override { return *this; }

    // --- ToolView ---
    const KX::Matrix4& viewMatrix() const override;
    const KX::Matrix4& inverseViewMatrix() const override;
    double drawingDepth() const override;
    int viewDirection() const override;
    void turnView(int direction) override;
    Node snapToGrid(double x, double y) const override;
    QPointF cursorScenePosition() const override;
    void zoomToArea(const QPointF& a, const QPointF& b) override;

    // --- ToolStyle ---
    uint32_t pathColor() const override;
    uint32_t accentColor() const override;
    double accentIntensity() const override;
    void setAccentIntensity(double intensity) override;
    void setEditAccentColor(bool accent) override;
    bool distributeAccents() const override;
    void pickColor(uint32_t argb) override;
    bool backgroundColorAt(const QPointF& scenePoint, uint32_t& argb) const override;

    // --- ToolSelection ---
    QItemSelectionModel* objectSelection() const override;
    void clearSelection() override;
    QItemSelection objectsIntersecting(const QRectF& rect) const override;
    void selectArea(bool inverted) override;
    void setSelectionArea(const QRectF& rect, bool inverted) override;
    QRectF selectionArea() const override;
    bool areaSelectionInverted() const override;
    SelectionTransformItem* selectionFrame() const override;

    // --- SelectionChange ---
    void beginSelectionChange(bool splitAtArea) override;
    // Both lists are returned by reference, not as copies, so a tool should not hold on to them
    // across calls that may change them.
    const std::vector<KX::ShowFileItem*>& changeObjects() const override;
    const std::vector<KX::ShowFileItem*>& changeSnapshots() const override;
    void commitSelectionChange(const QString& text) override;
    void revertSelectionChange() override;
    void commitAreaCuts(const QString& text) override;
    void transformSelection(const KX::Matrix4& m) override;
    void warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w,
                       const KX::Matrix4& fromTool) override;
    bool selectionChangeRefused() const override;
    void discardSelectionSnapshot() override;
    KX::BoundingBox selectionBoundingRect() const override;
    // The vector is passed as a non-const reference, so the call may alter the caller's own list.
    // Do not rely on its contents afterwards.
    void commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text) override;

    // --- GradientChoice ---
    std::unique_ptr<KX::Gradient> currentGradient() override;
    int gradientShape() const override;
    int gradientSpread() const override;
    void ensureCurrentGradient() override;
    QItemSelectionModel* gradientSelection() const override;
    QActionGroup* gradientShapeGroup() const override;
    QActionGroup* gradientSpreadGroup() const override;
    bool applyToPaths() const override;
    void applyGradientFillToSelection(const KX::GradientFill& fill, const KX::BoundingBox& accentBox,
                                      bool inside) override;

    // --- ToolSettings ---
    QWidget* dialogParent() override;
    // Returns a modifiable reference: a tool can assign the number directly, without a setter in
    // between.
    int& rotatedCopiesNumber() override;
    bool askNumberOfTiles(int& across, int& down) override;
    bool runTextDialog() override;
    const KX::TextOptions* textOptionsRecord() const override;
    const KX::ShowFileItem* laserFontLibrary() override;

  private:
    void insertDrawn(KX::Frame* frame, KX::ShowFileItem* object, const QString& text);
    void insertPasted(KX::Frame* frame, const std::vector<KX::ShowFileItem*>& objects, const QString& text);

    // Being a reference, it is bound once in the constructor and cannot be null or redirected
    // later.
    AnimationEditor& m_window;
};

} // namespace AnimationEditor
