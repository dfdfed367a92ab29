# Writes the game's description for software centres:
#   cmake -D TEMPLATE=... -D SCREENSHOTS=... -D OUTPUT=... -D VERDALUNE_APP_ID=... -D PROJECT_VERSION=...
#         [-D SCREENSHOTS_URL=...] -P Metainfo.cmake
# Software centres fetch screenshots from the web, so they are listed only under the address where they are published.
set(VERDALUNE_SCREENSHOTS "")
if(SCREENSHOTS_URL)
    if(NOT SCREENSHOTS_URL MATCHES "^https://[^&<>\"]*/$")
        message(FATAL_ERROR "The screenshots' address must be an https:// folder ending in '/': ${SCREENSHOTS_URL}")
    endif()
    file(READ ${SCREENSHOTS} VERDALUNE_SCREENSHOTS)
    string(CONFIGURE "\n${VERDALUNE_SCREENSHOTS}" VERDALUNE_SCREENSHOTS @ONLY)
    string(STRIP "${VERDALUNE_SCREENSHOTS}" VERDALUNE_SCREENSHOTS)
    set(VERDALUNE_SCREENSHOTS "\n  ${VERDALUNE_SCREENSHOTS}")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
