#include "document/statement_file.h"

#include "program/app_context.h"
#include "document/gp_items.h"
#include "document/routines.h"
#include "document/statement_lines.h"
#include "platform/cp1250.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace {

const QString kTitulokNacitania = QStringLiteral("Načítanie súboru");

// Version times ten as a decimal number with the system's separator (4,6).
QString verzia_text(int verzia) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(verzia / 10.0, 'g', 6);
}


// The lines after the header into the line buffer: lines 2 up to and
// including "#END-Strany" descrambled straight from the file's bytes when
// `sifrovany`, the others decoded.
void citaj_zvysok(subory::CitacRiadkov& citac, QStringList& riadky, bool sifrovany) {
    static const QString koniec = QStringLiteral("#END-Strany");
    const char* z = nullptr;
    qsizetype n = 0;
    while (citac.dalsi(z, n)) {
        if (sifrovany) {
            riadky.append(odsifruj_riadok(z, n));
            if (riadky.back() == koniec) sifrovany = false;
        } else {
            riadky.append(cp1250::dekoduj(z, n));
        }
    }
}

QString cas_textom(const QDateTime& cas, bool presne = false) {
    return cas.toString(presne ? QStringLiteral("dd.MM.yyyy HH:mm:ss,zzz") : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}


// What No to a question about a copy keeps, and until when: a copy whose
// record surely ties it to the file goes with the next complete save of
// its file; any other stays until it is put back (or removed by the user).
QString nie_ponecha(const subory::UplnaKopia& kopia) {
    return QStringLiteral("\r\n(Nie: súbor sa načíta, ako je, a kópia zostane uložená v súbore ") + kopia.cesta +
           (kopia.stav == subory::StavKopie::Nezname || !kopia.odstrani_ulozenie
                ? QStringLiteral(" ; program ju sám neodstráni.)")
                : QStringLiteral(" , kým sa súbor znova celý neuloží.)"));
}

// The question about a copy, by what became of the file; No first for a
// file whose content changed after the copy, or that cannot be judged.
Odpoved opytaj_sa(AppContext& ctx, const QString& cesta, const subory::UplnaKopia& kopia) {
    if (kopia.stav == subory::StavKopie::Prerusene)
        return ctx.spravy().msgbox(QStringLiteral("Posledné uloženie súboru ") + cesta +
                                       QStringLiteral(" bolo prerušené. Jeho úplná kópia zostala uložená v súbore ") +
                                       kopia.cesta + QStringLiteral(" . Obnoviť súbor z tejto kópie ?") +
                                       nie_ponecha(kopia),
                                   Tlacidla::YesNo, Ikona::Otaznik, kTitulokSprava);
    // Two times that read alike are told apart by their milliseconds.
    const bool presne = cas_textom(kopia.vytvorena) == cas_textom(kopia.subor_zmeneny);
    const QString ako =
        kopia.stav == subory::StavKopie::ZmeneneNeskor
            ? QStringLiteral("Obsah súboru bol potom zmenený (súbor bol naposledy zapísaný ") +
                  cas_textom(kopia.subor_zmeneny, presne) + QStringLiteral("), súbor môže byť novší ako kópia.")
            : QStringLiteral("Či bol súbor potom zmenený, sa nedá zistiť (súbor bol naposledy zapísaný ") +
                  cas_textom(kopia.subor_zmeneny, presne) + QStringLiteral(").");
    return ctx.spravy().msgbox(QStringLiteral("Uloženie súboru ") + cesta +
                                   QStringLiteral(" bolo prerušené a jeho úplná kópia z ") +
                                   cas_textom(kopia.vytvorena, presne) + QStringLiteral(" zostala v súbore ") +
                                   kopia.cesta + QStringLiteral(" . ") + ako +
                                   QStringLiteral(" Nahradiť súbor touto kópiou ?") + nie_ponecha(kopia),
                               Tlacidla::YesNo, Ikona::Vykricnik, kTitulokSprava, 1);
}

// A save written in place (a file with a second name, another user's, or in
// a closed folder) that was broken off left a complete copy of what it
// saved, found whatever name the file is opened by: the user may put it
// back before the file is read. The question is by what became of the file
// (Yes first only for a file proven to be exactly what the broken-off write
// left; No first for one whose content changed after, or that cannot be
// judged); No reads the file as it stands and always keeps the copy (see
// nie_ponecha), whose path goes to `ponechana`. A copy the file holds
// already goes without a word. Yes puts the copy back after the file is
// judged again under its lock; a file changed meanwhile is asked about
// again. False when nothing may be read: the copy could not be put back,
// or a save holds the file (both said; the copy stays).
bool ponukni_kopiu(AppContext& ctx, const QString& cesta, QString& ponechana) {
    // Each round is a question answered (or a copy the file holds removed).
    QString zahodena;
    for (int kolo = 0; kolo < 100; ++kolo) {
        std::optional<subory::UplnaKopia> kopia;
        try {
            kopia = subory::najdi_uplnu_kopiu(cesta);
        } catch (const subory::SuborSaUklada&) {
            hlas_ukladanie(ctx, cesta);
            return false;
        }
        if (!kopia) return true;
        if (kopia->stav == subory::StavKopie::Dokoncene) {
            // One that could not be removed is tried again at the next opening.
            if (kopia->cesta == zahodena) return true;
            zahodena = kopia->cesta;
            subory::zahod_kopiu(kopia->cesta);
            continue;
        }
        if (opytaj_sa(ctx, cesta, *kopia) != Odpoved::Yes) {
            ponechana = kopia->cesta;
            return true;
        }
        subory::VysledokObnovy v = subory::VysledokObnovy::Zmeneny;
        try {
            v = subory::obnov_z_kopie(cesta, kopia->cesta, kopia->stav);
        } catch (const rt::RuntimeError& e) {
            ctx.spravy().msgbox(QStringLiteral("Súbor ") + cesta + QStringLiteral(" sa nepodarilo obnoviť z kópie ") +
                                    kopia->cesta + QStringLiteral(" (chyba č. ") + QString::number(e.cislo()) +
                                    QStringLiteral(": ") + subory::dovod_chyby(e.cislo()) +
                                    QStringLiteral("). Kópia zostala uložená; súbor nebol načítaný."),
                                Ikona::Kriticka, kTitulokNacitania);
            return false;
        }
        if (v == subory::VysledokObnovy::Zmeneny) continue;
        if (v == subory::VysledokObnovy::KopiaZostala)
            ctx.spravy().msgbox(QStringLiteral("Súbor ") + cesta + QStringLiteral(" bol obnovený z kópie ") +
                                    kopia->cesta +
                                    QStringLiteral(" . Kópiu sa však nepodarilo odstrániť, zostala uložená v "
                                                   "súbore ") +
                                    kopia->cesta + QStringLiteral(" ."),
                                Ikona::Vykricnik, kTitulokNacitania);
        // A copy whose record may be another file's (one on a disk cloned
        // from this one, or made alike) stays for that file.
        if (v == subory::VysledokObnovy::KopiaPonechana)
            ctx.spravy().msgbox(QStringLiteral("Súbor ") + cesta + QStringLiteral(" bol obnovený z kópie ") +
                                    kopia->cesta +
                                    QStringLiteral(" . Kópia zostala uložená: nedá sa isto zistiť, či patrí len "
                                                   "tomuto súboru (môže patriť aj súboru na disku, z ktorého bol "
                                                   "tento disk skopírovaný); program ju sám neodstráni."),
                                Ikona::Informacia, kTitulokNacitania);
        return true;
    }
    return true;
}

void bez_suboru(Statement& v) {
    v.vykaz_cesta.clear();
    v.vykaz_subor.clear();
    v.vykaz_adresar.clear();
}

// A file that could not be read after the user kept its copy: one box
// says both, and where the copy waits.
QString s_kopiou(const QString& text, const QString& kopia) {
    if (kopia.isEmpty()) return text;
    return text + QStringLiteral("\r\nÚplná kópia súboru zostala uložená v súbore ") + kopia +
           QStringLiteral(" ; pri najbližšom otvorení súboru bude znova ponúknutá.");
}

}  // namespace

