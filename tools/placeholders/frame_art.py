"""What frames every scene: the splash, the header and its buttons, the
footer's tabs, the dialog frames and their buttons, the sheet the loading
scene caches for every later scene, the grid-button sheet and the shared
background."""

import math

from draw import Sketch, shade
from figures import NOAH, ODDMAN, class_look, draw_figure, heart_points
from icons import (GOLD, GOLD_DARK, INK, RED, WHITE, arrow, badge, coin, gauge_bar, gear, grid_box, help_button, lock_icon,
                   lock_overlay, loading_frame, question, sparkle_guest, flower)
from pack import drawing
from panels import (BLUE, BROWN, CREAM, GREEN, GREY, RED as BUTTON_RED, TEAL, button, curtain_folds, flat,
                    gradient, panel, plate, tab)

HEADER_BAND = (58, 52, 92, 255)


def header_band(w, h):
    """Flat in the middle, where the count and the rate are written."""
    s = Sketch(w, h, fill=HEADER_BAND)
    s.rect((0, h - 6, w, h), fill=GOLD_DARK)
    s.rect((0, h - 10, w, h - 6), fill=GOLD)
    return s.finish()


def footer_band(w, h):
    s = Sketch(w, h, fill=HEADER_BAND)
    s.rect((0, 0, w, 6), fill=GOLD_DARK)
    return s.finish()


