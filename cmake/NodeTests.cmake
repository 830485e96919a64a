# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# GoogleTest programs compiled to WebAssembly and run by CTest under node (the
# toolchain's cross-compiling emulator). The module is embedded in the script,
# since Emscripten's loader cannot fetch a separate file under node 20.
#
#   add_node_tests(target NAME filter [NAME filter ...])
# registers one test web.<target>.<NAME> per GoogleTest filter, so that the
# slow parts run side by side. Every test carries the label `web`.
function(add_node_tests target)
  target_link_options(${target} PRIVATE -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
  set(shards ${ARGN})
  list(LENGTH shards count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET shards ${i} name)
    list(GET shards ${j} filter)
    add_test(NAME web.${target}.${name} COMMAND ${target} --gtest_brief=1 --gtest_filter=${filter})
    set_tests_properties(web.${target}.${name} PROPERTIES LABELS web TIMEOUT 600)
  endforeach()
endfunction()
