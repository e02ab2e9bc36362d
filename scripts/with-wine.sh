#!/usr/bin/env bash
# Usage: scripts/with-wine.sh [--arm64] COMMAND [ARGUMENT...]
# Runs a command while the project's own Wine, in build/wine, is up; a program would otherwise take seconds to start.
# With --arm64 it is the Wine of scripts/arm64-wine.sh instead.
source "$(dirname "$0")/common.sh"

export WINEPREFIX=$PWD/build/wine WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=' # no offers to download, no entries in the user's menus
export LC_ALL=C.UTF-8                                         # file names beyond ASCII
unset DISPLAY                                                 # no window can wait for a click

if [[ $1 == --arm64 ]]; then
    WINEPREFIX=$PWD/build/arm64-wine/prefix
    PATH=$PWD/build/arm64-wine/usr/lib/wine:$PATH
    shift
fi

mkdir -p "$WINEPREFIX"
trap 'wineserver --kill || true; wineserver --wait' EXIT

# Wine's background processes keep the output that they start with, and whoever reads it would wait for them.
if ! { wineserver --persistent=15; wine wineboot; } >build/wine.log 2>&1 </dev/null; then
    cat build/wine.log
    exit 1
fi
"$@"
