#pragma once
// The topics of the program's documentation and the layout of the
// documentation window, worked out from the screen size.

#include <QString>
#include <vector>

struct TemaDokumentacie {
    QString nazov;  // the entry of the topic list
    QString subor;  // the PDF file in the folder "Dokumentacia"; empty when the topic has none
};

// The twenty topics in the order of the list.
const std::vector<TemaDokumentacie>& temy_dokumentacie();

// The documentation folder under the program folder.
inline const QString kPriecinokDokumentacie = QStringLiteral("Dokumentacia");

// Place and size of the documentation window in layout units (1/1440 inch):
// 20 units from the screen's top left corner, as wide as the screen less 20
// units and as high as the screen less 500 units.
struct RozlozenieDokumentacie {
    int x = 20, y = 20;
    int sirka = 0, vyska = 0;
};

RozlozenieDokumentacie rozloz_dokumentaciu(int obrazovka_sirka, int obrazovka_vyska, int jednotky_na_bod);
