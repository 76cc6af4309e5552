"""The game's furniture: panels and dialog frames, buttons and tabs with a
short word, name plates, text cards, and the scenery behind the scenes (the
home stage, the class lines, the curtains)."""

import math
import random

from draw import Sketch, ink_for, shade
from figures import class_look, draw_emblem, draw_figure
from icons import padlock

CREAM = (250, 243, 226, 255)
BROWN = (140, 92, 62, 255)
WOOD = (196, 140, 88, 255)
WALL = (86, 70, 110, 255)
CURTAIN = (176, 46, 62, 255)
GREEN = (104, 186, 108, 255)
RED = (218, 104, 96, 255)
BLUE = (86, 156, 220, 255)
TEAL = (72, 170, 170, 255)
GREY = (158, 158, 166, 255)
NIGHT = (44, 48, 84, 255)


def panel(w, h, colour=CREAM, edge=BROWN, title=None, radius=None, band=None):
    """A dialog frame or panel: rounded, bordered, an inner line; with a
    title band at the top when `title` is given."""
    s = Sketch(w, h)
    r = radius if radius is not None else min(28, min(w, h) * 0.12)
    border = max(2, min(w, h) / 60)
    s.rounded((0, 0, w, h), r, fill=edge)
    s.rounded((border, border, w - border, h - border), max(0, r - border), fill=colour)
    inset = border * 3
    if min(w, h) > 60:
        s.rounded((inset, inset, w - inset, h - inset), max(0, r - inset), outline=shade(colour, 0.88),
                  width=max(1, border / 2))
    if title:
        bh = band or min(56, h * 0.16)
        s.rounded((w * 0.2, inset + 2, w * 0.8, inset + 2 + bh), bh / 2, fill=edge)
        s.fitted_text((w * 0.22, inset + 4, w * 0.78, inset + bh), title, ink_for(edge), max_size=int(bh * 0.6))
    return s.finish()


def button(w, h, word, colour, icon=None):
    """A raised button with its word (and a small icon drawer on the left)."""
    s = Sketch(w, h)
    r = min(w, h) * 0.3
    edge = shade(colour, 0.6)
    s.rounded((0, h * 0.06, w, h), r, fill=edge)
    s.rounded((0, 0, w, h * 0.92), r, fill=colour, outline=edge, width=max(1.5, h / 30))
    s.rounded((w * 0.06, h * 0.08, w * 0.94, h * 0.4), r * 0.7, fill=shade(colour, 1.25))
    left = w * 0.08
    if icon:
        icon(s, (w * 0.08 + h * 0.33, h * 0.46), h * 0.28)
        left = w * 0.08 + h * 0.66
    s.fitted_text((left, h * 0.12, w * 0.92, h * 0.8), word, (255, 255, 255, 255), max_size=int(h * 0.42),
                  outline=shade(colour, 0.45))
    return s.finish()


def tab(w, h, word, colour, icon):
    """A footer tab: an icon above its word."""
    s = Sketch(w, h)
    edge = shade(colour, 0.6)
    s.rounded((3, 4, w - 3, h - 3), 16, fill=colour, outline=edge, width=3)
    s.rounded((10, 10, w - 10, h * 0.4), 10, fill=shade(colour, 1.2))
    icon(s, (w / 2, h * 0.38), h * 0.22)
    s.fitted_text((8, h * 0.64, w - 8, h * 0.94), word, (255, 255, 255, 255), max_size=22, outline=edge)
    return s.finish()


def plate(w, h, word, colour, emblem_look=None):
    """A name plate: the name on a rounded band (with the troupe's emblem)."""
    s = Sketch(w, h)
    s.rounded((1, 1, w - 1, h - 1), h / 2, fill=colour, outline=shade(colour, 0.55), width=max(2, h / 18))
    left = h * 0.4
    if emblem_look:
        s.circle((h * 0.55, h / 2), h * 0.34, fill=emblem_look.colour, outline=(255, 255, 255, 255), width=2)
        draw_emblem(s, emblem_look.emblem, (h * 0.55, h / 2), h * 0.16, shade(emblem_look.colour, 1.7))
        left = h * 1.0
    s.fitted_text((left, h * 0.12, w - h * 0.4, h * 0.88), word, ink_for(colour), max_size=int(h * 0.5))
    return s.finish()


