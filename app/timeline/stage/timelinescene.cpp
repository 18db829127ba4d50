/*
 * Keeps one icon per preview placement in step with the show tree, draws the background, grid and
 * projection outlines, and turns mouse and menu input into tree edits. Signals of the items view's
 * model drive it: changes under the projector setup rebuild or refresh icons, while others drop
 * the prepared frame and repaint. Adding, cloning and removing go through the model, and the icons
 * follow from the signals this causes. Drawing takes the bus from the host, which may be null.
 * While the projectors are switched off, mouse activity raises the opacity to full and a timer
 * takes it down again.
 */
#include "app/timeline/stage/timelinescene.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/previewbackgrounditem.h"
#include "app/timeline/stage/previewoptionsdialog.h"
#include "app/timeline/stage/projectoritem.h"
#include "app/timeline/stage/stageframeitem.h"
#include "app/timeline/stage/stagehost.h"
#include "engine/geometry/frames/outputgeometrystore.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionregion.h"
#include "engine/model/showfile.h"
#include "engine/model/projectors.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"
#include "engine/output/render/outputgeometry.h"

#include <QAbstractItemView>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMatrix4x4>
#include <QMenu>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QUndoStack>

#include <cmath>

namespace TimeLine {

namespace {

// A full fade from 1.0 in steps of 0.03 takes 34 ticks of 33 ms, a little over a second.
constexpr int kFadeIntervalMs = 33;
constexpr float kFadeStep = 0.03f;
// The signed 16-bit coordinate range: starting at -32768, a size of 65535 puts the far edges at
// 32767.
const QRectF kOutputSquare(-32768, -32768, 65535, 65535);

KX::ShowFileItem* previewFolder(const KX::ShowFileItem* projector)
{
    // Passes a null projector through as a null folder, so callers can chain it onto a parent
    // lookup that found nothing.
    return projector ? projector->firstChildOfType(KX::TypeId::PreviewProjectors) : nullptr;
}

bool isPreviewFolder(const KX::ShowFileItem* item)
{
    return item && item->typeId() == int(KX::TypeId::PreviewProjectors);
}

// A preview placement as the stage makes it: at the origin, beams on, screen off.
KX::PreviewProjector* newPreview()
{
    auto* preview = new KX::PreviewProjector;
    preview->position = KX::PreviewProjector::StagePoint();
    preview->target = KX::PreviewProjector::StagePoint();
    preview->scanX = preview->scanY = 1.0;
    preview->rotation = 0.0;
    preview->intensity = 1.0;
    preview->showScreen = false;
    preview->showBeams = true;
    preview->flag3 = preview->flag4 = true;
    preview->icon.clear();
    return preview;
}

KX::Projector* newProjector(const QString& name)
{
    auto* projector = new KX::Projector;
    projector->setName(name.toStdString());
    return projector;
}

} // namespace

TimeLineScene::TimeLineScene(QObject* editor, QWidget* itemsView) : QGraphicsScene(editor), m_itemsView(itemsView)
{
    setSceneRect(-kSceneHalf, -kSceneHalf, kSceneSize, kSceneSize);
    // Has to come before the first rebuild, because projectorSetup finds the tree through
    // m_watchedModel.
    watchModel();
    rebuildProjectorItems();
    m_vignette.load(QStringLiteral(":/res/vignette.png"));
    m_background = new PreviewBackgroundItem(true);
    addItem(m_background);
    m_frameItem = new StageFrameItem(*this);
    // The frame painter draws frame y upwards on a y-down device; the view here is y up.
    m_frameItem->setTransform(QTransform::fromScale(1, -1));
    // Just below the icons, which rebuildProjectorItems puts at -1.0, so the act's lines do not
    // cover them.
    m_frameItem->setZValue(-1.1);
    addItem(m_frameItem);
    m_fadeTimer.setInterval(kFadeIntervalMs);
    connect(&m_fadeTimer, &QTimer::timeout, this, &TimeLineScene::fadeOut);
    m_opacity = 1.0f;
    m_showProjectors = true;
}

TimeLineScene::~TimeLineScene() = default;

void TimeLineScene::setHost(StageHost* host)
{
    m_host = host;
    update();
}

void TimeLineScene::setAct(KX::Act* act)
{
    m_act = act;
    // The view may hold another model by now, so the watch is renewed before the icons are rebuilt
    // from it.
    watchModel();
    rebuildProjectorItems();
    update();
}

void TimeLineScene::setEditedClip(KX::ShowFileItem* clip)
{
    m_editedClip = clip;
    update();
}

// --- Model ------------------------------------------------------------------------------------

void TimeLineScene::watchModel()
{
    auto* view = qobject_cast<QAbstractItemView*>(m_itemsView);
    QAbstractItemModel* model = view ? view->model() : nullptr;
    // The same model again is left alone, so repeated calls do not double the connections and each
    // signal runs its slot once.
    if (model == m_watchedModel)
        return;
    // Null signal and slot cut every connection from the old model to this scene; otherwise its
    // later changes would still touch the icons.
    if (m_watchedModel)
        disconnect(m_watchedModel, nullptr, this, nullptr);
    m_watchedModel = model;
    if (!model)
        return;
    // Both removal signals are needed: before the removal the going previews can still be read to
    // find their icons, and after it the rebuild sees the tree as it is left.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TimeLineScene::projectorsRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TimeLineScene::projectorsRowsRemoved);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TimeLineScene::projectorsRowsInserted);
    connect(model, &QAbstractItemModel::dataChanged, this, &TimeLineScene::projectorsDataChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &TimeLineScene::rebuildProjectorItems);
}

ShowFileModel* TimeLineScene::showModel() const
{
    return qobject_cast<ShowFileModel*>(m_watchedModel.data());
}

KX::ShowFileItem* TimeLineScene::modelItem(const QModelIndex& index) const
{
    ShowFileModel* model = showModel();
    return model && index.isValid() ? model->itemFromIndexOrNull(index) : nullptr;
}

KX::Projectors* TimeLineScene::projectorSetup() const
{
    // The watched model's root comes first; the act's own root serves when there is no model or
    // the model has no root.
    const KX::ShowFileItem* root = nullptr;
    if (ShowFileModel* model = showModel())
        root = model->root();
    if (!root && m_act)
        root = m_act->root();
    return root ? dynamic_cast<KX::Projectors*>(root->firstChildOfType(KX::TypeId::Projectors)) : nullptr;
}

bool TimeLineScene::underSetup(const KX::ShowFileItem* item) const
{
    const KX::Projectors* setup = projectorSetup();
    // The setup itself has to pass here as well as what lies below it: a new projector's row is
    // reported with the setup as its parent.
    return item && setup && item->levelsBelow(setup) >= 0;
}

void TimeLineScene::projectorsRowsInserted(const QModelIndex& parent, int, int)
{
    KX::ShowFileItem* item = modelItem(parent);
    if (!item)
        return;
    if (isPreviewFolder(item) || underSetup(item))
        rebuildProjectorItems();
    else
        frameMayHaveChanged();
}

void TimeLineScene::projectorsRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    KX::ShowFileItem* item = modelItem(parent);
    if (!item || !underSetup(item))
        return;
    if (!isPreviewFolder(item)) {
        rebuildProjectorItems();
        return;
    }
    // The children are still in place, so each row leads to its preview and through it to the
    // icon. The child count bounds the loop: rows 1 to 2 of a folder with two children touch row 1
    // only.
    for (int row = start; row <= end && row < int(item->childCount()); ++row)
        deleteIcon(item->child(unsigned(row)));
}

