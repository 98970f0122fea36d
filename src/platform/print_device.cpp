#include "platform/print_device.h"

#include "platform/colors.h"
#include "platform/cp1250.h"
#include "platform/print_fonts.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>
#include <QTransform>
#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <cmath>

// ---- drawing objects ----

HGdi CreateFontIndirect(const LogFont& lf) {
    constexpr int32_t kNajviac = 16384;
    if (lf.lfFaceName.trimmed().isEmpty()) return nullptr;
    if (std::abs(static_cast<int64_t>(lf.lfHeight)) > kNajviac || lf.lfWidth < 0 || lf.lfWidth > kNajviac)
        return nullptr;
    if (lf.lfWeight < 0 || lf.lfWeight > 1000) return nullptr;
    auto o = std::make_shared<GdiObjekt>();
    o->druh = GdiObjekt::Druh::Font;
    o->font = lf;
    return o;
}

HGdi CreatePen(int styl, int sirka, uint32_t farba) {
    if (styl < PS_SOLID || styl > PS_NULL) return nullptr;
    auto o = std::make_shared<GdiObjekt>();
    o->druh = GdiObjekt::Druh::Pero;
    o->styl = styl;
    o->sirka = std::max(0, sirka);
    o->farba = farba & 0xFFFFFF;
    return o;
}

HGdi CreateSolidBrush(uint32_t farba) {
    auto o = std::make_shared<GdiObjekt>();
    o->druh = GdiObjekt::Druh::Stetec;
    o->styl = 0;
    o->farba = farba & 0xFFFFFF;
    return o;
}

HGdi GetStockObject(int objekt) {
    switch (objekt) {
    case WHITE_BRUSH: return CreateSolidBrush(0xFFFFFF);
    case BLACK_BRUSH: return CreateSolidBrush(0);
    case NULL_BRUSH: {
        auto o = std::make_shared<GdiObjekt>();
        o->druh = GdiObjekt::Druh::Stetec;
        o->styl = 1;
        return o;
    }
    case WHITE_PEN: return CreatePen(PS_SOLID, 0, 0xFFFFFF);
    case BLACK_PEN: return CreatePen(PS_SOLID, 0, 0);
    case NULL_PEN: return CreatePen(PS_NULL, 0, 0);
    default: return nullptr;
    }
}

void DeleteObject(HGdi& objekt) { objekt.reset(); }

QString Volanie::popis() const {
    QString s = meno;
    for (int c : cisla) s += u' ' + QString::number(c);
    if (!text.isNull()) s += QStringLiteral(" \"") + text + u'"';
    return s;
}

// ---- the device context ----

namespace {

LogFont predvoleny_font() {
    LogFont lf;
    lf.lfFaceName = QStringLiteral("Arial");
    lf.lfWeight = 400;
    lf.lfCharSet = kEastEuropeCharset;
    return lf;
}

bool je_symbol(const LogFont& lf) { return lf.lfFaceName == QLatin1String("Symbol"); }

// The rectangle whose outline a shape bounded by these corners strokes: the
// right and bottom corner stay outside the shape. QPainter strokes a QRect's
// outline one pixel beyond its right() and bottom(), so the outline runs
// through right - 1 and bottom - 1 when right() is right - 2.
QRect obrys(int vlavo, int hore, int vpravo, int dole) {
    if (vpravo < vlavo) std::swap(vlavo, vpravo);
    if (dole < hore) std::swap(hore, dole);
    return QRect(vlavo, hore, std::max(0, vpravo - vlavo - 1), std::max(0, dole - hore - 1));
}

// The text as the code page leaves it; a text of ASCII alone is its own.
QString cez_kodovu_stranu(const QString& t) {
    if (std::all_of(t.begin(), t.end(), [](QChar z) { return z.unicode() < 0x80; })) return t;
    return cp1250::dekoduj(cp1250::koduj(t));
}

// Nothing but blanks (or nothing at all).
bool len_medzery(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar z) { return z == u' '; });
}

