"""The two topping panels of every theme. The first three items of a panel come in three variants."""
from kit import *

from food.shapes import WHITE
from food.toppings import american, christmas, classic, crazy, halloween, kawaii, pirate, sweet, unicorn
from food.toppings.garden import *

TOPPING, THUMB = (150, 150), (240, 240)


def vegetables(*others):
    return (TOMATOES, MUSHROOMS, PEPPERS, olives) + others


def fruit(*others):
    return (STRAWBERRIES, CITRUS_FRUITS, BERRIES, kiwi) + others


# By theme number: the first panel, the second, and the colour of the dishes.
PANELS = (
    (fruit(banana, pineapple, apple, grapes, watermelon, pear), sweet.TOPPINGS, "#FFE9D9"),
    (vegetables(basil, onion, corn, broccoli, aubergine, pineapple), classic.TOPPINGS, "#E3F3F3"),
    (vegetables(broccoli, pea_pod, carrot, chili, cucumber, pineapple), crazy.TOPPINGS, "#E8F7D0"),
    (vegetables(aubergine, onion, carrot, corn, chili, broccoli), halloween.TOPPINGS, "#EADFFA"),
    (fruit(watermelon, grapes, peach, banana, pear, pineapple), unicorn.TOPPINGS, "#F3E6FF"),
    (vegetables(broccoli, basil, carrot, pea_pod, onion, corn), christmas.TOPPINGS, "#D9EEFF"),
    (vegetables(pineapple, avocado, chili, lime_wedge, cucumber, onion), pirate.TOPPINGS, "#D9F5F0"),
    (fruit(peach, watermelon, apple, banana, grapes, pineapple), kawaii.TOPPINGS, "#DFF3FF"),
    (vegetables(corn, onion, avocado, chili, cucumber, pineapple), american.TOPPINGS, "#E0EAFF"),
)


def dish(colour):
    rim = darker(colour, .22)
    return fill(circle(0, 5, 112), "#1F4A55", .22) + outlined(circle(0, -2, 111), WHITE, 4, rim) \
        + plump(circle(0, -2, 90), colour, -7, 2, outline=darker(colour, .08), shade=darker(colour, .06))


def served(variants):
    if len(variants) == 1:
        return at(0, -2, variants[0](), scale=1.24)
    return "".join(at(x, y, variants[i](), scale=.8) for i, x, y in ((1, -43, 24), (2, 43, 24), (0, 0, -40)))


def declare_panel(theme, panel, items, colour):
    for number, item in enumerate(items):
        variants = item if isinstance(item, tuple) else (item,)
        picture(f"Themes/{theme}/Thumbs/{panel}/thumb_{number}", THUMB, dish(colour) + lift(served(variants)))
        for variant, draw in enumerate(variants):
            suffix = f"_{variant}" if len(variants) > 1 else ""
            picture(f"Themes/{theme}/Toppings/{panel}/topping_{number}{suffix}", TOPPING, draw())


for theme, (first, second, colour) in enumerate(PANELS):
    declare_panel(theme, "Veggie", first, colour)
    declare_panel(theme, "Main", second, colour)
