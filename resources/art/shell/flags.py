"""The language picker's round flags, the languages' names in their own scripts, and the marks of a tile."""
from kit import *
from common.buttons import GREEN, ORANGE, TICK, WHITE

FOLDER = "OrvikCore/Art/flags"
SCARLET, NAVY, AZURE, YELLOW, LEAF, COAL = "#E8403A", "#2B4B9B", "#2F6FD0", "#FFD23F", "#23A257", "#34323C"
R = 80


def rows(*bands):
    """Horizontal bands from the top; a band is a colour or (colour, weight)."""
    bands = [band if isinstance(band, tuple) else (band, 1) for band in bands]
    unit, top, parts = 2 * R / sum(weight for _, weight in bands), -R, []
    for colour, weight in bands:
        parts.append(fill(box(0, top + R, 2 * R, 2 * R), colour))
        top += weight * unit
    return "".join(parts)


def columns(*bands):
    return at(0, 0, rows(*bands), turn=-90)


def five_points(x, y, r, colour, turn=0):
    return at(x, y, fill(star(0, 0, r, .4, rounding=0), colour), turn=turn)


def maple_leaf():
    half = [(0, -46), (9, -28), (19, -33), (15, -6), (27, -18), (30, -10), (42, -12), (37, 3), (43, 7), (21, 24), (23, 32),
            (2.5, 29), (2.5, 48)]
    return fill(polygon(half + [(-x, y) for x, y in reversed(half[1:])], 1), SCARLET)


def shield(x, y, colour, centre):
    d = "M-15-18H15V6A15 15 0 0 1-15 6Z"
    return at(x, y, outlined(d, colour, 3, WHITE), at(0, 0, fill(d, centre), scale=.5))


FLAGS = {
    "us": [rows(*[SCARLET, WHITE] * 5, SCARLET), fill(box(-38, -37, 88, 88), NAVY),
           [five_points(-64 + 19 * x + 9 * (y % 2), -68 + 16 * y, 6.5, WHITE) for y in range(5) for x in range(4 - y % 2)]],
    "ca": [columns(SCARLET, (WHITE, 2.9), SCARLET), maple_leaf()],
    "es": [rows(SCARLET, (YELLOW, 2), SCARLET), shield(-26, 5, SCARLET, YELLOW),
           fill(polygon([(-38, -16), (-41, -28), (-32, -23), (-26, -31), (-20, -23), (-11, -28), (-14, -16)]), "#D9901C")],
    "fr": columns(NAVY, WHITE, SCARLET),
    "de": rows(COAL, SCARLET, YELLOW),
    "it": columns(LEAF, WHITE, SCARLET),
    "pt": [columns(("#1B8548", 2), (SCARLET, 3)), line(circle(-16, 0, 29) + ellipse(-16, 0, 29, 12), YELLOW, 7),
           shield(-16, 0, SCARLET, WHITE)],
    "br": [rows(LEAF), fill(polygon([(0, -52), (72, 0), (0, 52), (-72, 0)], 3), YELLOW), fill(circle(0, 0, 30), NAVY),
           clip(circle(0, 0, 30), line("M-32-8Q4-14 32 10", WHITE, 7)),
           fill("".join(circle(x, y, 2) for x, y in ((-16, 6), (-4, 18), (2, 7), (13, 17), (10, -17))), WHITE)],
    "ru": rows(WHITE, AZURE, SCARLET),
    "il": [rows(WHITE, AZURE, (WHITE, 4.4), AZURE, WHITE),
           [line(polygon([polar(33, start + 120 * i) for i in range(3)]), AZURE, 6) for start in (0, 180)]],
    "jp": [rows(WHITE), fill(circle(0, 0, 38), SCARLET)],
    "cn": [rows(SCARLET), five_points(-30, -14, 27, YELLOW),
           [five_points(*polar(48, angle, -30, -14), 9, YELLOW, angle) for angle in (42, 72, 102, 132)]],
    "tw": [rows(SCARLET), fill(box(-36, -36, 90, 90), NAVY), fill(star(-29, -28, 28, .55, 12, 0), WHITE),
           outlined(circle(-29, -28, 14.5), WHITE, 2.5, NAVY)],
    "th": rows(SCARLET, WHITE, (NAVY, 2), WHITE, SCARLET),
    "ae": [rows(LEAF, WHITE, COAL), fill(box(-58, 0, 50, 2 * R), SCARLET)],
}

for code, design in FLAGS.items():
    shade = f'<path d="{circle(0, 0, R + 2) + circle(-5, -8, R)}" fill-rule="evenodd" fill="#2A2050" opacity=".14"/>'
    picture(f"{FOLDER}/flag_{code}", (170, 170),
            [clip(circle(0, 0, R), design, shade, glint(0, 0, 65, 8, .5)), line(circle(0, 0, R), "#A9B2C6", 4)], density=1.3)

for code, name, font, width in (
        ("en", "English", "Quicksand", 160), ("es", "Español", "Quicksand", 170), ("fr", "Français", "Quicksand", 180),
        ("de", "Deutsch", "Quicksand", 180), ("it", "Italiano", "Quicksand", 170), ("pt", "Português", "Quicksand", 210),
        ("ru", "Русский", "Noto Sans", 180), ("he", "עברית", "Noto Sans Hebrew", 140), ("ja", "日本語", "Noto Sans CJK JP", 140),
        ("zh_hans", "简体中文", "Noto Sans CJK SC", 180), ("zh_hant", "繁體中文", "Noto Sans CJK TC", 180),
        ("th", "ไทย", "Noto Looped Thai", 110), ("ar", "العربية", "Noto Sans Arabic", 150)):
    picture(f"{FOLDER}/lang_{code}_text", (width, 70), lettering(name, 0, 14, 39, "#5B3A24", font=font), density=1.5)

picture(f"{FOLDER}/selected", (84, 84), lift(fill(circle(0, 0, 36), WHITE)) + plump(circle(0, 0, 30), GREEN, 4, 3)
        + at(0, 0, TICK, scale=.42), density=1.5)
picture(f"{FOLDER}/soon", (84, 84), lift(fill(circle(0, 0, 36), WHITE)) + plump(circle(0, 0, 30), ORANGE, 4, 3)
        + line(circle(0, 0, 18) + "M0-10V1L8 6", WHITE, 4.5), density=1.5)
