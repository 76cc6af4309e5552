"""Placeholder pictures of the class scene: the grid panels' title plates.

Run: python3 tools/placeholders/make_classscene_placeholders.py [ASSETS_DIR]
"""

import os
import sys

from make_placeholders import named_picture, picture_name

# path: (width, height, colour)
PICTURES = {
    "layoutdata/classscene/title_lamps.png": (300, 36, (104, 88, 80, 255)),
    "layoutdata/classscene/title_stories.png": (300, 36, (104, 88, 80, 255)),
    "layoutdata/classscene/title_memos.png": (300, 36, (104, 88, 80, 255)),
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, (width, height, colour) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        named_picture(width, height, colour, picture_name(path), rounded=True).save_png(os.path.join(assets, path))


if __name__ == "__main__":
    main()
