"""What each chef's sauce and cheese look like. Everything else in this folder is drawn from this table."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Theme:
    number: int
    broth: str  # The liquid in the pot before it is stirred.
    sauce: str
    chunks: tuple  # The ingredients that melt into the sauce, as (shape, colour).
    flecks: tuple  # What stays visible in the finished sauce, as (shape, colour).
    cheese: str
    block: str  # The kind of piece that is grated.
    rind: str
    has_shapes: bool = True
    has_baked_cheese: bool = True  # Otherwise it bakes with another theme's.
    bar: str = "#3D5A96"  # The toppings bar: deep enough for the light dishes, and darker than the theme's table.
    trim: str = None  # The light edge along the top of the bar, if not a paler tone of it.

    @property
    def shapes(self):
        return ("Circle", "Square", "Flower") if self.has_shapes else ("Circle",)


CHILI, GARLIC, ONION, TOMATO = ("ring", "#E5302A"), ("drop", "#FFF6DF"), ("arc", "#F3DDF0"), ("cube", "#F4503A")
BANANA, STRAWBERRY, SPINACH = ("coin", "#FFF0B0"), ("heart", "#F5455C"), ("leaf", "#4DAE45")

THEMES = (
    Theme(0, "#F6E3C4", "#8A4B2B", (("cube", "#6E3A22"), ("cube", "#FFE27A"), ("cube", "#8A5232"), ("cube", "#FFFFFF")),
          (("swirl", "#C98F62"), ("dot", "#5E3018")), "#FFF3D6", "bar", "#F28DB2", bar="#C2467E", trim="#FFD3E4"),
    Theme(1, "#F9B27C", "#E5402C", (TOMATO, ONION, CHILI, TOMATO, GARLIC),
          (("leaf", "#4E9E35"), ("drop", "#FFB36B")), "#FFD95A", "wedge", "#F5A623"),
    Theme(2, "#D99560", "#FF6230", (TOMATO, CHILI, ONION, ("bubble", "#FFF0D0"), GARLIC),
          (("bubble", "#FFE45C"), ("bubble", "#FFFFFF")), "#BDE94F", "wedge", "#9B5DE5", bar="#7B4CC4", trim="#FFE45C"),
    Theme(3, "#FFD98E", "#F7821B", (("cube", "#FFA030"), ("coin", "#F58A4B"), CHILI),
          (("drop", "#FFF0C2"), ("dot", "#B8400F")), "#FFD95A", "wheel", "#6B4BA8", has_shapes=False, has_baked_cheese=False, bar="#3E2A5C", trim="#FF9F3D"),
    Theme(4, "#FFF4EC", "#FF7FB8", (STRAWBERRY, BANANA, ("cube", "#FFFBF0"), ("cube", "#BFE6FF")),
          (("star", "#FFF07A"), ("swirl", "#C9A4FF"), ("star", "#9BE4FF")), "#FFF3D6", "bar", "#A98BF5", has_baked_cheese=False, bar="#8560C8", trim="#FFD1EA"),
    Theme(5, "#DCEBB0", "#5DAE3F", (SPINACH, ONION, SPINACH, CHILI, GARLIC),
          (("leaf", "#2F7F33"), ("dot", "#E5302A")), "#FFFBEA", "wheel", "#E0382F", has_shapes=False, bar="#2E7D4F", trim="#F0605A"),
    Theme(6, "#EFE4F4", "#8C55C2", (("cube", "#8E4FBF"), ("arc", "#B55BB5"), SPINACH, ONION),
          (("swirl", "#C9A2EA"), ("leaf", "#63B95A")), "#FFB84A", "wheel", "#7A4A2B", bar="#6E4327", trim="#E8C98C"),
    Theme(7, "#FFEFDC", "#E5447F", (STRAWBERRY, BANANA, ("cube", "#B5275E"), ("drop", "#FFC233")),
          (("heart", "#FFB3CF"), ("swirl", "#FFC861")), "#FFD6E4", "wedge", "#6FD6C4", bar="#D9608F", trim="#A8E8D2"),
    Theme(8, "#EAC59B", "#B5381F", (TOMATO, CHILI, GARLIC, TOMATO, ("bubble", "#FFF0D0")),
          (("swirl", "#F2A43A"), ("dot", "#6E2010")), "#FFFBEA", "wedge", "#3F7FD9", has_shapes=False, has_baked_cheese=False, bar="#B5383A", trim="#FFFFFF"),
)
