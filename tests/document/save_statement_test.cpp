/*
 * Tests saving a statement to its file through uloz_subor and zapis_vykaz_do_suboru, driven by a
 * scripted file dialog, a scripted message sink and a recording progress window. Ulozenie prepares
 * a small changed sample statement in a vykazy subfolder of the test folder. It also holds the two
 * values the save reads and updates: the dialog flag s_dialogom and the path text1. The tests
 * cover when the dialog appears, the overwrite question, failed writes that must leave the old
 * file whole, names that cannot be saved, leftovers beside the file and a process killed
 * mid-write.
 */
#include "document/progress.h"
#include "document/save_statement.h"
#include "document/statement_file.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The progress window as the saving drives it.
class ZaznamPriebehu : public Priebeh {
public:
    void zobraz(const QString& titulok, const QString& nadpis, const QString& cesta, bool ukladanie) override {
        // Records each show and each hide, with the bar's value and maximum at hide time, so a
        // test can tell whether the bar was shown and how full it was.
        zaznam << QStringLiteral("zobraz %1|%2|%3|%4").arg(titulok, nadpis, cesta).arg(ukladanie);
    }
    void skry() override { zaznam << QStringLiteral("skry %1/%2").arg(hodnota()).arg(maximum()); }
    QStringList zaznam;
};

// Returns an empty array when the file cannot be opened.
QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void zapis(const QString& cesta, const QByteArray& b) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A small changed statement of `typ` that was opened from `cesta`.
struct Ulozenie {
    explicit Ulozenie(int16_t typ = 1, const QString& meno = QStringLiteral("plan.ZQ")) {
        // Sizes {5, 3, 4, 2} keep the sample small, and the vykazy folder must exist before any
        // save into it.
        napln_vzorovy_vykaz(t.ctx().vykaz, typ, VelkostVykazu{5, 3, 4, 2});
        Statement& v = t.ctx().vykaz;
        QDir(t.dir.path()).mkdir(QStringLiteral("vykazy"));
        v.vykaz_adresar = cesta(QString());
        v.vykaz_cesta = cesta(meno);
        v.vykaz_subor = meno;
        v.vykaz_zmeneny = true;
        // text1 starts as the statement's own path, as it would for a statement opened from disk.
        text1 = v.vykaz_cesta;
    }
    // A file in the statements' folder.
    QString cesta(const QString& meno) const { return t.dir.path() + QStringLiteral("/vykazy/") + meno; }
    // s_dialogom and text1 are passed so the save can change them. −1 asks for the dialog, and a
    // successful save or a refused overwrite resets it to 0.
    VysledokUlozenia uloz() { return uloz_subor(t.ctx(), priebeh, s_dialogom, text1); }
    size_t dialogov() const { return t.dialogy.poziadavky().size(); }

    TestContext t;
    ZaznamPriebehu priebeh;
    int s_dialogom = 0;
    QString text1;
};

}  // namespace

