#pragma once
// The drawing device of the print routines: a device context in the manner of
// the program's graphics calls. Fonts are made from a logical-font record in
// device pixels, texts are placed by the current alignment, pens, brushes,
// lines, polygons, ellipses, device capabilities, documents and pages.
//
// Back ends: QPainter on a QImage (preview, BMP, JPEG), on a PDF file, on a
// printer (tarvix_ui); RecordingDc draws nothing and only lists the calls.
// Every back end can list its calls (zapni_zaznam), so a page drawn on two
// devices can be compared call by call.
//
// Drawing objects are shared handles: a null handle is the "0" of a refused
// creation; selecting it or deleting it changes nothing.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;

// The logical-font record. Sizes are in device pixels: a negative height is
// the character height (em), a positive one the cell height (ascent +
// descent), 0 the device's default; a width of 0 lets the font choose.
struct LogFont {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;   // tenths of a degree, counter-clockwise
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;       // 0 default, 400 normal, 700 bold
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    QString lfFaceName;         // at most 31 characters are used
    bool operator==(const LogFont&) const = default;
};

// Character sets of the logical-font record.
inline constexpr uint8_t kAnsiCharset = 0;
inline constexpr uint8_t kSymbolCharset = 2;
inline constexpr uint8_t kEastEuropeCharset = 238;

// Text alignment (combinable: one horizontal and one vertical value).
enum : int {
    TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6,
    TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24,
};
// Background modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
// Pen styles.
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5 };
// Stock objects.
enum : int { WHITE_BRUSH = 0, BLACK_BRUSH = 4, NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8 };

// Device capabilities.
enum class Schopnost : int {
    HORZSIZE = 4,           // printable width in millimetres
    VERTSIZE = 6,
    HORZRES = 8,            // printable width in device pixels
    VERTRES = 10,
    LOGPIXELSX = 88,        // dots per inch
    LOGPIXELSY = 90,
    PHYSICALWIDTH = 110,    // whole paper in device pixels
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112,  // printable area from the paper's edge
    PHYSICALOFFSETY = 113,
};

// A drawing object: font, pen or brush.
struct GdiObjekt {
    enum class Druh { Font, Pero, Stetec };
    Druh druh = Druh::Font;
    LogFont font;
    int styl = PS_SOLID;  // pens; brushes: 0 solid, 1 none
    int sirka = 0;        // pens, device pixels (0 is one pixel)
    uint32_t farba = 0;   // &HBBGGRR
};
using HGdi = std::shared_ptr<const GdiObjekt>;

// Makers of drawing objects. CreateFontIndirect refuses (null handle) a record
// without a face name or with sizes or a weight outside the platform's range.
HGdi CreateFontIndirect(const LogFont& lf);
HGdi CreatePen(int styl, int sirka, uint32_t farba);
HGdi CreateSolidBrush(uint32_t farba);
HGdi GetStockObject(int objekt);
// Deletes the caller's handle (the object lives on while a device holds it selected).
void DeleteObject(HGdi& objekt);

// Geometry of a device, in its pixels.
struct Geometria {
    int dpi_x = 300;
    int dpi_y = 300;
    QSize papier;       // whole paper
    QPoint posun;       // printable area from the paper's top left corner
    QSize tlacitelne;   // printable area
    bool operator==(const Geometria&) const = default;
};

// Where a page's drawing lands on the paper: each device point p becomes
// p x mierka + posun (device pixels from the printable area's corner).
struct Umiestnenie {
    double mierka = 1;
    QPoint posun;
    bool operator==(const Umiestnenie&) const = default;
    // The same as a painter's world transform.
    QTransform transformacia() const { return QTransform(mierka, 0, 0, mierka, posun.x(), posun.y()); }
};

// The placement that brings a drawing covering `kresba` (device pixels from
// the printable area's corner) within the printable area of `g`: a drawing
// that fits keeps its size and moves only as far as it lies outside; a
// larger one is scaled down about the corner to fit, then moved in the
// same way, its scale rounded down as far as a move of whole pixels needs
// to keep it wholly inside. An empty drawing stays where it is.
Umiestnenie umiestnenie_kresby(const QRect& kresba, const Geometria& g);

