# The programs of the build tree read Tocvert.ini beside them first: the samples' file is put
# into the programs' folder, so that Tocvert, Tocscan and tocbatch started from build/bin find
# the usual document kinds without a step by hand. It is copied again only when the samples'
# file changes (or the copy is gone); what Tocvert writes there at exit stays until then.
set(TOC_BUILD_TREE_SETTINGS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Tocvert.ini)
add_custom_command(OUTPUT ${TOC_BUILD_TREE_SETTINGS}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/samples/Tocvert.ini
            ${TOC_BUILD_TREE_SETTINGS}
    DEPENDS ${CMAKE_SOURCE_DIR}/samples/Tocvert.ini VERBATIM)
add_custom_target(build_tree_settings ALL DEPENDS ${TOC_BUILD_TREE_SETTINGS})

# `programs`: the three programs and their settings, what the main job on the samples needs
# (tests and benchmarks are built by the test command and in bench/).
add_custom_target(programs)
foreach(program IN ITEMS tocbatch tocvert tocscan)
    if(TARGET ${program})
        add_dependencies(${program} build_tree_settings)
        add_dependencies(programs ${program})
    endif()
endforeach()
