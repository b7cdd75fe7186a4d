# Where an installed Torlin lies, and the Debian package made from it with CPack:
#   cmake --build build --target package     (or: cpack --config build/CPackConfig.cmake -G DEB)
# The programs go to bin/; the resource libraries and the club-file templates to share/torlin/,
# where an installed program looks for them; then the desktop entry, icon, catalogue entry and
# manual pages where the desktop and man look.
include(GNUInstallDirs)

set(TORLIN_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/torlin)

install(TARGETS torlin torlin-sim torlin-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# TorlinOwn.dll is embedded into torlin, so only the other libraries (and the station list) are shipped.
get_property(torlin_libraries GLOBAL PROPERTY TORLIN_PACKED_LIBRARIES)
list(FILTER torlin_libraries EXCLUDE REGEX "/TorlinOwn\\.dll$")
install(FILES ${torlin_libraries} DESTINATION ${TORLIN_DATA_DESTINATION})
install(FILES ${TORLIN_CLUB_TEMPLATE_DIR}/Torlin.clb ${TORLIN_CLUB_TEMPLATE_DIR}/Torlin.net
  DESTINATION ${TORLIN_DATA_DESTINATION}/templates)

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/torlin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/torlin.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TORLIN_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages and the changelog ship compressed without a time stamp, as Debian
# wants them, so that two builds of one source give the same package.
set(torlin_compressed_dir ${CMAKE_BINARY_DIR}/compressed)
function(torlin_compress source output)
  set(copy ${torlin_compressed_dir}/${output})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${output}")
  set_property(GLOBAL APPEND PROPERTY TORLIN_COMPRESSED_FILES ${copy}.gz)
endfunction()
torlin_compress(${CMAKE_SOURCE_DIR}/data/man/torlin.6 torlin.6)
torlin_compress(${CMAKE_SOURCE_DIR}/data/man/torlin-sim.6 torlin-sim.6)
torlin_compress(${CMAKE_SOURCE_DIR}/data/man/torlin-server.6 torlin-server.6)
install(FILES ${torlin_compressed_dir}/torlin.6.gz ${torlin_compressed_dir}/torlin-sim.6.gz
  ${torlin_compressed_dir}/torlin-server.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The notes every Debian package carries: copyright, changelog and what lintian should accept.
torlin_compress(${CMAKE_SOURCE_DIR}/data/debian/changelog changelog)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright ${torlin_compressed_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/torlin)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME torlin)
get_property(torlin_compressed_files GLOBAL PROPERTY TORLIN_COMPRESSED_FILES)
add_custom_target(compressed_documents ALL DEPENDS ${torlin_compressed_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torlin)
set(CPACK_PACKAGE_VENDOR "Torlin maintainers")
set(CPACK_PACKAGE_CONTACT "Torlin maintainers <maintainers@users.noreply.c-seed-bc85eab1.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-taking card game for four seats")
set(CPACK_PACKAGE_DESCRIPTION [=[
Torlin is a trick-taking card game with a 36-card deck, six to ace in four
suits. Each seat holds five cards, the bottom card of the stock fixes the
trump, and every deal asks whether to play or to pass, with a card exchange
before five tricks. Scores count down from 20, 25 or 30 until one seat
falls below 1.
.
Play against three computer players, or with two to four people over a
local network. torlin-sim lets the computer play every seat without a
window, for tests and replays. torlin-server is the game server and web
service for online play: accounts, world top tens, the chat board,
statistics and the tournament tables.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries' links do not reveal: the fonts the windows name, the GStreamer
# elements that play MP3 and HTTP streams, and the Qt Sql driver torlin-server's default
# database needs (PostgreSQL's is only suggested).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-comic-neue, fonts-liberation2, fonts-dejavu-core, gstreamer1.0-plugins-good, libqt6sql6-sqlite")
# Without a General MIDI sound font the menu's song is silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
include(CPack)