// One listed call: its name, numbers and text, e.g. TextOut 120 40 "Výkaz"
// with the font's face, height and weight and the measured extent.
struct Volanie {
    QString meno;
    std::vector<int> cisla;
    QString text;
    QString popis() const;
    bool operator==(const Volanie&) const = default;
};

class Dc {
public:
    explicit Dc(const Geometria& g);
    virtual ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    // Selects a font, pen or brush; gives the one of the same kind selected
    // before. A null handle selects nothing and gives a null handle.
    HGdi SelectObject(const HGdi& objekt);
    int SetTextAlign(int zarovnanie);   // gives the previous alignment
    int GetTextAlign() const { return zarovnanie_; }
    int SetBkMode(int rezim);
    uint32_t SetTextColor(uint32_t farba);
    uint32_t SetBkColor(uint32_t farba);

    // Text at a device point, placed by the current alignment. The text goes
    // through code page 1250 as the platform's text output does (characters
    // outside it come out as '?').
    bool TextOut(int x, int y, const QString& text);
    // Width and height of a text in the selected font, device pixels.
    QSize GetTextExtentPoint32(const QString& text);

    // Moves the current position; gives the previous one.
    QPoint MoveToEx(int x, int y);
    // A line from the current position to (x, y), which becomes current.
    bool LineTo(int x, int y);
    bool Polygon(const std::vector<QPoint>& body);
    bool Ellipse(int vlavo, int hore, int vpravo, int dole);
    bool Rectangle(int vlavo, int hore, int vpravo, int dole);
    // A picture copied whole, stretched into the device rectangle at (x, y)
    // of sirka x vyska pixels. Listed with the picture's own size.
    bool StretchBlt(int x, int y, int sirka, int vyska, const QImage& obrazok);

    int GetDeviceCaps(Schopnost s) const;
    const Geometria& geometria() const { return g_; }

    // A document of pages. The painter back ends paint only between
    // StartPage and EndPage of a started document (an image is one page
    // that is always open). Results above 0 mean success.
    int StartDoc(const QString& nazov);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    bool v_dokumente() const { return dokument_; }
    int strany() const { return strany_; }
    // The placement of the pages started from now on, of a recording
    // played from now on, on a picture of what is drawn from now on (the
    // listed calls keep the drawing's own coordinates).
    void nastav_umiestnenie(const Umiestnenie& u) { umiestnenie_ = u; }
    const Umiestnenie& umiestnenie() const { return umiestnenie_; }
    // The rectangle of everything drawn since `sleduj_hranice` (device
    // pixels, texts by their measured extent, lines with their pen).
    void sleduj_hranice() {
        hranice_zapnute_ = true;
        hranice_ = QRect();
    }
    QRect hranice() const { return hranice_; }
    // A device of this one's geometry and measure of texts that shows
    // nothing (to learn where a page's drawing lies before it is drawn).
    virtual std::unique_ptr<Dc> merac() const { return std::make_unique<Dc>(g_); }
    // Keeps what the open page paints, instead of painting it, and follows
    // the drawing's rectangle (hranice) from now on; `prehraj` then paints
    // it all with the placement in force at that time. So a page is drawn
    // once and placed by where its drawing lies. The call list and the
    // results of the calls are those of drawing straight away. EndPage
    // paints what is still kept; AbortDoc and EndDoc drop it.
    void nahravaj();
    bool nahrava() const { return nahravam_; }
    void prehraj();

    // Whether the user cancelled the document (a file dialog closed, a wait
    // on the print system given up): a refusal that is no printer's fault.
    bool zrusene() const { return zrusene_; }
    // Whether the device refused the document because its printer tells no
    // printable area that lies on the sheet (`plocha_na_harku`): the pages
    // would have come out blank.
    bool bez_plochy() const { return bez_plochy_; }

    // The list of calls, kept while listing is on.
    void zapni_zaznam(bool zapni = true) { zaznam_zapnuty_ = zapni; }
    const std::vector<Volanie>& zaznam() const { return zaznam_; }
    void vymaz_zaznam() { zaznam_.clear(); }

