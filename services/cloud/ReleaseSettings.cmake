# The release configuration of the cloud clients: project, API key and desktop sign-in client.
# Override at configure time (-DSUDOKU_CLOUD_API_KEY=...) or at run time through the environment (docs/cloud.md).
set(SUDOKU_CLOUD_PROJECT_ID "sudoku-story" CACHE STRING "Cloud project id")
set(SUDOKU_CLOUD_API_KEY "" CACHE STRING "Web API key of the cloud project (public, identifies the project)")
set(SUDOKU_OAUTH_CLIENT_ID "" CACHE STRING "OAuth client id of type 'Desktop app' for Google sign-in")
set(SUDOKU_OAUTH_CLIENT_SECRET "" CACHE STRING "The desktop OAuth client's secret (not secret for installed apps)")

foreach(var SUDOKU_CLOUD_PROJECT_ID SUDOKU_CLOUD_API_KEY SUDOKU_OAUTH_CLIENT_ID SUDOKU_OAUTH_CLIENT_SECRET)
  if(NOT "${${var}}" MATCHES "^[A-Za-z0-9._-]*$")
    message(FATAL_ERROR "${var} may hold only letters, digits, '.', '_' and '-'")
  endif()
endforeach()
configure_file("${CMAKE_CURRENT_LIST_DIR}/ReleaseSettings.h.in" "${CMAKE_CURRENT_BINARY_DIR}/config/services/cloud/ReleaseSettings.h"
               @ONLY)
