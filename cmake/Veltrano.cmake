# veltrano_subsystem(<name> LOGIC <files...> WINDOW <files...> DEPS <libs...>)
#
# Every subsystem folder is one logic library, veltrano_<name>, that never links
# QtWidgets. Its window code (TForm1 handlers and page code, smaller windows) is
# listed under WINDOW and compiled into veltrano_window, beside the shell.
function(veltrano_subsystem name)
  cmake_parse_arguments(A "" "" "LOGIC;WINDOW;DEPS" ${ARGN})
  set(target veltrano_${name})
  if(A_LOGIC)
    add_library(${target} STATIC ${A_LOGIC})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${A_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${A_DEPS})
  endif()
  foreach(f IN LISTS A_WINDOW)
    set_property(GLOBAL APPEND PROPERTY VELTRANO_WINDOW_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELTRANO_LOGIC_LIBS ${target})
endfunction()

# veltrano_test(<name> SOURCES <files...> LIBS <libs...>): one GoogleTest binary,
# run headless. Tests that need the program folder use tests/support.
function(veltrano_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${A_LIBS} veltrano_testsupport GTest::gtest GTest::gmock)
  # ctest's ENVIRONMENT property cannot carry a list through test discovery, so the
  # paths are compiled in and set at start-up when the runner has not set them.
  target_compile_definitions(${name} PRIVATE
    VELTRANO_TEST_DATA_DIR="${VELTRANO_DATA_DIR}"
    VELTRANO_TEST_BIN_DIR="${VELTRANO_BIN_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# veltrano_bench(<name> SOURCES <files...> LIBS <libs...>)
function(veltrano_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
