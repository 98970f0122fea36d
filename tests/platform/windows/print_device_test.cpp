// The painter back ends: a page drawn through the print routines onto a PDF
// file and onto a picture shows the same texts and lines at the same places.

#include "document/print_support.h"
#include "platform/print_device.h"
#include "platform/print_fonts.h"
#include "platform/printers.h"
#include "support/test_context.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPainter>
#include <QPdfDocument>
#include <cmath>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

namespace {

int rnd(double v) { return static_cast<int>(std::nearbyint(v)); }

// A page as the drawing routines draw one: sheet units of 1/300 inch scaled
// by tlac_mierka, fonts from the font makers, pens and brushes made,
// selected, restored and deleted.
void nakresli_stranu(AppContext& ctx) {
    TlacStav& s = ctx.tlac;
    Dc& dc = *s.tlac_hdc;
    const double m = s.tlac_mierka;
    auto v = [m](double x) { return rnd(x * m); };

    HGdi pero = CreatePen(PS_SOLID, std::max(3, v(6)), 0);
    HGdi povodne = dc.SelectObject(pero);
    dc.MoveToEx(v(100), v(300));
    dc.LineTo(v(2300), v(300));
    dc.LineTo(v(2300), v(1500));
    dc.LineTo(v(100), v(1500));
    dc.LineTo(v(100), v(300));
    dc.SelectObject(povodne);
    DeleteObject(pero);

    pero = CreatePen(PS_DOT, std::max(1, v(1)), 0);
    povodne = dc.SelectObject(pero);
    for (int y = 500; y < 1500; y += 200) {
        dc.MoveToEx(v(100), v(y));
        dc.LineTo(v(2300), v(y));
    }
    dc.SelectObject(povodne);
    DeleteObject(pero);

    HGdi stetec = CreateSolidBrush(0);
    HGdi povodny_stetec = dc.SelectObject(stetec);
    dc.Polygon({{v(2000), v(1700)}, {v(2050), v(1900)}, {v(1950), v(1900)}});
    dc.SelectObject(povodny_stetec);
    DeleteObject(stetec);
    dc.SelectObject(GetStockObject(NULL_BRUSH));
    dc.Ellipse(v(1900), v(1650), v(2100), v(1950));

    dc.SetBkMode(TRANSPARENT);
    vytvor_font_arial(ctx, 14, 700);
    s.tlac_font_povodny = dc.SelectObject(s.tlac_font);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(v(1200), v(120), QStringLiteral("VÝKAZ VÝMER"));
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SelectObject(s.tlac_font_povodny);
    DeleteObject(s.tlac_font);

    vytvor_font_arial(ctx, 10, 400);
    s.tlac_font_povodny = dc.SelectObject(s.tlac_font);
    dc.TextOut(v(130), v(330), QStringLiteral("Katastrálne územie: Žilina"));
    dc.TextOut(v(130), v(530), QStringLiteral("Parcela č. 1234/5"));
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(v(2270), v(530), QStringLiteral("12 345"));
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetBkMode(OPAQUE);
    dc.TextOut(v(130), v(730), QStringLiteral("ľščťžýáíé ĽŠČŤŽÝÁÍÉ"));
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(s.tlac_font_povodny);
    DeleteObject(s.tlac_font);

    // The statement's data font: a face from the font list with its width.
    s.tlac_logfont.lfFaceName = QStringLiteral("Courier New");
    s.tlac_logfont.lfHeight = -rnd(11 * 20 / (4.8 / m));
    s.tlac_logfont.lfWidth = rnd(80 / (4.8 / m));
    s.tlac_logfont.lfWeight = 650;
    s.tlac_font = CreateFontIndirect(s.tlac_logfont);
    s.tlac_font_povodny = dc.SelectObject(s.tlac_font);
    dc.TextOut(v(130), v(930), QStringLiteral("1234/5    orná pôda      1520"));
    dc.SelectObject(s.tlac_font_povodny);
    DeleteObject(s.tlac_font);

    vytvor_font_symbol(ctx, 12, 400);
    s.tlac_font_povodny = dc.SelectObject(s.tlac_font);
    dc.TextOut(v(130), v(1130), QStringLiteral("abgdp"));
    dc.SelectObject(s.tlac_font_povodny);
    DeleteObject(s.tlac_font);
}

bool tmavy(QRgb p) { return qGray(p) < 128; }

// Bounding box of the dark pixels inside `oblast`.
QRect tmave(const QImage& img, const QRect& oblast) {
    QRect r;
    const QRect o = oblast.intersected(img.rect());
    for (int y = o.top(); y <= o.bottom(); ++y)
        for (int x = o.left(); x <= o.right(); ++x)
            if (tmavy(img.pixel(x, y))) r = r.united(QRect(x, y, 1, 1));
    return r;
}

struct Vykreslenie {
    std::vector<Volanie> zaznam;
    QImage obraz;
};

Vykreslenie na_obrazok(TestContext& t, const Geometria& g) {
    ImageDc dc(g.tlacitelne, g.dpi_x);
    dc.zapni_zaznam();
    t.ctx().tlac.tlac_hdc = &dc;
    t.ctx().tlac.tlac_mierka = g.dpi_x / 300.0;
    nakresli_stranu(t.ctx());
    return {dc.zaznam(), dc.obrazok()};
}

TEST(PrintDevice, PdfAndPictureShowTheSameTextsAtTheSamePlaces) {
    TestContext t;
    const Geometria g600 = geometria_papiera({210, 297}, 600, 100, false);
    const QString cesta = t.cesta(QStringLiteral("strana.pdf"));
    PdfDc pdf(g600, cesta);
    pdf.zapni_zaznam();
    t.ctx().tlac.tlac_hdc = &pdf;
    t.ctx().tlac.tlac_mierka = 2.0;
    ASSERT_GT(pdf.StartDoc(QStringLiteral("Tarvix")), 0);
    ASSERT_GT(pdf.StartPage(), 0);
    nakresli_stranu(t.ctx());
    ASSERT_GT(pdf.EndPage(), 0);
    ASSERT_GT(pdf.EndDoc(), 0);
    ASSERT_TRUE(QFileInfo(cesta).size() > 0);

    const Geometria g150 = geometria_papiera({210, 297}, 150, 25, false);
    const Vykreslenie obr = na_obrazok(t, g150);

    // The same calls; positions a quarter (the scale is 0.5 against 2.0) and
    // measured text widths within 4 percent (widths
    // given per character round coarser on the picture).
    std::vector<Volanie> p;
    for (const auto& v : pdf.zaznam())
        if (!v.meno.endsWith(QLatin1String("Doc")) && !v.meno.endsWith(QLatin1String("Page"))) p.push_back(v);
    ASSERT_EQ(p.size(), obr.zaznam.size());
    int textov = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Volanie& a = p[i];
        const Volanie& b = obr.zaznam[i];
        ASSERT_EQ(a.meno, b.meno) << i;
        EXPECT_EQ(a.text, b.text) << i;
        if (a.meno == QLatin1String("TextOut")) {
            ++textov;
            EXPECT_NEAR(a.cisla[0] / 4.0, b.cisla[0], 1.0) << a.popis().toStdString();
            EXPECT_NEAR(a.cisla[1] / 4.0, b.cisla[1], 1.0) << a.popis().toStdString();
            EXPECT_NEAR(a.cisla[2] / 4.0, b.cisla[2], 0.04 * b.cisla[2] + 1) << a.popis().toStdString();
        }
    }
    EXPECT_EQ(textov, 7);

