/*
 * Keeps two grids in step with the statement: MSFlexGrid1 shows the protocol's list of map sheets,
 * and FG2 shows the lines of one chosen set with their assigned sheets. A click in the list stores
 * the selected row in vybrany_list, and zoznam_ML copies that row's abbreviation into skratka.
 * klik, k_vsetkym and vymaz_vsetky then write that abbreviation into the set's lines. Every action
 * that changes the list or a line raises the statement's changed flag. zobraz_sadu must run before
 * any assignment, because without a set they all return without writing.
 */
#include "protocol/map_sheets.h"

#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <array>

namespace vp {

namespace {

// One header row and 24 empty rows, the layout FG2 keeps until a set with lines is shown.
constexpr int kRiadkovPriradenia = 25;
const QString kZadajteSkratku = QStringLiteral("Zadajte skratku mapového listu !");

// The text of a set in the questions: "parcelám KN stavu", "dielom", ...
struct TextySady {
    // ram is the caption nazov_sady returns, pridat the question of k_vsetkym, vymazat that of
    // vymaz_vsetky.
    const char* ram;
    const char* pridat;
    const char* vymazat;
};

// Zoznam::Ps leaves the switch and takes the legal-state texts after it, as does any value the
// switch does not name.
TextySady texty_sady(Zoznam z) {
    switch (z) {
        case Zoznam::Kn:
            return {" KN stav - Priradenie mapových listov ",
                    "Naozaj chcete pridať zadaný mapový list ku všetkým parcelám KN stavu ?",
                    "Naozaj chcete vymazať všetky mapové listy zo zoznamu parciel KN stavu ?"};
        case Zoznam::Diely:
            return {" Diely - Priradenie mapových listov ", "Naozaj chcete pridať zadaný mapový list ku všetkým dielom ?",
                    "Naozaj chcete vymazať všetky mapové listy zo zoznamu dielov ?"};
        case Zoznam::Ps: break;
    }
    return {" Právny stav - Priradenie mapových listov ",
            "Naozaj chcete pridať zadaný mapový list ku všetkým parcelám právneho stavu ?",
            "Naozaj chcete vymazať všetky mapové listy zo zoznamu parciel právneho stavu ?"};
}

// True only for a Yes answer; a No or a closed box counts as a refusal.
bool ano(AppContext& ctx, const char* otazka) {
    return ctx.spravy().msgbox(QString::fromUtf8(otazka), Tlacidla::YesNo, Ikona::Vykricnik, kTitulokSprava) ==
           Odpoved::Yes;
}

}  // namespace

QString zrazka_na_ulozenie(const QString& text) {
    QString t = text;
    // Commas become points before Val, so "1,5" is read as the same number as "1.5".
    t.replace(u',', u'.');
    return rt::CStr(rt::Val(t));
}

QString zrazka_na_zobrazenie(const QString& ulozena) {
    return rt::Trim(rt::Format(rt::Val(ulozena), QStringLiteral("##0.00")));
}

// Both grids get a fixed header row and no fixed columns; the list's header is written once here
// and survives every refill.
MapoveListy::MapoveListy(AppContext& ctx) : ctx_(ctx) {
    MSFlexGrid1.setCols(3);
    MSFlexGrid1.setFixedCols(0);
    MSFlexGrid1.setFixedRows(1);
    const std::array<int, 3> sirky = {2000, 1000, 1300};
    const std::array<const char*, 3> hlavicky = {"Mapový list", "Skratka", "Zrážka (v %)"};
    for (int c = 0; c < 3; ++c) {
        MSFlexGrid1.setColWidth(c, sirky[static_cast<size_t>(c)]);
        MSFlexGrid1.setColAlignment(c, Qt::AlignCenter);
    }
    MSFlexGrid1.setRows(1);
    for (int c = 0; c < 3; ++c) MSFlexGrid1.setTextMatrix(0, c, QString::fromUtf8(hlavicky[static_cast<size_t>(c)]));
    Hlavicka_maplisty();
}

void MapoveListy::zoznam_ML() {
    const Tabulka<QString>& listy = ctx_.vykaz.vp_mapove_listy;
    const int n = listy.pocet();
    MSFlexGrid1.setRedraw(false);
    // Shrinking to the header first drops the old data rows before n + 1 rows are rebuilt.
    MSFlexGrid1.setRows(1);
    MSFlexGrid1.setRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        MSFlexGrid1.setTextMatrix(i, 0, pole(listy[i], 1));
        MSFlexGrid1.setTextMatrix(i, 1, pole(listy[i], 2));
        MSFlexGrid1.setTextMatrix(i, 2, zrazka_na_zobrazenie(pole(listy[i], 3)));
        // Each cell gets -1, the grid's own colour, so a highlight from an earlier selection does
        // not stay on a moved row.
        for (int c = 0; c < 3; ++c) MSFlexGrid1.setCellBackColor(i, c, -1);
    }
    // A selection beyond the list (after its last sheet was deleted) highlights nothing and leaves
    // skratka as it was.
    if (vybrany_list >= 1 && vybrany_list <= n) {
        for (int c = 0; c < 3; ++c) MSFlexGrid1.setCellBackColor(vybrany_list, c, ctx_.nastavenia.nast_farba_tabulka);
        skratka = MSFlexGrid1.TextMatrix(vybrany_list, 1);
    }
    MSFlexGrid1.setRedraw(true);
}

