#include "app/animationeditor/view/pathobject.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendersettings.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <unordered_map>

namespace AnimationEditor {

namespace {

constexpr uint32_t Black = 0xff000000u;
const QColor GhostColour(0, 160, 160);
const QColor BlankedColour(128, 128, 128, 110);

bool isBlack(uint32_t c)
{
    return (c & 0x00ffffffu) == 0;
}

// Collects an object's strokes per colour, mapped into the drawing scene.
class StrokeRecorder : public KX::Paintable
{
  public:
    struct Run
    {
        std::vector<QPolygonF> lines;
        QPainterPath curves;
    };

    explicit StrokeRecorder(const KX::Matrix4& m) : m_matrix(m) {}

    void drawAccent(const KX::Vector& p, double) override { accents.addEllipse(at(p), 300, 300); }
    void drawLine(const KX::Vector& from, const KX::Vector& to, const KX::GradientFill*) override
    {
        std::vector<QPolygonF>& lines = linesFor(from, to);
        const QPointF a = at(from);
        if (lines.empty() || lines.back().isEmpty() || lines.back().last() != a)
            lines.push_back(QPolygonF(QVector<QPointF>{a}));
        lines.back().append(at(to));
    }
    void drawQuadratic(const KX::Vector& from, const KX::Vector& c, const KX::Vector& to,
                       const KX::GradientFill*) override
    {
        QPainterPath& path = curvesFor(from, to);
        moveIfNeeded(path, from);
        path.quadTo(at(c), at(to));
    }
    void drawCubic(const KX::Vector& from, const KX::Vector& c1, const KX::Vector& c2, const KX::Vector& to,
                   const KX::GradientFill*) override
    {
        QPainterPath& path = curvesFor(from, to);
        moveIfNeeded(path, from);
        path.cubicTo(at(c1), at(c2), at(to));
    }

    std::unordered_map<uint32_t, Run> byColour;
    std::vector<uint32_t> order;
    std::vector<QPolygonF> blanked;
    QPainterPath blankedCurves;
    QPainterPath accents;

