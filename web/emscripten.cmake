# The WebAssembly build, with Debian's emscripten:
#   emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-web
# gives build-web/velmorante-cli.js (and .wasm beside it): the driver, run by
# node exactly as the native one (node build-web/velmorante-cli.js list).

# The emscripten linker runs node scripts that need acorn, which Debian keeps
# in /usr/share/nodejs, a folder that a node not from Debian does not search.
if(EXISTS /usr/share/nodejs/acorn AND NOT CMAKE_CXX_LINKER_LAUNCHER)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

add_executable(velmorante-cli-web cli/main.cpp cli/platform_node.cpp)
target_link_libraries(velmorante-cli-web PRIVATE velmorante_json)
set_target_properties(velmorante-cli-web PROPERTIES OUTPUT_NAME velmorante-cli SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                      LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/platform_node.js)
target_link_options(velmorante-cli-web PRIVATE
                    -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0
                    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/cli/platform_node.js")
include(${CMAKE_CURRENT_LIST_DIR}/page.cmake)
