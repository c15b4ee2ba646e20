# Sourced by the scripts: starts a private Xvfb (24-bit) and a persistent
# wineserver for the build's Wine prefix, and stops both on exit.
# Needs: $build (the build folder).

# Without a build folder the prefix would land at the file system's root, and
# every test would make a prefix of its own there mid-run: refuse instead.
if [[ -z ${build:-} || ! -d ${build:-} ]]; then
  echo "session: no build folder: set build=<the build folder> before sourcing wine-session.sh" \
       "(build='${build:-}')" >&2
  return 1 2>/dev/null || exit 1
fi

# Wine takes only an absolute prefix; a build folder may be given relative.
build=$(cd "$build" && pwd)
export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_bin=/usr/lib/wine/wine64
wineserver_bin=/usr/lib/wine/wineserver64
[[ -x $wine_bin ]] || wine_bin=$(command -v wine)
[[ -x $wineserver_bin ]] || wineserver_bin=$(command -v wineserver)

session_stop() {
  "$wineserver_bin" -k >/dev/null 2>&1 || true
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" >/dev/null 2>&1 || true
}

session_start() {
  if [[ ${RUN_ON_DISPLAY:-0} == 1 && -n ${DISPLAY:-} ]]; then
    session_start_wine
    return
  fi
  # Xvfb chooses a free display itself and writes its number once it accepts
  # connections: two sessions started at the same moment never share one.
  local numfile
  numfile=$(mktemp)
  exec {display_fd}>"$numfile"
  Xvfb -displayfd "$display_fd" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  exec {display_fd}>&-
  local n=""
  for _ in $(seq 100); do
    n=$(tr -dc 0-9 <"$numfile")
    [[ -n $n ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numfile"
  if [[ -z $n ]] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "session: Xvfb did not start (no display of its own after 10 s)" >&2
    return 1
  fi
  export DISPLAY=:$n
  session_start_wine
}

session_start_wine() {
  trap session_stop EXIT
  mkdir -p "$WINEPREFIX"
  # The persistent server comes first: any Wine program started before it
  # (the prefix's creation included) starts a server of its own that ends
  # soon after its last program, and "wineserver -p" cannot turn a running
  # server persistent. Without it every test that starts while no other runs
  # starts a new server and Wine's services, and they hold that test's
  # output open (CTest waits for it) for as long as other tests keep them.
  if ! "$wineserver_bin" -p >/dev/null 2>&1; then
    echo "session: a Wine server already runs for $WINEPREFIX (another session on this build folder?)" >&2
    return 1
  fi
  local created=0
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "session: creating the Wine prefix (once, about 10 s)"
    "$wine_bin" wineboot -i >/dev/null 2>&1 || true
    created=1
  fi
  session_install_fonts
  # Without a window manager, Wine waits 2 s for one whenever a managed
  # top-level window is hidden or destroyed; unmanaged windows close at once.
  "$wine_bin" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null || true
  # The prefix's creation has already started the desktop's process (it
  # draws the notification area), before the prefix was set up, and the
  # session would keep it to its end: beside it the tests of the
  # notification icon waited 2 s at a time, and a new prefix ran the suite
  # unlike an existing one. Start afresh, so that it starts again like any
  # other.
  if ((created)); then
    "$wineserver_bin" -k >/dev/null 2>&1 || true
    "$wineserver_bin" -w >/dev/null 2>&1 || true
    if ! "$wineserver_bin" -p >/dev/null 2>&1; then
      echo "session: the Wine server did not start again after the prefix's creation" >&2
      return 1
    fi
  fi
  # Start Wine's background services now, detached from any caller's output:
  # a service started by the first test would hold that test's output pipe
  # open and CTest would wait for it until the timeout.
  "$wine_bin" wineboot >/dev/null 2>&1 </dev/null || true
  session_hold_desktop
}

# Wine starts the desktop's process (explorer) for the first program that
# needs the desktop and hands it that program's error output; it ends only
# once the desktop has had no other user for a second. A test that started it
# would keep CTest waiting on its output until every other test had left the
# desktop, past CTest's time limit on a busy machine. A program of our own
# holds the desktop from here to the session's end, its output pointed at
# nothing. Without it built (a build of some targets only) the session goes
# on as before.
session_hold_desktop() {
  local holder=$build/tools/desktop_holder/desktop_holder.exe ready
  if [[ ! -f $holder ]]; then
    echo "session: $holder is not built; a test may then wait for the desktop's process to end" >&2
    return 0
  fi
  ready=$(mktemp)
  "$wine_bin" "$holder" >"$ready" 2>/dev/null </dev/null &
  disown
  local _
  for _ in $(seq 300); do
    grep -q "desktop held" "$ready" && break
    sleep 0.1
  done
  if ! grep -q "desktop held" "$ready"; then
    rm -f "$ready"
    echo "session: the desktop holder did not report (no desktop after 30 s)" >&2
    return 1
  fi
  rm -f "$ready"
}

# Wine does not find the fonts it ships (Debian: fonts-wine) from this
# prefix by itself: every "MS Sans Serif" falls back to one substitute and,
# without Marlett, caption buttons draw as the letters "0 1 r". Copies of
# them in the prefix's Fonts folder are found like installed fonts.
session_install_fonts() {
  local shipped=/usr/share/wine/fonts fonts=$WINEPREFIX/drive_c/windows/Fonts
  [[ -d $shipped ]] || return 0
  mkdir -p "$fonts"
  cp -n "$shipped"/* "$fonts"/ 2>/dev/null || true
}

# A Unix path as the Windows program sees it (Z: maps the root).
winepath_of() { printf 'Z:%s' "${1//\//\\}"; }
