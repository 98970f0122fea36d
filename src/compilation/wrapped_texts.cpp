#include "compilation/wrapped_texts.h"

#include "compilation/compiled_statement.h"
#include "document/routines.h"
#include "platform/runtime.h"

namespace {

// The rest of a line from the place it was broken: from the blank it was
// broken at, or from the character after a cut, at most 500 characters,
// without the blanks at its ends.
QString zvysok(const QString& text, int miesto, bool pri_medzere) {
    return rt::Trim(rt::Mid(text, pri_medzere ? miesto : miesto + 1, 500));
}

// Position (from 1) of the last blank at or before `hranica`; 0 when none.
int posledna_medzera(const QString& text, int hranica) { return rt::InStrRev(rt::Left(text, hranica), QStringLiteral(" ")); }

}  // namespace

int Rozdel_text_kodu(ZostavenyVykaz& z, int riadok, int dkod, const QString& TextKod, int stld, int medzera) {
    const QString odsadenie(medzera > 0 ? medzera : 0, u' ');
    auto napis = [&](int r, const QString& text) {
        for (int c = 0; c <= stld; ++c) z.napis(r, c, text, kDrobne);
    };

    const int hranica = TextKod.startsWith(QStringLiteral("Kód")) ? dkod + 24 : dkod;
    int p = posledna_medzera(TextKod, hranica);
    const bool pri_medzere = p > 0;
    if (!pri_medzere) p = hranica;
    napis(riadok, rt::Left(TextKod, p));

    QString zvysok1 = zvysok(TextKod, p, pri_medzere);
    if (dkod >= zvysok1.size()) {
        napis(riadok + 1, odsadenie + zvysok1);
        return riadok + 1;
    }
    int q = posledna_medzera(zvysok1, dkod);
    const bool q_pri_medzere = q > 0;
    if (!q_pri_medzere) q = dkod;
    napis(riadok + 1, odsadenie + rt::Left(zvysok1, q));
    napis(riadok + 2, odsadenie + zvysok(zvysok1, q, q_pri_medzere));
    return riadok + 2;
}

int Rozdel_text_poznamky(ZostavenyVykaz& z, int riadok, int pz, const QString& roztext, bool od_okraja,
                         bool prva_poznamka) {
    const QStringList riadky = zalom_poznamku(roztext, pz);
    for (qsizetype i = 0; i < riadky.size(); ++i) {
        const bool posledny = i == riadky.size() - 1;
        // Full lines are trimmed; the last line stands as it ends.
        const QString riadok_textu = posledny ? riadky[i] : rt::Trim(riadky[i]);
        QString text;
        if (od_okraja) text = riadok_textu;
        else if (prva_poznamka && i == 0 && !posledny) text = z.pozn_nadpis + u' ' + riadok_textu;
        else text = kOdsadeniePoznamky + riadok_textu;
        z.napis_cez_riadok(riadok + static_cast<int>(i), text, kDrobne);
    }
    z.pozn_riadky_navyse = static_cast<int>(riadky.size()) - 1;
    return z.pozn_riadky_navyse;
}
