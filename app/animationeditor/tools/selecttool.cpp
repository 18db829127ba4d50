#include "app/animationeditor/tools/selecttool.h"

#include "app/animationeditor/tools/selectionframe.h"
#include "app/animationeditor/tools/zoomtool.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QItemSelectionModel>

#include <cmath>

namespace AnimationEditor {

namespace {

// Scene units: the band's centre must lie this far beside or above the origin (as the sum of its
// corners), and be dragged further than the turn distance, to turn the view.
constexpr double kTurnOffset = 100000;
constexpr double kTurnDistance = 30000;

constexpr int Front = int(ViewDirection::Front), Right = int(ViewDirection::Right),
              Top = int(ViewDirection::Top), Bottom = int(ViewDirection::Bottom),
              Left = int(ViewDirection::Left), Back = int(ViewDirection::Back);

// Per view direction: test 1 (beside) for d < -30000 and d > 30000, test 2 (above or below) the
// same.
const int kTurns[6][4] = {
    /* Front  */ {Bottom, Top, Left, Right},
    /* Right  */ {Bottom, Top, Front, Back},
    /* Top    */ {Front, Back, Left, Right},
    /* Bottom */ {Back, Front, Left, Right},
    /* Left   */ {Bottom, Top, Back, Front},
    /* Back   */ {Top, Bottom, Right, Left},
};

int turnOf(int direction, int test, double d)
{
    if (direction < 0 || direction > 5)
        return -1;
    if (d < -kTurnDistance)
        return kTurns[direction][2 * test];
    if (d > kTurnDistance)
        return kTurns[direction][2 * test + 1];
    return -1;
}

} // namespace

bool pressReachesItem(const QGraphicsScene* scene, const QPointF& point)
{
    if (!scene)
        return false;
    for (const QGraphicsItem* item : scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        const int kind = item->data(0).toInt();
        if (kind == SelectionTransformHandle::Kind || kind == 2)
            return true;
        // A locked overlay cannot be edited: a press on it selects as on empty space.
        if (kind == 1 && (item->flags() & QGraphicsItem::ItemIsSelectable))
            return true;
    }
    return false;
}

ViewTurn viewTurnFor(int direction, const QPointF& first, const QPointF& second)
{
    ViewTurn turn;
    if (std::fabs(first.x() + second.x()) > kTurnOffset) {
        turn.beside = turnOf(direction, 0, first.y() - second.y());
        if (turn.beside >= 0)
            direction = turn.beside;
    }
    if (std::fabs(first.y() + second.y()) > kTurnOffset)
        turn.aboveOrBelow = turnOf(direction, 1, first.x() - second.x());
    return turn;
}

// --- Select tool -------------------------------------------------------------------------------

ToolSelect::ToolSelect(ToolHost& host) : SelectingTool(host)
{
    showPrompt();
}

ToolSelect::~ToolSelect()
{
    reset();
}

void ToolSelect::showPrompt()
{
    m_host.setStatusText(m_dragging ? tr("Select second corner to select objects.")
                                    : tr("Select first corner to select objects."));
}

void ToolSelect::reset()
{
    // The drag itself goes on: the next move shows the band again.
    delete m_rubberBand;
    m_rubberBand = nullptr;
    showPrompt();
}

void ToolSelect::readModifiers(Qt::KeyboardModifiers modifiers)
{
    m_add = modifiers & Qt::ShiftModifier;
    m_toggle = modifiers & Qt::ControlModifier;
}

void ToolSelect::applyBand()
{
    const QRectF rect = QRectF(QPointF(m_first.x, m_first.y), QPointF(m_second.x, m_second.y)).normalized();
    QItemSelectionModel* selection = m_host.selection().objectSelection();
    if (selection) {
        const QItemSelection found = m_host.selection().objectsIntersecting(rect);
        if (m_add || m_toggle) {
            QItemSelection merged = m_savedSelection;
            merged.merge(found, m_toggle ? QItemSelectionModel::Toggle : QItemSelectionModel::Select);
            selection->select(merged, QItemSelectionModel::ClearAndSelect);
        } else {
            selection->select(found, QItemSelectionModel::ClearAndSelect);
        }
    }
    if (!m_rubberBand) {
        m_rubberBand = new SelectionAreaItem(m_first.x, m_first.y);
        if (QGraphicsScene* scene = m_host.drawingScene())
            scene->addItem(m_rubberBand);
    }
    m_rubberBand->firstCorner = QPointF(m_first.x, m_first.y);
    m_rubberBand->secondCorner = QPointF(m_second.x, m_second.y);
    m_rubberBand->updatePath();
}

void ToolSelect::dragStarted()
{
    QItemSelectionModel* selection = m_host.selection().objectSelection();
    m_savedSelection = selection ? selection->selection() : QItemSelection();
}

void ToolSelect::dragEnded()
{
    turnViewByGesture();
    delete m_rubberBand;
    m_rubberBand = nullptr;
}

void ToolSelect::turnViewByGesture()
{
    const QPointF first(m_first.x, m_first.y), second(m_second.x, m_second.y);
    const ViewTurn beside = viewTurnFor(m_host.view().viewDirection(), first, second);
    if (beside.beside >= 0)
        m_host.view().turnView(beside.beside);
    // The second test reads the direction again: the first may have turned it.
    if (std::fabs(first.y() + second.y()) > kTurnOffset) {
        const int turn = turnOf(m_host.view().viewDirection(), 1, first.x() - second.x());
        if (turn >= 0)
            m_host.view().turnView(turn);
    }
}

} // namespace AnimationEditor
