#pragma once
// The program's version numbers (major and minor from the build; the
// revision counts builds of one minor version).

#include <QString>

#ifndef TARVIX_VERSION_MAJOR
#define TARVIX_VERSION_MAJOR 0
#endif
#ifndef TARVIX_VERSION_MINOR
#define TARVIX_VERSION_MINOR 0
#endif
#ifndef TARVIX_VERSION_REVISION
#define TARVIX_VERSION_REVISION 0
#endif

struct VerziaProgramu {
    int major = TARVIX_VERSION_MAJOR;
    int minor = TARVIX_VERSION_MINOR;
    int revizia = TARVIX_VERSION_REVISION;
};

// The version as the about box shows it: "6.4.0.12".
inline QString verzia_text(const VerziaProgramu& v = {}) {
    return QStringLiteral("%1.%2.0.%3").arg(v.major).arg(v.minor).arg(v.revizia);
}

// The status bar's version panel: "v. 3.1.0.45" and two blanks.
inline QString text_verzie_stavoveho_riadku(const VerziaProgramu& v = {}) {
    return QStringLiteral("v. ") + verzia_text(v) + QStringLiteral("  ");
}
