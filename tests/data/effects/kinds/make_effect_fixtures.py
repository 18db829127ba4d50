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
    0xB479C2: "ColorKeyFramesEffect", 0xB479B6: "PaletteColor",
    0xB479A1: "GradientEffect", 0xB479BC: "Gradient", 0xB479DF: "MultiplyEffect", 0xB479DD: "CropEffect",
    0xB479DC: "RotatedCopiesEffect", 0xB479C3: "SubPathEffect", 0xB479D6: "TwirlEffect", 0xB47A02: "WaveEffect",
    0xB479D5: "PerspectiveEffect", 0xB479DA: "AccentIntensityEffect", 0xB47A00: "AccentIntensityEffect2",
    0xB479C4: "PathMotionEffect", 0xB47A01: "CameraEffect",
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


def colour(argb):
    """Four 16-bit channels red, green, blue, alpha, each byte widened by 257."""
    return struct.pack("<HHHH", ((argb >> 16) & 0xFF) * 257, ((argb >> 8) & 0xFF) * 257, (argb & 0xFF) * 257,
                       ((argb >> 24) & 0xFF) * 257)


def stops(pairs):
    return struct.pack("<i", len(pairs)) + b"".join(struct.pack("<d", p) + colour(c) for p, c in pairs)


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def parameter(name, rng, source=1, start=None, end=None, fan=(0, 0.0), repeat=4, waveform=2, note=""):
    """A version 4 parameter as an effect's constructor makes it (points 0 and 100 and the handle values
    brought into the range), with the fields given changed through the setters."""
    lo, hi, dstart, dend, unit = rng
    start = clamp(0, lo, hi) if start is None else start
    end = clamp(100, lo, hi) if end is None else end
    body = struct.pack("<iddd", source, start, end, 1.0) + struct.pack("<i", repeat) + struct.pack("<d", 0.0)
    body += struct.pack("<ii", waveform, 0) + KEY + boolean(False) + struct.pack("<id", fan[0], fan[1])
    body += string("")
    body += struct.pack("<d", (hi - lo) / 20) + boolean(False) + struct.pack("<dddd", lo, hi, dstart, dend)
    body += string(unit) + struct.pack("<i", 2)
    # Setting the descriptor brings the handle values (0) into the range as well.
    for pos, val in ((0.0, clamp(0, lo, hi)), (1.0, clamp(100, lo, hi))):
        body += struct.pack("<dddddd", pos, val, 0, clamp(0, lo, hi), 0, clamp(0, lo, hi)) + struct.pack("<i", 1)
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
PHASE = (-360, 360, 0, 360, "°")
MULTIPLY = (0, 10, 2, 2, "")
CROP = (0, 65535, 0, 65535, "")
COPIES = (1, 20, 1, 20, "")
SUBSTART = (0, 100, 0, 0, "%")
TWIRL = (0, 100, 0, 100, "°")
FIELD = (1, 179, 50, 50, "°")
ACCENT = (0, 1000, 0, 100, "%")
ROLL = (-180, 180, -180, 180, "°")


def span(start, end):
    return struct.pack("<qq", start, end)


def effect(tid, version, name, start, end, own, children, note=""):
    return Block(tid, version, named(name) + span(start, end) + own, children, note)


def frame_number(n):
    """Frame numbers go through the uint32 primitive: -1 is FF FF FF FF."""
    return struct.pack("<I", n & 0xFFFFFFFF)


def gradient(name, segments):
    """A gradient item block: int32 count, then 40-byte segments (left, middle, right, int32 blending,
    left and right ARGB colour, four zero bytes)."""
    body = struct.pack("<i", len(segments))
    for left, middle, right, blending, lc, rc in segments:
        body += struct.pack("<dddiII", left, middle, right, blending, lc, rc) + b"\x00" * 4
    return Block(0xB479BC, 1, named(name) + body, note=name)


def fill(mode, spread, matrix):
    """A gradient fill up to its gradient: int32 mode, int32 spread, 16 doubles of the matrix by rows;
    the gradient's block follows as the next sub-block."""
    return struct.pack("<ii", mode, spread) + struct.pack("<16d", *matrix)


