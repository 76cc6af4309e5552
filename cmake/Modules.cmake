# One static library per engine concern, so that a broken file in one concern
# does not stop the others from building while they are worked on.
#
#   tapstage_module(NAME DIRS dir... DEPS target... [INCLUDES dir...])
# builds every .cpp below the listed folders (relative to the caller) into
# library NAME; a module without sources yet becomes an INTERFACE library.
function(tapstage_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;INCLUDES" ${ARGN})
  set(sources)
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${M_INCLUDES})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${M_INCLUDES})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder: tests/<area>/<concern>/*.cpp
#   tapstage_test_folder(NAME DIR dir LABEL label DEPS target...)
function(tapstage_test_folder name)
  cmake_parse_arguments(T "" "DIR;LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest_main GTest::gmock)
  # Where tests find the game executable, for the ones that run it as a player would.
  target_compile_definitions(${name} PRIVATE TAPSTAGE_EXE="${PROJECT_BINARY_DIR}/tapstage")
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${T_LABEL}
    ENVIRONMENT "TAPSTAGE_ASSETS=${PROJECT_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()

function(target_link_libraries_if_exists target)
  if(TARGET ${target})
    target_link_libraries(${target} PRIVATE ${ARGN})
  endif()
endfunction()
