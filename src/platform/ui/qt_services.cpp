#include "platform/ui/qt_services.h"

#include "platform/colors.h"
#include "platform/printers.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressDialog>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QPushButton>
#include <QThread>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

QMessageBox::StandardButton standard(Odpoved o) {
    switch (o) {
        case Odpoved::OK: return QMessageBox::Ok;
        case Odpoved::Cancel: return QMessageBox::Cancel;
        case Odpoved::Abort: return QMessageBox::Abort;
        case Odpoved::Retry: return QMessageBox::Retry;
        case Odpoved::Ignore: return QMessageBox::Ignore;
        case Odpoved::Yes: return QMessageBox::Yes;
        case Odpoved::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// The button's caption; the answers of a question have their access keys.
QString popis(Odpoved o) {
    switch (o) {
        case Odpoved::OK: return QStringLiteral("OK");
        case Odpoved::Cancel: return QStringLiteral("&Zrušiť");
        case Odpoved::Abort: return QStringLiteral("Prerušiť");
        case Odpoved::Retry: return QStringLiteral("Opakovať");
        case Odpoved::Ignore: return QStringLiteral("Ignorovať");
        case Odpoved::Yes: return QStringLiteral("&Áno");
        case Odpoved::No: return QStringLiteral("&Nie");
    }
    return {};
}

}  // namespace

const char* const kKlavesyOd = "klavesy_od";

namespace {

// Keys typed before a message box appeared are not the answer to it: a key
// that reaches the box while the typing that was going on when it appeared
// goes on (each key less than kTicho after the box appeared or after the
// key before) is dropped, so the keys typed on after a refused character
// neither go into the box nor close it. The first key after such a pause,
// and the mouse at any time, answer it.
class PredpisaneKlavesy : public QObject {
public:
    explicit PredpisaneKlavesy(QWidget* box) : box_(box) {
        ticho_.start();
        oznac_ticho();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (!zatvorene_ || (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride) ||
            !o->isWidgetType() || static_cast<QWidget*>(o)->window() != box_)
            return false;
        if (ticho_.elapsed() >= kTicho) {
            if (t == QEvent::KeyPress || t == QEvent::ShortcutOverride) zatvorene_ = false;
            return false;
        }
        if (t == QEvent::KeyPress) {
            ticho_.restart();
            oznac_ticho();
        }
        e->accept();
        return true;
    }

private:
    // The box tells from when on it takes keys (the deadline of its quiet
    // time on the monotonic clock, in milliseconds), so that whoever drives
    // it can wait for that instead of guessing the time.
    void oznac_ticho() { box_->setProperty(kKlavesyOd, QDeadlineTimer(kTicho).deadline()); }
    static constexpr qint64 kTicho = 300;  // milliseconds
    QWidget* box_;
    QElapsedTimer ticho_;
    bool zatvorene_ = true;
};

}  // namespace

namespace {

// A box whose buttons have no answer for Esc and the close box (Yes/No,
// Abort/Retry/Ignore) is not closed by them: it waits for a button. Left to
// itself QMessageBox would make Esc press "Nie" or "Prerušiť".
class SpravaBox : public QMessageBox {
public:
    SpravaBox(QWidget* rodic, bool zatvoritelna) : QMessageBox(rodic), zatvoritelna_(zatvoritelna) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!zatvoritelna_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!zatvoritelna_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    const bool zatvoritelna_;
};

}  // namespace

Odpoved QtMessageService::ukaz(const Sprava& s) {
    const std::optional<Odpoved> pri_zatvoreni = odpoved_zatvorenia(s.tlacidla);
    SpravaBox box(QApplication::activeWindow(), pri_zatvoreni.has_value());
    box.setWindowTitle(s.titulok);
    box.setText(s.text);
    switch (s.ikona) {
        case Ikona::Kriticka: box.setIcon(QMessageBox::Critical); break;
        case Ikona::Otaznik: box.setIcon(QMessageBox::Question); break;
        case Ikona::Vykricnik: box.setIcon(QMessageBox::Warning); break;
        case Ikona::Informacia: box.setIcon(QMessageBox::Information); break;
        case Ikona::Ziadna: break;
    }
    const auto odpovede = odpovede_tlacidiel(s.tlacidla);
    for (size_t i = 0; i < odpovede.size(); ++i) {
        QPushButton* b = box.addButton(standard(odpovede[i]));
        b->setText(popis(odpovede[i]));
        if (static_cast<int>(i) == s.predvolene) box.setDefaultButton(b);
        if (odpovede[i] == pri_zatvoreni) box.setEscapeButton(b);
    }
    {
        PredpisaneKlavesy predpisane(&box);
        box.exec();
    }
    const auto b = static_cast<QMessageBox::StandardButton>(box.standardButton(box.clickedButton()));
    for (Odpoved o : odpovede)
        if (standard(o) == b) return o;
    // Ended without a button (by the program; the user cannot): as Esc
    // answers, else the last button.
    return pri_zatvoreni.value_or(odpovede.back());
}

namespace {
QString start(const SuborovyDialog& d) {
    if (d.meno.isEmpty()) return d.priecinok;
    if (d.priecinok.isEmpty()) return d.meno;
    return d.priecinok + (d.priecinok.endsWith(u'/') ? QString() : QStringLiteral("/")) + d.meno;
}

QString vybrany_filter(const SuborovyDialog& d) {
    const QStringList f = qt_filter(d.filter).split(QStringLiteral(";;"));
    if (d.filter_index >= 1 && d.filter_index <= f.size()) return f[d.filter_index - 1];
    return {};
}
}  // namespace

QString QtDialogService::otvor_subor(const SuborovyDialog& d) {
    QString filter = vybrany_filter(d);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), d.titulok, start(d), qt_filter(d.filter), &filter);
}

