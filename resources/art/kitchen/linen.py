"""Each theme's cloths: the one under the mixing bowl and the laid table at the end of a session, with what stands on it.

The Regular theme's are drawn where their scenes name them, and each of the others is the picture of the same path
under its theme's folder. A cloth is a ground, a pattern printed on it, and the edge that a theme would sew.
"""
import math

from chefs import props
from chefs.figure import circles, dashed, solid, stripes
from food.shapes import ball, merged, sprinkles
from food.table_decorations import TABLES, candle, teacup
from food.toppings import american, christmas, crazy, halloween, kawaii, pirate, sweet, unicorn
from kit import *

WHITE = "#FFFFFF"
BOWL_CLOTH, TABLE = (950, 650), 2700


def bars(colour, step, width, turn, reach):
    return stripes(colour, round(step), width, turn, round(reach))


def printed(mark, step, reach, colours, stagger=.5):
    """A mark repeated in staggered rows, taking the colours in turn."""
    rows = range(-int(reach / step) - 1, int(reach / step) + 2)
    return "".join(at(x + row % 2 * step * stagger, row * step * .88, mark(colours[(i + row) % len(colours)]))
                   for row in rows for i, x in enumerate(range(-int(reach), int(reach) + 1, int(step))))


def candy_stripes(reach, s):
    """Pink and mint bands, as on a sweet wrapper, with sprinkles between."""
    spots = [(x, y, (x * 7 + y) % 180) for x in range(-int(reach), int(reach), int(90 * s))
             for y in range(-int(reach), int(reach), int(110 * s))]
    return (at(0, 0, bars("#FFC2D8", 150 * s, 60 * s, 30, reach * 1.5)) + at(24 * s, 0, bars("#B6EBD3", 150 * s, 18 * s, 30, reach * 1.5))
            + at(0, 0, sprinkles(spots, 7 * s, 5 * s), opacity=.5))


def party_dots(reach, s):
    colours = ("#B892F5", "#5FD0C4", "#FF8FBC", "#FF9F3D")
    return printed(lambda c: fill(circle(0, 0, 26 * s), c, .75) + fill(circle(-8 * s, -8 * s, 8 * s), WHITE, .5), 120 * s, reach, colours)


def night_sky(reach, s):
    """Stars and little moons, for a dark cloth."""
    def mark(colour):
        return fill(star(0, 0, 16 * s, .45), colour, .8) if colour != "moon" else \
            fill(f"M{-16 * s} 0A{18 * s} {18 * s} 0 1 0 {10 * s}{-15 * s}A{13 * s} {13 * s} 0 1 1 {-16 * s} 0Z", "#FFE58A", .8)
    return printed(mark, 150 * s, reach, ("#FF9F3D", "moon", "#B99CF0"))


def cobweb(r, colour="#E6DDF5", opacity=.4):
    """A web spun from a corner at the origin into the quarter below and to the right of it."""
    spokes = "".join(f"M0 0L{_xy(polar(r, a))}" for a in range(90, 181, 18))
    threads = "".join("M" + "Q0 0 ".join(f"{_xy(polar(k, a))}" for a in range(90, 181, 18)) for k in (r * .3, r * .55, r * .8))
    return line(spokes + threads, colour, max(3, r / 60), opacity)


def _xy(point):
    return f"{point[0]:.1f} {point[1]:.1f}"


def starry(reach, s):
    """Silver and gold stars over pastel rainbow bands."""
    bands = "".join(fill(box(0, y, reach * 3, 70 * s), colour, .32)
                    for y, colour in zip(range(-int(reach), int(reach), int(70 * s)), ("#FFB3D6", "#FFE08A", "#B8F0C8", "#A8DEFF", "#D6C2FF") * 40))
    return at(0, 0, bands, turn=-20) + printed(lambda c: fill(star(0, 0, 20 * s, .42, 4), c), 130 * s, reach, (WHITE, "#FFE27A", WHITE))


def tartan(reach, s):
    """A woven check: bands of several widths cross in both directions and darken where they meet, with a fine twill
    over all, and a few snow stars."""
    sett = 240 * s

    def band(colour, width, offset, opacity):
        return "".join(at(offset * (turn == 0), offset * (turn == 90), bars(colour, sett, width, turn, reach * 1.3),
                          opacity=opacity) for turn in (0, 90))

    twill = at(0, 0, bars("#4A0D12", 10 * s, 3 * s, 45, reach * 1.6), opacity=.12)
    return (band("#1F6B40", 86 * s, 0, .5) + band("#15233F", 14 * s, 64 * s, .3) + band("#15233F", 14 * s, -64 * s, .3)
            + band("#FFD45C", 5 * s, 120 * s, .8) + band(WHITE, 4 * s, 92 * s, .55)
            + twill
            + at(120 * s, 120 * s, printed(lambda c: fill(star(0, 0, 13 * s, .4, 6, 2), c, .6), 480 * s, reach, (WHITE,), .5)))


