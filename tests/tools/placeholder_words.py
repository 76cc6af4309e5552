#!/usr/bin/python3
"""The words the placeholder generator draws into pictures the player reads,
taken as they are drawn (every word goes through Sketch.text): the wheel's
help says how long its boost lasts, the credits name who made what in words
a player reads, not paths of the repository, the flower's help says that its
guests are swiped up, and the wheel's balloon keeps its words off its edges.

    /usr/bin/python3 tests/tools/placeholder_words.py

Exits 77 (skipped) where Pillow or the DejaVu fonts are missing."""

import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "placeholders")
sys.path.insert(0, TOOLS)

try:
    import draw
    import scene_art
    draw.font(12)
except (ImportError, OSError) as missing:
    print("SKIPPED: the placeholder generator cannot run here (%s)" % missing)
    sys.exit(77)

# The game counts the wheel's boost in seconds ("roulette_sec", 90 of them)
# and writes the number into the gap of the help's last line.
BOOST_UNIT = "seconds"
# A word with a slash between letters, or a folder of this repository.
PATH_LIKE = re.compile(r"\w/\w|\btools\b|\bplaceholders\b|\.py\b")


def drawn_words(draw_picture, *args):
    """Every text drawn while `draw_picture` makes its picture, in order."""
    words = []
    original = draw.Sketch.text

    def recording(self, centre, text, *rest, **options):
        words.append(text)
        return original(self, centre, text, *rest, **options)

    draw.Sketch.text = recording
    try:
        draw_picture(*args)
    finally:
        draw.Sketch.text = original
    return words


def picture_words(name):
    """Every text drawn into the picture of the pack whose path ends with `name`."""
    (size, draw_picture), = [entry for path, entry in scene_art.PICTURES.items() if path.endswith(name)]
    return drawn_words(draw_picture, *size)


class WheelHelpTest(unittest.TestCase):
    def test_the_boost_is_told_in_seconds(self):
        words = " ".join(picture_words("dialog_roulette_help_bg.png")).lower()
        self.assertIn("boost lasts", words)
        self.assertIn(BOOST_UNIT, words)
        self.assertNotIn("minute", words)


class FlowerHelpTest(unittest.TestCase):
    # Nothing else tells the player how flower guests are collected: a tap on
    # them does nothing.
    def test_guests_are_told_to_be_swiped_up(self):
        words = " ".join(picture_words("flower/flower_help.png")).lower()
        self.assertIn("swipe", words)
        self.assertRegex(words, r"\bup\b")


def luma(pixel):
    r, g, b, _ = pixel
    return (r * 299 + g * 587 + b * 114) // 1000


class WheelBalloonTest(unittest.TestCase):
    def test_the_words_keep_off_the_balloons_edges(self):
        w, h = 220, 100
        written = scene_art.balloon(w, h).load()
        blank = scene_art.balloon(w, h, words="").load()
        ink = [x for y in range(h) for x in range(w) if abs(luma(written[x, y]) - luma(blank[x, y])) > 40]
        self.assertTrue(ink, "the balloon carries words")
        # The bubble spans x 2 to w - 2; its words keep 12 px from either side.
        self.assertGreaterEqual(min(ink), 2 + 12)
        self.assertLessEqual(max(ink), w - 2 - 12)


class CreditsTest(unittest.TestCase):
    def test_credits_name_no_repository_path(self):
        words = picture_words("credit_text.png")
        self.assertTrue(any("art" in line.lower() for line in words), words)
        for line in words:
            self.assertIsNone(PATH_LIKE.search(line), line)


if __name__ == "__main__":
    unittest.main()
