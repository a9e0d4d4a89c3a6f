#!/usr/bin/env bash
# Renders the artwork in resources/art to the key bitmap strips in resources/bitmaps and the icons in
# resources/icons. Run it after changing an SVG or a look and commit its outputs; the build does not run it.
# Needs rsvg-convert (librsvg2-bin), ImageMagick and the Liberation Sans font (fonts-liberation2).
#
# A key's source NNN-name.svg draws one frame; it becomes bitmaps/NNN.png, three frames side by side:
# normal, mouse over and disabled, each drawn with look-base.css plus its own look-*.css. Every frame is
# flattened onto the mask colour, so the anti-aliased edges blend into the button face the mask stands for
# and leave no fringe of another colour. The strips have no alpha channel.
# An icon's source icon-NNN.svg becomes icons/NNN.png (32 x 32) and icons/NNN-<size>.png, with alpha.
# Icon 632, the program's own, also becomes the desktop's icon theme sizes in icons/hicolor/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
art=$root/resources/art
bitmaps=$root/resources/bitmaps
icons=$root/resources/icons
mask='#d4d0c8' # RGB(212, 208, 200), the transparent colour of every strip
declare -A icon_sizes=([632]="48" [673]="16 24")
program_icon=632
theme_sizes="16 22 24 32 48 64 128 256"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "make-bitmaps: $*" >&2
  exit 1
}

check_tools() {
  command -v rsvg-convert >/dev/null || fail "rsvg-convert is missing (apt-get install librsvg2-bin)"
  command -v convert >/dev/null || fail "ImageMagick is missing (apt-get install imagemagick)"
  # Another face would change every glyph's size and place.
  fc-match -f '%{file}' 'Liberation Sans:bold' | grep -q 'LiberationSans-Bold' ||
    fail "the Liberation Sans Bold font is missing (apt-get install fonts-liberation2)"
}

# write_png OUT ARGS...: convert ARGS to the PNG OUT without the time stamps ImageMagick would add,
# so an unchanged source gives an identical file.
write_png() {
  local out=$1
  shift
  convert "$@" -strip -define png:exclude-chunks=date,time "$out"
}

# render_look SVG LOOK OUT: the frame in one look on a transparent background.
render_look() {
  local stylesheet=$work/look-$2.css
  [ -f "$stylesheet" ] || cat "$art/look-base.css" "$art/look-$2.css" >"$stylesheet"
  rsvg-convert --stylesheet "$stylesheet" "$1" -o "$3"
}

# render_frame SVG LOOK OUT: the frame flattened onto the mask colour. The disabled frame gets the
# classic embossed look: a white copy of the glyph one pixel down and right, under the grey one.
render_frame() {
  local layer=$work/layer.png
  render_look "$1" "$2" "$layer"
  if [ "$2" = disabled ]; then
    convert "$layer" -background "$mask" \( +clone -fill white -colorize 100 -repage +1+1 \) \
      +swap -layers flatten -crop "$(identify -format '%wx%h+0+0' "$layer")" +repage "$3"
  else
    convert "$layer" -background "$mask" -flatten "$3"
  fi
}

make_strip() {
  local svg=$1 id
  id=$(basename "$svg" .svg)
  id=${id%%-*}
  for look in normal hover disabled; do
    render_frame "$svg" "$look" "$work/$look.png"
  done
  write_png "PNG24:$bitmaps/$id.png" "$work/normal.png" "$work/hover.png" "$work/disabled.png" \
    +append -alpha off
}

make_icon() {
  local svg=$1 id
  id=$(basename "$svg" .svg)
  id=${id#icon-}
  rsvg-convert -w 32 -h 32 "$svg" -o "$work/icon.png"
  write_png "PNG32:$icons/$id.png" "$work/icon.png"
  for size in ${icon_sizes[$id]}; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/icon.png"
    write_png "PNG32:$icons/$id-$size.png" "$work/icon.png"
  done
}

make_theme_icons() {
  local svg=$art/icon-$program_icon.svg
  for size in $theme_sizes; do
    mkdir -p "$icons/hicolor/${size}x$size/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/icon.png"
    write_png "PNG32:$icons/hicolor/${size}x$size/apps/numivox.png" "$work/icon.png"
  done
}

check_tools
mkdir -p "$bitmaps" "$icons"
for svg in "$art"/[0-9]*.svg; do
  make_strip "$svg"
done
for svg in "$art"/icon-*.svg; do
  make_icon "$svg"
done
make_theme_icons
