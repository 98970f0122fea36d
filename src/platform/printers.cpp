/*
 * Gives paper sizes and names by paper code, makes the devices of the PDF printer and of the
 * system's printers, and works out a printer's printable area. The area comes from a PPD text,
 * from margins, or from a rectangle, and `geometria_harku` takes the first source whose area lies
 * on the sheet. A system printer's device writes a temporary PDF file and, when the document ends,
 * hands it to `TlacovySystem` on a background wait, then registers the job with `SledovanieUloh`.
 * `SledovanieUloh` keeps its counters in a `Stav` shared with detached polling threads.
 * `SystemovyZoznamTlaciarni` starts reading the printer list on a thread when it is constructed,
 * and `predvolena` waits for that result only briefly.
 */
#include "platform/printers.h"

#include "platform/print_fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>

// Sizes are portrait millimetres except Ledger, which is wider than tall (431.8 x 279.4); any code
// not listed, including A4, gives 210 x 297.
QSizeF rozmer_papiera(int kod) {
    switch (kod) {
    case 1: case 2: case 18: return {215.9, 279.4};   // Letter, Letter Small, Note
    case 3: return {279.4, 431.8};                     // Tabloid
    case 4: return {431.8, 279.4};                     // Ledger
    case 5: return {215.9, 355.6};                     // Legal
    case 6: return {139.7, 215.9};                     // Statement
    case 7: return {184.15, 266.7};                    // Executive
    case 8: return {297, 420};                         // A3
    case 11: return {148, 210};                        // A5
    case 12: return {250, 354};                        // B4
    case 13: return {182, 257};                        // B5
    case 14: return {215.9, 330.2};                    // Folio
    case 15: return {215, 275};                        // Quarto
    case 27: return {110, 220};                        // Envelope DL
    case 28: return {162, 229};                        // Envelope C5
    default: return {210, 297};                        // A4 and the rest
    }
}

// Codes run from 1 to kPocetPapierov, and code k takes entry k-1, so 9 gives "A4, 210 x 297 mm".
QString nazov_papiera(int kod) {
    static const char* const nazvy[kPocetPapierov] = {
        "Letter, 8 1/2 x 11 in.",
        "Letter Small, 8 1/2 x 11 in.",
        "Tabloid, 11 x 17 in.",
        "Ledger, 17 x 11 in.",
        "Legal, 8 1/2 x 14 in.",
        "Statement, 5 1/2 x 8 1/2 in.",
        "Executive, 7 1/2 x 10 1/2 in.",
        "A3, 297 x 420 mm",
        "A4, 210 x 297 mm",
        "A4 Small, 210 x 297 mm",
        "A5, 148 x 210 mm",
        "B4, 250 x 354 mm",
        "B5, 182 x 257 mm",
        "Folio, 8 1/2 x 13 in.",
        "Quarto, 215 x 275 mm",
        "10 x 14 in.",
        "11 x 17 in.",
        "Note, 8 1/2 x 11 in.",
        "Envelope #9, 3 7/8 x 8 7/8 in.",
        "Envelope #10, 4 1/8 x 9 1/2 in.",
        "Envelope #11, 4 1/2 x 10 3/8 in.",
        "Envelope #12, 4 1/2 x 11 in.",
        "Envelope #14, 5 x 11 1/2 in.",
        "C size sheet",
        "D size sheet",
        "E size sheet",
        "Envelope DL, 110 x 220 mm",
        "Envelope C5, 162 x 229 mm",
        "Envelope C3, 324 x 458 mm",
        "Envelope C4, 229 x 324 mm",
        "Envelope C6, 114 x 162 mm",
        "Envelope C65, 114 x 229 mm",
        "Envelope B4, 250 x 353 mm",
        "Envelope B5, 176 x 250 mm",
        "Envelope B6, 176 x 125 mm",
        "Envelope, 110 x 230 mm",
        "Envelope Monarch, 3 7/8 x 7 1/2 in.",
        "Envelope, 3 5/8 x 6 1/2 in.",
        "U.S. Standard Fanfold, 14 7/8 x 11 in.",
        "German Standard Fanfold, 8 1/2 x 12 in.",
        "German Legal Fanfold, 8 1/2 x 13 in.",
    };
    // Zero, negative and too-large codes all get the user-defined name instead of reading outside
    // the table.
    if (kod < 1 || kod > kPocetPapierov) return QStringLiteral("Definovaný užívateľom");
    return QString::fromLatin1(nazvy[kod - 1]);
}

