/*
 * Checks how Settings loads from a SettingsStore and writes back to it, and how the quick-save key
 * test reads Settings. An empty store yields a default for each field checked. Stored texts are
 * converted to each field's type, and an out-of-range print ending falls back to 2. Text that
 * cannot be converted raises rt::RuntimeError. nastav updates both the store and the matching
 * variable, so a later nacitaj sees the change.
 */
#include "platform/runtime.h"
#include "platform/settings_store.h"
#include "program/quick_save.h"
#include "program/settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Settings, EmptyStoreGivesEveryDefault) {
    QTemporaryDir d;
    SettingsStore store(d.filePath(QStringLiteral("s.ini")));
    Settings s;
    s.nacitaj(store);
    // Without a stored working directory, the home directory is used with a slash appended.
    EXPECT_EQ(s.nast_pracadresar, QDir::homePath() + QStringLiteral("/"));
    EXPECT_EQ(s.nast_bez_vymery_text, QStringLiteral("b.v."));
    EXPECT_EQ(s.nast_tlac_pismo, 4);
    EXPECT_EQ(s.nast_farba_tabulka, 65535);
    EXPECT_EQ(s.nast_farba_podklad, 65535);
    EXPECT_EQ(s.nast_vp_farba, 16711680);
    EXPECT_EQ(s.nast_vp_autor, QStringLiteral("Neznámy geodet"));
    EXPECT_EQ(s.nast_tlac_ukoncenie, 2);
    EXPECT_TRUE(s.nast_tlac_napisy);
    EXPECT_TRUE(s.nast_tlac_poznamky);
    EXPECT_FALSE(s.nast_povodne_tlacivo);
    EXPECT_TRUE(s.nast_bez_uradneho_overenia);
    EXPECT_FALSE(s.nast_ukladanie_sposob);
    EXPECT_FALSE(s.nast_ukladanie_klavesa);
    // The code lists valid from 1.12.2009: the ones the program ships filled.
    EXPECT_TRUE(s.nast_kodydp_kody);
    EXPECT_EQ(s.nast_posun_e, 12);
    EXPECT_EQ(s.nast_zostavenie_kodydp, 1);
    EXPECT_EQ(s.nast_tlac_cisla_tlaciva, 1);
    EXPECT_EQ(s.nast_datum_pridelenia, 1);
    EXPECT_EQ(s.nast_ku_vypis, 1);
    EXPECT_EQ(s.nast_vp_polozka, 2);
    EXPECT_EQ(s.nast_tabulka_zpmz_6, 1);
    EXPECT_EQ(s.nast_logo, QString());
    EXPECT_EQ(s.nast_sifrovanie, 0);
    // citaj_text supplies its own default for a key it knows, here "65535". It returns an empty
    // text for a key without a default.
    EXPECT_EQ(Settings::citaj_text(store, QStringLiteral("Farba_old"), QStringLiteral("Tabulka")), QStringLiteral("65535"));
    EXPECT_EQ(Settings::citaj_text(store, QStringLiteral("Tabulka_GP"), QStringLiteral("ZD_text")), QString());
}

TEST(Settings, StoredValuesReadBackWithTheirTypes) {
    QTemporaryDir d;
    SettingsStore store(d.filePath(QStringLiteral("s.ini")));
    // Section names are matched exactly, accents included. The unaccented "Ukladanie udajov" is
    // the section that feeds nast_ukladanie_sposob.
    struct { const char* sekcia; const char* kluc; const char* text; } ulozene[] = {
        {"Ukladanie udajov", "Sposob", "-1"}, {"Tlač", "Napisy", "False"}, {"Tlač", "ZQ", "3"},
        {"Farba_new", "Tabulka", "16711680"}, {"Zostavenie", "Text", "bez výmery"}, {"PosunE", "Posun", "-12"},
    };
    for (const auto& u : ulozene) store.zapis(QString::fromUtf8(u.sekcia), QString::fromUtf8(u.kluc), QString::fromUtf8(u.text));
    Settings s;
    s.nacitaj(store);
    // The text "-1" reads as true for a flag, and "False" reads as false.
    EXPECT_TRUE(s.nast_ukladanie_sposob);
    EXPECT_FALSE(s.nast_tlac_napisy);
    EXPECT_EQ(s.nast_tlac_ukoncenie, 3);
    EXPECT_EQ(s.nast_farba_tabulka, 16711680);
    EXPECT_EQ(s.nast_bez_vymery_text, QStringLiteral("bez výmery"));
    EXPECT_EQ(s.nast_posun_e, -12);
}

