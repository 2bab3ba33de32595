#!/usr/bin/env bash
# Installs a veldar package with apt, uses the installed program (its
# version, a subcommand's help, the man page, a headless session from
# /usr/bin) and removes the package again, leaving no veldar behind.
# Needs root; CI runs it after scripts/package.sh.
set -euo pipefail
deb=$(realpath "$1")
if dpkg-query -W -f='${Status}' veldar 2>/dev/null | grep -q "install ok installed"; then
  echo "veldar is installed already: not replacing it" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y veldar >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
[ "$(command -v veldar)" = /usr/bin/veldar ]
/usr/bin/veldar --version
veldar design --help >/dev/null
man -w veldar
(cd "$work" && printf 'NN\n' | veldar --keys - --screen "$work/screen.txt")
grep -q 'MAIN MENU' "$work/screen.txt"
DEBIAN_FRONTEND=noninteractive apt-get remove -y veldar
trap 'rm -rf "$work"' EXIT
if dpkg-query -W -f='${Status}' veldar 2>/dev/null | grep -q "install ok installed"; then
  echo "veldar is still installed" >&2
  exit 1
fi
for f in /usr/bin/veldar /usr/share/man/man1/veldar.1.gz /usr/share/bash-completion/completions/veldar \
  /usr/share/applications/veldar.desktop /usr/share/icons/hicolor/256x256/apps/veldar.png; do
  if [ -e "$f" ]; then
    echo "$f is left behind" >&2
    exit 1
  fi
done
echo "installed, used and removed: /usr/bin/veldar, veldar.1, the completion"
