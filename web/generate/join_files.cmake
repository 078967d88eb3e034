# Joins files into one, in the order given:
#   cmake -DOUTPUT=FILE "-DINPUTS=FIRST|SECOND|..." -P join_files.cmake
string(REPLACE "|" ";" inputs "${INPUTS}")
set(joined "")
foreach(input ${inputs})
  file(READ ${input} text)
  string(APPEND joined "${text}")
endforeach()
file(WRITE ${OUTPUT} "${joined}")