    // The PDF as a picture of 150 dpi, cut to its printable area, against the
    // picture drawn directly: the ink of every text in the same box.
    QPdfDocument doc;
    ASSERT_EQ(doc.load(cesta), QPdfDocument::Error::None);
    ASSERT_EQ(doc.pageCount(), 1);
    QImage z_pdf(g150.tlacitelne, QImage::Format_RGB32);
    z_pdf.fill(Qt::white);
    {
        QPainter p(&z_pdf);
        p.drawImage(-g150.posun, doc.render(0, g150.papier));
    }
    for (const Volanie& v : obr.zaznam) {
        if (v.meno != QLatin1String("TextOut")) continue;
        const int x = v.cisla[0], y = v.cisla[1], cx = v.cisla[2], cy = v.cisla[3];
        // Around the text, wide enough for any alignment, inside the frame.
        const QRect oblast = QRect(x - cx - 4, y + 2, 2 * cx + 8, cy - 4).intersected(QRect(54, 0, 1092, 2000));
        const QRect a = tmave(obr.obraz, oblast);
        const QRect b = tmave(z_pdf, oblast);
        ASSERT_FALSE(a.isEmpty()) << v.popis().toStdString();
        EXPECT_NEAR(a.left(), b.left(), 2) << v.popis().toStdString();
        EXPECT_NEAR(a.right(), b.right(), std::max(2.0, 0.04 * cx)) << v.popis().toStdString();
        EXPECT_NEAR(a.top(), b.top(), 2) << v.popis().toStdString();
        EXPECT_NEAR(a.bottom(), b.bottom(), 2) << v.popis().toStdString();
    }
}

