# Generates the document store's C++ gRPC client at build time from the protos of npm @google-cloud/firestore.
# The protos are staged into the build tree (never the source tree); google/protobuf/* comes from Debian's
# protobuf so the generated code matches the installed libprotobuf. Defines the static library sudoku_cloud_protos.

find_package(Protobuf REQUIRED)
find_package(gRPC CONFIG REQUIRED)
find_program(SUDOKU_GRPC_CPP_PLUGIN grpc_cpp_plugin REQUIRED)

# The protos come from the npm tarball of @google-cloud/firestore 8.7.1 alone (no dependency tree), fetched by
# tools/setup.d/game/10-protos.sh into SUDOKU_NPM_CACHE; it is checked and unpacked into the build tree here.
set(SUDOKU_NPM_CACHE "${SUDOKU_REPO_ROOT}/.cache/npm" CACHE PATH
    "Folder holding google-cloud-firestore-8.7.1.tgz (npm pack @google-cloud/firestore@8.7.1)")
unset(SUDOKU_NPM_PROTO_DIR CACHE) # older build folders read the protos from node_modules
set(_proto_tarball "${SUDOKU_NPM_CACHE}/google-cloud-firestore-8.7.1.tgz")
set(_proto_sha512
    "1e9fd623cb07e7af40362b6c928e9136f0949334c262e747a0834e9108e226ad85046ea42a7a1f0405bb3ed4bcdb772ee913311ea2b647145cb29763ad1a5414")
if(NOT EXISTS "${_proto_tarball}")
  message(FATAL_ERROR "The document-store protos are missing: ${_proto_tarball}. Run tools/install-deps.sh "
                      "tools/apt-packages.txt (it runs `npm pack @google-cloud/firestore@8.7.1` into that folder), "
                      "or configure with -DSUDOKU_CLOUD=OFF to build the game without the cloud client.")
endif()
file(SHA512 "${_proto_tarball}" _proto_actual)
if(NOT _proto_actual STREQUAL _proto_sha512)
  message(FATAL_ERROR "${_proto_tarball} is not the known @google-cloud/firestore 8.7.1 tarball (SHA-512 differs)")
endif()
set(_proto_unpacked "${CMAKE_CURRENT_BINARY_DIR}/npm-protos")
if(NOT EXISTS "${_proto_unpacked}/${_proto_sha512}.stamp")
  file(REMOVE_RECURSE "${_proto_unpacked}")
  file(ARCHIVE_EXTRACT INPUT "${_proto_tarball}" DESTINATION "${_proto_unpacked}" PATTERNS "package/build/protos")
  file(TOUCH "${_proto_unpacked}/${_proto_sha512}.stamp")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_proto_tarball}")
set(SUDOKU_NPM_PROTO_DIR "${_proto_unpacked}/package/build/protos")
set(_proto_names
  google/firestore/v1/firestore google/firestore/v1/document google/firestore/v1/common google/firestore/v1/query
  google/firestore/v1/write google/firestore/v1/aggregation_result google/firestore/v1/bloom_filter
  google/firestore/v1/explain_stats google/firestore/v1/pipeline google/firestore/v1/query_profile
  google/api/annotations google/api/client google/api/field_behavior google/api/http google/api/launch_stage
  google/api/routing google/rpc/status google/type/latlng)

foreach(name IN LISTS _proto_names)
  if(NOT EXISTS "${SUDOKU_NPM_PROTO_DIR}/${name}.proto")
    message(FATAL_ERROR "The document-store protos are missing (${SUDOKU_NPM_PROTO_DIR}/${name}.proto): "
                        "the tarball ${_proto_tarball} does not hold them.")
  endif()
endforeach()

# The well-known types come from Debian's protobuf headers.
set(_wkt_dir "${Protobuf_INCLUDE_DIR}")
if(NOT EXISTS "${_wkt_dir}/google/protobuf/timestamp.proto")
  message(FATAL_ERROR "google/protobuf/timestamp.proto not found under ${_wkt_dir} (Debian package libprotobuf-dev)")
endif()

set(_stage "${CMAKE_CURRENT_BINARY_DIR}/protos")
set(_out "${CMAKE_CURRENT_BINARY_DIR}/generated")
file(MAKE_DIRECTORY "${_out}")
set(_sources)
set(_staged)
set(_generated "${_out}/google/firestore/v1/firestore.grpc.pb.cc" "${_out}/google/firestore/v1/firestore.grpc.pb.h")
set(_copy_commands)
foreach(name IN LISTS _proto_names)
  list(APPEND _sources "${SUDOKU_NPM_PROTO_DIR}/${name}.proto")
  list(APPEND _staged "${_stage}/${name}.proto")
  list(APPEND _generated "${_out}/${name}.pb.cc" "${_out}/${name}.pb.h")
  list(APPEND _copy_commands
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${SUDOKU_NPM_PROTO_DIR}/${name}.proto" "${_stage}/${name}.proto")
endforeach()

# One step stages every proto (they import each other) and runs protoc once over all of them.
add_custom_command(
  OUTPUT ${_generated}
  ${_copy_commands}
  COMMAND protobuf::protoc -I "${_stage}" -I "${_wkt_dir}" "--cpp_out=${_out}" ${_staged}
  COMMAND protobuf::protoc -I "${_stage}" -I "${_wkt_dir}" "--grpc_out=${_out}"
          "--plugin=protoc-gen-grpc=${SUDOKU_GRPC_CPP_PLUGIN}" "${_stage}/google/firestore/v1/firestore.proto"
  DEPENDS ${_sources}
  COMMENT "Generating the document-store gRPC client from the npm protos"
  VERBATIM)

add_library(sudoku_cloud_protos STATIC ${_generated})
target_include_directories(sudoku_cloud_protos SYSTEM PUBLIC "${_out}")
target_link_libraries(sudoku_cloud_protos PUBLIC protobuf::libprotobuf gRPC::grpc++)
# Generated code is not ours to clean: no warnings, and never -Werror, for this target only.
target_compile_options(sudoku_cloud_protos PRIVATE -w -Wno-error)
