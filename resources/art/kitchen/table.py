"""The wooden table that both cooking phases are played on. It keeps to one hue, so that a theme's tint suits all of it.

It is drawn a little dull, because most tints add saturation, and a little red, or the pirate's tint would turn it
to mustard. The scenes give the untinted table its warmth back.
"""
import random

from kit import *

WIDTH, HEIGHT, PLANK = 2700, 1560, 260
WOOD, GRAIN, SEAM = "#D3A993", "#BA8B72", "#AE7D63"


def knot(x, y):
    rings = [line(ellipse(x, y, 16 * i, 6.5 * i), GRAIN, 4, .62 - .13 * i) for i in (1, 2, 3)]
    flow = [line(f"M{x - 210} {y + side * 8}C{x - 80} {y + side * 8} {x - 70} {y + side * 34} {x} {y + side * 34}"
                 f"S{x + 80} {y + side * 8} {x + 230} {y + side * 10}", GRAIN, 4, .3) for side in (-1, 1)]
    return [fill(ellipse(x, y, 8, 3.5), SEAM, .6), rings, flow]


def plank(top, chance):
    parts = [fill(box(0, top + PLANK / 2, WIDTH, PLANK), chance.choice(("#EAD0C2", "#C4967D")), chance.uniform(.12, .34))]
    for _ in range(11):
        x, y = chance.uniform(-WIDTH / 2 - 200, WIDTH / 2 - 200), top + chance.uniform(26, PLANK - 26)
        step = chance.uniform(90, 190)
        wave = smooth([(x + i * step, y + chance.uniform(-7, 7)) for i in range(5)], closed=False)
        parts.append(line(wave, chance.choice((GRAIN, GRAIN, "#ECD5C9")), chance.uniform(3, 6), .42))
    parts.append(knot(chance.choice((-1, 1)) * chance.uniform(560, 1200), top + chance.uniform(70, PLANK - 70)))
    return parts + [line(f"M{-WIDTH / 2} {top}h{WIDTH}", SEAM, 6, .75), line(f"M{-WIDTH / 2} {top + 6}h{WIDTH}", "#ECD5C9", 4, .5)]


def table():
    chance, whole = random.Random(11), box(0, 0, WIDTH + 20, HEIGHT + 20)
    light = radial((0, "#EBD3C6", .36), (.55, "#E5CABC", .1), (1, "#B7876D", .46), centre=(.47, .45), r=.68)
    return [fill(whole, WOOD), [plank(top, chance) for top in range(-910, HEIGHT // 2, PLANK)], fill(whole, light)]


picture("Kitchen/table", (WIDTH, HEIGHT), table(), density=.6, alone=True)
