#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build ccache g++ pkg-config mold
    qt6-base-dev qt6-base-private-dev qt6-networkauth-dev qt6-webengine-dev qt6-charts-dev qt6-multimedia-dev
    qt6-svg-dev qt6-declarative-dev qt6-scxml-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6statemachine6
    qtkeychain-qt6-dev libpugixml-dev libminizip-dev zlib1g-dev libssl-dev libsimdjson-dev
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
    qml6-module-qtquick-templates qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick-dialogs qml6-module-qtcharts qml6-module-qtqml-statemachine
    qml6-module-qt-labs-folderlistmodel
    fonts-roboto fonts-dejavu-core
    dbus dbus-x11 gnome-keyring libsecret-tools
    xvfb x11-utils xdotool xclip imagemagick openbox at-spi2-core python3-pyatspi orca speech-dispatcher trayer sox lame pulseaudio pulseaudio-utils gstreamer1.0-plugins-good
    sqlite3 openssl curl jq libxml2-utils xmlstarlet dnsmasq-base iproute2 nftables traceroute nginx
    clang libclang-rt-14-dev
    libjs-jquery poppler-utils
)
# Node.js may come from another repository already; Debian's nodejs conflicts with it.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

# Asking dpkg about every package takes seconds at every run and test command. A stamp of the list, written once
# all of it was found installed, skips the check until the list changes or a package is installed or removed (dpkg's
# database is then newer than the stamp).
stamp=.cache/setup-packages.sha256
list_sum=$(printf '%s\n' "${packages[@]}" | sha256sum)
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$list_sum" ] || [ /var/lib/dpkg/status -nt "$stamp" ]; then
    missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    mkdir -p "$(dirname "$stamp")"
    printf '%s\n' "$list_sum" > "$stamp"
fi

# The OpenID Connect provider the single-sign-on tests log in at, at the versions its lock file pins.
oidc=tests/desktop/api/oidc
if [ ! -f "$oidc/node_modules/oidc-provider/package.json" ]; then
    npm ci --prefix "$oidc" --no-audit --no-fund --silent
fi