struct ZarovnaniePripad {
    int zarovnanie;
    int od_x;   // where the ink starts against the point, in text widths
};

TEST(PrintDevice, AlignmentPlacesTheTextAroundItsPoint) {
    // Left, centre and right against x = 400, and top, baseline and bottom
    // against y = 200, on a picture.
    for (int vodorovne : {TA_LEFT, TA_CENTER, TA_RIGHT}) {
        for (int zvisle : {TA_TOP, TA_BASELINE, TA_BOTTOM}) {
            ImageDc dc(QSize(800, 400), 300);
            LogFont lf;
            lf.lfFaceName = QStringLiteral("Arial");
            lf.lfHeight = -100;
            lf.lfWeight = 400;
            dc.SelectObject(CreateFontIndirect(lf));
            dc.SetTextAlign(vodorovne | zvisle);
            dc.SetBkMode(TRANSPARENT);
            const QSize rozmer = dc.GetTextExtentPoint32(QStringLiteral("HH"));
            dc.TextOut(400, 200, QStringLiteral("HH"));
            const QRect ink = tmave(dc.obrazok(), QRect(0, 0, 800, 400));
            ASSERT_FALSE(ink.isEmpty());
            // Character height 100 pixels: a capital H is about 72 of them.
            EXPECT_NEAR(ink.height(), 72, 4);
            const double stred = (ink.left() + ink.right()) / 2.0;
            const double ocakavany = vodorovne == TA_LEFT ? 400 + rozmer.width() / 2.0
                                     : vodorovne == TA_RIGHT ? 400 - rozmer.width() / 2.0
                                                             : 400;
            EXPECT_NEAR(stred, ocakavany, 6) << vodorovne << " " << zvisle;
            if (zvisle == TA_BASELINE) { EXPECT_NEAR(ink.bottom(), 199, 2); }
            if (zvisle == TA_BOTTOM) { EXPECT_LT(ink.bottom(), 200 - 10); }
            if (zvisle == TA_TOP) { EXPECT_GT(ink.top(), 200 + 10); }
        }
    }
}

TEST(PrintDevice, PositiveHeightIsTheCellAndEscapementTurnsTheText) {
    ImageDc dc(QSize(600, 600), 300);
    LogFont lf;
    lf.lfFaceName = QStringLiteral("Arial");
    lf.lfHeight = 100;
    dc.SelectObject(CreateFontIndirect(lf));
    EXPECT_NEAR(dc.GetTextExtentPoint32(QStringLiteral("H")).height(), 100, 2);
    lf.lfHeight = -100;
    dc.SelectObject(CreateFontIndirect(lf));
    EXPECT_GT(dc.GetTextExtentPoint32(QStringLiteral("H")).height(), 110);

    // A quarter turn counter-clockwise: the text runs upwards from its point.
    lf.lfHeight = -60;
    lf.lfEscapement = 900;
    dc.SelectObject(CreateFontIndirect(lf));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(300, 500, QStringLiteral("HHHH"));
    const QRect ink = tmave(dc.obrazok(), QRect(0, 0, 600, 600));
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_LE(ink.bottom(), 500);
    EXPECT_GE(ink.left(), 300);
}

TEST(PrintDevice, CharacterWidthOfTheFontIsKept) {
    // The statement's data font asks for an average width; a monospaced
    // face then advances exactly that much per character.
    ImageDc dc(QSize(100, 100), 600);
    for (int sirka : {20, 33, 45}) {
        LogFont lf;
        lf.lfFaceName = QStringLiteral("Courier New");
        lf.lfHeight = -92;
        lf.lfWidth = sirka;
        lf.lfWeight = 650;
        dc.SelectObject(CreateFontIndirect(lf));
        EXPECT_NEAR(dc.GetTextExtentPoint32(QString(20, u'0')).width(), 20 * sirka, 20 * sirka * 0.02) << sirka;
    }
}