void TimeLineScene::projectorsRowsRemoved(const QModelIndex& parent, int, int)
{
    // An invalid parent index gives a null item, which underSetup turns down, so a top-level
    // removal still drops the prepared frame.
    KX::ShowFileItem* item = modelItem(parent);
    if (underSetup(item))
        rebuildProjectorItems();
    else
        frameMayHaveChanged();
}

void TimeLineScene::projectorsDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    KX::ShowFileItem* item = modelItem(topLeft);
    KX::ShowFileItem* q = item ? item->parent() : nullptr;
    // Two kinds of row touch the icons: a preview, whose parent is a preview folder, and a
    // projector, whose parent is the setup. Other changes are treated as possible changes to the
    // act's frame.
    const bool setupRow = q && q->typeId() == int(KX::TypeId::Projectors);
    if (!q || !(isPreviewFolder(q) || setupRow) || !underSetup(q)) {
        frameMayHaveChanged();
        return;
    }
    // Keeps the range within the children: with three of them, a bottom row of 5 becomes 2.
    const int last = std::min(bottomRight.row(), int(q->childCount()) - 1);
    if (isPreviewFolder(q)) {
        const std::string name = q->parent() ? q->parent()->name() : std::string();
        for (int row = topLeft.row(); row <= last; ++row) {
            // A child of another type casts to null. The map holds no null key, so no icon is
            // found and the null preview is not dereferenced.
            auto* preview = dynamic_cast<KX::PreviewProjector*>(q->child(unsigned(row)));
            if (ProjectorItem* icon = projectorItem(preview))
                icon->updateProjector(preview->position, preview->icon, name, int(q->childCount()), row, false, true);
        }
    } else {
        for (int row = topLeft.row(); row <= last; ++row) {
            KX::ShowFileItem* projector = q->child(unsigned(row));
            KX::ShowFileItem* folder = previewFolder(projector);
            if (!folder || folder->childCount() == 0)
                continue;
            // Only the name matters to the icons here, and the first icon's label stands for all
            // in the folder: if it already shows the projector's name, none of them is touched.
            ProjectorItem* first = projectorItem(dynamic_cast<KX::PreviewProjector*>(folder->child(0)));
            if (first && first->labelText() == QByteArray::fromStdString(projector->name()))
                continue;
            for (unsigned i = 0; i < folder->childCount(); ++i) {
                auto* preview = dynamic_cast<KX::PreviewProjector*>(folder->child(i));
                if (ProjectorItem* icon = projectorItem(preview))
                    icon->updateProjector(preview->position, preview->icon, projector->name(),
                                          int(folder->childCount()), int(i), true, false);
            }
        }
    }
    update();
}

