# What a desktop program installs besides itself: its desktop entry and AppStream metainfo
# (named after its application id), its SVG icon, its man page and its help page.
function(toc_install_desktop_program program app_id resources icon)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${resources}/${app_id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${resources}/${app_id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${app_id}.svg)
    toc_install_man_pages(${resources} ${program})
    # The program shows its help from its resources; the same page is kept for reading
    # outside it.
    install(FILES ${resources}/help/index.html DESTINATION ${CMAKE_INSTALL_DOCDIR}
            RENAME ${program}.html)
endfunction()