def text_card(w, h, words, colour=CREAM, ink=None, max_size=40, face="bold"):
    s = Sketch(w, h)
    s.rounded((0, 0, w, h), min(w, h) * 0.2, fill=colour, outline=shade(colour, 0.7), width=2)
    s.fitted_text((w * 0.05, h * 0.1, w * 0.95, h * 0.9), words, ink or ink_for(colour), max_size=max_size, face=face)
    return s.finish()


def flat(w, h, colour):
    s = Sketch(w, h, fill=colour, scale=1)
    return s.finish()


# Scenery ------------------------------------------------------------------

def curtain_folds(s, box, colour, fold=44):
    """Vertical folds in two broad flat shades (the flat parts keep their
    colour exactly, which the picture tests sample)."""
    x0, y0, x1, y1 = box
    s.rect(box, fill=colour)
    x = x0
    k = 0
    while x < x1:
        if k % 2:
            s.rect((x, y0, min(x1, x + fold), y1), fill=shade(colour, 0.86))
        x += fold
        k += 1


def stage_square(w, h):
    """The home square: a small theatre stage with curtains, footlights and a
    wooden floor where the walkers stroll."""
    s = Sketch(w, h, fill=WALL)
    floor_top = h * 0.56
    # Back wall panels and a starry strip.
    for k in range(9):
        x = 30 + k * 72
        s.rounded((x, 40, x + 52, floor_top - 40), 10, fill=shade(WALL, 1.08))
    s.rect((0, floor_top - 28, w, floor_top), fill=shade(WALL, 0.8))
    # Curtains at both sides and a valance on top.
    for side in (0, 1):
        x0 = 0 if side == 0 else w - 120
        curtain_folds(s, (x0, 0, x0 + 120, floor_top + 6), CURTAIN, 30)
        s.polygon([(x0 + (120 if side == 0 else 0), 0), (x0 + (120 if side == 0 else 0), floor_top * 0.8),
                   (x0 + (60 if side == 0 else 60), floor_top + 6)], fill=CURTAIN)
    s.rect((0, 0, w, 34), fill=shade(CURTAIN, 0.8))
    for k in range(16):
        s.pieslice((k * 40, 14, k * 40 + 40, 54), 0, 180, shade(CURTAIN, 0.8))
    # The floor: planks in flat bands, darker toward the front edge.
    s.rect((0, floor_top, w, h), fill=WOOD)
    for k, y in enumerate(range(int(floor_top), h, 34)):
        s.rect((0, y, w, y + 3), fill=shade(WOOD, 0.82))
    s.rect((0, h - 14, w, h), fill=shade(WOOD, 0.6))
    return s.finish()


LINE_TONES = [(250, 232, 200), (214, 236, 206), (206, 226, 246), (236, 220, 200), (222, 226, 250), (250, 214, 204),
              (226, 226, 230), (228, 214, 246), (246, 214, 236), (206, 210, 236)]


def class_line(w, h, n):
    """A troupe's own little stage on its line: a backdrop in its tone with its
    emblem repeated faintly, and a floor where its members queue."""
    look = class_look(n)
    tone = LINE_TONES[n - 1] + (255,)
    s = Sketch(w, h, fill=tone, scale=2)
    floor = h * 0.72
    rnd = random.Random(n)
    for k in range(12):
        x = 40 + k * 52 + rnd.uniform(-6, 6)
        y = 140 + (k % 3) * 18
        draw_emblem(s, look.emblem, (x, y), 9, shade(tone, 0.9))
    s.rect((0, floor, w, h), fill=shade(look.colour, 1.45))
    s.rect((0, floor, w, floor + 5), fill=shade(look.colour, 0.9))
    s.rect((0, h - 6, w, h), fill=shade(look.colour, 0.7))
    s.text((w - 30, floor + (h - floor) / 2), "%d" % n, 40, shade(look.colour, 0.8), anchor="rm")
    return s.finish()


