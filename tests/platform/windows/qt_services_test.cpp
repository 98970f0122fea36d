#include "platform/ui/qt_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

// Qt's own dialogs are shown in Slovak wherever Qt's Slovak translation is
// installed; the English texts stay only where it is missing.
TEST(SlovenskyPreklad, QtDialogsSpeakSlovak) {
    const QString subor = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_sk.qm");
    if (!QFile::exists(subor)) GTEST_SKIP() << "Qt's Slovak translation is not installed";
    ASSERT_TRUE(pouzi_slovensky_preklad_qt());
    const std::pair<const char*, const char*> texty[] = {
        {"QFileDialog", "Save As"}, {"QFileDialog", "Look in:"}, {"QFileDialog", "Files of type:"},
        {"QColorDialog", "Select Color"}};
    for (const auto& [kontext, text] : texty)
        EXPECT_NE(QCoreApplication::translate(kontext, text), QString::fromLatin1(text)) << kontext << " " << text;
    // The translation ends with the test: later tests see Qt's own texts.
    for (QTranslator* p : QCoreApplication::instance()->findChildren<QTranslator*>()) delete p;
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
}

// The font dialog offers the effects and the colour: a chosen colour comes
// back with the font; an unknown colour is offered as it is; cancelling
// gives nothing.
TEST(QtDialogService, FontDialogGivesEffectsAndColour) {
    QtDialogService s;
    FontVolba start;
    start.meno = QStringLiteral("DejaVu Sans");
    start.velkost = 10;
    start.farba = 0x123456;
    struct Pripad {
        const char* farba;  // the colour chosen, by its name; empty: cancel
        bool podciarknute, preciarknute;
        std::optional<uint32_t> vysledok;
    };
    const Pripad pripady[] = {
        {"Červená", true, false, 0x0000FF},
        {"Modrá", false, true, 0xFF0000},
        {"Vlastná", false, false, 0x123456},
        {"", false, false, std::nullopt},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.farba);
        bool videl = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            videl = true;
            auto* pismo = d->findChild<QFontDialog*>(QStringLiteral("pismo"));
            auto* farba = d->findChild<QComboBox*>(QStringLiteral("farba"));
            ASSERT_TRUE(pismo && farba);
            // The effects are offered as check boxes of the font dialog.
            EXPECT_GE(pismo->findChildren<QCheckBox*>().size(), 2);
            EXPECT_EQ(farba->currentText(), QStringLiteral("Vlastná"));
            if (!*p.farba) {
                d->reject();
                return;
            }
            QFont f = pismo->currentFont();
            f.setUnderline(p.podciarknute);
            f.setStrikeOut(p.preciarknute);
            pismo->setCurrentFont(f);
            farba->setCurrentIndex(farba->findText(QString::fromUtf8(p.farba)));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        const std::optional<FontVolba> v = s.vyber_font(start);
        EXPECT_TRUE(videl);
        ASSERT_EQ(v.has_value(), p.vysledok.has_value());
        if (!v) continue;
        EXPECT_EQ(v->farba, *p.vysledok);
        EXPECT_EQ(v->podciarknute, p.podciarknute);
        EXPECT_EQ(v->preciarknute, p.preciarknute);
        EXPECT_EQ(v->velkost, 10);
        // An upright face comes back upright (DejaVu's is called "Book").
        EXPECT_FALSE(v->kurziva);
        EXPECT_FALSE(v->tucne);
        EXPECT_EQ(v->meno, QStringLiteral("DejaVu Sans"));
    }
}

