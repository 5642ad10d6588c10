// The program's side windows (ln k plot, glossary, page composer, restrictor calculator) are made by
// the application's one form factory and owned by it until freed or until the program ends.
#pragma once

#include "toolkit/formfactory.h"

// The application's form factory; its windows are freed when the application object goes.
toolkit::FormFactory& application_forms();
