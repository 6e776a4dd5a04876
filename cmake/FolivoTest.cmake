# folivo_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per folder; its cases are registered with CTest.
function(folivo_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE folivo_options ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE FOLIVO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()

# folivo_add_display_test(<name> COMMAND <args...> [ENVIRONMENT <vars...>])
# A test that draws on a real X server: under xvfb-run when it is installed,
# else on Qt's offscreen platform.
find_program(FOLIVO_XVFB_RUN xvfb-run)
function(folivo_add_display_test name)
  cmake_parse_arguments(ARG "" "" "COMMAND;ENVIRONMENT" ${ARGN})
  if(FOLIVO_XVFB_RUN)
    add_test(NAME ${name} COMMAND ${FOLIVO_XVFB_RUN} -a ${ARG_COMMAND})
  else()
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    list(APPEND ARG_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  if(ARG_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
endfunction()

# folivo_printer_beside(<target>)
# The print support module beside a test program, where the program loads it
# from, as it is beside the wizard.
function(folivo_printer_beside target)
  add_dependencies(${target} folivo_printer)
  file(CREATE_LINK ${CMAKE_BINARY_DIR}/libfolivo_printer.so ${CMAKE_CURRENT_BINARY_DIR}/libfolivo_printer.so SYMBOLIC)
endfunction()
