# The browser build's link: game.js, game.wasm and game.data (the staged assets and fonts web/build.sh prepares).
set(SUDOKU_WEB_STAGE "" CACHE PATH "The folder packed into game.data (web/build.sh stages assets and fonts there)")
option(SUDOKU_WEB_TEST "Link the page's test hook for the script driver (never in the page players get)" OFF)
if(NOT IS_DIRECTORY "${SUDOKU_WEB_STAGE}")
  message(FATAL_ERROR "SUDOKU_WEB_STAGE must name the staged data folder (web/build.sh makes it)")
endif()
if(SUDOKU_WEB_TEST)
  target_compile_definitions(sudoku-story PRIVATE SUDOKU_WEB_TEST=1)
endif()
set_target_properties(sudoku-story PROPERTIES OUTPUT_NAME game SUFFIX ".js")
target_link_options(sudoku-story PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','ccall','addRunDependency','removeRunDependency']"
  # SDL2's audio (built here, not emscripten's port) calls these from its JavaScript (a file: their names begin
  # with a dollar sign, which the shell would take).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json"
  --preload-file "${SUDOKU_WEB_STAGE}@/")
# Relinked when the staged data changes.
set_property(TARGET sudoku-story APPEND PROPERTY LINK_DEPENDS "${SUDOKU_WEB_STAGE}/.stamp")
if(SUDOKU_WEB_TEST)
  include("${CMAKE_SOURCE_DIR}/cmake/WebTests.cmake")
endif()
