# kx_engine_library(<name> [EXTERNAL ...]): a static library of every .cpp in the calling folder
# (an interface library when it has headers only), linking the engine libraries of its row in
# cmake/layers.txt and the EXTERNAL packages.
function(kx_engine_library name)
  cmake_parse_arguments(ARG "" "" "EXTERNAL" ${ARGN})
  if(NOT KX_FOLDER_${name} OR NOT "${CMAKE_SOURCE_DIR}/${KX_FOLDER_${name}}" STREQUAL "${CMAKE_CURRENT_SOURCE_DIR}")
    message(FATAL_ERROR "${name} in ${CMAKE_CURRENT_SOURCE_DIR} has no row of its own in cmake/layers.txt")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # Headers only: nothing to compile, the users take the headers and the links.
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${KX_DEPS_${name}} ${ARG_EXTERNAL})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${KX_DEPS_${name}} ${ARG_EXTERNAL})
endfunction()

# kx_test_folder(LIBS ... [STANDALONE]): one test program per *_test.cpp (plain), *_guitest.cpp
# (label gui, offscreen platform) and *_gltest.cpp (label gl, under xvfb-run) of the calling folder.
# STANDALONE programs link only LIBS and GoogleTest, not the shared test support (which pulls in
# the whole engine), so they also show that LIBS link on their own.
function(kx_test_folder)
  cmake_parse_arguments(ARG "STANDALONE" "" "LIBS" ${ARGN})
  set(support_lib kxtestsupport)
  if(ARG_STANDALONE)
    set(support_lib "")
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*_guitest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_gltest.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  foreach(file ${files})
    get_filename_component(base ${file} NAME_WE)
    set(target ${prefix}_${base})
    add_executable(${target} ${file} ${support})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} ${support_lib} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${target} PRIVATE
      KX_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
      KX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(base MATCHES "_gltest$")
      find_program(XVFB_RUN xvfb-run)
      if(XVFB_RUN)
        add_test(NAME ${target} COMMAND ${XVFB_RUN} -a $<TARGET_FILE:${target}>)
        # On the X server, whatever platform the calling environment names (headless CI often
        # sets offscreen, whose contexts stop at OpenGL 2.0 here).
        set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb")
      else()
        add_test(NAME ${target} COMMAND ${target})
      endif()
      # xvfb-run -a picks a free display by its lock files; two starting at once can pick the same.
      set_tests_properties(${target} PROPERTIES LABELS gl RESOURCE_LOCK xvfb)
      # Mesa's software renderer draws on the calling thread: no renderer threads are left
      # for the leak checker to stop at exit, which it has failed to do under load.
      set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT "LP_NUM_THREADS=0")
    elseif(base MATCHES "_guitest$")
      add_test(NAME ${target} COMMAND ${target})
      set_tests_properties(${target} PROPERTIES LABELS gui ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    else()
      add_test(NAME ${target} COMMAND ${target})
      set_tests_properties(${target} PROPERTIES LABELS unit)
    endif()
    set_property(TEST ${target} APPEND PROPERTY ENVIRONMENT
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0" "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
      "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
    set_tests_properties(${target} PROPERTIES TIMEOUT 600)
  endforeach()
endfunction()

# kx_fuzz_target(<name> LIBS ...): tests/fuzz/fuzz_<name>.cpp, run for a bounded time over
# tests/fuzz/corpus/<name>; new inputs go to the build tree, never into the sources.
function(kx_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(target fuzz_${name})
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${name}.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
  if(NOT DEFINED KX_FUZZ_SECONDS)
    set(KX_FUZZ_SECONDS 25)
  endif()
  add_test(NAME ${target}
    COMMAND sh -c "mkdir -p '${work}' && exec '$<TARGET_FILE:${target}>' -max_total_time=${KX_FUZZ_SECONDS} -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 '${work}' '${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}'")
  set_tests_properties(${target} PROPERTIES LABELS fuzz TIMEOUT 300
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
