"""The maker's other games. Each is a hero about 400 units across, in a world of 960 x 540 whose left and right thirds
are seen only on the cover. Both take the time `t`, which runs from 0 to 1 through a trailer."""
from dataclasses import dataclass
from typing import Callable

from chefs import props
from chefs.cast import CAST
from chefs.figure import GOLD, HAPPY, INK, WHITE, circles, dots, sparkle, stripes
from food.toppings import garden, kawaii, pirate, sweet, unicorn
from kit import *
from shell import splash

RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET, PINK = "#F0533F", "#FF9A2B", "#FFD43B", "#6CCB4A", "#45AEF5", "#A678F0", "#FF8FB8"
STEEL, WOOD, CREAM, SLATE, GLASS = "#C4D0E0", "#C98A4B", "#FFF4DC", "#55607A", "#CFF1FF"
WORLD = box(0, 0, 960, 560)


@dataclass
class Game:
    id: int
    slug: str
    name: str
    colour: str
    """Of the name's letters."""
    hero: Callable
    backdrop: Callable


def wave(t, turns=2, phase=0):
    return math.sin(2 * math.pi * (t * turns + phase))


def passing(x, t, turns=1):
    """Where something that started at x is while the world slides by to the left."""
    return (x - 1160 * t * turns + 580) % 1160 - 580


def sky(*colours):
    return fill(WORLD, linear(*colours))


def hill(x, y, rx, ry, colour):
    return plump(ellipse(x, y, rx, ry), colour, 0, 4, outline=darker(colour, .15))


def cloud(x, y, scale=1):
    return at(x, y, fill(circles((-48, 8, 30), (0, -10, 44), (50, 8, 30)) + box(0, 22, 100, 32), WHITE), scale=scale, opacity=.92)


def twinkles(seed, t=0):
    return [fill(star(passing(x, t), y * .56, 6 + turn % 8, .4, 4), "#FFF3B8", .9) for x, y, turn in scatter(44, 520, seed, 100)]


def eyes(x, y, r):
    """A pair, `x` to each side."""
    return [fill(circle(side * x, y, r), INK) + fill(circle(side * x - r * .3, y - r * .35, r * .38), WHITE) for side in (-1, 1)]


def cheeks(x, y, r):
    return both_sides(fill(ellipse(x, y, r, r * .68), "#FF7F96", .6))


def smile(y, r):
    return outlined(f"M{-r} {y}Q0 {y + r * 1.9} {r} {y}Z", "#C7404F", 4, INK)


def wheel(x, y, r, hub, t=0, tyre=SLATE):
    spokes = line("".join("M0 0L{} {}".format(*polar(r * .56, a)) for a in range(0, 360, 60)), edge(hub), 4)
    return at(x, y, outlined(circle(0, 0, r), tyre), outlined(circle(0, 0, r * .62), hub, 4), at(0, 0, spokes, turn=1440 * t),
              outlined(circle(0, 0, r * .18), CREAM, 3))


def porthole(x, y, r, passenger, rim=GOLD):
    return at(x, y, plump(circle(0, 0, r + 13), rim, 5), plump(circle(0, 0, r), GLASS, 0, 4, passenger, edge(rim)))


def pizzeria(t=0):
    return at(-20, 30, CAST[1].portrait(HAPPY), scale=.66) + at(140, 150, props.pizza_slice([props.pepperoni(), props.basil(), props.pepperoni()]), turn=-14, scale=.9)


def dining_room(t=0):
    cloth = plump(box(0, 260, 1000, 190), WHITE, 0, inside=stripes("#F78B7A", 80, 40) + at(0, 0, stripes(RED, 80, 40, 90), opacity=.45))
    return [sky("#7FE0D8", "#3FBFC0"), at(0, 0, stripes(WHITE, 120, 60), opacity=.12), cloth, at(-290, 190, props.themed_pizza(1), scale=(.85, .45)),
            at(400, 160, garden.cherry_tomatoes()), at(-90, 210, garden.basil(), scale=.7)]


