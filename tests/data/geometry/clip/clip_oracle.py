"""Reference for the path clip tests: the part of a polyline outside (or, inverted, inside) the
area that a set of closed rings encloses under the non-zero or the even-odd rule, by shapely.

Input: blocks "case RULE INVERT", "subject" + one line of x,y pairs, "ring" + pairs (repeated),
"piece" + pairs (our result, repeated), "end". Output per case: "OURS THEIRS DISTANCE": total
lengths of our pieces and of shapely's result, and the Hausdorff distance between the two."""
import sys

from shapely.geometry import LineString, MultiLineString, Point, Polygon
from shapely.ops import polygonize, unary_union


def pairs(line):
    return [tuple(float(v) for v in p.split(",")) for p in line.split()]


def winding(rings, x, y):
    total = 0
    for ring in rings:
        n = len(ring)
        for i in range(n):
            (x0, y0), (x1, y1) = ring[i], ring[(i + 1) % n]
            if y0 <= y < y1 and (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) > 0:
                total += 1
            elif y1 <= y < y0 and (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) < 0:
                total -= 1
    return total


def region(rings, rule):
    edges = unary_union([LineString(r + [r[0]]) for r in rings])
    faces = []
    for face in polygonize(edges):
        p = face.representative_point()
        w = winding(rings, p.x, p.y)
        if (rule == 1 and w != 0) or (rule == 2 and w % 2 != 0):
            faces.append(face)
    return unary_union(faces) if faces else Polygon()


def main():
    lines = open(sys.argv[1]).read().split("\n")
    out = open(sys.argv[2], "w")
    i = 0
    while i < len(lines):
        if not lines[i].startswith("case"):
            i += 1
            continue
        _, rule, invert = lines[i].split()
        rule, invert = int(rule), int(invert)
        i += 1
        subject, rings, pieces = None, [], []
        while lines[i] != "end":
            tag = lines[i]
            data = pairs(lines[i + 1])
            if tag == "subject":
                subject = data
            elif tag == "ring":
                rings.append(data)
            elif tag == "piece":
                pieces.append(data)
            i += 2
        i += 1
        area = region(rings, rule)
        line = LineString(subject)
        expected = line.intersection(area) if invert else line.difference(area)
        ours = MultiLineString([p for p in pieces if len(p) >= 2])
        ours_length = sum(LineString(p).length for p in pieces if len(p) >= 2)
        if expected.is_empty and ours.is_empty:
            distance = 0.0
        elif expected.is_empty or ours.is_empty:
            distance = 1e9
        else:
            distance = ours.hausdorff_distance(expected)
        out.write("%.12f %.12f %.12g\n" % (ours_length, expected.length, distance))


main()
