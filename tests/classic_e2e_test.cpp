// End-to-end cases of classic mode (--classic): each classic line-numbered
// program is translated, compiled with gcc (and clang when present) in C89
// mode and run with its typed input; its whole output must be what PC-BASIC
// (the GW-BASIC emulator) prints for the same program and input. The
// expected texts were taken from PC-BASIC once, with its console's CR LF line
// ends written as LF (the programs NOVIK writes end lines with LF) and
// without the echo of the typed lines: PC-BASIC's console shows what is
// typed, a translated program reading a pipe shows only the line end in its
// place (a terminal echoes the line itself). When pcbasic is installed, a
// second test checks them against it again.
#include <string>
#include <vector>

#include "harness.h"

namespace {

// One row serves two tests: PrintsAsPcBasic translates, compiles and runs it, and
// ExpectationsAreLivePcBasic gives the same program and input to the emulator, and both compare
// with the same out. A row therefore only fits behaviour on which the two agree. Where the
// translated program differs or reports on standard error, the case has a test of its own further
// down, as SyntaxErrorNamesTheDataLineOfTheItem and DimRunningTwiceStops do.
struct ClassicCase {
  // Used only in the failure trace; the rows are all compared at one source line, so a mismatch
  // needs it to tell which program it came from.
  const char* name;
  // Written as a raw string with the delimiter BAS because BASIC text can hold a closing
  // parenthesis followed by a quote, as INPUT "AGAIN (Y/N)" in the row "guess" does, which would
  // end a plain raw string early. The program starts right after the opening parenthesis, so its
  // first line is not blank.
  const char* basic;  // the program
  // There can be more lines here than INPUT statements run, because a rejected answer is asked for
  // again: in "guess" the line ABC brings "?Redo from start" and the next line, 42, is taken
  // instead. There can also be fewer: in "inend" the third INPUT meets the end of the input, and
  // the program ends right after its prompt. RunClassic passes the text through Typed, the
  // emulator run gets it as it is stored.
  const char* input;  // typed lines (CR at their end for PC-BASIC)
  // Compared for equality, so blanks at line ends count: a number is printed with a sign place
  // before it and a blank after it, and PRINT 7 gives " 7 ". An editor that strips trailing blanks
  // would break most rows. A message that names a line, such as "Overflow in 80", is a stop and
  // comes last, while "Overflow" or "Division by zero" alone is only a notice, after which the
  // program goes on with 1.701412E+38 or its negative. These messages are expected on standard
  // output, not on standard error.
  const char* out;    // PC-BASIC's output, LF line ends
  bool checks = false;  // translated with the run-time checks (-c)
  // Read only by the emulator test. After a plain INPUT the output goes on in a new line, after
  // INPUT; it goes on in the same one: "NAME? <BOB>" in the row "input_stays" against "YOUR NAME?
  // " and a line end in "guess".
  bool stays = false;   // an INPUT; leaves the typed text without a line end (see WithoutEcho)
};

// FOR loops at their limits: an end and a step computed once, loops whose
// body never runs, STEP 0, integer and single-precision indexes.
const std::string kForLimits = R"BAS(10 N = 3: FOR I = 1 TO N: N = 1: PRINT I;: NEXT: PRINT I
20 S = 1: FOR I = 1 TO 6 STEP S: S = 3: PRINT I;: NEXT: PRINT I
30 FOR K = 5 TO 1: PRINT "IN";: NEXT K: PRINT K
40 FOR K = 1 TO 5 STEP -1: PRINT "IN": NEXT: PRINT K
50 FOR K% = 5 TO 1: NEXT: PRINT K%
60 FOR I = 1 TO 3 STEP 0: PRINT I;: C = C + 1: IF C > 4 THEN 80
70 NEXT: PRINT "X"; I
80 C = 0: FOR I = 3 TO 3 STEP 0: PRINT I;: C = C + 1: IF C > 4 THEN 100
90 NEXT
100 C = 0: FOR I = 5 TO 3 STEP 0: PRINT I;: C = C + 1: IF C > 4 THEN 120
110 NEXT
120 PRINT: FOR I% = 1.5 TO 3.5 STEP .6: PRINT I%;: NEXT: PRINT I%
130 FOR I% = 2.5 TO 3: PRINT I%;: NEXT: FOR J% = -2.5 TO -1: PRINT J%;: NEXT: PRINT J%
140 FOR K = 10 TO 1 STEP -3: PRINT K;: NEXT: PRINT K
150 FOR X = 0 TO .3 STEP .1: PRINT X;: NEXT: PRINT X
160 FOR X = 1 TO 2 STEP 1/3: PRINT X;: NEXT: PRINT X
170 C = 0: FOR X = 0 TO 1 STEP .1: C = C + 1: NEXT: PRINT C; X
180 S = 0: FOR I% = 1 TO 3 STEP S: PRINT I%;: NEXT: PRINT I%
190 FOR I% = 32765 TO 32767: PRINT I%;: NEXT
)BAS";
// The same loops on the run-time FOR stack (a NEXT inside an IF puts every
// loop of the program there) print the same.
const std::string kForStack = kForLimits + "200 END\n210 FOR Q = 1 TO 1: IF Q THEN NEXT Q\n";
const char kForLimitsOut[] = R"BAS( 1  2  3  4 
 1  2  3  4  5  6  7 
 6 
 0 
 6 
 1 X 1 
 3  3  3  3  3  5  5  5  5  5 
 2  3  4  5 
 3 -3 -2 -1  0 
 10  7  4  1 -2 
 0  .1  .2  .3  .4 
 1  1.333333  1.666667  2  2.333333 
 10  1 
 1  1 
 32765  32766  32767 
Overflow in 190
)BAS";

const ClassicCase kCases[] = {
    {"intstore",
     R"BAS(10 REM INTEGER VARIABLES ROUND AS READ, INPUT AND FOR STORE INTO THEM
20 DEFINT K
30 READ A%, B%, K, M%(2)
40 PRINT A%; B%; K; M%(2)
50 INPUT C%, D%(1)
60 PRINT C%; D%(1)
70 FOR I% = 1.5 TO 4.4 STEP 1.3: PRINT I%;: NEXT
80 PRINT
90 FOR K = 7 TO 3.5 STEP -1.5: PRINT K;: NEXT: PRINT
100 FOR J% = -0.5 TO 2: PRINT J%;: NEXT: PRINT
110 A%(1) = 3: B% = 4: SWAP A%(1), B%: PRINT A%(1); B%
120 FOR L% = 32766 TO 32767: PRINT L%;: NEXT
130 DATA 2.5, -2.5, 3.49, 1E2
)BAS",
     "1.5,-0.5\r",
     R"BAS( 3 -3  3  100 
? 
 2 -1 
 2  3  4 
 7  5 
-1  0  1  2 
 4  3 
 32766  32767 
Overflow in 120
)BAS"},
    {"intinput",
     R"BAS(10 PRINT "A";
20 INPUT A%
30 PRINT A%
)BAS",
     "40000\r",
     R"BAS(A? 
Overflow in 20
)BAS"},
    {"intread",
     R"BAS(10 READ A, B%
20 PRINT A
30 DATA 1, -32768.6
)BAS",
     "",
     R"BAS(Overflow in 10
)BAS"},
    {"xor",
     R"BAS(10 PRINT 1 OR 2 XOR 3; 6 XOR 3 OR 4
20 PRINT 5 XOR 3 EQV 6; 0 EQV 0 XOR 1
30 PRINT 0 IMP 0 EQV 5; 3 EQV 1 IMP 0
40 PRINT 12 XOR 10; 12 EQV 10; 12 IMP 10; 0 IMP 0; -1 IMP 0; 2.5 XOR 0.5
50 PRINT NOT 1 XOR 1; 1 AND 3 XOR 2
60 PRINT 1 < 2 XOR 3; 1 XOR 2 = 3
70 IF 1 XOR 1 THEN PRINT "T" ELSE PRINT "F"
80 PRINT 32768 XOR 1
)BAS",
     "",
     R"BAS( 0  1 
-1 -2 
-1  2 
 6 -7 -5 -1  0  2 
-1  3 
-4  1 
F
Overflow in 80
)BAS"},
    {"overflow",
     R"BAS(10 A = 1 / 0: PRINT A
20 PRINT -5 / 0; 0 / 0
30 B = 1E+38 * 10: PRINT B
40 PRINT -1E+38 * 10; 1E+38 + 1E+38; -1E+38 - 1E+38
50 PRINT 10 ^ 40; (-10) ^ 39
60 PRINT 0 ^ -1; 0 ^ -2; 0 ^ 0
70 PRINT 1E-38 / 1000; 1E-38 / 10
80 C = 1 / 0: D = C * 1: PRINT D; C - 1E+30
90 PRINT 1E+38 * 1.7; 1E+38 * 1.8
100 X = 1: FOR I = 1 TO 40: X = X * 10: NEXT: PRINT X
110 PRINT 2 ^ 127; -2 ^ 127; (-2) ^ 3
120 PRINT "END"; (-8) ^ (1/3)
)BAS",
     "",
     R"BAS(Division by zero
 1.701412E+38 
Division by zero
-1.701412E+38 Division by zero
 1.701412E+38 
Overflow
 1.701412E+38 
Overflow
-1.701412E+38 Overflow
 1.701412E+38 Overflow
-1.701412E+38 
Overflow
 1.701412E+38 Overflow
-1.701412E+38 
Division by zero
 1.701412E+38 Division by zero
 1.701412E+38  1 
 0  0 
Division by zero
 1.701412E+38  1.701412E+38 
 1.7E+38 Overflow
 1.701412E+38 
Overflow
Overflow
 1.701412E+38 
Overflow
 1.701412E+38 Overflow
-1.701412E+38 -8 
END
Illegal function call in 120
)BAS"},
    {"stop_sqr",
     R"BAS(10 PRINT "ROOT";
20 PRINT SQR(4); SQR(-1)
30 PRINT "NOT HERE"
)BAS",
     "",
     R"BAS(ROOT 2 