PdfTlaciaren::PdfTlaciaren(Vystup vystup, std::optional<QStringList> fonty)
    : vystup_(std::move(vystup)), fonty_(std::move(fonty)) {}

// A list given at construction is used as it is; without one, the printer list is built from the
// installed families on each call.
QStringList PdfTlaciaren::fonty() const { return fonty_ ? *fonty_ : pisma_tlaciarne(nainstalovane_pisma()); }

// Characters not allowed in file names become '_', and a blank name becomes "Tarvix". A taken name
// gets " (2)", " (3)" and so on, so "Výkaz 1/2" gives "Výkaz 1_2.pdf", or "Výkaz 1_2 (2).pdf" when
// that file already exists.
QString volny_pdf_subor(const QString& priecinok, const QString& dokument) {
    QString meno = dokument.trimmed();
    for (QChar& z : meno)
        if (QStringLiteral("/\\:*?\"<>|").contains(z)) z = u'_';
    if (meno.isEmpty()) meno = QStringLiteral("Tarvix");
    const QDir d(priecinok);
    QString cesta = d.filePath(meno + QStringLiteral(".pdf"));
    for (int i = 2; QFileInfo::exists(cesta); ++i)
        cesta = d.filePath(QStringLiteral("%1 (%2).pdf").arg(meno).arg(i));
    return cesta;
}

// Orientation 2 is landscape. Without an output callable, each document gets a free file in the
// user's documents folder.
std::unique_ptr<Dc> PdfTlaciaren::vytvor_dc(const NastavenieTlace& n) {
    const Geometria g = geometria_papiera(rozmer_papiera(n.papier), kDpi, kOkraj, n.orientacia == 2);
    Vystup vystup = vystup_;
    if (!vystup)
        vystup = [](const QString& dokument) {
            return volny_pdf_subor(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), dokument);
        };
    return std::make_unique<PdfDc>(g, std::move(vystup));
}

// ---- the printable area of a printer's description ----

namespace {

// One page size of a PPD: its name, and the numbers of its *ImageableArea and
// *PaperDimension as written (empty when the PPD gives none, or not as one
// quoted line of numbers only).
struct StranaPpd {
    QByteArray meno;
    // Set by the first *ImageableArea line of the page even when its numbers are unusable, so a
    // later line cannot override it.
    bool ma_plochu = false;
    std::vector<double> plocha;
    std::vector<double> rozmer;
};

// The numbers of a quoted PPD value, "14.17 56.69 552.76 813.54"; empty
// when anything else stands in it or a number is not finite.
std::vector<double> cisla_hodnoty(const QByteArray& hodnota) {
    std::vector<double> cisla;
    // A value not wrapped in quotes at both ends gives no numbers; inside, runs of whitespace
    // count as one separator.
    if (hodnota.size() < 2 || !hodnota.startsWith('"') || !hodnota.endsWith('"')) return {};
    for (const QByteArray& slovo : hodnota.mid(1, hodnota.size() - 2).simplified().split(' ')) {
        if (slovo.isEmpty()) continue;
        bool ok = false;
        const double v = slovo.toDouble(&ok);
        // One unreadable or infinite number voids the whole value rather than shifting the rest.
        if (!ok || !std::isfinite(v)) return {};
        cisla.push_back(v);
    }
    return cisla;
}

constexpr double kBodovNaMm = 72 / 25.4;

}  // namespace

