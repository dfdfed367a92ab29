# Installs the menu entry, which names the program by where this installation puts it.
set(program "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/verdalune")
if(program MATCHES "[^A-Za-z0-9/._+-]")
    # A quoted argument escapes these four with a backslash, and the entry's own strings escape each backslash.
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    string(REPLACE "%" "%%" program "${program}")
    set(program "\"${program}\"")
endif()
set(VERDALUNE_EXEC "${program}")
configure_file(${VERDALUNE_ENTRY} ${VERDALUNE_BUILD}/${VERDALUNE_APP_ID}.desktop @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications" TYPE FILE
     FILES ${VERDALUNE_BUILD}/${VERDALUNE_APP_ID}.desktop)
