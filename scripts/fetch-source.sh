#!/usr/bin/env bash
# Usage: scripts/fetch-source.sh PACKAGE [FOLDER...]
# Unpacks a Debian source package as build/sources/PACKAGE, unless it is there. Of a large one, name the folders that
# are needed: they are taken from its upstream archive, without Debian's patches.
source "$(dirname "$0")/common.sh"

package=$1
folders=("${@:2}")
[[ ! -d build/sources/$package ]] || exit 0
install_packages dpkg-dev
echo "Fetching the source of $package"

private_apt build/sources/apt deb-src "$(dpkg --print-architecture)" source --download-only "$package"
cd build/sources/apt
if ((${#folders[@]})); then
    mkdir unpacked
    logged log tar -xf ./*.orig.tar.xz -C unpacked --strip-components=1 --wildcards --no-wildcards-match-slash \
        "${folders[@]/#/*/}"
else
    logged log dpkg-source -x ./*.dsc unpacked
fi
mv unpacked "../$package"
cd ..
rm -rf apt
