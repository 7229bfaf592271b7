# The browser workbench: the core as an ES module for the page
# (build-web/site/velmorante.js and .wasm), and the page itself copied
# beside it; build-web/site is the whole static site.
set(VELMORANTE_SITE ${CMAKE_BINARY_DIR}/site)

add_executable(velmorante-web web/web_api.cpp cli/platform_node.cpp)
target_link_libraries(velmorante-web PRIVATE velmorante_json)
set_target_properties(velmorante-web PROPERTIES OUTPUT_NAME velmorante SUFFIX .mjs
                      RUNTIME_OUTPUT_DIRECTORY ${VELMORANTE_SITE}
                      LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/platform_node.js)
target_link_options(velmorante-web PRIVATE
                    -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=loadCore
                    -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0
                    -sEXPORTED_RUNTIME_METHODS=cwrap,UTF8ToString
                    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/cli/platform_node.js")

# the page's own files: copied on every build (they are small)
add_custom_target(velmorante-site ALL
                  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/web/site ${VELMORANTE_SITE}
                  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/ui/images/radio.svg ${VELMORANTE_SITE}/radio.svg
                  COMMENT "Copying the page into ${VELMORANTE_SITE}"
                  VERBATIM)
add_dependencies(velmorante-site velmorante-web)
