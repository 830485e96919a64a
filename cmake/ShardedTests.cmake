# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# A GoogleTest suite as a few CTest tests, each a shard of GoogleTest's own
# (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX: every test in exactly one shard,
# dealt out in turn so that the long ones spread). For a build where starting
# a process is dear, as under an emulator: one process a test would spend more
# in starting than most tests take.
function(add_sharded_tests target count)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    set(name ${target}.shard${index})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
