"""What the child decorates with: buttons, the bar, handles, tools, the bin, and the two things that pop up."""
from chefs.props import *
from common import buttons

UI = "BackgroundMaker/UI"
TEAL, PAPER = "#4CC5C3", "#FFF8EA"


def roller(paint=PINK):
    """The origin is the middle of the roll; the handle ends at (60, 150)."""
    return (tube("M74 0H96V52H48V84", STEEL, 9, 4) + plump(box(48, 122, 30, 92, 14), ORANGE, 6, 4, shine("M41 92V130", 5))
            + plump("M-62-32H62Q80-32 80-14V14Q80 32 62 32H10V46a9 9 0 0 1-18 0V32H-28V60a10 10 0 0 1-20 0V32H-62Q-80 32-80 14"
                    "V-14Q-80-32-62-32Z", paint, 8, 4, shine("M-58-17H30")))


def brush():
    """The origin is the tip of the bristles; the handle ends at (200, -100)."""
    bristles = plump("M70-38L4-50Q-22-44-12-26Q-26-12-14 0Q-26 14-12 26Q-22 44 4 50L70 38Z", "#FFE3A8", 7, 4,
                     line("M20-22H70M16 0H70M20 22H70", "#E5B871", 4) + fill("M-30-60H16Q34-36 18-20Q40 0 20 16Q34 40 12 60H-30Z", BLUE))
    handle = plump("M100-38Q124-36 136-15L226-19A19 19 0 0 1 226 19L136 15Q124 36 100 38Z", RED, 6, 4, shine("M146-7L214-10", 5))
    return at(0, 0, bristles, handle, fill(circle(226, 0, 6), edge(RED)), plump(box(84, 0, 38, 86, 9), STEEL, 6, 4), turn=-26.5)


def white_bin(colour):
    return (fill(polygon([(-34, -20), (34, -20), (27, 52), (-27, 52)], 9) + box(0, -34, 88, 15, 7) + box(0, -45, 30, 16, 7), WHITE)
            + line("M-13-4V36M13-4V36", colour, 7))


def dustbin():
    """In a bubble that hangs from the top of the screen, with its lid open."""
    can = plump(polygon([(-36, -18), (36, -18), (29, 52), (-29, 52)], 9), RED, 7, 4, line("M-16-2L-14 38M0-2V38M16-2L14 38", edge(RED), 5))
    lid = at(-4, -36, tube("M-11-8V-16H11V-8", RED, 5, 3), plump(box(0, 0, 88, 17, 8), RED, 4, 4), turn=-16)
    return lift(plump(box(0, -30, 164, 204, 56), PAPER, 6, 7, outline=WHITE, shade="#FBE3C0")) + at(0, 2, can, lid)


def disc(colour, r, *icon):
    return lift(fill(circle(0, 0, r + 6), WHITE)) + plump(circle(0, 0, r), colour, 6, 4, glint(0, 0, r * .78, 6)) + "".join(icon)


def arrow_head(x, y, size, turn):
    return at(x, y, fill(polygon([(0, -size), (size, size * .4), (-size, size * .4)], 4), WHITE), turn=turn)


def chair(colour=RED):
    return (tube("M-22 14V42M22 14V42", WOOD, 7, 3) + plump(box(0, -18, 50, 52, 16), colour, 5, 3, fill(heart(0, -20, 11), WHITE))
            + plump(box(0, 14, 66, 18, 8), colour, 4, 3))


def lamp():
    return (line("M0-44V-16", "#8A5A33", 5) + plump(circle(0, 26, 14), YELLOW, 3, 3)
            + plump("M-40 24A40 40 0 0 1 40 24Z", GREEN, 5, 3, glint(0, 24, 30, 5)))


def pot_plant():
    leaves = [at(0, 12, plump("M0 0Q-22-30 0-56Q22-30 0 0Z", GREEN, 4, 3), turn=turn) for turn in (-42, 42, 0)]
    return "".join(leaves) + plump(polygon([(-22, 14), (22, 14), (16, 44), (-16, 44)], 5), "#E8824A", 5, 3) + plump(box(0, 13, 54, 13, 5), "#E8824A", 3, 3)


def painting():
    view = fill(circle(14, -8, 8), YELLOW) + fill(ellipse(-12, 28, 34, 20), GREEN)
    return line("M-18-28L0-43L18-28", "#8A5A33", 3) + plump(box(0, 5, 84, 68, 8), GOLD, 4, 3) + plump(box(0, 5, 62, 46, 3), "#BFE8FF", 0, 3, view, edge(GOLD))


