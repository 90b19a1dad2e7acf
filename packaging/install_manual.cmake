# Install step: writes the manual page with the paths of this installation and installs it
# compressed. Set before it: CARDHALL_MANUAL_SOURCE, CARDHALL_MANUAL_WORK, PROJECT_VERSION,
# CARDHALL_INSTALL_BINDIR, CARDHALL_INSTALL_GAME_DIR, CARDHALL_INSTALL_MANDIR (relative ones),
# CARDHALL_DEFAULT_SCHEME.
set(CARDHALL_INSTALLED_BIN_DIR ${CMAKE_INSTALL_PREFIX}/${CARDHALL_INSTALL_BINDIR})
set(CARDHALL_INSTALLED_GAME_DIR ${CMAKE_INSTALL_PREFIX}/${CARDHALL_INSTALL_GAME_DIR})
# A directory of this install's own, so that installs into other places at the same time do
# not meet.
string(MD5 run "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(work ${CARDHALL_MANUAL_WORK}/manual-${run})
configure_file(${CARDHALL_MANUAL_SOURCE} ${work}/cardhall.6 @ONLY)
execute_process(COMMAND gzip -9nf ${work}/cardhall.6 COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${work}/cardhall.6.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${CARDHALL_INSTALL_MANDIR}/man6)
file(REMOVE_RECURSE ${work})
