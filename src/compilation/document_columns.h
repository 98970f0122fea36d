#pragma once
// The document columns of a legal-state record in the compiled statement:
// where the legal parcel is recorded. The number of the land-book entry or of
// the ownership sheet (LV), or a ";" list of them one a row; the heading line
// of a railway entry ("Žk") or an LV-NZL sheet; the line "LV pred ..." of a
// sheet kept before a mapping; the legal parcel in the column of its
// register (PK, KN-E or KN-C); on form E the LV numbers of a land-book parcel
// and the land-book data (PK parcel and entry) of an LV parcel.
//
// Rows of kind 2 (LV "E"), a number beginning with "+", LV numbers and
// land-book data are laid out on form E only (the main window's form choice
// forces form E for them); on form C those steps write nothing.

#include <QString>

struct AppContext;
struct PsRiadok;
class ZostavenyVykaz;

inline const QString kZeleznicnaVlozka = QStringLiteral("Žk");
inline const QString kLvNzl = QStringLiteral("LV-NZL");

// Column of the document number of a kind on the form, and the column of the
// legal parcel; -1 where the form has none (kind 2 on form C; the parcel of
// kind 2 goes with the land-book data).
int stlpec_dokladu(int ps_typ, bool tlacivo_e);
int stlpec_pravnej_parcely(int ps_typ, bool tlacivo_e);

// The document columns of legal row `p` from the record row z.zostava_riadok
// (`prvy`: a first row of its parcel, not a continuation row). A heading line
// takes the record row and moves z.zostava_riadok one down; sets
// z.zostava_koniec_lv to the row below the last one used.
void stlpce_dokladu(AppContext& ctx, ZostavenyVykaz& z, const PsRiadok& p, bool prvy);

// "LV pred THM" (kind 40), "LV pred ZMVM" (41) or "LV pred OKO" (42) into
// columns 0 and 1 of row `riadok`, left, the row merged; nothing for other
// kinds.
void dopln_LVpred(ZostavenyVykaz& z, int riadok, int ps_typ);

// The items of the ";" list `zoznam` from row `riadok` down in column
// `stlpec`, right-aligned, at most 6 characters each; an empty item takes no
// row. Returns the row after the last item written. Rozdel_Vlozky (document
// numbers) sets z.zostava_koniec_lv to that row, Rozdel_LV (LV numbers of a
// parcel) only when it is greater. A failure is reported with the splitter's
// own message (title "Správa"), ends the list and leaves zostava_koniec_lv as
// it was; the returned row is where the list stopped.
int Rozdel_Vlozky(AppContext& ctx, ZostavenyVykaz& z, int riadok, int stlpec, const QString& zoznam);
int Rozdel_LV(AppContext& ctx, ZostavenyVykaz& z, int riadok, int stlpec, const QString& zoznam);
