# Runs draw_alien and compares its output with the committed alien.jpg.
#   cmake -DDRAW_ALIEN=<program> -DCOMMITTED=<alien.jpg> -DOUTPUT=<file> -P redraw_alien.cmake
execute_process(COMMAND ${DRAW_ALIEN} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "draw_alien failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "draw_alien no longer draws the committed ${COMMITTED}")
endif()
