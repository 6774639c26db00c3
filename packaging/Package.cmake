# The Debian package made by `cpack -G DEB` in a Release build folder: shared-library Depends from
# dpkg-shlibdeps, plus the fonts the text is drawn with and xdg-utils for opening web addresses.
# Configure that folder with -DSUDOKU_INSTALL_BINDIR=games: Debian keeps games in /usr/games.
set(CPACK_PACKAGE_NAME "sudoku-story")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Sudoku Story developers")
set(CPACK_PACKAGE_CONTACT "The Sudoku Story developers <sudoku-story@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-story Sudoku game: a wolf cub's journey towards the moon")
set(CPACK_PACKAGE_DESCRIPTION
    "Lou, a small wolf cub, sets off to climb the tallest mountain and speak with
the moon. Every Sudoku solved takes him a step further, and the pages of his
illustrated story open one by one. 300 stages at three levels, notes, undo and
hints, mouse or keyboard play, in English, Korean, Russian, German, French,
Spanish and Japanese.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "sudoku-story")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/sudokustory/sudoku-story")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, xdg-utils")
if(SUDOKU_CLOUD)
  # The cloud client opens these with dlopen at its first call, so dpkg-shlibdeps cannot see them.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcurl4, libsecret-1-0")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR "DEB")
include(CPack)
