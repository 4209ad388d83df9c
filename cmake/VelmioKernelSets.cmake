# The instruction sets the vector kernels come in besides the portable one, one line each:
# the set's file suffix and the options its files are compiled with. A family of kernels has
# one file per set, named <Family><Suffix>.cpp (BoxKernelsAvx2.cpp, ...); velmio_library
# compiles the files of the sets listed here with their options and with
# VELMIO_KERNEL_SET_ENABLED, so that they define their tables. The files of a set not listed
# (another processor, or VELMIO_PORTABLE_KERNELS) compile to a null table. Which of the
# listed sets a processor runs, and their names, are foundation/pixels/KernelSets.h's.
option(VELMIO_PORTABLE_KERNELS "Build the portable kernels alone, without the vector sets" OFF)

set(VELMIO_KERNEL_SETS "")
macro(velmio_kernel_set suffix options)
  list(APPEND VELMIO_KERNEL_SETS ${suffix})
  set(VELMIO_KERNEL_SET_OPTIONS_${suffix} "${options}")
endmacro()

if(NOT VELMIO_PORTABLE_KERNELS AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
  # GCC's generic tuning splits unaligned 32-byte loads and stores into halves, which here
  # went through the stack and stalled on store forwarding: every processor with AVX2 loads
  # them whole (clang never splits them and has no such options). The AVX2 files are also
  # built for BMI1 and BMI2 (the JPEG scan's variable shifts and bit counts). AVX-512 F
  # brings fused multiply-add, which would round differently from the other sets: the
  # compiler must not contract a product and a sum into one. The AVX-512 set builds on the
  # AVX2 set's files (its JPEG set shares their block kernels).
  set(_avx2 "-mavx2;-mbmi;-mbmi2;$<$<CXX_COMPILER_ID:GNU>:-mno-avx256-split-unaligned-load;-mno-avx256-split-unaligned-store>")
  velmio_kernel_set(Sse2 "")
  velmio_kernel_set(Avx2 "${_avx2}")
  velmio_kernel_set(Avx512 "${_avx2};-mavx512f;-mavx512bw;-mavx512dq;-mavx512vl;-ffp-contract=off")
endif()

# velmio_kernel_set_sources(<sources...>)
# Gives the files of the listed sets among the sources (of a target in the current folder)
# their sets' options. They skip the precompiled header, which is built without them.
function(velmio_kernel_set_sources)
  foreach(src ${ARGN})
    foreach(suffix ${VELMIO_KERNEL_SETS})
      if(src MATCHES "${suffix}\\.cpp$")
        set_source_files_properties(${src} PROPERTIES
          COMPILE_OPTIONS "${VELMIO_KERNEL_SET_OPTIONS_${suffix}}"
          COMPILE_DEFINITIONS VELMIO_KERNEL_SET_ENABLED=1
          SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