Illegal function call in 20
)BAS"},
    {"stop_chr",
     R"BAS(10 PRINT CHR$(65); STRING$(2, "B"); ASC("C"); MID$("ABCD", 2) + LEFT$("XY", 1)
20 PRINT EXP(100); HEX$(-1); HEX$(255); INSTR("AB", "B")
30 PRINT CHR$(300)
)BAS",
     "",
     R"BAS(ABB 67 BCDX
Overflow
 1.701412E+38 FFFFFF 2 
Illegal function call in 30
)BAS"},
    {"stop_mid",
     R"BAS(10 A$ = "ABC"
20 PRINT MID$(A$, 0)
)BAS",
     "",
     R"BAS(Illegal function call in 20
)BAS"},
    {"input_stays",
     R"BAS(10 INPUT; "NAME"; A$
20 PRINT "<"; A$; ">"
30 INPUT; B
40 PRINT B
50 LINE INPUT; "LINE: "; C$
60 PRINT "["; C$; "]"
70 INPUT; "X", D: PRINT "D="; D
80 INPUT; "N"; E
90 PRINT "<"; E; ">"
100 INPUT; F, G
110 PRINT F; G
)BAS",
     "BOB\r42\rSOME TEXT\r7\rabc\r5\r1\r2,3\r",
     R"BAS(NAME? <BOB>
?  42 
LINE: [SOME TEXT]
XD= 7 
N? ?Redo from start
N? < 5 >
? ?Redo from start
?  2  3 
)BAS", false, true},
    {"number_blanks",
     R"BAS(10 PRINT 1 2 3
20 PRINT 1 . 5; 1 .5; 1. 5; .5 5; 3 .
30 PRINT 1 E 3; 1E 3; 1E+ 3; 1 E+3; 1E3 4; 3 4E-1 2
40 PRINT 12 34 + 1; 1 2 MOD 5; 1 2.5 3; 1 2 . 3 E 1
50 A = 1 0: PRINT A
60 PRINT 1 2 ; 3; 1.5 .5; 1E2 .5; 1.2.3
70 X = 5: E1 = 5: PRINT X 1 2; 1 E1
80 PRINT 1 2E2; -1 2
90 IF 1 0 THEN GOTO 1 1 0
100 PRINT "NOT HERE"
110 PRINT "END"
)BAS",
     "",
     R"BAS( 123 
 1.5  1.5  1.5  .55  3 
 1000  1000  1000  1000  1E+34  3.4E-11 
 1235  2  12.53  123 
 10 
 12  3  1.5  .5  100  .5  1.2  .3 
 5  12  10 
 1200 -12 
END
)BAS"},
    {"double",
     R"BAS(10 A# = 1/3: PRINT A#
20 B# = 1#/3: PRINT B#; -B#; B# * 3
30 C# = 0.1: D# = 0.1#: PRINT C#; D#; 1#*0.1
40 PRINT 1#/3; 1/3#; 2#; 1D6; 1.5D-3
50 G# = 123456789: PRINT G#; G# * 1000; 12345678; 1234567890#
60 H# = 2: PRINT SQR(H#); SQR(2#)
70 PRINT A# + 1; -A#
80 I% = 5: PRINT I% / 3#
90 J# = 1E+20: PRINT J#; 1.5D-16; 1D16; 1D15; 123.456#
100 PRINT .1#; .01#; 1D-10; .00001234#
110 K# = 1/3#: L = K#: PRINT K# = L; L * 3
120 WRITE 1#/3, 0.1#, 2.5
130 PRINT STR$(1#/3); STR$(-2.5); STR$(1E+20)
140 DEFDBL X: X = 1: X = X / 3: PRINT X
150 DIM Y#(2): Y#(1) = 1#: Y#(2) = Y#(1) / 3: PRINT Y#(2)
160 PRINT 3.141592653589793#
170 A# = 0.1#: PRINT A# = 0.1; A# > 0.1; 0.1# = 1/10; 1/3# = 1/3; A# = 0.1#
)BAS",
     "",
     R"BAS( .3333333432674408 
 .3333333333333333 -.3333333333333333  1 
 .1000000014901161  .1  .1000000014901161 
 .3333333333333333  .3333333333333333  2  1000000  .0015 
 123456789  123456789000  12345678  1234567890 
 1.414213562373095  1.414213562373095 
 1.333333343267441 -.3333333432674408 
 1.666666666666667 
 1.000000020040877D+20  1.5D-16  1D+16  1000000000000000  123.456 
 .1  .01  .0000000001  .00001234 
 0  1 
.3333333333333333,.1,2.5
 .3333333333333333-2.5 1E+20
 .3333333333333333 
 .3333333333333333 
 3.141592653589793 
 0  0  0  0 -1 
)BAS"},
    {"long_formula",
     R"BAS(10 A=1:B=2:C=3:D=4:E=5:F=6:G=7:H=8:X=0.75
100 Y = (A*X^3 + B*X^2 + C*X + D) / (E*X^2 + F*X + G) - H*SIN(X)*COS(X)
110 PRINT Y
120 DIM S(10), P(10), Q(10): I = 2
130 S(I) = S(I-1) + P(I)*Q(I) - P(I-1)*Q(I+1) + S(I+1)/2
140 PRINT S(I)
)BAS",
     "",
     R"BAS(-3.44522 
 0 
)BAS"},
    {"zones",
     R"BAS(10 REM A TABLE OF SQUARES AND CUBES IN PRINT ZONES
20 PRINT "N","SQUARE","CUBE","HALF","NEG"
30 FOR N = 1 TO 12
40 PRINT N, N*N, N*N*N, N/2, -N
50 NEXT N
60 PRINT
70 PRINT "TOTALS";
80 T = 0
90 FOR N = 1 TO 12: T = T + N: NEXT N
100 PRINT ,T;"ITEMS";12
110 PRINT "A";"B";"C","D";
120 PRINT "E"
130 PRINT 1;2;3;-4;-5;.5;-.25
140 END
)BAS",
     R"BAS()BAS",
     R"BAS(N             SQUARE        CUBE          HALF          NEG
 1             1             1             .5           -1 
 2             4             8             1            -2 
 3             9             27            1.5          -3 
 4             16            64            2            -4 
 5             25            125           2.5          -5 
 6             36            216           3            -6 
 7             49            343           3.5          -7 
 8             64            512           4            -8 
 9             81            729           4.5          -9 
 10            100           1000          5            -10 
 11            121           1331          5.5          -11 
 12            144           1728          6            -12 

TOTALS         78 ITEMS 12 
ABC           DE
 1  2  3 -4 -5  .5 -.25 
)BAS"},
    {"board",
     R"BAS(10 REM A CHECKER BOARD PRINTED WITH TAB AND SPC
20 PRINT TAB(10) "CHECKERS"
30 PRINT
40 FOR R = 1 TO 8
50 PRINT TAB(4) R;
60 FOR C = 1 TO 8
70 IF (R + C) / 2 = INT((R + C) / 2) THEN PRINT TAB(4 * C + 4) "X";
75 IF (R + C) / 2 <> INT((R + C) / 2) THEN PRINT TAB(4 * C + 4) ".";
80 NEXT C
90 PRINT
100 NEXT R
110 PRINT SPC(8) "A" SPC(3) "B" SPC(3) "C" SPC(3) "D" SPC(3) "E" SPC(3) "F" SPC(3) "G" SPC(3) "H"
120 FOR I = 1 TO 30
130 PRINT "*";
140 NEXT I
150 PRINT
160 FOR I = 1 TO 25
170 PRINT I;
180 NEXT I
190 PRINT
200 PRINT TAB(75) "END" TAB(78) "X"
210 ? "DONE"
)BAS",
     R"BAS()BAS",
     R"BAS(         CHECKERS

    1  X   .   X   .   X   .   X   .
    2  .   X   .   X   .   X   .   X
    3  X   .   X   .   X   .   X   .
    4  .   X   .   X   .   X   .   X
    5  X   .   X   .   X   .   X   .
    6  .   X   .   X   .   X   .   X
    7  X   .   X   .   X   .   X   .
    8  .   X   .   X   .   X   .   X
        A   B   C   D   E   F   G   H
******************************
 1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18  19  20  21  22 
 23  24  25 
                                                                          ENDX
