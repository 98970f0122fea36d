/*
 * Shows the window named by DalsieOkno: nothing, the main window only if the registry still has
 * one, or the legal-state or parcel-choice window, which are taken with get().
 */
#include "entry_kn/windows/hand_over_window.h"

#include "entry_legal/windows/form14.h"
#include "entry_legal/windows/form27.h"
#include "shell/windows/form01.h"

void zobraz_dalsie_okno(FormRegistry& forms, DalsieOkno okno) {
    switch (okno) {
    case DalsieOkno::Ziadne:
        return;
    case DalsieOkno::Hlavne:
        if (Form01* f = forms.find<Form01>()) f->Show();
        return;
    case DalsieOkno::PravnyStav:
        forms.get<Form14>().Show();
        return;
    case DalsieOkno::VyberParciel:
        forms.get<Form27>().Show();
        return;
    }
}
