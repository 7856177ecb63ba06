# Layers point down only: a folder of src/ includes headers from the folders below it, never above.
# The outside libraries with a single home are included there alone, and every header of the game is
# named by its path from src/ ("services/net/NetworkClient.h").
# Run as `cmake -DSOURCE_DIR=... -P LayerRule.cmake`; it fails with every back-arrow it finds.

cmake_minimum_required(VERSION 3.25)

# What each folder may include besides itself, from the bottom up.
set(below_engine "")
set(below_services engine)
set(below_art engine)
set(below_util engine services)
set(below_profile engine services art util)
set(below_analytics engine services art util profile)
set(below_match engine services art util profile analytics)
set(game_tier engine services art util profile analytics match)
# Every screen that shows or offers an advert calls the ad facade, which hands rewards back up only
# through the routes the scenes wire.
set(below_ads ${game_tier})
set(below_frontend ${game_tier} ads)
# The menu's panels open one another through the main menu controller, which reaches them only through
# the small interfaces it owns.
set(below_progression ${game_tier} ads frontend)
set(below_lobby ${game_tier} ads frontend)
set(below_match_ui ${game_tier} ads frontend)
set(below_autoplay ${game_tier} frontend match_ui)
# Replays record and play back whole matches, HUD and all, and report them as the autoplayer does.
set(below_replay ${below_autoplay} ads autoplay)
set(below_scenes ${game_tier} frontend match_ui progression lobby ads autoplay replay)
set(below_uiscript ${below_scenes} scenes)

# Each outside library's header, and the folder that alone may include it.
set(library_headers "SDL" "GL/" "bt[A-Z]" "enet/" "curl/")
set(library_homes "engine/(render|audio)/sdl/" "engine/render/sdl/" "engine/physics/" "services/net/" "engine/platform/")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(back_arrows "")
foreach(file ${sources})
  string(REGEX MATCH "^[^/]+" folder ${file})
  if(NOT DEFINED below_${folder})
    list(APPEND back_arrows "src/${file}: the folder ${folder} has no place in the layers")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${file} bare REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+\"")
  if(bare)
    list(APPEND back_arrows "src/${file}: a header is named by its path from src/, not ${bare}")
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*$" "\\1" target ${line})
    if(NOT target STREQUAL folder AND NOT target IN_LIST below_${folder})
      list(APPEND back_arrows "src/${file}: ${folder} includes ${target}")
    endif()
  endforeach()
  foreach(header home IN ZIP_LISTS library_headers library_homes)
    file(STRINGS ${SOURCE_DIR}/src/${file} uses REGEX "^[ \t]*#[ \t]*include[ \t]*<${header}")
    if(uses AND NOT file MATCHES "^${home}")
      list(APPEND back_arrows "src/${file}: only src/${home} includes <${header}...>")
    endif()
  endforeach()
endforeach()
# Outside src/ too, headers are named by their path from src/ or, for the server's and the tests' own,
# from the top ("server/RoomServer.h", "tests/support/Harness.h").
file(GLOB_RECURSE others RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h
     ${SOURCE_DIR}/server/*.cpp ${SOURCE_DIR}/server/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/fuzz/*.cpp)
foreach(file ${others})
  file(STRINGS ${SOURCE_DIR}/${file} bare REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+\"")
  if(bare)
    list(APPEND back_arrows "${file}: a header is named by its path, not ${bare}")
  endif()
endforeach()
if(back_arrows)
  list(JOIN back_arrows "\n  " report)
  message(FATAL_ERROR "Includes that break the layer rule:\n  ${report}")
endif()