FILL_MATRIX = (1 / 1024, 0, 0, 0.5, 0, 1 / 2048, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)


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
    ("colorkeyframes_v2", "A Color Key Frames effect on the paths only: red at 0.2, green at 0.5, a translucent blue at 0.8.",
     effect(0xB479C2, 2, "Red to blue", 0, 5000000,
            boolean(True) + boolean(False) + stops([(0.2, 0xFFFF0000), (0.5, 0xFF00FF00), (0.8, 0x800000FF)]), [])),
    ("colorkeyframes_v1", "The older Color Key Frames effect: no stop list, its colours as palette-colour\n"
     "children (red, green, blue); read, they become stops at 0, 0.5 and 1.",
     effect(0xB479C2, 1, "Traffic", 0, 3000000, boolean(True) + boolean(True),
            [Block(0xB479B6, 1, named("") + colour(c)) for c in (0xFFFF0000, 0xFF00FF00, 0xFF0000FF)])),
    ("gradient_v2", "A Gradient effect, each object, on the paths only, from (-1000, 0) to (1000, 500), with a radial\n"
     "padded fill of its own gradient \"Sunset\" (the fill's gradient block comes before the parameter).",
     effect(0xB479A1, 2, "Bands", 0, 4000000,
            boolean(True) + boolean(False) + boolean(False) + boolean(True)
            + vector(-1000, 0, 0) + vector(1000, 500, 0) + fill(3, 1, FILL_MATRIX),
            [gradient("Sunset", [(0.0, 0.25, 0.5, 0, 0xFFFFFF00, 0xFFFF0000),
                                 (0.5, 0.75, 1.0, 2, 0xFFFF0000, 0x80000000)]),
             parameter("Gradient Phase", PHASE, source=2, start=0, end=360)])),
    ("multiply_v3", "A Multiply effect, each object by itself, a constant 3.",
     effect(0xB479DF, 3, "Copies", 0, 3000000, boolean(True), [parameter("Multiplication", MULTIPLY, start=3)])),
    ("crop_v2", "A Crop effect from the left and the bottom (stored left, right, top, bottom), 0 -> 65535.",
     effect(0xB479DD, 2, "Wipe", 0, 2000000, boolean(True) + boolean(False) + boolean(False) + boolean(True),
            [parameter("Crop Value", CROP, source=2, start=0, end=65535)])),
    ("rotatedcopies_v2", "A Rotated Copies effect, a constant 2.5, with an origin and each object set (not used by\n"
     "the copying).",
     effect(0xB479DC, 2, "Ring", 0, 1000000,
            vector(5, -6, 7) + vector(0, 0, 1) + boolean(True) + boolean(False),
            [parameter("Number of Copies", COPIES, start=2.5)])),
    ("subpath_v2", "A Sub-Path effect, each object, Start a constant 25 %, End 0 -> 100 %.",
     effect(0xB479C3, 2, "Trace", 0, 5000000, boolean(True),
            [parameter("Start", SUBSTART, start=25), parameter("End", PERCENT, source=2, start=0, end=100)])),
    ("twirl_v1", "A Twirl effect, 0 -> 100; no body of its own.",
     effect(0xB479D6, 1, "Swirl", 0, 1000000, b"", [parameter("Twirl Angle", TWIRL, source=2, start=0, end=100)])),
    ("wave_v1", "The Wave effect, unnamed, a constant 40.",
     effect(0xB47A02, 1, "", 0, 1000000, b"", [parameter("Wave Angle", TWIRL, start=40)])),
    ("perspective_v1", "A Perspective effect, a constant 90 degrees (its points brought into 1 .. 179).",
     effect(0xB479D5, 1, "Depth", 0, 1000000, b"", [parameter("Field of View Angle", FIELD, start=90)])),
    ("accentintensity_v1", "An Accent Intensity effect replacing the accents, 0 -> 100 %, fanned per object by 0.2.",
     effect(0xB479DA, 1, "Accents", 0, 1000000, boolean(True),
            [parameter("Accent Intensity Scale", ACCENT, source=2, start=0, end=100, fan=(1, 0.2))])),
    ("accentintensity2_v1", "The second accent intensity kind, unnamed, scaling by a constant 50 %.",
     effect(0xB47A00, 1, "", 0, 1000000, boolean(False), [parameter("Accent Intensity Scale", ACCENT, start=50)])),
    ("pathmotion_v2", "A Path Motion effect along frame 3 of \"Circle path\", rotating along the path (not in 3D),\n"
     "coloured from it (stored rotate, in 3D, colour).",
     effect(0xB479C4, 2, "Follow", 0, 6000000,
            string("Circle path") + frame_number(3) + boolean(True) + boolean(False) + boolean(True),
            [parameter("Path Position", PERCENT, source=2, start=0, end=100)])),
    ("camera_v1", "A Camera effect: the eye on frame 0 of \"Eye path\", looking at \"Target\" with no frame chosen (-1);\n"
     "roll a constant -45 degrees.",
     effect(0xB47A01, 1, "Fly-by", 0, 8000000,
            string("Eye path") + frame_number(0) + string("Target") + frame_number(-1),
            [parameter("Path Position", PERCENT, source=2, start=0, end=100),
             parameter("Roll Angle", ROLL, start=-45, end=100)])),
]

