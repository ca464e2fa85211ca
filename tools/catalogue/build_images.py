#!/usr/bin/env python3
"""Draws the catalogue's covers and narrator portraits as SVG: a gradient sky, a soft glow and a
simple motif per cover; abstract avatars for people. Deterministic (fixed seeds).

usage: build_images.py <images folder>"""

import math
import os
import random
import sys

import structure as S

SIZE = 600

# palette: (top colour, bottom colour, glow colour)
PALETTES = {
    "dawn": ("#F6B38E", "#7C5CBF", "#FFE3B3"),
    "dusk": ("#3B2C74", "#E58C8A", "#FFD1A6"),
    "night": ("#0E1440", "#3B3F8F", "#B9C4FF"),
    "deep": ("#071427", "#1F4E79", "#7FD1E8"),
    "sea": ("#1A5E80", "#7FD1C7", "#E8FFF8"),
    "forest": ("#173B2F", "#5E9E6E", "#D8F5C8"),
    "ember": ("#2B1320", "#D9603B", "#FFC36B"),
    "rose": ("#6D3A7A", "#F2A7B7", "#FFE6EE"),
    "mint": ("#2F6F73", "#B8E3C9", "#F4FFF2"),
    "violet": ("#24124A", "#8D5CD6", "#E4D2FF"),
    "sand": ("#8A6A4F", "#F1D3A1", "#FFF4DC"),
    "slate": ("#2A3345", "#8A9BB8", "#E8EEF8"),
    "sky": ("#4C7BD9", "#A9D8F5", "#FFFFFF"),
}

COVERS = {
    "cover-foundations.svg": ("dawn", "circles"),
    "cover-clear-mornings.svg": ("sky", "sunrise"),
    "cover-breathe-free.svg": ("mint", "leaf"),
    "cover-kindness.svg": ("rose", "heart"),
    "cover-morning-clarity.svg": ("dawn", "sunrise"),
    "cover-sos-panic.svg": ("violet", "rings"),
    "cover-sos-anger.svg": ("ember", "waves"),
    "cover-box-breathing.svg": ("mint", "square"),
    "cover-sos-grounding.svg": ("forest", "mountains"),
    "cover-sos-switch-off.svg": ("night", "moon"),
    "cover-sos-conversation.svg": ("slate", "bubbles"),
    "cover-sos-overwhelm.svg": ("deep", "rings"),
    "cover-urge-to-bet.svg": ("violet", "waves"),
    "cover-lighthouse.svg": ("night", "lighthouse"),
    "cover-night-train.svg": ("deep", "train"),
    "cover-nature-walk.svg": ("forest", "trees"),
    "cover-white-noise.svg": ("slate", "bars"),
    "cover-steady-hum.svg": ("night", "bars"),
    "cover-rain-roof.svg": ("slate", "rain"),
    "cover-ocean-dusk.svg": ("dusk", "waves"),
    "cover-campfire.svg": ("ember", "flame"),
    "cover-water-drops.svg": ("sea", "drops"),
    "cover-ambient-drift.svg": ("violet", "aurora"),
    "cover-singing-bowls.svg": ("sand", "bowl"),
    "cover-evening-chords.svg": ("dusk", "aurora"),
    "cover-worry-list.svg": ("night", "page"),
    "cover-slow-breathing.svg": ("sky", "rings"),
    "cover-when-bet-calls.svg": ("slate", "page"),
    "cover-first-week.svg": ("dawn", "steps"),
    "cover-breath-478.svg": ("night", "square"),
    "cover-coherent-breathing.svg": ("sea", "circles"),
    "cover-daily-gentle-start.svg": ("dawn", "sunrise"),
    "cover-daily-midday-reset.svg": ("sky", "circles"),
    "cover-daily-evening-unwind.svg": ("dusk", "mountains"),
    "cover-daily-open-awareness.svg": ("mint", "rings"),
}

AVATARS = {
    "avatar-maren.svg": ("dawn", 11),
    "avatar-ilse.svg": ("violet", 12),
    "avatar-tomas.svg": ("sea", 13),
    "avatar-arlo.svg": ("forest", 14),
    "avatar-noor.svg": ("sand", 15),
}

