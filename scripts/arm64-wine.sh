#!/usr/bin/env bash
# Usage: scripts/arm64-wine.sh
# Unpacks Debian's Wine for ARM64 and all that it depends on, once, into build/arm64-wine, and makes it run under QEMU.
# Installing it would take a second dpkg architecture.
source "$(dirname "$0")/common.sh"

# Wine starts its own programs, which the kernel cannot run without a binfmt entry. So a script takes each one's place.
# It names the dynamic linker itself, because QEMU's -L would redirect / and with it drive Z:.
wrap() {
    mv "$1" "$1.elf"
    cat >"$1" <<END
#!/bin/sh
here=\${0%/*}
exec qemu-aarch64 "\$here/ld.so" --library-path "\$here/../../../lib/aarch64-linux-gnu:\$here/../aarch64-linux-gnu" \\
    --argv0 "\$0" "\$here/$1.elf" "\$@"
END
    chmod +x "$1"
}

unpack_wine() (
    cd "$work"
    private_apt apt deb arm64 install --download-only --no-install-recommends wine64
    for package in apt/archives/*.deb; do
        logged log dpkg --extract "$package" .
    done
    rm -rf apt

    cd usr/lib/wine
    cp ../../../lib/ld-linux-aarch64.so.1 ld.so # Wine looks for its files from the folder of the running program
    wrap wine64
    wrap wineserver64
    ln -s wine64 wine
    ln -sf wineserver64 wineserver # Debian's is a script that names the machine's own server
)

install_packages qemu-user
run_once "Unpacking Wine for ARM64" build/arm64-wine unpack_wine
run_once "Setting up Wine for ARM64" build/arm64-wine/prefix scripts/with-wine.sh --arm64 true
