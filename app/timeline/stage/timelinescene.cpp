#include "app/timeline/stage/timelinescene.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/stage/stageframeitem.h"
#include "app/timeline/stage/stagehost.h"
#include "engine/model/previewprojector.h"
#include "engine/model/typeids.h"
#include "engine/model/timeline/act.h"

#include <QAbstractItemView>
#include <QGraphicsView>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPen>

#include <functional>

namespace TimeLine {

namespace {

constexpr double kStageDepth = 1000.0;
constexpr int kFadeIntervalMs = 33;
constexpr float kFadeStep = 0.03f;
constexpr double kProjectorMarker = 3000.0;
// Item data slot 0 of a projector icon, by which the stage tells its icons from other items.
constexpr int kProjectorItemTag = 983;
const QColor kStageColour(18, 18, 22);
const QColor kFieldColour(0, 0, 0);
const QColor kFieldBorder(70, 70, 80);
const QColor kProjectorColour(120, 180, 255);

void forEachPreviewProjector(const KX::ShowFileItem* node, const std::function<void(const KX::PreviewProjector&)>& f)
{
    for (const KX::ShowFileItem* child : node->children()) {
        if (const auto* projector = dynamic_cast<const KX::PreviewProjector*>(child))
            f(*projector);
        else
            forEachPreviewProjector(child, f);
    }
}

// The projector that owns a preview projector (its folder's parent); the name shown by its icon.
QString projectorName(const KX::PreviewProjector& preview)
{
    const KX::ShowFileItem* folder = preview.parent();
    const KX::ShowFileItem* projector = folder ? folder->parent() : nullptr;
    return QString::fromStdString(projector ? projector->name() : preview.name());
}

} // namespace

TimeLineScene::TimeLineScene(QObject* editor, QWidget* itemsView) : QGraphicsScene(editor), m_itemsView(itemsView)
{
    setSceneRect(-kSceneHalf, -kSceneHalf, kSceneSize, kSceneSize);
    rebuildFieldRectangle();
    m_frameItem = new StageFrameItem(*this);
    m_frameItem->setZValue(0.0);
    addItem(m_frameItem);
    m_fadeTimer.setInterval(kFadeIntervalMs);
    connect(&m_fadeTimer, &QTimer::timeout, this, &TimeLineScene::fadeOut);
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
    watchModel();
    rebuildProjectorItems();
    update();
}

void TimeLineScene::watchModel()
{
    auto* view = qobject_cast<QAbstractItemView*>(m_itemsView);
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (model == m_watchedModel)
        return;
    if (m_watchedModel)
        disconnect(m_watchedModel, nullptr, this, nullptr);
    m_watchedModel = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &TimeLineScene::treeRowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TimeLineScene::treeRowsChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &TimeLineScene::treeDataChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &TimeLineScene::rebuildProjectorItems);
}

bool TimeLineScene::inProjectorSetup(const QModelIndex& index) const
{
    const auto* model = qobject_cast<const ShowFileModel*>(m_watchedModel.data());
    const KX::ShowFileItem* root = m_act ? m_act->root() : nullptr;
    const KX::ShowFileItem* projectors = root ? root->firstChildOfType(KX::TypeId::Projectors) : nullptr;
    if (!model || !projectors || !index.isValid())
        return false;
    const KX::ShowFileItem* item = model->itemFromIndex(index);
    return item && (item == projectors || projectors->isAncestorOf(item));
}

void TimeLineScene::treeRowsChanged(const QModelIndex& parent)
{
    if (inProjectorSetup(parent))
        rebuildProjectorItems();
    else
        frameMayHaveChanged();
}

void TimeLineScene::treeDataChanged(const QModelIndex& topLeft)
{
    if (inProjectorSetup(topLeft))
        rebuildProjectorItems();
    else
        frameMayHaveChanged();
}