def child():
    skin, hair = "#F8C49A", "#8A4E26"
    return (both_sides(plump(circle(37, 8, 12), hair, 3, 3)) + plump(circle(0, -3, 37), hair, 3, 3)
            + plump("M-31 2Q-14-4 0-20Q14-4 31 2A31 33 0 0 1-31 2Z", skin, 3, 3)
            + both_sides(fill(circle(12, 8, 4), INK), fill(circle(20, 18, 5), PINK, .7)) + line("M-8 20Q0 28 8 20", MOUTH, 3.5))


def mug():
    return (line("M-12-22q-7-8 0-14M6-24q-7-9 0-18", "#C9A77E", 4) + tube(circle(26, 12, 13), BLUE, 6, 3)
            + plump("M-32-12H26V20Q26 38 8 38H-14Q-32 38-32 20Z", BLUE, 5, 3, fill(heart(-3, 12, 11), WHITE)))


def tiles():
    top = polygon([(-30, -26), (30, -26), (48, 28), (-48, 28)], 6)
    squares = "".join(polygon([((x + i) * (20 + 4 * (y + j)), -26 + 18 * (y + j)) for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))])
                      for y in range(3) for x in (-1.5, -.5, .5) if (x + y + .5) % 2)
    return at(0, 7, outlined(top, WOOD, 3)) + plump(top, WHITE, 0, 3, fill(squares, VIOLET), edge(VIOLET))


def little_room(*things):
    frame = box(0, 0, 310, 290, 26)
    inside = (fill(box(0, 100, 310, 100), "#F3C98B") + line("M-160 50H160", WHITE, 10)
              + "".join(things) + "".join(fill(circle(x, -142, 20), (RED, WHITE)[i % 2]) for i, x in enumerate(range(-140, 141, 40))))
    return lift(plump(frame, "#FFF1D6", 0, 7, inside, "#C9A77E"))


def start_over_question():
    """A furnished room turns into an empty one."""
    table = tube("M0 10V56", WOOD, 10, 3) + plump(ellipse(0, 58, 30, 8), WOOD, 3, 3) + plump(box(0, 4, 110, 22, 10), WHITE, 4, 3)
    furnished = little_room(fill(box(0, -52, 310, 194), "#BDEBDD"), at(-86, -52, painting()), at(10, -78, lamp()),
                            at(104, 22, pot_plant(), scale=1.1), at(-94, 72, chair(), scale=1.15), at(10, 58, table),
                            at(10, 50, pizza_slice([pepperoni()]), scale=.3))
    empty = little_room(sparkle(-60, -40, 30), sparkle(50, -10, 20), sparkle(84, -70, 14))
    pointer = plump(polygon([(-48, -22), (0, -22), (0, -54), (58, 0), (0, 54), (0, 22), (-48, 22)], 10), ORANGE, 7, 5)
    return (drop(fill(box(0, 20, 930, 600, 70), WHITE)) + plump(box(0, 20, 900, 570, 56), TEAL, 10, 5, shine("M-422-170Q-422-236-356-238"))
            + at(-238, -4, furnished, scale=1.16) + at(238, -4, empty, scale=1.16) + at(0, -4, lift(pointer), scale=1.16))


def new_badge():
    return lift(plump(star(0, 0, 36, .72, 10, 4), RED, 4, 3, outline=WHITE)) + fill(star(0, 1, 20), YELLOW)


# Screen buttons.

MENU_LINES = line("M-36-30H36M-36 0H36M-36 30H36", WHITE, 17)
BOOK = both_sides(fill("M4-28Q26-44 54-34V36Q26 26 4 42Z", WHITE))
DOWNLOAD = line("M0-44V2", WHITE, 22) + arrow_head(0, 2, 32, 180) + line("M-44 22V44H44V22", WHITE, 14)
BROOM = at(0, 0, line("M0-58V-4", WHITE, 14), fill("M-18-6H18L22 8H-22ZM-23 13H23L36 54H18L14 36L9 54H-9L-14 36L-18 54H-36Z", WHITE),
           turn=32) + fill(star(40, 34, 15, .4, 4, 2) + star(-36, -28, 12, .4, 4, 2), WHITE)

picture(f"{UI}/menu", (240, 240), round_button(buttons.ORANGE, MENU_LINES))
picture(f"{UI}/reset", (240, 240), round_button(buttons.RED, BROOM))
# Green, so that it is not taken for the purple camera that stands beside it while the menu is open.
picture(f"{UI}/story", (240, 240), round_button(buttons.GREEN, BOOK))
picture(f"{UI}/edit", (240, 240), round_button(TEAL, fill(box(-6, -30, 76, 46, 6), lighter(PINK, .45))))
picture(f"{UI}/edit_roller", (160, 200), at(-6, 0, lift(roller()), scale=.58))
buttons.button(f"{UI}/download", buttons.GREEN, DOWNLOAD)
buttons.button(f"{UI}/trash", buttons.RED, white_bin(buttons.RED))

# The bar. Its tabs stand in one column on the wide teal edge, each a tenth of the open bar's height and as wide as the
# grid leaves.

