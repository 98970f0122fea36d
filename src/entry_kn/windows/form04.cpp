/*
 * KnOkno built with the Form04 profile; it adds no behaviour.
 */
#include "entry_kn/windows/form04.h"

Form04::Form04(AppContext& ctx, FormRegistry& forms) : KnOkno(ctx, forms, profil_form04()) {}
