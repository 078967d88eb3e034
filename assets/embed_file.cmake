# Turns a binary file into a C++ source that holds its bytes, so the game
# carries its pictures inside the executable and reads no file at run time.
#
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAMESPACE=<ns> -DFUNCTION=<name>
#         -DHEADER=<header.h> -P embed_file.cmake

foreach(required INPUT OUTPUT NAMESPACE FUNCTION HEADER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "embed_file.cmake: ${required} is not set")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
  message(FATAL_ERROR "embed_file.cmake: ${INPUT} is empty")
endif()

# Two hex digits a byte; sixteen bytes a line keeps the generated file readable.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(input_name "${INPUT}" NAME)

file(WRITE "${OUTPUT}"
"// Generated from ${input_name} by embed_file.cmake; do not edit.\n"
"#include \"${HEADER}\"\n"
"\n"
"namespace ${NAMESPACE} {\n"
"\n"
"namespace {\n"
"constexpr std::uint8_t bytes[] = {\n"
"    ${bytes}\n"
"};\n"
"}\n"
"\n"
"std::span<const std::uint8_t> ${FUNCTION}()\n"
"{\n"
"    return bytes;\n"
"}\n"
"\n"
"}\n")
