# Man pages are installed compressed, as Debian keeps them (gzip -9n: no name, no time, so
# that the same page gives the same bytes). A program has an English page (NAME.1, in man1)
# and a Russian one (NAME.ru.1, in ru/man1): `man NAME` answers in either locale.
function(toc_install_man_page source section)
    get_filename_component(file ${source} NAME)
    string(REGEX MATCH "^([^.]+)\\.([a-z][a-z])\\.${section}$" localized ${file})
    if(localized)
        set(language ${CMAKE_MATCH_2})
        set(name ${CMAKE_MATCH_1}.${section})
        set(folder ${CMAKE_INSTALL_MANDIR}/${language}/man${section})
    else()
        set(language C)
        set(name ${file})
        set(folder ${CMAKE_INSTALL_MANDIR}/man${section})
    endif()
    set(compressed ${CMAKE_BINARY_DIR}/man/${language}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man/${language}
        COMMAND gzip -9n -c ${source} > ${compressed}
        DEPENDS ${source} VERBATIM)
    add_custom_target(man_${language}_${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${folder})
endfunction()

# The English page and the Russian one of a program.
function(toc_install_man_pages folder program)
    toc_install_man_page(${folder}/${program}.1 1)
    toc_install_man_page(${folder}/${program}.ru.1 1)
endfunction()
