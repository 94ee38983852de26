# Shared build helpers.

# pelagrin_library(<name> [GUI] SOURCES ... [DEPS ...])
# A static library for one folder; GUI libraries link Qt 6 Widgets.
function(pelagrin_library name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A folder with headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
endfunction()

# pelagrin_test(<name> SOURCES ... [DEPS ...])
# A GoogleTest executable whose cases are registered with CTest one by one.
# Tests run headless on Qt's offscreen platform; leak checking stays on (the known leaks of the
# system font library are suppressed by the platform layer).
function(pelagrin_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A test folder whose first test file has not been written yet.
    return()
  endif()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE PELAGRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# pelagrin_copy_program_folder(<target>)
# On every build of the program <target>, copies the program folder's content (program/: start
# picture, help text, picture folders, list files) and the resource pictures (resources/bitmaps/,
# as "bitmaps") next to its executable, where the program looks for them; an edit of those files
# reaches the build even when the program itself is not linked again.
function(pelagrin_copy_program_folder target)
  add_custom_target(${target}_program_folder
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/program $<TARGET_FILE_DIR:${target}>
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources/bitmaps
            $<TARGET_FILE_DIR:${target}>/bitmaps
    VERBATIM)
  add_dependencies(${target} ${target}_program_folder)
endfunction()
