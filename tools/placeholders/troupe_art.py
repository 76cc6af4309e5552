"""Pictures of each troupe, lamp and item that the class, shop and record
scenes and the content dialogs show: the troupes' profiles, memos and
memories (and the copies handed to the host for sharing), name plates, grid
icons, boost items and power-ups, the promoted apps and the share banner."""

import os
import plistlib

from PIL import Image

from draw import Sketch, shade
from figures import GUEST, NOAH, ODDMAN, class_look, draw_figure
from icons import GOLD_DARK, LAMP_HALO, app_icon, boost_item, class_item, head_icon, lamp
from pack import drawing
from panels import CREAM, LINE_TONES, gradient, plate, scene_picture

CLASSES = range(1, 11)
LAMPS = range(1, 9)
LAMP_NAMES = ["Candle", "Oil Lamp", "Lantern", "Footlight", "Spotlight", "Chandelier", "Limelight", "Starlight"]
BOOST_NAMES = ["Small Boost", "Big Boost", "Grand Boost"]
SETTINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "settings.plist")


def class_names():
    """The troupes' names as the settings table gives them, so the plates say
    what the dialogs say."""
    with open(SETTINGS, "rb") as source:
        classes = plistlib.load(source)["classes"]
    return {n: classes[str(n)]["name"] for n in CLASSES}


def portrait(w, h, n, face, backstage, ground=True):
    """A memo page: the troupe's member on its own backdrop; page 2 backstage,
    before a dressing-room mirror. Without `ground` the member and the mirror
    stand on a transparent ground: coloured black (the page not yet bought)
    they read as their shapes, and the mirror's dark face carries the white
    price line the game writes across the picture's upper part."""
    look = class_look(n)
    tone = LINE_TONES[n - 1] + (255,)
    s = Sketch(w, h)
    if ground:
        top, bottom = (tone, shade(tone, 0.85)) if not backstage else ((70, 60, 90, 255), (120, 96, 120, 255))
        s.paste(gradient(w, h, top[:3], bottom[:3], 12), (0, 0))
    if backstage:
        mirror = (w * 0.08, h * 0.06, w * 0.92, h * 0.46)
        s.rounded(mirror, 16, fill=(250, 240, 200, 255), outline=shade(look.colour, 0.6), width=6)
        s.rounded((w * 0.14, h * 0.11, w * 0.86, h * 0.41), 10, fill=(214, 230, 240, 255))
        for k in range(7):
            s.circle((w * 0.14 + k * w * 0.12, h * 0.06), 9, fill=(255, 230, 120, 255), outline=GOLD_DARK, width=2)
        figure_box = (w * 0.18, h * 0.24, w * 0.82, h * 0.98)
    else:
        figure_box = (w * 0.12, h * 0.12, w * 0.88, h * 0.98)
    draw_figure(s, figure_box, look, "wave" if backstage else "stand", face)
    if ground:
        s.rect((0, 0, w, h), outline=shade(look.colour, 0.6), width=6)
    return s.finish()


def memory(w, h, n):
    """A troupe's memory: three of its members on stage under the lights."""
    look = class_look(n)
    tone = LINE_TONES[n - 1]
    people = [(look, "cheer", "grin"), (look, "wave", "happy"), (look, "cheer", "grin")]
    picture = scene_picture(w, h, (tuple(shade(tone + (255,), 0.5)[:3]), tone), shade(look.colour, 1.3), people, n,
                            "stars" if n % 2 else "sun")
    s = Sketch(w, h)
    s.paste(picture, (0, 0))
    s.rect((0, 0, w, h), outline=(250, 244, 226, 255), width=max(4, w / 40))
    return s.finish()


def memory_thumbnail(w, h, n):
    """The shop's button for a memory: the middle of its picture."""
    return memory(400, 560, n).crop((0, 80, 400, 480)).resize((w, h), Image.LANCZOS)


def share_banner(w, h):
    s = Sketch(w, h)
    s.paste(gradient(w, h, (60, 50, 100), (176, 46, 62), 16), (0, 0))
    for k, n in enumerate((1, 3, 6, 8)):
        x = 60 + k * 80
        draw_figure(s, (x - 40, h * 0.35, x + 40, h * 0.95), class_look(n), "cheer", "grin")
    s.text((w * 0.72, h * 0.4), "Come see\nour little stage!", 36, (255, 230, 120, 255), outline=(60, 30, 30, 255))
    return s.finish()


STORY_ICON_LOOKS = {0: GUEST, 11: NOAH, 12: ODDMAN}


def make(pack):
    names = class_names()
    memo = []
    memories = []
    for n in CLASSES:
        memo.append(("%02d_memo00.png" % n, (400, 500), drawing(portrait, n, "smile", False)))
        # Page 2 is shown black until it is bought.
        memo.append(("%02d_memo01.png" % n, (400, 500), drawing(portrait, n, "wink", True, ground=False)))
        memories.append(("memories_%02d.png" % n, (400, 560), drawing(memory, n)))
        memories.append(("memories_btn_%02d.png" % n, (120, 120),
                         drawing(memory_thumbnail, n)))
    pack.sheet("layoutdata/common/memo.plist", memo)
    pack.sheet("layoutdata/common/memories.plist", memories)
    for n in CLASSES:
        pack.picture("share_memo/%02d_memo01.png" % n, portrait(400, 500, n, "wink", True))
        pack.picture("share_memories/memories_%02d.png" % n, memory(400, 560, n))
    pack.picture("share/650x317.jpg", share_banner(650, 317))

    plate_colour = (250, 240, 214, 255)
    pack.sheet("layoutdata/common/namelist_chara.plist", [
        ("name_chara_%d.png" % n, (300, 50), drawing(plate, names[n], plate_colour, class_look(n))) for n in CLASSES])
    pack.sheet("layoutdata/common/namelist_lamp.plist", [
        ("lamp_name%02d.png" % n, (300, 50), drawing(plate, LAMP_NAMES[n - 1], (255, 236, 170, 255))) for n in LAMPS])
    pack.sheet("layoutdata/common/namelist_item.plist", [
        ("name_item_%d.png" % n, (300, 50), drawing(plate, names[n] + " Gift", plate_colour, class_look(n)))
        for n in CLASSES])
    pack.sheet("layoutdata/common/namelist_t_item.plist", [
        ("name_t_item_%d.png" % n, (300, 50), drawing(plate, BOOST_NAMES[n - 1], (214, 236, 250, 255)))
        for n in range(1, 4)])

    # Lamps not bought are shown black: no plate, only the lamp's shape.
    icons = [("tapup_icon%02d.png" % n, (100, 100), drawing(lamp, n, halo=LAMP_HALO)) for n in LAMPS]
    icons += [("chara_icon_%02d.png" % n, (100, 100),
               drawing(head_icon, STORY_ICON_LOOKS.get(n) or class_look(n), CREAM))
              for n in range(0, 13)]
    pack.sheet("layoutdata/classes/class_icon.plist", icons)

    items = [("boost_item%02d.png" % n, (200, 200), drawing(boost_item, n)) for n in range(3)]
    items += [("%02ditem.png" % n, (100, 100), drawing(class_item, n)) for n in CLASSES]
    items += [("dialog_item_%d.png" % n, (200, 200), drawing(class_item, n))
              for n in CLASSES]
    pack.sheet("layoutdata/item/item_dialog.plist", items)

    # One frame per promoted app; more than the sample list names, so a longer
    # list in a downloaded table still finds its icons.
    pack.sheet("layoutdata/common/quil_ad.plist",
               [("app_%02d.png" % n, (120, 120), drawing(app_icon, n)) for n in range(8)])
