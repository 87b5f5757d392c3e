#!/usr/bin/env bash
# verplaatst.sh DEV CMAKE: ./dev in a checkout that was moved after its build
# folder was configured. CMake alone refuses such a folder; ./dev's
# bouwmapVoorHier makes it configure again, and leaves a sound folder alone.
set -uo pipefail
dev=$1 cmake=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fout() { echo "FOUT: $*" >&2; exit 1; }

mkdir "$tmp/oud"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(verplaatst NONE)\n' >"$tmp/oud/CMakeLists.txt"
"$cmake" -S "$tmp/oud" -B "$tmp/oud/build" >/dev/null || fout "the first configuration failed"
mv "$tmp/oud" "$tmp/nieuw"
cd "$tmp/nieuw" || exit 1
if "$cmake" -S . -B build >/dev/null 2>&1; then
    fout "CMake configures a moved build folder by itself: this test shows nothing"
fi

# shellcheck source=/dev/null
source "$dev"
set +e
uit=$(bouwmapVoorHier build) || fout "bouwmapVoorHier failed"
grep -q "configured for $tmp/oud" <<<"$uit" || fout "bouwmapVoorHier said '$uit'"
"$cmake" -S . -B build >/dev/null || fout "the moved build folder does not configure after bouwmapVoorHier"

# A folder configured for this checkout keeps its cache.
cp build/CMakeCache.txt cache.voor
uit=$(bouwmapVoorHier build)
[ -z "$uit" ] || fout "a sound build folder: '$uit'"
cmp -s cache.voor build/CMakeCache.txt || fout "a sound build folder lost its cache"
# So does one reached through a link to the checkout.
ln -s "$tmp/nieuw" "$tmp/link"
cd "$tmp/link" || exit 1
uit=$(bouwmapVoorHier build)
[ -z "$uit" ] || fout "through a link: '$uit'"
echo "a moved checkout configures again; a sound one is left alone"
