#!/usr/bin/env python3
"""Writes the small foreign frame files the geometry reader tests open. Run it in this folder."""
import struct


def ilda_head(code, name=b"", company=b"vantorel", records=0, number=0, total=0, projector=0):
    return (b"ILDA" + struct.pack(">I", code) + name.ljust(8, b"\0")[:8] + company.ljust(8, b"\0")[:8]
            + struct.pack(">HHHBB", records, number, total, projector, 0))


def ilda_end():
    return ilda_head(0, b"", b"", 0)


def rec0(x, y, z, status, index):
    return struct.pack(">hhhBB", x, y, z, status, index)


def rec1(x, y, status, index):
    return struct.pack(">hhBB", x, y, status, index)


def rec4(x, y, z, status, r, g, b):
    return struct.pack(">hhhBBBB", x, y, z, status, b, g, r)


def rec5(x, y, status, r, g, b):
    return struct.pack(">hhBBBB", x, y, status, b, g, r)


LAST, BLANK = 0x80, 0x40

files = {}

# 3D indexed: a repeated point, a blanked one, the last-point bit on the fourth of five.
pts = [rec0(100, 200, 300, 0, 0), rec0(100, 200, 300, 0, 0), rec0(-5, -6, 7, BLANK, 24),
       rec0(1000, -1000, 0, LAST, 40), rec0(9, 9, 9, 0, 1)]
files["ilda_code0.ild"] = ilda_head(0, b"Frame0", records=len(pts)) + b"".join(pts) + ilda_end()

# 2D indexed: indexes 0, 1 and 70 (70 modulo 64 is 6); the name padded with blanks.
pts = [rec1(1, 2, 0, 0), rec1(3, 4, 0, 1), rec1(5, 6, LAST, 70)]
files["ilda_code1.ild"] = ilda_head(1, b"abc  ", records=3) + b"".join(pts) + ilda_end()

# A palette for projector 1 (skipped), then one for projector 0 of three colours.
skipped = ilda_head(2, b"pal1", records=2, projector=1) + bytes([1, 2, 3, 4, 5, 6])
used = ilda_head(2, b"pal0", records=3) + bytes([10, 20, 30, 40, 50, 60, 70, 80, 90])
pts = [rec1(0, 0, 0, i) for i in range(4)] + [rec1(9, 9, LAST, 4)]
files["ilda_code2.ild"] = skipped + used + ilda_head(1, b"pal", records=5) + b"".join(pts) + ilda_end()

# A colour table of two colours before a four-point indexed frame, then a frame without table.
table = b"ILDA" + struct.pack(">III", 3, 6, 2) + bytes([11, 22, 33, 44, 55, 66])
pts = [rec1(i * 10, 0, LAST if i == 3 else 0, 24) for i in range(4)]
pts2 = [rec1(0, i * 10, LAST if i == 1 else 0, 24) for i in range(2)]
files["ilda_code3.ild"] = (table + ilda_head(1, b"tabled", records=4) + b"".join(pts)
                           + ilda_head(1, b"plain", records=2) + b"".join(pts2) + ilda_end())

# 3D true colour on projector 3: a blanked point keeps no colour; exactly eight name characters.
pts = [rec4(-32768, 32767, -1, 0, 255, 128, 1), rec4(0, 0, 0, BLANK, 200, 200, 200),
       rec4(10, 20, 30, LAST, 0, 0, 255)]
files["ilda_code4.ild"] = ilda_head(4, b"EIGHTCHR", b"COMPANY!", records=3, projector=3) + b"".join(pts) + ilda_end()

# 2D true colour on projectors 0 and 3, interleaved, with an unknown section (code 7, twelve
# bytes) and stray bytes between sections.
f = b""
for i, proj in enumerate([0, 3, 0, 3]):
    pts = [rec5(i, -i, 0, 255, 0, 0), rec5(i + 1, -i, LAST, 0, 255, 0)]
    f += ilda_head(5, b"f%d" % i, records=2, projector=proj) + b"".join(pts)
    if i == 1:
        f += b"ILDA" + struct.pack(">II", 7, 12) + b"ILDAILDAILDA"
    if i == 2:
        f += b"junkIL"
files["ilda_code5.ild"] = f + ilda_end()


def recA(x, y, z, status, flags, r, g, b):
    return struct.pack("<hhhBBBBB", x, y, z, status, flags, r, g, b)


def recB(status, x, y, z):
    return struct.pack(">BBhhh", 0, status, x, y, z)


def pic_head(fmt, count, skip):
    return fmt + bytes(4) + struct.pack(">H", count) + bytes(2) + struct.pack(">HH", skip & 0xFFFF, skip >> 16)


# PIC, record A: the second point lit on part 0, the third lit with flags 0x13 (part 1, accent 3).
recs = [recA(0, 100, 0, BLANK, 0, 0, 0, 0), recA(10, 100, 0, 0, 0, 255, 0, 0), recA(20, 100, 0, 0, 0x13, 0, 255, 0)]
files["pic_a.pic"] = pic_head(b"\x04\x00", 3, 16) + bytes(range(16)) + b"".join(recs)

