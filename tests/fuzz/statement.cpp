// The statement file: an input is the file's plain text, scrambled as the
// program scrambles it and opened as a *.ZQ; when it opened completely, it is
// saved and the copy opened again, and the two statements must hold the same
// header values, tables and lists. A statement that opened completely and
// cannot be saved, or whose copy does not open completely, is a finding as
// well; one read in part is saved and its copy opened too. Every statement
// that opened, in part or whole, then goes where an open statement goes in
// the program: its notes are analysed and the statement window builds its
// grid on form C and on form E. A build that meets a run-time error stops
// with its own message, as in the program; a sanitizer report or a build
// that does not end is a finding. The saved copy broken off before its last
// line must not open completely: the program's own files always end with
// their whole tail, and one that does not is reported as damaged.

#include "fuzz_support.h"

#include "compilation/compiled_statement.h"
#include "document/routines.h"
#include "document/scrambler.h"
#include "document/statement_file.h"
#include "platform/cp1250.h"
#include "platform/runtime.h"
#include "platform/sources.h"

#include <QFile>

namespace {

// The file of a plain input: the header scrambled (an old "#" header stays as
// it is) and, when its scramble flag is 1, the lines after it up to and
// including "#END-Strany", as the program writes them. Mutations of the
// plain text keep the header and the scrambled lines readable, so that the
// sections behind them are reached.
// The scramble flag as the header reader takes it.
bool priznak_sifrovania(const QString& hlavicka) {
    const QStringList p = hlavicka.split(u';');
    if (p.size() < 18) return false;
    try {
        return rt::CInt(p[2]) == 1;
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

QByteArray subor_zo_vstupu(const uint8_t* data, size_t size) {
    static const QString koniec = QStringLiteral("#END-Strany");
    RandomSource nahoda(7);
    const QList<QByteArray> riadky =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\n');
    QByteArray b;
    bool sifruj = false;
    for (qsizetype i = 0; i < riadky.size(); ++i) {
        if (i > 0) b += '\n';
        QByteArray r = riadky[i];
        const bool cr = r.endsWith('\r');
        if (cr) r.chop(1);
        const QString text = cp1250::dekoduj(r);
        if (i == 0 && !r.startsWith('#')) {
            pridaj_zasifrovany(b, text, nahoda);
            sifruj = priznak_sifrovania(text);
        } else if (i > 0 && sifruj) {
            pridaj_zasifrovany(b, text, nahoda);
            sifruj = text != koniec;
        } else {
            b += r;
        }
        if (cr) b += '\r';
    }
    return b;
}

// What the program does with a statement it has opened.
void zostav(AppContext& ctx) {
    rozbor_poznamok(ctx);
    ZostavenyVykaz z;
    obnova_tabulky(ctx, false, z);
    obnova_tabulky(ctx, true, z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext prvy;
    static fuzz::Kontext druhy;
    const QByteArray obsah = subor_zo_vstupu(data, size);
    const QString vstup =
        prvy.zapis(QStringLiteral("vstup.ZQ"), reinterpret_cast<const uint8_t*>(obsah.constData()), obsah.size());
    const QString kopia = prvy.cesta(QStringLiteral("kopia.ZQ"));
    fuzz::nanovo({&prvy, &druhy});
    Priebeh p;
    const VysledokOtvorenia v = otvor_vykaz(vstup, prvy.ctx(), p);
    if (v == VysledokOtvorenia::NacitanyCiastocne) {
        // A statement read in part counts as loaded and may be saved under
        // another name: saving and opening it must not break.
        zapis_vykaz_do_suboru(prvy.ctx(), kopia);
        otvor_vykaz(kopia, druhy.ctx(), p);
        zostav(prvy.ctx());
    }
    if (v != VysledokOtvorenia::Nacitany) return 0;
    if (!zapis_vykaz_do_suboru(prvy.ctx(), kopia))
        fuzz::Kontext::zastav(QStringLiteral("a statement that opened completely was not saved: ") +
                              prvy.spravy.texty().join(u' '));
    if (otvor_vykaz(kopia, druhy.ctx(), p) != VysledokOtvorenia::Nacitany)
        fuzz::Kontext::zastav(QStringLiteral("the saved copy did not open completely: ") +
                              druhy.spravy.texty().join(u' '));
    const QString r = fuzz::rozdiel(fuzz::bez_prazdnych_na_konci(prvy.ctx().vykaz), druhy.ctx().vykaz);
    if (!r.isEmpty()) fuzz::Kontext::zastav(QStringLiteral("the saved copy holds other tables: ") + r);
    QFile f(kopia);
    if (!f.open(QIODevice::ReadWrite)) fuzz::Kontext::zastav(QStringLiteral("the saved copy cannot be read"));
    const QByteArray cela = f.readAll();
    if (!cela.endsWith("\r\n#StavbyXML#\r\n"))
        fuzz::Kontext::zastav(QStringLiteral("the saved copy does not end with its last tail line"));
    if (!f.resize(cela.size() - 13)) fuzz::Kontext::zastav(QStringLiteral("the saved copy cannot be cut"));
    f.close();
    fuzz::nanovo({&druhy});
    if (otvor_vykaz(kopia, druhy.ctx(), p) != VysledokOtvorenia::NacitanyCiastocne || druhy.spravy.texty().size() != 1)
        fuzz::Kontext::zastav(QStringLiteral("the saved copy cut before its last line was not reported as damaged: ") +
                              druhy.spravy.texty().join(u' '));
    zostav(prvy.ctx());
    return 0;
}
