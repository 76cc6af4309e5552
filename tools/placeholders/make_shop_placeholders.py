"""Placeholder pictures of the shop scene: its panel backgrounds, the head
panel's buttons, the boost grid buttons and their remaining-time plate, and
the action buttons of the item dialog. The shared background picture
"layoutdata/jpg/back_img.jpg" is made by the record scene's generator.

Run: python3 tools/placeholders/make_shop_placeholders.py [ASSETS_DIR]
"""

import os
import sys

from make_placeholders import BADGE, BUTTON, CORNER, DIALOG, named_picture, picture_name

# path: (width, height, colour, rounded, where the name goes)
PICTURES = {
    "layoutdata/shop/shop_head.png": (640, 190, DIALOG, True, CORNER),
    "layoutdata/shop/shop_item.png": (640, 464, DIALOG, True, CORNER),
    "layoutdata/shop/shop_powerup.png": (640, 480, DIALOG, True, CORNER),
    "layoutdata/shop/shop_memory.png": (640, 495, DIALOG, True, CORNER),
    "layoutdata/shop/btn_review.png": (170, 90, BUTTON, True, "centre"),
    "layoutdata/shop/btn_share.png": (170, 90, BUTTON, True, "centre"),
    "layoutdata/shop/btn_buy.png": (220, 90, BUTTON, True, CORNER),
    "layoutdata/shop/btn_boost.png": (170, 170, BUTTON, True, CORNER),
    "layoutdata/shop/img_boost.png": (150, 44, BADGE, True, CORNER),
    "layoutdata/dialog/btn_use.png": (220, 80, BUTTON, True, CORNER),
    "layoutdata/dialog/btn_have.png": (220, 80, BUTTON, True, CORNER),
    "layoutdata/dialog/btn_change.png": (220, 80, BUTTON, True, CORNER),
}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, (width, height, colour, rounded, place) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        named_picture(width, height, colour, picture_name(path), rounded, place).save_png(os.path.join(assets, path))


if __name__ == "__main__":
    main()