# Older forms: each reads into the current form of the same effect.
LEGACY = [
    ("multiply_v2", "A version 2 Multiply effect: no eachObject byte; read, it multiplies the whole frame.",
     effect(0xB479DF, 2, "Copies", 0, 3000000, b"", [parameter("Multiplication", MULTIPLY, start=3)])),
    ("subpath_v1", "A version 1 Sub-Path effect: no body; read, it traces the whole frame.",
     effect(0xB479C3, 1, "Trace", 0, 5000000, b"",
            [parameter("Start", SUBSTART, start=25), parameter("End", PERCENT, source=2, start=0, end=100)])),
    ("pathmotion_v1", "A version 1 Path Motion effect: its body ends after the frame number; the three flags read\n"
     "as false.",
     effect(0xB479C4, 1, "Follow", 0, 6000000, string("Circle path") + frame_number(3),
            [parameter("Path Position", PERCENT, source=2, start=0, end=100)])),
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
    for name, comment, block in FIXTURES + LEGACY:
        write_hex(name, comment, block)
    blocks = {name: block for name, _, block in FIXTURES + LEGACY}
    corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "fuzz", "corpus", "effects")
    seeds = {
        "transforms.bin": act([[blocks["rotate_v2"]], [blocks["scale_v2"], blocks["shear_v2"]],
                               [blocks["linearmotion_v1"]]]),
        "colours.bin": act([[blocks["saturation_v1"], blocks["hue_v1"]], [blocks["intensity_v1"]],
                            [blocks["colorparameters_v1"], blocks["complementary_v1"]]]),
        "legacy.bin": act([[blocks["rotatex_v1"]], [blocks["rotatey_v1"], blocks["scale3d_v2"]]]),
        "single_effect.bin": blocks["intensity_v2"],
        "colour_keys.bin": act([[blocks["colorkeyframes_v2"]], [blocks["colorkeyframes_v1"]]]),
        "gradient.bin": act([[blocks["gradient_v2"]]]),
        "objects.bin": act([[blocks["multiply_v3"], blocks["crop_v2"]], [blocks["rotatedcopies_v2"]],
                            [blocks["multiply_v2"], blocks["subpath_v2"]]]),
        "warps.bin": act([[blocks["twirl_v1"], blocks["wave_v1"]], [blocks["perspective_v1"]],
                          [blocks["subpath_v1"]]]),
        "accents.bin": act([[blocks["accentintensity_v1"]], [blocks["accentintensity2_v1"]]]),
        "paths.bin": act([[blocks["pathmotion_v2"]], [blocks["pathmotion_v1"], blocks["camera_v1"]]]),
        "camera.bin": blocks["camera_v1"],
    }
    for name, block in seeds.items():
        with open(os.path.join(corpus, name), "wb") as f:
            f.write(block.bytes())