TEST(Saving, DialogIsShownWhenTheSettingTheButtonOrAPathWithoutFolderAsks) {
    const struct {
        const char* pripad;
        bool sposob;
        bool s_dialogom;
        QString text1;  // empty: the statement's own path
        QString cesta;  // empty: the statement's own path
        bool dialog;
    } pripady[] = {
        {"quick save of an opened statement", false, false, {}, {}, false},
        {"save button", false, true, {}, {}, true},
        {"setting: dialog at every save", true, false, {}, {}, true},
        {"new statement shows its bare name", false, false, "ABC", {}, true},
        {"relative path", false, false, {}, "plan.ZQ", true},
        {"no path at all", false, false, {}, "-", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        Ulozenie u;
        u.t.ctx().nastavenia.nast_ukladanie_sposob = p.sposob;
        // −1 stands for the save button and 0 for a quick save.
        u.s_dialogom = p.s_dialogom ? -1 : 0;
        if (!p.text1.isEmpty()) u.text1 = p.text1;
        // "-" clears the path; any other nonempty text replaces it with a path that has no folder.
        if (p.cesta == "-")
            u.t.ctx().vykaz.vykaz_cesta.clear();
        else if (!p.cesta.isEmpty())
            u.t.ctx().vykaz.vykaz_cesta = p.cesta;
        const Statement pred = u.t.ctx().vykaz;
        const QString text1_pred = u.text1;

        // The scripted dialog answers Cancel.
        const VysledokUlozenia r = u.uloz();
        EXPECT_EQ(u.dialogov(), p.dialog ? 1u : 0u);
        // A cancelled dialog changes nothing: no file, no progress window, no message, and the
        // statement stays changed.
        if (p.dialog) {
            EXPECT_EQ(r, VysledokUlozenia::Zruseny);
            EXPECT_EQ(u.s_dialogom, p.s_dialogom ? -1 : 0);
            EXPECT_EQ(u.text1, text1_pred);
            EXPECT_EQ(u.t.ctx().vykaz.vykaz_cesta, pred.vykaz_cesta);
            EXPECT_TRUE(u.t.ctx().vykaz.vykaz_zmeneny);
            EXPECT_TRUE(u.t.spravy.spravy().empty());
            EXPECT_TRUE(u.priebeh.zaznam.isEmpty());
            EXPECT_FALSE(QFile::exists(u.cesta("plan.ZQ")));
        } else {
            EXPECT_EQ(r, VysledokUlozenia::Ulozeny);
            EXPECT_FALSE(u.t.ctx().vykaz.vykaz_zmeneny);
            EXPECT_TRUE(QFile::exists(u.cesta("plan.ZQ")));
        }
    }
}

TEST(Saving, ButtonSaveTakesTheChosenFileAndTheNextQuickSaveAsksNothing) {
    Ulozenie u;
    u.s_dialogom = -1;
    u.t.dialogy.odpovedz(QVariant(u.cesta("novy")));  // typed without an extension
    ASSERT_EQ(u.uloz(), VysledokUlozenia::Ulozeny);

    ASSERT_EQ(u.dialogov(), 1u);
    const SuborovyDialog& d = u.t.dialogy.poziadavky()[0].subor;
    // The dialog offers the statement's own name and folder and does not ask about overwriting;
    // that question comes from the save itself.
    EXPECT_EQ(d.filter, "Súbor Výkazu výmer (*.ZQ)|*.ZQ|");
    EXPECT_EQ(d.meno, "plan.ZQ");
    EXPECT_EQ(QDir(d.priecinok), QDir(u.cesta(QString())));
    EXPECT_FALSE(d.pytaj_prepisanie);

    const Statement& v = u.t.ctx().vykaz;
    // A name without an extension gets ".zq" in lower case, and folder plus name once again equal
    // the path.
    EXPECT_EQ(v.vykaz_cesta, u.cesta("novy.zq"));
    EXPECT_EQ(v.vykaz_subor, "novy.zq");
    EXPECT_EQ(v.vykaz_adresar + v.vykaz_subor, v.vykaz_cesta);
    EXPECT_EQ(u.text1, v.vykaz_cesta);
    EXPECT_EQ(u.s_dialogom, 0);
    EXPECT_FALSE(v.vykaz_zmeneny);
    EXPECT_TRUE(u.t.spravy.spravy().empty());
    // The bar is shown once for saving and hidden when full, then set back to 0.
    EXPECT_EQ(u.priebeh.zaznam, (QStringList{"zobraz Uloženie súboru|Ukladám súbor :|" + v.vykaz_cesta + "|1",
                                              QStringLiteral("skry %1/%1").arg(u.priebeh.maximum())}));
    EXPECT_EQ(u.priebeh.hodnota(), 0);

    // What was written opens again as the same statement.
    // (The header line is scrambled afresh at every save.)
    const QStringList prvy = subory::citaj_riadky(v.vykaz_cesta).mid(1);
    Statement ulozeny = v;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(v.vykaz_cesta, u.t.ctx()));
    EXPECT_EQ(u.t.ctx().vykaz.kn.pocet(), ulozeny.kn.pocet());
    EXPECT_EQ(u.t.ctx().vykaz.kn[5], ulozeny.kn[5]);

    // The next quick save writes to the same file without asking.
    u.t.ctx().vykaz.vykaz_zmeneny = true;
    ASSERT_EQ(u.uloz(), VysledokUlozenia::Ulozeny);
    EXPECT_EQ(u.dialogov(), 1u);
    // Apart from the header line, the second write is identical to the first.
    EXPECT_EQ(subory::citaj_riadky(u.t.ctx().vykaz.vykaz_cesta).mid(1), prvy);
}

