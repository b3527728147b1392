#!/usr/bin/env python3
"""Checks that the music sits under the effects: the loop's loudness against the effects' median.

Loudness is RMS in dBFS over the part of a clip that sounds (leading and trailing near-silence is left out,
so a short hit is not averaged with its own tail of nothing). Every clip plays at the same item volume in
the game (AudioItem's default), so the files compare as they are mixed.
  mix_check.py [--assets DIR]      prints the figures; exit status 1 when the music is not under the effects
"""
import argparse
import json
import math
import statistics
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

# The music must stay this far under the median effect, so an effect is heard over it.
MIN_HEADROOM_DB = 6.0
SILENCE = 10 ** (-50 / 20)


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        width, channels, frames = w.getsampwidth(), w.getnchannels(), w.readframes(w.getnframes())
    if width != 2:
        raise ValueError(f"{path}: only 16-bit PCM is measured")
    values = struct.unpack(f"<{len(frames) // 2}h", frames)
    # Channels are averaged: the loudness of what a phone's speaker plays.
    return [sum(values[i:i + channels]) / channels / 32768 for i in range(0, len(values), channels)]


def read_clip(path):
    path = Path(path)
    if path.suffix == ".ogg":
        with tempfile.TemporaryDirectory() as tmp:
            wav = Path(tmp) / "clip.wav"
            subprocess.run(["oggdec", "-Q", "-o", str(wav), str(path)], check=True)
            return read_wav(wav)
    return read_wav(path)


def rms_dbfs(samples):
    loud = [i for i, v in enumerate(samples) if abs(v) > SILENCE]
    if not loud:
        return -math.inf
    part = samples[loud[0]:loud[-1] + 1]
    return 20 * math.log10(math.sqrt(sum(v * v for v in part) / len(part)) or 1e-12)


def mix_problems(music_db, effect_dbs, headroom=MIN_HEADROOM_DB):
    """What is wrong with the mix, given each music loop's and each effect's loudness."""
    if not effect_dbs:
        return []
    median = statistics.median(effect_dbs.values())
    return [f"music {name} is {db:.1f} dBFS, not {headroom:.0f} dB under the effects' median {median:.1f} dBFS"
            for name, db in sorted(music_db.items()) if db > median - headroom]


def measure(assets):
    audio = json.loads((Path(assets) / "catalog" / "audio.json").read_text())
    music = {k: rms_dbfs(read_clip(Path(assets) / rel)) for k, rel in audio.get("music", {}).items()}
    effects = {k: rms_dbfs(read_clip(Path(assets) / rel)) for k, rel in audio.get("sounds", {}).items()}
    return music, effects


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent.parent / "assets")
    args = ap.parse_args()
    music, effects = measure(args.assets)
    for name, db in sorted(effects.items(), key=lambda e: e[1]):
        print(f"effect {name}: {db:.1f} dBFS")
    if effects:
        print(f"effects: median {statistics.median(effects.values()):.1f} dBFS over {len(effects)} clips")
    for name, db in sorted(music.items()):
        print(f"music {name}: {db:.1f} dBFS")
    problems = mix_problems(music, effects)
    for p in problems:
        print("mix:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
