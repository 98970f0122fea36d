#pragma once
// The conduct of the descriptive tables' text fields, given from one row of
// a window's field table: the gauge in the status panel (printed width or
// characters), black or red text by the width limit, Enter and Esc to the
// next and previous control, the focus colour, and on leaving trimming,
// the check of an over-long text (the focus comes back) and an upper-case
// first letter. Every field also refuses "|", line breaks (and any further
// characters its row names) and the statement file's section markers.

#include "gp_zpmz/field_gauge.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;
struct AppContext;

namespace gp {

enum class Meradlo { Ziadne, Sirka, Znaky };

struct RiadokPola {
    QWidget* pole = nullptr;
    Meradlo meradlo = Meradlo::Ziadne;
    double body = 9;             // print font size in points
    double delitel = 0;          // on entering
    double delitel_zmena = 0;    // while it changes (0: as on entering)
    int limit = 0;               // widest printed text, window units
    int na_znak = 0;             // character gauge: percent per character
    QWidget* dalsi = nullptr;    // Enter
    QWidget* predosly = nullptr; // Esc
    bool orezat = false;
    bool velke_prve = false;
    bool drzat = false;          // held while red
    QString ak_prazdne;          // what an empty field becomes on leaving
    // Told the field's text (trimmed when the row trims) when it is left.
    std::function<void(const QString&)> pri_odchode;
    QString zakazane_navyse;     // refused besides "|" and line breaks
    // The box of a held over-long text, when the window has its own (empty:
    // kSpravaDlzky, kTitulDlzky).
    QString sprava_dlzky;
    QString titul_dlzky;
};

class SpravaniePoli : public QObject {
    Q_OBJECT
public:
    SpravaniePoli(AppContext& ctx, QLabel* panel, MeracTextu merac, QObject* rodic = nullptr);

    void pridaj(const RiadokPola& r);
    // A display-only field: receiving the focus sends it on at once.
    void len_zobrazenie(QWidget* pole, QWidget* ciel);

    // The window's last measured width.
    int16_t posledna_sirka() const { return posledna_; }
    // Whether a width-gauged field shows its text in red.
    bool je_cervene(QWidget* pole) const;

private:
    struct Stav {
        RiadokPola r;
        int16_t sirka = 0;
    };
    Stav* najdi(QWidget* pole);
    void zmer(Stav& s, double delitel);
    void zmena(Stav& s);

    AppContext& ctx_;
    QPointer<QLabel> panel_;
    MeracTextu merac_;
    int16_t posledna_ = 0;
    std::vector<Stav> polia_;
};

}  // namespace gp