void hlas_ukladanie(AppContext& ctx, const QString& cesta) {
    ctx.spravy().msgbox(QStringLiteral("Súbor ") + cesta +
                            QStringLiteral(" práve ukladá iný program. Súbor nebol načítaný; otvorte ho znova, keď "
                                           "sa uloženie skončí."),
                        Ikona::Kriticka, kTitulokNacitania);
}

bool je_znacka_suboru(const QString& text) {
    if (!text.startsWith(u'#')) return false;
    if (text.startsWith(zq::kVpStart) || text.startsWith(zq::kVpCiel)) return true;
    static const QString* const znacky[] = {
        &zq::kPoznamky, &zq::kPStav,        &zq::kDiely,         &zq::kParametre,   &zq::kKoniec,
        &zq::kGp,       &zq::kGpKoniec,     &zq::kZpmz,          &zq::kZpmzKoniec,  &zq::kStrany,
        &zq::kStranyKoniec, &zq::kKody1,    &zq::kKody1Koniec,   &zq::kKody2,       &zq::kKody2Koniec,
        &zq::kRstavby,  &zq::kRstavbyKoniec, &zq::kStavby,       &zq::kStavbyKoniec,
    };
    for (const QString* z : znacky)
        if (text == *z) return true;
    return false;
}

QString text_do_vykazu(QString text, bool zaciatok_riadku) {
    text.replace(u'|', QChar(0xA6));
    if (zaciatok_riadku && (je_znacka_suboru(text) || je_znacka_suboru(text + u'|'))) text.prepend(u' ');
    return text;
}

