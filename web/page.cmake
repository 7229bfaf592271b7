# The browser workbench: the core for the page (build-web/site/velmorante.js
# and .wasm, and velmorante-wasm.js: the same code as a script, for the page
# opened as a file), the page's modules joined into one classic script
# (page.js) and its other files copied beside them; build-web/site is the
# whole static site, served or opened as a file alike.
set(VELMORANTE_SITE ${CMAKE_BINARY_DIR}/site)

add_executable(velmorante-web web/web_api.cpp cli/platform_node.cpp)
target_link_libraries(velmorante-web PRIVATE velmorante_json)
set_target_properties(velmorante-web PROPERTIES OUTPUT_NAME velmorante SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${VELMORANTE_SITE}
                      LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/platform_node.js)
target_link_options(velmorante-web PRIVATE
                    -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=loadCore
                    -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0
                    -sEXPORTED_RUNTIME_METHODS=cwrap,UTF8ToString
                    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/cli/platform_node.js")

file(GLOB VELMORANTE_PAGE_MODULES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/site/*.js)
list(FILTER VELMORANTE_PAGE_MODULES EXCLUDE REGEX "/sw\\.js$")
file(GLOB VELMORANTE_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/site/*)
list(REMOVE_ITEM VELMORANTE_PAGE_FILES ${VELMORANTE_PAGE_MODULES})
add_custom_command(OUTPUT ${VELMORANTE_SITE}/page.js
                   COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/web/join.mjs ${CMAKE_CURRENT_SOURCE_DIR}/web/site/app.js ${VELMORANTE_SITE}/page.js
                   DEPENDS ${VELMORANTE_PAGE_MODULES} ${CMAKE_CURRENT_SOURCE_DIR}/web/join.mjs
                   COMMENT "Joining the page's modules into ${VELMORANTE_SITE}/page.js" VERBATIM)
add_custom_command(OUTPUT ${VELMORANTE_SITE}/velmorante-wasm.js
                   COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/web/embed.mjs ${VELMORANTE_SITE}/velmorante.wasm ${VELMORANTE_SITE}/velmorante-wasm.js
                   DEPENDS velmorante-web ${CMAKE_CURRENT_SOURCE_DIR}/web/embed.mjs
                   COMMENT "Writing the core as a script for the page opened as a file" VERBATIM)

# the page's other files: copied on every build (they are small), and the
# service worker stamped with the digest of the site
add_custom_target(velmorante-site ALL
                  COMMAND ${CMAKE_COMMAND} -E copy ${VELMORANTE_PAGE_FILES} ${VELMORANTE_SITE}
                  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/ui/images/radio.svg ${VELMORANTE_SITE}/radio.svg
                  COMMAND node ${CMAKE_CURRENT_SOURCE_DIR}/web/stamp.mjs ${CMAKE_CURRENT_SOURCE_DIR}/web/site/sw.js ${VELMORANTE_SITE}
                  DEPENDS ${VELMORANTE_SITE}/page.js ${VELMORANTE_SITE}/velmorante-wasm.js
                  COMMENT "Copying the page into ${VELMORANTE_SITE}"
                  VERBATIM)
add_dependencies(velmorante-site velmorante-web)