def rocket(t=0):
    hull = "M0-215C86-150 106-20 74 120H-74C-106-20-86-150 0-215Z"
    flame = at(0, 132, outlined("M-44 0Q-52 60 0 112Q52 60 44 0Z", ORANGE), fill("M-24 0Q-28 40 0 68Q28 40 24 0Z", YELLOW), scale=(1, 1 + .16 * wave(t, 18)))
    trim = fill(box(0, -185, 240, 100), RED) + line("M-120-135H120", edge(RED), 5) + fill(box(0, 88, 240, 24), BLUE) + shine("M-28-166L-40-148")
    return at(0, -8 + 10 * wave(t), flame, both_sides(plump("M70 10Q156 56 146 160L66 112Z", RED)), plump(box(0, 126, 108, 30, 10), SLATE, 4),
              plump(hull, WHITE, 16, inside=trim), porthole(0, -34, 62, at(0, 2, kawaii.bunny(), scale=.98)), turn=30 + 4 * wave(t, 1), scale=.98)


def space(t=0):
    ringed = [line(ellipse(0, 0, 104, 22), GOLD, 13), plump(circle(0, 0, 60), PINK, inside=line("M-70-22Q0-8 70-26", WHITE, 10, .4)),
              line("M-104 0A104 22 0 0 0 104 0", GOLD, 13)]
    craters = [outlined(ellipse(x, y, r, r * .4), "#A99BE0", 3, "#8E7FCB") for x, y, r in ((-370, 215, 42), (-220, 200, 28), (-110, 250, 36))]
    return [sky("#2B2470", "#6B47C0"), twinkles(3, t), hill(-270, 340, 380, 180, "#C9BFF2"), craters, at(passing(400, t), 170, ringed, turn=-16, scale=.8),
            at(passing(-20, t), -205, unicorn.smiling_star(), scale=.55, turn=12)]


def submarine(t=0):
    screw = at(-186, 20, plump(ellipse(0, -30, 15, 32) + ellipse(0, 30, 15, 32), RED, 4), scale=(1, .75 + .25 * wave(t, 18)))
    periscope = tube("M10-110V-160Q10-176 28-176H48", STEEL, 20) + plump(box(56, -176, 18, 40, 8), RED, 3)
    rivets = [fill(circle(x, 92, 5), edge(ORANGE)) for x in range(-70, 90, 30)]
    hull = plump(ellipse(8, 20, 170, 112), ORANGE, 16, inside=[fill(box(0, 122, 400, 94), YELLOW), rivets, shine("M-120-26Q-96-62-50-72", 10)])
    return at(6, 22 + 12 * wave(t), tube("M-186 20H-150", STEEL, 14), screw, periscope, plump(box(0, -98, 120, 66, 22), YELLOW), hull,
              porthole(66, 6, 60, at(0, 10, pirate.octopus(), scale=.95), WHITE), porthole(-72, 16, 32, at(0, 0, pirate.starfish(), scale=.46), WHITE),
              turn=-6 + 3 * wave(t, 2, .25))


def sea_bed(t=0):
    weed = [tube(f"M{x} 260q{-26 + 10 * wave(t, 3, x / 90)}-40 0-76t0-{h}", "#3FC98A", 15, 4) for x, h in ((-440, 70), (-405, 40), (430, 80), (395, 44), (20, 30))]
    bubbles = [line(circle(x, (y * .6 - 580 * t + 290) % 580 - 290, 6 + turn % 11), WHITE, 3, .65) for x, y, turn in scatter(30, 480, 5, 90)]
    rays = [fill(polygon([(x, -290), (x + 70, -290), (x - 20, 280), (x - 160, 280)]), WHITE, .09) for x in (-260, 40, 340)]
    return [sky("#5FDAF0", "#1F7FD0"), rays, weed, hill(0, 330, 620, 110, "#FBE3A2"), bubbles, at(-300, 205, pirate.crab(), scale=.8, turn=8 * wave(t, 6)),
            at(-160, 235, pirate.scallop(), scale=.5), at(passing(400, t), -170, pirate.striped_fish(), scale=.75), at(passing(-60, t), -200, pirate.blue_fish(), scale=.55)]


