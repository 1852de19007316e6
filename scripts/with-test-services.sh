#!/usr/bin/env bash
# Runs a command with what the tests need around them: the offscreen Qt
# platform, a private D-Bus session and an unlocked secret service in it
# (for the keychain tests). Nothing here touches the user's own session.
set -euo pipefail

export QT_QPA_PLATFORM=offscreen

if [ -z "${KELVARA_TEST_SERVICES:-}" ]; then
    export KELVARA_TEST_SERVICES=1
    exec dbus-run-session -- "$0" "$@"
fi

# Inside the private session: an empty password unlocks a fresh login keyring.
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
export XDG_DATA_HOME="$keyring_home/data" XDG_RUNTIME_DIR="$keyring_home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(echo | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
"$@"
