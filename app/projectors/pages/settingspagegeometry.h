#pragma once

#include "app/projectors/pages/settingspage.h"
#include "app/projectors/pages/settingspagegeometryform.h"
#include "engine/geometry/kernel/vector.h"

#include <QColor>
#include <QPointF>

#include <memory>
#include <vector>

class QGraphicsPathItem;
class QGraphicsPolygonItem;
class QLayoutItem;
class QResizeEvent;
class QSlider;

namespace KX {
class OutputGeometry;
class ProjectionRegion;
class ShowFileItem;
} // namespace KX

namespace Settings {

class GeometryScene;
class SettingsPageGeometryDot;
class SettingsPageGeometryLine;
class SettingsPageGeometryPoly;

// The page on which the user corrects how one bus is drawn on one projector: the output geometry
// of one projection region (by its parameters or by dragging the corners of its output
// quadrilateral over a grid), its two intensity factors and its group index.
//
// Every edit goes straight to the region, through its setters, which take the tree's write lock:
// output threads render under the read lock and must never see half a geometry. A drag of a
// handle is one undo step of the window (cornerDragStarted to cornerDragFinished); the other
// edits are not undoable. Opening the page, and reload(), only read the region. Main thread only.
class SettingsPageGeometry : public SettingsPage
{
    Q_OBJECT

  public:
    SettingsPageGeometry(QWidget* parent, KX::ProjectionRegion* region);
    ~SettingsPageGeometry() override;

    KX::ProjectionRegion* region() const { return m_region; }
    const SettingsPageGeometryForm& form() const { return ui; }
    GeometryScene* scene() const { return m_scene; }
    SettingsPageGeometryDot* dot(int index) const { return m_dots[index]; }
    SettingsPageGeometryLine* line(int index) const { return m_lines[index]; }
    SettingsPageGeometryPoly* poly() const { return m_poly; }
    const KX::Vector& corner(int index) const { return m_corners[index]; }

    static QColor highlightColor() { return QColor(255, 0, 0, 255); }
    static QColor handleColor() { return QColor(255, 255, 255, 255); }

    // --- Corners ---------------------------------------------------------------------------
    // The parameters to the corners, then updateCorners and updatePreview.
    void computeCorners();
    // The corner handles from a geometry, without writing it.
    void takeCornersFrom(const KX::OutputGeometry& g);
    // Constrains the corners, places the handles, fits the geometry to the corners and writes it.
    void updateCorners();
    // Each moves corners by delta, kept inside the output square, then updateCorners; an index
    // outside 0..3 moves nothing.
    void moveCorner(int corner, const QPointF& delta);
    void moveEdge(int edge, const QPointF& delta);
    void moveAll(const QPointF& delta);
    // A drag of a handle, from press to release, is one undo step for the window.
    void beginCornerDrag();
    void endCornerDrag();
    bool cornerDragRunning() const { return m_cornerDrag; }
    // The undo text of a handle drag.
    static QString cornerDragText() { return tr("Move Corners"); }
    // Stops a drag under way and reads the corners again from the region.
    void endGesture() override;
    // Controls, corners, handles and grid from the region as stored; no fit is written back.
    void reload() override;
    // Draws the grid and arrows through the region's current geometry.
    void updatePreview();
    // The region's values into the controls; writes nothing back.
    void updateControls();

  signals:
    void geometryChanged(KX::ShowFileItem* item);
    void cornerDragStarted();
    void cornerDragFinished();
    // The scene extent of ten view pixels on each axis.
    void resize(double dx, double dy);

  public slots:
    void updateGeometry();
    void resetGeometry();
    void intensitySliderPathChanged(int value);
    void intensityPathChanged(double value);
    void intensitySliderAccentChanged(int value);
    void intensityAccentChanged(double value);
    void indexChangedX(int value);
    void indexChangedY(int value);

    void sliderSizeXChanged();
    void spinBoxSizeXChanged();
    void sliderSizeYChanged();
    void spinBoxSizeYChanged();
    void sliderRotateChanged();
    void spinBoxRotateChanged();
    void sliderShearChanged();
    void spinBoxShearChanged();
    void sliderOffsetXChanged();
    void spinBoxOffsetXChanged();
    void sliderOffsetYChanged();
    void spinBoxOffsetYChanged();
    void sliderKeystoneXChanged();
    void spinBoxKeystoneXChanged();
    void sliderKeystoneYChanged();
    void spinBoxKeystoneYChanged();
    void sliderPincushionXChanged();
    void spinBoxPincushionXChanged();
    void sliderPincushionYChanged();
    void spinBoxPincushionYChanged();
    void sliderBowXChanged();
    void spinBoxBowXChanged();
    void sliderBowYChanged();
    void spinBoxBowYChanged();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    KX::OutputGeometry geometry() const;
    // Writes the whole geometry under the write lock, then tells the window.
    void writeGeometry(const KX::OutputGeometry& geometry);
    // An intensity spin value (percent) into the region, its slider following.
    void writeIntensity(void (KX::ProjectionRegion::*set)(double), QSlider* slider, double percent);
    void fitPreview();
    // The dots, edges and polygon at the corners.
    void placeHandles();
    void buildPreview();
    void connectPairs();

    SettingsPageGeometryForm ui;
    KX::ProjectionRegion* m_region;
    bool m_busy = false;
    bool m_loading = false;
    std::unique_ptr<QLayoutItem> m_columnItem;

    GeometryScene* m_scene = nullptr;
    SettingsPageGeometryDot* m_dots[4] = {};
    SettingsPageGeometryLine* m_lines[4] = {};
    SettingsPageGeometryPoly* m_poly = nullptr;
    QGraphicsPolygonItem* m_coarseGrid = nullptr;
    QGraphicsPolygonItem* m_fineGrid = nullptr;
    QGraphicsPathItem* m_xArrow = nullptr;
    QGraphicsPathItem* m_yArrow = nullptr;
    KX::Vector m_corners[4];

    std::vector<KX::Vector> coarseGridPoints;
    std::vector<KX::Vector> fineGridPoints;
    std::vector<KX::Vector> xArrowPoints;
    std::vector<KX::Vector> yArrowPoints;
    bool m_cornerDrag = false;
};

} // namespace Settings
