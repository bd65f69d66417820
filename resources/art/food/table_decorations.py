"""What lies along the edges of each theme's table.

A 4:3 screen shows the top and bottom strips, a 16:9 screen the inner column of each side, and a 20:9 screen the outer
column too. The corners stay free for the buttons.
"""
import math

from kit import *

from food import pantry, produce
from food.shapes import *
from food.toppings import american, christmas, classic, crazy, garden, halloween, kawaii, pirate, sweet, unicorn


def sweet_jar():
    shape = "M-28-40H28C58-30 56 60 30 60H-30C-56 60-58-30-28-40Z"
    colours = ("#FF6F91", "#FFD93B", "#5CC8F5", "#7FDB5A", "#B084F5")
    drops = "".join(ball(x, y + 22, 12, colours[i % 5], 2.5) for i, (x, y, _) in enumerate(scatter(14, 38, 3, 17)))
    return pantry.glass(shape, drops) + ball(0, -56, 9, "#FF8FBF", 3) + small(box(0, -42, 68, 18, 8), "#FF8FBF")


def candle(colour="#F3E3FF"):
    wax = small("M-18-18H18V44H-18Z", colour, fill("M-18-18H18V0q-6 10-10-2q-6 26-14 0q-6 8-12 0Z", WHITE, .7))
    return small(ellipse(0, 46, 44, 15), "#FFCB33") + wax + outlined(droplet(0, -36, 13), "#FFB02E", 3) + fill(droplet(0, -33, 6), "#FFF3B0")


def red_candle():
    return candle("#F0605A")


def balloon(colour="#FF6F91"):
    return line("M0 30q-14 14 0 22t-4 18", "#9A8478", 3) + outlined("M0 22L9 36H-9Z", colour, 3) + small(ellipse(0, -18, 38, 45), colour, glint(0, -20, 27, 6))


def party_blower():
    return at(0, 0, tube("M-56 24H22C62 24 62-34 22-34C-4-34-2 0 22-6", "#FFD93B", 15, 3.5), line("M-26 18v12M-6 18v12M14 18v12", "#F0533F", 6), small(box(-50, 24, 28, 20, 5), "#4FB4F5"), turn=-15)


def hand_mirror():
    return at(0, 0, tube("M0 10V62", unicorn.LILAC, 12, 3.5), small(scalloped(0, -20, 38, 11), unicorn.LILAC), outlined(circle(0, -20, 28), "#DFF5FF", 3), shine("M-14-18L2-34M-8-6L14-28", 4, 1), turn=24)


def treasure_map():
    sheet = polygon([(-58, -44), (-14, -38), (20, -48), (58, -40), (52, 0), (60, 44), (10, 38), (-24, 48), (-58, 40), (-52, -4)], 4)
    trail = dots("#9A5A2E", 3, (-40, 24), (-32, 12), (-22, 4), (-10, 8), (0, 16), (12, 14), (20, 2))
    return at(0, 0, small(sheet, "#FBE6B0", fill(blob(0, 0, 38, .22, 8, 2), "#B9DE86") + trail + line("M20-26L38-8M38-26L20-8", "#E8393F", 6)), turn=-10)


def spyglass():
    return at(0, 0, small(box(-42, 0, 40, 20, 4), pirate.GOLD), small(box(-8, 0, 44, 29, 4), pirate.WOOD), small(box(32, 0, 46, 38, 5), pirate.NAVY), small(box(56, 0, 14, 46, 6), pirate.GOLD), turn=-40)


def teacup():
    return small(ellipse(0, 42, 58, 14), "#BFE6FF") + tube("M38-10C72-16 66 28 30 24", kawaii.PINK, 7, 3.5) + small("M-46-24H46C46 62-46 62-46-24Z", "#FFD0E3") \
        + outlined(ellipse(0, -24, 46, 12), "#A5D67A", 4, edge("#FFD0E3")) + face(0, 6, .85)


def squeeze_bottle(colour=american.RED):
    return small(polygon([(-9, -36), (0, -68), (9, -36)], 3), colour) + small(box(0, 18, 54, 92, 16), colour, fill(box(0, 22, 60, 34), "#FFF6E0") + fill(star(0, 23, 13), colour)) + small(box(0, -32, 38, 16, 5), lighter(colour, .2))


def mustard_bottle():
    return squeeze_bottle("#F7C51E")


def shrunk(draw, scale):
    return lambda: at(0, 0, draw(), scale=scale)


def checks(colour):
    return at(0, 0, stripes(colour, 26, 60, 0, 420), opacity=.5) + at(0, 0, stripes(colour, 26, 60, 90, 420), opacity=.5)


def candy_stripes(colour):
    return stripes(colour, 22, 56, 40, 420)


def printed(mark):
    return lambda colour: "".join(at(x + row % 2 * 35, row * 62, fill(mark, colour)) for row in range(-5, 6) for x in range(-210, 211, 70))


POLKA_DOTS, STARS, HEARTS = printed(circle(0, 0, 11)), printed(star(0, 0, 16)), printed(heart(0, 0, 14))

