/*
 * Sends each writer's line either to a kept list or to the file writer; a scrambled line bound for
 * the file is built as bytes in a reused buffer, then handed on.
 */
#include "document/statement_output.h"

#include "document/scrambler.h"
#include "platform/files.h"

void VystupVykazu::pis(QStringView riadok) {
    if (riadky_) riadky_->append(riadok.toString());
    else subor_->zapis_riadok(riadok);
}

void VystupVykazu::pis_zasifrovany(QStringView riadok, RandomSource& nahoda) {
    if (riadky_) {
        riadky_->append(zasifruj_riadok(riadok.toString(), nahoda));
        return;
    }
    zasifrovany_.resize(0);
    pridaj_zasifrovany(zasifrovany_, riadok, nahoda);
    // These bytes skip zapis_riadok, so the line end is added here.
    zasifrovany_.append("\r\n", 2);
    subor_->pridaj(zasifrovany_.constData(), zasifrovany_.size());
}
