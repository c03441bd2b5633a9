// The lexer: reads the source from `fin` one token at a time, returns its
// class and leaves its text in `word`. Identifiers go through the symbol
// table (new ones are installed as variables); a number first on its line is
// a label definition. Called by every translator through lex().
#include <cctype>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "lexer/lexer.h"

namespace {

// The token handed back by unlex(), which the next lex() returns.
struct HandedBack {
  bool pending = false;
  int cls = 0;
  bool name = false;  // an identifier: it comes back met unless still to be declared
  int slot = -1;
  char word[WORD_SIZE] = {};
};
HandedBack back;
bool last_name;  // the token lex() returned last was an identifier
TokenFilter filter;

}  // namespace

void ResetLexer() {
  back.pending = false;
  last_name = false;
  filter = nullptr;
  lexer.fin.close();
  std::memset(lexer.word, 0, sizeof lexer.word);
  lexer.AlreadyDefined = 0;
  lexer.slot = -1;
  lexer.lincount = 1;
  lexer.linestart = 1;
  lexer.prvlinestart = 0;
}

namespace {

bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

int SingleChar(int c) {
  lexer.word[0] = static_cast<char>(c);
  lexer.word[1] = '\0';
  return c;
}

// "..." : no escapes; the next quote always ends the literal.
int StringLiteral() {
  int n = 0;
  for (;;) {
    int c = lexer.fin.get();
    if (c == '"') break;
    if (c == '\n' || c == EOF || c == 0) {
      // The line end stays in the input: whoever goes on after the error
      // still counts the line.
      lexer.fin.unget(c);
      lexer.word[n] = '\0';
      return error(E_MISSING_QUOTE);
    }
    if (n == MAX_STRING) {
      lexer.word[n] = '\0';
      return error(E_STRING_TOO_LONG);
    }
    lexer.word[n++] = static_cast<char>(c);
  }
  lexer.word[n] = '\0';
  return TOK_STRING;
}

// A name the generated C cannot have (a macro of its headers): a clear
// error here rather than C that does not compile.
int ReservedName() {
  std::string text = std::string(lexer.word) + " is a name of the generated C: choose another name";
  return ErrorNear(E_TEXT, text.c_str());
}

}  // namespace

// A new identifier becomes a variable; a known one keeps its class. A
// variable met for the second time gets its line as declaration mark.
int ClassifyIdentifier(int n, int home) {
  int slot = home >= 0 ? LookupAt(lexer.word, static_cast<size_t>(n), home) : lookup(lexer.word);
  if (slot < 0) {
    lexer.AlreadyDefined = 0;
    int type = lexer.word[n - 1] == '$' ? TOK_STRVAR : TOK_NUMVAR;
    if (type == TOK_NUMVAR && IsReservedName(lexer.word)) return ReservedName();
    slot = instal(lexer.word, type, 0);
    if (slot < 0) return error(E_SYMBOL_TABLE_FULL);
    lexer.slot = slot;
    return type;
  }
  lexer.AlreadyDefined = 1;
  lexer.slot = slot;
  symbol& s = symtab[slot];
  if ((s.type == TOK_NUMVAR || s.type == TOK_STRVAR) && s.u.ival == 0) s.u.ival = static_cast<int>(lexer.lincount);
  return s.type;
}

