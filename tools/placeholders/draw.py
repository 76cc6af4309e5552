"""Drawing on a picture with antialiased shapes and real fonts.

A Sketch is drawn at a few times its size and boxed down when finished, so
every edge is smooth while flat areas keep their exact colour. Coordinates are
in the finished picture's pixels, origin top left, y down.
"""

from PIL import Image, ImageDraw, ImageFont

FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/"
FONTS = {
    "bold": "DejaVuSans-Bold.ttf",
    "regular": "DejaVuSans.ttf",
    "condensed": "DejaVuSansCondensed-Bold.ttf",
    "serif": "DejaVuSerif-Bold.ttf",
}
CLEAR = (0, 0, 0, 0)
_fonts = {}


def font(size, face="bold"):
    key = (face, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(FONT_FOLDER + FONTS[face], size)
    return _fonts[key]


def rgba(colour, alpha=None):
    colour = tuple(colour)
    if len(colour) == 3:
        colour += (255,)
    return colour if alpha is None else colour[:3] + (alpha,)


def shade(colour, factor):
    """Darker (factor < 1) or lighter toward white (factor > 1), alpha kept."""
    r, g, b, a = rgba(colour)
    if factor <= 1:
        return (round(r * factor), round(g * factor), round(b * factor), a)
    t = min(1.0, factor - 1)
    return (round(r + (255 - r) * t), round(g + (255 - g) * t), round(b + (255 - b) * t), a)


def is_dark(colour):
    r, g, b, _ = rgba(colour)
    return 0.299 * r + 0.587 * g + 0.114 * b < 140


def ink_for(colour):
    """Text that reads on the colour."""
    return (255, 255, 255, 255) if is_dark(colour) else shade(colour, 0.3)


class Sketch:
    def __init__(self, width, height, fill=CLEAR, scale=None):
        self.width, self.height = width, height
        if scale is None:
            scale = 4 if width * height <= 300_000 else 2
        self.scale = scale
        self.image = Image.new("RGBA", (width * scale, height * scale), rgba(fill))
        self.pen = ImageDraw.Draw(self.image)

    def _box(self, box):
        x0, y0, x1, y1 = box
        s = self.scale
        return [round(x0 * s), round(y0 * s), round(x1 * s) - 1, round(y1 * s) - 1]

    def _points(self, points):
        s = self.scale
        return [(x * s, y * s) for x, y in points]

    def _width(self, width):
        return max(1, round(width * self.scale))

    # Shapes take (x0, y0, x1, y1) boxes; outline widths are in finished pixels.
    def rect(self, box, fill=None, outline=None, width=0):
        self.pen.rectangle(self._box(box), fill=fill and rgba(fill), outline=outline and rgba(outline),
                           width=self._width(width) if outline else 0)

    def rounded(self, box, radius, fill=None, outline=None, width=0):
        self.pen.rounded_rectangle(self._box(box), radius=radius * self.scale, fill=fill and rgba(fill),
                                   outline=outline and rgba(outline), width=self._width(width) if outline else 0)

    def ellipse(self, box, fill=None, outline=None, width=0):
        self.pen.ellipse(self._box(box), fill=fill and rgba(fill), outline=outline and rgba(outline),
                         width=self._width(width) if outline else 0)

    def circle(self, centre, radius, fill=None, outline=None, width=0):
        x, y = centre
        self.ellipse((x - radius, y - radius, x + radius, y + radius), fill, outline, width)

    def polygon(self, points, fill=None, outline=None, width=0):
        self.pen.polygon(self._points(points), fill=fill and rgba(fill))
        if outline:
            self.line(list(points) + [points[0]], outline, width)

    def line(self, points, colour, width=1, round_ends=True):
        pts = self._points(points)
        w = self._width(width)
        self.pen.line(pts, fill=rgba(colour), width=w, joint="curve")
        if round_ends:
            for x, y in (pts[0], pts[-1]):
                self.pen.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=rgba(colour))

    def arc(self, box, start, end, colour, width=1):
        self.pen.arc(self._box(box), start, end, fill=rgba(colour), width=self._width(width))

    def pieslice(self, box, start, end, fill, outline=None, width=0):
        self.pen.pieslice(self._box(box), start, end, fill=rgba(fill), outline=outline and rgba(outline),
                          width=self._width(width) if outline else 0)

    # Text
    def text(self, centre, words, size, colour, face="bold", anchor="mm", outline=None, spacing=0.2):
        x, y = centre
        f = font(round(size * self.scale), face)
        stroke = max(1, round(size * self.scale / 12)) if outline else 0
        self.pen.multiline_text((x * self.scale, y * self.scale), words, font=f, fill=rgba(colour), anchor=anchor,
                                align="center", spacing=round(size * spacing * self.scale),
                                stroke_width=stroke, stroke_fill=outline and rgba(outline))

    def fitted_text(self, box, words, colour, max_size=64, face="bold", outline=None, min_size=6):
        """`words` as large as fits the box, wrapped at spaces onto up to three lines."""
        x0, y0, x1, y1 = box
        width, height = x1 - x0, y1 - y0
        for size in range(max_size, min_size - 1, -1):
            lines = wrap(words, size, width, face)
            if lines is None:
                continue
            tall = size * (len(lines) * 1.2 - 0.2)
            if tall <= height and len(lines) <= 3:
                self.text(((x0 + x1) / 2, (y0 + y1) / 2), "\n".join(lines), size, colour, face, outline=outline)
                return size
        # A picture without its words would not read as what it is.
        raise ValueError("%r does not fit %s" % (words, box))

    def paste(self, picture, at):
        """A finished picture (PIL image at final size) laid over this one at (x, y)."""
        big = picture.resize((picture.width * self.scale, picture.height * self.scale), Image.NEAREST)
        self.image.alpha_composite(big, (round(at[0] * self.scale), round(at[1] * self.scale)))

    def finish(self):
        return self.image.reduce(self.scale) if self.scale > 1 else self.image.copy()


def wrap(words, size, width, face="bold"):
    """Lines of `words` no wider than `width` at `size`, or None when one word is too wide."""
    f = font(size, face)
    lines = []
    for paragraph in words.split("\n"):
        line = ""
        for word in paragraph.split(" "):
            trial = word if not line else line + " " + word
            if f.getlength(trial) <= width:
                line = trial
            elif not line:
                return None
            else:
                lines.append(line)
                line = word
                if f.getlength(line) > width:
                    return None
        lines.append(line)
    return lines