def engine(t=0):
    steam = [at(96 - 130 * age, -128 - 70 * age, cloud(0, 0), scale=.3 + .4 * age, opacity=min(1, 3 - 3 * age)) for age in ((i / 2 + 4 * t + .15) % 1 for i in range(2))]
    boiler = plump(box(62, 36, 210, 120, 50), GREEN, inside=[line("M40-40V110M104-40V110", GOLD, 12), shine("M-10-2H120")])
    cab = [plump(box(-92, 0, 158, 210, 16), RED), plump(box(-92, -34, 116, 104, 20), GLASS, 0, 4, at(-92, -24, kawaii.teddy(), scale=.92), edge(RED)),
           plump(box(-92, -112, 196, 32, 16), BLUE, 6)]
    return at(0, 22 + 3 * wave(t, 12), steam, plump(polygon([(76, -10), (62, -100), (136, -100), (122, -10)], 8), BLUE), plump(box(99, -100, 92, 24, 12), GOLD, 5),
              outlined(circle(172, 26, 18), YELLOW), boiler, cab, plump(polygon([(-180, 90), (166, 90), (200, 146), (150, 146), (140, 116), (-180, 116)], 8), GOLD, 6),
              wheel(-92, 120, 56, RED, t), wheel(24, 140, 36, BLUE, t), wheel(106, 140, 36, BLUE, t))


def railway(t=0):
    peaks = [plump(polygon([(x - 200, 200), (x, y), (x + 200, 200)], 30), "#A9B8EC", 0, 4, fill(box(x, y + 20, 400, 90), WHITE), "#8FA0DC") for x, y in ((-300, 10), (350, -50))]
    sleepers = [outlined(box(passing(x, t, 2), 224, 38, 22, 5), WOOD, 3) for x in range(-580, 580, 58)]
    return [sky("#7FD2FF", "#E2F6FF"), [cloud(passing(x, t), y) for x, y in ((-20, -210), (400, -180))], peaks, hill(0, 290, 760, 150, "#8FDB62"),
            [at(passing(x, t), 140, props.fir(), scale=1.1) for x in (-400, -150, 430)], sleepers, tube("M-500 208H500", STEEL, 8, 3)]


def drummer(t=0):
    frog = "#7ED957"
    arm = tube("M58 20Q112 30 124-14", frog, 26) + tube("M118-6L168-104", CREAM, 9, 4) + outlined(circle(170, -110, 19), RED) + plump(circle(124, -16, 21), frog, 5)
    skin = plump(box(0, 130, 250, 112, 18), RED, inside=line("M-125 90L-84 168L-42 90L0 168L42 90L84 168L125 90", CREAM, 7))
    return [both_sides(arm), plump(ellipse(0, 40, 78, 76), frog, inside=fill(ellipse(0, 60, 48, 54), "#E8F9C4")), at(0, -80, kawaii.frog(), scale=1.75),
            skin, plump(box(0, 182, 266, 24, 12), GOLD, 5), plump(ellipse(0, 82, 133, 28), GOLD, 5), outlined(ellipse(0, 77, 116, 18), CREAM, 3)]


def note(x, y, colour, turn):
    shape = line("M-16 30V-30L30-40V20", colour, 9) + line("M-16-24L30-34", colour, 16) + fill(ellipse(-29, 32, 17, 13) + ellipse(17, 22, 17, 13), colour)
    return at(x, y, shape, turn=turn)


def stage(t=0):
    bars = [plump(box(-390 + 44 * i, 196, 36, 116 - 10 * i, 10), c, 5, 4) + fill(circle(-390 + 44 * i, 196, 4), WHITE) for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET))]
    beams = [at(0, 60, fill(polygon([(0, 0), (-90, -700), (90, -700)]), WHITE, .13), turn=a) for a in range(0, 360, 30)]
    return [sky("#E56FD0", "#8F55E0"), beams, plump(box(0, 260, 1000, 200), "#F2B866", 0, inside=line("M-500 205H500M-500 245H500", "#DDA04E", 4)), bars,
            note(-30, -195, YELLOW, -14), note(420, -190, WHITE, 14), note(425, 70, "#9FF0FF", -8)]


