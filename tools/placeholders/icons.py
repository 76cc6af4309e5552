"""Things of the game drawn as small pictures: lamps, the applause coin,
badges, locks, arrows, the bonus wheel and its knife, the flower's growth,
boost items and the like. Each function takes the picture's size (and what
varies) and gives the finished picture."""

import math

from PIL import Image

from draw import Sketch, shade
from figures import GUEST, Look, class_look, draw_emblem, draw_head, figure_picture, heart_points, star_points

GOLD = (246, 196, 62, 255)
GOLD_DARK = (170, 112, 24, 255)
RED = (222, 64, 58, 255)
WHITE = (255, 255, 255, 255)
INK = (60, 48, 52, 255)
GLASS = (214, 236, 246, 255)
LEAF = (86, 170, 88, 255)
STEM = (70, 130, 64, 255)
PETAL = (240, 120, 170, 255)
LAMP_GLOWS = [(255, 226, 120), (255, 200, 90), (255, 170, 80), (250, 140, 90), (240, 120, 150), (200, 130, 240),
              (130, 170, 250), (120, 230, 220)]

# The glow's opacity in the lamp pictures that the game colours black until
# they are bought.
LAMP_HALO = 120


def lamp(w, h, level, plate=None, halo=255):
    """Lamp `level` (1 ... 8): a lantern with a glow, fancier with each level;
    on a rounded plate when `plate` is a colour. A `halo` below 255 lets the
    glow and its rays show through, so that a lamp coloured black (not yet
    bought) still reads as a lantern in front of a faint glow."""
    s = Sketch(w, h)
    if plate:
        s.rounded((2, 2, w - 2, h - 2), min(w, h) * 0.16, fill=plate, outline=shade(plate, 0.6), width=max(2, w / 50))
    cx, cy = w / 2, h * 0.54
    size = min(w, h) * 0.36
    glow = LAMP_GLOWS[(level - 1) % 8] + (255,)
    rays = 4 + level
    for k in range(rays):
        a = 2 * math.pi * k / rays - math.pi / 2
        inner, outer = size * 1.05, size * (1.3 + 0.03 * level)
        s.line([(cx + math.cos(a) * inner, cy + math.sin(a) * inner),
                (cx + math.cos(a) * outer, cy + math.sin(a) * outer)], shade(glow, 0.85)[:3] + (halo,),
               max(1.5, size / 12))
    s.circle((cx, cy), size * 0.98, fill=shade(glow, 1.45)[:3] + (halo,))
    body = (cx - size * 0.55, cy - size * 0.7, cx + size * 0.55, cy + size * 0.7)
    s.rounded(body, size * 0.3, fill=glow, outline=GOLD_DARK, width=max(1.5, size / 14))
    s.ellipse((cx - size * 0.22, cy - size * 0.25, cx + size * 0.22, cy + size * 0.35), fill=WHITE)
    s.rect((cx - size * 0.4, cy - size * 0.9, cx + size * 0.4, cy - size * 0.66), fill=GOLD_DARK)
    s.rect((cx - size * 0.4, cy + size * 0.66, cx + size * 0.4, cy + size * 0.9), fill=GOLD_DARK)
    s.arc((cx - size * 0.3, cy - size * 1.25, cx + size * 0.3, cy - size * 0.7), 180, 360, GOLD_DARK,
          max(1.5, size / 14))
    if min(w, h) >= 90:
        s.text((w - min(w, h) * 0.2, h - min(w, h) * 0.17), str(level), min(w, h) * 0.17, WHITE, outline=INK)
    return s.finish()


