"""The shine that sweeps over a picture which is still on its way."""
from kit import *

WHITE = "#FFFFFF"

picture("OrvikCore/Art/loading/shine", (160, 32),
        fill(box(0, 0, 160, 32), linear((0, WHITE, 0), (.5, WHITE, .65), (1, WHITE, 0), to=(1, 0))), alone=True)
