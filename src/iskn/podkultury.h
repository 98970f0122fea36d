#pragma once
// The subculture code list of the ISKN viewer: Kody_iskn_2.zqv in the
// program folder, one code a line (code in columns 1 to 5, a blank, the text
// in columns 7 to 36). The register pages look up a parcel's land-use code
// in it.

#include "document/code_lists.h"

#include <QString>

struct IsknData;
class MessageService;

// Reads the whole list into data.podkultury, each line as it stands. A
// missing list is reported (critical icon, title "Chýbajúci súbor"), a list
// that cannot be read with its error number; both leave the list empty.
// Gives true when the list was read.
bool nacitaj_podkultury(const QString& adresar_programu, IsknData& data, MessageService& spravy);
