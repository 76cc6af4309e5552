"""A picture of a few colours, drawn with filled and outlined rectangles and
bitmap-font text, written as a palette PNG (small files: the pictures are
flat areas that zlib folds away)."""

import os
import struct
import zlib

import bitmap_font

TRANSPARENT = (0, 0, 0, 0)


def shade(rgba, factor):
    """The colour darkened (factor < 1) or lightened toward white (factor > 1)."""
    r, g, b, a = rgba
    if factor <= 1:
        return (round(r * factor), round(g * factor), round(b * factor), a)
    t = factor - 1
    return (round(r + (255 - r) * t), round(g + (255 - g) * t), round(b + (255 - b) * t), a)


class Picture:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.palette = [tuple(background)]
        self.pixels = bytearray(width * height)

    def index(self, rgba):
        rgba = tuple(rgba)
        if rgba not in self.palette:
            if len(self.palette) == 256:
                raise ValueError("a placeholder picture holds at most 256 colours")
            self.palette.append(rgba)
        return self.palette.index(rgba)

    def fill(self, x, y, width, height, rgba):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + width), min(self.height, y + height)
        if x0 >= x1 or y0 >= y1:
            return
        value = self.index(rgba)
        run = bytes([value]) * (x1 - x0)
        for row in range(y0, y1):
            start = row * self.width + x0
            self.pixels[start:start + len(run)] = run

    def outline(self, x, y, width, height, rgba, thickness=1):
        t = min(thickness, width // 2, height // 2)
        if t <= 0:
            return
        self.fill(x, y, width, t, rgba)
        self.fill(x, y + height - t, width, t, rgba)
        self.fill(x, y, t, height, rgba)
        self.fill(x + width - t, y, t, height, rgba)

    def round_corners(self, radius):
        """Corners cut round to transparency, as buttons are drawn."""
        radius = min(radius, self.width // 2, self.height // 2)
        if radius <= 1:
            return
        clear = self.index(TRANSPARENT)
        for dy in range(radius):
            for dx in range(radius):
                cx, cy = radius - dx - 0.5, radius - dy - 0.5
                if cx * cx + cy * cy > radius * radius:
                    for x, y in ((dx, dy), (self.width - 1 - dx, dy), (dx, self.height - 1 - dy),
                                 (self.width - 1 - dx, self.height - 1 - dy)):
                        self.pixels[y * self.width + x] = clear

    def text(self, text, x, y, scale, rgba):
        value = self.index(rgba)
        for n, char in enumerate(text):
            left = x + n * bitmap_font.ADVANCE * scale
            for gx, gy in bitmap_font.glyph(char):
                for sy in range(scale):
                    py = y + gy * scale + sy
                    if not 0 <= py < self.height:
                        continue
                    for sx in range(scale):
                        px = left + gx * scale + sx
                        if 0 <= px < self.width:
                            self.pixels[py * self.width + px] = value

    def label(self, text, box, rgba, max_scale=4, align="centre"):
        """`text` as large as fits `box` (x, y, width, height), wrapped onto
        more lines when one is too narrow; nothing when not even the
        smallest size fits one character."""
        x, y, width, height = box
        for scale in range(max_scale, 0, -1):
            per_line = (width + scale) // (bitmap_font.ADVANCE * scale)
            lines = bitmap_font.wrap(text, per_line)
            total = len(lines) * bitmap_font.LINE_HEIGHT * scale - scale
            if per_line >= 1 and total <= height and (scale == 1 or len(lines) <= 2):
                break
        else:
            return
        top = y + (height - total) // 2
        for n, line in enumerate(lines):
            line_width = bitmap_font.text_width(line, scale)
            if align == "centre":
                left = x + (width - line_width) // 2
            elif align == "right":
                left = x + width - line_width
            else:
                left = x
            self.text(line, left, top + n * bitmap_font.LINE_HEIGHT * scale, scale, rgba)

    def rgb_rows(self):
        """Rows of (r, g, b) for encoders without transparency."""
        colours = [p[:3] for p in self.palette]
        return [[colours[v] for v in self.pixels[row * self.width:(row + 1) * self.width]]
                for row in range(self.height)]

    def png_bytes(self):
        raw = b"".join(b"\x00" + bytes(self.pixels[row * self.width:(row + 1) * self.width])
                       for row in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 3, 0, 0, 0)
        palette = b"".join(bytes(p[:3]) for p in self.palette)
        alphas = bytes(p[3] for p in self.palette)
        chunks = chunk(b"IHDR", header) + chunk(b"PLTE", palette)
        if any(a != 255 for a in alphas):
            chunks += chunk(b"tRNS", alphas.rstrip(b"\xff"))
        chunks += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        return b"\x89PNG\r\n\x1a\n" + chunks

    def save_png(self, path):
        write_file(path, self.png_bytes())


def write_file(path, data):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)
