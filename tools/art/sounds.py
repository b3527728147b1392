"""Sound effects and the ambient music loop, synthesised with the standard library; oggenc packs the loop."""
import math
import random
import struct
import subprocess
import wave

RATE = 22050
TAU = 2 * math.pi


def _n(seconds):
    return int(seconds * RATE)


def silence(seconds):
    return [0.0] * _n(seconds)


def mix_into(dst, src, at=0.0, gain=1.0):
    start = _n(at)
    if len(dst) < start + len(src):
        dst.extend([0.0] * (start + len(src) - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def env(n, attack, decay, curve=4.0):
    """Fast attack, exponential decay (seconds); the shape of every struck sound."""
    a = max(1, _n(attack))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-curve * (i - a) / max(1, _n(decay))))
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(_n(seconds))]


def lowpass(x, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def sweep_lowpass(x, start, end):
    y, out, n = 0.0, [], len(x)
    for i, v in enumerate(x):
        c = start * (end / start) ** (i / max(1, n - 1))
        a = 1 - math.exp(-TAU * c / RATE)
        y += a * (v - y)
        out.append(y)
    return out


def tone(freq, seconds, partials=((1, 1.0),), f_end=None, phase_mod=None):
    n = _n(seconds)
    out = [0.0] * n
    for ratio, amp in partials:
        ph = 0.0
        for i in range(n):
            f = freq if f_end is None else freq * (f_end / freq) ** (i / max(1, n - 1))
            ph += TAU * f * ratio / RATE
            out[i] += amp * math.sin(ph + (phase_mod[i] if phase_mod else 0.0))
    return out


def shape(x, e):
    return [a * b for a, b in zip(x, e)]


def metal(freq, seconds, decay, rng):
    # Inharmonic partials are what make a struck blade or bell read as metal.
    parts = [(1.0, 1.0), (2.76, 0.55), (5.4, 0.3), (8.93, 0.16)]
    jitter = [(r * rng.uniform(0.99, 1.01), a) for r, a in parts]
    return shape(tone(freq, seconds, jitter), env(_n(seconds), 0.002, decay))


def pluck(freq, seconds, rng, damping=0.996):
    period = max(2, int(RATE / freq))
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(_n(seconds)):
        v = buf[i % period]
        nxt = buf[(i + 1) % period]
        buf[i % period] = damping * 0.5 * (v + nxt)
        out.append(v)
    return out


def whoosh(seconds, rng, start=800, end=3000):
    x = noise(seconds, rng)
    x = sweep_lowpass(x, start, end)
    n = len(x)
    return [v * math.sin(math.pi * i / n) ** 2 for i, v in enumerate(x)]


def thump(seconds, f0=110, f1=45):
    return shape(tone(f0, seconds, ((1, 1.0), (2, 0.2)), f_end=f1), env(_n(seconds), 0.003, seconds * 0.5))


def finish(x, peak=0.85, fade=0.004):
    m = max((abs(v) for v in x), default=0.0) or 1.0
    g = peak / m
    n = len(x)
    f = max(1, _n(fade))
    out = []
    for i, v in enumerate(x):
        k = min(1.0, i / f, (n - 1 - i) / f)
        out.append(v * g * k)
    return out


def write(path, x):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in x))


# ---------------------------------------------------------------- effects

def card(rng, pitch=1.0):
    x = highpass(noise(0.14, rng), 1500 * pitch)
    x = lowpass(x, 6000 * pitch)
    return finish(shape(x, env(len(x), 0.004, 0.05)), 0.6)


def card_pick(rng):
    x = whoosh(0.09, rng, 1200, 5000)
    return finish(mix_into(x, shape(tone(1400, 0.03), env(_n(0.03), 0.001, 0.01)), 0.0, 0.2), 0.5)


def cards_shuffle(rng):
    out = silence(0.7)
    t = 0.0
    while t < 0.6:
        mix_into(out, card(rng, rng.uniform(0.8, 1.2)), t, rng.uniform(0.5, 1.0))
        t += rng.uniform(0.035, 0.07)
    return finish(out, 0.7)


