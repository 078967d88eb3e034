# Compresses INPUT into OUTPUT as Debian wants its manual pages and
# changelogs: at the highest level, without the file's name or time, so that
# the same text always gives the same bytes. OUTPUT's folder is made if it
# is missing: not every build tool makes the folders of a command's outputs.
#   cmake -DINPUT=... -DOUTPUT=... -P Gzip.cmake
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND gzip -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${INPUT}")
endif()
