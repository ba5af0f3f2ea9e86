# Writes the evaluation-file fixtures anew with their generator and compares
# them with the committed ones.
execute_process(COMMAND ${PY} ${GEN} ${AUS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "da3gen failed: ${rc}")
endif()
file(GLOB soll ${SOLL}/*)
foreach(f IN LISTS soll)
    get_filename_component(name ${f} NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${AUS}/${name} ${f} RESULT_VARIABLE gleich)
    if(NOT gleich EQUAL 0)
        message(FATAL_ERROR "${name} differs from the file the generator writes")
    endif()
endforeach()
