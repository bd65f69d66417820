"""The dough from ball to baked crust, the flour it lands in, and the panel on which its shape is chosen."""
import random

from kit import *
from kitchen.outlines import PIZZA, SHAPES, around, outline, reach, ripple, spots

RAW, RAW_SHADE, RAW_EDGE = "#FFE7B3", "#F0CB86", "#C4904A"
CRUST = "#F4BA68"

# Rolling stretches a stage by GROWTH, in height and in width by turns; the next stage is drawn at the size reached.
# The stage tables in templates/DoughShapes are made of the same figures.
LAST_STAGE, GROWTH, MARGIN = 12, 1.135, 24


def stretch(stage):
    return GROWTH ** (stage // 2 - LAST_STAGE // 2), GROWTH ** ((stage + 1) // 2 - LAST_STAGE // 2)


def stage_size(shape, stage):
    if shape == "Circle":
        return PIZZA
    if (shape, stage) == ("Square", LAST_STAGE):
        return 760, 760  # Toppings stick within a circle as wide as the picture, and that has to reach the corners.
    across = 2 * reach(shape, 0) + MARGIN
    return tuple(round(across * factor) for factor in stretch(stage))


def flour(shape, seed):
    patches = [fill(blob(x, y, 62, .3, seed=turn), "#FFFFFF", .5) for x, y, turn in spots(shape, 130, 7, seed, 150)]
    specks = [fill(circle(x, y, 2.5 + turn % 3), "#FFFFFF", .9) for x, y, turn in spots(shape, 60, 60, seed + 1, 24)]
    pores = [at(x, y, fill(ellipse(1, 3, 11, 8), "#FFFAEA"), fill(ellipse(0, 0, 10, 7), RAW_SHADE), scale=.7 + turn / 450)
             for x, y, turn in spots(shape, 80, 22, seed + 2, 90)]
    return [blur(16, patches), specks, pores]


def rolled(shape, stage):
    """The ball flattens, takes its shape and at last gets a rim."""
    done = stage / LAST_STAGE
    formed = max(0, min(1, done * 1.6 - .45))
    lumps = ripple(stage // 3, 3 + 52 * done * (1 - done), (3, 5, 7))
    ball = reach(shape, 0) - 10

    def radius(degrees):
        return ball + (reach(shape, degrees) - ball) * formed + lumps(degrees) * (.6 if shape != "Circle" else 1)

    sx, sy = stretch(stage)
    body = around(radius, (sx, sy))
    swell = [blur(20, line(body, "#EDBE72", 54, .6)), blur(30, fill(ellipse(-50 * sx, -70 * sy, 210 * sx, 190 * sy), "#FFF6DC", .8))]
    inside = [swell, at(0, 0, flour(shape, 4), scale=(sx, sy))]
    if stage < 5:
        inside += [blur(14, fill(ellipse(-90 * sx, -110 * sy, 150 * sx, 110 * sy), "#FFFFFF", .7 - .14 * stage)),
                   at(0, 0, line("M40 190Q150 170 200 60M120 215Q185 190 215 140", RAW_SHADE, 13, 1 - stage / 5), scale=(sx, sy))]
    if 0 < stage < LAST_STAGE:
        inside += [line(f"M{-190 * sx} {y * sy}q{190 * sx} -16 {380 * sx} 0", RAW_SHADE, 5, .55)
                   for y in range(-170 + stage * 37 % 90, 220, 130)]
    if stage == LAST_STAGE:
        well = outline(shape, 42, 3, 2)
        hollow = [fill(well, "#EBBF78"), blur(7, at(7, 12, fill(well, "#FFE9BA"))), flour(shape, 4)]
        inside += [blur(5, at(-3, -4, line(outline(shape, 21), "#FFF8E2", 15, .9))), clip(well, hollow), line(well, "#E0B068", 4)]
    light = smooth([polar(radius(a) - 20 - 30 * (1 - done), a) for a in range(-66, -22, 4)], closed=False)
    inside.append(at(0, 0, shine(light, 11 / sx, .9), scale=(sx, sy)))
    return plump(body, RAW, 34 - 23 * done, 6, inside, RAW_EDGE, RAW_SHADE)


def baked(shape):
    chance, rim = random.Random(3), outline(shape, -14, 4, 9)
    blisters = []
    for degrees in range(8, 360, 23):
        degrees += chance.uniform(-6, 6)
        x, y = polar(reach(shape, degrees) - chance.uniform(8, 16), degrees)
        blisters.append(at(x, y, fill(ellipse(0, 0, chance.uniform(9, 21), chance.uniform(5, 8)), "#C9772B", .6), turn=degrees))
    light = smooth([polar(reach(shape, a) - 10, a) for a in range(-64, -24, 3)], closed=False)
    inside = [blur(9, line(rim, "#DB8A35", 26, .75), line(outline(shape, 16), "#FFDC9A", 20, .85),
                   line(outline(shape, 48), "#D98B3A", 20, .8)), blisters, shine(light, 11, .65)]
    return plump(rim, CRUST, 10, 6, inside, "#B26A24", "#E29E4A")


def dust():
    chance = random.Random(5)
    puffs = [fill(circle(*polar(chance.uniform(190, 250), a), chance.uniform(45, 78)), "#FFFFFF", .8) for a in range(0, 360, 20)]
    specks = [fill(circle(*polar(chance.uniform(250, 375), a), chance.uniform(3, 10)), "#FFFFFF", .9) for a in range(0, 360, 5)]
    return [blur(12, puffs), specks]


def shape_panel():
    checks = [fill(box(x, 0, 60, 700), "#F0604D", .5) for x in range(-840, 841, 120)]
    checks += [fill(box(0, y, 1700, 60), "#F0604D", .5) for y in range(-300, 301, 120)]
    return [drop(plump(box(0, 0, 1640, 680, 70), "#FFF8EE", 0, 7, checks, "#C8483A")),
            plump(box(0, 0, 1520, 560, 44), "#FFF9EC", 9, 6, outline="#DDA98A", shade="#F7E8CF"),
            f'<g stroke-dasharray="20 18">{line(box(0, 0, 1470, 510, 28), "#F2B79E", 5)}</g>']


def shape_button(shape, colour):
    pizza = [baked(shape), outlined(outline(shape, 50, 8, 1), "#E5402C", 8), outlined(outline(shape, 78, 12, 2), "#FFD95A", 8),
             [plump(circle(*polar(160, a), 50), "#E5533F", 9, 9) for a in range(0, 360, 72)],
             [at(*polar(95, a), outlined("M0-34Q30 0 0 34Q-30 0 0-34Z", "#5DBB46", 8), turn=a + 40) for a in range(36, 360, 144)]]
    return [drop(fill(box(0, -6, 430, 430, 74), "#FFFFFF")),
            plump(box(0, -6, 400, 400, 60), colour, 12, 6, shine("M-172-110Q-172-178-104-178", 12)),
            at(0, -8, lift(pizza), scale=.43)]


for shape, colour in zip(SHAPES, ("#58BDF7", "#8BD957", "#C493F7")):
    for stage in range(LAST_STAGE + 1):
        picture(f"DoughShapes/{shape}/dough-{stage:02}", stage_size(shape, stage), rolled(shape, stage),
                density=1 if stage == LAST_STAGE else .75)
    picture(f"Themes/Baked/{shape}/dough_B", PIZZA, baked(shape), alone=True)
    picture(f"PhaseTwo/Shapes/{shape}", (480, 500), shape_button(shape, colour))
picture("PhaseTwo/Shapes/panel", (1720, 780), shape_panel(), density=.75)
picture("PhaseTwo/Rolling/dust", (800, 800), dust(), density=.5)
