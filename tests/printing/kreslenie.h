#pragma once
// A context drawing on a listing device at a chosen scale.

#include "printing/drawing.h"
#include "program/print_inputs.h"
#include "support/recorded_page.h"
#include "support/test_context.h"

struct Kreslenie {
    explicit Kreslenie(double mierka = 1.0) {
        dc.zapni_zaznam();
        ctx().tlac.tlac_hdc = &dc;
        ctx().tlac.tlac_mierka = mierka;
    }
    AppContext& ctx() { return t.ctx(); }
    NakreslenaStrana strana() const { return precitaj_stranu(dc.zaznam()); }
    void blank(int typ) {
        ctx().program.nahlad_typ = QStringLiteral("tlacivo");
        ctx().program.tlacivo_typ = static_cast<int16_t>(typ);
    }

    TestContext t;
    RecordingDc dc;
    StavStrany s;
    PodkladyTlace p;
};

// Texts that come nearer than `odstup` device pixels to a vertical rule
// crossing their line (the middle of their height), as "text at x": those
// that touch or cross a rule; and texts a horizontal rule (its pen's width
// included) runs through or touches within the height of their letters, as
// "text at x..x, y..y, rule at y": down to the font's height below the top
// of their cell, less its first eighth, the font's leading left blank above
// small letters (a rule along the top of a cell lies in it).
// On a protocol page the texts drawn on an opaque background are headings
// meant to lie over the rules: `bez_nadpisov` leaves them out.
inline QStringList texty_pri_ciarach(const NakreslenaStrana& s, int odstup, bool bez_nadpisov = false) {
    QStringList v;
    for (const NakreslenyText& t : s.texty) {
        if ((bez_nadpisov && t.pozadie == OPAQUE) || t.natocenie != 0 || t.text.trimmed().isEmpty()) continue;
        const int h = t.vyska < 0 ? -t.vyska : t.vyska;
        const int hore = t.y + h / 4, dole = t.y + h * 3 / 4;
        // The printed part: the listing device gives every character the
        // same width, so the blanks of a widened field are left out exactly.
        const auto n = t.text.size();
        qsizetype predne = 0;
        while (t.text[predne] == u' ') ++predne;
        qsizetype zadne = 0;
        while (t.text[n - 1 - zadne] == u' ') ++zadne;
        const int od = t.x + static_cast<int>(t.sirka * predne / n);
        const int po = t.x + t.sirka - static_cast<int>(t.sirka * zadne / n);
        for (const NakreslenaCiara& c : s.ciary) {
            if (c.y1 == c.y2 && c.x1 != c.x2) {
                const int pol = c.sirka / 2;
                const int pismena = t.y + h / 8;
                if (std::max(c.x1, c.x2) >= od && std::min(c.x1, c.x2) <= po && c.y1 + pol >= pismena &&
                    c.y1 - pol <= t.y + h)
                    v << QStringLiteral("%1 at %2..%3, %4..%5, rule at %6")
                             .arg(t.text).arg(od).arg(po).arg(pismena).arg(t.y + h).arg(c.y1);
                continue;
            }
            if (c.x1 != c.x2 || std::max(c.y1, c.y2) < hore || std::min(c.y1, c.y2) > dole) continue;
            if (od - odstup < c.x1 && c.x1 < po + odstup)
                v << QStringLiteral("%1 at %2..%3, rule %4").arg(t.text).arg(od).arg(po).arg(c.x1);
        }
    }
    return v;
}
