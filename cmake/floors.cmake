# Makes the current folder a static library called NAME, included as "NAME/...".
#
# The include path is a folder that holds nothing but a link to this one. A floor therefore sees only the floors
# that it links, and an include that points upwards does not compile.
function(tarnwick_floor name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
endfunction()

# Makes the tests in tests/FOLDER one program, FOLDER-tests, linked with the given libraries.
function(tarnwick_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${folder}-tests ${sources})
  target_link_libraries(${folder}-tests PRIVATE support ${ARGN} GTest::gmock_main)
  if(folder IN_LIST TARNWICK_LONG_TESTS)
    gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  else()
    add_test(NAME ${folder} COMMAND ${folder}-tests --gtest_brief=1)
  endif()
endfunction()