// First gathers every page's first usable values, then chooses a page. A page whose name matches
// `nazov` (ignoring case) decides even if its area is missing or off the sheet; only when no name
// matches do pages with a matching *PaperDimension count.
std::optional<PlochaPopisu> plocha_z_ppd(const QByteArray& ppd, const QString& nazov, QSizeF papier_mm) {
    std::vector<StranaPpd> strany;
    const auto strana = [&](const QByteArray& meno) -> StranaPpd& {
        for (StranaPpd& s : strany)
            if (s.meno == meno) return s;
        strany.push_back({meno});
        return strany.back();
    };
    for (QByteArray riadok : ppd.split('\n')) {
        riadok = riadok.trimmed();
        // "*ImageableArea A4/A4: "..."": the keyword, a blank, the page's
        // name with its optional translation after "/", and its value.
        bool plocha = false;
        if (riadok.startsWith("*ImageableArea")) plocha = true;
        else if (!riadok.startsWith("*PaperDimension")) continue;
        // These are the lengths of "*ImageableArea" (14) and "*PaperDimension" (15), so the test
        // below rejects keywords that merely start the same way.
        const qsizetype kluc = plocha ? 14 : 15;
        if (riadok.size() <= kluc || (riadok[kluc] != ' ' && riadok[kluc] != '\t')) continue;
        const qsizetype dvojbodka = riadok.indexOf(':', kluc);
        if (dvojbodka < 0) continue;
        QByteArray meno = riadok.mid(kluc, dvojbodka - kluc).trimmed();
        // "A4/A4 210 x 297 mm" keeps just "A4", the page's name without its translation.
        if (const qsizetype lomka = meno.indexOf('/'); lomka >= 0) meno.truncate(lomka);
        if (meno.isEmpty()) continue;
        StranaPpd& s = strana(meno);
        const std::vector<double> cisla = cisla_hodnoty(riadok.mid(dvojbodka + 1).trimmed());
        if (plocha) {
            // The first statement of a page counts, as written or not.
            if (s.ma_plochu) continue;
            s.ma_plochu = true;
            // An area needs exactly four numbers and a dimension exactly two; other counts leave
            // them empty.
            if (cisla.size() == 4) s.plocha = cisla;
        } else if (s.rozmer.empty() && cisla.size() == 2) {
            s.rozmer = cisla;
        }
    }
    // Millimetres to points: A4 210 mm is about 595.3 points wide.
    const QSizeF papier = papier_mm * kBodovNaMm;
    // Half a millimetre either way is the same sheet.
    constexpr double kTolerancia = 0.5 * kBodovNaMm;
    const auto rozmer = [&](const StranaPpd& s) {
        return s.rozmer.empty() ? papier : QSizeF(s.rozmer[0], s.rozmer[1]);
    };
    const auto plocha_strany = [&](const StranaPpd& s) -> std::optional<PlochaPopisu> {
        if (s.plocha.empty()) return std::nullopt;
        const PlochaPopisu p{s.plocha[0], s.plocha[1], s.plocha[2], s.plocha[3]};
        // The sheet is enlarged by the tolerance, so an area edge up to half a millimetre past the
        // stated size still passes; a page without a dimension is checked against the requested
        // paper.
        if (!plocha_na_harku(p, rozmer(s) + QSizeF(kTolerancia, kTolerancia))) return std::nullopt;
        return p;
    };
    // The page of the paper's name decides, written well or not.
    for (const StranaPpd& s : strany)
        if (QString::fromLatin1(s.meno).compare(nazov, Qt::CaseInsensitive) == 0) return plocha_strany(s);
    // Pages without *PaperDimension are skipped here, and the first size match with a usable area
    // wins.
    for (const StranaPpd& s : strany) {
        if (s.rozmer.empty()) continue;
        const QSizeF r = rozmer(s);
        if (std::abs(r.width() - papier.width()) > kTolerancia || std::abs(r.height() - papier.height()) > kTolerancia)
            continue;
        if (const auto p = plocha_strany(s)) return p;
    }
    return std::nullopt;
}

