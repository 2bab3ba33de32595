#!/usr/bin/env bash
# Builds the Debian package veldar_<version>_<arch>.deb in a fresh build
# directory (build-package/) with the user preset, then checks it with
# lintian: any error or warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# The packaging tools beside the build's own packages: dpkg-shlibdeps
# (dpkg-dev) and file work out the library dependencies, man-db reads the
# installed page.
bash scripts/setup.sh dpkg-dev file lintian man-db
rm -rf build-package
# Debian's own compiler and linker flags with every hardening feature
# (stack protector, fortified functions, full RELRO, immediate binding);
# no -g, the package's binary is stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
CXXFLAGS="${cxxflags//-g /}" LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" cmake --preset user -B build-package
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
deb=(build-package/veldar_*.deb)
echo "${deb[0]}: $(stat -c %s "${deb[0]}") bytes"
dpkg-deb --info "${deb[0]}"
dpkg-deb --contents "${deb[0]}"
lintian --display-info --fail-on error,warning "${deb[0]}"
echo "lintian: no errors, no warnings"
