// The -g pass: turns the line marks of the assembled C text into #line
// directives (see linedir.cpp).
#ifndef NOVIK_DRIVER_LINEDIR_H
#define NOVIK_DRIVER_LINEDIR_H

#include <cstdio>
#include <string>

// Copies the C text of `in` (from its start) to `out`, marks replaced: each
// line of a BASIC line's code is preceded, where needed, by
// `#line n "basname"`, and the support code after it by `#line k "cname"`
// with k its own line number in `out`. Returns 0 or the system's reason of a
// failed read.
int WriteLineDirectives(FILE* in, FILE* out, const std::string& basname, const std::string& cname);

#endif