// Margins are in hundredths of a millimetre. For sirka 21000 and vlavo 500, the left edge is 500 x
// 0.02835 ≈ 14.17 points and, with vpravo 500, the right edge is 20500 x 0.02835 ≈ 581.1 points.
std::optional<PlochaPopisu> plocha_z_okrajov(int sirka, int dlzka, int vlavo, int dole, int vpravo, int hore) {
    // Hundredths of a millimetre to points, in doubles: no sum of them
    // overflows.
    const double k = kBodovNaMm / 100;
    const PlochaPopisu p{vlavo * k, dole * k, (static_cast<double>(sirka) - vpravo) * k,
                         (static_cast<double>(dlzka) - hore) * k};
    if (!plocha_na_harku(p, QSizeF(sirka, dlzka) * k)) return std::nullopt;
    return p;
}

// Sources are tried in order: PPD, margins, then the given rectangle. When none lies on the sheet,
// the whole paper counts as printable.
Geometria geometria_harku(const QSize& papier, int dpi, const ZdrojePlochy& z) {
    std::vector<Geometria> zdroje;
    for (const std::optional<PlochaPopisu>& p : {z.ppd, z.okraje})
        if (p) zdroje.push_back(geometria_z_plochy(papier, dpi, *p));
    if (z.tlacitelna) zdroje.push_back(Geometria{dpi, dpi, papier, z.tlacitelna->topLeft(), z.tlacitelna->size()});
    for (const Geometria& g : zdroje)
        if (plocha_na_harku(g)) return g;
    return Geometria{dpi, dpi, papier, QPoint(0, 0), papier};
}

// ---- the print system ----

QString text_cakania_na_tlac() { return QStringLiteral("Čaká sa na tlačový systém ..."); }

// Statuses 6 and 8 are failures, 7 cancelled and 9 done; every other value, including unknown
// ones, counts as still running.
StavUlohy stav_ulohy_systemu(int stav) {
    switch (stav) {
    case 6:
    case 8: return StavUlohy::Chyba;
    case 7: return StavUlohy::Zrusena;
    case 9: return StavUlohy::Hotova;
    default: return StavUlohy::Bezi;
    }
}

// Held through a shared_ptr so that detached polling threads and praca tokens can outlive the
// SledovanieUloh. pozera marks a running poll, prace counts live tokens, and the two counters are
// reset when they are read.
struct SledovanieUloh::Stav {
    std::mutex m;
    std::vector<std::pair<QString, int>> ulohy;
    bool pozera = false;
    int prace = 0;
    int zlyhane = 0;
    int nezrusene = 0;
};

SledovanieUloh::SledovanieUloh(std::shared_ptr<TlacovySystem> system)
    : system_(std::move(system)), stav_(std::make_shared<Stav>()) {}

void SledovanieUloh::pridaj(const QString& tlaciaren, int uloha) {
    std::lock_guard z(stav_->m);
    stav_->ulohy.emplace_back(tlaciaren, uloha);
}

void SledovanieUloh::nezrusena() {
    std::lock_guard z(stav_->m);
    ++stav_->nezrusene;
}

int SledovanieUloh::nezrusene() {
    std::lock_guard z(stav_->m);
    // The count is handed out once: reading it resets it to zero.
    return std::exchange(stav_->nezrusene, 0);
}

// The token owns no object; its deleter decrements prace when the last copy of the token is
// destroyed, so sleduje stays true until then.
std::shared_ptr<void> SledovanieUloh::praca() {
    std::lock_guard z(stav_->m);
    ++stav_->prace;
    return std::shared_ptr<void>(nullptr, [s = stav_](void*) {
        std::lock_guard z(s->m);
        --s->prace;
    });
}

bool SledovanieUloh::sleduje() {
    std::lock_guard z(stav_->m);
    return stav_->pozera || stav_->prace > 0 || !stav_->ulohy.empty();
}

