/*
 * Keeps a list of texts from one named file of the program folder beside a copy of that file's
 * content. A read failure other than a missing file blocks writing. A write stores the whole list,
 * and a failed write rolls the list back to the copy. Moving swaps neighbours in memory only.
 */
#include "gp_zpmz/text_list_file.h"

#include "platform/files.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "platform/program_folder.h"

namespace gp {

void ZoznamTextovSuboru::nacitaj(AppContext& ctx) {
    texty_.clear();
    v_subore_.clear();
    zapisovat_ = true;
    try {
        // The lists are assigned only when the read returns; after an exception both stay as
        // cleared above.
        texty_ = v_subore_ = subory::citaj_riadky(ctx.priecinok().subor(subor_));
    } catch (const rt::RuntimeError& e) {
        if (e.cislo() == rt::kChybaSuborNenajdeny) {
            ctx.spravy().msgbox(QStringLiteral("Súbor obsahujúci zoznam predvolených textov nebol nájdený !"),
                                Ikona::Vykricnik, kTitulokProgramu);
            return;
        }
        // A missing file leaves writing allowed, so saving can create it. Any other error blocks
        // it.
        zapisovat_ = false;
        ctx.spravy().msgbox(QStringLiteral("Pri načítaní zoznamu predvolených textov k tabuľke GP\r\nnastala chyba č. ") +
                                rt::Str(e.cislo()) +
                                QStringLiteral(" .  Zoznam textov pravdepodobne\r\nchýba alebo je poškodený. V prípade "
                                               "pretrvávajúcich \r\nproblémov kontaktujte prosím autora programu."),
                            Ikona::Kriticka, kTitulokProgramu);
    }
}

bool ZoznamTextovSuboru::zapis(AppContext& ctx, const std::function<void(int)>& pri_chybe) {
    try {
        subory::zapis_riadky(ctx.priecinok().subor(subor_), texty_);
        v_subore_ = texty_;
        return true;
    } catch (const rt::RuntimeError& e) {
        pri_chybe(e.cislo());
        // The caller reports the error first; then the list drops any unsaved edits.
        texty_ = v_subore_;
        return false;
    }
}

int ZoznamTextovSuboru::presun(AppContext& ctx, int index, bool hore, const QString& neoznaceny) {
    const auto info = [&](const QString& t) {
        ctx.spravy().msgbox(t, Ikona::Informacia, kTitulokProgramu);
        return -1;
    };
    // An index of −1 (no selection) or one past the end gives the `neoznaceny` message.
    if (index < 0 || index >= texty_.size()) return info(neoznaceny);
    if (hore && index == 0) return info(QStringLiteral("Nemožno presunúť prvý záznam."));
    if (!hore && index == texty_.size() - 1) return info(QStringLiteral("Nemožno presunúť posledný záznam."));
    const int ciel = hore ? index - 1 : index + 1;
    texty_.swapItemsAt(index, ciel);
    return ciel;
}

}  // namespace gp
