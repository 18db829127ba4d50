#!/usr/bin/env python3
"""Expected device samples for golden_scenario.txt, written to stdout (golden_samples.txt).

A model of the projector's colour stage written from the description of the conversion, on
its own, so that the engine's output is checked against something it does not share code
with: intensity table, hue and saturation, attenuation zones, the scanner transform, the
position delay, and per laser its power and hue tables and its delay line.

Usage: make_golden_samples.py [scenario] > golden_samples.txt
"""
import math
import os
import sys

# The connector's channel table: label order, hue curves (degrees, weight) as listed.
CHANNEL_HUES = [
    [(60, 1), (120, 0), (240, 0), (300, 1)],
    [(0, 0), (60, 1), (180, 1), (240, 0)],
    [(120, 0), (180, 1), (300, 1), (360, 0)],
    [(0, 1)],
    [(240, 0), (300, 1), (360, 0)],
    [(120, 0), (180, 1), (240, 0)],
]


def trunc_u16(v):
    if not v > 0:
        return 0
    if v >= 65535:
        return 65535
    return int(v)


def clamp16(v):
    if v != v:
        return 0
    if v > 32767:
        return 32767
    if v < -32768:
        return -32768
    return int(v)  # toward zero


def lookup(curve, x, wrap):
    if not curve:
        return 0.0
    if len(curve) == 1:
        return curve[0][1]
    a, first = curve[0]
    b, last = curve[-1]
    if x < a or x > b:
        if not wrap:
            return first if x < a else last
        span = a + (360.0 - b)
        if span == 0:
            return (first + last) / 2.0
        along = (360.0 - b + x) if x < a else (x - b)
        return last + (first - last) * along / span
    k = 1
    while k + 1 < len(curve) and curve[k][0] < x:
        k += 1
    (x0, y0), (x1, y1) = curve[k - 1], curve[k]
    if x0 == x1:
        return (y0 + y1) / 2.0
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


class Laser:
    def __init__(self, hue):
        self.full_scale = 5.2
        self.delay = 0.0
        self.white = 1.0
        self.blank = False
        self.power = [(0.0, 0.0), (1.0, 5.2)]
        self.hue = sorted(((float(a), float(w)) for a, w in hue), key=lambda p: p[0])
        self.vmax, self.vmin = 5.2, 0.0
        self.line = []
        self.index = 0

    def set_power(self, curve):
        curve = sorted(curve, key=lambda p: p[0])
        self.power = curve
        self.vmax = max([0.0] + [v for _, v in curve])
        self.vmin = min([self.full_scale + 1.0] + [v for _, v in curve])

    def set_maximum(self, x):
        top = max(0.01, min(self.full_scale, x))
        bottom = top - 0.01 if top < self.vmin + 0.01 else self.vmin
        old_min, old_max = self.vmin, self.vmax
        self.power = [(l, (v - old_min) * (top - bottom) / (old_max - old_min) + bottom) for l, v in self.power]
        self.vmin, self.vmax = bottom, top

    def tables(self):
        power = [0] * 4096
        for i in range(1, 4096):
            power[i] = trunc_u16(lookup(self.power, i / 4095, False) * 65535 / self.full_scale)
        if self.blank:
            power[0] = trunc_u16(lookup(self.power, 0.0, False) * 65535 / self.full_scale)
        hue = [trunc_u16(lookup(self.hue, i * 360 / 3600, True) * 65535) for i in range(3601)]
        return power, hue, trunc_u16(self.white * 65535)

    def fit_line(self, length):
        if length == len(self.line):
            return
        new = [0] * length
        old = len(self.line)
        for k in range(min(length, old)):
            new[length - 1 - k] = self.line[(self.index - 1 - k + old) % old]
        self.line, self.index = new, 0

    def through_line(self, level):
        if not self.line:
            return level
        out = self.line[self.index]
        self.line[self.index] = level
        self.index = (self.index + 1) % len(self.line)
        return out


