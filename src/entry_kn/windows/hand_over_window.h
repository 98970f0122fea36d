#pragma once
// Shows the window an entry window hands over to when it closes (the table
// is entry_kn/hand_over.h). Until the parcel selection exists, type 7 goes
// straight to the legal-state window.

#include "entry_kn/hand_over.h"

class FormRegistry;

void zobraz_dalsie_okno(FormRegistry& forms, DalsieOkno okno);
