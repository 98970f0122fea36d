/*
 * Saves a built cadastral XML document. It checks that a document exists and reports which parts
 * of the default file name are missing, then asks for the target file and asks itself before
 * replacing an existing one. It derives the attachment file's name from the chosen file and writes
 * both files in one call. The result records how far the save got, so a caller can tell a cancel
 * from a refused overwrite or a failed write.
 */
#include "export/cadastral_xml.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shows a notice with the information icon and the common title; the save uses it for its notices,
// including the report of a numbered runtime error.
void informacia(MessageService& spravy, const QString& text) { spravy.msgbox(text, Ikona::Informacia, kTitulokSprava); }

}  // namespace

UlozenieXml uloz_xml(const XmlDokument& dokument, PoliaXml& polia, const QString& vykaz_adresar,
                     MessageService& spravy, DialogService& dialogy) {
    UlozenieXml u;
    // An empty line list means no build ran or it failed; the result keeps its default Nevytvoreny
    // and nothing is asked.
    if (dokument.xml_pocet_riadkov() == 0) {
        spravy.msgbox(QStringLiteral("Súbor XML ešte nebol vytvorený !"), Ikona::Kriticka, kTitulokSprava);
        return u;
    }
    polia.Text36 = rt::Trim(polia.Text36);
    if (polia.Text36.isEmpty()) informacia(spravy, QStringLiteral("Chýba skratka názvu katastrálneho územia !"));
    // A ZPMZ number that reads as 0 is removed from the caller's fields, so the default name gets
    // no number part.
    if (rt::Val(polia.Text29) == 0) {
        polia.Text29.clear();
        informacia(spravy, QStringLiteral("Chýba číslo záznamu podrobného merania zmien !"));
    }
    // Either missing piece leaves the proposed name incomplete, so one more notice asks for a name
    // typed by hand; the dialog still opens with the partial name.
    if (rt::Val(polia.Text29) == 0 || polia.Text36.isEmpty())
        informacia(spravy, QStringLiteral("Zadajte prosím názov XML súboru ručne !!!"));
    u.xml_nazov_suboru = predvoleny_nazov_xml(polia.Text36, polia.Text29);

    SuborovyDialog d;
    d.filter = QStringLiteral("Súbor XML (*.xml)|*.xml|");
    d.priecinok = vykaz_adresar;
    d.meno = u.xml_nazov_suboru;
    // The dialog does not ask about overwriting because the question comes below, after the
    // extension is added, so the name is checked as it will be written.
    d.pytaj_prepisanie = false;
    QString cesta = dialogy.uloz_subor(d);
    if (cesta.isEmpty()) {
        informacia(spravy, QStringLiteral("Uloženie súboru zrušené užívateľom !"));
        u.vysledok = VysledokXml::Zruseny;
        return u;
    }
    cesta = QDir::toNativeSeparators(cesta);
    // Example: a chosen "NR0005" becomes "NR0005.XML"; a name with any extension is kept as typed.
    if (QFileInfo(cesta).suffix().isEmpty()) cesta += QStringLiteral(".XML");
    u.cesta = cesta;

    if (QFileInfo::exists(cesta) &&
        spravy.msgbox(QStringLiteral("Zadaný súbor už existuje. Prepísať ?"), Tlacidla::YesNo, Ikona::Vykricnik,
                      kTitulokSprava) == Odpoved::No) {
        informacia(spravy, QStringLiteral("Uloženie súboru bolo zrušené !"));
        u.vysledok = VysledokXml::Neprepisany;
        return u;
    }

    // The attachment takes the chosen file's name with ".txt", and the saved
    // references name it; the notes are moved by their length with that name.
    const QFileInfo info(cesta);
    // Example: "D:\GP\NR0005.XML" gives "NR0005.txt" in D:\GP; completeBaseName drops only the
    // last extension, so "a.b.xml" gives "a.b.txt".
    const QString subor_prilohy = info.completeBaseName() + QStringLiteral(".txt");
    const QString cesta_prilohy = QDir::toNativeSeparators(info.dir().filePath(subor_prilohy));
    // The notes are split again for this name, so the entry count can differ from
    // xml_priloha_pocet when the chosen name's length differs from the default's.
    const XmlSubory obsah = dokument.subory(subor_prilohy);
    const int priloh = static_cast<int>(obsah.priloha.size());
    std::vector<std::pair<QString, QByteArray>> subory{{cesta, subory::spoj_riadky(obsah.riadky)}};
    // Without entries, no attachment path is passed to the write at all.
    if (priloh > 0) subory.emplace_back(cesta_prilohy, subory::spoj_riadky(obsah.priloha));
    try {
        subory::zapis_subory(subory);
    } catch (const subory::NeuplnyZapis& e) {
        spravy.msgbox(subory::text_neuplneho_zapisu(e, false), Ikona::Kriticka, kTitulokSprava);
        u.vysledok = VysledokXml::Chyba;
        return u;
    } catch (const subory::OdmietnutyZapis& e) {
        spravy.msgbox(subory::text_odmietnuteho_zapisu(e), Ikona::Kriticka, kTitulokSprava);
        u.vysledok = VysledokXml::Chyba;
        return u;
    } catch (const rt::RuntimeError& e) {
        informacia(spravy, QStringLiteral("Pri ukladaní súboru vznikla chyba č.: ") + u' ' +
                               QString::number(e.cislo()) + QStringLiteral("  !"));
        u.vysledok = VysledokXml::Chyba;
        return u;
    }
    u.vysledok = VysledokXml::Ulozeny;
    // cesta_prilohy is set only when an attachment was written, and the notice gives its entry
    // count and path.
    if (priloh == 0) return u;
    u.cesta_prilohy = cesta_prilohy;
    informacia(spravy, QStringLiteral("Poznámky dlhšie ako 500 znakov (") + QString::number(priloh) +
                           QStringLiteral(") boli uložené do príložného súboru  ") + cesta_prilohy +
                           QStringLiteral("  ."));
    return u;
}