def sailcloth(reach, s):
    """Panels of canvas sewn side by side, with a patch where a storm tore it."""
    seams = "".join(line(f"M{x} {-reach}V{reach}", "#C9B48C", 5 * s, .8) + dashed(f"M{x - 14 * s} {-reach}V{reach}", "#A88E62", 3 * s, 12 * s, 10 * s)
                    + dashed(f"M{x + 14 * s} {-reach}V{reach}", "#A88E62", 3 * s, 12 * s, 10 * s) for x in range(-int(reach), int(reach), int(330 * s)))
    weave = at(0, 0, bars("#D8C7A2", 16 * s, 3 * s, 0, reach) + bars("#D8C7A2", 16 * s, 3 * s, 90, reach), opacity=.35)
    patch = at(120 * s, 60 * s, fill(box(0, 0, 180 * s, 150 * s, 10 * s), "#E3CFA4"), line(box(0, 0, 180 * s, 150 * s, 10 * s), "#A88E62", 4 * s),
               dashed(box(0, 0, 150 * s, 120 * s, 6 * s), "#8E7448", 3 * s, 10 * s, 9 * s), turn=-8)
    return weave + seams + patch


def hearts(reach, s):
    return printed(lambda c: fill(heart(0, 0, 15 * s), c, .8) if c != "flower" else
                   fill(circles(*(polar(10 * s, a) + (8 * s,) for a in range(0, 360, 72))), WHITE, .9) + fill(circle(0, 0, 6 * s), "#FFD45C"),
                   110 * s, reach, ("#FFA3C6", "flower", "#8FDCC4", "flower"))


def picnic_stars(reach, s):
    """Blue gingham with a white star in every other square."""
    blue = "#5F87D9"
    return (at(0, 0, bars(blue, 120 * s, 60 * s, 0, reach * 1.2), opacity=.45) + at(0, 0, bars(blue, 120 * s, 60 * s, 90, reach * 1.2), opacity=.45)
            + at(-30 * s, -30 * s, printed(lambda c: fill(star(0, 0, 18 * s, .48), c), 240 * s, reach, (WHITE, "#F26D64"), .5)))


# By theme number: the ground, the pattern, the kind of edge and the colour of the seam.
CLOTHS = {
    0: ("#FFF3F7", candy_stripes, "lace", "#F08DB4"),
    2: ("#FFF6B8", party_dots, "zigzag", "#E2A93A"),
    3: ("#3A2C52", night_sky, "tatters", "#221833"),
    4: ("#F1E8FF", starry, "lace", "#B294EC"),
    5: ("#C8373A", tartan, "fringe", "#8E2126"),
    6: ("#EFE3C6", sailcloth, "rope", "#A88E62"),
    7: ("#FFEAF2", hearts, "lace", "#F29BBE"),
    8: ("#FFFDF7", picnic_stars, "stitched", "#4F72BF"),
}