DONE
)BAS"},
    {"numbers",
     R"BAS(10 REM NUMBERS AS GW-BASIC PRINTS THEM
20 DATA 0,1,-1,.5,100000,1000000,1234567,12345678,.00001,.0001,16777216,-0
30 DATA .001,.01,.1,123.456,.0000001,.00000001,.00012,.0012345,999999.9,9999999
40 DATA 99999999,1500000000,.00123456789,3.14159265,32767,-32768,65536,2.5,-7.125
50 FOR I = 1 TO 31
60 READ X
70 PRINT X;
80 NEXT I
90 PRINT
100 PRINT 1/4; 1/8; 2/5; 2^24; 10/4*1000000; 1/1000000; 7*11*13*17*19
110 X = 1
120 FOR I = 1 TO 12
130 X = X * 10
140 PRINT X, -X/8, X/16
150 NEXT I
)BAS",
     R"BAS()BAS",
     R"BAS( 0  1 -1  .5  100000  1000000  1234567  1.234568E+07  .00001  .0001 
 1.677722E+07  0  .001  .01  .1  123.456  .0000001  1E-08  .00012  .0012345 
 999999.9  9999999  1E+08  1.5E+09  1.234568E-03  3.141593  32767 -32768  65536 
 2.5 -7.125 
 .25  .125  .4  1.677722E+07  2500000  .000001  323323 
 10           -1.25          .625 
 100          -12.5          6.25 
 1000         -125           62.5 
 10000        -1250          625 
 100000       -12500         6250 
 1000000      -125000        62500 
 1E+07        -1250000       625000 
 1E+08        -1.25E+07      6250000 
 1E+09        -1.25E+08      6.25E+07 
 1E+10        -1.25E+09      6.25E+08 
 1E+11        -1.25E+10      6.25E+09 
 1E+12        -1.25E+11      6.25E+10 
)BAS"},
    {"truth",
     R"BAS(10 REM TRUTH VALUES AND BITS
20 DEF FNA(Q) = Q + 11 * (Q >= 22)
30 PRINT FNA(25); FNA(10)
40 FOR I = 0 TO 7
50 PRINT I; I AND 1; I AND 2; I AND 4; I OR 8; NOT I; (I > 3); (I = 2) * 5
60 IF I AND 4 THEN PRINT "   BIT 2 SET IN"; I
70 NEXT I
80 A = 5: B = 3
90 IF A > 2 AND B > 2 THEN PRINT "BOTH"
100 IF (A > 9) OR (B = 3) THEN PRINT "ONE"
110 IF NOT (A = B) THEN PRINT "DIFFERENT"
120 PRINT 17 \ 5; 17 MOD 5; 2 + 3 MOD 2; 7 MOD 4 \ 2; 8 \ 2 * 2; 10 MOD 3 * 2; 19.5 \ 2; 6.5 MOD 4
130 PRINT CINT(2.5); CINT(3.5); CINT(0 - 2.5); CINT(1.49)
140 C = (A = 5) + (B = 3) + (A < B)
150 PRINT "COUNT"; C; 255 AND 15; 12 OR 3; NOT 0
)BAS",
     R"BAS()BAS",
     R"BAS( 14  10 
 0  0  0  0  8 -1  0  0 
 1  1  0  0  9 -2  0  0 
 2  0  2  0  10 -3  0 -5 
 3  1  2  0  11 -4  0  0 
 4  0  0  4  12 -5 -1  0 
   BIT 2 SET IN 4 
 5  1  0  4  13 -6 -1  0 
   BIT 2 SET IN 5 
 6  0  2  4  14 -7 -1  0 
   BIT 2 SET IN 6 
 7  1  2  4  15 -8 -1  0 
   BIT 2 SET IN 7 
BOTH
ONE
DIFFERENT
 3  2  3  1  2  4  10  3 
 3  4 -3  1 
COUNT-2  15  15 -1 
)BAS"},
    {"signs",
     R"BAS(10 X = -1: A = 3: B = 2
20 IF X = -1 THEN PRINT "MINUS ONE"
30 PRINT A * -B; A - -B; A ^ -1; -A ^ 2; 2 * -A ^ 2; A + -(B + 1); A * -SQR(4)
40 PRINT 1E-03; 2.5E+10; 1E6; 1.5E3 * 2; 12E-1; 1E+2 - 1
50 IF A > -B THEN PRINT "GREATER"
60 PRINT A / -B * 4
)BAS",
     R"BAS()BAS",
     R"BAS(MINUS ONE
-6  5  .3333333 -9 -18  0 -6 
 .001  2.5E+10  1000000  3000  1.2  99 
GREATER
-6 
)BAS"},
    {"guess",
     R"BAS(10 REM GUESS THE NUMBER WITH FIXED SECRETS
20 PRINT TAB(20) "GUESS"
30 PRINT
40 INPUT "YOUR NAME"; N$
50 PRINT "HELLO, "; N$; "!"
60 DATA 42, 7
70 FOR G = 1 TO 2
80 READ S
90 T = 0
100 PRINT "GAME"; G;
110 INPUT "GUESS (1-100)"; X
120 T = T + 1
130 IF X < S THEN PRINT "TOO LOW": GOTO 110
140 IF X > S THEN PRINT "TOO HIGH": GOTO 110
150 PRINT "RIGHT IN"; T; "TRIES", "GAME"; G
160 NEXT G
170 INPUT "LEVEL", L
180 PRINT "LEVEL", L
190 PRINT "X";
200 INPUT A, B$
210 PRINT A; B$; TAB(10); "Z"
220 INPUT "AGAIN (Y/N)"; Y$
230 IF Y$ = "Y" THEN PRINT "YES"
235 IF Y$ <> "Y" THEN PRINT "NO"
240 PRINT "BYE"
)BAS",
     "ALICE\r50\r20\rABC\r42\r1,2\r7\r3\r12, \"HI, YOU\"\r \r",
     R"BAS(                   GUESS

YOUR NAME? 
HELLO, ALICE!
GAME 1 GUESS (1-100)? 
TOO HIGH
GUESS (1-100)? 
TOO LOW
GUESS (1-100)? 
?Redo from start
GUESS (1-100)? 
RIGHT IN 3 TRIES            GAME 1 
GAME 2 GUESS (1-100)? 
?Redo from start
GUESS (1-100)? 
RIGHT IN 1 TRIES            GAME 2 
LEVEL
LEVEL          3 
X? 
 12 HI, YOU
         Z
AGAIN (Y/N)? 
NO
BYE
)BAS"},
    {"inend",
     R"BAS(10 INPUT A
20 PRINT A * 2;
30 GOTO 10
)BAS",
     "1\r2\r",
     R"BAS(? 
 2 ? 
 4 ? )BAS"},
    {"write",
     R"BAS(10 A$ = "HI": X = -2.5
20 WRITE 1, X, A$, "", .5, 1E+10, 1/4
30 PRINT "AB";: WRITE 3;"Q"
40 WRITE
50 WRITE A$
60 PRINT 7
)BAS",
     "",
     R"BAS(1,-2.5,"HI","",.5,1E+10,.25
AB3,"Q"

"HI"
 7 
)BAS"},
    {"using_fields",
     R"BAS(10 DATA 0,1,-1,.5,-.5,3.14159,-3.14159,12.345,999.996,-999.996,1234.5,-12345.6,1E+10,.001,123456789
20 FOR I = 1 TO 15
30 READ V
40 PRINT USING "###.##|"; V;
50 PRINT USING "#.##|"; V;
60 PRINT USING ".##|"; V;
70 PRINT USING "#####.|"; V;
80 PRINT USING "+##.#|"; V;
90 PRINT USING "##.#-|"; V;
100 PRINT USING "##.#+|"; V;
110 PRINT USING "**#.##|"; V;
120 PRINT USING "$$##.##|"; V;
130 PRINT USING "**$##.##|"; V;
140 PRINT USING "#,###.##|"; V;
150 PRINT USING "##.##^^^^|"; V;
160 PRINT USING "+.##^^^^|"; V;
180 PRINT USING "#|"; V;
190 PRINT USING "##"; V
200 NEXT I
)BAS",
     "",
     R"BAS(  0.00|0.00|.00|    0.| +0.0| 0.0 | 0.0+|**0.00|   $.00|****$.00|    0.00|
 0.00E+00|+.00E+00|0| 0
  1.00|1.00|%1.00|    1.| +1.0| 1.0 | 1.0+|**1.00|  $1.00|***$1.00|    1.00|
 1.00E+00|+.10E+01|1| 1
 -1.00|%-1.00|%-1.00|   -1.| -1.0| 1.0-| 1.0-|*-1.00| -$1.00|**-$1.00|   -1.00|
-1.00E+00|-.10E+01|%-1|-1
  0.50|0.50|.50|    0.| +0.5| 0.5 | 0.5+|**0.50|   $.50|****$.50|    0.50|
 5.00E-01|+.50E+00|0| 0
 -0.50|-.50|%-.50|   -0.| -0.5| 0.5-| 0.5-|*-0.50|  -$.50|***-$.50|   -0.50|
-5.00E-01|-.50E+00|%-0|-0
  3.14|3.14|%3.14|    3.| +3.1| 3.1 | 3.1+|**3.14|  $3.14|***$3.14|    3.14|
 3.14E+00|+.31E+01|3| 3
 -3.14|%-3.14|%-3.14|   -3.| -3.1| 3.1-| 3.1-|*-3.14| -$3.14|**-$3.14|   -3.14|
-3.14E+00|-.31E+01|%-3|-3
 12.35|%12.35|%12.35|   12.|+12.3|12.3 |12.3+|*12.35| $12.35|**$12.35|   12.35|
 1.23E+01|+.12E+02|%12|12
%1000.00|%1000.00|%1000.00| 1000.|%+1000.0|%1000.0 |%1000.0+|%1000.00|%$1000.00|
$1000.00|1,000.00| 1.00E+02|+.10E+03|%1000|%1000
%-1000.00|%-1000.00|%-1000.00|-1000.|%-1000.0|%1000.0-|%1000.0-|%-1000.00|
%-$1000.00|%-$1000.00|%-1,000.00|-1.00E+02|-.10E+03|%-1000|%-1000
%1234.50|%1234.50|%1234.50| 1235.|%+1234.5|%1234.5 |%1234.5+|%1234.50|%$1234.50|
$1234.50|1,234.50| 1.23E+03|+.12E+04|%1235|%1235
%-12345.60|%-12345.60|%-12345.60|%-12346.|%-12345.6|%12345.6-|%12345.6-|
%-12345.60|%-$12345.60|%-$12345.60|%-12,345.60|-1.23E+04|-.12E+05|%-12346|
%-12346
%10000000000.00|%10000000000.00|%10000000000.00|%10000000000.|%+10000000000.0|
%10000000000.0 |%10000000000.0+|%10000000000.00|%$10000000000.00|
%$10000000000.00|%10,000,000,000.00| 1.00E+10|+.10E+11|%10000000000|%10000000000

  0.00|0.00|%0.00|    0.| +0.0| 0.0 | 0.0+|**0.00|  $0.00|***$0.00|    0.00|
 1.00E-03|+.10E-02|0| 0
