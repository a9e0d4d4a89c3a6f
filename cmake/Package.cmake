# cpack -G DEB: a Debian package holding exactly the installation (same prefix), its dependencies taken
# from the shared libraries of the executable and the sound module.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numivox)
set(CPACK_PACKAGE_CONTACT "Numivox <support@numivox.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator that speaks its answers")
set(CPACK_PACKAGE_DESCRIPTION "Numivox is a desktop calculator that speaks: the answer follows every change
of the question, and Enter reads it aloud from recorded clips. It keeps a history, converts units and can
live in the notification area.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialogs are laid out with Arial's metrics, which Liberation Sans has; no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# dpkg keeps a user's changes to a file under /etc across upgrades when the package names it a conffile.
if(IS_ABSOLUTE ${autostart_dir})
  file(WRITE ${CMAKE_BINARY_DIR}/conffiles "${autostart_dir}/numivox.desktop\n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/conffiles)
endif()
include(CPack)
