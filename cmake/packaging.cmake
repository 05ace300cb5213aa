# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh does it all).
# It holds exactly what the install() rules name; the libraries are linked statically, so
# the dependencies are the system's shared libraries, found by dpkg-shlibdeps, plus the Qt
# plugins the programs load at run time, which no linker sees.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tocvert)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tocvert")
set(CPACK_PACKAGE_CONTACT "Tocvert developers <tocvert@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Tables of contents of legal documents: converter, batch checker and command line")
set(CPACK_PACKAGE_DESCRIPTION
    "Tocvert converts the tables of contents of .rla documents to the new form and lets the \
editor review them; Tocscan finds the documents that still need it; tocbatch does both over \
whole archives from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, fonts-liberation, qt6-translations-l10n")

# The system-wide dictionaries are the administrator's to edit: a conffile, which dpkg keeps
# over upgrades (and on removal until the package is purged).
set(TOC_SYSTEM_SETTINGS ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/Tocvert/Tocvert.ini)
if(TOC_SYSTEM_SETTINGS MATCHES "^/etc/")
    file(WRITE ${CMAKE_BINARY_DIR}/debian/conffiles "${TOC_SYSTEM_SETTINGS}\n")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/conffiles)
endif()

include(CPack)
