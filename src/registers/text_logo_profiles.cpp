/*
 * Holds the text-logo file as a 100-line copy and moves profile rows between it and the program's
 * LogoRiadky. It also measures and lays out the preview. Profile n's marker sits at index 7n-7,
 * with its six row lines at 7n-6 to 7n-1; index 63 is "## Koniec" and index 64 the selected
 * number. Loading finds a profile by its marker, while saving writes by position only. Each row is
 * nine strings with attributes in 1 to 8 and the text in 8. rozloz_nahlad measures through a
 * Merac, so layout can be computed without a screen, and nakresli_nahlad turns the layout into an
 * image.
 */
#include "registers/text_logo_profiles.h"

#include "platform/files.h"
#include "platform/print_fonts.h"
#include "platform/runtime.h"
#include "shell/text_logo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace logo {

namespace {

bool je_pravda(const QString& s) { return s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; }

}  // namespace

KopiaLoga kopia_z_riadkov(const QStringList& riadky) {
    KopiaLoga k;
    // At most 100 lines are kept, and short files are padded with empty lines below.
    k.riadky = riadky.mid(0, kRiadkovKopie);
    const qsizetype precitane = k.riadky.size();
    while (k.riadky.size() < kRiadkovKopie) k.riadky << QString();
    // Indices 35 to 64 are overwritten. The scan below looks only at the first `precitane` lines,
    // so for such a file the selected number stays 1 unless "## Koniec" sits before index 35.
    if (precitane < 40) {
        // An older file of five profiles: profiles 6 to 9 are added empty.
        for (int n = 6; n <= 9; ++n) {
            k.riadky[7 * n - 7] = QStringLiteral("##%1").arg(n);
            for (int r = 0; r < 6; ++r) k.riadky[7 * n - 6 + r] = QString();
        }
        k.riadky[63] = QStringLiteral("## Koniec");
        k.riadky[64] = QStringLiteral("1");
    }
    k.vybrany = 1;
    for (qsizetype i = 0; i < precitane; ++i) {
        if (k.riadky[i].left(9) == QStringLiteral("## Koniec")) {
            // The number is on the line after "## Koniec". The bound check covers a marker on the
            // last line.
            const double n = rt::Val(i + 1 < kRiadkovKopie ? k.riadky[i + 1] : QString());
            if (n >= 1 && n < 10) k.vybrany = static_cast<int>(n);
            break;
        }
    }
    return k;
}

KopiaLoga citaj_kopiu(const QString& cesta) {
    const QStringList riadky = subory::citaj_riadky(cesta);
    // Unlike citaj_tabulku, nothing is returned when the 101st line is found.
    if (riadky.size() > kRiadkovKopie) throw rt::RuntimeError(rt::kChybaIndex);
    return kopia_z_riadkov(riadky);
}

std::array<QString, 9> rozloz_riadok(const QString& riadok) {
    const QStringList casti = riadok.split(u';');
    // A saved row line ends with ";", so eight attributes give nine parts (the last one empty).
    // Fewer parts, including an empty line, give the defaults.
    if (casti.size() < 9) return predvoleny_riadok_loga();
    std::array<QString, 9> r{};
    for (int a = 1; a <= 8; ++a) r[a] = casti[a - 1];
    return r;
}

QString zloz_riadok(const std::array<QString, 9>& riadok) {
    QString s;
    // Each attribute is followed by ";", so the output splits back into nine parts and
    // rozloz_riadok accepts it.
    for (int a = 1; a <= 8; ++a) s += riadok[a] + u';';
    return s;
}

bool nacitaj_profil(const KopiaLoga& k, int n, LogoRiadky& riadky) {
    const QString znacka = QStringLiteral("##") + QString::number(n);
    // Only the first three characters are compared, which fits single-digit n. The last line is
    // not searched, since a marker there would have no rows after it.
    for (int i = 0; i < kRiadkovKopie - 1 && i < k.riadky.size(); ++i) {
        if (k.riadky[i].left(3) != znacka) continue;
        for (int r = 1; r <= 6; ++r) {
            const int j = i + r;
            // A row line past the copy's end becomes the defaults.
            riadky[r] = rozloz_riadok(j < k.riadky.size() ? k.riadky[j] : QString());
        }
        return true;
    }
    return false;
}

