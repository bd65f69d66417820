"""What each chef lays beside the plate at the end of a session. The Regular chef's fork and knife lie where the scene
names them, and every other theme draws its own under its folder: not the same steel in other colours, but the things
that its table would have. Each lies on a napkin of about 250 x 400, upright, and the picture is turned as the Regular
one is."""
from chefs.props import *
from food.shapes import face
from food.toppings import christmas, crazy, halloween, pirate, unicorn


def fork(handle):
    """Steel tines over a handle drawn from y = -30 to 150 at x = -48."""
    return handle + solid("M-84-150V-76Q-84-30-48-26Q-12-30-12-76V-150H-27V-90H-41V-150H-55V-90H-69V-150Z", STEEL, 4)


def knife(handle):
    return solid("M36 20V-156C84-140 88-50 78 20Z", STEEL, 6) + handle


def spoon(x, handle):
    return handle + solid(f"M{x} -160C{x + 40} -160 {x + 44} -70 {x} -60C{x - 44} -70 {x - 40} -160 {x} -160Z", STEEL, 5,
                          shine(f"M{x - 18} -140Q{x - 22} -112 {x - 14} -92", 7, .7))


def napkin(colour, inside="", edging=None):
    shape = box(0, 0, 250, 400, 18)
    return solid(shape, colour, 9, inside + line(box(0, 0, 210, 360, 10), edging or darker(colour, .2), 6))


def banded(d, colour, band, thickness=24):
    """A handle striped across, like a candy cane's."""
    stripes = f'<path d="{d}" fill="none" stroke="{band}" stroke-width="{thickness}" stroke-dasharray="14 14"/>'
    return tube(d, colour, thickness) + stripes


def regular():
    """A fork and a knife on a napkin."""
    cloth = solid(box(0, 0, 250, 400, 18), "#FFFDF6", 9, line(box(0, 0, 210, 360, 10), "#F5A396", 6))
    return drop(cloth) + lift(fork(tube("M-48-30V150", STEEL, 22)), knife(tube("M52 26V150", RED, 28)))


def sweet():
    """A cake fork and a teaspoon with hearts at their ends, on a paper doily."""
    lace = circles(*(polar(150, a) + (22,) for a in range(0, 360, 15))) + circle(0, 0, 150)
    holes = "".join(fill(circle(*polar(r, a + r), 7), "#F9C9DA") for r in (96, 126) for a in range(0, 360, 24))
    doily = solid(lace, WHITE, 7, holes + line(circle(0, 0, 70), "#F9C9DA", 5))
    pink = "#FF8FBC"
    return (drop(doily) + lift(fork(tube("M-48-30V120", pink, 18) + at(-48, 136, jolly_heart(pink), scale=.42)),
                               spoon(52, tube("M52-60V120", pink, 18) + at(52, 136, jolly_heart(pink), scale=.42))))


def crazy_set():
    """A spoon with a bendy straw for a handle and a fork that looks back at you."""
    loop = "M52-60C52-10 96 0 80 40C64 80 20 60 36 100C44 124 60 130 60 150"
    straw = tube(loop, "#5FD0C4", 16) + f'<path d="{loop}" fill="none" stroke="#FFF3A0" stroke-width="8" stroke-dasharray="10 12"/>'
    eyed = fork(tube("M-48-30V150", "#FF9F3D", 22)) + at(-48, 70, crazy.googly_eye(), scale=.42)
    return drop(napkin("#FFE766", dots("#FF8FBC", 70, 12, 260))) + lift(eyed, spoon(52, straw))


def halloween_set():
    """A fork and a knife with bone handles, on a black napkin with a web in its corner."""
    web = at(-125, -200, halloween.cobweb(), scale=(1.3, 1.3), opacity=.55)
    bone_handle = lambda x: at(x, 80, halloween.bone(), turn=125, scale=1.05)
    return (drop(napkin("#3A2C52", clip(box(0, 0, 250, 400, 18), web), "#8A6FC0"))
            + lift(fork(bone_handle(-48)), knife(bone_handle(58))))