%123456800.00|%123456800.00|%123456800.00|%123456800.|%+123456800.0|
%123456800.0 |%123456800.0+|%123456800.00|%$123456800.00|%$123456800.00|
%123,456,800.00| 1.23E+08|+.12E+09|%123456800|%123456800
)BAS"},
    {"using_rules",
     R"BAS(10 DATA .7,.5,1.5,2.5,.05,.25,.35,.001,.009,-.001,.0049
20 FOR I = 1 TO 11
30 READ V
40 PRINT USING "#|"; V;
50 PRINT USING "#.#|"; V;
60 PRINT USING "##.##|"; V;
70 PRINT USING "$$#.##|"; V;
80 PRINT USING ".#|"; V;
85 PRINT USING "##.#-|"; V;
86 PRINT USING "**##|"; V;
90 PRINT USING "##.##^^^^-|"; V
100 NEXT I
110 PRINT USING "ITEM ## COST $$###.## _& !"; 1, 2.5, "XY", 3, 1234.567, "Z"
120 PRINT USING "!-\  \-&-"; "ABCDEF", "GHIJKL", "MN"; "OP"
130 PRINT USING "X## "; 1, 2; 3
140 PRINT USING "## A ## B"; 1
150 PRINT USING "& \\ !"; "A", "BCD", "E", "F"
160 PRINT USING "###"; 1, 2,
170 PRINT "NEXT"
180 PRINT USING "#, ###"; 1234
190 PRINT USING "###,.##"; 1234.5
200 PRINT USING "##,##.##"; 1234.5
210 PRINT USING "+##"; -5; 5
220 PRINT USING "-##"; -5; 5
230 PRINT USING "##.##"; 1E+20; -1E-20
)BAS",
     "",
     R"BAS(0|0.7| 0.70|  $.70|.7| 0.7 |***0|70.00E-02 |
0|0.5| 0.50|  $.50|.5| 0.5 |***0|50.00E-02 |
2|1.5| 1.50| $1.50|%1.5| 1.5 |***2|15.00E-01 |
3|2.5| 2.50| $2.50|%2.5| 2.5 |***3|25.00E-01 |
0|0.0| 0.05|  $.05|%0.0| 0.0 |***0|50.00E-03 |
0|0.3| 0.25|  $.25|.3| 0.3 |***0|25.00E-02 |
0|0.4| 0.35|  $.35|.4| 0.4 |***0|35.00E-02 |
0|0.0| 0.00| $0.00|%0.0| 0.0 |***0|10.00E-04 |
0|0.0| 0.00| $0.00|%0.0| 0.0 |***0|90.00E-04 |
%-0|%-0.0|-0.00|-$0.00|%-0.0| 0.0-|**-0|10.00E-04-|
0|0.0| 0.00| $0.00|%0.0| 0.0 |***0|49.00E-04 |
ITEM  1 COST    $2.50 & XITEM  3 COST $1234.57 & Z
A-GHIJ-MN-O-
X 1 X 2 X 3 
 1 A 
A BC EF 
  1  2NEXT
%1,234 
%1,234.50
1,234.50
 -5 +5
--5- 5
%100000000000000000000.00-0.00
)BAS"},
    {"report",
     R"BAS(10 REM SALES REPORT WITH PRINT USING AND WRITE
20 DIM N$(6), Q(6), P(6)
30 FOR I = 1 TO 6: READ N$(I), Q(I), P(I): NEXT I
40 DATA "WIDGET", 12, 2.5, "GADGET", 3, 119.99, "SPROCKET", 150, .35
50 DATA "GIZMO", 0, 45, "DOOHICKEY", 7, 1234.5, "THINGAMAJIG", 1, -12.75
60 F$ = "\        \ #### @ $$#,###.## = **$##,###.##"
70 PRINT "ITEM        QTY    PRICE        TOTAL"
80 T = 0
90 FOR I = 1 TO 6
100 PRINT USING F$; N$(I); Q(I); P(I); Q(I) * P(I)
110 T = T + Q(I) * P(I)
120 NEXT I
130 PRINT USING "TOTAL ###,###.## (+#.##^^^^)"; T, T
140 PRINT USING "AVERAGE ####.#-  MAX ###"; T / 6, 150
150 PRINT USING "!. !."; "JOHN", "SMITH"
160 PRINT USING "CODE &-##"; "AB"; 7; "C"; 12
170 PRINT "COLUMN";
180 PRINT USING "###"; 5;
190 PRINT TAB(20); "X"; TAB(3); "Y"
200 PRINT USING "##"; 1, 2, 3,
210 PRINT "!"
220 FOR I = 1 TO 3: WRITE N$(I), Q(I), P(I): NEXT I
230 WRITE "A,B", -1, .001, 1E+20, ""
250 X$ = "##.##"
260 PRINT USING X$ + " %"; 45.678; 3
270 PRINT USING "_#_### ##"; 4, 5
)BAS",
     "",
     R"BAS(ITEM        QTY    PRICE        TOTAL
WIDGET       12 @      $2.50 = ******$30.00
GADGET        3 @    $119.99 = *****$359.97
SPROCKET    150 @       $.35 = ******$52.50
GIZMO         0 @     $45.00 = ********$.00
DOOHICKEY     7 @  $1,234.50 = ***$8,641.50
THINGAMAJI    1 @    -$12.75 = *****-$12.75
TOTAL   9,071.22 (+9.07E+03)
AVERAGE 1511.9   MAX 150
J. S.
CODE AB- 7CODE C-12
COLUMN  5          X
  Y
 1 2 3!
"WIDGET",12,2.5
"GADGET",3,119.99
"SPROCKET",150,.35
"A,B",-1,.001,1E+20,""
45.68 % 3.00 %
## 4  5
)BAS"},
    {"stop_data",
     R"BAS(10 DATA 1,2
20 FOR I = 1 TO 3
30 READ X: PRINT X;
40 NEXT I
)BAS",
     "",
     R"BAS( 1  2 
Out of DATA in 30
)BAS"},
    {"restore_line",
     R"BAS(10 REM RESTORE TO A LINE: ITS DATA, THE NEXT DATA LINE, NONE LEFT
20 RESTORE 200: READ A, B: PRINT A; B
30 RESTORE 150: READ A: PRINT A
40 RESTORE 100: READ A, B, C: PRINT A; B; C
50 IF A = 1 THEN RESTORE 300
60 READ A$: PRINT A$
70 RESTORE 300: GOSUB 300
80 RESTORE 310: READ A
90 END
100 DATA 1, 2
150 PRINT "NO DATA HERE"
200 DATA 3, 4
300 READ N$: PRINT "AT 300 "; N$: RETURN
305 DATA "FIVE"
310 PRINT "LAST"
)BAS",
     "",
     R"BAS( 3  4 
 3 
 1  2  3 
FIVE
AT 300 FIVE
Out of DATA in 80
)BAS"},
    {"read_syntax_error",
     R"BAS(10 PRINT "START"
20 READ A: PRINT A
30 READ B: PRINT B
40 PRINT "NOT HERE"
50 DATA 5, 7 X
)BAS",
     "",
     R"BAS(START
 5 
Syntax error in 50
)BAS"},
    {"data_items",
     R"BAS(10 REM DATA ITEMS READ AS STRINGS AND AS NUMBERS
20 READ A$, B$, C$, D$, E$, F$
30 PRINT "["; A$; "]["; B$; "]["; C$; "]["; D$; "]["; E$; "]["; F$; "]"
40 READ A, B, C, D, E, F, G, H
50 PRINT A; B; C; D; E; F; G; H
60 READ X: PRINT X
70 READ S$: PRINT LEN(S$); S$
100 DATA   SMITH, JOHN   , "JONES, ANN", "  PADDED  ",, 0012.50
110 DATA 1 2, 1D2, 3!, -, - 5, .5, 1E, 7,
120 DATA "QUOTED 'APOSTROPHE'": PRINT "AFTER DATA"
)BAS",
     "",
     R"BAS([SMITH][JOHN][JONES, ANN][  PADDED  ][][0012.50]
 12  100  3  0 -5  .5  1  7 
 0 
 19 QUOTED 'APOSTROPHE'
AFTER DATA
)BAS"},
    {"stop_return",
     R"BAS(10 GOSUB 100
20 PRINT "BACK"
30 RETURN
100 PRINT "SUB";
110 RETURN
)BAS",
     "",
     R"BAS(SUBBACK
RETURN without GOSUB in 30
)BAS"},
    {"stop_overflow",
     R"BAS(10 A = 1000
20 PRINT "START"
30 PRINT A * 40 AND 255
40 PRINT "NOT HERE"
)BAS",
     "",
     R"BAS(START
Overflow in 30
)BAS"},
    {"divzero",
     R"BAS(10 PRINT 5 MOD 0; -5 \ 0
20 X = 7: Y = 0
30 PRINT "Q"; X \ Y; "R"
40 PRINT "END"
)BAS",
     "",
     R"BAS(Division by zero
 1.701412E+38 Division by zero
-1.701412E+38 
QDivision by zero
 1.701412E+38 R
END
)BAS"},
    {"stop_subscript",
     R"BAS(10 DIM A(5)
20 FOR I = 1 TO 7
30 A(I) = I * I
40 PRINT A(I);
50 NEXT I
)BAS",
     "",
     R"BAS( 1  4  9  16  25 
Subscript out of range in 30
)BAS",
     true},
    {"lineinput",
     R"BAS(10 PRINT "ENTER TEXT";
20 LINE INPUT "> "; L$
30 PRINT "GOT ["; L$; "]"; TAB(30); "END"
40 LINE INPUT A$
50 PRINT LEN(A$); A$
60 INPUT "NUMBER"; N
70 PRINT N; TAB(10); "DONE"
)BAS",
     "HELLO, WORLD \"X\"\r  SPACES\r12\r",
     R"BAS(ENTER TEXT> 
GOT [HELLO, WORLD "X"]       END

 8   SPACES
NUMBER? 
 12      DONE
)BAS"},
    {"namespaces",
     R"BAS(10 REM SCALARS AND ARRAYS OF THE SAME NAME
20 DIM A(5), A$(3), I(4)
30 A = 2.5: A$ = "PLAIN"
40 FOR I = 0 TO 4: I(I) = I * I: A(I) = A * I: NEXT I
50 FOR I = 1 TO 3: A$(I) = A$ + STR$(I): NEXT I
60 DEF FNS(A) = A * A + A(1)
70 PRINT A; A$; I; I(4); A(4)
80 PRINT A$(1); A$(3); LEN(A$(2))
90 PRINT FNS(3); FNS(I(2))
100 X = 1: X(X) = X + 1: X(X(X)) = 7: PRINT X; X(1); X(2)
110 END
)BAS",
     R"BAS()BAS",
     R"BAS( 2.5 PLAIN 4  16  10 
