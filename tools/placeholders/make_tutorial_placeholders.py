"""Placeholder pictures of the tutorial pages and the tutorial arrow.

Run: python3 tools/placeholders/make_tutorial_placeholders.py [ASSETS_DIR]
"""

import os
import sys

from make_placeholders import named_picture, picture_name

# path: (width, height, colour)
PICTURES = {
    "layoutdata/tutorial/tutorial_01.png": (200, 120, (250, 214, 120, 255)),
    "layoutdata/tutorial/tutorial_02.png": (200, 120, (170, 214, 250, 255)),
    "layoutdata/tutorial/tutorial_03.png": (200, 120, (190, 240, 170, 255)),
    "layoutdata/tutorial/tutorial_04.png": (200, 120, (240, 180, 220, 255)),
    "layoutdata/tutorial/arrow.png": (80, 100, (230, 60, 60, 255)),
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, (width, height, colour) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        named_picture(width, height, colour, picture_name(path), rounded=True).save_png(os.path.join(assets, path))


if __name__ == "__main__":
    main()
