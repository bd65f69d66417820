"""The Paint category. A wall reaches from the ceiling to the floor and repeats sideways."""
from food.toppings import pirate, sweet, unicorn
from furniture.parts import *
from furniture.swatches import chip, swatch

WIDTH, HEIGHT = 512, 700
DADO = 150
"""Where the panelling begins, below the wall's middle."""


def wall(cell, x, y, width):
    """Declares a wall, and a `cell` (`swatch` or `chip`) of the given square of it.

    What leaves one side enters the other.
    """
    def declare(draw):
        paper, pattern = draw()
        body = (fill(box(0, 0, 3 * WIDTH, HEIGHT + 4), paper)
                + "".join(at(side, 0, pattern) for side in (-WIDTH, WIDTH, 0)))
        picture(f"BackgroundMaker/Walls/{draw.__name__}", (WIDTH, HEIGHT), body, density=.875, alone=True)
        cell(f"wall_{draw.__name__}", body, x, y, width)
        return draw
    return declare


def band(top, bottom, colour, opacity=1):
    return fill(box(0, (top + bottom) / 2, WIDTH + (4 if opacity == 1 else 0), bottom - top), colour, opacity)


def columns(count):
    return [(i + .5) * WIDTH / count - WIDTH / 2 for i in range(count)]


def staggered(count, top, bottom, step, mark):
    """Rows of `mark(column, row)`, every other row shifted by half a place."""
    return "".join(at(x + j % 2 * WIDTH / count / 2, y, mark(i, j))
                   for j, y in enumerate(range(top, bottom, step)) for i, x in enumerate(columns(count)))


def rail(colour, y=DADO):
    return (band(y - 13, y + 15, darker(colour, .25)) + band(y - 10, y + 10, darker(colour, .06))
            + band(y - 10, y + 3, colour))


def wainscot(colour, trim):
    panels = [outlined(box(x, 242, 96, 104, 10), darker(colour, .05), 4, darker(colour, .2)) for x in columns(4)]
    return band(DADO, 352, colour) + "".join(panels) + rail(trim)


def waves(y, height, count, colour):
    step = WIDTH / count / 2
    return fill(f"M-256 {y}" + f"q{step / 2} {-height} {step} 0t{step} 0" * count + "h2V352H-258V" + f"{y}Z", colour)


def courses(w, h, top, bottom, tones, rounding, seed):
    """Bricks or tiles, each of one of `tones`."""
    chance = random.Random(seed)
    gleam = shine(f"M{14 - w / 2} {13 - h / 2}h{w / 5}", 4, .35)
    return staggered(WIDTH // w, top, bottom, h,
                     lambda i, j: fill(box(0, 0, w - 6, h - 6, rounding), chance.choice(tones)) + gleam)


# Pale walls, which the game multiplies by a chip's colour.

@wall(chip, 0, 110, 400)
def panelled():
    panels = [outlined(box(x, 242, 96, 104, 10), "#DADADA", 4, "#C4C4C4") for x in columns(4)]
    return ("#FFFFFF",
            band(DADO, 352, "#E4E4E4") + "".join(panels) + band(DADO - 13, DADO + 15, "#BEBEBE")
            + band(DADO - 10, DADO + 9, "#F4F4F4"))


@wall(chip, 0, 0, 280)
def dotted():
    return "#E6E6E6", staggered(4, -330, 360, 66, lambda i, j: fill(circle(0, 0, 21), WHITE))


@wall(chip, 0, 0, 280)
def striped():
    return "#FFFFFF", "".join(fill(box(x, 0, 56, 704) + box(x + 64, 0, 6, 704), "#E4E4E4") for x in columns(4))


# Walls in their own colours.

@wall(swatch, 0, 0, 280)
def brick():
    return "#F6DEC4", courses(128, 54, -340, 380, ("#EDAA8E", "#E8A084", "#F1B69A", "#EAA590"), 9, 1)