TEST(Saving, OverwriteQuestionOnlyWithTheSettingAndOnlyForAnExistingFile) {
    const QString otazka = QStringLiteral(" Zadaný súbor už existuje. Chcete ho prepísať ? ");
    const struct {
        int16_t prepisanie;
        bool existuje;
        Odpoved odpoved;
        bool pyta;
        bool zapise;
    } pripady[] = {
        {1, true, Odpoved::No, true, false},
        {1, true, Odpoved::Yes, true, true},
        {1, false, Odpoved::No, false, true},
        {0, true, Odpoved::No, false, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.prepisanie << p.existuje << static_cast<int>(p.odpoved));
        Ulozenie u;
        u.t.ctx().nastavenia.nast_ukladanie_prepisanie = p.prepisanie;
        const QString cesta = u.t.ctx().vykaz.vykaz_cesta;
        if (p.existuje) zapis(cesta, "stary obsah\r\n");
        u.t.spravy.odpovedz(p.odpoved);

        const VysledokUlozenia r = u.uloz();
        // Only setting 1 with an existing file asks. Answering No keeps the old content, and the
        // progress window is hidden at 0 without ever being shown.
        if (p.pyta) {
            ASSERT_EQ(u.t.spravy.spravy().size(), 1u);
            EXPECT_EQ(u.t.spravy.spravy()[0], (Sprava{otazka, "Správa", Tlacidla::YesNo, Ikona::Vykricnik}));
        } else {
            EXPECT_TRUE(u.t.spravy.spravy().empty());
        }
        EXPECT_EQ(r, p.zapise ? VysledokUlozenia::Ulozeny : VysledokUlozenia::Neprepisany);
        EXPECT_EQ(u.t.ctx().vykaz.vykaz_zmeneny, !p.zapise);
        if (!p.zapise) {
            EXPECT_EQ(obsah(cesta), "stary obsah\r\n");
            EXPECT_EQ(u.priebeh.zaznam, (QStringList{QStringLiteral("skry 0/%1").arg(u.priebeh.maximum())}));
        }
    }
}

TEST(Saving, NoToTheOverwriteQuestionKeepsTheNewlyChosenName) {
    Ulozenie u;
    u.t.ctx().nastavenia.nast_ukladanie_prepisanie = 1;
    zapis(u.cesta("iny.ZQ"), "iny\r\n");
    u.s_dialogom = -1;
    u.t.dialogy.odpovedz(QVariant(u.cesta("iny.ZQ")));
    u.t.spravy.odpovedz(Odpoved::No);
    EXPECT_EQ(u.uloz(), VysledokUlozenia::Neprepisany);
    // The name chosen in the dialog stays in the statement and in text1 even though nothing was
    // written, and the dialog flag goes back to 0.
    EXPECT_EQ(u.t.ctx().vykaz.vykaz_subor, "iny.ZQ");
    EXPECT_EQ(u.text1, u.cesta("iny.ZQ"));
    EXPECT_EQ(u.s_dialogom, 0);
    EXPECT_TRUE(u.t.ctx().vykaz.vykaz_zmeneny);
    EXPECT_EQ(obsah(u.cesta("iny.ZQ")), "iny\r\n");
}

