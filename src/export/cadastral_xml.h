#pragma once
// The cadastral XML file of a statement: its build from the open statement,
// the fields of the XML export window and the answers about the buildings
// found on new parcels, and its save with the attachment of long notes.
//
// The document is a list of lines (code page 1250, CR LF after every line,
// no byte-order mark); note texts longer than 500 characters move into
// attachment entries, written one a line into a text file beside the XML
// file, and the attribute names that file instead. The build has no limit of
// lines or entries: every statement the program holds exports.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class Statement;
class ProgramFolder;
class MessageService;
class DialogService;

// The fields of the XML export window that the document carries, one member
// per text box, named as the box. Element values are taken trimmed.
struct PoliaXml {
    QString Text1;   // name of the author (VYHOTOVITEL nazov)
    QString Text3;   // author's IČO
    QString Text4;   // telephone
    QString Text5;   // street (ADRESA)
    QString Text6;   // house number
    QString Text7;   // town
    QString Text8;   // postcode
    QString Text9;   // date of making the GP (VYHOTOVIL datum)
    QString Text10;  // who made it
    QString Text11;  // date of the authorised verification (AUT_OVER)
    QString Text12;  // verifier's IČO
    QString Text13;  // first name
    QString Text14;  // surname
    QString Text15;  // title before the name
    QString Text16;  // title after the name
    QString Text17;  // licence number
    QString Text19;  // number of the cadastral territory (GP_POPIS, KU)
    QString Text20;  // number of the district
    QString Text21;  // name of the cadastral territory
    QString Text22;  // name of the district
    QString Text23;  // map sheet
    QString Text24;  // number of the GP
    QString Text25;  // purpose of the GP
    QString Text26;  // marking of the boundaries
    QString Text27;  // note of the GP
    QString Text29;  // ZPMZ number
    QString Text30;  // e-mail
    QString Text36;  // territory abbreviation, first part of the file name
};

// What the build asks about a building on a new KN parcel, and the answers
// it writes into the STAVBA line.
struct OtazkaStavby {
    QString stavba_parcela_ns;    // the new parcel
    QString stavba_kod_vyuzitia;  // use code (before the first "+")
    QString stavba_kod_stavby;    // building code (at most 3 characters after it)
};
struct OdpovedStavby {
    QString stavba_ds_cpa;  // former parcel the building stood on ("0" for a new one)
    QString stavba_pec;     // súpisné číslo ("0" for a new one)
    QString stavba_drs;     // building code
    QString stavba_popis;   // description
};
// Asked once for every KN row whose use field marks a building, at every
// build; it always answers.
using NajdenaStavba = std::function<OdpovedStavby(const OtazkaStavby&)>;

// The notes that one attribute collects, in the order taken: the texts
// (cleaned), whether the length is tested after every text (else once at the
// end), and whether the result is trimmed (the GP's note).
struct ZbierkaPoznamok {
    QStringList texty;
    bool priebezne = false;
    bool orezana = false;
};

// The two files of a document saved with one attachment name.
struct XmlSubory {
    QStringList riadky;  // lines of the XML file
    QStringList priloha; // attachment entries, one a line of the attachment file
};

// A built document. Its note attributes are formed for the name of the
// attachment file they refer to, since a reference counts towards the 500
// characters with that name: the accessors with a name give the files as
// saved beside an XML file of that name, those without it the build's own
// name (the default file name).
class XmlDokument {
public:
    // Lines of the XML file; 0 when no document was built (or the build failed).
    int xml_pocet_riadkov() const { return static_cast<int>(riadky_.size()); }
    int xml_priloha_pocet() const { return static_cast<int>(vlastne_.priloha.size()); }
    // Both files whose references name the attachment file `subor_prilohy`
    // (a file name such as "NR0005.txt").
    XmlSubory subory(const QString& subor_prilohy) const;
    const QStringList& xml_riadky() const { return vlastne_.riadky; }
    QStringList xml_priloha(const QString& subor_prilohy) const { return subory(subor_prilohy).priloha; }
    const QStringList& xml_priloha() const { return vlastne_.priloha; }
    // The attachment file the build names: the default file name and ".txt".
    const QString& subor_prilohy() const { return subor_prilohy_; }

    // The window's four text boxes: the descriptive part (lines 3 to 8), the
    // former state, the parts (empty without parts) and the new state, each
    // line followed by CR LF.
    QString Text28, Text32, Text34, Text35;
    // The last land type of a legal parcel that KDP.zqv does not know; the
    // window shows Frame8 with it in Label40 when it is set.
    std::optional<QString> Label40;
    // True when the build ran to its end.
    bool vytvoreny = false;

private:
    friend XmlDokument vytvor_xml(const Statement&, const PoliaXml&, const ProgramFolder&, MessageService&,
                                  const NajdenaStavba&);
    // The lines with a mark where a collected note text goes, and the
    // collections in the order of the marks.
    QStringList riadky_;
    std::vector<ZbierkaPoznamok> zbierky_;
    QString subor_prilohy_;
    XmlSubory vlastne_;  // the files with the build's own name
};

// The default file name: Text36 trimmed and Text29 in the mask "0000" (an
// empty Text29 adds nothing, one that is not a number is added unchanged).
QString predvoleny_nazov_xml(const QString& Text36, const QString& Text29);

// Builds the document from the statement, the window's fields, KDP.zqv of
// the program folder (read once, at the first land type of a legal parcel)
// and the answers about found buildings. Land types and kinds of legal state
// it does not know are reported and the build goes on; any other failure
// ("Vznikla chyba č.:  53 !" for a missing KDP.zqv) is reported and leaves
// no document.
XmlDokument vytvor_xml(const Statement& vykaz, const PoliaXml& polia, const ProgramFolder& priecinok,
                       MessageService& spravy, const NajdenaStavba& stavba);

// The bytes of the XML file whose references name `subor_prilohy`.
QByteArray bajty_xml(const XmlDokument& dokument, const QString& subor_prilohy);

enum class VysledokXml {
    Ulozeny,      // the XML file (and the attachment, when there are entries) written
    Nevytvoreny,  // no document built yet; nothing asked
    Zruseny,      // the save dialog was cancelled
    Neprepisany,  // the overwrite question was answered No; nothing written
    Chyba,        // a write failed; the old files stay
};
struct UlozenieXml {
    VysledokXml vysledok = VysledokXml::Nevytvoreny;
    QString xml_nazov_suboru;  // the name the save dialog proposed
    QString cesta;             // the XML file chosen
    QString cesta_prilohy;     // the attachment file, when one was written
};

// Saves the built document: trims Text36 and empties a Text29 whose value is
// 0 (in `polia`), reports what the file name lacks, asks for the file in the
// save dialog (starting in `vykaz_adresar`, proposing the default file name;
// a name without extension gets ".XML"), asks before replacing an existing
// file and writes the XML file and, when there are attachment entries, the
// attachment: the chosen file's name with ".txt" in place of its extension,
// beside it. The saved references name that attachment file.
UlozenieXml uloz_xml(const XmlDokument& dokument, PoliaXml& polia, const QString& vykaz_adresar,
                     MessageService& spravy, DialogService& dialogy);
