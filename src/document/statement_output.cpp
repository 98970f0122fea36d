#include "document/statement_output.h"

#include "document/scrambler.h"
#include "platform/cp1250.h"
#include "platform/files.h"

#include <algorithm>

namespace {

// Room for `n` more bytes, the buffer at least doubling as it grows.
void miesto(QByteArray& b, qsizetype n) {
    const qsizetype treba = b.size() + n;
    if (treba > b.capacity()) b.reserve(std::max(treba, b.capacity() * 2));
}

}  // namespace

void VystupVykazu::pis(QStringView riadok) {
    if (riadky_) {
        riadky_->append(riadok.toString());
        return;
    }
    miesto(*bajty_, riadok.size() + 2);
    const qsizetype od = bajty_->size();
    bajty_->resize(od + riadok.size() + 2);
    char* c = bajty_->data() + od;
    cp1250::pridaj_kodovane(c, riadok);
    c += riadok.size();
    c[0] = '\r';
    c[1] = '\n';
    odovzdaj();
}

void VystupVykazu::pis_zasifrovany(QStringView riadok, RandomSource& nahoda) {
    if (riadky_) {
        riadky_->append(zasifruj_riadok(riadok.toString(), nahoda));
        return;
    }
    miesto(*bajty_, riadok.isEmpty() ? 2 : riadok.size() * 2 + 12);
    pridaj_zasifrovany(*bajty_, riadok, nahoda);
    bajty_->append("\r\n", 2);
    odovzdaj();
}

void VystupVykazu::odovzdaj() {
    constexpr qsizetype kKus = 64 * 1024;
    if (bajty_->size() >= kKus) {
        subor_->pridaj(bajty_->constData(), bajty_->size());
        bajty_->resize(0);
    }
}

void VystupVykazu::dokonci() {
    if (bajty_ && !bajty_->isEmpty()) {
        subor_->pridaj(bajty_->constData(), bajty_->size());
        bajty_->resize(0);
    }
}
