# Install step of the desktop files (run by `cmake --install`): the desktop entry and the
# reminder agent's user unit are written with the installed program's full path, so they work
# whether or not the prefix's bin folder is on PATH; then the desktop's handler cache is
# refreshed when the tool is there and the files go to their final place (no DESTDIR).
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(program "${CMAKE_INSTALL_PREFIX}/${ZOVA_BINDIR}/zova")

file(READ "${ZOVA_DESKTOP_SOURCE}/desktop/app.zovahome.zova.desktop" entry)
string(REPLACE "\nExec=zova" "\nExec=${program}" entry "${entry}")
string(REPLACE "\nTryExec=zova" "\nTryExec=${program}" entry "${entry}")
set(applications "${prefix}/${ZOVA_DATADIR}/applications")
file(MAKE_DIRECTORY "${applications}")
message(STATUS "Installing: ${applications}/app.zovahome.zova.desktop")
file(WRITE "${applications}/app.zovahome.zova.desktop" "${entry}")

file(READ "${ZOVA_DESKTOP_SOURCE}/systemd/zova-notification-agent.service" unit)
string(REPLACE "%h/.local/bin/zova" "${program}" unit "${unit}")
string(REPLACE "# The path of the installed app; change it to where zova lives on this machine.\n" "" unit "${unit}")
set(units "${prefix}/${ZOVA_DATADIR}/systemd/user")
file(MAKE_DIRECTORY "${units}")
message(STATUS "Installing: ${units}/zova-notification-agent.service")
file(WRITE "${units}/zova-notification-agent.service" "${unit}")

find_program(update_desktop_database update-desktop-database)
if(update_desktop_database AND "$ENV{DESTDIR}" STREQUAL "")
  execute_process(COMMAND "${update_desktop_database}" -q "${applications}")
endif()
