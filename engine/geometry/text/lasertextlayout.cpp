/*
 * Turns lines of UTF-8 text into one vector object drawn with a stroke font. The internal layout()
 * decodes and shapes each line, finds or composes a glyph per code point, scales it to a common em
 * height, places it at a moving pen and shifts the finished line for its alignment.
 * layoutLaserText then fits the whole into a box, while layoutLaserTextClip returns it in font
 * units. Composed syllables come back as temporary frames that pass through the same measuring and
 * drawing steps as glyphs stored in the font.
 */
#include "engine/geometry/text/lasertextlayout.h"

#include "engine/geometry/text/arabicshaping.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/text/hangulsyllable.h"
#include "engine/geometry/text/lasertextutf8.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/typeids.h"

#include <QChar>

#include <cmath>

namespace KX {

namespace {

constexpr double kEm = 32768.0;
constexpr double kLinePitch = 39321.6;  // one em plus a fifth

// Union of the boxes of the objects on the em layer, else of all; may be degenerate.
BoundingBox unionBox(const Layer* em, const Frame& glyph)
{
    BoundingBox onEm, all;
    for (LaserObject* o : glyph.objects()) {
        const BoundingBox b = o->boundingBox();
        if (!b.valid)
            continue;
        // Both unions grow in one pass, since it is known only after the last object whether the
        // em layer had a valid box.
        all.unite(b);
        if (em && o->layer() == em)
            onEm.unite(b);
    }
    return onEm.valid ? onEm : all;
}

bool finiteBox(const BoundingBox& b)
{
    return b.valid && std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y);
}

// A copy of the glyph frame whose objects keep their layer links, so that em objects stay known.
std::unique_ptr<Frame> copyGlyph(const Frame& glyph)
{
    auto out = std::make_unique<Frame>();
    out->setName(glyph.name());
    for (LaserObject* o : glyph.objects()) {
        auto c = o->copy();
        c->setLayer(o->layer());
        out->appendChild(c.release());
    }
    return out;
}

void moveFrame(Frame& f, double dx, double dy)
{
    f.beginBatch();
    for (LaserObject* o : f.objects())
        o->translate(Vector(dx, dy, 0));
    f.endBatch();
}

void scaleFrame(Frame& f, double sx, double sy)
{
    const Matrix4 m = Matrix4::scaling(Vector(sx, sy, 0));
    f.beginBatch();
    for (LaserObject* o : f.objects())
        o->transform(m);
    f.endBatch();
}

Vector centre(const BoundingBox& b)
{
    return Vector((b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0);
}

// The switches that separate the two public layouts: the defaults serve layoutLaserText, and
// layoutLaserTextClip turns all three off. With strictSpacingBox a SPACING box without height
// gives no gap, while without it the width of such a box still counts.
struct Options
{
    bool bidi = true;
    bool hangul = true;
    bool strictSpacingBox = true;
};

// Places glyphs line by line from y = 0 downwards. One undecodable line makes the whole result
// null, even when earlier lines were already placed.
std::unique_ptr<VectorObject> layout(const std::vector<std::string>& lines, const Sequence& font, bool italic,
                                     int alignment, double spacingFactor, const Options& opt, std::string* error)
{
    auto result = std::make_unique<VectorObject>();
    Layer* em = fontEmLayer(font);
    const auto* frames = font.firstChildOfType(Frames::kTypeId);
    const Frame* spacingFrame = frames ? dynamic_cast<const Frame*>(frames->findChild("SPACING")) : nullptr;
    double spacing = 0.0;
    double fallbackScale = 1.0;
    if (spacingFrame) {
        const BoundingBox sb = opt.strictSpacingBox ? glyphBox(em, *spacingFrame) : unionBox(em, *spacingFrame);
        if (finiteBox(sb)) {
            spacing = sb.width() * spacingFactor;
            // Start value for glyphs without height, used until the first glyph with a height
            // replaces it. A SPACING box 65536 high gives 0.5.
            if (sb.height() > 0)
                fallbackScale = kEm / sb.height();
        }
    }
    const Frame* question = frames ? dynamic_cast<const Frame*>(frames->findChild("?")) : nullptr;

    double lineY = 0.0;
    std::vector<uint32_t> cps;
    for (const std::string& line : lines) {
        if (!decodeUtf8(line, cps, error))
            return nullptr;
        // Shaping comes before the lookup, so glyphs are searched by the shaped code points.
        shapeArabicLine(cps);

        double penX = 0.0, lineEnd = 0.0;
        std::vector<std::unique_ptr<Path>> linePaths;
        for (uint32_t c : cps) {
            // Direction is decided for each code point on its own: an Arabic letter moves the pen
            // left from where it stands, other characters move it right.
            const bool rtl = opt.bidi && QChar::direction(c) == QChar::DirAL;
            const Frame* glyph = findGlyph(font, c);
            std::unique_ptr<Frame> composed;
            // A syllable that the font draws itself wins over composition. The variable composed
            // owns the built frame until the end of this iteration, and glyph merely points into
            // it.
            if (!glyph && opt.hangul && HangulSyllable::isSyllable(c)) {
                composed = composeHangulSyllable(font, em, c);
                glyph = composed.get();
            }
            if (!glyph)
                glyph = question;
            if (!glyph)
                continue;
            // Glyphs such as "l" or "-" may have no width or height without an em box: they
            // take the scale of the glyphs around them instead of dividing by zero.
            const BoundingBox box = unionBox(em, *glyph);
            // Without a finite box the glyph is skipped and the pen stays put, so a space takes up
            // room only when its frame holds something measurable, such as an em object.
            if (!finiteBox(box))
                continue;
            double s = fallbackScale;
            if (box.height() > 0) {
                // A box 16384 high gives s = 2, and a width of 10000 then advances the pen by
                // 20000. The scale is kept for following glyphs that have no height.
                s = kEm / box.height();
                fallbackScale = s;
            }
            const double advance = std::max(0.0, box.width()) * s;
            const double x0 = rtl ? penX - advance : penX;
            Matrix4 shear;
            if (italic)
                shear.m[1] = 0.2;
            // In these products the right factor acts first: a point is slanted in glyph
            // coordinates, moved by the corner of the unslanted box, scaled, and then placed at
            // the pen. The advance ignores the slant.
            Matrix4 m = Matrix4::translation(Vector(-box.min.x, -box.min.y, -box.min.z));
            m = Matrix4::multiply(m, shear);
            m = Matrix4::multiply(Matrix4::scaling(Vector(s, s, 0)), m);
            m = Matrix4::multiply(Matrix4::translation(Vector(x0, lineY, 0)), m);
            // A right-to-left glyph is placed with its right edge at the pen, hence x0 above. In
            // both directions lineEnd leaves out the gap after the last glyph: two advances of
            // 20000 with a gap of 1000 put the pen at 42000 but lineEnd at 41000.
            if (rtl) {
                penX -= advance;
                lineEnd = penX;
                penX -= spacing;
            } else {
                penX += advance;
                lineEnd = penX;
                penX += spacing;
            }
            for (LaserObject* o : glyph->objects()) {
                auto* vo = dynamic_cast<VectorObject*>(o);
                // Em objects have done their work in the box above and must not be drawn.
                if (!vo || (em && vo->layer() == em))
                    continue;
                for (const Path* p : static_cast<const VectorObject*>(vo)->paths()) {
                    // A clone, name included; appending makes the names unique in the text.
                    auto copy = std::make_unique<Path>(*p);
                    copy->transform(m);
                    linePaths.push_back(std::move(copy));
                }
            }
        }
        // The line's extent is known only now, which is why its paths were held back. With lineEnd
        // at 41000, right alignment shifts by -41000 and centring by -20500.
        const double shift = alignment > 0 ? -lineEnd : alignment == 0 ? -lineEnd / 2 : 0.0;
        result->beginBatch();
        for (auto& p : linePaths) {
            if (shift != 0.0)
                p->translate(Vector(shift, 0, 0));
            result->appendPath(std::move(p));
        }
        result->endBatch();
        // This also runs for an empty line, which therefore leaves a blank row.
        lineY -= kLinePitch;
    }
    return result;
}

}  // namespace

Layer* fontEmLayer(const Sequence& font)
{
    const ShowFileItem* layers = font.firstChildOfType(TypeId::Layers);
    return layers ? dynamic_cast<Layer*>(layers->findChild("em")) : nullptr;
}

Frame* findGlyph(const Sequence& font, uint32_t cp)
{
    // The value is checked first because appendUtf8 encodes whatever it is given.
    if (!isValidCodePoint(cp) || cp == 0)
        return nullptr;
    std::string name;
    if (cp == ' ')
        name = "SPACE";
    else if (cp == '#')
        name = "HASH";
    else
        appendUtf8(cp, name);
    const ShowFileItem* frames = font.firstChildOfType(Frames::kTypeId);
    return frames ? dynamic_cast<Frame*>(frames->findChild(name)) : nullptr;
}

BoundingBox glyphBox(const Layer* em, const Frame& glyph)
{
    const BoundingBox b = unionBox(em, glyph);
    // Written as negated comparisons so that a NaN width or height is rejected too.
    if (!b.valid || !(b.width() > 0) || !(b.height() > 0))
        return BoundingBox();
    return b;
}

// Starts from a copy of the vowel, moves the lead consonant's objects into it and squeezes the
// whole, then does the same with a final consonant. The em objects travel along, so the metrics
// box of the result is the union of the parts' em boxes.
std::unique_ptr<Frame> composeHangulSyllable(const Sequence& font, const Layer* em, uint32_t cp)
{
    HangulSyllable parts;
    if (!HangulSyllable::decompose(cp, parts))
        return nullptr;
    const Frame* vowelGlyph = findGlyph(font, parts.vowel);
    const Frame* leadGlyph = findGlyph(font, parts.lead);
    if (!vowelGlyph || !leadGlyph)
        return nullptr;
    // Lead and vowel are required, but a final without a glyph is left out and the syllable is
    // still returned.
    const Frame* finalGlyph = parts.final ? findGlyph(font, parts.final) : nullptr;
    const BoundingBox vb = glyphBox(em, *vowelGlyph);
    BoundingBox lb = glyphBox(em, *leadGlyph);
    if (!vb.valid || !lb.valid)
        return nullptr;

    auto result = copyGlyph(*vowelGlyph);
    auto lead = copyGlyph(*leadGlyph);
    switch (parts.vowelClass) {
    case HangulSyllable::Right:
        // The lead goes 60 percent of the way to standing left of the vowel. With vowel left edge
        // 0 and lead right edge 32768 it moves by -19660.8.
        moveFrame(*lead, (vb.min.x - lb.max.x) * 0.6, 0);
        result->moveObjectsFrom(*lead);
        scaleFrame(*result, 0.5, 0.625);
        break;
    case HangulSyllable::Below:
        // The lead rises half the way to standing on top of the vowel: with vowel top 32768 and
        // lead bottom 0 it moves up by 16384.
        moveFrame(*lead, 0, (vb.max.y - lb.min.y) * 0.5);
        result->moveObjectsFrom(*lead);
        scaleFrame(*result, 0.8, 0.5);
        break;
    default:
        scaleFrame(*lead, 0.7, 0.7);
        // Scaling works about the origin, so the measured box is scaled by hand to match the
        // shrunken lead. The move below then aligns the top left corners: for two boxes from 0 to
        // 32768 the lead is 22937.6 high and rises by 9830.4.
        lb.min.x *= 0.7;
        lb.min.y *= 0.7;
        lb.max.x *= 0.7;
        lb.max.y *= 0.7;
        moveFrame(*lead, vb.min.x - lb.min.x, vb.max.y - lb.max.y);
        result->moveObjectsFrom(*lead);
        scaleFrame(*result, 1.0, 0.8);
        break;
    }
    if (finalGlyph) {
        auto fin = copyGlyph(*finalGlyph);
        scaleFrame(*fin, 0.8, 0.5);
        // Both boxes are measured after the scaling above, since the move must use current
        // positions.
        const BoundingBox fb = glyphBox(em, *fin);
        const BoundingBox rb = glyphBox(em, *result);
        if (fb.valid && rb.valid) {
            moveFrame(*fin, centre(rb).x - centre(fb).x, (rb.min.y - fb.max.y) * 0.6);
            result->moveObjectsFrom(*fin);
            // The absolute size does not matter, because layout() scales by the measured height;
            // these factors set the proportions.
            scaleFrame(*result, 1.1, 0.8);
        }
    }
    return result;
}

std::unique_ptr<VectorObject> layoutLaserText(const std::vector<std::string>& lines, const Sequence& font,
                                              const BoundingBox& outBox, bool keepAspect, bool italic,
                                              int alignment, double spacingFactor, std::string* error)
{
    auto result = layout(lines, font, italic, alignment, spacingFactor, Options{}, error);
    // Null means a line failed to decode, and an object without paths has nothing to fit; both go
    // back unchanged.
    if (!result || result->paths().empty())
        return result;
    const BoundingBox b = result->boundingBox();
    if (!finiteBox(b))
        return result;
    // A text that is one line or one point wide or high keeps the scale of its other axis.
    const bool hasW = b.width() > 0, hasH = b.height() > 0;
    double sx = hasW ? outBox.width() / b.width() : 0.0;
    double sy = hasH ? outBox.height() / b.height() : 0.0;
    if (!hasW)
        sx = hasH ? sy : 1.0;
    if (!hasH)
        sy = hasW ? sx : 1.0;
    // A text of 40000 by 32768 in a box of 20000 by 20000 has factors 0.5 and about 0.61, so both
    // become 0.5 and the text stays inside.
    if (keepAspect)
        sx = sy = std::min(sx, sy);
    // The lower left corner of the text lands on outBox.min, so room left over by keepAspect lies
    // at the right or top, and alignment only shows between lines of different length.
    Matrix4 m = Matrix4::translation(Vector(-b.min.x, -b.min.y, -b.min.z));
    m = Matrix4::multiply(Matrix4::scaling(Vector(sx, sy, 0)), m);
    m = Matrix4::multiply(Matrix4::translation(outBox.min), m);
    result->transform(m);
    return result;
}

std::unique_ptr<VectorObject> layoutLaserTextClip(const std::vector<std::string>& lines, const Sequence& font, int,
                                                  bool italic, int alignment, double spacingFactor, std::string* error)
{
    Options opt;
    opt.bidi = false;
    opt.hangul = false;
    opt.strictSpacingBox = false;
    return layout(lines, font, italic, alignment, spacingFactor, opt, error);
}

}  // namespace KX