void nastav_pero(QPainter& p, const GdiObjekt& o) {
    if (o.styl == PS_NULL) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen pero(farba_bgr(o.farba));
    pero.setWidth(std::max(1, o.sirka));
    switch (o.styl) {
    case PS_DASH: pero.setStyle(Qt::DashLine); break;
    case PS_DOT: pero.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pero.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pero.setStyle(Qt::DashDotDotLine); break;
    default: pero.setStyle(Qt::SolidLine); break;
    }
    pero.setCapStyle(o.sirka > 1 ? Qt::RoundCap : Qt::FlatCap);
    pero.setJoinStyle(Qt::RoundJoin);
    p.setPen(pero);
}

void nastav_stetec(QPainter& p, const GdiObjekt& o) {
    if (o.styl == 1) p.setBrush(Qt::NoBrush);
    else p.setBrush(farba_bgr(o.farba));
}

}  // namespace

struct Dc::Pismo {
    Pismo(const LogFont& z, QPaintDevice* zariadenie)
        : lf(z), dpi_x(zariadenie->logicalDpiX()), dpi_y(zariadenie->logicalDpiY()),
          font(qt_font(z, zariadenie)), metriky(font, zariadenie), symbol(je_symbol(z)) {}
    LogFont lf;
    int dpi_x = 0;
    int dpi_y = 0;
    QFont font;
    QFontMetricsF metriky;
    bool symbol = false;
    // The width of n blanks at [n]; below 0 while not measured.
    std::vector<double> medzery;
};

struct Dc::Meranie {
    const Pismo* pismo = nullptr;
    QString text;
    double sirka = 0;
};

struct Dc::Pisma {
    std::vector<std::unique_ptr<Pismo>> zoznam;
    // The font asked for last, kept alive so that its address stays its own.
    HGdi posledny_font;
    Pismo* posledne = nullptr;
    // Pictures of a resolution that fonts are made on without a device.
    std::map<std::pair<int, int>, QImage> vzory;
    std::array<Meranie, 4> merania;
    size_t dalsie_meranie = 0;

    QPaintDevice* vzor(int dpi_x, int dpi_y) {
        QImage& v = vzory[{dpi_x, dpi_y}];
        if (v.isNull()) {
            v = QImage(1, 1, QImage::Format_RGB32);
            v.setDotsPerMeterX(static_cast<int>(std::lround(dpi_x / 0.0254)));
            v.setDotsPerMeterY(static_cast<int>(std::lround(dpi_y / 0.0254)));
        }
        return &v;
    }
};

Dc::Dc(const Geometria& g) : g_(g), pisma_(std::make_shared<Pisma>()) {
    font_ = CreateFontIndirect(predvoleny_font());
    pero_ = GetStockObject(BLACK_PEN);
    stetec_ = GetStockObject(WHITE_BRUSH);
}

Dc::~Dc() = default;

void Dc::zapis(const QString& meno, std::vector<int> cisla, const QString& text) {
    if (zaznam_zapnuty_) zaznam_.push_back(Volanie{meno, std::move(cisla), text});
}

void Dc::pridaj_hranice(const QRect& r) {
    if (hranice_zapnute_) hranice_ = hranice_.united(r.normalized());
}

template <class K>
bool Dc::maluj(K&& k) {
    QPainter* p = malovanie();
    if (!p) return false;
    if (nahravam_) nahravka_.emplace_back(std::forward<K>(k));
    else k(*p);
    return true;
}

template <class K>
bool Dc::maluj_tvar(K&& k) {
    return maluj([k = std::forward<K>(k), pero = pero_, stetec = stetec_](QPainter& p) {
        p.save();
        nastav_pero(p, *pero);
        nastav_stetec(p, *stetec);
        k(p);
        p.restore();
    });
}

void Dc::nahravaj() {
    nahravka_.clear();
    nahravam_ = true;
    sleduj_hranice();
}

void Dc::prehraj() {
    if (!nahravam_) return;
    nahravam_ = false;
    hranice_zapnute_ = false;
    std::vector<std::function<void(QPainter&)>> kresby;
    kresby.swap(nahravka_);
    QPainter* p = malovanie();
    if (!p) return;
    p->setWorldTransform(transformacia_malby());
    for (const auto& k : kresby) k(*p);
}

