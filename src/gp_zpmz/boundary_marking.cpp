/*
 * Keeps the boundary marking kinds in a one-column grid whose row 0 is a header, so the kind at
 * index i sits in row i + 1. Loading fills the grid from the program folder's file, which it first
 * creates from the defaults if it is missing. A read that throws clears zapisovat_, and zapis then
 * refuses every write until a later load succeeds. pridaj changes the grid, writes, and restores
 * the old rows on failure, while odstran writes first and changes the grid only after success. The
 * two free functions edit a marking text whose kinds are separated by ", ".
 */
#include "gp_zpmz/boundary_marking.h"

#include "gp_zpmz/name_lists.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QFileInfo>

namespace gp {

namespace {
const QString kSprava = QStringLiteral("Správa");
}

QStringList predvolene_stabilizacie() {
    return {QStringLiteral("v rozsahu hraníc parciel registra C KN kovovými rúrkami"),
            QStringLiteral("plotom "),
            QStringLiteral("oceľovými klincami"),
            QStringLiteral("obrubníkmi"),
            QStringLiteral("nie sú označené"),
            QStringLiteral("neboli stabilizované"),
            QStringLiteral("múrmi"),
            QStringLiteral("medzníkmi"),
            QStringLiteral("kovovými rúrkami"),
            QStringLiteral("kovovými roxormi"),
            QStringLiteral("kamennými medzníkmi"),
            QStringLiteral("kamenným múrom"),
            QStringLiteral("hraničnými kopcami"),
            QStringLiteral("hranicou druhu pozemku"),
            QStringLiteral("drevenými kolíkmi")};
}

ZoznamStabilizacie::ZoznamStabilizacie() {
    grid_.setCols(1);
    grid_.setRows(1);
    grid_.setFixedRows(1);
    grid_.setFixedCols(0);
    grid_.setColWidth(0, 4300);
    grid_.setTextMatrix(0, 0, QStringLiteral("Zoznam"));
    grid_.setCellFontBold(0, 0, true);
    grid_.setCellAlignment(0, 0, Qt::AlignCenter);
}

QStringList ZoznamStabilizacie::druhy() const {
    QStringList d;
    // Row 0 is the header, so a grid that holds only the header gives an empty list.
    for (int r = 1; r < grid_.Rows(); ++r) d << grid_.TextMatrix(r, 0);
    return d;
}

void ZoznamStabilizacie::zobraz(const QStringList& druhy) {
    grid_.setRows(1 + static_cast<int>(druhy.size()));
    for (int i = 0; i < druhy.size(); ++i) {
        grid_.setTextMatrix(i + 1, 0, druhy[i]);
        grid_.setCellAlignment(i + 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ZoznamStabilizacie::nacitaj(AppContext& ctx) {
    // Set before each read, so a successful load enables writing again after an earlier failure.
    zapisovat_ = true;
    try {
        const QString cesta = ctx.priecinok().subor(kSuborStabilizacie);
        if (!QFileInfo::exists(cesta)) subory::zapis_riadky(cesta, predvolene_stabilizacie());
        QStringList druhy;
        for (const QString& r : subory::citaj_riadky(cesta))
            if (!r.isEmpty()) druhy << r;
        zobraz(druhy);
    } catch (const rt::RuntimeError& e) {
        zapisovat_ = false;
        // Only the not-found error has its own message; any other failure shows its number.
        if (e.cislo() == rt::kChybaSuborNenajdeny)
            ctx.spravy().msgbox(QStringLiteral("Súbor '' Stabilizacia.zqv  '' nebol nájdený !"), Ikona::Kriticka,
                                kSprava);
        else
            ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.:  ") + rt::Str(e.cislo()) + QStringLiteral(" ."),
                                Ikona::Kriticka, kSprava);
    }
}

void ZoznamStabilizacie::zorad(bool zostupne) { grid_.zorad_riadky({0}, Grid::Triedenie::Text, zostupne); }

bool ZoznamStabilizacie::zapis(AppContext& ctx, const QStringList& druhy) {
    if (!zapisovat_) {
        ctx.spravy().msgbox(QStringLiteral("Zoznam druhov stabilizácie sa nepodarilo prečítať celý,\r\n"
                                           "preto sa zmeny do súboru nezapíšu."),
                            Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    try {
        subory::zapis_riadky(ctx.priecinok().subor(kSuborStabilizacie), druhy);
        return true;
    } catch (const rt::RuntimeError& e) {
        sprava_chyby_zapisu(ctx, e.cislo());
        return false;
    }
}

bool ZoznamStabilizacie::pridaj(AppContext& ctx, const QString& text, bool zostupne) {
    const QString t = rt::Trim(text);
    if (t.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("  Nemožno uložiť prázdny záznam.  "), Ikona::Informacia, kSprava);
        return false;
    }
    const QStringList pred = druhy();
    zobraz(pred + QStringList{t});
    // Sorting happens before the write, and the file takes druhy() afterwards, so the file holds
    // the sorted order with the new kind in its place.
    zorad(zostupne);
    if (zapis(ctx, druhy())) return true;
    zobraz(pred);
    return false;
}

bool ZoznamStabilizacie::odstran(AppContext& ctx, int riadok) {
    // Row 0 is the header and cannot be removed; a row out of range gives false without a message.
    if (riadok < 1 || riadok >= grid_.Rows()) return false;
    QStringList nove = druhy();
    nove.removeAt(riadok - 1);
    // The grid changes only after the file was written, so a failed write needs no restore.
    if (!zapis(ctx, nove)) return false;
    zobraz(nove);
    return true;
}

QString pripoj_druh(const QString& text, const QString& druh) {
    // For example, "" and "múrmi" give "múrmi", and "múrmi" with "medzníkmi" gives "múrmi,
    // medzníkmi".
    return text.isEmpty() ? druh : text + QStringLiteral(", ") + druh;
}

QString bez_posledneho_druhu(const QString& text) {
    const qsizetype i = text.lastIndexOf(u',');
    // The blank after the comma goes with the removed part: "a, b, c" gives "a, b", and "a" gives
    // an empty text.
    return i < 0 ? QString() : text.left(i);
}

}  // namespace gp
