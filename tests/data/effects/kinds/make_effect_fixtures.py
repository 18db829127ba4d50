#!/usr/bin/env python3
"""Writes the .hex fixtures of the effect-kind tests (plain item blocks laid out by hand from the
format rules, so the readers are checked against bytes they did not write) and the seed corpus
of the effect fuzz target. Run from this folder; the output is committed."""
import os
import struct

TYPES = {
    0xB4799F: "Parameter", 0xB479B8: "VectorParameter", 0xB479B1: "RotateXEffect", 0xB479B2: "RotateYEffect",
    0xB479B3: "RotateEffect", 0xB479B4: "ScaleEffect", 0xB479FF: "ShearEffect", 0xB47A03: "ScaleEffect3D",
    0xB479D7: "LinearMotionEffect", 0xB479D9: "SaturationEffect", 0xB479D8: "HueEffect",
    0xB479DB: "ComplementaryColorEffect", 0xB479DE: "IntensityEffect", 0xB47A06: "ColorParametersEffect",
    0xB479A7: "Act", 0xB479D4: "TrackGroup", 0xB4799E: "Track", 0xB479A5: "Clip", 0xB479A6: "Show",
}
KEY = bytes(range(16))


def string(text):
    data = text.encode()
    return struct.pack("<I", len(data)) + data


def boolean(b):
    return b"\xff" if b else b"\x00"


def vector(x, y, z, colour=0xFF000000, flags=0):
    return struct.pack("<dddIi", x, y, z, colour, flags)


def named(name):
    return string(name) + b"\x00"


class Block:
    def __init__(self, tid, version, immediate=b"", children=(), note=""):
        self.tid, self.version, self.immediate, self.children, self.note = tid, version, immediate, list(children), note

    def payload(self):
        return self.immediate + b"".join(c.bytes() for c in self.children)

    def head(self):
        p = self.payload()
        return struct.pack("<IIIQ", self.tid * 256 + self.version, len(self.immediate), len(self.children), len(p))

    def bytes(self):
        return self.head() + self.payload()

    def text(self, depth=0):
        pad = "  " * depth
        lines = ["%s%s  # %s v%d: immediate %d, %d sub-blocks%s" % (
            pad, self.head().hex(" ").upper(), TYPES.get(self.tid, hex(self.tid)), self.version,
            len(self.immediate), len(self.children), (" - " + self.note) if self.note else "")]
        if self.immediate:
            data = self.immediate.hex(" ").upper()
            for i in range(0, len(data), 96):
                lines.append("%s  %s" % (pad, data[i:i + 96].strip()))
        for c in self.children:
            lines.append(c.text(depth + 1))
        return "\n".join(lines)


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def parameter(name, rng, source=1, start=None, end=None, fan=(0, 0.0), repeat=4, waveform=2, note=""):
    """A version 4 parameter as an effect's constructor makes it (points 0 and 100 brought into the
    range), with the fields given changed through the setters."""
    lo, hi, dstart, dend, unit = rng
    start = clamp(0, lo, hi) if start is None else start
    end = clamp(100, lo, hi) if end is None else end
    body = struct.pack("<iddd", source, start, end, 1.0) + struct.pack("<i", repeat) + struct.pack("<d", 0.0)
    body += struct.pack("<ii", waveform, 0) + KEY + boolean(False) + struct.pack("<id", fan[0], fan[1])
    body += string("")
    body += struct.pack("<d", (hi - lo) / 20) + boolean(False) + struct.pack("<dddd", lo, hi, dstart, dend)
    body += string(unit) + struct.pack("<i", 2)
    for pos, val in ((0.0, clamp(0, lo, hi)), (1.0, clamp(100, lo, hi))):
        body += struct.pack("<dddddd", pos, val, 0, 0, 0, 0) + struct.pack("<i", 1)
    return Block(0xB4799F, 4, named(name) + body, note=note)


ROTATE = (-360, 360, 0, 360, "°")
SCALE = (-200, 200, 100, 10, "%")
SHEAR = (-100, 100, 0, 100, "%")
SCALE3D = (-100, 100, 100, 10, "%")
MOTION = (-100000, 100000, -32768, 32767, "")
SATURATION = (-100, 100, 0, -100, "")
HUE = (-360, 360, 0, 360, "")
PERCENT = (0, 100, 0, 100, "%")
CHANNEL = (0, 255, 0, 255, "")


def span(start, end):
    return struct.pack("<qq", start, end)


def effect(tid, version, name, start, end, own, children, note=""):
    return Block(tid, version, named(name) + span(start, end) + own, children, note)


