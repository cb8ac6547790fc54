#!/bin/sh
# Remakes the help pictures (assets/pictures/*.jpg) and the icon's PNG sizes
# (assets/icons/tavrune-N.png) from their SVG sources.
# Needs rsvg-convert (librsvg2-bin), ImageMagick's convert and the DejaVu fonts.
set -eu

here=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
pictures="$here/assets/pictures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for svg in "$pictures"/*.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert --format=png --output="$work/$name.png" "$svg"
  # -strip drops the time stamps and profile so the same SVG gives the same bytes.
  convert "$work/$name.png" -strip -quality 92 "$pictures/$name.jpg"
  echo "$name.jpg: $(identify -format '%w x %h' "$pictures/$name.jpg")"
done

# The icon: PNG straight from rsvg-convert, which writes no time stamp.
icons="$here/assets/icons"
for size in 48 128 256; do
  rsvg-convert --format=png --width=$size --height=$size --output="$icons/tavrune-$size.png" "$icons/tavrune.svg"
  echo "tavrune-$size.png: $(identify -format '%w x %h' "$icons/tavrune-$size.png")"
done
