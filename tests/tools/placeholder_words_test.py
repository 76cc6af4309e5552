#!/usr/bin/python3
"""The words that the placeholder pictures carry: where a picture is the only
place a dialog's text lives, it must say what the player needs and stay clear
of the edges of what it is written on. Run with Debian's python3 (Pillow)."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "placeholders"))

import scene_art  # noqa: E402


def luma(pixel):
    r, g, b, _ = pixel
    return (r * 299 + g * 587 + b * 114) // 1000


class PlaceholderWords(unittest.TestCase):
    def test_flower_help_tells_that_guests_are_swiped_up(self):
        words = scene_art.FLOWER_HELP_WORDS.lower()
        self.assertIn("swipe", words)
        self.assertIn(" up", words)

    def test_the_wheel_balloon_keeps_its_words_off_its_edges(self):
        w, h = 220, 100
        written = scene_art.balloon(w, h).load()
        blank = scene_art.balloon(w, h, words="").load()
        ink = [x for y in range(h) for x in range(w) if abs(luma(written[x, y]) - luma(blank[x, y])) > 40]
        self.assertTrue(ink, "the balloon carries words")
        # The bubble spans x 2 to w - 2; its words keep 12 px from either side.
        self.assertGreaterEqual(min(ink), 2 + 12)
        self.assertLessEqual(max(ink), w - 2 - 12)


if __name__ == "__main__":
    unittest.main()