FIXTURES = [
    ("rotate_v2", "A Rotate effect, each object mode, origin (100, -200), angle 0 -> 360, fanned per object by 0.1.",
     effect(0xB479B3, 2, "Spin", 1000000, 3000000,
            vector(100, -200, 0) + vector(0, 0, 1) + boolean(True) + boolean(False),
            [parameter("Rotation Angle", ROTATE, source=2, start=0, end=360, fan=(1, 0.1))])),
    ("scale_v2", "A Scale effect on x and y, 100 % -> 10 %, about (0, 0).",
     effect(0xB479B4, 2, "Grow", 0, 2000000,
            vector(0, 0, 0) + boolean(False) + boolean(False) + boolean(True) + boolean(True) + boolean(False),
            [parameter("Scale", SCALE, source=2, start=100, end=10)])),
    ("shear_v2", "A Shear effect, Z by X, move origins, a constant 50 %.",
     effect(0xB479FF, 2, "Lean", 500, 1500,
            vector(10, 20, 30) + vector(0, 0, 1) + boolean(True) + boolean(True) + struct.pack("<I", 3),
            [parameter("Shear Angle", SHEAR, source=1, start=50)])),
    ("scale3d_v2", "The older 3D scale, z only, each object, a constant -50 %.",
     effect(0xB47A03, 2, "Depth", 0, 1000,
            vector(0, 0, 0) + boolean(True) + boolean(False) + boolean(False) + boolean(False) + boolean(True),
            [parameter("Scale", SCALE3D, source=1, start=-50)])),
    ("rotatex_v1", "The legacy X rotation, with the vector parameter older shows carry after its angle.",
     effect(0xB479B1, 1, "Tilt", 0, 4000000, b"",
            [parameter("X Rotation Angle", ROTATE, source=2, start=0, end=360),
             Block(0xB479B8, 1, named("Centre"), note="no coordinates")])),
    ("rotatey_v1", "The legacy Y rotation.",
     effect(0xB479B2, 1, "", 0, 4000000, b"", [parameter("Y Rotation Angle", ROTATE, source=1, start=90)])),
    ("linearmotion_v1", "A Linear Motion effect along (0.6, 0.8), crossing the frame.",
     effect(0xB479D7, 1, "Slide", 0, 8000000, vector(0.6, 0.8, 0),
            [parameter("Position", MOTION, source=2, start=-32768, end=32767)])),
    ("saturation_v1", "A Saturation effect on the paths only, 0 -> -100.",
     effect(0xB479D9, 1, "Fade to grey", 0, 1000000, boolean(True) + boolean(False),
            [parameter("Saturation", SATURATION, source=2, start=0, end=-100)])),
    ("hue_v1", "A Hue Shift effect on the accents only, 0 -> 360, fanned by layer by 0.25.",
     effect(0xB479D8, 1, "Rainbow", 0, 1000000, boolean(False) + boolean(True),
            [parameter("Hue Shift", HUE, source=2, start=0, end=360, fan=(2, 0.25))])),
    ("complementary_v1", "A Complementary Color effect, a constant 100 %.",
     effect(0xB479DB, 1, "Opposite", 0, 1000000, boolean(True) + boolean(True),
            [parameter("Complementary", PERCENT, source=1, start=100)])),
    ("intensity_v2", "An Intensity effect, fading in 0 -> 100 %.",
     effect(0xB479DE, 2, "Fade In", 0, 2000000, boolean(True) + boolean(True),
            [parameter("Intensity", PERCENT, source=2, start=0, end=100)])),
    ("intensity_v1", "A version 1 Intensity effect: its ramp ran the other way, stored 100 -> 0 for a fade in;\n"
     "read, it is intensity_v2.hex.",
     effect(0xB479DE, 1, "Fade In", 0, 2000000, boolean(True) + boolean(True),
            [parameter("Intensity", PERCENT, source=2, start=100, end=0)])),
    ("colorparameters_v1", "A Color Parameters effect laying opaque orange (255, 128, 0) over the colours.",
     effect(0xB47A06, 1, "Orange", 0, 1000000, boolean(True) + boolean(False),
            [parameter("Red", CHANNEL, source=1, start=255), parameter("Green", CHANNEL, source=1, start=128),
             parameter("Blue", CHANNEL, source=1, start=0), parameter("Alpha", CHANNEL, source=1, start=255)])),
]


def write_hex(name, comment, block):
    with open(name + ".hex", "w") as f:
        f.write("# " + comment.replace("\n", "\n# ") + "\n")
        f.write(block.text() + "\n")


def act(tracks):
    """An act of one track group holding the given tracks (lists of items)."""
    body = span(0, 10000000) + string("") + struct.pack("<i", 1) + struct.pack("<dqB", 0.0, 100000, 0)
    body += struct.pack("<dii", 120.0, 4, 4) + b"\x00\x00\x00" + span(0, 10000000) + string("")
    group = Block(0xB479D4, 0, named("Group"), [Block(0xB4799E, 1, named("Track %d" % (i + 1)), items)
                                                for i, items in enumerate(tracks)])
    return Block(0xB479A7, 2, named("Act") + body, [group])


if __name__ == "__main__":
    for name, comment, block in FIXTURES:
        write_hex(name, comment, block)
    blocks = {name: block for name, _, block in FIXTURES}
    corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "fuzz", "corpus", "effects")
    seeds = {
        "transforms.bin": act([[blocks["rotate_v2"]], [blocks["scale_v2"], blocks["shear_v2"]],
                               [blocks["linearmotion_v1"]]]),
        "colours.bin": act([[blocks["saturation_v1"], blocks["hue_v1"]], [blocks["intensity_v1"]],
                            [blocks["colorparameters_v1"], blocks["complementary_v1"]]]),
        "legacy.bin": act([[blocks["rotatex_v1"]], [blocks["rotatey_v1"], blocks["scale3d_v2"]]]),
        "single_effect.bin": blocks["intensity_v2"],
    }
    for name, block in seeds.items():
        with open(os.path.join(corpus, name), "wb") as f:
            f.write(block.bytes())
