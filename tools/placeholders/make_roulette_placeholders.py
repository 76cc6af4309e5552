"""Placeholder pictures, layouts and armature exports of the daily bonus wheel
and its dialogs.

Run: python3 tools/placeholders/make_roulette_placeholders.py [ASSETS_DIR]
"""

import json
import os
import sys

from make_placeholders import CORNER, named_picture, picture_name

DIR = "layoutdata/roulette/"
# path: (width, height, colour, place)
PICTURES = {
    DIR + "dialog_roulette_bg.png": (600, 820, (238, 228, 206, 255), CORNER),
    DIR + "dialog_roulette_help_bg.png": (560, 520, (238, 228, 206, 255), CORNER),
    DIR + "dialog_roulette_result_bg.png": (560, 700, (238, 228, 206, 255), CORNER),
    DIR + "dialog_roulette_time_bg.png": (560, 520, (238, 228, 206, 255), CORNER),
    DIR + "result_group.png": (450, 450, (250, 236, 200, 255), CORNER),
    DIR + "badge.png": (120, 60, (228, 198, 124, 255), None),
    DIR + "balloon.png": (220, 100, (255, 255, 255, 255), None),
    DIR + "btn_help.png": (80, 80, (122, 176, 168, 255), None),
    DIR + "btn_close.png": (80, 80, (122, 176, 168, 255), None),
    DIR + "btn_movie.png": (260, 90, (122, 176, 168, 255), None),
    DIR + "btn_ok.png": (200, 80, (122, 176, 168, 255), None),
    DIR + "btn_off.png": (200, 80, (150, 150, 150, 255), None),
    DIR + "arrow.png": (60, 80, (230, 60, 60, 255), None),
    DIR + "thrower.png": (160, 220, (196, 178, 214, 255), None),
    DIR + "thrower_touch.png": (160, 220, (186, 168, 224, 255), None),
    DIR + "thrower_throw.png": (160, 220, (176, 158, 234, 255), None),
    DIR + "boost_effect.png": (600, 400, (255, 240, 120, 120), CORNER),
}


def image(name, x, y, path, anchor=(0.5, 0.5), children=None, visible=True):
    node = {"type": "ImageView", "name": name, "tag": -1, "position": [x, y], "anchor": list(anchor),
            "image": path, "imageType": "file"}
    if not visible:
        node["visible"] = False
    if children:
        node["children"] = children
    return node


def button(name, x, y, path):
    return {"type": "Button", "name": name, "tag": -1, "position": [x, y], "anchor": [0.5, 0.5],
            "image": path, "disabledImage": DIR + "btn_off.png", "imageType": "file"}


def dialog(name, panel_path, x, y, children):
    return {"type": "Layout", "name": name, "tag": -1, "size": [640, 1136], "anchor": [0, 1],
            "backgroundColour": [0, 0, 0], "backgroundOpacity": 150, "touchEnabled": True,
            "children": [image("imgDialog", x, y, panel_path, children=children)]}


LAYOUTS = {
    "layoutdata/DialogRoulette.json": dialog("dialogRoulette", DIR + "dialog_roulette_bg.png", 320, 520, [
        button("btnHelp", 60, 770, DIR + "btn_help.png"),
        button("btnClose", 540, 770, DIR + "btn_close.png"),
        image("imgBadge", 300, 770, DIR + "badge.png", visible=False),
        image("imgBalloon", 130, 330, DIR + "balloon.png"),
    ]),
    "layoutdata/DialogRouletteHelp.json": dialog("dialogRouletteHelp", DIR + "dialog_roulette_help_bg.png", 320,
                                                 568, [button("btnClose", 280, 60, DIR + "btn_ok.png")]),
    "layoutdata/DialogRouletteResult.json": dialog("dialogRouletteResult", DIR + "dialog_roulette_result_bg.png",
                                                   320, 568, [
        image("imgResult00", 280, 420, DIR + "result_group.png", visible=False),
        image("imgResult01", 280, 420, DIR + "result_group.png", visible=False),
        button("btnMovie", 150, 90, DIR + "btn_movie.png"),
        button("btnClose", 420, 90, DIR + "btn_ok.png"),
    ]),
    "layoutdata/DialogRouletteTime.json": dialog("dialogRouletteTime", DIR + "dialog_roulette_time_bg.png", 320,
                                                 568, [
        button("btnMovie", 150, 70, DIR + "btn_movie.png"),
        button("btnClose", 420, 70, DIR + "btn_ok.png"),
    ]),
}


def movement(name, frames, loop):
    return {"name": name, "duration": 30, "frameRate": 30, "loop": loop, "frames": frames}


def armature(name, size, movements):
    return {"armatures": [{"name": name, "size": list(size), "movements": movements}]}


ARMATURES = {
    "layoutdata/ArrowHomeRoulette.ExportJson": armature("ArrowHomeRoulette", (60, 80), [
        movement("point", [DIR + "arrow.png"], True)]),
    "layoutdata/ArrowDialogRoulette.ExportJson": armature("ArrowDialogRoulette", (60, 80), [
        movement("point", [DIR + "arrow.png"], True)]),
    "layoutdata/RouletteBilly.ExportJson": armature("RouletteBilly", (160, 220), [
        movement("default", [DIR + "thrower.png"], True),
        movement("touch", [DIR + "thrower_touch.png"], True),
        movement("throw", [DIR + "thrower_throw.png"], False),
        movement("end", [DIR + "thrower.png"], False)]),
    "layoutdata/BoostEffect.ExportJson": armature("BoostEffect", (600, 400), [
        movement("boost", [DIR + "boost_effect.png"], True)]),
}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(value, out, indent=2)
        out.write("\n")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, (width, height, colour, place) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(assets, path)), exist_ok=True)
        if place is None:
            picture = named_picture(width, height, colour, picture_name(path), rounded=True)
        else:
            picture = named_picture(width, height, colour, picture_name(path), place=place)
        picture.save_png(os.path.join(assets, path))
    for path, layout in LAYOUTS.items():
        write_json(os.path.join(assets, path), layout)
    for path, export in ARMATURES.items():
        write_json(os.path.join(assets, path), export)


if __name__ == "__main__":
    main()