// Returns the failures counted by earlier polls, then starts at most one poll thread over a copy
// of the job list. Failures that this poll finds are reported by the next call.
int SledovanieUloh::zlyhane() {
    std::lock_guard z(stav_->m);
    const int pocet = std::exchange(stav_->zlyhane, 0);
    if (!stav_->pozera && !stav_->ulohy.empty()) {
        stav_->pozera = true;
        std::thread([s = stav_, system = system_, ulohy = stav_->ulohy] {
            std::vector<std::pair<std::pair<QString, int>, StavUlohy>> stavy;
            for (const auto& u : ulohy) {
                StavUlohy st = StavUlohy::Bezi;
                try {
                    // The system is queried without holding the lock; a query that throws leaves
                    // the job as still running, so it is asked about again later.
                    st = system->stav_ulohy(u.first, u.second);
                } catch (...) {
                    st = StavUlohy::Bezi;
                }
                stavy.emplace_back(u, st);
            }
            std::lock_guard z(s->m);
            for (const auto& [u, st] : stavy) {
                if (st == StavUlohy::Bezi) continue;
                // Finished, cancelled and failed jobs all leave the list; only failures are
                // counted.
                std::erase(s->ulohy, u);
                if (st == StavUlohy::Chyba) ++s->zlyhane;
            }
            s->pozera = false;
        }).detach();
    }
    return pocet;
}

namespace {

// The PDF file of a job for the print system, handed over when the document
// ends.
class SystemovyDc : public PdfDc {
public:
    // Each document is written to a fresh temporary file instead of a file the user picks.
    SystemovyDc(const Geometria& g, QString tlaciaren, NastavenieTlace n, std::shared_ptr<TlacovySystem> system,
                DialogService& dialogy, std::shared_ptr<SledovanieUloh> sledovanie)
        : PdfDc(g, Cesta([](const QString&) { return docasny_subor(); })),
          tlaciaren_(std::move(tlaciaren)),
          n_(n),
          system_(std::move(system)),
          dialogy_(dialogy),
          sledovanie_(std::move(sledovanie)) {}
    void zrus() { oznac_zrusenie(); }
    // The printer could not be reached: its documents are refused.
    void odmietaj() { odmietaj_ = true; }
    // The printer tells no printable area on its sheet: its documents are
    // refused, nothing goes to the print system.
    void odmietaj_bez_plochy() {
        odmietaj_ = true;
        oznac_bez_plochy();
    }

protected:
    // A cancelled or refusing device refuses every document before any file is made.
    bool zacni_dokument(const QString& nazov) override {
        if (zrusene() || odmietaj_) return false;
        nazov_ = nazov;
        return PdfDc::zacni_dokument(nazov);
    }

    bool ukonci_dokument(bool zrus) override {
        // The page count is taken before the base class ends the document.
        const bool so_stranami = strany() > 0;
        const bool ok = PdfDc::ukonci_dokument(zrus);
        // An aborted document, or one without a page, has left no file.
        if (zrus || !so_stranami) return ok;
        const QString subor = cesta();
        // A file whose writing failed is removed here, because it never reaches the hand-over that
        // would delete it.
        if (!ok) {
            QFile::remove(subor);
            return false;
        }
        // The hand-over runs behind the waiting text; its worker deletes the temporary file once
        // odovzdaj returns. The second callable withdraws a positive job number and counts it as
        // not withdrawn unless the system then reports it cancelled.
        const auto cislo = na_pozadi<int>(
            dialogy_, text_cakania_na_tlac(),
            [system = system_, t = tlaciaren_, subor, nazov = nazov_, n = n_] {
                const int c = system->odovzdaj(t, subor, nazov, n);
                QFile::remove(subor);
                return c;
            },
            // The token keeps the watch busy until the hand-over and the
            // withdrawal have ended.
            [system = system_, t = tlaciaren_, sledovanie = sledovanie_,
             praca = sledovanie_ ? sledovanie_->praca() : nullptr](const int& c) {
                if (c <= 0) return;
                system->zrus_ulohu(t, c);
                // Withdrawn only when the system tells the job cancelled.
                StavUlohy st = StavUlohy::Bezi;
                try {
                    st = system->stav_ulohy(t, c);
                } catch (...) {
                    st = StavUlohy::Bezi;
                }
                if (st != StavUlohy::Zrusena && sledovanie) sledovanie->nezrusena();
            });
        // No result means the wait was given up, which is reported as the user's cancellation
        // rather than the printer's failure.
        if (!cislo) {
            oznac_zrusenie();
            return false;
        }
        // A job number of 0 or less is a refusal by the print system and is not watched.
        if (*cislo <= 0) return false;
        if (sledovanie_) sledovanie_->pridaj(tlaciaren_, *cislo);
        return true;
    }

private:
    // Auto-removal is turned off so the file outlives the QTemporaryFile object; if it cannot be
    // opened, the path is empty and the document is refused as cancelled.
    static QString docasny_subor() {
        QTemporaryFile f(QDir::tempPath() + QStringLiteral("/tarvix-XXXXXX.pdf"));
        f.setAutoRemove(false);
        return f.open() ? f.fileName() : QString();
    }

