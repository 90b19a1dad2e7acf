# The Debian packages the build needs, and those the tests need on top (sourced by the scripts).
BUILD_PACKAGES=(g++ cmake make libsdl2-dev libx11-dev libpng-dev zlib1g-dev console-setup-linux)
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool)
