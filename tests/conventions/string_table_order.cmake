# Compiles the string table as it is, and with its last entry moved to the
# front: the first must compile, the second must fail with the message that
# says how to put it right.
#   cmake -DCXX=<compiler> -DROOT=<source root> -DWORK=<folder> -P string_table_order.cmake
file(READ ${ROOT}/resources/string_table.cpp table)
string(REGEX MATCH "\n    \\{IDS_[A-Z0-9_]+, \"[^\n]*\"\\},\n\\};" last "${table}")
if(NOT last)
  message(FATAL_ERROR "the table's last entry was not found: update this test to its layout")
endif()
string(REGEX REPLACE "\n\\};$" "" entry "${last}")
string(REPLACE "${last}" "\n};" seeded "${table}")
string(REPLACE "kStrings[] = {" "kStrings[] = {${entry}" seeded "${seeded}")
file(WRITE ${WORK}/string_table_in_order.cpp "${table}")
file(WRITE ${WORK}/string_table_out_of_order.cpp "${seeded}")

foreach(name in_order out_of_order)
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${ROOT} ${WORK}/string_table_${name}.cpp
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  set(${name}_result ${result})
  set(${name}_errors "${errors}")
endforeach()
if(NOT in_order_result EQUAL 0)
  message(FATAL_ERROR "the table as it is does not compile:\n${in_order_errors}")
endif()
if(out_of_order_result EQUAL 0)
  message(FATAL_ERROR "a table out of order compiles")
endif()
if(NOT out_of_order_errors MATCHES "put each entry where its id belongs")
  message(FATAL_ERROR "a table out of order fails without saying what to do:\n${out_of_order_errors}")
endif()