void Dc::zahod_nahravku() {
    if (!nahravam_) return;
    nahravam_ = false;
    hranice_zapnute_ = false;
    nahravka_.clear();
}

Dc::Pismo& Dc::pismo(QPaintDevice* zariadenie) {
    Pisma& p = *pisma_;
    if (!zariadenie) zariadenie = p.vzor(g_.dpi_x, g_.dpi_y);
    const int dpi_x = zariadenie->logicalDpiX();
    const int dpi_y = zariadenie->logicalDpiY();
    if (p.posledne && p.posledny_font == font_ && p.posledne->dpi_x == dpi_x && p.posledne->dpi_y == dpi_y)
        return *p.posledne;
    const LogFont& lf = font_->font;
    Pismo* najdene = nullptr;
    for (const auto& f : p.zoznam)
        if (f->dpi_x == dpi_x && f->dpi_y == dpi_y && f->lf == lf) {
            najdene = f.get();
            break;
        }
    if (!najdene) {
        p.zoznam.push_back(std::make_unique<Pismo>(lf, zariadenie));
        najdene = p.zoznam.back().get();
    }
    p.posledny_font = font_;
    p.posledne = najdene;
    return *najdene;
}

double Dc::sirka(Pismo& f, const QString& text) {
    if (len_medzery(text)) {
        const size_t n = static_cast<size_t>(text.size());
        if (f.medzery.size() <= n) f.medzery.resize(n + 1, -1.0);
        if (f.medzery[n] < 0) f.medzery[n] = f.metriky.horizontalAdvance(text);
        return f.medzery[n];
    }
    Pisma& p = *pisma_;
    for (const Meranie& m : p.merania)
        if (m.pismo == &f && m.text == text) return m.sirka;
    Meranie& m = p.merania[p.dalsie_meranie];
    p.dalsie_meranie = (p.dalsie_meranie + 1) % p.merania.size();
    m.pismo = &f;
    m.text = text;
    m.sirka = f.metriky.horizontalAdvance(f.symbol ? symbol_na_unicode(text) : text);
    return m.sirka;
}

Umiestnenie umiestnenie_kresby(const QRect& kresba, const Geometria& g) {
    Umiestnenie u;
    if (kresba.isEmpty() || g.tlacitelne.isEmpty()) return u;
    u.mierka = std::min({1.0, static_cast<double>(g.tlacitelne.width()) / kresba.width(),
                         static_cast<double>(g.tlacitelne.height()) / kresba.height()});
    // The drawing's edges along each side, and the room there. A QRect's
    // right and bottom are its last pixel: the edge lies one beyond.
    struct Strana {
        int od, po, miesto;
    };
    const Strana strany[] = {{kresba.left(), kresba.right() + 1, g.tlacitelne.width()},
                             {kresba.top(), kresba.bottom() + 1, g.tlacitelne.height()}};
    // The whole-pixel moves that keep both scaled edges within the room:
    // from `dnu` (the near edge in) to `von` (the far edge in). A hair's
    // error of the scale is no overhang.
    constexpr double kVlas = 1e-9;
    const auto pohyby = [&](const Strana& s) {
        return std::pair{static_cast<int>(std::ceil(-s.od * u.mierka - kVlas)),
                         static_cast<int>(std::floor(s.miesto - s.po * u.mierka + kVlas))};
    };
    // The largest scale, no larger than the present one, at which the move
    // `p` keeps both edges in (below 0: none does).
    const auto mierka_pre = [&](const Strana& s, int p) {
        double hore = u.mierka;
        double dole = 0;
        // Keeps the scales at which a x scale <= b.
        const auto najviac = [&](double a, double b) {
            if (a > 0) hore = std::min(hore, b / a);
            else if (a < 0) dole = std::max(dole, b / a);
            else if (b < 0) dole = hore + 1;
        };
        najviac(-s.od, p);
        najviac(s.po, s.miesto - p);
        return dole <= hore + kVlas ? hore : -1.0;
    };
    // A drawing scaled to a side's full length lies off the pixel grid there,
    // and no move keeps it in: the scale is rounded down as little as lets
    // one of the two moves nearest it in. A lower scale may leave the other
    // side without a move: the scale goes down until both have one. Each
    // step gives a side a move it did not have, of the few pixels' moves
    // within its reach, so this ends.
    for (bool znova = true; znova;) {
        znova = false;
        for (const Strana& s : strany) {
            const auto [dnu, von] = pohyby(s);
            if (dnu <= von) continue;
            const double nizsia = std::max(mierka_pre(s, dnu), mierka_pre(s, von));
            if (nizsia > 0 && nizsia < u.mierka) {
                u.mierka = nizsia;
                znova = true;
            }
        }
    }
    // The least move (the near edge in, should the scale's error leave none).
    const auto posun = [&](const Strana& s) {
        const auto [dnu, von] = pohyby(s);
        return dnu <= von ? std::clamp(0, dnu, von) : dnu;
    };
    u.posun = QPoint(posun(strany[0]), posun(strany[1]));
    return u;
}

