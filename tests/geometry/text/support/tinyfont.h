/*
 * Reads a line-based description and builds the animation as it goes. A glyph line starts a new
 * frame, and the em and stroke lines after it add to that frame, so their order in the file
 * matters. Em boxes go on a layer of their own when one is asked for, otherwise on the drawing
 * layer with the strokes.
 */
#pragma once

// Builds a laser font animation from a small text description (tests/data/geometry/fonts/tinyfont.txt).
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/text/lasertextutf8.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace KXTest {

inline std::unique_ptr<KX::Sequence> loadTinyFont(const std::string& file, bool withEmLayer = true)
{
    auto font = std::make_unique<KX::Sequence>();
    KX::Layer* em = nullptr;
    if (withEmLayer) {
        em = new KX::Layer(0);
        em->setName("em");
        font->layers()->appendChild(em);
    }
    KX::Layer* drawing = dynamic_cast<KX::Layer*>(font->layers()->child(0));
    std::ifstream in(file);
    std::string line;
    KX::Frame* frame = nullptr;
    KX::VectorObject* strokes = nullptr;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string word;
        // Only the first word is tested for '#', so "glyph #" still defines that character.
        if (!(ss >> word) || word[0] == '#')
            continue;
        if (word == "glyph") {
            std::string name;
            ss >> name;
            // "U+E9" becomes the two UTF-8 bytes C3 A9; a bare "U+" has no digits and stays a
            // literal name.
            if (name.size() > 2 && name.compare(0, 2, "U+") == 0) {
                const uint32_t cp = std::stoul(name.substr(2), nullptr, 16);
                name.clear();
                KX::appendUtf8(cp, name);
            }
            frame = new KX::Frame();
            frame->setName(name);
            font->frames()->appendChild(frame);
            // Without this reset, the next stroke line would add to the previous glyph's object.
            strokes = nullptr;
        } else if (word == "em" && frame) {
            double x0, y0, x1, y1;
            ss >> x0 >> y0 >> x1 >> y1;
            auto* o = new KX::VectorObject();
            o->setName("em");
            auto box = KX::BoundingBox::fromCorners(KX::Vector(x0, y0), KX::Vector(x1, y1));
            o->appendPath(KX::Path::fromBox(box, 0xFFFF0000u));
            frame->appendChild(o);
            o->setLayer(em ? em : drawing);
        } else if (word == "stroke" && frame) {
            // The object is made at the first stroke line, so a glyph without strokes has none,
            // and later stroke lines share it.
            if (!strokes) {
                strokes = new KX::VectorObject();
                strokes->setName(frame->name());
                frame->appendChild(strokes);
                strokes->setLayer(drawing);
            }
            auto path = std::make_unique<KX::Path>();
            double x, y;
            // Numbers are taken in pairs, and a lone last one is dropped: "stroke 1 2 3" gives one
            // node.
            while (ss >> x >> y) {
                KX::PathNode n;
                n.x = x;
                n.y = y;
                n.colourIn = n.colourOut = 0xFFFFFFFFu;
                path->appendNode(n);
            }
            strokes->appendPath(std::move(path));
        }
    }
    return font;
}

}  // namespace KXTest