QString hlavicka_vykazu(const AppContext& ctx) {
    const Statement& v = ctx.vykaz;
    QString h = QString::number(v.vykaz_typ) + u';' + QString::number(v.vykaz_verzia_zapisu) + u';' +
                QString::number(v.vykaz_sifrovany);
    for (int i = 3; i <= 7; ++i) h += u';' + v.vykaz_hlavicka[static_cast<size_t>(i)];
    h += QStringLiteral(";;;;;;;;;;");
    return h;
}

bool nacitaj_hlavicku(AppContext& ctx) {
    Statement& v = ctx.vykaz;
    const QString prvy = zq::riadok(v, 1);
    if (prvy.startsWith(u'#')) {
        v.vykaz_verzia_suboru = zq::cislo_na_zaciatku(rt::Mid(prvy, 20, 3));
        v.vykaz_typ = zq::cislo_na_zaciatku(rt::Mid(prvy, 5, 1));
        v.vykaz_sifrovany = 0;
        // An old header carries no values: they read as empty fields do, so
        // the values of a statement opened before are not saved with this one.
        for (int i = 3; i <= 7; ++i) v.vykaz_hlavicka[static_cast<size_t>(i)] = QStringLiteral("0");
        return true;
    }
    const QStringList p = odsifruj_riadok(prvy).split(u';');
    if (prvy.isEmpty() || p.size() < 18) return false;
    v.vykaz_typ = rt::CInt(p[0]);
    v.vykaz_sifrovany = rt::CInt(p[2]);
    v.vykaz_verzia_suboru = rt::CInt(p[1]);
    for (int i = 3; i <= 7; ++i) {
        // A value beyond the range of numbers overflows, as a number field
        // does, rather than being kept as a text that reads back as 0.
        const double x = rt::Val(p[i]);
        if (!std::isfinite(x)) throw rt::RuntimeError(rt::kChybaPretecenie);
        v.vykaz_hlavicka[static_cast<size_t>(i)] = rt::CStr(x);
    }
    return true;
}

void odsifruj_riadky(AppContext& ctx) {
    QStringList& r = ctx.vykaz.vykaz_riadky;
    for (qsizetype i = 1; i < r.size(); ++i) {
        r[i] = odsifruj_riadok(r[i]);
        if (r[i] == zq::kStranyKoniec) break;
    }
}

bool citaj_sekcie(AppContext& ctx, Priebeh& priebeh, bool& neznamy) {
    Statement& v = ctx.vykaz;
    bool cele = true;
    neznamy = false;
    switch (v.vykaz_typ) {
        case 1: cele = nacitaj_typ1(ctx, priebeh); break;
        case 2:
        case 5: cele = nacitaj_typ2(ctx, priebeh); break;
        case 3:
        case 6:
        case 7: cele = nacitaj_typ3(ctx, priebeh); break;
        case 4: cele = nacitaj_typ4(ctx, priebeh); break;
        default:
            neznamy = true;
            return false;
    }
    cele = nacitaj_tabulku_GP(ctx, priebeh) && cele;
    cele = nacitaj_strany(ctx) && cele;
    cele = Nacitaj_VP(ctx) && cele;
    cele = Nacitaj_kody1(ctx) && cele;
    cele = Nacitaj_kody2(ctx) && cele;
    if (v.vykaz_typ <= 5) {
        cele = Nacitaj_Rstavby(ctx) && cele;
        cele = Nacitaj_Stavby(ctx) && cele;
    }
    return cele;
}

