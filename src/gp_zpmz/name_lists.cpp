/*
 * Keeps name lists and author blocks in step with their files in the program folder. Each class
 * holds the shown entries, a copy of what the file held after the last successful read or write
 * (v_subore_), and a zapisovat_ flag that a read failure clears. Every change goes through zapis,
 * which on success sets both copies to the new list. On failure it shows sprava_chyby_zapisu and
 * puts the shown entries back to the file copy. nacitaj must succeed before writes are allowed
 * again.
 */
#include "gp_zpmz/name_lists.h"

#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "registers/profile_files.h"

namespace gp {

void sprava_chyby_zapisu(AppContext& ctx, int cislo) {
    ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.:  ") + QString::number(cislo) + QStringLiteral(" "),
                        Ikona::Kriticka, kTitulokProgramu);
}

bool ZoznamVSubore::nacitaj(AppContext& ctx) {
    try {
        const auto riadky = profily::citaj_zoznam_mien(ctx.priecinok().subor(nazov_));
        // When the reader gives no list, the entries and zapisovat_ stay untouched.
        if (!riadky) return false;
        polozky_ = v_subore_ = *riadky;
        zapisovat_ = true;
        return true;
    } catch (const rt::RuntimeError&) {
        zapisovat_ = false;
        return false;
    }
}

bool ZoznamVSubore::zapis(AppContext& ctx, const QStringList& nove) {
    // The write is refused silently here, unlike the author blocks' zapis, which shows a box.
    if (!zapisovat_) return false;
    try {
        subory::zapis_riadky(ctx.priecinok().subor(nazov_), nove);
        polozky_ = v_subore_ = nove;
        return true;
    } catch (const rt::RuntimeError& e) {
        sprava_chyby_zapisu(ctx, e.cislo());
        polozky_ = v_subore_;
        return false;
    }
}

bool ZoznamVSubore::pridaj(AppContext& ctx, const QString& text) {
    const QString t = rt::Trim(text);
    // The duplicate check is exact, so a name that differs only in case is added.
    if (t.isEmpty() || polozky_.contains(t)) return false;
    // The file gains one line: what it held, then the new name.
    QStringList nove = v_subore_;
    nove << t;
    // While writes are refused, the name is only shown, and the false return still reports it as
    // not added.
    if (!zapisovat_) {
        polozky_ << t;
        return false;
    }
    return zapis(ctx, nove);
}

bool ZoznamVSubore::odstran(AppContext& ctx, int index) {
    if (index < 0 || index >= polozky_.size()) return false;
    QStringList nove = polozky_;
    nove.removeAt(index);
    for (QString& p : nove) p = rt::Trim(p);
    // With writes refused, nothing changes, not even the shown list.
    if (!zapisovat_) return false;
    return zapis(ctx, nove);
}

std::optional<QStringList> citaj_vyberovy_zoznam(AppContext& ctx, const QString& nazov) {
    try {
        // A read error counts as no list, the same as a missing file.
        return profily::citaj_zoznam_mien(ctx.priecinok().subor(nazov));
    } catch (const rt::RuntimeError&) {
        return std::nullopt;
    }
}

int index_mena(const QStringList& zoznam, const QString& meno) {
    const QString t = rt::Trim(meno);
    if (t.isEmpty()) return -1;
    // Both sides are trimmed, and the first equal entry wins.
    for (int i = 0; i < zoznam.size(); ++i)
        if (rt::Trim(zoznam[i]) == t) return i;
    return -1;
}

std::vector<BlokVyhotovitela> bloky_z_riadkov(const QStringList& riadky, bool* prekrocene) {
    std::vector<BlokVyhotovitela> b;
    if (prekrocene) *prekrocene = false;
    for (const QString& r : riadky) {
        // The count is checked before adding, so 16 lines fill the vector and only a 17th sets the
        // flag: 20 lines give 16 blocks and true.
        if (static_cast<int>(b.size()) == BlokyVyhotovitelov::kNajviac) {
            if (prekrocene) *prekrocene = true;
            break;
        }
        const QStringList p = r.split(u';');
        // Missing fields become empty, and any field past the fourth is dropped: "a;b" gives "a",
        // "b", "", "".
        const auto pole = [&](int i) { return i < p.size() ? p[i] : QString(); };
        b.push_back({pole(0), pole(1), pole(2), pole(3)});
    }
    return b;
}

QString riadok_bloku(const BlokVyhotovitela& b) {
    return b.kluc + u';' + b.riadok1 + u';' + b.riadok2 + u';' + b.ico;
}

