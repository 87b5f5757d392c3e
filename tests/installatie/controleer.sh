#!/usr/bin/env bash
# controleer.sh CMAKE BUILD VERSION: installs BUILD into a scratch prefix and
# checks the files that land there, the desktop entry, the metainfo, the MIME
# type, the man pages, and the installed program's command line without a
# display. The validators run when they are installed (./dev installs them).
set -uo pipefail
cmake=$1 build=$2 versie=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed" >&2; exit 1; }

id=io.github.brouwlab.Brouwlab
fouten=0
fout() { echo "FOUT: $*" >&2; fouten=$((fouten + 1)); }
overgeslagen() { echo "$1 is not installed: skipped"; }

# Exactly these files, nothing else (no test programs, libraries or headers).
verwacht=(bin/brouwlab share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg
          share/man/man1/brouwlab.1.gz share/doc/brouwlab/copyright)
groottes=(16 22 24 32 48 64 128 256)
for n in "${groottes[@]}"; do verwacht+=(share/icons/hicolor/${n}x${n}/apps/$id.png); done
if [ -e "$prefix/bin/brouwlab-reken" ]; then verwacht+=(bin/brouwlab-reken share/man/man1/brouwlab-reken.1.gz); fi
for f in "${verwacht[@]}"; do [ -s "$prefix/$f" ] || fout "$f is missing or empty"; done
while IFS= read -r f; do
    # Not grep -q: it could end before printf has written, and pipefail would count printf's SIGPIPE.
    printf '%s\n' "${verwacht[@]}" | grep -xF "$f" >/dev/null || fout "unexpected file $f"
done < <(cd "$prefix" && find . -type f | sed 's|^\./||')

for f in bin/brouwlab bin/brouwlab-reken; do
    [ ! -e "$prefix/$f" ] || [ -x "$prefix/$f" ] || fout "$f is not executable"
done

# Each PNG has the size of its folder: width and height are bytes 16 to 23.
for n in "${groottes[@]}"; do
    png=$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png
    [ -s "$png" ] || continue
    maat=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }')
    [ "$maat" = "${n}x${n}" ] || fout "icon ${n}x${n} is $maat"
done

# The names that tie the files together.
desktop=$prefix/share/applications/$id.desktop
grep -qx "Icon=$id" "$desktop" || fout "the desktop entry does not name the icon $id"
grep -qx "Exec=brouwlab %f" "$desktop" || fout "the desktop entry does not start brouwlab"
grep -qx "MimeType=application/x-brouwlab;" "$desktop" || fout "the desktop entry does not open application/x-brouwlab"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
    || fout "the metainfo does not launch $id.desktop"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$prefix/share/metainfo/$id.metainfo.xml" \
    || fout "the metainfo does not name the licence"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$prefix/share/doc/brouwlab/copyright" || fout "the copyright file is not machine-readable"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fout "desktop-file-validate"
else
    overgeslagen desktop-file-validate
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fout "appstreamcli validate"
else
    overgeslagen appstreamcli
fi
if command -v update-mime-database >/dev/null; then
    XDG_DATA_DIRS=$prefix/share update-mime-database "$prefix/share/mime" || fout "update-mime-database"
    grep -q '^50:application/x-brouwlab:\*\.brouw$' "$prefix/share/mime/globs2" || fout "*.brouw is not application/x-brouwlab"
else
    overgeslagen update-mime-database
fi
if command -v groff >/dev/null; then
    for man in "$prefix"/share/man/man1/*.1.gz; do
        meldingen=$(gzip -dc "$man" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
        [ -z "$meldingen" ] || fout "$(basename "$man"): $meldingen"
    done
else
    overgeslagen groff
fi

# Each man page names the version and the day it was built, in its heading and its text.
for man in "$prefix"/share/man/man1/*.1.gz; do
    kop=$(gzip -dc "$man" | head -1)
    [[ "$kop" =~ ^\.TH\ [A-Z-]+\ 1\ \"[0-9]{4}-[0-9]{2}-[0-9]{2}\"\ \"Brouwlab\ $versie\" ]] \
        || fout "$(basename "$man") does not name version and build date: $kop"
    gzip -dc "$man" | grep -q "^This page describes Brouwlab $versie, built on [0-9-]*\.$" \
        || fout "$(basename "$man") does not say which build it describes"
done
gzip -dc "$prefix/share/man/man1/brouwlab.1.gz" | grep -q 'standaardinstellingen' \
    || fout "brouwlab.1 does not describe --standaardinstellingen"

# The installed program answers --help, --version and a wrong option without a display.
zonderScherm() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/brouwlab" "$@"; }
uit=$(zonderScherm --version 2>&1) || fout "--version ended with $?: $uit"
[ "$uit" = "Brouwlab $versie" ] || fout "--version printed '$uit'"
uit=$(zonderScherm --help 2>&1) || fout "--help ended with $?: $uit"
grep -q "brouwsel dat bij het starten wordt geopend" <<<"$uit" || fout "--help printed '$uit'"
grep -q -- "--standaardinstellingen" <<<"$uit" || fout "--help does not list --standaardinstellingen"
uit=$(zonderScherm --unknown 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fout "--unknown ended with $status"
[ "$(wc -l <<<"$uit")" -eq 1 ] && [ -n "$uit" ] || fout "--unknown printed '$uit'"

if [ "$fouten" -ne 0 ]; then
    echo "$fouten fault(s) in the install tree" >&2
    exit 1
fi
echo "install tree: ${#verwacht[@]} files, all checks passed"
