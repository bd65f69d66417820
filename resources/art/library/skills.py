"""The nine skills that a game can train, each a sign about 130 units across on a disc of its own colour."""
from cloud.things import hand
from library.games import *


def jumping_child():
    skin = "#F6C39A"
    limbs = both_sides(tube("M12-6L44-30", skin, 11, 3), tube("M9 28L28 50", BLUE, 14, 3), outlined(ellipse(35, 55, 12, 8), WHITE, 3))
    head = plump(circle(0, 0, 24), skin, 4, 3, fill("M-30-30H30V-4Q10-6 4-14Q-10-4-30-4Z", "#7A4A2B"))
    return [limbs, plump(box(0, 10, 36, 48, 14), RED, 5, 3), at(0, -34, head, eyes(9, 3, 3), line("M-6 12Q0 18 6 12", INK, 2.5))]


def tapping_finger():
    return [line(circle(-6, -34, 17), WHITE, 5), line(circle(-6, -34, 28), WHITE, 4, .6), at(-6, -36, hand(), scale=.62, turn=-14)]


def target():
    rings = [outlined(circle(-4, 4, r), c, 3, edge(RED)) for r, c in ((50, RED), (36, WHITE), (22, RED), (9, WHITE))]
    return [rings, at(-4, 4, tube("M0 0V-62", WOOD, 5, 2.5), outlined(polygon([(0, -44), (13, -56), (13, -74), (0, -64), (-13, -74), (-13, -56)], 2), BLUE, 3), turn=45)]


def compass():
    needle = outlined(polygon([(-12, 0), (0, -36), (12, 0)]), RED, 3) + outlined(polygon([(-12, 0), (0, 36), (12, 0)]), BLUE, 3)
    return at(0, 5, tube(circle(0, -55, 8), GOLD, 4, 3), plump(circle(0, 0, 52), GOLD, 6, 4), outlined(circle(0, 0, 41), WHITE, 3, edge(GOLD)), at(0, 0, needle, turn=35),
              outlined(circle(0, 0, 5), GOLD, 2))


def magnifier():
    return [tube("M22 22L48 48", RED, 15, 4), plump(circle(-10, -10, 44), GOLD, 5, 4), outlined(circle(-10, -10, 34), WHITE, 3, edge(GOLD)),
            outlined(circle(-10, -10, 20), BLUE, 3), fill(circle(-10, -10, 10), INK), fill(circle(-17, -17, 5), WHITE)]


def palette():
    board = plump("M0-48C66-50 76 16 44 22C20 24 30 50-4 50C-74 48-78-44 0-48Z", "#F3CF9A", 7, 4)
    return [board, [outlined(circle(x, y, 11), c, 3) for x, y, c in ((-14, 26, VIOLET), (-36, 4, BLUE), (-24, -23, GREEN), (6, -28, YELLOW), (34, -12, RED))]]


def jigsaw_piece():
    return at(-4, 6, plump("M-38-34H-10C-26-68 26-68 10-34H38V-8C72-24 72 28 38 12V40H10C24 8-24 8-10 40H-38Z", GREEN, 7, 4, shine("M-28-2V-22", 6)), turn=-12)


SKILLS = dict(GrossMotor=(jumping_child(), "#FFE9A0"), FineMotor=(tapping_finger(), "#8FD4FF"), Coordination=(target(), "#C4F0B0"),
              Exploring=(compass(), "#A5EBE4"), Visual=(magnifier(), "#FFD3B0"), Creativity=(palette(), "#FFC9DE"),
              Imagination=(at(0, 0, unicorn.wand(), scale=.95), "#D5C4FF"), Emotion=(at(0, 2, kawaii.happy_heart(), scale=.85), "#FFE0D8"),
              ProblemSolving=(jigsaw_piece(), "#C5DBFF"))

for name, (sign, colour) in SKILLS.items():
    disc = circle(0, 0, 74)
    picture(f"OrvikCore/Library/Skills/{name}", (156, 156), [fill(disc, colour), clip(disc, at(0, 0, sign, scale=.92)), line(disc, darker(colour, .14), 4)], density=1.4)
