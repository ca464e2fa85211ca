# Helpers that give every library, program and test suite the same shape.

set(ZOVA_WARNINGS -Wall -Wextra -Werror -Wnon-virtual-dtor -Woverloaded-virtual
  # g++ 12's optimiser reports these inside the standard library's own string and optional
  # code (known compiler false positives at -O2/-O3); they stay on in Debug builds.
  $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds>)

function(zova_apply_options target)
  target_compile_options(${target} PRIVATE ${ZOVA_WARNINGS})
  target_compile_features(${target} PUBLIC cxx_std_23)
  # The sanitized build leaves out UBSan's null and alignment checks: AddressSanitizer already
  # reports a null access with its stack, x86 reads misaligned data, and their per-access records
  # are two thirds of every instrumented object (not folded across translation units), which ran
  # the build out of disk. Its programs are not position-independent, which spares each one a
  # dynamic relocation per instrumented record (a third of its size).
  if(ZOVA_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-sanitize=null,alignment
      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined -no-pie)
  endif()
endfunction()

# add_subdirectory for every direct or nested folder of `root` that has a CMakeLists.txt,
# stopping at the first level that has one.
function(zova_add_subdirectories root)
  set(base "${CMAKE_CURRENT_SOURCE_DIR}/${root}")
  if(NOT IS_DIRECTORY "${base}")
    return()
  endif()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS LIST_DIRECTORIES false "${base}/*/CMakeLists.txt")
  list(SORT lists)
  set(taken "")
  foreach(list_file IN LISTS lists)
    get_filename_component(dir "${list_file}" DIRECTORY)
    set(nested FALSE)
    foreach(parent IN LISTS taken)
      string(FIND "${dir}/" "${parent}/" pos)
      if(pos EQUAL 0)
        set(nested TRUE)
      endif()
    endforeach()
    if(NOT nested AND NOT dir STREQUAL "${CMAKE_CURRENT_SOURCE_DIR}/tests/support")
      list(APPEND taken "${dir}")
      add_subdirectory("${dir}")
    endif()
  endforeach()
endfunction()

# zova_library(NAME name [ALIAS ns::name] [INCLUDE_ROOT dir] [SOURCE_DIRS dirs...]
#              [DEPS public-deps...] [PRIVATE_DEPS private-deps...] [OWN_DELIVERABLE])
# Sources are every .cpp under SOURCE_DIRS (default: src). Headers live under
# INCLUDE_ROOT (default: include), which becomes the public include directory.
# OWN_DELIVERABLE: a library of Sources/ that belongs to another deliverable than the app (the
# widget extension), which the composition root therefore does not link.
function(zova_library)
  cmake_parse_arguments(ARG "OWN_DELIVERABLE" "NAME;ALIAS;INCLUDE_ROOT" "SOURCE_DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCE_DIRS)
    set(ARG_SOURCE_DIRS src)
  endif()
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT include)
  endif()
  if(NOT IS_ABSOLUTE "${ARG_INCLUDE_ROOT}")
    set(ARG_INCLUDE_ROOT "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_INCLUDE_ROOT}")
  endif()
  set(srcs "")
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND srcs ${found})
  endforeach()
  if(srcs)
    add_library(${ARG_NAME} STATIC ${srcs})
    target_include_directories(${ARG_NAME} PUBLIC "${ARG_INCLUDE_ROOT}")
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    zova_apply_options(${ARG_NAME})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${ARG_INCLUDE_ROOT}")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    target_compile_features(${ARG_NAME} INTERFACE cxx_std_23)
  endif()
  if(ARG_ALIAS)
    add_library(${ARG_ALIAS} ALIAS ${ARG_NAME})
  endif()
  # The system's own libraries (Sources/), which the composition root links all of.
  if(ARG_INCLUDE_ROOT STREQUAL "${PROJECT_SOURCE_DIR}/Sources" AND NOT ARG_OWN_DELIVERABLE)
    set_property(GLOBAL APPEND PROPERTY ZOVA_SYSTEM_LIBRARIES ${ARG_NAME})
  endif()
endfunction()

# Links `target` (the composition root) with every library of Sources/ but itself. Deferred to
# the end of the configure step, when every folder has defined its library, so that a new
# service needs no edit outside its own folder to be linked into the app.
function(zova_link_system_libraries target)
  get_property(libraries GLOBAL PROPERTY ZOVA_SYSTEM_LIBRARIES)
  list(REMOVE_ITEM libraries ${target})
  target_link_libraries(${target} PUBLIC ${libraries})
endfunction()

# zova_test(NAME name [DEPS libs...] [SOURCE_DIRS dirs...] [ENVIRONMENT VAR=value...])
# One test program from every .cpp in the folder (and SOURCE_DIRS); each test case is
# its own CTest test, so `ctest -j` runs them in parallel, each in a fresh data root.
# ENVIRONMENT: variables every test case runs with (another bundle as ZOVA_RESOURCES …).
function(zova_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "DEPS;SOURCE_DIRS;ENVIRONMENT" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND srcs ${found})
  endforeach()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${ARG_NAME} ${srcs})
  target_link_libraries(${ARG_NAME} PRIVATE zova_test_support ${ARG_DEPS})
  zova_apply_options(${ARG_NAME})
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${ARG_ENVIRONMENT}"
    TEST_PREFIX "${ARG_NAME}.")
endfunction()

# zova_benchmark(NAME name [DEPS libs...]): a Google Benchmark program from the folder's .cpp files.
function(zova_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${ARG_NAME} ${srcs})
  target_link_libraries(${ARG_NAME} PRIVATE benchmark::benchmark ${ARG_DEPS})
  zova_apply_options(${ARG_NAME})
endfunction()
