// The failures of the file layer that say more than a run-time number, and
// the messages that tell them.

#include "platform/files.h"

namespace subory {

// Used for a single file: one remainder marked unfinished, with the complete copy as `nova` and no
// former content. This is the shape that gets the single-file message in text_neuplneho_zapisu.
NeuplnyZapis::NeuplnyZapis(int cislo, const QString& subor, const QString& kopia)
    : rt::RuntimeError(cislo), subory_{ZvysokZapisu{subor, true, kopia, {}}} {}

NeuplnyZapis::NeuplnyZapis(int cislo, std::vector<ZvysokZapisu> subory)
    : rt::RuntimeError(cislo), subory_(std::move(subory)) {
    // An empty list gets one default remainder, so that subory().front() in text_neuplneho_zapisu
    // always has an element to read.
    if (subory_.empty()) subory_.push_back({});
}

namespace {

// Maps a refusal reason to its run-time number. DlheMeno, and any value outside the listed
// enumerators, reaches the final return and gives kChybaMenoSuboru.
int cislo_odmietnutia(OdmietnutyZapis::Dovod dovod) {
    switch (dovod) {
        case OdmietnutyZapis::Dovod::Necitatelny: return rt::kChybaCestaSubor;
        case OdmietnutyZapis::Dovod::PlnyPriecinokProgramu: return rt::kChybaDiskPlny;
        case OdmietnutyZapis::Dovod::NezapisovatelnyPriecinokProgramu: return rt::kChybaPristup;
        case OdmietnutyZapis::Dovod::DlheMeno: break;
    }
    return rt::kChybaMenoSuboru;
}

// "A", "A a B", "A, B a C".
QString vymenuj(const QStringList& mena) {
    // With fewer than two names, value(0) returns the one name, or an empty string when there are
    // none. Example: {"A","B","C"} gives mid(0,2) joined as "A, B", plus " a C".
    if (mena.size() < 2) return mena.value(0);
    return mena.mid(0, mena.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" a ") + mena.back();
}

}  // namespace

// The name list starts with the one refused file. zapis_subory later replaces it through
// nastav_subory when a set of two or more files was refused.
OdmietnutyZapis::OdmietnutyZapis(Dovod dovod, const QString& subor, const QString& priecinok)
    : rt::RuntimeError(cislo_odmietnutia(dovod)), dovod_(dovod), subor_(subor), priecinok_(priecinok),
      subory_{subor} {}

QString text_odmietnuteho_zapisu(const OdmietnutyZapis& e) {
    // One file, or each file of a set, none of them saved.
    const bool sada = e.subory().size() > 1;
    const QString uvod = sada ? QStringLiteral("Súbory ") + vymenuj(e.subory()) + QStringLiteral(" neboli uložené: ")
                              : QStringLiteral("Súbor ") + e.subor() + QStringLiteral(" nebol uložený: ");
    const QString nezmeneny = sada ? QStringLiteral(" Súbory zostali nezmenené.") : QStringLiteral(" Súbor zostal nezmenený.");
    // Used only by the case for an unwritable program folder.
    const QString subor = sada ? QStringLiteral("súbor ") + e.subor() : QStringLiteral("súbor");
    switch (e.dovod()) {
        case OdmietnutyZapis::Dovod::Necitatelny:
            return uvod +
                   (sada ? QStringLiteral("do súboru ") + e.subor() + QStringLiteral(" máte právo zapisovať")
                         : QStringLiteral("máte právo doň zapisovať")) +
                   QStringLiteral(", ale nie ho čítať, a bez jeho doterajšieho obsahu ho program neprepíše.") + nezmeneny;
        case OdmietnutyZapis::Dovod::PlnyPriecinokProgramu:
            return uvod + QStringLiteral("priečinok programu ") + e.priecinok() +
                   QStringLiteral(" je plný (na jeho disku nie je miesto).") + nezmeneny;
        case OdmietnutyZapis::Dovod::NezapisovatelnyPriecinokProgramu:
            return uvod + QStringLiteral("do priečinka programu ") + e.priecinok() +
                   QStringLiteral(" nemožno zapisovať, a bez neho program ") + subor +
                   QStringLiteral(" na mieste neprepíše.") + nezmeneny;
        // DlheMeno breaks out to the final return. That message asks for a shorter name instead of
        // adding the "left unchanged" sentence.
        case OdmietnutyZapis::Dovod::DlheMeno: break;
    }
    return uvod + (sada ? QStringLiteral("meno súboru ") + e.subor() : QStringLiteral("jeho meno")) +
           QStringLiteral(" je pre disk, na ktorý sa ukladá, príliš dlhé. Zvoľte kratšie meno.");
}

// Carries kChybaCestaSubor, so dovod_chyby describes it as a file that another program is using or
// that is read-only.
SuborSaUklada::SuborSaUklada(const QString& subor) : rt::RuntimeError(rt::kChybaCestaSubor), subor_(subor) {}

// Numbers not listed here are shown raw, for example "chyba č. 5".
QString dovod_chyby(int cislo) {
    switch (cislo) {
        case rt::kChybaDiskPlny: return QStringLiteral("disk je plný");
        case rt::kChybaCestaSubor: return QStringLiteral("súbor používa iný program, alebo je určený iba na čítanie");
        case rt::kChybaPristup: return QStringLiteral("prístup k súboru bol odmietnutý");
        case rt::kChybaSuborNenajdeny: return QStringLiteral("súbor nebol nájdený");
        case rt::kChybaCesta: return QStringLiteral("cesta nebola nájdená");
        default: return QStringLiteral("chyba č. ") + QString::number(cislo);
    }
}

// Builds one of two messages. The single-file message is used when there is one unfinished
// remainder with no former-content copy. Otherwise the set message describes each remainder in
// turn. `ponukne` chooses whether the closing sentence offers a restore on the next opening or
// says the copy goes at the next full save.
QString text_neuplneho_zapisu(const NeuplnyZapis& e, bool ponukne) {
    const QString dovod = QStringLiteral(" (chyba č. ") + QString::number(e.cislo()) + QStringLiteral(": ") +
                          dovod_chyby(e.cislo()) + QStringLiteral(").");
    const std::vector<ZvysokZapisu>& subory = e.subory();
    const ZvysokZapisu& prvy = subory.front();
    // A single remainder that already holds its new content, or that kept a former copy, falls
    // through to the per-file wording.
    if (subory.size() == 1 && prvy.neuplny && prvy.stara.isEmpty()) {
        QString text = QStringLiteral("Uloženie súboru ") + prvy.subor + QStringLiteral(" bolo prerušené") + dovod +
                       QStringLiteral(" Súbor je teraz neúplný. Jeho úplná kópia zostala uložená v súbore ") +
                       prvy.nova + QStringLiteral(" .");
        text += ponukne
                    ? QStringLiteral(" Pri najbližšom otvorení súboru bude ponúknuté jeho obnovenie z tejto kópie.")
                    : QStringLiteral(" Kópia sa odstráni, keď sa súbor znova celý uloží.");
        return text;
    }
    QString text = QStringLiteral("Uloženie súborov bolo prerušené") + dovod;
    for (const ZvysokZapisu& z : subory) {
        text += QStringLiteral(" Súbor ") + z.subor;
        // A file that is not unfinished already has its new content. `stara` says whether its
        // former content survives, and where.
        if (!z.neuplny) {
            text += z.stara.isEmpty()
                        ? QStringLiteral(" už obsahuje nový obsah; jeho predchádzajúci obsah sa nepodarilo zachovať.")
                        : QStringLiteral(" už obsahuje nový obsah; jeho predchádzajúci obsah sa doň nepodarilo "
                                         "vrátiť a zostal uložený v súbore ") +
                              z.stara + QStringLiteral(" .");
            continue;
        }
        text += QStringLiteral(" je teraz neúplný.");
        // For an unfinished file, the message names whichever copies exist: the new content with
        // or without the former content, only the former content, or nothing when neither copy was
        // kept.
        if (!z.nova.isEmpty())
            text += QStringLiteral(" Jeho úplný nový obsah zostal uložený v súbore ") + z.nova +
                    (z.stara.isEmpty() ? QStringLiteral(" .")
                                       : QStringLiteral(" a predchádzajúci obsah v súbore ") + z.stara +
                                             QStringLiteral(" ."));
        else if (!z.stara.isEmpty())
            text += QStringLiteral(" Jeho predchádzajúci obsah zostal uložený v súbore ") + z.stara +
                    QStringLiteral(" .");
    }
    return text;
}

}  // namespace subory