void TimeLineScene::frameMayHaveChanged()
{
    // Any change may alter the act's frame (its clips, or the animations and busses they refer
    // to); stopped or held, no tick repaints the stage for it.
    m_frameItem->dropPreparedFrame();
    // Without an act there is no frame to render, so nothing on the stage depends on the change.
    if (m_act)
        update();
}

void TimeLineScene::playheadMoved()
{
    // The stage view paints at the display's pace, not at every tick of the transport: it asks
    // stageFrameChanges when a frame is due.
    bool paced = false;
    for (QGraphicsView* view : views())
        if (auto* stage = qobject_cast<AnimateView*>(view)) {
            stage->requestFrame();
            paced = true;
        }
    // The order of the test matters: stageFrameChanges renders a frame, so it runs here only when
    // no AnimateView is going to ask for one itself.
    if (!paced && stageFrameChanges())
        update();
}

bool TimeLineScene::stageFrameChanges()
{
    // True asks for an update. With no visible view that answer comes without rendering; otherwise
    // the frame item renders at the playhead and says false only when an empty frame follows an
    // empty one.
    bool shown = false;
    for (const QGraphicsView* view : views())
        shown = shown || view->isVisible();
    // Hidden, an update costs nothing; the frame is rendered when the stage is shown again.
    return !shown || m_frameItem->frameChangesAt(m_host ? m_host->playheadPosition() : 0);
}

// --- Icons ------------------------------------------------------------------------------------

std::vector<QGraphicsItem*> TimeLineScene::projectorItems() const
{
    // The order is that of the map, by preview pointer, and not the order in the tree.
    std::vector<QGraphicsItem*> items;
    for (const auto& entry : m_projectorItems)
        items.push_back(entry.second);
    return items;
}

ProjectorItem* TimeLineScene::projectorItem(const KX::PreviewProjector* preview) const
{
    const auto it = m_projectorItems.find(preview);
    return it == m_projectorItems.end() ? nullptr : it->second;
}

void TimeLineScene::deleteIcon(KX::ShowFileItem* preview)
{
    const auto it = m_projectorItems.find(dynamic_cast<KX::PreviewProjector*>(preview));
    if (it == m_projectorItems.end())
        return;
    // Deleting a graphics item also takes it out of its scene, so only the map entry is left to
    // clear. It has to go too, or later lookups would return a dead icon.
    delete it->second;
    m_projectorItems.erase(it);
}

void TimeLineScene::rebuildProjectorItems()
{
    // The old map becomes a pool of icons. Each preview found in the tree takes its icon back from
    // it, and what remains at the end belongs to previews that are gone. With icons for A and B
    // and a tree holding B and C, B keeps its icon, C gets a new one and A's is deleted. Reuse
    // keeps an icon's state and its pointer valid across rebuilds.
    std::map<const KX::PreviewProjector*, ProjectorItem*> unused;
    unused.swap(m_projectorItems);
    if (KX::Projectors* setup = projectorSetup()) {
        for (KX::ShowFileItem* projector : setup->children()) {
            KX::ShowFileItem* folder = previewFolder(projector);
            if (!folder)
                continue;
            const int count = int(folder->childCount());
            for (int d = 0; d < count; ++d) {
                auto* preview = dynamic_cast<KX::PreviewProjector*>(folder->child(unsigned(d)));
                if (!preview)
                    continue;
                ProjectorItem* icon = nullptr;
                const auto it = unused.find(preview);
                if (it != unused.end()) {
                    icon = it->second;
                    unused.erase(it);
                } else {
                    icon = new ProjectorItem(preview);
                    icon->setZValue(-1.0);
                    addItem(icon);
                    icon->setVisible(true);
                }
                m_projectorItems[preview] = icon;
                // Reused icons are updated too, since the name, the count or the position in the
                // folder may have changed even where the preview did not.
                icon->updateProjector(preview->position, preview->icon, projector->name(), count, d, true, true);
            }
        }
    }
    for (const auto& entry : unused)
        delete entry.second;
    update();
}

