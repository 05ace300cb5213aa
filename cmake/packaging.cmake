# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh does it all,
# with the distribution's hardening flags). It holds exactly what the install() rules name;
# the libraries are linked statically, so the dependencies are the system's shared
# libraries, found by dpkg-shlibdeps, plus the Qt plugins the programs load at run time,
# which no linker sees.
set(TOC_PACKAGE_MAINTAINER "" CACHE STRING
    "The package's maintainer, \"Name <address>\" (scripts/package.sh takes git's user)")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tocvert)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tocvert")
set(CPACK_PACKAGE_CONTACT "${TOC_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "tables of contents of legal documents: converter, checker, command line")
# One line of the package's description a line here: dpkg shows them as they stand.
set(CPACK_PACKAGE_DESCRIPTION
"Tocvert converts the tables of contents of .rla documents (legal texts in
code page 866) to the new form, one TOC block in front of every heading, and
lets the editor review the result beside a panel of the TOC blocks. Tocscan
finds the documents that still need it; tocbatch converts, checks and
outlines whole archives from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, fonts-liberation, qt6-translations-l10n")

# The programs are stripped as Debian strips them, the compiler's notes included.
set(CPACK_STRIP_FILES OFF)
set(CPACK_TOC_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_package.cmake)

# The system-wide dictionaries are the administrator's to edit: a conffile, which dpkg keeps
# over upgrades (and on removal until the package is purged).
set(TOC_SYSTEM_SETTINGS ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/Tocvert/Tocvert.ini)
if(TOC_SYSTEM_SETTINGS MATCHES "^/etc/")
    file(WRITE ${CMAKE_BINARY_DIR}/debian/conffiles "${TOC_SYSTEM_SETTINGS}\n")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/conffiles)
endif()

# The package's copyright and changelog, where Debian keeps them (a native package: the
# changelog is changelog.gz). The changelog's date is the build's (SOURCE_DATE_EPOCH when set,
# for a reproducible package).
string(TIMESTAMP TOC_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog.in
               ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/debian/changelog.gz
    DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright
              ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The help pages, registered with the documentation browsers (the registration names the
# pages' places under /usr).
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/doc-base
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME tocvert)
endif()

# Our own MIME type for the .rla documents: the desktop entries name it, and nothing else.
install(FILES ${CMAKE_SOURCE_DIR}/resources/mime/org.tocvert.rla.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# Both desktop entries claim it; a document opened from the file manager goes to Tocvert.
if(TARGET tocvert AND TARGET tocscan)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/mime/mimeapps.list
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()

include(CPack)