PLAIN 1PLAIN 3 7 
 11.5  18.5 
 1  2  7 
)BAS"},
    {"nodim",
     R"BAS(10 REM ARRAYS USED WITHOUT DIM GET BOUNDS 0 TO 10
20 FOR I = 0 TO 10: SQ(I) = I * I: NEXT I
30 FOR I = 10 TO 0 STEP -2: PRINT SQ(I);: NEXT I: PRINT
40 FOR R = 0 TO 10: FOR C = 0 TO 10: T(R, C) = R * C: NEXT C: NEXT R
50 PRINT T(10, 10); T(3, 7); T(0, 10)
60 N$(10) = "LAST": N$(0) = "FIRST"
70 PRINT N$(0); " "; N$(10); "["; N$(5); "]"; U(3)
80 S = 0: FOR I = 0 TO 9: F(I + 1) = F(I) + I: NEXT I
90 PRINT F(10); F(5)
100 END
)BAS",
     R"BAS()BAS",
     R"BAS( 100  64  36  16  4  0 
 100  21  0 
FIRST LAST[] 0 
 45  10 
)BAS"},
    {"rundim",
     R"BAS(10 REM DIM WITH RUN-TIME BOUNDS AND EXPRESSIONS AS TARGET SUBSCRIPTS
20 READ N
30 DIM V(N), P$(N), M(N, N + 1)
40 FOR I = 1 TO N: READ V(I): NEXT I
50 FOR I = 1 TO N - 1: FOR J = 1 TO N - I
60 IF V(J) > V(J + 1) THEN SWAP V(J), V(J + 1)
70 NEXT J: NEXT I
80 FOR I = 1 TO N: PRINT V(I);: NEXT I: PRINT
90 FOR I = 0 TO N: FOR J = 0 TO N + 1: M(I, J + 0) = I * 100 + J: NEXT J: NEXT I
100 PRINT M(N, N + 1); M(2, 3); M(N - 1, 0)
110 FOR I = 1 TO N: P$(N - I + 1) = CHR$(64 + I): NEXT I
120 FOR I = 1 TO N: PRINT P$(I);: NEXT I: PRINT
130 K = 2: READ W(K * 2), W(K + 1)
140 W(W(4) / 10) = 99: PRINT W(4); W(3); W(2)
150 DATA 6, 42, 7, 19, 3, 88, 15, 20, 30
160 END
)BAS",
     R"BAS()BAS",
     R"BAS( 3  7  15  19  42  88 
 607  203  500 
FEDCBA
 20  30  99 
)BAS"},
    {"else",
     R"BAS(10 X=1
20 IF X=2 THEN PRINT "A" ELSE PRINT "B":PRINT "C"
30 IF X=1 THEN PRINT "D":PRINT "E" ELSE PRINT "F"
40 IF X=1 THEN 60 ELSE 70
50 PRINT "X"
60 PRINT "60":IF X=1 GOTO 80
70 PRINT "70"
80 FOR I=1 TO 4
90 IF I=1 THEN PRINT "ONE" ELSE IF I=2 THEN PRINT "TWO" ELSE PRINT "MANY";I
100 IF I>1 THEN IF I<4 THEN PRINT "MID" ELSE PRINT "TOP" ELSE PRINT "LOW"
110 NEXT I
120 IF X=1 THEN PRINT 1ELSE PRINT 2
130 IF X=2 THEN 150 ELSE PRINT "NOT2":GOTO 160
140 PRINT "NO"
150 PRINT "150"
160 IF X<>1 THEN PRINT "P": ELSE PRINT "Q"
170 IF X THEN X=5 ELSE X=6
180 PRINT X
190 END
)BAS",
     R"BAS()BAS",
     R"BAS(B
C
D
E
60
ONE
LOW
TWO
MID
MANY 3 
MID
MANY 4 
TOP
 1 
NOT2
Q
 5 
)BAS"},
    {"glued",
     R"BAS(10 FOR I=1TO 3STEP 1:PRINT I;:NEXT I
20 X=1:C1=2:IF X=1AND C1=2THEN PRINT "YES"
30 A=7:PRINT A MOD 4;7MOD 4;(6)MOD 4
40 IF X=1THEN 60
50 PRINT 5
60 FOR J=10TO 1STEP-3:PRINT J;:NEXT:PRINT
70 IF X=1 THEN PRINT 1ELSE PRINT 2
80 IF X=1OR X=2THEN PRINT "OR"
90 TOTAL=5:DONE=2:PRINT TOTAL;DONE
)BAS",
     R"BAS()BAS",
     R"BAS( 1  2  3 YES
 3  3  2 
 10  7  4  1 
 1 
OR
 5  2 
)BAS"},
    {"types",
     R"BAS(10 A%=2.5:B%=-2.5:C%=3.5:D%=7.9:E%=-7.9:F%=1.5:PRINT A%;B%;C%;D%;E%;F%
20 A=1.5:A!=2.25:A#=.5:PRINT A;A!;A#;A%
30 DEFINT K:K=3.7:PRINT K;K%:K%=9:PRINT K
40 DEFSTR S,T-U:S="HI":PRINT S;S$:S$="HO":PRINT S:T="T":U="U":PRINT T+U
50 PRINT 1#;2!;3%;1.5#+2
60 DEFDBL D-F:D=.25:PRINT D;D#;D!
70 DEFSNG D:D=2:PRINT D;D!;D#
80 A%=A%+1:PRINT A%
90 Z%=3.49999:PRINT Z%
100 N%=7:M%=N%/2:PRINT M%;N%\2;N% MOD 2
110 DIM Q%(3):Q%(1)=4.6:PRINT Q%(1)
120 FOR I%=1 TO 3:PRINT I%;:NEXT I%:PRINT
130 DEFINT X:X=2:X$="S":PRINT X;X$;X!
)BAS",
     R"BAS()BAS",
     R"BAS( 3 -3  4  8 -8  2 
 2.25  2.25  .5  3 
 4  4 
 9 
HIHI
HO
TU
 1  2  3  3.5 
 .25  .25  0 
 2  2  .25 
 4 
 3 
 4  3  1 
 5 
 1  2  3 
 2 S 0 
)BAS"},
    {"forlimits", kForLimits.c_str(), "", kForLimitsOut},
    {"forstack", kForStack.c_str(), "", kForLimitsOut},
    {"fnint",
     R"BAS(10 DEF FNA%(X) = X * 1.5
20 PRINT FNA%(1); FNA%(3); FNA%(-3); FNA%(.2)
30 DEF FNB(X%) = X% * 2
40 PRINT FNB(1.6); FNB(-2.5)
50 DEF FND#(X) = X / 4
60 PRINT FND#(1); FND#(.1)
70 IF FNA%(2) > 2 THEN PRINT "A"
80 PRINT FNZ(1, 2)
)BAS",
     R"BAS()BAS",
     R"BAS( 2  5 -5  0 
 4 -6 
 .25  2.500000037252903D-02 
A
Undefined user function in 80
)BAS"},
    {"fnover",
     R"BAS(10 ON ERROR GOTO 100
20 DEF FNB%(X) = X * 30000
30 PRINT FNB%(2): PRINT "B"
40 DEF FNC(X%) = X%: PRINT FNC(40000): PRINT "C"
50 PRINT FNU(3): PRINT "U"
60 END
100 PRINT "ERR"; ERR; ERL: RESUME NEXT
)BAS",
     R"BAS()BAS",
     R"BAS(ERR 6  30 
B
ERR 6  40 
C
ERR 18  50 
U
)BAS"},
    {"traparith",
     R"BAS(10 ON ERROR GOTO 100
20 X = 5 \ 0: PRINT "A"; X
30 X = 5 MOD 0: PRINT "B"; X
40 X = 0 ^ -1: PRINT "C"; X
50 X = 1E+38 * 10: PRINT "D"; X
60 X = 1E+30 ^ 2: PRINT "E"; X
65 X = EXP(100): PRINT "G"; X
70 X = 1E+38 / .1: PRINT "F"; X
75 PRINT "H" 1/0 "I"
80 ON ERROR GOTO 0: X = 1/0: PRINT "J"; X: ON ERROR GOTO 110: Y = 3 / 0
90 END
100 PRINT "ERR"; ERR; ERL: RESUME NEXT
110 PRINT "K"; ERR; ERL: Z = 1 / 0: PRINT Z: RESUME NEXT
)BAS",
     R"BAS()BAS",
     R"BAS(ERR 11  20 
A 0 
ERR 11  30 
B 0 
ERR 11  40 
C 0 
ERR 6  50 
D 0 
ERR 6  60 
E 0 
ERR 6  65 
G 0 
ERR 6  70 
F 0 
HERR 11  75 
Division by zero
J 1.701412E+38 
K 11  80 
Division by zero in 110
)BAS"},
    {"logic",
     R"BAS(10 B = 1: C = 0: A$ = "Y"
20 IF B = 1 AND NOT C = 2 THEN PRINT "ONE"
30 PRINT B AND NOT C; B OR NOT C; NOT NOT C; 3 + NOT C; B = NOT C; 2 * NOT 0 + 1
40 PRINT 6 AND NOT 2; NOT -1; NOT 5 = 5; -NOT 3
50 IF A$ = "Y" OR A$ = "YES" THEN PRINT "YES"
60 IF A$ < "B" AND A$ > "C" THEN PRINT "NO" ELSE PRINT "ELSE"
70 IF NOT A$ = "N" THEN PRINT "NOT N"
80 PRINT A$ = "Y" AND B = 1; NOT A$ > "X"; "A" < "B" OR "B" < "A"
)BAS",
     R"BAS()BAS",
     R"BAS(ONE
 1 -1  0  2  0 -4 
 4  0  0  4 