TEST(PrintDevice, OpaqueTextPaintsItsCellWhiteOverALine) {
    for (int rezim : {TRANSPARENT, OPAQUE}) {
        ImageDc dc(QSize(400, 200), 300);
        dc.SelectObject(CreatePen(PS_SOLID, 6, 0));
        dc.MoveToEx(0, 100);
        dc.LineTo(400, 100);
        LogFont lf;
        lf.lfFaceName = QStringLiteral("Arial");
        lf.lfHeight = -60;
        dc.SelectObject(CreateFontIndirect(lf));
        dc.SetBkMode(rezim);
        dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        dc.TextOut(50, 130, QStringLiteral("...."));
        const QImage img = dc.obrazok();
        // Between the dots, on the line.
        const int x = 50 + dc.GetTextExtentPoint32(QStringLiteral(".")).width() / 2 + 3;
        EXPECT_EQ(tmavy(img.pixel(x, 100)), rezim == TRANSPARENT) << rezim;
    }
}

TEST(PrintDevice, PdfPrinterWritesTheNamedFileOrRefusesWithoutOne) {
    TestContext t;
    QStringList ptane;
    QString odpoved = t.cesta(QStringLiteral("vystup.pdf"));
    PdfTlaciaren pdf([&](const QString& dokument) {
        ptane << dokument;
        return odpoved;
    });
    auto dc = pdf.vytvor_dc(NastavenieTlace{9, 2, 1, 0});
    EXPECT_EQ(dc->GetDeviceCaps(Schopnost::LOGPIXELSX), 600);
    EXPECT_EQ(dc->GetDeviceCaps(Schopnost::PHYSICALWIDTH), 7016);  // landscape A4
    EXPECT_EQ(dc->GetDeviceCaps(Schopnost::PHYSICALOFFSETX), 100);
    EXPECT_EQ(dc->GetDeviceCaps(Schopnost::HORZRES), 6816);
    ASSERT_GT(dc->StartDoc(QStringLiteral("Môj ZPMZ")), 0);
    for (int i = 0; i < 3; ++i) {
        dc->StartPage();
        dc->TextOut(10, 10, QStringLiteral("Strana"));
        dc->EndPage();
    }
    dc->EndDoc();
    EXPECT_EQ(ptane, QStringList{"Môj ZPMZ"});
    QPdfDocument doc;
    ASSERT_EQ(doc.load(odpoved), QPdfDocument::Error::None);
    EXPECT_EQ(doc.pageCount(), 3);
    const QSizeF bodov = doc.pagePointSize(0);
    EXPECT_NEAR(bodov.width(), 841.9, 1);
    EXPECT_NEAR(bodov.height(), 595.3, 1);

    // A cancelled choice of the file: no document, nothing drawn.
    odpoved.clear();
    auto dc2 = pdf.vytvor_dc(NastavenieTlace{});
    EXPECT_LT(dc2->StartDoc(QStringLiteral("Tarvix")), 0);
    EXPECT_LT(dc2->StartPage(), 0);
    EXPECT_FALSE(dc2->TextOut(10, 10, QStringLiteral("x")));
}

TEST(PrintDevice, APdfHoldsTheDrawingAtItsPrintableAreasCornerToThePixel) {
    // A sheet of 114 by 144 points at 1200 dpi whose printable area begins
    // 237 pixels from the left and 475 from the top (14.22 and 28.5 points:
    // page margins in whole points would put it at 233 and 475 or 483). A
    // black square at the area's corner, drawn straight on the first page
    // and recorded and played with a placement on the second, lands on the
    // PDF page where the device puts it, to a pixel; the page is the sheet.
    TestContext t;
    Geometria g;
    g.dpi_x = g.dpi_y = 1200;
    g.papier = QSize(1900, 2400);
    g.posun = QPoint(237, 475);
    g.tlacitelne = QSize(1500, 1700);
    const QString cesta = t.cesta(QStringLiteral("roh.pdf"));
    PdfDc dc(g, cesta);
    const auto stvorec = [&dc] {
        dc.SelectObject(GetStockObject(NULL_PEN));
        dc.SelectObject(GetStockObject(BLACK_BRUSH));
        dc.Rectangle(0, 0, 300, 300);
    };
    ASSERT_GT(dc.StartDoc(QStringLiteral("Tarvix")), 0);
    ASSERT_GT(dc.StartPage(), 0);
    stvorec();
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.nahravaj();
    stvorec();
    dc.nastav_umiestnenie(Umiestnenie{0.5, QPoint(41, 13)});
    dc.prehraj();
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    QPdfDocument doc;
    ASSERT_EQ(doc.load(cesta), QPdfDocument::Error::None);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pagePointSize(0), QSizeF(114, 144));
    const QRect ocakavane[] = {QRect(237, 475, 300, 300), QRect(237 + 41, 475 + 13, 150, 150)};
    for (int strana = 0; strana < 2; ++strana) {
        // The page on white paper (the rendering leaves it clear).
        QImage obraz(g.papier, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter(&obraz).drawImage(0, 0, doc.render(strana, g.papier));
        const QRect atrament = tmave(obraz, obraz.rect());
        const QRect& o = ocakavane[strana];
        EXPECT_NEAR(atrament.left(), o.left(), 1) << strana;
        EXPECT_NEAR(atrament.top(), o.top(), 1) << strana;
        EXPECT_NEAR(atrament.right(), o.right(), 1) << strana;
        EXPECT_NEAR(atrament.bottom(), o.bottom(), 1) << strana;
    }
}

