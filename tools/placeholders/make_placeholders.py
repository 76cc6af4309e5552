#!/usr/bin/env python3
"""Writes the placeholder pictures and sprite sheets of the asset pack: flat
pictures in a calm colour per kind (backgrounds, buttons, characters, icons,
badges, dialog frames), outlined, with their name written on them, as
palette PNGs of a few KB; the class-line backgrounds as small JPEGs; and the
sprite-sheet property lists, whose frames all sit at the top-left corner of
one page sized to the largest frame. As the frames of a sheet share those
pixels, a page carries its sheet's name all over and an outline at the edge
of every frame size, so any frame shows where it comes from and where it ends.

    python3 tools/placeholders/make_placeholders.py [assets-folder]

Python 3 alone (zlib, plistlib); the output is the same on every run.
"""

import os
import plistlib
import sys

# The helper modules sit next to this file; no bytecode is left in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitmap_font  # noqa: E402
import jpeg  # noqa: E402
from picture import Picture, shade, write_file  # noqa: E402

# Calm base colours per kind of picture.
BACKGROUND = (176, 192, 206, 255)
BAND = (78, 88, 118, 255)
BUTTON = (122, 176, 168, 255)
CHARACTER = (196, 178, 214, 255)
ICON = (170, 198, 152, 255)
BADGE = (228, 198, 124, 255)
DIALOG = (238, 228, 206, 255)
MEMORY = (226, 196, 204, 255)
NAME_PLATE = (104, 88, 80, 255)
LOADING = (226, 204, 160, 255)
LOCK = (98, 102, 116, 255)


# Where a picture's name is written.
CENTRE = "centre"
CORNER = "corner"


def is_dark(rgba):
    r, g, b, _ = rgba
    return 0.299 * r + 0.587 * g + 0.114 * b < 128


def ink_for(rgba):
    """Text that reads on the colour: dark on light, light on dark."""
    return shade(rgba, 1.75) if is_dark(rgba) else shade(rgba, 0.4)


def edge_for(rgba):
    return shade(rgba, 1.35) if is_dark(rgba) else shade(rgba, 0.72)


def picture_name(path):
    return os.path.splitext(os.path.basename(path))[0]


