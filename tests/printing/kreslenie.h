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
