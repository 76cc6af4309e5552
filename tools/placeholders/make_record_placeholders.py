"""Placeholder pictures of the record scene: its five panel backgrounds, its
buttons, the cross-promotion icons sheet and (when no other screen has made
it yet) the shared background picture.

Run: python3 tools/placeholders/make_record_placeholders.py [ASSETS_DIR]
"""

import os
import sys

from make_placeholders import (BACKGROUND, BUTTON, CORNER, DIALOG, ICON, jpeg, line_background, named_picture,
                               picture_name, write_file, write_sheet)

# path: (width, height, colour, rounded, where the name goes)
PICTURES = {
    "layoutdata/record/record_share.png": (640, 300, DIALOG, True, CORNER),
    "layoutdata/record/record_notice.png": (640, 300, DIALOG, True, CORNER),
    "layoutdata/record/record_diary.png": (640, 260, DIALOG, True, CORNER),
    "layoutdata/record/record_complete.png": (640, 170, DIALOG, True, CORNER),
    "layoutdata/record/record_status.png": (640, 560, DIALOG, True, CORNER),
    "layoutdata/record/btn_ranking.png": (240, 100, BUTTON, True, "centre"),
    "layoutdata/record/btn_new_game.png": (240, 100, BUTTON, True, "centre"),
    "layoutdata/record/btn_book.png": (240, 80, BUTTON, True, "centre"),
    "layoutdata/record/btn_line_creator.png": (240, 80, BUTTON, True, "centre"),
}

# One frame per promoted app; more than the sample list names, so a longer
# list in a downloaded table still finds its icons.
QUIL_AD_SHEET = ("layoutdata/common/quil_ad.plist", ICON, [("app_%02d.png" % i, (120, 120)) for i in range(8)])

# Shared by the class, shop and record scenes; written only when missing.
BACKGROUND_JPEG = ("layoutdata/jpg/back_img.jpg", 640, 1136, BACKGROUND)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, (width, height, colour, rounded, place) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        named_picture(width, height, colour, picture_name(path), rounded, place).save_png(os.path.join(assets, path))
    plist_path, colour, entries = QUIL_AD_SHEET
    write_sheet(assets, plist_path, colour, entries)
    path, width, height, colour = BACKGROUND_JPEG
    if not os.path.exists(os.path.join(assets, path)):
        rows = line_background(width, height, colour, picture_name(path)).rgb_rows()
        write_file(os.path.join(assets, path), jpeg.encode(rows))


if __name__ == "__main__":
    main()