def named_picture(width, height, colour, name, rounded=False, place=CENTRE):
    """A flat picture outlined in a deeper shade, its name written in the middle
    as large as fits, or small in the bottom right corner (for pictures that
    other nodes are laid over)."""
    picture = Picture(width, height, colour)
    if width >= 8 and height >= 8:
        border = max(1, min(width, height) // 40)
        picture.outline(0, 0, width, height, edge_for(colour), border)
        if rounded:
            picture.round_corners(min(width, height) // 6)
        inset = border + 3
        if place == CORNER:
            scale = 2 if height >= 200 else 1
            line = bitmap_font.LINE_HEIGHT * scale
            box = (inset, height - inset - line, width - 2 * inset, line)
            picture.label(name, box, ink_for(colour), max_scale=scale, align="right")
        else:
            box = (inset, inset, width - 2 * inset, height - 2 * inset)
            picture.label(name, box, ink_for(colour), max_scale=max(2, min(width // 80, 6)))
    return picture


def frames(pattern, numbers, size):
    return [(pattern % n, size) for n in numbers]


def sheet_page(width, height, colour, name, sizes):
    """The shared page of a sheet: its name tiled in rows, and an outline at the
    edge of each frame size."""
    page = Picture(width, height, colour)
    smallest = min(w for w, _ in sizes)
    scale = 2 if smallest >= 90 else 1
    ink = shade(colour, 1.5) if is_dark(colour) else shade(colour, 0.55)
    # Sparse enough that the page between the names stays flat and calm.
    step_x = bitmap_font.text_width(name, scale) + 16 * scale
    step_y = bitmap_font.LINE_HEIGHT * scale * 2
    for row, y in enumerate(range(3, height, step_y)):
        shift = (step_x // 2) * (row % 2)
        for x in range(3 - shift, width, step_x):
            page.text(name, x, y, scale, ink)
    edge = edge_for(colour)
    for w, h in sorted(set(sizes)):
        page.outline(0, 0, w, h, edge)
    return page


def write_sheet(assets, plist_path, colour, entries):
    """One page next to the plist, every frame a rectangle at its corner."""
    width = max(w for _, (w, h) in entries)
    height = max(h for _, (w, h) in entries)
    texture = os.path.splitext(os.path.basename(plist_path))[0] + ".png"
    folder = os.path.join(assets, os.path.dirname(plist_path))
    page = sheet_page(width, height, colour, picture_name(plist_path), [size for _, size in entries])
    page.save_png(os.path.join(folder, texture))
    sheet = {
        "frames": {
            name: {
                "frame": "{{0,0},{%d,%d}}" % (w, h),
                "offset": "{0,0}",
                "rotated": False,
                "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
                "sourceSize": "{%d,%d}" % (w, h),
            }
            for name, (w, h) in entries
        },
        "metadata": {"format": 2, "textureFileName": texture, "size": "{%d,%d}" % (width, height)},
    }
    with open(os.path.join(assets, plist_path), "wb") as out:
        plistlib.dump(sheet, out, sort_keys=True)


CLASSES = range(1, 11)
LAMPS = range(1, 9)

SHEETS = {
    # Loaded by the loading scene at every launch, so these frames are there
    # for every later scene, including those that preload nothing.
    "layoutdata/common/loading.plist": (LOADING, [
        *frames("loading_%02d.png", range(1, 5), (200, 200)),
        ("big_unit.png", (40, 40)),
        ("batch_01.png", (36, 36)),
        ("batch_02.png", (36, 36)),
        ("up.png", (64, 64)),
        # The locked grid button can be asked for in any play scene.
        ("box_off.png", (120, 120)),
        ("hatena.png", (60, 60)),
        *frames("syera_%d.png", range(1, 7), (300, 400)),
        ("lifegauge.png", (400, 30)),
        ("guests_syera.png", (48, 60)),
    ]),
    "layoutdata/classes/classes.plist": (CHARACTER, [
        *frames("%02dchara_a.png", CLASSES, (60, 90)),
        *frames("%02dchara_b.png", CLASSES, (60, 90)),
        *frames("chara_%02d.png", CLASSES, (120, 160)),
        *frames("tap_%02d.png", LAMPS, (200, 200)),
        *frames("stage_chara_%02d.png", CLASSES, (80, 120)),
        ("headline_unit.png", (30, 30)),
        *frames("chara%02d_on.png", CLASSES, (200, 260)),
        ("02_oddman_text.png", (260, 120)),
        ("01_noa_text.png", (260, 120)),
        ("btn_home_roulette.png", (100, 100)),
        *frames("roulette_roll%02d.png", range(0, 3), (300, 300)),
        ("dialog_roulette_knife.png", (40, 120)),
        *frames("roulette_number%02d.png", range(0, 6), (80, 80)),
        *frames("roulette_result00_text%02d.png", range(0, 4), (300, 60)),
        *frames("roulette_result01_text%02d.png", range(0, 2), (300, 60)),
        *frames("tapup_icon_%02d.png", LAMPS, (200, 200)),
        # Home scene armatures: the released-class figures, the stage pair, the guests.
        *frames("line_chara%02d_a.png", CLASSES, (120, 160)),
        *frames("line_chara%02d_b.png", CLASSES, (120, 160)),
        ("stage_chara00_a.png", (120, 200)),
        ("stage_chara00_b.png", (120, 200)),
        ("stage_chara01_stand.png", (120, 200)),
        ("stage_chara01_wink.png", (120, 200)),
        ("guest_walk_a.png", (48, 64)),
        ("guest_walk_b.png", (48, 64)),
        ("guest_queue_a.png", (40, 56)),
        ("guest_queue_b.png", (40, 56)),
    ]),
    "layoutdata/classes/class_icon.plist": (ICON, [
        *frames("tapup_icon%02d.png", LAMPS, (100, 100)),
        *frames("chara_icon_%02d.png", range(0, 13), (100, 100)),
    ]),
    "layoutdata/common/memo.plist": (DIALOG, [
        *frames("%02d_memo00.png", CLASSES, (400, 500)),
        *frames("%02d_memo01.png", CLASSES, (400, 500)),
    ]),
    "layoutdata/common/memories.plist": (MEMORY, [
        *frames("memories_%02d.png", CLASSES, (400, 560)),
        *frames("memories_btn_%02d.png", CLASSES, (120, 120)),
    ]),
    "layoutdata/common/namelist_chara.plist": (NAME_PLATE, frames("name_chara_%d.png", CLASSES, (300, 50))),
    "layoutdata/common/namelist_lamp.plist": (NAME_PLATE, frames("lamp_name%02d.png", LAMPS, (300, 50))),
    "layoutdata/common/button_box.plist": (BUTTON, [
        ("box_off.png", (120, 120)),
        ("box_on.png", (120, 120)),
        ("hatena.png", (60, 60)),
        ("lock_batch.png", (40, 40)),
        ("button_lock.png", (200, 80)),
        ("box01.png", (560, 100)),
        ("box02.png", (560, 100)),
    ]),
    "layoutdata/item/item_dialog.plist": (ICON, [
        *frames("boost_item%02d.png", range(0, 3), (200, 200)),
        *frames("%02ditem.png", CLASSES, (100, 100)),
        *frames("dialog_item_%d.png", CLASSES, (200, 200)),
    ]),
    "layoutdata/common/namelist_item.plist": (NAME_PLATE, frames("name_item_%d.png", CLASSES, (300, 50))),
    "layoutdata/common/namelist_t_item.plist": (NAME_PLATE, frames("name_t_item_%d.png", range(1, 4), (300, 50))),
}

# path: (width, height, colour, rounded corners[, where the name goes])
PICTURES = {
    "splash_1136_h.png": (640, 1136, BAND, False),
    "layoutdata/header/header_bg.png": (640, 110, BAND, False, CORNER),
    "layoutdata/header/btn_help.png": (64, 64, BUTTON, True),
    "layoutdata/header/btn_setting.png": (64, 64, shade(BUTTON, 0.85), True),
    "layoutdata/common/btn_close.png": (80, 80, (200, 150, 146, 255), True),
    # Scaled to any size and tinted by the code, so exactly one white pixel.
    "layoutdata/white.png": (1, 1, (255, 255, 255, 255), False),
    "layoutdata/dialog/dialog_bg.png": (560, 360, DIALOG, False, CORNER),
    "layoutdata/dialog/btn_yes.png": (200, 80, (136, 184, 136, 255), True),
    "layoutdata/dialog/btn_no.png": (200, 80, (204, 140, 134, 255), True),
    "layoutdata/dialog/btn_off.png": (200, 80, (164, 164, 168, 255), True),
    "layoutdata/footer/footer_bg.png": (640, 100, BAND, False, CORNER),
    "layoutdata/footer/btn_tab_home.png": (128, 100, (214, 160, 156, 255), True),
    "layoutdata/footer/btn_tab_flower.png": (128, 100, (218, 198, 136, 255), True),
    "layoutdata/footer/btn_tab_chara.png": (128, 100, (150, 186, 214, 255), True),
    "layoutdata/footer/btn_tab_shop.png": (128, 100, (150, 200, 164, 255), True),
    "layoutdata/footer/btn_tab_record.png": (128, 100, (188, 164, 212, 255), True),
    "layoutdata/footer/btn_tab_off.png": (128, 100, (116, 112, 124, 255), True),
    # Home scene: the square, its boost-time plate, and the parts of a class line.
    "layoutdata/home/square.png": (640, 536, (164, 196, 160, 255), False, CORNER),
    "layoutdata/home/boost_time.png": (142, 132, BADGE, True),
    "layoutdata/home/line_status.png": (640, 116, shade(DIALOG, 1.3), False, CORNER),
    "layoutdata/home/lock_left.png": (320, 280, LOCK, False),
    "layoutdata/home/lock_right.png": (320, 280, shade(LOCK, 1.1), False),
    "layoutdata/home/btn_lvup.png": (100, 70, (222, 156, 108, 255), True),
}

# Class line backgrounds, as wide as a line and as high as the line pitch: a
# calm tone per class, lighter and darker in turn so neighbours stand apart.
LINE_TONES = [(170, 190, 210), (196, 186, 170), (172, 200, 186), (204, 184, 196), (186, 186, 210),
              (206, 198, 166), (168, 196, 204), (200, 178, 170), (184, 204, 170), (196, 184, 212)]
JPEGS = {"layoutdata/jpg/stage_lv%02d.jpg" % n: (640, 280, LINE_TONES[n - 1] + (255,)) for n in CLASSES}
# The status plate covers a line's top 116 rows and the class figure its
# middle, so the name goes to the free bottom left.
LINE_LABEL_BOX = (16, 132, 220, 132)


def line_background(width, height, colour, name):
    picture = Picture(width, height, colour)
    picture.outline(0, 0, width, height, edge_for(colour), 3)
    picture.label(name, LINE_LABEL_BOX, ink_for(colour), max_scale=3, align="left")
    return picture


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for plist_path, (colour, entries) in SHEETS.items():
        write_sheet(assets, plist_path, colour, entries)
    for path, (width, height, colour, rounded, *place) in PICTURES.items():
        if width == 1 and height == 1:
            Picture(1, 1, colour).save_png(os.path.join(assets, path))
            continue
        picture = named_picture(width, height, colour, picture_name(path), rounded, *place)
        picture.save_png(os.path.join(assets, path))
    for path, (width, height, colour) in JPEGS.items():
        rows = line_background(width, height, colour, picture_name(path)).rgb_rows()
        write_file(os.path.join(assets, path), jpeg.encode(rows))


if __name__ == "__main__":
    main()