void TimeLineScene::frameMayHaveChanged()
{
    // Any change may alter the act's frame (its clips, or the animations and busses they refer
    // to); stopped or held, no tick repaints the stage for it.
    m_frameItem->dropPreparedFrame();
    if (m_act)
        m_frameItem->update();
}

void TimeLineScene::playheadMoved()
{
    bool shown = false;
    for (const QGraphicsView* view : views())
        shown = shown || view->isVisible();
    // Hidden, an update costs nothing; the frame is rendered when the stage is shown again.
    if (!shown || m_frameItem->frameChangesAt(m_host ? m_host->playheadPosition() : 0))
        update();
}

void TimeLineScene::setShowProjectors(bool show)
{
    m_showProjectors = show;
    if (show)
        m_fadeTimer.stop();
    applyOpacity(show ? 1.0f : 0.0f);
}

void TimeLineScene::applyOpacity(float opacity)
{
    m_opacity = opacity;
    for (QGraphicsItem* item : m_projectorItems)
        item->setOpacity(opacity);
    update();
}

void TimeLineScene::fadeOut()
{
    float opacity = m_opacity - kFadeStep;
    if (opacity <= 0.0f) {
        opacity = 0.0f;
        m_fadeTimer.stop();
    }
    applyOpacity(opacity);
}

void TimeLineScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_showProjectors && m_opacity != 1.0f)
        applyOpacity(1.0f);
    QGraphicsScene::mousePressEvent(event);
}

void TimeLineScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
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

QPointF TimeLineScene::stageToScene(double x, double y, double z)
{
    const double d = kStageDepth - z;
    if (d <= 0)
        return QPointF();
    // Stage y grows upwards; the scene's grows downwards.
    return QPointF(x * kSceneSize / d, -y * kSceneSize / d);
}

void TimeLineScene::clearProjectorItems()
{
    for (QGraphicsItem* item : m_projectorItems)
        delete item;
    m_projectorItems.clear();
}

void TimeLineScene::rebuildProjectorItems()
{
    clearProjectorItems();
    const KX::ShowFileItem* root = m_act ? m_act->root() : nullptr;
    const KX::ShowFileItem* projectors = root ? root->firstChildOfType(KX::TypeId::Projectors) : nullptr;
    if (!projectors)
        return;
    QPen pen(kProjectorColour, 0);
    QPen beamPen(kProjectorColour, 0, Qt::DashLine);
    forEachPreviewProjector(projectors, [&](const KX::PreviewProjector& preview) {
        const QPointF at = stageToScene(preview.position.x, preview.position.y, preview.position.z);
        const QPointF aim = stageToScene(preview.target.x, preview.target.y, preview.target.z);
        auto* marker = new QGraphicsRectItem(QRectF(-kProjectorMarker, -kProjectorMarker / 2, 2 * kProjectorMarker,
                                                    kProjectorMarker));
        marker->setPos(at);
        marker->setPen(pen);
        marker->setToolTip(projectorName(preview));
        marker->setData(0, kProjectorItemTag);
        auto* label = new QGraphicsSimpleTextItem(projectorName(preview), marker);
        label->setBrush(kProjectorColour);
        label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        label->setPos(-kProjectorMarker, kProjectorMarker / 2);
        auto* beam = new QGraphicsLineItem(QLineF(at, aim));
        beam->setPen(beamPen);
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(marker), static_cast<QGraphicsItem*>(beam)}) {
            item->setZValue(1.0);
            item->setOpacity(m_opacity);
            addItem(item);
            m_projectorItems.push_back(item);
        }
    });
    update();
}

void TimeLineScene::rebuildFieldRectangle()
{
    delete m_background;
    const double h = kFieldHalf;
    auto* field = new QGraphicsRectItem(QRectF(-h, -h, 2 * h, 2 * h));
    field->setBrush(kFieldColour);
    field->setPen(QPen(kFieldBorder, 0));
    field->setZValue(-0.9);
    addItem(field);
    m_background = field;
}

void TimeLineScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, kStageColour);
}

} // namespace TimeLine
