# cmake -DBINARY=<program> -DOUTPUT=<Licences.json> [-DEXTRA=<pkg;pkg>] -P GenerateLicences.cmake
#
# Writes the about screen's licence list for what the program really ships: every Debian
# package that owns a shared library the program loads (ldd), and the header-only packages
# compiled into it (EXTRA), each with the text of its Debian copyright file, as
# {"pods": [{"title": NAME, "licence": TEXT}, ...]} sorted by package name.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ldd "${BINARY}" OUTPUT_VARIABLE linked RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "GenerateLicences: ldd ${BINARY} failed")
endif()
string(REGEX MATCHALL "=> (/[^ ]+)" paths "${linked}")
set(libraries "")
foreach(match IN LISTS paths)
  string(REGEX REPLACE "^=> " "" path "${match}")
  # dpkg knows a file by the path its package installed, which the merged /usr may hide:
  # both the path ldd found and the file it leads to are asked for.
  file(REAL_PATH "${path}" real)
  list(APPEND libraries "${path}" "${real}")
endforeach()

set(packages ${EXTRA})
if(libraries)
  execute_process(COMMAND dpkg-query -S ${libraries} OUTPUT_VARIABLE owners ERROR_QUIET)
  string(REPLACE "\n" ";" owners "${owners}")
  foreach(line IN LISTS owners)
    if(line MATCHES "^([^:,]+)(:[a-z0-9]+)?: ")
      list(APPEND packages "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES packages)
list(SORT packages)

# JSON text of a file's contents: backslashes, quotes and control characters escaped.
function(json_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  # A semicolon would split CMake's lists below; JSON reads its escape as the same character.
  string(REPLACE ";" "\\u003b" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  foreach(code RANGE 1 31)
    if(NOT code EQUAL 9 AND NOT code EQUAL 10 AND NOT code EQUAL 13)
      string(ASCII ${code} control)
      string(REPLACE "${control}" " " text "${text}")
    endif()
  endforeach()
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(entries "")
foreach(package IN LISTS packages)
  set(copyright "/usr/share/doc/${package}/copyright")
  if(NOT EXISTS "${copyright}")
    continue()
  endif()
  file(READ "${copyright}" licence)
  set(title "${package}")
  if(licence MATCHES "Upstream-Name: *([^\n]+)")
    string(STRIP "${CMAKE_MATCH_1}" title)
    set(title "${title} (${package})")
  endif()
  json_string("${title}" title_json)
  json_string("${licence}" licence_json)
  list(APPEND entries "{\"title\": ${title_json}, \"licence\": ${licence_json}}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE "${OUTPUT}.tmp" "{\"pods\": [\n${body}\n]}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
