"""The look that every window shares: panels, stretchable buttons, fields and a few signs.

Windows live on a canvas about 950 units high, so these pictures are denser than a cooking scene's.
"""
from kit import *
from common.buttons import ARROW, BLUE, CROSS, GREEN, ORANGE, PURPLE, RED, TICK, WHITE

CREAM, TEAL, SAND, GREY, GOLD = "#FFF8EA", "#3FBFC0", "#E6CFA8", "#B9BFCC", "#FFCB3D"


def part(name, size, body, border=None):
    picture(f"OrvikCore/Art/window/{name}", size, body, border=border, density=1.5)


def bar(colour, pressed=False):
    """A button that stretches. Its face stands on a rim, and sinks onto it when pressed."""
    colour, sink = (darker(colour, .08), 6) if pressed else (colour, 0)
    whole = box(0, sink / 2, 124, 92 - sink, 36)
    face = fill(box(0, sink - 5, 124, 82, 36), colour) + at(0, sink, shine("M-49-14Q-47-31-30-34", 6))
    return fill(whole, darker(colour, .2)) + clip(whole, face) + line(whole, edge(colour), 4)


def padlock():
    body = plump(box(0, 22, 108, 86, 22), GOLD, inside=shine("M-40 20V6Q-40-8-26-8", 7))
    keyhole = fill(circle(0, 13, 11) + polygon([(-5, 14), (5, 14), (9, 44), (-9, 44)], 3), "#9A5B12")
    return tube("M-30-16V-32A30 30 0 0 1 30-32V-16", "#DDE4F0", 13, 4) + body + keyhole


def spinner():
    """Beads that grow towards the head of a clockwise turn."""
    colours = (PURPLE, BLUE, TEAL, GREEN, GOLD, ORANGE, RED, "#FF8FB8")
    beads = [(*polar(66, 45 * i), 8 + 1.8 * i) for i in range(len(colours))]
    plate = outlined(circle(0, 0, 108), CREAM, 10, TEAL)
    return [plate, [plump(circle(x, y, r), c, r / 4, 2.5) for (x, y, r), c in zip(beads, colours)]]


part("panel", (220, 220), fill(box(0, 6, 216, 208, 62), "#3B1D0A", .2) + outlined(box(0, -4, 208, 204, 58), TEAL)
     + outlined(box(0, -6, 178, 172, 44), CREAM, 4, darker(TEAL, .25)), (84, 84, 84, 84))
part("header", (150, 112), plump(box(0, 0, 142, 104, 48), ORANGE, 9, inside=shine("M-56-8Q-54-34-30-39", 7)), (62, 54, 62, 54))
part("card", (96, 96), fill(box(0, 3, 92, 90, 28), SAND) + outlined(box(0, -2, 90, 88, 27), WHITE, 4, SAND), (40, 40, 40, 40))
for name, rim in (("field", darker(SAND, .1)), ("field_focused", TEAL)):
    part(name, (80, 80), fill(box(0, 0, 74, 74, 22), "#F3E8D2") + fill(box(0, 3, 74, 68, 22), WHITE)
         + line(box(0, 0, 74, 74, 22), rim, 4), (32, 32, 32, 32))
part("rounded", (80, 80), fill(box(0, 0, 80, 80, 30), WHITE), (34, 34, 34, 34))
part("dot", (64, 64), fill(circle(0, 0, 31), WHITE))
part("tick", (64, 64), at(0, 0, line("M-38 2L-12 30L38-28", edge(GREEN), 34), TICK.replace(WHITE, GREEN), scale=.54))
part("chevron", (48, 48), line("M-14-6L0 9L14-6", darker(TEAL, .25), 8))
part("backspace", (84, 64), fill(polygon([(-40, 0), (-16, -25), (36, -25), (36, 25), (-16, 25)], 8), WHITE)
     + line("M-2-10L18 10M18-10L-2 10", darker(ORANGE, .2), 7))
part("padlock", (130, 150), padlock())
part("spinner", (230, 230), spinner())

for name, colour in (("green", GREEN), ("blue", BLUE), ("orange", ORANGE), ("red", RED), ("purple", PURPLE), ("grey", GREY)):
    part(f"button_{name}", (130, 98), bar(colour), (48, 46, 48, 46))
    part(f"button_{name}_pressed", (130, 98), bar(colour, pressed=True), (48, 46, 48, 46))


def speaker(*signs):
    cone = polygon([(-52, -17), (-30, -17), (0, -44), (0, 44), (-30, 17), (-52, 17)], 7)
    return fill(cone, WHITE) + "".join(line(sign, WHITE, 10) for sign in signs)


for name, colour, icon in (("close", RED, CROSS), ("back", BLUE, at(0, 0, ARROW, scale=(-1, 1))),
                           ("sound_on", BLUE, speaker("M17-16Q28 0 17 16", "M35-32Q58 0 35 32")),
                           ("sound_off", GREY, speaker("M19-15L49 15M49-15L19 15"))):
    part(name, (140, 140), at(0, 0, round_button(colour, icon), scale=.58))
