# How the project installs and becomes Debian packages.
#
# Three install components, one package each (cpack -G DEB, scripts/package.sh):
#   PAVORA_PROGRAM_COMPONENT      package orvel: the program, the shared
#                                 libraries it runs on, its desktop entry,
#                                 icon, AppStream metadata, manual page and
#                                 bash completion;
#   PAVORA_DEVELOPMENT_COMPONENT  package pavora-controls-dev: the headers,
#                                 the CMake packages, the libraries' link names
#                                 and the Qt Designer plugin, for programmers
#                                 who use the two controls;
#   PAVORA_DOCUMENTATION_COMPONENT package pavora-controls-doc: the controls'
#                                 API documentation as HTML and as a Qt Help
#                                 file (apidoc/; only with PAVORA_DOCS).
# Every install rule names one of them; a rule without a component would
# reach no package (package/tests checks each package's file list).
set(PAVORA_PROGRAM_COMPONENT orvel)
set(PAVORA_PROGRAM_PACKAGE orvel)
set(PAVORA_DEVELOPMENT_COMPONENT controls_dev)
set(PAVORA_DEVELOPMENT_PACKAGE pavora-controls-dev)
set(PAVORA_DOCUMENTATION_COMPONENT controls_doc)
set(PAVORA_DOCUMENTATION_PACKAGE pavora-controls-doc)

# pavora_install_package(NAME TARGETS target... CONFIG template.cmake.in)
# Installs the targets' libraries and a CMake package NAME (find_package(NAME)
# gives NAME::target): the exported targets, NAME-Config.cmake from the
# template and a version file. Headers are installed by the caller, into
# PAVORA_DEVELOPMENT_COMPONENT. Installed libraries find their sibling
# libraries (ControlHost) beside themselves. The library itself belongs to
# the program's package; its link name (libNAME.so) and the CMake package to
# the development package.
include(CMakePackageConfigHelpers)

function(pavora_install_package name)
  cmake_parse_arguments(ARG "" "CONFIG" "TARGETS" ${ARGN})
  set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  foreach(target ${ARG_TARGETS})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
  endforeach()
  install(TARGETS ${ARG_TARGETS} EXPORT ${name}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      COMPONENT ${PAVORA_PROGRAM_COMPONENT} NAMELINK_COMPONENT ${PAVORA_DEVELOPMENT_COMPONENT}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT ${name}Targets NAMESPACE ${name}:: DESTINATION ${destination}
    COMPONENT ${PAVORA_DEVELOPMENT_COMPONENT})
  configure_package_config_file(${ARG_CONFIG} ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    INSTALL_DESTINATION ${destination})
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake ${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    DESTINATION ${destination} COMPONENT ${PAVORA_DEVELOPMENT_COMPONENT})
endfunction()

# pavora_install_gzipped(SOURCE DESTINATION COMPONENT [NAME name])
# Installs SOURCE compressed as Debian wants manual pages and changelogs
# (gzip -9n: no name or time stamp inside, so that two builds give the same
# bytes), as NAME.gz (SOURCE's file name by default).
function(pavora_install_gzipped source destination component)
  cmake_parse_arguments(ARG "" "NAME" "" ${ARGN})
  get_filename_component(source ${source} ABSOLUTE)
  if(NOT ARG_NAME)
    get_filename_component(ARG_NAME ${source} NAME)
  endif()
  string(MAKE_C_IDENTIFIER "${destination}/${ARG_NAME}" target)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${destination}/${ARG_NAME}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${destination}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  add_custom_target(gzip_${target} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${destination} COMPONENT ${component})
endfunction()

