# Shared compile settings for every Staffora target.
add_library(staffora_options INTERFACE)
target_compile_options(staffora_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion)
if(STAFFORA_WERROR)
  target_compile_options(staffora_options INTERFACE -Werror)
endif()
if(STAFFORA_SANITIZE)
  target_compile_options(staffora_options INTERFACE -fsanitize=address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(staffora_options INTERFACE -fsanitize=address,undefined)
endif()

# staffora_core_target(name sources...): a plain C++ library that must not see Qt.
function(staffora_core_target name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC staffora_options)
endfunction()

# staffora_qt_target(name sources...): a library of windows or platform code over Qt.
function(staffora_qt_target name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC staffora_options)
endfunction()

# staffora_test(name [QT] sources... LIBS libs...): one test executable, every case listed in
# CTest. With QT, main() starts a headless QApplication for tests of windows.
function(staffora_test name)
  cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  # Where tests find the source tree and the staged program folder.
  target_compile_definitions(${name} PRIVATE STAFFORA_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    STAFFORA_TEST_STAGE_DIR="${STAFFORA_STAGE_DIR}")
  if(ARG_QT)
    set(test_main staffora_qt_test_main)
  else()
    set(test_main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} staffora_test_support ${test_main} GTest::gtest
    staffora_options)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
