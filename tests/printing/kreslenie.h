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
// that touch or cross a rule. On a protocol page the texts drawn on an
// opaque background are headings meant to lie over the rules: `bez_nadpisov`
// leaves them out.
inline QStringList texty_pri_ciarach(const NakreslenaStrana& s, int odstup, bool bez_nadpisov = false) {
    QStringList v;
    for (const NakreslenyText& t : s.texty) {
        if ((bez_nadpisov && t.pozadie == OPAQUE) || t.natocenie != 0 || t.text.trimmed().isEmpty()) continue;
        const int h = t.vyska < 0 ? -t.vyska : t.vyska;
        const int hore = t.y + h / 4, dole = t.y + h * 3 / 4;
        for (const NakreslenaCiara& c : s.ciary) {
            if (c.x1 != c.x2 || std::max(c.y1, c.y2) < hore || std::min(c.y1, c.y2) > dole) continue;
            if (t.x - odstup < c.x1 && c.x1 < t.x + t.sirka + odstup)
                v << QStringLiteral("%1 at %2..%3, rule %4").arg(t.text).arg(t.x).arg(t.x + t.sirka).arg(c.x1);
        }
    }
    return v;
}
