#pragma once
// The texts an area field of an entry window must refuse, and the check of
// one such field: each text pasted over the field's text, typed into the
// emptied field and put into it by code (as a loaded row may hold it) before
// the save. For window tests only (header only: it uses widgets).

#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace ciselne_polia {

struct Pripad {
    const char* text;
    const char* sprava;  // "%1" stands for the field's name
};
inline const Pripad kPripadyVymery[] = {
    {"12a5", "%1: zadajte celé m2 len číslicami, znak ''a'' nie je povolený !"},
    {"-5", "%1: záporná hodnota nie je povolená !"},
    {"1e3", "%1: zadajte celé m2 len číslicami, znak ''e'' nie je povolený !"},
    {"99999999999", "%1: najväčšia výmera, ktorú vytlačí výkaz výmer, je 99 999 999 m2 !"},
    {"12 345", "%1: zadajte celé m2 len číslicami, medzera nie je povolená !"},
};

// Checks the area field `pole`, named `nazov` in its messages: pasted, each
// text is refused with its message and the field keeps its text; typed, each
// refused key tells the same message and no refused character gets in;
// saved by `uloz` with the text put in by code, the save refuses it with the
// message and `ulozene` (the stored value) stays as it was.
inline void over_pole_vymery(ScriptedMessageService& spravy, QLineEdit* pole, const QString& nazov,
                             const std::function<void()>& uloz, const std::function<QString()>& ulozene) {
    const QString pred = pole->text();
    const QString hodnota = ulozene();
    for (const Pripad& p : kPripadyVymery) {
        SCOPED_TRACE(nazov.toStdString() + " " + p.text);
        const QString text = QString::fromUtf8(p.text);
        const QString sprava = QString::fromUtf8(p.sprava).arg(nazov);

        spravy.vymaz();
        pole->setText(pred);
        pole->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pole->text(), pred);
        EXPECT_EQ(spravy.texty(), QStringList{sprava});

        spravy.vymaz();
        pole->clear();
        QTest::keyClicks(pole, text);
        ASSERT_FALSE(spravy.texty().isEmpty());
        for (const QString& t : spravy.texty()) EXPECT_EQ(t, sprava);
        for (QChar z : pole->text()) EXPECT_TRUE(z.isDigit()) << pole->text().toStdString();

        spravy.vymaz();
        pole->setText(text);
        uloz();
        EXPECT_EQ(spravy.texty(), QStringList{sprava});
        ASSERT_FALSE(spravy.spravy().empty());
        EXPECT_EQ(spravy.spravy()[0].ikona, Ikona::Vykricnik);
        EXPECT_EQ(spravy.spravy()[0].titulok, QStringLiteral("Správa"));
        EXPECT_EQ(ulozene(), hodnota);
    }
    pole->setText(pred);
    spravy.vymaz();
}

}  // namespace ciselne_polia
