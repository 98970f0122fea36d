/*
 * Replays a recorded list of device calls as a state machine. Pen, font, current position, text
 * colour, background mode and alignment are kept in locals, and each line or text gets the values
 * in effect when it is drawn. Calls with other names are passed over. The lookup helpers scan the
 * vectors in drawing order.
 */
#include "support/recorded_page.h"

// Returns the first exact match as a pointer into texty, which stops being valid if texty is
// changed.
const NakreslenyText* NakreslenaStrana::text(const QString& t) const {
    for (const NakreslenyText& n : texty)
        if (n.text == t) return &n;
    return nullptr;
}

std::vector<NakreslenaCiara> NakreslenaStrana::ciary_sirky(int sirka) const {
    std::vector<NakreslenaCiara> v;
    for (const NakreslenaCiara& c : ciary)
        if (c.sirka == sirka) v.push_back(c);
    return v;
}

NakreslenaStrana precitaj_stranu(const std::vector<Volanie>& zaznam) {
    NakreslenaStrana s;
    // The starting values stand for a fresh device: a solid pen of width 0, Arial, weight 400,
    // opaque background and alignment 0.
    int styl = PS_SOLID, sirka = 0;
    QString pismo = QStringLiteral("Arial");
    int vyska = 0, sirka_znaku = 0, hrubka = 400, natocenie = 0;
    int x = 0, y = 0;
    uint32_t farba_pera = 0, farba_textu = 0;
    int pozadie = OPAQUE, zarovnanie = 0;
    for (const Volanie& v : zaznam) {
        if (v.meno == QLatin1String("SelectObject pen")) {
            styl = v.cisla[0];
            sirka = v.cisla[1];
            farba_pera = static_cast<uint32_t>(v.cisla[2]);
        } else if (v.meno == QLatin1String("SelectObject font")) {
            vyska = v.cisla[0];
            sirka_znaku = v.cisla[1];
            hrubka = v.cisla[2];
            natocenie = v.cisla[3];
            pismo = v.text;
        } else if (v.meno == QLatin1String("MoveToEx")) {
            x = v.cisla[0];
            y = v.cisla[1];
        } else if (v.meno == QLatin1String("LineTo")) {
            // A line runs from the current position, which then moves to its end. MoveToEx(0,0),
            // LineTo(10,0), LineTo(10,5) gives (0,0)-(10,0) and (10,0)-(10,5).
            s.ciary.push_back({x, y, v.cisla[0], v.cisla[1], styl, sirka, farba_pera});
            x = v.cisla[0];
            y = v.cisla[1];
        } else if (v.meno == QLatin1String("TextOut")) {
            // The third number of the call is stored as the measured width. The colour, background
            // mode and alignment are those set before this call.
            s.texty.push_back(
                {v.cisla[0], v.cisla[1], v.text, pismo, vyska, hrubka, farba_textu, pozadie, zarovnanie, natocenie,
                 v.cisla[2], sirka_znaku});
        } else if (v.meno == QLatin1String("SetTextColor")) {
            farba_textu = static_cast<uint32_t>(v.cisla[0]);
        } else if (v.meno == QLatin1String("SetBkMode")) {
            pozadie = v.cisla[0];
        } else if (v.meno == QLatin1String("SetTextAlign")) {
            zarovnanie = v.cisla[0];
        }
    }
    return s;
}