# PIC, record B: each point takes its colour from the status before it (LDS palette indexes).
recs = [recB(1, 0, 0, 0), recB(2, 100, 0, 0), recB(BLANK, 200, 0, 0), recB(3, 300, 0, 0), recB(4, 400, 0, 0)]
files["pic_b.pic"] = pic_head(b"\x00\x04", 5, 0) + b"".join(recs)


def recC(x, y, z, code):
    return struct.pack("<hhhH", x, y, z, code)


# CAT: a section of records A, one of records C (index 1 red; a blank one), then a byte 9.
cat = bytes([1]) + struct.pack("<H", 3) + recA(0, 0, 0, 0, 0, 0, 0, 0) + recA(5, 5, 0, 0, 0, 1, 2, 3) \
    + recA(6, 6, 0, 0, 0, 4, 5, 6)
cat += bytes([0]) + struct.pack("<H", 4) + recC(0, 0, 0, 1) + recC(10, 0, 0, 1) + recC(20, 0, 0, 0x41) \
    + recC(30, 0, 0, 2)
cat += bytes([9]) + bytes(20)
files["cat_sections.cat"] = cat


def archive(s):
    return bytes([len(s)]) + s


# ANI: a named animation of two named frames.
ani = bytes(4) + struct.pack("<I", 2) + archive(b"Spinner") + archive(b"x") + bytes(1)
ani += struct.pack("<I", 2) + archive(b"one") + recA(0, 0, 0, 0, 0, 9, 9, 9) + recA(100, 0, 0, 0, 0, 9, 9, 9)
ani += struct.pack("<I", 3) + archive(b"two") + recA(0, 0, 0, 0, 0, 1, 1, 1) + recA(0, 50, 0, 0, 0, 1, 1, 1) \
    + recA(0, 60, 0, 0, 0, 1, 1, 1)
files["ani_two.ani"] = ani


def heb_block(value, kind=1, zero=0):
    return struct.pack("<HII", kind, value, zero)


def heb_rec(x, y, c, s=0):
    return struct.pack("<hhIB", x, y, c, s)


def heb_file(frames, version=12, trailer_doubles=(0.0, 0.0, 0.0), table=None):
    out = bytes([version]) + (bytes(2) if version > 11 else b"")
    out += struct.pack("<I", len(frames) - 1)
    out += b"".join(struct.pack("<I", len(f)) for f in (table or frames)) if table is None else \
        b"".join(struct.pack("<I", t) for t in table)
    out += heb_block(len(frames))
    for f in frames:
        out += heb_block(len(f) + 1) + heb_rec(0, 0, 0) + b"".join(heb_rec(*r) for r in f)
    trailer = bytearray(3208)
    struct.pack_into("<ddd", trailer, 2400, *trailer_doubles)
    return out + heb_block(401) + bytes(trailer)


# HEB (HE palette: index 0xF00 red, 0x0F0 green): frame 0 lit, lit, unlit, lit, lit; frame 1
# starts at the origin and ends lit, with an accent.
hebframes = [[(5, 5, 0xF00), (6, 6, 0xF00), (7, 7, 0), (8, 8, 0x0F0), (9, 9, 0x0F0)],
             [(0, 0, 0xF00, 2), (100, 0, 4096 + 0x0F0)]]
files["heb_two.heb"] = heb_file(hebframes)
files["heb_wrap.heb"] = heb_file(hebframes, table=[0xFFFFFFFF, 2])


def qzr_node(rgb, keep, accent, curve, hin, anchor, hout):
    return bytes(rgb) + struct.pack("<III", keep, accent, 0) + struct.pack("<I", curve) + struct.pack(
        "<ffffff", *hin, *anchor, *hout)


# QZR: an open curve of three nodes, cubic first segment; a closed curve keeping colours.
curve1 = bytes([0]) + struct.pack("<I", 3) + qzr_node((255, 0, 0), 0, 1, 2, (0, 0), (4096, 4096), (5000, 4096)) \
    + qzr_node((0, 255, 0), 0, 4, 0, (6000, 5000), (8191.5, 8191.5), (0, 0)) \
    + qzr_node((0, 0, 255), 0, 0, 0, (0, 0), (12287, 12287), (0, 0))
curve2 = bytes([1]) + struct.pack("<I", 2) + qzr_node((255, 255, 0), 1, 0, 0, (0, 0), (5000, 5000), (0, 0)) \
    + qzr_node((0, 255, 255), 1, 0, 0, (0, 0), (6000, 5000), (0, 0))
files["qzr_curves.qzr"] = b"QZR2" + bytes(4) + struct.pack("<I", 1) + struct.pack("<I", 2) + curve1 + curve2

for name, data in files.items():
    with open(name, "wb") as out:
        out.write(data)