def unicorn_set():
    """A spoon with a unicorn's horn for a handle and a star-topped fork, on a lilac napkin."""
    horn = solid("M40-60H64L56 150H48Z", "#FFD970", 5, line("M42-30L62-10M44 10L60 30M46 50L59 68M47 90L57 104", "#E9A83A", 5))
    starry = fork(tube("M-48-30V120", "#B892F5", 18) + at(-48, 140, jolly_star("#FFD970"), scale=.5))
    stars = "".join(fill(star(x, y, 14, .45), WHITE, .8) for x, y in ((-80, 150), (70, -150), (-70, -40), (80, 90)))
    return drop(napkin("#E6D8FF", stars)) + lift(starry, spoon(52, horn) + at(78, -176, unicorn.sparkles(), scale=.4))


def christmas_set():
    """A fork and a knife with candy-cane handles, and a sprig of holly on a green napkin."""
    return (drop(napkin("#2F8A52", dots("#FFFFFF", 80, 5, 260), "#FFFFFF"))
            + lift(fork(banded("M-48-30V150", WHITE, RED, 22)), knife(banded("M58 26V150", WHITE, RED, 28)),
                   at(-70, 150, christmas.holly(), turn=-20, scale=.8)))


def pirate_set():
    """A cutlass with a brass guard and a wooden spoon, on a square of sailcloth."""
    cloth = "".join(line(f"M{x}-200V200", "#C9B48C", 5) for x in (-60, 60))
    blade = solid("M40 0C30-60 40-130 86-176C70-120 68-60 70 0Z", STEEL, 6, shine("M52-30Q48-90 74-150", 6, .7))
    guard = solid("M20 0H92Q96 16 84 20H28Q16 16 20 0Z", pirate.GOLD, 4)
    grip = tube("M56 22V128", "#7A4A2A", 24) + plump(circle(56, 140, 16), pirate.GOLD, 4, 4)
    wooden = tube("M-48-60V150", pirate.WOOD, 20) + solid("M-48-170C-8-170-4-80-48-70C-92-80-88-170-48-170Z", pirate.WOOD, 6)
    return drop(napkin("#EFE3C6", cloth, "#A88E62")) + lift(wooden, blade + guard + grip)


def kawaii_set():
    """Chopsticks on a smiling rest."""
    sticks = (tube("M-70-180L-10 170", "#F6B7C8", 16) + tube("M-20-190L30 168", "#F6B7C8", 16)
              + line("M-66-160L-60-128M-16-170L-12-138", WHITE, 9, .9))
    rest = solid(ellipse(16, 118, 96, 32), "#BFE6FF", 6, face(66, 112, .9))
    return drop(napkin("#FFD6E6", dots(WHITE, 64, 10, 260))) + lift(rest, sticks)


def american_set():
    """A fork and a knife rolled in a checked paper napkin, held by a band with a star."""
    checks = at(0, 0, stripes("#F05A5A", 60, 30, 0, 300), stripes("#F05A5A", 60, 30, 90, 300), opacity=.5)
    roll = solid(box(0, 40, 150, 300, 40), "#FFFFFF", 8, checks)
    band = solid(box(0, 40, 164, 70, 12), "#3D6FD1", 5, fill(star(0, 40, 22, .45), WHITE))
    tips = fork("") + knife("")
    return drop(at(0, 0, tips, scale=.9)) + drop(roll) + lift(band)


SETS = {0: sweet, 2: crazy_set, 3: halloween_set, 4: unicorn_set, 5: christmas_set, 6: pirate_set, 7: kawaii_set,
        8: american_set}

picture("Snapshot/cutlery", (420, 500), at(0, 0, regular(), turn=-16, scale=.9), density=.8)
for theme, laid in SETS.items():
    picture(f"Themes/{theme}/Snapshot/cutlery", (420, 500), at(0, 0, laid(), turn=-16, scale=.9), density=.8)