KX::Projector* TimeLineScene::addProjectorAt(const QPointF& p)
{
    KX::Projectors* setup = projectorSetup();
    if (!setup)
        return nullptr;
    KX::Projector* projector = newProjector(tr("Projector 1"));
    KX::PreviewProjector* preview = newPreview();
    // The reverse of stageToScene: that one computes scene = stage * size / depth, so here stage =
    // depth * scene / size. A double click a quarter of the scene's width right of the centre
    // gives x = depth / 4, which puts the icon back under the pointer.
    const double depth = clampedDepth(kStageDepth - preview->position.z);
    preview->position.x = depth * p.x() / sceneRect().width();
    preview->position.y = depth * p.y() / sceneRect().height();
    preview->position.z = 0.0;
    preview->position.colour = 0xFF000000u;
    if (KX::ShowFileItem* folder = previewFolder(projector))
        folder->appendChild(preview);
    else
        projector->appendChild(preview);
    // Read before the insert, so it is the row the new projector will have. The item is fetched
    // back from the tree by it, because the mapping window has to be given the tree's item.
    const unsigned row = setup->childCount();
    ShowFileModel* model = showModel();
    if (model) {
        // One step on the projectors' stack; the tree holds the model's copy.
        if (!model->insertItem(setup, int(row), projector, tr("Add Projector")))
            return nullptr;
        projector = dynamic_cast<KX::Projector*>(setup->child(row));
    } else {
        setup->appendChild(projector);
        // Without a model the tree reports nothing: the icon comes with this rebuild.
        rebuildProjectorItems();
    }
    if (m_host)
        m_host->showMappingDialog(projector);
    return projector;
}

// --- Fade -------------------------------------------------------------------------------------

void TimeLineScene::setLiveMode(bool on)
{
    // Switching on also stops a running fade, which would otherwise lower the opacity again at its
    // next tick. Switching off goes straight to 0 without fading; it is the mouse handlers that
    // start a fade.
    m_showProjectors = on;
    if (on)
        m_fadeTimer.stop();
    applyOpacity(on ? 1.0f : 0.0f);
}

void TimeLineScene::applyOpacity(float opacity)
{
    m_opacity = opacity;
    update();
}

void TimeLineScene::fadeOut()
{
    float opacity = m_opacity - kFadeStep;
    // Ends the fade exactly at 0: from 0.02 the next step would give -0.01. The exact value
    // matters, since mouseReleaseEvent compares the opacity with 0.0f.
    if (opacity <= 0.0f) {
        opacity = 0.0f;
        m_fadeTimer.stop();
    }
    applyOpacity(opacity);
}

void TimeLineScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // With the projectors switched off, a press brings the opacity back at once. It starts no
    // timer itself; the release does that.
    if (!m_showProjectors && m_opacity != 1.0f)
        applyOpacity(1.0f);
    QGraphicsScene::mousePressEvent(event);
}

void TimeLineScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // A move during a fade sets the opacity back to full and restarts the timer, so the fade runs
    // through only once the mouse rests. Comparing floats exactly works here because full opacity
    // is stored as the literal 1.0f.
    if (!m_showProjectors && m_opacity != 1.0f) {
        applyOpacity(1.0f);
        m_fadeTimer.start();
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void TimeLineScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (!m_showProjectors && m_opacity != 0.0f)
        m_fadeTimer.start();
}

void TimeLineScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Starts out ignored, so that isAccepted after the base class has offered the event to the
    // items tells whether one of them took it. Only a double click that no item wanted adds a
    // projector.
    event->ignore();
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->isAccepted())
        return;
    addProjectorAt(event->scenePos());
}

void TimeLineScene::helpEvent(QGraphicsSceneHelpEvent* event)
{
    // Tool tips are brought up to date before the base class looks for one to show. The tag under
    // data key 0 marks the projector icons, and the static cast relies on it, so no other kind of
    // item may carry that tag.
    for (QGraphicsItem* item : items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder))
        if (item->data(0).toInt() == ProjectorItem::kItemTag)
            static_cast<ProjectorItem*>(item)->updateToolTip();
    QGraphicsScene::helpEvent(event);
}

// --- Grid and dragging ------------------------------------------------------------------------

void TimeLineScene::setDragging(bool on)
{
    m_dragging = on;
    update();
}

void TimeLineScene::setSnapToGrid(bool on)
{
    m_snap = on;
    update();
}

QPointF TimeLineScene::snapToGrid(const QPointF& p) const
{
    // With a step of 100, 149 goes to 100 and 151 to 200, while the exact halves 150 and 250 both
    // go to 200. The step must not be 0, since both coordinates are divided by it.
    if (!m_snap)
        return p;
    // std::rint rounds halves to even under the default rounding mode.
    return QPointF(std::rint(p.x() / m_gridStep) * m_gridStep, std::rint(p.y() / m_gridStep) * m_gridStep);
}

// --- Perspective and outlines -----------------------------------------------------------------

QPointF TimeLineScene::stageToScene(double x, double y, double z)
{
    // Perspective about the scene's centre: at twice the depth a point lands half as far from the
    // middle. addProjectorAt reverses this formula, so the two have to change together.
    const double d = clampedDepth(kStageDepth - z);
    return QPointF(x * kSceneSize / d, y * kSceneSize / d);
}

