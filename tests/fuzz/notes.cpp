// The notes editor's inputs: an input is read as the predefined notes file
// Poznamky.zqv and, line by line, as the statement's notes. The predefined
// notes written back at leaving must read as the same list; every note shows
// in the notes grid and can be chosen and stored, and an entry stored in its
// full form splits into the parts it was written from.

#include "fuzz_support.h"

#include "compilation/notes_editor.h"
#include "document/code_lists.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    k.zapis(kSuborPoznamok, data, size);
    Statement& v = ctx.vykaz;
    v.vymaz_vykaz();
    v.kn.nastav_pocet(0);

    EditorPoznamok e;
    aktivuj_editor(ctx, e);
    if (!e.preddef_zapisat) return 0;
    const QStringList precitane = e.pozn_preddef;
    zatvor_poznamky(ctx, e);
    if (citaj_zoznam(ctx, kSuborPoznamok) != precitane)
        fuzz::Kontext::zastav(QStringLiteral("the predefined notes written back read as another list"));

    for (const QString& r : precitane) {
        const ZaznamPoznamky z = rozdel_poznamku(r);
        if (rozdel_poznamku(zaznam_poznamky(z)) != z)
            fuzz::Kontext::zastav(QStringLiteral("an entry in its full form splits otherwise"));
        if (!v.pozn_zoznam.pridaj(r)) break;
    }
    EditorPoznamok notes;
    aktivuj_editor(ctx, notes);
    const int pocet = v.pozn_zoznam.pocet();
    if (notes.MSFlexGrid1.Rows() != pocet + 2) fuzz::Kontext::zastav(QStringLiteral("a note without its grid row"));
    for (int i = 1; i <= pocet; ++i) {
        const VybranaPoznamka vyber = vyber_poznamku(ctx, notes, i);
        if (vyber.druh < 0 || vyber.druh > 5) fuzz::Kontext::zastav(QStringLiteral("a kind outside the options"));
        uloz_poznamku(ctx, notes, vyber.text, QString());
    }
    if (v.pozn_zoznam.pocet() != pocet) fuzz::Kontext::zastav(QStringLiteral("storing a note changed the count"));
    return 0;
}