void uloz_profil(KopiaLoga& k, int n, const LogoRiadky& riadky, int vybrany) {
    while (k.riadky.size() < kRiadkovKopie) k.riadky << QString();
    // The rows go by position, for example n = 2 fills indices 8 to 13; the marker and "## Koniec"
    // lines are not written here.
    for (int r = 1; r <= 6; ++r) k.riadky[7 * n - 6 + r - 1] = zloz_riadok(riadky[r]);
    k.riadky[64] = QString::number(vybrany);
    k.vybrany = vybrany;
}

void zapis_kopiu(const QString& cesta, const KopiaLoga& k) { subory::zapis_riadky(cesta, k.riadky.mid(0, 65)); }

QFont font_riadku(const std::array<QString, 9>& riadok, double nasobok) {
    QFont f(rodina_pisma(riadok[1]));
    const double body = rt::Val(riadok[2]) * nasobok;
    // A point is 20 twips, so the pixel size in twips is points × 20; for example, 10 pt at
    // nasobok 2 gives 400. The size is at least 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(body * 20.0))));
    f.setBold(je_pravda(riadok[3]));
    f.setItalic(je_pravda(riadok[4]));
    f.setUnderline(je_pravda(riadok[5]));
    f.setStrikeOut(je_pravda(riadok[6]));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QColor farba_riadku(const std::array<QString, 9>& riadok) {
    // The value is clamped to 24 bits with red in the low byte; for example, 255 is red and
    // 16711680 is blue.
    const auto c = static_cast<uint32_t>(std::max(0.0, std::min(rt::Val(riadok[7]), 16777215.0)));
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Rozmer zmeraj(const QString& text, const QFont& font) {
    const QFontMetricsF m(font);
    return {m.horizontalAdvance(text), m.height()};
}

int16_t sirka_riadku(const QString& text, const std::array<QString, 9>& riadok, const Merac& merac) {
    if (text.isEmpty()) return 0;
    const double w = merac(text, font_riadku(riadok, 1.0)).sirka;
    // !(w > 0) also catches NaN.
    if (!(w > 0)) return 0;
    // Rounded by rt::zaokruhli_parne and clamped to the int16 maximum.
    return static_cast<int16_t>(std::min(32767.0, rt::zaokruhli_parne(w)));
}

// Integer division: 3900 gives "130 %", so 3000 units show as 100 %.
QString percenta(int16_t sirka) { return QString::number(sirka / 30) + QStringLiteral(" %"); }

Nahlad rozloz_nahlad(const std::array<QString, 6>& texty, const LogoRiadky& riadky, const Merac& merac) {
    Nahlad n;
    std::vector<int> vyska;
    for (int r = 1; r <= 6; ++r) {
        const QString& text = texty[r - 1];
        if (text.isEmpty()) continue;
        RiadokNahladu l;
        l.riadok = r;
        l.text = text;
        // Double size, matching the preview's doubled author box.
        l.font = font_riadku(riadky[r], 2.0);
        l.farba = farba_riadku(riadky[r]);
        // The width is measured without the outer blanks and used only for centring; the text is
        // drawn as typed.
        const Rozmer m = merac(rt::Trim(text), l.font);
        const int w = static_cast<int>(rt::zaokruhli_parne(m.sirka));
        vyska.push_back(static_cast<int>(rt::zaokruhli_parne(m.vyska)));
        // For example, w 2000 gives x 3010.
        l.x = kStredNahladu - w / 2;
        n.riadky.push_back(l);
        n.vyska += vyska.back();
    }
    if (n.riadky.empty()) return n;
    const int medzera = (kVyskaPolozky - n.vyska) / static_cast<int>(n.riadky.size() + 1);
    int y = medzera;
    for (std::size_t i = 0; i < n.riadky.size(); ++i) {
        n.riadky[i].y = y;
        y += medzera + vyska[i];
    }
    return n;
}

QImage nakresli_nahlad(const Nahlad& n) {
    // 8000 / 15 by 4125 / 15 gives 533 × 275 pixels. The scale lets the layout below be drawn in
    // twips.
    QImage obr(kSirkaNahladu / kTwipovNaBod, kVyskaNahladu / kTwipovNaBod, QImage::Format_RGB32);
    obr.fill(Qt::white);
    QPainter p(&obr);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(1.0 / kTwipovNaBod, 1.0 / kTwipovNaBod);
    for (const RiadokNahladu& l : n.riadky) {
        p.setFont(l.font);
        p.setPen(l.farba);
        // y is the top of the line and drawText takes the baseline, so the ascent is added.
        p.drawText(QPointF(l.x, l.y + QFontMetricsF(l.font).ascent()), l.text);
    }
    return obr;
}

}  // namespace logo
