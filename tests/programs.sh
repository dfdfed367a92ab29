#!/usr/bin/env bash
# How the built programs start, refuse to start and end. They run from a copy, on a scene of their own. Then the game
# is installed, and described to the desktop, as a player's system would take it.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
root=$PWD

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
mkdir -p "$work/bin" "$work/content/Scenes" "$work/data"
cp build/verdalune build/verdalune-drive "$work/bin"
cp content/Palette.xml "$work/content"
cd "$work"
echo '<Scene><Object name="Empty"/></Scene>' >content/Scenes/Boot.xml

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# refuses TEXT COMMAND...: the command fails with one message of the game's, which contains the text.
refuses() {
    local said status
    said=$(timeout 30 "${@:2}" 2>&1 </dev/null)
    status=$?
    [[ $status == 1 && $(grep -c '^Verdalune: ' <<<"$said") == 1 && $said == *"$1"* ]] ||
        fail "${*:2} gave status $status and said: $said"
}

# quits_on SIGNAL PID: a store whose log has been folded into it was closed in good order.
quits_on() {
    kill "-$1" "$2"
    wait "$2" && [[ -f data/preferences.db && ! -e data/preferences.db-wal ]] || fail "SIG$1 was no clean quit"
}

refuses --fullscreen bin/verdalune --fullscreen
refuses 540x960 bin/verdalune --size 0x960
refuses --data bin/verdalune-drive
refuses --seed bin/verdalune-drive --data data --seed many
refuses 2027-02-30 bin/verdalune-drive --data data --now 2027-02-30T12:00:00
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER bin/verdalune --data data
[[ -z $(ls data) ]] || fail "a refused start wrote to the data folder"

coproc driver { exec bin/verdalune-drive --data data; }
echo stats >&"${driver[1]}"
read -r -t 30 _ <&"${driver[0]}" || fail "the driver did not flush its answer"
refuses "already running" bin/verdalune-drive --data data
quits_on INT "$driver_PID"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none bin/verdalune --data data 2>/dev/null &
for _ in {1..300}; do [[ -e data/preferences.db-wal ]] || sleep 0.1; done
sleep 0.5
quits_on TERM $!

printf '<Scene>\n<Object></Scene>' >content/Scenes/Boot.xml
refuses Boot.xml:2 bin/verdalune-drive --data data

# Installed into a fresh prefix, the game plays from there alone: the broken content above it is not its own.
prefix="$work/a prefix"
cmake --install "$root/build" --prefix "$prefix" >/dev/null || fail "the game did not install"
entry=("$prefix"/share/applications/*.desktop)
app_id=$(basename "${entry[0]}" .desktop)
desktop-file-validate "${entry[@]}" || fail "the desktop entry is not valid"
grep -qFx "Exec=\"$prefix/bin/verdalune\"" "${entry[@]}" || fail "the desktop entry does not run the installed game"
appstreamcli validate-tree --no-net --strict "$prefix" >said 2>&1 || fail "the installed metadata is not valid: $(<said)"
# Where the screenshots are published, the description lists them.
cmake -D TEMPLATE="$root/desktop/$app_id.metainfo.xml.in" -D SCREENSHOTS="$root/desktop/screenshots.xml.in" \
    -D OUTPUT=listed.metainfo.xml -D VERDALUNE_APP_ID="$app_id" -D PROJECT_VERSION=1.0.0 \
    -D SCREENSHOTS_URL=https://example.org/screenshots/ -P "$root/desktop/Metainfo.cmake" &&
    grep -c '<image' listed.metainfo.xml | grep -qx 4 &&
    appstreamcli validate --no-net --strict listed.metainfo.xml >said 2>&1 ||
    fail "the description with screenshots is not valid: $(<said)"

rm -r data
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none "$prefix/bin/verdalune" --data data 2>/dev/null &
for _ in {1..300}; do [[ -e data/preferences.db-wal ]] || sleep 0.1; done
sleep 0.5
quits_on TERM $!

((failures == 0))
