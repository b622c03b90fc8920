# Precompiled headers. Nearly every file includes Qt's headers, and every test
# GoogleTest's; parsed once per kind of target instead of once per file, they
# were a third of a clean build. A kind's first target compiles the header and
# the others of that kind reuse it, so every kind needs the same flags (position
# independence, optimisation level) across its targets: logic libraries, the
# window library, logic tests and window tests.
set(VELTRANO_PCH_CORE
  <algorithm> <array> <cmath> <functional> <memory> <optional> <vector>
  <QtCore/QByteArray> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile>
  <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList> <QtCore/QString> <QtCore/QStringList>
  <QtGui/QColor> <QtGui/QImage>)
set(VELTRANO_PCH_WIDGETS
  <QtGui/QPainter> <QtGui/QPixmap> <QtWidgets/QApplication> <QtWidgets/QCheckBox>
  <QtWidgets/QComboBox> <QtWidgets/QDateEdit> <QtWidgets/QLabel> <QtWidgets/QMainWindow>
  <QtWidgets/QPushButton> <QtWidgets/QSpinBox> <QtWidgets/QTabWidget> <QtWidgets/QToolButton>)
set(VELTRANO_PCH_LOGIC ${VELTRANO_PCH_CORE})
set(VELTRANO_PCH_WINDOW ${VELTRANO_PCH_CORE} ${VELTRANO_PCH_WIDGETS})
set(VELTRANO_PCH_TEST ${VELTRANO_PCH_CORE} <gtest/gtest.h>)
set(VELTRANO_PCH_WINDOW_TEST ${VELTRANO_PCH_WINDOW} <gtest/gtest.h> <QtCore/QTemporaryDir>)

option(VELTRANO_PCH "Precompile the common headers" ON)

# veltrano_use_pch(<target> LOGIC|WINDOW|TEST|WINDOW_TEST)
function(veltrano_use_pch target kind)
  if(NOT VELTRANO_PCH)
    return()
  endif()
  get_property(host GLOBAL PROPERTY VELTRANO_PCH_HOST_${kind})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE ${VELTRANO_PCH_${kind}})
    set_property(GLOBAL PROPERTY VELTRANO_PCH_HOST_${kind} ${target})
  endif()
  # A header that cannot be used says so rather than quietly costing the time.
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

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
    veltrano_use_pch(${target} LOGIC)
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

# veltrano_test(<name> [PICTURES] [PRESENT] [LOCALE] SOURCES <files...> LIBS <libs...>): one
# GoogleTest binary, run headless. Tests that need the program folder use
# tests/support.
# PICTURES: a binary that only takes pictures for a person to look at, built with
# the tests but not run by ctest (scripts/screenshots runs it).
# PRESENT: its tests read the present (the clock, today, the home's time), as every
# test of the real main window does; they carry the ctest label "present", which
# ./test runs a second time with the machine in another zone.
# LOCALE: its tests run the program's number paths in the process's locale; they
# carry the label "locale", which ./test runs again under German and French.
# C_LOCALE: its expected texts are the C locale's (English day and month names,
# the C library's English messages, "." in numbers the program shows in the
# user's locale), so it runs in the C locale whatever the machine's; the call
# says which texts. Every other test binary runs in the machine's locale.
function(veltrano_test name)
  cmake_parse_arguments(A "PICTURES;PRESENT;LOCALE;C_LOCALE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${A_LIBS} veltrano_testsupport GTest::gtest GTest::gmock)
  # ctest's ENVIRONMENT property cannot carry a list through test discovery, so the
  # paths are compiled in and set at start-up when the runner has not set them.
  target_compile_definitions(${name} PRIVATE
    VELTRANO_TEST_DATA_DIR="${VELTRANO_DATA_DIR}"
    VELTRANO_TEST_BIN_DIR="${VELTRANO_BIN_DIR}")
  if(A_C_LOCALE)
    target_compile_definitions(${name} PRIVATE VELTRANO_TEST_C_LOCALE)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The code under test is optimised in its libraries; the tests' own code, long
  # expansions of the assertion macros, compiles in two thirds of the time
  # without optimisation (and -O1 brings false array-bounds warnings).
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
  if(veltrano_window IN_LIST A_LIBS)
    veltrano_use_pch(${name} WINDOW_TEST)
  else()
    veltrano_use_pch(${name} TEST)
  endif()
  if(A_PICTURES)
    return()
  endif()
  set(labels "")
  if(A_PRESENT OR veltrano_window IN_LIST A_LIBS)
    list(APPEND labels present)
  endif()
  if(labels)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${labels})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
  if(A_LOCALE)
    # Test discovery takes one label whole (a list does not survive it): all of
    # them are set again once ctest has read the discovered tests.
    list(APPEND labels locale)
    set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
    file(WRITE ${labels_file}
      "foreach(test IN LISTS ${name}_TESTS)\n"
      "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
  endif()
endfunction()

# veltrano_bench(<name> SOURCES <files...> LIBS <libs...>)
function(veltrano_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
