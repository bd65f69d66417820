"""The first cooking scene: the bowl, what goes into it, the stages of the dough and the whisk."""
from kit import *

from food import pantry
from food.shapes import *

GLAZE, INSIDE, DOUGH, FLOUR = "#45B8D6", "#DDF3F7", "#FBDFA6", "#FFFDF8"
OPENING = ellipse(0, -40, 408, 240)
CONTENTS = (860, 600)


def bowl():
    side = "M-440-40C-440 190-330 330-190 366Q-196 400-150 408Q0 432 150 408Q196 400 190 366C330 330 440 190 440-40Z"
    spots = "".join(at(x, y, fill(ellipse(0, 0, 25 - abs(x) / 45, 23), WHITE, .9), turn=-x / 9)
                    for x, y in ((-372, 170), (-272, 250), (-142, 298), (0, 314), (142, 298), (272, 250), (372, 170)))
    foot = line("M-190 366Q0 410 190 366", edge(GLAZE), 5, .6)
    well = fill(OPENING, linear("#B4DCE8", INSIDE)) + clip(OPENING, fill(ellipse(0, 90, 270, 135), "#F0FBFC"), shine("M-350-60Q-310-190-150-232", 16, .7))
    return drop(plump(side, GLAZE, 26, 7, spots + foot)) + outlined(ellipse(0, -40, 440, 270), "#F7FEFF", 7, edge(GLAZE)) + well + line(OPENING, "#8CC3D6", 5)


def cloth():
    checks = "".join(fill(box(x, 0, 56, 800), "#F2705F", .42) + fill(box(0, x, 1200, 56), "#F2705F", .42) for x in range(-504, 505, 112))
    shape = box(0, 0, 1010, 700, 26)
    return at(0, 0, lift(fill(shape, "#FFF8EC")), clip(shape, checks), line(shape, "#E0705F", 5), turn=-5)


picture("PhaseOne/bowl", (960, 940), bowl())
picture("PhaseOne/cloth", (1100, 820), cloth(), density=.7)


# The ingredients.

def ingredient(name, *frames):
    for number, frame in enumerate(frames, 1):
        body = at(0, 0, frame, scale=1.6)
        picture(f"PhaseOne/{name}/frame-{number}", (380, 440), drop(body) if number == 1 else body)
    picture(f"PhaseOne/{name}/silhouette", (380, 440), silhouette(at(0, 0, frames[0], scale=1.6)))


def flow(path, body):
    picture(f"PhaseOne/{path}", (200, 330), at(0, 0, body, scale=1.5), pivot=(.5, 1))


ingredient("flour", pantry.flour_bag())
ingredient("water", pantry.water_jug(), pantry.water_jug(-30, 45), pantry.water_jug(12, 100))
ingredient("oil", pantry.oil_bottle(), pantry.oil_bottle(True, -14, 45), pantry.oil_bottle(True, 0, 100))
ingredient("salt", pantry.salt_shaker(), pantry.salt_shaker(10, 140), pantry.salt_shaker(-30, 120))

flow("flour/stream", pantry.grains() + "".join(fill(scalloped(x, y, r, 7), WHITE, .85) for x, y, r in ((-28, 82, 22), (26, 84, 20), (0, 74, 26))))
flow("oil/stream", at(0, 0, pantry.stream(pantry.OIL), scale=(.7, 1)))
flow("water/stream", pantry.stream(pantry.WATER))
flow("water/stream-2", at(-4, 0, pantry.stream(pantry.WATER), scale=(-1, 1)))
picture("PhaseOne/salt/grain", (24, 24), outlined(box(0, 0, 16, 16, 4), WHITE, 3, "#A9BCD6"))


# What lies in the bowl.

def flat(*parts, y=50):
    """Lays markup that is drawn from above onto the bottom of the bowl."""
    return at(0, y, *parts, scale=(1, .54))


def flour_heap(scale=1):
    shape = "M-236 84C-180 40-120-20-76-84Q-40-136 0-128Q46-134 82-76C126-10 190 40 240 86C200 190-200 190-236 84Z"
    folds = line("M-40-70Q-70 0-130 60M30-60Q50 10 110 70M-6 10Q-14 60-30 100", "#EBE0CE", 7)
    dust = dots(FLOUR, 6, (-262, 70), (-250, 116), (268, 96), (246, 50), (-212, 30))
    return at(-10, 10, plump(shape, FLOUR, 22, 5, folds, "#CDBB9E", "#F0E6D5"), dust, scale=scale)


def puddle(x, y, r, colour, seed):
    return at(x, y, plump(blob(0, 0, r, .16, 8, seed), colour, 8, 5, glint(0, 0, r * .62, 9, .8)), scale=(1, .56))


def in_bowl(name, body):
    picture(f"PhaseOne/{name}", CONTENTS, clip(OPENING, body))


