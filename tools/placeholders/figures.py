"""People of the game as simple figures: a head with a face and a hat or hair,
a body with its class's emblem, arms and legs. Each class has one look (its
colour, hat and emblem), and the same look is used wherever that class's
people appear, so a troupe is recognised on the lines, in the dialogs, on the
square and in the stories."""

import math
from dataclasses import dataclass

from draw import Sketch, shade

SKIN = (250, 221, 196, 255)
EYE = (52, 40, 44, 255)
CHEEK = (242, 150, 150, 150)
MOUTH = (150, 60, 60, 255)


@dataclass(frozen=True)
class Look:
    colour: tuple
    hat: str
    emblem: str
    hair: tuple = (92, 64, 48, 255)


# One look per class, 1 ... 10, as the settings name them: jugglers, minstrels,
# dancers, acrobats, puppeteers, fiddlers, choir, mimes, tumblers, chorus.
CLASS_LOOKS = {
    1: Look((236, 158, 44, 255), "cap", "lantern"),
    2: Look((84, 160, 92, 255), "brim", "leaf"),
    3: Look((72, 150, 222, 255), "bow", "drop"),
    4: Look((170, 112, 62, 255), "acorn", "acorn"),
    5: Look((146, 166, 232, 255), "beret", "cloud"),
    6: Look((222, 72, 62, 255), "spikes", "flame"),
    7: Look((128, 132, 146, 255), "bun", "pebble"),
    8: Look((124, 82, 192, 255), "tophat", "star"),
    9: Look((202, 90, 170, 255), "pointed", "diamond"),
    10: Look((62, 74, 156, 255), "crown", "moon"),
}
# The stage pair of the home square, who are also the last two of the cast.
NOAH = Look((242, 128, 168, 255), "bow", "heart", (70, 48, 40, 255))
ODDMAN = Look((64, 62, 76, 255), "tophat", "star", (40, 36, 40, 255))
GUEST = Look((168, 150, 120, 255), "cap", "", (120, 90, 60, 255))


def class_look(n):
    return CLASS_LOOKS.get(n, GUEST)


def figure_picture(width, height, look, pose="stand", face="smile"):
    sketch = Sketch(width, height)
    draw_figure(sketch, (0, 0, width, height), look, pose, face)
    return sketch.finish()


def draw_figure(sketch, box, look, pose="stand", face="smile"):
    """A whole figure standing on the bottom of `box`, as large as fits.
    pose: stand, walk_a, walk_b, wave, cheer, bow."""
    x0, y0, x1, y1 = box
    fh = min(y1 - y0, (x1 - x0) / 0.62) * 0.97
    cx = (x0 + x1) / 2
    foot = y1 - fh * 0.01
    ink = shade(look.colour, 0.45)
    line = max(1.0, fh / 70)
    radius = fh * 0.18
    # Room above the head for the tallest hat.
    head_y = foot - fh + fh * 0.37
    if pose == "bow":
        head_y += fh * 0.05
    hip = foot - fh * 0.24
    neck = head_y + radius * 0.8
    body = look.colour
    dark = shade(body, 0.75)

    # Legs, then arms behind the body, then body and head.
    leg = fh * 0.075
    spread = {"walk_a": 0.13, "walk_b": -0.05, "cheer": 0.09}.get(pose, 0.05)
    for side in (-1, 1):
        step = spread * side if pose != "walk_b" else 0.02 * side
        top = (cx + side * fh * 0.06, hip)
        bottom = (cx + side * fh * 0.06 + step * fh * 0.6, foot - leg * 0.5)
        sketch.line([top, bottom], ink, leg + line * 2)
        sketch.line([top, bottom], dark, leg)
        sketch.ellipse((bottom[0] - leg * 0.9, bottom[1] - leg * 0.55, bottom[0] + leg * 0.9, bottom[1] + leg * 0.5),
                       fill=shade(ink, 0.8))

    shoulder_y = neck + fh * 0.05
    arm = fh * 0.06
    hands = arm_ends(pose, cx, shoulder_y, fh)
    for side, hand in zip((-1, 1), hands):
        shoulder = (cx + side * fh * 0.11, shoulder_y)
        sketch.line([shoulder, hand], ink, arm + line * 2)
        sketch.line([shoulder, hand], body, arm)
        sketch.circle(hand, arm * 0.75, fill=SKIN, outline=ink, width=line * 0.8)

    top_half, bottom_half = fh * 0.12, fh * 0.2
    tunic = [(cx - top_half, neck), (cx + top_half, neck), (cx + bottom_half, hip + fh * 0.03),
             (cx - bottom_half, hip + fh * 0.03)]
    sketch.polygon(tunic, fill=body, outline=ink, width=line)
    sketch.line([(cx - bottom_half * 0.95, hip - fh * 0.02), (cx + bottom_half * 0.95, hip - fh * 0.02)],
                shade(body, 0.6), max(1.0, fh * 0.025), round_ends=False)
    if look.emblem and fh >= 70:
        draw_emblem(sketch, look.emblem, (cx, (neck + hip) / 2 - fh * 0.01), fh * 0.055, shade(body, 1.6))

    draw_head(sketch, (cx, head_y), radius, look, face, ink, line)


