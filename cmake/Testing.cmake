# pavora_add_test(NAME target SOURCES ... LIBS ...)
# One CTest test per test program. Every test runs on Qt's offscreen platform,
# so no display is needed, with the project's sanitizer settings, and in the
# C.UTF-8 locale of a fresh machine, under which the program must still
# speak Russian.
set(PAVORA_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/cmake/lsan.supp)

function(pavora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Readable Qt values in failure messages: #include "QtPrinters.h".
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/testsupport)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 600
    ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PAVORA_LSAN_SUPPRESSIONS}:print_suppressions=0;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;PAVORA_SOURCE_DIR=${CMAKE_SOURCE_DIR};PAVORA_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# pavora_add_package_test(NAME library SOURCES ...)
# A test that installs `library`'s package and builds a program outside the
# tree against it (see testsupport/PackageTest.h). Building the test
# builds the library first.
function(pavora_add_package_test name library)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  pavora_add_test(${name} SOURCES ${ARG_SOURCES} LIBS Qt6::Core)
  add_dependencies(${name} ${library})
  if(PAVORA_SANITIZE)
    set(outside_flags "-fsanitize=address,undefined -fno-omit-frame-pointer")
  else()
    set(outside_flags "")
  endif()
  target_compile_definitions(${name} PRIVATE
    PAVORA_LIBDIR="${CMAKE_INSTALL_LIBDIR}"
    PAVORA_OUTSIDE_FLAGS="${outside_flags}")
endfunction()
