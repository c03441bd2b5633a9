// The classic dialect's statement rules.
#include "classic/rules.h"

const StatementRules kClassicStatements = {0};
