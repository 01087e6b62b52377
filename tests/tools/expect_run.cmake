# expect_run.cmake: runs one command of the author's tools and checks its standard output
# and exit status.
#
#     cmake -DCOMMAND=prog;arg;... [-DDIRECTORY=dir] [-DEXPECTED=file] [-DERRORS=file] [-DSTATUS=n]
#           -P expect_run.cmake
#
# With EXPECTED, standard output must equal the file byte for byte, and without STATUS the
# expected status is 1 when the file holds an error (": error: ", or "severity":"error" in
# JSON) and 0 otherwise (the rule of narv-check). Without EXPECTED only the status is
# checked. With ERRORS, standard error must equal that file.

if(NOT DEFINED COMMAND)
  message(FATAL_ERROR "expect_run: COMMAND is not set")
endif()
if(NOT DEFINED DIRECTORY)
  set(DIRECTORY .)
endif()

set(expected_output "")
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected_output)
  if(NOT DEFINED STATUS)
    string(FIND "${expected_output}" ": error: " error_at)
    string(FIND "${expected_output}" "\"severity\":\"error\"" json_error_at)
    if(error_at EQUAL -1 AND json_error_at EQUAL -1)
      set(STATUS 0)
    else()
      set(STATUS 1)
    endif()
  endif()
endif()
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()

execute_process(COMMAND ${COMMAND}
                WORKING_DIRECTORY ${DIRECTORY}
                INPUT_FILE /dev/null
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)

set(failed FALSE)
if(NOT status STREQUAL "${STATUS}")
  message(SEND_ERROR "expect_run: exit status ${status}, expected ${STATUS}")
  set(failed TRUE)
endif()
if(DEFINED EXPECTED AND NOT output STREQUAL expected_output)
  message(SEND_ERROR "expect_run: the output differs from ${EXPECTED}")
  set(failed TRUE)
endif()
if(DEFINED ERRORS)
  file(READ ${ERRORS} expected_errors)
  if(NOT errors STREQUAL expected_errors)
    message(SEND_ERROR "expect_run: the standard error differs from ${ERRORS}")
    set(failed TRUE)
  endif()
endif()
if(failed)
  message(FATAL_ERROR "--- output:\n${output}--- standard error:\n${errors}--- expected output:\n${expected_output}")
endif()