def hem(kind, w, h, colour):
    """The cloth's outline, and what its edge is finished with."""
    shape = box(0, 0, w, h, 26)
    if kind == "lace":
        frill = circles(*[(x, y, 26) for x in range(-w // 2 + 22, w // 2 - 21, 44) for y in (-h / 2, h / 2)]
                        + [(x, y, 26) for y in range(-h // 2 + 22, h // 2 - 21, 44) for x in (-w / 2, w / 2)])
        return lift(outlined(frill, WHITE, 4, colour)), shape, dashed(box(0, 0, w - 40, h - 40, 14), colour, 4, 14, 12)
    if kind in ("zigzag", "tatters"):
        tooth, gap = (16, 34) if kind == "zigzag" else (30, 64)
        corners = ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2))
        points = []
        for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
            length = math.dist((x0, y0), (x1, y1))
            n, (nx, ny) = int(length / gap) // 2 * 2, ((y0 - y1) / length, (x1 - x0) / length)
            points += [(x0 + (x1 - x0) * i / n + nx * tooth * (i % 2), y0 + (y1 - y0) * i / n + ny * tooth * (i % 2)) for i in range(n)]
        outline = "M" + "L".join(_xy(p) for p in points) + "Z"
        web = clip(outline, at(w / 2, -h / 2, cobweb(260, opacity=.5), scale=(-1, 1))) if kind == "tatters" else ""
        return "", outline, web
    if kind == "fringe":
        tassels = "".join(line(f"M{x} {side * h / 2}v{side * 34}", "#F3E6D0", 8) for x in range(-w // 2 + 30, w // 2 - 29, 26) for side in (-1, 1))
        return tassels, shape, dashed(box(0, 0, w - 36, h - 36, 14), WHITE, 4, 14, 12)
    if kind == "rope":
        rope = line(box(0, 0, w + 8, h + 8, 30), "#B68A4E", 22) + dashed(box(0, 0, w + 8, h + 8, 30), "#E8C98C", 8, 10, 18)
        grommets = "".join(outlined(circle(x * (w / 2 - 40), y * (h / 2 - 40), 17), "#E6C15A", 7, "#9A7428") + fill(circle(x * (w / 2 - 40), y * (h / 2 - 40), 8), "#6B5030")
                           for x in (-1, 1) for y in (-1, 1))
        return "", shape, rope + grommets
    return "", shape, dashed(box(0, 0, w - 36, h - 36, 14), colour, 5, 16, 12)


def bowl_cloth(theme):
    """The cloth under the mixing bowl, as large as the Regular theme's check and turned as it is."""
    ground, pattern, kind, seam = CLOTHS[theme]
    w, h = BOWL_CLOTH
    under, shape, over = hem(kind, w, h, seam)
    return at(0, 0, under, lift(fill(shape, ground)), clip(shape, pattern(w * .75, .9)), line(shape, seam, 5), over, turn=-5)


# The laid table at the end of a session: its garnish, and the thing that stands where the Regular theme's lemonade does.

def compass():
    brass, face = pirate.GOLD, "#FFF4DA"
    ticks = "".join(line(f"M{_xy(polar(78, a))}L{_xy(polar(88 if a % 90 else 64, a))}", "#8E6A2C", 4 if a % 90 else 6) for a in range(0, 360, 30))
    needle = (fill(polygon([(0, -70), (14, 0), (-14, 0)], 3), "#E8453F") + fill(polygon([(0, 70), (14, 0), (-14, 0)], 3), "#F4F4F4")
              + line("M0-70L14 0L0 70L-14 0Z", "#7A2A22", 3) + ball(0, 0, 9, brass, 3))
    rose = fill(star(0, 0, 66, .25, 4, 2), "#E8D7AC") + at(0, 0, fill(star(0, 0, 46, .3, 4, 2), "#D8C294"), turn=45)
    return drop(tube("M-18-118a18 18 0 1 1 36 0", brass, 10, 4), plump(circle(0, 0, 108), brass, 8, 6, glint(0, 0, 96, 10))) \
        + outlined(circle(0, 0, 92), face, 4, "#B08A3A") + rose + ticks + at(0, 0, needle, turn=32) + shine("M-56-52Q-30-80 4-86", 8, .7)


def halloween_lights():
    return drop(at(26, 20, props.pumpkin(), scale=1.9)) + drop(at(-88, -44, candle("#7E5BB8"), scale=1.25))


def cupcake_on_saucer():
    saucer = plump(ellipse(0, 18, 120, 100), "#FFFFFF", 6, 5, line(ellipse(0, 18, 92, 74), "#F8C7D9", 6), "#E4B3C8")
    return drop(saucer) + drop(at(0, -6, sweet.cupcake(), scale=1.55))


def fizzy_soda():
    bubbles = "".join(outlined(circle(x, y, r), "#FFFFFF", 3, "#9BE0D6") for x, y, r in ((-30, -16, 10), (22, 18, 8), (6, -40, 7), (-12, 32, 6), (36, -20, 6)))
    glass = drop(solid(circle(0, 0, 104), "#EAF8FC", 6)) + plump(circle(0, 0, 84), "#7FE3D0", -7, 4, bubbles)
    loop = "M-8 12C-50 44-100 20-84-14C-70-44-30-30-44-4C-58 22-110 4-136-40"
    straw = tube(loop, "#FF8FBC", 15) + dashed(loop, "#FFF3A0", 9, 10, 12)
    return glass + straw + at(60, -60, crazy.googly_eye(), scale=.9)


def rainbow_shake():
    """A pink shake seen from above, under whipped cream with rainbow sprinkles."""
    cream = merged([circle(*polar(34, a) + (30,)) for a in range(0, 360, 60)] + [circle(0, 0, 36)], WHITE,
                   sprinkles([(x, y, (x * 5 + y * 3) % 180) for x, y, _ in scatter(12, 56, 4, 20)], 8, 5), 5, 4, "#D9C4EE")
    glass = drop(solid(circle(0, 0, 104), "#F6EEFF", 6)) + plump(circle(0, 0, 84), "#FFA8D2", -7, 4)
    straw = tube("M-20 10L-128 90", "#9BDBFA", 15) + dashed("M-20 10L-128 90", WHITE, 9, 10, 12)
    return glass + straw + cream + at(70, -70, unicorn.rainbow(), scale=.95) + at(-70, -78, unicorn.sparkles(), scale=.55)


def cocoa():
    marshmallows = "".join(at(x, y, outlined(box(0, 0, 30, 30, 8), "#FFF7F0", 3, "#E8C9B5"), turn=t) for x, y, t in ((-22, -14, 12), (18, -4, 40), (-4, 24, -20)))
    mug = drop(tube("M80-30q46 0 46 32t-46 32", "#E8554F", 18, 5), solid(circle(0, 0, 100), "#E8554F", 6, line(circle(0, 0, 100), WHITE, 6, .4)))
    return mug + plump(circle(0, 0, 80), "#8A4B2B", -7, 4, marshmallows) + at(-78, -70, christmas.candy_cane(), scale=1.1)


def tea_for_one():
    return drop(at(0, 10, teacup(), scale=2.1)) + at(-96, -76, kawaii.macaron(), scale=.8)


def diner_shake():
    return drop(at(0, 0, american.milkshake(), scale=2.2))


# By theme number: the centrepiece, the garnish at the foot of the table, and the colours of its confetti.
LAYINGS = {
    0: (cupcake_on_saucer, (sweet.lollipop, sweet.peppermint, sweet.heart_sweet, sweet.cookie)),
    2: (fizzy_soda, (crazy.rubber_duck, crazy.party_hat, crazy.moustache, crazy.gummy_worm)),
    3: (halloween_lights, (halloween.bat, halloween.ghost, halloween.bone, halloween.winking_lantern)),
    4: (rainbow_shake, (unicorn.daisy, unicorn.heart_gem, unicorn.butterfly, unicorn.crown)),
    5: (cocoa, (christmas.holly, christmas.round_bauble, christmas.gingerbread_man, christmas.star_flake)),
    6: (compass, (pirate.starfish, pirate.coin, pirate.anchor, pirate.scallop)),
    7: (tea_for_one, (kawaii.blossom, kawaii.hair_bow, kawaii.chick, kawaii.rice_ball)),
    8: (diner_shake, (american.baseball, american.popcorn, american.sheriff_star, american.pretzel)),
}
GLASS = (660, -470)  # Where the scene puts the centrepiece on a landscape screen, from the table's centre.


def laid_table(theme):
    """Square, so that it covers screens of either orientation, like the Regular theme's."""
    ground, pattern, _, seam = CLOTHS[theme]
    _, garnish = LAYINGS[theme]
    colours = TABLES[theme][3]
    dark = theme == 3
    cloth = fill(box(0, 0, TABLE, TABLE), ground) + pattern(TABLE * .75, 2.2)
    light = fill(box(0, 0, TABLE, TABLE), radial((0, WHITE, .12 if dark else .5), (.6, WHITE, .06), (1, darker(seam, .3), .3), r=.72))
    confetti = lift(at(x * 1.15, y, outlined(star(0, 0, 22) if i % 2 else circle(0, 0, 12), colours[i % 3], 3, darker(colours[i % 3], .25)), turn=t)
                    for i, (x, y, t) in enumerate(scatter(110, 1340, 8, 170))
                    if math.hypot(x * 1.15, y) > 640 and math.dist((x * 1.15, y), GLASS) > 170)
    first, second, third, fourth = garnish
    # Near where the Regular theme's basil and tomato lie: clear of the tray, and still on the widest screens.
    things = lift(at(-610, 470, first(), turn=-30, scale=1.5), at(-480, 540, second(), turn=20, scale=1.2),
                  at(470, 490, third(), turn=12, scale=1.5), at(370, 550, fourth(), turn=-16, scale=1.2))
    web = at(-TABLE / 2, -TABLE / 2, cobweb(700, opacity=.3)) + at(TABLE / 2, TABLE / 2, cobweb(700, opacity=.3), scale=(-1, -1)) if dark else ""
    return cloth + web + light + confetti + things


for theme in CLOTHS:
    picture(f"Themes/{theme}/PhaseOne/cloth", (1100, 820), bowl_cloth(theme), density=.7)
    picture(f"Themes/{theme}/Snapshot/Table/table", (TABLE, TABLE), laid_table(theme), density=.6, alone=True)
    picture(f"Themes/{theme}/Snapshot/lemonade", (320, 300), at(10, 0, LAYINGS[theme][0](), scale=.92), density=.8)
