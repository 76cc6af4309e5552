"""Placeholder pictures of the flower scene, its gauge, its glow and the flower dialogs.

Run: python3 tools/placeholders/make_flower_placeholders.py [ASSETS_DIR]
"""

import os
import sys

from make_placeholders import named_picture, picture_name

# path: (width, height, colour)
PICTURES = {
    "layoutdata/flower/crystal.png": (300, 400, (214, 236, 244, 255)),
    "layoutdata/flower/gauge_frame.png": (420, 50, (104, 88, 80, 255)),
    "layoutdata/flower/gauge_text.png": (300, 36, (238, 228, 206, 255)),
    "layoutdata/flower/glow_01.png": (300, 400, (255, 250, 200, 255)),
    "layoutdata/flower/glow_02.png": (300, 400, (255, 236, 160, 255)),
    "layoutdata/flower/flower_help_head.png": (400, 56, (228, 198, 124, 255)),
    "layoutdata/flower/flower_help.png": (480, 180, (206, 226, 196, 255)),
    "layoutdata/flower/flower_bloom.png": (480, 220, (226, 196, 204, 255)),
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, (width, height, colour) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        named_picture(width, height, colour, picture_name(path), rounded=True).save_png(os.path.join(assets, path))


if __name__ == "__main__":
    main()
