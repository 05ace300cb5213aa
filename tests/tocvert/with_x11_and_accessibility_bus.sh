#!/usr/bin/env bash
# Runs a test program on an X server of its own with a session bus and the accessibility bus,
# as a desktop with a screen reader has them: what the toolkit tells assistive technology and
# the X11 selection exist only there. Exits 77 (skipped) where those programs are missing.
set -u
launcher=
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && launcher=$l && break
done
for p in xvfb-run dbus-run-session; do
    command -v "$p" >/dev/null || { echo "skipped: $p is missing"; exit 77; }
done
[ -n "$launcher" ] || { echo "skipped: at-spi-bus-launcher is missing"; exit 77; }
export LAUNCHER=$launcher QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec dbus-run-session -- bash -c '
    "$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    xvfb-run -a "$@"
    rc=$?
    kill "$bus" 2>/dev/null
    exit $rc' bash "$@" 2> >(grep -v "Failed to set fd limit" >&2)
