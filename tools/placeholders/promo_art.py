"""The pop-ups that point outside the game: a picture of what each one
offers (the troupes' stickers, the other game, the book, the news page) and
buttons that say where they lead."""

from draw import Sketch, shade
from figures import NOAH, ODDMAN, class_look, draw_figure, draw_head
from icons import GOLD, GOLD_DARK, INK, WHITE, app_icon
from pack import drawing
from panels import BLUE, GREEN, TEAL, button

SKY = (80, 170, 230, 255)
PAPER = (255, 252, 244, 255)


def stickers(w, h):
    """Four troupe heads as stickers on a sheet, the way a messaging app shows them."""
    s = Sketch(w, h)
    s.rounded((2, 6, w - 2, h - 2), w * 0.1, fill=(214, 236, 214, 255), outline=shade(GREEN, 0.6), width=3)
    side = (w - 24) / 2
    for k, n in enumerate((1, 4, 6, 9)):
        x = 10 + (k % 2) * (side + 4)
        y = 12 + (k // 2) * (side + 2)
        s.rounded((x, y, x + side, y + side), side * 0.25, fill=WHITE, outline=shade(class_look(n).colour, 0.6),
                  width=2)
        draw_head(s, (x + side / 2, y + side * 0.58), side * 0.3, class_look(n), "grin", line=1.2)
    return s.finish()


def other_game(w, h):
    """The other game's icon with a star over its corner."""
    s = Sketch(w, h)
    s.paste(app_icon(w - 10, h - 10, 1), (0, 10))
    s.circle((w - 22, 22), 20, fill=GOLD, outline=GOLD_DARK, width=3)
    s.text((w - 22, 23), "New", 12, WHITE, outline=GOLD_DARK)
    return s.finish()


def story_book(w, h):
    """A closed book with the stage pair on its cover."""
    s = Sketch(w, h)
    cover = (176, 46, 62, 255)
    s.rounded((w * 0.14, h * 0.04, w * 0.94, h * 0.96), 8, fill=PAPER, outline=INK, width=2)
    s.rounded((w * 0.08, h * 0.02, w * 0.88, h * 0.94), 8, fill=cover, outline=shade(cover, 0.55), width=3)
    s.rect((w * 0.08, h * 0.02, w * 0.16, h * 0.94), fill=shade(cover, 0.7))
    s.rounded((w * 0.24, h * 0.1, w * 0.8, h * 0.3), 6, fill=GOLD, outline=GOLD_DARK, width=2)
    s.text((w * 0.52, h * 0.2), "Our Stage", h * 0.08, INK, face="serif")
    draw_figure(s, (w * 0.2, h * 0.36, w * 0.5, h * 0.88), ODDMAN, "wave", "grin")
    draw_figure(s, (w * 0.48, h * 0.36, w * 0.78, h * 0.88), NOAH, "cheer", "happy")
    return s.finish()


def news_page(w, h):
    """A megaphone calling out news, for the page the game's makers post on."""
    s = Sketch(w, h)
    s.circle((w / 2, h / 2), min(w, h) / 2 - 3, fill=shade(SKY, 1.6), outline=shade(SKY, 0.6), width=3)
    horn = [(w * 0.22, h * 0.44), (w * 0.62, h * 0.24), (w * 0.62, h * 0.76), (w * 0.22, h * 0.56)]
    s.polygon(horn, fill=SKY, outline=shade(SKY, 0.5), width=3)
    s.rounded((w * 0.16, h * 0.42, w * 0.26, h * 0.58), 4, fill=shade(SKY, 0.6))
    s.rounded((w * 0.3, h * 0.56, w * 0.38, h * 0.74), 4, fill=shade(SKY, 0.6))
    for k, (dy, length) in enumerate(((-0.16, 0.12), (0, 0.14), (0.16, 0.12))):
        y = h * (0.5 + dy)
        s.line([(w * 0.68, y + dy * h * 0.3), (w * (0.68 + length), y + dy * h * 0.9)], shade(SKY, 0.5), 4)
    return s.finish()


PICTURES = {
    "layoutdata/dialog/promo_stickers.png": ((150, 150), stickers),
    "layoutdata/dialog/promo_app.png": ((140, 140), other_game),
    "layoutdata/dialog/promo_book.png": ((130, 150), story_book),
    "layoutdata/dialog/promo_news.png": ((140, 140), news_page),
    "layoutdata/dialog/btn_stickers.png": ((220, 80), drawing(button, "Stickers", GREEN)),
    "layoutdata/dialog/btn_theme.png": ((220, 80), drawing(button, "Theme", TEAL)),
    "layoutdata/dialog/btn_store_page.png": ((220, 80), drawing(button, "Store page", BLUE)),
    "layoutdata/dialog/btn_book_page.png": ((220, 80), drawing(button, "Book page", BLUE)),
    "layoutdata/dialog/btn_follow.png": ((220, 80), drawing(button, "Follow", SKY)),
}


def make(pack):
    pack.pictures(PICTURES)
