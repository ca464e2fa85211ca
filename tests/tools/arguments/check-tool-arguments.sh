#!/usr/bin/env bash
# check-tool-arguments.sh WORKDIR TOOL...: each tool, run in an empty folder with arguments it
# must refuse, fails with its usage and leaves the folder empty.
set -u
work="$1"
shift
failures=0
for tool in "$@"; do
  for args in "--help" "-h" "--no-such-option" "--out"; do
    rm -rf "$work" && mkdir -p "$work"
    output="$(cd "$work" && timeout 60 "$tool" $args 2>&1)"
    status=$?
    name="$(basename "$tool") $args"
    if [[ $status -eq 0 ]]; then
      echo "FAIL $name: exit status 0"; failures=$((failures + 1))
    fi
    if [[ $status -eq 124 ]]; then
      echo "FAIL $name: still running after 60 s"; failures=$((failures + 1))
    fi
    if ! grep -qi "usage" <<<"$output"; then
      echo "FAIL $name: no usage in: $output"; failures=$((failures + 1))
    fi
    if [[ -n "$(ls -A "$work")" ]]; then
      echo "FAIL $name: wrote $(ls -A "$work" | tr '\n' ' ')"; failures=$((failures + 1))
    fi
  done
done
rm -rf "$work"
exit $((failures > 0))
