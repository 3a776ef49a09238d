#!/bin/sh
# Runs a test on a session bus of its own, which also stands in for the system bus, so that the desktop's services
# it talks to are the fakes it puts there.
# Usage: own-session-bus.sh <test program> [arguments]
exec dbus-run-session -- sh -c 'DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" exec "$@"' sh "$@"
