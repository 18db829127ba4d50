#pragma once

#include "engine/geometry/import/importnode.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace KX {

class Frame;
class Layer;
class Sequence;

// One point of the PIC, CAT and ANI point records, before it joins a path. flags: the high
// nibble is the part (a layer), the low nibble the accent intensity.
struct CatPoint
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    uint32_t colour = 0xff000000u;
    int32_t flags = 0;
};

struct CatFrameRecord
{
    std::string name;
    std::vector<CatPoint> points;
};

// What a PIC, CAT or ANI file holds: frames of points; ANI files also name the animation.
struct CatFileRecord
{
    std::string name;
    bool hasName = false;
    std::vector<CatFrameRecord> frames;
};

// One open path made from a run of lit points of one part.
struct CatRun
{
    uint32_t part = 0;
    std::vector<ImportNode> nodes;
};

// Parsing, on the whole file's bytes. A file that ends inside its records gives the records it
// holds whole and ends there. palette: the colours for indexed records (may be empty).
CatFrameRecord parsePic(const std::string& bytes, const std::vector<uint32_t>& palette);
CatFileRecord parseCat(const std::string& bytes, const std::vector<uint32_t>& palette);
CatFileRecord parseAni(const std::string& bytes);

// Turns a point list into paths: every lit point extends the run of its part, an unlit point
// ends the run, and a segment takes the colour of the point it ends at.
std::vector<CatRun> catPointRuns(const std::vector<CatPoint>& points);

// Readers of the point files; the palette is the animation's (for PIC and CAT the loader
// filled it with the LDS default). importPIC fills the one frame the loader made.
void importPIC(std::istream& in, Sequence& animation, Frame& frame, const std::vector<uint32_t>& palette);
void importCAT(std::istream& in, Sequence& animation, const std::vector<uint32_t>& palette);
void importANI(std::istream& in, Sequence& animation);

// Adds the runs of a point list to the frame, one vector object per run on its part's layer.
void catPointsToObjects(Sequence& animation, Frame& frame, const std::vector<CatPoint>& points);
// The layer of a part (id 100 + part, "CAT Part %u"), made with all missing lower parts.
Layer* catPartLayer(Sequence& animation, uint32_t part);

} // namespace KX
