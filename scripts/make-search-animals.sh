#!/usr/bin/env bash
# Makes the animal pictures and sounds of the Polyvane search under desktop/resources/easter_eggs/search_animals:
# simple drawings per theme (small 64 px, large 256 px) with ImageMagick, and short tones with sox, encoded as MP3
# with lame. The files are kept in the repository; run this only to make them anew.
set -euo pipefail
cd "$(dirname "$0")/../desktop/resources/easter_eggs/search_animals"
mkdir -p light dark
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The face of each animal on a 256 px canvas: head colour, then the extra shapes drawn around the head. The outline
# follows the theme; eyes and nose stay dark on every head.
declare -A head=( [cat]="#f2a65a" [dog]="#b07a4f" [cow]="#f4f4f4" [frog]="#6dbb5b" [monkey]="#8d5a3b" )
declare -A extras=(
    [cat]="polygon 60,90 80,20 120,70 polygon 196,90 176,20 136,70"
    [dog]="ellipse 58,120 26,60 0,360 ellipse 198,120 26,60 0,360"
    [cow]="polygon 70,70 40,20 90,60 polygon 186,70 216,20 166,60 circle 100,170 112,178"
    [frog]="circle 88,72 88,40 circle 168,72 168,40"
    [monkey]="circle 50,128 50,96 circle 206,128 206,96"
)
for theme in light dark; do
    stroke=$([ "$theme" = dark ] && echo "#e8eaed" || echo "#1f2329")
    for animal in cat dog cow frog monkey; do
        convert -size 256x256 xc:none -stroke "$stroke" -strokewidth 6 -fill "${head[$animal]}" \
            -draw "${extras[$animal]}" -draw "circle 128,140 128,60" \
            -stroke "#1f2329" -fill "#1f2329" -draw "circle 100,125 100,113" -draw "circle 156,125 156,113" \
            -draw "ellipse 128,170 14,9 0,360" "$theme/${animal}_large.png"
        convert "$theme/${animal}_large.png" -resize 64x64 "$theme/${animal}_small.png"
    done
done

# One short call each: pitch sweeps and pulses.
declare -A calls=(
    [cat]="synth 0.7 sine 600-900 : synth 0.4 sine 900-500"
    [dog]="synth 0.15 square 320 : synth 0.1 sine 0 : synth 0.15 square 300"
    [cow]="synth 1.2 sawtooth 160-120"
    [frog]="synth 0.08 square 420 : synth 0.05 sine 0 : synth 0.08 square 420 : synth 0.05 sine 0 : synth 0.08 square 420"
    [monkey]="synth 0.12 sine 1200-1600 : synth 0.12 sine 1600-1200 : synth 0.12 sine 1200-1600"
)
for animal in cat dog cow frog monkey; do
    # shellcheck disable=SC2086
    sox -n -r 44100 -c 1 "$work/$animal.wav" ${calls[$animal]} vol 0.6 fade 0.02 0 0.05
    lame --quiet -b 64 "$work/$animal.wav" "${animal}_sound.mp3"
done
