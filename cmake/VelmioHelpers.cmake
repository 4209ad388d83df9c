# velmio_library(<name> [SOURCES <files...>] DEPS <targets...>)
# One static library per folder; every .cpp under the folder is part of it unless SOURCES
# names them. Headers are included project-rooted ("foundation/base/Thread.h"), but a
# library's include root holds only its own folder: build/include/<name>/<folder> is a link
# to the sources. A target therefore sees the headers of itself and of the libraries it links,
# nothing above them: an upward include fails to compile.
function(velmio_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  velmio_include_root(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# velmio_include_root(<target> <PUBLIC|PRIVATE> <folder>)
# Gives the target an include root that exposes <folder> under its project-relative path.
function(velmio_include_root target scope folder)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${rel})
    file(CREATE_LINK ${folder} ${root}/${rel} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# velmio_test(<area> LIBS <targets...> [SOURCES <files...>] [LABELS <extra labels>])
# One GoogleTest program per folder of tests, every .cpp in it by default, linked with the
# shared test helpers (testsupport). Each test case is its own ctest entry, labelled with
# the area.
function(velmio_test area)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(target ${area}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} testsupport GTest::gtest_main GTest::gmock Threads::Threads)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${area} TIMEOUT 300)
  # Extra labels go on the folder: a list in PROPERTIES would be flattened by the
  # discovery script into stray property names.
  if(ARG_LABELS)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${ARG_LABELS})
  endif()
endfunction()
