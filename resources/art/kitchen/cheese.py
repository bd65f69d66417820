"""The grater, and each theme's cheese: whole, falling, heaped on the pizza and melted."""
import math
import random

from kit import *
from kitchen.outlines import PIZZA, around, outline, reach, ripple, spots
from kitchen.themes import THEMES

STEEL, HANDLE = "#DDE6F0", "#F0604D"
# Where the grater and its cheese stand in the tool, as (x, y up, degrees clockwise[, scale]). See Grater.cpp.
Y_OFFSET = 50
USUAL_POSE = ((-13.5, 19.5, 27), (148, 46, 27, 1))
POSES = {0: ((11, 31, 29.5), (138.5, 63, 34.2, .94)), 2: ((-2.5, 25, 29.5), (124, 59, 33, 1.035))}
# Nine heaps and then a sprinkle over all: small pictures, because all ten are drawn at once.
HEAPS = [(0, 0)] + [polar(200, a) for a in (315, 135, 45, 225, 0, 180, 270, 90)]


def grater():
    teeth = [at(x * (38 + row * 2.6), -108 + row * 46,
                fill("M-12 7Q-12-13 0-13Q12-13 12 7Z", "#66758F"), line("M-13 10H13", "#FFFFFF", 5))
             for row in range(7) for x in ((-1.5, -.5, .5, 1.5) if row % 2 else (-1, 0, 1))]
    face = polygon([(-92, -160), (92, -160), (132, 220), (-132, 220)], 22)
    return drop(tube("M-62-156V-200Q-62-232-30-232H30Q62-232 62-200V-156", HANDLE, 32), shine("M-64-196Q-64-236-24-237", 7),
                plump(face, STEEL, 14, 6, [shine("M-78-126L-108 180", 11, .9), teeth], "#7C8AA5"),
                plump(box(0, -158, 204, 28, 13), "#BCC9DB", 5, outline="#7C8AA5"),
                plump(box(0, 220, 286, 34, 16), HANDLE, 7, inside=shine("M-120 213H-50", 6)))


def wedge(theme):
    colour = theme.cheese
    holes = [clip(circle(x, y, r), fill(circle(x, y, r), darker(colour, .28)), fill(circle(x + 4, y + 6, r), darker(colour, .14)))
             for x, y, r in ((-56, 30, 17), (6, 56, 21), (52, 6, 15), (-8, 2, 9), (68, 66, 10), (-84, 70, 13))]
    return [plump(polygon([(-108, -8), (54, -98), (108, -52), (108, 84), (-108, 84)], 16), colour, 9, 6,
                  [fill(polygon([(-112, -6), (54, -102), (112, -50)]), lighter(colour, .45)),
                   line("M-108-6L104-50", darker(colour, .22), 5), fill(ellipse(34, -60, 18, 8), darker(colour, .12)), holes]),
            plump(polygon([(48, -100), (66, -102), (120, -56), (120, 86), (96, 86), (96, -48)], 9), theme.rind, 5)]


def wheel(theme):
    """A waxed wheel, lying flat, with a wedge cut out of its near side."""
    cheese, depth = theme.cheese, 76
    top = "M0-40L-84-4A118 52 0 1 1 62 4Z"
    flanks = [f"M-118-40A118 52 0 0 0-84-4v{depth}A118 52 0 0 1-118 {depth - 40}Z", f"M118-40A118 52 0 0 1 62 4v{depth}A118 52 0 0 0 118 {depth - 40}Z"]

    def cut(x, y, colour, holes):
        face = polygon([(0, -40), (x, y), (x, y + depth), (0, depth - 40)], 2)
        return plump(face, colour, 0, 5, [fill(circle(*hole), darker(cheese, .26)) for hole in holes], edge(cheese))

    return at(0, 6, [plump(flank, darker(theme.rind, .08), 6, 5, outline=edge(theme.rind)) for flank in flanks],
              cut(-84, -4, cheese, ((-58, 14, 12), (-22, -4, 9), (-30, 30, 8), (-68, 48, 7))),
              cut(62, 4, darker(cheese, .09), ((24, 6, 11), (46, 42, 9), (14, 34, 6))),
              plump(top, lighter(mix(cheese, "#FFD95A", .25), .2), 0, 5,
                    [line(ellipse(0, -40, 118, 52), theme.rind, 24), shine("M-74-54Q-54-68-20-70", 7, .9),
                     fill(ellipse(44, -52, 15, 7) + ellipse(66, -30, 9, 5) + ellipse(-56, -36, 10, 5), darker(cheese, .2))], edge(theme.rind)),
              scale=1.06)


def bar(theme):
    """White chocolate, half out of its wrapper."""
    squares = [plump(box(x, y, 50, 56, 9), lighter(theme.cheese, .3), 7, 3, outline=darker(theme.cheese, .25))
               for x in (-76, -16) for y in (-34, 34)]
    return [plump(box(-20, 0, 186, 150, 16), theme.cheese, 7, 6, squares),
            outlined(polygon([(8, -84), (60, -84), (60, 84), (12, 84), (22, 50), (4, 20), (20, -12), (2, -46)], 4), "#E9EEF6"),
            plump(box(80, 0, 90, 170, 12), theme.rind, 8, 6, [fill(heart(78, 4, 26), "#FFFFFF"), shine("M50-66V-30", 7)])]


