# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds for WebAssembly with Debian's emscripten package, the page and the
# core's tests, which CTest runs under the machine's node.
#
# Debian's Emscripten comes with its C and C++ libraries built, in a cache it
# only reads (FROZEN_CACHE in /usr/share/emscripten/.emscripten): building them
# again into a cache of our own took minutes of every clean build. Its emcc
# finds node's modules (acorn) only with NODE_PATH=/usr/share/nodejs, which the
# web preset sets for its configure, build and test steps.
#
# This file rather than emcmake: emcmake gives node a flag that node 20 no
# longer knows, and node runs the core's tests.
find_program(INDUKTAR_EM_CONFIG em-config REQUIRED)
execute_process(COMMAND ${INDUKTAR_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
find_program(INDUKTAR_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${INDUKTAR_NODE})
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
