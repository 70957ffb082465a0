# A saved room file cut short at OFFSET bytes (or "half") is not applied: the room opens with the
# scene's own layout, the game exits 0, the file is set aside as ".bad-1" and the error names it.
# First SAVE_SCRIPT leaves the room (writing its file), then the file is truncated and CHECK_SCRIPT
# runs on the same data folder.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(room_file "${DATA_DIR}/${SCENE}.dat")

execute_process(
  COMMAND "${PLAYTOWN}" --headless --data-dir "${DATA_DIR}" --scene "${SCENE}" --script "${SAVE_SCRIPT}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS "${room_file}")
  message("${err}")
  message(FATAL_ERROR "saving run exited with ${status}; room file: ${room_file}")
endif()

file(SIZE "${room_file}" size)
if(OFFSET STREQUAL "half")
  math(EXPR OFFSET "${size} / 2")
endif()
if(NOT OFFSET LESS size)
  message(FATAL_ERROR "offset ${OFFSET} is not inside the ${size}-byte file")
endif()
execute_process(COMMAND truncate -s "${OFFSET}" "${room_file}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not truncate ${room_file}")
endif()

execute_process(
  COMMAND "${PLAYTOWN}" --headless --data-dir "${DATA_DIR}" --scene "${SCENE}" --script "${CHECK_SCRIPT}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0)
  message("${err}")
  message(FATAL_ERROR "playtown exited with ${status} on a room file cut at ${OFFSET} of ${size} bytes")
endif()
if(NOT EXISTS "${room_file}.bad-1" OR EXISTS "${room_file}")
  message(FATAL_ERROR "the file cut at ${OFFSET} bytes was not set aside as ${room_file}.bad-1")
endif()
# Semicolons would split the lines into list items.
string(REPLACE ";" "," log "${err}")
string(REGEX MATCHALL "\\[Error\\][^\n]*" errors "${log}")
list(LENGTH errors count)
string(FIND "${errors}" "StateSaverAndLoader::ReadState(): ${room_file}" at)
if(NOT count EQUAL 1 OR at EQUAL -1)
  message("${err}")
  message(FATAL_ERROR "expected one error naming ${room_file} in the log, found ${count}")
endif()
