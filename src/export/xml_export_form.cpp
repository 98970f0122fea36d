/*
 * Builds the fields, profile records and building entries that the XML export windows show and
 * store, with no window of its own. The GP fields come straight from the statement's GP table; the
 * author and verifier fields come from records of two profile files, whose selected record numbers
 * live in ProfilyOkna between calls to nacitaj_okno and zmen_profil. Cancelled and found buildings
 * are kept on the statement as "|"-separated entries, and each change raises its changed flag. The
 * found-building dialog opens with otvor_najdenu_stavbu, then either pokracuj stores its answers
 * or odpoved_bez_ulozenia hands back the opening values unstored. Runtime errors from files and
 * tables are caught here and shown as message boxes.
 */
#include "export/xml_export_form.h"

#include "document/code_lists.h"
#include "document/statement.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "registers/profile_files.h"

#include <QCollator>
#include <QDate>
#include <algorithm>

namespace xml_export {

namespace {

// Whitespace-only text counts as blank here, while several tests below use isEmpty and so treat "
// " as filled.
bool prazdne(const QString& s) { return rt::Trim(s).isEmpty(); }

// Text of a caught runtime error by its number; for error 9 this gives "Vznikla chyba č.: 9 !".
QString sprava_chyby(int cislo) {
    return QStringLiteral("Vznikla chyba č.: ") + QString::number(cislo) + QStringLiteral(" !");
}

// A double quote is refused in every checked field and in the cancelled building's description.
const QString kUvodzovka = QStringLiteral("\"");

}  // namespace

// ---- Fields from the GP items -------------------------------------------

QString datum_polozky(const QString& polozka) {
    // Anything other than three dot-separated parts, including an empty item (one part), comes
    // back unchanged.
    const QStringList casti = polozka.split(u'.');
    if (casti.size() != 3) return polozka;
    bool ok_d = false, ok_m = false, ok_r = false;
    const int d = casti[0].toInt(&ok_d);
    const int m = casti[1].toInt(&ok_m);
    const int r = casti[2].toInt(&ok_r);
    // The year must have exactly four characters and the day, month and year must form a real
    // date, so "31.2.2020" or "1.2.20" are shown as they stand.
    if (!ok_d || !ok_m || !ok_r || casti[2].size() != 4 || !QDate(r, m, d).isValid()) return polozka;
    // "1.2.2020" becomes "01.02.2020".
    return QDate(r, m, d).toString(QStringLiteral("dd.MM.yyyy"));
}

QString cislo_zpmz(const QString& polozka) {
    // The item is read as a number and written back, so "00123" gives "123".
    QString t = rt::CStr(rt::Val(polozka));
    const QString orezana = rt::Trim(polozka);
    // Only a value that reads as 0 falls back to the text after a leading "E", taking at most ten
    // characters of the trimmed item.
    if (t == QStringLiteral("0") && orezana.startsWith(u'E')) t = orezana.mid(1, 10);
    // Any result still equal to "0" becomes empty, so the ZPMZ test in kontrola reports it as
    // missing.
    if (t == QStringLiteral("0")) t.clear();
    return t;
}

QString mapove_listy(const QString& list1, const QString& list2) {
    // "12-34" and "56" give "12-34  56"; a blank second sheet leaves the first alone.
    return prazdne(list2) ? list1 : list1 + QStringLiteral("  ") + list2;
}

// The first line is kept even when blank; "a", "", "c", " " give "a c".
QString ucel(const QString& u1, const QString& u2, const QString& u3, const QString& u4) {
    QString t = u1;
    for (const QString* u : {&u2, &u3, &u4})
        if (!prazdne(*u)) t += u' ' + *u;
    return t;
}

// Only the GP-derived fields are set; every other field keeps whatever it held before.
void napln_z_gp(const Statement& vykaz, PoliaXml& p) {
    const auto& gp = vykaz.gp_tabulka;
    p.Text36 = gp[gp_skratka_ku];
    p.Text19 = gp[gp_cislo_ku];
    p.Text21 = gp[gp_nazov_ku];
    p.Text20 = gp[gp_kod_okresu];
    p.Text22 = gp[gp_okres];
    p.Text29 = cislo_zpmz(gp[gp_cislo_zpmz]);
    p.Text23 = mapove_listy(gp[gp_mapovy_list1], gp[gp_mapovy_list2]);
    p.Text24 = gp[gp_cislo_planu];
    p.Text25 = ucel(gp[gp_ucel1], gp[gp_ucel2], gp[gp_ucel3], gp[gp_ucel4]);
    p.Text26 = gp[gp_oznacenie_hranic];
    p.Text9 = datum_polozky(gp[gp_vyhotovil_datum]);
    p.Text10 = gp[gp_vyhotovil];
    p.Text11 = datum_polozky(gp[gp_aut_overil_datum]);
}

// ---- Profiles -------------------------------------------------------------

QStringList nacitaj_profil(const AppContext& ctx, const QString& meno) {
    const QString cesta = ctx.priecinok().subor(meno);
    // The file is created before reading, so a missing profile file yields its template's lines
    // rather than an error.
    profily::zaloz_profily(cesta);
    QStringList riadky;
    profily::citaj_tabulku(cesta, kRiadkovProfilu, riadky);
    return riadky;
}

// Field 0 of the record is not shown; fields 1 to 9 are used, so a record with fewer than ten
// fields throws through the index access.
QString zobraz_autora(const QStringList& riadky, int n, PoliaXml& p) {
    const QStringList f = profily::polia_profilu(profily::prvok(riadky, n), profily::kPoliAutoraTabulka);
    p.Text1 = f[1];
    p.Text3 = f[2];
    p.Text4 = f[3];
    p.Text5 = f[4];
    p.Text6 = f[5];
    p.Text7 = f[6];
    p.Text8 = f[7];
    p.Text30 = f[8];
    return f[9];
}

// Fields 1 to 6 go to Text12 to Text17; a shorter record throws.
void zobraz_overovatela(const QStringList& riadky, int n, PoliaXml& p) {
    const QStringList f = profily::polia_profilu(profily::prvok(riadky, n), profily::kPoliOverovatela);
    p.Text12 = f[1];
    p.Text13 = f[2];
    p.Text14 = f[3];
    p.Text15 = f[4];
    p.Text16 = f[5];
    p.Text17 = f[6];
}

namespace {

// The up-down keeps its value within 1 to 9.
int v_rozsahu(double n) { return n < 1 ? 1 : n > 9 ? 9 : static_cast<int>(n); }

}  // namespace

// The steps run in order and share one catch, so a failure in the author file leaves the verifier
// fields untouched.
bool nacitaj_okno(AppContext& ctx, PoliaXml& p, ProfilyOkna& pr) {
    try {
        napln_z_gp(ctx.vykaz, p);
        pr.riadky_vyhotovitel = nacitaj_profil(ctx, profily::kSuborAutorov);
        pr.UpDown1 = v_rozsahu(rt::CInt(rt::Val(profily::prvok(pr.riadky_vyhotovitel, 0))));
        // The author record's tenth field replaces the logo setting in memory each time the window
        // loads.
        ctx.nastavenia.nast_logo = zobraz_autora(pr.riadky_vyhotovitel, pr.UpDown1, p);
        pr.riadky_overovatel = nacitaj_profil(ctx, profily::kSuborOverovatelov);
        pr.UpDown2 = ctx.program.gp_overovatel_cislo > 0
                         ? v_rozsahu(ctx.program.gp_overovatel_cislo)
                         : v_rozsahu(rt::CInt(rt::Val(profily::prvok(pr.riadky_overovatel, 0))));
        zobraz_overovatela(pr.riadky_overovatel, pr.UpDown2, p);
        return true;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(sprava_chyby(e.cislo()), Ikona::Kriticka, kTitulokSprava);
        return false;
    }
}

// The success flag is ignored: after a failure the message has been shown and the fields filled so
// far are returned, and the profile state is discarded.
PoliaXml polia_z_vykazu(AppContext& ctx) {
    PoliaXml p;
    ProfilyOkna pr;
    nacitaj_okno(ctx, p, pr);
    return p;
}

bool zmen_profil(AppContext& ctx, bool autor, int cislo, ProfilyOkna& pr, PoliaXml& p) {
    // Clamped before use, so moving to 12 stores and shows record 9.
    cislo = v_rozsahu(cislo);
    try {
        if (autor) {
            pr.UpDown1 = cislo;
            // The file is rewritten with the new number before the record is shown, so a write
            // failure leaves the previous record in the fields while UpDown already holds the new
            // number.
            profily::zapis_tabulku(ctx.priecinok().subor(profily::kSuborAutorov), cislo, pr.riadky_vyhotovitel);
            ctx.nastavenia.nast_logo = zobraz_autora(pr.riadky_vyhotovitel, cislo, p);
        } else {
            pr.UpDown2 = cislo;
            profily::zapis_tabulku(ctx.priecinok().subor(profily::kSuborOverovatelov), cislo, pr.riadky_overovatel);
            zobraz_overovatela(pr.riadky_overovatel, cislo, p);
        }
        return true;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(sprava_chyby(e.cislo()), Ikona::Kriticka,
                            autor ? QStringLiteral("Uloženie údajov vyhotoviteľa")
                                  : QStringLiteral("Uloženie údajov overovateľa"));
        return false;
    }
}

// ---- Address group and notes -----------------------------------------------

FarbaAdresy farba_adresy(const QString& zmenene, const std::array<QString, 4>& adresa) {
    // A non-empty changed field makes the rest of the group required regardless of the other
    // three.
    if (!zmenene.isEmpty()) return FarbaAdresy::Povinna;
    // Uses isEmpty, so a field holding only blanks keeps the group from becoming optional.
    if (std::all_of(adresa.begin(), adresa.end(), [](const QString& s) { return s.isEmpty(); }))
        return FarbaAdresy::Nepovinna;
    return FarbaAdresy::Bez;
}

QStringList preddefinovane_poznamky() {
    return {QStringLiteral("Stav podľa registra C KN."), QStringLiteral("Stav právny je totožný s registrom C KN."),
            QStringLiteral("Stav právny."), QStringLiteral("Stav právny - Stav podľa registra C KN.")};
}

// "Stav právny." added to "Pozn." gives "Pozn. Stav právny."; a blank note is replaced, not kept.
QString pridaj_poznamku(const QString& Text27, const QString& polozka) {
    return prazdne(Text27) ? polozka : Text27 + u' ' + polozka;
}

// ---- Check ------------------------------------------------------------------

namespace {

// One row per checked field: an optional empty test, then a quote test that always runs.
struct Test {
    QString PoliaXml::*pole;
    const char* prazdny;        // message of the empty test; nullptr: none
    const char* titul_prazdny;  // its title
    const char* titul_uvodzovky;
    bool adresa;  // runs only when the address group holds anything
};

// The order of rows sets the order in which failures are reported.
const Test kTesty[] = {
    {&PoliaXml::Text1, "Zadajte názov vyhotoviteľa !", "Vyhotoviteľ GP - Názov/Meno", "Vyhotoviteľ GP - Názov/Meno", false},
    {&PoliaXml::Text3, "Zadajte IČO vyhotoviteľa !", "Vyhotoviteľ GP - IČO", "Vyhotoviteľ GP - IČO", false},
    {&PoliaXml::Text4, nullptr, nullptr, "Vyhotoviteľ GP - Telefón", false},
    {&PoliaXml::Text30, nullptr, nullptr, "Vyhotoviteľ GP - Email", false},
    {&PoliaXml::Text5, nullptr, nullptr, "Vyhotoviteľ GP - Ulica", true},
    {&PoliaXml::Text6, "Zadajte číslo domu vyhotoviteľa !", "Vyhotoviteľ GP - Číslo domu", "Vyhotoviteľ GP - Číslo domu", true},
    {&PoliaXml::Text7, "Zadajte názov sídla vyhotoviteľa !", "Vyhotoviteľ GP - Mesto", "Vyhotoviteľ GP - Mesto", true},
    {&PoliaXml::Text8, "Zadajte PSČ vyhotoviteľa !", "Vyhotoviteľ GP - PSČ", "Vyhotoviteľ GP - PSČ", true},
    {&PoliaXml::Text9, "Zadajte dátum vyhotovenia GP !", "Vyhotoviteľ GP-Dátum", "Vyhotoviteľ GP - Dátum", false},
    {&PoliaXml::Text10, "Zadajte meno  !", "Vyhotoviteľ GP - Vyhotovil meno", "Vyhotoviteľ GP - Vyhotovil meno", false},
    {&PoliaXml::Text17, "Zadajte číslo oprávnenia autorizačného overovateľa !",
     "Autorizačný overovateľ - číslo oprávnenia", "Autorizačný overovateľ - číslo oprávnenia", false},
    {&PoliaXml::Text13, "Zadajte meno autorizačného overovateľa !", "Autorizačný overovateľ-Meno",
     "Autorizačný overovateľ-Meno", false},
    {&PoliaXml::Text14, "Zadajte priezvisko autorizačného overovateľa !", "Autorizačný overovateľ - priezvisko",
     "Autorizačný overovateľ - priezvisko", false},
    {&PoliaXml::Text11, "Zadajte dátum autorizačného overenia GP !", "Autorizačný overovateľ-dátum overenia",
     "Autorizačný overovateľ-dátum overenia", false},
    {&PoliaXml::Text19, "Zadajte číslo kat. územia !", "Popis GP-číslo k.ú.", "Popis GP-číslo k.ú.", false},
    {&PoliaXml::Text20, "Zadajte číslo okresu !", "Popis GP - číslo okresu", "Popis GP-číslo okresu", false},
    {&PoliaXml::Text21, "Zadajte názov kat. územia !", "Popis GP - názov k.ú.", "Popis GP - názov k.ú.", false},
    {&PoliaXml::Text22, "Zadajte názov okresu !", "Popis GP - názov okresu", "Popis GP - názov okresu", false},
    {&PoliaXml::Text23, nullptr, nullptr, "Popis GP - číslo listu mapy", false},
    {&PoliaXml::Text24, "Zadajte číslo geometrického plánu !", "Popis GP - číslo GP", "Popis GP - číslo GP", false},
    {&PoliaXml::Text29, "Zadajte číslo ZPMZ !", "Popis GP - číslo ZPMZ", "Popis GP - číslo ZPMZ", false},
    {&PoliaXml::Text25, "Zadajte účel geometrického plánu !", "Popis GP - účel GP", "Popis GP - účel GP", false},
    {&PoliaXml::Text26, nullptr, nullptr, "Popis GP - Označenie hraníc", false},
    {&PoliaXml::Text27, nullptr, nullptr, "Popis GP - Poznámka", false},
};

}  // namespace

bool kontrola(PoliaXml& p, MessageService& spravy) {
    // Concatenation without trimming, so a single blank in any address field switches on the
    // address tests.
    const bool adresa = !(p.Text5 + p.Text6 + p.Text7 + p.Text8).isEmpty();
    bool chyba = false;
    for (const Test& t : kTesty) {
        if (t.adresa && !adresa) continue;
        // A reference into the fields, so the numeric rewrite of Text29 stays in the caller's
        // fields after the check.
        QString& hodnota = p.*(t.pole);
        // "007" becomes "7"; text with no number reads as "0", which the next line counts as
        // empty.
        if (t.pole == &PoliaXml::Text29) hodnota = rt::CStr(rt::Val(hodnota));
        const bool nula = t.pole == &PoliaXml::Text29 && hodnota == QStringLiteral("0");
        // Rows without an empty-test message are only checked for quotes.
        if (t.prazdny && (prazdne(hodnota) || nula)) {
            chyba = true;
            spravy.msgbox(QString::fromUtf8(t.prazdny), Ikona::Kriticka, QString::fromUtf8(t.titul_prazdny));
        }
        // A field can fail both tests, giving two messages for one field.
        if (hodnota.contains(kUvodzovka)) {
            chyba = true;
            spravy.msgbox(QStringLiteral("Zadali ste nepovolený znak (\") ! Odstráňte prosím tento znak z textu."),
                          Ikona::Kriticka, QString::fromUtf8(t.titul_uvodzovky));
        }
    }
    // The summary always follows the individual messages, one or the other.
    if (chyba)
        spravy.msgbox(QStringLiteral("Boli nájdené chýbajúce alebo chybné údaje. Doplňte prosím chýbajúce údaje do\r\n"
                                     "červených položiek. Žlto označené položky sú nepovinné."),
                      Ikona::Informacia, kTitulokSprava);
    else
        spravy.msgbox(QStringLiteral("Kontrola ukončená. Údaje vyhotoviteľa, autorizačného overovateľa a popisu GP sú "
                                     "kompletné.\r\nZa správnosť údajov zodpovedá vyhotoviteľ výkazu výmer."),
                      Ikona::Informacia, kTitulokSprava);
    return !chyba;
}

// ---- Cancelled buildings ------------------------------------------------------

std::vector<std::array<QString, 4>> riadky_rusenych(const Statement& vykaz) {
    // Entries are 1-based; row k-1 of the grid shows entry k.
    std::vector<std::array<QString, 4>> r;
    for (int n = 1; n <= vykaz.stavba_rusene.pocet(); ++n) {
        std::array<QString, 4> riadok;
        const QStringList f = vykaz.stavba_rusene[n].split(u'|');
        // An entry stored by pridaj_rusenu, such as "12/3|45|370|garáž||||", splits into eight
        // fields, of which the first four are shown.
        if (f.size() > 4)
            for (int k = 0; k < 4; ++k) riadok[static_cast<size_t>(k)] = f[k];
        r.push_back(riadok);
    }
    return r;
}

std::vector<std::array<QString, 5>> riadky_najdenych(const Statement& vykaz) {
    std::vector<std::array<QString, 5>> r;
    for (int n = 1; n <= vykaz.stavba_najdene.pocet(); ++n) {
        std::array<QString, 5> riadok;
        const QStringList f = vykaz.stavba_najdene[n].split(u'|');
        // Entries written by pokracuj have exactly five fields; an entry with fewer gives a row of
        // empty cells.
        if (f.size() > 4)
            for (int k = 0; k < 5; ++k) riadok[static_cast<size_t>(k)] = f[k];
        r.push_back(riadok);
    }
    return r;
}

PridanieRusenej pridaj_rusenu(Statement& vykaz, const QString& Combo1, QString& Text31, const QString& Combo2,
                              QString& Text33, MessageService& spravy) {
    // Trimmed in place so the caller's boxes show the trimmed text even when the add is refused.
    Text31 = rt::Trim(Text31);
    Text33 = rt::Trim(Text33);
    auto odmietni = [&](const QString& text, PridanieRusenej kam) {
        spravy.msgbox(text, Ikona::Kriticka, kTitulokSprava);
        return kam;
    };
    // The tests run in this order and stop at the first failure; the return value tells the window
    // which box takes the focus. The description may be empty.
    if (Combo1.isEmpty())
        return odmietni(QStringLiteral("Vyberte parcelné číslo na ktorom sa nachádza rušená stavba !"),
                        PridanieRusenej::Combo1);
    if (Text31.isEmpty()) return odmietni(QStringLiteral("Zadajte súpisné číslo stavby !"), PridanieRusenej::Text31);
    if (Combo2.isEmpty()) return odmietni(QStringLiteral("Zadajte kód stavby !"), PridanieRusenej::Combo2);
    if (Text33.contains(kUvodzovka))
        return odmietni(QStringLiteral("Zadali ste nepovolený znak (\"). Odstráňte prosím uvedený znak(y) z textu !\r\n"
                                       "Tento znak sa používa vo formáte XML na označenie dátových položiek."),
                        PridanieRusenej::Odmietnuta);
    // With 50 entries stored, the 51st is refused.
    if (vykaz.stavba_rusene.pocet() >= kNajviacRusenych)
        return odmietni(QStringLiteral("Možno uložiť maximálne 50 rušených stavieb !"), PridanieRusenej::Odmietnuta);
    // Only the first three characters of the chosen code line are kept, trimmed; a line beginning
    // " 7 " gives "7".
    const QString kod = rt::Trim(Combo2.left(3));
    // Four trailing empty fields make every stored entry split into eight fields.
    vykaz.stavba_rusene.pridaj(Combo1 + u'|' + Text31 + u'|' + kod + u'|' + Text33 + QStringLiteral("||||"));
    vykaz.zmena();
    Text31.clear();
    Text33.clear();
    return PridanieRusenej::Pridana;
}

bool odober_rusenu(Statement& vykaz, int& oznaceny, MessageService& spravy) {
    auto& t = vykaz.stavba_rusene;
    // Also covers an empty list, where no row can be in range.
    if (oznaceny < 1 || oznaceny > t.pocet()) {
        spravy.msgbox(QStringLiteral("Označte riadok ktorý chcete odstrániť !"), Ikona::Informacia, kTitulokSprava);
        return false;
    }
    // The last entry moves into the removed slot, so order is not kept: removing entry 2 of 5 puts
    // entry 5 in slot 2 and leaves 4. Removing the last entry copies it onto itself before it is
    // cleared.
    t[oznaceny] = t[t.pocet()];
    t[t.pocet()].clear();
    t.nastav_pocet(t.pocet() - 1);
    // Reset so that a second click without a new selection asks for a row.
    oznaceny = 0;
    vykaz.zmena();
    return true;
}

// ---- Found-building dialog ---------------------------------------------------------

QString Udajj(const Statement& vykaz, int n, int pole, MessageService& spravy) {
    // Each call splits the entry again; a malformed entry reports once per call.
    const QStringList f = vykaz.stavba_najdene[n].split(u'|');
    if (f.size() != 5) {
        spravy.msgbox(QStringLiteral("Chybný riadok"), Ikona::Kriticka, kTitulokSprava);
        return {};
    }
    // Indices: 0 new parcel, 1 former parcel, 2 building code, 3 súpisné číslo, 4 description.
    return pole >= 0 && pole < 5 ? f[pole] : QString();
}

QString Vyber_parcelu(const QString& text) {
    // "12/3|0|370|0|garáž" gives "12/3".
    const int i = static_cast<int>(text.indexOf(u'|'));
    return i < 0 ? QString() : text.left(i);
}

QStringList predvolene_popisy() {
    return {QString(),
            QStringLiteral("garáž"),
            QStringLiteral("rodinný dom"),
            QStringLiteral("rozostavaná stavba"),
            QStringLiteral("záhradná chatka"),
            QStringLiteral("bytový dom"),
            QStringLiteral("letná kuchyňa"),
            QStringLiteral("administratívna budova"),
            QStringLiteral("polyfunkčný objekt"),
            QStringLiteral("sklad"),
            QStringLiteral("výrobná hala"),
            QStringLiteral("zrúcanina")};
}

namespace {

// The use code must match exactly, with no trimming; an unknown code shows a line of dashes.
QString popis_vyuzitia(const QString& kod) {
    static const struct {
        const char* kod;
        const char* text;
    } kPopisy[] = {
        {"13100", "Pozemky na ktorých sú postavené bytové budovy označené súpisným číslom."},
        {"15", "Pozemky na ktorých sú postavené bytové budovy označené súpisným číslom."},
        {"13200", "Pozemky na ktorých sú postavené nebytové budovy so súpisným číslom."},
        {"16", "Pozemky na ktorých sú postavené nebytové budovy so súpisným číslom."},
        {"13600", "Pozemky na ktorých sú postavené budovy bez súpisného čísla."},
        {"17", "Pozemky na ktorých sú postavené budovy bez súpisného čísla."},
        {"13700", "Pozemky na ktorých sú postavené rozostavané stavby"},
        {"26", "Pozemky na ktorých sú postavené rozostavané stavby"},
        {"18", "Pozemok na ktorom je dvor "},
    };
    for (const auto& p : kPopisy)
        if (kod == QLatin1String(p.kod))
            return QStringLiteral("Druh pozemku :  ") + kod + QStringLiteral(" - ") + QString::fromUtf8(p.text);
    return QStringLiteral("---------------");
}

// The description a building code proposes, by the code's numeric value
// ("7.0" and " 7" are 7; a code without a number proposes none).
QString predvoleny_popis(const QString& kod_stavby) {
    const double n = rt::Val(kod_stavby);
    if (n == 707 || n == 21) return QStringLiteral("rozostavaná budova");
    if (n == 510 || n == 10) return QStringLiteral("rodinný dom");
    if (n == 500 || n == 9) return QStringLiteral("bytový dom");
    if (n == 370 || n == 7) return QStringLiteral("garáž");
    return {};
}

// Only a blank answer becomes "0"; "0" typed by the user is kept as it stands.
QString nula_ak_prazdne(const QString& s) {
    const QString t = rt::Trim(s);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// The answers from the dialog's boxes: a blank former parcel or súpisné
// číslo "0", the description trimmed, the súpisné číslo and the description
// no longer than their boxes hold.
OdpovedStavby odpoved(const OtazkaStavby& o, const QString& Text1, const QString& Text2, const QString& Text4) {
    // Trimmed before cutting, so "  1234567 " gives "123456".
    return {nula_ak_prazdne(Text1), nula_ak_prazdne(rt::Left(rt::Trim(Text2), kDlzkaSupisnehoCisla)),
            o.stavba_kod_stavby, rt::Left(rt::Trim(Text4), kDlzkaPopisuStavby)};
}

}  // namespace

QStringList parcely_najdenej_stavby(const Statement& vykaz) {
    QStringList parcely;
    for (int r = 1; r <= vykaz.kn.pocet(); ++r) {
        const KnRiadok& kn = vykaz.kn[r];
        // Rows with a part field of two or more characters are left out; duplicates are kept.
        if (!prazdne(kn.kn_parcela_dot) && kn.kn_diel.size() < 2) parcely << kn.kn_parcela_dot;
    }
    // Default collator, so the order follows the user's locale rather than code-point order.
    QCollator c;
    std::sort(parcely.begin(), parcely.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    return parcely;
}

NajdenaStavbaOkno otvor_najdenu_stavbu(const AppContext& ctx, const OtazkaStavby& o, const QStringList* parcely) {
    NajdenaStavbaOkno d;
    const Statement& vykaz = ctx.vykaz;
    d.caption = QStringLiteral("Nájdená stavba na p.č. ") + o.stavba_parcela_ns;
    d.Label11 = o.stavba_parcela_ns;
    d.Label1 = popis_vyuzitia(o.stavba_kod_vyuzitia);
    d.Label6 = QStringLiteral("Kód stavby : ") + o.stavba_kod_stavby;
    // A missing register or a read failure gives the same message and leaves Text3 empty; the
    // dialog still opens.
    if (!ctx.priecinok().existuje(kSuborKodyIskn4)) {
        ctx.spravy().msgbox(QStringLiteral("Register kódov stavieb nebol nájdený !!!"), Ikona::Kriticka, kTitulokSprava);
    } else {
        try {
            for (const QString& riadok : citaj_zoznam(ctx, kSuborKodyIskn4))
                if (rt::Trim(riadok.left(3)) == o.stavba_kod_stavby) {
                    d.Text3 = riadok;
                    break;
                }
        } catch (const rt::RuntimeError&) {
            ctx.spravy().msgbox(QStringLiteral("Register kódov stavieb nebol nájdený !!!"), Ikona::Kriticka,
                                kTitulokSprava);
        }
    }
    static const QStringList kBezSupisneho{QStringLiteral("17"), QStringLiteral("13600"), QStringLiteral("26"),
                                           QStringLiteral("13700")};
    // Use codes of buildings without a súpisné číslo propose "0" for both the former parcel and
    // the number.
    if (kBezSupisneho.contains(o.stavba_kod_vyuzitia)) d.Text1 = d.Text2 = QStringLiteral("0");
    d.Text4 = predvoleny_popis(o.stavba_kod_stavby);
    d.List1 = parcely ? *parcely : parcely_najdenej_stavby(vykaz);
    // Stored answers fill the boxes as far as the boxes hold them.
    for (int n = 1; n <= vykaz.stavba_najdene.pocet(); ++n) {
        if (Udajj(vykaz, n, 0, ctx.spravy()) != o.stavba_parcela_ns) continue;
        d.Text1 = Udajj(vykaz, n, 1, ctx.spravy());
        d.Text2 = rt::Left(Udajj(vykaz, n, 3, ctx.spravy()), kDlzkaSupisnehoCisla);
        d.Text4 = rt::Left(Udajj(vykaz, n, 4, ctx.spravy()), kDlzkaPopisuStavby);
    }
    return d;
}

OdpovedStavby pokracuj(Statement& vykaz, const OtazkaStavby& o, const QString& Text1, const QString& Text2,
                       const QString& Text4, MessageService& spravy) {
    auto& t = vykaz.stavba_najdene;
    int miesto = 0;
    // Stops at the first entry whose text before "|" is the parcel, so one entry per parcel is
    // updated.
    for (int n = 1; n <= t.pocet() && miesto == 0; ++n)
        if (Vyber_parcelu(t[n]) == o.stavba_parcela_ns) miesto = n;
    // Computed before the capacity test so the answers are returned even when nothing is stored.
    const OdpovedStavby a = odpoved(o, Text1, Text2, Text4);
    if (miesto == 0 && t.plna()) {
        spravy.msgbox(QStringLiteral("Vznikla chyba č.: 9 !!!"), Ikona::Kriticka, kTitulokSprava);
        return a;
    }
    // Field order matches the indices Udajj reads: parcel, former parcel, code, súpisné číslo,
    // description.
    const QString zaznam = o.stavba_parcela_ns + u'|' + a.stavba_ds_cpa + u'|' + o.stavba_kod_stavby + u'|' +
                           a.stavba_pec + u'|' + a.stavba_popis;
    if (miesto > 0)
        t[miesto] = zaznam;
    else
        t.pridaj(zaznam);
    vykaz.zmena();
    return a;
}

// Uses the boxes' opening values, so anything typed after opening is dropped.
OdpovedStavby odpoved_bez_ulozenia(const OtazkaStavby& o, const NajdenaStavbaOkno& d) {
    return odpoved(o, d.Text1, d.Text2, d.Text4);
}

// ---- Unknown land type ---------------------------------------------------------------

bool dopln_druh_pozemku(AppContext& ctx, const QString& Label40, const QString& Combo3) {
    // Nothing is written when no code is chosen; the frame stays open.
    if (Combo3.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Vyberte číselný kód KN pre zadaný druh pozemku !"), Ikona::Kriticka,
                            kTitulokSprava);
        return false;
    }
    try {
        // A failed append is reported under the land-type title and the success message is not
        // shown.
        pripoj_konverziu_dp(ctx, Label40, Combo3);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(sprava_chyby(e.cislo()), Ikona::Kriticka, QStringLiteral("XML-Uloženie druhu pozemku"));
        return false;
    }
    // The XML already built does not include the new type, hence the request to build it again.
    ctx.spravy().msgbox(QStringLiteral("Nový druh pozemku bol doplnený do zoznamu druhov pozemkov\r\n\r\n"
                                       "              Vytvorte prosím znovu súbor XML."),
                        Ikona::Informacia, kTitulokSprava);
    return true;
}

}  // namespace xml_export
