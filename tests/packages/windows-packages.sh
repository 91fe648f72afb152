#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Windows packages with CPack and tests them: the portable archive's
# contents (the programs, the README, the user guides, the licence and the
# notices), then the installer under Wine, in a prefix of its own, on the X
# server tests/with-xvfb.sh gives it (the installed window must show).
#
#   windows-packages.sh path/to/wine.sh PREFIX BUILD VERSION TEST.exe ICON.ico OBJDUMP
#
# The installer runs once per row of the table below: a silent install, the
# checks of installed_test.exe (files, Apps & Features entry, Start-menu
# shortcut, the window started from it), the PATH, a calculation by the
# installed tool; then a silent uninstall, and the prefix compared with what
# it was before: every file of drive C:, every registry key, and the PATH.
set -euo pipefail
wine=$1 prefix=$2 build=$3 version=$4 test=$5 icon=$6 objdump=$7
[ -n "${DISPLAY:-}" ] || { echo "$0: no X server (run under tests/with-xvfb.sh)" >&2; exit 1; }

out=$build/packages
rm -rf "$out"
mkdir -p "$out"
name=gbt4334-$version-windows-x64
zip=$out/$name.zip
setup=$out/$name-setup.exe
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
ls -l "$zip" "$setup"

fail=0
complain() { echo "FAIL: $*" >&2; fail=1; }

# ---- The portable archive ----------------------------------------------------
expected=("$name/README.txt" "$name/LICENSE.txt" "$name/THIRD-PARTY-NOTICES.txt" "$name/bin/"
          "$name/bin/gbt4334-calc.exe" "$name/bin/gbt4334.exe"
          "$name/doc/" "$name/doc/user-guide.en.html" "$name/doc/user-guide.zh-CN.html")