W = "#FFFFFF"


def f(x):
    return f"{x:.1f}".rstrip("0").rstrip(".")


def motif(name, rng, glow):
    c = SIZE / 2
    out = []
    if name == "circles":
        for i, r in enumerate([230, 175, 120, 65]):
            out.append(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{W}" stroke-opacity="{0.18 + i * 0.12:.2f}" stroke-width="6"/>')
        out.append(f'<circle cx="{c}" cy="{c}" r="22" fill="{glow}"/>')
    elif name == "rings":
        for i in range(6):
            out.append(f'<circle cx="{c}" cy="{c}" r="{40 + i * 42}" fill="{W}" fill-opacity="{0.16 - i * 0.022:.3f}"/>')
    elif name == "sunrise":
        out.append(f'<circle cx="{c}" cy="400" r="130" fill="{glow}" fill-opacity="0.95"/>')
        for i in range(9):
            a = math.pi * (i + 1) / 10
            x1, y1 = c + math.cos(a) * 170, 400 - math.sin(a) * 170
            x2, y2 = c + math.cos(a) * 230, 400 - math.sin(a) * 230
            out.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{W}" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/>')
        out.append(f'<path d="M0 420 Q150 380 300 420 T600 420 V600 H0 Z" fill="{W}" fill-opacity="0.22"/>')
        out.append(f'<path d="M0 480 Q150 440 300 480 T600 480 V600 H0 Z" fill="{W}" fill-opacity="0.3"/>')
    elif name == "moon":
        out.append(f'<circle cx="360" cy="230" r="110" fill="{glow}"/>')
        out.append('<circle cx="405" cy="195" r="100" fill="url(#bg)"/>')
        for _ in range(28):
            x, y, r = rng.uniform(20, 580), rng.uniform(20, 560), rng.uniform(1.5, 4)
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{W}" fill-opacity="{rng.uniform(0.4, 0.9):.2f}"/>')
        out.append(f'<path d="M0 500 Q300 430 600 500 V600 H0 Z" fill="{W}" fill-opacity="0.12"/>')
    elif name == "waves":
        for i in range(5):
            y = 260 + i * 70
            out.append(f'<path d="M0 {y} Q75 {y - 40} 150 {y} T300 {y} T450 {y} T600 {y} V600 H0 Z" fill="{W}" fill-opacity="{0.08 + i * 0.05:.2f}"/>')
        out.append(f'<circle cx="430" cy="170" r="60" fill="{glow}" fill-opacity="0.9"/>')
    elif name == "leaf":
        out.append(f'<path d="M300 110 C450 200 450 420 300 500 C150 420 150 200 300 110 Z" fill="{W}" fill-opacity="0.3"/>')
        out.append(f'<path d="M300 140 V490" stroke="{W}" stroke-opacity="0.7" stroke-width="6" stroke-linecap="round"/>')
        for i in range(5):
            y = 220 + i * 52
            out.append(f'<path d="M300 {y} L{375 - i * 6} {y - 45}" stroke="{W}" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>')
            out.append(f'<path d="M300 {y} L{225 + i * 6} {y - 45}" stroke="{W}" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>')
    elif name == "heart":
        out.append(f'<path d="M300 470 C120 350 130 190 240 180 C280 176 300 205 300 230 C300 205 320 176 360 180 C470 190 480 350 300 470 Z" fill="{glow}" fill-opacity="0.85"/>')
        out.append(f'<circle cx="{c}" cy="{c}" r="250" fill="none" stroke="{W}" stroke-opacity="0.25" stroke-width="5"/>')
    elif name == "square":
        out.append(f'<rect x="160" y="160" width="280" height="280" rx="36" fill="none" stroke="{W}" stroke-opacity="0.75" stroke-width="10"/>')
        out.append(f'<rect x="120" y="120" width="360" height="360" rx="56" fill="{W}" fill-opacity="0.1"/>')
        out.append(f'<circle cx="160" cy="{c}" r="18" fill="{glow}"/>')
    elif name == "mountains":
        out.append(f'<circle cx="420" cy="200" r="70" fill="{glow}" fill-opacity="0.85"/>')
        out.append(f'<path d="M0 460 L150 280 L260 400 L380 240 L600 470 V600 H0 Z" fill="{W}" fill-opacity="0.22"/>')
        out.append(f'<path d="M0 520 L120 400 L230 480 L360 360 L600 530 V600 H0 Z" fill="{W}" fill-opacity="0.32"/>')
    elif name == "bubbles":
        out.append(f'<rect x="90" y="150" width="280" height="160" rx="60" fill="{W}" fill-opacity="0.35"/>')
        out.append(f'<path d="M150 300 L130 360 L210 305 Z" fill="{W}" fill-opacity="0.35"/>')
        out.append(f'<rect x="230" y="300" width="280" height="150" rx="60" fill="{glow}" fill-opacity="0.6"/>')
        out.append(f'<path d="M450 440 L470 500 L390 445 Z" fill="{glow}" fill-opacity="0.6"/>')
    elif name == "lighthouse":
        out.append(f'<path d="M300 200 L600 90 L600 330 Z" fill="{glow}" fill-opacity="0.28"/>')
        out.append(f'<path d="M270 460 L285 220 H315 L330 460 Z" fill="{W}" fill-opacity="0.85"/>')
        out.append(f'<rect x="278" y="185" width="44" height="36" rx="6" fill="{glow}"/>')
        out.append(f'<path d="M272 185 L300 160 L328 185 Z" fill="{W}" fill-opacity="0.85"/>')
        out.append(f'<path d="M0 470 Q150 440 300 470 T600 470 V600 H0 Z" fill="{W}" fill-opacity="0.2"/>')
        for _ in range(18):
            x, y = rng.uniform(20, 580), rng.uniform(20, 300)
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1.5, 3.5))}" fill="{W}" fill-opacity="0.7"/>')
    elif name == "train":
        out.append(f'<circle cx="170" cy="170" r="70" fill="{glow}" fill-opacity="0.9"/>')
        out.append(f'<path d="M0 420 Q200 360 420 410 T600 390 V600 H0 Z" fill="{W}" fill-opacity="0.16"/>')
        for i in range(4):
            x = 60 + i * 130
            out.append(f'<rect x="{x}" y="380" width="120" height="70" rx="14" fill="{W}" fill-opacity="0.8"/>')
            out.append(f'<rect x="{x + 18}" y="395" width="84" height="26" rx="6" fill="{glow}" fill-opacity="0.9"/>')
        out.append(f'<rect x="40" y="458" width="540" height="6" rx="3" fill="{W}" fill-opacity="0.6"/>')
    elif name == "trees":
        for i, (x, h) in enumerate([(120, 260), (220, 330), (330, 280), (440, 350), (520, 240)]):
            out.append(f'<path d="M{x} {520 - h} L{x + 60} 520 H{x - 60} Z" fill="{W}" fill-opacity="{0.2 + (i % 2) * 0.15:.2f}"/>')
        out.append(f'<circle cx="460" cy="140" r="55" fill="{glow}" fill-opacity="0.85"/>')
    elif name == "bars":
        for i in range(15):
            h = 60 + rng.uniform(0, 1) * 260
            x = 75 + i * 32
            out.append(f'<rect x="{x}" y="{f(c - h / 2)}" width="16" height="{f(h)}" rx="8" fill="{W}" fill-opacity="0.55"/>')
    elif name == "rain":
        out.append(f'<path d="M120 260 Q120 180 200 180 Q230 110 310 130 Q400 110 420 190 Q490 195 480 260 Z" fill="{W}" fill-opacity="0.55"/>')
        for _ in range(26):
            x, y = rng.uniform(110, 490), rng.uniform(290, 560)
            out.append(f'<line x1="{f(x)}" y1="{f(y)}" x2="{f(x - 10)}" y2="{f(y + 34)}" stroke="{W}" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>')
    elif name == "flame":
        out.append(f'<circle cx="{c}" cy="360" r="200" fill="{glow}" fill-opacity="0.18"/>')
        out.append(f'<path d="M300 150 C380 250 420 320 380 400 C360 440 240 440 220 400 C180 320 240 260 300 150 Z" fill="{glow}" fill-opacity="0.9"/>')
        out.append(f'<path d="M300 270 C340 320 350 360 330 400 C315 425 285 425 270 400 C250 360 270 320 300 270 Z" fill="{W}" fill-opacity="0.85"/>')
        out.append(f'<rect x="170" y="450" width="260" height="26" rx="13" fill="{W}" fill-opacity="0.5" transform="rotate(-8 300 463)"/>')
        out.append(f'<rect x="170" y="450" width="260" height="26" rx="13" fill="{W}" fill-opacity="0.5" transform="rotate(8 300 463)"/>')
    elif name == "drops":
        for x, y, s in [(200, 220, 1.0), (360, 180, 0.7), (420, 340, 0.9), (250, 400, 0.6)]:
            out.append(f'<path d="M{x} {y - 70 * s} C{x + 45 * s} {y - 10 * s} {x + 45 * s} {y + 40 * s} {x} {y + 40 * s} C{x - 45 * s} {y + 40 * s} {x - 45 * s} {y - 10 * s} {x} {y - 70 * s} Z" fill="{W}" fill-opacity="0.6"/>')
        for i, r in enumerate([60, 110, 160]):
            out.append(f'<ellipse cx="300" cy="520" rx="{r * 1.6}" ry="{r * 0.35}" fill="none" stroke="{W}" stroke-opacity="{0.5 - i * 0.13:.2f}" stroke-width="4"/>')
    elif name == "aurora":
        for i in range(4):
            y = 180 + i * 70
            out.append(f'<path d="M-20 {y + 60} C150 {y - 60} 300 {y + 120} 620 {y - 20}" fill="none" stroke="{glow if i % 2 else W}" stroke-opacity="{0.55 - i * 0.1:.2f}" stroke-width="{28 - i * 5}" stroke-linecap="round"/>')
    elif name == "bowl":
        out.append(f'<path d="M150 320 H450 C450 420 380 470 300 470 C220 470 150 420 150 320 Z" fill="{W}" fill-opacity="0.8"/>')
        for i, r in enumerate([120, 170, 220]):
            out.append(f'<path d="M{300 - r} 300 A{r} {r * 0.6} 0 0 1 {300 + r} 300" fill="none" stroke="{glow}" stroke-opacity="{0.8 - i * 0.22:.2f}" stroke-width="6"/>')
    elif name == "page":
        out.append(f'<rect x="170" y="120" width="260" height="340" rx="18" fill="{W}" fill-opacity="0.88" transform="rotate(-6 300 290)"/>')
        for i in range(6):
            y = 190 + i * 40
            out.append(f'<rect x="205" y="{y}" width="{190 - (i % 3) * 30}" height="10" rx="5" fill="{glow}" fill-opacity="0.9" transform="rotate(-6 300 290)"/>')
    elif name == "steps":
        for i in range(5):
            out.append(f'<rect x="{90 + i * 90}" y="{450 - i * 60}" width="90" height="{60 + i * 60}" rx="8" fill="{W}" fill-opacity="{0.2 + i * 0.12:.2f}"/>')
        out.append(f'<circle cx="505" cy="170" r="40" fill="{glow}"/>')
    else:
        raise SystemExit(f"no motif {name!r}")
    return out


