# Runs the checker on a folder of broken sprites and expects it to fail and name each fault.
execute_process(COMMAND "${TOOL}" --check "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "expected exit code 1, got ${rc}\n${out}${err}")
endif()
foreach(expected
    "NotParsed: does not parse"
    "Words: uses <text"
    "NoSize: needs width and height"
    "slices.txt:3: Missing has no sprite file"
    "slices.txt:4: borders of good do not fit"
    "slices.txt:5: needs a name and four borders")
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing report: ${expected}\n${err}")
  endif()
endforeach()
foreach(sound "good:" "slices.txt:2:")
  string(FIND "${err}" "${sound}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "a sound sprite or line was reported (${sound}):\n${err}")
  endif()
endforeach()
