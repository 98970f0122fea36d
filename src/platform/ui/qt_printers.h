#pragma once
// The print system of the machine: CUPS, its printers and pages through
// QPrinter, its paper sources and jobs through the CUPS library itself
// (loaded when first needed), whose answer tells whether a job was taken. Every call may wait
// on the print server; `SystemovyZoznamTlaciarni` makes them away from the
// user-interface thread, one at a time.

#include "platform/printers.h"

#include <functional>
#include <mutex>

class QtTlacovySystem : public TlacovySystem {
public:
    QStringList tlaciarne() override;
    QString predvolena() override;
    std::optional<VlastnostiTlaciarne> vlastnosti(const QString& tlaciaren, const NastavenieTlace& n) override;
    int odovzdaj(const QString& tlaciaren, const QString& subor, const QString& nazov,
                 const NastavenieTlace& n) override;
    StavUlohy stav_ulohy(const QString& tlaciaren, int uloha) override;
    void zrus_ulohu(const QString& tlaciaren, int uloha) override;

private:
    // The printer's paper sources as the print system names them.
    QStringList zdroje_papiera(const QString& tlaciaren);
    // The printable area of the job's paper as the printer's own description
    // gives it: its PPD's and the print system's media margins, each nothing
    // where it is not to be had (Qt's own margins are the caller's).
    ZdrojePlochy zdroje_plochy(const QString& tlaciaren, const NastavenieTlace& n);
    // A function of the CUPS library, loaded at the first need; null
    // without the library.
    void* funkcia(const char* meno);
    // Calls f(destination, its information) for the printer, both freed
    // after; false (f not called) where the library or the printer is not
    // to be had.
    bool s_informaciou(const QString& tlaciaren, const std::function<void(void*, void*)>& f);
    std::mutex m_;
    void* cups_ = nullptr;
};