def cover(name, palette, motif_name):
    top, bottom, glow = PALETTES[palette]
    rng = random.Random(name)
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        "<defs>",
        f'<linearGradient id="bg" x1="0" y1="0" x2="0.35" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>',
        f'<radialGradient id="glow" cx="0.5" cy="0.45" r="0.6"><stop offset="0" stop-color="{glow}" stop-opacity="0.45"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>',
        "</defs>",
        f'<rect width="{SIZE}" height="{SIZE}" fill="url(#bg)"/>',
        f'<rect width="{SIZE}" height="{SIZE}" fill="url(#glow)"/>',
    ]
    parts += motif(motif_name, rng, glow)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def avatar(palette, seed):
    top, bottom, glow = PALETTES[palette]
    rng = random.Random(seed)
    size = 256
    blobs = []
    for _ in range(3):
        x, y, r = rng.uniform(40, 216), rng.uniform(30, 140), rng.uniform(50, 90)
        blobs.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{glow}" fill-opacity="{rng.uniform(0.15, 0.35):.2f}"/>')
    head_y = rng.uniform(100, 112)
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">',
        "<defs>",
        f'<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>',
        '<clipPath id="round"><circle cx="128" cy="128" r="128"/></clipPath>',
        "</defs>",
        '<g clip-path="url(#round)">',
        f'<rect width="{size}" height="{size}" fill="url(#bg)"/>',
        *blobs,
        f'<circle cx="128" cy="{f(head_y)}" r="46" fill="{W}" fill-opacity="0.85"/>',
        f'<path d="M38 256 C38 190 80 165 128 165 C176 165 218 190 218 256 Z" fill="{W}" fill-opacity="0.7"/>',
        "</g>",
        "</svg>",
    ]) + "\n"