    QString tlaciaren_;
    NastavenieTlace n_;
    std::shared_ptr<TlacovySystem> system_;
    DialogService& dialogy_;
    std::shared_ptr<SledovanieUloh> sledovanie_;
    QString nazov_;
    bool odmietaj_ = false;
};

}  // namespace

SystemovaTlaciaren::SystemovaTlaciaren(QString nazov, std::shared_ptr<TlacovySystem> system, DialogService& dialogy,
                                       std::shared_ptr<SledovanieUloh> sledovanie)
    : nazov_(std::move(nazov)), system_(std::move(system)), dialogy_(dialogy), sledovanie_(std::move(sledovanie)) {}

QStringList SystemovaTlaciaren::fonty() const { return pisma_tlaciarne(nainstalovane_pisma()); }

// Properties are cached per (paper, orientation) pair. Refused queries are not cached, so the next
// device asks the system again.
std::unique_ptr<Dc> SystemovaTlaciaren::vytvor_dc(const NastavenieTlace& n) {
    const std::pair<int, int> kluc(n.papier, n.orientacia);
    auto znama = std::find_if(znama_.begin(), znama_.end(), [&](const auto& z) { return z.first == kluc; });
    if (znama == znama_.end()) {
        // The system tells the sheet upright; a landscape page takes its
        // strips turned with it.
        NastavenieTlace na_vysku = n;
        // The system is always asked about the upright sheet; landscape is handled by the rotation
        // below.
        na_vysku.orientacia = 1;
        auto v = na_pozadi<std::optional<VlastnostiTlaciarne>>(
            dialogy_, text_cakania_na_tlac(),
            [system = system_, t = nazov_, na_vysku] { return system->vlastnosti(t, na_vysku); });
        if (!v || !*v || !plocha_na_harku((*v)->geometria)) {
            // Cancelled, the printer cannot be reached (the system is
            // down, the printer gone), or its printable area has no size
            // or lies off the sheet, where every page would come out
            // blank: a device that refuses its document, as the user's or
            // as the printer's (and asks again for the next).
            auto dc = std::make_unique<SystemovyDc>(
                geometria_papiera(rozmer_papiera(n.papier), PdfTlaciaren::kDpi, PdfTlaciaren::kOkraj, n.orientacia == 2),
                nazov_, n, system_, dialogy_, sledovanie_);
            // No result is a cancelled wait, an empty result an unreachable printer, and otherwise
            // the area failed the sheet check. The fallback geometry is the PDF printer's.
            if (!v) dc->zrus();
            else if (!*v) dc->odmietaj();
            else dc->odmietaj_bez_plochy();
            return dc;
        }
        // The cached landscape geometry is stored already rotated, so later devices use it as it
        // is.
        if (n.orientacia == 2) (*v)->geometria = otocena_na_sirku((*v)->geometria);
        znama = znama_.insert(znama_.end(), {kluc, **v});
    }
    const VlastnostiTlaciarne& v = znama->second;
    NastavenieTlace uloha = n;
    // A bin the printer does not offer is left to the printer.
    if (std::find(v.zasobniky.begin(), v.zasobniky.end(), n.zasobnik) == v.zasobniky.end()) uloha.zasobnik = 0;
    return std::make_unique<SystemovyDc>(v.geometria, nazov_, uloha, system_, dialogy_, sledovanie_);
}