# The Debian packages. Dependencies on other packages come from
# dpkg-shlibdeps, which reads the libraries the binaries link; only what it
# cannot see is written here, each with its reason.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PAVORA_PROGRAM_PACKAGE})
# Both packages come from one source, whose changelog they carry.
set(CPACK_DEBIAN_PACKAGE_SOURCE ${PAVORA_PROGRAM_PACKAGE})
set(CPACK_PACKAGE_VENDOR Tolvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tolvane <author@pavora.example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pavora.example.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps runs in each package's staging folder and must find our own
# libraries there: the program links them from its package's library folder
# (without a search path of its own), the Designer plugin from the program
# package's folder beside it. They belong to no installed package, so they
# add no dependency; the development package's dependency on the program's
# package at the same version says that.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  ".${CMAKE_INSTALL_FULL_LIBDIR}" "../${PAVORA_PROGRAM_COMPONENT}${CMAKE_INSTALL_FULL_LIBDIR}")
# Our own libraries: dpkg-shlibdeps of the development package finds the
# program package's libraries through this shlibs file.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Files owned by root, executables 0755, the rest 0644, whatever the mode in
# the build tree.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${PAVORA_PROGRAM_COMPONENT} ${PAVORA_DEVELOPMENT_COMPONENT})
if(PAVORA_DOCS)
  list(APPEND CPACK_COMPONENTS_ALL ${PAVORA_DOCUMENTATION_COMPONENT})
endif()
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

string(TOUPPER ${PAVORA_PROGRAM_COMPONENT} program)
set(CPACK_DEBIAN_${program}_PACKAGE_NAME ${PAVORA_PROGRAM_PACKAGE})
set(CPACK_DEBIAN_${program}_PACKAGE_SECTION misc)
# The shared libraries in the system's library folder: dpkg runs ldconfig
# through its trigger once the package is unpacked or removed.
set(CPACK_DEBIAN_${program}_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/package/triggers)
# Loaded by Qt at run time, so invisible to dpkg-shlibdeps: the SVG plugins
# for the window and menu icon; the fonts the forms are laid out for (the
# classic "MS Sans Serif" maps to Liberation Sans, DejaVu Sans is the
# fallback).
set(CPACK_DEBIAN_${program}_PACKAGE_RECOMMENDS "libqt6svg6, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_${program}_DESCRIPTION "consumer-loan calculator (Pavora v6)
Pavora computes annuity and differentiated consumer loans: the monthly
payment, the full schedule with its dates, the commissions, the total paid
and whether the borrower's income is enough for the bank. Schedules are
shown in a grid, exported as text files and printed, from the window or
from the command line (orvel export, orvel print).
.
The package also holds the shared libraries the program runs on: the grid
control Cellaro, the link label Vistel, the control host layer and the
ground library. All user texts are in Russian.")

string(TOUPPER ${PAVORA_DEVELOPMENT_COMPONENT} development)
set(CPACK_DEBIAN_${development}_PACKAGE_NAME ${PAVORA_DEVELOPMENT_PACKAGE})
set(CPACK_DEBIAN_${development}_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_${development}_DEPENDS ${PAVORA_PROGRAM_COMPONENT})
# The installed CMake packages look for Qt's own (find_dependency(Qt6)),
# which dpkg-shlibdeps cannot know.
set(CPACK_DEBIAN_${development}_PACKAGE_DEPENDS "qt6-base-dev")
set(CPACK_DEBIAN_${development}_DESCRIPTION "grid and link label controls for Qt 6 programs (development files)
Cellaro is a grid control with fixed rows and columns, cell editing,
clipboard, sorting, an expression evaluator and tables saved to and loaded
from SQLite files. Vistel is a link label that opens web and mail
addresses. Both are created by class name from stored settings through a
small control host layer.
.
This package holds the headers, the CMake packages (find_package(Cellaro),
find_package(Vistel)) and a Qt Designer plugin that offers both controls in
Designer's widget box and to .ui form loaders.")

string(TOUPPER ${PAVORA_DOCUMENTATION_COMPONENT} documentation)
set(CPACK_DEBIAN_${documentation}_PACKAGE_NAME ${PAVORA_DOCUMENTATION_PACKAGE})
set(CPACK_DEBIAN_${documentation}_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_${documentation}_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_${documentation}_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_${documentation}_DESCRIPTION "grid and link label controls for Qt 6 programs (API documentation)
The API documentation of Cellaro (grid control), Vistel (link label) and
their control host layer: every class, member, property, signal and
enumeration value with its units, defaults and error numbers.
.
It comes as HTML (/usr/share/doc/pavora-controls-doc/html/index.html) and as
a Qt Help file (pavora-controls.qch beside it), which Qt Creator and Qt
Assistant register to show the controls' help on F1.")

include(CPack)
