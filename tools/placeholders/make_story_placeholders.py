"""Placeholder assets of the story player: the story layout, the sheet of the
speakers' name plates, the cast (one sheet and one armature export per cast
member, a face per movement) and the ending picture, all from the tables
below so that the layout, the sheets and the exports always agree.

Run: python3 tools/placeholders/make_story_placeholders.py [ASSETS_DIR]
"""

import json
import os
import plistlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import jpeg  # noqa: E402
from make_placeholders import CHARACTER, CORNER, NAME_PLATE, edge_for, ink_for, named_picture  # noqa: E402
from picture import Picture, shade, write_file  # noqa: E402

WIDTH, HEIGHT = 640, 1136
LAYOUT = "layoutdata/ScenarioLayer.json"
NAME_SHEET = "layoutdata/story/scenario.plist"
STAGE_PICTURE = "layoutdata/story/scenario_bg.png"
NAME_FRAME_PICTURE = "layoutdata/story/name_frame.png"
TEXT_BOX_PICTURE = "layoutdata/story/text_box.png"
END_PICTURE = "layoutdata/jpg/end.jpg"
TAP_PICTURE = "layoutdata/white.png"

# Speakers of settings name_list: frame name -> text on the plate.
NAME_PLATES = [("name_plate_%02d.png" % n, "Speaker %d" % n) for n in range(1, 5)]
NAME_PLATE_SIZE = (240, 56)
NAME_FRAME_SIZE = (270, 64)
TEXT_BOX = (20, 30, 600, 300)  # x, y, width, height

# cast armature, its sheet number (11 and 12 swap, as the game loads them)
CAST = [("Jack", 1), ("Jasmin", 2), ("Belie", 3), ("Rebecca", 4), ("Aru", 5), ("An", 6), ("Oscar", 7),
        ("Mash", 8), ("Daigo", 9), ("Rovelty", 10), ("Oddman", 12), ("Noah", 11)]
FACES = [1, 2, 3]
FIGURE_SIZE = (240, 400)
SHEET_GAP = 4


def write_grid_sheet(assets, plist_path, entries):
    """entries: (frame name, (w, h), colour, caption); each frame at its own place, in one row."""
    cell_w = max(w for _, (w, _h), _, _ in entries) + SHEET_GAP
    cell_h = max(h for _, (_w, h), _, _ in entries)
    page = Picture(cell_w * len(entries), cell_h, (0, 0, 0, 0))
    frames = {}
    for n, (name, (w, h), colour, caption) in enumerate(entries):
        x = n * cell_w
        page.fill(x, 0, w, h, colour)
        page.outline(x, 0, w, h, edge_for(colour), 2)
        page.label(caption, (x + 6, 4, w - 12, h - 8), ink_for(colour), max_scale=3)
        frames[name] = {
            "frame": "{{%d,0},{%d,%d}}" % (x, w, h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
            "sourceSize": "{%d,%d}" % (w, h),
        }
    texture = os.path.splitext(os.path.basename(plist_path))[0] + ".png"
    folder = os.path.join(assets, os.path.dirname(plist_path))
    os.makedirs(folder, exist_ok=True)
    page.save_png(os.path.join(folder, texture))
    sheet = {
        "frames": frames,
        "metadata": {"format": 2, "textureFileName": texture, "size": "{%d,%d}" % (page.width, page.height)},
    }
    with open(os.path.join(assets, plist_path), "wb") as out:
        plistlib.dump(sheet, out, sort_keys=True)


def face_frame(sheet_number, face):
    return "chara%02d_face%d.png" % (sheet_number, face)


def cast_export(name, sheet_number):
    return {"armatures": [{
        "name": name,
        "size": list(FIGURE_SIZE),
        "movements": [{"name": str(face), "duration": 30, "frameRate": 30, "loop": True,
                       "frames": [face_frame(sheet_number, face)]} for face in FACES],
    }]}


def layout():
    x, y, w, h = TEXT_BOX
    return {
        "type": "Layout",
        "name": "scenarioLayer",
        "tag": -1,
        "size": [WIDTH, HEIGHT],
        "backgroundImage": STAGE_PICTURE,
        "backgroundImageType": "file",
        # The stage shows the scene behind it until a line asks for the picture.
        "backgroundImageOpacity": 0,
        "children": [
            {"type": "ImageView", "name": "imgBg", "tag": -1, "position": [0, 0], "anchor": [0, 0],
             "size": [WIDTH, HEIGHT], "z": 0},
            {"type": "ImageView", "name": "imgNameFrame", "tag": -1, "position": [x, y + h], "anchor": [0, 0],
             "image": NAME_FRAME_PICTURE, "imageType": "file", "size": list(NAME_FRAME_SIZE), "z": 10},
            {"type": "ImageView", "name": "imgTextBox", "tag": -1, "position": [x, y], "anchor": [0, 0],
             "image": TEXT_BOX_PICTURE, "imageType": "file", "size": [w, h], "z": 10},
            # Transparent, above every cover, so every tap on the stage is the story's.
            {"type": "Button", "name": "btnTap", "tag": -1, "position": [0, 0], "anchor": [0, 0],
             "image": TAP_PICTURE, "imageType": "file", "size": [WIDTH, HEIGHT], "opacity": 0, "z": 500},
        ],
    }


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    os.makedirs(os.path.join(assets, "layoutdata/story"), exist_ok=True)
    named_picture(WIDTH, HEIGHT, (214, 200, 176, 255), "story stage", place=CORNER).save_png(
        os.path.join(assets, STAGE_PICTURE))
    named_picture(*NAME_FRAME_SIZE, NAME_PLATE, "", rounded=True).save_png(os.path.join(assets, NAME_FRAME_PICTURE))
    named_picture(TEXT_BOX[2], TEXT_BOX[3], (246, 240, 226, 255), "text box", rounded=True, place=CORNER).save_png(
        os.path.join(assets, TEXT_BOX_PICTURE))

    plate_colour = shade(NAME_PLATE, 1.4)
    write_grid_sheet(assets, NAME_SHEET,
                     [(frame, NAME_PLATE_SIZE, plate_colour, caption) for frame, caption in NAME_PLATES])

    for n, (name, sheet_number) in enumerate(CAST):
        colour = shade(CHARACTER, 0.8 + 0.04 * n)
        entries = [(face_frame(sheet_number, face), FIGURE_SIZE, shade(colour, 1.0 - 0.08 * (face - 1)),
                    "%s face %d" % (name, face)) for face in FACES]
        write_grid_sheet(assets, "layoutdata/chara%02d.plist" % sheet_number, entries)
        with open(os.path.join(assets, "layoutdata/%s.ExportJson" % name), "w") as out:
            json.dump(cast_export(name, sheet_number), out, indent=2)
            out.write("\n")

    with open(os.path.join(assets, LAYOUT), "w") as out:
        json.dump(layout(), out, indent=2)
        out.write("\n")

    rows = named_picture(WIDTH, HEIGHT, (236, 222, 196, 255), "the end").rgb_rows()
    write_file(os.path.join(assets, END_PICTURE), jpeg.encode(rows))


if __name__ == "__main__":
    main()