namespace {
const QString kPrekroceny = QStringLiteral("Prekročený maximálny počet vyhotoviteľov");
}

bool BlokyVyhotovitelov::nacitaj(AppContext& ctx) {
    try {
        const QString cesta = ctx.priecinok().subor(kSuborVyhotovitelov);
        const auto riadky = profily::citaj_zoznam_mien(cesta);
        if (!riadky) return false;
        bool prekrocene = false;
        // The cut list is also the file copy, so the next write leaves out the lines past 16.
        bloky_ = v_subore_ = bloky_z_riadkov(*riadky, &prekrocene);
        zapisovat_ = true;
        // The message follows a load that still counts as successful.
        if (prekrocene) ctx.spravy().msgbox(kPrekroceny, Ikona::Kriticka, kTitulokProgramu);
        return true;
    } catch (const rt::RuntimeError&) {
        zapisovat_ = false;
        return false;
    }
}

QStringList BlokyVyhotovitelov::kluce() const {
    QStringList k;
    for (const auto& b : bloky_) k << b.kluc;
    return k;
}

std::optional<BlokVyhotovitela> BlokyVyhotovitelov::prevezmi(const QString& text) const {
    const QString t = rt::Trim(text);
    if (t.isEmpty()) return std::nullopt;
    std::optional<BlokVyhotovitela> najdeny;
    // The loop does not break, so with repeated keys the last block wins; stored keys are compared
    // as they are against the trimmed text.
    for (const auto& b : bloky_)
        if (b.kluc == t) najdeny = b;
    return najdeny;
}

bool BlokyVyhotovitelov::zapis(AppContext& ctx, const std::vector<BlokVyhotovitela>& nove) {
    if (!zapisovat_) {
        ctx.spravy().msgbox(QStringLiteral("Zoznam vyhotoviteľov sa nepodarilo prečítať celý,\r\n"
                                           "preto sa zmeny do súboru nezapíšu."),
                            Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    QStringList riadky;
    for (const auto& b : nove) riadky << riadok_bloku(b);
    try {
        subory::zapis_riadky(ctx.priecinok().subor(kSuborVyhotovitelov), riadky);
        bloky_ = v_subore_ = nove;
        return true;
    } catch (const rt::RuntimeError& e) {
        sprava_chyby_zapisu(ctx, e.cislo());
        bloky_ = v_subore_;
        return false;
    }
}

bool BlokyVyhotovitelov::uloz(AppContext& ctx, const BlokVyhotovitela& b) {
    const QString t = rt::Trim(b.kluc);
    if (t.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Nebol zadaný názov pod ktorým budú uložené\r\núdaje o vyhotoviteľovi ! "),
                            Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    auto nove = bloky_;
    int riadok = static_cast<int>(nove.size());
    // The block is looked up by the trimmed key, but it is stored with its key as given.
    for (int i = 0; i < static_cast<int>(nove.size()); ++i)
        if (nove[static_cast<size_t>(i)].kluc == t) {
            riadok = i;
            break;
        }
    if (riadok == static_cast<int>(nove.size())) {
        // The limit applies only to a new key, so replacing a block still works when all 16 exist.
        if (riadok >= kNajviac) {
            ctx.spravy().msgbox(kPrekroceny, Ikona::Kriticka, kTitulokProgramu);
            return false;
        }
        nove.push_back(b);
    } else {
        nove[static_cast<size_t>(riadok)] = b;
    }
    if (!zapis(ctx, nove)) return false;
    ctx.spravy().msgbox(QStringLiteral("Zmeny boli uložené do zoznamu vyhotoviteľov."), Ikona::Informacia,
                        kTitulokProgramu);
    return true;
}

bool BlokyVyhotovitelov::odstran(AppContext& ctx, int index, const QString& text) {
    if (index < 0 || index >= static_cast<int>(bloky_.size()) || rt::Trim(text).isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Vyber názov vyhotoviteľa ktorého údaje chceš zmazať."),
                            Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    // The key is taken before the erase, for the confirmation message.
    const QString kluc = bloky_[static_cast<size_t>(index)].kluc;
    auto nove = bloky_;
    nove.erase(nove.begin() + index);
    if (!zapis(ctx, nove)) return false;
    ctx.spravy().msgbox(QStringLiteral("Údaje vyhotoviteľa uložené pod názvom '' ") + kluc +
                            QStringLiteral(" '' boli vymazané."),
                        Ikona::Informacia, kTitulokProgramu);
    return true;
}

}  // namespace gp