TEST(PrintDevice, AbortedPdfLeavesNoFile) {
    TestContext t;
    const QString cesta = t.cesta(QStringLiteral("zrusene.pdf"));
    PdfDc dc(geometria_papiera({210, 297}, 300, 50, false), cesta);
    ASSERT_GT(dc.StartDoc(QStringLiteral("Tarvix")), 0);
    dc.StartPage();
    dc.TextOut(10, 10, QStringLiteral("x"));
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_FALSE(QFile::exists(cesta));
    // A device dropped in the middle of a document leaves no file either.
    {
        PdfDc opustene(geometria_papiera({210, 297}, 300, 50, false), cesta);
        opustene.StartDoc(QStringLiteral("Tarvix"));
        opustene.StartPage();
        EXPECT_TRUE(QFile::exists(cesta));
    }
    EXPECT_FALSE(QFile::exists(cesta));
    // A document ended without a page (the even pages of a one-page
    // statement) leaves no file with an empty page in it.
    {
        PdfDc bez_stran(geometria_papiera({210, 297}, 300, 50, false), cesta);
        ASSERT_GT(bez_stran.StartDoc(QStringLiteral("Tarvix")), 0);
        EXPECT_GT(bez_stran.EndDoc(), 0);
    }
    EXPECT_FALSE(QFile::exists(cesta));
}

struct TvarPripad {
    const char* meno;
    int sirka_pera;
    std::function<void(Dc&)> kresli;
    QRect atrament;
};

TEST(PrintDevice, ThinShapesStopBeforeTheirEndPointAndTheirRightAndBottomCorner) {
    // A pen of 0 or 1 pixel: a line leaves its end point unpainted, a
    // rectangle or an ellipse bounded by (10, 10) and (20, 20) covers the
    // pixels 10 to 19.
    const TvarPripad pripady[] = {
        {"line across", 1, [](Dc& dc) { dc.MoveToEx(10, 10); dc.LineTo(20, 10); }, QRect(QPoint(10, 10), QPoint(19, 10))},
        {"line down", 0, [](Dc& dc) { dc.MoveToEx(10, 10); dc.LineTo(10, 20); }, QRect(QPoint(10, 10), QPoint(10, 19))},
        {"rectangle", 1, [](Dc& dc) { dc.Rectangle(10, 10, 20, 20); }, QRect(QPoint(10, 10), QPoint(19, 19))},
        {"rectangle", 0, [](Dc& dc) { dc.Rectangle(10, 10, 20, 20); }, QRect(QPoint(10, 10), QPoint(19, 19))},
        {"ellipse", 1, [](Dc& dc) { dc.Ellipse(10, 10, 20, 20); }, QRect(QPoint(10, 10), QPoint(19, 19))},
        {"ellipse", 0, [](Dc& dc) { dc.Ellipse(10, 10, 20, 20); }, QRect(QPoint(10, 10), QPoint(19, 19))},
        {"ellipse of a circle of radius 40", 1, [](Dc& dc) { dc.Ellipse(10, 10, 90, 90); },
         QRect(QPoint(10, 10), QPoint(89, 89))},
    };
    for (const auto& p : pripady) {
        ImageDc dc(QSize(100, 100), 96);
        dc.SelectObject(CreatePen(PS_SOLID, p.sirka_pera, 0));
        dc.SelectObject(GetStockObject(NULL_BRUSH));
        p.kresli(dc);
        const QRect r = tmave(dc.obrazok(), QRect(0, 0, 100, 100));
        EXPECT_EQ(r, p.atrament) << p.meno << " " << p.sirka_pera << ": ink from " << r.left() << "," << r.top()
                                 << " to " << r.right() << "," << r.bottom();
    }
}

