# Checks that the folders of game/ include one another in one direction only (game/README.md).
# A folder's files may include its own folder and the folders of lower layers, never a folder of
# its own layer or of a higher one. A folder that is not listed fails the check: give a new folder
# its layer here (and in game/README.md) before it lands. Run with -DGAME_DIR=<source>/game.

# Lowest layer first; "." is game/ itself (ProjectSettings). Folders that do not exist yet are
# listed where they are meant to land.
set(layers
  ". state"
  "audio ads"
  "input shell"
  "cords props/stateful props/drinks props/coins props/tap props/music"
  "characters"
  "persistence"
  "exits"
  "activities/checklist"
  "activities/shop"
  "activities/boutique activities/salon activities/wedding"
  "activities/bakery"
  "activities/giftshop"
  "ui town")

set(index 0)
foreach(layer IN LISTS layers)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(layer_of_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

function(folder_of path out)
  get_filename_component(dir "${path}" DIRECTORY)
  if(dir STREQUAL "")
    set(dir ".")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# The one upward include: the loading screen's GameManager asks the advertisement wrapper for an
# interstitial.
set(allowed_upward "state/GameManager.cpp -> ads/MobAdsNetwork.h")

file(GLOB_RECURSE sources RELATIVE "${GAME_DIR}" "${GAME_DIR}/*.h" "${GAME_DIR}/*.cpp")
set(failures "")
foreach(source IN LISTS sources)
  folder_of("${source}" from)
  if(NOT DEFINED layer_of_${from})
    string(APPEND failures "\n  game/${source}: folder ${from}/ has no layer in tests/game/IncludeDirection.cmake")
    continue()
  endif()
  file(STRINGS "${GAME_DIR}/${source}" includes REGEX "^#include \"game/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"game/([^\"]+)\".*$" "\\1" target "${line}")
    folder_of("${target}" to)
    list(FIND allowed_upward "${source} -> ${target}" allowed)
    if(to STREQUAL from OR NOT allowed EQUAL -1)
      continue()
    endif()
    if(NOT DEFINED layer_of_${to})
      string(APPEND failures "\n  game/${source} includes game/${target}: folder ${to}/ has no layer")
    elseif(NOT layer_of_${to} LESS layer_of_${from})
      string(APPEND failures "\n  game/${source} (${from}/) includes game/${target} (${to}/), which is not below it")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "game/ includes against the direction of its folders:${failures}")
endif()
list(LENGTH sources count)
message(STATUS "game/: ${count} files include only their own folder or lower ones")