HGdi Dc::SelectObject(const HGdi& objekt) {
    if (!objekt) return nullptr;
    HGdi* miesto = nullptr;
    switch (objekt->druh) {
    case GdiObjekt::Druh::Font:
        miesto = &font_;
        zapis(QStringLiteral("SelectObject font"),
              {objekt->font.lfHeight, objekt->font.lfWidth, objekt->font.lfWeight, objekt->font.lfEscapement},
              objekt->font.lfFaceName);
        break;
    case GdiObjekt::Druh::Pero:
        miesto = &pero_;
        zapis(QStringLiteral("SelectObject pen"), {objekt->styl, objekt->sirka, static_cast<int>(objekt->farba)});
        break;
    case GdiObjekt::Druh::Stetec:
        miesto = &stetec_;
        zapis(QStringLiteral("SelectObject brush"), {objekt->styl, static_cast<int>(objekt->farba)});
        break;
    }
    HGdi predosly = *miesto;
    *miesto = objekt;
    return predosly;
}

int Dc::SetTextAlign(int zarovnanie) {
    const int p = zarovnanie_;
    zarovnanie_ = zarovnanie;
    zapis(QStringLiteral("SetTextAlign"), {zarovnanie});
    return p;
}

int Dc::SetBkMode(int rezim) {
    const int p = pozadie_rezim_;
    if (rezim != TRANSPARENT && rezim != OPAQUE) return 0;
    pozadie_rezim_ = rezim;
    zapis(QStringLiteral("SetBkMode"), {rezim});
    return p;
}

uint32_t Dc::SetTextColor(uint32_t farba) {
    const uint32_t p = farba_textu_;
    farba_textu_ = farba & 0xFFFFFF;
    zapis(QStringLiteral("SetTextColor"), {static_cast<int>(farba_textu_)});
    return p;
}

uint32_t Dc::SetBkColor(uint32_t farba) {
    const uint32_t p = farba_pozadia_;
    farba_pozadia_ = farba & 0xFFFFFF;
    zapis(QStringLiteral("SetBkColor"), {static_cast<int>(farba_pozadia_)});
    return p;
}

QSize Dc::rozmer_textu(const QString& text) {
    const LogFont& lf = font_->font;
    const int h = lf.lfHeight == 0 ? 12 : std::abs(lf.lfHeight);
    const int w = lf.lfWidth > 0 ? lf.lfWidth : std::max(1, h / 2);
    return QSize(w * static_cast<int>(text.size()), h);
}

QSize Dc::GetTextExtentPoint32(const QString& text) {
    return rozmer_textu(cez_kodovu_stranu(text));
}