def breathing_pattern():
    """The 4-in, 6-out rhythm as two rising and longer falling curves, for an article."""
    w, h, top, bottom = 800, 300, 60, 240
    unit = (w - 80) / 20  # two breaths of ten counts
    path = [f"M40 {bottom}"]
    dots = []
    x = 40
    for _ in range(2):
        peak = x + 4 * unit
        end = peak + 6 * unit
        path.append(f"C{f(x + 2 * unit)} {bottom} {f(peak - 2 * unit)} {top} {f(peak)} {top}")
        path.append(f"C{f(peak + 3 * unit)} {top} {f(end - 3 * unit)} {bottom} {f(end)} {bottom}")
        dots += [(peak, top), (end, bottom)]
        x = end
    area = " ".join(path) + f" L{f(x)} {h} L40 {h} Z"
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
        "<defs>",
        '<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#24124A"/><stop offset="1" stop-color="#1F4E79"/></linearGradient>',
        '<linearGradient id="fill" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FD1E8" stop-opacity="0.55"/><stop offset="1" stop-color="#7FD1E8" stop-opacity="0"/></linearGradient>',
        "</defs>",
        f'<rect width="{w}" height="{h}" rx="28" fill="url(#bg)"/>',
        f'<path d="{area}" fill="url(#fill)"/>',
        f'<path d="{" ".join(path)}" fill="none" stroke="#E8FFF8" stroke-width="6" stroke-linecap="round"/>',
    ]
    for i in range(21):
        tick_x = 40 + i * unit
        parts.append(f'<circle cx="{f(tick_x)}" cy="{h - 28}" r="{5 if i % 10 in (0, 4) else 3}" fill="#FFFFFF" fill-opacity="{0.9 if i % 10 in (0, 4) else 0.4}"/>')
    for cx, cy in dots:
        parts.append(f'<circle cx="{f(cx)}" cy="{cy}" r="11" fill="#FFD1A6"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


# Pictures that article texts show inline.
ARTICLE_IMAGES = {"breathing-pattern.svg": breathing_pattern}


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    wanted = {c["cover"] for c in S.CARDS} | {d["cover"] for d in S.DAILY}
    missing = wanted - set(COVERS)
    if missing:
        raise SystemExit(f"no drawing for {sorted(missing)}")
    for name, (palette, motif_name) in sorted(COVERS.items()):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as fh:
            fh.write(cover(name, palette, motif_name))
    for name, draw in sorted(ARTICLE_IMAGES.items()):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as fh:
            fh.write(draw())
    for name, (palette, seed) in sorted(AVATARS.items()):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as fh:
            fh.write(avatar(palette, seed))


if __name__ == "__main__":
    main(sys.argv[1])
