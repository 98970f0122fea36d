#pragma once
// Progress of reading or writing a statement file: the readers and writers add
// 1 per record; the progress window shows it. Without a window nothing shows.

#include <QString>

struct AppContext;

class Priebeh {
public:
    virtual ~Priebeh() = default;
    virtual void nastav_maximum(int maximum) { maximum_ = maximum; }
    virtual void pridaj(int n = 1) { hodnota_ += n; }
    // Sets the value (0 at the start, the maximum at the end of a load or save).
    virtual void nastav_hodnotu(int hodnota) { hodnota_ = hodnota; }
    // Shows the progress of a load (ukladanie false) or a save of the file
    // `cesta`: window caption, heading and path.
    virtual void zobraz(const QString& titulok, const QString& nadpis, const QString& cesta, bool ukladanie) {}
    virtual void skry() {}
    int maximum() const { return maximum_; }
    int hodnota() const { return hodnota_; }

protected:
    int maximum_ = 0;
    int hodnota_ = 0;
};

// The short pause after each record: 1 ms while the file being read is small,
// otherwise none (the readers of a large file are not slowed down).
void pauza_priebehu(const AppContext& ctx);
