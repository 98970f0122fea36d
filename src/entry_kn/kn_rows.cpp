/*
 * Row edits of the KN table in a Statement, without a window. uloz_zaznam checks the entry fields
 * and writes them into the current row. pridaj_zaznam, vloz_zaznam, zrus_zaznam and posun_zaznam
 * append, insert, delete and move rows, and navrat_z_okna cuts the table on leaving. All of them
 * work on v.kn with 1-based rows, using kn.aktualny as the current row and vykaz_novy_zaznam as
 * the pending-row flag; each but navrat_z_okna calls v.zmena() once its first range check passes.
 * KnProfil::je_form04 picks between the two windows' messages and rules, and every refusal is
 * shown through MessageService before the function returns.
 */
#include "entry_kn/kn_rows.h"

#include "document/entry_fields.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <utility>

namespace {
// Title of most message boxes here; odmietni_pridanie outside Form04 and posun_zaznam use other
// titles.
const QString kSprava = QStringLiteral("Správa");

// A code field holds a valid code when it is empty or its code columns read
// as a number above 0.
bool platny_kod(const QString& text, int stlpce) { return text.isEmpty() || rt::Val(rt::Left(text, stlpce)) > 0; }

// Every refusal in uloz_zaznam ends here: one OK box, then a not-written result carrying the field
// the window should focus (nullopt leaves the focus where it is).
VysledokZaznamu odmietni(MessageService& spravy, const QString& text, Ikona ikona, std::optional<KnPole> fokus) {
    spravy.msgbox(text, Tlacidla::OK, ikona, kSprava);
    return {false, fokus};
}
}  // namespace

// Inverse of rozdel_vyuzitie: use "12" with building "5" gives "12+5", and an empty building gives
// "12". In Form04 an empty use drops the building code, so it gives ""; elsewhere an empty use
// with "5" gives "+5".
QString spoj_kody(const KnProfil& p, const QString& vyuzitie, const QString& stavba) {
    if (p.je_form04() && vyuzitie.isEmpty()) return {};
    if (stavba.isEmpty()) return vyuzitie;
    return vyuzitie + u'+' + stavba;
}

