/*
 * Exercises Form33, opened by a fixture that first creates the Form01 main window with a known
 * path, then shows Form33 and runs events. A generated TXV file with ##TY, ##KN, ##PS and ##PO
 * sections is written to disk. Its path is handed to the form as a queued dialog answer. Tests
 * check the read message and the path in the main window. They also check the counts, statement
 * fields, focus routing and return to the main window after conversion. A failed read must keep
 * the old path, and a layout test checks the kind caption's geometry. Screenshots are saved only
 * when TARVIX_SNIMKY names a folder.
 */
#include "import/windows/form33.h"

#include "platform/files.h"
#include "platform/ui/form.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A TXV file of GOK type 1 (legal state and parts) with notes.
QStringList subor_txv() {
    auto linka = [](int n, std::initializer_list<std::pair<int, const char*>> polia) {
        QStringList f;
        for (int i = 0; i < n; ++i) f << QString();
        for (const auto& [i, t] : polia) f[i] = s(t);
        return f.join(u';');
    };
    // Ten lines in all: type 1, two KN lines, one PS line and a notes section. The read test
    // compares the stored line count against this size.
    return {"##TY", "1", "##KN",
            linka(41, {{28, "30"}, {34, "90"}, {35, "orná p."}, {38, "Novák Ján"}}),
            linka(41, {{28, "31"}, {34, "10"}, {35, "záhrady"}, {36, "14"}, {37, "120"}}),
            "##PS",
            linka(28, {{0, "KN+"}, {1, "4"}, {5, "30"}, {15, "100"}, {19, "1"}, {22, "31"}, {26, "30"}, {27, "10"}}),
            "##PO", "Poznámky", s("Výmery parciel sú vypočítané zo súradníc.")};
}

void uloz_snimku(QWidget& w, const QString& meno) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    // Without the variable, it returns at once, so normal runs write no pictures.
    if (priecinok.isEmpty()) return;
    QDir d(QString::fromLocal8Bit(priecinok));
    // mkpath of "." creates the folder itself when it is missing.
    d.mkpath(QStringLiteral("."));
    w.grab().save(d.filePath(meno));
}

struct Okno {
    Okno() {
        hlavne = &forms.get<Form01>();
        // This path is what a failed read must leave untouched in the main window.
        hlavne->nastav_text1(QStringLiteral("/STARY/VYKAZ.ZQ"));
        // The hub opens the import and hides itself; the main window is hidden too.
        okno = &forms.get<Form33>();
        okno->Show();
        QCoreApplication::processEvents();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    Form33* okno = nullptr;
};

TEST(Form33, ReadConvertAndReturnToTheMainWindow) {
    Okno o;
    Form33& f = *o.okno;
    // The kind list opens on ZMVM among four entries.
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("ZMVM"));
    EXPECT_EQ(f.Combo1->count(), 4);

    const QString cesta = o.t.cesta(QStringLiteral("GP12.TXV"));
    subory::zapis_riadky(cesta, subor_txv());
    o.t.dialogy.odpovedz(cesta);
    // Command2 reads the file named by the queued dialog answer. The main window's path then takes
    // the same folder and name with the extension .ZQ.
    f.Command2->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s("Zvolený súbor bol načítaný.")});
    EXPECT_EQ(o.hlavne->Text1->text(), o.t.cesta(QStringLiteral("GP12.ZQ")));
    EXPECT_EQ(f.riadky_txv().size(), subor_txv().size());

    o.t.spravy.vymaz();
    // Index 2 of the kind list is chosen before conversion. The busy cursor must be gone once it
    // ends.
    f.Combo1->setCurrentIndex(2);
    f.Command3->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s(" Konverzia údajov sa skončila. ")});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral("1"));
    // Conversion leaves type 3 on the statement and type 42 on the PS record. It joins the values
    // 14 and 120, fields 36 and 37 of the second KN line, into "(14+s.č. 120)".
    const Statement& v = o.t.ctx().vykaz;
    EXPECT_EQ(v.vykaz_typ, 3);
    EXPECT_EQ(v.ps[1].ps_typ, 42);
    EXPECT_EQ(v.kn[2].kn_vyuzitie_nov, s("(14+s.č. 120)"));
    uloz_snimku(f, QStringLiteral("form33.png"));

    // The display boxes hand the focus to the return button.
    QApplication::setActiveWindow(&f);
    for (QLineEdit* t : {f.Text1, f.Text2, f.Text3, f.Text4}) {
        f.Text5->setFocus();
        QCoreApplication::processEvents();
        t->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.Command1->hasFocus());
    }

    f.Command1->click();
    // Running events lets the close finish. The registry then no longer holds Form33, and the main
    // window is visible again.
    QCoreApplication::processEvents();
    EXPECT_EQ(o.forms.find<Form33>(), nullptr);
    EXPECT_TRUE(o.hlavne->isVisible());
}

TEST(Form33, FailedReadKeepsStatementAndShownPath) {
    Okno o;
    o.t.ctx().vykaz.nastav_subor(QStringLiteral("/STARY/VYKAZ.ZQ"));
    // chyba.txv is never written, so the read fails while the statement already names the old
    // file.
    o.t.dialogy.odpovedz(o.t.cesta(QStringLiteral("chyba.txv")));
    o.okno->Command2->click();
    EXPECT_EQ(o.hlavne->Text1->text(), QStringLiteral("/STARY/VYKAZ.ZQ"));
    EXPECT_EQ(o.t.ctx().vykaz.vykaz_cesta, QStringLiteral("/STARY/VYKAZ.ZQ"));
    o.t.spravy.vymaz();
    o.okno->Command3->click();
    // With no file read, conversion only asks for one to be read.
    EXPECT_EQ(o.t.spravy.texty(), QStringList{s("Načítaj súbor výkazu výmer GOK  !!")});
}

}  // namespace

// The caption of the kind list stands on one line, whole, left of the list.
TEST(Form33, KindCaptionStandsOnOneLineBesideItsList) {
    Okno o;
    Form33& f = *o.okno;
    const QLabel* popis = nullptr;
    // The last label whose text starts with the caption is the one kept.
    for (const QLabel* l : f.findChildren<QLabel*>())
        if (l->text().startsWith(s("Typ právneho stavu"))) popis = l;
    ASSERT_NE(popis, nullptr);
    // As wide as the text on one line, ending before the list.
    EXPECT_GE(popis->contentsRect().width(), okno::sirka_textu(popis->fontMetrics(), popis->text().trimmed()));
    EXPECT_LT(okno::plocha_textu(popis).right(), f.Combo1->x());
}
