#pragma once
// Text files of the program: code page 1250, read with CR LF, LF or lone CR
// line ends (a statement file with CR LF or LF only), written with CR LF. Failures raise rt::RuntimeError with the run
// time's numbers (53 file not found, 61 disk full, 75 access error, 76 path
// not found, 70 permission denied). Only ordinary files are read or replaced:
// a folder, a pipe or a device in the file's place is an access error (75).

#include "platform/runtime.h"

#include <QDateTime>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>


namespace subory {

// Where a line ends. Every text file: at CR LF, LF or a lone CR, and no CR
// is kept. A statement file: at LF only, a CR just before it dropped (a
// scrambled line may hold any other byte, a CR included).
enum class KonceRiadkov { Vsetky, Vykaz };
// All lines of a file, ended at CR LF, LF or a lone CR. A last line without
// a line end is a line; a file that ends with a line end has no empty line
// after it. Every text file the program reads goes through this reader (or
// CitacRiadkov below); the lines of a statement file are read by the
// statement's rules (`konce`).
QStringList citaj_riadky(const QString& cesta, KonceRiadkov konce = KonceRiadkov::Vsetky);
// The lines of a file as bytes, read a piece at a time so that a large file
// is never held whole. The constructor opens the file with the failures of
// citaj_riadky, and takes its lock shared, waiting for a save in place of
// it as long as a save waits (then SuborSaUklada, declared below); the
// lines follow the same rules, or those of a statement file when `konce`
// says so.
class CitacRiadkov {
public:
    explicit CitacRiadkov(const QString& cesta, KonceRiadkov konce = KonceRiadkov::Vsetky);
    ~CitacRiadkov();
    CitacRiadkov(const CitacRiadkov&) = delete;
    CitacRiadkov& operator=(const CitacRiadkov&) = delete;
    // The next line without its line end, valid until the next call; false
    // after the last line. A failed read is the access error 75.
    bool dalsi(const char*& zaciatok, qsizetype& dlzka);

private:
    std::unique_ptr<QFile> subor_;
    QByteArray kus_;
    qsizetype od_ = 0;
    bool koniec_ = false;
    bool len_lf_ = false;
};
// The first line of a statement file (empty for an empty file), with the
// same failures.
QString citaj_prvy_riadok(const QString& cesta);
// Writes the lines, each followed by CR LF. Every write of a file (here and
// below) goes into a temporary file that the save itself creates beside the
// target under a name nobody could have made ready for it
// ("<target>.tarvix-save." and six random letters or digits, never opened
// through a link, readable by the user alone and locked while it is
// written), is synced to the disk and only then renamed over the target. The
// new file takes the old one's permissions (and its owner, group and
// set-group-id bit where the user may set them); a new target gets the
// usual permissions of the user's umask. On failure the old file stays and
// the temporary file goes. A target the user may not write (by the system's
// rules for this user, or without any write permission) is refused with 75.
// A target with more than one name (hard links), another user's, or in a
// folder the user may not write into, is not replaced but written over in place, after its
// complete new content was synced into such a temporary file (beside it, or
// in the program's own folder when its folder is closed), which goes when
// the write in place is synced; the file's lock (the advisory one and a
// lock by record over the whole file, which other programs may take too),
// taken by such saves, restores and openings, is waited for about two
// seconds, then the file is in use (75). Before the file's first byte is
// written over, a record of the write is synced into the program's folder.
// A write in place broken off fails with NeuplnyZapis and leaves the copy
// for the next opening; only this program's next complete save of that same
// file, a restore from the copy, or the file found holding the copy's
// content removes it. A target given as a link is followed to the
// file it names; nothing else beside the target is written or followed, and
// what an interrupted save left there is removed at the next save only when
// it is an unlocked ordinary file of the user's own, so that two programs
// saving the same file never take each other's temporary file. Interrupted
// system calls are repeated; a full disk or quota at any step fails with 61.
void zapis_riadky(const QString& cesta, const QStringList& riadky);
// Writes several files that belong together (bytes as given), each through
// its temporary file; the targets are replaced only after every one of them
// was written completely, and a failure while they are replaced puts back
// the ones already replaced (those written in place, whole or in part, from
// a synced copy of their former content under the lock their write took,
// after which their complete copies go), so a failed write leaves all of
// them as they were. Only a file written in place that could not be put
// back is named incomplete (NeuplnyZapis).
void zapis_subory(const std::vector<std::pair<QString, QByteArray>>& subory);
// A file that a failed write left other than it was, and where its
// contents are.
struct ZvysokZapisu {
    QString subor;
    bool neuplny = true;  // incomplete; otherwise whole, with its new content
    QString nova;         // the complete copy of its new content, where one is kept
    QString stara;        // the copy of its former content, where one is kept
};
// A write broken off after its first byte may have reached a file written in
// place: that file is incomplete, its complete new content waits in the copy
// (with the error number of the failure, 61 for a full disk). A set of files
// (zapis_subory) that could not put every file back names each file that is
// not as it was (`subory`): incomplete, or whole with its new content, and
// where its new and its former content are kept.
class NeuplnyZapis : public rt::RuntimeError {
public:
    NeuplnyZapis(int cislo, const QString& subor, const QString& kopia);
    NeuplnyZapis(int cislo, std::vector<ZvysokZapisu> subory);
    // The first file named, and the copy of its new content.
    const QString& subor() const { return subory_.front().subor; }
    const QString& kopia() const { return subory_.front().nova; }
    const std::vector<ZvysokZapisu>& subory() const { return subory_; }

private:
    std::vector<ZvysokZapisu> subory_;
};
// The message of such a failure: each file incomplete or holding its new
// content, where its copies are, and, for a single incomplete file, that
// the next opening of the file offers its copy (`ponukne`) or that the next
// complete save of the file removes it.
QString text_neuplneho_zapisu(const NeuplnyZapis& e, bool ponukne);
// The reason of a failure by its run-time number, in words.
QString dovod_chyby(int cislo);
// A save refused before the file's first byte was written, for a cause its
// number alone would misname: a file written in place that the user may
// write but not read (its former content cannot be kept; 75), the
// program's own folder without room for the record of a write in place or
// the complete copy of a file in a closed folder (61), the same folder
// closed to the user's writes (70), or a name longer than its disk takes
// (52). The file is as it was; a set of files refused names each of them,
// none saved.
class OdmietnutyZapis : public rt::RuntimeError {
public:
    enum class Dovod { Necitatelny, PlnyPriecinokProgramu, NezapisovatelnyPriecinokProgramu, DlheMeno };
    OdmietnutyZapis(Dovod dovod, const QString& subor, const QString& priecinok = {});
    Dovod dovod() const { return dovod_; }
    // The file the cause is of.
    const QString& subor() const { return subor_; }
    // The program's folder that is full or closed.
    const QString& priecinok() const { return priecinok_; }
    // Every file not saved: the one the cause is of, or each of a set.
    const QStringList& subory() const { return subory_; }
    void nastav_subory(const QStringList& subory) { subory_ = subory; }

private:
    Dovod dovod_;
    QString subor_;
    QString priecinok_;
    QStringList subory_;
};
// The message of such a refusal: the file not saved, and why.
QString text_odmietnuteho_zapisu(const OdmietnutyZapis& e);

// What became of a file whose write in place was broken off, judged by its
// content alone (never by its times, names or mode).
enum class StavKopie {
    Prerusene,      // the file is exactly what the broken-off write left
    ZmeneneNeskor,  // the file's content was changed after
    Dokoncene,      // the file holds the copy's content: the write went through
    Nezname,        // a copy without a record: what became of the file cannot be told
    Neoverene,      // a copy with a record, but one piece of the file is neither the
                    // copy's nor former whole and nothing kept proves what it is (a
                    // torn write after a crash, or a change): it cannot be told
};
struct UplnaKopia {
    QString cesta;  // the copy
    StavKopie stav = StavKopie::Prerusene;
    QDateTime vytvorena;      // when the copy was written
    QDateTime subor_zmeneny;  // when the file's content was last written
    // Whether the next complete save of the file removes the copy: a copy
    // its record ties to the file by marks no twin of its disk can share,
    // and that no record of another file (or of a twin) names too. A copy
    // without a record stays until it is put back or the file is found
    // holding it; one whose record only may be the file's (its disk came
    // back under another device number with no birth time to tell, or away
    // from the path the record names) is never removed through this file.
    bool odstrani_ulozenie = false;
};
// An opening that found the file locked by a save (of this program or
// another) for longer than a save waits: nothing of it was read (75).
class SuborSaUklada : public rt::RuntimeError {
public:
    explicit SuborSaUklada(const QString& subor);
    const QString& subor() const { return subor_; }

private:
    QString subor_;
};
// The complete copy that a broken-off write in place of the file `cesta`
// left, found by the file's identity whatever name it is opened by (a
// record of each write in place is kept in the program's own folder), or
// beside the name when no record names it; the best one when there are
// several. None for a file that is not there. The file's lock is taken
// shared while it is judged (SuborSaUklada when a save holds it too long).
// Nothing is removed here.
std::optional<UplnaKopia> najdi_uplnu_kopiu(const QString& cesta);
// Its path alone; empty when there is none.
QString uplna_kopia(const QString& cesta);
enum class VysledokObnovy {
    Obnoveny,        // the file holds the copy, and the copy is gone
    KopiaZostala,    // the file holds the copy, but the copy could not be removed
    KopiaPonechana,  // the file holds the copy, which stays: a record that
                     // only may be this file's names it (a clone's, a
                     // snapshot's or a disk's made alike may be another's)
    Zmeneny,       // the file or the copy is not what was judged: nothing written
};
// Writes the content of such a copy into `cesta`, as a save does (in place
// where a save would write in place, taking the copy as its complete copy),
// under the file's lock, held from the moment the file is judged again (it
// must still be judged `posudena`, where given, and the copy must still be
// found for it) until it holds the copy, synced; only then the copy and its
// record go, and only when every record that names the copy is surely this
// file's. The save's failures; the copy stays after any of them.
VysledokObnovy obnov_z_kopie(const QString& cesta, const QString& kopia,
                             std::optional<StavKopie> posudena = std::nullopt);
// Removes a copy that the file holds already, and its records (the finder
// hands out such a copy only when no record of another file names it).
void zahod_kopiu(const QString& kopia);
class Medzisubor;
// A file written in pieces, with the checks and failures of zapis_riadky:
// the constructor checks the target and creates its temporary file,
// dokonci() renames it over the target. Without dokonci() (an object
// destroyed unfinished, or a failed write) the target stays as it was.
class ZapisSuboru {
public:
    explicit ZapisSuboru(const QString& cesta);
    ~ZapisSuboru();
    ZapisSuboru(const ZapisSuboru&) = delete;
    ZapisSuboru& operator=(const ZapisSuboru&) = delete;
    // Appends bytes as they stand. What is appended is gathered into pieces
    // of a fixed size before it reaches the file, so that a file of any
    // length is written with the same memory.
    void pridaj(const char* bajty, qsizetype dlzka);
    // Appends one line and CR LF, in code page 1250.
    void zapis_riadok(QStringView riadok);
    // Appends the lines, each followed by CR LF, in code page 1250.
    void zapis(const QStringList& riadky);
    void dokonci();

private:
    static constexpr qsizetype kKus = 64 * 1024;
    void odovzdaj_kus();
    void zapis_bajty(const char* bajty, qsizetype dlzka);
    QString cesta_;
    std::unique_ptr<Medzisubor> subor_;
    QByteArray kus_;
};
// While an object of this class lives, the bytes that the writes above send
// to their temporary files on this thread go to the open descriptor given
// instead (for tests: a device that reports a full disk). The temporary
// files are made, synced and renamed as always.
class PresmerovanieZapisu {
public:
    explicit PresmerovanieZapisu(int deskriptor);
    ~PresmerovanieZapisu();
    PresmerovanieZapisu(const PresmerovanieZapisu&) = delete;
    PresmerovanieZapisu& operator=(const PresmerovanieZapisu&) = delete;

private:
    int predtym_;
};
// The steps of a save, for tests.
enum class KrokUlozenia {
    Vytvorenie,       // the temporary file is created
    Zapis,            // bytes are written to it
    Synchronizacia,   // it is synced to the disk
    Premenovanie,     // it is renamed over its target
    ZapisNaMieste,    // its content is written over a target kept in place
    SynchronizaciaNaMieste,  // that target is synced
    OdstranenieKopie, // the temporary file of a write in place is removed
    PomenovanieKopie, // that temporary file takes the name of a complete copy
    ZapisZaznamu,     // the record of a write in place is created and written
    SynchronizaciaZaznamu,  // before the target's first byte: the record, its
                            // folder and the program's folder are synced, and,
                            // once the copy has its complete name, the copy's
                            // folder (a step each, in that order)
    SynchronizaciaPriecinka,  // the target's folder is synced after the renaming
};
// While an object of this class lives, the saves on this thread call the
// function given before each step (with the target's path); an error number
// it returns makes the step fail as if the system had reported that number
// (EINTR: the step is repeated, as an interrupted call is). 0 lets the step
// run.
class SkuskaKrokov {
public:
    explicit SkuskaKrokov(std::function<int(KrokUlozenia, const QString&)> f);
    ~SkuskaKrokov();
    SkuskaKrokov(const SkuskaKrokov&) = delete;
    SkuskaKrokov& operator=(const SkuskaKrokov&) = delete;

private:
    std::function<int(KrokUlozenia, const QString&)> predtym_;
};
// While an object of this class lives, the saves on this thread take every
// disk for one that counts a name in characters, `znakov` at most, as FAT
// and exFAT do (for tests).
class MenaVZnakoch {
public:
    explicit MenaVZnakoch(long znakov);
    ~MenaVZnakoch();
    MenaVZnakoch(const MenaVZnakoch&) = delete;
    MenaVZnakoch& operator=(const MenaVZnakoch&) = delete;

private:
    long predtym_;
};
// The marks by which a record of a write in place tells its file: the
// device number, the inode and the birth (seconds, nanoseconds; zero where
// the file system keeps none) of the file known by the absolute path `cesta`.
struct ZnakySuboru {
    quint64 zariadenie = 0;
    quint64 inode = 0;
    qint64 zrodenie[2] = {0, 0};
    QString cesta;
};
// While an object of this class lives, every file's marks taken on this
// thread pass through the function given first, which may change them (for
// tests: a clone of a disk, a snapshot, a disk made alike, or one mounted
// again under another device number).
class SkuskaZnakov {
public:
    explicit SkuskaZnakov(std::function<void(ZnakySuboru&)> f);
    ~SkuskaZnakov();
    SkuskaZnakov(const SkuskaZnakov&) = delete;
    SkuskaZnakov& operator=(const SkuskaZnakov&) = delete;

private:
    std::function<void(ZnakySuboru&)> predtym_;
};
// Splits bytes of code page 1250 into lines (CR LF, LF or a lone CR).
QStringList rozdel_riadky(const QByteArray& bajty);
// Joins lines with CR LF after each line, in code page 1250.
QByteArray spoj_riadky(const QStringList& riadky);

// Error number of the run time for a failed file operation.
int cislo_chyby(QFileDevice::FileError chyba, const QString& cesta);

}  // namespace subory