in_bowl("water/in-bowl", flat(plump(circle(0, 0, 345), "#8ED6FA", -16, 5, glint(0, 0, 300, 14, .7) + at(0, 0, glint(0, 0, 250, 10), turn=150), "#5DB2E3", "#72C6F2"), y=62))
in_bowl("flour/in-bowl", flour_heap())
in_bowl("oil/in-bowl", puddle(92, 92, 108, "#E3DB45", 3) + puddle(222, 62, 30, "#E3DB45", 1) + puddle(-46, 134, 24, "#E3DB45", 2))
in_bowl("salt/in-bowl", [at(x - 96, y * .55 + 84, outlined(box(0, 0, 12, 12, 3), WHITE, 2.5, "#9DB2D1"), turn=turn) for x, y, turn in scatter(46, 100, 4, 19)])


def swirl(colour, width, start=0, radius=300, turns=2.2, opacity=1):
    return line(spiral(radius, turns, start), colour, width, opacity)


def lumps(count, colour, seed):
    return "".join(plump(blob(x, 50 + y * .5, 12 + turn / 22, .14, 7, i), colour, 5, 3.5, outline="#D9C098", shade="#F3E6CE")
                   for i, (x, y, turn) in enumerate(scatter(count, 270, seed, 95)))


def batter(colour, pattern, wobble=.02):
    return flat(plump(blob(0, 0, 352, wobble, 14, 5), colour, 20, 7, pattern, "#D6AE68"))


def sticky_dough():
    mound = smooth([(-300, 70), (-250, -30), (-150, -70), (-70, -118), (40, -104), (130, -96), (220, -36), (296, 50), (240, 150), (90, 196), (-90, 196), (-240, 152)])
    folds = line("M-200 20Q-110-60 10-40M-120 90Q-20 0 130 10M60-60Q170-40 210 50M10 110Q100 70 170 100", "#E3B873", 9) + shine("M-210-10Q-170-44-120-52", 13, .7)
    smears = line("M-340-30q20-50 70-84M300-80q34 30 50 76", DOUGH, 16)
    return smears + plump(mound, DOUGH, 24, 6, folds, "#CF9F55")


def dough_ball():
    shape = "M-262 70C-262-220 262-220 262 70C262 226-262 226-262 70Z"
    dusting = dots(WHITE, 5, *[(x + 20, y * .5 - 66) for x, y, _ in scatter(26, 120, 2, 24)], opacity=.8)
    return fill(ellipse(10, 120, 290, 100), "#7FB0C2", .4) + plump(shape, "#FDE5B2", 30, 6, shine("M-196 10Q-176-74-90-104", 20, .7) + dusting, "#CF9F55")


STAGES = (
    batter("#E3E6CF", swirl(FLOUR, 62) + swirl("#E3DB45", 22, 180, 280, 1.6)) + at(0, 10, flour_heap(.62)) + lumps(7, FLOUR, 1),
    batter("#F8EBC8", swirl(FLOUR, 36) + swirl("#EFDD7A", 16, 180), .04) + lumps(13, FLOUR, 2),
    batter("#FCE6B4", swirl("#EBC784", 16, 60, 320, 2.6) + at(-8, -14, swirl("#FFF6DC", 10, 60, 320, 2.6)), .05) + lumps(4, "#FFF3D6", 3),
    sticky_dough(),
    dough_ball(),
)

# The near part of each stage is drawn again over the whisk, so that its wires dip in behind a wave.
WAVE = "M-250 84Q-205 76-165 100Q-124 84-82 108Q-42 88 0 110Q42 88 82 108Q124 84 165 100Q205 76 250 84"
NEAR_PART = WAVE + "H430V300H-430V84Z"


def ripples(colour):
    rings = "M-214 126Q-110 170 0 166T214 126M-130 184Q0 208 130 184"
    return line(WAVE, darker(colour, .26), 6) + at(0, 11, shine(WAVE, 9, .85)) + line(rings, darker(colour, .14), 7) + at(0, 8, shine(rings, 5, .7))


for number, stage in enumerate(STAGES, 1):
    in_bowl(f"Mixture/stage-{number}", stage)
    is_kneaded = number == len(STAGES)
    in_bowl(f"Mixture/stage-{number}-near", clip(NEAR_PART, stage) + ("" if is_kneaded else ripples(DOUGH)))


def whisk():
    """Its origin lies in the middle of the wires' bulb."""
    def loop(w):
        return tube(f"M-10-270C{-w * .4}-190 {-w * 1.2}-70 {-w} 10C{-w * .8} 110 {w * .8} 110 {w} 10C{w * 1.2}-70 {w * .4}-190 10-270", "#CBD6E6", 8, 4)
    handle = plump("M-26-300C-30-380-44-440-42-520C-40-580 40-580 42-520C44-440 30-380 26-300Z", "#F2604A", 12, 6, shine("M-20-490Q-20-430-10-350", 9))
    return loop(100) + loop(66) + loop(28) + handle + outlined(circle(0, -524, 12), "#FFE3D5", 4, edge("#F2604A")) + plump(box(0, -286, 64, 52, 12), pantry.STEEL, 8, 5, shine("M-16-298v22", 6, .9))


# The picture is much wider than the whisk, so that a finger anywhere in the bowl takes it.
picture("PhaseOne/whisk", (760, 800), at(0, 200, whisk()), pivot=(.5, .25))
