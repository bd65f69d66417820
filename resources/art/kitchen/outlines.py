"""The three shapes of a pizza. Dough, sauce and cheese all follow these, so that each layer sits on the one below."""
import math
import random

from kit import *

SHAPES = ("Circle", "Square", "Flower")
PETALS = 8
# The canvas of every layer of a pizza.
PIZZA = (830, 800)


def reach(shape, degrees):
    """How far the rolled-out dough reaches from its centre."""
    angle = math.radians(degrees)
    if shape == "Square":
        return 338 / (abs(math.sin(angle)) ** 7 + abs(math.cos(angle)) ** 7) ** (1 / 7)
    if shape == "Flower":
        return 308 + 67 * (math.cos(angle * PETALS / 2) ** 2 + .03) ** .42 / 1.013
    return 365


def ripple(seed, size, waves=(5, 8, 13)):
    """A gentle unevenness round a circle, as a function of the angle."""
    chance = random.Random(seed)
    phases = [(count, chance.uniform(0, 360)) for count in waves]
    return lambda degrees: size * sum(math.sin(math.radians(degrees * n + phase)) for n, phase in phases) / len(phases)


def around(radius, stretch=(1, 1)):
    """The outline whose distance from the centre is `radius(degrees)`."""
    points = (polar(radius(step * 3.75), step * 3.75) for step in range(96))
    return smooth([(x * stretch[0], y * stretch[1]) for x, y in points])


def outline(shape, inset=0, wobble=0, seed=0):
    uneven = ripple(seed, wobble)
    return around(lambda degrees: reach(shape, degrees) - inset + uneven(degrees))


def spots(shape, inset, count, seed, gap):
    """Scattered (x, y, degrees) that keep `inset` from the dough's edge."""
    return [(x, y, turn) for x, y, turn in scatter(count, 420 - inset, seed, gap)
            if math.hypot(x, y) < reach(shape, math.degrees(math.atan2(x, -y))) - inset]