    const HGdi& font() const { return font_; }
    const HGdi& pero() const { return pero_; }
    const HGdi& stetec() const { return stetec_; }

protected:
    // A font record made for a device: the Qt font, its metrics, and the
    // widths of texts measured in it. Made once per record and resolution
    // and kept by the device (and by its measuring device).
    struct Pismo;
    struct Pisma;
    // The selected font on `zariadenie` (null: a picture of this device's
    // resolution).
    Pismo& pismo(QPaintDevice* zariadenie);
    // The width of a text in a font, device pixels: the blanks-only texts of
    // each length and the last few texts measured once.
    double sirka(Pismo& f, const QString& text);
    // The painter of the open page, or null when nothing can be painted now.
    virtual QPainter* malovanie() { return nullptr; }
    // Document steps of a back end; false when the device refused.
    virtual bool zacni_dokument(const QString& nazov) { return true; }
    virtual bool nova_strana(bool prva) { return true; }
    virtual bool ukonci_stranu() { return true; }
    virtual bool ukonci_dokument(bool zrus) { return true; }
    // Text size in the font on this device; the recording device estimates.
    virtual QSize rozmer_textu(const QString& text);
    // A back end marks the document cancelled by the user.
    void oznac_zrusenie() { zrusene_ = true; }
    // A back end marks its documents refused for the printer's area.
    void oznac_bez_plochy() { bez_plochy_ = true; }
    // The painter's transformation of what is drawn on the open page: the
    // placement, then the shift from the printable area's corner to the
    // painted surface's (`pociatok_`: nothing where the surface is the
    // printable area).
    QTransform transformacia_malby() const {
        return umiestnenie_.transformacia() * QTransform::fromTranslate(pociatok_.x(), pociatok_.y());
    }
    QPoint pociatok_;

    Geometria g_;
    std::shared_ptr<Pisma> pisma_;

private:
    struct Meranie;
    void zapis(const QString& meno, std::vector<int> cisla, const QString& text = QString());
    void pridaj_hranice(const QRect& r);
    // Paints `k` on the open page, or keeps it while recording; false when
    // no page is open.
    template <class K>
    bool maluj(K&& k);
    // The same for a shape that `k` draws with the selected pen and brush.
    template <class K>
    bool maluj_tvar(K&& k);
    void zahod_nahravku();

    HGdi font_;
    HGdi pero_;
    HGdi stetec_;
    int zarovnanie_ = TA_LEFT | TA_TOP;
    int pozadie_rezim_ = OPAQUE;
    uint32_t farba_textu_ = 0;
    uint32_t farba_pozadia_ = 0xFFFFFF;
    QPoint poloha_;
    bool dokument_ = false;
    bool zrusene_ = false;
    bool bez_plochy_ = false;
    Umiestnenie umiestnenie_;
    bool hranice_zapnute_ = false;
    QRect hranice_;
    bool strana_ = false;
    int strany_ = 0;
    bool zaznam_zapnuty_ = false;
    std::vector<Volanie> zaznam_;
    bool nahravam_ = false;
    std::vector<std::function<void(QPainter&)>> nahravka_;
};

// Lists the calls and draws nothing. A text's extent is estimated from the
// font: height |lfHeight| (12 pixels at 0), each character half the height
// wide, or lfWidth when the font gives one.
class RecordingDc : public Dc {
public:
    explicit RecordingDc(const Geometria& g = Geometria{});
};

// The QPainter back ends.
class PainterDc : public Dc {
public:
    using Dc::Dc;
    ~PainterDc() override;
    std::unique_ptr<Dc> merac() const override;

protected:
    QPainter* malovanie() override;
    QSize rozmer_textu(const QString& text) override;
    // The painter, when one is active.
    std::unique_ptr<QPainter> painter_;
    bool kreslim_ = false;
};