QString QtDialogService::uloz_subor(const SuborovyDialog& d) {
    QString filter = vybrany_filter(d);
    const QFileDialog::Options o = d.pytaj_prepisanie ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), d.titulok, start(d), qt_filter(d.filter), &filter, o);
}

QString QtDialogService::vyber_priecinok(const QString& titulok, const QString& start) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulok, start);
}

std::optional<uint32_t> QtDialogService::vyber_farbu(uint32_t farba) {
    const QColor c = QColorDialog::getColor(farba_bgr(farba), QApplication::activeWindow());
    if (!c.isValid()) return std::nullopt;
    return bgr_z_farby(c);
}

namespace {

// The sixteen text colours the font dialog offers, as the system's font
// dialog names them (&HBBGGRR).
struct FarbaPisma {
    const char* meno;
    uint32_t bgr;
};
constexpr FarbaPisma kFarbyPisma[] = {
    {"Čierna", 0x000000},     {"Gaštanová", 0x000080},  {"Zelená", 0x008000},      {"Olivová", 0x008080},
    {"Tmavomodrá", 0x800000}, {"Fialová", 0x800080},    {"Modrozelená", 0x808000}, {"Sivá", 0x808080},
    {"Strieborná", 0xC0C0C0}, {"Červená", 0x0000FF},    {"Limetková", 0x00FF00},   {"Žltá", 0x00FFFF},
    {"Modrá", 0xFF0000},      {"Purpurová", 0xFF00FF},  {"Azúrová", 0xFFFF00},     {"Biela", 0xFFFFFF},
};

QIcon vzorka_farby(uint32_t bgr) {
    QPixmap p(24, 12);
    p.fill(farba_bgr(bgr));
    return QIcon(p);
}

}  // namespace