def arm_ends(pose, cx, shoulder_y, fh):
    down = fh * 0.22
    if pose == "wave":
        return [(cx - fh * 0.2, shoulder_y + down), (cx + fh * 0.26, shoulder_y - fh * 0.16)]
    if pose == "cheer":
        return [(cx - fh * 0.25, shoulder_y - fh * 0.15), (cx + fh * 0.25, shoulder_y - fh * 0.15)]
    if pose == "walk_a":
        return [(cx - fh * 0.22, shoulder_y + down * 0.8), (cx + fh * 0.12, shoulder_y + down)]
    if pose == "walk_b":
        return [(cx - fh * 0.12, shoulder_y + down), (cx + fh * 0.22, shoulder_y + down * 0.8)]
    if pose == "bow":
        return [(cx - fh * 0.08, shoulder_y + down * 0.9), (cx + fh * 0.08, shoulder_y + down * 0.9)]
    return [(cx - fh * 0.19, shoulder_y + down), (cx + fh * 0.19, shoulder_y + down)]


def draw_head(sketch, centre, radius, look, face, ink=None, line=1.0):
    """A head with its hair or hat and a face; also used alone for icons."""
    cx, cy = centre
    ink = ink or shade(look.colour, 0.45)
    hair = look.hair
    sketch.ellipse((cx - radius * 1.02, cy - radius * 1.0, cx + radius * 1.02, cy + radius * 0.55), fill=hair)
    sketch.circle(centre, radius, fill=SKIN, outline=ink, width=line)
    sketch.pieslice((cx - radius, cy - radius, cx + radius, cy + radius * 0.2), 180, 360, fill=hair)
    draw_hat(sketch, look.hat, centre, radius, look.colour, ink, line)
    draw_face(sketch, centre, radius, face)


def draw_face(sketch, centre, radius, face):
    cx, cy = centre
    ey = cy + radius * 0.2
    ex = radius * 0.38
    er = max(0.8, radius * 0.11)
    stroke = max(0.8, radius * 0.09)
    for side in (-1, 1):
        x = cx + side * ex
        closed = face == "happy" or (face == "wink" and side == 1)
        if closed:
            sketch.arc((x - er * 1.6, ey - er * 1.4, x + er * 1.6, ey + er * 1.2), 200, 340, EYE, stroke)
        elif face == "surprised":
            sketch.circle((x, ey), er * 1.3, fill=EYE)
        else:
            sketch.ellipse((x - er, ey - er * 1.35, x + er, ey + er * 1.35), fill=EYE)
        sketch.circle((cx + side * radius * 0.62, cy + radius * 0.5), radius * 0.14, fill=CHEEK)
    my = cy + radius * 0.55
    mw = radius * 0.32
    if face == "surprised":
        sketch.ellipse((cx - mw * 0.45, my - mw * 0.3, cx + mw * 0.45, my + mw * 0.6), fill=MOUTH)
    elif face == "sad":
        sketch.arc((cx - mw, my, cx + mw, my + mw * 1.2), 200, 340, MOUTH, stroke)
    elif face in ("grin", "happy"):
        sketch.pieslice((cx - mw, my - mw * 0.7, cx + mw, my + mw * 0.9), 0, 180, fill=MOUTH)
    else:
        sketch.arc((cx - mw, my - mw * 0.9, cx + mw, my + mw * 0.6), 20, 160, MOUTH, stroke)


