#!/usr/bin/env bash
# Wine helpers: the prefix lives inside the build folder; one persistent
# wineserver serves a whole run. Wine's own output goes to files, never into
# a pipe that waits for its end.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="$wurzel/build/wineprefix"
liberation="$wurzel/build/wineprefix-liberation"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$wurzel/build"
case "${1:-}" in
    prefix)
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            echo "Creating the Wine prefix (once)"
            wineboot -i >"$wurzel/build/wineboot.log" 2>&1 || true
            wineserver -w || true
        fi
        # Xvfb has no window manager: a virtual desktop lets Wine draw frames,
        # captions and maximised windows itself, as on Windows.
        if [ ! -f "$WINEPREFIX/.kruv-desktop" ]; then
            wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >>"$wurzel/build/wineboot.log" 2>&1 || true
            wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >>"$wurzel/build/wineboot.log" 2>&1 || true
            wineserver -w || true
            touch "$WINEPREFIX/.kruv-desktop"
        fi
        # The rig's system is not German: without stored switches the program
        # would start in English once its tables ship. The tests start it as
        # a German user left it; a test that needs English sets the switches.
        if [ ! -f "$WINEPREFIX/.kruv-deutsch" ]; then
            schluessel='HKCU\Software\QOR-Software\QOR-KRUV'
            for wert in schalter_dialog_uebersetzen:0 schalter_graphik_uebersetzen:0 allesuebersetzen_de_uk_es_ru:1; do
                wine reg add "$schluessel" /v "${wert%%:*}" /t REG_DWORD /d "${wert##*:}" /f \
                    >>"$wurzel/build/wineboot.log" 2>&1 || true
            done
            wineserver -w || true
            touch "$WINEPREFIX/.kruv-deutsch"
        fi
        # The dialog font: Wine has no "MS Sans Serif" of its own and draws
        # the first sans font it finds, DejaVu Sans on the rig until
        # fonts-liberation came. The prefix keeps DejaVu Sans by name, so the
        # two setups below differ whatever fonts the machine has.
        if [ ! -f "$WINEPREFIX/.kruv-schrift" ]; then
            wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
                /v "MS Sans Serif" /d "DejaVu Sans" /f >>"$wurzel/build/wineboot.log" 2>&1 || true
            wineserver -w || true
            touch "$WINEPREFIX/.kruv-schrift"
            rm -f "$liberation/.kruv-liberation"
        fi
        # A second prefix whose dialogs draw in Liberation Sans (Debian's
        # fonts-liberation, metric-compatible with Arial, what many systems
        # have): the font in the prefix's Fonts folder and put in the place
        # of the dialog font the program names. The layout tests run in both.
        if [ ! -f "$liberation/.kruv-liberation" ]; then
            rm -rf "$liberation"
            cp -a "$WINEPREFIX" "$liberation"
            cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$liberation/drive_c/windows/Fonts/"
            for name in "MS Sans Serif" "Arial"; do
                WINEPREFIX="$liberation" wine reg add \
                    'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
                    /v "$name" /d "Liberation Sans" /f >>"$wurzel/build/wineboot.log" 2>&1 || true
            done
            WINEPREFIX="$liberation" wineserver -w || true
            touch "$liberation/.kruv-liberation"
        fi
        ;;
    start)
        wineserver -p >"$wurzel/build/wineserver.log" 2>&1 </dev/null &
        WINEPREFIX="$liberation" wineserver -p >"$wurzel/build/wineserver-liberation.log" 2>&1 </dev/null &
        sleep 0.5
        ;;
    stop)
        wineserver -k >/dev/null 2>&1 || true
        WINEPREFIX="$liberation" wineserver -k >/dev/null 2>&1 || true
        ;;
    ohnevorrecht)
        # Runs a test program with a wineserver of its own, both without the
        # capabilities that let root write read-only files: Wine checks a
        # file's rights in the server as well as in the program. The prefix
        # is a copy of the first one, so the server started for the other
        # tests is not asked. 77 where that cannot be done.
        shift
        if [ "$(id -u)" -ne 0 ]; then
            echo "not root: the normal run checks read-only files"
            exit 77
        fi
        # setpriv may leave the capabilities without a word (no CAP_SETPCAP):
        # a read-only file, written to under it, tells.
        ohne=(setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search --)
        probe=$(mktemp)
        chmod 444 "$probe"
        if ! command -v setpriv >/dev/null || "${ohne[@]}" sh -c 'echo x >"$1"' _ "$probe" 2>/dev/null; then
            rm -f "$probe"
            echo "setpriv cannot drop the override capabilities here"
            exit 77
        fi
        rm -f "$probe"
        eigen="$wurzel/build/wineprefix-ohnevorrecht"
        if [ ! -f "$eigen/.kruv-ohnevorrecht" ]; then
            rm -rf "$eigen"
            if [ -f "$WINEPREFIX/system.reg" ]; then
                cp -a "$WINEPREFIX" "$eigen"
            else
                WINEPREFIX="$eigen" wineboot -i >"$wurzel/build/wineboot-ohnevorrecht.log" 2>&1 || true
                WINEPREFIX="$eigen" wineserver -w || true
            fi
            touch "$eigen/.kruv-ohnevorrecht"
        fi
        export WINEPREFIX="$eigen" KRUV_OHNEVORRECHT=1
        # No server of a run before; the program starts its own under the
        # same drop, which ends with it, also when the run is killed.
        wineserver -k >/dev/null 2>&1 || true
        aus=$(mktemp)
        rc=0
        "${ohne[@]}" wine "$@" >"$aus" 2>&1 </dev/null || rc=$?
        cat "$aus"
        rm -f "$aus"
        wineserver -k >/dev/null 2>&1 || true
        exit $rc
        ;;
    *)
        echo "usage: tools/wine.sh prefix|start|stop|ohnevorrecht PROGRAM [ARGS]" >&2
        exit 2
        ;;
esac