def block(theme):
    return lift({"wedge": wedge, "wheel": wheel, "bar": bar}[theme.block](theme))


def at_rest(theme):
    """The tool with its cheese, exactly as the live one looks when it takes this picture's place."""
    (gx, gy, grater_turn), (cx, cy, cheese_turn, scale) = POSES.get(theme.number, USUAL_POSE)
    return [at(gx, -gy - Y_OFFSET, grater(), turn=grater_turn), at(cx, -cy - Y_OFFSET, block(theme), turn=cheese_turn, scale=scale)]


def shred(theme, chance):
    """A flat sliver with slanting ends. Round ends and a bend would make it a worm."""
    length, half, bend = chance.uniform(20, 36), chance.uniform(5.5, 8), chance.uniform(-6, 6)
    d = (f"M{-length:.0f} {-half:.1f}Q0 {bend - half:.1f} {length - 9:.0f} {-half:.1f}L{length:.0f} {half:.1f}"
         f"Q0 {bend + half:.1f} {9 - length:.0f} {half:.1f}Z")
    colour = chance.choice((theme.cheese, lighter(theme.cheese, .5), lighter(theme.cheese, .25)))
    return outlined(d, colour, 2.5, mix(darker(theme.cheese, .14), "#F2A63C", .2))


def heap(theme, shape, step):
    chance, is_heap = random.Random(step * 10 + theme.number), step < len(HEAPS)

    def within(places, inset):
        return [(x, y, turn) for x, y, turn in places if math.hypot(x, y) < reach(shape, math.degrees(math.atan2(x, -y))) - inset]

    if is_heap:
        cx, cy = HEAPS[step]
        corner = 1.22 if shape == "Square" and 0 < step < 5 else 1
        places = [(cx * corner + x, cy * corner + y, turn) for x, y, turn in scatter(70, 138, step, 20)]
        core = [(x, y, turn) for x, y, turn in within(places, 104) if math.dist((x, y), (cx * corner, cy * corner)) < 112]
    else:
        places, core = scatter(190, 340, step, 32), []
    # Under a heap no sauce shows through, so that the toppings lie on a calm ground.
    ground = fill("".join(circle(x, y, 27) for x, y, _ in core), mix(darker(theme.cheese, .06), "#F2A63C", .08)) if core else ""
    return [ground, [at(x, y, shred(theme, chance), turn=turn) for x, y, turn in within(places, 86)]]


def melted(theme, shape):
    colour, chance = theme.cheese, random.Random(theme.number)
    runs = ripple(theme.number, 15, (5, 7, 11))
    rim = around(lambda a: reach(shape, a) - 74 + runs(a))
    toast = mix(darker(colour, .2), "#F5A338", .7)
    pools = [fill(blob(x, y, 52, .3, seed=turn), lighter(colour, .5), .75) for x, y, turn in spots(shape, 120, 14, 1, 120)]
    browned = [at(x, y, fill(blob(0, 0, 10 + turn % 15, .25, seed=turn), toast, .6), turn=turn, scale=(1.3, .85))
               for x, y, turn in spots(shape, 92, 36, 2, 78)]
    threads = [at(x, y, line(f"M-22 0Q0 {chance.uniform(-18, 18):.0f} 22 0", lighter(colour, .6), 9, .7),
                  turn=turn) for x, y, turn in spots(shape, 96, 80, 3, 48)]
    bubbles = [at(x, y, plump(circle(0, 0, 13), lighter(colour, .25), 4, 2.5, glint(0, 0, 7, 4, .9), darker(colour, .18)))
               for x, y, _ in spots(shape, 110, 13, 4, 130)]
    inside = [blur(13, pools, line(rim, toast, 14, .4)), threads, blur(4.5, browned), bubbles, glint(0, 0, 235, 11, .55)]
    return lift(plump(rim, colour, 9, 4, inside, darker(colour, .28), darker(colour, .1)))


picture("PhaseTwo/Grating/grater", (360, 600), grater())
for theme in THEMES:
    folder = f"Themes/{theme.number}"
    picture(f"{folder}/Prep 04/cheese", (270, 230), block(theme))
    picture(f"{folder}/Prep 04/cheese-thumb", (760, 760), at_rest(theme))
    picture(f"{folder}/Prep 04/cheese-part", (80, 80), shred(theme, random.Random(theme.number)))
    for shape in theme.shapes:
        for step in range(len(HEAPS) + 1):
            picture(f"{folder}/CheeseBuildups/{shape}/step-{step}", PIZZA, heap(theme, shape, step))
        if theme.has_baked_cheese:
            picture(f"{folder}/Baked/{shape}/cheese_B", PIZZA, melted(theme, shape))