std::optional<QTransform> TimeLineScene::screenTransform(const KX::PreviewProjector& p, const KX::Matrix4& m)
{
    const float w = float(kSceneSize), h = float(kSceneSize);
    const double distance = 500.0 - p.target.z;
    // Tested on the raw distance, before clampedDepth: a target at z = 500 has no depth at all,
    // and callers get no transform for it.
    if (distance == 0.0)
        return std::nullopt;
    QMatrix4x4 q;
    // Both sides are kSceneSize, so this is 1 and x and y scale alike.
    const float a = w / h;
    q.scale(float(a * h * 1.005), float(1.005 * h), 1.0f);
    const float s = float(1.0 / clampedDepth(distance));
    // Each call multiplies on the right, so the one written last acts first on a point: the
    // region's matrix, then the shift by a half, the scan scale, the rotation, the reduction to
    // 0.005, the target offset and finally the perspective scale. Reordering the calls changes the
    // result, for example by turning the target offset along with the rotation.
    q.scale(s, s, 1.0f);
    q.translate(float(p.target.x), float(p.target.y), 0.0f);
    q.scale(0.005f, 0.005f, 1.0f);
    q.rotate(float(-p.rotation), 0.0f, 0.0f, 1.0f);
    q.scale(float(p.scanX), float(p.scanY), 1.0f);
    q.translate(0.5f, 0.5f, 0.0f);
    QMatrix4x4 region;
    // Matrix4 is laid out row by row, so row 1, column 3 is element 7. QMatrix4x4 is filled
    // through its (row, column) operator, which hides its own storage order.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            region(row, column) = float(m.m[row * 4 + column]);
    q *= region;
    // Drops the z row and column but keeps the w terms, so a perspective distortion in the
    // region's matrix survives in the 2D transform.
    return q.toTransform();
}

QTransform TimeLineScene::projectorTransform(const KX::ShowFileItem* bus) const
{
    // The identity is returned whenever a link in the chain is missing: the setup, the bus, a
    // region for it, a preview, or a usable screen transform. Callers cannot tell these cases
    // apart.
    const KX::Projectors* setup = projectorSetup();
    const auto* projectionBus = dynamic_cast<const KX::ProjectionBus*>(bus);
    if (!setup || !projectionBus)
        return QTransform();
    const std::vector<KX::ProjectionRegion*> regions = KX::ProjectorLookups::regionsForBus(*setup, projectionBus);
    if (regions.empty())
        return QTransform();
    // With several regions or previews, the first of each decides. The projector is two levels
    // above its region.
    KX::ProjectionRegion* region = regions.front();
    KX::ShowFileItem* projector = region->parent() ? region->parent()->parent() : nullptr;
    KX::ShowFileItem* folder = previewFolder(projector);
    auto* preview = folder && folder->childCount() > 0 ? dynamic_cast<KX::PreviewProjector*>(folder->child(0)) : nullptr;
    if (!preview)
        return QTransform();
    KX::OutputGeometry geometry;
    KX::assignOutputGeometry(geometry, region->geometry());
    return screenTransform(*preview, geometry.matrix()).value_or(QTransform());
}

void TimeLineScene::drawBusOutlines(QPainter* painter, const KX::ProjectionBus* bus) const
{
    const KX::Projectors* setup = projectorSetup();
    std::vector<KX::ProjectionRegion*> regions;
    if (setup && bus)
        regions = KX::ProjectorLookups::regionsForBus(*setup, bus);
    // One outline per pair of region and preview: two regions on a projector with three previews
    // give six.
    for (KX::ProjectionRegion* region : regions) {
        KX::ShowFileItem* projector = region->parent() ? region->parent()->parent() : nullptr;
        KX::ShowFileItem* folder = previewFolder(projector);
        if (!folder)
            continue;
        KX::OutputGeometry geometry;
        KX::assignOutputGeometry(geometry, region->geometry());
        const KX::Matrix4 m = geometry.matrix();
        for (KX::ShowFileItem* child : folder->children()) {
            const auto* preview = dynamic_cast<const KX::PreviewProjector*>(child);
            const std::optional<QTransform> t = preview ? screenTransform(*preview, m) : std::nullopt;
            // A scan scale of 0 flattens the area: there is no cone to draw back to the apex.
            if (!t || !t->isInvertible())
                continue;
            // The outline's transform is combined with the view's, so what follows is drawn in
            // output coordinates. Without save and restore, each preview's transform would pile up
            // on the one before.
            painter->save();
            painter->setTransform(*t, true);
            QPen pen(QColor(171, 120, 0, 128), 0);
            pen.setCosmetic(true);
            painter->setPen(pen);
            painter->drawRect(kOutputSquare);
            const double d = clampedDepth(997.0 - preview->position.z);
            const QPointF apexScene(preview->position.x * sceneRect().width() / d,
                                    preview->position.y * sceneRect().height() / d);
            // The apex is worked out in scene coordinates, but the painter now works in output
            // coordinates. Mapping it back through the inverse cancels the painter's transform, so
            // the four edge lines meet at the preview's place on the stage.
            const QPointF apex = t->inverted().map(apexScene);
            const QRectF& r = kOutputSquare;
            for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                painter->drawLine(corner, apex);
            painter->restore();
        }
    }
    // Also reached without a setup or a bus, as the list then stays empty. The red square is drawn
    // untransformed, straight in scene coordinates. A bus that has regions but no previews gets no
    // outline of either kind.
    if (regions.empty()) {
        QPen red(Qt::red, 0);
        red.setCosmetic(true);
        painter->setPen(red);
        painter->drawRect(kOutputSquare);
    }
}