VysledokOtvorenia otvor_vykaz(const QString& cesta, AppContext& ctx, Priebeh& priebeh) {
    Statement& v = ctx.vykaz;
    v.vymaz_vykaz();
    VysledokOtvorenia vysledok = VysledokOtvorenia::Nacitany;
    QString ponechana;
    if (!ponukni_kopiu(ctx, cesta, ponechana)) {
        bez_suboru(v);
        return VysledokOtvorenia::Chyba;
    }
    try {
        {
            // The header comes first: it tells whether the lines after it are
            // scrambled, so each line is decoded once as it is read.
            subory::CitacRiadkov citac(cesta, subory::KonceRiadkov::Vykaz);
            v.vykaz_riadky.clear();
            const char* z = nullptr;
            qsizetype n = 0;
            if (citac.dalsi(z, n)) v.vykaz_riadky.append(cp1250::dekoduj(z, n));
            const bool hlavicka = nacitaj_hlavicku(ctx);
            citaj_zvysok(citac, v.vykaz_riadky, hlavicka && v.vykaz_sifrovany == 1);
            v.vykaz_maly_subor = v.vykaz_pocet_riadkov() < 100;
            priebeh.nastav_maximum(v.vykaz_pocet_riadkov() + 2);
            priebeh.nastav_hodnotu(0);

            if (!hlavicka) {
                v.vykaz_riadky.clear();
                bez_suboru(v);
                ctx.spravy().msgbox(s_kopiou(QStringLiteral("Neznámy typ súboru !"), ponechana), Ikona::Kriticka,
                                    kTitulokProgramu);
                return VysledokOtvorenia::NeznamySubor;
            }
        }

        if (v.vykaz_verzia_suboru > v.vykaz_verzia_programu) {
            v.vykaz_riadky.clear();
            bez_suboru(v);
            ctx.spravy().msgbox(
                QStringLiteral("Pre prácu s týmto súborom je potrebná totožná alebo novšia verzia programu než "
                               "s akou bol tento súbor vytvorený.") +
                    QStringLiteral("\r\nVerzia súboru : ") + verzia_text(v.vykaz_verzia_suboru) +
                    QStringLiteral("\r\nVerzia programu : ") + verzia_text(v.vykaz_verzia_programu),
                Ikona::Kriticka, QStringLiteral("Správa-načítanie súboru"));
            return VysledokOtvorenia::NovsiaVerzia;
        }

        bool neznamy = false;
        if (!citaj_sekcie(ctx, priebeh, neznamy) || !uplny_koniec(ctx)) vysledok = VysledokOtvorenia::NacitanyCiastocne;
        if (neznamy) {
            vysledok = VysledokOtvorenia::NeznamyTyp;
            ctx.spravy().msgbox(QStringLiteral("Súbor nebol načítaný - neznámy typ súboru."), Ikona::Kriticka,
                                kTitulokSprava);
        }
        rozbor_poznamok(ctx);
    } catch (const subory::SuborSaUklada&) {
        v.vykaz_riadky.clear();
        bez_suboru(v);
        hlas_ukladanie(ctx, cesta);
        return VysledokOtvorenia::Chyba;
    } catch (const rt::RuntimeError& e) {
        v.vykaz_riadky.clear();
        bez_suboru(v);
        if (!ponechana.isEmpty())
            ctx.spravy().msgbox(s_kopiou(QStringLiteral("Súbor ") + cesta +
                                             QStringLiteral(" sa nepodarilo načítať (nastala chyba č. ") +
                                             QString::number(e.cislo()) + QStringLiteral(")."),
                                         ponechana),
                                Ikona::Kriticka, kTitulokNacitania);
        else if (e.cislo() == rt::kChybaSuborNenajdeny)
            ctx.spravy().msgbox(QStringLiteral("Zadaný súbor nebol nájdený !!!"), Ikona::Kriticka, kTitulokNacitania);
        else
            ctx.spravy().msgbox(QStringLiteral("Nastala chyba č. : ") + QString::number(e.cislo()) + u'.',
                                Ikona::Kriticka, kTitulokNacitania);
        return VysledokOtvorenia::Chyba;
    }

    // The buffer's entries are emptied; its count stays.
    v.vykaz_riadky.fill(QString());
    if (vysledok == VysledokOtvorenia::Nacitany) {
        v.nastav_subor(cesta);
    } else {
        bez_suboru(v);
    }
    if (je_nacitany(vysledok)) {
        // The arrows and the scale caption of this statement, not of the one
        // before, for whatever is printed before the tables are opened.
        rozbal_zaznamy(v);
        v.vykaz_zmeneny = false;
    }
    return vysledok;
}

bool nacitaj_vykaz_zo_suboru(const QString& cesta, AppContext& ctx, Priebeh* priebeh) {
    Priebeh ticho;
    return otvor_vykaz(cesta, ctx, priebeh ? *priebeh : ticho) == VysledokOtvorenia::Nacitany;
}

