/*
 * Answers, for each legal-state kind code, the properties the window applies, and reads the lists
 * and field splits the window needs. Kinds 0 to 3 each own a row of the property table and 40 to
 * 43 share its fifth row, so every lookup goes through vlastnosti_druhu, which gives nullptr for
 * any other code. Lists come from files in the context's folder or from the code names the context
 * holds; where a function reports a missing file it does so through the context's message service,
 * and the caller gets an empty or absent list. Only definicia_tabulky_ps writes the legal-state
 * grid's headings.
 */
#include "entry_legal/legal_kinds.h"

#include "entry_kn/kn_codes.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QDir>

namespace {

// Kinds 0, 1, 2, 3 and 40 to 43 (one row serves the four mappings).
const VlastnostiDruhu kDruhy[] = {
    // opt lim  st  dl  zmena combo5 c10    c11    c13    c41    c44    label2          druhy                       stavby col farba
    {5, 15, 15, 9, true, false, false, false, false, true, false, "Žel.vložka ", PonukaDruhov::Kdp, false, 2, 0x8000},
    {1, 15, 15, 9, true, false, false, false, false, true, false, "Pk. vložka ", PonukaDruhov::Kdp, false, 2, 0x40C0},
    {2, 15, 15, 12, false, false, true, false, true, false, false, "LV  ' E ' ", PonukaDruhov::KnSPrazdnym, false, 3,
     0xFF0000},
    {3, 5, 3, 9, true, false, true, true, false, false, true, "LV  ' C ' ", PonukaDruhov::KnSPrazdnym, true, 4, 0},
    {4, 15, 15, 9, true, true, true, false, false, false, false, "LV pred ...", PonukaDruhov::Kn, false, 2, 0xC000C0},
};

// One file per KN list position 0 to 9: the first six positions share a file, and positions 6 to 9
// each have their own.
const char* const kPodkultury[10] = {"Dp29.zqv", "Dp29.zqv", "Dp29.zqv", "Dp29.zqv", "Dp29.zqv",
                                     "Dp29.zqv", "Dp10.zqv", "Dp11.zqv", "Dp13.zqv", "Dp14.zqv"};

// Heading and width of one legal-state grid column; kStlpcePs holds them for columns 0 to 13, with
// the narrow empty column 9 between the former-state columns and the new-state ones.
struct StlpecPs {
    const char* hlavicka;
    int sirka;
};
const StlpecPs kStlpcePs[kPsStlpcov] = {
    {"PK", 700},      {"LV", 700},      {"PK", 900},           {"KN-E", 900},     {"KN-C", 900},
    {"Diel", 400},    {"Výmera", 850},  {"Druh pozemku", 1200}, {"Využitie", 2300}, {"", 60},
    {"Parcela", 900}, {"Výmera", 850},  {"Druh pozemku", 1200}, {"Využitie", 2300},
};

}  // namespace

// Only these two ranges have properties: for example 2 gives the third row, 41 the shared fifth
// row, and 5 or 44 give nullptr.
const VlastnostiDruhu* vlastnosti_druhu(int typ) {
    if (typ >= 0 && typ <= 3) return &kDruhy[typ];
    if (typ >= 40 && typ <= 43) return &kDruhy[4];
    return nullptr;
}

int16_t druh_moznosti(int moznost) {
    switch (moznost) {
        case 5: return ps_typ_zeleznicna_vlozka;
        case 1: return ps_typ_pk_vlozka;
        case 2: return ps_typ_lv_e;
        case 3: return ps_typ_lv_c;
        case 4: return ps_typ_lv_thm;
        // Any other button gives -1, which vlastnosti_druhu answers with nullptr.
        default: return -1;
    }
}

QString register_druhu(int typ) {
    if (typ == 2) return QStringLiteral("E");
    if (typ == 3) return QStringLiteral("C");
    if (typ >= 40 && typ <= 43) return QString::number(typ);
    return {};
}

QStringList polozky_mapovania() {
    return {QStringLiteral("THM"), QStringLiteral("ZMVM"), QStringLiteral("OKO"), QStringLiteral("LV-NZL")};
}

std::optional<QStringList> druhy_pozemkov_druhu(const AppContext& ctx, int typ) {
    const VlastnostiDruhu* d = vlastnosti_druhu(typ);
    if (!d) return std::nullopt;
    QStringList r;
    if (d->druhy == PonukaDruhov::Kdp) {
        if (!ctx.priecinok().existuje(QStringLiteral("kdp.zqv"))) {
            ctx.spravy().msgbox(
                QStringLiteral("Súbor so zoznamom druhov pozemkov PK stavu nebol nájdený ! ( kdp.zqv )"),
                Ikona::Kriticka, kTitulokSprava);
            return std::nullopt;
        }
        // Each non-empty line gives the text before its first "|", or the whole line when it has
        // none.
        for (const QString& riadok : citaj_zoznam(ctx, QStringLiteral("kdp.zqv"))) {
            if (riadok.isEmpty()) continue;
            r << riadok.section(u'|', 0, 0);
        }
        return r;
    }
    // The name table is read from index 1, so its entry 0 is never offered; the kind with the
    // extra entry also takes index 11.
    const int n = d->druhy == PonukaDruhov::KnSPrazdnym ? 11 : 10;
    for (int i = 1; i <= n; ++i) r << ctx.kody.kod_nazvy_druhov_pozemkov[i];
    return r;
}