void MapoveListy::Hlavicka_maplisty() {
    FG2.Clear();
    FG2.setCols(2);
    FG2.setRows(kRiadkovPriradenia);
    FG2.setFixedRows(1);
    FG2.setFixedCols(0);
    FG2.setColWidth(0, 1800);
    FG2.setColWidth(1, 4700);
    FG2.setColAlignment(0, Qt::AlignCenter);
    FG2.setColAlignment(1, Qt::AlignCenter);
    FG2.setTextMatrix(0, 0, QStringLiteral("Parcelné číslo"));
    FG2.setTextMatrix(0, 1, QStringLiteral("Mapové listy"));
}

void MapoveListy::Vyfarbenie_riadkuML(int stary, int novy) {
    // With only a header there is nothing to colour; rows outside the data range are skipped, so 0
    // as `stary` is harmless.
    if (FG2.Rows() <= 1) return;
    auto farbi = [this](int r, int64_t farba) {
        if (r < FG2.FixedRows() || r >= FG2.Rows()) return;
        for (int c = 0; c < 2; ++c) FG2.setCellBackColor(r, c, farba);
    };
    farbi(stary, -1);
    farbi(novy, ctx_.nastavenia.nast_farba_tabulka);
}

void MapoveListy::klik_zoznamu(int riadok) {
    if (riadok < 1) return;
    // There is no upper bound check here; zoznam_ML's range test ignores a row past the list.
    vybrany_list = riadok;
    zoznam_ML();
}

FokusListov MapoveListy::pridaj(QString& cislo, QString& skratka_listu, QString& zrazka) {
    cislo = rt::Trim(cislo);
    if (cislo.isEmpty()) {
        ctx_.spravy().msgbox(QStringLiteral("Zadajte celé číslo mapového listu !"), Ikona::Vykricnik, kTitulokSprava);
        return FokusListov::Nic;
    }
    // The shrinkage is normalised before the abbreviation is checked, so the field shows the
    // stored form even when the addition then fails.
    zrazka = zrazka_na_ulozenie(zrazka);
    skratka_listu = rt::Trim(skratka_listu);
    if (skratka_listu.isEmpty()) {
        ctx_.spravy().msgbox(kZadajteSkratku, Ikona::Vykricnik, kTitulokSprava);
        return FokusListov::Nic;
    }
    Tabulka<QString>& listy = ctx_.vykaz.vp_mapove_listy;
    // Fails when the list already holds kNajviacMapovychListov sheets; the fields then keep their
    // texts.
    if (!listy.pridaj(riadok_mapoveho_listu(cislo, skratka_listu, zrazka))) {
        ctx_.spravy().msgbox(QStringLiteral("Zoznam môže obsahovať najviac %1 mapových listov !").arg(kNajviacMapovychListov),
                             Ikona::Vykricnik, kTitulokSprava);
        return FokusListov::Nic;
    }
    ctx_.vykaz.zmena();
    zoznam_ML();
    cislo.clear();
    skratka_listu.clear();
    zrazka.clear();
    return FokusListov::Cislo;
}

bool MapoveListy::zrus() {
    Tabulka<QString>& listy = ctx_.vykaz.vp_mapove_listy;
    const int n = listy.pocet();
    if (vybrany_list < 1 || vybrany_list > n) {
        ctx_.spravy().msgbox(QStringLiteral("Označte mapový list na zrušenie ! "), Ikona::Vykricnik, kTitulokSprava);
        return false;
    }
    if (!ano(ctx_, "Naozaj chcete vymazať zvolený mapový list zo zoznamu ?")) return false;
    // Later sheets move up one place. With 3 sheets and the second selected, the third moves to 2,
    // slot 3 is cleared and the count drops to 2. vybrany_list stays 2, so the former third sheet
    // becomes the selected one and its abbreviation the one to assign.
    for (int i = vybrany_list; i < n; ++i) listy[i] = listy[i + 1];
    listy[n].clear();
    listy.nastav_pocet(n - 1);
    ctx_.vykaz.zmena();
    zoznam_ML();
    return true;
}

int MapoveListy::pocet_riadkov() const {
    if (!sada) return 0;
    return zoznam_vykazu(ctx_.vykaz, *sada).pocet();
}

