"""What lies on the cutting board: each ingredient whole, after each cut, and the slice that falls from it."""
import math

from kit import *

from food import produce

SIZE = (560, 370)

# Where the knife comes down, from the right. The cutting templates' ranges end at these offsets.
ROUND_CUTS, LONG_CUTS = (90, 30, -30), (150, 50, -50)

# Name: the whole thing, its outline, the face that a cut bares, the slice and its scale, and the cuts.
CUT_THINGS = {
    "tomato": (produce.tomato, "tomato", produce.tomato_slice, produce.tomato_slice, 1.9, ROUND_CUTS),
    "onion": (produce.onion, "onion", produce.onion_slice, produce.onion_slice, 1.8, ROUND_CUTS),
    "garlic": (produce.garlic, "garlic", produce.garlic_section, produce.garlic_section, 1.55, ROUND_CUTS),
    "cabbage": (produce.cabbage, "cabbage", produce.cabbage_slice, produce.cabbage_slice, 2, ROUND_CUTS),
    "strawberry": (produce.strawberry, "strawberry", produce.strawberry_section, produce.strawberry_slice, 1.6, ROUND_CUTS),
    "beet": (produce.beet, "beet", produce.beet_slice, produce.beet_slice, 1.7, ROUND_CUTS),
    "pumpkin": (produce.pumpkin, "pumpkin", produce.pumpkin_section, produce.pumpkin_slice, 2, LONG_CUTS),
    "chili": (produce.chili, "chili", produce.chili_slice, produce.chili_slice, 1.1, LONG_CUTS),
    "banana": (produce.banana, "banana", produce.banana_slice, produce.banana_slice, 1.2, LONG_CUTS),
    "yam": (produce.yam, "yam", produce.yam_slice, produce.yam_slice, 1.45, LONG_CUTS),
    "purpleyam": (produce.purple_yam, "yam", produce.purple_yam_slice, produce.purple_yam_slice, 1.45, LONG_CUTS),
}


def span(outline, x):
    """The top and the bottom of an outline where the upright line at x crosses it."""
    crossings = [a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
                 for a, b in zip(outline, outline[1:] + outline[:1]) if (a[0] < x) != (b[0] < x)]
    return min(crossings) - 4, max(crossings) + 4


def remainder(whole, outline, section, x):
    top, bottom = span(outline, x)
    scale = (bottom - top) / 2 / 57
    return clip(box(x - 300, 0, 600, 400), whole) + at(x, (top + bottom) / 2, section, scale=(math.sqrt(scale) * .55, scale))


def declare(name, stages, piece):
    for number, stage in enumerate(stages):
        picture(f"Ingredients/{name}/cut-{number}" if number else f"Ingredients/{name}/whole", SIZE, drop(stage))
    picture(f"Ingredients/{name}/slice", (260, 280), lift(piece))


for name, (whole, outline, section, piece, scale, cuts) in CUT_THINGS.items():
    stages = [remainder(whole(), produce.OUTLINES[outline], section(), x) for x in cuts]
    declare(name, [whole()] + stages, at(0, 0, piece(), scale=(scale * .84, scale)))

for name, colour, wrapper in (("chocolate", produce.CHOCOLATE, "#E8483F"), ("whitechocolate", produce.WHITE_CHOCOLATE, "#58B4F0")):
    square = produce.chocolate_piece(colour)
    declare(name, [produce.wrapped_bar(colour, wrapper, columns) for columns in (5, 4, 3, 2)],
            at(-4, -56, square, turn=-7) + at(5, 56, square, turn=11))
