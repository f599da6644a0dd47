# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the web page together in SITE: the page's own files from web/, the
# two modules, the pictures, the icons and the help document; then writes the
# service worker with the list of those files and a cache name made from their
# contents, so that a changed file reaches a browser that has the page offline.
# The stylesheet, the page's script and its first view go into index.html,
# and the layout, written by the module itself under node, beside it
# (web/inline.mjs).
# Each language of po/LINGUAS (and the pseudo-language, given its catalog)
# gets the page's part of its catalog in lang/, from which web/inline.mjs
# writes that language's one file (web/languages.mjs), and its help document
# in help/LANG/; these are fetched when the language is used, and kept for
# offline use once fetched.
#   cmake -DSOURCE=<repo> -DSITE=<folder> -DMODULE=<zentory.wasm>
#         -DDIAGRAM_MODULE=<zentory-diagram.wasm> -DNODE=<node>
#         -DMSGFMT=<msgfmt> -DMSGGREP=<msggrep> -DMSGMERGE=<msgmerge> [-DPSEUDO_PO=<en_XA.po>]
#         -P web/assemble.cmake
foreach(var SOURCE SITE MODULE DIAGRAM_MODULE NODE MSGFMT MSGGREP MSGMERGE)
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

# The page's part of each catalog: the messages of the sources the module is
# built from and of the page's own (the window's and zentory-cli's alone, the
# desktop entry's and the periodic table's description are left out), without
# the hash table, which the core's reader does not use.
set(page_sources src/panels src/eval src/diagram src/i18n src/web)
set(locations -N "web/*")
foreach(dir ${page_sources})
    list(APPEND locations -N "${dir}/*" -N "${dir}/*/*")
endforeach()
file(STRINGS ${SOURCE}/po/LINGUAS linguas REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" linguas "${linguas}")
set(catalogs)
foreach(language ${linguas})
    list(APPEND catalogs ${language} ${SOURCE}/po/${language}.po)
endforeach()
if(PSEUDO_PO)
    list(APPEND catalogs en_XA ${PSEUDO_PO})
endif()
file(MAKE_DIRECTORY ${SITE}/lang)
# The page's messages, by the template's references (a catalog's own may be
# older), then each language's translations of them.
set(page_template ${SITE}/lang/page.pot)
execute_process(COMMAND ${MSGGREP} ${locations} -o ${page_template} ${SOURCE}/po/zentory.pot
                COMMAND_ERROR_IS_FATAL ANY)
while(catalogs)
    list(POP_FRONT catalogs language po)
    # The pseudo-language's catalog, made for testing, goes in whole.
    if(language STREQUAL "en_XA")
        set(part ${po})
    else()
        set(part ${SITE}/lang/${language}.po)
        execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching -o ${part} ${po} ${page_template}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    execute_process(COMMAND ${MSGFMT} --check --no-hash -o ${SITE}/lang/${language}.mo ${part}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${SITE}/lang/${language}.po)
    if(EXISTS ${SOURCE}/assets/help/${language}/Readme.html)
        configure_file(${SOURCE}/assets/help/${language}/Readme.html
                       ${SITE}/help/${language}/Readme.html COPYONLY)
    endif()
endwhile()
file(REMOVE ${page_template})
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