VysledokZaznamu uloz_zaznam(Statement& v, const KnProfil& p, PoliaZaznamu& f, MessageService& spravy) {
    const bool f04 = p.je_form04();
    if (!f04) {
        // Only outside Form04 are the four code fields trimmed before the checks; Form04 gets its
        // normalised codes written back into the fields after the save.
        for (QString* c : {&f.combo2, &f.combo4, &f.combo5, &f.combo6}) *c = rt::Trim(*c);
    }
    const int r = v.kn.aktualny;
    // Without a current row the default result comes back: nothing shown, nothing written, and the
    // pending flag stays as it was.
    if (r <= 0 || r > v.kn.pocet()) return {};
    // The flag drops before any check, so a refused save also ends the pending state.
    v.vykaz_novy_zaznam = false;

    const Ikona pozor = Ikona::Vykricnik;
    // An area is whole square metres in digits, and neither it nor the total
    // of its column may pass what the printed statement shows.
    const QString dot = odmietnutie_vymery(kPoleVymeryDot, QStringLiteral("Súčet výmer doterajšieho stavu"), v.kn,
                                           &KnRiadok::kn_vymera_dot, r, rt::Trim(f.text3));
    // A non-empty text is the refusal message; the new-state area is checked the same way just
    // below.
    if (!dot.isEmpty()) return odmietni(spravy, dot, pozor, KnPole::Text3);
    const QString nov = odmietnutie_vymery(kPoleVymeryNov, QStringLiteral("Súčet výmer nového stavu"), v.kn,
                                           &KnRiadok::kn_vymera_nov, r, rt::Trim(f.text5));
    if (!nov.isEmpty()) return odmietni(spravy, nov, pozor, KnPole::Text5);
    // The same text serves both "land type without parcel" refusals, so each profile's punctuation
    // is chosen once here.
    const QString parcelne = f04 ? QStringLiteral(" Zadajte parcelné číslo ! ") : QStringLiteral(" Zadajte parcelné číslo. ");
    const QString bodka = f04 ? QStringLiteral(" ") : QString();
    // A former parcel needs a former area of at least 1, so an empty field or "0" is refused, and
    // then a land type of at least three characters.
    if (!f.text2.isEmpty() && rt::Val(f.text3) < 1)
        return odmietni(spravy, QStringLiteral(" Zadajte výmeru parcely doterajšieho stavu.") + bodka, pozor, KnPole::Text3);
    if (!f.text2.isEmpty() && f.combo1.size() < 3)
        return odmietni(spravy, QStringLiteral(" Zadajte druh pozemku k parcele doterajšieho stavu.") + bodka, pozor,
                        KnPole::Combo1);
    // A former land type without a former parcel sends the focus back to the parcel field.
    if (f.text2.isEmpty() && !f.combo1.isEmpty()) return odmietni(spravy, parcelne, pozor, KnPole::Text2);
    if (!f.text4.isEmpty() && rt::Val(f.text5) < 1) {
        // Outside Form04 the rejected new area is emptied before the message, so the field is
        // retyped from blank.
        if (!f04) f.text5.clear();
        return odmietni(spravy, QStringLiteral(" Zadajte výmeru parcely nového stavu. "), pozor, KnPole::Text5);
    }
    if (!f.text4.isEmpty() && f.combo3.size() < 3)
        return odmietni(spravy, QStringLiteral(" Zadajte druh pozemku k parcele nového stavu. "), pozor, KnPole::Combo3);
    // On the new side only a land type longer than three characters blocks an empty new parcel.
    if (f.text4.isEmpty() && f.combo3.size() > 3) return odmietni(spravy, parcelne, pozor, KnPole::Text4);

    const QString cislo = QStringLiteral("(s.č.");
    // The text "(s.č.)" alone means the number inside was never filled in; this is the only
    // refusal that leaves the focus where it is.
    if (rt::Trim(f.combo2) == QStringLiteral("(s.č.)"))
        return odmietni(spravy, QStringLiteral("Zadajte súpisné číslo stavby v doterajšom stave !"), Ikona::Kriticka,
                        std::nullopt);
    // Any other non-empty text not starting with "(s.č." must read as a number above 0 in its
    // first five characters.
    if (rt::Left(f.combo2, 5) != cislo && !f.combo2.isEmpty() && !(rt::Val(rt::Left(f.combo2, 5)) > 0))
        return odmietni(spravy, QStringLiteral("Zadajte kód druhu pozemku v doterajšom stave KN !"),
                        f04 ? Ikona::Kriticka : pozor, KnPole::Combo2);
    // Codes are cut to five characters, while "(s.č. …)" texts are kept whole.
    if (!rt::Trim(f.combo2).startsWith(cislo)) f.combo2 = rt::Left(f.combo2, 5);

    // Form04 cuts the new land code to five characters before checking it; its two building-code
    // checks only warn and the save goes on.
    if (f04) {
        f.combo4 = rt::Left(f.combo4, 5);
        if (!platny_kod(f.combo4, 5))
            return odmietni(spravy, QStringLiteral("Chyba v kóde druhu pozemku v novom stave !"), Ikona::Kriticka,
                            KnPole::Combo4);
        if (!platny_kod(f.combo5, 3))
            spravy.msgbox(QStringLiteral("Chyba v kóde stavby - doterajší stav"), Tlacidla::OK, Ikona::Kriticka, kSprava);
        if (!platny_kod(f.combo6, 3))
            spravy.msgbox(QStringLiteral("Chyba v kóde stavby - nový stav"), Tlacidla::OK, Ikona::Kriticka, kSprava);
    } else {
        const QString stavba = QStringLiteral(" Chyba v kóde druhu stavby !");
        // Outside Form04 the order is former building, new land, new building, and the first
        // failure refuses the save.
        if (!platny_kod(f.combo5, 3)) return odmietni(spravy, stavba, pozor, KnPole::Combo5);
        if (!platny_kod(f.combo4, 5))
            return odmietni(spravy, QStringLiteral(" Chyba v kóde druhu pozemku !"), pozor, KnPole::Combo4);
        if (!platny_kod(f.combo6, 3)) return odmietni(spravy, stavba, pozor, KnPole::Combo6);
    }

    // The stored codes: trimmed use texts and the building codes' first three characters; for
    // example combo4 "  123 X" gives "123".
    const QString u = rt::Trim(f.combo2);
    const QString b = rt::Trim(rt::Left(f.combo5, 3));
    const QString n = rt::Trim(rt::Left(f.combo4, 5));
    const QString c = rt::Trim(rt::Left(f.combo6, 3));
    // The statement is marked changed only after every check has passed.
    v.zmena();
    // Only these ten columns are written; the row's other columns keep their values.
    KnRiadok& k = v.kn[r];
    k.kn_lv = rt::Trim(f.text1);
    k.kn_parcela_dot = rt::Trim(f.text2);
    k.kn_vymera_dot = rt::Trim(f.text3);
    k.kn_druh_dot = rt::Trim(f.combo1);
    k.kn_diel = rt::Trim(f.text8);
    k.kn_vyuzitie_dot = spoj_kody(p, u, b);
    k.kn_parcela_nov = rt::Trim(f.text4);
    k.kn_vymera_nov = rt::Trim(f.text5);
    k.kn_druh_nov = rt::Trim(f.combo3);
    k.kn_vyuzitie_nov = spoj_kody(p, n, c);
    // Form04 shows the stored form of the codes in its fields; outside it the fields keep the text
    // trimmed at the start.
    if (f04) {
        f.combo2 = u;
        f.combo5 = b;
        f.combo4 = n;
        f.combo6 = c;
    }
    return {true, std::nullopt};
}

