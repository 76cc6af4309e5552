#!/usr/bin/env python3
"""Writes the placeholder pictures and sprite sheets of the base layer and the
boot scenes into the asset pack: solid-colour PNGs (a few KB each) and
sprite-sheet property lists whose frames all sit at the top-left corner of
one texture sized to the largest frame.

    python3 tools/placeholders/make_placeholders.py [assets-folder]
"""

import os
import plistlib
import struct
import sys
import zlib


def write_png(path, width, height, rgba):
    """A solid-colour RGBA PNG."""
    row = b"\x00" + bytes(rgba) * width
    raw = zlib.compress(row * height, 9)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def write_grey_jpeg(path, width, height, grey):
    """A solid grey baseline JPEG: every 8 x 8 block carries only its DC value,
    with Huffman tables that hold just the symbols it needs."""
    dc = 8 * (grey - 128)
    category = abs(dc).bit_length()
    bits = []

    def put(value, length):
        bits.extend((value >> i) & 1 for i in range(length - 1, -1, -1))

    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    for index in range(blocks):
        if index == 0 and category:
            put(0b01, 2)
            put(dc if dc >= 0 else dc + (1 << category) - 1, category)
        else:
            put(0b00, 2)
        put(0b0, 1)  # end of block: no AC coefficients
    bits.extend([1] * (-len(bits) % 8))
    scan = bytearray()
    for i in range(0, len(bits), 8):
        byte = int("".join(map(str, bits[i:i + 8])), 2)
        scan.append(byte)
        if byte == 0xFF:
            scan.append(0x00)

    def segment(marker, body):
        return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body

    dc_symbols = [0, category] if category else [0]
    dc_table = bytes([0x00, 0, len(dc_symbols)] + [0] * 14 + dc_symbols)
    ac_table = bytes([0x10, 1] + [0] * 15 + [0x00])
    data = (b"\xff\xd8"
            + segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
            + segment(0xDB, bytes([0x00]) + bytes([1] * 64))
            + segment(0xC0, bytes([8]) + struct.pack(">HH", height, width) + bytes([1, 1, 0x11, 0]))
            + segment(0xC4, dc_table + ac_table)
            + segment(0xDA, bytes([1, 1, 0x00, 0, 63, 0]))
            + bytes(scan) + b"\xff\xd9")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def frames(pattern, numbers, size):
    return [(pattern % n, size) for n in numbers]


