#!/bin/sh
# Makes the small compressed audio files the media tests decode: one second of a 1 kHz tone at
# half of full scale in each format, plus a truncated file and one that is not audio at all.
# WAV fixtures are written by the tests themselves.
set -eu
out="$(dirname "$0")/../../tests/platform/media/fixtures"
mkdir -p "$out"
tone="aevalsrc=0.5*sin(2*PI*1000*t)|0.5*sin(2*PI*1000*t):s=44100:d=1"
make() { ffmpeg -hide_banner -loglevel error -y -f lavfi -i "$tone" -map_metadata -1 -fflags +bitexact "$@"; }
make -c:a libmp3lame -b:a 96k "$out/tone.mp3"
make -c:a aac -b:a 96k "$out/tone.m4a"
make -c:a libvorbis -q:a 2 "$out/tone.ogg"
make -c:a libopus -b:a 64k "$out/tone.opus"
# The first 40 % of the MP3: decoding stops early instead of failing.
size=$(wc -c < "$out/tone.mp3")
head -c $((size * 2 / 5)) "$out/tone.mp3" > "$out/truncated.mp3"
# Text with an audio file's name.
yes "this is not audio data" | head -c 8192 > "$out/corrupt.mp3"
