"""Packs the pictures of one folder into trimmed pages and an index."""
import json

import lz4.block
import numpy

from sources import rasterise

# Pages are small so that a scene holds little of what it does not show.
PAGE = 1024
LARGEST_SHARED = 500
GAP = 2


def _trim(picture, image):
    if picture.border or picture.alone:
        return (0, 0) + image.size
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    # One empty pixel stays, so that filtering fades the edge instead of cutting it.
    return max(0, left - 1), max(0, top - 1), min(image.width, right + 1), min(image.height, bottom + 1)


def _shelve(sizes):
    """Gives pages as lists of (key, x, y), tallest pictures first."""
    pages, x, y, shelf = [], PAGE, PAGE, 0
    for key, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        w, h = w + 2 * GAP, h + 2 * GAP
        if x + w > PAGE:
            x, y, shelf = 0, y + shelf, h
        if y + h > PAGE:
            pages.append([])
            x, y, shelf = 0, 0, h
        pages[-1].append((key, x + GAP, y + GAP))
        x += w
    return pages


def _compose(placed, cuts):
    gap = GAP if placed[0][1] else 0
    width = max(x + cuts[key].width for key, x, _ in placed) + gap
    height = max(y + cuts[key].height for key, _, y in placed) + gap
    page = numpy.zeros((height, width, 4), numpy.uint8)
    for key, x, y in placed:
        # The rim is repeated into the gap, or a stretched picture would bleed into its neighbour.
        padded = numpy.pad(numpy.asarray(cuts[key]), ((gap, gap), (gap, gap), (0, 0)), "edge")
        page[y - gap:y - gap + padded.shape[0], x - gap:x - gap + padded.shape[1]] = padded
    page[page[..., 3] == 0] = (255, 255, 255, 0)
    return page


def bake_atlas(out, pictures):
    cuts, sprites, shared, pages = {}, {}, {}, []
    for picture in pictures:
        name = picture.path.rpartition("/")[2]
        image = rasterise(picture.path, picture.svg, picture.size, picture.density)
        bounds = _trim(picture, image)
        cuts[name] = image.crop(bounds)
        sprites[name] = {"size": picture.size, "pixels": image.size, "pivot": picture.pivot,
                         "offset": (bounds[0], image.height - bounds[3]), "border": picture.border or (0, 0, 0, 0)}
        w, h = cuts[name].size
        if picture.alone or w * h > LARGEST_SHARED ** 2 or max(w, h) > PAGE - 2 * GAP:
            pages.append([(name, 0, 0)])
        else:
            shared[name] = (w, h)

    sizes = []
    for number, placed in enumerate(pages + _shelve(shared)):
        page = _compose(placed, cuts)
        height, width, _ = page.shape
        # RGBA rows from the bottom. LZ4 unpacks ten times as fast as PNG, which a scene change needs.
        packed = lz4.block.compress(page[::-1].tobytes(), mode="high_compression", compression=3, store_size=False)
        (out / f"page-{number}.lz4").write_bytes(packed)
        sizes.append((width, height))
        for name, x, y in placed:
            w, h = cuts[name].size
            sprites[name].update(page=number, rect=(x, height - y - h, w, h))
    (out / "atlas.json").write_text(json.dumps({"pages": sizes, "sprites": sprites}))
