/*
 * Holds the documentation topics, each a numbered title with its PDF file name or an empty name,
 * and derives a layout size from the screen size.
 */
#include "shell/dokumentacia.h"

const std::vector<TemaDokumentacie>& temy_dokumentacie() {
    // Built once, on the first call, and shared by every caller; topics 8 to 16 have no file name.
    static const std::vector<TemaDokumentacie> temy = {
        {QStringLiteral("1./  Úvod"), QStringLiteral("uvod.pdf")},
        {QStringLiteral("2./  Založenie nového ZQ"), QStringLiteral("Zalozenie.pdf")},
        {QStringLiteral("3./  Načítanie ZQ zo súboru"), QStringLiteral("Nacitanie.pdf")},
        {QStringLiteral("4./  Uloženie ZQ do súboru"), QStringLiteral("Ulozenie.pdf")},
        {QStringLiteral("5./  Druhy pozemkov"), QStringLiteral("Druhy_pozemkov.pdf")},
        {QStringLiteral("6./  Prehliadač databáz ISKN"), QStringLiteral("ISKN.pdf")},
        {QStringLiteral("7./  Pomocné funkcie programu"), QStringLiteral("BodovePole.pdf")},
        {QStringLiteral("8./  Nastavenia programu"), {}},
        {QStringLiteral("9./ Geodetické výpočty"), {}},
        {QStringLiteral("10./ Pomoc a informácie"), {}},
        {QStringLiteral("11./ Zadanie vstupných údajov"), {}},
        {QStringLiteral("12./ Zostavenie výakazu výmer"), {}},
        {QStringLiteral("13./ Výpočtový protokol"), {}},
        {QStringLiteral("14./ Popisové pole (tabuľka) GP"), {}},
        {QStringLiteral("15./ Popisové pole (tabuľka) ZPMZ"), {}},
        {QStringLiteral("16./ XML Export"), {}},
        {QStringLiteral("17./ Register užívateľov"), QStringLiteral("Zapisnik.pdf")},
        {QStringLiteral("18./ Register katastrálnych území"), QStringLiteral("RegisterKU.pdf")},
        {QStringLiteral("19./ Register zákaziek"), QStringLiteral("RegisterZA.pdf")},
        {QStringLiteral("20./ O programe-Ukončenie programu"), QStringLiteral("Ukoncenie.pdf")},
    };
    return temy;
}

// Scales the screen size by jednotky_na_bod and takes off fixed margins. For example, a 1024 × 768
// screen at 15 units per point gives 15360 − 20 = 15340 wide and 11520 − 500 = 11020 high.
RozlozenieDokumentacie rozloz_dokumentaciu(int obrazovka_sirka, int obrazovka_vyska, int jednotky_na_bod) {
    RozlozenieDokumentacie r;
    r.sirka = obrazovka_sirka * jednotky_na_bod - 20;
    r.vyska = obrazovka_vyska * jednotky_na_bod - 500;
    return r;
}
