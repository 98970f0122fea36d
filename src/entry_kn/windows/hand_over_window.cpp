#include "entry_kn/windows/hand_over_window.h"

#include "shell/windows/form01.h"

void zobraz_dalsie_okno(FormRegistry& forms, DalsieOkno okno) {
    switch (okno) {
    case DalsieOkno::Ziadne:
        return;
    case DalsieOkno::Hlavne:
    case DalsieOkno::PravnyStav:
    case DalsieOkno::VyberParciel:
        if (Form01* f = forms.find<Form01>()) f->Show();
        return;
    }
}