def hatchling(t=0):
    skin = "#4FD1B0"
    spikes = [at(*polar(100, a, 0, -44), plump(polygon([(-28, 6), (0, -52), (28, 6)], 12), ORANGE, 5), turn=a) for a in (-42, 0, 42)]
    face = [plump("M-98-50C-98-176 98-176 98-50C136-10 110 56 0 56C-110 56-136-10-98-50Z", skin, 12, inside=[fill(ellipse(0, 22, 96, 50), "#B5F3DC"), glint(0, -50, 78)]),
            fill(circles((36, -112, 10), (62, -96, 7), (14, -124, 5)), darker(skin, .2)), eyes(46, -54, 18), cheeks(82, -12, 16),
            both_sides(fill(ellipse(17, -12, 5, 4), edge(skin))), smile(12, 30), fill(polygon([(8, 14), (22, 14), (15, 26)], 2), WHITE)]
    shell = plump("M-146 50L-104 92L-70 62L-34 102L0 70L36 102L72 62L106 92L146 50C152 150 96 204 0 204C-96 204-152 150-146 50Z", CREAM, 14,
                  inside=fill(circles((-74, 142, 22), (14, 164, 16), (84, 134, 19), (-120, 104, 9)), "#FFB8A0"))
    return at(0, 0, plump(ellipse(0, 80, 100, 70), skin), spikes, face, shell, both_sides(plump(ellipse(82, 80, 25, 20), skin, 5)), turn=-4)


def palm(x, y, turn=0, scale=1):
    fronds = [at(0, -170, plump("M0 0Q50-58 116 6Q56-12 0 0Z", "#3FB860", 5, 4), turn=a, scale=(side, 1)) for side in (-1, 1) for a in (-46 * side, 0, 38 * side)]
    return at(x, y, tube("M-14 0Q-22-90 0-170", WOOD, 20, 4), fronds, outlined(circles((-10, -158, 12), (13, -160, 12)), "#8A5A32", 3), turn=turn, scale=scale)


def jungle(t=0):
    volcano = plump(polygon([(-470, 220), (-340, 50), (-260, 50), (-120, 220)], 14), "#B9806A", inside=fill("M-380 40H-220V92Q-250 120-272 88Q-296 136-320 90Q-350 112-380 88Z", RED))
    eggs = [at(x, 222, plump(ellipse(0, 0, 27, 35), c, 6, 4, fill(circles((-8, -10, 7), (10, 12, 8)), WHITE, .6)), turn=a) for x, c, a in ((-130, PINK, -12), (-72, "#9FD8FF", 10))]
    return [sky("#FFB35C", "#FFEBA0"), fill(circle(40, -40, 170), "#FFF6C8", .6), volcano, palm(430, 210, -6, 1.3), hill(0, 320, 700, 140, "#7FCF55"), eggs]


def baker(t=0):
    hat = plump("M-52 0V-30C-104-40-84-104-38-88C-26-128 26-128 38-88C84-104 104-40 52-30V0Z", WHITE, 9, inside=line("M-52-24H52", STEEL, 4))
    icing = "M-130 60H130V112Q108 140 86 112Q64 146 43 112Q22 140 0 112Q-22 146-43 112Q-64 140-86 112Q-108 146-130 112Z"
    cake = [plump(box(0, 196, 310, 22, 11), GLASS, 4), plump(box(0, 138, 250, 104, 22), "#F5C680", inside=[line("M-130 156H130", "#B8623A", 13), outlined(icing, PINK, 4)]),
            [at(x, 74, garden.strawberry(), scale=.44) for x in (-62, 0, 62)]]
    return [plump(ellipse(0, 80, 116, 80), "#4B4660"), at(0, -26, kawaii.panda(), scale=1.9), at(8, -100, hat, turn=6, scale=.9), cake,
            both_sides(plump(ellipse(126, 112, 27, 34), "#4B4660", 6))]


def bakery(t=0):
    treats = [at(-400 + 105 * i, 162, treat(), scale=.8) for i, treat in enumerate((sweet.cupcake, sweet.pink_doughnut, kawaii.macaron))]
    awning = [outlined(f"M{x - 40}-300V-244a40 30 0 0 0 80 0V-300Z", "#FF6F9C" if x % 160 else WHITE, 4, "#D9527D") for x in range(-480, 481, 80)]
    return [sky("#FFD3E2", "#FFB8D0"), at(0, 0, dots(WHITE, 70, 9), opacity=.45), awning, plump(box(0, 270, 1000, 140), "#8FE0D0", 0), treats, at(425, 150, sweet.ice_cream(), scale=.9)]


