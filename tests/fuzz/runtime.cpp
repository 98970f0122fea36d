// The run-time layer's numbers: the first line of an input is a Format
// pattern, the rest a text for Val. Val never fails; Format gives a text for
// any number and pattern; CStr of a finite number reads back finite and as
// the same text.

#include "fuzz_support.h"

#include "platform/runtime.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString vstup = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype zlom = vstup.indexOf(u'\n');
    const QString vzor = zlom < 0 ? QStringLiteral("#### ## #0.00") : vstup.left(zlom);
    const QString text = zlom < 0 ? vstup : vstup.mid(zlom + 1);
    const double x = rt::Val(text);
    (void)rt::Format(x, vzor);
    (void)rt::Format(-x, vzor);
    (void)rt::CStr(x);
    if (std::isfinite(x)) {
        // The text of a number reads back as the same text: a value carried
        // through a file as its text does not drift from save to save.
        const QString t = rt::CStr(x);
        if (!std::isfinite(rt::Val(t))) fuzz::Kontext::zastav(QStringLiteral("CStr \"%1\" reads back infinite").arg(t));
        const QString znova = rt::CStr(rt::Val(t));
        if (znova != t) fuzz::Kontext::zastav(QStringLiteral("CStr \"%1\" reads back as \"%2\"").arg(t, znova));
    }
    return 0;
}
