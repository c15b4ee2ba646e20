# copy_beside_exe(<target> <file>...): keeps copies of the files in the
# folder of the target's executable (sounds, help pages, anything the program
# opens from its own folder). A changed source file is copied again on the
# next build even when the executable itself is up to date.
function(copy_beside_exe target)
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${target} BINARY_DIR)
  endif()
  foreach(file ${ARGN})
    get_filename_component(source ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    set(copy ${dir}/${name})
    string(MAKE_C_IDENTIFIER "copy_${target}_${name}" step)
    # One rule per copied file: a second target in the same folder that ships
    # the same file depends on the first rule instead of adding another.
    get_property(owner GLOBAL PROPERTY "COPY_BESIDE_EXE:${copy}")
    if(NOT owner)
      add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
        DEPENDS ${source}
        COMMENT "Copying ${name} beside ${target}")
      add_custom_target(${step} DEPENDS ${copy})
      set_property(GLOBAL PROPERTY "COPY_BESIDE_EXE:${copy}" ${step})
      set(owner ${step})
    endif()
    add_dependencies(${target} ${owner})
  endforeach()
endfunction()