def hit_sword(rng, pitch=1.0):
    out = whoosh(0.12, rng, 1500, 6000)
    mix_into(out, metal(1750 * pitch, 0.45, 0.14, rng), 0.08, 0.6)
    mix_into(out, shape(highpass(noise(0.05, rng), 2000), env(_n(0.05), 0.001, 0.015)), 0.08, 0.8)
    return finish(out)


def hit_mace(rng, pitch=1.0):
    out = thump(0.35, 120 * pitch, 45)
    crunch = lowpass(noise(0.2, rng), 1800)
    mix_into(out, shape(crunch, env(len(crunch), 0.001, 0.05)), 0.0, 0.9)
    mix_into(out, metal(420 * pitch, 0.3, 0.08, rng), 0.0, 0.25)
    return finish(out)


def hit_hammer(rng, pitch=1.0):
    out = thump(0.5, 95 * pitch, 38)
    mix_into(out, metal(620 * pitch, 0.7, 0.25, rng), 0.0, 0.45)
    crunch = lowpass(noise(0.25, rng), 1200)
    mix_into(out, shape(crunch, env(len(crunch), 0.001, 0.07)), 0.0, 0.8)
    return finish(out)


def hit_bow(rng, pitch=1.0):
    out = shape(pluck(196 * pitch, 0.3, rng, 0.993), env(_n(0.3), 0.001, 0.12))
    mix_into(out, whoosh(0.16, rng, 2000, 7000), 0.05, 0.5)
    mix_into(out, thump(0.12, 180, 80), 0.2, 0.6)
    return finish(out)


def hit_staff(rng, pitch=1.0):
    n = _n(0.5)
    mod = [3.0 * math.sin(TAU * 90 * i / RATE) * math.exp(-3 * i / n) for i in range(n)]
    zap = shape(tone(300 * pitch, 0.5, ((1, 1.0), (1.5, 0.4)), f_end=1200 * pitch, phase_mod=mod), env(n, 0.01, 0.18))
    for k in range(6):
        mix_into(zap, shape(tone(rng.uniform(2000, 4000), 0.08), env(_n(0.08), 0.001, 0.03)), 0.05 + k * 0.05, 0.25)
    return finish(zap)


def chest_open(rng):
    n = _n(0.55)
    creak = []
    ph = 0.0
    for i in range(n):
        f = 140 + 40 * math.sin(TAU * 7 * i / RATE) + 60 * i / n
        ph += TAU * f / RATE
        creak.append(((ph / TAU) % 1.0) * 2 - 1)
    creak = lowpass(creak, 1600)
    creak = [v * math.sin(math.pi * i / n) for i, v in enumerate(creak)]
    out = mix_into(silence(1.1), creak, 0.0, 0.5)
    mix_into(out, thump(0.25, 160, 70), 0.5, 0.8)
    for k in range(7):
        mix_into(out, metal(rng.uniform(2500, 4200), 0.25, 0.07, rng), 0.62 + k * rng.uniform(0.03, 0.06), 0.2)
    return finish(out)


def equip(rng):
    out = silence(0.45)
    mix_into(out, whoosh(0.12, rng, 600, 2500), 0.0, 0.5)
    mix_into(out, metal(1250, 0.3, 0.07, rng), 0.1, 0.6)
    mix_into(out, metal(1580, 0.3, 0.06, rng), 0.19, 0.45)
    mix_into(out, thump(0.12, 140, 90), 0.1, 0.4)
    return finish(out)


def explosion(rng):
    x = noise(1.4, rng)
    x = sweep_lowpass(x, 3000, 180)
    x = shape(x, env(len(x), 0.004, 0.5, curve=3.0))
    mix_into(x, thump(1.0, 70, 28), 0.0, 1.2)
    crack = highpass(noise(0.08, rng), 1500)
    mix_into(x, shape(crack, env(len(crack), 0.001, 0.02)), 0.0, 0.8)
    return finish(x, 0.9)


