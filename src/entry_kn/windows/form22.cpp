/*
 * Form22 is the KN window built with its own profile, profil_form22.
 */
#include "entry_kn/windows/form22.h"

Form22::Form22(AppContext& ctx, FormRegistry& forms) : KnOkno(ctx, forms, profil_form22()) {}
