"""The pictures at the head of the account windows and forms."""
from kit import *
from cloud.things import *
from common.buttons import button

SIZE = (640, 380)


def illustration(name, *body):
    picture(f"OrvikCore/Art/account/{name}", SIZE, body, density=1.25)


def dotted(d):
    return f'<path d="{d}" fill="none" stroke="{TEAL}" stroke-width="9" stroke-dasharray="0.1 19"/>'


def two_devices():
    return (at(-150, 46, tablet(at(0, -4, pizza(), scale=.8)), turn=-5, scale=.82)
            + at(205, 36, phone(at(0, -4, pizza(), scale=.5)), turn=8, scale=.82))


def plus_badge():
    return lift(fill(circle(0, 0, 46), WHITE)) + plump(circle(0, 0, 38), ORANGE, 5, 4) + line("M-17 0H17M0-17V17", WHITE, 11)


def lifebuoy():
    bands = f'<path d="{circle(0, 0, 76)}" fill="none" stroke="{RED}" stroke-width="52" stroke-dasharray="59.7" stroke-linecap="butt"/>'
    rims = line(circle(0, 0, 102) + circle(0, 0, 50), edge(RED), 5)
    return drop(line(circle(0, 0, 76), WHITE, 52)) + at(0, 0, bands, turn=22) + rims + glint(0, 0, 88, 7, .8)


def smiling_star():
    face = both_sides(fill(ellipse(24, -4, 8, 11), "#4A2A1C"), fill(ellipse(42, 18, 11, 7), "#FF7F7F", .6)) + fill(
        circle(-26, -8, 3) + circle(22, -8, 3), WHITE) + outlined("M-16 16H16C14 40-14 40-16 16Z", "#A6323C", 4, "#4A2A1C")
    return gold_star(0, 0, 112) + face


illustration("sign_in", at(-110, -10, grown_up(TEAL, "#F6C39A", "#7A4A2B"), scale=1.15), at(130, 0, key(), turn=-28, scale=.95),
             sparkles((-272, -84, 20), (262, 70, 16), (60, -112, 14)))
illustration("sign_up", at(0, -10, grown_up(PURPLE, "#B97A52", "#3A2A2A"), at(80, 72, plus_badge()), scale=1.15),
             love(-205, 26, 36), gold_star(214, -34, 38, 14), sparkles((-186, -86, 18), (206, 76, 16), (-272, -24, 11)))
illustration("forgot_password", at(-50, -8, envelope(), turn=-7, scale=1.15), at(120, 44, key(), turn=-34, scale=.8),
             sparkles((-260, -80, 18), (200, -96, 16)))
illustration("devices", dotted("M-130-72Q-110-122-40-110M130-104Q190-110 204-84"), two_devices(),
             at(44, -92, sky_cloud(love(0, 2, 28)), scale=.78))
illustration("manage_devices", two_devices(), at(52, -76, envelope(love(0, 0, 34)), turn=6, scale=.56))
illustration("feedback", at(110, 8, bubble(TEAL, gold_star(0, 2, 44)), scale=(-1, 1)),
             at(-84, -26, bubble(ORANGE, love(0, 2, 44)), scale=1.2), sparkles((-268, 40, 18), (256, -90, 16)))
illustration("contact", at(-80, -6, envelope(love(0, 0, 30)), turn=-8, scale=1.05), at(124, 4, lifebuoy(), scale=1.02),
             sparkles((-270, -92, 18), (268, -100, 14)))
illustration("rate", drop([gold_star(side * x, y, r, side * turn) for side in (-1, 1) for x, y, r, turn in ((256, 50, 48, 26), (160, 12, 62, 14))],
                          at(0, -6, smiling_star())), sparkles((-130, -104, 16), (150, -110, 20), (262, -56, 11)))

picture("OrvikCore/Art/account/dot_on", (44, 44), plump(circle(0, 0, 18), ORANGE, 4, 3.5), density=1.5)
picture("OrvikCore/Art/account/dot_off", (44, 44), outlined(circle(0, 0, 12), "#EFDDBB", 3, "#D2B482"), density=1.5)

DEVICES_SIGN = (line(box(-14, -6, 74, 58, 10), WHITE, 10) + fill(box(30, 12, 54, 80, 16), TEAL) + line(box(30, 12, 32, 58, 8), WHITE, 10))
button("OrvikCore/Art/account/connect", TEAL, DEVICES_SIGN)
button("OrvikCore/Art/account/star", ORANGE, fill(star(0, 3, 62), WHITE))
