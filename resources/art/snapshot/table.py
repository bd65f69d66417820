"""The laid table at the end of a session, and what biting and photographing need."""
from chefs.props import *
from common.buttons import GREEN as BUTTON_GREEN, TICK, button


GLASS = (660, -470)


def lemonade():
    lemon = at(62, -62, plump(circle(0, 0, 52), "#FFE14D", 4), fill(circle(0, 0, 41), "#FFF6B8"),
               [at(0, 0, fill(polygon([(0, -6), (-14, -35), (14, -35)], 5), "#FFE14D"), turn=a)
                for a in range(0, 360, 60)])
    ice = [at(x, y, outlined(box(0, 0, 44, 44, 10), "#FFF3D0", 3, "#F5C060"), turn=t)
           for x, y, t in ((-26, -18, 14), (20, 28, 40))]
    return (drop(solid(circle(0, 0, 104), "#EAF8FC", 6)) + plump(circle(0, 0, 84), "#FFC04D", -7, 4, ice)
            + tube("M-10 20L-120 84", PINK, 15) + lemon)


def table():
    """Square, so that it covers screens of either orientation. The lemonade is a picture of its own, which a tall
    screen puts elsewhere."""
    cloth = (fill(box(0, 0, 2700, 2700), "#F2FBF8")
             + "".join(at(0, 0, stripes("#4CC5C0", 220, 110, turn, 2000), opacity=.36) for turn in (8, 98)))
    light = fill(box(0, 0, 2700, 2700), radial((0, WHITE, .55), (.6, WHITE, .1), (1, "#1F8A94", .22), r=.72))
    confetti = lift(at(x * 1.15, y, outlined(star(0, 0, 22) if i % 2 else circle(0, 0, 12), RAINBOW[i % 7], 3), turn=t)
                    for i,
                    (x, y, t) in enumerate(scatter(110, 1340, 8, 170))
                    if math.hypot(x * 1.15, y) > 640 and math.dist((x * 1.15, y), GLASS) > 170)
    # Low enough to clear the tray, and high enough to stay on the widest screens, whose cloth shows least of its height.
    garnish = lift(at(-610, 470, basil(), turn=-50, scale=1.3), at(-520, 530, basil(), turn=20),
                   at(-400, 548, basil(), turn=70, scale=.9), at(470, 500, tomato(), scale=1.2))
    return cloth + light + confetti + garnish


def rosette():
    """The frame behind the chef."""
    rays = [at(0, 0, fill(polygon([(0, 0), (-44, -340), (44, -340)]), WHITE, .35), turn=a) for a in range(0, 360, 30)]
    frill = puff(circles(*(polar(326, a) + (46,) for a in range(0, 360, 15))) + circle(0, 0, 330), WHITE, 9)
    return drop(frill) + plump(circle(0, 0, 316), "#FFD970", 0, 7, rays)


def ribbon():
    """Covers the line where the chef's picture ends."""
    tails = both_sides(solid("M230-56L372-60L336-4L376 50L230 56Z", darker(RED, .12), 6))
    stars = [at(x, 20 - abs(x) / 9, jolly_star(), scale=s) for x, s in ((-130, .78), (0, 1), (130, .78))]
    return lift(tails, solid("M-284-74Q0-10 284-74V46Q0 110-284 46Z", RED, 10), stars)


def cuts():
    """The mask of the cut pizza: eight slices with a little air between them."""
    return [at(*polar(8, a), fill(polygon([(0, 0), polar(900, a - 22.5), polar(900, a + 22.5)]), WHITE))
            for a in (22.5 + 45 * i for i in range(8))]


def bite(radius, teeth, seed):
    """A hole with the marks of small teeth all round. Only its opacity counts."""
    chance = random.Random(seed)
    tooth = radius * math.pi / teeth * .88
    marks = (polar(radius - tooth - chance.uniform(0, 8), 360 * i / teeth + seed * 17) + (tooth,) for i in range(teeth))
    return fill(circles(*marks) + circle(0, 0, radius - tooth), WHITE)


picture("Snapshot/Table/table", (2700, 2700), table(), density=.6, alone=True)
picture("Snapshot/lemonade", (320, 300), at(10, 0, lemonade()), density=.8)
picture("Snapshot/rosette", (820, 840), rosette(), density=.8)
picture("Snapshot/ribbon", (780, 200), ribbon())
picture("Snapshot/cuts", (1100, 1100), cuts(), density=.8, alone=True)
for number, (radius, teeth) in enumerate(((116, 9), (128, 11), (108, 8), (134, 12), (122, 10)), 1):
    picture(f"Snapshot/Bites/bite_{number}", (2 * radius + 4, 2 * radius + 4), bite(radius, teeth, number), alone=True)
for number, colour in enumerate((CRUST, darker(CRUST), "#FFE3A8"), 1):
    picture(f"Snapshot/crumb_{number}", (48, 48), plump(blob(0, 0, 17, .3, 6, number), colour, 4, 3))

AGAIN = line("M36 20A41 41 0 1 1 22-35", WHITE, 19) + fill(polygon([(50, -54), (54, 0), (2, -10)], 6), WHITE)
button("Snapshot/again", BUTTON_GREEN, AGAIN)

picture("CheckMark/badge", (520, 520),
        drop(puff(circles(*(polar(178, a) + (40,) for a in range(0, 360, 24))) + circle(0, 0, 180), WHITE, 8))
        + solid(circle(0, 0, 166), BUTTON_GREEN, 16, glint(0, 0, 138, 16)) + at(0, 0, lift(TICK), scale=2.1))
picture("CheckMark/stars", (760, 760),
        [at(*polar(300 + i % 2 * 30, 36 * i), jolly_star(RAINBOW[i % 7]), turn=20 * i, scale=.8 - i % 2 * .25)
         for i in range(10)],
        density=.7)