YES
ELSE
NOT N
-1  0 -1 
)BAS"},
    {"single",
     R"BAS(10 A = 205823.9 / 2: B = 4097015! / 1000: C = 7654321 / 2: PRINT A; B; C; 8.000005; -C
20 PRINT USING "######.## "; A; B; C / 1000; 2.675; 1.005
30 PRINT USING "########## "; C; C + 1; 3.5; 4.5
40 PRINT USING "##.##^^^^ "; C; A
50 D = 999999.5: PRINT D; D * 10; 1E+07 - .5; 1E-09 * 4.5
)BAS",
     R"BAS()BAS",
     R"BAS( 102912  4097.015  3827161  8.000005 -3827161 
102912.00   4097.02   3827.16      2.68      1.01 
   3827161    3827162          4          5 
 3.83E+06  1.03E+05 
 999999.5  9999995  1E+07  4.5E-09 
)BAS"},
    {"hex",
     R"BAS(10 PRINT HEX$(-1); " "; OCT$(-1); " "; HEX$(-32768); " "; HEX$(65535); " "; HEX$(255.5); " "; OCT$(-8); " "; HEX$(-2.5)+"X"
20 PRINT HEX$(65536)
)BAS",
     R"BAS()BAS",
     R"BAS(FFFF 177777 8000 FFFF 100 177770 FFFDX
Overflow in 20
)BAS"},
    {"next_if",
     R"BAS(10 REM NEXT IN A SINGLE-LINE IF, NEXT J, I AND A BARE NEXT
20 FOR I = 1 TO 3: FOR J = 1 TO 3
30 PRINT I; J;: IF J < 3 THEN NEXT J ELSE PRINT: NEXT I
60 PRINT: PRINT "I="; I; "J="; J
70 FOR K = 10 TO 1 STEP -3: PRINT K;: NEXT: PRINT K
80 FOR K = 5 TO 1: PRINT "NEVER": NEXT K: PRINT "EMPTY"; K
90 FOR K = 1 TO 2: FOR L = 3 TO 1: PRINT "NO": NEXT L: PRINT K; L;: NEXT K: PRINT
100 FOR I = 1 TO 2: FOR I = 1 TO 3: PRINT I;: NEXT I: PRINT "/";: NEXT I: PRINT I
110 N = 3: FOR Q = 1 TO N: N = 1: PRINT Q;: NEXT Q: PRINT
120 FOR Q = 1 TO 3: PRINT Q;: Q = Q + 1: NEXT: PRINT Q
130 FOR R = 1 TO 2.5 STEP .5: PRINT R;: NEXT R: PRINT R
140 FOR X = 1 TO 10
150 IF X MOD 3 = 0 THEN PRINT X;
160 IF X < 10 THEN NEXT X
170 PRINT "DONE"; X
190 FOR S = 1 TO 3: IF S = 2 THEN 210
200 NEXT S
210 FOR S = 7 TO 8: PRINT S;: NEXT S: PRINT
220 FOR T% = 1 TO 3: PRINT T%;: NEXT T%: PRINT T%
230 END
)BAS",
     R"BAS()BAS",
     R"BAS( 1  1  1  2  1  3 
 2  1  2  2  2  3 
 3  1  3  2  3  3 

I= 4 J= 3 
 10  7  4  1 -2 
EMPTY 6 
 1  4  2  4 
 1  2  3 / 5 
 1  2  3 
 1  3  5 
 1  1.5  2  2.5  3 
 3  6  9 DONE 10 
 7  8 
 1  2  3  4 
)BAS"},
    {"next_unmatched",
     R"BAS(10 FOR X = 1 TO 5
20 IF X > 3 THEN NEXT X
30 PRINT X
40 NEXT X
50 PRINT "END" X
)BAS",
     R"BAS()BAS",
     R"BAS( 1 
NEXT without FOR in 40
)BAS"},
    {"for_in_if",
     R"BAS(10 A = 1: IF A THEN FOR J = 1 TO 3: PRINT J;: NEXT J: PRINT "IN" ELSE PRINT "NO"
20 PRINT "J="; J
)BAS",
     R"BAS()BAS",
     R"BAS( 1  2  3 IN
J= 4 
)BAS"},
    {"for_shared",
     R"BAS(10 GOTO 30
20 FOR I = 1 TO 2: GOTO 40
30 FOR I = 5 TO 6
40 PRINT I
50 NEXT I
60 GOTO 20
)BAS",
     R"BAS()BAS",
     R"BAS( 5 
 6 
FOR without NEXT in 20
)BAS"},
    {"for_restart",
     R"BAS(10 C = 0
20 FOR I = 1 TO 3
30 FOR J = 1 TO 3
40 C = C + 1: IF C = 5 THEN 20
50 IF C > 12 THEN 80
60 PRINT I; J;: IF J < 3 THEN NEXT J
70 NEXT I
80 PRINT: PRINT C
)BAS",
     R"BAS()BAS",
     R"BAS( 1  1  1  2  1  3  2  1  1  1  1  2  1  3  2  1  2  2  2  3  3  1 
 13 
)BAS"},
    {"for_step0",
     R"BAS(10 FOR I = 1 TO 5 STEP 0: K = K + 1: PRINT I; K;: IF K < 4 THEN NEXT I
20 PRINT "OUT"; I
30 FOR I = 5 TO 1 STEP 0: K = K + 1: PRINT I; K;: IF K < 8 THEN NEXT I
40 PRINT "OUT"; I
50 FOR I = 1 TO 3: PRINT I;: IF I < 3 THEN NEXT ELSE PRINT "LAST"
60 FOR I = 1 TO 2
70 PRINT "A";
80 NEXT J
)BAS",
     R"BAS()BAS",
     R"BAS( 1  1 OUT 1 
 5  2  5  3  5  4  5  5  5  6  5  7  5  8 OUT 5 
 1  2  3 LAST
NEXT without FOR in 80
)BAS"},
    {"for_line",
     R"BAS(10 FOR I = 1 TO 3: READ A: PRINT A
20 IF I > 0 THEN NEXT I
30 DATA 1,2
)BAS",
     R"BAS()BAS",
     R"BAS( 1 
 2 
Out of DATA in 10
)BAS"},
    {"for_empty_line",
     R"BAS(10 FOR I = 1 TO 0: PRINT "B"
20 IF I THEN PRINT "A" ELSE NEXT I: READ X, Y
30 DATA 1
)BAS",
     R"BAS()BAS",
     R"BAS(Out of DATA in 20
)BAS"},
    {"for_without_next",
     R"BAS(10 PRINT "START"
20 FOR I = 1 TO 2
30 PRINT I
)BAS",
     R"BAS()BAS",
     R"BAS(START
FOR without NEXT in 20
)BAS"},
    {"fn_ahead",
     R"BAS(10 GOSUB 100
20 PRINT FNB(2, 3); FNC(1)
30 IF FNB(1, 1) > 100 THEN PRINT "BIG"
40 FOR I = 1 TO FNC(-98): PRINT I;: NEXT I: PRINT
50 END
100 DEF FNB(X, Y) = X * Y + FNC(X)
110 DEF FNC(Z) = Z + 100
120 RETURN
)BAS",
     R"BAS()BAS",
     R"BAS( 108  101 
BIG
 1  2 
)BAS"},
    {"fn_undefined",
     R"BAS(10 PRINT FNA(2)
20 DEF FNA(X) = X * 2
30 PRINT FNA(3)
)BAS",
     R"BAS()BAS",
     R"BAS(Undefined user function in 10
)BAS"},
    {"on_error",
     R"BAS(10 ON ERROR GOTO 1000
20 READ A, A: PRINT A
30 PRINT "AFTER READ"
40 X = 5 AND 40000: PRINT "AND"; X
50 DIM Q(3): PRINT "SUB": I = 7: Q(I) = 1: PRINT "NEXT STATEMENT"
60 N = N + 1: IF N < 3 THEN PRINT "RETRY"; N: RETURN
70 PRINT "AFTER RETRY"; N: IF N = 3 THEN PRINT "THEN": RETURN ELSE PRINT "ELSE"
80 PRINT "LINE 80": ON ERROR GOTO 1100
90 PRINT FNZ(1)
100 DEF FNZ(X) = X + 1
110 PRINT FNZ(1): ON ERROR GOTO 0
120 PRINT "END OF TRY"
130 READ B
140 PRINT "NOT HERE"
150 END
160 DATA 1
1000 PRINT "ERROR"; ERR; "IN"; ERL
1010 IF ERL = 40 THEN X = 7: RESUME NEXT
1020 IF ERL = 20 THEN RESUME 30
1030 IF ERL = 60 THEN N = N + 2: RESUME NEXT
1040 RESUME NEXT
1100 PRINT "SECOND HANDLER"; ERR; ERL: RESUME 100
)BAS",
     R"BAS()BAS",
     R"BAS(ERROR 4 IN 20 
AFTER READ
ERROR 6 IN 40 
AND 7 
SUB
ERROR 9 IN 50 
NEXT STATEMENT
RETRY 1 
ERROR 3 IN 60 
AFTER RETRY 3 
THEN
ERROR 3 IN 70 
LINE 80
SECOND HANDLER 18  90 
 2 
END OF TRY
Out of DATA in 130
)BAS",
     true},
    {"resume",
     R"BAS(10 ON ERROR GOTO 900
20 D = 0
30 PRINT "TRY"; D: X = 7 \ (D + 40000)
40 PRINT "GOT"; X
50 FOR I = 1 TO 3: IF I = 2 THEN NEXT I
60 NEXT I
70 PRINT "AFTER NEXT"; I
80 PRINT FNQ(2)
90 GOSUB 500
100 PRINT "BACK"
110 ON ERROR GOTO 950
120 RETURN
130 DEF FNQ(X) = X
500 RETURN
900 PRINT "E"; ERR; ERL
910 IF ERR = 6 THEN D = D - 39999: RESUME
920 IF ERR = 1 THEN RESUME 70
930 RESUME NEXT
950 PRINT "F"; ERR; ERL: ON ERROR GOTO 0
)BAS",
     R"BAS()BAS",
     R"BAS(TRY 0 
