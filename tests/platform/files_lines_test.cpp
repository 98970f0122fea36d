#include "platform/cp1250.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

TEST(Files, LinesOfALargeFileAcrossThePiecesItIsReadIn) {
    // A CR LF split between two pieces, a line longer than two pieces, many
    // short lines, a last line without its end or with a lone CR.
    constexpr int kKus = 128 * 1024;
    QByteArray dlhy(300000, 'x');
    QByteArray kratke;
    for (int i = 0; i < 70000; ++i) kratke += i % 3 ? "ab\r\n" : "c\n";
    const QByteArray pripady[] = {
        QByteArray(kKus - 1, 'a') + "\r\nb", QByteArray(kKus, 'a') + "\r\n\r\n", dlhy + "\ny\r",
        kratke + "koniec", kratke, "\n\n", "\r", QByteArray(),
    };
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("velky.txt"));
    for (const QByteArray& b : pripady) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        f.close();
        // Lines split at LF, a CR before it dropped, no line after a last LF.
        QStringList ocakavane;
        if (!b.isEmpty()) {
            QList<QByteArray> r = b.split('\n');
            if (b.endsWith('\n')) r.removeLast();
            for (QByteArray& x : r) {
                if (x.endsWith('\r')) x.chop(1);
                ocakavane.append(QString::fromLatin1(x));
            }
        }
        const QStringList precitane = subory::citaj_riadky(p);
        EXPECT_EQ(precitane.size(), ocakavane.size()) << b.size();
        EXPECT_TRUE(precitane == ocakavane) << b.size();
        EXPECT_TRUE(subory::rozdel_riadky(b) == ocakavane) << b.size();
    }
}

TEST(Files, ReadsCrLfAndLfAndWritesCrLf) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("a.txt"));
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("prv\xe1\r\ndruh\xe1\nposledn\xe1");
    }
    EXPECT_EQ(subory::citaj_riadky(p), (QStringList{QStringLiteral("prvá"), QStringLiteral("druhá"), QStringLiteral("posledná")}));
    subory::zapis_riadky(p, {QStringLiteral("č"), QString()});
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xe8\r\n\r\n"));
    EXPECT_EQ(subory::citaj_riadky(p), (QStringList{QStringLiteral("č"), QString()}));

    // The first line alone: the same line ends, an empty file gives an empty line.
    const std::pair<QByteArray, QString> prve[] = {
        {"hlavi\xe8ka\r\nzvy\xb9ok", QStringLiteral("hlavička")}, {"jediny", QStringLiteral("jediny")},
        {"a\nb", QStringLiteral("a")}, {"", QString()},
    };
    for (const auto& [obsah, riadok] : prve) {
        QFile z(p);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly | QIODevice::Truncate));
        z.write(obsah);
        z.close();
        EXPECT_EQ(subory::citaj_prvy_riadok(p), riadok) << obsah.constData();
    }
}

// A file written line by line reaches the disk in pieces: the file holds
// the lines in order, each with CR LF, across the pieces' ends, with a line
// longer than a piece and bytes added between lines; the target keeps its
// old content until the write is finished, and an unfinished write leaves
// it and no temporary file behind.
TEST(Files, FileWrittenLineByLineInPieces) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("zosit.xml"));
    subory::zapis_riadky(p, {QStringLiteral("starý")});
    auto obsah = [&p] {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray stary = obsah();
    QStringList riadky;
    for (int i = 0; i < 30000; ++i) riadky << QStringLiteral("riadok č. %1").arg(i);
    riadky.insert(15000, QString(200000, u'ž'));
    riadky.insert(0, QString());
    QByteArray ocakavane;
    {
        subory::ZapisSuboru z(p);
        for (qsizetype i = 0; i < riadky.size(); ++i) {
            z.zapis_riadok(riadky[i]);
            ocakavane += subory::spoj_riadky({riadky[i]});
            if (i == 20000) {
                z.pridaj("<>", 2);
                ocakavane += "<>";
            }
        }
        z.zapis({QStringLiteral("a"), QStringLiteral("b")});
        ocakavane += "a\r\nb\r\n";
        EXPECT_EQ(obsah(), stary);
        z.dokonci();
    }
    EXPECT_EQ(obsah().size(), ocakavane.size());
    EXPECT_TRUE(obsah() == ocakavane);
    {
        subory::ZapisSuboru z(p);
        for (const QString& r : riadky) z.zapis_riadok(r);
    }
    EXPECT_TRUE(obsah() == ocakavane);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{QStringLiteral("zosit.xml")});
}

// Every line end ends a line: CR LF, LF and a lone CR, mixed too, also a
// lone CR at the end of a piece the reader takes at a time; no CR is kept.
// A statement file ends its lines at LF only: a lone CR stays in its line.
TEST(Files, EveryTextFileEndsItsLinesAtCrLfLfOrALoneCr) {
    constexpr int kKus = 128 * 1024;
    const QByteArray dlhy(kKus - 1, 'a');
    const struct {
        QByteArray obsah;
        QList<QByteArray> riadky;
        QList<QByteArray> riadky_vykazu;
    } pripady[] = {
        {"prv\xe1\r\ndruh\xe1\r\n\r\n", {"prv\xe1", "druh\xe1", ""}, {"prv\xe1", "druh\xe1", ""}},
        {"prv\xe1\ndruh\xe1\n\n", {"prv\xe1", "druh\xe1", ""}, {"prv\xe1", "druh\xe1", ""}},
        {"prv\xe1\rdruh\xe1\r\r", {"prv\xe1", "druh\xe1", ""}, {"prv\xe1\rdruh\xe1\r"}},
        {"a\rb\r\nc\nd", {"a", "b", "c", "d"}, {"a\rb", "c", "d"}},
        {"\r\r\n\n\r", {"", "", "", ""}, {"\r", "", ""}},
        {dlhy + "\rb\r", {dlhy, "b"}, {dlhy + "\rb"}},
        {dlhy + "\r\nb", {dlhy, "b"}, {dlhy, "b"}},
    };
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("riadky.txt"));
    const auto dekoduj = [](const QList<QByteArray>& riadky) {
        QStringList r;
        for (const QByteArray& b : riadky) r << cp1250::dekoduj(b);
        return r;
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.obsah.left(40).toStdString());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.obsah);
        f.close();
        const QStringList vykaz = dekoduj(c.riadky_vykazu);
        EXPECT_EQ(subory::citaj_riadky(p), dekoduj(c.riadky));
        EXPECT_EQ(subory::rozdel_riadky(c.obsah), dekoduj(c.riadky));
        EXPECT_EQ(subory::citaj_riadky(p, subory::KonceRiadkov::Vykaz), vykaz);
        EXPECT_EQ(subory::citaj_prvy_riadok(p), vykaz.value(0));
    }
}
