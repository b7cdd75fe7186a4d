# Installs the build into a fresh PREFIX and checks that every file an installed Torlin and
# the desktop need is there, with an icon at each size the theme asks for.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/torlin bin/torlin-sim bin/torlin-server
  share/torlin/QimCards06A.dll share/torlin/QimCards06B.dll share/torlin/QimCards06C.dll
  share/torlin/QimBackG03.dll share/torlin/QimCVoice3.dll share/torlin/QimCGraph1.dll
  share/torlin/QimCalendar01.dll
  share/torlin/QimRadio02.dll share/torlin/QimRadio.rad
  share/torlin/templates/Torlin.clb share/torlin/templates/Torlin.net
  share/applications/torlin.desktop
  share/metainfo/torlin.metainfo.xml
  share/man/man6/torlin.6.gz share/man/man6/torlin-sim.6.gz share/man/man6/torlin-server.6.gz)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/torlin.png)
endforeach()

set(missing)
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
# The installed programs run and know their version.
foreach(program torlin torlin-sim torlin-server)
  execute_process(COMMAND ${PREFIX}/bin/${program} --version
    OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT version STREQUAL "${program} ${VERSION}")
    list(APPEND missing "bin/${program} that answers --version with \"${program} ${VERSION}\"")
  endif()
endforeach()
# The own resources live inside torlin; a copy beside the libraries would only go stale.
if(EXISTS ${PREFIX}/share/torlin/TorlinOwn.dll)
  list(APPEND missing "no share/torlin/TorlinOwn.dll")
endif()
if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "The installed tree lacks:\n  ${lines}")
endif()
