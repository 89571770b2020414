# Cross-builds for 64-bit Arm Linux with Debian's cross toolchain (g++-aarch64-linux-gnu) against
# the multiarch arm64 packages (libsdl2-dev:arm64 and the rest; `scripts/setup arm64` installs
# them). The programs run on this machine through qemu-user, which CTest puts before each test.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KELP_CROSS_TRIPLE aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${KELP_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${KELP_CROSS_TRIPLE}-g++)
# The notes on argument passing changed since GCC 10.1 only matter when linking with objects of
# an older compiler; every object here comes from this one.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
# Multiarch: the arm64 libraries live in /usr/lib/aarch64-linux-gnu beside the host's, and their
# CMake and pkg-config files are found there, never the host's.
set(CMAKE_LIBRARY_ARCHITECTURE ${KELP_CROSS_TRIPLE})
set(PKG_CONFIG_EXECUTABLE ${KELP_CROSS_TRIPLE}-pkg-config CACHE FILEPATH "pkg-config for arm64")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

find_program(KELP_QEMU_AARCH64 qemu-aarch64)
if(NOT KELP_QEMU_AARCH64)
  message(FATAL_ERROR "qemu-aarch64 was not found: run scripts/setup arm64")
endif()
# The arm64 loader and libraries are the multiarch ones under /, so qemu needs no -L prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELP_QEMU_AARCH64})
