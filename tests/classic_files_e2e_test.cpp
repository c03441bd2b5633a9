// End-to-end cases of classic mode's sequential files: OPEN name$ FOR
// OUTPUT, APPEND and INPUT beside OPEN mode$, n, name$, with PRINT #,
// WRITE #, INPUT #, LINE INPUT # and EOF. Each program is translated with
// --classic, compiled with gcc (and clang when present), run, and both what
// it prints and the file it leaves must be what PC-BASIC gives for it (CR LF
// read as LF, the Ctrl-Z that PC-BASIC writes at the end of a closed file
// dropped). When pcbasic is installed a second test checks the texts against
// it again. And the OPEN forms of random-access files are refused.
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct FileCase {
  const char* name;
  const char* basic;
  const char* out;      // what the program prints (LF line ends)
  const char* file;     // the file it leaves behind
  const char* content;  // that file's text (LF line ends, no Ctrl-Z)
};

const FileCase kFileCases[] = {
    // Written, appended to and read back; the file number of an APPEND
    // computed; EOF ends the reading loop.
    {"roundtrip",
     R"BAS(10 OPEN "T1.TXT" FOR OUTPUT AS #1
20 PRINT #1, "HELLO"; 42
30 WRITE #1, "A,B", 3.5
40 CLOSE #1
50 N$ = "T1.TXT": OPEN N$ FOR APPEND AS LEN("AB")
60 PRINT #2, "MORE", -7
70 CLOSE 2
80 OPEN "T1.TXT" FOR INPUT AS 1
90 LINE INPUT #1, L$: PRINT L$
100 INPUT #1, A$, B: PRINT A$; B
110 WHILE NOT EOF(1): LINE INPUT #1, L$: PRINT "["; L$; "]": WEND
120 CLOSE
)BAS",
     "HELLO 42 \nA,B 3.5 \n[MORE          -7 ]\n", "T1.TXT", "HELLO 42 \n\"A,B\",3.5\nMORE          -7 \n"},
    // name$ is taken before the file number, whose expression joins
    // strings of its own (in the program's string buffer, which held name$);
    // LEN = r is only computed; lowercase words; the
    // listed form beside the FOR form.
    {"name first",
     R"BAS(10 A$ = "X3.TXT"
20 OPEN "T" + MID$(A$, 2) FOR OUTPUT AS VAL(MID$(A$, 2, 1) + "") LEN = LEN(A$ + "Z")
30 PRINT #3, "NAME "; A$; TAB(12); "END"
40 WRITE #3, -1.5, "Q", ""
50 CLOSE #3
60 open "T3.TXT" for append as #asc("A") - 64
70 print #1, 1 / 4; "Z"
80 close
90 OPEN "O", #2, "T4.TXT": PRINT #2, 7: CLOSE 2
100 OPEN "T3.TXT" FOR INPUT AS #1
110 OPEN "T4.TXT" FOR INPUT AS 2
120 WHILE NOT EOF(1)
130 LINE INPUT #1, L$: PRINT "["; L$; "]"
140 WEND
150 INPUT #2, N: PRINT N; EOF(2)
160 CLOSE
170 OPEN "T3.TXT" FOR INPUT AS 1: INPUT #1, P$, Q, R$, S$: PRINT P$; "|"; Q; "|"; R$; "|"; S$; "|"
180 CLOSE 1
)BAS",
     "[NAME X3.TXTEND]\n[-1.5,\"Q\",\"\"]\n[ .25 Z]\n 7 -1 \nNAME X3.TXTEND|-1.5 |Q||\n", "T3.TXT",
     "NAME X3.TXTEND\n-1.5,\"Q\",\"\"\n .25 Z\n"},
    // OUTPUT empties a file that was there; a file opened and closed again
    // under the same number; numbers read with INPUT # up to EOF; a name
    // that starts with R (the mode letter of a random-access file).
    {"numbers",
     R"BAS(10 OPEN "RN.TXT" FOR OUTPUT AS 1: PRINT #1, "OLD": CLOSE 1
20 OPEN "RN.TXT" FOR OUTPUT AS 1
30 FOR I = 1 TO 4: PRINT #1, I * I: NEXT
40 WRITE #1, 5, 6
50 CLOSE 1
60 OPEN "RN.TXT" FOR INPUT AS #1
70 S = 0: WHILE NOT EOF(1): INPUT #1, X: S = S + X: PRINT X;: WEND
80 PRINT: PRINT "SUM"; S
90 CLOSE #1
)BAS",
     " 1  4  9  16  5  6 \nSUM 41 \n", "RN.TXT", " 1 \n 4 \n 9 \n 16 \n5,6\n"},
};

