# cmake --install: the program finds its WebData folder, its help file and
# its print support module beside its own (resolved) path, so they stay
# together in one folder and bin/ holds a link to the program.
set(FOLIVO_INSTALL_DIR lib/folivo)

install(TARGETS folivo RUNTIME DESTINATION ${FOLIVO_INSTALL_DIR})
install(TARGETS folivo_printer LIBRARY DESTINATION ${FOLIVO_INSTALL_DIR})
install(FILES ${CMAKE_BINARY_DIR}/folivo.html DESTINATION ${FOLIVO_INSTALL_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/folivo-help DESTINATION ${FOLIVO_INSTALL_DIR})
install(TARGETS folivo-viewer RUNTIME DESTINATION ${FOLIVO_INSTALL_DIR}/WebData)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/webdata/ DESTINATION ${FOLIVO_INSTALL_DIR}/WebData
        PATTERN CMakeLists.txt EXCLUDE PATTERN README.md EXCLUDE)
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${FOLIVO_INSTALL_DIR}/folivo \"\${bin}/folivo\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/folivo -> ../${FOLIVO_INSTALL_DIR}/folivo\")
")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/folivo.desktop DESTINATION share/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/folivo_${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME folivo.png)
endforeach()