bool Dc::TextOut(int x, int y, const QString& text) {
    const QString t = cez_kodovu_stranu(text);
    // The text's size is measured for the call list and the drawing's
    // rectangle only; drawing measures it below.
    if (zaznam_zapnuty_ || hranice_zapnute_) {
        const QSize r = rozmer_textu(t);
        zapis(QStringLiteral("TextOut"), {x, y, r.width(), r.height()}, t);
        if (hranice_zapnute_) {
            int x0 = 0;
            if ((zarovnanie_ & 6) == TA_CENTER) x0 = -r.width() / 2;
            else if ((zarovnanie_ & 6) == TA_RIGHT) x0 = -r.width();
            int y0 = 0;
            if ((zarovnanie_ & TA_BASELINE) == TA_BASELINE) y0 = -r.height() * 4 / 5;
            else if (zarovnanie_ & TA_BOTTOM) y0 = -r.height();
            QTransform miesto;
            miesto.translate(x, y);
            if (font_->font.lfEscapement != 0) miesto.rotate(-font_->font.lfEscapement / 10.0);
            pridaj_hranice(miesto.mapRect(QRectF(x0, y0, r.width(), r.height())).toAlignedRect());
        }
    }
    QPainter* p = malovanie();
    if (!p) return false;

    const LogFont& lf = font_->font;
    // Blanks without a background draw nothing (unless underlined or struck out).
    if (pozadie_rezim_ != OPAQUE && !lf.lfUnderline && !lf.lfStrikeOut && len_medzery(t)) return true;
    Pismo& f = pismo(p->device());
    const QFontMetricsF& m = f.metriky;
    const double sirka_t = sirka(f, t);
    double x0 = 0;
    switch (zarovnanie_ & 6) {
    case TA_CENTER: x0 = -sirka_t / 2; break;
    case TA_RIGHT: x0 = -sirka_t; break;
    default: x0 = 0; break;
    }
    double zaklad = m.ascent();
    if ((zarovnanie_ & TA_BASELINE) == TA_BASELINE) zaklad = 0;
    else if (zarovnanie_ & TA_BOTTOM) zaklad = -m.descent();
    // The background's rectangle, when there is one.
    QRectF pozadie;
    if (pozadie_rezim_ == OPAQUE) pozadie = QRectF(x0, zaklad - m.ascent(), sirka_t, m.ascent() + m.descent());

    maluj([x, y, font = &f.font, uhol = lf.lfEscapement, pozadie, farba_pozadia = farba_pozadia_,
           farba_textu = farba_textu_, bod = QPointF(x0, zaklad),
           kreslene = f.symbol ? symbol_na_unicode(t) : t](QPainter& p) {
        p.save();
        p.translate(x, y);
        if (uhol != 0) p.rotate(-uhol / 10.0);
        if (!pozadie.isNull()) p.fillRect(pozadie, farba_bgr(farba_pozadia));
        p.setFont(*font);
        p.setPen(farba_bgr(farba_textu));
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.drawText(bod, kreslene);
        p.restore();
    });
    return true;
}

QPoint Dc::MoveToEx(int x, int y) {
    const QPoint p = poloha_;
    poloha_ = QPoint(x, y);
    zapis(QStringLiteral("MoveToEx"), {x, y});
    return p;
}

bool Dc::LineTo(int x, int y) {
    const QPoint z = poloha_;
    poloha_ = QPoint(x, y);
    zapis(QStringLiteral("LineTo"), {x, y});
    const int polovica = std::max(1, pero_->sirka) / 2;
    pridaj_hranice(QRect(z, poloha_).normalized().adjusted(-polovica, -polovica, polovica, polovica));
    return maluj([z, k = poloha_, pero = pero_](QPainter& p) {
        p.save();
        nastav_pero(p, *pero);
        p.drawLine(z, k);
        p.restore();
    });
}

bool Dc::Polygon(const std::vector<QPoint>& body) {
    std::vector<int> c;
    for (const QPoint& b : body) c.insert(c.end(), {b.x(), b.y()});
    zapis(QStringLiteral("Polygon"), c);
    if (!body.empty()) pridaj_hranice(QPolygon(QList<QPoint>(body.begin(), body.end())).boundingRect());
    if (body.size() < 2) return false;
    return maluj_tvar([mnohouholnik = QPolygon(QList<QPoint>(body.begin(), body.end()))](QPainter& p) {
        p.drawPolygon(mnohouholnik);
    });
}

