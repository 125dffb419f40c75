# The layers as the build enforces them: run as `cmake -DSRC=<src dir> -DRULES=<a;b> -DSTAMP=<file>
# -P check_layers.cmake` before the libraries compile. Each file of a layer may include the
# project headers of the layers below it only:
#   base                    base
#   engine (and engine/sdl) base, engine
#   platform                base, platform
#   the rules               base and the rules' own headers (RULES: paths below src without the
#                           ending, e.g. game/board/answer_model)
# and nothing shipped includes a scripted test double (platform/scripted_*), which only the tests
# and benchmarks link.
cmake_minimum_required(VERSION 3.25)

set(faults "")
# check(file allowed-regex what): every project include of `file` must match the regex, and none
# may name a scripted double unless `file` is one.
function(check file allowed what)
  file(STRINGS ${SRC}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
    if(header MATCHES "^(base|engine|platform|game|app)/" AND NOT header MATCHES "${allowed}")
      list(APPEND faults "${file} includes ${header}: ${what}")
    elseif(header MATCHES "^platform/scripted_" AND NOT file MATCHES "^platform/scripted_")
      list(APPEND faults "${file} includes ${header}: a scripted double is for tests only")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE all RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(file IN LISTS all)
  if(file MATCHES "^base/")
    check(${file} "^base/" "base includes only base")
  elseif(file MATCHES "^engine/")
    check(${file} "^(base|engine)/" "the engine includes only base and the engine")
  elseif(file MATCHES "^platform/")
    check(${file} "^(base|platform)/" "the platform layer includes only base and itself")
  else()
    check(${file} "." "")
  endif()
endforeach()

set(own "")
foreach(rule IN LISTS RULES)
  list(APPEND own "^${rule}\\.h$")
endforeach()
list(JOIN own "|" own)
foreach(rule IN LISTS RULES)
  foreach(ending .h .cpp)
    if(EXISTS ${SRC}/${rule}${ending})
      check(${rule}${ending} "^base/|${own}" "the rules include only base and the rules' own headers")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "layer check:\n  ${text}")
endif()
file(TOUCH ${STAMP})