int pozicia_druhu_kn(const QString& nazov) {
    for (int i = 0; i < static_cast<int>(kDruhyPozemkov.size()); ++i)
        if (nazov == QString::fromUtf8(kDruhyPozemkov[i].nazov)) return i;
    return -1;
}

// The position is checked before indexing, so the -1 of pozicia_druhu_kn gives an empty text; a
// code of 2 is padded to "02".
QString dvojmiestny_kod(int pozicia) {
    if (pozicia < 0 || pozicia > 9) return {};
    return QStringLiteral("%1").arg(kDruhyPozemkov[pozicia].kod, 2, 10, QLatin1Char('0'));
}

bool otvara_kod_stavby(int pozicia) { return pozicia >= 0 && pozicia <= 9 && kDruhyPozemkov[pozicia].kod == 13; }

QStringList kody_vyuzitia_c(const QStringList& kody_dp, int pozicia, bool vsetky, bool s_cislom) {
    // The KN windows' filter, given the land type's name.
    if (pozicia < 0 || pozicia > 9) return {};
    const auto z = zoznam_vyuzitia(kody_dp, QString::fromUtf8(kDruhyPozemkov[pozicia].nazov), vsetky, s_cislom);
    return z ? z->polozky : QStringList{};
}

QString subor_podkultur(int pozicia) {
    if (pozicia < 0 || pozicia > 9) return {};
    return QString::fromLatin1(kPodkultury[pozicia]);
}

std::optional<QStringList> nacitaj_podkultury(const AppContext& ctx, const QString& subor) {
    if (!ctx.priecinok().existuje(subor)) return std::nullopt;
    return citaj_zoznam(ctx, subor);
}

// Both failures give an empty list after a message: a missing file names its full path with native
// separators, a run-time error while reading names its error number.
QStringList nacitaj_kody_stavby(const AppContext& ctx) {
    const QString subor = kratky_zoznam(KratkyZoznam::Stavby, ctx.nastavenia.nast_kodydp_kody).subor;
    if (!ctx.priecinok().existuje(subor)) {
        ctx.spravy().msgbox(sprava_zoznam_nenajdeny(QDir::toNativeSeparators(ctx.priecinok().subor(subor))), Ikona::Kriticka, kTitulokSprava);
        return {};
    }
    try {
        return citaj_zoznam(ctx, subor);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č. : ") + rt::Str(e.cislo()) + QStringLiteral(" !!!"),
                            Ikona::Kriticka, kTitulokSprava);
        return {};
    }
}

ZoznamyOkna nacitaj_zoznamy_okna(const AppContext& ctx) {
    ZoznamyOkna z;
    z.plne_kody_dp = nacitaj_zoznam_okna(ctx, kSuborKodyIskn1, kRiadkovZoznamuOkna, true).riadky;
    z.plne_kody_stavieb = nacitaj_zoznam_okna(ctx, kSuborKodyIskn4, kRiadkovZoznamuOkna, true).riadky;
    z.kody_dp = nacitaj_zoznam_okna(ctx, kratky_zoznam(KratkyZoznam::Vyuzitie, ctx.nastavenia.nast_kodydp_kody).subor, kRiadkovZoznamuOkna, true).riadky;
    return z;
}

// Only the first "+" splits: "12+5" gives "12" and "5", "12" gives "12" and an empty code; this
// undoes spoj_kody of legal_rows.cpp.
std::pair<QString, QString> rozdel_kody(const QString& stlpec) {
    const int plus = stlpec.indexOf(u'+');
    if (plus < 0) return {stlpec, QString()};
    return {stlpec.left(plus), stlpec.mid(plus + 1, 20)};
}

// As uloz_zaznam_ps writes it, the stored text always has a "+", so two empty fields come back
// from "+"; a longer number is cut to 2 characters.
std::pair<QString, QString> rozdel_povodne_ku(const QString& stlpec) {
    const int plus = stlpec.indexOf(u'+');
    if (plus < 0) return {stlpec, QString()};
    return {stlpec.left(plus), stlpec.mid(plus + 1, 2)};
}

void definicia_tabulky_ps(Grid& g) {
    g.Clear();
    g.zrus_zlucenia();
    // The row count is only raised to 2: both heading rows must exist before they are written, and
    // any further rows are left as they are.
    if (g.Rows() < 2) g.setRows(2);
    g.setCols(kPsStlpcov);
    for (int c = 0; c < kPsStlpcov; ++c) {
        g.setColWidth(c, kStlpcePs[c].sirka);
        g.setCellAlignment(1, c, Qt::AlignCenter);
        g.setTextMatrix(1, c, QString::fromUtf8(kStlpcePs[c].hlavicka));
    }
    const QString dot = QStringLiteral("Doterajší stav");
    const QString nov = QStringLiteral("Nový stav");
    for (int c = 0; c < kPsStlpcov; ++c) {
        // Column 9 gets no caption, so row 0 carries the former-state caption over columns 0 to 8
        // and the new-state caption over 10 to 13.
        if (c == 9) continue;
        g.setTextMatrix(0, c, c < 9 ? dot : nov);
        g.setCellAlignment(0, c, Qt::AlignCenter);
        g.setCellFontBold(0, c, true);
    }
    g.setVolneZlucovanie(true);
    g.setMergeRow(0, true);
}
