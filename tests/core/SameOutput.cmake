# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Runs COMMAND and fails unless it succeeds and its stdout is the file EXPECTED, byte for byte.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${COMMAND} ended with '${status}': ${err}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/actual-output" "${out}")
  message(FATAL_ERROR "the output differs from ${EXPECTED}; it is in ${CMAKE_CURRENT_BINARY_DIR}/actual-output")
endif()
