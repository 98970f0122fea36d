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
    return rt::Str(strana_riadku_zpmz(riadok_kurzora)) + QStringLiteral(" / ") + rt::Str(strana_riadku_zpmz(pocet));
}

QString text_riadkov_zpmz(const Statement& v) { return v.zpmz_riadky.join(QStringLiteral("\r\n")); }

void uloz_riadky_zpmz(Statement& v, const QStringList& riadky) {
    v.zpmz_riadky = riadky.isEmpty() ? QStringList{QString()} : riadky;
}

void zatvor_texty_zpmz(Statement& v, const DolnaCastZpmz& d) {
    v.gp_mierka_zpmz.mierka = d.mierka;
    nastav_polozku(v, gp_zpmz_tlac_datumu, d.tlac_datumu ? QStringLiteral("1") : QStringLiteral("0"));
    nastav_polozku(v, gp_zpmz_tlac_podpisu, d.tlac_podpisu ? QStringLiteral("1") : QStringLiteral("0"));
    nastav_polozku(v, gp_zpmz_datum, d.datum.toString(QStringLiteral("d.M.yyyy")));
    nastav_polozku(v, gp_zpmz_podpis, d.podpis);
    uloz_zaznamy_zpmz_s_opravou(v);
}

void PredvoleneTextyZpmz::nacitaj(AppContext& ctx) {
    texty_.clear();
    v_subore_.clear();
    zapisovat_ = true;
    try {
        texty_ = subory::citaj_riadky(ctx.priecinok().subor(QString::fromLatin1(kSuborTextovZpmz)));
        v_subore_ = texty_;
    } catch (const rt::RuntimeError& e) {
        if (e.cislo() == rt::kChybaSuborNenajdeny) {
            ctx.spravy().msgbox(QStringLiteral("Súbor obsahujúci zoznam predvolených textov nebol nájdený !"),
                                Ikona::Vykricnik, kTitulokProgramu);
            return;
        }
        zapisovat_ = false;
        ctx.spravy().msgbox(QStringLiteral("Pri načítaní zoznamu predvolených textov k tabuľke GP\r\nnastala chyba č. ") +
                                rt::Str(e.cislo()) +
                                QStringLiteral(" .  Zoznam textov pravdepodobne\r\nchýba alebo je poškodený. V prípade "
                                               "pretrvávajúcich \r\nproblémov kontaktujte prosím autora programu."),
                            Ikona::Kriticka, kTitulokProgramu);
    }
}

void PredvoleneTextyZpmz::uloz(AppContext& ctx) {
    if (!zapisovat_) {
        ctx.spravy().msgbox(QStringLiteral("Zoznam predvolených textov sa pri načítaní nepodarilo prečítať celý,\r\n"
                                           "preto sa zmeny do súboru nezapíšu."),
                            Ikona::Vykricnik, kTitulokProgramu);
        return;
    }
    try {
        subory::zapis_riadky(ctx.priecinok().subor(QString::fromLatin1(kSuborTextovZpmz)), texty_);
        v_subore_ = texty_;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Zoznam predvolených textov sa nepodarilo uložiť (chyba č. ") +
                                rt::Str(e.cislo()) + QStringLiteral(" )."),
                            Ikona::Kriticka, kTitulokProgramu);
        texty_ = v_subore_;
    }
}

void PredvoleneTextyZpmz::pridaj(AppContext& ctx, const QString& text) {
    texty_ << rt::RTrim(text);
    uloz(ctx);
}

void PredvoleneTextyZpmz::odstran(AppContext& ctx, int index) {
    if (index >= 0 && index < texty_.size()) texty_.removeAt(index);
    else ctx.spravy().msgbox(QStringLiteral("Neoznačili ste text ktorý treba odstrániť."), Ikona::Informacia,
                             kTitulokProgramu);
    uloz(ctx);
}

int PredvoleneTextyZpmz::presun(AppContext& ctx, int index, bool hore) {
    const auto info = [&](const QString& t) {
        ctx.spravy().msgbox(t, Ikona::Informacia, kTitulokProgramu);
        return -1;
    };
    if (index < 0 || index >= texty_.size()) return info(QStringLiteral("  Označte text ktorý je potrebné presunúť.  "));
    if (hore && index == 0) return info(QStringLiteral("Nemožno presunúť prvý záznam."));
    if (!hore && index == texty_.size() - 1) return info(QStringLiteral("Nemožno presunúť posledný záznam."));
    const int ciel = hore ? index - 1 : index + 1;
    texty_.swapItemsAt(index, ciel);
    return ciel;
}

}  // namespace gp
