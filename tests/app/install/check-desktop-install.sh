#!/usr/bin/env bash
# Installs the desktop component into a scratch prefix and checks what the desktop will read.
set -euo pipefail
build=$1
program=$2
prefix=$(mktemp -d "$build/desktop-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "desktop install: $*" >&2; exit 1; }

cmake --install "$build" --component desktop --prefix "$prefix" > /dev/null
entry="$prefix/share/applications/app.zovahome.zova.desktop"
unit="$prefix/share/systemd/user/zova-notification-agent.service"
[[ -f "$entry" ]] || fail "no desktop entry"
[[ -f "$prefix/share/icons/hicolor/scalable/apps/app.zovahome.zova.svg" ]] || fail "no icon"
desktop-file-validate "$entry" || fail "the entry does not validate"

grep -qx "Exec=$prefix/bin/zova %u" "$entry" || fail "the entry does not run the installed program with the link"
grep -qx "TryExec=$prefix/bin/zova" "$entry" || fail "TryExec is not the installed program"
grep -qx "MimeType=x-scheme-handler/zovahome;" "$entry" || fail "the entry does not handle the app's scheme"
grep -qx "Icon=app.zovahome.zova" "$entry" || fail "the icon is not named by the app id"
grep -qx "ExecStart=$prefix/bin/zova --notification-agent" "$unit" || fail "the agent unit does not run the installed program"
if grep -q '^Exec=zova' "$entry"; then fail "an action still runs zova from PATH"; fi

# Every action names an intent the program accepts (its help lists them), and there are five.
actions=$(grep -c -- "^Exec=$prefix/bin/zova --intent " "$entry")
[[ "$actions" == 5 ]] || fail "expected five intent actions, found $actions"
help=$("$program" --help)
while read -r name; do
  grep -q -- "$name" <<< "$help" || fail "the action's intent $name is unknown to zova"
done < <(sed -n "s|^Exec=$prefix/bin/zova --intent ||p" "$entry")

# Update-desktop-database registered the scheme when it ran.
if command -v update-desktop-database > /dev/null; then
  grep -q "x-scheme-handler/zovahome=app.zovahome.zova.desktop" "$prefix/share/applications/mimeinfo.cache" \
    || fail "the scheme handler is not in the desktop database"
fi
echo "desktop install: ok"
