/*
 * Converts between a note's stored entry and its three parts, accepting entries with zero, one or
 * two separators.
 */
#include "document/note_entry.h"

ZaznamPoznamky rozdel_poznamku(const QString& zaznam) {
    ZaznamPoznamky z;
    const qsizetype prva = zaznam.indexOf(u'|');
    if (prva < 0) {
        z.text = zaznam;
        z.druh = QString::number(pozn_typ_cely_vykaz);
        return z;
    }
    z.text = zaznam.left(prva);
    const qsizetype druha = zaznam.indexOf(u'|', prva + 1);
    if (druha < 0) {
        z.druh = zaznam.mid(prva + 1);
        return z;
    }
    z.druh = zaznam.mid(prva + 1, druha - prva - 1);
    // mid with a length keeps at most kDlzkaParcelyPoznamky characters, including any further "|":
    // "a|1|x|y" gives the parcel "x|y".
    z.parcela = zaznam.mid(druha + 1, kDlzkaParcelyPoznamky);
    return z;
}

QString text_poznamky(const QString& zaznam) {
    const qsizetype i = zaznam.indexOf(u'|');
    return i < 0 ? zaznam : zaznam.left(i);
}

QString zaznam_poznamky(const ZaznamPoznamky& z) { return z.text + u'|' + z.druh + u'|' + z.parcela; }
