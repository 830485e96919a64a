# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Brings a copy of every .ts file up to date with the code. Fails when a text
# has no translation, and when the committed file is not what the
# update-translations target makes of it: a text that came back into the code
# would otherwise keep its translation out of the program.
#   -DLUPDATE=command;args     lupdate and its options, up to -ts
#   -DTRANSLATIONS=a.ts;b.ts   the translation files
#   -DWORK=folder              where the copies go
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failed FALSE)
foreach(ts IN LISTS TRANSLATIONS)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(COMMAND ${LUPDATE} "${copy}" RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${err}")
  endif()
  # lupdate adds every new text with an empty translation marked unfinished,
  # just after its source.
  file(STRINGS "${copy}" lines REGEX "<source>|type=\"unfinished\"")
  set(missing)
  set(source)
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>")
      set(source "${line}")
    else()
      string(STRIP "${source}" source)
      string(APPEND missing "\n  ${source}")
    endif()
  endforeach()
  if(missing)
    message(SEND_ERROR "${name} has no translation for:${missing}")
    set(failed TRUE)
  endif()
  file(SHA256 "${ts}" committed)
  file(SHA256 "${copy}" updated)
  if(NOT committed STREQUAL updated)
    message(SEND_ERROR "${name} is not up to date with the code (compare it with ${copy}).")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Run the update-translations target and translate what it marks unfinished.")
endif()