def tap_target(w, h, level):
    """The home stage's tap target: a low footlight drum in front of the
    performers' feet, coloured by lamp `level`, with that lamp on its left,
    the level on its right and "TAP!" on its face. It is kept low so the chat
    bubbles over the stage stay clear of it."""
    s = Sketch(w, h)
    glow = LAMP_GLOWS[(level - 1) % 8] + (255,)
    drum = shade(glow, 0.55)
    top = h * 0.34
    x0, x1 = w * 0.03, w * 0.97
    s.ellipse((x0, h * 0.7, x1, h - 1), fill=drum, outline=INK, width=2)
    s.rect((x0, top * 0.5, x1, h * 0.85), fill=drum)
    s.line([(x0, top * 0.5), (x0, h * 0.85)], INK, 2)
    s.line([(x1, top * 0.5), (x1, h * 0.85)], INK, 2)
    s.ellipse((x0, 1, x1, top), fill=shade(glow, 1.2), outline=INK, width=2)
    # Studs around the face, one per level, so the drums differ at a glance.
    for k in range(level):
        x = w * 0.3 + (w * 0.4) * (k + 0.5) / level
        s.circle((x, h * 0.86), h * 0.04, fill=glow)
    lamp_size = int(h * 0.96)
    s.paste(lamp(lamp_size, lamp_size, level), (w * 0.02, 0))
    s.text((w / 2, h * 0.58), "TAP!", h * 0.34, WHITE, outline=INK)
    s.circle((w - h * 0.42, h * 0.55), h * 0.27, fill=glow, outline=INK, width=2)
    s.text((w - h * 0.42, h * 0.55), str(level), h * 0.32, INK)
    return s.finish()


def coin(w, h, star=True, fraction=0.6, centre_x=0.5):
    """The applause coin, `fraction` of the picture wide, its middle at
    `centre_x` of the width."""
    s = Sketch(w, h)
    r = min(w, h) * fraction / 2
    c = (w * centre_x, h / 2)
    s.circle(c, r, fill=GOLD, outline=GOLD_DARK, width=max(1.2, r / 6))
    if star:
        s.polygon(star_points(c, r * 0.62, r * 0.27), fill=WHITE)
    return s.finish()


def badge(w, h, word, colour=RED):
    s = Sketch(w, h)
    s.circle((w / 2, h / 2), min(w, h) / 2 - 1, fill=colour, outline=WHITE, width=max(1.5, w / 14))
    s.fitted_text((w * 0.18, h * 0.18, w * 0.82, h * 0.82), word, WHITE, max_size=int(h * 0.6))
    return s.finish()


def arrow(w, h, direction, colour=RED, word=None):
    """A thick arrow pointing up, down, left or right, filling the picture."""
    s = Sketch(w, h)
    m = min(w, h) * 0.06
    if direction in ("up", "down"):
        shaft = w * 0.2
        tip_h = h * 0.45
        points = [(w / 2, m), (w - m, tip_h), (w / 2 + shaft, tip_h), (w / 2 + shaft, h - m), (w / 2 - shaft, h - m),
                  (w / 2 - shaft, tip_h), (m, tip_h)]
        if direction == "down":
            points = [(x, h - y) for x, y in points]
    else:
        shaft = h * 0.2
        tip_w = w * 0.5
        points = [(m, h / 2), (tip_w, m), (tip_w, h / 2 - shaft), (w - m, h / 2 - shaft), (w - m, h / 2 + shaft),
                  (tip_w, h / 2 + shaft), (tip_w, h - m)]
        if direction == "right":
            points = [(w - x, y) for x, y in points]
    s.polygon(points, fill=colour, outline=shade(colour, 0.55), width=max(1.5, min(w, h) / 20))
    if word:
        s.text((w / 2, h * 0.72 if direction == "up" else h * 0.3), word, min(w, h) * 0.22, WHITE)
    return s.finish()


def padlock(s, centre, size, body=GOLD, ink=GOLD_DARK):
    cx, cy = centre
    s.arc((cx - size * 0.5, cy - size * 1.05, cx + size * 0.5, cy + size * 0.1), 180, 360, shade(ink, 0.9), size * 0.2)
    s.line([(cx - size * 0.4, cy - size * 0.45), (cx - size * 0.4, cy - size * 0.1)], shade(ink, 0.9), size * 0.2)
    s.line([(cx + size * 0.4, cy - size * 0.45), (cx + size * 0.4, cy - size * 0.1)], shade(ink, 0.9), size * 0.2)
    s.rounded((cx - size * 0.7, cy - size * 0.15, cx + size * 0.7, cy + size * 0.85), size * 0.15, fill=body,
              outline=ink, width=max(1, size / 10))
    s.circle((cx, cy + size * 0.28), size * 0.14, fill=ink)
    s.rect((cx - size * 0.05, cy + size * 0.3, cx + size * 0.05, cy + size * 0.6), fill=ink)


def lock_icon(w, h):
    s = Sketch(w, h)
    padlock(s, (w / 2, h * 0.5), min(w, h) * 0.42)
    return s.finish()


