#pragma once
// The temporary file of one file of a save, for the files_*.cpp alone (no
// part of files.h): a save by renaming, a write in place from a complete
// copy, and the put-back of a set of files that failed. The restore writes
// through it too.

#include "platform/files_in_place.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace subory {

namespace detail {

// What a file must be to be replaced: named, an ordinary file when it is
// there (the renaming would put a new file in place of a folder, a pipe or a
// device), one this user may write, and not read-only (also for a user whom
// the system would let write it).
void over_ciel(const QString& cesta);

}  // namespace detail

// The temporary file of a save of `ciel` (the file itself, no link to it),
// open for writing and locked; removed unless it took the target's place.
// A target with more than one name, another user's, or in a folder the user
// may not write into, stays where it is: the temporary file (beside it, or in the
// program's own folder) holds the complete new content, which is then
// written over the target in place.
class Medzisubor {
public:
    explicit Medzisubor(const QString& ciel);
    ~Medzisubor();
    Medzisubor(const Medzisubor&) = delete;
    Medzisubor& operator=(const Medzisubor&) = delete;

    bool na_mieste() const { return na_mieste_; }

    void zapis(const char* bajty, qsizetype dlzka);

    // The file complete on the disk, with the owner and permissions of the
    // file it replaces (a copy for a write in place stays the user's alone).
    void uzavri();

    // Before several files are replaced: what puts the old file back. A
    // file replaced by renaming keeps a second name (none where the file
    // system has no such names; that file then cannot be put back); a file
    // written in place, a synced copy of its former content, read under
    // the file's lock, which is held from here until this object goes.
    void zalohuj();

    // Renamed over the target, the folder's entry on the disk too; or, for
    // a target kept in place, written over it.
    void premenuj();

    // Before a restore renames this file over its target: a record of the
    // complete copy `kopia` (which holds this file's content) for this
    // file, so that the copy is found for the target as soon as the target
    // is this file, and goes as a copy the file holds. Kept until the copy
    // goes (whatever removes the copy removes the records naming it).
    void zaznamenaj_kopiu(const QByteArray& kopia);

    // After the set failed: a target replaced by this save takes its old
    // file back (or goes, when it was new); one written in place takes its
    // former content back, and its copies then go. What is not as it was
    // is told, with where its contents are kept (every copy of a file not
    // put back stays).
    std::optional<ZvysokZapisu> obnov();

    // After the save went through: what broken-off writes of the former
    // file left goes.
    void po_ulozeni() const;

    // Whether the target is on the disk with its new content (its write in
    // place synced, or its folder synced after the renaming).
    bool na_disku() const { return na_disku_; }

    QString kopia() const;

private:
    // A file written in place, whole or in part, takes its former content
    // back under the lock its write took, which is held until then. The
    // former content is the complete copy of a write in place of its own,
    // so that a put-back broken off leaves it, found by the file's identity.
    std::optional<ZvysokZapisu> obnov_na_mieste();

    // The former content's copy stays, named as a complete copy (where it
    // is not yet), which no save takes for its leftover. One that cannot
    // take that name keeps its own, named as it is, and loses its owner's
    // write permission, so that no save's clean-up takes it either.
    void ponechaj_zalohu();

    // A failed step of the temporary file: where it lies in the program's
    // folder, a full disk is that folder full.
    [[noreturn]] void zlyhanie_kopie(int chyba) const;

    // A new temporary file of `zaklad`, open for writing and locked.
    int novy_subor(const QString& zaklad, QByteArray& cesta) const;

    void nastav_opravnenia();

    // The complete copy is synced; it is written over the target (locked,
    // so that two saves in place do not mix), the target is cut to its
    // length and synced, and only then the copy goes. A write in place that
    // failed half way leaves the copy and its record, and says so.
    void zapis_na_mieste();

    QString ciel_;
    QString zaklad_;
    QByteArray cesta_;
    QByteArray zaloha_;
    std::unique_ptr<detail::ZaznamKopie> zaznam_;
    int fd_ = -1;
    int zaloha_fd_ = -1;
    int cf_ = -1;
    detail::Totoznost kto_;
    bool stary_ = false;
    bool na_mieste_ = false;
    bool v_programe_ = false;
    bool hotovy_ = false;
    bool ponechaj_ = false;
    bool ponechaj_zalohu_ = false;
    bool zacaty_ = false;
    bool na_disku_ = false;
};

}  // namespace subory
