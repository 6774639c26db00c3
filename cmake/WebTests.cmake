# The browser build's unit tests, run under node: the same GoogleTest cases as the desktop's for the parts that
# differ there (the locale-free decimal text over emscripten's libc++, the cipher over libcrypto built without
# assembly). GoogleTest is compiled from Debian's source (libgtest-dev), without threads.
set(SUDOKU_WEB_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest's source (Debian package libgtest-dev)")
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${SUDOKU_WEB_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
add_executable(web_unit_tests "${CMAKE_SOURCE_DIR}/tests/engine/DecimalTextTest.cpp"
  "${CMAKE_SOURCE_DIR}/tests/player_services/CipherTest.cpp")
target_link_libraries(web_unit_tests PRIVATE sudoku_engine sudoku_player OpenSSL::Crypto gtest_main)
# The vectors are made by web/test.sh with the openssl command line, as the desktop tests make them.
target_compile_definitions(web_unit_tests PRIVATE CIPHER_VECTOR_FILE="${CMAKE_BINARY_DIR}/cipher_vectors.txt"
  CIPHER_VECTOR_DIR="${CMAKE_SOURCE_DIR}/tests/player_services/vectors")
# Under node with the machine's own files (the vectors), memory as it needs.
# Compiled at once: the asynchronous path would fetch() the .wasm by its file name, which node cannot.
target_link_options(web_unit_tests PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