def bell(freq, seconds, rng):
    return shape(tone(freq, seconds, ((1, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.06))), env(_n(seconds), 0.004, seconds * 0.35))


def level_up(rng):
    out = silence(1.5)
    for k, f in enumerate((392.0, 493.9, 587.3, 784.0)):
        mix_into(out, bell(f, 0.9, rng), k * 0.11, 0.5)
    for f in (784.0, 987.8, 1174.7):
        mix_into(out, bell(f, 1.0, rng), 0.5, 0.3)
    return finish(out)


def sell(rng):
    out = silence(0.7)
    for k in range(9):
        mix_into(out, metal(rng.uniform(2800, 4600), 0.25, 0.06, rng), k * rng.uniform(0.03, 0.06), rng.uniform(0.3, 0.6))
    return finish(out, 0.7)


def heal(rng):
    n = _n(1.1)
    out = [0.0] * n
    for f in (523.3, 659.3, 784.0, 1046.5):
        t = tone(f, 1.1, ((1, 1.0), (2, 0.2)), f_end=f * 1.06)
        for i in range(n):
            trem = 0.7 + 0.3 * math.sin(TAU * 6 * i / RATE)
            a = min(1.0, i / _n(0.25)) * math.exp(-2.5 * max(0, i - _n(0.25)) / n)
            out[i] += t[i] * trem * a * 0.25
    for k in range(10):
        mix_into(out, bell(rng.uniform(1500, 3000), 0.3, rng), 0.1 + k * 0.08, 0.1)
    return finish(out, 0.7)


# ---------------------------------------------------------------- music

# The loop is long and never plays the same bar twice, so a player does not hear it come round.
MUSIC_SECONDS = 96.0
# Loudness of the music, as RMS of full scale: it sits under the effects, whose peaks reach 0.5 to 0.85.
MUSIC_RMS = 0.05


def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))


