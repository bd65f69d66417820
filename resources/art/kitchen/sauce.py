"""Each theme's sauce on its way from the pot to the baked pizza."""
import math

from kit import *
from kitchen.outlines import PIZZA, around, outline, ripple, spots
from kitchen.themes import THEMES

POT_RADIUS, LADLE_RADIUS = 270, 96
MIXES, POT_FRAMES, LADLE_FRAMES = 7, 6, 4

MORSELS = {
    "cube": box(0, 0, 58, 52, 13),
    "coin": circle(0, 0, 33),
    "dot": circle(0, 0, 14),
    "drop": "M0-30Q24 2 17 18Q0 36-17 18Q-24 2 0-30Z",
    "leaf": "M0-42Q40-4 0 42Q-40-4 0-42Z",
    "heart": heart(0, 0, 36),
    "star": star(0, 0, 38),
}


def morsel(kind, colour):
    """A piece of an ingredient, about 70 across."""
    if kind == "ring":
        return tube(circle(0, 0, 20), colour, 11, 4) + fill(circle(3, 2, 4), "#FFE9A8")
    if kind == "arc":
        return tube("M-36 12Q0-34 36 12", colour, 12, 4)
    if kind == "swirl":
        return line("M-52 14Q-26-24 0 0T52-14", colour, 12, .85)
    if kind == "bubble":
        return fill(circle(0, 0, 22), colour, .35) + line(circle(0, 0, 22), colour, 6) + glint(0, 0, 12, 6, .9)
    marks = {"leaf": line("M0-26V30", edge(colour), 3), "coin": [fill(circle(*polar(11, a), 3), edge(colour)) for a in range(0, 360, 72)]}
    return plump(MORSELS[kind], colour, 6, 4, marks.get(kind, shine("M-15-8L-10-14", 6)))


def strewn(kinds, places, scale):
    return [at(x, y, morsel(*kinds[i % len(kinds)]), turn=turn, scale=scale * (.85 + turn % 30 / 100))
            for i, (x, y, turn) in enumerate(places)]


def spiral(start, end, turns, phase=0):
    steps = max(4, round(turns * 14))
    return smooth([polar(start + (end - start) * i / steps, phase + 360 * turns * i / steps) for i in range(steps + 1)], closed=False)


def spread(theme, d, radius, phase=0, colour=None):
    """Finished sauce inside the outline `d`, with the track that the ladle leaves in it."""
    colour = colour or theme.sauce
    track = spiral(radius * .1, radius * .84, max(1, radius / 120), phase)
    flecks = strewn(theme.flecks, scatter(round(radius * radius / 2400), radius * 1.1, 7, 58), .36)
    gloss = [line(track, darker(colour, .12), 15, .75), at(-5, -7, line(track, lighter(colour, .24), 7, .8)), flecks,
             glint(0, 0, radius * .74, 6 + radius / 45, .5)]
    return plump(d, colour, 9, 5, gloss)


def stirred(theme, stage):
    """The pieces shrink and their colour runs into the broth, until only sauce is left."""
    surface, done = circle(0, 0, POT_RADIUS), stage / (MIXES - 1)
    if stage == MIXES - 1:
        return spread(theme, surface, POT_RADIUS)
    liquid = mix(theme.broth, theme.sauce, .12 + .8 * done)
    streaks = [line(spiral(40, 255, .3 + done * .7, arm + stage * 50), colour, width, .8)
               for arm in range(0, 360, 120)
               for colour, width in ((theme.sauce, 14 + 52 * done), (lighter(liquid, .3), 7))]
    places = [(*polar(math.hypot(x, y), math.degrees(math.atan2(x, -y)) + stage * 34), turn + stage * 60)
              for x, y, turn in scatter(34, 228, theme.number, 66)][:34 - stage * 4]
    return plump(surface, liquid, 10, 5, [streaks, strewn(theme.flecks, scatter(stage * 5, 240, 7, 58), .36),
                                          lift(strewn(theme.chunks, places, 1.1 - .72 * done)), glint(0, 0, 236, 11, .45)])


def drained(theme, frame):
    """The sauce sinks in the pot, and leaves a film on the wall and at last a few smears on the bottom."""
    film = line(around(lambda a: POT_RADIUS - 12 + ripple(1, 6)(a)), theme.sauce, 16, .4)
    if frame == POT_FRAMES:
        return [film, line(spiral(50, 170, 1.3), theme.sauce, 20, .6),
                [plump(blob(x, y, 22, .25, seed=turn), theme.sauce, 4, 3) for x, y, turn in scatter(5, 190, 2, 110)]]
    radius = (248, 226, 198, 160, 108)[frame - 1]
    uneven = ripple(frame, frame * 3.5, (3, 5, 7))
    return [film, spread(theme, around(lambda a: radius + uneven(a)), radius, frame * 70)]


def ladled(theme, frame):
    radius = LADLE_RADIUS * (.34, .58, .8, 1)[frame - 1]
    return spread(theme, blob(0, 0, radius, .12 - .03 * frame, seed=frame), radius, frame * 80)


def poured(theme, shape, part):
    if part < 3:
        radius = (105, 178)[part - 1]
        drips = [plump(circle(*polar(radius + 34 + 9 * i, 50 + 115 * i + 40 * part), 15 - 3 * i), theme.sauce, 4, 4) for i in range(3)]
        return [spread(theme, blob(0, 0, radius, .13, 11, part), radius, part * 90), drips]
    inset, wobble = ((112, 20), (48, 7))[part - 3]
    return spread(theme, outline(shape, inset, wobble, part), 350 - inset, part * 90)


def baked(theme, shape):
    colour, rim = darker(theme.sauce, .07), outline(shape, 42, 7, 4)
    blisters = [fill(circle(x, y, 5), lighter(colour, .3), .7) for x, y, _ in spots(shape, 52, 150, 2, 44)]
    return plump(rim, colour, 7, 5, [blur(5, line(rim, darker(colour, .3), 16, .6)), blisters])


for theme in THEMES:
    folder = f"Themes/{theme.number}"
    for stage in range(MIXES):
        picture(f"{folder}/Prep 03/mix{stage + 1:02}", (560, 560), stirred(theme, stage), density=.9)
    for frame in range(1, POT_FRAMES + 1):
        picture(f"{folder}/Prep 04/pot-suace-{frame:02}", (560, 560), drained(theme, frame), density=.75)
    picture(f"{folder}/Prep 04/ladle-suace-00", (210, 210), line(spiral(20, 60, .7), theme.sauce, 12, .55))
    for frame in range(1, LADLE_FRAMES + 1):
        picture(f"{folder}/Prep 04/ladle-suace-{frame:02}", (210, 210), ladled(theme, frame))
    for shape in theme.shapes:
        for part in range(1, 5):
            if shape == "Circle":
                picture(f"{folder}/Prep 04/Sauce_Circle/dough-suace-{part:02}", PIZZA, poured(theme, shape, part))
            elif part > 2:
                picture(f"{folder}/Prep 04/Sauce_New/{shape}/dough-suace-{part:02}", PIZZA, poured(theme, shape, part))
        picture(f"{folder}/Baked/{shape}/suace_B", PIZZA, baked(theme, shape))
    if theme.has_shapes:
        for part in (1, 2):
            picture(f"{folder}/Prep 04/Sauce_New/dough-suace-{part:02}", PIZZA, poured(theme, "Square", part))
