#!/bin/sh
# Builds the widget extension's bundle: its own info and pictures, and for each of the app's
# languages a "Localizable" table with the widget's keys (its name, description, placeholder and
# the numbered affirmations) taken from the app's table of that language.
# Usage: make-widget-bundle.sh APP_RESOURCES WIDGET_RESOURCES OUTPUT
set -eu
app=$1
widget=$2
out=$3
rm -rf "$out.new"
mkdir -p "$out.new/Images"
cp "$widget/Info.json" "$out.new/Info.json"
cp "$widget"/Images/*.svg "$out.new/Images/"
for table in "$app"/*.lproj/Localizable.strings; do
  language=$(basename "$(dirname "$table")")
  mkdir -p "$out.new/$language"
  grep -E '^"(reminders_affirmations|widget_)[A-Za-z0-9_]*" = ' "$table" > "$out.new/$language/Localizable.strings"
done
rm -rf "$out"
mv "$out.new" "$out"
