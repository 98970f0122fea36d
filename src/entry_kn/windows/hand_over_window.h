#pragma once
// Shows the window an entry window hands over to when it closes (the table
// is entry_kn/hand_over.h).

#include "entry_kn/hand_over.h"

class FormRegistry;

void zobraz_dalsie_okno(FormRegistry& forms, DalsieOkno okno);
