# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Warnings live in a small interface target so every target opts in the same way.
add_library(induktar_warnings INTERFACE)
target_compile_options(induktar_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
# GCC warns when a float is widened; clang also when a double is, and the core
# adds its double terms into long double sums on purpose.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(induktar_warnings INTERFACE -Wdouble-promotion)
endif()

# CI turns every warning into a build failure, so that none creeps in unseen.
option(INDUKTAR_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(INDUKTAR_WARNINGS_AS_ERRORS)
  target_compile_options(induktar_warnings INTERFACE -Werror)
endif()

option(INDUKTAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(INDUKTAR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

option(INDUKTAR_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

option(INDUKTAR_WEB_TESTS "Test the page of scripts/build-web.sh in headless Chromium (label web)" ON)
