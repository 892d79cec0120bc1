# What the programs read lies beside their bin/ folder: content/assets links to the hand-written files, and
# content/generated holds what the tools make. The tools decide for themselves what is out of date.

set(content_dir ${PROJECT_BINARY_DIR}/content)
file(MAKE_DIRECTORY ${content_dir}/generated)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${content_dir}/assets SYMBOLIC)

add_custom_target(content)
file(GLOB builders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/*/build.py)
foreach(builder IN LISTS builders)
  cmake_path(GET builder PARENT_PATH folder)
  cmake_path(GET folder FILENAME kind)
  add_custom_target(content_${kind}
    COMMAND Python3::Interpreter ${builder} --out ${content_dir}/generated
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building the ${kind}")
  add_dependencies(content content_${kind})
endforeach()
