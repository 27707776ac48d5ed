# The Windows build's tests, run under Wine (the emulator the windows preset names). The logic
# and widget tests above are the same sources; here, the real Windows window.

# A static Qt links only the default platform plugin: the widget tests and the replay's headless
# half draw offscreen.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)
qt_import_plugins(window_tests INCLUDE Qt6::QOffscreenIntegrationPlugin)
# Offscreen on Windows, Qt reads fonts from a folder alone: Arial's metric twin, which Windows'
# own font substitution gives the real window under Wine, and nothing else to fall back on.
file(GLOB sans /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf)
file(COPY ${sans} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
set(offscreen "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=${CMAKE_BINARY_DIR}/fonts")
set_tests_properties(window_tests PROPERTIES
                     ENVIRONMENT "${two_screens};QT_QPA_FONTDIR=${CMAKE_BINARY_DIR}/fonts")

# The replay, with every key and click given through Windows' own input path (SendInput).
add_library(candelor_replay STATIC ui/replay_lib.cpp ui/seat_windows.cpp)
target_include_directories(candelor_replay PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(candelor_replay PUBLIC candelor_qt candelor_test_support Qt6::Test)
add_executable(replay ui/replay.cpp)
target_link_libraries(replay PRIVATE candelor_replay)
target_compile_definitions(replay PRIVATE CANDELOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
qt_import_plugins(replay INCLUDE Qt6::QOffscreenIntegrationPlugin)

# The clipboard as Windows programs read it, and the windows a test looks for.
add_executable(win_probe windows/win_probe.cpp)

set(CANDELOR_WINDOWS_GENERATED 3 CACHE STRING "How many generated scripts play on Windows")
add_test(NAME replay.headless_and_real_window COMMAND replay)
set_tests_properties(replay.headless_and_real_window PROPERTIES TIMEOUT 600
                     ENVIRONMENT "${offscreen};CANDELOR_REPLAY_GENERATED=20")
add_test(NAME replay.windows COMMAND replay)
# Every real-window test shares the one desktop of the Wine session: one at a time.
set(desktop RESOURCE_LOCK windows_desktop)
set_tests_properties(replay.windows PROPERTIES TIMEOUT 900 LABELS windows ${desktop} COST 1000
  ENVIRONMENT "QT_QPA_PLATFORM=windows;CANDELOR_WINDOWS_SEAT=1;CANDELOR_REPLAY_GENERATED=${CANDELOR_WINDOWS_GENERATED}")

set(real "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;QT_QPA_PLATFORM=windows")
# Two starts, the report on Windows' clipboard and Alt+F4, with SendInput's keys.
add_test(NAME real_window_windows.instance_and_clipboard
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/real_windows_test.sh
                 $<TARGET_FILE:candelor> $<TARGET_FILE:win_probe>)
set_tests_properties(real_window_windows.instance_and_clipboard PROPERTIES TIMEOUT 300
                     LABELS windows ${desktop} ENVIRONMENT "${real}")

# The installer: silent install, the installed program, silent uninstall.
add_test(NAME windows.installer
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/installer_test.sh
                 ${PROJECT_BINARY_DIR}/Candelor-${PROJECT_VERSION}-setup.exe $<TARGET_FILE:win_probe>)
set_tests_properties(windows.installer PROPERTIES TIMEOUT 300 LABELS windows ${desktop}
                     ENVIRONMENT "${real}")