bool Dc::Ellipse(int vlavo, int hore, int vpravo, int dole) {
    zapis(QStringLiteral("Ellipse"), {vlavo, hore, vpravo, dole});
    pridaj_hranice(QRect(QPoint(vlavo, hore), QPoint(vpravo, dole)));
    return maluj_tvar([r = obrys(vlavo, hore, vpravo, dole)](QPainter& p) { p.drawEllipse(r); });
}

bool Dc::Rectangle(int vlavo, int hore, int vpravo, int dole) {
    zapis(QStringLiteral("Rectangle"), {vlavo, hore, vpravo, dole});
    pridaj_hranice(QRect(QPoint(vlavo, hore), QPoint(vpravo, dole)));
    return maluj_tvar([r = obrys(vlavo, hore, vpravo, dole)](QPainter& p) { p.drawRect(r); });
}

bool Dc::StretchBlt(int x, int y, int sirka, int vyska, const QImage& obrazok) {
    zapis(QStringLiteral("StretchBlt"), {x, y, sirka, vyska, obrazok.width(), obrazok.height()});
    pridaj_hranice(QRect(x, y, sirka, vyska));
    if (obrazok.isNull()) return false;
    return maluj([r = QRect(x, y, sirka, vyska), obrazok](QPainter& p) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(r, obrazok);
        p.restore();
    });
}

int Dc::GetDeviceCaps(Schopnost s) const {
    switch (s) {
    case Schopnost::HORZSIZE: return static_cast<int>(std::lround(g_.tlacitelne.width() * 25.4 / g_.dpi_x));
    case Schopnost::VERTSIZE: return static_cast<int>(std::lround(g_.tlacitelne.height() * 25.4 / g_.dpi_y));
    case Schopnost::HORZRES: return g_.tlacitelne.width();
    case Schopnost::VERTRES: return g_.tlacitelne.height();
    case Schopnost::LOGPIXELSX: return g_.dpi_x;
    case Schopnost::LOGPIXELSY: return g_.dpi_y;
    case Schopnost::PHYSICALWIDTH: return g_.papier.width();
    case Schopnost::PHYSICALHEIGHT: return g_.papier.height();
    case Schopnost::PHYSICALOFFSETX: return g_.posun.x();
    case Schopnost::PHYSICALOFFSETY: return g_.posun.y();
    }
    return 0;
}

int Dc::StartDoc(const QString& nazov) {
    zapis(QStringLiteral("StartDoc"), {}, nazov);
    if (dokument_ || !zacni_dokument(nazov)) return -1;
    dokument_ = true;
    strany_ = 0;
    return 1;
}

int Dc::StartPage() {
    zapis(QStringLiteral("StartPage"), {});
    if (!dokument_ || strana_) return -1;
    zahod_nahravku();
    if (!nova_strana(strany_ == 0)) return -1;
    strana_ = true;
    ++strany_;
    return 1;
}

int Dc::EndPage() {
    zapis(QStringLiteral("EndPage"), {});
    if (!strana_) return -1;
    prehraj();
    strana_ = false;
    return ukonci_stranu() ? 1 : -1;
}

int Dc::EndDoc() {
    zapis(QStringLiteral("EndDoc"), {});
    zahod_nahravku();
    if (!dokument_) return -1;
    if (strana_) {
        strana_ = false;
        ukonci_stranu();
    }
    dokument_ = false;
    return ukonci_dokument(false) ? 1 : -1;
}

int Dc::AbortDoc() {
    zapis(QStringLiteral("AbortDoc"), {});
    zahod_nahravku();
    if (!dokument_) return -1;
    strana_ = false;
    dokument_ = false;
    return ukonci_dokument(true) ? 1 : -1;
}

RecordingDc::RecordingDc(const Geometria& g) : Dc(g) { zapni_zaznam(); }

// ---- QPainter back ends ----

std::unique_ptr<Dc> PainterDc::merac() const {
    // Measures in the fonts this device has made, and keeps those it makes.
    auto m = std::make_unique<PainterDc>(g_);
    m->pisma_ = pisma_;
    return m;
}

