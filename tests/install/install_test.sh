#!/usr/bin/env bash
# Installs a release build into a fresh prefix and runs the installed program from elsewhere: it answers --help and
# --version, opens its window with the assets it installed, fits the size budget, has a valid menu entry and icons,
# and the Debian package built from the same rules carries the right control fields.
#
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'for pid in ${game:-} ${xvfb:-} ${watch:-}; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() {
  echo "install test failed: $*"
  exit 1
}

for tool in cmake cpack dpkg-deb file desktop-file-validate inotifywait Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/packages.txt lists the packages that bring it"
done

readonly budget_bytes=15000000  # the whole installed program, assets included
prefix=$work/prefix/usr
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
# Only the program is installed: no tool, test or benchmark.
[[ $(ls "$prefix/bin") == pentacade ]] || fail "bin/ holds more than the program: $(ls "$prefix/bin" | tr '\n' ' ')"
for file in share/pentacade/assets/settings.json share/applications/pentacade.desktop \
  share/icons/hicolor/scalable/apps/pentacade.svg; do
  [[ -s $prefix/$file ]] || fail "$file is not installed"
done
for size in 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/pentacade.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "the ${size}px icon is not a ${size}x${size} PNG"
done
desktop-file-validate "$prefix/share/applications/pentacade.desktop" || fail "the menu entry is not valid"

size=$(du -sb "$prefix" | cut -f1)
echo "installed size: $size bytes"
((size < budget_bytes)) || fail "installed size $size bytes is over $budget_bytes"

# From another folder, with no hint of where the assets are.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
unset PENTACADE_ASSETS
[[ $("$prefix/bin/pentacade" --version) == "pentacade $version" ]] || fail "--version says '$("$prefix/bin/pentacade" --version)'"
"$prefix/bin/pentacade" --help | grep -q '^Usage: pentacade' || fail "--help shows no usage"

# A short start in a real window. It must read the assets it installed: the source tree's would do as well,
# and so hide a broken install.
assets=$prefix/share/pentacade/assets
inotifywait -m -r -e open --format '%w%f' -o "$work/opened" "$assets" 2>"$work/watch.log" &
watch=$!
for _ in $(seq 100); do grep -q 'Watches established' "$work/watch.log" && break; sleep 0.1; done
# The server picks a free display itself, so this runs beside the other window tests.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
display=:$(head -n 1 "$work/display")
DISPLAY=$display SDL_AUDIODRIVER=dummy "$prefix/bin/pentacade" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 300); do
  kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; fail "the installed program died at start"; }
  window=$(DISPLAY=$display xdotool search --name '^Pentacade$' 2>/dev/null | head -n 1 || true)
  [[ -n $window && -s $work/opened ]] && break
  sleep 0.1
done
[[ -n $window ]] || { cat "$work/game.log"; fail "the installed program opened no window"; }
[[ -s $work/opened ]] || { cat "$work/game.log"; fail "the installed program read nothing of $assets"; }
kill -TERM "$game"
wait "$game" || { cat "$work/game.log"; fail "the installed program exited with an error"; }
game=""
if grep -q '^error:' "$work/game.log"; then cat "$work/game.log"; fail "the installed program logged errors"; fi

# The Debian package, from the same install rules.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(find "$work/package" -maxdepth 1 -name '*.deb')
[[ -n $deb ]] || fail "cpack made no .deb"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == pentacade ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)'"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[[ -n $(field Description) ]] || fail "there is no Description"
depends=$(field Depends)
for package in libsdl2-2.0 libsdl2-image libsdl2-ttf libsdl2-mixer libbox2d libsqlite3 libnettle libfribidi \
  libfontconfig libfmt fonts-quicksand fonts-dejavu-core fonts-wqy-microhei fonts-tlwg-loma-otf; do
  [[ ", $depends" == *", $package"* ]] || fail "Depends lacks $package: $depends"
done
installed_kib=$(field Installed-Size)
((installed_kib * 1024 < budget_bytes)) || fail "the package's Installed-Size is $installed_kib KiB"
contents=$(dpkg-deb -c "$deb")  # whole, before grep: pipefail would count its early close as a failure
grep -q ' \./usr/bin/pentacade$' <<<"$contents" || fail "the package lacks /usr/bin/pentacade"
grep -q ' \./usr/share/applications/pentacade\.desktop$' <<<"$contents" || fail "the package lacks its menu entry"
echo "package: $(basename "$deb"), Installed-Size $installed_kib KiB"
dpkg-deb -I "$deb"
echo "install test passed"
