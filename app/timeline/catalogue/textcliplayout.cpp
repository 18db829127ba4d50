/*
 * Turns a text clip's settings into vector paths and stores them as the single frame of the clip's
 * animation. The text is split into lines, which go either through the laser font layout or
 * through a system font. The system font branch first draws a QPainterPath, which is then
 * converted element by element with a SubpathBuilder. Both branches scale their result by the
 * clip's height to frame units. The laser font library is reached through one source function kept
 * here for the whole program, and until that is set the lookup gives null.
 */
#include "app/timeline/catalogue/textcliplayout.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/text/lasertextlayout.h"
#include "engine/model/namedlink.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/typeids.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace TimeLine {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

LaserFontLibrarySource& librarySource()
{
    // Built on first use, so it exists even when a source is set during static initialisation.
    static LaserFontLibrarySource source;
    return source;
}

// The incoming colour belongs to the segment that arrives at the node and the outgoing one to the
// segment that leaves it, so a lit segment is white at both of its anchors.
KX::PathNode nodeAt(double x, double y, uint32_t in, uint32_t out, int32_t flags = 0)
{
    KX::PathNode node;
    node.x = x;
    node.y = y;
    node.colourIn = in;
    node.colourOut = out;
    node.flags = flags;
    return node;
}

// Collects the nodes of one subpath; the path item is made when it is closed.
class SubpathBuilder
{
  public:
    explicit SubpathBuilder(KX::VectorObject& object) : m_object(object) {}

    bool open() const { return m_open; }

    void start(const QPointF& point)
    {
        m_nodes.clear();
        // The first node is dark on both sides; lightLast() lights its way out, and close() its
        // way in if the outline returns to it.
        m_nodes.push_back(nodeAt(point.x(), point.y(), kBlack, kBlack));
        m_open = true;
    }

    // The segment into the next anchor is lit.
    void lightLast() { m_nodes.back().colourOut = kWhite; }
    void markCurveStart() { m_nodes.back().flags |= KX::PathNode::CurveStart; }
    void append(const KX::PathNode& node) { m_nodes.push_back(node); }

    void close()
    {
        if (!m_open)
            return;
        m_open = false;
        if (m_nodes.size() < 2)
            return;
        const KX::PathNode& first = m_nodes.front();
        const KX::PathNode& last = m_nodes.back();
        // The points are compared exactly. A square drawn as a start and four lines holds five
        // nodes and keeps four; the last one kept was already lit on its way out, so only the
        // front's incoming colour is missing. After pop_back() the reference to the last node must
        // not be used any more.
        if (last.x == first.x && last.y == first.y) {
            // The closing segment replaces the repeated end point.
            m_nodes.pop_back();
            m_nodes.front().colourIn = kWhite;
        } else {
            // The path is flagged closed in both cases, so the jump from an open outline's end
            // back to its start has to be dark.
            m_nodes.back().colourOut = kBlack;
        }
        auto path = std::make_unique<KX::Path>();
        path->setNodeList(m_nodes);
        path->setFlags(path->flags() | KX::Path::Closed);
        m_object.appendPath(std::move(path));
    }

  private:
    KX::VectorObject& m_object;
    KX::PathNodeList m_nodes;
    bool m_open = false;
};

std::unique_ptr<KX::VectorObject> laserTextObject(const KX::TextClip& clip, const QStringList& lines,
                                                  const KX::ShowFileItem* library)
{
    std::vector<std::string> utf8Lines;
    for (const QString& line : lines)
        utf8Lines.push_back(line.toStdString());
    const int alignment = clip.align == 1 ? -1 : clip.align == 2 ? 1 : 0;
    std::unique_ptr<KX::VectorObject> object;
    const auto* font = KX::NamedLink::find<const KX::Sequence>(library, clip.fontName);
    if (font)
        object = KX::layoutLaserTextClip(utf8Lines, *font, 1, clip.italic, alignment, clip.spacing);
    if (!object)
        object = std::make_unique<KX::VectorObject>();
    // The layout's em is 32768 units and its lines 39321.6 apart: at 100 % the first line's em
    // box is 5/6 of the frame height, centred on y = 0, and each further line 65536 lower.
    const KX::Matrix4 matrix =
        KX::Matrix4::multiply(KX::Matrix4::translation(KX::Vector(0, clip.height / 1.2 * -32768.0, 0)),
                              KX::Matrix4::uniformScaling(clip.height * 1.6666666666666667));
    // The shift is given in scaled units, so scaling has to come first. At height 1 the em grows
    // from 32768 to 54613.3 units, the line distance from 39321.6 to 65536, and the shift of
    // -27306.7 is half the scaled em.
    object->transform(matrix);
    return object;
}

