# Fails when a program names one of the libraries that only the layer's modules may load
# (cmake -DPROGRAMS="a;b" -P check_program_libraries.cmake): linked by the program itself, such
# a library would be loaded at every start again.
set(module_only Qt6Multimedia Qt6Network Qt6PrintSupport Qt6Charts fluidsynth)
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND readelf -d ${program} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot read ${program}")
  endif()
  foreach(library IN LISTS module_only)
    if(dynamic MATCHES "NEEDED[^\n]*lib${library}\\.so")
      message(FATAL_ERROR "${program} is linked with lib${library}")
    endif()
  endforeach()
endforeach()
