#pragma once
// Texts of the statement in the program's XML files (the cadastral XML and
// the spreadsheet workbook), both written in code page 1250.

#include <QString>

// The text with every character XML does not allow (control characters but
// the tab, lone surrogates, U+FFFE and U+FFFF) replaced by a blank; the
// length stays.
QString xml_cisty(const QString& s);

// A cleaned text as an attribute value: "&", "<" and the double quote as
// entity references, a character code page 1250 cannot write as a numeric
// character reference. U+FFFF, which no cleaned text holds, passes
// unchanged: the cadastral XML marks a place with it.
QString xml_hodnota_atributu(const QString& s);

// Any outside text as the content of an element: cleaned, "&" and "<" as
// entity references, a ">" that would close "]]>" as "&gt;" (the only place
// XML does not take it as it is), a character code page 1250 cannot write as
// a numeric character reference; everything else unchanged.
QString xml_text_prvku(const QString& s);
