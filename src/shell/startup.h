#pragma once
// Start-up: the main window's load step, in its fixed order, with the stage
// number that a failure reports. The steps that need a window or the
// printer are handed in as functions, so the sequence runs and is tested
// without a display.

#include <QPoint>
#include <QSize>
#include <functional>

struct AppContext;

struct StartKroky {
    // The printer check; false when no printer is installed (the program ends).
    std::function<bool()> kontrola_tlaciarne;
    // Takes the print-font variables from the chosen print-font row.
    std::function<void()> start_pismo;
    // The buttons' icons.
    std::function<void()> ikony;
    // The version panel of the status bar.
    std::function<void()> stavovy_riadok;
    // The screen size in pixels.
    std::function<QSize()> obrazovka;
    // Places the main window and repaints its banner.
    std::function<void()> umiestnenie;
};

enum class VysledokStartu {
    ok,
    // A step failed: both messages were shown; the window is shown all the same.
    chyba,
    // No printer: the program ends without showing the main window.
    koniec,
};

// Runs start-up. `etapa` receives the stage number reached (0, 1, 15 to 18).
VysledokStartu start_programu(AppContext& ctx, const StartKroky& kroky, int* etapa = nullptr);

// Top-left corner of the main window in layout units (1/1440 inch) for a
// screen of `pixely` at `twipy_na_pixel` layout units per pixel.
QPoint umiestnenie_hlavneho_okna(QSize pixely, double twipy_na_pixel);