struct SystemovyZoznamTlaciarni::Hladanie {
    std::mutex m;
    std::condition_variable hotovo;
    std::optional<Zoznam> vysledok;
};

SystemovyZoznamTlaciarni::SystemovyZoznamTlaciarni(std::shared_ptr<TlacovySystem> system,
                                                   std::shared_ptr<PdfTlaciaren> pdf, DialogService& dialogy)
    : system_(std::move(system)),
      pdf_(std::move(pdf)),
      dialogy_(dialogy),
      sledovanie_(std::make_shared<SledovanieUloh>(system_)),
      hladanie_(std::make_shared<Hladanie>()) {
    // Reads the printer list once on a detached thread; if the read throws, an empty list is
    // stored, so a waiter is always released.
    std::thread([h = hladanie_, system = system_] {
        Zoznam z;
        try {
            z = citaj_zoznam(*system);
        } catch (...) {
            z = Zoznam{};
        }
        std::lock_guard zamok(h->m);
        h->vysledok = z;
        h->hotovo.notify_all();
    }).detach();
}

SystemovyZoznamTlaciarni::Zoznam SystemovyZoznamTlaciarni::citaj_zoznam(TlacovySystem& system) {
    Zoznam z;
    z.mena = system.tlaciarne();
    z.predvolena = system.predvolena();
    return z;
}

// Dropping hladanie_ means later calls no longer wait for or read the startup result.
void SystemovyZoznamTlaciarni::prevezmi(const Zoznam& z) {
    zoznam_ = z;
    hladanie_.reset();
}

// Keeps one printer object per name, so its cached properties are reused across lookups.
std::shared_ptr<Tlaciaren> SystemovyZoznamTlaciarni::tlaciaren(const QString& meno) {
    for (const auto& t : tlaciarne_)
        if (t->nazov() == meno) return t;
    tlaciarne_.push_back(std::make_shared<SystemovaTlaciaren>(meno, system_, dialogy_, sledovanie_));
    return tlaciarne_.back();
}

// Only the first call waits, for at most kCakanieNaPredvolenu milliseconds; later calls take the
// startup result only if it has arrived. Without a list, without a default, or when the default is
// the PDF printer's name, the PDF printer is returned.
std::shared_ptr<Tlaciaren> SystemovyZoznamTlaciarni::predvolena() {
    if (hladanie_) {
        std::unique_lock z(hladanie_->m);
        // Only the first question waits, and that briefly.
        if (!cakal_)
            hladanie_->hotovo.wait_for(z, std::chrono::milliseconds(kCakanieNaPredvolenu),
                                       [this] { return hladanie_->vysledok.has_value(); });
        cakal_ = true;
        const std::optional<Zoznam> v = hladanie_->vysledok;
        z.unlock();
        if (v) prevezmi(*v);
    }
    if (!zoznam_ || zoznam_->predvolena.isEmpty() || zoznam_->predvolena == pdf_->nazov()) return pdf_;
    return tlaciaren(zoznam_->predvolena);
}

// Reads the list again behind the waiting text; if that wait is given up, the last known list is
// kept. The PDF printer always comes last and is never listed twice.
std::vector<std::shared_ptr<Tlaciaren>> SystemovyZoznamTlaciarni::tlaciarne() {
    const std::optional<Zoznam> z =
        na_pozadi<Zoznam>(dialogy_, text_cakania_na_tlac(), [system = system_] { return citaj_zoznam(*system); });
    if (z) prevezmi(*z);
    std::vector<std::shared_ptr<Tlaciaren>> t;
    if (zoznam_)
        for (const QString& meno : zoznam_->mena)
            if (meno != pdf_->nazov()) t.push_back(tlaciaren(meno));
    t.push_back(pdf_);
    return t;
}

int SystemovyZoznamTlaciarni::zlyhane_ulohy() { return sledovanie_->zlyhane(); }

int SystemovyZoznamTlaciarni::nezrusene_ulohy() { return sledovanie_->nezrusene(); }

bool SystemovyZoznamTlaciarni::sleduje_ulohy() { return sledovanie_->sleduje(); }
