"""Plays a score on the instruments of a General MIDI sound font."""
import struct
import subprocess
import tempfile
from pathlib import Path

from .synth import RATE, np

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
GLOCKENSPIEL, MARIMBA, ACCORDION, GUITAR, BASS, PIZZICATO, CLARINET, FLUTE, DRUMS = 9, 12, 21, 24, 32, 45, 71, 73, None
TICKS = 480


def pitch(name):
    """The MIDI number of a name like "F#4"."""
    return 12 * (int(name[-1]) + 1) + "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")


def melody(text, start=0, force=90, shift=0, hold=.9):
    """Notes as (beat, beats, pitch, force) from "C5 E5:2 -:1 | ...": names with their beats, and rests."""
    notes = []
    for word in text.replace("|", " ").split():
        name, _, beats = word.partition(":")
        beats = float(beats or 1)
        if name != "-":
            notes.append((start, beats * hold, pitch(name) + shift, force))
        start += beats
    return notes


def _varying(number, more=0):
    """Seven bits a byte, the top bit telling that another follows."""
    return (_varying(number >> 7, 128) if number > 127 else b"") + bytes([number & 127 | more])


def play(beat_seconds, *parts):
    """Each part is (instrument, notes). The sound rings on for two seconds after the last note."""
    events = []
    for number, (instrument, notes) in enumerate(parts):
        channel = 9 if instrument is DRUMS else number
        events.append((0, bytes([0xC0 + channel, instrument or 0])))
        for beat, beats, key, force in notes:
            events.append((round(beat * TICKS) + 1, bytes([0x90 + channel, key, force])))
            events.append((round((beat + beats) * TICKS), bytes([0x80 + channel, key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + round(2 / beat_seconds * TICKS), b"\xFF\x2F\0"))

    track, now = b"\0\xFF\x51\x03" + round(beat_seconds * 1e6).to_bytes(3, "big"), 0
    for tick, message in events:
        track, now = track + _varying(tick - now) + message, tick
    with tempfile.TemporaryDirectory() as folder:
        score, samples = Path(folder) / "score.mid", Path(folder) / "samples"
        score.write_bytes(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track)
        subprocess.run(["fluidsynth", "-niq", "-C0", "-R0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", samples,
                        SOUND_FONT, score], check=True, capture_output=True)
        return np.fromfile(samples, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
