# Generates the document store's C++ gRPC client at build time from the protos of npm @google-cloud/firestore.
# The npm protos are staged into the build tree (never the source tree); google/protobuf/* comes from Debian's
# protobuf so the generated code matches the installed libprotobuf. Defines the static library sudoku_cloud_protos.

find_package(Protobuf REQUIRED)
find_package(gRPC CONFIG REQUIRED)
find_program(SUDOKU_GRPC_CPP_PLUGIN grpc_cpp_plugin REQUIRED)

set(SUDOKU_NPM_PROTO_DIR "${SUDOKU_REPO_ROOT}/node_modules/@google-cloud/firestore/build/protos"
    CACHE PATH "The protos folder of the npm package @google-cloud/firestore")
set(_proto_names
  google/firestore/v1/firestore google/firestore/v1/document google/firestore/v1/common google/firestore/v1/query
  google/firestore/v1/write google/firestore/v1/aggregation_result google/firestore/v1/bloom_filter
  google/firestore/v1/explain_stats google/firestore/v1/pipeline google/firestore/v1/query_profile
  google/api/annotations google/api/client google/api/field_behavior google/api/http google/api/launch_stage
  google/api/routing google/rpc/status google/type/latlng)

foreach(name IN LISTS _proto_names)
  if(NOT EXISTS "${SUDOKU_NPM_PROTO_DIR}/${name}.proto")
    message(FATAL_ERROR "The document-store protos are missing (${SUDOKU_NPM_PROTO_DIR}/${name}.proto). "
                        "Run tools/install-deps.sh (it runs `npm ci` at the repository root) and configure again.")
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
