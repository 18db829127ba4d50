#pragma once

#include <QString>

#include <memory>
#include <string>

class QPainterPath;

namespace KX {

class ShowFileItem;
class VectorObject;
struct Vector;

// The settings of a text to draw: in a laser font of the library (fontFamily names one of its
// animations) or in a system font with its styles. Underline and strike-out apply to system
// fonts only; italic slants laser text.
struct TextOptions
{
    QString text;  // lines separated by line feeds
    QString fontFamily = QStringLiteral("Times");
    bool laserFont = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int alignment = 0;  // 0 left, 1 centre, 2 right

    bool operator==(const TextOptions& o) const
    {
        return text == o.text && fontFamily == o.fontFamily && laserFont == o.laserFont && bold == o.bold &&
               italic == o.italic && underline == o.underline && strikeOut == o.strikeOut &&
               alignment == o.alignment;
    }
};

// The lines of the text in the options' system font at 40 points (y down): each line starts at
// the descent plus its index times the line spacing; right-aligned lines end at x = 0, centred
// ones are centred on it. Empty lines only add spacing.
QPainterPath textOutline(const TextOptions& options);

// One path per subpath of the outline. x maps from the outline's left edge to lower.x and its
// right edge to upper.x; y turns upward from lower.y on the same scale, so the proportions stay.
// A subpath that returns to its start is closed lit, any other is closed with a dark segment;
// lit segments take upper's colour. Never null.
std::unique_ptr<VectorObject> painterPathToVectorObject(const QPainterPath& path, const Vector& lower,
                                                        const Vector& upper);

// The text as one object in its own coordinates (about ±10000), named after its first line.
// A laser font missing from `library` gives null with `missingFont` set, never a layout
// without a font.
std::unique_ptr<VectorObject> buildTextTemplate(const TextOptions& options, const ShowFileItem* library,
                                                bool* missingFont = nullptr);

}  // namespace KX
