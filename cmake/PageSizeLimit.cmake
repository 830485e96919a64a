# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Says how large the packed page is, and fails the build when it has grown past
# the limit:
#   cmake -DPAGE=induktar.html -DLIMIT_BYTES=4194304 -P PageSizeLimit.cmake
# A page too large is removed, so that the next build does not take it for done.
file(SIZE ${PAGE} size)
get_filename_component(name ${PAGE} NAME)
message(STATUS "${name}: ${size} bytes")
if(size GREATER LIMIT_BYTES)
  file(REMOVE ${PAGE})
  math(EXPR limit_mib "${LIMIT_BYTES} / 1048576")
  message(FATAL_ERROR "${name} is larger than ${limit_mib} MiB")
endif()