def painter(t=0):
    beret = plump("M-120 0C-170-70 150-110 140-10C100 14-60 24-120 0Z", RED) + tube("M4-62L10-88", RED, 12)
    paints = [outlined(blob(x, y, 16, seed=i), c, 3) for i, (x, y, c) in enumerate(((-52, 2, RED), (-26, -26, YELLOW), (16, -30, GREEN), (52, -8, BLUE), (18, 24, VIOLET)))]
    brush = tube("M0 90V-50", WOOD, 14, 4) + outlined(box(0, -56, 24, 30, 4), STEEL, 4) + plump("M-14-70Q-34-104 4-140Q30-96 14-70Z", BLUE, 5, 4)
    return [at(0, -24, splash.sitting(tilt=-5), at(10, -110, beret, turn=8, scale=.9), scale=.72),
            both_sides(at(46, 214, splash.paw(0, 0), scale=.95)), at(-104, 140, plump(ellipse(0, 0, 88, 60), "#F3CF9A"), paints, turn=-12),
            at(140, 90, brush, turn=16), at(128, 126, splash.paw(0, 0), scale=.7)]


def canvas(t=0):
    arcs = [line(circle(60, 330, 470 - 38 * i), c, 39, .75) for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE))]
    splats = [fill(star(x, y, r, .6, 7, r * .4), c) + fill(circle(x + r * 1.2, y - r * .7, r * .2), c)
              for x, y, r, c in ((-410, 190, 52, VIOLET), (-190, 215, 40, PINK), (410, -200, 50, GREEN), (-30, -220, 34, ORANGE), (-430, -215, 30, BLUE))]
    return [sky("#FFFBEA", "#FFF0C8"), arcs, splats]


def tower(x, top, width, colour):
    wall = plump(box(x, (top + 260) / 2, width, 260 - top, 6), "#FFF0F7", 8, 4, outline="#C996C0")
    flag = line(f"M{x} {top - width}v-34", "#B9862B", 4) + outlined(polygon([(x, top - width - 36), (x + 30, top - width - 26), (x, top - width - 16)]), GOLD, 3)
    return [wall, flag, plump(polygon([(x - width * .7, top), (x, top - width * 1.15), (x + width * .7, top)], 8), colour, 7, 4), outlined(box(x, top + 40, 20, 36, 10), VIOLET, 3)]


def royal_unicorn(t=0):
    return [at(-6, -6, unicorn.unicorn(), scale=2.7), [cloud(x, y, s) for x, y, s in ((-100, 165, 1.2), (100, 168, 1.2), (0, 178, 1.4))],
            sparkle(-150, -70, 26), sparkle(160, -130, 20)]


def kingdom(t=0):
    castle = [tower(-390, 150, 60, BLUE), tower(-190, 150, 60, BLUE), plump(box(-290, 235, 150, 90), "#FFF0F7", 0, 4, outline="#C996C0"), tower(-290, 140, 76, PINK),
              outlined(box(-290, 256, 44, 76, 22), "#B8623A", 4)]
    return [sky("#B79BFF", "#FFC4E4"), twinkles(8), at(400, -170, unicorn.rainbow(), scale=1.1), at(0, 24, castle), [cloud(x, 268, 1.3) for x in (-450, -110, 60, 230, 410)]]