TAB_WIDTH, TAB_HEIGHT = 136, 100

picture(f"{UI}/bar", (176, 120), plump(box(0, 0, 170, 114, 30), TEAL, 5, 5, outline=darker(TEAL, .3)), border=(40, 40, 40, 40))
picture(f"{UI}/bar_page", (72, 72), fill(box(0, 0, 72, 72, 22) + box(18, 0, 36, 72, 4), PAPER), border=(26, 26, 26, 26))
picture(f"{UI}/collapse", (140, 160), lift(plump(box(40, 0, 206, 140, 50), TEAL, 6, 5, shine("M-46-20Q-46-52-16-54"), darker(TEAL, .3)),
                                           line("M-8-32L26 0L-8 32", WHITE, 20)))
picture(f"{UI}/collapse_strip", (40, 160), lift(plump(box(0, 0, 200, 140), TEAL, 6, 5, outline=darker(TEAL, .3))))
# Paper behind the chosen icon, square on the left where it joins the page.
picture(f"{UI}/tab_chosen", (TAB_WIDTH, TAB_HEIGHT), fill("M-68-49H42Q66-49 66-25V25Q66 49 42 49H-68Z", PAPER))
picture(f"{UI}/new", (84, 84), new_badge())

TAB_ICONS = {
    "Paint": at(-4, -26, roller(), scale=.44), "Floor": tiles(), "Furniture": chair(), "Character": child(),
    "Pizza": at(0, 0, pizza(*MENU[1]), scale=.22), "SmallObjects": mug(), "Plants": pot_plant(), "WallObjects": painting(),
    "CeilingObjects": lamp(), "Christmas": at(0, 0, fir(), scale=.86),
}
for category, icon in TAB_ICONS.items():
    picture(f"{UI}/tab_{category}", (TAB_WIDTH, TAB_HEIGHT),
            fill(box(2, 0, 118, 88, 24), lighter(TEAL, .55)) + at(2, 0, icon, scale=.86))
    picture(f"{UI}/tab_{category}_chosen", (TAB_WIDTH, TAB_HEIGHT), lift(at(2, 0, icon, scale=.92)))

# Round the selected item, each a child's button too. The buttons hang from their top edge.

picture(f"{UI}/handle", (150, 150), disc(buttons.ORANGE, 60, at(0, 0, line("M0-17V17", WHITE, 12), arrow_head(0, -22, 21, 0),
                                                                 arrow_head(0, 22, 21, 180), turn=45)))
picture(f"{UI}/flip", (148, 144), disc(buttons.BLUE, 60, fill(polygon([(-9, -30), (-9, 26), (-42, 26)], 5), WHITE),
                                       line(polygon([(11, -25), (11, 24), (39, 24)], 3), WHITE, 5), line("M0-38V38", WHITE, 3, .7)),
        pivot=(.5, 1))
picture(f"{UI}/layers", (148, 144), disc(buttons.PURPLE, 60), pivot=(.5, 1))
picture(f"{UI}/layers_item", (64, 64), plump(box(0, 0, 56, 56, 11), YELLOW, 4, 4, fill(star(0, 1, 17), ORANGE)))
picture(f"{UI}/layers_others", (64, 64), plump(box(0, 0, 56, 56, 11), WHITE, 4, 4))
picture(f"{UI}/layers_arrow", (40, 40), at(0, 0, line("M0 12V-2", WHITE, 7), arrow_head(0, -4, 12, 0), turn=45))

# Tools, the bin and the pop-ups.

picture(f"{UI}/roller", (260, 400), drop(roller()), density=1.2)
picture(f"{UI}/brush", (520, 320), drop(brush()))
picture(f"{UI}/reveal", (140, 140), fill(circle(0, 0, 69), WHITE), density=3.5)
picture(f"{UI}/bin", (180, 280), dustbin())
picture(f"{UI}/start_over", (1000, 720), start_over_question(), density=.9)
picture(f"{UI}/photo_paper", (200, 200), drop(fill(box(0, 0, 140, 140, 18), WHITE)), border=(70, 70, 70, 70))
# Covers the edge of the photograph, which is jagged when the frame is tilted.
picture(f"{UI}/photo_rim", (64, 64), line(box(0, 0, 48, 48, 12), WHITE, 14), border=(24, 24, 24, 24))
picture(f"{UI}/photo_sticker", (220, 220), lift(at(0, 0, fill(circle(0, 0, 102), WHITE), at(0, 0, pizza(*MENU[1]), scale=.46))))
for number, (shape, colour) in enumerate(zip((star(0, 0, 22), heart(0, 0, 19), circle(0, 0, 14), box(0, 0, 36, 18, 6)) * 2, RAINBOW), 1):
    picture(f"{UI}/confetti_{number}", (52, 52), plump(shape, colour, 3, 3))