// The count shown is the append limit; only Form04 uses kSprava as the title.
void odmietni_pridanie(const KnProfil& p, MessageService& spravy) {
    spravy.msgbox(QStringLiteral("Ľutujem ale program umožňuje použiť maximálne %1 parciel KN stavu")
                      .arg(p.max_riadkov_pridanie),
                  Tlacidla::OK, Ikona::Kriticka, p.je_form04() ? kSprava : QStringLiteral("Správa pre užívateľa"));
}

bool pridaj_zaznam(Statement& v, const KnProfil& p, MessageService& spravy) {
    // Outside Form04 a second append while a row is pending does nothing and does not mark a
    // change; Form04 may append again.
    if (!p.je_form04() && v.vykaz_novy_zaznam) return false;
    v.zmena();
    // The one empty row of a table without data (the row the window shows
    // for an empty table) becomes the new row: no empty row stays above it.
    if (v.kn.pocet() == 1 && prazdny_riadok(v.kn[1])) {
        v.vykaz_novy_zaznam = true;
        v.kn.aktualny = 1;
        return true;
    }
    // The limit applies only after the empty-table case, so reusing the lone empty row is never
    // refused.
    if (v.kn.pocet() >= p.max_riadkov_pridanie) {
        odmietni_pridanie(p, spravy);
        return false;
    }
    v.vykaz_novy_zaznam = true;
    v.kn.nastav_pocet(v.kn.pocet() + 1);
    v.kn.aktualny = v.kn.pocet();
    v.kn[v.kn.aktualny] = KnRiadok{};  // emptied once more, whatever a reader left there
    return true;
}