def robot(t=0):
    teal = "#56C8E8"
    claw = line("M-22-22A26 26 0 1 0 22-22", edge(ORANGE), 24) + line("M-22-22A26 26 0 1 0 22-22", ORANGE, 14)
    arms = tube("M-80 84Q-156 84-160 10", STEEL, 20) + at(-160, -12, claw) + tube("M80 84Q150 80 152 128", STEEL, 20) + at(152, 152, claw, turn=180)
    body = [plump(box(0, 184, 190, 44, 22), SLATE, 5), [outlined(circle(x, 184, 12), STEEL, 3) for x in (-66, -22, 22, 66)], plump(box(0, 104, 170, 124, 26), teal),
            outlined(box(0, 102, 112, 76, 16), CREAM, 4), at(-18, 102, outlined(heart(0, 0, 24), RED, 3)), outlined(circle(34, 86, 8), GREEN, 3), outlined(circle(34, 116, 8), GOLD, 3)]
    face = [tube("M0-130V-168", STEEL, 8, 4), plump(circle(0, -178, 18), RED, 5), both_sides(plump(box(118, -50, 32, 62, 12), ORANGE, 5)),
            plump(box(0, -50, 224, 168, 46), teal, 12, inside=shine("M-92-84Q-88-114-58-118")), outlined(box(0, -48, 172, 112, 34), "#2F3A5C"),
            both_sides(fill(ellipse(42, -64, 17, 22), "#B6FF9E")), line("M-26-24Q0-2 26-24", "#B6FF9E", 9)]
    return [arms, body, at(0, 0, face, turn=5)]


def gear(x, y, r, colour):
    teeth = [polar(r * (1 if i % 4 < 2 else .76), 360 * i / 32, x, y) for i in range(32)]
    return plump(polygon(teeth, 4), colour, 6, 4) + outlined(circle(x, y, r * .28), CREAM, 4, edge(colour))


def workshop(t=0):
    return [sky("#FFE066", "#FFC23D"), at(0, 0, dots("#E0A01E", 48, 4), opacity=.5), gear(-390, 165, 70, RED), gear(-274, 205, 52, BLUE), gear(-186, 178, 40, GREEN),
            gear(430, -210, 72, VIOLET), gear(-20, -230, 44, ORANGE), plump(box(0, 276, 1000, 130), WOOD, 0)]


def tractor(t=0):
    hat = plump("M-36 0Q-34-44 0-44Q34-44 36 0Z", "#F3CF7A", 5, 4, fill(box(0, -8, 90, 14), RED)) + plump(ellipse(0, 2, 70, 12), "#F3CF7A", 3, 4)
    return at(0, 10, at(-62, -62, kawaii.chick(), scale=1.55), at(-66, -134, hat, turn=-8), tube("M118 10V-62Q118-76 104-80", SLATE, 15, 4), tube("M40 14L22-34M2-24L42-44", SLATE, 8, 3),
              plump(polygon([(-160, 16), (0, 16), (14, -2), (178, 8), (184, 116), (-160, 116)], 24), RED, inside=[line("M120 40V86M140 40V86M160 40V86", edge(RED), 6), shine("M36 18L100 22")]),
              outlined(circle(186, 34, 14), YELLOW, 4), tube("M-184 100A92 92 0 0 1-4 100", YELLOW, 16), wheel(-94, 116, 74, YELLOW), wheel(122, 144, 46, YELLOW))


def farm(t=0):
    barn = [plump(polygon([(-70, 70), (-70, -20), (0, -76), (70, -20), (70, 70)], 6), RED), tube("M-82-12L0-80L82-12", WHITE, 9, 3), line(box(0, 36, 64, 64) + "M-32 4L32 68M32 4L-32 68", WHITE, 6)]
    crops = [at(x, 232, crop(), scale=.6) for x, crop in ((-420, garden.carrot), (-335, garden.corn), (-250, garden.broccoli), (-165, garden.carrot))]
    return [sky("#9FE3FF", "#F0FBFF"), at(405, -185, plump(circle(0, 0, 56), YELLOW), props.tiny_face(1.5)), cloud(-10, -205), hill(330, 230, 460, 170, "#B5E66E"),
            at(-350, 105, barn, scale=.8), hill(-200, 310, 820, 160, "#7FCF55"), crops]


def treasure(t=0):
    return [at(10, 112, pirate.chest(), scale=1.75), at(0, -66, pirate.parrot(), scale=2.0), at(14, -172, pirate.pirate_hat(), scale=.85, turn=8),
            at(-136, 168, pirate.coin(), scale=.48), at(146, 160, unicorn.heart_gem(), scale=.55, turn=14), sparkle(-128, 40, 24), sparkle(146, 10, 18)]


