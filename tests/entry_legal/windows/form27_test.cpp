/*
 * Checks the parcel selection window Form27 on a type 7 statement with three KN rows, two of them
 * already in the legal state. A grid click marks a parcel, and closing the window hands over to
 * Form14. Both ways of closing are run: the Command1 button and a plain close.
 */
#include "entry_legal/windows/form14.h"
#include "entry_legal/windows/form27.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Saves a screenshot only when TARVIX_SNIMKY names a folder; processEvents lets pending paints
// finish before grab().
void snimka(QWidget& f, const QString& meno) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) return;
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(meno + QStringLiteral(".png")));
}

}  // namespace

TEST(Form27, MarksParcelsAndHandsOverToTheLegalState) {
    for (bool tlacidlom : {true, false}) {
        TestContext t;
        FormRegistry forms{t.ctx()};
        t.dopln_data();
        Statement& v = t.ctx().vykaz;
        v.vymaz_vykaz();
        v.vykaz_typ = 7;
        v.kn.nastav_pocet(3);
        const char* nove[] = {"120", "120", "130"};
        for (int i = 1; i <= 3; ++i) v.kn[i].kn_parcela_nov = QString::fromLatin1(nove[i - 1]);
        v.kn[2].kn_diel = QStringLiteral("2");
        v.kn[1].kn_v_pravnom_stave = v.kn[2].kn_v_pravnom_stave = true;
        // Cleared so the later check proves that the grid click set the flag.
        v.vykaz_zmeneny = false;
        forms.get<Form01>().Show();
        forms.get<Form01>().Hide();
        Form27& f = forms.get<Form27>();
        f.Show();
        f.activate();
        EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tarvix : Výber parciel"));
        ASSERT_EQ(f.MSFlexGrid1.Rows(), 3);
        EXPECT_EQ(f.MSFlexGrid1.CellBackColor(1, 0), t.ctx().nastavenia.nast_farba_tabulka);
        snimka(f, QStringLiteral("Form27"));
        // Row 2 maps to the third KN row, as the check on kn[3] shows.
        f.MSFlexGrid1.setRow(2);
        Q_EMIT f.MSFlexGrid1_view->Click();
        EXPECT_TRUE(v.kn[3].kn_v_pravnom_stave);
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 1), QString::fromUtf8("Áno"));
        EXPECT_TRUE(v.vykaz_zmeneny);
        // Form14 must not exist before Form27 closes, so its later presence comes from the
        // handover.
        EXPECT_EQ(forms.find<Form14>(), nullptr);
        if (tlacidlom) f.Command1->click();
        else f.close();
        QCoreApplication::processEvents();
        EXPECT_EQ(forms.find<Form27>(), nullptr);
        Form14* ps = forms.find<Form14>();
        ASSERT_TRUE(ps);
        EXPECT_TRUE(ps->isVisible());
        // Deferred deletes run here so no widget outlives its TestContext into the next pass.
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