@wall(swatch, -160, -218, 230)
def pizza_paper():
    prints = (at(0, 42, pizza_slice([pepperoni()]), scale=.4), at(0, 0, tomato(), scale=.46),
              at(0, 0, basil(), scale=.5), at(0, 0, mushroom(), scale=.46))
    paper = staggered(4, -274, 130, 112,
                      lambda i, j: at(0, 0, prints[(i + 2 * j + j // 2) % 4], turn=(-24, 18, 30)[(i + j) % 3],
                                      opacity=.55))
    return "#FFF4D6", paper + wainscot("#8FCF8A", CREAM)


@wall(swatch, 0, 70, 300)
def tiles():
    motif = (around(4, fill(droplet(0, -26, 13), "#5FA6E8"), at(0, 0, specks(GOLD, 7, (0, -44)), turn=45))
             + specks(GOLD, 9, (0, 0)))
    frieze = "".join(at(x, 78, outlined(box(0, 0, 122, 122, 8), WHITE, 3, "#A9CDEB"), motif) for x in columns(4))
    return "#C4E0F2", (courses(128, 64, -338, 20, ("#F4FBFF", "#E9F6FD"), 10, 2) + frieze
                       + courses(64, 64, 176, 380, ("#6FB8EE", "#86C6F2", "#5FAAE6"), 9, 3))


@wall(swatch, -10, 20, 560)
def meadow():
    clouds = [at(x, y, cloud(WHITE, "#CBE9FA"), scale=s)
              for x, y, s in ((-130, -200, 1.4), (130, -80, 1.1), (230, -250, .7))]
    fence = (band(236, 252, "#EDE6DA")
             + "".join( outlined(polygon([(x - 17, 352), (x - 17, 214), (x, 194), (x + 17, 214), (x + 17, 352)], 5),
                                 WHITE, 3, "#C9CFDC")
                       for x in columns(8)))
    blooms = [flower(x, 282 + i % 2 * 14, 16, (PINK, YELLOW)[i % 2], ORANGE, 5) for i, x in enumerate(columns(8))]
    tree = at(110, 100, line("M0 0V-50", "#C49A6C", 12),
              fill(circles((-22, -62, 26), (22, -62, 26), (0, -90, 30)), "#8AD07A"))
    return (linear("#A5DFFB", "#EDFAFF"),
            "".join(clouds) + tree + waves(96, 90, 1, "#BFE89A") + waves(170, -50, 2, "#9BD97C") + fence
            + "".join(blooms))


@wall(swatch, 0, 40, 500)
def sea():
    swimmers = ((-140, -190, pirate.blue_fish(), .7), (130, -110, pirate.whale(), 1.1),
                (-90, 20, pirate.striped_fish(), .8), (110, 110, pirate.octopus(), .75), (-150, 272, pirate.crab(), .6),
                (70, 282, pirate.starfish(), .45))
    weed = [line(f"M{x} 290q-24-36 0-68t0-{h}", "#4FBF9A", 14) for x, h in ((-40, 70), (-12, 40), (200, 80), (230, 44))]
    bubbles = line(circles((-200, -240, 9), (-214, -272, 6), (-10, -70, 10), (6, -104, 7), (210, 20, 11), (226, -16, 7),
                           (60, -260, 8), (-210, 130, 8)),
                   WHITE, 3.5, .75)
    return (linear("#B5EEF7", "#6CC6EE"),
            "".join(weed) + waves(264, 30, 2, "#FBE5B0") + bubbles
            + "".join(at(x, y, thing, scale=s, opacity=.7) for x, y, thing, s in swimmers))


@wall(swatch, 0, -70, 400)
def space():
    rocket = (at(0, 50, flame(0, 0, .6), turn=180)
              + both_sides(outlined(polygon([(16, 10), (44, 60), (14, 48)], 5), RED, 4))
              + part("M0-70C40-30 30 24 20 52H-20C-30 24-40-30 0-70Z", WHITE, fill(box(0, -62, 80, 44), RED), depth=5)
              + ball(0, -6, 14, BLUE))
    planet = ball(0, 0, 44, ORANGE) + at(0, 0, rod("M-42-12C-116 12 116 40 44-10", YELLOW, 7), turn=-18)
    chance = random.Random(8)
    stars = staggered(5, -300, 340, 84,
                      lambda i, j: fill(star(chance.uniform(-26, 26), chance.uniform(-24, 24),
                                             chance.choice((5, 7, 12))),
                                        "#FFF3B8", .85))
    return (linear("#414A9E", "#7B6BCB"),
            stars + at(-100, -120, rocket, turn=35) + at(110, 30, planet) + at(130, -210, unicorn.moon(), scale=.7)
            + ball(-120, 190, 30, MINT))


@wall(swatch, -128, -200, 230)
def sweets():
    icing = (band(-352, -262, "#FFF8F0")
             + "".join(fill(box(x, -270, 34, (110, 50, 80, 40)[i % 4], 17), "#FFF8F0")
                       for i, x in enumerate(columns(16))))
    treats = (sweet.cupcake(), sweet.lollipop(), sweet.ice_cream(), sweet.pink_doughnut())
    paper = staggered(2, -146, 100, 104,
                      lambda i, j: at(0, 0, treats[(i + 2 * j + j // 2) % 4], scale=.72, turn=14 * (-1) ** (i + j),
                                      opacity=.7))
    wafer = (band(DADO, 352, "#F3C98A")
             + "".join(fill(box(x, y, 46, 40, 8), "#E3AE66") for x in columns(8) for y in (200, 254, 308)))
    return "#FFCFE2", icing + paper + wafer + rail("#A9714A")


@wall(swatch, 128, -46, 190)
def rainbows():
    def motif(i, j):
        if j % 2:
            return fill(heart(0, 0, 16), "#FFB0CF") + fill(star(128, 0, 16), "#FFE07A")
        return at(0, 24, rainbow(58, 12), both_sides(at(42, 2, cloud(WHITE, "#CDBDEB"), scale=.52)), opacity=.7)

    return "#EDE2FF", staggered(2, -250, 100, 104, motif) + wainscot("#C9B2F2", WHITE)


@wall(swatch, 128, -200, 240)
def cabin():
    logs = "".join(band(y - 33, y + 31, "#D9A066") + band(y - 33, y + 18, "#E8B77E")
                   + line(f"M{x} {y - 12}h110M{x + 60} {y + 4}h90", "#D29A5E", 4)
                   + line(ellipse(x - 70, y - 4, 14, 8), "#C98F54", 4)
                   for y, x in zip(range(-315, 350, 70), (-160, 40, -60, 90, -170, 10, -100, 80, -140, 30)))
    lights = "".join(garland(x - 128, x + 128, -262, 44, 4, lambda i: light_bulb((RED, YELLOW, GREEN, BLUE)[i]),
                             "#2F6B45")
                     for x in columns(2))
    return "#B97C46", logs + lights
