# GoogleTest and the functions that declare tests.

# Built from source, because Debian has no Windows build of it and the sanitizers should see it.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF)
add_subdirectory("${GOOGLETEST_SOURCE_DIR}" googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(library gtest gmock gmock_main)
  target_compile_options(${library} PRIVATE -O0 -w)
endforeach()

if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME wine_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start)
  add_test(NAME wine_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
endif()

# voxmod_add_test(name sources...)
# Builds the GoogleTest program `name` and has ctest run it. A further call with the same name adds
# sources to the program.
function(voxmod_add_test name)
  if(NOT TARGET ${name})
    add_executable(${name})
    target_link_libraries(${name} PRIVATE voxmod_test_support GTest::gmock_main)
    # Optimising the tests themselves takes far longer than running them.
    target_compile_options(${name} PRIVATE -O0)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
  target_sources(${name} PRIVATE ${ARGN})
endfunction()
