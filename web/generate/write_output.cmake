# Runs a program and keeps what it prints:
#   cmake -DPROGRAM="COMMAND|ARGUMENT|..." -DOUTPUT=FILE -P write_output.cmake
string(REPLACE "|" ";" program "${PROGRAM}")
execute_process(COMMAND ${program} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} failed: ${status}")
endif()
