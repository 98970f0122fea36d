/*
 * Handles the ZPMZ text pages apart from their window. It covers the page arithmetic behind the
 * status panel, the conversion between the stored lines and the box's text, and the store of the
 * sheet's lower part on close. It also keeps the predefined text list, whose edits go through
 * ZoznamTextovSuboru: adding or removing writes the file at once, while moving an entry goes
 * through its own presun without the write done here.
 */
#include "gp_zpmz/zpmz_text.h"

#include "document/gp_items.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"

namespace gp {

int strana_riadku_zpmz(int riadok) {
    if (riadok <= kRiadkovPrvejStranyZpmz) return 1;
    if (riadok > kRiadkovPrvejStranyZpmz + (kPoslednaStranaZpmz - 2) * kRiadkovStranyZpmz) return kPoslednaStranaZpmz;
    return 2 + (riadok - kRiadkovPrvejStranyZpmz - 1) / kRiadkovStranyZpmz;
}

QString panel_stran_zpmz(int riadok_kurzora, int pocet) {
    // The page count is the page of the last line, so a count of 0 or 1 both show page 1.
    return rt::Str(strana_riadku_zpmz(riadok_kurzora)) + QStringLiteral(" / ") + rt::Str(strana_riadku_zpmz(pocet));
}

QString text_riadkov_zpmz(const Statement& v) { return v.zpmz_riadky.join(QStringLiteral("\r\n")); }

void uloz_riadky_zpmz(Statement& v, const QStringList& riadky) {
    // A box that is never stored as an empty list keeps at least one line in the statement.
    v.zpmz_riadky = riadky.isEmpty() ? QStringList{QString()} : riadky;
}

void zatvor_texty_zpmz(Statement& v, const DolnaCastZpmz& d) {
    v.gp_mierka_zpmz.mierka = d.mierka;
    nastav_polozku(v, gp_zpmz_tlac_datumu, d.tlac_datumu ? QStringLiteral("1") : QStringLiteral("0"));
    nastav_polozku(v, gp_zpmz_tlac_podpisu, d.tlac_podpisu ? QStringLiteral("1") : QStringLiteral("0"));
    nastav_polozku(v, gp_zpmz_datum, d.datum.toString(QStringLiteral("d.M.yyyy")));
    nastav_polozku(v, gp_zpmz_podpis, d.podpis);
    // The ZPMZ records are stored after items 55 to 58 are set.
    uloz_zaznamy_zpmz_s_opravou(v);
}

void PredvoleneTextyZpmz::uloz(AppContext& ctx) {
    // Refusing the write keeps an incompletely read list from replacing the file's full content.
    if (!zoznam_.zapisovat()) {
        ctx.spravy().msgbox(QStringLiteral("Zoznam predvolených textov sa pri načítaní nepodarilo prečítať celý,\r\n"
                                           "preto sa zmeny do súboru nezapíšu."),
                            Ikona::Vykricnik, kTitulokProgramu);
        return;
    }
    // The callback receives the error number of a failed write.
    zoznam_.zapis(ctx, [&](int cislo) {
        ctx.spravy().msgbox(QStringLiteral("Zoznam predvolených textov sa nepodarilo uložiť (chyba č. ") +
                                rt::Str(cislo) + QStringLiteral(" )."),
                            Ikona::Kriticka, kTitulokProgramu);
    });
}

void PredvoleneTextyZpmz::pridaj(AppContext& ctx, const QString& text) {
    zoznam_.texty() << rt::RTrim(text);
    uloz(ctx);
}

void PredvoleneTextyZpmz::odstran(AppContext& ctx, int index) {
    QStringList& texty = zoznam_.texty();
    // Any index out of range, including -1 for no selection, shows the information box. The file
    // is written in both branches.
    if (index >= 0 && index < texty.size()) texty.removeAt(index);
    else ctx.spravy().msgbox(QStringLiteral("Neoznačili ste text ktorý treba odstrániť."), Ikona::Informacia,
                             kTitulokProgramu);
    uloz(ctx);
}

int PredvoleneTextyZpmz::presun(AppContext& ctx, int index, bool hore) {
    return zoznam_.presun(ctx, index, hore, QStringLiteral("  Označte text ktorý je potrebné presunúť.  "));
}

}  // namespace gp