def lock_overlay(w, h):
    """Laid over a button that cannot be used: greyed, with a padlock."""
    s = Sketch(w, h)
    s.rounded((0, 0, w, h), min(w, h) * 0.2, fill=(60, 60, 70, 170))
    padlock(s, (w / 2, h * 0.5), min(w, h) * 0.36)
    return s.finish()


def grid_box(w, h, opened):
    """A grid button's frame: bright and open, or dark and shut."""
    s = Sketch(w, h)
    fill = (250, 244, 226, 255) if opened else (110, 104, 124, 255)
    edge = (196, 150, 70, 255) if opened else (70, 64, 84, 255)
    s.rounded((2, 2, w - 2, h - 2), w * 0.14, fill=fill, outline=edge, width=w * 0.05)
    s.rounded((w * 0.1, h * 0.1, w * 0.9, h * 0.9), w * 0.1, outline=shade(fill, 0.85), width=w * 0.02)
    return s.finish()


def question(w, h, colour=(250, 230, 140, 255)):
    s = Sketch(w, h)
    s.circle((w / 2, h / 2), min(w, h) * 0.46, fill=shade(colour, 0.6))
    s.text((w / 2, h * 0.53), "?", min(w, h) * 0.7, colour)
    return s.finish()


def gear(w, h, colour, plate):
    s = Sketch(w, h)
    s.rounded((1, 1, w - 1, h - 1), w * 0.22, fill=plate, outline=shade(plate, 0.6), width=w / 24)
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.3
    points = []
    for k in range(32):
        a = 2 * math.pi * k / 32
        rr = r * (1.0 if (k // 2) % 2 == 0 else 0.75)
        points.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    s.polygon(points, fill=colour)
    s.circle((cx, cy), r * 0.35, fill=plate)
    return s.finish()


def help_button(w, h, plate):
    s = Sketch(w, h)
    s.rounded((1, 1, w - 1, h - 1), w * 0.22, fill=plate, outline=shade(plate, 0.6), width=w / 24)
    s.text((w / 2, h * 0.52), "?", h * 0.62, WHITE, outline=shade(plate, 0.5))
    return s.finish()


def speech_bubble(w, h, tail):
    """A white bubble for the stage chat. The left character's bubble stands
    to its left, so the tail points right; the right character's stands over
    its legs, so the tail points up to its head."""
    s = Sketch(w, h)
    line = 2.5
    if tail == "right":
        # A short tail, so the body (whose middle is near the picture's,
        # where the text goes) is as wide as the narrow room allows.
        body = (3, 3, w - 16, h - 3)
        point = [(w - 24, h * 0.32), (w - 3, h * 0.42), (w - 24, h * 0.56)]
    else:
        body = (3, 20, w - 3, h - 3)
        point = [(w * 0.2, 26), (w * 0.24, 4), (w * 0.34, 26)]
    # The outline of body and tail first, then both filled, so they join.
    s.rounded(body, 30, fill=INK)
    s.polygon(point, fill=INK, outline=INK, width=line * 2)
    x0, y0, x1, y1 = body
    s.rounded((x0 + line, y0 + line, x1 - line, y1 - line), 30 - line, fill=WHITE)
    s.polygon(point, fill=WHITE)
    return s.finish()


# The wheel: segment s is centred at 110 + 45 s degrees counter-clockwise from
# +x, 90 px from the middle, as the game reads where the knife landed.
WHEEL_TABLES = [[2, 3, 0.5, 5, 2, 3, 1, 4], [2, 3, 3, 5, 2, 3, 2, 4], [2, 3, 4, 5, 2, 3, 5, 4]]
WHEEL_COLOURS = {0.5: (150, 150, 160), 1: (170, 200, 220), 2: (250, 200, 90), 3: (240, 150, 80), 4: (230, 100, 110),
                 5: (190, 110, 220)}


def times(value):
    return "x0.5" if value == 0.5 else "x%d" % value


def wheel(w, h, table):
    s = Sketch(w, h)
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 6
    s.circle((cx, cy), r + 4, fill=GOLD_DARK)
    for seg, value in enumerate(WHEEL_TABLES[table]):
        centre = 110 + 45 * seg
        # Pillow's angles run clockwise from +x with y down.
        start, end = -(centre + 22.5), -(centre - 22.5)
        s.pieslice((cx - r, cy - r, cx + r, cy + r), start, end, WHEEL_COLOURS[value] + (255,), outline=WHITE, width=2)
        a = math.radians(centre)
        # Written along the radius, its top toward the rim, as on a real wheel.
        word = Sketch(64, 34)
        word.text((32, 17), times(value), 26 if value != 0.5 else 21, INK)
        turned = word.finish().rotate(centre - 90, resample=Image.BICUBIC, expand=True)
        s.paste(turned, (cx + math.cos(a) * 90 - turned.width / 2, cy - math.sin(a) * 90 - turned.height / 2))
    s.circle((cx, cy), r * 0.16, fill=GOLD, outline=GOLD_DARK, width=3)
    return s.finish()


def wheel_button(w, h):
    s = Sketch(w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    s.circle((cx, cy), r, fill=GOLD_DARK)
    for seg in range(8):
        colour = list(WHEEL_COLOURS.values())[seg % 6] + (255,)
        s.pieslice((cx - r + 3, cy - r + 3, cx + r - 3, cy + r - 3), seg * 45, seg * 45 + 45, colour, outline=WHITE,
                   width=1.5)
    s.circle((cx, cy), r * 0.2, fill=GOLD, outline=GOLD_DARK, width=2)
    s.text((cx, cy + r * 0.55), "SPIN", r * 0.32, WHITE, outline=INK)
    return s.finish()


def knife(w, h):
    """Hangs point down; the point sits at the lower left, where the game pins it."""
    s = Sketch(w, h)
    tip = (1, h * 0.87)
    s.polygon([tip, (w * 0.75, h * 0.42), (w * 0.75, h * 0.3), (w * 0.2, h * 0.3)], fill=(220, 226, 236, 255),
              outline=(90, 96, 110, 255), width=1.5)
    s.rounded((w * 0.05, h * 0.24, w * 0.95, h * 0.32), 2, fill=GOLD_DARK)
    s.rounded((w * 0.3, h * 0.02, w * 0.7, h * 0.26), 4, fill=(120, 70, 40, 255), outline=INK, width=1)
    return s.finish()


def big_word(w, h, words, colour, plate=None):
    """A word or number as a picture, outlined so it reads on anything."""
    s = Sketch(w, h)
    if plate:
        s.rounded((2, 2, w - 2, h - 2), min(w, h) * 0.3, fill=plate, outline=shade(plate, 0.6), width=2)
    s.fitted_text((w * 0.08, h * 0.1, w * 0.92, h * 0.9), words, colour, max_size=int(h * 0.7), outline=INK)
    return s.finish()


# The flower under its glass: six stages, 6 in bloom.
def flower(w, h, stage):
    s = Sketch(w, h)
    cx = w / 2
    ground = h * 0.86
    s.ellipse((cx - w * 0.28, ground - h * 0.04, cx + w * 0.28, ground + h * 0.05), fill=(128, 92, 62, 255))
    height = [0.06, 0.16, 0.3, 0.42, 0.52, 0.6][stage - 1] * h
    top = ground - height
    s.line([(cx, ground), (cx, top)], STEM, max(3, w * 0.025))
    leaves = min(stage, 4)
    for k in range(leaves):
        y = ground - height * (0.25 + 0.18 * k)
        side = -1 if k % 2 == 0 else 1
        lw = w * (0.1 + 0.015 * stage)
        s.polygon(leaf_points((cx, y), (cx + side * lw, y - lw * 0.6), lw * 0.38), fill=LEAF, outline=STEM, width=1.5)
    if stage == 1:
        s.circle((cx, top), w * 0.03, fill=LEAF)
    elif stage in (4, 5):
        r = w * (0.05 if stage == 4 else 0.08)
        s.ellipse((cx - r, top - r * 1.8, cx + r, top + r * 0.4), fill=PETAL, outline=shade(PETAL, 0.6), width=1.5)
        s.polygon([(cx - r * 1.1, top), (cx + r * 1.1, top), (cx, top - r * 0.9)], fill=LEAF)
    elif stage == 6:
        r = w * 0.2
        for k in range(8):
            a = 2 * math.pi * k / 8
            px, py = cx + math.cos(a) * r * 0.65, top + math.sin(a) * r * 0.65
            s.circle((px, py), r * 0.42, fill=PETAL if k % 2 else shade(PETAL, 1.3), outline=shade(PETAL, 0.6),
                     width=1.5)
        s.circle((cx, top), r * 0.35, fill=GOLD, outline=GOLD_DARK, width=2)
    return s.finish()


def leaf_points(base, tip, width):
    (x0, y0), (x1, y1) = base, tip
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    points = []
    for k in range(13):
        t = k / 12
        bulge = math.sin(math.pi * t) * width
        points.append((x0 + dx * t + nx * bulge, y0 + dy * t + ny * bulge))
    for k in range(11, 0, -1):
        t = k / 12
        bulge = math.sin(math.pi * t) * width
        points.append((x0 + dx * t - nx * bulge, y0 + dy * t - ny * bulge))
    return points


def glass_dome(w, h):
    """The crystal that the flower grows in."""
    s = Sketch(w, h)
    s.rounded((w * 0.1, h * 0.86, w * 0.9, h * 0.98), 8, fill=(150, 110, 80, 255), outline=INK, width=2)
    s.rounded((w * 0.14, h * 0.06, w * 0.86, h * 0.88), w * 0.34, fill=(214, 236, 246, 150),
              outline=(150, 190, 214, 255), width=4)
    s.line([(w * 0.26, h * 0.3), (w * 0.26, h * 0.7)], (255, 255, 255, 200), w * 0.04)
    s.circle((w / 2, h * 0.06), w * 0.05, fill=(150, 190, 214, 255))
    return s.finish()


def glow(w, h, strength):
    """Soft light laid over the flower; mostly clear, so the flower shows."""
    s = Sketch(w, h)
    cx, cy = w / 2, h * 0.45
    for k in range(6):
        r = min(w, h) * (0.45 - 0.06 * k)
        s.circle((cx, cy), r, fill=(255, 246, 190, 16 + 6 * strength))
    for k in range(8):
        a = 2 * math.pi * (k + 0.5 * strength) / 8
        s.polygon(star_points((cx + math.cos(a) * w * 0.34, cy + math.sin(a) * h * 0.3), 8 + 3 * strength, 3),
                  fill=(255, 250, 220, 230))
    return s.finish()


def gauge_bar(w, h):
    s = Sketch(w, h)
    s.rounded((0, 0, w, h), h / 2, fill=(120, 210, 120, 255))
    s.rounded((3, 3, w - 3, h * 0.45), h / 4, fill=(180, 240, 170, 255))
    return s.finish()


def sparkle_guest(w, h):
    """A flower guest: a little fairy light with wings."""
    s = Sketch(w, h)
    cx, cy = w / 2, h * 0.5
    for side in (-1, 1):
        s.ellipse((cx + side * w * 0.05 - w * 0.2 + side * w * 0.12, cy - h * 0.28, cx + side * w * 0.05 + w * 0.2
                   + side * w * 0.12, cy + h * 0.05), fill=(210, 240, 255, 200), outline=(120, 170, 220, 255), width=1)
    s.circle((cx, cy), w * 0.2, fill=(255, 236, 150, 255), outline=GOLD_DARK, width=1.2)
    s.polygon(star_points((cx, cy + h * 0.32), w * 0.16, w * 0.07), fill=GOLD)
    return s.finish()


def loading_frame(w, h, step):
    """One of four frames of the loading animation: a ring of the troupes'
    colours that turns, over its word."""
    s = Sketch(w, h)
    cx, cy, r = w / 2, h * 0.42, min(w, h) * 0.26
    for k in range(8):
        a = 2 * math.pi * k / 8 - math.pi / 2
        lit = (k - step * 2) % 8
        size = min(w, h) * (0.09 - 0.008 * lit)
        colour = class_look(k + 1).colour
        s.circle((cx + math.cos(a) * r, cy + math.sin(a) * r), max(3, size), fill=colour)
    s.text((w * 0.25, h * 0.86), "Loading" + "." * (step % 4), h * 0.11, WHITE, anchor="lm")
    return s.finish()


def head_icon(w, h, look, plate, face="smile"):
    """A troupe's head on a plate: story and memo grid buttons, diary entries."""
    s = Sketch(w, h)
    s.rounded((3, 3, w - 3, h - 3), w * 0.18, fill=plate, outline=shade(look.colour, 0.5), width=max(2, w / 30))
    draw_head(s, (w / 2, h * 0.6), min(w, h) * 0.28, look, face, line=max(1, w / 60))
    return s.finish()


def class_item(w, h, n):
    """A troupe's power-up: its emblem on a gift box (grid icon and dialog picture)."""
    look = class_look(n)
    s = Sketch(w, h)
    box = (w * 0.18, h * 0.34, w * 0.82, h * 0.9)
    s.rounded(box, w * 0.06, fill=look.colour, outline=shade(look.colour, 0.5), width=max(1.5, w / 40))
    s.rect((w * 0.45, h * 0.34, w * 0.55, h * 0.9), fill=GOLD)
    s.rounded((w * 0.13, h * 0.24, w * 0.87, h * 0.38), w * 0.04, fill=shade(look.colour, 0.8),
              outline=shade(look.colour, 0.5), width=max(1.5, w / 40))
    s.rect((w * 0.45, h * 0.24, w * 0.55, h * 0.38), fill=GOLD)
    for side in (-1, 1):
        s.ellipse((w / 2 + side * w * 0.02 - w * 0.1 + side * w * 0.08, h * 0.1, w / 2 + side * w * 0.02 + w * 0.1
                   + side * w * 0.08, h * 0.25), outline=GOLD_DARK, width=max(2, w / 25), fill=GOLD)
    draw_emblem(s, look.emblem, (w * 0.31, h * 0.62), w * 0.08, shade(look.colour, 1.6))
    s.polygon([(w * 0.69, h * 0.48), (w * 0.79, h * 0.62), (w * 0.59, h * 0.62)], fill=WHITE)
    s.rect((w * 0.66, h * 0.62, w * 0.72, h * 0.78), fill=WHITE)
    return s.finish()


def boost_item(w, h, n, label=True):
    """Boost items 0 ... 2: a potion of a stronger colour each, with its
    multiplier unless `label` is off."""
    colour = [(120, 200, 250, 255), (250, 170, 60, 255), (230, 80, 160, 255)][n]
    s = Sketch(w, h)
    cx = w / 2
    s.rect((cx - w * 0.08, h * 0.12, cx + w * 0.08, h * 0.34), fill=GLASS, outline=INK, width=2)
    s.rounded((cx - w * 0.1, h * 0.08, cx + w * 0.1, h * 0.15), 3, fill=(150, 100, 60, 255))
    s.circle((cx, h * 0.6), w * 0.3, fill=GLASS, outline=INK, width=2.5)
    s.pieslice((cx - w * 0.28, h * 0.6 - w * 0.28, cx + w * 0.28, h * 0.6 + w * 0.28), 10, 170, colour)
    s.rect((cx - w * 0.27, h * 0.6 - 2, cx + w * 0.27, h * 0.6 + w * 0.05), fill=colour)
    if label:
        s.text((cx, h * 0.68), times([2, 3, 5][n]), w * 0.16, WHITE, outline=INK)
    for k in range(n + 1):
        s.polygon(star_points((w * (0.2 + 0.3 * k), h * 0.12), w * 0.06, w * 0.025), fill=GOLD)
    return s.finish()


def app_icon(w, h, n):
    colours = [(240, 110, 90), (90, 170, 230), (120, 200, 110), (240, 190, 70), (170, 120, 220), (80, 190, 180),
               (230, 120, 170), (150, 150, 160)]
    colour = colours[n % len(colours)] + (255,)
    s = Sketch(w, h)
    s.rounded((4, 4, w - 4, h - 4), w * 0.22, fill=colour, outline=shade(colour, 0.6), width=3)
    s.polygon(star_points((w / 2, h * 0.42), w * 0.22, w * 0.1), fill=WHITE)
    s.text((w / 2, h * 0.78), "App %d" % (n + 1), h * 0.15, WHITE)
    return s.finish()


def heart(w, h):
    s = Sketch(w, h)
    s.polygon(heart_points((w / 2, h / 2), min(w, h) * 0.4), fill=(236, 80, 110, 255), outline=WHITE, width=2)
    return s.finish()


def thrower(w, h, pose):
    """The wheel's knife thrower (a guest in a red cap) by pose."""
    look = Look((200, 70, 70, 255), "cap", "star", GUEST.hair)
    face = {"default": "smile", "touch": "surprised", "throw": "grin"}[pose]
    figure = {"default": "stand", "touch": "wave", "throw": "cheer"}[pose]
    return figure_picture(w, h, look, figure, face)

