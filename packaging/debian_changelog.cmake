# Writes CHANGELOG.md in the format of a Debian changelog, the package's
# changelog: each "## VERSION (YYYY-MM-DD)" entry becomes one entry, its
# paragraphs and list items become items, code marks are dropped.
# cmake -DINPUT=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=name
#       -DMAINTAINER="Name <address>" -P debian_changelog.cmake

# Characters that CMake's lists would take apart stand for themselves
# only once the text is written.
file(READ ${INPUT} input)
string(REPLACE ";" "@SEMICOLON@" input "${input}")
string(REPLACE "[" "@LBRACKET@" input "${input}")
string(REPLACE "]" "@RBRACKET@" input "${input}")
string(REPLACE "\n" ";" lines "${input}")
set(text "")
set(item "")
set(version "")

# Ends the item being gathered, wrapped to lines of at most 76 characters.
macro(flush_item)
    if(NOT item STREQUAL "")
        string(REGEX REPLACE "[ ]+" " " item "${item}")
        string(STRIP "${item}" item)
        set(line "  *")
        string(REPLACE " " ";" words "${item}")
        foreach(word IN LISTS words)
            string(REGEX REPLACE "@[A-Z]+@" "x" measured "${line} ${word}")
            string(LENGTH "${measured}" length)
            if(length GREATER 76 AND NOT line STREQUAL "  *" AND NOT line STREQUAL "   ")
                string(APPEND text "${line}\n")
                set(line "   ")
            endif()
            string(APPEND line " ${word}")
        endforeach()
        string(APPEND text "${line}\n")
        set(item "")
    endif()
endmacro()

macro(flush_entry)
    flush_item()
    if(NOT version STREQUAL "")
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${date}
                        OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND text "\n -- ${MAINTAINER}  ${stamp}\n\n")
    endif()
endmacro()

foreach(line IN LISTS lines)
    string(REPLACE "`" "" line "${line}")
    if(line MATCHES "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
        set(next_version ${CMAKE_MATCH_1})
        set(next_date ${CMAKE_MATCH_2})
        flush_entry()
        set(version ${next_version})
        set(date ${next_date})
        string(APPEND text "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    elseif(line MATCHES "^#")
        # The title of the file, or a heading that is no release.
        flush_item()
    elseif(version STREQUAL "")
        # Text before the first release belongs to no entry.
    elseif(line MATCHES "^- (.*)$")
        set(first "${CMAKE_MATCH_1}")
        flush_item()
        set(item "${first}")
    elseif(line MATCHES "^[ ]*$")
        flush_item()
    else()
        string(APPEND item " ${line}")
    endif()
endforeach()
flush_entry()

if(text STREQUAL "")
    message(FATAL_ERROR "${INPUT} has no entry '## VERSION (YYYY-MM-DD)'")
endif()
string(STRIP "${text}" text)
string(REPLACE "@SEMICOLON@" ";" text "${text}")
string(REPLACE "@LBRACKET@" "[" text "${text}")
string(REPLACE "@RBRACKET@" "]" text "${text}")
file(WRITE ${OUTPUT} "${text}\n")
