// The classic dialect's statement rules.
#include "classic/rules.h"

const StatementRules kClassicStatements = {true, true, 0};
