# Third-party libraries, found once. Each is wrapped by exactly one platform library;
# the system's own code never includes a third-party header directly.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(LibXml2 REQUIRED)

if(ZOVA_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ZOVA_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# ui: drawing (Cairo), text (Pango), SVG (librsvg) and the image codecs.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(ZOVA_UI_CODECS REQUIRED IMPORTED_TARGET libpng libjpeg libwebp)

# cloud: the embedded back end keeps its data in SQLite and hashes passwords and signs tokens
# with libsodium.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)

# media: decoding and resampling with FFmpeg, audio output through SDL2.
pkg_check_modules(ZOVA_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample)
pkg_check_modules(ZOVA_SDL2 REQUIRED IMPORTED_TARGET sdl2)
# ui: a window's lost X display ends the app in order (Xlib's per-display I/O error exit
# handler, from libX11 1.7 on).
pkg_check_modules(ZOVA_X11 REQUIRED IMPORTED_TARGET x11>=1.7)
# media: the ALSA library's messages (SDL2 opens the sound card through it) go to the app's log.
pkg_check_modules(ZOVA_ALSA REQUIRED IMPORTED_TARGET alsa)

# media: the desktop's media keys and player panel (MPRIS over the D-Bus session bus).
pkg_check_modules(ZOVA_DBUS REQUIRED IMPORTED_TARGET dbus-1)

# cloud: the account's shared web credential, kept by the desktop's Secret Service (libsecret).
pkg_check_modules(ZOVA_LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
