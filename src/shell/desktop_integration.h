#pragma once
// File-type registration of statement files and the desktop shortcut, as
// freedesktop files: a shared-MIME-info package for *.ZQ / *.zq, a desktop
// entry that opens one statement file with Tarvix, and a launcher in the
// user's desktop folder. Used by the settings window's two buttons.

#include <QString>

struct AppContext;

// The MIME type of statement files.
inline const QString kMimeTypVykazu = QStringLiteral("application/x-tarvix-zq");

// Where the files go: the user's data folder (XDG_DATA_HOME) and desktop folder.
struct CiestyPlochy {
    QString data;
    QString plocha;
    static CiestyPlochy predvolene();
};

// The program path as one quoted argument of a desktop entry's Exec key.
QString exec_argument(const QString& cesta);
// The desktop entry. With `otvara_subor` it takes one file ("%f") and names
// the statement MIME type; without, it is the plain launcher of the shortcut.
QString desktop_zaznam(const QString& program, const QString& pracovny_adresar, bool otvara_subor);
// The shared-MIME-info package of statement files.
QString mime_balik();

// Writes the MIME package and the desktop entry, then confirms. When a file
// cannot be written it reports which one and returns false.
bool registruj_priponu(AppContext& ctx, const QString& program, const CiestyPlochy& ciesty = CiestyPlochy::predvolene());
// Writes (or replaces) the launcher "Tarvix.desktop" in the desktop folder,
// working in the program folder, then confirms; a failure is reported.
bool vytvor_zastupcu(AppContext& ctx, const QString& program, const CiestyPlochy& ciesty = CiestyPlochy::predvolene());