def draw_hat(sketch, hat, centre, r, colour, ink, line):
    cx, cy = centre
    hat_colour = shade(colour, 0.8)
    light = shade(colour, 1.5)
    if hat == "cap":
        sketch.pieslice((cx - r * 1.02, cy - r * 1.15, cx + r * 1.02, cy + r * 0.5), 180, 360, fill=hat_colour,
                        outline=ink, width=line)
        sketch.circle((cx, cy - r * 1.12), r * 0.18, fill=light, outline=ink, width=line * 0.7)
    elif hat == "brim":
        sketch.ellipse((cx - r * 1.45, cy - r * 0.82, cx + r * 1.45, cy - r * 0.42), fill=hat_colour, outline=ink,
                       width=line)
        sketch.rounded((cx - r * 0.7, cy - r * 1.45, cx + r * 0.7, cy - r * 0.6), r * 0.3, fill=hat_colour,
                       outline=ink, width=line)
        sketch.line([(cx + r * 0.3, cy - r * 1.2), (cx + r * 1.1, cy - r * 1.9)], light, r * 0.16)
    elif hat == "bow":
        for side in (-1, 1):
            sketch.polygon([(cx + side * r * 0.1, cy - r * 0.95), (cx + side * r * 0.75, cy - r * 1.35),
                            (cx + side * r * 0.75, cy - r * 0.55)], fill=hat_colour, outline=ink, width=line)
        sketch.circle((cx, cy - r * 0.95), r * 0.18, fill=light, outline=ink, width=line * 0.7)
    elif hat == "acorn":
        sketch.pieslice((cx - r * 1.08, cy - r * 1.2, cx + r * 1.08, cy + r * 0.2), 180, 360, fill=hat_colour,
                        outline=ink, width=line)
        sketch.line([(cx, cy - r * 1.15), (cx + r * 0.15, cy - r * 1.5)], ink, r * 0.14)
    elif hat == "beret":
        sketch.ellipse((cx - r * 1.15, cy - r * 1.25, cx + r * 0.95, cy - r * 0.45), fill=hat_colour, outline=ink,
                       width=line)
        sketch.line([(cx - r * 0.1, cy - r * 1.2), (cx - r * 0.05, cy - r * 1.45)], ink, r * 0.12)
    elif hat == "spikes":
        points = []
        for k in range(7):
            a = math.pi + k * math.pi / 6
            reach = 1.35 if k % 2 else 0.95
            points.append((cx + math.cos(a) * r * reach, cy + math.sin(a) * r * reach - r * 0.1))
        sketch.polygon([(cx - r, cy - r * 0.1)] + points + [(cx + r, cy - r * 0.1)], fill=hat_colour, outline=ink,
                       width=line)
    elif hat == "bun":
        sketch.circle((cx, cy - r * 1.05), r * 0.42, fill=shade(colour, 0.6), outline=ink, width=line)
    elif hat == "tophat":
        sketch.rounded((cx - r * 1.2, cy - r * 0.85, cx + r * 1.2, cy - r * 0.6), r * 0.1, fill=hat_colour,
                       outline=ink, width=line)
        sketch.rect((cx - r * 0.7, cy - r * 1.8, cx + r * 0.7, cy - r * 0.8), fill=hat_colour, outline=ink,
                    width=line)
        sketch.rect((cx - r * 0.7, cy - r * 1.05, cx + r * 0.7, cy - r * 0.85), fill=light)
    elif hat == "pointed":
        sketch.polygon([(cx - r * 0.95, cy - r * 0.5), (cx + r * 0.95, cy - r * 0.5), (cx + r * 0.2, cy - r * 2.0)],
                       fill=hat_colour, outline=ink, width=line)
        sketch.circle((cx + r * 0.2, cy - r * 2.0), r * 0.16, fill=light)
    elif hat == "crown":
        points = [(cx - r * 0.85, cy - r * 0.6), (cx - r * 0.85, cy - r * 1.35), (cx - r * 0.42, cy - r * 0.95),
                  (cx, cy - r * 1.5), (cx + r * 0.42, cy - r * 0.95), (cx + r * 0.85, cy - r * 1.35),
                  (cx + r * 0.85, cy - r * 0.6)]
        sketch.polygon(points, fill=(244, 204, 80, 255), outline=ink, width=line)


