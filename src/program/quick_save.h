#pragma once
// The quick-save key: Ctrl+S (Ctrl alone held) or F2 (whatever modifiers are
// held) as the settings choose, and only when quick saving is allowed.

#include "program/settings.h"

#include <Qt>

inline bool je_klavesa_rychleho_ulozenia(const Settings& s, int klavesa, Qt::KeyboardModifiers mod) {
    if (s.nast_ukladanie_povolenie != 1) return false;
    mod &= ~Qt::KeypadModifier;
    if (s.nast_ukladanie_klavesa) return klavesa == Qt::Key_S && mod == Qt::ControlModifier;
    return klavesa == Qt::Key_F2;
}