// A picture of one page: white, the device's resolution stored in the image.
// Drawing goes straight into the image; no document is needed. The
// placement applies to what is drawn from the time it is set.
class ImageDc : public PainterDc {
public:
    ImageDc(const QSize& rozmer, int dpi);
    ~ImageDc() override;
    // The picture as drawn so far (ends nothing: drawing may go on).
    QImage obrazok();
    // Clears the picture to white.
    void vymaz();

protected:
    QPainter* malovanie() override;

private:
    QImage obrazok_;
};

// A device that pages through a QPagedPaintDevice (a PDF file or a printer):
// the device is made at StartDoc by `vyrob`, paints from StartPage to
// EndPage, and is closed by EndDoc.
class StrankovyDc : public PainterDc {
public:
    using Vyroba = std::function<std::unique_ptr<QPagedPaintDevice>(const QString& nazov)>;
    StrankovyDc(const Geometria& g, Vyroba vyrob);
    ~StrankovyDc() override;

protected:
    bool zacni_dokument(const QString& nazov) override;
    bool nova_strana(bool prva) override;
    bool ukonci_stranu() override;
    bool ukonci_dokument(bool zrus) override;
    // What an aborted document, or one without a page, leaves to be removed
    // (a PDF file).
    virtual void zrus_vystup() {}

private:
    Vyroba vyrob_;
    std::unique_ptr<QPagedPaintDevice> zariadenie_;
};

// Geometry of a paper of `papier_mm` at `dpi` with a uniform unprintable
// margin of `okraj` pixels on every side; landscape swaps the sides.
Geometria geometria_papiera(QSizeF papier_mm, int dpi, int okraj, bool na_sirku);

// The page of a PDF file for a paper of `papier` device pixels at `dpi`:
// whole points, as PDF files written through Qt measure their pages.
QSize strana_pdf(const QSize& papier, int dpi_x, int dpi_y);

// The printable area of a sheet as the printer's description gives it, in
// points (1/72 inch) from the sheet's lower left corner, where a PPD, PDF
// and PostScript measure from: its left, lower, right and upper edge.
struct PlochaPopisu {
    double vlavo = 0;
    double dole = 0;
    double vpravo = 0;
    double hore = 0;
    bool operator==(const PlochaPopisu&) const = default;
};

// Whether a printable area lies within its sheet and is not empty: its edges
// from the lower left corner of a sheet of `harok`, in the same units (taken
// as they are, so that an edge on the sheet's own lies within it). A page
// printed in an area of no size, or in one off the sheet, comes out blank or
// cut. Every source of a printer's area is taken only when it passes this.
bool plocha_na_harku(const PlochaPopisu& plocha, const QSizeF& harok);
// The same for a device's printable area on its paper.
bool plocha_na_harku(const Geometria& g);

// The geometry of a paper of `papier` device pixels at `dpi` (a page of
// `strana_pdf`) whose printable area the printer's description gives: the
// whole pixels that lie within that area. A PDF page holds the sheet from
// its lower left corner, so the upper strip is counted from the page's
// height in whole points.
Geometria geometria_z_plochy(const QSize& papier, int dpi, const PlochaPopisu& plocha);

// The geometry of a sheet, told as it stands upright, for a landscape page
// on it. The page is turned a quarter anticlockwise onto the sheet (as print
// systems turn a landscape page), so each unprintable strip goes with its
// edge of the paper: the page's top strip is the sheet's left one, its left
// strip the sheet's bottom one, its right the top and its bottom the right.
Geometria otocena_na_sirku(const Geometria& na_vysku);

// A PDF file with the given geometry (its printable area is the drawing
// surface). The file is named when the document starts: `cesta` gives the
// path for the document's name, an empty path (the file dialog cancelled)
// refuses the document as cancelled by the user. An
// aborted document, or one ended without a page, removes its file.
class PdfDc : public StrankovyDc {
public:
    using Cesta = std::function<QString(const QString& dokument)>;
    PdfDc(const Geometria& g, Cesta cesta);
    PdfDc(const Geometria& g, const QString& cesta);
    // A document still open is aborted (its file removed).
    ~PdfDc() override;
    // The file of the last started document.
    QString cesta() const { return cesta_; }

protected:
    void zrus_vystup() override;

private:
    QString cesta_;
};