TEST(PrintDevice, ABoldFaceOnlyForWeightsAbove550) {
    // The statement's data fonts ask for 550 (form C) and 650 (form E): the
    // first is the regular face, the second the bold one.
    const std::tuple<const char*, int, bool> pripady[] = {
        {"Courier New", 400, false}, {"Courier New", 500, false}, {"Courier New", 550, false},
        {"Courier New", 551, true},  {"Courier New", 650, true},  {"Arial", 550, false},
        {"Arial", 600, true},        {"Arial", 700, true},        {"Times New Roman", 550, false},
    };
    QImage vzor(1, 1, QImage::Format_RGB32);
    for (const auto& [tvar, hrubka, tucne] : pripady) {
        LogFont lf;
        lf.lfFaceName = QString::fromLatin1(tvar);
        lf.lfHeight = -50;
        lf.lfWeight = hrubka;
        const QFontInfo info(qt_font(lf, &vzor));
        EXPECT_EQ(info.styleName().contains(QLatin1String("Bold")), tucne) << tvar << " " << hrubka;
    }
}

TEST(PrintDevice, PrinterFontListOffersTheProgramsNames) {
    const QStringList z = pisma_tlaciarne(nainstalovane_pisma());
    for (const char* meno : {"Arial", "Arial CE", "Times New Roman CE", "Courier New", "Tahoma", "Symbol"})
        EXPECT_TRUE(z.contains(QString::fromLatin1(meno))) << meno;
    EXPECT_LT(z.indexOf(QStringLiteral("Arial CE")), z.indexOf(QStringLiteral("Liberation Sans")));
}

}  // namespace