def lock_curtain(w, h, side):
    """One half of the curtain over a troupe not yet invited; the halves part
    when the troupe arrives."""
    s = Sketch(w, h, fill=CURTAIN, scale=2)
    curtain_folds(s, (0, 0, w, h), CURTAIN, 44)
    s.rect((0, 0, w, 8), fill=shade(CURTAIN, 0.7))
    s.rect((0, h - 8, w, h), fill=shade(CURTAIN, 0.7))
    # A gold edge where the halves meet, and the lock on it.
    s.rect((w - 10, 0, w, h) if side == "left" else (0, 0, 10, h), fill=(232, 186, 80, 255))
    padlock(s, (w - 46 if side == "left" else 46, h / 2 + 6), 22)
    return s.finish()


def gradient(w, h, top, bottom, steps=24):
    """Sky-like bands from `top` to `bottom`, flat within each band."""
    s = Sketch(w, h, fill=top, scale=1)
    for k in range(steps):
        t = k / (steps - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        s.rect((0, h * k / steps, w, h * (k + 1) / steps + 1), fill=colour)
    return s.finish()


def little_stage(s, centre_x, floor, width):
    """The town's little stage on the hill, curtains open."""
    x0, x1 = centre_x - width / 2, centre_x + width / 2
    top = floor - width * 0.7
    s.polygon([(x0 - 14, top), (centre_x, top - width * 0.28), (x1 + 14, top)], fill=shade(WOOD, 0.7))
    s.rect((x0, top, x1, floor), fill=(60, 44, 70, 255))
    for side in (0, 1):
        cx0 = x0 if side == 0 else x1 - width * 0.22
        s.rect((cx0, top, cx0 + width * 0.22, floor), fill=CURTAIN)
    s.rect((x0 - 10, floor, x1 + 10, floor + 24), fill=WOOD)


def scene_picture(w, h, sky, ground, people, seed, props="stars", stage=False):
    """A storybook picture: sky, hills (with the little stage) and a few
    people of the game."""
    s = Sketch(w, h, scale=2)
    s.paste(gradient(w, h, sky[0], sky[1]), (0, 0))
    rnd = random.Random(seed)
    if props == "stars":
        for _ in range(24):
            x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.45)
            s.circle((x, y), rnd.uniform(1.5, 3.5), fill=(255, 250, 220, 255))
        s.circle((w * 0.78, h * 0.16), 50, fill=(250, 240, 200, 255))
    else:
        s.circle((w * 0.2, h * 0.14), 60, fill=(255, 226, 120, 255))
        for _ in range(4):
            x, y = rnd.uniform(0, w), rnd.uniform(h * 0.05, h * 0.35)
            for dx, rr in ((-40, 30), (0, 42), (40, 30)):
                s.circle((x + dx, y), rr, fill=(255, 255, 255, 230))
    horizon = h * 0.62
    s.ellipse((-w * 0.3, horizon - 80, w * 0.7, horizon + 200), fill=shade(ground, 1.15))
    s.ellipse((w * 0.3, horizon - 50, w * 1.3, horizon + 220), fill=shade(ground, 1.05))
    s.rect((0, horizon + 60, w, h), fill=ground)
    if stage:
        little_stage(s, w / 2, horizon + 140, 420)
    count = len(people)
    for k, (look, pose, face) in enumerate(people):
        cx = w * (k + 1) / (count + 1)
        fh = 300 if count <= 2 else 240
        draw_figure(s, (cx - fh * 0.35, h * 0.82 - fh, cx + fh * 0.35, h * 0.82), look, pose, face)
    return s.finish()


def sunburst(w, h, colour, alpha=120):
    """Rays from the middle: the wheel boost's light over the square."""
    s = Sketch(w, h)
    cx, cy = w / 2, h / 2
    for k in range(16):
        a0 = 2 * math.pi * k / 16
        a1 = a0 + math.pi / 24
        r = max(w, h)
        s.polygon([(cx, cy), (cx + math.cos(a0) * r, cy + math.sin(a0) * r), (cx + math.cos(a1) * r,
                                                                              cy + math.sin(a1) * r)],
                  fill=colour[:3] + (alpha,))
    return s.finish()
