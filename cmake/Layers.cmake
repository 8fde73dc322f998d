# A folder is a library. These functions build one from the sources of the calling folder and its FOLDERS.
# A library links only what it USES, so a call that goes up, or to Qt from a layer without it, does not link.

function(quorvel_collect_sources result)
  set(patterns "")
  foreach(folder IN ITEMS . ${ARGN})
    list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes a target whose precompiled HEADERS other targets reuse: parsing Qt is most of a window's compile time.
function(quorvel_add_precompiled_headers name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# quorvel_add_layer(<name> [QT] [FOLDERS <sub-folder>...] [USES <library>...])
function(quorvel_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "FOLDERS;USES")
  quorvel_collect_sources(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
  if(arg_QT)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # moc looks for new headers only when a CMake file of this folder has changed, so one of them lists the sources.
    file(CONFIGURE OUTPUT sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/sources.cmake)
    target_precompile_headers(${name} REUSE_FROM quorvel_qt_headers)
  elseif(QUORVEL_SANITIZE)
    # The long random and fault-injection runs spend their time in these layers.
    target_compile_options(${name} PRIVATE -O1)
  endif()
endfunction()

# quorvel_add_program(<name> <library>...): the calling folder's main.cpp, built into bin/.
function(quorvel_add_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# quorvel_add_tests(<name> [QT] [FOLDERS <sub-folder>...] [USES <library>...])
# Each test carries the name of its top folder under tests/ as its label.
function(quorvel_add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "FOLDERS;USES")
  quorvel_collect_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources})
  if(arg_QT)
    target_link_libraries(${name} PRIVATE ${arg_USES} quorvel_widget_test_support)
    target_precompile_headers(${name} REUSE_FROM quorvel_qt_test_headers)
  else()
    target_link_libraries(${name} PRIVATE ${arg_USES} quorvel_test_support GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM quorvel_test_headers)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" label ${folder})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${label})
endfunction()

# Runs the tests of `target` that match `filter` once more, as `screen`.TEST, on the offscreen screen that
# tests/support/widgets/screens/`screen`.json describes.
function(quorvel_add_screen_variant target screen filter)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" label ${folder})
  set(config ${PROJECT_SOURCE_DIR}/tests/support/widgets/screens/${screen}.json)
  gtest_discover_tests(${target} TEST_PREFIX ${screen}. TEST_FILTER ${filter} DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${label} ENVIRONMENT QT_QPA_PLATFORM=offscreen:configfile=${config})
endfunction()
