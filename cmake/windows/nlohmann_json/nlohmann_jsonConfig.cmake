# nlohmann/json for the Windows build: Debian's header-only package, shown to
# the cross-compiler through a folder that holds nothing else, so that none
# of the host's C library headers come with it.
if(NOT TARGET nlohmann_json::nlohmann_json)
  find_path(NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
  set(windows_json_include ${CMAKE_BINARY_DIR}/nlohmann-json-include)
  file(MAKE_DIRECTORY ${windows_json_include})
  file(CREATE_LINK ${NLOHMANN_JSON_INCLUDE}/nlohmann ${windows_json_include}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${windows_json_include}
                                                                INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${windows_json_include})
endif()
