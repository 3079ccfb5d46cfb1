add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# Settings records are filled with designated initialisers that leave most members at their defaults.
add_compile_options(-Wno-missing-field-initializers)

# g++ 12 reports a false overlap inside std::string's operator+ when optimising.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(MOODSHOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)

  add_library(sanitizer_hooks OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerHooks.cpp)
  link_libraries($<TARGET_OBJECTS:sanitizer_hooks>)
endif()
