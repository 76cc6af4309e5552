"""The other scenes' and dialogs' own pictures: class-scene titles, shop and
record panels and buttons, the flower scene, the settings, credit and how-to
dialogs, the tutorial pictures, and the daily bonus wheel's dialogs with
their armature exports."""

from draw import Sketch, shade
from figures import GUEST, class_look, draw_figure
from icons import (GOLD, GOLD_DARK, INK, RED, WHITE, arrow, boost_item, coin, flower, glass_dome, glow, lamp,
                   help_button, thrower, wheel_button)
from panels import BLUE, BROWN, GREEN, GREY, TEAL, button, panel, plate, sunburst, text_card
from frame_art import close_button, greyed, heart_icon, play_icon
from pack import armature, drawing, movement

TITLE_PLATE = (104, 88, 80, 255)
# The wheel's balloon keeps its words this far from its edges.
BALLOON_MARGIN = 16
PAGE = (252, 250, 244, 255)


def clock(s, c, r):
    x, y = c
    s.circle(c, r, fill=WHITE, outline=INK, width=2)
    s.line([(x, y), (x, y - r * 0.7)], INK, 2.5)
    s.line([(x, y), (x + r * 0.5, y)], INK, 2.5)


def boost_plate(w, h):
    s = Sketch(w, h)
    s.rounded((1, 1, w - 1, h - 1), h / 2, fill=GOLD, outline=GOLD_DARK, width=2)
    clock(s, (h / 2, h / 2), h * 0.32)
    return s.finish()


def boost_button(w, h):
    s = Sketch(w, h)
    s.rounded((3, 3, w - 3, h - 3), 24, fill=(214, 236, 250, 255), outline=shade(BLUE, 0.7), width=4)
    # The three boost buttons share this picture; the game writes what each gives.
    s.paste(boost_item(int(w * 0.8), int(h * 0.8), 1, label=False), (w * 0.1, h * 0.04))
    return s.finish()


def buy_hearts(w, h):
    s = Sketch(w, h)
    s.paste(button(w, h, "", (236, 110, 140, 255)), (0, 0))
    heart_icon(s, (24, h * 0.46), 17)
    s.text((w - 20, h * 0.46), "+", 34, WHITE, outline=shade((236, 110, 140, 255), 0.45))
    return s.finish()


def gauge_frame(w, h):
    """Round ends around the 400 x 30 bar that the game lays in its middle."""
    s = Sketch(w, h)
    s.rounded((0, 0, w, h), h / 2, fill=BROWN)
    s.rounded((8, 8, w - 8, h - 8), (h - 16) / 2, fill=(60, 44, 36, 255))
    return s.finish()


def howto_page(title, text, picture):
    def draw(w, h):
        s = Sketch(w, h)
        s.rounded((0, 0, w, h), 20, fill=PAGE, outline=shade(PAGE, 0.8), width=2)
        s.fitted_text((20, 16, w - 20, 80), title, shade(TEAL, 0.6), max_size=38)
        picture(s, (w / 2, h * 0.42), min(w, h) * 0.32)
        s.fitted_text((30, h * 0.7, w - 30, h - 24), text, INK, max_size=28, face="regular")
        return s.finish()
    return draw


def tapping(s, c, r):
    x, y = c
    s.paste(lamp(int(r * 2), int(r * 2), 3), (x - r, y - r))
    s.text((x + r * 0.9, y - r * 0.8), "+1", r * 0.4, GOLD_DARK)


def troupe_row(s, c, r):
    x, y = c
    for k, n in enumerate((1, 2, 3)):
        cx = x + (k - 1) * r * 0.9
        draw_figure(s, (cx - r * 0.45, y - r, cx + r * 0.45, y + r * 0.5), class_look(n), "cheer", "grin")


def lamp_and_potion(s, c, r):
    x, y = c
    s.paste(lamp(int(r * 1.4), int(r * 1.4), 6), (x - r * 1.4, y - r * 0.7))
    s.paste(boost_item(int(r * 1.4), int(r * 1.4), 2), (x, y - r * 0.7))


def flower_and_wheel(s, c, r):
    x, y = c
    s.paste(flower(int(r * 1.2), int(r * 1.6), 6), (x - r * 1.3, y - r * 0.9))
    s.paste(wheel_button(int(r * 1.2), int(r * 1.2)), (x + r * 0.1, y - r * 0.6))


def tutorial_picture(draw_content):
    def draw(w, h):
        s = Sketch(w, h)
        s.rounded((1, 1, w - 1, h - 1), 16, fill=PAGE, outline=GOLD_DARK, width=3)
        draw_content(s, w, h)
        return s.finish()
    return draw


