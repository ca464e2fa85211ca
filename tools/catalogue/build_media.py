#!/usr/bin/env python3
"""Makes the catalogue's audio: narrated sessions (espeak-ng over a soft bed) and loops (noise
shaped with sox, tones drawn here) that repeat without a seam. Deterministic: sox runs with its
fixed random numbers, our own randomness has fixed seeds, the encoder writes no version tags.

usage: build_media.py <media folder> <work folder>"""

import array
import math
import os
import random
import subprocess
import sys
import wave

import structure as S

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 24000
LOOP_SECONDS = 10.0
FADE_SECONDS = 2.0  # the crossfade that joins a noise loop's end to its start
LINE_GAP = 0.65  # silence between narrated lines
VOICE_BITRATE = "48k"
LOOP_BITRATE = "40k"


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def read_wav(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1 and w.getframerate() == RATE, path
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return [s / 32768.0 for s in data]


def write_wav(path, samples, peak=0.7, rms=None):
    """16-bit mono WAV scaled to the given peak, or to the given RMS level when that is quieter
    than the peak allows (so loops of different textures sound about as loud)."""
    top = max((abs(s) for s in samples), default=0.0) or 1.0
    scale = peak / top
    if rms is not None and samples:
        level = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
        scale = min(scale, rms / level)
    data = array.array("h", (max(-32767, min(32767, int(round(s * scale * 32767)))) for s in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def encode(wav_path, mp3_path, bitrate):
    run("ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", wav_path, "-map_metadata", "-1",
        "-fflags", "+bitexact", "-flags:a", "+bitexact", "-ac", "1", "-ar", str(RATE),
        "-c:a", "libmp3lame", "-b:a", bitrate, "-write_xing", "1", mp3_path)


def sox_noise(work, name, seconds, colour, effects):
    path = os.path.join(work, f"{name}-{colour}.wav")
    run("sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", path, "synth", str(seconds), colour, *effects)
    return read_wav(path)


def seamless(samples, loop_len, fade_len):
    """Cuts `loop_len` samples whose last `fade_len` blend into the first ones, so the loop's end
    continues exactly where its start begins."""
    assert len(samples) >= loop_len + fade_len
    body = samples[fade_len:fade_len + loop_len]
    for i in range(fade_len):
        t = i / fade_len
        # equal-power blend of the tail into the (skipped) head
        body[loop_len - fade_len + i] = (samples[fade_len + loop_len - fade_len + i] * math.cos(t * math.pi / 2)
                                         + samples[i] * math.sin(t * math.pi / 2))
    return body


def noise_layer(work, name, colour, effects, gain=1.0):
    total = LOOP_SECONDS + FADE_SECONDS
    raw = sox_noise(work, name, total, colour, effects)
    n, f = int(LOOP_SECONDS * RATE), int(FADE_SECONDS * RATE)
    raw = (raw + [0.0] * (n + f))[: n + f]
    return [s * gain for s in seamless(raw, n, f)]


def loop_frequency(f):
    """The nearest frequency with a whole number of cycles in one loop."""
    return round(f * LOOP_SECONDS) / LOOP_SECONDS


def tone_pad(freqs, gain, swell_cycles=1, shimmer=0.0):
    """Sustained sines whose periods fit the loop, slowly swelling."""
    n = int(LOOP_SECONDS * RATE)
    out = [0.0] * n
    freqs = [loop_frequency(f) for f in freqs]
    for k, f in enumerate(freqs):
        w = 2 * math.pi * f / RATE
        phase = k * 1.7
        sw = 2 * math.pi * swell_cycles / n
        for i in range(n):
            env = 0.75 + 0.25 * math.sin(sw * i + k)
            out[i] += math.sin(w * i + phase) * env * gain / len(freqs)
            if shimmer:
                out[i] += math.sin(2 * w * i) * shimmer * env * gain / len(freqs)
    return out


def events(n, times, make):
    """Adds short sounds at the given sample positions, wrapping their tails round the loop."""
    out = [0.0] * n
    for t in times:
        for j, v in enumerate(make()):
            out[(t + j) % n] += v
    return out


def bowl_strike(f, seconds, gain):
    count = int(seconds * RATE)
    partials = [(1.0, 1.0, 1.2), (2.76, 0.45, 2.2), (5.4, 0.2, 3.5)]
    res = []
    for i in range(count):
        t = i / RATE
        v = 0.0
        for ratio, amp, decay in partials:
            v += amp * math.exp(-decay * t / seconds * 4) * math.sin(2 * math.pi * f * ratio * t + 0.3 * math.sin(2 * math.pi * 4 * t))
        attack = min(1.0, t / 0.01)
        res.append(v * attack * gain)
    return res


def chirp(rng, gain):
    count = int(rng.uniform(0.06, 0.14) * RATE)
    f0, f1 = rng.uniform(2500, 3800), rng.uniform(3800, 5200)
    phase = 0.0
    res = []
    for i in range(count):
        x = i / count
        f = f0 + (f1 - f0) * math.sin(x * math.pi)
        phase += 2 * math.pi * f / RATE
        res.append(math.sin(phase) * math.sin(x * math.pi) * gain)
    return res


def drop(rng, gain):
    count = int(0.09 * RATE)
    f0 = rng.uniform(700, 1400)
    phase = 0.0
    res = []
    for i in range(count):
        t = i / RATE
        phase += 2 * math.pi * f0 * (1 + 6 * t) / RATE
        res.append(math.sin(phase) * math.exp(-t * 45) * gain)
    return res


def crackle(rng, gain):
    count = int(rng.uniform(0.003, 0.012) * RATE)
    return [rng.uniform(-1, 1) * math.exp(-i / count * 4) * gain for i in range(count)]


def croak(rng, gain):
    count = int(0.25 * RATE)
    f = rng.uniform(180, 320)
    return [math.sin(2 * math.pi * f * i / RATE) * (0.5 + 0.5 * math.sin(2 * math.pi * 28 * i / RATE))
            * math.sin(math.pi * i / count) * gain for i in range(count)]


def mix(*layers):
    n = min(len(x) for x in layers)
    return [sum(layer[i] for layer in layers) for i in range(n)]


def random_times(seed, count, n):
    rng = random.Random(seed)
    return sorted(rng.randrange(n) for _ in range(count)), rng


def make_loop(name, work):
    n = int(LOOP_SECONDS * RATE)
    if name == "white-noise":
        return noise_layer(work, name, "whitenoise", ["lowpass", "10000"])
    if name == "pink-noise":
        return noise_layer(work, name, "pinknoise", [])
    if name == "brown-noise":
        return noise_layer(work, name, "brownnoise", ["highpass", "30"])
    if name == "fan":
        return mix(noise_layer(work, name, "brownnoise", ["lowpass", "1800", "highpass", "60"]),
                   tone_pad([100, 200], 0.05, swell_cycles=0))
    if name == "cabin":
        return noise_layer(work, name, "brownnoise", ["lowpass", "450", "highpass", "40", "tremolo", "0.2", "8"])
    if name == "rain":
        return mix(noise_layer(work, name, "pinknoise", ["highpass", "900", "lowpass", "7000"], 0.8),
                   noise_layer(work, name + "-low", "brownnoise", ["lowpass", "500"], 0.6))
    if name == "ocean":
        # A wave every five seconds: the swell's period divides the loop.
        return noise_layer(work, name, "brownnoise", ["lowpass", "1400", "highpass", "40",
                                                      "tremolo", "0.2", "75"])
    if name == "river":
        return mix(noise_layer(work, name, "pinknoise", ["bandpass", "1200", "1200", "tremolo", "3", "10"], 0.8),
                   noise_layer(work, name + "-hi", "whitenoise", ["highpass", "3500"], 0.15))
    if name == "water":
        return mix(noise_layer(work, name, "pinknoise", ["bandpass", "600", "500", "tremolo", "0.5", "30"], 0.8),
                   tone_pad([196, 294, 392], 0.12, swell_cycles=2))
    if name == "forest":
        crickets = [math.sin(2 * math.pi * 4200 * i / RATE) * (0.5 + 0.5 * math.sin(2 * math.pi * 24 * i / RATE))
                    * max(0.0, math.sin(2 * math.pi * i / RATE * 0.5)) * 0.06 for i in range(n)]
        return mix(noise_layer(work, name, "brownnoise", ["lowpass", "600", "tremolo", "0.2", "40"], 0.9), crickets)
    if name == "birds":
        times, rng = random_times(11, 18, n)
        return mix(noise_layer(work, name, "pinknoise", ["lowpass", "1500", "highpass", "200"], 0.35),
                   events(n, times, lambda: chirp(rng, 0.35)))
    if name == "fields":
        times, rng = random_times(13, 10, n)
        return mix(noise_layer(work, name, "brownnoise", ["lowpass", "800", "tremolo", "0.2", "30"], 0.7),
                   events(n, times, lambda: croak(rng, 0.25)))
    if name == "drops":
        times, rng = random_times(17, 26, n)
        return mix(noise_layer(work, name, "brownnoise", ["lowpass", "300"], 0.25),
                   events(n, times, lambda: drop(rng, 0.5)))
    if name == "bonfire":
        times, rng = random_times(19, 140, n)
        return mix(noise_layer(work, name, "brownnoise", ["lowpass", "700", "tremolo", "0.5", "20"], 0.8),
                   events(n, times, lambda: crackle(rng, 0.6)))
    if name == "tibetan":
        strike_a = bowl_strike(loop_frequency(196), 6.0, 0.5)
        strike_b = bowl_strike(loop_frequency(262), 6.0, 0.35)
        return mix(events(n, [0], lambda: strike_a),
                   events(n, [n // 2], lambda: strike_b), tone_pad([98], 0.08))
    if name == "planetarium":
        return mix(tone_pad([110, 165, 220, 277], 0.9, swell_cycles=1, shimmer=0.15),
                   noise_layer(work, name, "pinknoise", ["lowpass", "900"], 0.05))
    if name == "ambient":
        return mix(tone_pad([147, 220, 294, 370], 0.9, swell_cycles=2),
                   noise_layer(work, name, "brownnoise", ["lowpass", "400"], 0.1))
    if name == "space":
        return mix(tone_pad([55, 82.5, 110], 0.9, swell_cycles=1),
                   noise_layer(work, name, "pinknoise", ["bandpass", "700", "300", "tremolo", "0.1", "80"], 0.2))
    if name == "evening-chords":
        # Four chords of three seconds each, with soft attacks and releases.
        chords = [[130.8, 196.0, 261.6, 329.6], [110.0, 164.8, 220.0, 261.6],
                  [87.3, 130.8, 174.6, 220.0], [98.0, 146.8, 196.0, 246.9]]
        seg = n // 4
        out = [0.0] * n
        for c, freqs in enumerate(chords):
            for i in range(int(seg * 1.5)):
                x = i / seg
                env = min(1.0, x / 0.3) * (1.0 if x < 1.0 else max(0.0, 1 - (x - 1) / 0.5))
                v = sum(math.sin(2 * math.pi * f * i / RATE) for f in freqs) / len(freqs)
                out[(c * seg + i) % n] += v * env * 0.5
        return out
    if name == "breathing":
        # Ten seconds: four rising (breathe in), six falling (breathe out).
        m = int(10 * RATE)
        out = []
        phase = 0.0
        for i in range(m):
            t = i / RATE
            if t < 4:
                env, f = math.sin(t / 4 * math.pi / 2), 174.6 + 43.6 * t / 4
            else:
                env, f = math.cos((t - 4) / 6 * math.pi / 2), 218.2 - 43.6 * (t - 4) / 6
            phase += 2 * math.pi * f / RATE
            out.append((math.sin(phase) + 0.3 * math.sin(2 * phase)) * env * 0.5)
        return out
    raise SystemExit(f"no recipe for the loop {name!r}")


BEDS = {
    "drone-warm": [110, 165, 220],
    "drone-soft": [130.8, 196, 261.6],
    "drone-night": [73.4, 110, 146.8],
}


def bed(kind, seconds, work):
    n = int(seconds * RATE)
    if kind.startswith("loop:"):
        loop = read_wav(os.path.join(work, kind[5:] + ".wav"))
        return [loop[i % len(loop)] * 0.5 for i in range(n)]
    freqs = BEDS[kind]
    out = [0.0] * n
    for k, f in enumerate(freqs):
        w = 2 * math.pi * f / RATE
        for i in range(n):
            out[i] += math.sin(w * i + k) * (0.8 + 0.2 * math.sin(2 * math.pi * 0.1 * i / RATE + k)) / len(freqs)
    noise = noise_layer(work, "bed-" + kind, "brownnoise", ["lowpass", "300"], 0.15)
    return [out[i] * 0.6 + noise[i % len(noise)] for i in range(n)]


def narrate(name, work):
    narrator, bed_kind = S.NARRATIONS[name]
    person = S.PERSON_BY_SLUG[narrator]
    with open(os.path.join(HERE, "narration", name + ".txt"), encoding="utf-8") as f:
        lines = [line.strip() for line in f if line.strip()]
    voice = [0.0] * int(1.5 * RATE)
    for i, line in enumerate(lines):
        if line.startswith("[") and line.endswith("]"):
            voice += [0.0] * int(float(line[1:-1]) * 0.6 * RATE)
            continue
        raw = os.path.join(work, f"{name}-{i}-raw.wav")
        shaped = os.path.join(work, f"{name}-{i}.wav")
        run("espeak-ng", "-v", person["voice"], "-s", str(person["speed"]), "-p", str(person["pitch"]),
            "-g", "2", "-w", raw, line)
        run("sox", "-R", raw, "-r", str(RATE), "-c", "1", "-b", "16", shaped, "highpass", "80", "lowpass", "6500",
            "bass", "+3", "treble", "-2", "reverb", "22", "50", "60", "gain", "-n", "-3")
        voice += read_wav(shaped) + [0.0] * int(LINE_GAP * RATE)
    voice += [0.0] * int(2.0 * RATE)
    seconds = len(voice) / RATE
    under = bed(bed_kind, seconds, work)
    n = len(voice)
    fade_in, fade_out = int(1.5 * RATE), int(3.0 * RATE)
    # A soundscape under the voice is part of the session; a drone only a soft bed.
    bed_gain = 0.5 if bed_kind.startswith("loop:") else 0.45
    out = []
    for i in range(n):
        env = min(1.0, i / fade_in, (n - i) / fade_out)
        out.append(voice[i] + under[i] * bed_gain * env)
    path = os.path.join(work, name + ".wav")
    write_wav(path, out, peak=0.85)
    return path, seconds


def main(media_dir, work):
    os.makedirs(media_dir, exist_ok=True)
    os.makedirs(work, exist_ok=True)
    # Loops first: a narration may use one as its bed.
    for name in S.MELODIES + S.EXTRA_LOOPS + ["breathing"]:
        path = os.path.join(work, name + ".wav")
        write_wav(path, make_loop(name, work), peak=0.89, rms=0.16)
        encode(path, os.path.join(media_dir, name + ".mp3"), LOOP_BITRATE)
        print(f"loop {name}", flush=True)
    for name in sorted(S.NARRATIONS):
        path, seconds = narrate(name, work)
        encode(path, os.path.join(media_dir, name + ".mp3"), VOICE_BITRATE)
        print(f"narration {name}: {seconds:.1f} s", flush=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
