#!/usr/bin/python3
"""Writes the sample cross-promotion icons of the asset pack: the sprite sheet
"icon-114.plist" with its page "icon-114.png" (frames "icons/00.png" to
"icons/10.png", 114 x 114 each, in their own rectangles of one page), and
"iconUrl.plist", the web address behind each icon number.

Each icon is a rounded square in its own colour with its number on it; the
corners outside the rounding stay transparent. The output is the same on
every run.

    /usr/bin/python3 tools/make_promo_icons.py [ASSETS_DIR]   (default: assets/ beside tools/)

Needs Pillow (python3-pil).
"""

import colorsys
import os
import plistlib
import sys

from PIL import Image, ImageDraw, ImageFont

ICON_COUNT = 11
SIDE = 114
COLUMNS = 4
CORNER_RADIUS = 20
SHEET = "icon-114"
URL_BASE = "https://apps.example.com/promo/%02d"


def icon_colour(n):
    """Eleven calm colours around the hue circle, told apart at a glance."""
    r, g, b = colorsys.hsv_to_rgb(n / ICON_COUNT, 0.45, 0.85)
    return (round(r * 255), round(g * 255), round(b * 255), 255)


def draw_page():
    rows = (ICON_COUNT + COLUMNS - 1) // COLUMNS
    page = Image.new("RGBA", (COLUMNS * SIDE, rows * SIDE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(page)
    font = ImageFont.load_default()
    frames = {}
    for n in range(ICON_COUNT):
        x = (n % COLUMNS) * SIDE
        y = (n // COLUMNS) * SIDE
        colour = icon_colour(n)
        edge = tuple(round(c * 0.6) for c in colour[:3]) + (255,)
        draw.rounded_rectangle([x, y, x + SIDE - 1, y + SIDE - 1], CORNER_RADIUS, fill=colour, outline=edge,
                               width=3)
        text = "%02d" % n
        left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
        draw.text((x + (SIDE - (right - left)) / 2 - left, y + (SIDE - (bottom - top)) / 2 - top), text,
                  fill=edge, font=font)
        frames["icons/%02d.png" % n] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, SIDE, SIDE),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (SIDE, SIDE),
            "sourceSize": "{%d,%d}" % (SIDE, SIDE),
        }
    sheet = {
        "frames": frames,
        "metadata": {
            "format": 2,
            "size": "{%d,%d}" % page.size,
            "textureFileName": SHEET + ".png",
        },
    }
    return page, sheet


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "..", "assets")
    page, sheet = draw_page()
    page.save(os.path.join(assets, SHEET + ".png"), optimize=True)
    with open(os.path.join(assets, SHEET + ".plist"), "wb") as out:
        plistlib.dump(sheet, out, sort_keys=True)
    urls = {str(n): URL_BASE % n for n in range(ICON_COUNT)}
    with open(os.path.join(assets, "iconUrl.plist"), "wb") as out:
        plistlib.dump(urls, out, sort_keys=True)


if __name__ == "__main__":
    main()