def tutorial_coin_to_troupe(s, w, h):
    s.paste(coin(70, 70, fraction=0.9), (20, 25))
    s.polygon([(100, 50), (124, 60), (100, 70)], fill=GOLD_DARK)
    draw_figure(s, (128, 10, 188, 112), class_look(1), "wave", "grin")


def tutorial_invite(s, w, h):
    s.rounded((40, 30, 160, 90), 18, fill=(236, 130, 60, 255), outline=shade((236, 130, 60, 255), 0.6), width=2)
    s.text((100, 60), "Invite", 26, WHITE)


def tutorial_members(s, w, h):
    for k in range(3):
        draw_figure(s, (15 + k * 50, 25, 65 + k * 50, 112), class_look(1), "cheer" if k == 1 else "stand", "grin")
    s.text((175, 30), "+1", 26, GREEN)


def tutorial_guest(s, w, h):
    draw_figure(s, (60, 14, 140, 112), GUEST, "wave", "surprised")
    s.text((150, 34), "!", 40, RED)


def result_group(w, h):
    """Behind the result: the game puts the number 370 up from the bottom and
    its words 120 up, so a glow behind the one and a ribbon behind the other."""
    s = Sketch(w, h)
    s.paste(sunburst(w, h, GOLD, 70), (0, 0))
    s.circle((w / 2, h - 370), 78, fill=(255, 250, 230, 230))
    s.rounded((30, h - 150, w - 30, h - 90), 30, fill=(176, 46, 62, 255), outline=GOLD_DARK, width=3)
    return s.finish()


def wheel_help(w, h):
    """The wheel's rules; the game writes the boost's length in seconds into
    the gap of the last line (right edge at x 270, 107 up from the bottom)."""
    s = Sketch(w, h)
    s.paste(panel(w, h, title="Daily Wheel"), (0, 0))
    s.fitted_text((40, 90, w - 40, 330), "Spin once every day for free.\nThe knife lands on a multiplier:\n"
                  "your applause grows that much.", INK, max_size=28, face="regular")
    baseline = h - 107
    s.text((220, baseline), "Boost lasts", 24, INK, face="regular", anchor="rs")
    s.text((280, baseline), "seconds.", 24, INK, face="regular", anchor="ls")
    return s.finish()


def wheel_time(w, h):
    """The game writes the time left at (w/2 + 25, h/2 + 135), on the dark box."""
    s = Sketch(w, h)
    s.paste(panel(w, h, title="Next free spin in"), (0, 0))
    middle = h / 2 - 135
    s.rounded((w / 2 - 150, middle - 38, w / 2 + 200, middle + 38), 20, fill=(60, 52, 80, 255))
    s.fitted_text((50, middle + 70, w - 50, middle + 220), "Come back tomorrow,\nor watch a video for one more spin!",
                  INK, max_size=28, face="regular")
    return s.finish()


def wheel_dialog(w, h):
    """The help and close buttons and the badge take the top edge; the wheel
    turns in the middle."""
    s = Sketch(w, h)
    s.paste(panel(w, h), (0, 0))
    s.text((w / 2, 130), "Daily Wheel", 40, shade(BROWN, 0.8))
    return s.finish()


def balloon(w, h, words="Tap me to throw!"):
    s = Sketch(w, h)
    s.rounded((2, 2, w - 2, h * 0.75), 30, fill=WHITE, outline=INK, width=2.5)
    s.polygon([(w * 0.6, h * 0.74), (w * 0.75, h * 0.74), (w * 0.8, h - 2)], fill=WHITE)
    if words:
        s.fitted_text((BALLOON_MARGIN, 6, w - BALLOON_MARGIN, h * 0.7), words, INK, max_size=22)
    return s.finish()


def credits(w, h):
    s = Sketch(w, h)
    s.rounded((0, 0, w, h), 20, fill=PAGE)
    lines = [("tapstage", 40, GOLD_DARK), ("", 16, INK), ("Game design and code", 22, shade(TEAL, 0.6)),
             ("The tapstage team", 26, INK), ("", 16, INK), ("Pictures", 22, shade(TEAL, 0.6)),
             ("Sample art drawn for this game", 24, INK), ("", 16, INK), ("Font", 22, shade(TEAL, 0.6)),
             ("DejaVu Sans, Sawarabi Gothic", 24, INK), ("", 16, INK), ("Thank you for playing!", 28, shade(RED, 0.8))]
    y = 40
    for text, size, colour in lines:
        if text:
            s.text((w / 2, y), text, size, colour)
        y += size * 1.5
    return s.finish()