  private:
    QPointF at(const KX::Vector& v) const
    {
        return QPointF(m_matrix.m[0] * v.x + m_matrix.m[1] * v.y + m_matrix.m[2] * v.z + m_matrix.m[3],
                       m_matrix.m[4] * v.x + m_matrix.m[5] * v.y + m_matrix.m[6] * v.z + m_matrix.m[7]);
    }
    Run* runFor(const KX::Vector& from, const KX::Vector& to)
    {
        if (isBlack(from.colour) && isBlack(to.colour))
            return nullptr;
        const uint32_t colour = isBlack(from.colour) ? to.colour : from.colour;
        auto found = byColour.find(colour);
        if (found == byColour.end()) {
            order.push_back(colour);
            found = byColour.emplace(colour, Run()).first;
        }
        return &found->second;
    }
    std::vector<QPolygonF>& linesFor(const KX::Vector& from, const KX::Vector& to)
    {
        Run* run = runFor(from, to);
        return run ? run->lines : blanked;
    }
    QPainterPath& curvesFor(const KX::Vector& from, const KX::Vector& to)
    {
        Run* run = runFor(from, to);
        return run ? run->curves : blankedCurves;
    }
    void moveIfNeeded(QPainterPath& path, const KX::Vector& from)
    {
        const QPointF p = at(from);
        if (path.elementCount() == 0 || path.currentPosition() != p)
            path.moveTo(p);
    }
    KX::Matrix4 m_matrix;
};

QRectF boundsOf(const std::vector<QPolygonF>& lines)
{
    QRectF r;
    for (const QPolygonF& line : lines)
        r |= line.boundingRect();
    return r;
}

} // namespace

PathObject::PathObject(KX::ShowFileItem* item, bool ghost) : m_item(item), m_ghost(ghost)
{
    if (ghost) {
        setZValue(-100);
        setData(KindKey, GhostKind);
        setAcceptDrops(false);
        setFlag(ItemIsMovable, false);
    } else {
        setData(KindKey, PathKind);
        setFlag(ItemIsSelectable, true);
    }
}

void PathObject::updateFromModel(const KX::Matrix4& viewMatrix)
{
    m_movedSource = nullptr;
    if (!transform().isIdentity())
        setTransform(QTransform());
    record(m_item, viewMatrix);
}

void PathObject::showMovedCopyOf(const KX::ShowFileItem* source, const QPointF& offset,
                                 const KX::Matrix4& viewMatrix)
{
    if (source != m_movedSource) {
        if (!transform().isIdentity())
            setTransform(QTransform());
        record(source, viewMatrix);
        m_movedSource = source;
    }
    setTransform(QTransform::fromTranslate(offset.x(), offset.y()));
}

void PathObject::record(const KX::ShowFileItem* source, const KX::Matrix4& viewMatrix)
{
    prepareGeometryChange();
    m_strokes.clear();
    m_blanked.clear();
    m_accents = QPainterPath();
    StrokeRecorder recorder(viewMatrix);
    const KX::RenderSettings settings;
    const KX::BoundingBox everything;
    auto paintObject = [&](const KX::ShowFileItem* child) {
        if (const auto* object = dynamic_cast<const KX::LaserObject*>(child))
            object->paint(settings, recorder, everything);
    };
    if (source && uint32_t(source->typeId()) == KX::TypeId::Frame) {
        for (const KX::LaserObject* object : static_cast<const KX::Frame*>(source)->objects())
            paintObject(object);
    } else {
        paintObject(source);
    }
    for (uint32_t colour : recorder.order) {
        StrokeRecorder::Run& run = recorder.byColour[colour];
        m_strokes.push_back(Stroke{colour, std::move(run.lines), std::move(run.curves)});
    }
    m_blanked = std::move(recorder.blanked);
    m_accents = std::move(recorder.accents);
    // Blanked curves are rare; their straight chord stands in for them.
    for (int i = 0; i < recorder.blankedCurves.elementCount(); ++i) {
        const QPainterPath::Element e = recorder.blankedCurves.elementAt(i);
        if (e.isMoveTo())
            m_blanked.push_back(QPolygonF(QVector<QPointF>{QPointF(e.x, e.y)}));
        else if (!m_blanked.empty() &&
                 (e.isLineTo() || i + 1 == recorder.blankedCurves.elementCount() ||
                  recorder.blankedCurves.elementAt(i + 1).type != QPainterPath::CurveToDataElement))
            m_blanked.back().append(QPointF(e.x, e.y));
    }
    QRectF bounds = boundsOf(m_blanked) | m_accents.boundingRect();
    for (const Stroke& stroke : m_strokes)
        bounds |= boundsOf(stroke.lines) | stroke.curves.boundingRect();
    // Cosmetic strokes reach a little past the geometry.
    m_bounds = bounds.adjusted(-64, -64, 64, 64);
    update();
}

QRectF PathObject::boundingRect() const
{
    return m_bounds;
}

QPainterPath PathObject::shape() const
{
    QPainterPath all;
    for (const Stroke& stroke : m_strokes) {
        for (const QPolygonF& line : stroke.lines)
            all.addPolygon(line);
        all.addPath(stroke.curves);
    }
    for (const QPolygonF& line : m_blanked)
        all.addPolygon(line);
    return all;
}

void PathObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen(Qt::white, 0);
    pen.setCosmetic(true);
    painter->setBrush(Qt::NoBrush);
    if (!m_blanked.empty()) {
        QPen dashed(m_ghost ? GhostColour : BlankedColour, 0, Qt::DashLine);
        dashed.setCosmetic(true);
        painter->setPen(dashed);
        for (const QPolygonF& line : m_blanked)
            painter->drawPolyline(line);
    }
    for (const Stroke& stroke : m_strokes) {
        pen.setColor(m_ghost ? GhostColour : QColor::fromRgba(stroke.colour | Black));
        painter->setPen(pen);
        for (const QPolygonF& line : stroke.lines)
            painter->drawPolyline(line);
        if (!stroke.curves.isEmpty())
            painter->drawPath(stroke.curves);
    }
    if (!m_accents.isEmpty()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_ghost ? GhostColour : QColor(Qt::white));
        painter->drawPath(m_accents);
    }
    if (isSelected()) {
        QPen frame(QColor(255, 255, 255, 90), 0, Qt::DotLine);
        frame.setCosmetic(true);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_bounds);
    }
}

} // namespace AnimationEditor
