# zorvane_library(name DIR) : a static library of every .cpp in DIR but main.cpp.
function(zorvane_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${dir}")
  zorvane_warnings(${name})
endfunction()

# zorvane_program(target OUTPUT_NAME main.cpp LIBS...) : a program laid into the run directory.
function(zorvane_program target output_name main)
  add_executable(${target} WIN32 ${main})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${output_name}"
    RUNTIME_OUTPUT_DIRECTORY "${RUN_DIR}")
  target_link_libraries(${target} PRIVATE ${ARGN})
  zorvane_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY ZORVANE_PROGRAMS ${target})
endfunction()