bool TimeLineScene::running() const
{
    const QList<QGraphicsView*> all = views();
    // The first view answers for the scene; if it is not an AnimateView, the scene counts as not
    // running.
    const auto* view = all.isEmpty() ? nullptr : qobject_cast<const AnimateView*>(all.first());
    return view && view->running();
}

void TimeLineScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    const QPaintEngine* engine = painter->paintEngine();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    const bool openGL = engine && context &&
                        (engine->type() == QPaintEngine::OpenGL2 || engine->type() == QPaintEngine::OpenGL);
    const QRectF device(0, 0, painter->device()->width(), painter->device()->height());
    // The clear is not bounded by the exposed rectangle, so it is used only where that rectangle
    // covers the whole device. On a partial repaint it would wipe what lies outside, and fillRect
    // is used instead.
    if (openGL && painter->transform().mapRect(rect).contains(device)) {
        // The same opaque black as the filled rectangle, as a clear: a software renderer then
        // sets the multisampled target tile by tile instead of shading every sample.
        painter->beginNativePainting();
        context->functions()->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        context->functions()->glClear(GL_COLOR_BUFFER_BIT);
        painter->endNativePainting();
    } else {
        painter->fillRect(rect, Qt::black);
    }
    const QList<QGraphicsView*> all = views();
    if (m_snap && m_dragging && !all.isEmpty()) {
        const QGraphicsView* view = all.first();
        QPen grid(QColor(80, 80, 80, 255), 0);
        grid.setCosmetic(true);
        painter->setPen(grid);
        const QPointF topLeft = view->mapToScene(0, 0);
        const QPointF bottomRight = view->mapToScene(view->viewport()->width(), view->viewport()->height());
        // The view is y up, so its top left corner maps to the larger y. Normalizing puts the
        // edges in rising order, which both loops below need to draw anything.
        const QRectF v = QRectF(topLeft, bottomRight).normalized();
        const double step = m_gridStep;
        // Starts at the multiple of the step at or before the edge: with a step of 100 and an edge
        // at -250, the first line is at -300. The lines therefore lie where snapToGrid puts
        // points.
        for (double x = std::floor(v.left() / step) * step; x < v.right() + step; x += step)
            painter->drawLine(QPointF(x, v.top()), QPointF(x, v.bottom()));
        for (double y = std::floor(v.top() / step) * step; y < v.bottom() + step; y += step)
            painter->drawLine(QPointF(v.left(), y), QPointF(v.right(), y));
    }
    QPen white(Qt::white, 0);
    white.setCosmetic(true);
    painter->setPen(white);
    painter->setRenderHint(QPainter::Antialiasing);
    drawBusOutlines(painter, m_host ? m_host->currentBus() : nullptr);
}

void TimeLineScene::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (!painter->isActive())
        return;
    painter->setClipRect(rect);
    QPen white(Qt::white, 0);
    white.setCosmetic(true);
    painter->setPen(white);
    painter->setRenderHint(QPainter::Antialiasing);
    // The same outlines as in drawBackground, drawn again above the items so that these do not
    // hide them.
    drawBusOutlines(painter, m_host ? m_host->currentBus() : nullptr);
    QString caption;
    // An edited clip takes precedence over a running view, so only one caption shows at a time.
    if (m_editedClip)
        caption = tr("Edit Clip");
    else if (running())
        caption = tr("Live");
    if (caption.isEmpty())
        return;
    painter->save();
    // Moving first and drawing at the origin lets the scale set the text's size without shifting
    // its place. The negative y factor turns the text upright in the y-up view.
    painter->translate(-17000, 90000);
    painter->scale(800, -800);
    painter->drawText(QPointF(0, 0), caption);
    painter->restore();
}

// --- Menus ------------------------------------------------------------------------------------

QAction* TimeLineScene::runMenu(QMenu& menu, const QPoint& at)
{
    // A runner, if set, stands in for exec, which blocks until the menu closes. Callers treat null
    // as nothing chosen.
    return m_menuRunner ? m_menuRunner(menu, at) : menu.exec(at);
}

void TimeLineScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // As with the double click: ignored first, so that an icon which accepts the event shows its
    // own menu and the stage's menu stays away.
    event->ignore();
    QGraphicsScene::contextMenuEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    QMenu menu;
    QAction* add = menu.addAction(QIcon(QStringLiteral(":/res/add.svg")), tr("&Add Projector..."));
    menu.addSeparator();
    QAction* mapping = menu.addAction(QIcon(QStringLiteral(":/res/settings.svg")), tr("&Mapping..."));
    if (QAction* full = m_host ? m_host->fullScreenAction() : nullptr) {
        menu.addSeparator();
        // The host's action does its work through its own signal, so it needs no case below. The
        // menu does not take ownership of an action added this way, and the action outlives it.
        menu.addAction(full);
    }
    // The new projector goes where the menu was opened, not where the pointer was when the entry
    // was picked.
    const QPointF at = event->scenePos();
    QAction* chosen = runMenu(menu, event->screenPos());
    if (chosen == add)
        addProjectorAt(at);
    else if (chosen == mapping && m_host)
        m_host->showMappingDialog(nullptr);
}

void TimeLineScene::execProjectorMenu(QGraphicsSceneContextMenuEvent* event, KX::PreviewProjector* preview)
{
    if (!preview)
        return;
    // The values from before the menu opens; writeBack stores this whole set with one of the two
    // display flags flipped.
    const KX::PreviewProjector::StagePoint keptPosition = preview->position;
    const KX::PreviewProjector::StagePoint keptTarget = preview->target;
    const double keptScanX = preview->scanX, keptScanY = preview->scanY;
    const double keptRotation = preview->rotation, keptIntensity = preview->intensity;
    const bool keptScreen = preview->showScreen, keptBeams = preview->showBeams;
    const bool keptFlag3 = preview->flag3, keptFlag4 = preview->flag4;
    KX::ShowFileItem* folder = preview->parent();
    // Kept in a member because updateDeviceMenu and selectDevice run from the submenu's signals
    // and have no other way to learn which projector the menu belongs to.
    m_menuProjector = folder ? dynamic_cast<KX::Projector*>(folder->parent()) : nullptr;

    QMenu menu;
    // A submenu title toggles nothing: no check mark.
    QMenu* show = menu.addMenu(tr("&Show"));
    QAction* beams = show->addAction(tr("Beams"));
    beams->setCheckable(true);
    beams->setChecked(preview->showBeams);
    QAction* screen = show->addAction(tr("Screen"));
    screen->setCheckable(true);
    screen->setChecked(preview->showScreen);
    show->addSeparator();
    QAction* projectors = show->addAction(tr("Projectors"));
    projectors->setCheckable(true);
    projectors->setChecked(m_showProjectors);
    QAction* options = menu.addAction(tr("Options..."));
    QAction* remove = menu.addAction(tr("&Remove"));
    QAction* clone = menu.addAction(tr("&Clone"));
    QAction* add = menu.addAction(tr("&Add"));
    // They are steps on the projectors' undo stack, as in the projector window: none without it.
    ShowFileModel* model = showModel();
    for (QAction* step : {remove, clone, add})
        step->setEnabled(model && model->undoStack(ShowFileModel::ProjectorsStack));
    menu.addSeparator();
    QAction* mapping = menu.addAction(QIcon(QStringLiteral(":/res/projector-setup.svg")), tr("&Mapping..."));
    m_deviceMenu = menu.addMenu(tr("Device..."));
    // Filled on opening, so the devices are looked up afresh each time, and not at all if the
    // submenu stays shut.
    connect(m_deviceMenu, &QMenu::aboutToShow, this, &TimeLineScene::updateDeviceMenu);
    connect(m_deviceMenu, &QMenu::triggered, this, &TimeLineScene::selectDevice);

    QAction* chosen = runMenu(menu, event ? event->screenPos() : QPoint());
    // A picked device has already been handled through the triggered signal. Its action is deleted
    // along with the submenu here, so from now on chosen may only be compared with the other
    // actions and not dereferenced.
    delete m_deviceMenu;
    m_deviceMenu = nullptr;

    auto writeBack = [&](bool beamsOn, bool screenOn) {
        {
            // The inner block lets the write lock go before changed() is called, so that whoever
            // reacts by reading the preview does not meet a lock still held. The values are
            // written straight into the preview, not through the model.
            KX::ShowFileItem::WriteLocker lock(preview);
            preview->position = keptPosition;
            preview->target = keptTarget;
            preview->scanX = keptScanX;
            preview->scanY = keptScanY;
            preview->rotation = keptRotation;
            preview->intensity = keptIntensity;
            preview->showBeams = beamsOn;
            preview->showScreen = screenOn;
            preview->flag3 = keptFlag3;
            preview->flag4 = keptFlag4;
        }
        preview->changed();
    };
    KX::Projectors* setup = projectorSetup();
    if (!chosen) {
        return;
    } else if (chosen == beams) {
        writeBack(!keptBeams, keptScreen);
    } else if (chosen == screen) {
        writeBack(keptBeams, !keptScreen);
    } else if (chosen == projectors) {
        // Has the same effect as setLiveMode with the flag flipped; the two should be kept alike.
        m_showProjectors = !m_showProjectors;
        if (m_showProjectors) {
            m_fadeTimer.stop();
            applyOpacity(1.0f);
        } else {
            applyOpacity(0.0f);
        }
    } else if (chosen == options) {
        PreviewOptionsDialog dialog(nullptr);
        dialog.setModel(showModel());
        dialog.setProjector(preview);
        dialog.exec();
    } else if (chosen == add && setup && model) {
        // Unlike in addProjectorAt, the preview stays at the stage's origin and no mapping window
        // opens.
        KX::Projector* projector = newProjector(tr("Projector 1"));
        if (KX::ShowFileItem* previews = previewFolder(projector))
            previews->appendChild(newPreview());
        model->insertItem(setup, int(setup->childCount()), projector, tr("Add Projector"));
    } else if (chosen == clone && folder && model) {
        model->insertItem(folder, int(folder->childCount()), newPreview(), tr("Clone Projector"));
    } else if (chosen == remove && folder && model) {
        // The projector's last preview takes the projector with it, mappings and all; the undo
        // brings it back whole.
        KX::ShowFileItem* projector = folder->parent();
        // With two previews in the folder only the clicked one goes; with one, the projector goes.
        // A projector without a parent cannot be removed by row, so then the preview is taken
        // after all.
        KX::ShowFileItem* going = folder->childCount() > 1 || !projector || !projector->parent()
                                      ? static_cast<KX::ShowFileItem*>(preview)
                                      : projector;
        // Cleared before the removal, so that selectDevice cannot reach a projector that has left
        // the tree.
        if (going == projector && m_menuProjector == projector)
            m_menuProjector = nullptr;
        // Present whenever this entry could be picked, since Remove is enabled only if the stack
        // exists. The macro puts whatever removeRows pushes under a single named undo step.
        QUndoStack* stack = model->undoStack(ShowFileModel::ProjectorsStack);
        stack->beginMacro(tr("Remove Projector"));
        model->removeRows(int(going->index()), 1, model->indexOfItem(going->parent()));
        stack->endMacro();
    } else if (chosen == mapping && m_host) {
        m_host->showMappingDialog(m_menuProjector);
    }
}

