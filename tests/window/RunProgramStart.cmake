# Starts the program with a prepared environment and checks how it ends.
#   -DCOMMAND=a^^b        the command line (env ... induktar), separated by ^^
#   -DEXPECT_EXIT=N       the exit status it must end with; death by a signal never matches
#   -DEXPECT_LINE=regex   optional: stderr is exactly one line, and it matches
#   -DFORBID_STDERR=regex optional: nothing on stderr may match
string(REPLACE "^^" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "ended with '${status}', expected exit status ${EXPECT_EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_LINE)
  if(NOT err MATCHES "^[^\n]+\n$")
    message(FATAL_ERROR "stderr is not exactly one line:\n${err}")
  endif()
  if(NOT err MATCHES "${EXPECT_LINE}")
    message(FATAL_ERROR "stderr does not match '${EXPECT_LINE}': ${err}")
  endif()
endif()
if(DEFINED FORBID_STDERR AND err MATCHES "${FORBID_STDERR}")
  message(FATAL_ERROR "stderr matches '${FORBID_STDERR}': ${err}")
endif()