def ambient(seconds=MUSIC_SECONDS, seed=11):
    """A calm, dark drone that loops seamlessly: every cycle divides the loop length."""
    rng = random.Random(seed)
    n = _n(seconds)
    out = [0.0] * n
    # Pad chords, each held for a twelfth of the loop with a raised-cosine swell; no voicing comes twice.
    chords = [(110.0, 130.8, 164.8), (87.3, 110.0, 130.8), (98.0, 116.5, 146.8), (82.4, 103.8, 123.5),
              (110.0, 146.8, 174.6), (73.4, 110.0, 138.6), (98.0, 123.5, 155.6), (87.3, 103.8, 130.8),
              (65.4, 98.0, 130.8), (82.4, 98.0, 123.5), (92.5, 116.5, 138.6), (82.4, 110.0, 130.8)]
    seg = n // len(chords)
    for c, chord in enumerate(chords):
        for f in chord:
            ph = rng.uniform(0, TAU)
            for j in range(-seg // 4, seg + seg // 4):
                i = (c * seg + j) % n
                t = (j + seg / 4) / (seg * 1.5)
                a = math.sin(math.pi * t) ** 2
                v = math.sin(ph + TAU * f * j / RATE) + 0.3 * math.sin(2 * (ph + TAU * f * j / RATE))
                out[i] += 0.09 * a * v
    # The drone's frequency is a whole number of cycles per loop, so it joins without a click.
    for f, amp in ((55.0, 0.22), (82.5, 0.1)):
        cycles = round(f * seconds)
        for i in range(n):
            lfo = 0.75 + 0.25 * math.sin(TAU * 2 * i / n)
            out[i] += amp * lfo * math.sin(TAU * cycles * i / n)
    # Wind: filtered noise whose tail is laid over its head so the seam is hidden.
    extra = _n(2.0)
    wind = lowpass(lowpass(noise(seconds + 2.0, rng), 500), 700)
    for i in range(n):
        w = wind[i]
        if i < extra:
            k = i / extra
            w = wind[i] * k + wind[n + i] * (1 - k)
        gust = 0.6 + 0.4 * math.sin(TAU * 3 * i / n + 1.0)
        out[i] += 0.5 * w * gust
    # Distant drips and a few bell notes of a dark scale, placed so none rings across the loop point.
    for k in range(14):
        at = rng.uniform(1.0, seconds - 3.0)
        mix_into(out, bell(rng.choice((880.0, 1046.5, 1318.5)), 1.6, rng), at, 0.05)
    scale = (220.0, 261.6, 293.7, 329.6, 392.0, 440.0)
    at = 4.0
    while at < seconds - 5.0:
        for k in range(rng.randint(2, 4)):
            mix_into(out, bell(rng.choice(scale), 2.5, rng), at + k * rng.uniform(0.6, 1.1), 0.035)
        at += rng.uniform(9.0, 16.0)
    # A slow heartbeat now and then, never at a steady interval.
    at = 6.0
    while at < seconds - 2.0:
        mix_into(out, thump(0.4, 70, 40), at, 0.12)
        mix_into(out, thump(0.4, 70, 40), at + 0.45, 0.08)
        at += rng.uniform(14.0, 26.0)
    del out[n:]
    g = MUSIC_RMS / (rms(out) or 1.0)
    peak = max(abs(v) for v in out) * g
    if peak > 0.5:
        g *= 0.5 / peak
    return [v * g for v in out]


SOUNDS = [
    # Sounds that come every turn (hits, cards moving) have variants, so a battle does not tick like a clock.
    ("Card", lambda r: [card(r, 1.0), card(r, 0.85), card(r, 1.15), card(r, 0.93)]),
    ("HitSword", lambda r: [hit_sword(r, 1.0), hit_sword(r, 0.9), hit_sword(r, 1.12), hit_sword(r, 0.95)]),
    ("HitMace", lambda r: [hit_mace(r, 1.0), hit_mace(r, 0.88), hit_mace(r, 1.1)]),
    ("HitHammer", lambda r: [hit_hammer(r), hit_hammer(r, 0.9), hit_hammer(r, 1.08)]),
    ("HitBow", lambda r: [hit_bow(r, 1.0), hit_bow(r, 1.12), hit_bow(r, 0.92)]),
    ("HitStaff", lambda r: [hit_staff(r), hit_staff(r, 0.9), hit_staff(r, 1.1)]),
    ("ChestOpen", lambda r: [chest_open(r)]),
    ("Equip", lambda r: [equip(r)]),
    ("Explosion", lambda r: [explosion(r)]),
    ("LevelUp", lambda r: [level_up(r)]),
    ("Sell", lambda r: [sell(r)]),
    ("Heal", lambda r: [heal(r)]),
    ("CardsShuffle", lambda r: [cards_shuffle(r), cards_shuffle(r)]),
    ("CardPick", lambda r: [card_pick(r), card_pick(r), card_pick(r)]),
]


def generate(assets, log):
    sounds = {}
    for i, (name, make) in enumerate(SOUNDS):
        for v, clip in enumerate(make(random.Random(100 + i))):
            suffix = "" if v == 0 else f"_{v + 1}"
            rel = f"sounds/{name}{suffix}.wav"
            write(assets / rel, clip)
            sounds[f"sound_{name}{suffix}"] = rel
    # The long loop is stored as Ogg Vorbis (oggenc, from vorbis-tools): as WAV it would take 4 MB.
    rel = "sounds/music/BackgroundAmbient.ogg"
    wav = assets / "sounds/music/BackgroundAmbient.wav"
    write(wav, ambient())
    # A fixed stream serial number: oggenc picks a random one, and a re-run must give the same bytes.
    subprocess.run(["oggenc", "-Q", "-q", "2", "--serial", "1", "-o", str(assets / rel), str(wav)], check=True)
    wav.unlink()
    log(f"sounds: {len(sounds)} clips, 1 music loop")
    return {"sounds": sounds, "music": {"music_BackgroundAmbient": rel}}