namespace {

// A page recorded while it is drawn and played with the placement its
// drawing asks for paints what the page drawn straight with that placement
// paints: on a picture, and on a PDF page ended while still recording.
TEST(PrintDevice, ARecordedPageIsPaintedPlacedWhenPlayed) {
    TestContext t;
    const Geometria g = geometria_papiera({210, 297}, 150, 25, false);
    const Umiestnenie u{0.75, QPoint(40, -20)};
    AppContext& ctx = t.ctx();
    ctx.tlac.tlac_mierka = g.dpi_x / 300.0;

    ImageDc rovno(g.tlacitelne, g.dpi_x);
    rovno.zapni_zaznam();
    rovno.sleduj_hranice();
    rovno.nastav_umiestnenie(u);
    ctx.tlac.tlac_hdc = &rovno;
    nakresli_stranu(ctx);

    ImageDc nahraty(g.tlacitelne, g.dpi_x);
    nahraty.zapni_zaznam();
    ctx.tlac.tlac_hdc = &nahraty;
    nahraty.nahravaj();
    nakresli_stranu(ctx);
    EXPECT_TRUE(tmave(nahraty.obrazok(), nahraty.obrazok().rect()).isEmpty());
    EXPECT_EQ(nahraty.hranice(), rovno.hranice());
    EXPECT_FALSE(nahraty.hranice().isEmpty());
    nahraty.nastav_umiestnenie(u);
    nahraty.prehraj();
    EXPECT_FALSE(nahraty.nahrava());
    EXPECT_EQ(nahraty.zaznam(), rovno.zaznam());
    EXPECT_TRUE(nahraty.obrazok() == rovno.obrazok());

    const auto pdf = [&](bool nahravaj) {
        const QString cesta = t.cesta(nahravaj ? QStringLiteral("nahraty.pdf") : QStringLiteral("rovno.pdf"));
        PdfDc dc(g, cesta);
        ctx.tlac.tlac_hdc = &dc;
        if (!nahravaj) dc.nastav_umiestnenie(u);
        EXPECT_GT(dc.StartDoc(QStringLiteral("Tarvix")), 0);
        EXPECT_GT(dc.StartPage(), 0);
        if (nahravaj) dc.nahravaj();
        nakresli_stranu(ctx);
        if (nahravaj) dc.nastav_umiestnenie(u);
        EXPECT_GT(dc.EndPage(), 0);
        EXPECT_GT(dc.EndDoc(), 0);
        QPdfDocument doc;
        EXPECT_EQ(doc.load(cesta), QPdfDocument::Error::None);
        return doc.render(0, g.papier);
    };
    const QImage a = pdf(false);
    const QImage b = pdf(true);
    ASSERT_FALSE(a.isNull());
    EXPECT_FALSE(tmave(a, a.rect()).isEmpty());
    EXPECT_TRUE(a == b);
}

// Blanks paint nothing without a background, but are listed and lie in the
// drawing's rectangle; with a background they paint their cell, and an
// underline is drawn under them.
TEST(PrintDevice, BlanksPaintOnlyTheirBackgroundOrUnderline) {
    struct Pripad {
        int rezim;
        bool podciarknute;
        bool ciara_ostala;       // the line under the blanks
        bool ciara_pod_textom;   // ink below the baseline where there was none
    };
    const Pripad pripady[] = {
        {TRANSPARENT, false, true, false},
        {OPAQUE, false, false, false},
        {TRANSPARENT, true, true, true},
    };
    for (const Pripad& c : pripady) {
        ImageDc dc(QSize(600, 300), 300);
        dc.zapni_zaznam();
        dc.SelectObject(CreatePen(PS_SOLID, 6, 0));
        dc.MoveToEx(0, 100);
        dc.LineTo(600, 100);
        LogFont lf;
        lf.lfFaceName = QStringLiteral("Arial");
        lf.lfHeight = -60;
        lf.lfUnderline = c.podciarknute ? 1 : 0;
        dc.SelectObject(CreateFontIndirect(lf));
        dc.SetBkMode(c.rezim);
        dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        dc.sleduj_hranice();
        const QString medzery(8, u' ');
        const int sirka = dc.GetTextExtentPoint32(medzery).width();
        ASSERT_GT(sirka, 60);
        dc.TextOut(50, 120, medzery);
        EXPECT_EQ(dc.hranice().left(), 50);
        EXPECT_EQ(dc.hranice().width(), sirka);
        EXPECT_EQ(dc.zaznam().back().meno, QStringLiteral("TextOut"));
        const QImage img = dc.obrazok();
        EXPECT_EQ(tmavy(img.pixel(50 + sirka / 2, 100)), c.ciara_ostala) << c.rezim << c.podciarknute;
        EXPECT_EQ(!tmave(img, QRect(50, 121, sirka, 30)).isEmpty(), c.ciara_pod_textom) << c.rezim << c.podciarknute;
    }
}

// Widths measured in one font are not those of another: texts measured
// and drawn in turn in fonts of different widths measure as on a fresh
// device, and a right-aligned text ends at its point.
TEST(PrintDevice, TextsMeasureInTheFontSelected) {
    const auto font = [](const char* tvar, int sirka) {
        LogFont lf;
        lf.lfFaceName = QString::fromLatin1(tvar);
        lf.lfHeight = -80;
        lf.lfWidth = sirka;
        lf.lfWeight = 400;
        return lf;
    };
    const LogFont fonty[] = {font("Arial", 0), font("Courier New", 30), font("Arial", 25), font("Courier New", 50)};
    const QString texty[] = {QStringLiteral("WWWW"), QStringLiteral("    "), QStringLiteral("  12 345"),
                             QStringLiteral("WWWW")};
    ImageDc dc(QSize(1200, 200 * std::size(fonty)), 300);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    int y = 20;
    for (const LogFont& lf : fonty) {
        dc.SelectObject(CreateFontIndirect(lf));
        for (const QString& text : texty) {
            ImageDc novy(QSize(10, 10), 300);
            novy.SelectObject(CreateFontIndirect(lf));
            EXPECT_EQ(dc.GetTextExtentPoint32(text), novy.GetTextExtentPoint32(text))
                << lf.lfFaceName.toStdString() << " " << lf.lfWidth << " '" << text.toStdString() << "'";
        }
        const int sirka = dc.GetTextExtentPoint32(QStringLiteral("WWWW")).width();
        dc.TextOut(1100, y, QStringLiteral("WWWW"));
        const QRect ink = tmave(dc.obrazok(), QRect(0, y, 1200, 150));
        EXPECT_NEAR(ink.right(), 1099, 4) << lf.lfFaceName.toStdString() << " " << lf.lfWidth;
        EXPECT_NEAR(ink.left(), 1100 - sirka, 6) << lf.lfFaceName.toStdString() << " " << lf.lfWidth;
        y += 200;
    }
}

}  // namespace
