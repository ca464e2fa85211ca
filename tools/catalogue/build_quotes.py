#!/usr/bin/env python3
"""Draws the quotes of the day as square SVG pictures in the app's look: a night-blue gradient of
the app's palette with a soft glow, a small moon in its rings, the quote in white Inter (the CJK
face for Japanese) and a short accent line. The session overview shows the pictures cropped to a
wide card, so everything but the app's name below stays within the middle band. Deterministic.

usage: build_quotes.py <quotes folder>"""

import os
import sys
import unicodedata
from xml.sax.saxutils import escape

import quotes as Q

SIZE = 1080
CENTRE = SIZE / 2
# The overview's card is 16:9 and filled: only this band of the square stays in sight.
BAND_TOP, BAND_BOTTOM = SIZE * (1 - 9 / 16) / 2, SIZE * (1 + 9 / 16) / 2
TEXT_WIDTH = 860
LARGEST_FONT, SMALLEST_FONT = 76, 44
LINE_HEIGHT = 1.32
MOON_Y = BAND_TOP + 96
# The text block's room: below the moon's rings, above the accent line at the band's foot.
TEXT_TOP, TEXT_BOTTOM = MOON_Y + 84, BAND_BOTTOM - 70
TEXT_CENTRE = (TEXT_TOP + TEXT_BOTTOM) / 2

# One scheme a day, from the app's palette: (top, bottom, glow, accent).
SCHEMES = [
    ("#3D4088", "#172042", "#8381F6", "#FFB744"),
    ("#5957E4", "#1F1E47", "#8381F6", "#FFC632"),
    ("#5699B2", "#172042", "#66C4E7", "#FFB744"),
    ("#5452AF", "#230847", "#F69443", "#F69443"),
    ("#292B5C", "#151D3B", "#7977E5", "#66C4E7"),
    ("#454884", "#001B42", "#66C4E7", "#FFC632"),
    ("#6664C7", "#2E2D60", "#FFC632", "#FFB744"),
]

LATIN_FONTS = "Inter, 'Noto Sans CJK JP', sans-serif"
JAPANESE_FONTS = "'Noto Sans CJK JP', Inter, sans-serif"


def em_width(text):
    """A close estimate of a line's width in ems in the pictures' semibold face."""
    width = 0.0
    for ch in text:
        if unicodedata.east_asian_width(ch) in ("W", "F"):
            width += 1.0
        elif ch == " ":
            width += 0.27
        elif ch in ".,;:’'!-|il":
            width += 0.3
        elif ch in "—mwMW":
            width += 0.88
        elif ch.isupper():
            width += 0.7
        else:
            width += 0.58
    return width


def font_size(lines):
    """The largest size (in whole pixels, within bounds) at which every line fits the width and
    the block fits between the moon and the accent line."""
    widest = max(em_width(line) for line in lines)
    tallest = (TEXT_BOTTOM - TEXT_TOP) / (LINE_HEIGHT * len(lines))
    return max(SMALLEST_FONT, min(LARGEST_FONT, int(TEXT_WIDTH / widest), int(tallest)))


def picture(text, language, scheme):
    top, bottom, glow, accent = scheme
    lines = text.split("\n")
    size = font_size(lines)
    step = size * LINE_HEIGHT
    # The block's first baseline: the block is centred on TEXT_CENTRE (cap height about 0.73 em).
    first = TEXT_CENTRE - step * (len(lines) - 1) / 2 + size * 0.36
    fonts = JAPANESE_FONTS if language == "ja" else LATIN_FONTS
    spans = "".join(
        f'<tspan x="{CENTRE:g}" y="{first + i * step:.1f}">{escape(line)}</tspan>' for i, line in enumerate(lines))
    accent_y = first + (len(lines) - 1) * step + size * 0.5 + 40
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" xml:lang="{language}" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">',
        "<defs>",
        f'<linearGradient id="bg" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>',
        f'<radialGradient id="glow" cx="0.5" cy="{MOON_Y / SIZE:.3f}" r="0.55"><stop offset="0" '
        f'stop-color="{glow}" stop-opacity="0.42"/><stop offset="1" stop-color="{glow}" stop-opacity="0"/>'
        "</radialGradient>",
        "</defs>",
        f'<rect width="{SIZE}" height="{SIZE}" fill="url(#bg)"/>',
        f'<rect width="{SIZE}" height="{SIZE}" fill="url(#glow)"/>',
        f'<path d="M0 930 Q270 880 540 930 T1080 930 V1080 H0 Z" fill="{glow}" fill-opacity="0.09"/>',
        f'<path d="M0 990 Q270 950 540 990 T1080 990 V1080 H0 Z" fill="{glow}" fill-opacity="0.09"/>',
        f'<circle cx="{CENTRE:g}" cy="{MOON_Y:.1f}" r="56" fill="none" stroke="#FFFFFF" stroke-opacity="0.12" '
        'stroke-width="3"/>',
        f'<circle cx="{CENTRE:g}" cy="{MOON_Y:.1f}" r="38" fill="none" stroke="#FFFFFF" stroke-opacity="0.22" '
        'stroke-width="3"/>',
        f'<circle cx="{CENTRE:g}" cy="{MOON_Y:.1f}" r="22" fill="{glow}"/>',
        f'<circle cx="{CENTRE:g}" cy="{MOON_Y:.1f}" r="22" fill="#FFFFFF" fill-opacity="0.55"/>',
        f'<text font-family="{fonts}" font-size="{size}" font-weight="600" fill="#FFFFFF" '
        f'text-anchor="middle">{spans}</text>',
        f'<line x1="{CENTRE - 32:g}" y1="{accent_y:.1f}" x2="{CENTRE + 32:g}" y2="{accent_y:.1f}" '
        f'stroke="{accent}" stroke-width="6" stroke-linecap="round"/>',
        f'<text x="{CENTRE:g}" y="1010" font-family="{LATIN_FONTS}" font-size="30" font-weight="600" '
        'letter-spacing="6" fill="#FFFFFF" fill-opacity="0.6" text-anchor="middle">ZOVA</text>',
        "</svg>",
    ]
    return "\n".join(parts) + "\n"


def check_fits(index, language, text):
    lines = text.split("\n")
    size = font_size(lines)
    widest = max(em_width(line) for line in lines) * size
    if widest > TEXT_WIDTH + 20:
        raise SystemExit(f"quote {index + 1} ({language}): a line is too long for the picture")
    if size * LINE_HEIGHT * len(lines) > TEXT_BOTTOM - TEXT_TOP + 1:
        raise SystemExit(f"quote {index + 1} ({language}): too many lines for the picture")


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for index, quote in enumerate(Q.QUOTES):
        if sorted(quote) != sorted(Q.APP_LANGUAGES):
            raise SystemExit(f"quote {index + 1}: not in every language")
        for language in Q.APP_LANGUAGES:
            check_fits(index, language, quote[language])
            with open(os.path.join(out_dir, Q.file_name(index, language)), "w", encoding="utf-8") as f:
                f.write(picture(quote[language], language, SCHEMES[index % len(SCHEMES)]))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    main(sys.argv[1])
