# Warnings and sanitizers shared by every target of the project.
add_compile_options(-Wall -Wextra)
# g++ 12 reports a false -Wrestrict inside libstdc++'s std::string assignment
# when optimising (GCC bug 105329); it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# Libraries export only what their headers mark public.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(PAVORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # The standard library checks container indices as well: an index past a
  # vector's size but inside its capacity is no error to AddressSanitizer.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
