# cmake -DFOLDERS="a;b" -P CheckNoQt.cmake
# Fails when a C++ file below one of the folders includes a Qt header, so that
# the plain-C++ libraries stay free of Qt.
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(lines)
      list(APPEND offenders "${file}: ${lines}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "Qt headers included where the code must stay plain C++:\n${report}")
endif()
message(STATUS "no Qt header in ${FOLDERS}")
