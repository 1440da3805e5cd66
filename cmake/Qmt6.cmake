# Each test case is a test of its own, listed when ctest starts (cmake/CasosDePrueba.cmake) rather
# than when the program is built: which products the database cases run on depends on the
# environment of the run. Names begin with the program's name, so `ctest -R data_tests` picks one
# program. A case that waits for ever fails the run instead of stalling it.
#   qmt6_pruebas(<program> [environment...])
function(qmt6_pruebas programa)
    # GoogleTest's assertions are if/else statements: "if (x) EXPECT_..." is not ambiguous.
    target_compile_options(${programa} PRIVATE -Wno-dangling-else)
    set(incluye "${CMAKE_CURRENT_BINARY_DIR}/${programa}_casos.cmake")
    file(GENERATE OUTPUT "${incluye}" CONTENT
         "include([==[${PROJECT_SOURCE_DIR}/cmake/CasosDePrueba.cmake]==])
qmt6_casos_de_prueba([==[$<TARGET_FILE:${programa}>]==] ${programa}. 300 ${ARGN})
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${incluye}")
endfunction()

# The headers a kind of target includes nearly everywhere (cmake/pch), parsed once per kind: each
# kind's header is compiled by a target of its own that every target of the kind reuses. A reused
# header is valid only where the macros it was built with are defined the same way, so each donor
# links the fewest Qt modules of its kind, and -Winvalid-pch turns a header that could not be used
# into an error instead of a silently slower build.
# QMT6_CABECERAS_PRECOMPILADAS=OFF builds without them, to find a file that forgot an include.
option(QMT6_CABECERAS_PRECOMPILADAS "Precompile the Qt and GoogleTest headers of each kind of target" ON)
function(qmt6_donante_pch clase)
    if(NOT QMT6_CABECERAS_PRECOMPILADAS)
        return()
    endif()
    add_library(qmt6_pch_${clase} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/donante.cpp)
    target_link_libraries(qmt6_pch_${clase} PRIVATE ${ARGN})
    target_include_directories(qmt6_pch_${clase} PRIVATE ${PROJECT_SOURCE_DIR})
    target_precompile_headers(qmt6_pch_${clase} PRIVATE
                              "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/pch/${clase}.h>")
endfunction()
function(qmt6_precompiladas destino clase)
    if(QMT6_CABECERAS_PRECOMPILADAS)
        target_precompile_headers(${destino} REUSE_FROM qmt6_pch_${clase})
        target_compile_options(${destino} PRIVATE -Winvalid-pch)
    endif()
endfunction()

# A test program compiles its files in batches (one translation unit per batch), so GoogleTest's
# and Qt's templates are built once per batch instead of once per file.
option(QMT6_PRUEBAS_POR_LOTES "Compile each test program's files in batches" ON)
function(qmt6_por_lotes programa)
    if(QMT6_PRUEBAS_POR_LOTES)
        set_target_properties(${programa} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
endfunction()

# One static library for a subsystem's logic (Qt Core and Sql only), one for its forms,
# and one test program for each of them.
#   qmt6_subsystem(<dir> [DEPENDS libs...] [FORMS_DEPENDS libs...] [LIBS extra...])
#
# The forms libraries form a layer above every logic library. At its bottom sits the forms
# base, ui's own forms library (qmt6_ui_forms: Formulario, the control builders and button
# rows, the common routines, fields and grids); every other forms library links it, so a
# subsystem's dialogs derive from Formulario without naming it here. The forms base links
# logic only, never another forms library, so no cycle can form.
function(qmt6_subsystem dir)
    cmake_parse_arguments(A "" "" "DEPENDS;FORMS_DEPENDS;LIBS" ${ARGN})
    set(base ${CMAKE_CURRENT_SOURCE_DIR})

    file(GLOB logic CONFIGURE_DEPENDS ${base}/*.cpp ${base}/*.h)
    if(logic)
        add_library(qmt6_${dir} STATIC ${logic})
        qmt6_precompiladas(qmt6_${dir} logica)
        set(vis PUBLIC)
    else()
        add_library(qmt6_${dir} INTERFACE)
        set(vis INTERFACE)
    endif()
    target_include_directories(qmt6_${dir} ${vis} ${PROJECT_SOURCE_DIR})
    target_link_libraries(qmt6_${dir} ${vis} Qt6::Core Qt6::Sql ${A_DEPENDS} ${A_LIBS})

    file(GLOB forms CONFIGURE_DEPENDS ${base}/forms/*.cpp ${base}/forms/*.h ${base}/forms/*.qrc)
    if(forms)
        add_library(qmt6_${dir}_forms STATIC ${forms})
        qmt6_precompiladas(qmt6_${dir}_forms formularios)
        target_link_libraries(qmt6_${dir}_forms PUBLIC qmt6_${dir} Qt6::Widgets Qt6::PrintSupport
                                                      ${A_FORMS_DEPENDS})
        if(NOT dir STREQUAL "ui")
            target_link_libraries(qmt6_${dir}_forms PUBLIC qmt6_ui_forms)
        endif()
    endif()

    if(NOT QMT6_PRUEBAS)
        return()
    endif()

    file(GLOB tests CONFIGURE_DEPENDS ${base}/tests/*.cpp)
    if(tests)
        add_executable(${dir}_tests ${tests})
        qmt6_precompiladas(${dir}_tests pruebas)
        qmt6_por_lotes(${dir}_tests)
        target_link_libraries(${dir}_tests PRIVATE qmt6_${dir} qmt6_pruebas_main)
        qmt6_pruebas(${dir}_tests)
    endif()

    file(GLOB form_tests CONFIGURE_DEPENDS ${base}/tests/forms/*.cpp)
    if(form_tests)
        add_executable(${dir}_forms_tests ${form_tests})
        qmt6_precompiladas(${dir}_forms_tests pruebas-formularios)
        qmt6_por_lotes(${dir}_forms_tests)
        target_link_libraries(${dir}_forms_tests PRIVATE qmt6_${dir}_forms qmt6_pruebas_gui Qt6::Test)
        qmt6_pruebas(${dir}_forms_tests QT_QPA_PLATFORM=offscreen)
    endif()
endfunction()