def island(t=0):
    ripples = line("".join(f"M{x} {y}q14-12 28 0t28 0" for x, y in ((-450, 235), (-200, 215), (-130, 130), (-330, 255), (400, 110))), WHITE, 5, .7)
    return [sky("#62D5F5", "#DDFBFF"), cloud(-20, -205), outlined(box(0, 200, 1000, 230), "#2FA8E8", 4), ripples, at(-330, 140, pirate.ship(), scale=1.2, turn=-5),
            palm(420, 220, 4, 1.45), hill(180, 280, 400, 125, "#FBE3A2")]


def owl(t=0):
    brown = "#B98458"
    feathers = line("".join(f"M{x - 13} {y}q13 18 26 0" for x, y in ((-36, 70), (0, 70), (36, 70), (-18, 102), (18, 102))), "#D9B384", 5)
    face = [both_sides(fill(circle(50, -34, 56), CREAM)), both_sides(line("M24-36Q50-10 76-36", INK, 8)), cheeks(84, 2, 15), outlined(polygon([(-16, -12), (16, -12), (0, 20)], 6), ORANGE, 4)]
    cap = [plump("M-112-96C-90-210 90-226 164-110C130-130 112-124 104-96Z", BLUE, inside=stripes(WHITE, 56, 20, 30)), plump("M-118-104Q0-140 114-104Q126-84 112-74Q0-106-116-74Q-130-86-118-104Z", WHITE, 5),
           plump(circle(166, -100, 22), WHITE, 5)]
    return at(0, 4, tube("M-190 172Q0 150 200 166", "#7A5238", 24), plump(ellipse(0, 14, 128, 146), brown, 14, inside=[fill(ellipse(0, 100, 82, 74), CREAM), feathers]),
              both_sides(plump("M112 0Q166 60 122 126Q88 80 112 0Z", darker(brown, .12), 6)), face, cap, both_sides(outlined(box(38, 160, 40, 26, 12), ORANGE, 4)))


def night(t=0):
    return [sky("#16305E", "#35629E"), twinkles(11), at(395, -175, unicorn.moon(), scale=1.15), hill(-260, 300, 420, 150, "#2E7C78"), hill(320, 330, 460, 130, "#27696E"),
            [at(x, y, props.fir(), scale=s) for x, y, s in ((-400, 150, 1.1), (-300, 165, .8))], at(-170, 190, unicorn.cloud(), scale=.7)]


def box_of_games(t=0):
    return [at(-96, -74, rocket(), scale=.52, turn=-50), at(86, -90, submarine(), scale=.5, turn=-10), at(0, -6, engine(), scale=.5),
            plump(box(0, 128, 290, 140, 14), VIOLET, inside=fill(box(0, 128, 50, 160), GOLD)), plump(box(0, 62, 324, 40, 14), lighter(VIOLET, .2), 6, inside=fill(box(0, 62, 56, 60), GOLD))]


def party(t=0):
    colours = (RED, BLUE, GREEN, WHITE, VIOLET)
    return [sky("#FFD98A", "#FF9F7A"), [at(x, y * .56, fill(box(0, 0, 22, 11, 4), colours[i % 5]), turn=a) for i, (x, y, a) in enumerate(scatter(60, 520, 2, 80))]]


GAMES = [Game(1, "pizzeria", "Orvik Pizzeria", RED, pizzeria, dining_room),
         Game(2, "rocket", "Bunny Rocket", ORANGE, rocket, space),
         Game(3, "divers", "Bubble Divers", ORANGE, submarine, sea_bed),
         Game(4, "train", "Teddy Express", RED, engine, railway),
         Game(5, "band", "Froggy Band", GREEN, drummer, stage),
         Game(6, "dino", "Dino Hatch", "#2FB592", hatchling, jungle),
         Game(7, "bakery", "Panda Bakery", "#F2558C", baker, bakery),
         Game(8, "paints", "Kitten Paints", BLUE, painter, canvas),
         Game(9, "castle", "Unicorn Castle", "#E860B8", royal_unicorn, kingdom),
         Game(10, "robot", "Robot Workshop", "#2F9AD8", robot, workshop),
         Game(11, "farm", "Chick Farm", ORANGE, tractor, farm),
         Game(12, "island", "Parrot Island", RED, treasure, island),
         Game(13, "owl", "Sleepy Owl", VIOLET, owl, night),
         Game(1000001, "adventures", "Adventure Box", VIOLET, box_of_games, party)]