// Qt's font dialog has no colour: it is shown inside a dialog of our own,
// with the effects (underline, strike-out) of its own and a colour list below.
std::optional<FontVolba> QtDialogService::vyber_font(const FontVolba& font) {
    QFont f(font.meno);
    f.setPointSizeF(font.velkost);
    f.setBold(font.tucne);
    f.setItalic(font.kurziva);
    f.setUnderline(font.podciarknute);
    f.setStrikeOut(font.preciarknute);

    // The dialog finds a face by its style name; a family whose upright face
    // is not called "Normal" (DejaVu's "Book") would open on its first face,
    // which may be oblique: the face of the same weight and slant is named.
    const QStringList rezy = QFontDatabase::styles(f.family());
    for (const QString& rez : rezy) {
        const bool sikmy = rez.contains(QStringLiteral("Italic"), Qt::CaseInsensitive) ||
                           rez.contains(QStringLiteral("Oblique"), Qt::CaseInsensitive);
        if (sikmy == f.italic() && QFontDatabase::weight(f.family(), rez) == f.weight() &&
            !rez.contains(QStringLiteral("Condensed"), Qt::CaseInsensitive)) {
            f.setStyleName(rez);
            break;
        }
    }

    QDialog d(QApplication::activeWindow());
    d.setObjectName(QStringLiteral("VyberPisma"));
    d.setWindowTitle(QStringLiteral("Písmo"));
    auto* rozlozenie = new QVBoxLayout(&d);
    auto* pismo = new QFontDialog(&d);
    pismo->setObjectName(QStringLiteral("pismo"));
    pismo->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    pismo->setWindowFlags(Qt::Widget);
    pismo->setCurrentFont(f);
    rozlozenie->addWidget(pismo);

    auto* riadok = new QHBoxLayout;
    riadok->addWidget(new QLabel(QStringLiteral("Farba :"), &d));
    auto* farba = new QComboBox(&d);
    farba->setObjectName(QStringLiteral("farba"));
    for (const FarbaPisma& c : kFarbyPisma)
        farba->addItem(vzorka_farby(c.bgr), QString::fromUtf8(c.meno), QVariant::fromValue(c.bgr));
    int i = farba->findData(QVariant::fromValue(font.farba));
    if (i < 0) {
        // A colour of none of the sixteen stays offered as it is.
        farba->addItem(vzorka_farby(font.farba), QStringLiteral("Vlastná"), QVariant::fromValue(font.farba));
        i = farba->count() - 1;
    }
    farba->setCurrentIndex(i);
    riadok->addWidget(farba, 1);
    rozlozenie->addLayout(riadok);

    auto* tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    tlacidla->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
    QObject::connect(tlacidla, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(tlacidla, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    rozlozenie->addWidget(tlacidla);

    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const QFont v = pismo->currentFont();
    FontVolba r = font;
    r.meno = v.family();
    r.velkost = v.pointSizeF();
    r.tucne = v.bold();
    r.kurziva = v.italic();
    r.podciarknute = v.underline();
    r.preciarknute = v.strikeOut();
    r.farba = farba->currentData().value<uint32_t>();
    return r;
}

QString QtDialogService::vyber_tlaciaren(const QStringList& tlaciarne, const QString& aktualna) {
    bool ok = false;
    const int i = std::max(0, static_cast<int>(tlaciarne.indexOf(aktualna)));
    const QString t = QInputDialog::getItem(QApplication::activeWindow(), QStringLiteral("Tlačiareň"),
                                            QStringLiteral("Tlačiareň:"), tlaciarne, i, false, &ok);
    return ok ? t : QString();
}

std::optional<VolbaTlaciarne> QtDialogService::nastav_tlaciaren(const QStringList& tlaciarne,
                                                               const VolbaTlaciarne& start) {
    QDialog d(QApplication::activeWindow());
    d.setWindowTitle(QStringLiteral("Nastavenie tlačiarne"));
    auto* formular = new QFormLayout(&d);

    auto* tlaciaren = new QComboBox(&d);
    tlaciaren->addItems(tlaciarne);
    tlaciaren->setCurrentIndex(std::max(0, static_cast<int>(tlaciarne.indexOf(start.tlaciaren))));
    formular->addRow(QStringLiteral("Tlačiareň :"), tlaciaren);

    // The named papers, and the printer's own size when it has another code.
    auto* papier = new QComboBox(&d);
    for (int kod = 1; kod <= kPocetPapierov; ++kod) papier->addItem(nazov_papiera(kod), kod);
    if (start.papier < 1 || start.papier > kPocetPapierov) papier->addItem(nazov_papiera(start.papier), start.papier);
    papier->setCurrentIndex(std::max(0, papier->findData(start.papier)));
    formular->addRow(QStringLiteral("Formát papiera :"), papier);

    auto* zasobnik = new QSpinBox(&d);
    zasobnik->setRange(0, 999);
    zasobnik->setValue(start.zasobnik);
    formular->addRow(QStringLiteral("Zásobník papiera :"), zasobnik);

    auto* orientacia = new QWidget(&d);
    auto* riadok = new QHBoxLayout(orientacia);
    riadok->setContentsMargins(0, 0, 0, 0);
    auto* na_vysku = new QRadioButton(QStringLiteral("Na výšku"), orientacia);
    auto* na_sirku = new QRadioButton(QStringLiteral("Na šírku"), orientacia);
    riadok->addWidget(na_vysku);
    riadok->addWidget(na_sirku);
    (start.orientacia == 2 ? na_sirku : na_vysku)->setChecked(true);
    formular->addRow(QStringLiteral("Orientácia :"), orientacia);

    auto* kopie = new QSpinBox(&d);
    kopie->setRange(1, 999);
    kopie->setValue(std::max(1, start.kopie));
    formular->addRow(QStringLiteral("Počet kópií :"), kopie);

    auto* tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(tlacidla, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(tlacidla, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    formular->addRow(tlacidla);

    if (d.exec() != QDialog::Accepted) return std::nullopt;
    VolbaTlaciarne v;
    v.tlaciaren = tlaciaren->currentText();
    v.papier = papier->currentData().toInt();
    v.zasobnik = zasobnik->value();
    v.orientacia = na_sirku->isChecked() ? 2 : 1;
    v.kopie = kopie->value();
    return v;
}

bool QtDialogService::cakaj(const QString& text, const std::function<bool()>& hotovo) {
    if (hotovo()) return true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // A short wait shows nothing and takes no input; a longer one shows the
    // busy state in a modal box whose button cancels the wait.
    constexpr int kBezOkna = 400;
    QElapsedTimer cas;
    cas.start();
    while (!hotovo() && cas.elapsed() < kBezOkna) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(2);
    }
    bool dokoncene = hotovo();
    if (!dokoncene) {
        QProgressDialog okno(text, QStringLiteral("Zrušiť"), 0, 0, QApplication::activeWindow());
        okno.setWindowTitle(QStringLiteral("Tarvix"));
        okno.setWindowModality(Qt::ApplicationModal);
        okno.setMinimumDuration(0);
        okno.setAutoReset(false);
        okno.setAutoClose(false);
        QEventLoop slucka;
        QTimer kontrola;
        kontrola.setInterval(20);
        QObject::connect(&kontrola, &QTimer::timeout, &slucka, [&] {
            if (hotovo()) slucka.quit();
        });
        QObject::connect(&okno, &QProgressDialog::canceled, &slucka, &QEventLoop::quit);
        okno.show();
        kontrola.start();
        slucka.exec();
        dokoncene = hotovo() && !okno.wasCanceled();
    }
    QApplication::restoreOverrideCursor();
    return dokoncene;
}

QString QtDialogService::vstup(const QString& vyzva, const QString& titulok, const QString& predvolene) {
    bool ok = false;
    const QString t = QInputDialog::getText(QApplication::activeWindow(), titulok, vyzva, QLineEdit::Normal, predvolene, &ok);
    return ok ? t : QString();
}

bool pouzi_slovensky_preklad_qt() {
    auto* preklad = new QTranslator(QCoreApplication::instance());
    if (!preklad->load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}

void QtSchranka::nastav_text(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString QtSchranka::text() const { return QGuiApplication::clipboard()->text(); }
