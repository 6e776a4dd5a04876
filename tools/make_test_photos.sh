#!/usr/bin/env bash
# Draws two photograph-like pictures for the end-to-end walk, whose
# screenshots become the pictures of the user guide: the full moon in a
# starry sky (moon.jpg, 256 x 160) and the grey dust of its ground
# (ground.png, 240 x 160). Made with ImageMagick from fixed seeds, so every
# run draws the same pictures; nothing is taken from elsewhere.
# Usage: make_test_photos.sh <folder>
set -euo pipefail
out="$1"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# The night sky with a few stars.
convert -size 256x160 xc:'#060a1c' -fill '#e8ecff' \
  -draw "point 14,22 point 40,120 point 63,51 point 88,140 point 97,12 point 25,80 point 232,140 point 246,30" \
  -draw "point 201,148 point 77,95 point 150,150 point 9,150 point 120,8 point 55,8" -blur 0x0.4 "$tmp/sky.png"
# The moon: a fractal surface in relief, lit from the left, cut to a disc.
convert -size 124x124 -seed 5 plasma:fractal -colorspace gray -blur 0x2 -shade 120x50 -auto-level \
  -level 0%,130% "$tmp/face.png"
convert "$tmp/face.png" \( -size 124x124 xc:black -fill white -draw "circle 62,62 62,3" -blur 0x0.7 \) \
  -alpha off -compose copy-opacity -composite "$tmp/moon.png"
convert "$tmp/sky.png" "$tmp/moon.png" -geometry +108+16 -compose over -composite -type TrueColor -quality 90 \
  "$out/moon.jpg"
# The ground: grey dust and stones in relief, in a warm light.
convert -size 240x160 -seed 21 plasma:fractal -colorspace gray -blur 0x1.5 -shade 110x35 -auto-level \
  -colorspace sRGB -fill '#d9c7a5' -tint 60 -depth 8 -type TrueColor "$out/ground.png"
