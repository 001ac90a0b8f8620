# Runs PROGRAM with ARGS ("|"-separated) in an environment changed by ENV ("|"-separated
# VAR=VALUE, or -VAR to unset it), and fails unless it exits with STATUS and its standard output
# followed by its standard error matches the regular expression PATTERN.
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" env "${ENV}")
set(envargs "")
foreach(e ${env})
  if(e MATCHES "^-(.*)")
    list(APPEND envargs "--unset=${CMAKE_MATCH_1}")
  else()
    list(APPEND envargs "${e}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${envargs} ${PROGRAM} ${args}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
set(all "${out}${err}")
if(NOT rc STREQUAL "${STATUS}")
  message(FATAL_ERROR "zelmor ${args}: exit status ${rc}, wanted ${STATUS}\n${all}")
endif()
if(NOT all MATCHES "${PATTERN}")
  message(FATAL_ERROR "zelmor ${args}: output does not match\n  ${PATTERN}\n---\n${all}")
endif()
