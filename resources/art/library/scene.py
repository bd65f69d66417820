"""The library scene's own pictures: its top, the frames round the games, the badges and the ranks."""
import itertools

from common.buttons import GREEN as BUTTON_GREEN, TRIANGLE
from library.games import *
from shell.windows import bar

PAGE = "#D9F3F4"
"""The scene's background."""
COLOURS = (RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET, PINK)
RANKS = 15


def part(name, size, body, density=1.25, **options):
    picture(f"OrvikCore/Library/Art/{name}", size, body, density=density, **options)


def clouds():
    """The lower edge of the featured section, which ends in the scene's background."""
    def bank(seed, y, colour):
        chance = random.Random(seed)
        return fill(circles(*((x + chance.uniform(-14, 14), y + chance.uniform(0, 26), chance.uniform(66, 92)) for x in range(-1400, 1401, 112))), colour)

    return [bank(1, 0, "#8FDDDD"), bank(2, 48, PAGE), fill(box(0, 75, 2800, 50), PAGE)]


def bunting():
    def swag(offset):
        flags = [at(x, 60 - x * x / 800, plump(polygon([(-26, 0), (26, 0), (0, 62)], 5), COLOURS[(i + offset) % 7], 5, 3), turn=-x / 7) for i, x in enumerate(range(-210, 211, 70))]
        return [flags, line("M-260-24Q0 144 260-24", CREAM, 5)]

    return [at(520 * i, -70, swag(i * 2)) for i in range(-2, 3)]


def cat():
    return at(-10, -8, splash.sitting(tilt=6), scale=.54)


part("clouds", (2800, 200), clouds(), .7)
part("bunting", (2600, 200), bunting(), .75)
part("frame", (120, 120), fill(box(0, 0, 120, 120, 50), WHITE), border=(54, 54, 54, 54))
part("round_frame", (300, 300), fill(circle(0, 0, 149), WHITE))
part("icon_frame", (280, 286), fill(box(0, 3, 278, 278, 68), "#1B7480", .25) + outlined(box(0, -3, 276, 276, 67), WHITE, 2, "#E6CFA8")
     + fill(box(0, -3, 250, 250, 54), "#E9DFCC"))
part("emblem", (300, 300), at(0, 10, splash.head(happy=True), scale=.7, opacity=.5), .8)
part("cat", (260, 250), cat())
part("play_mark", (110, 110), at(0, -3, round_button(BUTTON_GREEN, TRIANGLE), scale=.44))
for name, pressed in (("button", False), ("button_pressed", True)):
    part(name, (200, 150), at(0, 0, bar(BUTTON_GREEN, pressed), scale=1.53), border=(76, 72, 76, 72))


def badge(name, size, *body):
    picture(f"OrvikCore/Library/Badges/badge_{name}", size, lift(body), density=1.25)


def ribbon(y, colour):
    return plump(box(0, y, 122, 46, 16), colour, 5, 4)


badge("new", (140, 140), plump(star(0, 0, 64, .8, 12, 6), RED, 6, 4))
badge("choice", (140, 160), both_sides(outlined(polygon([(2, 30), (28, 22), (44, 66), (24, 60), (14, 74)], 3), BLUE, 3)),
      plump(circle(0, 8, 38), GOLD, 5, 4), outlined(heart(0, 11, 20), RED, 3), ribbon(-45, VIOLET))
badge("top10", (140, 140), plump(star(0, 18, 52, .66), GOLD, 5, 4), lettering("10", 0, 34, 36, "#B8621A", "#B8621A", 2), ribbon(-33, BLUE))

for rank in range(1, RANKS + 1):
    colour = COLOURS[(rank - 1) % len(COLOURS)]
    digits = [(rank, 0)] if rank < 10 else zip(str(rank), (-56, 44))
    layers = [lettering(digit, x, y, 190, paint, paint, width) for (y, paint, width), (digit, x)
              in itertools.product(((72, WHITE, 44), (71, edge(colour), 25), (68, colour, 13)), digits)]
    picture(f"OrvikCore/Library/Numbers/{rank}", (180, 210), at(0, 0, layers, scale=1 if rank < 10 else .76))