TEST(Saving, FailedWriteKeepsTheOldFileAndTheChangedFlag) {
    const QString windows = QStringLiteral(
        "Operačný systém hlási nasledujúcu chybu :  ''  Chyba v prístupe k súboru ! '' . \r\n"
        "Súbor používa iný program, alebo je určený iba na čítanie. ");
    // A read-only file, or a disk that reports no space (a device that
    // does so stands in for the temporary file's disk).
    const struct {
        int16_t typ;
        Sprava sprava;
        bool plny_priebeh;  // after the writers of types 2, 4 and 5 the full bar stays a moment
        bool plny_disk;
    } pripady[] = {
        {1, {windows, "Windows ERROR", Tlacidla::OK, Ikona::Kriticka}, false, false},
        {3, {windows, "Windows ERROR", Tlacidla::OK, Ikona::Kriticka}, false, false},
        {2, {"Súbor nemožno uložiť na zvolený disk !", "Správa", Tlacidla::OK, Ikona::Kriticka}, true, false},
        {4, {"Súbor nemožno uložiť na zvolený disk !", "Správa", Tlacidla::OK, Ikona::Kriticka}, true, false},
        {1, {"Nastala chyba č. :  61.", "Správa", Tlacidla::OK, Ikona::Kriticka}, false, true},
        {2, {"V systéme Windows nastala chyba č. :  61.", "Správa", Tlacidla::OK, Ikona::Kriticka}, true, true},
    };
    // The /dev/full descriptor is opened once and shared by all cases; writes through it fail for
    // lack of space.
    const int plny = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(plny, 0);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.typ);
        SCOPED_TRACE(p.plny_disk);
        Ulozenie u(p.typ);
        const QString cesta = u.t.ctx().vykaz.vykaz_cesta;
        zapis(cesta, "stary obsah\r\n");
        std::optional<subory::PresmerovanieZapisu> presmerovanie;
        if (p.plny_disk)
            presmerovanie.emplace(plny);
        else
            ASSERT_TRUE(QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

        EXPECT_EQ(u.uloz(), VysledokUlozenia::Chyba);
        ASSERT_EQ(u.t.spravy.spravy().size(), 1u);
        // Types 1 and 3 report a file access error and types 2 and 4 a disk error. The full disk
        // reports error 61, worded differently for types 1 and 2.
        EXPECT_EQ(u.t.spravy.spravy()[0], p.sprava);
        EXPECT_EQ(obsah(cesta), "stary obsah\r\n");
        EXPECT_TRUE(u.t.ctx().vykaz.vykaz_zmeneny);
        const int m = u.priebeh.maximum();
        if (p.plny_priebeh)
            EXPECT_EQ(u.priebeh.zaznam.last(), QStringLiteral("skry %1/%1").arg(m));
        else
            EXPECT_TRUE(u.priebeh.zaznam.last().startsWith(QStringLiteral("skry ")));
        EXPECT_EQ(u.priebeh.hodnota(), 0);
        // Only plan.ZQ remains, hidden files included, so a failed save leaves no temporary file
        // behind.
        EXPECT_EQ(QDir(u.cesta(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.ZQ"});
    }
    ::close(plny);
}

// A statement with a second name is written in place, keeping a record of
// the write in the program's folder first: a program folder with no room
// refuses the save with a message that names it and says the statement
// was not saved, whichever type's writer saves it.
TEST(Saving, AProgramFolderWithNoRoomRefusesASaveInPlaceAndSaysSo) {
    for (const int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Ulozenie u(typ);
        const QString cesta = u.t.ctx().vykaz.vykaz_cesta;
        zapis(cesta, "stary obsah\r\n");
        // The hard link gives the file a second name, which makes the save write in place.
        ASSERT_EQ(::link(QFile::encodeName(cesta).constData(), QFile::encodeName(u.cesta("druhe.ZQ")).constData()),
                  0);
        subory::SkuskaKrokov skuska(
            [](subory::KrokUlozenia k, const QString&) { return k == subory::KrokUlozenia::ZapisZaznamu ? ENOSPC : 0; });
        EXPECT_EQ(u.uloz(), VysledokUlozenia::Chyba);
        ASSERT_EQ(u.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(u.t.spravy.spravy()[0],
                  (Sprava{QStringLiteral("Súbor ") + cesta + QStringLiteral(" nebol uložený: priečinok programu ") +
                              ProgramFolder::predvoleny_priecinok() +
                              QStringLiteral(" je plný (na jeho disku nie je miesto). Súbor zostal nezmenený."),
                          "Správa", Tlacidla::OK, Ikona::Kriticka}));
        EXPECT_EQ(obsah(cesta), "stary obsah\r\n");
        EXPECT_TRUE(u.t.ctx().vykaz.vykaz_zmeneny);
        // Both names remain, and nothing else is left in the folder.
        EXPECT_EQ(QDir(u.cesta(QString())).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("plan.ZQ")}));
    }
}

// What someone left beside a statement under the name of a save's leftover
// is never written through nor followed: the save writes the statement, the
// other file stays as it was, the statement stays an ordinary file that
// opens, and what was left there stays as it was.
TEST(Saving, WhatWasLeftBesideTheStatementIsNeitherWrittenNorFollowed) {
    enum class Co { OdkazNaSubor, OdkazNikam, Priecinok };
    const struct {
        const char* meno;
        Co co;
    } pripady[] = {
        {"plan.ZQ.tarvix-save", Co::OdkazNaSubor},
        {"plan.ZQ.tarvix-save", Co::OdkazNikam},
        {"plan.ZQ.tarvix-save", Co::Priecinok},
        {"plan.ZQ.tarvix-save.AbC123", Co::OdkazNaSubor},
        {"plan.ZQ.tarvix-save.AbC123", Co::OdkazNikam},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.meno);
        SCOPED_TRACE(static_cast<int>(p.co));
        Ulozenie u;
        const QString cesta = u.t.ctx().vykaz.vykaz_cesta;
        zapis(cesta, "stary obsah\r\n");
        const QString cudzi = u.t.dir.filePath(QStringLiteral("cudzi.txt"));
        zapis(cudzi, "cudzi obsah");
        const QString nikde = u.t.dir.filePath(QStringLiteral("nikde.txt"));
        // The planted entry is a symbolic link to an existing file, a link to nowhere, or a
        // folder, under either leftover name.
        const QString nastrazene = u.cesta(QString::fromLatin1(p.meno));
        if (p.co == Co::Priecinok)
            ASSERT_TRUE(QDir().mkdir(nastrazene));
        else
            ASSERT_TRUE(QFile::link(p.co == Co::OdkazNaSubor ? cudzi : nikde, nastrazene));

        EXPECT_EQ(u.uloz(), VysledokUlozenia::Ulozeny);
        EXPECT_TRUE(u.t.spravy.spravy().empty());
        EXPECT_EQ(obsah(cudzi), "cudzi obsah");
        // The link to nowhere must not be followed, so its target is never created.
        EXPECT_FALSE(QFileInfo::exists(nikde));
        EXPECT_TRUE(QFileInfo(cesta).isFile());
        EXPECT_FALSE(QFileInfo(cesta).isSymLink());
        EXPECT_EQ(p.co == Co::Priecinok, QFileInfo(nastrazene).isDir());
        EXPECT_EQ(p.co != Co::Priecinok, QFileInfo(nastrazene).isSymLink());
        // The folder holds only the statement and the planted entry, so the save left nothing of
        // its own.
        EXPECT_EQ(QDir(u.cesta(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("plan.ZQ"), QString::fromLatin1(p.meno)}));
        TestContext druhy;
        Priebeh ticho;
        // A second context opens the saved file and finds the same number of KN rows.
        EXPECT_EQ(otvor_vykaz(cesta, druhy.ctx(), ticho), VysledokOtvorenia::Nacitany);
        EXPECT_EQ(druhy.ctx().vykaz.kn.pocet(), u.t.ctx().vykaz.kn.pocet());
    }
}

