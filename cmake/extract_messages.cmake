# SPDX-License-Identifier: GPL-3.0-or-later
# Extracts every text a person reads into the message template, with xgettext:
# the texts marked in the C++ sources and in the web page's own messages
# (web/messages.js), the desktop entry's and the AppStream
# metainfo's translatable keys, and the lines of the periodic table's
# description for screen readers.
#
#   cmake -DSOURCE=DIR -DXGETTEXT=PATH -DWORK=DIR -DOUTPUT=FILE [-DCHECK=TEMPLATE] -P extract_messages.cmake
#
# Writes OUTPUT, but only when its messages changed (the creation date alone
# does not count). With CHECK, compares the result with the template CHECK
# instead and fails when they differ.

foreach(var SOURCE XGETTEXT WORK OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "extract_messages.cmake needs -D${var}=...")
    endif()
endforeach()

# WORK is a folder for what the extraction writes on its way.
file(MAKE_DIRECTORY "${WORK}")

# The C++ sources, by path relative to the tree, in a fixed order so that the
# template's order does not depend on the file system.
file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/src/*.cpp" "${SOURCE}/src/*.h")
list(SORT sources)

# The picture's description, one message per line, with its place as the
# reference. xgettext reads it as a catalog of its own.
set(description_po "${WORK}/periodic_table.txt.po")
file(STRINGS "${SOURCE}/assets/periodic_table.txt" lines ENCODING UTF-8)
set(po "")
foreach(line IN LISTS lines)
    string(REPLACE "\\" "\\\\" line "${line}")
    string(REPLACE "\"" "\\\"" line "${line}")
    string(APPEND po
        "#. TRANSLATORS: the periodic table's picture described for screen readers, one line of\n"
        "#. the description: translate the element names as your schools name them; keep the\n"
        "#. atomic numbers and the symbols.\n"
        "#: assets/periodic_table.txt\n"
        "msgid \"${line}\"\nmsgstr \"\"\n\n")
endforeach()
file(WRITE "${description_po}" "${po}")

set(generated "${WORK}/zentory.pot.new")
execute_process(
    COMMAND "${XGETTEXT}" --from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file
            --package-name=zentory "--copyright-holder=Zentory Developers"
            --msgid-bugs-address=dev@zentory.invalid
            # Our own keywords only: tr, trc and trn in the C++ sources, N_
            # for texts in tables, and the desktop entry's keys but its Name.
            --keyword --keyword=N_ --keyword=tr --keyword=trc:1c,2 --keyword=NC_:1c,2 --keyword=trn:1,2
            --keyword=GenericName --keyword=Comment --keyword=Keywords
            # No message is a printf format: a "%" in "% of" is text.
            --flag=N_:1:no-c-format --flag=tr:1:no-c-format --flag=trc:2:no-c-format --flag=NC_:2:no-c-format
            --flag=trn:1:no-c-format --flag=trn:2:no-c-format
            -o "${generated}"
            ${sources}
            web/messages.js
            packaging/org.zentory.Zentory.desktop.in
            packaging/org.zentory.Zentory.metainfo.xml.in
            "${description_po}"
    WORKING_DIRECTORY "${SOURCE}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "xgettext failed")
endif()

file(READ "${generated}" text)
# The reference of the description's lines names the source file, not the
# copy in the build folder.
string(REPLACE "#: ${description_po}" "#: assets/periodic_table.txt" text "${text}")
string(REPLACE "# SOME DESCRIPTIVE TITLE." "# The messages of Zentory: the template of every language's catalog." text "${text}")
string(REPLACE "# FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.\n" "" text "${text}")
file(WRITE "${generated}" "${text}")

# The messages without the line that holds the creation date.
function(messages_of file out)
    if(NOT EXISTS "${file}")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    file(READ "${file}" content)
    string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" content "${content}")
    set(${out} "${content}" PARENT_SCOPE)
endfunction()

messages_of("${generated}" new_messages)
if(DEFINED CHECK)
    messages_of("${CHECK}" old_messages)
    file(REMOVE "${generated}")
    if(NOT new_messages STREQUAL old_messages)
        message(FATAL_ERROR
            "po/zentory.pot is out of date with the sources. Update it (and the catalogs) with\n"
            "    cmake --build BUILD_DIR --target update-po\n"
            "and commit po/.")
    endif()
    message(STATUS "po/zentory.pot is up to date with the sources")
    return()
endif()
messages_of("${OUTPUT}" old_messages)
file(REMOVE "${generated}")
if(NOT new_messages STREQUAL old_messages)
    file(WRITE "${OUTPUT}" "${text}")
    message(STATUS "Wrote ${OUTPUT}")
endif()