namespace {

// The name of *n characters in `word` in upper case, in place, and its home
// slot, in one pass; "REM" ends a name that begins with it.
int UpperHome(int* n) {
  char* s = lexer.word;
  NameHash h;
  for (int i = 0; i < *n; ++i) {
    if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
    h.add(static_cast<unsigned char>(s[i]));
  }
  if (*n > 3 && std::strncmp(s, "REM", 3) == 0) {
    s[3] = '\0';
    *n = 3;
    return transformid(s);
  }
  return h.home();
}

// The structured dialect's names: letters and digits, perhaps "$" after
// them; "REM" ends a name that begins with it (UpperHome).
int PlainNameEnd(int c, int n) {
  if (c == '$')
    lexer.word[n++] = '$';
  else
    lexer.fin.unget(c);
  lexer.word[n] = '\0';
  return n;
}

int PlainNameClass(int n) {
  int home = UpperHome(&n);
  return ClassifyIdentifier(n, home);
}

int Identifier(int first) {
  int n = 0;
  lexer.word[n++] = static_cast<char>(first);
  n += static_cast<int>(lexer.fin.TakeAlnum(lexer.word + n, static_cast<size_t>(MAX_STRING - n)));
  int c;
  while (c = lexer.fin.get(), IsLetter(c) || IsDigit(c)) {
    if (n == MAX_STRING) {
      lexer.word[n] = '\0';
      return error(E_TOKEN_TOO_LARGE);
    }
    lexer.word[n++] = static_cast<char>(c);
  }
  n = lexrules->name_end(c, n);
  if (n > MAX_IDENT) return error(E_TOKEN_TOO_LARGE);
  last_name = true;
  return lexrules->name_class(n);
}

// A number first on its line defines a label (or completes a forward one).
int LabelDefinition() {
  int slot = lookup(lexer.word);
  if (slot >= 0) {
    if (symtab[slot].u.ival > 0) {
      symtab[slot].u.ival = 0;
      return TOK_LABEL;
    }
    return error(E_DUPLICATE_LABEL);
  }
  if (instal(lexer.word, TOK_LABEL, -static_cast<int>(lexer.lincount)) < 0) return error(E_SYMBOL_TABLE_FULL);
  return TOK_LABEL;
}

int Number() {
  if (getnumber() < 0) return -1;
  if (!lexer.linestart) return TOK_NUMBER;
  if (lexrules->line_number() < 0) return -1;
  return LabelDefinition();
}

// After "<": first ">" (<> is !=), then "=" (<= wins whatever came first).
int LessThan() {
  int result = follow('>', TOK_NE, TOK_LT);
  int c = lexer.fin.get();
  if (c == '=')
    result = TOK_LE;
  else
    lexer.fin.unget(c);
  std::strcpy(lexer.word, result == TOK_LE ? "<=" : result == TOK_NE ? "!=" : "<");
  return result;
}

int Operator(int c) {
  switch (c) {
    case '+':
    case '-':
      SingleChar(c);
      return TOK_ADDOP;
    case '*':
    case '/':
    case '\\':
    case '^':
      SingleChar(c);
      return TOK_MULOP;
    case '>':
      if (follow('=', TOK_GE, TOK_GT) == TOK_GE) {
        std::strcpy(lexer.word, ">=");
        return TOK_GE;
      }
      std::strcpy(lexer.word, ">");
      return TOK_GT;
    case '!':
      if (follow('=', TOK_NE, '!') == TOK_NE) {
        std::strcpy(lexer.word, "!=");
        return TOK_NE;
      }
      return SingleChar('!');
    case '<':
      return LessThan();
    default:
      return SingleChar(c);
  }
}

bool NumberEnds(int*, bool) { return false; }
int NothingAfterNumber(int c, int*) { return c; }
int SameLineNumber() { return 0; }
void SameLineReference() {}
char OneNumType(const char*) { return 0; }
int NoOwnToken(int) { return 0; }

// Whether the name in `slot` is a variable whose declaration is still due
// (its mark is 0: the lexer has just installed it).
bool Undeclared(int slot) {
  if (slot < 0) return false;
  const symbol& s = symtab[slot];
  return (s.type == TOK_NUMVAR || s.type == TOK_STRVAR) && s.u.ival == 0;
}

// The token handed back, as lex() returns it again.
int HandBack() {
  back.pending = false;
  std::strcpy(lexer.word, back.word);
  last_name = back.name;
  lexer.slot = back.slot;
  if (back.name) lexer.AlreadyDefined = Undeclared(back.slot) ? 0 : 1;
  return back.cls;
}

// The next token of the source.
int Read() {
  int c;
  do {
    c = lexer.fin.get();
  } while (c == ' ' || c == '\t' || c == '\r');
  if (c == EOF || c == 0) {
    lexer.word[0] = '\0';
    return 0;
  }
  if (c == '"') return StringLiteral();
  if (IsLetter(c)) return Identifier(c);
  if (IsDigit(c) || c == '.') {
    lexer.fin.unget(c);
    return Number();
  }
  if (int own = lexrules->own_token(c)) return own;
  return Operator(c);
}

}  // namespace

const LexRules kStructuredLex = {
    MAX_NUMBER,        NumberEnds,   NothingAfterNumber, SameLineNumber,
    SameLineReference, PlainNameEnd, PlainNameClass,     OneNumType,
    NoOwnToken,
};
const LexRules* lexrules = &kStructuredLex;

void word2upper(char* s) {
  for (; *s; ++s)
    if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 'a' + 'A');
}

int follow(int expect, int ifyes, int ifno) {
  int c = lexer.fin.get();
  if (c == expect) return ifyes;
  lexer.fin.unget(c);
  return ifno;
}

// Digits [ "." digits ], at most lexrules->max_number characters; no sign,
// no exponent unless the dialect's number_end reads one.
int getnumber() {
  int n = 0;
  int c = lexer.fin.get();
  bool point = false;
  const int most = lexrules->max_number;
  for (;;) {
    if (IsDigit(c) || (c == '.' && !point)) {
      if (c == '.') point = true;
      if (n == most) {
        lexer.fin.unget(c);
        lexer.word[n] = '\0';
        return error(E_TOKEN_TOO_LARGE);
      }
      lexer.word[n++] = static_cast<char>(c);
      c = lexer.fin.get();
      continue;
    }
    if (lexrules->number_goes_on(&c, point)) continue;
    break;
  }
  // A line number has no exponent or type: its text is the C label's name.
  c = lexrules->number_end(c, &n);
  lexer.word[n] = '\0';
  lexer.fin.unget(c);
  return 0;
}

void unlex(int tok) {
  back.pending = true;
  back.cls = tok;
  back.name = last_name;
  back.slot = lexer.slot;
  std::strcpy(back.word, lexer.word);
}

TokenFilter SetTokenFilter(TokenFilter f) {
  TokenFilter before = filter;
  filter = f;
  return before;
}

int lex() {
  int tok;
  if (back.pending) {
    tok = HandBack();
  } else {
    lexer.slot = -1;
    last_name = false;
    tok = Read();
  }
  if (!filter || tok < 0) return tok;
  int seen = filter(tok);
  if (seen != tok) last_name = false;  // what the filter made of a name is no name
  return seen;
}
