"""Placeholder assets of the picture books (Prologue, Epilogue, Recollection):
a full-screen picture per page, a sprite sheet per book holding its text
pictures and its skip button (each frame in a place of its own on the sheet's
page, named on it), and the book's layout file, all from one table so that the
layouts always name what the sheets hold.

Run: python3 tools/placeholders/make_picturebook_placeholders.py [ASSETS_DIR]
"""

import json
import os
import plistlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_placeholders import CORNER, edge_for, ink_for, named_picture  # noqa: E402
from picture import Picture  # noqa: E402

WIDTH, HEIGHT = 640, 1136
TEXT_SIZE = (520, 96)
SKIP_SIZE = (160, 64)
SHEET_COLUMNS = 2
SHEET_GAP = 4

# book: (layout, sheet, page pictures folder, text pictures per page, page colours)
BOOKS = {
    "prologue": ("layoutdata/Prologue.json", "layoutdata/story/prologue.plist", "layoutdata/story/pages",
                 [2, 5, 3, 2, 2, 1], (206, 196, 168, 255)),
    "epilogue": ("layoutdata/Epilogue.json", "layoutdata/story/epilogue.plist", "layoutdata/story/pages",
                 [0, 0, 1, 2, 1, 4, 1], (176, 204, 190, 255)),
    "recollection": ("layoutdata/Recollection.json", "layoutdata/common/recollection.plist",
                     "layoutdata/story/pages", [3, 3, 6, 3, 4, 4, 2, 4, 3, 4, 3, 2, 0, 5, 0],
                     (190, 182, 214, 255)),
}
TEXT_COLOUR = (248, 244, 232, 255)
SKIP_COLOUR = (122, 176, 168, 255)


def page_colour(base, n):
    """Neighbouring pages in visibly different shades."""
    r, g, b, a = base
    step = (n % 5) * 10 - 20
    return (max(0, min(255, r + step)), max(0, min(255, g - step // 2)), max(0, min(255, b + step // 2)), a)


def text_frame(book, page, text):
    return "%s_text_%02d_%02d.png" % (book, page, text)


def skip_frame(book):
    return "%s_skip.png" % book


def page_file(folder, book, page):
    return "%s/%s_%02d.png" % (folder, book, page)


def write_sheet(assets, plist_path, entries):
    """Every frame at its own place on one page, in a grid of two columns."""
    cell_w = max(w for _, (w, _h), _ in entries) + SHEET_GAP
    cell_h = max(h for _, (_w, h), _ in entries) + SHEET_GAP
    rows = (len(entries) + SHEET_COLUMNS - 1) // SHEET_COLUMNS
    page = Picture(cell_w * SHEET_COLUMNS, cell_h * rows, (0, 0, 0, 0))
    frames = {}
    for n, (name, (w, h), colour) in enumerate(entries):
        x, y = (n % SHEET_COLUMNS) * cell_w, (n // SHEET_COLUMNS) * cell_h
        page.fill(x, y, w, h, colour)
        page.outline(x, y, w, h, edge_for(colour), 2)
        page.label(name[:-4], (x + 6, y + 4, w - 12, h - 8), ink_for(colour), max_scale=3)
        frames[name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h),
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


def text_widget(book, page, text):
    # Texts stack down from the top of the page, one row per text.
    return {
        "type": "ImageView",
        "name": "imgText%02d" % text,
        "tag": -1,
        "position": [WIDTH // 2, HEIGHT - 120 - text * (TEXT_SIZE[1] + 24)],
        "anchor": [0.5, 0.5],
        "image": text_frame(book, page, text),
        "imageType": "plist",
        "visible": False,
    }


def layout(book, folder, texts):
    pages = [{
        "type": "ImageView",
        "name": "img%02d" % page,
        "tag": -1,
        "position": [WIDTH // 2, HEIGHT // 2],
        "anchor": [0.5, 0.5],
        "size": [WIDTH, HEIGHT],
        "image": page_file(folder, book, page),
        "imageType": "file",
        "visible": page == 0,
        "children": [text_widget(book, page, text) for text in range(count)],
    } for page, count in enumerate(texts)]
    skip = {
        "type": "Button",
        "name": "btnSkip",
        "tag": -1,
        "position": [WIDTH - 20 - SKIP_SIZE[0] // 2, HEIGHT - 20 - SKIP_SIZE[1] // 2],
        "anchor": [0.5, 0.5],
        "z": 10,
        "image": skip_frame(book),
        "imageType": "plist",
        "visible": False,
    }
    return {
        "type": "Layout",
        "name": book + "Book",
        "tag": -1,
        "size": [WIDTH, HEIGHT],
        "children": pages + [skip],
    }


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for book, (layout_path, sheet, folder, texts, colour) in BOOKS.items():
        os.makedirs(os.path.join(assets, folder), exist_ok=True)
        for page in range(len(texts)):
            picture = named_picture(WIDTH, HEIGHT, page_colour(colour, page), "%s page %d" % (book, page),
                                    place=CORNER)
            picture.save_png(os.path.join(assets, page_file(folder, book, page)))
        entries = [(text_frame(book, page, text), TEXT_SIZE, TEXT_COLOUR)
                   for page, count in enumerate(texts) for text in range(count)]
        entries.append((skip_frame(book), SKIP_SIZE, SKIP_COLOUR))
        write_sheet(assets, sheet, entries)
        with open(os.path.join(assets, layout_path), "w") as out:
            json.dump(layout(book, folder, texts), out, indent=2)
            out.write("\n")


if __name__ == "__main__":
    main()
