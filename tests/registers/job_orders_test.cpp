/*
 * Tests the order-book helpers in zakazky: normalising the folder location, filling a Grid from
 * '|'-separated lines sorted by a year.number key, and finding, creating and loading the book
 * file. Row 0 of the Grid is the header, so n kept lines give n + 1 rows. The file is found
 * whatever the letter case of its name.
 */
#include "registers/job_orders.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zakazky;

TEST(ZakazkovaKniha, Location) {
    struct Pripad {
        const char* vstup;
        const char* vystup;
    };
    // The location is trimmed and gets one trailing slash. A blank location or a bare "/" gives an
    // empty string.
    const Pripad pripady[] = {
        {"/home/geodet/Zakazky", "/home/geodet/Zakazky/"},
        {" /home/geodet/Zakazky/ ", "/home/geodet/Zakazky/"},
        {"", ""},
        {"  ", ""},
        {"/", ""},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(uprav_umiestnenie(p.vstup), p.vystup) << p.vstup;
}

TEST(ZakazkovaKniha, TableRowsSortedByTheirKeys) {
    Grid g;
    // The key is the year, a dot and the number padded to four digits. The empty line is dropped,
    // which is why five lines give four data rows.
    napln_tabulku(g, {"12|2011|Nitra|GP", "7|2010|Žiar|VN", "", "abc|2010", "7|2009|a|b|c|d|e|f|g|h|i|j|k|l|m|navyse"});
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(1, 0), "2009.0007");
    EXPECT_EQ(g.TextMatrix(2, 0), "2010.0000");  // a number field without a number
    EXPECT_EQ(g.TextMatrix(3, 0), "2010.0007");
    EXPECT_EQ(g.TextMatrix(4, 0), "2011.0012");
    EXPECT_EQ(g.TextMatrix(3, 1), "Žiar");
    EXPECT_EQ(g.TextMatrix(3, 2), "VN");
    EXPECT_EQ(g.TextMatrix(3, 13), "");  // missing fields are empty
    EXPECT_EQ(g.TextMatrix(1, 13), "m");  // field 14; a 16th field is not shown
    // Numbers longer than four digits are kept whole.
    EXPECT_EQ(kluc_zakazky({"12345", "2012"}), "2012.12345");

    // An empty list leaves only the header row.
    napln_tabulku(g, {});
    EXPECT_EQ(g.Rows(), 1);
}

TEST(ZakazkovaKniha, FoundWhateverTheLetterCaseAndCreatedEmpty) {
    QTemporaryDir d;
    const QString u = uprav_umiestnenie(d.path());
    EXPECT_FALSE(kniha_existuje(u));
    EXPECT_FALSE(kniha_existuje(QString()));
    // Looking into a folder that does not exist does not create it.
    EXPECT_FALSE(kniha_existuje(u + "chyba/"));
    EXPECT_FALSE(QFileInfo(d.filePath("chyba")).exists());
    zaloz_knihu(u);
    EXPECT_TRUE(kniha_existuje(u));
    EXPECT_EQ(QFileInfo(cesta_knihy(u)).size(), 0);
    Grid g;
    nacitaj_knihu(g, cesta_knihy(u));
    EXPECT_EQ(g.Rows(), 1);

    QFile::remove(cesta_knihy(u));
    // The file is written under a name in different letter case, yet kniha_existuje and
    // nacitaj_knihu still find it.
    subory::zapis_riadky(d.filePath("Zakazkova_kniha.geo"), {"3|2012|Košice"});
    EXPECT_TRUE(kniha_existuje(u));
    nacitaj_knihu(g, cesta_knihy(u));
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), "2012.0003");
    EXPECT_EQ(g.TextMatrix(1, 1), "Košice");
}
