# Shared build helpers.

# Precompiled headers (with PELAGRIN_FAST_CLEAN_BUILD). The platform layer, the only library whose
# files use Qt, precompiles the Qt headers it uses most, and the test programs GoogleTest and the
# Qt headers the tests use, each with the standard headers used most. The test programs share one
# header build (pelagrin_test_pch) where their compile flags match it. The other libraries have
# none: as unity builds they read the standard headers once per eight files, and a header build
# of their own costs what it saves.
set(PELAGRIN_STD_PCH <algorithm> <array> <charconv> <cmath> <cstdint> <deque> <functional> <map>
    <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector>)
set(PELAGRIN_QT_PCH <QString> <QStringList> <QImage> <QPainter> <QFile> <QFileInfo> <QDir> <QFont>
    <QWidget> <QApplication>)
set(PELAGRIN_TEST_PCH <gtest/gtest.h> <QImage> <QFile> <QDir> <QTemporaryDir> <QApplication>)

# pelagrin_library(<name> [GUI] [QT_HEADERS] SOURCES ... [DEPS ...])
# A static library for one folder; GUI libraries link Qt 6 Widgets; QT_HEADERS precompiles the
# Qt headers (for a library whose own files use Qt). With PELAGRIN_FAST_CLEAN_BUILD the library is
# a unity build: its files compiled eight at a time as one unit, so the standard headers are read,
# and the templates they share instantiated and emitted, once per unit rather than once per file.
# A file's file-local names must then not clash with those of the other files of its folder.
function(pelagrin_library name)
  cmake_parse_arguments(ARG "GUI;QT_HEADERS" "" "SOURCES;DEPS" ${ARGN})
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
  if(PELAGRIN_FAST_CLEAN_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  if(ARG_QT_HEADERS AND PELAGRIN_FAST_CLEAN_BUILD)
    target_precompile_headers(${name} PRIVATE ${PELAGRIN_STD_PCH} ${PELAGRIN_QT_PCH})
  endif()
endfunction()

# _pelagrin_links(<out> <target> <wanted>): whether <target> links <wanted>, directly or through
# the libraries it links.
function(_pelagrin_links out target wanted)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    _pelagrin_links(found ${link} ${wanted})
    if(found)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# pelagrin_test_build_settings(<target> <deps...>)
# With PELAGRIN_FAST_CLEAN_BUILD, the compile settings every test program shares: a unity build
# (the test files of a program compiled eight at a time as one unit, so GoogleTest and Qt are
# parsed once per unit) and the precompiled headers, reused from pelagrin_test_pch when the program links the platform layer
# (then its compile flags are those of the shared header build).
function(pelagrin_test_build_settings target)
  if(NOT PELAGRIN_FAST_CLEAN_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  set(uses_platform FALSE)
  foreach(dep IN LISTS ARGN)
    if(dep STREQUAL platform)
      set(uses_platform TRUE)
    else()
      _pelagrin_links(found ${dep} platform)
      if(found)
        set(uses_platform TRUE)
      endif()
    endif()
  endforeach()
  if(NOT uses_platform)
    target_precompile_headers(${target} PRIVATE ${PELAGRIN_STD_PCH} <gtest/gtest.h>)
    return()
  endif()
  if(NOT TARGET pelagrin_test_pch)
    find_package(GTest REQUIRED)
    add_library(pelagrin_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_pch.cpp)
    target_link_libraries(pelagrin_test_pch PRIVATE platform GTest::gtest)
    target_compile_definitions(pelagrin_test_pch PRIVATE PELAGRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_precompile_headers(pelagrin_test_pch PRIVATE ${PELAGRIN_STD_PCH} ${PELAGRIN_TEST_PCH})
  endif()
  target_precompile_headers(${target} REUSE_FROM pelagrin_test_pch)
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
  pelagrin_test_build_settings(${name} ${ARG_DEPS})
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
