"""Writes the pack's files: pictures (PNG, or JPEG where the game names a .jpg),
sprite sheets with their property lists, and JSON exports. Nothing written
depends on the time or the machine, so a rerun gives the same bytes."""

import json
import math
import os
import plistlib

from PIL import Image, features

SHEET_GAP = 2
SHEET_MAX_WIDTH = 2048
# libimagequant keeps colours true (Debian's python3-pil has it); the octree
# is Pillow's own fallback.
QUANTIZE = Image.Quantize.LIBIMAGEQUANT if features.check_feature("libimagequant") else Image.Quantize.FASTOCTREE


class Pack:
    def __init__(self, root):
        self.root = root

    def path(self, relative):
        full = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        return full

    def picture(self, relative, image):
        if relative.endswith(".jpg"):
            image.convert("RGB").save(self.path(relative), "JPEG", quality=88, optimize=True)
        else:
            if image.width * image.height > 64:
                # A palette of 256 keeps the pack small; flat areas stay flat.
                image = image.quantize(256, method=QUANTIZE, dither=Image.Dither.NONE)
            image.save(self.path(relative), "PNG", optimize=True)

    def pictures(self, table):
        """table: path -> ((width, height), draw(width, height))."""
        for relative, ((width, height), draw) in table.items():
            self.picture(relative, draw(width, height))

    def exports(self, table):
        """table: path -> armature export."""
        for relative, export in table.items():
            self.json(relative, export)

    def json(self, relative, value):
        with open(self.path(relative), "w") as out:
            json.dump(value, out, indent=2)
            out.write("\n")

    def sheet(self, plist_path, frames):
        """frames: (frame name, (width, height), draw) with draw(width, height)
        giving the frame's own picture; each frame gets its own rectangle on
        the sheet's page, so no frame ever shows a neighbour's pixels."""
        places = shelf_places([(name, size) for name, size, _ in frames])
        width = max(x + w for x, y, w, h in places.values())
        height = max(y + h for x, y, w, h in places.values())
        page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
        for name, (w, h), draw in frames:
            picture = draw(w, h)
            assert picture.size == (w, h), (plist_path, name, picture.size)
            x, y, _, _ = places[name]
            page.paste(picture, (x, y))
        texture = os.path.splitext(os.path.basename(plist_path))[0] + ".png"
        self.picture(os.path.join(os.path.dirname(plist_path), texture), page)
        sheet = {
            "frames": {
                name: {
                    "frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h),
                    "offset": "{0,0}",
                    "rotated": False,
                    "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
                    "sourceSize": "{%d,%d}" % (w, h),
                }
                for name, (x, y, w, h) in places.items()
            },
            "metadata": {"format": 2, "textureFileName": texture, "size": "{%d,%d}" % (width, height)},
        }
        with open(self.path(plist_path), "wb") as out:
            plistlib.dump(sheet, out, sort_keys=True)


def drawing(function, *args, **options):
    """A frame's draw(width, height) that calls `function` with these arguments after the size."""
    return lambda width, height: function(width, height, *args, **options)


def movement(name, frames, duration=30, frame_rate=30, loop=True):
    """One movement of an armature export: its pictures shown in turn over one run."""
    return {"name": name, "duration": duration, "frameRate": frame_rate, "loop": loop, "frames": frames}


def armature(name, size, movements):
    """An armature export holding one armature."""
    return {"armatures": [{"name": name, "size": list(size), "movements": movements}]}


def shelf_places(entries):
    """name -> (x, y, w, h): tallest first, in rows as wide as about the square
    root of the area."""
    area = sum((w + SHEET_GAP) * (h + SHEET_GAP) for _, (w, h) in entries)
    widest = max(w for _, (w, _h) in entries)
    width = min(SHEET_MAX_WIDTH, max(widest, math.ceil(math.sqrt(area * 1.2))))
    places = {}
    x = y = row = 0
    for name, (w, h) in sorted(entries, key=lambda e: (-e[1][1], -e[1][0], e[0])):
        if name in places:
            raise ValueError("frame %s appears twice" % name)
        if x and x + w > width:
            x, y, row = 0, y + row + SHEET_GAP, 0
        places[name] = (x, y, w, h)
        x += w + SHEET_GAP
        row = max(row, h)
    return places