E 6  30 
GOT 7 
E 1  60 
AFTER NEXT 1 
E 18  80 
BACK
F 3  120 
RETURN without GOSUB in 120
)BAS"},
    {"erl_defint",
     R"BAS(10 DEFINT A-Z: ON ERROR GOTO 100
20 READ X, Y
30 END
100 PRINT ERR; ERL: RESUME 30
110 DATA 1
)BAS",
     R"BAS()BAS",
     R"BAS( 4  20 
)BAS"},
    // Line numbers with leading zeros are the same lines, in the jumps and
    // in the line a stop names.
    {"line_zeros",
     R"BAS(09 PRINT 9
010 PRINT "A";: GOTO 30
020 PRINT "NO"
030 GOSUB 70: RESTORE 60: READ D: PRINT D
040 IF D = 7 THEN 050 ELSE 020
050 ON 2 GOTO 020, 0080
060 DATA 7
070 PRINT "S";: RETURN
80 PRINT 5 / 0 * 0; 0 * (5 / 0)
090 X = SQR(-1)
)BAS",
     R"BAS()BAS",
     R"BAS( 9 
AS 7 
Division by zero
 0 Division by zero
 0 
Illegal function call in 90
)BAS"},
    // A product with a literal 0 still computes its other operand, with
    // the messages and stops that gives.
    {"zero_products",
     R"BAS(10 D = 7: PRINT (D - 8) * 0; 0 * (D - 8); 5 / 0 * 0; 0 * (5 / (D - 7)); 3 * 0; 0 * 0
20 X = 0 * (2 ^ 200): PRINT X
30 PRINT 0 * FNA(1)
40 DEF FNA(X) = X
)BAS",
     R"BAS()BAS",
     R"BAS( 0  0 Division by zero
 0 Division by zero
 0  0  0 
Overflow
 0 
Undefined user function in 30
)BAS"},
    // FN functions that call each other without end run out of memory.
    {"fn_recursion",
     R"BAS(10 DEF FNA(X) = FNB(X) + 1
20 DEF FNB(X) = FNA(X) * 2
30 PRINT "A"
40 PRINT FNA(1)
)BAS",
     R"BAS()BAS",
     R"BAS(A
Out of memory in 40
)BAS"},
    // ... also under ON ERROR (ERR 7); stops inside the functions, trapped
    // many times over, leave no depth behind.
    {"fn_recursion_trapped",
     R"BAS(10 ON ERROR GOTO 100
20 DEF FNA(X) = FNB(X)
30 DEF FNB(X) = FNA(SQR(-X))
40 FOR I = 1 TO 300: Y = FNA(I): NEXT
50 PRINT N; ERL
60 DEF FNC(X) = FNC(X + 1)
70 PRINT FNC(1)
80 END
100 N = N + 1: IF ERR = 7 THEN PRINT "OM"; ERL: RESUME 80
110 RESUME NEXT
)BAS",
     R"BAS()BAS",
     R"BAS( 300  40 
OM 70 
)BAS"},
};

// Takes one row through translation, compilation and run, and returns only the result of the run.
// Failures on the way are recorded here with EXPECT, since the ASSERT macros of GoogleTest return
// without a value and cannot stand in a function that returns a RunResult. The directory lives as
// long as the call, so rows share no files.
RunResult RunClassic(const ClassicCase& c, const std::string& cc) {
  TempDir dir;
  std::vector<std::string> options = {"-x", "--classic"};
  // Added only on request, so the other rows show that their messages and stops come from classic
  // mode itself and need no -c.
  if (c.checks) options.push_back("-c");
  Translation t = TranslateIn(dir, c.basic, options);
  // A row whose program is meant to stop at run time must still translate with status 0, also when
  // its fault is visible in the source, such as the FOR without NEXT in "for_without_next".
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  // Without a C file there is nothing to compile. The empty result then fails the comparison of
  // the caller as well, so the row cannot pass by accident.
  if (!t.c_exists) return RunResult{};
  RunResult comp = RunIn(dir.path(), CompileCommand(cc));
  EXPECT_EQ(comp.status, 0) << comp.out << comp.err;
  // Some rows test loops that could run for ever when they are wrong, such as the STEP 0 cases,
  // and FN functions that call each other without end. The limit of 20 seconds turns a hang into
  // cut-off output that fails the comparison.
  return RunIn(dir.path(), "timeout 20 ./prog", Typed(c.input));
}

// A program translated with `options`, compiled with `cc` and run without
// input (the translation and the compilation must succeed).
RunResult RunTranslated(const std::string& basic, const std::vector<std::string>& options, const std::string& cc) {
  // Works like RunClassic but leaves the options to the caller, so programs outside the table can
  // be run with or without -c. The caller gets status and standard error too, which the tests
  // further down compare and the table does not.
  TempDir dir;
  Translation t = TranslateIn(dir, basic, options);
  // Recorded but not fatal: the steps below still run, and the compiler's messages can appear in
  // the same failure report.
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  RunResult comp = RunIn(dir.path(), CompileCommand(cc));
  EXPECT_EQ(comp.status, 0) << comp.out << comp.err;
  // The loop tests depend on the time limit here as well: a NaN that goes unnoticed in a step can
  // keep a loop from ending.
  return RunIn(dir.path(), "timeout 20 ./prog");
}

// The outer loop is over compilers, so every row is translated anew and built by each of them. A
// difference that shows with only one compiler points at generated C whose meaning is left to the
// compiler, such as an order of evaluation.
TEST(ClassicE2E, PrintsAsPcBasic) {
  for (const char* cc : {"gcc", "clang"}) {
    // An absent compiler is passed over and the test is not marked as skipped, so a machine with
    // only gcc still runs the whole table.
    if (!HaveCompiler(cc)) continue;
    for (const ClassicCase& c : kCases) {
      // Names the row and the compiler together, because the same row can pass with one and fail
      // with the other.
      SCOPED_TRACE(std::string(c.name) + " with " + cc);
      RunResult r = RunClassic(c, cc);
      // Only standard output is compared. The exit status is left alone, as the table mixes
      // programs that reach their end with programs that stop on an error; standard error is
      // printed on a mismatch to help find the cause.
      EXPECT_EQ(r.out, c.out) << r.err;
    }
  }
}

// Reports of the translator about a numbered line name its label.
struct DiagCase {
  // Translated only, never compiled or run. The programs are as short as the report allows, so
  // that the error under test is the first thing the translator meets.
  const char* basic;
  // The leading line end ties the match to the start of a report. Two numbers appear in most of
  // them: Line-2 counts the lines of the source text, while the ending "in 20" is the BASIC line
  // number written there. The reports on line numbers past 65529 have no such ending.
  const char* report;  // a line of the translator's standard error
};

// Names in the reports come in two forms: "near D_D" and "near B_I" show the typed C names of D#
// and B%, while duplicate definitions show the name as written, B$ and not a C name. In "1E3 PRINT
// 1" the line number ends at 1, E3 is read as a variable, and the report complains about PRINT
// standing where "=" should be. "10501.5E-3" is cut in the same way before the E, with its point
// written as "_" in the label 10501_5. GOTO 0065530 is reported as 65530, without the leading
// zeros.
const DiagCase kDiagCases[] = {
    {"10 PRINT \"A\"\n20 PRINT 1 +\n", "\nLine-2:Error:Expression incomplete in 20"},
    {"10 PRINT \"A\"\n20 GOTO 99\n", "\nLine-2:Error:Label not defined -> 99 in 20"},
    {"100 X = 1\n110 NEXT X\n", "\nLine-2:Error:NEXT without FOR in 110"},
    {"10 FOR D# = 1 TO 2\n20 NEXT\n", "\nLine-1:Error:Type Mismatch near D_D in 10"},
    {"10 PRINT FNA(1, 2)\n20 DEF FNA(X) = X\n", "\nLine-1:Error:FNA: Argument Count Mismatch in 10"},
    {"10 PRINT FNA(1)\n20 DEF FNA(X) = X\n30 DEF FNA(Y) = Y\n", "\nLine-3:Error:FNA-Duplicate Definition in 30"},
    {"10 ON ERROR GOTO 99\n20 END\n", "\nLine-1:Error:Label not defined -> 99 in 10"},
    {"10 ON ERROR GOTO 20\n20 RESUME X\n", "\nLine-2:Error:Label Expected in 20"},
    {"10 DATA 1\n20 RESTORE 99\n", "\nLine-2:Error:Label not defined -> 99 in 20"},
    {"10 DATA 1\n20 RESTORE 10.5\n", "\nLine-2:Error:Label Expected in 20"},
    {"10 A = 1: B% = 2\n20 SWAP A, B%\n", "\nLine-2:Error:Type Mismatch near B_I in 20"},
    // "_" written in the source ends a name, as in GW-BASIC: A_I is not the
    // C name of A%, COMMAND_ not the buffer of COMMAND$.
    {"10 A% = 5: PRINT A_I\n", "\nLine-1:Error:End of statement expected near _ in 10"},
    {"10 COMMAND_ = 1\n", "\nLine-1:Error:Expected assignment operator '=' near _ in 10"},
    // A suffix after a typed name is no part of it, as in GW-BASIC, where a
    // statement hands the name back to be read again too (A%% is no name).
    {"10 A% = 1: PRINT A%%\n", "\nLine-1:Error:End of statement expected near % in 10"},
    {"10 IF 1 THEN A%% = 2\n", "\nLine-1:Error:Expected assignment operator '=' near % in 10"},
    {"10 INPUT A%#\n", "\nLine-1:Error:Expected proper SEPARATOR in 10"},
    // A line number has no exponent (its text names the C label).
    {"10501.5E-3\n", "\nLine-1:Error:Expected assignment operator '=' near - in 10501_5"},
    {"1E3 PRINT 1\n", "\nLine-1:Error:Expected assignment operator '=' near PRINT in 1"},
    // GW-BASIC's largest line number is 65529.
    {"65530 PRINT 1\n", "\nLine-1:Error:Line number past 65529 -> 65530"},
    {"12345678901234567890 PRINT 1\n", "\nLine-1:Error:Line number past 65529 -> 12345678901234567890"},
    {"10 GOTO 0065530\n", "\nLine-1:Error:Label not defined -> 65530 in 10"},
    // Names as they were written: an array's (not its "(" mark), ELSE.
    {"10 DIM A(3)\n20 DIM A(4)\n", "\nLine-2:Error:A-Duplicate Definition in 20"},
    {"10 B$(1) = \"X\"\n20 DIM B$(4)\n", "\nLine-2:Error:B$-Duplicate Definition in 20"},
    {"10 FOR A(1) = 1 TO 2\n", "\nLine-1:Error:Expected VARIABLE near A in 10"},
    {"10 DEF FNA(A(1)) = 1\n", "\nLine-1:Error:Expected VARIABLE near A in 10"},
    {"10 IF X THEN LET ELSE 20\n20 END\n", "\nLine-1:Error:Expected VARIABLE near ELSE in 10"},
};

