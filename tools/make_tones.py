#!/usr/bin/env python3
"""Writes the placeholder sound files of the sample assets and their table.

Each file is a short sine tone, 8-bit mono PCM WAV at 8 kHz, its pitch chosen
per id so that the tracks can be told apart by ear. The output is the same on
every run, so regenerating leaves the files unchanged.

    python3 tools/make_tones.py [ASSETS_DIR]   (default: assets/ beside tools/)
"""

import math
import os
import sys
import wave

RATE = 8000
FADE_SECONDS = 0.02

# id -> (file name under sounds/, seconds, frequency in Hz)
MUSIC = {
    1: ("bgm01.wav", 2.0, 262.0),
    2: ("bgm02.wav", 2.0, 294.0),
    3: ("bgm03.wav", 2.0, 330.0),
    4: ("bgm04.wav", 2.0, 349.0),
    5: ("bgm05.wav", 2.0, 392.0),
    6: ("bgm06.wav", 2.0, 440.0),
    7: ("bgm07.wav", 2.0, 494.0),
}
EFFECTS = {
    20: ("se20.wav", 0.15, 660.0),
    21: ("se21.wav", 0.12, 880.0),
    22: ("se22.wav", 0.25, 220.0),
    25: ("se25.wav", 1.50, 523.0),
    26: ("se26.wav", 0.08, 1046.0),
    27: ("se27.wav", 1.00, 784.0),
    28: ("se28.wav", 0.30, 587.0),
}


def tone_bytes(seconds, frequency):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * FADE_SECONDS))
    out = bytearray()
    for i in range(count):
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        sample = 0.6 * envelope * math.sin(2.0 * math.pi * frequency * i / RATE)
        out.append(max(0, min(255, int(round(128 + 127 * sample)))))  # 8-bit WAV is unsigned
    return bytes(out)


def write_wav(path, seconds, frequency):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(RATE)
        out.writeframes(tone_bytes(seconds, frequency))


def table_xml(entries):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
    ]
    for sound_id in sorted(entries):
        lines.append("\t<key>%d</key>" % sound_id)
        lines.append("\t<string>sounds/%s</string>" % entries[sound_id][0])
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    folder = os.path.join(assets, "sounds")
    os.makedirs(folder, exist_ok=True)
    entries = dict(MUSIC)
    entries.update(EFFECTS)
    for name, seconds, frequency in entries.values():
        write_wav(os.path.join(folder, name), seconds, frequency)
    with open(os.path.join(assets, "sounds.plist"), "w", encoding="utf-8") as out:
        out.write(table_xml(entries))


if __name__ == "__main__":
    main()
