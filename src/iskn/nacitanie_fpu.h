#pragma once
// Loading a territory's ISKN tables from one FPU exchange file (the text file
// of the cadastre's descriptive data handed out with a geometric plan). It
// carries six of the eight tables; flats and users are not in it.

#include "iskn/nacitanie_dbf.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class MessageService;

struct VysledokFpu : VysledokNacitania {
    // True once the file was read and the tables were reset; false when the
    // file could not be read (nothing changed then).
    bool nacitany = false;
    // The territory's name from the file's ".ZACIATOK" line, characters 30
    // to 59 as they stand; empty without such a line.
    QString nazov_ku;
};

// The lines of an FPU file: each ends at a carriage return with or without a
// following line feed (a line feed alone stays in the line); a last line
// without an end is a line. Bytes are taken as code page 1250.
QStringList riadky_fpu(const QByteArray& obsah);

// Loads the six tables from the file's text. Every hidden table is emptied
// (its dimensions stay) and every loaded flag cleared first; a group read
// whole becomes its table with the field names' row 0 left empty and the
// records in rows 1 to the count, and sets its flag. A group without its
// marker or with a count below 1 stays unloaded. A fault (" Systém Windows
// hlási chybu N !") stops the load: the group in progress and the groups
// after it stay empty with their flags false. The territories of origin stay
// as the last DBF load left them (the register E rows of an FPU file name
// none). `datum` is the file's date for the load screen.
VysledokFpu citaj_fpu(const QByteArray& obsah, const QString& datum, IsknData& data, MessageService& spravy,
                      const IsknUdalostiNacitania& udalosti = {});

// The same from a file: a file that cannot be read gives the fault message
// and changes nothing. A load started while one runs is refused silently.
VysledokFpu Nacitaj_fpu(const QString& cesta, IsknData& data, MessageService& spravy,
                        const IsknUdalostiNacitania& udalosti = {});