# By theme number: the napkins' ground, pattern and its colour, the colours of the bunting, and ten things.
TABLES = (
    ("#FFF3F6", candy_stripes, "#FFC4DA", ("#FF9EC4", "#9BE8C4", "#FFE488"),
     (sweet_jar, sweet.lollipop, sweet.peppermint, sweet.cupcake, sweet.pink_doughnut, sweet.toffee, sweet.cookie, sweet.heart_sweet, sweet.ice_cream, sweet.jam_biscuit)),
    ("#FFF8EC", checks, "#8CC97A", ("#6FBF5F", "#FFF8EC", "#EE6A58"),
     (shrunk(pantry.oil_bottle, .62), garden.basil, shrunk(produce.garlic, .38), classic.cheese_wedge, garden.cherry_tomatoes, garden.mushroom, garden.olives, classic.bow_pasta, garden.chili, garden.bell_pepper)),
    ("#FFF6B8", POLKA_DOTS, "#7FD9CF", ("#B892F5", "#FFD93B", "#5FD0C4"),
     (party_blower, crazy.glasses, crazy.rubber_duck, balloon, crazy.party_hat, crazy.bow_tie, crazy.sock, crazy.moustache, crazy.gummy_worm, crazy.googly_eye)),
    ("#D5EDA8", STARS, "#B2D678", ("#FF9F3D", "#6F589E", "#9BD65A"),
     (candle, halloween.grinning_lantern, halloween.cobweb, halloween.potion, halloween.ghost, halloween.bat, halloween.witch_hat, halloween.striped_spider, halloween.bone, halloween.winking_lantern)),
    ("#E9DDFF", STARS, "#FFFFFF", ("#FFA8D2", "#9BDBFA", "#C9ABFA"),
     (hand_mirror, unicorn.wand, unicorn.diamond, unicorn.crown, unicorn.rainbow, unicorn.butterfly, unicorn.violet, unicorn.sparkles, unicorn.heart_gem, unicorn.daisy)),
    ("#D9EEFA", POLKA_DOTS, "#FFFFFF", ("#E8554F", "#4FB06A", "#FFF3DC"),
     (red_candle, christmas.holly, christmas.round_bauble, christmas.present, christmas.candy_cane, christmas.fern_flake, christmas.gingerbread_man, christmas.bell, christmas.star_flake, christmas.drop_bauble)),
    ("#F3F6FA", candy_stripes, "#8FB5E0", ("#5A6090", "#E8655A", "#FFF3DC"),
     (treasure_map, pirate.coin, pirate.starfish, spyglass, pirate.chest, pirate.scallop, pirate.anchor, pirate.key, pirate.conch, pirate.pirate_hat)),
    ("#FFE6F0", HEARTS, "#FFB8D4", ("#FFB0CF", "#FFF0A8", "#A8E8D2"),
     (teacup, kawaii.blossom, kawaii.macaron, kawaii.cake_slice, kawaii.hair_bow, kawaii.happy_heart, kawaii.rice_ball, kawaii.chick, kawaii.pudding, kawaii.bunny)),
    ("#FFF8EC", checks, "#F2908A", ("#E8605A", "#FFFFFF", "#5F87D9"),
     (squeeze_bottle, american.baseball, american.popcorn, mustard_bottle, american.cowboy_hat, american.striped_star, american.milkshake, american.sheriff_star, american.football, american.pretzel)),
)

SIDE, STRIP = (340, 660), (1500, 130)


def side(napkin, things, direction):
    """A napkin under five things. `direction` is 1 on the right of the table and -1 on its left."""
    places = ((-78, -150, -8, 1.12), (-78, 130, 10, 1.12), (76, -10, 12, 1), (78, -220, -14, .8), (78, 210, -16, .8))
    return at(direction * 50, 0, napkin, turn=direction * 4) \
        + lift([at(direction * x, y, draw(), turn=turn, scale=scale) for draw, (x, y, turn, scale) in zip(things, places)])


def bunting(colours):
    def sag(x):
        return -52 + 34 * math.cos(x / 700 * math.pi * 1.5) ** 2
    cord = line(smooth([(x, sag(x)) for x in range(-700, 701, 35)], closed=False), "#A9835E", 4)
    flags = [outlined(polygon([(x - 34, sag(x - 34)), (x + 34, sag(x + 34)), (x, sag(x) + 66)], 5), colours[i % 3], 3, darker(colours[i % 3], .25))
             for i, x in enumerate(range(-651, 652, 93))]
    return lift(cord, flags)


def strewn(things, colours):
    confetti = [fill(circle(x, 26 * (-1) ** i, 7), colours[i % 3]) for i, x in enumerate(range(-660, 661, 110)) if i % 2 == 0]
    return lift(confetti, [at(x, 8 * (-1) ** i, draw(), turn=16 * (-1) ** i, scale=.66) for i, (draw, x) in enumerate(zip(things, range(-550, 551, 220)))])


for theme, (ground, pattern, ink, colours, things) in enumerate(TABLES):
    shape = box(0, 0, 340, 540, 20)
    napkin = lift(fill(shape, ground)) + clip(shape, pattern(ink)) + line(shape, darker(ink, .18), 4)
    folder = f"Themes/{theme}/DecorationsOnTable"
    picture(f"{folder}/left", SIDE, side(napkin, things[0:3] + things[6:8], -1))
    picture(f"{folder}/right", SIDE, side(napkin, things[3:6] + things[8:10], 1))
    picture(f"{folder}/top", STRIP, bunting(colours))
    picture(f"{folder}/bottom", STRIP, strewn(things[4:], colours))
