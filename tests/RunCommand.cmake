# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Runs one command line and checks how it ends; shared by the command-line tests.
#   -DCOMMAND=a^^b            the command and its arguments, separated by ^^
#   -DEXPECT_EXIT=N           the exit status it must end with; death by a signal never matches
#   -DEXPECT_STDERR=regex     optional: stderr is exactly one line, and it matches
#   -DFORBID_STDERR=regex     optional: nothing on stderr may match
#   -DEXPECT_STDOUT=regex     optional: what stdout must match
#   -DEXPECT_PNG=file         optional: a PNG that must exist afterwards, 780 x 640 unless
#   -DEXPECT_SIZE=WxH         says otherwise
#   -DEXPECT_FILE=file        optional: a file that must exist afterwards and begin with
#   -DEXPECT_START=text       this text
#   -DEXPECT_LINES=N          optional, with EXPECT_FILE: the number of its lines
#   -DEXPECT_LAST_LINE=regex  optional, with EXPECT_FILE: what its last line must match
#   -DEXPECT_ABSENT=file      optional: a file that must not exist afterwards
foreach(made EXPECT_PNG EXPECT_FILE)
  if(DEFINED ${made})
    file(REMOVE "${${made}}")
  endif()
endforeach()
string(REPLACE "^^" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "ended with '${status}', expected exit status ${EXPECT_EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_STDERR)
  if(NOT err MATCHES "^[^\n]+\n$")
    message(FATAL_ERROR "stderr is not exactly one line:\n${err}")
  endif()
  if(NOT err MATCHES "${EXPECT_STDERR}")
    message(FATAL_ERROR "stderr does not match '${EXPECT_STDERR}': ${err}")
  endif()
endif()
if(DEFINED FORBID_STDERR AND err MATCHES "${FORBID_STDERR}")
  message(FATAL_ERROR "stderr matches '${FORBID_STDERR}': ${err}")
endif()
if(DEFINED EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
  message(FATAL_ERROR "stdout does not match '${EXPECT_STDOUT}': ${out}")
endif()
if(DEFINED EXPECT_PNG)
  if(NOT EXISTS "${EXPECT_PNG}")
    message(FATAL_ERROR "${EXPECT_PNG} was not written")
  endif()
  if(NOT DEFINED EXPECT_SIZE)
    set(EXPECT_SIZE 780x640)
  endif()
  string(REPLACE "x" ";" wh "${EXPECT_SIZE}")
  list(GET wh 0 w)
  list(GET wh 1 h)
  # Width and height stand big-endian in the IHDR chunk, bytes 16..23.
  file(READ "${EXPECT_PNG}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 wx)
  string(SUBSTRING "${header}" 40 8 hx)
  math(EXPR width "0x${wx}")
  math(EXPR height "0x${hx}")
  if(NOT width EQUAL w OR NOT height EQUAL h)
    message(FATAL_ERROR "${EXPECT_PNG} is ${width} x ${height}, not ${w} x ${h}")
  endif()
endif()
if(DEFINED EXPECT_FILE)
  if(NOT EXISTS "${EXPECT_FILE}")
    message(FATAL_ERROR "${EXPECT_FILE} was not written")
  endif()
  # Compared as hex: the text may hold characters that CMake's strings treat specially.
  string(HEX "${EXPECT_START}" expected)
  string(LENGTH "${EXPECT_START}" length)
  file(READ "${EXPECT_FILE}" start LIMIT ${length} HEX)
  if(NOT start STREQUAL expected)
    message(FATAL_ERROR "${EXPECT_FILE} does not begin with '${EXPECT_START}' (but with hex ${start})")
  endif()
endif()
if(DEFINED EXPECT_LINES OR DEFINED EXPECT_LAST_LINE)
  file(STRINGS "${EXPECT_FILE}" lines)
  list(LENGTH lines count)
  if(DEFINED EXPECT_LINES AND NOT count EQUAL EXPECT_LINES)
    message(FATAL_ERROR "${EXPECT_FILE} has ${count} lines, not ${EXPECT_LINES}")
  endif()
  list(GET lines -1 last)
  if(DEFINED EXPECT_LAST_LINE AND NOT last MATCHES "${EXPECT_LAST_LINE}")
    message(FATAL_ERROR "the last line of ${EXPECT_FILE} does not match '${EXPECT_LAST_LINE}': ${last}")
  endif()
endif()
if(DEFINED EXPECT_ABSENT AND EXISTS "${EXPECT_ABSENT}")
  message(FATAL_ERROR "${EXPECT_ABSENT} exists but must not")
endif()
