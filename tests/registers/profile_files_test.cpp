#include "platform/files.h"
#include "platform/runtime.h"
#include "registers/profile_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProfileFiles, MissingFileIsCreatedFromTheTemplateAndReadBack) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(profily::kSuborProfilov);
    EXPECT_TRUE(profily::zaloz_profily(cesta));
    const QStringList riadky = subory::citaj_riadky(cesta);
    ASSERT_EQ(riadky.size(), 10);
    EXPECT_EQ(riadky[0], "1");
    EXPECT_EQ(riadky[1], "1||||||||||||||||||||");
    EXPECT_EQ(riadky[9], "9||||||||||||||||||||");

    // An existing file is kept as it is.
    subory::zapis_riadky(cesta, {"3", "1|Ján Novák||||||||/logo.png "});
    EXPECT_FALSE(profily::zaloz_profily(cesta));
    const auto p = profily::citaj_profily(cesta);
    EXPECT_EQ(p.vybrany, "3");
    EXPECT_EQ(profily::meno_autora(profily::profil(p, 1)), "Ján Novák");
    EXPECT_EQ(profily::logo_autora(profily::profil(p, 1)), "/logo.png");
    EXPECT_EQ(profily::profil(p, 2), "");
    EXPECT_EQ(profily::meno_autora(profily::profil(p, 9)), "");
}

TEST(ProfileFiles, RewriteKeepsTheNineProfilesAndChangesTheSelection) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(profily::kSuborProfilov);
    profily::zaloz_profily(cesta);
    auto p = profily::citaj_profily(cesta);
    profily::zapis_profily(cesta, 7, p.profily);
    const QStringList riadky = subory::citaj_riadky(cesta);
    ASSERT_EQ(riadky.size(), 10);
    EXPECT_EQ(riadky[0], "7");
    EXPECT_EQ(riadky.mid(1), p.profily);
}

TEST(ProfileFiles, MissingFileRaisesFileNotFound) {
    QTemporaryDir dir;
    try {
        profily::citaj_profily(dir.filePath("XML_vyhotovitel.zqv"));
        ADD_FAILURE();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), rt::kChybaSuborNenajdeny);
    }
}

}  // namespace
