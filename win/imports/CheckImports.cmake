# Fails unless PROGRAM imports only the DLLs a bare Win32 window imports:
# Wine loads every imported DLL, and all that each imports, before the
# program's first line, and so before its first frame. Anything else is
# to be delay-loaded (imports/NAME.def).
#   cmake -DOBJDUMP=... -DPROGRAM=alienball.exe -P CheckImports.cmake
set(allowed gdi32.dll kernel32.dll msvcrt.dll user32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the headers of ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" names "${headers}")
set(imported)
foreach(name IN LISTS names)
  string(REPLACE "DLL Name: " "" name "${name}")
  string(STRIP "${name}" name)
  string(TOLOWER "${name}" name)
  list(APPEND imported ${name})
endforeach()
list(SORT imported)
if(NOT imported STREQUAL allowed)
  message(FATAL_ERROR "${PROGRAM} imports ${imported}; only ${allowed} load before the game starts")
endif()
message(STATUS "${PROGRAM} imports ${imported}")
