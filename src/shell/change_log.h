#pragma once
// The change log of the program, "zmeny.zqv" in the program folder: one change
// a line, the version in characters 1 to 9 and the description in characters
// 10 to 79. The settings window shows it; nothing writes it.

#include <QString>
#include <vector>

inline constexpr int kMaxRiadkovZmien = 700;

struct ZmenaVPrograme {
    QString verzia;
    QString popis;
    bool operator==(const ZmenaVPrograme&) const = default;
};

// The version and the description of one line, each without leading and
// trailing blanks.
ZmenaVPrograme rozdel_zmenu(const QString& riadok);
// Every line of the log. A missing file raises error 53, a log of more than
// kMaxRiadkovZmien lines error 9 (nothing is returned then).
std::vector<ZmenaVPrograme> citaj_zmeny(const QString& cesta);
