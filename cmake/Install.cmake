# What `cmake --install` puts on the system, and the Debian package made of it with `cpack -G DEB`.
include(GNUInstallDirs)

set(tallymar_id org.tallymar.Tallymar)
set(tallymar_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/tallymar)

# The window program and the command-line program, named tallymar too, lie in private folders from which the
# program the user runs starts them; they share that program's settings file.
install(TARGETS tallymar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tallymar_window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tallymar)
install(TARGETS tallymar_cli RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tallymar/command)
install(FILES data/${tallymar_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${tallymar_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The interface the window offers on the session bus, where D-Bus tools look for such descriptions.
install(FILES data/${tallymar_id}1.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces)

# Manual pages are installed compressed, as the system's own are.
add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/tallymar.1.gz
    COMMAND sh -c "gzip -9n < '${CMAKE_CURRENT_SOURCE_DIR}/data/tallymar.1' > '${CMAKE_CURRENT_BINARY_DIR}/tallymar.1.gz'"
    DEPENDS data/tallymar.1
    VERBATIM)
add_custom_target(tallymar_manual ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/tallymar.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tallymar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES README.md DESTINATION ${tallymar_docdir})
install(FILES LICENSE DESTINATION ${tallymar_docdir} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallymar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tallymar developers")
set(CPACK_PACKAGE_CONTACT "The Tallymar developers <developers@tallymar.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop time tracker: register the time you spend on activities")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick a day, click an activity to time it, correct times and notes, and print reports over any range of days, rounded the way invoices want.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the program links are found by dpkg-shlibdeps; Qt's platform plugins come with them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