VysledokOtvorenia nacitaj_subor(AppContext& ctx, Priebeh& priebeh, QString* zvolena) {
    SuborovyDialog d;
    d.priecinok = ctx.nastavenia.nast_pracadresar;
    d.filter = QStringLiteral("Súbor Výkazu výmer (*.ZQ)|*.ZQ|");
    const QString cesta = ctx.dialogy().otvor_subor(d);
    if (zvolena) *zvolena = cesta;
    if (cesta.isEmpty()) return VysledokOtvorenia::Zruseny;

    priebeh.zobraz(kTitulokNacitania, QStringLiteral("Načítavam súbor :"), cesta, false);
    const VysledokOtvorenia v = otvor_vykaz(cesta, ctx, priebeh);
    if (je_nacitany(v) || v == VysledokOtvorenia::NeznamyTyp) {
        priebeh.nastav_hodnotu(priebeh.maximum());
        ctx.pauza(800);
        priebeh.skry();
        priebeh.nastav_hodnotu(0);
    }
    return v;
}

// ---- Writing -------------------------------------------------------------

namespace {

// Report of a failed write of types 1 and 3, as the saving reports it.
void chyba_zapisu(AppContext& ctx, int cislo) {
    if (cislo == rt::kChybaCestaSubor)
        ctx.spravy().msgbox(QStringLiteral("Operačný systém hlási nasledujúcu chybu :  ''  Chyba v prístupe k súboru "
                                           "! '' . \r\nSúbor používa iný program, alebo je určený iba na čítanie. "),
                            Ikona::Kriticka, QStringLiteral("Windows ERROR"));
    else
        ctx.spravy().msgbox(QStringLiteral("Nastala chyba č. : ") + rt::Str(cislo) + u'.', Ikona::Kriticka,
                            kTitulokSprava);
}

// Writes the lines of the statement; a failure goes to `hlas`.
template <class Hlasenie>
bool zapis(AppContext& ctx, const QString& cesta, Priebeh& priebeh, Hlasenie hlas) {
    try {
        subory::ZapisSuboru subor(cesta);
        VystupVykazu vystup(subor);
        pis_vykaz(ctx, vystup, priebeh);
        subor.dokonci();
        return true;
    } catch (const subory::NeuplnyZapis& e) {
        // The number alone would hide that the file is damaged now.
        ctx.spravy().msgbox(subory::text_neuplneho_zapisu(e, true), Ikona::Kriticka, kTitulokSprava);
        return false;
    } catch (const subory::OdmietnutyZapis& e) {
        // Nor would it tell why the save was refused.
        ctx.spravy().msgbox(subory::text_odmietnuteho_zapisu(e), Ikona::Kriticka, kTitulokSprava);
        return false;
    } catch (const rt::RuntimeError& e) {
        hlas(ctx, e.cislo());
        return false;
    }
}

}  // namespace

void chyba_ulozenia(AppContext& ctx, int cislo) {
    if (cislo == rt::kChybaCestaSubor)
        ctx.spravy().msgbox(QStringLiteral("Súbor nemožno uložiť na zvolený disk !"), Ikona::Kriticka, kTitulokSprava);
    else
        ctx.spravy().msgbox(QStringLiteral("V systéme Windows nastala chyba č. : ") + rt::Str(cislo) + u'.',
                            Ikona::Kriticka, kTitulokSprava);
}

bool uloz_typ1(AppContext& ctx, const QString& cesta, Priebeh& priebeh) {
    return zapis(ctx, cesta, priebeh, chyba_zapisu);
}
bool uloz_typ2(AppContext& ctx, const QString& cesta, Priebeh& priebeh) {
    return zapis(ctx, cesta, priebeh, chyba_ulozenia);
}
bool uloz_typ3(AppContext& ctx, const QString& cesta, Priebeh& priebeh) {
    return zapis(ctx, cesta, priebeh, chyba_zapisu);
}
bool uloz_typ4(AppContext& ctx, const QString& cesta, Priebeh& priebeh) {
    return zapis(ctx, cesta, priebeh, chyba_ulozenia);
}

bool zapis_vykaz_do_suboru(AppContext& ctx, const QString& cesta, Priebeh* priebeh) {
    Priebeh ticho;
    Priebeh& p = priebeh ? *priebeh : ticho;
    switch (ctx.vykaz.vykaz_typ) {
        case 1: return uloz_typ1(ctx, cesta, p);
        case 2:
        case 5: return uloz_typ2(ctx, cesta, p);
        case 3:
        case 6:
        case 7: return uloz_typ3(ctx, cesta, p);
        case 4: return uloz_typ4(ctx, cesta, p);
        default:
            ctx.spravy().msgbox(QStringLiteral("Neznámy typ výkazu výmer."), Ikona::Kriticka, kTitulokSprava);
            return false;
    }
}
