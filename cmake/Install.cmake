# cmake --install: the program folder lib/numivox/ (executable, sound module, data folders), the command
# bin/numivox linking to it, and what the desktop needs: menu entry, icons, AppStream metadata and an
# autostart entry. The program finds its folder through /proc/self/exe, which resolves the link.
install(TARGETS numivox RUNTIME DESTINATION ${NUMIVOX_INSTALL_PROGRAMDIR})
install(TARGETS numivox_sound_module LIBRARY DESTINATION ${NUMIVOX_INSTALL_PROGRAMDIR})

# A relative link, so that a staged (DESTDIR) or moved installation works as well.
file(RELATIVE_PATH link_target ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${NUMIVOX_INSTALL_PROGRAMDIR}/numivox)
file(CREATE_LINK ${link_target} ${CMAKE_BINARY_DIR}/numivox-command SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/numivox-command DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME numivox)

set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
install(FILES ${desktop}/numivox.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/example.numivox.Numivox.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/resources/art/icon-632.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME numivox.svg)

# Sessions read autostart entries from /etc/xdg, which is where GNUInstallDirs puts etc/ for the /usr
# prefix; any other prefix keeps the entry under itself.
if(IS_ABSOLUTE ${CMAKE_INSTALL_SYSCONFDIR} OR CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(autostart_dir ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/autostart)
else()
  set(autostart_dir ${CMAKE_INSTALL_SYSCONFDIR}/xdg/autostart)
endif()
install(FILES ${desktop}/numivox-autostart.desktop DESTINATION ${autostart_dir} RENAME numivox.desktop)
