"""Bakes resources/ into the folder that the game reads: bake.py OUT

Each product is made by a job, and kept in a cache under the hash of all that the job reads, so only what changed is
made again. PIZZERIA_BAKE_CACHE names a cache to share between checkouts.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

sys.dont_write_bytecode = True
from atlas import bake_atlas  # noqa: E402
from clips import RECIPES, bake_clip, load_sounds  # noqa: E402
from sources import RESOURCES, load_art, rasterise  # noqa: E402

COPIED = ("scenes", "templates", "data")


@dataclass
class Job:
    """`make(scratch, *arguments)` writes files that end up in OUT/`folder`. `inputs` is whatever else decides them."""
    folder: str
    make: object
    arguments: tuple
    inputs: object = None

    def key(self):
        maker = Path(sys.modules[self.make.__module__].__file__).read_bytes()
        return hashlib.sha1(maker + repr((self.make.__name__, self.arguments, self.inputs)).encode()).hexdigest()


def bake_file(out, picture):
    rasterise(picture.path, picture.svg, picture.size, picture.density).save(out / f"{Path(picture.path).name}.png")


def bake_video(out, video, sound):
    frames = b"".join(rasterise(video.path, svg, video.size).tobytes() for svg in video.frames)
    command = ["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgba", "-s", "{}x{}".format(*video.size),
               "-r", str(video.fps), "-i", "-"]
    if sound:
        (out / "sound").write_bytes(sound)
        command += ["-i", out / "sound", "-af", "apad", "-shortest"]
    command += ["-pix_fmt", "yuv420p", "-crf", "21", "-movflags", "+faststart", out / f"{Path(video.path).name}.mp4"]
    subprocess.run(command, input=frames, check=True)
    (out / "sound").unlink(missing_ok=True)


def picture_jobs(art):
    folders = defaultdict(list)
    for path, picture in sorted(art.PICTURES.items()):
        folders[Path(path).parent].append(picture)
    return ([Job(f"pictures/{folder}", bake_atlas, (pictures, folder.as_posix() in art.STICKER_SHEETS))
             for folder, pictures in folders.items()] +
            [Job(f"files/{Path(path).parent}", bake_file, (picture,)) for path, picture in art.FILES.items()])


def sound_jobs():
    recipes = hashlib.sha1(b"".join(script.read_bytes() for script in RECIPES)).hexdigest()
    return [Job(f"sounds/{Path(clip.path).parent}", bake_clip, (name,), recipes) for name, clip in load_sounds().items()]


def video_jobs(art, products):
    sounds = {path.stem: file for path, file in products.items() if path.parts[0] == "sounds"}
    return [Job(f"videos/{Path(path).parent}", bake_video, (video, video.sound and sounds[video.sound].read_bytes()))
            for path, video in art.VIDEOS.items()]


def run_job(job, entry):
    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        made = Path(scratch) / "made"
        made.mkdir()
        job.make(made, *job.arguments)
        try:
            made.rename(entry)
        except OSError:
            if not entry.is_dir():  # Otherwise another bake was quicker.
                raise


def run_jobs(jobs, cache):
    """Gives each product's place in the output and its file in the cache."""
    entries = [(job, cache / job.key()) for job in jobs]
    with ProcessPoolExecutor() as pool:
        for future in [pool.submit(run_job, job, entry) for job, entry in entries if not entry.is_dir()]:
            future.result()
    return {Path(job.folder) / file.name: file for job, entry in entries for file in entry.iterdir()}


def publish(products, out):
    """Makes `out` hold exactly the products, touching only what differs."""
    record = out.parent / f".{out.name}.baked.json"
    before = json.loads(record.read_text()) if record.exists() else {}
    now = {str(path): [str(file), file.stat().st_mtime_ns] for path, file in products.items()}
    for path in before.keys() - now.keys():
        (out / path).unlink(missing_ok=True)
    for path, origin in now.items():
        if before.get(path) != origin or not (out / path).exists():
            (out / path).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(origin[0], out / path)
    record.write_text(json.dumps(now))


def main(out):
    cache = Path(os.environ.get("PIZZERIA_BAKE_CACHE") or out.parent / ".bake-cache")
    cache.mkdir(parents=True, exist_ok=True)
    out.mkdir(parents=True, exist_ok=True)
    art = load_art()
    products = run_jobs(sound_jobs() + picture_jobs(art), cache)
    products |= run_jobs(video_jobs(art, products), cache)
    products |= {file.relative_to(RESOURCES): file
                 for folder in COPIED for file in (RESOURCES / folder).rglob("*") if file.is_file()}
    publish(products, out)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve())