PainterDc::~PainterDc() {
    if (painter_ && painter_->isActive()) painter_->end();
}

QPainter* PainterDc::malovanie() { return kreslim_ && painter_ && painter_->isActive() ? painter_.get() : nullptr; }

QSize PainterDc::rozmer_textu(const QString& text) {
    // No open device: measured on a picture of the same resolution.
    Pismo& f = pismo(painter_ && painter_->isActive() ? painter_->device() : nullptr);
    return QSize(static_cast<int>(std::lround(sirka(f, text))), static_cast<int>(std::lround(f.metriky.height())));
}

ImageDc::ImageDc(const QSize& rozmer, int dpi)
    : PainterDc(Geometria{dpi, dpi, rozmer, QPoint(0, 0), rozmer}),
      obrazok_(rozmer.expandedTo(QSize(1, 1)), QImage::Format_RGB32) {
    obrazok_.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    obrazok_.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    obrazok_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&obrazok_);
    kreslim_ = true;
}

ImageDc::~ImageDc() {
    if (painter_) painter_->end();
    painter_.reset();
}

QImage ImageDc::obrazok() {
    painter_->end();
    QImage kopia = obrazok_.copy();
    painter_->begin(&obrazok_);
    return kopia;
}

QPainter* ImageDc::malovanie() {
    QPainter* p = PainterDc::malovanie();
    if (p) p->setWorldTransform(transformacia_malby());
    return p;
}

void ImageDc::vymaz() {
    painter_->end();
    obrazok_.fill(Qt::white);
    painter_->begin(&obrazok_);
}

StrankovyDc::StrankovyDc(const Geometria& g, Vyroba vyrob) : PainterDc(g), vyrob_(std::move(vyrob)) {}

StrankovyDc::~StrankovyDc() {
    if (v_dokumente()) ukonci_dokument(true);
}

bool StrankovyDc::zacni_dokument(const QString& nazov) {
    zariadenie_ = vyrob_ ? vyrob_(nazov) : nullptr;
    if (!zariadenie_) return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(zariadenie_.get())) {
        painter_.reset();
        zariadenie_.reset();
        return false;
    }
    return true;
}

bool StrankovyDc::nova_strana(bool prva) {
    if (!painter_) return false;
    // The device's first page opens with the document.
    if (!prva && !zariadenie_->newPage()) return false;
    painter_->setWorldTransform(transformacia_malby());
    kreslim_ = true;
    return true;
}

bool StrankovyDc::ukonci_stranu() {
    kreslim_ = false;
    return true;
}

bool StrankovyDc::ukonci_dokument(bool zrus) {
    kreslim_ = false;
    bool ok = true;
    if (painter_) ok = painter_->end();
    painter_.reset();
    zariadenie_.reset();
    // A document ended without a page leaves no output, as an aborted one
    // (the painter's device has made one empty page for it by now).
    if (zrus || strany() == 0) zrus_vystup();
    return ok;
}

Geometria geometria_papiera(QSizeF papier_mm, int dpi, int okraj, bool na_sirku) {
    if (na_sirku) papier_mm.transpose();
    Geometria g;
    g.dpi_x = g.dpi_y = dpi;
    g.papier = QSize(static_cast<int>(std::lround(papier_mm.width() / 25.4 * dpi)),
                     static_cast<int>(std::lround(papier_mm.height() / 25.4 * dpi)));
    g.posun = QPoint(okraj, okraj);
    g.tlacitelne = g.papier - QSize(2 * okraj, 2 * okraj);
    return g;
}

QSize strana_pdf(const QSize& papier, int dpi_x, int dpi_y) {
    return QSize(static_cast<int>(std::lround(papier.width() * 72.0 / dpi_x)),
                 static_cast<int>(std::lround(papier.height() * 72.0 / dpi_y)));
}

bool plocha_na_harku(const PlochaPopisu& p, const QSizeF& harok) {
    // Written so that a NaN anywhere fails.
    return p.vlavo >= 0 && p.dole >= 0 && p.vpravo > p.vlavo && p.hore > p.dole && p.vpravo <= harok.width() &&
           p.hore <= harok.height();
}

