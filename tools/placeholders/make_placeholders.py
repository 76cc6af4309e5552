#!/usr/bin/python3
"""Makes the sample asset pack's placeholder art: every picture, sprite sheet
(each frame drawn in its own rectangle of its sheet's page) and the armature
exports of the figures, drawn with Pillow: antialiased shapes and DejaVu
fonts. The same bytes come out on every run.

    /usr/bin/python3 tools/placeholders/make_placeholders.py [assets-folder]

Needs Debian's python3-pil and fonts-dejavu-core (scripts/setup installs both).
"""

import os
import sys

# The helper modules sit next to this file; no bytecode is left in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import frame_art  # noqa: E402
import home_art  # noqa: E402
import promo_art  # noqa: E402
import scene_art  # noqa: E402
import story_art  # noqa: E402
import troupe_art  # noqa: E402
from pack import Pack  # noqa: E402

PARTS = [frame_art, home_art, troupe_art, scene_art, story_art, promo_art]


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    pack = Pack(sys.argv[1] if len(sys.argv) > 1 else default)
    for part in PARTS:
        part.make(pack)


if __name__ == "__main__":
    main()
