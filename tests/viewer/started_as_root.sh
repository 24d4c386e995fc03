#!/bin/sh
# Runs the viewer's tests as the program starts when root launches it: with
# no sandbox setting in the environment, so that the program has to turn the
# sandbox off itself, say so once on stderr, and keep to its built-in pages.
# Usage: started_as_root.sh VIEWER_TEST [TEST_FUNCTION...]
# Exit status 77 (skipped) when not run as root.
[ "$(id -u)" -eq 0 ] || exit 77
unset QTWEBENGINE_DISABLE_SANDBOX
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit "$status"
notices=$(printf '%s\n' "$output" | grep -c 'runs without its sandbox')
if [ "$notices" -ne 1 ]; then
  echo "expected one line about running without the sandbox, found $notices"
  exit 1
fi