def write_sheet(assets, plist_path, colour, entries):
    """One texture next to the plist, every frame a rectangle at its corner."""
    width = max(w for _, (w, h) in entries)
    height = max(h for _, (w, h) in entries)
    texture = os.path.splitext(os.path.basename(plist_path))[0] + ".png"
    folder = os.path.join(assets, os.path.dirname(plist_path))
    write_png(os.path.join(folder, texture), width, height, colour)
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
    "layoutdata/common/loading.plist": ((250, 200, 120, 255), [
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
    "layoutdata/classes/classes.plist": ((120, 170, 230, 255), [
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
    "layoutdata/classes/class_icon.plist": ((160, 220, 160, 255), [
        *frames("tapup_icon%02d.png", LAMPS, (100, 100)),
        *frames("chara_icon_%02d.png", range(0, 13), (100, 100)),
    ]),
    "layoutdata/common/memo.plist": ((240, 230, 200, 255), [
        *frames("%02d_memo00.png", CLASSES, (400, 500)),
        *frames("%02d_memo01.png", CLASSES, (400, 500)),
    ]),
    "layoutdata/common/memories.plist": ((230, 180, 200, 255), [
        *frames("memories_%02d.png", CLASSES, (400, 560)),
        *frames("memories_btn_%02d.png", CLASSES, (120, 120)),
    ]),
    "layoutdata/common/namelist_chara.plist": ((90, 60, 40, 255), frames("name_chara_%d.png", CLASSES, (300, 50))),
    "layoutdata/common/namelist_lamp.plist": ((90, 70, 30, 255), frames("lamp_name%02d.png", LAMPS, (300, 50))),
    "layoutdata/common/button_box.plist": ((200, 200, 210, 255), [
        ("box_off.png", (120, 120)),
        ("box_on.png", (120, 120)),
        ("hatena.png", (60, 60)),
        ("lock_batch.png", (40, 40)),
        ("button_lock.png", (200, 80)),
        ("box01.png", (560, 100)),
        ("box02.png", (560, 100)),
    ]),
    "layoutdata/item/item_dialog.plist": ((250, 210, 150, 255), [
        *frames("boost_item%02d.png", range(0, 3), (200, 200)),
        *frames("%02ditem.png", CLASSES, (100, 100)),
        *frames("dialog_item_%d.png", CLASSES, (200, 200)),
    ]),
    "layoutdata/common/namelist_item.plist": ((70, 60, 90, 255), frames("name_item_%d.png", CLASSES, (300, 50))),
    "layoutdata/common/namelist_t_item.plist": ((60, 80, 90, 255), frames("name_t_item_%d.png", range(1, 4), (300, 50))),
}

PICTURES = {
    "splash_1136_h.png": (640, 1136, (30, 20, 60, 255)),
    "layoutdata/header/header_bg.png": (640, 110, (60, 40, 90, 255)),
    "layoutdata/header/btn_help.png": (64, 64, (240, 240, 240, 255)),
    "layoutdata/header/btn_setting.png": (64, 64, (200, 200, 200, 255)),
    "layoutdata/common/btn_close.png": (80, 80, (230, 230, 230, 255)),
    # Scaled to any size by the code, so exactly one pixel.
    "layoutdata/white.png": (1, 1, (255, 255, 255, 255)),
    "layoutdata/dialog/dialog_bg.png": (560, 360, (250, 245, 235, 255)),
    "layoutdata/dialog/btn_yes.png": (200, 80, (120, 200, 120, 255)),
    "layoutdata/dialog/btn_no.png": (200, 80, (200, 120, 120, 255)),
    "layoutdata/dialog/btn_off.png": (200, 80, (150, 150, 150, 255)),
    "layoutdata/footer/footer_bg.png": (640, 100, (50, 35, 80, 255)),
    "layoutdata/footer/btn_tab_home.png": (128, 100, (230, 150, 150, 255)),
    "layoutdata/footer/btn_tab_flower.png": (128, 100, (230, 200, 120, 255)),
    "layoutdata/footer/btn_tab_chara.png": (128, 100, (150, 200, 230, 255)),
    "layoutdata/footer/btn_tab_shop.png": (128, 100, (150, 230, 160, 255)),
    "layoutdata/footer/btn_tab_record.png": (128, 100, (200, 160, 230, 255)),
    "layoutdata/footer/btn_tab_off.png": (128, 100, (110, 100, 120, 255)),
    # Home scene: the square, its boost-time plate, and the parts of a class line.
    "layoutdata/home/square.png": (640, 536, (120, 200, 120, 255)),
    "layoutdata/home/boost_time.png": (142, 132, (250, 220, 90, 255)),
    "layoutdata/home/line_status.png": (640, 116, (250, 250, 240, 255)),
    "layoutdata/home/lock_left.png": (320, 280, (70, 70, 80, 255)),
    "layoutdata/home/lock_right.png": (320, 280, (80, 80, 90, 255)),
    "layoutdata/home/btn_lvup.png": (100, 70, (240, 140, 60, 255)),
}

# Class line backgrounds, as wide as a line and as high as the line pitch.
JPEGS = {"layoutdata/jpg/stage_lv%02d.jpg" % n: (640, 280, 60 + 16 * n) for n in CLASSES}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for plist_path, (colour, entries) in SHEETS.items():
        write_sheet(assets, plist_path, colour, entries)
    for path, (width, height, colour) in PICTURES.items():
        write_png(os.path.join(assets, path), width, height, colour)
    for path, (width, height, grey) in JPEGS.items():
        write_grey_jpeg(os.path.join(assets, path), width, height, grey)


if __name__ == "__main__":
    main()
