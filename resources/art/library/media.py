"""What the catalogue's addresses lead to: four pictures a game, the sections' icons and the trailers."""
from library.games import *
from library.skills import compass, palette

FOLDER = "media/library"
TRAILERS, TRAILER_FRAMES = ("rocket", "divers", "train"), 90


def word(letters, y, size, colour):
    return [lettering(letters, 0, y + size * .05, size, edge(colour), edge(colour), size * .34), lettering(letters, 0, y, size, WHITE, WHITE, size * .27),
            lettering(letters, 0, y, size, colour, colour, size * .055)]


def cover(game, t=0):
    first, second = game.name.split()
    size = min(112, 700 / max(len(first), len(second)))
    title = at(-235, -70, word(first, -8, size, game.colour), word(second, size * .98, size, game.colour), turn=-5 + 1.5 * wave(t), scale=1 + .025 * wave(t, 4))
    return [game.backdrop(t), at(205, 8, game.hero(t), scale=1.08), title]


def tile(game):
    """The name is small, for the grown-ups; a child goes by the hero."""
    return [at(0, 0, game.backdrop(), scale=.8), at(0, -32, game.hero(), scale=.84), word(game.name, 184, 56, game.colour)]


def portrait(game, scale):
    return [at(0, 0, game.backdrop(), scale=.8), at(0, 4, game.hero(), scale=scale)]


for game in GAMES:
    picture_file(f"{FOLDER}/{game.slug}_cover", (960, 540), cover(game))
    picture_file(f"{FOLDER}/{game.slug}_regular", (560, 420), tile(game))
    picture_file(f"{FOLDER}/{game.slug}_round", (400, 400), clip(circle(0, 0, 199), portrait(game, .84)))
    picture_file(f"{FOLDER}/{game.slug}_icon", (400, 400), clip(box(0, 0, 400, 400, 86), portrait(game, .9)), density=.8)
    if game.slug in TRAILERS:
        frames = [at(0, 0, cover(game, frame / TRAILER_FRAMES), scale=.8) for frame in range(TRAILER_FRAMES)]
        video(f"trailers/{game.slug}", (768, 432), frames, sound="Trailer")


def cup():
    return [both_sides(tube("M30-36H52Q56 4 22 8", GOLD, 7, 4)), plump(box(0, 32, 16, 30), GOLD, 3, 4), plump(box(0, 50, 64, 18, 7), WOOD, 3, 4),
            plump("M-36-52H36C40 0 22 22 0 22C-22 22-40 0-36-52Z", GOLD, 7, 4), fill(star(0, -20, 17), WHITE)]


def paw():
    toes = [at(*polar(46, a, 0, 12), plump(ellipse(0, 0, 13, 18), WOOD, 4, 4), turn=a * .6) for a in (-66, -22, 22, 66)]
    return [toes, plump("M0-2C20-2 44 34 32 48C22 58 10 48 0 48C-10 48-22 58-32 48C-44 34-20-2 0-2Z", WOOD, 6, 4)]


for name, sign in dict(heart=kawaii.happy_heart(), cup=cup(), star=unicorn.smiling_star(), compass=compass(), brush=palette(), paw=paw()).items():
    picture_file(f"{FOLDER}/section_{name}", (140, 140), sign, density=.65)
