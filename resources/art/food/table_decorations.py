"""What lies along the edges of the table: each theme's decorations, and the everyday things that they replace.

Every screen shows the bunting and the two corners that have no button. A 16:9 screen adds the inner column of each
side, and a 20:9 screen the outer column too. The bottom strip is for 4:3: it hangs from an anchor above the screen, and
so slides out of sight as the screen gets lower.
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
    return stripes(colour, 22, 56, 40, 480)


def printed(mark):
    return lambda colour: "".join(at(x + row % 2 * 35, row * 62, fill(mark, colour)) for row in range(-4, 5) for x in range(-350, 351, 70))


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

CORNER, SIDE, BUNTING, STRIP = (520, 420), (340, 720), (2700, 110), (1200, 190)
DENSITY = .75


def faded(*parts):
    """Markup washed towards cream, so that it is not taken for something to pick up."""
    channels = "".join(f'<feFunc{name} type="linear" slope=".6" intercept="{cream * .4:.3f}"/>' for name, cream in zip("RGB", (.97, .91, .85)))
    return ('<filter id="faded" color-interpolation-filters="sRGB">'
            f'<feComponentTransfer>{channels}</feComponentTransfer></filter><g filter="url(#faded)">{at(0, 0, *parts)}</g>')


def corner(napkin, things, direction):
    """A napkin pushed across a corner, under three things. `direction` is 1 at the top right and -1 at the bottom left."""
    places = ((120, -66, 8, 1.45), (-62, -120, -14, 1.05), (178, 96, 14, 1))
    return at(direction * 190, direction * -180, napkin, turn=24) \
        + lift([at(direction * x, direction * y, draw(), turn=turn, scale=scale) for draw, (x, y, turn, scale) in zip(things, places)])


def napkin(ground, pattern, ink):
    shape = box(0, 0, 700, 500, 26)
    hem = f'<g stroke-dasharray="16 14">{line(box(0, 0, 664, 464, 16), darker(ink, .18), 4, .7)}</g>'
    return lift(fill(shape, ground)) + clip(shape, pattern(ink)) + hem + line(shape, darker(ink, .18), 5)


def confetti(places, colours):
    return [at(x, y, outlined(star(0, 0, 17) if i % 2 else circle(0, 0, 9), colours[i % 3], 2.5, darker(colours[i % 3], .25)), turn=x + y)
            for i, (x, y) in enumerate(places)]


def side(things, crumbs, direction):
    """Two columns of loose things. `direction` is 1 on the right of the table and -1 on its left."""
    places = ((-84, -110, -10, 1.1), (-78, 130, 12, 1.1), (68, 10, 12, 1), (64, 236, -16, .85))
    return at(0, 0, crumbs, scale=(direction, direction)) \
        + lift([at(direction * x, direction * y, draw(), turn=turn, scale=scale) for draw, (x, y, turn, scale) in zip(things, places)])


def bunting(colours):
    def sag(x):
        return -62 + 44 * abs(math.sin(x / 540 * math.pi))
    cord = line(smooth([(x, sag(x)) for x in range(-1350, 1351, 30)], closed=False), "#A9835E", 4)
    flags = [outlined(polygon([(x - 35, sag(x - 35)), (x + 35, sag(x + 35)), (x, sag(x) + 66)], 5), colours[i % 3], 3, darker(colours[i % 3], .25))
             + dots(WHITE, 7, (x, sag(x) + 20), opacity=.7) for i, x in enumerate(range(-1305, 1306, 90))]
    return lift(cord, flags)


def strewn(things):
    return lift([at(x, 12 * (-1) ** i, draw(), turn=16 * (-1) ** i, scale=.9) for i, (draw, x) in enumerate(zip(things, range(-440, 441, 220)))])


SIDE_CRUMBS = ((-110, 10), (-40, -230), (-120, 260), (70, -130), (96, 130), (-30, 30))
STRIP_CRUMBS = tuple((x, 34 * (-1) ** i) for i, x in enumerate(range(-550, 551, 220)))


def lay(folder, cloth, things, crumbs):
    picture(f"{folder}/top-right", CORNER, faded(corner(cloth, things[0:3], 1)), density=DENSITY)
    picture(f"{folder}/bottom-left", CORNER, faded(corner(cloth, things[3:6], -1)), density=DENSITY)
    picture(f"{folder}/left", SIDE, faded(side(things[6:8] + things[1:3], crumbs(SIDE_CRUMBS), -1)), density=DENSITY)
    picture(f"{folder}/right", SIDE, faded(side(things[8:10] + things[4:6], crumbs(SIDE_CRUMBS), 1)), density=DENSITY)
    picture(f"{folder}/bottom", STRIP, faded(crumbs(STRIP_CRUMBS), strewn(things[6:] + things[1:2])), density=DENSITY)


for theme, (ground, pattern, ink, colours, things) in enumerate(TABLES):
    folder = f"Themes/{theme}/DecorationsOnTable"
    lay(folder, napkin(ground, pattern, ink), things, lambda places: lift(confetti(places, colours)))
    picture(f"{folder}/top", BUNTING, bunting(colours), density=DENSITY)


def spilt_flour(places):
    return [blur(7, fill(blob(x, y, 26, .35, seed=x), WHITE, .55)) + dots(WHITE, 3, *[(x + a, y + b) for a, b, _ in scatter(9, 40, x, 12)], opacity=.85)
            for x, y in places]


def ears_of_wheat():
    grains = [both_sides(at(2, y, outlined(droplet(0, -12, 7), "#F7C860", 2.5), turn=34)) for y in (8, -8, -24)]
    ear = [tube("M0 62V-30", "#E8B850", 3, 2), outlined(droplet(0, -46, 7), "#F7C860", 2.5), grains[::-1]]
    return "".join(at(0, 30, at(0, -30, ear), turn=turn) for turn in (-30, 30, 0)) + small(box(0, 32, 24, 11, 5), "#EE6A58")


lay("Kitchen/Everyday", napkin("#FFF8EC", checks, "#F2705F"),
    (shrunk(pantry.oil_bottle, .62), garden.basil, garden.cherry_tomatoes, classic.cheese_wedge, garden.olives, garden.mushroom,
     ears_of_wheat, garden.pepper_ring, classic.bow_pasta, ears_of_wheat), spilt_flour)
