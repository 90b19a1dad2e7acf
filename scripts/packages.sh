# The Debian packages the build needs, and those the tests need on top (sourced by the scripts).
BUILD_PACKAGES=(g++ cmake make libsdl2-dev libx11-dev libpng-dev zlib1g-dev console-setup-linux)
# libxfixes-dev lets the window tests read the pointer's shape; x11-utils (xprop) reads a
# window's class; clang-format checks the formatting; the last seven build the Debian package and
# check it (devscripts has hardening-check) and the installed menu entry, metadata and manual
# page.
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool libxfixes-dev x11-utils clang-format dpkg-dev file
  lintian devscripts desktop-file-utils appstream man-db)
# The fuzz harnesses are built with clang and libFuzzer.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
