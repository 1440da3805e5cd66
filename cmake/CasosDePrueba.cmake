# Run by ctest when it starts (see qmt6_pruebas in Qmt6.cmake): lists the cases of one test program
# and makes each a test of its own. The list is made again on every run, with ctest's environment:
# the cases on the database servers exist only when the servers' variables are set.
#   qmt6_casos_de_prueba(<program file> <prefix> <timeout> [environment...])
function(qmt6_casos_de_prueba programa prefijo limite)
    execute_process(COMMAND "${programa}" --gtest_list_tests TIMEOUT 120 RESULT_VARIABLE estado
                    OUTPUT_VARIABLE lista ERROR_VARIABLE errores)
    if(NOT estado EQUAL 0)
        # A program that cannot list its cases (a server the run requires is missing, a crash at
        # start) is one failing test, with the program's own message.
        add_test("${prefijo}listado" "${programa}" --gtest_list_tests)
        set_tests_properties("${prefijo}listado" PROPERTIES ENVIRONMENT "${ARGN}")
        return()
    endif()
    string(REPLACE "\n" ";" lineas "${lista}")
    foreach(linea IN LISTS lineas)
        # Parameterised cases carry their parameter after "#".
        string(REGEX REPLACE " *#.*" "" linea "${linea}")
        if(linea MATCHES "^([^ ].*\\.)$")
            set(suite "${CMAKE_MATCH_1}")
        elseif(linea MATCHES "^  (.+)$")
            set(caso "${suite}${CMAKE_MATCH_1}")
            add_test("${prefijo}${caso}" "${programa}" "--gtest_filter=${caso}")
            set_tests_properties("${prefijo}${caso}" PROPERTIES TIMEOUT ${limite} ENVIRONMENT "${ARGN}"
                                 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
        endif()
    endforeach()
endfunction()
