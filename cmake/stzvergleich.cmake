# Regenerates STANDARD.STZ from the Hershey fonts and compares it with the
# committed run-time file.
execute_process(COMMAND ${GEN} /usr/share/hershey-fonts ${AUS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "stzgen failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${AUS} ${SOLL} RESULT_VARIABLE gleich)
if(NOT gleich EQUAL 0)
    message(FATAL_ERROR "STANDARD.STZ differs from the file the generator makes")
endif()
