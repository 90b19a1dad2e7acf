# The Debian packages the build needs, and those the tests need on top (sourced by the scripts).
BUILD_PACKAGES=(g++ cmake make libsdl2-dev libx11-dev libpng-dev zlib1g-dev console-setup-linux)
# libxfixes-dev lets the window tests read the pointer's shape; clang-format checks the
# formatting; the last six build the Debian package and check it and the installed menu entry,
# metadata and manual page.
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool libxfixes-dev clang-format dpkg-dev file lintian
  desktop-file-utils appstream man-db)
# The fuzz harnesses are built with clang and libFuzzer.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
