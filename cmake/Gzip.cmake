# Compresses INPUT into OUTPUT as Debian wants its manual pages and
# changelogs: at the highest level, without the file's name or time, so that
# the same text always gives the same bytes.
#   cmake -DINPUT=... -DOUTPUT=... -P Gzip.cmake
execute_process(COMMAND gzip -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${INPUT}")
endif()