listed=$(unzip -Z1 "$zip" | LC_ALL=C sort)
[ "$listed" = "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ] || complain "the archive holds: $listed"
unpacked=$out/unpacked
unzip -q "$zip" -d "$unpacked"
readme=$unpacked/$name/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || complain "README.txt has no byte-order mark"
# The text files as Notepad on every Windows shows them: every line ends in
# CRLF (as many CRs as LFs, and no CR alone).
for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    file=$unpacked/$name/$text
    lf=$(tr -cd '\n' < "$file" | wc -c)
    crlf=$(grep -c $'\r$' "$file" || true)
    cr=$(tr -cd '\r' < "$file" | wc -c)
    [ "$lf" -gt 0 ] && [ "$crlf" -eq "$lf" ] && [ "$cr" -eq "$lf" ] || complain "$text: $lf lines, $crlf end in CRLF, $cr CRs"
done
grep -q "GB/T4334.4晶间腐蚀计算 $version" "$readme" || complain "README.txt does not name the version $version"
grep -q 'gbt4334-calc --csv' "$readme" || complain "README.txt does not show a batch"
grep -qF 'doc\user-guide.zh-CN.html' "$readme" || complain "README.txt does not point to the user guide"
# The licence is LICENSE's text; the notices quote the licences of what the
# programs and the installer carry.
source=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(tr -d '\r' < "$unpacked/$name/LICENSE.txt")" = "$(cat "$source/LICENSE")" ] || complain "LICENSE.txt is not LICENSE"
for part in 'License: ZPL-2.1' 'mingw-w64-libraries/winpthreads' 'GCC RUNTIME LIBRARY EXCEPTION' 'Upstream-Name: nsis'; do
    grep -qF "$part" "$unpacked/$name/THIRD-PARTY-NOTICES.txt" || complain "THIRD-PARTY-NOTICES.txt lacks \"$part\""
done
# The guides open: they parse (pandoc writes well-formed XHTML) and are whole,
# their screenshots inside.
for guide in "$unpacked/$name"/doc/*.html; do
    xmllint --noout "$guide" || complain "$(basename "$guide") does not parse"
    grep -q '此工具不适合试样宽度小于钢管内径的计算' "$guide" || complain "$(basename "$guide") lacks the width message"
    grep -q 'src="data:image/png;base64,' "$guide" || complain "$(basename "$guide") carries no screenshot"
done
# The installer's licence page shows LICENSE, not CPack's placeholder.
grep -qF "MUI_PAGE_LICENSE \"$build/res/legal/LICENSE.txt\"" "$out/_CPack_Packages/win64/NSIS/project.nsi" ||
    complain "the installer's licence page is not LICENSE.txt: $(grep MUI_PAGE_LICENSE "$out/_CPack_Packages/win64/NSIS/project.nsi")"
for program in gbt4334 gbt4334-calc; do
    exe=$unpacked/$name/bin/$program.exe
    if "$objdump" -h "$exe" | grep -q '\.debug_'; then complain "$program.exe is not stripped"; fi
    echo "$program.exe: $(stat -c %s "$exe") bytes"
done

# ---- The installer under Wine ---------------------------------------------------
# A fresh prefix each run: nothing left from an earlier run, or from one that
# was killed, whose server would still talk to that run's X server.
"$wine" "$prefix" --stop
rm -rf "$prefix"
"$wine" "$prefix" --start
trap '"$wine" "$prefix" --stop' EXIT
# A step that fails outside a check ends the script (set -e): say which.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
run() { "$wine" "$prefix" "$@"; }
# The installer and the uninstaller, with a limit: a box that a silent run must
# not show would wait for ever.
run_limited() { timeout 300 "$wine" "$prefix" "$@"; }
since() { echo "$((($(date +%s%N) - $1) / 1000000)) ms"; }
check() { run "$test" --gtest_brief=1 --gtest_filter="$1" "$setup" "$icon" || complain "$1"; }

machine_env='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
user_env='HKCU\Environment'
# A PATH value as reg.exe shows it (all ASCII here), or "(none)" where there
# is no such value.
path_of() {
    local shown
    shown=$(run reg query "$1" /v PATH 2> /dev/null) || { echo '(none)'; return; }
    printf '%s\n' "$shown" | tr -d '\r' | sed -n 's/^    PATH    REG_[A-Z_]*    //p'
}
set_path() { run reg add "$1" /v PATH /t REG_EXPAND_SZ /d "$2" /f > /dev/null; }
# Every file and folder of drive C:, and every registry key but Wine's own
# records of the hardware, which it writes when first needed (the display's
# when the first window of a session opens, the network cards' when the
# first program asks), and its settings under Software\Wine.
wine_own='^\[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\(Control\\DeviceClasses|Control\\Video|Hardware Profiles)'
wine_own+='|^\[HKEY_LOCAL_MACHINE\\Software\\(Wow6432Node\\)?Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\'
wine_own+='|^\[HKEY_CURRENT_USER\\Software\\Wine'
# Exporting HKLM takes Wine about 7 s: the keys only where the row asks.
snapshot() {
    (cd "$prefix/drive_c" && find . | LC_ALL=C sort) > "$out/$1.files"
    : > "$out/$1.keys"
    [ "$2" = yes ] || return 0
    for root in HKLM HKCU; do
        run reg export "$root" "$out/$1.$root.reg" /y > /dev/null
        iconv -f UTF-16 -t UTF-8 "$out/$1.$root.reg" | tr -d '\r' | grep '^\[' | grep -Ev "$wine_own" \
            >> "$out/$1.keys" || true
    done
}

check 'Setup.*'

# The archive's tool runs where it was unpacked, in a prefix where nothing is installed.
result=$(run "$unpacked/$name/bin/gbt4334-calc.exe" 25 2 30 10 10.5 10.45 10.4 2 2 | tr -d '\r') || true
[ "$result" = 31.46/31.46 ] || complain "the unpacked tool printed '$result'"

machine_path=$(path_of "$machine_env")
folder='C:\Program Files\gbt4334'
# Machine PATHs too long for ours to be added within an NSIS string (1,024
# characters): one that NSIS can still read, one it cannot. The installer
# must leave them as they are: not cut short, not replaced by our folder.
padded() {
    local text=$machine_path
    while [ ${#text} -lt "$1" ]; do text+=';C:\Tools\Vendor\bin'; done
    echo "${text:0:$(($1 - 1))}x"
}
path_1000=$(padded 1000)
path_1100=$(padded 1100)

# name | installer's options | machine PATH before | machine PATH installed | user PATH installed
# | registry keys compared
rounds=(
    "plain|/S|$machine_path|$machine_path|(none)|yes"
    "path for all users|/S /PATH=ALL|$machine_path|$machine_path;$folder\\bin|(none)|yes"
    "path for all users, 1000 characters already|/S /PATH=ALL|$path_1000|$path_1000|(none)|no"
    "path for all users, 1100 characters already|/S /PATH=ALL|$path_1100|$path_1100|(none)|no"
    "path for this user|/S /PATH=USER|$machine_path|$machine_path|$folder\\bin|yes"
)
for row in "${rounds[@]}"; do
    IFS='|' read -r round options before machine_installed user_installed keys <<< "$row"
    echo "== $round: setup.exe $options"
    set_path "$machine_env" "$before"
    user_before=$(path_of "$user_env")
    snapshot before "$keys"
    start=$(date +%s%N)
    # shellcheck disable=SC2086
    run_limited "$setup" $options || complain "$round: the installer failed"
    echo "installed in $(since "$start")"

    if [ "$round" = plain ]; then check 'Installed.*'; else check 'Installed.*-Installed.TheShortcutStartsTheWindow'; fi
    [ "$(path_of "$machine_env")" = "$machine_installed" ] || complain "$round: machine PATH $(path_of "$machine_env")"
    [ "$(path_of "$user_env")" = "$user_installed" ] || complain "$round: user PATH $(path_of "$user_env")"
    result=$(run "$folder\\bin\\gbt4334-calc.exe" 25 2 30 10 10.5 10.45 10.4 2 2 | tr -d '\r') || true
    [ "$result" = 31.46/31.46 ] || complain "$round: the installed tool printed '$result'"
    if [ "$machine_installed" != "$before" ] || [ "$user_installed" != "$user_before" ]; then
        # A new process takes the PATH from the registry: the tool by its name.
        shown=$(run cmd /c gbt4334-calc --version | tr -d '\r' | head -n 1) || true
        [[ $shown == *"$version"* ]] || complain "$round: gbt4334-calc on the PATH printed '$shown'"
    fi

    start=$(date +%s%N)
    run_limited "$folder\\Uninstall.exe" /S || complain "$round: the uninstaller failed"
    check 'Uninstalled.*'
    echo "uninstalled in $(since "$start") (the uninstaller's copy ended)"
    # The uninstaller's copy in the temporary folder cannot delete itself: it
    # goes at the next start of Windows, which wineboot -r stands for.
    leftover=$(cd "$prefix/drive_c" && find . -path '*/Temp/~nsu*' | LC_ALL=C sort | tr '\n' ' ')
    echo "until the restart: ${leftover:-nothing}"
    run wineboot -r > /dev/null 2>&1
    snapshot after "$keys"
    diff "$out/before.files" "$out/after.files" || complain "$round: files differ after the uninstall"
    diff "$out/before.keys" "$out/after.keys" || complain "$round: registry keys differ after the uninstall"
    [ "$(path_of "$machine_env")" = "$before" ] || complain "$round: machine PATH after: $(path_of "$machine_env")"
    [ "$(path_of "$user_env")" = "$user_before" ] || complain "$round: user PATH after: $(path_of "$user_env")"
done
set_path "$machine_env" "$machine_path"
exit "$fail"
