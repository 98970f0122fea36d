#pragma once
// A page drawn on a RecordingDc read back as lines and texts, with the pen
// and the font each was drawn with, so tests check exact device coordinates.

#include "platform/print_device.h"

#include <QString>
#include <vector>

struct NakreslenaCiara {
    int x1, y1, x2, y2;
    int styl;   // pen style
    int sirka;  // pen width, device pixels
    uint32_t farba = 0;  // pen colour
    bool operator==(const NakreslenaCiara&) const = default;
};

struct NakreslenyText {
    int x, y;
    QString text;
    QString pismo;  // face
    int vyska;      // lfHeight
    int hrubka;     // lfWeight
    uint32_t farba = 0;        // text colour
    int pozadie = OPAQUE;      // background mode
    int zarovnanie = 0;        // text alignment
    int natocenie = 0;         // lfEscapement, tenths of a degree
    int sirka = 0;             // measured width, device pixels
    int sirka_znaku = 0;       // lfWidth of the font (0: the face's own)
};

struct NakreslenaStrana {
    std::vector<NakreslenaCiara> ciary;
    std::vector<NakreslenyText> texty;
    // The first text equal to `t`, or null.
    const NakreslenyText* text(const QString& t) const;
    // Every line of the pen width, in drawing order.
    std::vector<NakreslenaCiara> ciary_sirky(int sirka) const;
};

// Reads the call list of a device with listing on (from a fresh device: the
// stock pen and the device's first font).
NakreslenaStrana precitaj_stranu(const std::vector<Volanie>& zaznam);
