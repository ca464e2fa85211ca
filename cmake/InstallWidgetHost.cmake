# Install step of the widget host (run by `cmake --install`): a link on the PATH to the program
# in libexec (which finds its bundle beside itself), and its two desktop entries written with
# the installed program's full path: the launcher entry, and the autostart entry that the user
# enables by copying it into ~/.config/autostart (see the README).
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(program "${CMAKE_INSTALL_PREFIX}/${ZOVA_BINDIR}/zova-widget")
file(MAKE_DIRECTORY "${prefix}/${ZOVA_BINDIR}")
message(STATUS "Installing: ${prefix}/${ZOVA_BINDIR}/zova-widget")
file(CREATE_LINK "${CMAKE_INSTALL_PREFIX}/${ZOVA_LIBEXECDIR}/zova-widget" "${prefix}/${ZOVA_BINDIR}/zova-widget"
  SYMBOLIC)

function(zova_write_widget_entry source destination)
  file(READ "${ZOVA_WIDGET_SOURCE}/desktop/${source}" entry)
  string(REPLACE "Exec=zova-widget" "Exec=${program}" entry "${entry}")
  string(REPLACE "TryExec=zova-widget" "TryExec=${program}" entry "${entry}")
  get_filename_component(folder "${destination}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  message(STATUS "Installing: ${destination}")
  file(WRITE "${destination}" "${entry}")
endfunction()
zova_write_widget_entry(app.zovahome.zova.widget.desktop
  "${prefix}/${ZOVA_DATADIR}/applications/app.zovahome.zova.widget.desktop")
zova_write_widget_entry(app.zovahome.zova.widget-autostart.desktop
  "${prefix}/${ZOVA_DATADIR}/zova-widget/autostart/app.zovahome.zova.widget.desktop")