def draw_emblem(sketch, emblem, centre, size, colour):
    """The class's sign on the chest (also on icons and plates)."""
    cx, cy = centre
    s = size
    if emblem == "lantern":
        sketch.rounded((cx - s * 0.7, cy - s, cx + s * 0.7, cy + s), s * 0.35, fill=colour)
        sketch.rect((cx - s * 0.4, cy - s * 1.25, cx + s * 0.4, cy - s * 0.95), fill=colour)
    elif emblem == "leaf":
        sketch.ellipse((cx - s * 0.55, cy - s * 1.1, cx + s * 0.55, cy + s * 1.1), fill=colour)
    elif emblem == "drop":
        sketch.circle((cx, cy + s * 0.3), s * 0.75, fill=colour)
        sketch.polygon([(cx - s * 0.68, cy + s * 0.05), (cx + s * 0.68, cy + s * 0.05), (cx, cy - s * 1.2)],
                       fill=colour)
    elif emblem == "acorn":
        sketch.ellipse((cx - s * 0.7, cy - s * 0.5, cx + s * 0.7, cy + s * 1.1), fill=colour)
        sketch.pieslice((cx - s * 0.9, cy - s * 1.0, cx + s * 0.9, cy + s * 0.2), 180, 360, fill=colour)
    elif emblem == "cloud":
        for dx, dy, rr in ((-0.55, 0.2, 0.5), (0.0, -0.15, 0.65), (0.55, 0.2, 0.5)):
            sketch.circle((cx + dx * s, cy + dy * s), rr * s, fill=colour)
    elif emblem == "flame":
        sketch.circle((cx, cy + s * 0.35), s * 0.65, fill=colour)
        sketch.polygon([(cx - s * 0.62, cy + s * 0.2), (cx + s * 0.62, cy + s * 0.2), (cx + s * 0.1, cy - s * 1.2)],
                       fill=colour)
    elif emblem == "pebble":
        sketch.ellipse((cx - s, cy - s * 0.6, cx + s, cy + s * 0.7), fill=colour)
    elif emblem == "star":
        sketch.polygon(star_points(centre, s * 1.15, s * 0.48), fill=colour)
    elif emblem == "diamond":
        sketch.polygon([(cx, cy - s * 1.1), (cx + s * 0.75, cy), (cx, cy + s * 1.1), (cx - s * 0.75, cy)], fill=colour)
    elif emblem == "moon":
        sketch.circle(centre, s, fill=colour)
        sketch.circle((cx + s * 0.45, cy - s * 0.25), s * 0.8, fill=shade(colour, 0.62))
    elif emblem == "heart":
        sketch.polygon(heart_points(centre, s), fill=colour)


def star_points(centre, outer, inner, points=5, turn=-90):
    cx, cy = centre
    out = []
    for k in range(points * 2):
        a = math.radians(turn + k * 180 / points)
        r = outer if k % 2 == 0 else inner
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def heart_points(centre, size):
    cx, cy = centre
    out = []
    for k in range(40):
        t = 2 * math.pi * k / 40
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((cx + x * size / 15, cy - y * size / 15))
    return out
