"""The connect-devices video: the tablet has an account, a finger signs in on the phone, and the two are joined."""
from kit import *
from cloud.things import *
from shell.splash import track

FRAMES = 105
TABLET, PHONE, CLOUD = (-190, 78), (235, 50), (20, -138)


def pop(frame, start):
    return max(.001, track(frame, (start, 0), (start + 4, 1.2), (start + 7, 1)))


def form(frame):
    """The phone's sign-in form, filling itself in."""
    typed = track(frame, (14, 0), (28, 1))
    address = line(f"M-20-36h{54 * typed}", "#7C6A58", 6) if typed else ""
    dots = [fill(circle(-34 + 13.5 * i, 0, 4), "#7C6A58") for i in range(int(track(frame, (32, 0), (44, 6.5))))]
    fields = outlined(box(0, -36, 98, 28, 9) + box(0, 0, 98, 28, 9), WHITE, 2.5, "#D2B482")
    submit = at(0, 50, plump(box(0, 0, 84, 34, 14), GREEN, 4, 3), at(0, -1, TICK, scale=.26), scale=.88 if 50 <= frame < 54 else 1)
    return [at(0, -82, grown_up(TEAL, "#F6C39A", "#7A4A2B"), scale=.2), fields, lettering("@", -35, -30, 19, TEAL), address, dots, submit]


def link(start, end, share):
    beads = []
    for i in range(1, int(9 * share) + 1):
        t = i / 10
        beads.append(fill(circle(start[0] + (end[0] - start[0]) * t ** 2, start[1] + (end[1] - start[1]) * (2 * t - t * t), 6), TEAL))
    return beads


def scene(frame):
    joined = frame >= 66
    spin = track(frame, (66, 0), (FRAMES - 6, 360))
    phone_screen = at(0, -4, pizza(), scale=.5 * pop(frame, 66), turn=spin) if joined else form(frame)
    finger = (PHONE[0] + track(frame, (4, 220), (13, 44), (44, 44), (50, 14), (56, 14), (66, 230)),
              PHONE[1] + track(frame, (4, 240), (13, -42), (27, -42), (32, 4), (44, 4), (50, 64), (56, 64), (66, 260)))
    stars = [at(*polar(track(frame, (68, 70), (84, 150)), 60 * i + 30, *CLOUD), gold_star(0, 0, 16, frame * 6),
                scale=max(.001, track(frame, (68, 0), (74, 1), (84, 1), (92, 0)))) for i in range(6)]
    return [fill(box(0, 0, 800, 500), linear("#CDEEFF", "#F2FBFF")), fill(box(0, 230, 800, 130), "#F3CF9A"),
            line("M-400 165H400", "#D9A55B", 5),
            link((TABLET[0], -30), (CLOUD[0] - 70, CLOUD[1]), 1), link((PHONE[0], -100), (CLOUD[0] + 70, CLOUD[1]), track(frame, (54, 0), (64, 1))),
            at(CLOUD[0], CLOUD[1] + 4 * math.sin(2 * math.pi * frame / 35), sky_cloud(at(0, 2, love(0, 0, 28), scale=track(frame, (63, 1), (67, 1.45), (73, 1))))),
            at(*TABLET, tablet(at(0, -4, pizza(), scale=.8, turn=spin)), at(146, -108, done_badge(), scale=.8)),
            at(*PHONE, phone(phone_screen, back=SKY if joined else CREAM), at(66, -118, done_badge(), scale=.64 * pop(frame, 68)), scale=1.25),
            stars, at(*finger, hand(), turn=-24)]


video("OrvikCore/ConnectDevices", (768, 448), [scene(frame) for frame in range(FRAMES)])
