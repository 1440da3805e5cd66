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
        target_link_libraries(qmt6_${dir}_forms PUBLIC qmt6_${dir} Qt6::Widgets Qt6::PrintSupport
                                                      ${A_FORMS_DEPENDS})
        if(NOT dir STREQUAL "ui")
            target_link_libraries(qmt6_${dir}_forms PUBLIC qmt6_ui_forms)
        endif()
    endif()

    file(GLOB tests CONFIGURE_DEPENDS ${base}/tests/*.cpp)
    if(tests)
        add_executable(${dir}_tests ${tests})
        target_link_libraries(${dir}_tests PRIVATE qmt6_${dir} qmt6_pruebas_main)
        add_test(NAME ${dir}_tests COMMAND ${dir}_tests --gtest_brief=1)
        # A test that waits for ever must fail the run, not stall it.
        set_tests_properties(${dir}_tests PROPERTIES TIMEOUT 900)
    endif()

    file(GLOB form_tests CONFIGURE_DEPENDS ${base}/tests/forms/*.cpp)
    if(form_tests)
        add_executable(${dir}_forms_tests ${form_tests})
        target_link_libraries(${dir}_forms_tests PRIVATE qmt6_${dir}_forms qmt6_pruebas_gui Qt6::Test)
        add_test(NAME ${dir}_forms_tests COMMAND ${dir}_forms_tests --gtest_brief=1)
        set_tests_properties(${dir}_forms_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
    endif()
endfunction()