// The insert limit max_riadkov_vlozenie is separate from the append limit, and an insert leaves
// the pending flag as it is.
bool vloz_zaznam(Statement& v, const KnProfil& p, MessageService& spravy) {
    const int a = v.kn.aktualny;
    if (a <= 0 || a > v.kn.pocet()) return false;
    v.zmena();
    if (v.kn.pocet() >= p.max_riadkov_vlozenie) {
        spravy.msgbox(QStringLiteral("Ľutujem ale program umožňuje použiť maximálne %1 parciel KN stavu")
                          .arg(p.max_riadkov_vlozenie),
                      Tlacidla::OK, Ikona::Kriticka, kSprava);
        return false;
    }
    v.kn.nastav_pocet(v.kn.pocet() + 1);
    // Rows move down from the end: with 5 rows and a = 2 the count becomes 6, rows 5, 4, 3 go to
    // 6, 5, 4, and row 3 is emptied below and made current.
    for (int i = v.kn.pocet(); i >= a + 2; --i) v.kn[i] = std::move(v.kn[i - 1]);
    v.kn.aktualny = a + 1;
    v.kn[a + 1] = KnRiadok{};
    return true;
}

// Called after a shift or a deletion of the last row, so the vacated last slot holds no old data
// before the count shrinks; with no rows it does nothing.
void prazdna_premenna(Statement& v) {
    if (v.kn.pocet() > 0) v.kn[v.kn.pocet()] = KnRiadok{};
}

Zrusenie zrus_zaznam(Statement& v, const KnProfil& p, MessageService& spravy) {
    const int a = v.kn.aktualny;
    // A missing current row gets a message in the profile's wording and no question.
    if (a <= 0 || a > v.kn.pocet()) {
        spravy.msgbox(p.je_form04() ? QStringLiteral("Nezvolil si záznam na zrušenie.")
                                    : QStringLiteral(" Zvoľte záznam na zrušenie !!! "),
                      Tlacidla::OK, Ikona::Vykricnik, kSprava);
        return Zrusenie::Ziadne;
    }
    // Any answer but Yes leaves the table untouched and not marked changed.
    if (spravy.msgbox(QStringLiteral("  Zrušiť zvolený  záznam  ? "), Tlacidla::YesNo, Ikona::Otaznik, kSprava) !=
        Odpoved::Yes)
        return Zrusenie::Ziadne;
    v.zmena();
    // Deleting the last row empties it; a table of one row keeps that row as its single empty row
    // instead of shrinking to 0.
    if (a == v.kn.pocet()) {
        prazdna_premenna(v);
        if (v.kn.pocet() > 1) v.kn.nastav_pocet(v.kn.pocet() - 1);
        v.kn.aktualny = v.kn.pocet();
        v.vykaz_novy_zaznam = false;
        return Zrusenie::Posledny;
    }
    // Later rows move up one: with 5 rows and a = 2, rows 3, 4, 5 go to 2, 3, 4, row 5 is emptied
    // and the count becomes 4; the current index then points at the row that followed.
    for (int i = a; i <= v.kn.pocet() - 1; ++i) v.kn[i] = std::move(v.kn[i + 1]);
    prazdna_premenna(v);
    v.kn.nastav_pocet(v.kn.pocet() - 1);
    return Zrusenie::Iny;
}

bool posun_zaznam(Statement& v, bool dole, MessageService& spravy) {
    const int a = v.kn.aktualny;
    // Without a current row the move is refused silently; only the edge cases get a message.
    if (a <= 0 || a > v.kn.pocet()) return false;
    const int b = dole ? a + 1 : a - 1;
    if (b < 1 || b > v.kn.pocet()) {
        spravy.msgbox(dole ? QStringLiteral("Nemožno presunúť posledný záznam !")
                           : QStringLiteral("Nemožno presunúť prvý záznam !"),
                      Tlacidla::OK, Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    // Whole rows change places, and the current index follows the moved row.
    std::swap(v.kn[a], v.kn[b]);
    v.kn.aktualny = b;
    v.zmena();
    return true;
}

// kn_pocet_zapisanych gives the number of rows to keep. When that differs from kn.pocet(), the
// table is cut to it and row n becomes current (0 when none is kept).
void navrat_z_okna(Statement& v) {
    v.vykaz_novy_zaznam = false;
    const int n = kn_pocet_zapisanych(v);
    if (n == v.kn.pocet()) return;
    v.kn.nastav_pocet(n);
    v.kn.aktualny = n;
}
