# Sourced by the scripts: starts a private Xvfb (24-bit) and a persistent
# wineserver for the build's Wine prefix, and stops both on exit.
# Needs: $build (the build folder).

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
  local n=91
  while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
  export DISPLAY=:$n
  Xvfb "$DISPLAY" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
  session_start_wine
}

session_start_wine() {
  trap session_stop EXIT
  mkdir -p "$WINEPREFIX"
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "session: creating the Wine prefix (once, about 10 s)"
    "$wine_bin" wineboot -i >/dev/null 2>&1 || true
  fi
  session_install_fonts
  "$wineserver_bin" -p >/dev/null 2>&1 || true
  # Without a window manager, Wine waits 2 s for one whenever a managed
  # top-level window is hidden or destroyed; unmanaged windows close at once.
  "$wine_bin" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null || true
  # Start Wine's background services now, detached from any caller's output:
  # a service started by the first test would hold that test's output pipe
  # open and CTest would wait for it until the timeout.
  "$wine_bin" wineboot >/dev/null 2>&1 </dev/null || true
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