std::unique_ptr<KX::VectorObject> systemTextObject(const KX::TextClip& clip, const QStringList& lines)
{
    QFont font(QString::fromStdString(clip.fontName));
    font.setUnderline(clip.underline);
    font.setItalic(clip.italic);
    font.setStrikeOut(clip.strike);
    font.setWeight(clip.bold ? 75 : 50);
    // The size of the result does not hang on this value, because the scaling below divides by the
    // height measured at the same size.
    font.setPointSize(40);
    font.setLetterSpacing(QFont::PercentageSpacing, clip.spacing * 100.0);
    const QFontMetrics metrics(font);
    font.setStyleStrategy(QFont::ForceOutline);
    QPainterPath outline;
    for (int i = 0; i < lines.size(); ++i) {
        const double width = metrics.horizontalAdvance(lines[i]);
        const double x = clip.align == 2 ? -width : clip.align == 1 ? 0.0 : -width * 0.5;
        outline.addText(QPointF(x, metrics.descent() + metrics.lineSpacing() * i), font, lines[i]);
    }
    std::unique_ptr<KX::VectorObject> object = vectorObjectFromPainterPath(outline);
    // One line's height becomes text size x 65535 units, y up, flat.
    const double f = metrics.height() > 0 ? clip.height * 65535.0 / metrics.height() : 0.0;
    // Painter paths count y downwards, hence the negative factor. At clip height 1 and a measured
    // height of 60, f is 1092.25, and a descent of 12 puts the first baseline at y = -13107.
    object->transform(KX::Matrix4::scaling(KX::Vector(f, -f, 0)));
    return object;
}

} // namespace

void setLaserFontLibrarySource(LaserFontLibrarySource source)
{
    librarySource() = std::move(source);
}

KX::ShowFileItem* laserFontLibrary(bool builtInOnly)
{
    const LaserFontLibrarySource& source = librarySource();
    return source ? source(builtInOnly) : nullptr;
}

std::unique_ptr<KX::VectorObject> vectorObjectFromPainterPath(const QPainterPath& path)
{
    auto object = std::make_unique<KX::VectorObject>();
    if (path.isEmpty() || path.elementCount() == 0)
        return object;
    SubpathBuilder subpath(*object);
    QPointF startPoint;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // The start is only remembered here. A subpath opens with its first segment, so a move
            // with nothing after it leaves no path.
            subpath.close();
            startPoint = element;
            break;
        case QPainterPath::LineToElement:
            if (!subpath.open())
                subpath.start(startPoint);
            subpath.lightLast();
            subpath.append(nodeAt(element.x, element.y, kWhite, kBlack));
            break;
        case QPainterPath::CurveToElement: {
            if (i + 2 >= count) {
                // A curve without its two data elements cannot be drawn.
                std::printf("Error: bad element type\n");
                i = count;
                break;
            }
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            // A cubic curve takes three elements: two control points and the end point. With the
            // loop's own step, a curve at element 1 continues at element 4.
            i += 2;
            if (!subpath.open())
                subpath.start(startPoint);
            subpath.lightLast();
            subpath.markCurveStart();
            subpath.append(nodeAt(element.x, element.y, kBlack, kBlack, KX::PathNode::Handle));
            subpath.append(nodeAt(second.x, second.y, kBlack, kBlack, KX::PathNode::Handle));
            subpath.append(nodeAt(end.x, end.y, kWhite, kBlack));
            break;
        }
        case QPainterPath::CurveToDataElement:
            std::printf("Error: bad element type\n");
            break;
        }
    }
    subpath.close();
    return object;
}

void buildTextClipPaths(KX::TextClip& clip, const KX::ShowFileItem* fontLibrary)
{
    // split() keeps empty parts, so a blank line still takes its place among the lines.
    const QStringList lines = QString::fromStdString(clip.text).split(QLatin1Char('\n'));
    std::unique_ptr<KX::VectorObject> object =
        clip.laserFont ? laserTextObject(clip, lines, fontLibrary) : systemTextObject(clip, lines);
    KX::Sequence* animation = clip.textAnimation();
    if (!animation) {
        animation = new KX::Sequence;
        clip.appendChild(animation);
    }
    // Every node lit white (the object's own colour is its mask colour, not the nodes').
    for (KX::Path* path : object->paths())
        path->setColor(kWhite);
    auto* frame = new KX::Frame;
    frame->appendChild(object.release());
    KX::ShowFileItem* frames = animation->firstChildOfType(KX::TypeId::Frames);
    if (!frames) {
        // Without a container for frames there is nowhere to put the result, so the new frame is
        // dropped.
        delete frame;
        return;
    }
    // Clearing first keeps it at one frame however often the text is rebuilt.
    frames->clearChildren();
    frames->appendChild(frame);
}

} // namespace TimeLine
