"""The home scene: the stage square, the troupes' lines and their curtains,
the classes sheet (every troupe's figures, the lamps that are the tap target,
the wheel and its results, the chat bubbles) and the armatures that animate
the figures."""

from draw import Sketch, shade
from figures import GUEST, NOAH, ODDMAN, class_look, figure_picture
from icons import (GOLD, GOLD_DARK, LAMP_HALO, WHITE, WHEEL_COLOURS, big_word, coin, knife, lamp, speech_bubble,
                   tap_target, times, wheel, wheel_button)
from pack import armature, drawing, movement
from panels import class_line, lock_curtain, stage_square

CLASSES = range(1, 11)
LAMPS = range(1, 9)


def boost_plate(w, h):
    """Shown while a wheel boost runs; the seconds go in its middle."""
    s = Sketch(w, h)
    s.rounded((2, 2, w - 2, h - 2), 24, fill=GOLD, outline=GOLD_DARK, width=4)
    s.rounded((14, 40, w - 14, h - 26), 14, fill=(255, 248, 220, 255))
    s.text((w / 2, 22), "BOOST", 22, WHITE, outline=GOLD_DARK)
    return s.finish()


def status_band(w, h):
    """The troupe's heading band across the top of its line."""
    s = Sketch(w, h)
    s.rect((0, 24, w, h - 24), fill=(40, 36, 60, 150))
    s.rect((0, 24, w, 27), fill=(255, 255, 255, 120))
    return s.finish()


def level_up(w, h):
    s = Sketch(w, h)
    colour = (236, 130, 60, 255)
    s.rounded((0, 4, w, h), 18, fill=shade(colour, 0.6))
    s.rounded((0, 0, w, h - 4), 18, fill=colour, outline=shade(colour, 0.6), width=2)
    s.text((w / 2, h * 0.45), "Invite", 22, WHITE, outline=shade(colour, 0.45))
    return s.finish()


PICTURES = {
    "layoutdata/home/square.png": ((640, 536), stage_square),
    "layoutdata/home/boost_time.png": ((142, 132), boost_plate),
    "layoutdata/home/line_status.png": ((640, 116), status_band),
    "layoutdata/home/lock_left.png": ((320, 280), drawing(lock_curtain, "left")),
    "layoutdata/home/lock_right.png": ((320, 280), drawing(lock_curtain, "right")),
    "layoutdata/home/btn_lvup.png": ((100, 70), level_up),
}
# Class line backgrounds, as wide as a line and as high as the line pitch.
PICTURES.update({"layoutdata/jpg/stage_lv%02d.jpg" % n: ((640, 280), drawing(class_line, n))
                 for n in CLASSES})


def figure(look, pose="stand", face="smile"):
    return drawing(figure_picture, look, pose, face)


def each_class(pattern, size, pose="stand", face="smile"):
    return [(pattern % n, size, figure(class_look(n), pose, face)) for n in CLASSES]


RESULT_TEXTS = {
    "roulette_result00_text%02d.png": ["Double applause!", "Triple applause!", "Four-fold applause!",
                                       "Five-fold applause!"],
    "roulette_result01_text%02d.png": ["Half applause...", "Same applause"],
}
RESULT_NUMBERS = [0.5, 1, 2, 3, 4, 5]

CLASSES_SHEET = ("layoutdata/classes/classes.plist", [
    *each_class("%02dchara_a.png", (60, 90), "walk_a"),
    *each_class("%02dchara_b.png", (60, 90), "walk_b"),
    *each_class("chara_%02d.png", (120, 160)),
    # Low, so the right bubble (at the right performer's feet) stays clear of it.
    *[("tap_%02d.png" % n, (240, 64), drawing(tap_target, n)) for n in LAMPS],
    *each_class("stage_chara_%02d.png", (80, 120), "wave", "grin"),
    ("headline_unit.png", (30, 30), drawing(coin, fraction=0.8)),
    *each_class("chara%02d_on.png", (200, 260), "cheer", "grin"),
    # The left bubble ends 25 left of its performer; no wider than the room there.
    ("02_oddman_text.png", (184, 120), drawing(speech_bubble, "right")),
    ("01_noa_text.png", (260, 120), drawing(speech_bubble, "up")),
    ("btn_home_roulette.png", (100, 100), wheel_button),
    *[("roulette_roll%02d.png" % n, (300, 300), drawing(wheel, n)) for n in range(3)],
    ("dialog_roulette_knife.png", (40, 120), knife),
    *[("roulette_number%02d.png" % n, (80, 80),
       drawing(big_word, times(value), WHITE, WHEEL_COLOURS[value] + (255,)))
      for n, value in enumerate(RESULT_NUMBERS)],
    *[(pattern % n, (300, 60), drawing(big_word, text, GOLD))
      for pattern, texts in RESULT_TEXTS.items() for n, text in enumerate(texts)],
    # Shown black until bought, so the lamp alone on a transparent ground.
    *[("tapup_icon_%02d.png" % n, (200, 200), drawing(lamp, n, halo=LAMP_HALO)) for n in LAMPS],
    # Home scene armatures: the invited troupes' figures, the stage pair, the guests.
    *each_class("line_chara%02d_a.png", (120, 160), "cheer", "grin"),
    *each_class("line_chara%02d_b.png", (120, 160), "stand", "happy"),
    ("stage_chara00_a.png", (120, 200), figure(ODDMAN, "stand", "smile")),
    ("stage_chara00_b.png", (120, 200), figure(ODDMAN, "wave", "grin")),
    ("stage_chara01_stand.png", (120, 200), figure(NOAH, "stand", "smile")),
    ("stage_chara01_wink.png", (120, 200), figure(NOAH, "wave", "wink")),
    ("guest_walk_a.png", (48, 64), figure(GUEST, "walk_a")),
    ("guest_walk_b.png", (48, 64), figure(GUEST, "walk_b")),
    ("guest_queue_a.png", (40, 56), figure(GUEST, "stand", "happy")),
    ("guest_queue_b.png", (40, 56), figure(GUEST, "cheer", "grin")),
])


# Each movement shows its figure's frames in turn; the sizes are the frames'.
ARMATURES = {
    "layoutdata/LineChara.ExportJson": armature("LineChara", (120, 160), [
        movement("line_chara%02d" % n, ["line_chara%02d_a.png" % n, "line_chara%02d_b.png" % n], 20, 10, True)
        for n in CLASSES]),
    "layoutdata/StageChara00.ExportJson": armature("StageChara00", (120, 200), [
        movement("0", ["stage_chara00_a.png", "stage_chara00_b.png"], 40, 10, True)]),
    # "wink" is replayed now and then and must end standing.
    "layoutdata/StageChara01.ExportJson": armature("StageChara01", (120, 200), [
        movement("stand", ["stage_chara01_stand.png"], 30, 10, True),
        movement("wink", ["stage_chara01_wink.png", "stage_chara01_stand.png"], 6, 20, False)]),
    "layoutdata/Guest.ExportJson": armature("Guest", (48, 64), [
        movement("0", ["guest_walk_a.png", "guest_walk_b.png"], 12, 10, True),
        movement("1", ["guest_queue_a.png", "guest_queue_b.png"], 30, 10, True)]),
}


def make(pack):
    pack.pictures(PICTURES)
    pack.sheet(*CLASSES_SHEET)
    pack.exports(ARMATURES)
