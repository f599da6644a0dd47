# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the web page together in SITE: the page's own files from web/, the
# two modules, the pictures, the icons and the help document; then writes the
# service worker with the list of those files and a cache name made from their
# contents, so that a changed file reaches a browser that has the page offline.
# The stylesheet, the page's script and its first view go into index.html,
# and the layout, written by the module itself under node, beside it
# (web/inline.mjs).
#   cmake -DSOURCE=<repo> -DSITE=<folder> -DMODULE=<zentory.wasm>
#         -DDIAGRAM_MODULE=<zentory-diagram.wasm> -DNODE=<node> -P web/assemble.cmake
foreach(var SOURCE SITE MODULE DIAGRAM_MODULE NODE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "assemble.cmake needs -D${var}=...")
    endif()
endforeach()

# Afresh each time, so that no file of an earlier build stays behind.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
set(files index.html manifest.webmanifest)
foreach(f ${files})
    configure_file(${SOURCE}/web/${f} ${SITE}/${f} COPYONLY)
endforeach()
configure_file(${MODULE} ${SITE}/zentory.wasm COPYONLY)
configure_file(${DIAGRAM_MODULE} ${SITE}/zentory-diagram.wasm COPYONLY)
execute_process(COMMAND ${NODE} ${SOURCE}/web/inline.mjs ${SOURCE}/web ${SITE}/zentory-diagram.wasm
                        ${SITE}/index.html
                COMMAND_ERROR_IS_FATAL ANY)
list(APPEND files layout.json)
foreach(f texture.jpg books.gif periodic_table.jpg Readme.html)
    configure_file(${SOURCE}/assets/${f} ${SITE}/${f} COPYONLY)
    list(APPEND files ${f})
endforeach()
configure_file(${SOURCE}/assets/icons/zentory.svg ${SITE}/icons/zentory.svg COPYONLY)
configure_file(${SOURCE}/assets/icons/hicolor/256x256/apps/org.zentory.Zentory.png
               ${SITE}/icons/zentory-256.png COPYONLY)
list(APPEND files zentory.wasm zentory-diagram.wasm icons/zentory.svg icons/zentory-256.png)

set(digest "")
set(file_list "")
foreach(f ${files})
    file(SHA256 ${SITE}/${f} sum)
    string(APPEND digest ${sum})
    string(APPEND file_list "    \"./${f}\",\n")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING ${digest} 0 16 ZENTORY_CACHE_VERSION)
set(ZENTORY_CACHE_FILES "    \"./\",\n${file_list}")
configure_file(${SOURCE}/web/sw.js.in ${SITE}/sw.js @ONLY)