PICTURES = {
    "layoutdata/classscene/title_lamps.png": ((300, 36), drawing(plate, "Lamps", TITLE_PLATE)),
    "layoutdata/classscene/title_stories.png": ((300, 36), drawing(plate, "Stories", TITLE_PLATE)),
    "layoutdata/classscene/title_memos.png": ((300, 36), drawing(plate, "Memos", TITLE_PLATE)),
    # Shop: the game writes the headings of the power-up and memory panels.
    "layoutdata/shop/shop_head.png": ((640, 190), drawing(panel)),
    "layoutdata/shop/shop_item.png": ((640, 464), drawing(panel, title="Boosts")),
    "layoutdata/shop/shop_powerup.png": ((640, 480), drawing(panel)),
    "layoutdata/shop/shop_memory.png": ((640, 495), drawing(panel)),
    "layoutdata/shop/btn_review.png": ((170, 90), drawing(button, "Review", TEAL)),
    "layoutdata/shop/btn_share.png": ((170, 90), drawing(button, "Share", BLUE)),
    # Buys hearts; the game writes the balance across its middle.
    "layoutdata/shop/btn_buy.png": ((220, 90), buy_hearts),
    "layoutdata/shop/btn_boost.png": ((170, 170), boost_button),
    "layoutdata/shop/img_boost.png": ((150, 44), boost_plate),
    # Record scene panels and buttons.
    "layoutdata/record/record_share.png": ((640, 300), drawing(panel, title="Records")),
    # The promoted app's icon sits where a title would be.
    "layoutdata/record/record_notice.png": ((640, 300), drawing(panel)),
    "layoutdata/record/record_diary.png": ((640, 260), drawing(panel, title="Guest Diary")),
    "layoutdata/record/record_complete.png": ((640, 170), drawing(panel)),
    "layoutdata/record/record_status.png": ((640, 560), drawing(panel, title="Status")),
    "layoutdata/record/btn_ranking.png": ((240, 100), drawing(button, "Ranking", TEAL)),
    "layoutdata/record/btn_new_game.png": ((240, 100), drawing(button, "New Game", (236, 130, 60, 255))),
    "layoutdata/record/btn_book.png": ((240, 80), drawing(button, "Book", BLUE)),
    "layoutdata/record/btn_line_creator.png": ((240, 80), drawing(button, "Stickers", GREEN)),
    # Flower scene and its dialogs.
    "layoutdata/flower/crystal.png": ((300, 400), glass_dome),
    "layoutdata/flower/gauge_frame.png": ((420, 50), gauge_frame),
    "layoutdata/flower/gauge_text.png": ((300, 36), drawing(plate, "Flower growth", TITLE_PLATE)),
    "layoutdata/flower/glow_01.png": ((300, 400), drawing(glow, 0)),
    "layoutdata/flower/glow_02.png": ((300, 400), drawing(glow, 1)),
    "layoutdata/flower/flower_help_head.png": ((400, 56), drawing(plate, "The Flower", GOLD)),
    "layoutdata/flower/flower_help.png": ((480, 180), drawing(
        # The guests are collected by a swipe up, which no tap would find out.
        text_card, "Little guests gather by the flower. Swipe one up to send it in: each guest helps it grow.",
        (230, 244, 222, 255), max_size=30)),
    "layoutdata/flower/flower_bloom.png": ((480, 220), drawing(
        text_card, "The flower is in full bloom!\nThe whole stage shines.", (250, 226, 236, 255), max_size=34)),
    # Settings, credit and how-to dialogs.
    "layoutdata/setting/dialog_setting_bg.png": ((560, 760), drawing(panel, title="Settings")),
    "layoutdata/setting/btn_bgm.png": ((220, 90), drawing(button, "Music", TEAL)),
    "layoutdata/setting/btn_se.png": ((220, 90), drawing(button, "Sound", TEAL)),
    "layoutdata/setting/btn_notice.png": ((220, 90), drawing(button, "Notices", TEAL)),
    "layoutdata/setting/btn_review.png": ((220, 90), drawing(button, "Review", BLUE)),
    "layoutdata/setting/btn_report.png": ((220, 90), drawing(button, "Contact", BLUE)),
    "layoutdata/setting/btn_credit.png": ((220, 90), drawing(button, "Credits", BLUE)),
    "layoutdata/setting/btn_twitter.png": ((220, 90), drawing(button, "Follow us", (80, 170, 230, 255))),
    "layoutdata/setting/btn_close.png": ((200, 80), drawing(button, "Close", (218, 104, 96, 255))),
    "layoutdata/setting/btn_close_off.png": ((200, 80), drawing(button, "", GREY)),
    "layoutdata/setting/dialog_credit_bg.png": ((560, 760), drawing(panel, title="Credits")),
    # Below the frame's title band.
    "layoutdata/setting/credit_text.png": ((480, 460), credits),
    # Each page carries its own title.
    "layoutdata/setting/dialog_howto_bg.png": ((560, 840), drawing(panel)),
    "layoutdata/setting/howto_01.png": ((400, 620), howto_page(
        "1. Tap the stage", "Every tap on the lamp earns applause. Better lamps earn more per tap.", tapping)),
    "layoutdata/setting/howto_02.png": ((400, 620), howto_page(
        "2. Invite troupes", "Spend applause to invite troupes. Every member earns applause each second.",
        troupe_row)),
    "layoutdata/setting/howto_03.png": ((400, 620), howto_page(
        "3. Lamps and boosts", "Buy lamps in the Troupes tab, and boosts in the Shop.", lamp_and_potion)),
    "layoutdata/setting/howto_04.png": ((400, 620), howto_page(
        "4. Flower and wheel", "Spin the wheel once a day, and watch the flower grow.", flower_and_wheel)),
    # Tutorial pictures and arrow (which points up; the game turns it).
    "layoutdata/tutorial/tutorial_01.png": ((200, 120), tutorial_picture(tutorial_coin_to_troupe)),
    "layoutdata/tutorial/tutorial_02.png": ((200, 120), tutorial_picture(tutorial_invite)),
    "layoutdata/tutorial/tutorial_03.png": ((200, 120), tutorial_picture(tutorial_members)),
    "layoutdata/tutorial/tutorial_04.png": ((200, 120), tutorial_picture(tutorial_guest)),
    "layoutdata/tutorial/arrow.png": ((80, 100), drawing(arrow, "up", RED)),
    # The daily bonus wheel's dialogs.
    "layoutdata/roulette/dialog_roulette_bg.png": ((600, 820), wheel_dialog),
    "layoutdata/roulette/dialog_roulette_help_bg.png": ((560, 520), wheel_help),
    # The result group reaches up to its top edge.
    "layoutdata/roulette/dialog_roulette_result_bg.png": ((560, 700), drawing(panel)),
    "layoutdata/roulette/dialog_roulette_time_bg.png": ((560, 520), wheel_time),
    "layoutdata/roulette/result_group.png": ((450, 450), result_group),
    "layoutdata/roulette/badge.png": ((120, 60), drawing(plate, "Spun", RED)),
    "layoutdata/roulette/balloon.png": ((220, 100), balloon),
    "layoutdata/roulette/btn_help.png": ((80, 80), drawing(help_button, TEAL)),
    "layoutdata/roulette/btn_close.png": ((80, 80), close_button),
    "layoutdata/roulette/btn_movie.png": ((260, 90), drawing(button, "Watch video", BLUE, play_icon)),
    "layoutdata/roulette/btn_ok.png": ((200, 80), drawing(button, "OK", GREEN)),
    # A pressed button goes dead while its dialog fades out: greyed, it keeps
    # its word, so the dialog does not close on two blank pills.
    "layoutdata/roulette/btn_movie_off.png": ((260, 90), drawing(button, "Watch video", greyed(BLUE), play_icon)),
    "layoutdata/roulette/btn_ok_off.png": ((200, 80), drawing(button, "OK", greyed(GREEN))),
    "layoutdata/roulette/btn_off.png": ((200, 80), drawing(button, "", GREY)),
    "layoutdata/roulette/arrow.png": ((60, 80), drawing(arrow, "down", RED)),
    "layoutdata/roulette/thrower.png": ((160, 220), drawing(thrower, "default")),
    "layoutdata/roulette/thrower_touch.png": ((160, 220), drawing(thrower, "touch")),
    "layoutdata/roulette/thrower_throw.png": ((160, 220), drawing(thrower, "throw")),
    "layoutdata/roulette/boost_effect.png": ((600, 400), drawing(sunburst, GOLD, 90)),
}


ROULETTE = "layoutdata/roulette/"
ARMATURES = {
    "layoutdata/ArrowHomeRoulette.ExportJson": armature("ArrowHomeRoulette", (60, 80), [
        movement("point", [ROULETTE + "arrow.png"])]),
    "layoutdata/ArrowDialogRoulette.ExportJson": armature("ArrowDialogRoulette", (60, 80), [
        movement("point", [ROULETTE + "arrow.png"])]),
    "layoutdata/RouletteBilly.ExportJson": armature("RouletteBilly", (160, 220), [
        movement("default", [ROULETTE + "thrower.png"]),
        movement("touch", [ROULETTE + "thrower_touch.png"]),
        movement("throw", [ROULETTE + "thrower_throw.png"], loop=False),
        movement("end", [ROULETTE + "thrower.png"], loop=False)]),
    "layoutdata/BoostEffect.ExportJson": armature("BoostEffect", (600, 400), [
        movement("boost", [ROULETTE + "boost_effect.png"])]),
}


def make(pack):
    pack.pictures(PICTURES)
    pack.exports(ARMATURES)