std::string Normalised(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  if (!out.empty() && out.back() == '\x1a') out.pop_back();
  return out;
}

TEST(ClassicFilesE2E, SequentialFilesAsPcBasic) {
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    for (const FileCase& c : kFileCases) {
      SCOPED_TRACE(std::string(c.name) + " with " + cc);
      TempDir dir;
      Translation t = TranslateIn(dir, c.basic, {"-x", "--classic"});
      ASSERT_EQ(t.run.status, 0) << t.run.err;
      RunResult comp = RunIn(dir.path(), CompileCommand(cc));
      ASSERT_EQ(comp.status, 0) << comp.out << comp.err;
      RunResult r = RunIn(dir.path(), "timeout 20 ./prog");
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, c.out) << r.err;
      ASSERT_TRUE(dir.exists(c.file));
      EXPECT_EQ(Normalised(dir.read(c.file)), c.content);
    }
  }
}

// The stored texts are PC-BASIC's own (skipped without pcbasic).
TEST(ClassicFilesE2E, ExpectationsAreLivePcBasic) {
  if (!HaveCompiler("pcbasic")) GTEST_SKIP() << "pcbasic is not installed (Debian package python3-pcbasic)";
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    RunResult ref = RunPcBasic(dir, c.basic);
    EXPECT_EQ(Normalised(ref.out), c.out);
    ASSERT_TRUE(dir.exists(c.file));
    EXPECT_EQ(Normalised(dir.read(c.file)), c.content);
  }
}

// Random-access files need FIELD, GET and PUT, which classic mode lacks:
// each OPEN of one is an error of the translation that names it; a mode
// that OPEN does not have is an invalid symbol.
struct RefusalCase {
  const char* basic;
  const char* report;
};

const char kRandom[] = "random-access files are not supported in classic mode (OPEN) in 10";

const RefusalCase kRefusals[] = {
    {"10 OPEN \"R.DAT\" FOR RANDOM AS #1 LEN = 16\n", kRandom},
    {"10 open \"R.DAT\" for random as 1\n", kRandom},
    {"10 OPEN \"R.DAT\" AS #1 LEN = 16\n", kRandom},
    {"10 OPEN \"R\", #1, \"R.DAT\"\n", kRandom},
    {"10 OPEN \"O\", #1, \"R.DAT\", 16\n", kRandom},
    {"10 OPEN \"R.DAT\" FOR BINARY AS 1\n", "Invalid symbol(BINARY) in 10"},
    {"10 OPEN \"R.DAT\" FOR OUTPUT 1\n", "Invalid symbol(1) in 10"},
    {"10 OPEN \"R.DAT\" FOR OUTPUT AS 1 LEN 5\n", "Invalid symbol(5) in 10"},
    {"10 OPEN \"R.DAT\" FOR OUTPUT AS \"A\"\n", "Type Mismatch near A in 10"},
    // OUTPUT, APPEND and RANDOM are reserved words of GW-BASIC.
    {"10 OUTPUT = 1\n", "Statement Expected near OUTPUT in 10"},
    {"10 PRINT APPEND\n", "End of statement expected near APPEND in 10"},
};

TEST(ClassicFilesE2E, RandomAccessFilesAreRefused) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.basic);
    Translation t = Translate(c.basic, {"-x", "--classic"});
    EXPECT_EQ(t.run.status, 1);
    EXPECT_FALSE(t.c_exists);
    EXPECT_EQ(Diagnostics(t.run.err), std::vector<std::string>{std::string("Line-1:Error:") + c.report});
  }
}

// In the structured dialect OUTPUT, APPEND and RANDOM stay names of variables
// (its PRINT shows six decimals).
TEST(ClassicFilesE2E, ModeWordsStayVariablesWithoutClassic) {
  Program p = RunBasic("OUTPUT = 1: APPEND = 2: RANDOM = 3\nPRINT OUTPUT; APPEND; RANDOM\n");
  ASSERT_TRUE(p.compiled) << p.cc_output;
  EXPECT_EQ(p.run.out, " 1.000000  2.000000  3.000000 \n");
}

}  // namespace
