# Run by CPack on its staging folder before the package is made: strips the programs as
# Debian's dh_strip does, also of the compilers' .comment and .note sections.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_TOC_STRIP} --remove-section=.comment --remove-section=.note
                            ${program}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "strip ${program} failed")
    endif()
endforeach()
