# The browser build's libraries: built by web/libs.sh with emscripten into SUDOKU_WEB_PREFIX (static, no ports).
if(NOT SUDOKU_WEB_PREFIX OR NOT EXISTS "${SUDOKU_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "SUDOKU_WEB_PREFIX must name the folder web/libs.sh printed (web/build.sh passes it)")
endif()
# emscripten's toolchain looks only in its own sysroot, whose SDL2 package would ask for emscripten's port: the
# prefix comes first, and each package is taken from it by name.
list(PREPEND CMAKE_FIND_ROOT_PATH "${SUDOKU_WEB_PREFIX}")
foreach(_package SDL2 SDL2_ttf SDL2_image SDL2_mixer pugixml freetype)
  set(${_package}_DIR "${SUDOKU_WEB_PREFIX}/lib/cmake/${_package}" CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# SDL2_image reads and writes PNG with its built-in readers (stb_image, miniz); its package file still asks for
# libpng whenever PNG is on, which the static build does not use.
add_library(PNG::PNG INTERFACE IMPORTED GLOBAL)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
# The static packages name their targets NAME-static; the game links the usual names.
foreach(_lib SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${_lib})
    add_library(${_lib} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${_lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${_lib}-static)
  endif()
endforeach()

function(sudoku_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${SUDOKU_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${SUDOKU_WEB_PREFIX}/include")
endfunction()
sudoku_web_library(OpenSSL::Crypto libcrypto.a)
sudoku_web_library(SQLite::SQLite3 libsqlite3.a)
# nlohmann/json is header-only; web/libs.sh copies Debian's headers into the prefix.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
  "${SUDOKU_WEB_PREFIX}/include")
# No threads in this build (a page may not share memory without cross-origin isolation): an empty stand-in.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