bool plocha_na_harku(const Geometria& g) {
    // Pixels from the paper's top left corner turned to edges from its lower
    // left one; whole numbers, exact either way.
    const double vyska = g.papier.height();
    const PlochaPopisu p{static_cast<double>(g.posun.x()), vyska - g.posun.y() - g.tlacitelne.height(),
                         static_cast<double>(g.posun.x()) + g.tlacitelne.width(), vyska - g.posun.y()};
    return plocha_na_harku(p, QSizeF(g.papier));
}

Geometria geometria_z_plochy(const QSize& papier, int dpi, const PlochaPopisu& plocha) {
    Geometria g;
    g.dpi_x = g.dpi_y = dpi;
    g.papier = papier;
    const double k = dpi / 72.0;
    // The page's height and width: of the PDF page in whole points, and of
    // the paper in whole pixels. The upper strip is measured from the one
    // (an upright page hangs from its top), the lower from the other (a
    // landscape page turned onto the sheet counts its left strip from the
    // paper's pixels): the area's pixels lie within the area either way.
    const QSize body = strana_pdf(papier, dpi, dpi);
    const double vyska_hore = std::max(body.height() * k, static_cast<double>(papier.height()));
    const double vyska_dole = std::min(body.height() * k, static_cast<double>(papier.height()));
    const double sirka = std::min(body.width() * k, static_cast<double>(papier.width()));
    // An edge that falls on a pixel's border within a hair's error of the
    // arithmetic keeps that border.
    constexpr double kVlas = 1e-9;
    const int l = std::max(0, static_cast<int>(std::ceil(plocha.vlavo * k - kVlas)));
    const int h = std::max(0, static_cast<int>(std::ceil(vyska_hore - plocha.hore * k - kVlas)));
    const int p = static_cast<int>(std::floor(std::min(sirka, plocha.vpravo * k) + kVlas));
    const int d = static_cast<int>(std::floor(vyska_dole - plocha.dole * k + kVlas));
    g.posun = QPoint(l, h);
    g.tlacitelne = QSize(std::max(0, p - l), std::max(0, d - h));
    return g;
}

Geometria otocena_na_sirku(const Geometria& na_vysku) {
    const Geometria& g = na_vysku;
    Geometria l;
    l.dpi_x = g.dpi_y;
    l.dpi_y = g.dpi_x;
    l.papier = g.papier.transposed();
    l.tlacitelne = g.tlacitelne.transposed();
    const int dole = g.papier.height() - g.posun.y() - g.tlacitelne.height();
    l.posun = QPoint(dole, g.posun.x());
    return l;
}

PdfDc::PdfDc(const Geometria& g, Cesta cesta)
    : StrankovyDc(g, [this, g, cesta = std::move(cesta)](const QString& nazov) -> std::unique_ptr<QPagedPaintDevice> {
          cesta_ = cesta ? cesta(nazov) : QString();
          if (cesta_.isEmpty()) {
              oznac_zrusenie();
              return nullptr;
          }
          auto w = std::make_unique<QPdfWriter>(cesta_);
          w->setResolution(g.dpi_x);
          w->setTitle(nazov);
          w->setCreator(QStringLiteral("Tarvix"));
          // The page is the whole paper, with no margins: Qt places a page's
          // margins to whole points, which would move the printable area's
          // corner by up to half a point. The painter shifts the drawing to
          // that corner to the pixel (`pociatok_`).
          w->setPageLayout(QPageLayout(QPageSize(strana_pdf(g.papier, g.dpi_x, g.dpi_y), QPageSize::Point, QString(),
                                                 QPageSize::ExactMatch),
                                       QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF()));
          return w;
      }) {
    pociatok_ = g.posun;
}

PdfDc::PdfDc(const Geometria& g, const QString& cesta) : PdfDc(g, Cesta([cesta](const QString&) { return cesta; })) {}

PdfDc::~PdfDc() {
    if (v_dokumente()) AbortDoc();
}

void PdfDc::zrus_vystup() {
    if (!cesta_.isEmpty()) QFile::remove(cesta_);
}
