#!/usr/bin/env bash
# Renders the artwork in resources/art to the key bitmap strips in resources/bitmaps and the icons in
# resources/icons, then the help pages' pictures of them in Help/images. Run it after changing an SVG or a
# look and commit its outputs; the build does not run it.
# Needs rsvg-convert (librsvg2-bin), ImageMagick and the Liberation Sans font (fonts-liberation2).
#
# A key's source NNN-name.svg draws one frame; it becomes bitmaps/NNN.png, three frames side by side:
# normal, mouse over and disabled, each drawn with look-base.css plus its own look-*.css. Every frame is
# flattened onto the mask colour, so the anti-aliased edges blend into the button face the mask stands for
# and leave no fringe of another colour. The strips have no alpha channel.
# An icon's source icon-NNN.svg becomes icons/NNN.png (32 x 32) and icons/NNN-<size>.png, with alpha.
#
# A key's help picture Help/images/name.png is the first (normal) frame of its strip with the mask colour
# made transparent, so the key sits on the page's own background; the tray icon 673 is tray-icon.png.
# With the path of a built numivox as its argument, the script also takes Help/images/window.png: the main
# window showing a question and its answer, 512 pixels wide, under a private Xvfb (needs xvfb, xdotool).
# Icon 632, the program's own, also becomes the desktop's icon theme sizes in icons/hicolor/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
art=$root/resources/art
bitmaps=$root/resources/bitmaps
icons=$root/resources/icons
help_images=$root/Help/images
mask='#d4d0c8' # RGB(212, 208, 200), the transparent colour of every strip
declare -A icon_sizes=([632]="48" [673]="16 24")
program_icon=632
theme_sizes="16 22 24 32 48 64 128 256"

work=$(mktemp -d)
started=() # the processes the script runs in the background, ended with it however it ends
trap 'kill "${started[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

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

make_help_picture() {
  local svg=$1 stem id width height
  stem=$(basename "$svg" .svg)
  id=${stem%%-*}
  read -r width height <<<"$(identify -format '%w %h' "$bitmaps/$id.png")"
  write_png "PNG32:$help_images/${stem#*-}.png" "$bitmaps/$id.png" -crop "$((width / 3))x$height+0+0" +repage \
    -alpha set -transparent "$mask"
}

# take_window PROGRAM: the main window with a question typed into it, from a private X server with a
# fresh profile that keeps the window out of the tray and its own single-instance lock.
take_window() {
  local program=$1 display xvfb app window
  mkdir -p "$work/config" "$work/run"
  chmod 700 "$work/run"
  printf '[Preferences]\nClose To Tray Icon=0\n' >"$work/config/$(basename "$program").INI"
  Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  started+=("$xvfb")
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  display=$(cat "$work/display")
  [ -n "$display" ] || fail "Xvfb did not start"
  DISPLAY=:$display NUMIVOX_CONFIG_DIR=$work/config XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy \
    "$program" >/dev/null 2>&1 &
  app=$!
  started+=("$app")
  window=
  for _ in $(seq 50); do
    window=$(DISPLAY=:$display xdotool search --onlyvisible --name '^Numivox$' 2>/dev/null | head -n 1) &&
      [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the window of $program did not appear"
  DISPLAY=:$display xdotool type --delay 20 '12.5x(3-1)'
  sleep 0.5
  DISPLAY=:$display import -window "$window" "$work/window.png"
  kill "$app" "$xvfb"
  wait "$app" "$xvfb" 2>/dev/null || true
  started=()
  # Narrow enough for the help view, scaled here with a good filter rather than by the view.
  write_png "PNG24:$help_images/window.png" "$work/window.png" -filter Lanczos -resize 512x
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
mkdir -p "$bitmaps" "$icons" "$help_images"
for svg in "$art"/[0-9]*.svg; do
  make_strip "$svg"
  make_help_picture "$svg"
done
for svg in "$art"/icon-*.svg; do
  make_icon "$svg"
done
write_png "PNG32:$help_images/tray-icon.png" "$icons/673.png"
if [ $# -gt 0 ]; then
  take_window "$(realpath "$1")"
fi
make_theme_icons