TEST(Saving, RefusedNameIsReportedAndTheNextSaveAsksAgain) {
    // Names that cannot be the statement's file, as chosen or once the
    // default extension is added.
    const struct {
        const char* pripad;
        QString meno;
    } pripady[] = {
        {"a folder", QStringLiteral("priecinok")},
        {"a folder under the name with the extension", QStringLiteral("adr")},
        {"too long with the extension", QString(253, u'a')},
    };
    // The long case is 253 characters, which becomes 256 once ".zq" is added.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        Ulozenie u;
        QDir(u.cesta(QString())).mkdir(QStringLiteral("priecinok"));
        // adr.zq is a folder, so the name "adr" points at a folder once ".zq" is added.
        QDir(u.cesta(QString())).mkdir(QStringLiteral("adr.zq"));
        const Statement pred = u.t.ctx().vykaz;
        const QString text1_pred = u.text1;
        u.s_dialogom = -1;
        u.t.dialogy.odpovedz(QVariant(u.cesta(p.meno)));
        EXPECT_EQ(u.uloz(), VysledokUlozenia::Chyba);
        ASSERT_EQ(u.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(u.t.spravy.spravy()[0],
                  (Sprava{"Operačný systém hlási nasledujúcu chybu :  ''  Chybný názov súboru ! '' .", "Windows",
                          Tlacidla::OK, Ikona::Kriticka}));
        // The dialog flag stays −1, so the next save opens the dialog again.
        EXPECT_EQ(u.s_dialogom, -1);
        EXPECT_EQ(u.t.ctx().vykaz.vykaz_cesta, pred.vykaz_cesta);
        EXPECT_EQ(u.t.ctx().vykaz.vykaz_subor, pred.vykaz_subor);
        EXPECT_EQ(u.text1, text1_pred);
        EXPECT_TRUE(u.t.ctx().vykaz.vykaz_zmeneny);

        u.t.dialogy.odpovedz(QVariant(u.cesta("dobry.ZQ")));
        EXPECT_EQ(u.uloz(), VysledokUlozenia::Ulozeny);
        // There are two dialogs in all: one for the refused name and one for the good name.
        EXPECT_EQ(u.dialogov(), 2u);
    }
}

