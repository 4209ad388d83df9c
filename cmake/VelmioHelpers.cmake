# velmio_library(<name> [SOURCES <files...>] DEPS <targets...>)
# One static library per folder; every .cpp under the folder is part of it unless SOURCES
# names them. Files of a vector kernel set get the set's options (VelmioKernelSets.cmake). Headers are included project-rooted ("foundation/base/Thread.h"), but a
# library's include root holds only its own folder: build/include/<name>/<folder> is a link
# to the sources. A target therefore sees the headers of itself and of the libraries it links,
# nothing above them: an upward include fails to compile. With FLAT, the root exposes only
# the headers directly in the folder, not its subfolders (libraries of their own).
function(velmio_library name)
  cmake_parse_arguments(ARG "FLAT" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  velmio_kernel_set_sources(${ARG_SOURCES})
  if(ARG_FLAT)
    velmio_include_headers(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    velmio_include_root(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(VELMIO_TSAN)
    target_compile_options(${name} PRIVATE -O2)
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMIO_LIBRARIES ${name})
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

# velmio_include_headers(<target> <PUBLIC|PRIVATE> <folder>)
# Like velmio_include_root, but the root holds a link to each header directly in <folder>
# (a folder of links, not a link to the folder), so its subfolders stay out of sight.
function(velmio_include_headers target scope folder)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  if(IS_SYMLINK ${root}/${rel})
    # A build folder from before: the link to the whole folder goes (the sources stay).
    file(REMOVE ${root}/${rel})
  endif()
  file(MAKE_DIRECTORY ${root}/${rel})
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  foreach(header ${headers})
    get_filename_component(leaf ${header} NAME)
    if(NOT EXISTS ${root}/${rel}/${leaf})
      file(CREATE_LINK ${header} ${root}/${rel}/${leaf} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# velmio_test(<area> LIBS <targets...> [SOURCES <files...>] [LABELS <extra labels>] [EACH_CASE])
# One GoogleTest program per folder of tests, every .cpp in it by default, linked with the
# shared test helpers (testsupport). Each test suite is one ctest entry named after it and
# labelled with the area (cmake/VelmioTestSuites.cmake); with EACH_CASE each test case is its
# own entry instead, for programs whose cases are long and mostly wait (end to end), so that
# ctest runs them side by side.
function(velmio_test area)
  cmake_parse_arguments(ARG "EACH_CASE" "" "LIBS;SOURCES;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(target ${area}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} testsupport GTest::gtest_main GTest::gmock Threads::Threads)
  if(VELMIO_FAST_BUILD)
    # Test files share the test framework's templates and their fixtures' inline code: a
    # unity build compiles those once per batch instead of once per file. Names at file
    # scope (anonymous namespaces included) must therefore differ between the files of one
    # test program. GCC's subobject-linkage warning is meant for headers and fires on every
    # fixture in an anonymous namespace once the file is included into a batch.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # Xlib's headers define macros (None, Status, KeyPress, ...) that break the Qt code of
    # the next file in a batch: files that include them are compiled alone.
    foreach(src ${ARG_SOURCES})
      file(READ ${src} text)
      if(text MATCHES "#include [<\"](X11/Xlib|X11/Xutil|X11/extensions/|platform/x11/|tests/support/X11)")
        set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  if(ARG_EACH_CASE)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${area} TIMEOUT 300)
  else()
    # A suite's entry runs its cases one after the other: its time-out is a guard against a
    # hang, not a measure of one case.
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT
      "include([==[${PROJECT_SOURCE_DIR}/cmake/VelmioTestSuites.cmake]==])\nvelmio_add_test_suites([==[$<TARGET_FILE:${target}>]==] 900 ${area})\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  endif()
  # Extra labels go on the folder: a list in PROPERTIES would be flattened by the
  # discovery script into stray property names.
  if(ARG_LABELS)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${ARG_LABELS})
  endif()
endfunction()

# velmio_precompile_headers()
# Called once at the end of the configuration, when every target exists. With
# VELMIO_FAST_BUILD, each library of ten or more files precompiles the standard and Qt headers
# the code base includes most, the Qt part chosen by the Qt modules the library reaches
# through its links. Small libraries would spend more on the precompiled header than they save.
function(_velmio_reached_targets target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    # Qt's imported targets are seen only in the folders that looked for them: their names
    # count even where they are not targets here.
    list(APPEND seen ${t})
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
      if(links)
        list(APPEND todo ${links})
      endif()
    endif()
    get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND todo ${links})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(velmio_precompile_headers)
  if(NOT VELMIO_FAST_BUILD)
    return()
  endif()
  set(std_headers <algorithm> <atomic> <cstdint> <cstring> <functional> <map> <memory> <mutex> <string>
      <vector>)
  set(core_headers <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QPointer>
      <QString> <QStringList>)
  set(gui_headers <QColor> <QGuiApplication> <QImage> <QPainter> <QPixmap> <QRect>)
  set(widget_headers <QDialog> <QEvent> <QFrame> <QLabel> <QMouseEvent> <QPushButton> <QTimer> <QWidget>)
  get_property(libraries GLOBAL PROPERTY VELMIO_LIBRARIES)
  foreach(lib ${libraries})
    get_target_property(sources ${lib} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS 10)
      continue()
    endif()
    _velmio_reached_targets(${lib} reached)
    set(headers ${std_headers})
    set(kind std)
    if(Qt6::Core IN_LIST reached)
      list(APPEND headers ${core_headers})
      set(kind core)
    endif()
    if(Qt6::Gui IN_LIST reached OR Qt6::Widgets IN_LIST reached)
      list(APPEND headers ${gui_headers})
      set(kind gui)
    endif()
    if(Qt6::Widgets IN_LIST reached)
      list(APPEND headers ${widget_headers})
      set(kind widgets)
    endif()
    # One precompiled header per kind: the libraries of a kind share the compiler flags, and
    # the definitions that differ between them do not occur in these headers.
    if(DEFINED pch_owner_${kind})
      target_precompile_headers(${lib} REUSE_FROM ${pch_owner_${kind}})
    else()
      target_precompile_headers(${lib} PRIVATE ${headers})
      set(pch_owner_${kind} ${lib})
    endif()
    # A file compiled with options of its own (an instruction set, say) cannot use the
    # header precompiled without them.
    foreach(src ${sources})
      get_source_file_property(options ${src} TARGET_DIRECTORY ${lib} COMPILE_OPTIONS)
      if(options)
        set_source_files_properties(${src} TARGET_DIRECTORY ${lib} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
