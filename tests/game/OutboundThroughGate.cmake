# Every way out of the game goes through the grown-up gate (game/state/WayOut.h): no file of game/
# but WayOut.cpp asks the device to open a link or a store page. Run with -DGAME_DIR=<source>/game.

file(GLOB_RECURSE sources RELATIVE "${GAME_DIR}" "${GAME_DIR}/*.h" "${GAME_DIR}/*.cpp")
set(failures "")
foreach(source IN LISTS sources)
  if(source STREQUAL "state/WayOut.cpp")
    continue()
  endif()
  # A call on an object (device.OpenLink(, services->OpenStorePage(); WayOut::OpenLink( is the gate.
  file(STRINGS "${GAME_DIR}/${source}" calls REGEX "[.>](OpenLink|OpenStorePage|SetLinkOpener)[ \t]*\\(")
  foreach(line IN LISTS calls)
    string(STRIP "${line}" line)
    string(APPEND failures "\n  game/${source}: ${line}")
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "game/ opens links without the grown-up gate (use game/state/WayOut.h):${failures}")
endif()
list(LENGTH sources count)
message(STATUS "game/: ${count} files open links only through the grown-up gate")