QString MapoveListy::nazov_sady() const {
    if (!sada) return QStringLiteral(" Priradenie mapových listov k parcelám a dielom ");
    return QString::fromUtf8(texty_sady(*sada).ram);
}

void MapoveListy::zobraz_sadu(Zoznam z) {
    sada = z;
    FG2.setRedraw(false);
    Hlavicka_maplisty();
    // The set is brought in step first, so the row count and texts below match the statement.
    zosynchronizuj(ctx_.vykaz, z);
    const Tabulka<QString>& riadky = zoznam_vykazu(ctx_.vykaz, z);
    const int n = riadky.pocet();
    zvyrazneny = 0;
    priradovany = 0;
    if (n > 0) {
        // This row count replaces the 25-row layout; a set without lines keeps that empty layout
        // with nothing highlighted.
        FG2.setRows(n + 1);
        for (int i = 1; i <= n; ++i) {
            FG2.setTextMatrix(i, 0, pole(riadky[i], 1));
            // Field 1 is the line's designation and field 10 its map sheets.
            FG2.setTextMatrix(i, 1, pole(riadky[i], 10));
        }
        zvyrazneny = 1;
        // With the same row as old and new, the row is first reset and then coloured, so only row
        // 1 ends up highlighted.
        Vyfarbenie_riadkuML(1, 1);
    }
    FG2.setRedraw(true);
}

bool MapoveListy::klik(int riadok) {
    if (riadok < 1 || riadok >= FG2.Rows() || FG2.Rows() < 2) return false;
    // The highlight and priradovany move even when no assignment follows.
    Vyfarbenie_riadkuML(zvyrazneny, riadok);
    zvyrazneny = riadok;
    priradovany = riadok;
    const QString s = rt::Trim(skratka);
    if (s.isEmpty()) {
        ctx_.spravy().msgbox(kZadajteSkratku, Ikona::Kriticka, kTitulokSprava);
        return true;
    }
    const QString bunka = FG2.TextMatrix(riadok, 1);
    QString nova;
    switch (rezim) {
        // Adding "B2" to a cell "A1" gives "A1,B2", and adding it to an empty cell gives "B2";
        // Vymazat leaves `nova` empty and so clears the cell.
        case RezimPriradenia::Pridat: nova = bunka.isEmpty() ? s : bunka + u',' + s; break;
        case RezimPriradenia::Prepisat: nova = s; break;
        case RezimPriradenia::Vymazat: break;
        case RezimPriradenia::Ziadny:
            ctx_.spravy().msgbox(QStringLiteral("Zvoľte režim práce ''Pridať - Prepísať - Vymazať'' "),
                                 Ikona::Informacia, kTitulokSprava);
            return false;
    }
    // A row below the set's lines has no line: it shows nothing it would
    // not keep.
    if (!sada || riadok > pocet_riadkov()) return false;
    FG2.setTextMatrix(riadok, 1, nova);
    // This is a reference into the statement's table, so the line is rewritten in place with the
    // trimmed sheets.
    QString& riadok_sady = zoznam_vykazu(ctx_.vykaz, *sada)[riadok];
    riadok_sady = s_mapovymi_listami(riadok_sady, rt::Trim(nova));
    ctx_.vykaz.zmena();
    return false;
}

bool MapoveListy::k_vsetkym() {
    const QString s = rt::Trim(skratka);
    if (s.isEmpty()) {
        ctx_.spravy().msgbox(kZadajteSkratku, Ikona::Kriticka, kTitulokSprava);
        return true;
    }
    if (!sada || !ano(ctx_, texty_sady(*sada).pridat)) return false;
    Tabulka<QString>& riadky = zoznam_vykazu(ctx_.vykaz, *sada);
    const int n = riadky.pocet();
    for (int i = 1; i <= n; ++i) {
        const QString listy = pole(riadky[i], 10);
        const QString nove = listy.isEmpty() ? s : listy + u',' + s;
        riadky[i] = s_mapovymi_listami(riadky[i], nove);
        // Only rows the grid has are updated; the lines themselves are all written.
        if (i < FG2.Rows()) FG2.setTextMatrix(i, 1, nove);
    }
    if (n > 0) ctx_.vykaz.zmena();
    return false;
}

void MapoveListy::vymaz_vsetky() {
    if (!sada || !ano(ctx_, texty_sady(*sada).vymazat)) return;
    Tabulka<QString>& riadky = zoznam_vykazu(ctx_.vykaz, *sada);
    const int n = riadky.pocet();
    for (int i = 1; i <= n; ++i) riadky[i] = s_mapovymi_listami(riadky[i], QString());
    // Every grid row is blanked, including the empty rows of the 25-row layout.
    for (int r = 1; r < FG2.Rows(); ++r) FG2.setTextMatrix(r, 1, QString());
    if (n > 0) ctx_.vykaz.zmena();
}

}  // namespace vp
