#!/bin/sh
# zonderqt.sh PROGRAM: fails when PROGRAM loads a Qt library, or when ldd cannot
# tell which libraries it loads.
bibliotheken=$(ldd "$1") || { echo "ldd $1 failed" >&2; exit 1; }
if printf '%s\n' "$bibliotheken" | grep -i 'libqt'; then
    echo "$1 loads Qt" >&2
    exit 1
fi
echo "$1 loads no Qt:"
printf '%s\n' "$bibliotheken"
