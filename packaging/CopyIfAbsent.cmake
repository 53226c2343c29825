# Puts the shipped food table SOURCE at DESTINATION unless a table is
# already there, so the user's own table is never overwritten. Run by the
# build (cmake -DSOURCE=... -DDESTINATION=... -P CopyIfAbsent.cmake) and
# included by the install.
if(NOT EXISTS "${DESTINATION}")
    file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
