# test_install.cmake - installs the build tree into a fresh prefix and builds
# the C program consumer.c against the installed tree twice, with
# find_package(Tulvo) and with pkg-config; each program must run an example.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DC_COMPILER=... -P test_install.cmake
foreach(v BUILD_DIR SOURCE_DIR WORK_DIR C_COMPILER)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} not given")
  endif()
endforeach()

function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
run_checked(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")

foreach(f include/tulvo.h lib/libtulvo.so lib/libtulvo.so.0 lib/pkgconfig/tulvo.pc lib/cmake/Tulvo/TulvoConfig.cmake
          lib/cmake/Tulvo/TulvoConfigVersion.cmake bin/tulvo)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# A run directory holding an example deck and the two files a caller writes.
function(prepare_run dir)
  file(MAKE_DIRECTORY "${dir}")
  configure_file("${SOURCE_DIR}/examples/pipe_pile_soft_clay_us.dat" "${dir}/pile.dat" COPYONLY)
  file(WRITE "${dir}/NAMES.DAT" "pile.dat\npile.lp9o\npile.lp9p\npile.lp9r\nuser\ncompany\n")
  file(WRITE "${dir}/M_vs_EI_report_names.txt" "")
endfunction()

function(check_run program dir)
  run_checked("${program}" "${dir}")
  if(NOT last_output STREQUAL "0 0 99\n")
    message(FATAL_ERROR "${program}: run codes ${last_output}")
  endif()
  file(STRINGS "${dir}/pile.lp9p" summary REGEX "Line 13:")
  list(LENGTH summary n)
  if(NOT n EQUAL 2)
    message(FATAL_ERROR "${program}: the plot file holds ${n} summary records, not 2")
  endif()
endfunction()

# With find_package(Tulvo).
run_checked(${CMAKE_COMMAND} -S "${SOURCE_DIR}/tests/install" -B "${WORK_DIR}/consumer" -G Ninja
            "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_C_COMPILER=${C_COMPILER}")
run_checked(${CMAKE_COMMAND} --build "${WORK_DIR}/consumer")
prepare_run("${WORK_DIR}/run_cmake")
check_run("${WORK_DIR}/consumer/consumer" "${WORK_DIR}/run_cmake")

# With pkg-config.
set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
run_checked(pkg-config --cflags tulvo)
string(STRIP "${last_output}" cflags)
run_checked(pkg-config --libs tulvo)
string(STRIP "${last_output}" libs)
separate_arguments(cflags UNIX_COMMAND "${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")
run_checked("${C_COMPILER}" ${cflags} "${SOURCE_DIR}/tests/install/consumer.c" -o "${WORK_DIR}/consumer_pc" ${libs}
            "-Wl,-rpath,${prefix}/lib")
prepare_run("${WORK_DIR}/run_pkgconfig")
check_run("${WORK_DIR}/consumer_pc" "${WORK_DIR}/run_pkgconfig")
message(STATUS "installed tree: find_package and pkg-config programs ran the example")
