# Sources are found by folder, so adding a file needs no change here.

set(CORVANE_PRECOMPILED
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
    <mutex> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <tuple> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <json/json.h>)
set(CORVANE_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${CORVANE_EMPTY_SOURCE} CONTENT "")

# corvane_precompiled(<name> <header>...): one precompiled header that other targets reuse.
function(corvane_precompiled name)
  add_library(${name} OBJECT ${CORVANE_EMPTY_SOURCE})
  target_link_libraries(${name} PUBLIC corvane_defaults)
  target_precompile_headers(${name} PRIVATE ${CORVANE_PRECOMPILED} ${ARGN})
endfunction()
corvane_precompiled(corvane_pch)

# corvane_library(<name> <folder> [USES <target>...]): every source under the folder except main.cpp.
function(corvane_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CORVANE_EMPTY_SOURCE})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC corvane_defaults ${arg_USES})
  if(name STREQUAL corvane_engine)
    # The engine may be optimised apart, and a precompiled header only serves the options that it was made with.
    target_precompile_headers(${name} PRIVATE ${CORVANE_PRECOMPILED})
  else()
    target_precompile_headers(${name} REUSE_FROM corvane_pch)
  endif()
endfunction()

# corvane_program(<name> <glob> [USES <target>...]): a program in bin/, with the content that it reads.
function(corvane_program name glob)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${glob})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(${name} content)
  endif()
endfunction()