// FOR ... NEXT that nest as blocks stay C for loops; the other shapes put
// every loop of the program on the run-time FOR stack.
struct LoopShapeCase {
  // The form is chosen for the whole program, so a single loop of another shape in here changes
  // the C of every loop in it.
  const char* basic;
  // True expects GwFor_ calls and no C loop on I, false expects the reverse; both halves are
  // checked, so a mixture of the two forms fails either way.
  bool stack;
};

const LoopShapeCase kLoopShapes[] = {
    {"10 FOR I = 1 TO 2: FOR J = 1 TO 2: NEXT J, I\n20 FOR K = 1 TO 2\n30 NEXT\n", false},
    {"10 FOR I = 1 TO 2: PRINT \"NEXT I\": NEXT I\n20 REM FOR J\n30 DATA NEXT, FOR\n40 ' NEXT\n", false},
    {"10 FOR I = 1 TO 2\n20 IF I = 1 THEN NEXT I\n", true},
    {"10 FOR I = 1 TO 2\n20 IF I = 1 THEN 30 ELSE NEXT\n30 END\n", true},
    {"10 IF A THEN FOR I = 1 TO 2: NEXT I\n", true},
    {"10 FOR I = 1 TO 2: FOR I = 1 TO 3: NEXT I: NEXT I\n", true},
    {"10 FOR I = 1 TO 2: FOR J = 1 TO 3: NEXT I\n", true},
    {"10 FOR I = 1 TO 2\n20 PRINT I\n", true},
};

// Looks at the form of the C only. That both forms behave alike is shown by the rows "forlimits"
// and "forstack", which run the same loops in each form against one expected text.
TEST(ClassicE2E, LoopsThatDoNotNestRunOnTheForStack) {
  for (const LoopShapeCase& c : kLoopShapes) {
    SCOPED_TRACE(c.basic);
    TempDir dir;
    Translation t = TranslateIn(dir, c.basic, {"-x", "--classic"});
    // Also holds for the row whose FOR has no NEXT: in classic mode that is no translation error,
    // but a stop when the FOR runs. A failed translation ends the test here, before its output is
    // read.
    ASSERT_EQ(t.run.status, 0) << t.run.err;
    std::string text = dir.read("prog.c");
    // Each comparison puts the result of a search beside the expected flag, so one line covers
    // both the presence and the absence of the text.
    EXPECT_EQ(text.find("GwFor_(") != std::string::npos, c.stack);
    EXPECT_EQ(text.find("for(; I <= ") != std::string::npos, !c.stack);
  }
}

// With -c a NaN step, end or index (which no GW-BASIC program can make, a
// C double can) stops a loop in both forms instead of running it for ever
// or leaving it unseen, also without STEP.
TEST(ClassicE2E, NanLoopsStopWithChecks) {
  // In C doubles 1E+300 * 1E+300 is infinity, and infinity minus infinity is NaN, which X then
  // holds. S is a variable with the value 1, so that STEP S is a step known only at run time, in
  // contrast to the loops without STEP.
  const char* nan = "10 X = 1E+300 * 1E+300 - 1E+300 * 1E+300: S = 1\n";
  const char* stack = "40 END\n50 FOR Q = 1 TO 1: IF Q THEN NEXT Q\n";
  // The NaN enters at each place a loop reads: as the step, as the end with and without STEP, and
  // as the index with and without STEP. In the index cases the loop starts with good values and
  // the body spoils I, so a check made only when the loop is entered would not catch it; the one
  // at NEXT has to.
  for (const char* loop : {"20 FOR I = 1 TO 5 STEP X: NEXT\n", "20 FOR I = 1 TO X STEP S: NEXT\n",
                           "20 FOR I = 1 TO 5 STEP S: I = X: NEXT\n", "20 FOR I = 1 TO X: NEXT\n",
                           "20 FOR I = 1 TO 5: I = X: NEXT\n"}) {
    for (bool on_stack : {false, true}) {
      std::string basic = std::string(nan) + loop + "30 PRINT \"END\"\n" + (on_stack ? stack : "");
      SCOPED_TRACE(basic);
      // Built with the system's default compiler alone; the subject is the generated check, and
      // ten programs are enough for one build each.
      RunResult r = RunTranslated(basic, {"-x", "--classic", "-c"}, "cc");
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "Illegal function call in 20\n");
    }
  }
}

// A classic program numbers every line: the lines no jump goes to are not
// reported as unused labels.
TEST(ClassicE2E, UnusedLineNumbersAreNoWarning) {
  Translation t = Translate("10 PRINT \"A\"\n20 GOTO 40\n30 PRINT \"B\"\n40 END\n", {"-x", "--classic"});
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_EQ(t.run.err, "");
  // The line end before the 0 matters: without it a count such as "10 warning(s) issued" would
  // match too.
  EXPECT_NE(t.run.out.find("\n0 warning(s) issued"), std::string::npos) << t.run.out;
  // The counterpart without --classic shows that the warning still exists, so the silence above is
  // owed to classic mode and not to a warning that is never given.
  Translation plain = Translate("10 PRINT \"A\"\n", {"-x"});
  // Compared as a whole list, so exactly one report is allowed. Here 10 counts as an ordinary
  // label, and the report ends without "in 10".
  EXPECT_EQ(Diagnostics(plain.run.err), std::vector<std::string>{"Line-1:Warning : Label Not Used -> 10"});
}

// Every program here is wrong on purpose, so neither a status nor a C file is asked for, only the
// text of the report.
TEST(ClassicE2E, ReportsNameTheLabel) {
  for (const DiagCase& c : kDiagCases) {
    SCOPED_TRACE(c.basic);
    TempDir dir;
    Translation t = TranslateIn(dir, c.basic, {"-x", "--classic"});
    // Searched for and not compared whole, since the translator may write other lines around the
    // report, and one error can lead to more.
    EXPECT_NE(t.run.err.find(c.report), std::string::npos) << t.run.err;
    // The report must not be followed by another " in". This catches a label added twice, as "in
    // 20 in 20", and for the line numbers past 65529 it makes sure that no label is added at all:
    // there the number itself is the error and cannot name a line.
    EXPECT_EQ(t.run.err.find(std::string(c.report) + " in"), std::string::npos) << t.run.err;
  }
}

// The stored texts are PC-BASIC's own (skipped without pcbasic).
TEST(ClassicE2E, ExpectationsAreLivePcBasic) {
  // When this test is skipped, the table still guards the translator, but nothing confirms the
  // stored texts, so a new row should be run once where the emulator is installed.
  if (!HaveCompiler("pcbasic")) GTEST_SKIP() << "pcbasic is not installed (Debian package python3-pcbasic)";
  for (const ClassicCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A directory for each row keeps files left by one emulator run from reaching the next.
    TempDir dir;
    // The input goes in with its CR line ends, as the emulator expects the Enter key. The checks
    // flag is not passed on, because the emulator stops at a bad subscript by itself.
    RunResult ref = RunPcBasic(dir, c.basic, c.input);
    // Echo removal needs both the typed lines and the stays flag: the first to find what to take
    // out, the second to know whether a line end belongs in its place. The result is held against
    // the same out as the translated program, which ties the two tests together.
    EXPECT_EQ(WithoutEcho(ref.out, c.input, c.stays), c.out);
  }
}

// An item that is no number stops a numeric READ with a syntax error of the
// DATA statement it stands in, as GW-BASIC shows that line for editing, also
// when it is the first item read from that line (where PC-BASIC names the
// line of the item read before it, or none).
TEST(ClassicE2E, SyntaxErrorNamesTheDataLineOfTheItem) {
  const char* basic = "10 DATA 1\n20 DATA \"2\"\n30 READ A: PRINT A: READ B\n";
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    SCOPED_TRACE(cc);
    RunResult r = RunTranslated(basic, {"-x", "--classic"}, cc);
    EXPECT_EQ(r.status, 1);
    // The 1 has to come out before the message: items are converted as they are read, so a bad
    // item does no harm to the READ statements before it.
    EXPECT_EQ(r.out, " 1 \nSyntax error in 20\n");
  }
}

// A DIM with run-time bounds that runs a second time stops the program, as
// GW-BASIC stops with "Duplicate Definition".
TEST(ClassicE2E, DimRunningTwiceStops) {
  // The bound K is known only at run time. The first pass sets up Q(1) and prints 1; the second
  // pass reaches the DIM again with K = 2 and must stop there, although the new bound is larger
  // and the old array is not in use.
  const char* basic = "10 FOR K = 1 TO 2\n20 DIM Q(K)\n30 PRINT K\n40 NEXT K\n";
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    SCOPED_TRACE(cc);
    RunResult r = RunTranslated(basic, {"-x", "--classic"}, cc);
    EXPECT_EQ(r.status, 1);
    // A 2 in the output would mean that the second DIM was carried out or passed over.
    EXPECT_EQ(r.out, " 1 \n");
    // The message is looked for on standard error, unlike the classic stops in kCases, whose text
    // is part of the output. Only the words are searched for, so the line number and the rest of
    // the message are left open.
    EXPECT_NE(r.err.find("Duplicate Definition"), std::string::npos) << r.err;
  }
}

}  // namespace
