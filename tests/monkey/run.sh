#!/usr/bin/env bash
# usage: run.sh PLAYTEST SAVE MODE SECONDS [PLAYTEST OPTION...]
# Lets the monkey loose on one of the saves in this folder, with one of its settings.
set -euo pipefail
here=$(dirname "$0")
{ cat "$here/$2.txt"; echo "monkey $4"; } | "$1" --settings "$here/$3.yaml" "${@:5}" -
