#pragma once
// The folder browser of the program: the user picks a folder, starting at the
// desktop. A cancel is reported to the user and gives an empty text.

#include <QString>

struct AppContext;

QString vyber_adresar(AppContext& ctx, const QString& titulok);
// A chosen folder as the program keeps it: with one trailing separator.
QString s_oddelovacom(const QString& priecinok);