TEST(Settings, PrintEndingOutOfRangeIsTwo) {
    // The values 0 and 4 lie on either side of the accepted 3. Neither the overflowing 99999 nor
    // the non-numeric "x" throws for this key, unlike the conversion failure tested next.
    for (const char* t : {"0", "4", "99999", "-1", "x"}) {
        QTemporaryDir d;
        SettingsStore store(d.filePath(QStringLiteral("s.ini")));
        store.zapis(QStringLiteral("Tlač"), QStringLiteral("ZQ"), QString::fromUtf8(t));
        Settings s;
        s.nacitaj(store);
        EXPECT_EQ(s.nast_tlac_ukoncenie, 2) << t;
    }
}

TEST(Settings, UnconvertibleTextIsAStartUpFailure) {
    QTemporaryDir d;
    SettingsStore store(d.filePath(QStringLiteral("s.ini")));
    // "áno" cannot become the number this key needs, so loading throws.
    store.zapis(QStringLiteral("Zostavenie"), QStringLiteral("Bez_Vymery"), QStringLiteral("áno"));
    Settings s;
    EXPECT_THROW(s.nacitaj(store), rt::RuntimeError);
    // The same Settings object is reloaded after the throw. The numeric text 70000 still fails,
    // and the error carries number 6.
    store.zapis(QStringLiteral("Zostavenie"), QStringLiteral("Bez_Vymery"), QStringLiteral("70000"));
    try {
        s.nacitaj(store);
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), 6);
    }
}

TEST(Settings, WritingSetsStoreAndVariableAndTheTwoSavingSectionsDiffer) {
    QTemporaryDir d;
    SettingsStore store(d.filePath(QStringLiteral("s.ini")));
    Settings s;
    s.nacitaj(store);
    // Only the accented section "Ukladanie údajov" drives nast_ukladanie_povolenie. Writing
    // Povolenie under the unaccented section leaves the field at 0.
    s.nastav(store, QStringLiteral("Ukladanie udajov"), QStringLiteral("Povolenie"), QStringLiteral("1"));
    EXPECT_EQ(s.nast_ukladanie_povolenie, 0);
    s.nastav(store, QStringLiteral("Ukladanie údajov"), QStringLiteral("Povolenie"), QStringLiteral("1"));
    EXPECT_EQ(s.nast_ukladanie_povolenie, 1);
    EXPECT_EQ(store.citaj(QStringLiteral("Ukladanie údajov"), QStringLiteral("Povolenie")), QStringLiteral("1"));
    s.nastav(store, QStringLiteral("KodyDP"), QStringLiteral("Kody"), QStringLiteral("False"));
    EXPECT_FALSE(s.nast_kodydp_kody);
    // A fresh object reading the same store shows that nastav wrote the store, not only the
    // variables.
    Settings znova;
    znova.nacitaj(store);
    EXPECT_EQ(znova.nast_ukladanie_povolenie, 1);
    EXPECT_FALSE(znova.nast_kodydp_kody);
}

// Quick save needs nast_ukladanie_povolenie to be non-zero. nast_ukladanie_klavesa then chooses
// between Ctrl+S, which fails when any extra modifier is held, and F2.
TEST(QuickSave, KeysFollowTheSettings) {
    Settings s;
    s.nast_ukladanie_povolenie = 1;
    s.nast_ukladanie_klavesa = true;
    EXPECT_TRUE(je_klavesa_rychleho_ulozenia(s, Qt::Key_S, Qt::ControlModifier));
    EXPECT_FALSE(je_klavesa_rychleho_ulozenia(s, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(je_klavesa_rychleho_ulozenia(s, Qt::Key_F2, Qt::NoModifier));
    s.nast_ukladanie_klavesa = false;
    EXPECT_TRUE(je_klavesa_rychleho_ulozenia(s, Qt::Key_F2, Qt::NoModifier));
    EXPECT_TRUE(je_klavesa_rychleho_ulozenia(s, Qt::Key_F2, Qt::ShiftModifier));
    // F2 saves whatever modifiers are held.
    EXPECT_TRUE(je_klavesa_rychleho_ulozenia(s, Qt::Key_F2, Qt::ControlModifier));
    EXPECT_TRUE(je_klavesa_rychleho_ulozenia(s, Qt::Key_F2, Qt::AltModifier | Qt::ShiftModifier));
    // While F2 is the chosen key, Ctrl+S no longer saves.
    EXPECT_FALSE(je_klavesa_rychleho_ulozenia(s, Qt::Key_S, Qt::ControlModifier));
    s.nast_ukladanie_povolenie = 0;
    // Clearing the permission disables even the chosen F2 key.
    EXPECT_FALSE(je_klavesa_rychleho_ulozenia(s, Qt::Key_F2, Qt::NoModifier));
}
