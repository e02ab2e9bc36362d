#!/usr/bin/env bash
# Usage: scripts/fetch-source.sh PACKAGE
# Unpacks a Debian source package as build/sources/PACKAGE, unless it is there. Apt works on a private copy of the
# machine's list of repositories, so the machine's own set-up stays as it is.
source "$(dirname "$0")/common.sh"
shopt -s nullglob

package=$1
[[ ! -d build/sources/$package ]] || exit 0
install_packages dpkg-dev
echo "Fetching the source of $package"

rm -rf build/sources/apt
mkdir -p build/sources/apt/{parts,lists/partial,cache}
cd build/sources/apt

# A list has either one line for each repository or, as a .sources file, one paragraph.
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -r $list ]] || continue
    sed -E 's/^\s*deb\s/deb-src /; s/^Types:.*/Types: deb-src/I' "$list" >"parts/${list//\//_}"
done
apt=(apt-get -qq -o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$PWD/parts"
    -o "Dir::State::lists=$PWD/lists" -o "Dir::Cache=$PWD/cache")

# Other vendors' repositories often have no sources, and fail the update. That matters only if the package is not found.
"${apt[@]}" update >log 2>&1 || true
if ! "${apt[@]}" source "$package" >>log 2>&1; then
    cat log
    exit 1
fi
mv "$package"-*/ "../$package"
cd ..
rm -rf apt
