"""The stories: the story stage, its text box and name plates, the cast (one
sheet and one armature export per cast member, a face per movement), the
three picture books (a picture per page, a text picture per line, a skip
button) and the ending picture."""

from draw import Sketch, shade
from figures import GUEST, NOAH, ODDMAN, class_look, draw_figure
from pack import armature, drawing, movement
from panels import BROWN, CURTAIN, WOOD, button, curtain_folds, panel, plate, scene_picture, text_card

WIDTH, HEIGHT = 640, 1136

# Speakers of the settings' name_list: frame name -> name on the plate.
NAME_PLATES = [("name_plate_01.png", "Jack"), ("name_plate_02.png", "Jasmin"), ("name_plate_03.png", "Belie"),
               ("name_plate_04.png", "Rebecca")]
# cast armature, its sheet number (11 and 12 swap, as the game loads them), its look
CAST = [("Jack", 1), ("Jasmin", 2), ("Belie", 3), ("Rebecca", 4), ("Aru", 5), ("An", 6), ("Oscar", 7), ("Mash", 8),
        ("Daigo", 9), ("Rovelty", 10), ("Oddman", 12), ("Noah", 11)]
CAST_LOOKS = {"Oddman": ODDMAN, "Noah": NOAH}
FACES = {1: "smile", 2: "surprised", 3: "happy"}
FIGURE_SIZE = (240, 400)

PROLOGUE = [
    ["In a quiet town stood a little stage.", "Nobody came to watch any more."],
    ["One evening a girl named Noah found it.", "She dusted the boards and lit a lamp.",
     "\"A stage needs a show,\" she said.", "A man in a tall hat stepped out.", "\"And a show needs applause!\""],
    ["Oddman was the stage's old manager.", "He had waited years for a clap.", "Noah clapped once. The lamp glowed."],
    ["\"Every clap wakes the stage,\" he said.", "\"With enough applause, troupes will come.\""],
    ["So Noah tapped, and tapped, and tapped.", "Far away, the Lantern Jugglers heard it."],
    ["The show was about to begin."],
]
EPILOGUE = [
    [], [],
    ["All ten troupes have played here."],
    ["The flower opened its petals at last.", "Its light reached every corner of town."],
    ["People came from far and wide."],
    ["\"Look how full the seats are!\"", "Oddman tipped his tall hat.", "\"This stage will never be quiet again.\"",
     "And the applause went on and on."],
    ["The end... and a new beginning."],
]
# Each troupe's memory: who they were, what they did, how it ended.
TROUPE_MEMORIES = [
    ("Lantern Jugglers", "Their lanterns flew higher every night.", "Not one ever fell.", "The square glowed gold."),
    ("Moss Minstrels", "They played soft songs of the forest.", "Even the birds stopped to listen.",
     "The stage smelled of rain."),
    ("Puddle Dancers", "They danced until the boards splashed.", "The front row got wet and laughed.",
     "Rainbows hung in the air."),
    ("Acorn Acrobats", "They stacked themselves ten high.", "The crowd held its breath.",
     "Then they all bowed at once."),
    ("Cloud Puppeteers", "Their puppets floated over the seats.", "Children reached up to touch them.",
     "Nobody wanted the show to end."),
    ("Ember Fiddlers", "Their bows threw little sparks.", "Feet tapped all over the square.",
     "The night felt warm for hours."),
    ("Pebble Choir", "They sang low, steady and strong.", "The stage hummed along with them.",
     "Every pebble knew its note."),
    ("Starlight Mimes", "They spoke without a single word.", "Yet everyone understood.", "The stars seemed closer."),
    ("Thistle Tumblers", "They rolled and flipped like the wind.", "Nobody could count the somersaults.",
     "They landed right on the beat."),
    ("Moonbeam Chorus", "They sang the moon into the sky.", "Silver light filled the stage.", "It was the last song."),
]


def recollection_lines():
    lines = []
    for name, *memory in TROUPE_MEMORIES:
        lines += ["Do you remember the %s?" % name] + memory
    lines += ["Noah kept every memory close.", "Oddman kept every ticket.", "Each clap was a small thank-you.",
              "The stage remembers them all.", "Tonight it sings their song again.", "Thank you, everyone."]
    return lines


def split(lines, counts):
    pages, start = [], 0
    for count in counts:
        pages.append(lines[start:start + count])
        start += count
    return pages


