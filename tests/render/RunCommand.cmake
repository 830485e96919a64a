# Runs one command line of the renderer and checks how it ends.
#   -DPROGRAM=prog -DARGS=a^^b  the command and its arguments, separated by ^^
#   -DEXPECT_EXIT=N            the exit status it must end with
#   -DEXPECT_STDERR=regex      optional: what stderr must match
#   -DEXPECT_STDOUT=regex      optional: what stdout must match
#   -DEXPECT_PNG=file          optional: a 780 x 640 PNG that must exist afterwards
#   -DEXPECT_ABSENT=file       optional: a file that must not exist afterwards
if(DEFINED EXPECT_PNG)
  file(REMOVE "${EXPECT_PNG}")
endif()
string(REPLACE "^^" ";" arguments "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL EXPECT_EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_STDERR)
  if(NOT err MATCHES "${EXPECT_STDERR}")
    message(FATAL_ERROR "stderr does not match '${EXPECT_STDERR}': ${err}")
  endif()
  string(STRIP "${err}" stripped)
  if(stripped MATCHES "\n")
    message(FATAL_ERROR "stderr has more than one line: ${err}")
  endif()
endif()
if(DEFINED EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
  message(FATAL_ERROR "stdout does not match '${EXPECT_STDOUT}': ${out}")
endif()
if(DEFINED EXPECT_PNG)
  if(NOT EXISTS "${EXPECT_PNG}")
    message(FATAL_ERROR "${EXPECT_PNG} was not written")
  endif()
  # Width and height stand big-endian in the IHDR chunk, bytes 16..23.
  file(READ "${EXPECT_PNG}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 size)
  if(NOT size STREQUAL "0000030c00000280")
    message(FATAL_ERROR "${EXPECT_PNG} is not 780 x 640 (IHDR size ${size})")
  endif()
endif()
if(DEFINED EXPECT_ABSENT AND EXISTS "${EXPECT_ABSENT}")
  message(FATAL_ERROR "${EXPECT_ABSENT} exists but must not")
endif()