// The answers of a question carry their access keys (the texts otherwise as
// they are): Alt and the letter answer it; Esc cancels where Zrušiť is offered.
// (The key comes a moment after the box appeared: keys typed on while it
// appears do not answer it.)
TEST(QtMessageService, QuestionButtonsHaveAccessKeys) {
    struct Pripad {
        Tlacidla tlacidla;
        int klaves;
        Qt::KeyboardModifiers mod;
        Odpoved odpoved;
    };
    const Pripad pripady[] = {
        {Tlacidla::YesNoCancel, Qt::Key_N, Qt::AltModifier, Odpoved::No},
        {Tlacidla::YesNoCancel, Qt::Key_Z, Qt::AltModifier, Odpoved::Cancel},
        {Tlacidla::YesNoCancel, Qt::Key_Escape, Qt::NoModifier, Odpoved::Cancel},
        {Tlacidla::YesNo, Qt::Key_Aacute, Qt::AltModifier, Odpoved::Yes},
    };
    QtMessageService s;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.klaves);
        QStringList texty;
        bool zavrete_casom = false;
        // The key comes well after the box is shown (a key typed on as the
        // box appears is not its answer); should the box not take it, it is
        // closed after a while so that the case fails instead of waiting.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            for (QAbstractButton* b : box->buttons()) texty << b->text();
            QTimer::singleShot(10000, box, [&zavrete_casom, box] {
                zavrete_casom = true;
                box->done(0);
            });
            // Until the box takes keys, as it says.
            QTRY_VERIFY(QDeadlineTimer::current().deadline() >= box->property(kKlavesyOd).toLongLong());
            QApplication::setActiveWindow(box);
            QTest::keyClick(box, static_cast<Qt::Key>(p.klaves), p.mod);
        });
        EXPECT_EQ(s.ukaz(Sprava{QStringLiteral("Uložiť zmeny ?"), QStringLiteral("Správa"), p.tlacidla, Ikona::Otaznik}),
                  p.odpoved);
        EXPECT_FALSE(zavrete_casom);
        texty.sort();
        const QStringList ocakavane = p.tlacidla == Tlacidla::YesNo ? QStringList{"&Nie", "&Áno"}
                                                                    : QStringList{"&Nie", "&Zrušiť", "&Áno"};
        EXPECT_EQ(texty, ocakavane);
    }
}

// Esc and the close box answer a box only where its buttons have an answer
// for them: OK standing alone, or Cancel. A Yes/No or Abort/Retry/Ignore box
// stays open (Esc must not answer "Nie" for the user) until a button
// answers it.
TEST(QtMessageService, EscAndTheCloseBoxAnswerOnlyOkAloneOrCancel) {
    struct Pripad {
        Tlacidla tlacidla;
        std::optional<Odpoved> odpoved;  // none: the box stays open
    };
    const Pripad pripady[] = {
        {Tlacidla::OK, Odpoved::OK},
        {Tlacidla::OKCancel, Odpoved::Cancel},
        {Tlacidla::YesNoCancel, Odpoved::Cancel},
        {Tlacidla::RetryCancel, Odpoved::Cancel},
        {Tlacidla::YesNo, std::nullopt},
        {Tlacidla::AbortRetryIgnore, std::nullopt},
    };
    QtMessageService s;
    for (const Pripad& p : pripady) {
        for (const bool esc : {true, false}) {
            SCOPED_TRACE(std::string("buttons ") + std::to_string(static_cast<int>(p.tlacidla)) +
                         (esc ? " Esc" : " close box"));
            bool videl = false;
            bool otvorena = false;
            bool zavrete_casom = false;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_TRUE(box && box->windowHandle());
                videl = true;
                QTimer::singleShot(10000, box, [&zavrete_casom, box] {
                    zavrete_casom = true;
                    box->done(0);
                });
                if (esc) {
                    // Until the box takes keys, as it says.
                    QTRY_VERIFY(QDeadlineTimer::current().deadline() >= box->property(kKlavesyOd).toLongLong());
                    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
                } else {
                    // As the window system closes a window by its close box.
                    box->windowHandle()->close();
                }
                QCoreApplication::processEvents();
                otvorena = box->isVisible();
                // A box left open is answered by its default, the first button.
                if (otvorena) box->defaultButton()->click();
            });
            const Odpoved o = s.ukaz(Sprava{QStringLiteral("Pokračovať ?"), QStringLiteral("Správa"), p.tlacidla,
                                            Ikona::Otaznik});
            EXPECT_TRUE(videl);
            EXPECT_FALSE(zavrete_casom);
            EXPECT_EQ(otvorena, !p.odpoved.has_value());
            EXPECT_EQ(o, p.odpoved.value_or(odpovede_tlacidiel(p.tlacidla).front()));
        }
    }
}
