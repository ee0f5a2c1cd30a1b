# pavora_install_package(NAME TARGETS target... CONFIG template.cmake.in)
# Installs the targets' libraries and a CMake package NAME (find_package(NAME)
# gives NAME::target): the exported targets, NAME-Config.cmake from the
# template and a version file. Headers are installed by the caller. Installed
# libraries find their sibling libraries (ControlHost) beside themselves.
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
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT ${name}Targets NAMESPACE ${name}:: DESTINATION ${destination})
  configure_package_config_file(${ARG_CONFIG} ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    INSTALL_DESTINATION ${destination})
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake ${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    DESTINATION ${destination})
endfunction()