TEST(Saving, ProgressBarCoversEveryRecordOfTheLargestStatement) {
    Ulozenie u(4);
    napln_vzorovy_vykaz(u.t.ctx().vykaz, 4);
    ASSERT_EQ(u.t.ctx().vykaz.kn.pocet(), 11000);
    ASSERT_EQ(u.uloz(), VysledokUlozenia::Ulozeny);
    // 11000 KN rows give a bar maximum of 15784.
    EXPECT_EQ(u.priebeh.maximum(), 15784);
}

TEST(Saving, KillingTheProgramWhileItWritesLeavesTheOldFileWhole) {
    // A child process saves a large statement and is killed halfway through
    // the records; the file on disk must still be the old one, whole.
    TestContext t;
    const QString cesta = t.cesta("plan.ZQ");
    zapis(cesta, "stary obsah\r\n");
    class Zabijak : public Priebeh {
    public:
        void pridaj(int n) override {
            Priebeh::pridaj(n);
            // SIGKILL cannot be caught, so the child stops at once, partway through the records.
            if (hodnota() >= 8000) ::raise(SIGKILL);
        }
    };
    // fork gives the child its own copy of the context; only the child fills and writes the
    // statement.
    const pid_t dieta = ::fork();
    ASSERT_GE(dieta, 0);
    if (dieta == 0) {
        napln_vzorovy_vykaz(t.ctx().vykaz, 4);
        Zabijak z;
        zapis_vykaz_do_suboru(t.ctx(), cesta, &z);
        ::_exit(0);  // not reached: the writer passes the 8000th record
    }
    int stav = 0;
    ASSERT_EQ(::waitpid(dieta, &stav, 0), dieta);
    // The child must have died from the signal rather than reaching _exit.
    ASSERT_TRUE(WIFSIGNALED(stav));
    EXPECT_EQ(WTERMSIG(stav), SIGKILL);
    // The killed writer left the old content whole.
    EXPECT_EQ(obsah(cesta), "stary obsah\r\n");
}
