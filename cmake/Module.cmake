# One folder of src/ is one static library and one namespace. Its sources are every .cpp beneath it.
set(PENTACADE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wconversion
    -Wformat=2 -Wimplicit-fallthrough -Werror
    # g++ 12 at -O3 warns of overlapping copies inside std::string where there are none; clang has no such
    # warning and refuses the option, which would stop the fuzzers' build.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

function(pentacade_options target)
  target_compile_options(${target} PRIVATE ${PENTACADE_WARNINGS})
  # Rules compare 32-bit floats exactly; keep the compiler from reassociating them.
  target_compile_options(${target} PRIVATE -fno-fast-math -ffp-contract=off)
  if(PENTACADE_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

function(pentacade_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  pentacade_options(${name})
endfunction()
