// Hostile programs translated with the run-time checks (-c), in both
// dialects: every builtin and statement fed edge values (huge, negative,
// infinite and NaN numbers from VAL and INPUT, 255-character strings, counts
// and places far outside their range, subscripts at the rounding edges,
// formats of PRINT USING read from the input, file numbers out of range,
// READ past the data, deep GOSUBs). Each program is compiled with clang
// -fsanitize=address,undefined,float-cast-overflow and run on its input: a
// sanitizer report, a crash or a hang fails its row, and where the outcome is
// known the output and the stop message are compared too. Rows marked
// `pending` reach a fault that is still open; they are skipped until it is
// mended, then the mark goes (NOVIK_HOSTILE_PENDING=1 runs them anyway).
// Rows marked `refused` are programs the translator must refuse: status 1,
// the report, no C file.
#include <cstdlib>
#include <ostream>
#include <set>

#include "harness.h"

namespace {

// One row of the table, filled by position, so the order of the fields is part of the format. The
// texts are plain pointers, in the table mostly to literals, while the input owns its bytes
// because some rows build it at run time. The row AscOfEmpty reads: default dialect, a program
// printing ASC of the string it was given, an input of one empty line, the output up to the
// prompt, and a stop message containing "Illegal function call in ASC".
struct Attack {
  // Becomes the last part of the gtest name, so it must hold letters, digits or underscores and be
  // unique in the table; RowsAreDistinct checks the uniqueness.
  const char* name;  // the row's test name
  // Decides how the expected texts must be written as well. ASC of an empty string stops with
  // "Illegal function call in ASC" when this is false and with "Illegal function call in 20",
  // naming the BASIC line, when it is true.
  bool classic;      // translated with --classic
  // The source handed to the translator. Expected messages depend on its layout: in RandomizeNaN
  // the NUMS line is the first and RANDOMIZE the second, hence "Line-2". Adding a line at the top
  // of a program therefore changes what its row must expect.
  const char* basic;
  // Ends where the text ends, so a program that asks for more meets the end of its input.
  // InputPastTheEnd relies on this: one line serves the first INPUT and the second one stops with
  // "Input past end".
  std::string input;    // the standard input
  // Compared byte for byte, with prompts and trailing blanks, even when the program is expected to
  // stop. Classic rows often have the stop message in here too, since that dialect prints it on
  // the standard output; default rows end just before it. An empty text is not the same as
  // nullptr: it demands that nothing be printed.
  const char* out;      // the whole standard output, nullptr: not compared
  // Looked for as a substring of the standard output and error joined, so a fragment such as "in
  // EOF" is enough.
  const char* stop;     // part of the stop message (exit status 1); nullptr: status 0;
                        // kEither: a stop or the end, whichever (an outcome that a pending
                        // mend may change)
  const char* pending;  // the open fault the row reaches, nullptr when none
  // Comes last and has a default, so ordinary rows leave it out; a row that sets it must spell out
  // `pending` first, usually as nullptr. The program is never built for such a row, so its input,
  // output and stop fields have no effect.
  const char* refused = nullptr;  // the translator refuses the program with this report
};

// Recognised by its address and not by its text, which is why it is a named array that rows must
// refer to by name. Copying a row copies the pointer, so the comparison still holds for the copies
// gtest hands out.
const char kEither[] = "";
// Exactly as long as a BASIC string may be in these tests: JoinPastTheLimit reads it, adds one
// character and expects "String Too Big", while FullStrings joins 200 and 55 characters of it and
// expects a length of 255.
const std::string k255(255, 'x');
// Far longer than a BASIC string, and made of digits so that it can be offered to a numeric INPUT
// as well. In ClassicHugeInputLines two of these lines are cut to 255 characters and the next
// INPUT must still read -32768; were the rest of a long line left unread, it would be taken for
// that number.
const std::string kHugeLine(100000, '7');

// NaN and infinities made at run time, so that the translator cannot fold them.
#define NUMS "H = VAL(\"1E300\"): I = H * H: N = I - I\n"
#define CNUMS "5 H# = VAL(\"1D300\"): I# = VAL(\"1D999\"): N# = I# - I#\n"

// The one table behind both the parameterised test and RowsAreDistinct, default dialect first and
// classic after it. The same kind of value can have different outcomes in the two halves. In
// HugeCounts, with X = 1E30, LEFT$ gives the whole "abc", MID$ from place X gives nothing and
// SPACE$ stops growing at 255 characters; in ClassicHugeCounts a count of 256 is already an
// "Illegal function call". An expectation cannot be carried from one half to the other unchecked.
const std::vector<Attack>& Attacks() {
  // Built on the first call and constant afterwards. Neighbouring rows often fix a limit from both
  // sides: with DIM A(3), a subscript of -0.5 is taken as 0 and writes A(0), -0.5000001 stops, and
  // 3.5 stops because it rounds to 4. NaN gets rows of its own, because comparisons with it are
  // false and a range check written one way round lets it through. As a count it acts like 0 in
  // the default dialect, where LEFT$ gives an empty string, but stops the classic MID$ with
  // "Overflow".
  static const std::vector<Attack> attacks = {
      // ---------------------------------------------------------------- default dialect
      {"NumbersFromInput", false,
       "INPUT X\nPRINT INT(X); FIX(X); CINT(X); ABS(X); SGN(X)\nPRINT STR$(X); STR$(INT(X))\n", "1E999\n",
       "\n?  inf  inf  inf  inf  1.000000 \n  Inf  Inf\n", nullptr, nullptr},
      {"NaNThroughConversions", false,
       NUMS "PRINT STR$(INT(N)); STR$(FIX(N)); STR$(CINT(N)); STR$(SGN(N))\nPRINT STR$(ABS(N))\n", "",
       nullptr, nullptr, nullptr},
      {"HugeCounts", false,
       "INPUT X\nA$ = \"abc\"\n"
       "PRINT LEFT$(A$, X); \"|\"; RIGHT$(A$, X); \"|\"; MID$(A$, 2, X); \"|\"; MID$(A$, X); \"|\"\n"
       "PRINT LEN(SPACE$(X)); LEN(STRING$(X, \"y\")); INSTR(X, A$, \"b\")\n",
       "1E30\n", "\n?  abc | abc | bc |  |\n 255.000000  255.000000  0.000000 \n", nullptr, nullptr},
      {"NegativeCounts", false,
       "INPUT X\nA$ = \"abc\"\n"
       "PRINT LEFT$(A$, X); \"|\"; RIGHT$(A$, X); \"|\"; MID$(A$, X, 2); \"|\"; MID$(A$, 2, X); \"|\"\n"
       "PRINT LEN(SPACE$(X)); LEN(STRING$(X, 65)); INSTR(X, A$, \"c\")\n",
       "-1E30\n", "\n?   |  | ab |  |\n 0.000000  0.000000  3.000000 \n", nullptr, nullptr},
      {"NaNCounts", false,
       NUMS "A$ = \"abc\"\n"
            "PRINT LEFT$(A$, N); \"|\"; RIGHT$(A$, N); \"|\"; MID$(A$, N, N); \"|\"; MID$(A$, N); \"|\"\n"
            "PRINT LEN(SPACE$(N)); LEN(STRING$(N, \"z\")); INSTR(N, A$, \"c\")\n",
       "", "  |  |  | abc |\n 0.000000  0.000000  3.000000 \n", nullptr, nullptr},
      {"InfiniteCounts", false,
       NUMS "A$ = \"abc\"\nJ = 0 - I\n"
            "PRINT LEFT$(A$, I); \"|\"; RIGHT$(A$, J); \"|\"; MID$(A$, J, I); \"|\"; MID$(A$, I); \"|\"\n"
            "PRINT LEN(SPACE$(I)); LEN(STRING$(I, 66)); INSTR(J, A$, \"a\"); INSTR(I, A$, \"a\")\n",
       "", " abc |  | abc |  |\n 255.000000  255.000000  1.000000  0.000000 \n", nullptr, nullptr},
      {"ChrOfHugeCode", false, "INPUT X\nPRINT CHR$(X)\n", "1E30\n", "\n? ", "Illegal function call",
       nullptr},
      {"ChrOfNaN", false, NUMS "PRINT CHR$(N)\n", "", "", "Illegal function call", nullptr},
      {"StringOfHugeCode", false, "INPUT X\nPRINT STRING$(3, X)\n", "-1E30\n", "\n? ",
       "Illegal function call", nullptr},
      {"StringOfNaNCode", false, NUMS "PRINT STRING$(3, N)\n", "", "", "Illegal function call in STRING$",
       nullptr},
      {"AscOfEmpty", false, "INPUT A$\nPRINT ASC(A$)\n", "\n", "\n? ", "Illegal function call in ASC",
       nullptr},
      {"FullStrings", false,
       "INPUT A$\nB$ = LEFT$(A$, 200) + RIGHT$(A$, 55)\n"
       "PRINT LEN(B$); LEN(UCASE$(B$)); LEN(TRIM$(B$)); LEN(STRING$(255, B$)); INSTR(B$, A$)\n"
       "C$ = SPACE$(255)\nPRINT LEN(TRIM$(C$)); LEN(LTRIM$(C$)); LEN(RTRIM$(C$))\n",
       k255 + "\n",
       "\n?  255.000000  255.000000  255.000000  255.000000  1.000000 \n 0.000000  0.000000  0.000000 \n",
       nullptr, nullptr},
      {"JoinPastTheLimit", false, "INPUT A$\nB$ = A$ + \"y\"\nPRINT \"not reached\"\n", k255 + "\n", "\n? ",
       "String Too Big", nullptr},
      {"JoinInAComparison", false, "INPUT A$\nIF A$ + A$ = A$ THEN PRINT \"same\"\nPRINT \"not reached\"\n",
       k255 + "\n", "\n? ", "String Too Big", nullptr},
      {"ComparedStrings", false,
       "INPUT A$\nB$ = LEFT$(A$, 254) + CHR$(255)\nC$ = LEFT$(A$, 254) + CHR$(1)\n"
       "PRINT B$ > C$; C$ < B$; A$ = A$; \"\" < A$; B$ = C$\n",
       k255 + "\n", "\n?  1.000000  1.000000  1.000000  1.000000  0.000000 \n", nullptr, nullptr},
      {"StrOfExtremes", false,
       NUMS "PRINT STR$(H * 1.7976); STR$(1 / H / H); STR$(I); STR$(0 - I); STR$(N)\n"
            "PRINT LEN(STR$(1 / 3)); STR$(0 - 0 * (0 - 1))\n",
       "", nullptr, nullptr, nullptr},
      {"ValOfOddTexts", false,
       "INPUT A$\nPRINT VAL(A$); VAL(\"1E\"); VAL(\"-\"); VAL(\".\"); VAL(\"1D400\"); VAL(\"-1E-400\")\n",
       std::string(255, '9') + "\n", nullptr, nullptr, nullptr},
      {"HexOfHuge", false, "INPUT X\nPRINT HEX$(X)\n", "1E30\n", "\n? ", "Overflow in HEX$", nullptr},
      {"OctOfNegativeHuge", false, "INPUT X\nPRINT OCT$(X)\n", "-1E30\n", "\n? ", "Overflow in OCT$",
       nullptr},
      {"HexOfNaN", false, NUMS "PRINT HEX$(N)\n", "", "", "Overflow in HEX$", nullptr},
      {"HexAtItsLimits", false, "PRINT HEX$(VAL(\"4294967295\")); \" \"; OCT$(VAL(\"-2147483648\"))\n", "",
       " FFFFFFFF   20000000000\n", nullptr, nullptr},
      {"PowerOverflow", false, "INPUT X\nPRINT X ^ X\n", "1E30\n", "\n? ", "Overflow in power", nullptr},
      {"PowerOfNegativeBase", false, "INPUT X\nPRINT X ^ .5\n", "-1E30\n", "\n? ",
       "Illegal function call in power", nullptr},
      {"IntegerDivisionOfExtremes", false,
       NUMS "INPUT X\nPRINT STR$(X \\ 3); STR$(5 MOD X); STR$(I \\ 2); STR$(N MOD 3); STR$(2 \\ N)\n",
       "1E30\n", nullptr, nullptr, nullptr},
      {"IntegerDivisionByAFraction", false, "INPUT X\nPRINT X MOD .4\n", "1E30\n", "\n? ", "Division by zero",
       nullptr},
      {"MathOfExtremes", false,
       NUMS "INPUT X\nPRINT STR$(EXP(0 - X)); STR$(SIN(X)); STR$(COS(I)); STR$(ATN(I)); STR$(TAN(N))\n"
            "PRINT STR$(SIND(X)); STR$(COSD(I)); STR$(TAND(N)); STR$(LOG10(I)); STR$(SQR(I))\n",
       "1E30\n", nullptr, nullptr, nullptr},
      {"ExpOverflow", false, "INPUT X\nPRINT EXP(X)\n", "1E30\n", "\n? ", "Overflow in EXP", nullptr},
      {"LogOfNaN", false, NUMS "PRINT LOG(N)\n", "", "", "Illegal function call in LOG", nullptr},
      {"SqrOfNegativeHuge", false, "INPUT X\nPRINT SQR(X)\n", "-1E30\n", "\n? ",
       "Illegal function call in SQR", nullptr},
      {"TandOfRightAngles", false, "INPUT X\nPRINT TAND(X)\n", "-270\n", "\n? ", "Division by zero in TAND",
       nullptr},
      {"DowOfHugeArguments", false, "INPUT X\nPRINT DOW(X, 1, 2000)\n", "1E30\n", "\n? ",
       "Illegal function call in DOW", nullptr},
      {"DowOfNaN", false, NUMS "PRINT DOW(1, N, 2000)\n", "", "", "Illegal function call in DOW", nullptr},
      {"EnvironOfExtremes", false,
       NUMS "INPUT X\nPRINT LEN(ENVIRON$(X)); LEN(ENVIRON$(0 - X)); LEN(ENVIRON$(N)); LEN(ENVIRON$(I))\n"
            "PRINT LEN(ENVIRON$(STRING$(255, \"A\")))\n",
       "1E30\n", "\n?  0.000000  0.000000  0.000000  0.000000 \n 0.000000 \n", nullptr, nullptr},
      {"RndOfExtremes", false, NUMS "X = RND(0 - I): Y = RND(N): Z = RND(0 - H)\nPRINT \"done\"\n", "",
       " done\n", nullptr, nullptr},
      {"RandomizeNaN", false, NUMS "RANDOMIZE N\n", "", "", "Illegal function call in Line-2", nullptr},
      {"RandomizeHuge", false, "INPUT X\nRANDOMIZE X\n", "1E30\n", "\n? ", "Overflow in Line-2", nullptr},
      {"SleepOfExtremes", false, NUMS "SLEEP N\nSLEEP 0 - I\nSLEEP 0 - H\nPRINT \"done\"\n", "abc\n",
       " done\n", nullptr, nullptr},
      {"SubscriptHalfBelow", false, "DIM A(3)\nINPUT X\nA(X) = 1\nPRINT A(0)\n", "-0.5\n", "\n?  1.000000 \n",
       nullptr, nullptr},
      {"SubscriptPastHalfBelow", false, "DIM A(3)\nINPUT X\nA(X) = 1\nPRINT A(0)\n", "-0.5000001\n", "\n? ",
       "Subscript out of range in Line-3", nullptr},
      {"SubscriptHalfAbove", false, "DIM A(3)\nINPUT X\nA(X) = 1\nPRINT A(3)\n", "3.5\n", "\n? ",
       "Subscript out of range in Line-3", nullptr},
      {"SubscriptOfNaNIn2D", false, NUMS "DIM G(3, 3)\nPRINT G(1, N)\n", "", "",
       "Subscript out of range in Line-3", nullptr},
      {"SubscriptOfStringArray", false, "DIM S$(2)\nINPUT X\nS$(X) = \"a\"\n", "1E30\n", "\n? ",
       "Subscript out of range in Line-3", nullptr},
      {"SwapOfFullStrings", false,
       "DIM S$(1)\nINPUT A$\nS$(1) = A$ + \"\"\nSWAP S$(0), S$(1)\nPRINT LEN(S$(0)); LEN(S$(1))\n",
       k255 + "\n", "\n?  255.000000  0.000000 \n", nullptr, nullptr},
      {"HugeConsoleLines", false, "INPUT A$\nLINE INPUT L$\nINPUT X\nPRINT LEN(A$); LEN(L$); X\n",
       kHugeLine + "\n" + kHugeLine + "\n" + kHugeLine + "\n5\n",
       "\n? \n\n? \nInvalid entry. Redo from start\n\n?  255.000000  255.000000  5.000000 \n", nullptr,
       nullptr},
      {"InputOfOddNumbers", false, "FOR K = 1 TO 5\nINPUT X\nPRINT STR$(X)\nNEXT K\n",
       "nan\ninf\n-1e999\n0x10\n1e-999\n4.9e-324\n1,2\n3\n-0\n",
       "\n? \nInvalid entry. Redo from start\n\n? \nInvalid entry. Redo from start\n\n?  -Inf\n\n? \nInvalid "
       "entry. Redo from start\n\n?   0\n\n?   5E-324\n\n? \nInvalid entry. Redo from start\n\n?   3\n\n?   "
       "0\n",
       nullptr, nullptr},
      {"InputPastTheEnd", false, "INPUT A, B$\nPRINT A; B$\nINPUT C\n", "1,\"q,r\"\n",
       "\n?  1.000000  q,r\n\n? ", "Input past end", nullptr},
      {"ReadPastData", false, "DATA 1, \"a\"\nREAD X, A$, Y\n", "", "", "Out of Data near line-2", nullptr},
      {"ReadAStringAsNumber", false, "DATA 1E999, abc\nREAD X, Y\n", "", "", "Type mismatch near line-2",
       nullptr},
      {"OnOfHugeValue", false, "INPUT X\nON X GOTO 10\n10 PRINT \"x\"\n", "1E30\n", "\n? ",
       "Overflow in Line-2", nullptr},
      {"OnOfNaN", false, NUMS "ON N GOSUB 10\nEND\n10 RETURN\n", "", "", "Illegal function call in Line-2",
       nullptr},
      {"OnOfNegativeFraction", false, "INPUT X\nON X GOTO 10\nPRINT \"none\"\nEND\n10 PRINT \"ten\"\n",
       "-0.4\n", "\n? ", "Out of bounds in ON", nullptr},
      {"OnPastItsList", false, "INPUT X\nON X GOTO 10\nPRINT \"none\"\nEND\n10 PRINT \"ten\"\n",
       "2147483647\n", "\n?  none\n", nullptr, nullptr},
      {"ForOfNaNEnd", false, NUMS "FOR K = 1 TO N STEP 1\nNEXT K\n", "", "",
       "Illegal function call in Line-2", nullptr},
      {"ForOfInfiniteStep", false, NUMS "FOR K = 1 TO 5 STEP I\nPRINT K\nNEXT K\nPRINT \"after\"\n", "",
       " 1.000000 \n after\n", nullptr, nullptr},
      {"ForToInfinity", false,
       NUMS "FOR K = 1 TO I\nIF K > 3 THEN EXIT FOR\nNEXT K\nFOR K = 0 - I TO 0\nPRINT K\nEXIT FOR\nNEXT K\n",
       "", " -inf \n", nullptr, nullptr},
      {"GosubTooDeep", false, "10 GOSUB 10\n", "", "", "GOSUB nested too deeply", nullptr},
      {"ReturnWithoutGosub", false, "RETURN\n", "", "", "RETURN without GOSUB", nullptr},
      {"FileNumberZero", false, "OPEN \"O\", #0, \"f\"\n", "", "", "Bad File Number(0) in Line-1", nullptr},
      {"FileNumberPastTheTable", false, "OPEN \"O\", #256, \"f\"\n", "", "", "Bad File Number(256) in Line-1",
       nullptr},
      {"FileNumberHuge", false, "INPUT X\nOPEN \"O\", #X, \"f\"\n", "1E30\n", "\n? ", "Overflow in Line-2",
       nullptr},
      {"FileNumberNaN", false, NUMS "PRINT #N, \"x\"\n", "", "", "Illegal function call in Line-2", nullptr},
      {"FileNotOpen", false, "INPUT X\nPRINT #X, \"x\"\n", "7\n", "\n? ", "Bad File Number(7) in Line-2",
       nullptr},
      {"EofOfHugeNumber", false, "INPUT X\nPRINT EOF(X)\n", "1E30\n", "\n? ", "in EOF", nullptr},
      {"LofOfNaN", false, NUMS "PRINT LOF(N)\n", "", "", "in LOF", nullptr},
      {"CloseOfNegativeNumber", false, "INPUT X\nCLOSE #X\n", "-5\n", "\n? ", "Bad File Number(-5) in Line-2",
       nullptr},
      {"CloseOfNumbersNotOpen", false, "INPUT X\nCLOSE #X, 255, 1\nPRINT \"closed\"\n", "254.6\n",
       "\n?  closed\n", nullptr, nullptr},
      {"AllFilesOpen", false,
       "FOR K = 1 TO 255\nOPEN \"O\", #K, \"f\" + STR$(K)\nNEXT K\nPRINT \"open\"\nX = FREEFILE\n", "",
       " open\n", "Too many files", nullptr},
      {"FileItemsPastTheLimit", false,
       "OPEN \"O\", #1, \"f\"\nPRINT #1, STRING$(255, \"9\"); STRING$(255, \"8\")\nWRITE #1, \"a,b\", 1\n"
       "CLOSE\nOPEN \"I\", #1, \"f\"\nINPUT #1, X, A$, B$\nLINE INPUT #1, L$\nPRINT LEN(A$); LEN(L$); "
       "EOF(1)\n"
       "INPUT #1, Y, C$\nPRINT Y; C$\n",
       "", " 3.000000  0.000000  1.000000 \n 0.000000  \n", nullptr, nullptr},
      {"UsingOfExtremes", false,
       NUMS "PRINT USING \"#### ##.## .## \"; H; I; N\n"
            "PRINT USING \"#.############################## \"; 0 - I; H\n",
       "", nullptr, nullptr, nullptr},
      {"UsingManyDigits", false,
       "PRINT USING "
       "\"#.#################################################################################################"
       "#####################################################\"; 1.5\n"
       "PRINT USING "
       "\"###################################################################################################"
       "###################################################\"; VAL(\"1E300\")\n",
       "", nullptr, nullptr, nullptr},
      {"UsingLongFields", false,
       NUMS
       "INPUT A$\nPRINT USING \"&|!|\\                                                  \\|\"; A$; A$; A$\n"
       "PRINT USING \"##########################################################################\"; H\n",
       k255 + "\n", nullptr, nullptr, nullptr},
      {"WriteOfExtremes", false, NUMS "INPUT A$\nWRITE H, I, N, A$\n", "\"" + std::string(250, 'q') + "\n",
       nullptr, nullptr, nullptr},
      {"FilesWithLongNames", false,
       "INPUT A$\nKILL A$\nPRINT ERR\nERR = 0\nNAME A$ AS A$ + \"\"\nPRINT ERR\nOPEN \"O\", #1, A$ + \"\"\n"
       "PRINT #1, A$\nCLOSE\nOPEN \"I\", #1, A$\nLINE INPUT #1, L$\nCLOSE #1\nPRINT LEN(L$)\nKILL A$\nOPEN "
       "\"I\", #1, A$\n",
       k255 + "\n", "\n?  1.000000 \n 3.000000 \n 255.000000 \n", "Can't open", nullptr},
      {"DefOfHugeValues", false, "DEF FNQ(X) = X * X + LEN(STR$(X))\nINPUT X\nPRINT STR$(FNQ(X))\n",
       "1E200\n", "\n?   Inf\n", nullptr, nullptr},
      {"ErrOfHugeValue", false, "INPUT X\nERR = X\nPRINT ERR\n", "1E30\n", "\n? ", "Overflow in Line-2", nullptr},
      {"ForOfErr", false, "FOR ERR = 0 TO 1 STEP 0.5\nPRINT ERR\nNEXT ERR\n", "", nullptr, kEither,
       "a FOR over ERR truncates each step to an int and never ends"},
      {"RecursiveDef", false, "DEF FNA(X) = FNA(X + 1)\nPRINT FNA(1)\n", "", nullptr, kEither, nullptr,
       "FNA calls itself: a DEF function cannot be recursive"},

      // ---------------------------------------------------------------- classic dialect
      {"ClassicNumbersFromInput", true,
       "10 INPUT X#\n20 PRINT INT(X#); FIX(X#); ABS(X#); SGN(X#)\n30 PRINT STR$(X#); VAL(STR$(X#))\n",
       "1E999\n", "? \n inf  inf  inf  1 \n inf 0 \n", nullptr, nullptr},
      {"ClassicCintOfHuge", true, "10 INPUT X\n20 PRINT CINT(X)\n", "1E30\n", "? \nOverflow in 20\n",
       "Overflow in 20", nullptr},
      {"ClassicIntegerStore", true, "10 INPUT X\n20 A% = X\n", "-32768.5\n", "? \nOverflow in 20\n",
       "Overflow in 20", nullptr},
      {"ClassicIntegerStoreOfNaN", true, CNUMS "10 A% = N#\n", "", "Overflow in 10\n", "Overflow in 10",
       nullptr},
      {"ClassicBitwiseOfHuge", true, "10 INPUT X\n20 PRINT X AND 1\n", "1E30\n", "? \nOverflow in 20\n",
       "Overflow in 20", nullptr},
      {"ClassicBitwiseOfNaN", true, CNUMS "10 PRINT NOT N#; N# OR 1; N# XOR N#\n", "", "Overflow in 10\n",
       "Overflow in 10", nullptr},
      {"ClassicDivisionOfExtremes", true, CNUMS "10 PRINT 1 / 0; I# \\ 2; 5 MOD N#\n20 PRINT \"on\"\n", "",
       "Division by zero\n 1.701412E+38 \nOverflow in 10\n", "Overflow in 10", nullptr},
      {"ClassicHugeCounts", true, "10 INPUT X\n20 PRINT LEFT$(\"abc\", X)\n", "256\n",
       "? \nIllegal function call in 20\n", "Illegal function call in 20", nullptr},
      {"ClassicCountsAtTheLimit", true,
       "10 INPUT A$\n20 PRINT LEN(LEFT$(A$, 255)); LEN(RIGHT$(A$, 255)); LEN(MID$(A$, 255, 255))\n"
       "30 PRINT LEN(SPACE$(255)); LEN(STRING$(255, 0)); INSTR(255, A$, \"x\"); LEN(MID$(A$, 1, 0))\n",
       k255 + "\n", "? \n 255  255  1 \n 255  0  255  0 \n", nullptr, nullptr},
      {"ClassicNegativeCount", true, "10 INPUT X\n20 PRINT RIGHT$(\"abc\", X)\n", "-1E30\n",
       "? \nOverflow in 20\n", "Overflow in 20", nullptr},
      {"ClassicNaNCount", true, CNUMS "10 PRINT MID$(\"abc\", 1, N#)\n", "", "Overflow in 10\n",
       "Overflow in 10", nullptr},
      {"ClassicPlaceOfNaN", true, CNUMS "10 PRINT MID$(\"abc\", N#)\n", "", "Overflow in 10\n",
       "Overflow in 10", nullptr},
      {"ClassicSpaceOfHuge", true, "10 INPUT X\n20 PRINT SPACE$(X)\n", "1E30\n", "? \nOverflow in 20\n",
       "Overflow in 20", nullptr},
      {"ClassicStringOfHugeCode", true, "10 INPUT X\n20 PRINT STRING$(2, X)\n", "256\n",
       "? \nIllegal function call in 20\n", "Illegal function call in 20", nullptr},
      {"ClassicChrOfInfinity", true, CNUMS "10 PRINT CHR$(I#)\n", "", "Overflow in 10\n", "Overflow in 10",
       nullptr},
      {"ClassicInstrOfHugePlace", true, "10 INPUT X\n20 PRINT INSTR(X, \"abc\", \"c\")\n", "-1E30\n",
       "? \nOverflow in 20\n", "Overflow in 20", nullptr},
      {"ClassicAscOfEmpty", true, "10 INPUT A$\n20 PRINT ASC(A$)\n", "\n",
       "? \nIllegal function call in 20\n", "Illegal function call in 20", nullptr},
      {"ClassicHexOfHuge", true, "10 INPUT X\n20 PRINT HEX$(X)\n", "65536\n", "? \nOverflow in 20\n",
       "Overflow in 20", nullptr},
      {"ClassicOctOfNaN", true, CNUMS "10 PRINT OCT$(N#)\n", "", "Overflow in 10\n", "Overflow in 10",
       nullptr},
      {"ClassicTabAndSpcOfExtremes", true, "10 INPUT X\n20 PRINT \"a\"; TAB(X); \"b\"; SPC(X); \"c\"\n",
       "32767\n",
       "? \na                                             b                                               "
       "c\n",
       nullptr, nullptr},
      {"ClassicTabAndSpcOfNegatives", true, "10 INPUT X\n20 PRINT TAB(X); SPC(X); \"d\"; TAB(X)\n",
       "-32768\n", nullptr, nullptr, nullptr},
      {"ClassicTabOfHuge", true, "10 PRINT \"a\"; TAB(1E+30); \"b\"\n", "", "a\nOverflow in 10\n",
       "Overflow in 10", "TAB and SPC of a value outside -32768..32767 go on instead of Overflow"},
      {"ClassicTabAndSpcOfNaN", true, CNUMS "10 PRINT TAB(N#); \"a\"; SPC(N#); \"b\"\n", "", "ab\n", nullptr,
       nullptr},
      {"ClassicTabAtTheLimits", true,
       "10 PRINT TAB(255); \"a\"; TAB(1); \"b\"; SPC(255); \"c\"; SPC(0); \"d\"\n20 PRINT TAB(256); \"e\"\n",
       "", "              a\nb               cd\n               e\n", nullptr, nullptr},
      {"ClassicFullStrings", true,
       "10 INPUT A$\n20 B$ = LEFT$(A$, 200) + RIGHT$(A$, 55)\n"
       "30 PRINT B$\n40 PRINT LEN(B$); B$ = A$; B$ < A$ + \"\"\n",
       k255 + "\n",
       "? "
       "\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n 255 -1  0 \n",
       nullptr, nullptr},
      {"ClassicJoinPastTheLimit", true, "10 INPUT A$\n20 B$ = A$ + A$\n30 PRINT \"not reached\"\n",
       k255 + "\n", "? \n", "String Too Big", nullptr},
      {"ClassicComparedBytes", true,
       "10 A$ = CHR$(255): B$ = CHR$(1)\n20 PRINT A$ > B$; A$ + B$ < A$; \"\" = \"\"; B$ < CHR$(128)\n", "",
       "-1  0 -1 -1 \n", nullptr, nullptr},
      {"ClassicPrintOfExtremes", true,
       CNUMS "10 H = H#: I = I#: N = N#\n20 PRINT H; I; N; -I; H# * 1.79; 1 / H#; -0\n30 WRITE H, I#, N\n",
       "", nullptr, nullptr, nullptr},
      {"ClassicValOfOddTexts", true,
       "10 INPUT A$\n20 PRINT VAL(A$); VAL(\"1D999\"); VAL(\"-1E-999\"); VAL(\"&H\"); VAL(\"&HFFFFFFFF\")\n",
       std::string(255, '9') + "\n", nullptr, "Overflow in 20", nullptr},  // &H past 16 bits, as GW-BASIC
      {"ClassicRadixOfLongTexts", true,
       "10 INPUT X, Y\n20 PRINT X; Y; VAL(\"&H\" + STRING$(253, \"0\")); VAL(\"&\" + STRING$(254, \"7\"))\n",
       "&H" + std::string(250, '0') + "1F,&" + std::string(300, '7') + "\n&" + std::string(253, '0') + "17,1\n&" +
           std::string(252, '0') + "17,1\n",
       "? \n?Redo from start\n? \n?Redo from start\n? \n 15  1  0 \nOverflow in 20\n", "Overflow in 20", nullptr},
      {"ClassicMathOfExtremes", true,
       CNUMS "10 PRINT EXP(H#); LOG(I#); SQR(I#); SIN(I#); ATN(N#); EXP(-H#)\n20 PRINT \"on\"\n", "", nullptr,
       nullptr, nullptr},
      {"ClassicUsingFromInput", true,
       "10 INPUT F$, X\n20 PRINT USING F$; X; X; -X\n30 PRINT USING F$; 0\n40 GOTO 10\n",
       "\"**$###,###.##-\",1E30\n\"+#.#^^^^^\",-1e30\n\"**.**\",-1E-30\n\"__#\",3\n-.#^^^^-,-4\n"
       "\"#,###.##\",-1234567\n^^^^,1\n",
       nullptr, "Illegal function call in 20", nullptr},
      {"ClassicUsingDollarsBeforeComma", true, "10 PRINT USING \"$$,.\"; 1\n", "", "$1,.\n", nullptr,
       "a comma right after $$ is taken as a thousands separator (GW-BASIC: literal text)"},
      {"ClassicUsingFieldOf25Digits", true, "10 PRINT USING STRING$(25, \"#\"); 1\n", "",
       "Illegal function call in 10\n", "Illegal function call in 10", nullptr},
      {"ClassicUsingManyDigits", true,
       "10 PRINT USING \"#.\" + STRING$(200, \"#\"); 1.5\n20 PRINT USING \"#.####################^^^^\"; "
       "1.5\n"
       "30 PRINT USING \"**\" + STRING$(20, \",\") + \"#.#\"; 123456\n"
       "40 PRINT USING \"$$\" + STRING$(22, \"#\") + \".##\"; -1E+30\n"
       "50 PRINT USING STRING$(24, \"#\") + \".##\"; 1D+300\n60 PRINT USING \"+.##^^^^^^\"; 1D-300\n"
       "70 PRINT USING \"\\\" + SPACE$(253) + \"\\\"; STRING$(255, \"y\")\n",
       "", nullptr, kEither, nullptr},  // GW-BASIC refuses fields of more than 24 digits
      {"ClassicUsingEmptyFormat", true, "10 INPUT F$\n20 PRINT USING F$; 1\n", "\n",
       "? \nIllegal function call in 20\n", "Illegal function call in 20", nullptr},
      {"ClassicUsingLongFormat", true, "10 LINE INPUT F$\n20 PRINT USING F$; 1.5; 2\n",
       Repeat("#########,.##x", 18) + "\n", "\n         1.50x         2.00x\n", nullptr, nullptr},
      {"ClassicUsingStringFields", true, "10 INPUT F$, A$\n20 PRINT USING F$; A$; A$\n",
       "\"!\\" + std::string(200, ' ') + "\\&_\"," + k255 + "\n",
       "? "
       "\nx\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxx\n",
       nullptr, nullptr},
      {"ClassicUsingWrongKind", true, "10 INPUT F$\n20 PRINT USING F$; 1\n", "&\n",
       "? \nType mismatch in 20\n", "Type mismatch in 20", nullptr},
      {"ClassicUsingOfNaN", true, CNUMS "10 PRINT USING \"##.##-\"; N#; -N#\n20 PRINT USING \"$$#.#\"; N#\n",
       "", nullptr, nullptr, nullptr},
      {"ClassicUsingOfInfinity", true,
       "10 X = VAL(\"1E300\"): Y = VAL(\"1E999\"): PRINT USING \"#\"; X; X; X: PRINT USING \"##.##^^^^\"; "
       "Y\n",
       "", nullptr, nullptr, nullptr},
      {"ClassicUsingManyDigitsInEForm", true, "10 PRINT USING STRING$(100, \"#\") + \"^^^^\"; 1.5\n", "",
       "Illegal function call in 10\n", "Illegal function call in 10", nullptr},
      {"ClassicSubscriptEdges", true,
       "10 DIM A(3)\n20 INPUT X\n30 A(X) = 1\n40 PRINT A(0); A(3)\n50 GOTO 20\n", "-0.4\n3.4999\n3.5\n",
       "? \n 1  0 \n? \n 1  1 \n? \nSubscript out of range in 30\n", "Subscript out of range in 30", nullptr},
      {"ClassicNegativeSubscript", true, "10 DIM A(3)\n20 X = -.5\n30 A(X) = 1\n", "",
       "Illegal function call in 30\n", "Illegal function call in 30",
       "a subscript that rounds to -1 is not Illegal function call as in GW-BASIC (-0.5 is taken as 0)"},
      {"ClassicSubscriptOfInfinity", true, CNUMS "10 PRINT B(I#)\n", "", "Subscript out of range in 10\n",
       "Subscript out of range in 10", nullptr},
      {"ClassicRunTimeDim", true,
       "10 INPUT N\n20 DIM A(N), B$(N)\n30 A(N) = 5: B$(N) = \"z\"\n40 PRINT A(N); B$(N)\n50 PRINT A(N + "
       "1)\n",
       "32767\n", "? \n 5 z\nSubscript out of range in 50\n", "Subscript out of range in 50", nullptr},
      {"ClassicRunTimeDimOfHuge", true, "10 INPUT N\n20 DIM A(N)\n", "1E30\n", nullptr, "Overflow", nullptr},
      {"ClassicRunTimeDimOfNaN", true, CNUMS "10 DIM A(N#)\n", "", nullptr, "Overflow", nullptr},
      {"ClassicRunTimeDimOfNegative", true, "10 INPUT N\n20 DIM A(N, N)\n", "-0.6\n", nullptr,
       "Illegal function call", nullptr},
      {"ClassicRunTimeDimTwice", true, "10 INPUT N\n20 DIM A(N)\n30 GOTO 20\n", "3\n", nullptr,
       "Duplicate Definition", nullptr},
      {"ClassicLargeRunTimeArray", true, "10 INPUT N\n20 DIM G(N, N)\n30 G(N, N) = 1\n40 PRINT G(N, N)\n",
       "32767\n", nullptr, kEither, nullptr},  // 8 GiB: it runs, or stops with "Out of memory"
      {"ClassicDimOfZeroUnused", true, "10 INPUT N\n20 IF N > 0 THEN DIM A(N)\n30 A(0) = 1\n", "0\n", "? \n",
       nullptr, nullptr},
      {"ClassicDimOfHugeLiteral", true, "10 DIM F(1E30)\n20 PRINT \"ok\"\n", "", nullptr, nullptr, nullptr,
       "Invalid subscript in DIM statement in 10"},
      {"ClassicOnOfHugeValue", true, "10 INPUT X\n20 ON X GOTO 30\n30 PRINT \"x\"\n", "1E30\n",
       "? \nOverflow in 20\n", "Overflow in 20", nullptr},
      {"ClassicOnOfNaN", true, CNUMS "10 ON N# GOSUB 20\n20 END\n", "", "Illegal function call in 10\n",
       "Illegal function call in 10", nullptr},
      {"ClassicOnPastItsList", true,
       "10 INPUT X\n20 ON X GOTO 40\n30 PRINT \"none\": END\n40 PRINT \"forty\"\n", "255\n", "? \nnone\n",
       nullptr, nullptr},
      {"ClassicForOfNaNEnd", true, CNUMS "10 FOR K = 1 TO N#\n20 NEXT K\n", "", nullptr,
       "Illegal function call in 10", nullptr},
      {"ClassicForOfNaNStep", true,
       CNUMS "10 FOR K = 1 TO 2 STEP N#: IF K > 9 THEN 30\n20 NEXT\n30 PRINT K\n", "",
       "Illegal function call in 10\n", "Illegal function call in 10", nullptr},
      {"ClassicForOfHugeInteger", true, "10 INPUT X\n20 FOR K% = 1 TO X\n30 NEXT\n", "1E30\n",
       "? \nOverflow in 20\n", "Overflow in 20", nullptr},
      {"ClassicForStackOfExtremes", true,
       CNUMS "10 FOR K = 0 TO I# STEP H#\n20 IF K > 1 THEN 40\n30 NEXT K\n40 PRINT K\n"
             "50 FOR J = 1 TO 2: IF J = 1 THEN NEXT J\n60 PRINT J\n",
       "", " 1E+300 \n 2 \n", nullptr, nullptr},
      {"ClassicGosubDepth", true, "10 N = N + 1: IF N < 100000 THEN GOSUB 10\n20 PRINT N\n", "", "",
       "GOSUB nested too deeply", nullptr},
      {"ClassicReturnWithoutGosub", true, "10 RETURN\n", "", "RETURN without GOSUB in 10\n",
       "RETURN without GOSUB in 10", nullptr},
      {"ClassicReadPastData", true, "10 DATA 1\n20 READ X, Y\n", "", "Out of DATA in 20\n",
       "Out of DATA in 20", nullptr},
      {"ClassicReadOfBadItem", true, "10 DATA 1E999, \"2\"\n20 READ X, Y\n", "", "Syntax error in 10\n",
       "Syntax error in 10", nullptr},
      {"ClassicRestorePastTheData", true, "10 DATA 1\n20 RESTORE 30\n30 READ X\n", "", "Out of DATA in 30\n",
       "Out of DATA in 30", nullptr},
      {"ClassicFileNumbers", true, "10 INPUT X\n20 OPEN \"O\", #X, \"f\"\n", "0\n", "? \n",
       "Bad File Number(0) in Line-2", nullptr},
      {"ClassicFileNumberHuge", true, "10 INPUT X\n20 PRINT #X, \"a\"\n", "1E30\n", "? \nOverflow in 20\n",
       "Overflow in 20", nullptr},
      {"ClassicFileNumberNaN", true, CNUMS "10 CLOSE #N#\n", "", "Illegal function call in 10\n",
       "Illegal function call in 10", nullptr},
      {"ClassicEofOfHuge", true, "10 INPUT X\n20 PRINT EOF(X)\n", "1E30\n", "? \nBad file number in 20\n",
       "Bad file number in 20", nullptr},
      {"ClassicLofOfNaN", true, CNUMS "10 PRINT LOF(N#)\n", "", "Bad file number in 10\n",
       "Bad file number in 10", nullptr},
      {"ClassicFileColumnsAfterReopen", true,
       "10 FOR K = 1 TO 34: OPEN \"O\", #K, \"f\" + MID$(STR$(K), 2): PRINT #K, \"abc\";: NEXT K\n"
       "20 FOR K = 1 TO 34: PRINT #K, TAB(6); \"x\": NEXT K\n30 CLOSE\n"
       "40 OPEN \"I\", #1, \"f34\": LINE INPUT #1, L$: PRINT L$\n",
       "", "abc  x\n", nullptr, nullptr},
      {"ClassicFileItemsPastTheLimit", true,
       "10 OPEN \"O\", #1, \"f\"\n20 PRINT #1, CHR$(34) + STRING$(254, \"q\")\n"
       "30 PRINT #1, STRING$(255, 44)\n"
       "40 WRITE #1, STRING$(255, 34)\n50 CLOSE\n60 OPEN \"I\", #1, \"f\"\n"
       "70 IF EOF(1) THEN 80 ELSE INPUT #1, A$: PRINT LEN(A$);: GOTO 70\n80 CLOSE: OPEN \"I\", #1, \"f\"\n"
       "90 IF EOF(1) THEN 100 ELSE LINE INPUT #1, L$: PRINT LEN(L$);: GOTO 90\n100 PRINT \"end\"\n",
       "", nullptr, nullptr, nullptr},
      {"ClassicEofIsMinusOne", true,
       "10 OPEN \"O\", #1, \"f\": PRINT #1, \"x\": CLOSE\n20 OPEN \"I\", #1, \"f\"\n"
       "30 PRINT EOF(1); NOT EOF(1)\n"
       "40 LINE INPUT #1, A$\n50 PRINT EOF(1); NOT EOF(1)\n",
       "", " 0 -1 \n-1  0 \n", nullptr, nullptr},
      {"ClassicWhileNotEof", true,
       "10 OPEN \"O\", #1, \"f\": PRINT #1, \"a,b\": CLOSE\n20 OPEN \"I\", #1, \"f\"\n"
       "30 WHILE NOT EOF(1): INPUT #1, A$: PRINT A$;: WEND\n40 PRINT \"end\"\n",
       "", "abend\n", nullptr, nullptr},
      {"ClassicHugeInputLines", true,
       "10 INPUT A$\n20 LINE INPUT L$\n30 INPUT X%\n40 PRINT LEN(A$); LEN(L$); X%\n",
       kHugeLine + "\n" + kHugeLine + "\n-32768\n", "? \n\n? \n 255  255 -32768 \n", nullptr, nullptr},
      {"ClassicInputOfManyItems", true, "10 INPUT A, B$\n20 PRINT A; B$\n",
       "1,2,3,4,5,6,7,8,9\n" + std::string(300, ',') + "\n1,\"" + k255 + "\n", nullptr, nullptr, nullptr},
      {"ClassicInputPastTheEnd", true, "10 INPUT X\n", "", "? ", "Input past end", nullptr},
      {"ClassicDefOfHugeValues", true,
       "10 DEF FNA%(X) = X * 2\n20 DEF FNB(X, Y) = X * Y + LEN(STR$(X))\n30 PRINT FNB(1E30, 1E30); "
       "FNA%(1000)\n"
       "40 PRINT FNA%(1E30)\n",
       "", "Overflow\n 1.701412E+38  2000 \nOverflow in 40\n", "Overflow in 40", nullptr},
      {"ClassicDefCalledBeforeItRuns", true, "10 PRINT FNB(1)\n20 DEF FNB(X) = X\n", "",
       "Undefined user function in 10\n", "Undefined user function in 10", nullptr},
      {"ClassicRecursiveDef", true, "10 DEF FNA(X) = FNA(X + 1)\n20 PRINT FNA(1)\n", "", nullptr,
       "Out of memory in 20", nullptr},
      {"ClassicErrorHandlerLoop", true,
       "10 ON ERROR GOTO 100\n20 FOR K = 1 TO 3: X = SQR(-K): NEXT K\n30 PRINT \"end\"; C\n40 END\n"
       "100 C = C + 1: PRINT ERR; ERL: RESUME NEXT\n",
       "", " 5  20 \n 5  20 \n 5  20 \nend 3 \n", nullptr, nullptr},
      {"ClassicErlOfHugeValue", true,
       "10 ON ERROR GOTO 100\n20 X = SQR(-1)\n30 PRINT \"x\"\n40 END\n100 ERL = 1E30: RESUME NEXT\n", "",
       nullptr, kEither, nullptr, "ERL can only be read in 100"},
      {"ClassicErrOfHugeValue", true, "10 INPUT X\n20 ERR = X\n30 PRINT ERR\n", "1E30\n", nullptr, kEither,
       nullptr, "ERR can only be read in 20"},
      {"ClassicForOfErr", true, "10 FOR ERR = 0 TO 1 STEP 0.5\n20 PRINT ERR\n30 NEXT ERR\n", "", nullptr,
       kEither, nullptr, "ERR can only be read in 10"},
      {"ClassicRandomizeOfExtremes", true, "10 INPUT X\n20 RANDOMIZE X\n", "1E30\n", "? \nOverflow in 20\n",
       "Overflow in 20", nullptr},
      {"ClassicRndOfExtremes", true, CNUMS "10 X = RND(N#) + RND(-I#) + RND(-H#)\n20 PRINT \"done\"\n", "",
       "done\n", nullptr, nullptr},
      {"ClassicSwapAndCompareOfFullStrings", true,
       "10 DIM S$(1)\n20 INPUT S$(0)\n30 S$(1) = LEFT$(S$(0), 254) + \"y\"\n40 SWAP S$(0), S$(1)\n"
       "50 PRINT S$(0) > S$(1); LEN(S$(0))\n",
       k255 + "\n", "? \n-1  255 \n", nullptr, nullptr},
  };
  // The reference stays valid until the program ends, since the vector is static; callers may keep
  // pointers into its rows.
  return attacks;
}

#undef NUMS
#undef CNUMS

// Whether clang can build and run a program with the sanitizers: it or its
// runtime may be missing.
bool HaveSanitizers() {
  // The initialiser runs once in the process and its answer is kept, so the rows that ask share
  // the cost of a single trial build.
  static const bool have = [] {
    // Asked first, so that without clang no folder is made and no command is run.
    if (!HaveCompiler("clang")) return false;
    TempDir dir;
    // A program that does nothing cannot fail by itself, so a bad result can be put down to the
    // compiler or the sanitizer runtime.
    dir.write("t.c", "int main(void) { return 0; }\n");
    // Building alone would not be enough: a missing runtime library shows when linking, but one
    // that cannot start shows only when the program runs. The && makes the status nonzero in both
    // cases. The list of sanitizers must stay the same as in SanitizedCompile, or a machine could
    // pass this trial and then fail the rows where it should skip them.
    return RunIn(dir.path(), "clang -fsanitize=address,undefined,float-cast-overflow -o t t.c && ./t")
               .status == 0;
  }();
  // A false answer makes the rows skip instead of fail, so a run without clang passes without
  // having tested them.
  return have;
}

// The command that turns the translator's prog.c into ./prog, the program kRun starts. It names
// both files without a folder, so it has to be run inside the folder the translation was written
// to.
std::string SanitizedCompile() {
  // Strict C89 hides the POSIX declarations of the system headers, and _XOPEN_SOURCE brings them
  // back. -w silences warnings, so what fails here is an error in the generated C.
  // float-cast-overflow catches a double such as 1E30, or a NaN, converted to an integer type that
  // cannot hold it. By default an undefined-behaviour check reports and goes on;
  // -fno-sanitize-recover=all makes the first report end the program, which is what lets the exit
  // status tell of it. -lm stands after prog.c because linkers may resolve libraries from left to
  // right.
  return "clang -std=c89 -D_XOPEN_SOURCE=600 -w -g -I" + ShellQuote(NOVIK_COMPAT) +
         " -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -o prog prog.c -lm";
}

// A sanitizer's report ends the program with status 86, a crash by a signal
// with 128 and the signal, a hang with timeout's 124.
const char kRun[] =
    "ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:exitcode=86 "
    "UBSAN_OPTIONS=exitcode=86:print_stacktrace=1 timeout 20 ./prog";

// Holds no state and no set-up: a test makes its own folder and processes, so rows can run in any
// order, alone or side by side.
class HostileProgram : public ::testing::TestWithParam<Attack> {};

// Takes a row through translating, compiling and running, and stops at the first stage that fails.
// The ASSERT checks guard what later steps need, such as a C file or a run without a sanitizer
// report; the EXPECT checks at the end judge independent facts, so one failure can show a wrong
// output and a wrong stop message together.
TEST_P(HostileProgram, RunsWithoutSanitizerReport) {
  const Attack& a = GetParam();
  // Comes before the search for a compiler, so a pending row is reported with its own reason on
  // any machine. Only the presence of the variable counts: setting it to 0 runs the pending rows
  // too. They are then judged like the others.
  if (a.pending && !std::getenv("NOVIK_HOSTILE_PENDING")) GTEST_SKIP() << "pending: " << a.pending;
  // Stands before the translation, so without clang even the refused rows, which would need no
  // compiler, are skipped.
  if (!HaveSanitizers()) GTEST_SKIP() << "clang or its sanitizer runtime is missing";
  // Lasts to the end of the test and adds the dialect and the BASIC source to whatever fails
  // below, so a failure can be read without looking up the row.
  SCOPED_TRACE(std::string(a.classic ? "--classic" : "default dialect") + ":\n" + a.basic);
  // Shared by the translator, the compiler and the running program. The BASIC programs open files
  // by bare names such as "f", and several rows use the same name, so a folder for each row keeps
  // one from reading what another wrote.
  TempDir dir;
  std::vector<std::string> args = {"-x", "-c"};
  // The sole difference between the dialects here; compiling, running and judging are the same for
  // both.
  if (a.classic) args.push_back("--classic");
  // Gives the translator's own result, its status and messages, and whether a C file appeared.
  // Nothing of the program has run yet.
  Translation t = TranslateIn(dir, a.basic, args);
  // Has to come before the check for status 0 below, because here a failing translator is the
  // expected result.
  if (a.refused) {
    EXPECT_EQ(t.run.status, 1);
    // A substring of the standard error is enough, so the row need not repeat what the translator
    // prints around the report. RecursiveDef looks for "FNA calls itself: a DEF function cannot be
    // recursive".
    EXPECT_NE(t.run.err.find(a.refused), std::string::npos) << t.run.err;
    // A refusal must not leave a C file that a later build step could pick up as good.
    EXPECT_FALSE(t.c_exists);
    // There is nothing to compile after a refusal.
    return;
  }
  // Fatal, with the translator's messages, because an unexpected refusal would otherwise show up
  // later as a puzzling compiler error.
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  // Separates a translator that reports success without writing its file from one that writes C
  // which does not compile.
  ASSERT_TRUE(t.c_exists);
  RunResult c = RunIn(dir.path(), SanitizedCompile());
  // With the C file known to be there and clang known to work, a failure here points to the
  // generated C; the compiler's messages are attached to show where.
  ASSERT_EQ(c.status, 0) << c.out << c.err;
  // The only step that runs the hostile program. Its values from INPUT arrive here, after
  // compilation, so neither the translator nor clang can have worked out the results beforehand.
  RunResult r = RunIn(dir.path(), kRun, a.input);
  // The text is searched before the status is judged, so a failure shows the report itself.
  // "Sanitizer" is part of the names AddressSanitizer and UndefinedBehaviorSanitizer, so it finds
  // the reports that give their tool's name.
  ASSERT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
  // A line from the undefined-behaviour checks may give just a place in the source and "runtime
  // error:", without naming the tool, so the search above could miss it.
  ASSERT_EQ(r.err.find("runtime error:"), std::string::npos) << r.err;
  // Catches a sanitizer's exit whose text reached the standard error in neither expected form.
  ASSERT_NE(r.status, 86) << r.err;
  // Tested before the general limit of 128, since 124 lies below it and would otherwise be taken
  // for an ordinary wrong status. A program caught in a loop may have printed without end, so the
  // message shows no more than its first 2000 characters.
  ASSERT_NE(r.status, 124) << "the program hangs; its output began:\n" << r.out.substr(0, 2000);
  // A shell reports death by signal n as 128 + n, so a segmentation fault, signal 11, gives 139.
  // From here on the program is known to have ended by itself, and only its own verdict is left to
  // judge.
  ASSERT_LT(r.status, 128) << "the program crashed:\n" << r.err;
  // Tests the pointer, so a row that expects empty output is still compared. A mismatch is not
  // fatal, and the status is judged next in any case.
  if (a.out) {
    EXPECT_EQ(r.out, a.out);
  }
  // Must be asked before the plain test of the pointer, because kEither is not null either and
  // would be taken for a message to look for. Such a row still has to get past the checks for
  // reports, hangs and crashes above.
  if (a.stop == kEither) {
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status << r.out << r.err;
  } else if (a.stop) {
    // A stop by the BASIC program's own error handling ends with 1, which sets it apart from the
    // sanitizers' 86 and from a normal end.
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    // Both streams are searched because the dialects differ: ClassicCintOfHuge has "Overflow in
    // 20" in its expected standard output, while the output expected by AscOfEmpty ends at the
    // prompt, before its message.
    EXPECT_NE((r.out + r.err).find(a.stop), std::string::npos) << "out:\n" << r.out << "\nerr:\n" << r.err;
  } else {
    // With no stop expected the program must run to its end. SleepOfExtremes shows the case: NaN,
    // minus infinity and -1E300 are waiting times it must accept and then print "done".
    EXPECT_EQ(r.status, 0) << r.out << r.err;
  }
}

// gtest names a failing row by this.
void PrintTo(const Attack& a, std::ostream* os) { *os << a.name; }

// Replaces the index gtest would use, so adding a row in the middle does not rename those after
// it, and a filter on a row's name keeps working.
std::string AttackName(const ::testing::TestParamInfo<Attack>& info) { return info.param.name; }

// Makes one test of each row, named in the form
// Attacks/HostileProgram.RunsWithoutSanitizerReport/AscOfEmpty. The values are copied out of the
// table, but the text pointers inside them still lead to the same strings.
INSTANTIATE_TEST_SUITE_P(Attacks, HostileProgram, ::testing::ValuesIn(Attacks()), AttackName);

// Every row is a different program, and the pending ones are a short list.
TEST(HostileTable, RowsAreDistinct) {
  // insert() returns false in `second` when the value was there already, so a single pass finds a
  // repeat and the later of the two rows is the one named.
  std::set<std::string> names, programs;
  size_t classic = 0;
  for (const Attack& a : Attacks()) {
    // Not fatal, so one run lists the repeated names together; gtest needs them unique to tell the
    // rows apart.
    EXPECT_TRUE(names.insert(a.name).second) << a.name;
    // Dialect, source and input together make the identity of a row: SubscriptHalfBelow and
    // SubscriptPastHalfBelow share one source and differ only in the inputs -0.5 and -0.5000001.
    // The zero byte marks where the source ends, which a C string cannot contain, so "AB" with
    // input "C" does not collide with "A" with input "BC".
    EXPECT_TRUE(programs.insert(std::string(a.classic ? "c" : "d") + a.basic + '\0' + a.input).second)
        << a.name;
    // The bool counts as 0 or 1, which gives the number of classic rows.
    classic += a.classic;
  }
  // A floor and not an exact count, so rows can be added freely while the loss of a large part of
  // one dialect's rows is noticed.
  EXPECT_GE(classic, 30u);
  // The rest are the default rows. The count of classic rows cannot exceed the size of the table,
  // so the unsigned subtraction does not wrap round.
  EXPECT_GE(Attacks().size() - classic, 30u);
}

}  // namespace
