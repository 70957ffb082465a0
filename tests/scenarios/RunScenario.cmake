# Runs one scenario script with a data folder made fresh for this run; fails unless the game exits 0.
# ARGS: further flags for the game, separated by "|".
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
string(REPLACE "|" ";" extra "${ARGS}")
execute_process(
  COMMAND "${PLAYTOWN}" --headless --data-dir "${DATA_DIR}" --scene "${SCENE}" --script "${SCRIPT}" ${extra}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0)
  message("${err}")
  message(FATAL_ERROR "playtown exited with ${status} on ${SCRIPT}")
endif()
