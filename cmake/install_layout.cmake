# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Where an install puts things. The programs go where Debian puts games (games/, with their own
# data in share/games/); what a desktop looks for (menu entry, icons, metainfo, manual pages,
# documentation) goes to its usual place in share/. Manual pages are installed compressed.
# On Windows everything lies in one folder, as a Windows program's does (desktop/windows), with the
# licences in a folder of their own, and there are no manual pages.
include(GNUInstallDirs)

if(WIN32)
  set(VENDRIMO_INSTALL_GAMEDIR .)
  set(VENDRIMO_INSTALL_STARTERDIR .)
  set(VENDRIMO_INSTALL_DOCDIR licenties)
else()
  set(VENDRIMO_INSTALL_GAMEDIR games)
  set(VENDRIMO_INSTALL_STARTERDIR ${CMAKE_INSTALL_DATADIR}/games/vendrimo)
  set(VENDRIMO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/vendrimo)
endif()

# VendrimoCompress(SOURCE OUTPUT): OUTPUT is SOURCE gzipped at configure time, the same bytes on
# every run (no name, no time stamp); editing SOURCE configures again.
function(VendrimoCompress source output)
  execute_process(COMMAND gzip -9 -n -c INPUT_FILE ${source} OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

# VendrimoInstallManPage(PAGE SECTION [ALIAS...]): installs the manual page PAGE of the current
# source folder into section SECTION, and each ALIAS as a link to it.
function(VendrimoInstallManPage page section)
  if(WIN32)
    return()
  endif()
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
  VendrimoCompress(${CMAKE_CURRENT_SOURCE_DIR}/${page} ${compressed})
  set(pages ${compressed})
  foreach(alias ${ARGN})
    file(CREATE_LINK ${page}.gz ${CMAKE_CURRENT_BINARY_DIR}/${alias}.gz SYMBOLIC)
    list(APPEND pages ${CMAKE_CURRENT_BINARY_DIR}/${alias}.gz)
  endforeach()
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