# book: (sheet, text per line of each page, page colours, who is on each page)
BOOKS = {
    "prologue": ("layoutdata/story/prologue.plist", PROLOGUE, ((40, 36, 80), (120, 90, 130)), (90, 70, 60),
                 [[], [(NOAH, "stand", "surprised")], [(NOAH, "wave", "smile"), (ODDMAN, "stand", "smile")],
                  [(ODDMAN, "wave", "grin")], [(NOAH, "cheer", "grin")],
                  [(NOAH, "wave", "happy"), (class_look(1), "cheer", "grin"), (ODDMAN, "bow", "smile")]]),
    "epilogue": ("layoutdata/story/epilogue.plist", EPILOGUE, ((250, 200, 150), (250, 236, 210)), (110, 160, 90),
                 [[(class_look(n), "cheer", "grin") for n in (1, 4, 7)], [(NOAH, "stand", "happy")],
                  [(class_look(n), "wave", "grin") for n in (2, 5, 8, 10)], [(NOAH, "stand", "surprised")],
                  [(GUEST, "wave", "grin"), (GUEST, "cheer", "happy"), (GUEST, "stand", "smile")],
                  [(NOAH, "cheer", "grin"), (ODDMAN, "bow", "happy")],
                  [(NOAH, "wave", "wink"), (ODDMAN, "wave", "grin")]]),
    "recollection": ("layoutdata/common/recollection.plist",
                     split(recollection_lines(), [3, 3, 6, 3, 4, 4, 2, 4, 3, 4, 3, 2, 0, 5, 0]),
                     ((70, 60, 110), (190, 170, 210)), (120, 100, 140),
                     [[(class_look(n), "cheer", "grin"), (class_look(n), "wave", "happy")] for n in range(1, 11)]
                     + [[(NOAH, "stand", "happy")], [(ODDMAN, "bow", "smile")], [],
                        [(NOAH, "wave", "smile"), (ODDMAN, "wave", "smile")], []]),
}
TEXT_SIZE = (520, 96)
SKIP_SIZE = (160, 64)


def page_file(book, page):
    return "layoutdata/story/pages/%s_%02d.png" % (book, page)


def cast_picture(w, h, look, face):
    """A cast member, drawn high in the picture: the story's text box and name
    plate cover the lower half of where the cast stands."""
    s = Sketch(w, h)
    draw_figure(s, (0, -40, w, h - 40), look, "stand", face)
    return s.finish()


def story_stage(w, h):
    """The story's backdrop: the theatre from the front row."""
    s = Sketch(w, h, fill=(70, 52, 90, 255))
    curtain_folds(s, (0, 0, w, h * 0.75), shade(CURTAIN, 0.8), 40)
    s.rect((0, 0, w, 60), fill=shade(CURTAIN, 0.6))
    s.rect((0, h * 0.75, w, h), fill=WOOD)
    s.rect((0, h * 0.75, w, h * 0.75 + 10), fill=shade(WOOD, 0.7))
    for k in range(6):
        x = 50 + k * 108
        s.circle((x, h * 0.75 + 30), 14, fill=(255, 230, 140, 255))
    return s.finish()


def the_end(w, h):
    s = Sketch(w, h, scale=2)
    curtain_folds(s, (0, 0, w, h), CURTAIN, 48)
    s.rect((0, 0, w, 90), fill=shade(CURTAIN, 0.6))
    s.rounded((60, 200, w - 60, 420), 40, fill=(250, 243, 226, 235), outline=BROWN, width=6)
    s.text((w / 2, 310), "The End", 96, BROWN, face="serif")
    s.rect((0, h * 0.8, w, h), fill=WOOD)
    for k, n in enumerate(range(1, 11)):
        x = 40 + k * 62
        draw_figure(s, (x - 30, h * 0.8 - 130, x + 30, h * 0.8 + 10), class_look(n), "bow", "happy")
    return s.finish()


def book_page(w, h, sky, ground, people, seed):
    night = sum(sky[0]) < 400
    return scene_picture(w, h, sky, ground, people, seed, "stars" if night else "sun", stage=seed % 2 == 0)


def make(pack):
    pack.picture("layoutdata/story/scenario_bg.png", story_stage(WIDTH, HEIGHT))
    pack.picture("layoutdata/story/name_frame.png", panel(270, 64, shade(BROWN, 0.8), shade(BROWN, 0.5), radius=20))
    pack.picture("layoutdata/story/text_box.png", panel(600, 300, (250, 243, 226, 255), BROWN, radius=26))
    pack.picture("layoutdata/jpg/end.jpg", the_end(WIDTH, HEIGHT))
    pack.sheet("layoutdata/story/scenario.plist", [
        (frame, (240, 56), drawing(plate, name, (255, 236, 190, 255)))
        for frame, name in NAME_PLATES])

    for name, sheet_number in CAST:
        look = CAST_LOOKS.get(name) or class_look(sheet_number)
        frames = [("chara%02d_face%d.png" % (sheet_number, face), FIGURE_SIZE,
                   drawing(cast_picture, look, expression))
                  for face, expression in FACES.items()]
        pack.sheet("layoutdata/chara%02d.plist" % sheet_number, frames)
        pack.json("layoutdata/%s.ExportJson" % name, armature(name, FIGURE_SIZE, [
            movement(str(face), ["chara%02d_face%d.png" % (sheet_number, face)]) for face in FACES]))

    for book, (sheet, pages, sky, ground, people) in BOOKS.items():
        frames = []
        for page, lines in enumerate(pages):
            ground_colour = shade(tuple(ground) + (255,), 1.0 + 0.04 * (page % 4))
            pack.picture(page_file(book, page), book_page(WIDTH, HEIGHT, sky, ground_colour, people[page], page))
            for k, line in enumerate(lines):
                frames.append(("%s_text_%02d_%02d.png" % (book, page, k), TEXT_SIZE,
                               drawing(text_card, line, (250, 243, 226, 230), max_size=32, face="serif")))
        frames.append(("%s_skip.png" % book, SKIP_SIZE, drawing(button, "Skip", (120, 110, 140, 255))))
        pack.sheet(sheet, frames)
