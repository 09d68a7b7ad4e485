# Two kinds of test binaries.
#
# add_host_test(NAME <name> SOURCES <files...>): GoogleTest on the host for
# plain C++ that the DOS programs also use.  Strings are compiled to code
# page 437, exactly as in the DOS programs.
#
# add_pc_test(NAME <name> SOURCES <files...>): GoogleTest that runs the real
# DOS programs on the emulated PC.  DOS_BIN_DIR tells where they are.
include(GoogleTest)

function(add_host_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${T_NAME} PRIVATE -fexec-charset=CP437 -Wall -Wextra)
  target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
endfunction()

function(add_pc_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${T_NAME} PRIVATE -Wall -Wextra)
  target_compile_definitions(${T_NAME} PRIVATE DOS_BIN_DIR="${DOS_BIN_DIR}")
  target_link_libraries(${T_NAME} PRIVATE emu test_support GTest::gtest_main GTest::gmock)
  add_dependencies(${T_NAME} PAGINOR_COM SPLICARD_COM)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
endfunction()
