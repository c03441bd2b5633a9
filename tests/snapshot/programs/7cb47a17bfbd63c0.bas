A$ = " "
PRINT A$
A$ = "A "
PRINT A$
A$ = " B"
PRINT A$
A$ = " ("
PRINT A$
A$ = "?? "
PRINT A$
A$ = "!"
PRINT A$
A$ = "A!"
PRINT A$
A$ = "!B"
PRINT A$
A$ = "!("
PRINT A$
A$ = "??!"
PRINT A$
A$ = "#"
PRINT A$
A$ = "A#"
PRINT A$
A$ = "#B"
PRINT A$
A$ = "#("
PRINT A$
A$ = "??#"
PRINT A$
A$ = "$"
PRINT A$
A$ = "A$"
PRINT A$
A$ = "$B"
PRINT A$
A$ = "$("
PRINT A$
A$ = "??$"
PRINT A$
A$ = "%"
PRINT A$
A$ = "A%"
PRINT A$
A$ = "%B"
PRINT A$
A$ = "%("
PRINT A$
A$ = "??%"
PRINT A$
A$ = "&"
PRINT A$
A$ = "A&"
PRINT A$
A$ = "&B"
PRINT A$
A$ = "&("
PRINT A$
A$ = "??&"
PRINT A$
A$ = "'"
PRINT A$
A$ = "A'"
PRINT A$
A$ = "'B"
PRINT A$
A$ = "'("
PRINT A$
A$ = "??'"
PRINT A$
A$ = "("
PRINT A$
A$ = "A("
PRINT A$
A$ = "(B"
PRINT A$
A$ = "(("
PRINT A$
A$ = "??("
PRINT A$
A$ = ")"
PRINT A$
A$ = "A)"
PRINT A$
A$ = ")B"
PRINT A$
A$ = ")("
PRINT A$
A$ = "??)"
PRINT A$
A$ = "*"
PRINT A$
A$ = "A*"
PRINT A$
A$ = "*B"
PRINT A$
A$ = "*("
PRINT A$
A$ = "??*"
PRINT A$
A$ = "+"
PRINT A$
A$ = "A+"
PRINT A$
A$ = "+B"
PRINT A$
A$ = "+("
PRINT A$
A$ = "??+"
PRINT A$
A$ = ","
PRINT A$
A$ = "A,"
PRINT A$
A$ = ",B"
PRINT A$
A$ = ",("
PRINT A$
A$ = "??,"
PRINT A$
A$ = "-"
PRINT A$
A$ = "A-"
PRINT A$
A$ = "-B"
PRINT A$
A$ = "-("
PRINT A$
A$ = "??-"
PRINT A$
A$ = "."
PRINT A$
A$ = "A."
PRINT A$
A$ = ".B"
PRINT A$
A$ = ".("
PRINT A$
A$ = "??."
PRINT A$
A$ = "/"
PRINT A$
A$ = "A/"
PRINT A$
A$ = "/B"
PRINT A$
A$ = "/("
PRINT A$
A$ = "??/"
PRINT A$
A$ = "0"
PRINT A$
A$ = "A0"
PRINT A$
A$ = "0B"
PRINT A$
A$ = "0("
PRINT A$
A$ = "??0"
PRINT A$
A$ = "1"
PRINT A$
A$ = "A1"
PRINT A$
A$ = "1B"
PRINT A$
A$ = "1("
PRINT A$
A$ = "??1"
PRINT A$
A$ = "2"
PRINT A$
A$ = "A2"
PRINT A$
A$ = "2B"
PRINT A$
A$ = "2("
PRINT A$
A$ = "??2"
PRINT A$
A$ = "3"
PRINT A$
A$ = "A3"
PRINT A$
A$ = "3B"
PRINT A$
A$ = "3("
PRINT A$
A$ = "??3"
PRINT A$
A$ = "4"
PRINT A$
A$ = "A4"
PRINT A$
A$ = "4B"
PRINT A$
A$ = "4("
PRINT A$
A$ = "??4"
PRINT A$
A$ = "5"
PRINT A$
A$ = "A5"
PRINT A$
A$ = "5B"
PRINT A$
A$ = "5("
PRINT A$
A$ = "??5"
PRINT A$
A$ = "6"
PRINT A$
A$ = "A6"
PRINT A$
A$ = "6B"
PRINT A$
A$ = "6("
PRINT A$
A$ = "??6"
PRINT A$
A$ = "7"
PRINT A$
A$ = "A7"
PRINT A$
A$ = "7B"
PRINT A$
A$ = "7("
PRINT A$
A$ = "??7"
PRINT A$
A$ = "8"
PRINT A$
A$ = "A8"
PRINT A$
A$ = "8B"
PRINT A$
A$ = "8("
PRINT A$
A$ = "??8"
PRINT A$
A$ = "9"
PRINT A$
A$ = "A9"
PRINT A$
A$ = "9B"
PRINT A$
A$ = "9("
PRINT A$
A$ = "??9"
PRINT A$
A$ = ":"
PRINT A$
A$ = "A:"
PRINT A$
A$ = ":B"
PRINT A$
A$ = ":("
PRINT A$
A$ = "??:"
PRINT A$
A$ = ";"
PRINT A$
A$ = "A;"
PRINT A$
A$ = ";B"
PRINT A$
A$ = ";("
PRINT A$
A$ = "??;"
PRINT A$
A$ = "<"
PRINT A$
A$ = "A<"
PRINT A$
A$ = "<B"
PRINT A$
A$ = "<("
PRINT A$
A$ = "??<"
PRINT A$
A$ = "="
PRINT A$
A$ = "A="
PRINT A$
A$ = "=B"
PRINT A$
A$ = "=("
PRINT A$
A$ = "??="
PRINT A$
A$ = ">"
PRINT A$
A$ = "A>"
PRINT A$
A$ = ">B"
PRINT A$
A$ = ">("
PRINT A$
A$ = "??>"
PRINT A$
A$ = "?"
PRINT A$
A$ = "A?"
PRINT A$
A$ = "?B"
PRINT A$
A$ = "?("
PRINT A$
A$ = "???"
PRINT A$
A$ = "@"
PRINT A$
A$ = "A@"
PRINT A$
A$ = "@B"
PRINT A$
A$ = "@("
PRINT A$
A$ = "??@"
PRINT A$
A$ = "A"
PRINT A$
A$ = "AA"
PRINT A$
A$ = "AB"
PRINT A$
A$ = "A("
PRINT A$
A$ = "??A"
PRINT A$
A$ = "B"
PRINT A$
A$ = "AB"
PRINT A$
A$ = "BB"
PRINT A$
A$ = "B("
PRINT A$
A$ = "??B"
PRINT A$
A$ = "C"
PRINT A$
A$ = "AC"
PRINT A$
A$ = "CB"
PRINT A$
A$ = "C("
PRINT A$
A$ = "??C"
PRINT A$
A$ = "D"
PRINT A$
A$ = "AD"
PRINT A$
A$ = "DB"
PRINT A$
A$ = "D("
PRINT A$
A$ = "??D"
PRINT A$
A$ = "E"
PRINT A$
A$ = "AE"
PRINT A$
A$ = "EB"
PRINT A$
A$ = "E("
PRINT A$
A$ = "??E"
PRINT A$
A$ = "F"
PRINT A$
A$ = "AF"
PRINT A$
A$ = "FB"
PRINT A$
A$ = "F("
PRINT A$
A$ = "??F"
PRINT A$
A$ = "G"
PRINT A$
A$ = "AG"
PRINT A$
A$ = "GB"
PRINT A$
A$ = "G("
PRINT A$
A$ = "??G"
PRINT A$
A$ = "H"
PRINT A$
A$ = "AH"
PRINT A$
A$ = "HB"
PRINT A$
A$ = "H("
PRINT A$
A$ = "??H"
PRINT A$
A$ = "I"
PRINT A$
A$ = "AI"
PRINT A$
A$ = "IB"
PRINT A$
A$ = "I("
PRINT A$
A$ = "??I"
PRINT A$
A$ = "J"
PRINT A$
A$ = "AJ"
PRINT A$
A$ = "JB"
PRINT A$
A$ = "J("
PRINT A$
A$ = "??J"
PRINT A$
A$ = "K"
PRINT A$
A$ = "AK"
PRINT A$
A$ = "KB"
PRINT A$
A$ = "K("
PRINT A$
A$ = "??K"
PRINT A$
A$ = "L"
PRINT A$
A$ = "AL"
PRINT A$
A$ = "LB"
PRINT A$
A$ = "L("
PRINT A$
A$ = "??L"
PRINT A$
A$ = "M"
PRINT A$
A$ = "AM"
PRINT A$
A$ = "MB"
PRINT A$
A$ = "M("
PRINT A$
A$ = "??M"
PRINT A$
A$ = "N"
PRINT A$
A$ = "AN"
PRINT A$
A$ = "NB"
PRINT A$
A$ = "N("
PRINT A$
A$ = "??N"
PRINT A$
A$ = "O"
PRINT A$
A$ = "AO"
PRINT A$
A$ = "OB"
PRINT A$
A$ = "O("
PRINT A$
A$ = "??O"
PRINT A$
A$ = "P"
PRINT A$
A$ = "AP"
PRINT A$
A$ = "PB"
PRINT A$
A$ = "P("
PRINT A$
A$ = "??P"
PRINT A$
A$ = "Q"
PRINT A$
A$ = "AQ"
PRINT A$
A$ = "QB"
PRINT A$
A$ = "Q("
PRINT A$
A$ = "??Q"
PRINT A$
A$ = "R"
PRINT A$
A$ = "AR"
PRINT A$
A$ = "RB"
PRINT A$
A$ = "R("
PRINT A$
A$ = "??R"
PRINT A$
A$ = "S"
PRINT A$
A$ = "AS"
PRINT A$
A$ = "SB"
PRINT A$
A$ = "S("
PRINT A$
A$ = "??S"
PRINT A$
A$ = "T"
PRINT A$
A$ = "AT"
PRINT A$
A$ = "TB"
PRINT A$
A$ = "T("
PRINT A$
A$ = "??T"
PRINT A$
A$ = "U"
PRINT A$
A$ = "AU"
PRINT A$
A$ = "UB"
PRINT A$
A$ = "U("
PRINT A$
A$ = "??U"
PRINT A$
A$ = "V"
PRINT A$
A$ = "AV"
PRINT A$
A$ = "VB"
PRINT A$
A$ = "V("
PRINT A$
A$ = "??V"
PRINT A$
A$ = "W"
PRINT A$
A$ = "AW"
PRINT A$
A$ = "WB"
PRINT A$
A$ = "W("
PRINT A$
A$ = "??W"
PRINT A$
A$ = "X"
PRINT A$
A$ = "AX"
PRINT A$
A$ = "XB"
PRINT A$
A$ = "X("
PRINT A$
A$ = "??X"
PRINT A$
A$ = "Y"
PRINT A$
A$ = "AY"
PRINT A$
A$ = "YB"
PRINT A$
A$ = "Y("
PRINT A$
A$ = "??Y"
PRINT A$
A$ = "Z"
PRINT A$
A$ = "AZ"
PRINT A$
A$ = "ZB"
PRINT A$
A$ = "Z("
PRINT A$
A$ = "??Z"
PRINT A$
A$ = "["
PRINT A$
A$ = "A["
PRINT A$
A$ = "[B"
PRINT A$
A$ = "[("
PRINT A$
A$ = "??["
PRINT A$
A$ = "\"
PRINT A$
A$ = "A\"
PRINT A$
A$ = "\B"
PRINT A$
A$ = "\("
PRINT A$
A$ = "??\"
PRINT A$
A$ = "]"
PRINT A$
A$ = "A]"
PRINT A$
A$ = "]B"
PRINT A$
A$ = "]("
PRINT A$
A$ = "??]"
PRINT A$
A$ = "^"
PRINT A$
A$ = "A^"
PRINT A$
A$ = "^B"
PRINT A$
A$ = "^("
PRINT A$
A$ = "??^"
PRINT A$
A$ = "_"
PRINT A$
A$ = "A_"
PRINT A$
A$ = "_B"
PRINT A$
A$ = "_("
PRINT A$
A$ = "??_"
PRINT A$
A$ = "`"
PRINT A$
A$ = "A`"
PRINT A$
A$ = "`B"
PRINT A$
A$ = "`("
PRINT A$
A$ = "??`"
PRINT A$
A$ = "a"
PRINT A$
A$ = "Aa"
PRINT A$
A$ = "aB"
PRINT A$
A$ = "a("
PRINT A$
A$ = "??a"
PRINT A$
A$ = "b"
PRINT A$
A$ = "Ab"
PRINT A$
A$ = "bB"
PRINT A$
A$ = "b("
PRINT A$
A$ = "??b"
PRINT A$
A$ = "c"
PRINT A$
A$ = "Ac"
PRINT A$
A$ = "cB"
PRINT A$
A$ = "c("
PRINT A$
A$ = "??c"
PRINT A$
A$ = "d"
PRINT A$
A$ = "Ad"
PRINT A$
A$ = "dB"
PRINT A$
A$ = "d("
PRINT A$
A$ = "??d"
PRINT A$
A$ = "e"
PRINT A$
A$ = "Ae"
PRINT A$
A$ = "eB"
PRINT A$
A$ = "e("
PRINT A$
A$ = "??e"
PRINT A$
A$ = "f"
PRINT A$
A$ = "Af"
PRINT A$
A$ = "fB"
PRINT A$
A$ = "f("
PRINT A$
A$ = "??f"
PRINT A$
A$ = "g"
PRINT A$
A$ = "Ag"
PRINT A$
A$ = "gB"
PRINT A$
A$ = "g("
PRINT A$
A$ = "??g"
PRINT A$
A$ = "h"
PRINT A$
A$ = "Ah"
PRINT A$
A$ = "hB"
PRINT A$
A$ = "h("
PRINT A$
A$ = "??h"
PRINT A$
A$ = "i"
PRINT A$
A$ = "Ai"
PRINT A$
A$ = "iB"
PRINT A$
A$ = "i("
PRINT A$
A$ = "??i"
PRINT A$
A$ = "j"
PRINT A$
A$ = "Aj"
PRINT A$
A$ = "jB"
PRINT A$
A$ = "j("
PRINT A$
A$ = "??j"
PRINT A$
A$ = "k"
PRINT A$
A$ = "Ak"
PRINT A$
A$ = "kB"
PRINT A$
A$ = "k("
PRINT A$
A$ = "??k"
PRINT A$
A$ = "l"
PRINT A$
A$ = "Al"
PRINT A$
A$ = "lB"
PRINT A$
A$ = "l("
PRINT A$
A$ = "??l"
PRINT A$
A$ = "m"
PRINT A$
A$ = "Am"
PRINT A$
A$ = "mB"
PRINT A$
A$ = "m("
PRINT A$
A$ = "??m"
PRINT A$
A$ = "n"
PRINT A$
A$ = "An"
PRINT A$
A$ = "nB"
PRINT A$
A$ = "n("
PRINT A$
A$ = "??n"
PRINT A$
A$ = "o"
PRINT A$
A$ = "Ao"
PRINT A$
A$ = "oB"
PRINT A$
A$ = "o("
PRINT A$
A$ = "??o"
PRINT A$
A$ = "p"
PRINT A$
A$ = "Ap"
PRINT A$
A$ = "pB"
PRINT A$
A$ = "p("
PRINT A$
A$ = "??p"
PRINT A$
A$ = "q"
PRINT A$
A$ = "Aq"
PRINT A$
A$ = "qB"
PRINT A$
A$ = "q("
PRINT A$
A$ = "??q"
PRINT A$
A$ = "r"
PRINT A$
A$ = "Ar"
PRINT A$
A$ = "rB"
PRINT A$
A$ = "r("
PRINT A$
A$ = "??r"
PRINT A$
A$ = "s"
PRINT A$
A$ = "As"
PRINT A$
A$ = "sB"
PRINT A$
A$ = "s("
PRINT A$
A$ = "??s"
PRINT A$
A$ = "t"
PRINT A$
A$ = "At"
PRINT A$
A$ = "tB"
PRINT A$
A$ = "t("
PRINT A$
A$ = "??t"
PRINT A$
A$ = "u"
PRINT A$
A$ = "Au"
PRINT A$
A$ = "uB"
PRINT A$
A$ = "u("
PRINT A$
A$ = "??u"
PRINT A$
A$ = "v"
PRINT A$
A$ = "Av"
PRINT A$
A$ = "vB"
PRINT A$
A$ = "v("
PRINT A$
A$ = "??v"
PRINT A$
A$ = "w"
PRINT A$
A$ = "Aw"
PRINT A$
A$ = "wB"
PRINT A$
A$ = "w("
PRINT A$
A$ = "??w"
PRINT A$
A$ = "x"
PRINT A$
A$ = "Ax"
PRINT A$
A$ = "xB"
PRINT A$
A$ = "x("
PRINT A$
A$ = "??x"
PRINT A$
A$ = "y"
PRINT A$
A$ = "Ay"
PRINT A$
A$ = "yB"
PRINT A$
A$ = "y("
PRINT A$
A$ = "??y"
PRINT A$
A$ = "z"
PRINT A$
A$ = "Az"
PRINT A$
A$ = "zB"
PRINT A$
A$ = "z("
PRINT A$
A$ = "??z"
PRINT A$
A$ = "{"
PRINT A$
A$ = "A{"
PRINT A$
A$ = "{B"
PRINT A$
A$ = "{("
PRINT A$
A$ = "??{"
PRINT A$
A$ = "|"
PRINT A$
A$ = "A|"
PRINT A$
A$ = "|B"
PRINT A$
A$ = "|("
PRINT A$
A$ = "??|"
PRINT A$
A$ = "}"
PRINT A$
A$ = "A}"
PRINT A$
A$ = "}B"
PRINT A$
A$ = "}("
PRINT A$
A$ = "??}"
PRINT A$
A$ = "~"
PRINT A$
A$ = "A~"
PRINT A$
A$ = "~B"
PRINT A$
A$ = "~("
PRINT A$
A$ = "??~"
PRINT A$
A$ = "GCD("
PRINT A$
A$ = "F(X)"
PRINT A$
A$ = "X("
PRINT A$
A$ = "("
PRINT A$
A$ = ")"
PRINT A$
A$ = "(("
PRINT A$
A$ = "A(1,2)"
PRINT A$
A$ = ", "
PRINT A$
A$ = "; "
PRINT A$
A$ = ": "
PRINT A$
A$ = "' REM"
PRINT A$
A$ = "REM("
PRINT A$
A$ = "THEN("
PRINT A$
A$ = "\("
PRINT A$
A$ = "%d("
PRINT A$
A$ = "$("
PRINT A$
A$ = "A$("
PRINT A$
A$ = "1E("
PRINT A$
A$ = "&H("
PRINT A$
A$ = " ( "
PRINT A$
A$ = "10 GOTO 20("
PRINT A$