def greyed(colour):
    r, g, b, a = colour
    grey = (r * 299 + g * 587 + b * 114) // 1000
    return (round(grey * 0.7 + r * 0.3) * 3 // 4, round(grey * 0.7 + g * 0.3) * 3 // 4,
            round(grey * 0.7 + b * 0.3) * 3 // 4, a)


def house(s, c, r):
    x, y = c
    s.polygon([(x - r, y), (x, y - r), (x + r, y)], fill=WHITE)
    s.rect((x - r * 0.7, y - 1, x + r * 0.7, y + r * 0.8), fill=WHITE)
    s.rect((x - r * 0.2, y + r * 0.2, x + r * 0.2, y + r * 0.8), fill=shade(BUTTON_RED, 0.7))


def blossom(s, c, r):
    x, y = c
    for k in range(5):
        a = 2 * math.pi * k / 5 - math.pi / 2
        s.circle((x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55), r * 0.45, fill=WHITE)
    s.circle(c, r * 0.3, fill=GOLD)


def troupe_heads(s, c, r):
    x, y = c
    for dx, look in ((-0.55, class_look(1)), (0.55, class_look(3)), (0, class_look(6))):
        s.circle((x + dx * r, y + (0.1 if dx else -0.1) * r), r * 0.48, fill=look.colour, outline=WHITE, width=2)


def bag(s, c, r):
    x, y = c
    s.arc((x - r * 0.45, y - r * 1.0, x + r * 0.45, y - r * 0.1), 180, 360, WHITE, r * 0.18)
    s.rounded((x - r * 0.8, y - r * 0.5, x + r * 0.8, y + r * 0.9), r * 0.2, fill=WHITE)
    s.circle((x, y + r * 0.2), r * 0.25, fill=GOLD)


def book(s, c, r):
    x, y = c
    s.rounded((x - r * 0.9, y - r * 0.8, x - r * 0.05, y + r * 0.8), r * 0.1, fill=WHITE)
    s.rounded((x + r * 0.05, y - r * 0.8, x + r * 0.9, y + r * 0.8), r * 0.1, fill=WHITE)
    for k in range(3):
        yy = y - r * 0.4 + k * r * 0.35
        s.line([(x - r * 0.7, yy), (x - r * 0.25, yy)], shade(TEAL, 0.8), r * 0.1)
        s.line([(x + r * 0.25, yy), (x + r * 0.7, yy)], shade(TEAL, 0.8), r * 0.1)


def heart_icon(s, c, r):
    s.polygon(heart_points(c, r * 0.9), fill=(236, 80, 110, 255), outline=WHITE, width=1.5)


def play_icon(s, c, r):
    x, y = c
    s.circle(c, r, fill=WHITE)
    s.polygon([(x - r * 0.35, y - r * 0.5), (x - r * 0.35, y + r * 0.5), (x + r * 0.55, y)], fill=RED)


def close_button(w, h, colour=BUTTON_RED):
    s = Sketch(w, h)
    s.circle((w / 2, h / 2), min(w, h) / 2 - 2, fill=colour, outline=WHITE, width=max(2, w / 16))
    k = min(w, h) * 0.2
    for a, b in (((w / 2 - k, h / 2 - k), (w / 2 + k, h / 2 + k)), ((w / 2 + k, h / 2 - k), (w / 2 - k, h / 2 + k))):
        s.line([a, b], WHITE, max(3, w / 10))
    return s.finish()


def splash(w, h):
    s = Sketch(w, h, scale=2)
    s.paste(gradient(w, h, (40, 34, 70), (110, 60, 100)), (0, 0))
    for side in (0, 1):
        x0 = 0 if side == 0 else w - 150
        curtain_folds(s, (x0, 0, x0 + 150, h), (176, 46, 62, 255), 30)
    s.rect((0, 0, w, 80), fill=(140, 36, 50, 255))
    s.text((w / 2, h * 0.3), "tapstage", 96, GOLD, face="serif", outline=(90, 40, 20, 255))
    s.text((w / 2, h * 0.37), "a little stage that never sleeps", 26, WHITE)
    s.rect((0, h * 0.78, w, h), fill=(150, 100, 60, 255))
    draw_figure(s, (w / 2 - 170, h * 0.5, w / 2 - 10, h * 0.8), ODDMAN, "wave", "grin")
    draw_figure(s, (w / 2 + 10, h * 0.5, w / 2 + 170, h * 0.8), NOAH, "cheer", "happy")
    return s.finish()


def back_wallpaper(w, h):
    s = Sketch(w, h, scale=1)
    s.paste(gradient(w, h, (236, 226, 214), (206, 190, 206), 16), (0, 0))
    for row in range(0, h, 90):
        for col in range(0, w + 90, 90):
            x = col + (45 if (row // 90) % 2 else 0)
            s.circle((x, row + 45), 6, fill=(255, 255, 255, 90))
    return s.finish()


TABS = {
    "home": ("Home", (222, 120, 110, 255), house),
    "flower": ("Flower", (226, 170, 60, 255), blossom),
    "chara": ("Troupes", (90, 150, 214, 255), troupe_heads),
    "shop": ("Shop", (96, 180, 110, 255), bag),
    "record": ("Records", (150, 110, 200, 255), book),
}

def review_panel(w, h):
    """The review dialog's frame carries its question: the code adds no text,
    only the review and inquiry buttons below it and the close cross."""
    s = Sketch(w, h)
    s.paste(panel(w, h, title="Enjoying the show?"), (0, 0))
    s.fitted_text((w * 0.1, h * 0.27, w * 0.9, h * 0.6),
                  "A review in the store helps the troupes a lot. A question? Write to us.", INK, max_size=26)
    return s.finish()


# path: (size, draw(w, h))
PICTURES = {
    "splash_1136_h.png": ((640, 1136), splash),
    # Scaled to any size and tinted by the code, so exactly one white pixel.
    "layoutdata/white.png": ((1, 1), drawing(flat, WHITE)),
    "layoutdata/header/header_bg.png": ((640, 110), header_band),
    "layoutdata/header/btn_help.png": ((64, 64), drawing(help_button, TEAL)),
    "layoutdata/header/btn_setting.png": ((64, 64), drawing(gear, WHITE, shade(TEAL, 0.85))),
    "layoutdata/footer/footer_bg.png": ((640, 100), footer_band),
    "layoutdata/common/btn_close.png": ((80, 80), close_button),
    "layoutdata/dialog/dialog_bg.png": ((560, 360), drawing(panel)),
    "layoutdata/dialog/review_bg.png": ((560, 360), review_panel),
    "layoutdata/dialog/btn_review.png": ((200, 80), drawing(button, "Review", GREEN)),
    "layoutdata/dialog/btn_contact.png": ((220, 80), drawing(button, "Contact", BLUE)),
    "layoutdata/dialog/btn_mail.png": ((200, 80), drawing(button, "Mail us", GREEN)),
    "layoutdata/dialog/dialog_large_bg.png": ((560, 840), drawing(panel)),
    "layoutdata/dialog/btn_yes.png": ((200, 80), drawing(button, "OK", GREEN)),
    "layoutdata/dialog/btn_no.png": ((200, 80), drawing(button, "Close", BUTTON_RED)),
    # The disabled look of both: grey, as a button that waits.
    "layoutdata/dialog/btn_off.png": ((200, 80), drawing(button, "", GREY)),
    "layoutdata/dialog/btn_use.png": ((220, 80), drawing(button, "Use", GREEN)),
    # The price is written on its right half by the game.
    "layoutdata/dialog/btn_have.png": ((220, 80), drawing(button, "", (236, 110, 140, 255),
                                                                      heart_icon)),
    "layoutdata/dialog/btn_change.png": ((220, 80), drawing(button, "Exchange", BLUE)),
    "layoutdata/dialog/btn_line.png": ((120, 80), drawing(button, "Line", (60, 180, 80, 255))),
    "layoutdata/dialog/btn_twitter.png": ((120, 80), drawing(button, "Twitter", (80, 170, 230, 255))),
    "layoutdata/dialog/btn_facebook.png": ((120, 80), drawing(button, "Facebook", (66, 96, 170, 255))),
    "layoutdata/dialog/arrow_left.png": ((60, 80), drawing(arrow, "left", TEAL)),
    "layoutdata/dialog/arrow_right.png": ((60, 80), drawing(arrow, "right", TEAL)),
    "layoutdata/dialog/label_holder.png": ((300, 50), drawing(panel, shade(BROWN, 1.3), BROWN, radius=24)),
    # The classes dialog's name plate while a troupe has not joined: its name
    # is not told yet, and the price stands right under the plate.
    "layoutdata/dialog/name_unknown.png": ((300, 50), drawing(plate, "? ? ?", greyed((250, 240, 214, 255)))),
    "layoutdata/dialog/memo_black.png": ((400, 6), drawing(flat, (20, 20, 20, 255))),
    "layoutdata/dialog/memo_white.png": ((400, 6), drawing(flat, (250, 250, 250, 255))),
    "layoutdata/jpg/back_img.jpg": ((640, 1136), back_wallpaper),
}
for key, (word, colour, icon) in TABS.items():
    PICTURES["layoutdata/footer/btn_tab_%s.png" % key] = ((128, 100), drawing(tab, word, colour, icon))
    # Disabled (through the tutorial): the same tab greyed, so it is still known.
    PICTURES["layoutdata/footer/btn_tab_%s_off.png" % key] = ((128, 100), drawing(tab, word, greyed(colour), icon))

CLASSES = range(1, 11)

# Loaded by the loading scene at every launch, so these frames are there for
# every later scene, including those that preload nothing (the flower).
LOADING_SHEET = ("layoutdata/common/loading.plist", [
    *[("loading_%02d.png" % n, (200, 200), drawing(loading_frame, n - 1)) for n in range(1, 5)],
    # The header puts this frame's middle 10 px after the count and, at 0.8,
    # 2 px before the rate's "/sec.", so the coin keeps to x 11 ... 21.
    ("big_unit.png", (40, 40), drawing(coin, fraction=0.25, centre_x=0.4)),
    ("batch_01.png", (36, 36), drawing(badge, "!")),
    ("batch_02.png", (36, 36), drawing(badge, "New", (236, 140, 40, 255))),
    ("up.png", (64, 64), drawing(arrow, "up", shade(TEAL, 0.9), "Top")),
    # The locked grid button can be asked for in any play scene.
    ("box_off.png", (120, 120), drawing(grid_box, False)),
    ("hatena.png", (60, 60), drawing(question)),
    *[("syera_%d.png" % n, (300, 400), drawing(flower, n)) for n in range(1, 7)],
    ("lifegauge.png", (400, 30), gauge_bar),
    ("guests_syera.png", (48, 60), sparkle_guest),
])


def diary_frame(w, h):
    s = Sketch(w, h)
    s.rounded((0, 0, w, h), 14, fill=CREAM)
    return s.finish()


def diary_overlay(w, h):
    s = Sketch(w, h)
    s.rounded((1, 1, w - 1, h - 1), 14, outline=GOLD_DARK, width=4)
    s.polygon([(w - 30, 2), (w - 2, 2), (w - 2, 30)], fill=GOLD)
    return s.finish()


BUTTON_BOX_SHEET = ("layoutdata/common/button_box.plist", [
    ("box_off.png", (120, 120), drawing(grid_box, False)),
    ("box_on.png", (120, 120), drawing(grid_box, True)),
    ("hatena.png", (60, 60), drawing(question)),
    ("lock_batch.png", (40, 40), lock_icon),
    ("button_lock.png", (200, 80), lock_overlay),
    # A diary entry: the frame behind a 100 x 100 troupe icon, and its overlay.
    ("box01.png", (100, 100), diary_frame),
    ("box02.png", (100, 100), diary_overlay),
])


def make(pack):
    pack.pictures(PICTURES)
    for plist, frames in (LOADING_SHEET, BUTTON_BOX_SHEET):
        pack.sheet(plist, frames)