class Stage:
    def __init__(self):
        self.gamma = 1.0
        self.max_intensity = 1.0
        self.master = 100.0
        self.pps = 30000
        self.scanner = (20.0, 20.0, 0.0, 0.0, False, False, False)
        self.lasers = [Laser(h) for h in CHANNEL_HUES]
        self.zones = []
        self.pos_line = []
        self.pos_index = 0

    def color(self, argb, table):
        r, g, b = (argb >> 16) & 255, (argb >> 8) & 255, argb & 255
        hi, lo = max(r, g, b), min(r, g, b)
        d = hi - lo
        sat = hue = 0
        if hi and d:
            sat = d * 65535 // hi
            def div(n):  # integer division toward zero
                q = abs(n) * 600 // d
                return q if n >= 0 else -q
            if r == hi:
                hue = div(g - b)
            elif g == hi:
                hue = div(b - r) + 1200
            else:
                hue = div(r - g) + 2400
            if hue < 0:
                hue += 3600
        return table[hi], sat, hue

    def attenuate(self, x, y, intensity):
        for kind, x0, y0, x1, y1, amount, fade, direction, disabled in self.zones:
            if disabled or kind < 1 or kind > 6 or not (x1 - x0 > 0 and y1 - y0 > 0):
                continue
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                continue
            w, h = x1 - x0, y1 - y0
            dx, dy = x - (x0 + x1) / 2.0, y - (y0 + y1) / 2.0
            if kind in (1, 4):
                if kind == 4:
                    a, b = 2.0 * dx / w, 2.0 * dy / h
                    if a * a + b * b > 1.0:
                        continue
                f = amount
            elif kind in (2, 5):
                if kind == 5:
                    a, b = dx / w, dy / h
                    if a * a + b * b > 0.25:
                        continue
                rad = direction * math.pi / 180.0
                t = dx / w * math.sin(rad) + dy / h * math.cos(rad) + 0.5
                t = min(1.0, max(0.0, t))
                f = (amount - fade) * t + fade
            else:
                a, b = 2.0 * dx / w, 2.0 * dy / h
                r = math.sqrt(a * a + b * b)
                if kind == 6 and r > 1.0:
                    continue
                f = (amount - fade) * min(1.0, r) + fade
            intensity = int(f * intensity)
        return intensity

    def transform(self, x, y):
        ax, ay, ox, oy, ix, iy, swap = self.scanner
        if swap:
            x, y = y, x
        sx = (-ax if ix else ax) / 20.0
        sy = (-ay if iy else ay) / 20.0
        return sx * (x + 0.5) - 0.5 + ox * 3276.75, sy * (y + 0.5) - 0.5 + oy * 3276.75

    def convert(self, points):
        table = [trunc_u16(math.pow(i / 255, self.gamma) * (self.max_intensity * 65535)) for i in range(256)]
        min_delay = min([0.0] + [l.delay + self.master for l in self.lasers])
        length = int(max(0.0, min_delay * self.pps / -1000000.0) + 0.9999999)
        if length != len(self.pos_line):
            if self.pos_line:
                fill = self.pos_line[self.pos_index]
            elif points:
                fill = (clamp16(points[0][0]), clamp16(points[0][1]))
            else:
                fill = (0, 0)
            new = [fill] * length
            old = len(self.pos_line)
            for k in range(min(length, old)):
                new[length - 1 - k] = self.pos_line[(self.pos_index - 1 - k + old) % old]
            self.pos_line, self.pos_index = new, 0
        shift = length * 1000000.0 / self.pps

        colors, samples = [], []
        for x, y, z, argb, flags in points:
            intensity, sat, hue = self.color(argb, table)
            intensity = self.attenuate(clamp16(x), clamp16(y), intensity)
            tx, ty = self.transform(x, y)
            p = (clamp16(tx), clamp16(ty))
            # A point the device's range had to clamp is dark: its picture there is not the drawn one.
            if not (-32769 < tx < 32768 and -32769 < ty < 32768):
                intensity, flags = 0, 0
            if self.pos_line:
                p, self.pos_line[self.pos_index] = self.pos_line[self.pos_index], p
                self.pos_index = (self.pos_index + 1) % len(self.pos_line)
            colors.append((intensity, sat, hue, (flags >> 16) & 0xFFFF))
            samples.append([p[0], p[1], 0, 0, 0, 0, 0, 0])

        for k, laser in enumerate(self.lasers):
            power, hue_table, white = laser.tables()
            total = (self.master + shift + laser.delay) * self.pps / 1000000.0
            laser.fit_line(int(max(0.0, total) + 0.4999999))
            for i, (intensity, sat, hue, f) in enumerate(colors):
                if sat == 0:
                    w = white
                elif sat == 65535:
                    w = hue_table[hue]
                else:
                    w = (hue_table[hue] * sat + white * (65535 - sat)) // 65535
                if f & 0x10:
                    j = intensity >> 4 if (f & 0xF) == k else 0
                else:
                    j = (w * intensity // 65535) >> 4
                samples[i][2 + k] = laser.through_line(power[j])
        return samples


def pairs(tokens, i):
    n = int(tokens[i])
    values = [float(v) for v in tokens[i + 1:i + 1 + 2 * n]]
    return [(values[2 * j], values[2 * j + 1]) for j in range(n)], i + 1 + 2 * n


def run(path):
    stage = Stage()
    frames, current = [], None
    out = []

    def close():
        nonlocal current
        if current is not None:
            out.append(stage.convert(current))
            current = None

    for raw in open(path, encoding='utf-8'):
        tokens = raw.split('#', 1)[0].split()
        if not tokens:
            continue
        key = tokens[0]
        if key == 'frame':
            close()
            current = []
            continue
        if key == 'point':
            x, y, z = (float(t) for t in tokens[1:4])
            current.append((x, y, z, int(tokens[4], 0), int(tokens[5], 0)))
            continue
        close()
        if key == 'gamma':
            stage.gamma = float(tokens[1])
        elif key == 'maxintensity':
            stage.max_intensity = float(tokens[1])
        elif key == 'masterdelay':
            stage.master = float(tokens[1])
        elif key == 'pps':
            stage.pps = int(tokens[1])
        elif key == 'scanner':
            v = [float(t) for t in tokens[1:5]] + [t == '1' for t in tokens[5:8]]
            stage.scanner = tuple(v)
        elif key == 'zone':
            kind = int(tokens[1])
            x0, y0, x1, y1, amount, fade, direction = (float(t) for t in tokens[2:9])
            stage.zones.append((kind, x0, y0, x1, y1, amount, fade, direction, tokens[9] == '1'))
        elif key == 'laser':
            laser = stage.lasers[int(tokens[1])]
            i = 2
            while i < len(tokens):
                word = tokens[i]
                if word == 'delay':
                    laser.delay, i = float(tokens[i + 1]), i + 2
                elif word == 'white':
                    laser.white, i = float(tokens[i + 1]), i + 2
                elif word == 'blank':
                    laser.blank, i = tokens[i + 1] == '1', i + 2
                elif word == 'maximum':
                    laser.set_maximum(float(tokens[i + 1]))
                    i += 2
                elif word == 'power':
                    curve, i = pairs(tokens, i + 1)
                    laser.set_power(curve)
                elif word == 'hue':
                    curve, i = pairs(tokens, i + 1)
                    laser.hue = sorted(curve, key=lambda p: p[0])
                else:
                    sys.exit(f'unknown laser setting {word}')
        else:
            sys.exit(f'unknown line {raw!r}')
    close()

    print('# frame point x y channel0 .. channel5, from make_golden_samples.py')
    for f, samples in enumerate(out):
        for i, s in enumerate(samples):
            print(f, i, *s)


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    run(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'golden_scenario.txt'))
