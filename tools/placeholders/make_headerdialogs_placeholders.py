"""Placeholder pictures of the header's dialogs: the settings dialog with its
switches and link buttons, the credit page, and the four how-to pages.

Run: python3 tools/placeholders/make_headerdialogs_placeholders.py [ASSETS_DIR]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_placeholders import BUTTON, DIALOG, named_picture, picture_name  # noqa: E402

OFF = (150, 150, 150, 255)

# path: (width, height, colour, rounded)
PICTURES = {
    "layoutdata/setting/dialog_setting_bg.png": (560, 760, DIALOG, True),
    "layoutdata/setting/btn_bgm.png": (220, 90, BUTTON, True),
    "layoutdata/setting/btn_se.png": (220, 90, BUTTON, True),
    "layoutdata/setting/btn_notice.png": (220, 90, BUTTON, True),
    "layoutdata/setting/btn_review.png": (220, 90, BUTTON, True),
    "layoutdata/setting/btn_report.png": (220, 90, BUTTON, True),
    "layoutdata/setting/btn_credit.png": (220, 90, BUTTON, True),
    "layoutdata/setting/btn_twitter.png": (220, 90, (100, 170, 230, 255), True),
    "layoutdata/setting/btn_close.png": (200, 80, BUTTON, True),
    "layoutdata/setting/btn_close_off.png": (200, 80, OFF, True),
    "layoutdata/setting/dialog_credit_bg.png": (560, 760, DIALOG, True),
    "layoutdata/setting/credit_text.png": (480, 520, (250, 250, 250, 255), False),
    "layoutdata/setting/dialog_howto_bg.png": (560, 840, DIALOG, True),
}
PICTURES.update({"layoutdata/setting/howto_%02d.png" % n: (460, 620, (250, 250, 250, 255), False)
                 for n in range(1, 5)})


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, (width, height, colour, rounded) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        named_picture(width, height, colour, picture_name(path), rounded=rounded).save_png(os.path.join(assets, path))


if __name__ == "__main__":
    main()
