# A build without the Linux desktop calls none of its libraries: the program needs no fontconfig,
# libcanberra, X11, xcb or GLib of its own, and calls neither mallopt nor dlopen, so that a build
# for another system only has to leave them out.
# cmake -DPROGRAM=... -DNM=... -DOBJDUMP=... -P portablelinks.cmake
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers
    RESULT_VARIABLE code TIMEOUT 20)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p failed on ${PROGRAM}: ${code}")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
if(NOT needed MATCHES "libQt6Widgets")
    message(FATAL_ERROR "found no libraries needed by ${PROGRAM}: ${headers}")
endif()
string(REGEX MATCHALL "lib(fontconfig|canberra|X11|xcb|glib|gobject|gio)[^;]*" linux "${needed}")
if(linux)
    message(FATAL_ERROR "${PROGRAM} needs ${linux}")
endif()

execute_process(COMMAND "${NM}" -D --undefined-only "${PROGRAM}" OUTPUT_VARIABLE symbols
    RESULT_VARIABLE code TIMEOUT 20)
if(NOT code EQUAL 0 OR NOT symbols MATCHES "QApplication")
    message(FATAL_ERROR "${NM} -D found no calls into Qt in ${PROGRAM}: ${code}")
endif()
set(linuxCalls "mallopt|dlopen|dlsym|Fc[A-Z][A-Za-z]*|g_[a-z_]+|xcb_[a-z_]+|X[A-Z][A-Za-z]*|ca_[a-z_]+")
string(REGEX MATCHALL "[ \n]U (${linuxCalls})" calls "${symbols}")
if(calls)
    message(FATAL_ERROR "${PROGRAM} calls the Linux desktop:${calls}")
endif()
