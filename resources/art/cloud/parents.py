"""The parents' page: its awning, the maker's kitten in a chef's hat, and the pictures on its cards."""
from kit import *
from cloud.things import *
from shell import splash


def part(name, size, body, **options):
    picture(f"OrvikCore/Art/parents/{name}", size, body, **options)


def chef_hat():
    puffs = "M-72-30C-140-40-128-134-62-118C-50-178 50-178 62-118C128-134 140-40 72-30Z"
    creases = line("M-62-118Q-60-92-44-76M62-118Q60-92 44-76", "#A9B4D0", 6)
    return plump(puffs, WHITE, 12, 7, creases, "#9AA6C4") + plump(box(0, -14, 152, 52, 12), WHITE, 8, 7, outline="#9AA6C4")


def kitten():
    """Sitting, with its paws on y = 0."""
    body = splash.fur("M-72 70C-118 140-150 250-112 330H112C150 250 118 140 72 70Z", 14, fill(ellipse(0, 230, 64, 116), splash.BELLY))
    haunch = splash.fur(ellipse(104, 272, 58, 62), 8) + splash.paw(132, 312, -14)
    arm = splash.limb("M74 150Q96 206 44 222", 44)
    head = splash.head(meow=.5) + at(0, -108, chef_hat(), turn=4, scale=.82)
    return at(0, -346, splash.tail(120, 290, .2, 2), body, both_sides(haunch), at(0, 106, splash.collar()), both_sides(arm),
              at(0, 246, lift(pizza()), scale=.86), both_sides(splash.paw(88, 226, 70)), at(0, 60, at(0, -60, head), turn=-6))


def awning():
    stripes = [(x, TEAL if i % 2 else WHITE) for i, x in enumerate(range(-1080, 1081, 120))]
    return lift([outlined(f"M{x - 60}-80V0A60 52 0 0 0 {x + 60} 0V-80Z", colour, 5, darker(TEAL, .25)) for x, colour in stripes])


def logo():
    blocks = (("O", RED), ("R", GREEN), ("V", BLUE), ("IK", PURPLE))
    return [at((i - 1.5) * 132, 0, splash.block(*block), scale=.41, turn=(-5, 3, -2, 5)[i]) for i, block in enumerate(blocks)]


def recipe():
    dough = plump(blob(0, 0, 96, .04, seed=5), "#FBE3B4", 12, 7, glint(0, 0, 70, 10))
    steps = ((-128, 52, dough, .52, BLUE), (-22, -50, plain_pizza(), .6, ORANGE), (104, 40, pizza(), .8, GREEN))
    return [at(x, y, at(0, 0, drop(thing), scale=size),
               at(-76 * size, -80 * size, fill(circle(0, 0, 27), WHITE), outlined(circle(0, 0, 22), colour, 3), lettering(str(n), 0, 11, 32, WHITE, WHITE, 2)))
            for n, (x, y, thing, size, colour) in enumerate(steps, 1)]


def funny_pizza():
    eyes = both_sides(outlined(circle(28, -20, 19), WHITE, 3, "#D9C9A0"), line(circle(26, -18, 6), OLIVE, 8), leaf(32, -50, 104))
    return at(0, -6, drop(plain_pizza()), eyes, salami(0, 8, 12), tube("M-40 24Q0 66 40 24", RED, 10, 3), scale=1.25) + sparkles(
        (-160, -84, 20), (164, 60, 18), (150, -96, 13), (-158, 84, 12))


def placing():
    trail = f'<path d="M-150-80Q-60-140-6-50" fill="none" stroke="{TEAL}" stroke-width="8" stroke-dasharray="0.1 18"/>'
    return [at(0, 10, drop(plain_pizza()), salami(-42, 14, 17), salami(-6, 48, 17), leaf(-36, -30, 40), scale=1.12), trail,
            lift(salami(-160, -62, 24), salami(10, -22, 24)), at(18, -16, hand(), turn=-42, scale=.82)]


part("kitten", (1100, 1160), at(0, 560, kitten(), scale=1.8), pivot=(.5, .02), density=.7)
part("awning", (2280, 140), awning())
part("logo", (580, 180), logo())
part("learn_steps", (400, 310), recipe())
part("learn_create", (400, 310), funny_pizza())
part("learn_hands", (400, 310), placing())
part("anonymous", (290, 290), at(0, -8, grown_up(PURPLE, "#B97A52", "#3A2A2A"), scale=1.08))
part("signed", (290, 290), at(0, -8, grown_up(TEAL, "#F6C39A", "#7A4A2B"), at(74, 70, done_badge()), scale=1.08))
part("backdrop", (2400, 2400), [
    fill(box(0, 0, 2400, 2400), "#FFF1D2"),
    [at(x, y, (fill(star(0, 0, 30), "#FFE0A3"), fill(heart(0, 0, 26), "#FFDFB8"), line(circle(0, 0, 16), "#FFE0A3", 12))[i % 3], turn=turn)
     for i, (x, y, turn) in enumerate(scatter(190, 1700, 8, 190))]], density=.5, alone=True)
