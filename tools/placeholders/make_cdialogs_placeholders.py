"""Placeholder pictures of the content dialogs (profile, memo, picture, share):
the large dialog frame, the share and arrow buttons, the name-plate holder,
and the share images handed to the host.

Run: python3 tools/placeholders/make_cdialogs_placeholders.py [ASSETS_DIR]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import jpeg  # noqa: E402
from make_placeholders import BUTTON, DIALOG, MEMORY, NAME_PLATE, named_picture, picture_name  # noqa: E402
from picture import write_file  # noqa: E402

CLASSES = range(1, 11)

# path: (width, height, colour, rounded)
PICTURES = {
    "layoutdata/dialog/dialog_large_bg.png": (560, 840, DIALOG, True),
    "layoutdata/dialog/btn_line.png": (120, 80, (90, 190, 100, 255), True),
    "layoutdata/dialog/btn_twitter.png": (120, 80, (100, 170, 230, 255), True),
    "layoutdata/dialog/btn_facebook.png": (120, 80, (70, 100, 170, 255), True),
    "layoutdata/dialog/arrow_left.png": (60, 80, BUTTON, True),
    "layoutdata/dialog/arrow_right.png": (60, 80, BUTTON, True),
    "layoutdata/dialog/label_holder.png": (300, 50, NAME_PLATE, False),
    "layoutdata/dialog/memo_black.png": (400, 6, (20, 20, 20, 255), False),
    "layoutdata/dialog/memo_white.png": (400, 6, (250, 250, 250, 255), False),
}
PICTURES.update({"share_memories/memories_%02d.png" % n: (400, 560, MEMORY, False) for n in CLASSES})
PICTURES.update({"share_memo/%02d_memo01.png" % n: (400, 500, DIALOG, False) for n in CLASSES})

SHARE_JPEG = ("share/650x317.jpg", 650, 317, (200, 180, 220, 255))


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, (width, height, colour, rounded) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        named_picture(width, height, colour, picture_name(path), rounded=rounded).save_png(os.path.join(assets, path))
    path, width, height, colour = SHARE_JPEG
    os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
    rows = named_picture(width, height, colour, picture_name(path)).rgb_rows()
    write_file(os.path.join(assets, path), jpeg.encode(rows))


if __name__ == "__main__":
    main()