void TimeLineScene::updateDeviceMenu()
{
    if (!m_deviceMenu)
        return;
    m_deviceMenu->clear();
    QAction* none = m_deviceMenu->addAction(QIcon(QStringLiteral(":/res/warning.svg")), tr("Not Connected"));
    none->setCheckable(true);
    // Each entry carries a device name as its data, which selectDevice reads back; this one
    // carries none.
    none->setData(QString());
    KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
    KX::Projectors* setup = projectorSetup();
    bool anyChecked = false;
    if (registry) {
        // The refresh comes first, so that the update of the setup and the list below both work on
        // the current devices.
        registry->refreshDevices();
        if (setup)
            KX::ProjectorLookups::updateDeviceUniverses(*setup, *registry);
        for (KX::LaserDevice* device : registry->laserDevices()) {
            std::string label;
            device->readLabel(label);
            KX::Projector* bound = setup ? KX::ProjectorLookups::projectorForDevice(*setup, device->name()) : nullptr;
            QString text = QString::fromStdString(label) + QStringLiteral(" (") + QString::fromStdString(device->name()) +
                           QStringLiteral(") ");
            if (bound)
                text += tr("[Assigned to %1]").arg(QString::fromStdString(bound->name()));
            QAction* entry = m_deviceMenu->addAction(
                QIcon(device->isLocal() ? QStringLiteral(":/res/isp-g.svg") : QStringLiteral(":/res/isp-r.svg")), text);
            entry->setCheckable(true);
            entry->setData(QString::fromStdString(device->name()));
            // The test for a bound projector is needed: with no binding and no menu projector both
            // pointers are null, and the entry would be ticked by mistake.
            const bool mine = bound && bound == m_menuProjector;
            entry->setChecked(mine);
            anyChecked = anyChecked || mine;
        }
    }
    // Also the case when the projector's device is not among those the registry lists now, so some
    // entry is always ticked.
    if (!anyChecked)
        none->setChecked(true);
}

void TimeLineScene::selectDevice(QAction* action)
{
    if (!action || !m_menuProjector)
        return;
    const std::string name = action->data().toString().toStdString();
    KX::Projectors* setup = projectorSetup();
    // A device taken by another projector is released there before it is bound here: if the first
    // projector holds it and it is picked for the second, the first ends up without a device.
    // Picking the projector's own device again releases nothing.
    if (!name.empty() && setup) {
        KX::Projector* other = KX::ProjectorLookups::projectorForDevice(*setup, name);
        if (other && other != m_menuProjector)
            other->setDeviceName(std::string());
    }
    m_menuProjector->setDeviceName(name);
}

// --- Background -------------------------------------------------------------------------------

void TimeLineScene::recreateBackgroundItem()
{
    // Deleting the item removes it from the scene as well, so there is one background at a time. A
    // pointer to the old item is dead after this call.
    delete m_background;
    m_background = new PreviewBackgroundItem(true);
    addItem(m_background);
}

} // namespace TimeLine
