#!/usr/bin/env python3
"""Writes the .hex fixtures of the show object tests: plain block containers laid out by hand
from the format rules, so that the reader is checked against bytes it did not write itself.
Run from this folder; the output is committed."""
import struct

TYPES = {
    0xB47985: "Sequence", 0xB47986: "Frame", 0xB47988: "VectorObject", 0xB47989: "RawObject",
    0xB4799E: "Track", 0xB4799F: "Parameter", 0xB479A5: "Clip", 0xB479A6: "Show", 0xB479A7: "Act",
    0xB479B6: "PaletteColor", 0xB479C2: "ColorKeyFramesEffect", 0xB479C8: "Frames", 0xB479D4: "TrackGroup",
    0xB479F0: "MediaFolder", 0xB479F8: "TextClip", 0xB47990: "(no class)", 0xB479F7: "(not made by the factory)",
    0x123456: "(outside the range)",
}


def string(text):
    data = text.encode()
    return struct.pack("<I", len(data)) + data


def named(name, record=None):
    """Name and attached-record flag (and record) of an item block."""
    out = string(name)
    if record is None:
        return out + b"\x00"
    return out + b"\xff" + string(record)


class Block:
    def __init__(self, tid, version, immediate=b"", children=(), note=""):
        self.tid, self.version, self.immediate, self.children, self.note = tid, version, immediate, list(children), note

    def payload(self):
        return self.immediate + b"".join(c.bytes() for c in self.children)

    def bytes(self):
        p = self.payload()
        return struct.pack("<IIIQ", self.tid * 256 + self.version, len(self.immediate), len(self.children), len(p)) + p

    def text(self, depth=0):
        pad = "  " * depth
        p = self.payload()
        head = struct.pack("<IIIQ", self.tid * 256 + self.version, len(self.immediate), len(self.children), len(p))
        lines = ["%s%s  # %s v%d: immediate %d, %d sub-blocks, payload %d%s" % (
            pad, head.hex(" ").upper(), TYPES.get(self.tid, hex(self.tid)), self.version, len(self.immediate),
            len(self.children), len(p), (" - " + self.note) if self.note else "")]
        if self.immediate:
            lines.append("%s  %s" % (pad, self.immediate.hex(" ").upper()))
        for c in self.children:
            lines.append(c.text(depth + 1))
        return "\n".join(lines)


def write(name, comment, block):
    with open(name, "w") as f:
        f.write("# " + comment.replace("\n", "\n# ") + "\n")
        f.write(block.text() + "\n")


def colour(argb):
    a, r, g, b = (argb >> 24) & 255, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255
    return struct.pack("<HHHH", r * 257, g * 257, b * 257, a * 257)


write("legacy_sequence_v2.hex",
      "An animation of block version 2: its frames are direct children (the reader moves them\n"
      "into a new Frames folder); the middle frame is an old version 1 frame without name.",
      Block(0xB47985, 2, named("Old Animation"), [
          Block(0xB47986, 2, named("F1")),
          Block(0xB47986, 1, b"", [Block(0xB47989, 2, named("Raw") + b"\x01\x02")], "no name, no record flag"),
          Block(0xB47986, 2, named("F3")),
      ]))

write("sequence_v3.hex",
      "The same frames under an animation of version 3: they stay direct children.",
      Block(0xB47985, 3, named("New Animation") + string("") + string(""), [
          Block(0xB47986, 2, named("F1")),
          Block(0xB47986, 2, named("F2")),
      ]))

write("legacy_frame_v1.hex",
      "A version 1 frame and a version 1 vector object: neither carries a name or a record flag;\n"
      "the object's bytes are its class data.",
      Block(0xB47986, 1, b"", [Block(0xB47988, 1, b"\xAB\xCD", [], "no name, no record flag")]))

write("unknown_ids.hex",
      "A show whose children include ids the factory makes nothing for: each such block is\n"
      "skipped with everything inside it, the others are read in order.",
      Block(0xB479A6, 2, named("Mixed") + string("me") + string(""), [
          Block(0xB479A7, 2, named("Act 1") + b"\x11\x22"),
          Block(0xB47990, 1, b"\x01\x02\x03", [Block(0xB479A7, 2, named("Hidden"))]),
          Block(0x123456, 1, b"\xFF"),
          Block(0xB479F0, 1, named("Footage")),
          Block(0xB479F7, 1, named("Video")),
          Block(0xB479A7, 2, named("Act 2") + b"\x33"),
      ]))

write("placeholder_roundtrip.hex",
      "An act and what it holds, all of classes other libraries build: stand-ins keep every byte, so\n"
      "reading and writing this file gives it back unchanged. Includes an attached record, an old\n"
      "version 1 frame and a palette colour (a class of this library) inside a stand-in.",
      Block(0xB479A7, 2, named("Act 1", record="opaque record") + bytes(range(16)), [
          Block(0xB479D4, 0, named("Group") + b"\x00\x01", [
              Block(0xB4799E, 1, named("Track 1") + b"\xDE\xAD\xBE\xEF", [
                  Block(0xB479A5, 3, named("Clip") + b"\x42" * 9, [
                      Block(0xB4799F, 4, named("Size") + struct.pack("<d", 0.5)),
                  ]),
                  Block(0xB479C2, 2, named("Colours"), [
                      Block(0xB479B6, 1, named("Red") + colour(0xFFFF0000)),
                      Block(0xB479B6, 1, named("") + colour(0x80102030)),
                  ]),
                  Block(0xB479F8, 1, named("Text"), [
                      Block(0xB47985, 3, named("Font") + string("author") + string("<p>info</p>"), [
                          Block(0xB479C8, 2, named("Frames") + struct.pack("<d", 2.0), [
                              Block(0xB47986, 1, b"", [Block(0xB47989, 2, named("") + b"\x07\x08")]),
                          ]),
                      ]),
                  ]),
              ]),
          ]),
      ]))
