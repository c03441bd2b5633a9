OPEN "O", #1, "f .txt"
PRINT #1, "f .txt"
CLOSE #1
OPEN "O", #1, "g ("
PRINT #1, "g ("
CLOSE #1
OPEN "O", #1, "f!.txt"
PRINT #1, "f!.txt"
CLOSE #1
OPEN "O", #1, "g!("
PRINT #1, "g!("
CLOSE #1
OPEN "O", #1, "f#.txt"
PRINT #1, "f#.txt"
CLOSE #1
OPEN "O", #1, "g#("
PRINT #1, "g#("
CLOSE #1
OPEN "O", #1, "f$.txt"
PRINT #1, "f$.txt"
CLOSE #1
OPEN "O", #1, "g$("
PRINT #1, "g$("
CLOSE #1
OPEN "O", #1, "f%.txt"
PRINT #1, "f%.txt"
CLOSE #1
OPEN "O", #1, "g%("
PRINT #1, "g%("
CLOSE #1
OPEN "O", #1, "f&.txt"
PRINT #1, "f&.txt"
CLOSE #1
OPEN "O", #1, "g&("
PRINT #1, "g&("
CLOSE #1
OPEN "O", #1, "f'.txt"
PRINT #1, "f'.txt"
CLOSE #1
OPEN "O", #1, "g'("
PRINT #1, "g'("
CLOSE #1
OPEN "O", #1, "f(.txt"
PRINT #1, "f(.txt"
CLOSE #1
OPEN "O", #1, "g(("
PRINT #1, "g(("
CLOSE #1
OPEN "O", #1, "f).txt"
PRINT #1, "f).txt"
CLOSE #1
OPEN "O", #1, "g)("
PRINT #1, "g)("
CLOSE #1
OPEN "O", #1, "f*.txt"
PRINT #1, "f*.txt"
CLOSE #1
OPEN "O", #1, "g*("
PRINT #1, "g*("
CLOSE #1
OPEN "O", #1, "f+.txt"
PRINT #1, "f+.txt"
CLOSE #1
OPEN "O", #1, "g+("
PRINT #1, "g+("
CLOSE #1
OPEN "O", #1, "f,.txt"
PRINT #1, "f,.txt"
CLOSE #1
OPEN "O", #1, "g,("
PRINT #1, "g,("
CLOSE #1
OPEN "O", #1, "f-.txt"
PRINT #1, "f-.txt"
CLOSE #1
OPEN "O", #1, "g-("
PRINT #1, "g-("
CLOSE #1
OPEN "O", #1, "f..txt"
PRINT #1, "f..txt"
CLOSE #1
OPEN "O", #1, "g.("
PRINT #1, "g.("
CLOSE #1
OPEN "O", #1, "f0.txt"
PRINT #1, "f0.txt"
CLOSE #1
OPEN "O", #1, "g0("
PRINT #1, "g0("
CLOSE #1
OPEN "O", #1, "f1.txt"
PRINT #1, "f1.txt"
CLOSE #1
OPEN "O", #1, "g1("
PRINT #1, "g1("
CLOSE #1
OPEN "O", #1, "f2.txt"
PRINT #1, "f2.txt"
CLOSE #1
OPEN "O", #1, "g2("
PRINT #1, "g2("
CLOSE #1
OPEN "O", #1, "f3.txt"
PRINT #1, "f3.txt"
CLOSE #1
OPEN "O", #1, "g3("
PRINT #1, "g3("
CLOSE #1
OPEN "O", #1, "f4.txt"
PRINT #1, "f4.txt"
CLOSE #1
OPEN "O", #1, "g4("
PRINT #1, "g4("
CLOSE #1
OPEN "O", #1, "f5.txt"
PRINT #1, "f5.txt"
CLOSE #1
OPEN "O", #1, "g5("
PRINT #1, "g5("
CLOSE #1
OPEN "O", #1, "f6.txt"
PRINT #1, "f6.txt"
CLOSE #1
OPEN "O", #1, "g6("
PRINT #1, "g6("
CLOSE #1
OPEN "O", #1, "f7.txt"
PRINT #1, "f7.txt"
CLOSE #1
OPEN "O", #1, "g7("
PRINT #1, "g7("
CLOSE #1
OPEN "O", #1, "f8.txt"
PRINT #1, "f8.txt"
CLOSE #1
OPEN "O", #1, "g8("
PRINT #1, "g8("
CLOSE #1
OPEN "O", #1, "f9.txt"
PRINT #1, "f9.txt"
CLOSE #1
OPEN "O", #1, "g9("
PRINT #1, "g9("
CLOSE #1
OPEN "O", #1, "f:.txt"
PRINT #1, "f:.txt"
CLOSE #1
OPEN "O", #1, "g:("
PRINT #1, "g:("
CLOSE #1
OPEN "O", #1, "f;.txt"
PRINT #1, "f;.txt"
CLOSE #1
OPEN "O", #1, "g;("
PRINT #1, "g;("
CLOSE #1
OPEN "O", #1, "f<.txt"
PRINT #1, "f<.txt"
CLOSE #1
OPEN "O", #1, "g<("
PRINT #1, "g<("
CLOSE #1
OPEN "O", #1, "f=.txt"
PRINT #1, "f=.txt"
CLOSE #1
OPEN "O", #1, "g=("
PRINT #1, "g=("
CLOSE #1
OPEN "O", #1, "f>.txt"
PRINT #1, "f>.txt"
CLOSE #1
OPEN "O", #1, "g>("
PRINT #1, "g>("
CLOSE #1
OPEN "O", #1, "f?.txt"
PRINT #1, "f?.txt"
CLOSE #1
OPEN "O", #1, "g?("
PRINT #1, "g?("
CLOSE #1
OPEN "O", #1, "f@.txt"
PRINT #1, "f@.txt"
CLOSE #1
OPEN "O", #1, "g@("
PRINT #1, "g@("
CLOSE #1
OPEN "O", #1, "fA.txt"
PRINT #1, "fA.txt"
CLOSE #1
OPEN "O", #1, "gA("
PRINT #1, "gA("
CLOSE #1
OPEN "O", #1, "fB.txt"
PRINT #1, "fB.txt"
CLOSE #1
OPEN "O", #1, "gB("
PRINT #1, "gB("
CLOSE #1
OPEN "O", #1, "fC.txt"
PRINT #1, "fC.txt"
CLOSE #1
OPEN "O", #1, "gC("
PRINT #1, "gC("
CLOSE #1
OPEN "O", #1, "fD.txt"
PRINT #1, "fD.txt"
CLOSE #1
OPEN "O", #1, "gD("
PRINT #1, "gD("
CLOSE #1
OPEN "O", #1, "fE.txt"
PRINT #1, "fE.txt"
CLOSE #1
OPEN "O", #1, "gE("
PRINT #1, "gE("
CLOSE #1
OPEN "O", #1, "fF.txt"
PRINT #1, "fF.txt"
CLOSE #1
OPEN "O", #1, "gF("
PRINT #1, "gF("
CLOSE #1
OPEN "O", #1, "fG.txt"
PRINT #1, "fG.txt"
CLOSE #1
OPEN "O", #1, "gG("
PRINT #1, "gG("
CLOSE #1
OPEN "O", #1, "fH.txt"
PRINT #1, "fH.txt"
CLOSE #1
OPEN "O", #1, "gH("
PRINT #1, "gH("
CLOSE #1
OPEN "O", #1, "fI.txt"
PRINT #1, "fI.txt"
CLOSE #1
OPEN "O", #1, "gI("
PRINT #1, "gI("
CLOSE #1
OPEN "O", #1, "fJ.txt"
PRINT #1, "fJ.txt"
CLOSE #1
OPEN "O", #1, "gJ("
PRINT #1, "gJ("
CLOSE #1
OPEN "O", #1, "fK.txt"
PRINT #1, "fK.txt"
CLOSE #1
OPEN "O", #1, "gK("
PRINT #1, "gK("
CLOSE #1
OPEN "O", #1, "fL.txt"
PRINT #1, "fL.txt"
CLOSE #1
OPEN "O", #1, "gL("
PRINT #1, "gL("
CLOSE #1
OPEN "O", #1, "fM.txt"
PRINT #1, "fM.txt"
CLOSE #1
OPEN "O", #1, "gM("
PRINT #1, "gM("
CLOSE #1
OPEN "O", #1, "fN.txt"
PRINT #1, "fN.txt"
CLOSE #1
OPEN "O", #1, "gN("
PRINT #1, "gN("
CLOSE #1
OPEN "O", #1, "fO.txt"
PRINT #1, "fO.txt"
CLOSE #1
OPEN "O", #1, "gO("
PRINT #1, "gO("
CLOSE #1
OPEN "O", #1, "fP.txt"
PRINT #1, "fP.txt"
CLOSE #1
OPEN "O", #1, "gP("
PRINT #1, "gP("
CLOSE #1
OPEN "O", #1, "fQ.txt"
PRINT #1, "fQ.txt"
CLOSE #1
OPEN "O", #1, "gQ("
PRINT #1, "gQ("
CLOSE #1
OPEN "O", #1, "fR.txt"
PRINT #1, "fR.txt"
CLOSE #1
OPEN "O", #1, "gR("
PRINT #1, "gR("
CLOSE #1
OPEN "O", #1, "fS.txt"
PRINT #1, "fS.txt"
CLOSE #1
OPEN "O", #1, "gS("
PRINT #1, "gS("
CLOSE #1
OPEN "O", #1, "fT.txt"
PRINT #1, "fT.txt"
CLOSE #1
OPEN "O", #1, "gT("
PRINT #1, "gT("
CLOSE #1
OPEN "O", #1, "fU.txt"
PRINT #1, "fU.txt"
CLOSE #1
OPEN "O", #1, "gU("
PRINT #1, "gU("
CLOSE #1
OPEN "O", #1, "fV.txt"
PRINT #1, "fV.txt"
CLOSE #1
OPEN "O", #1, "gV("
PRINT #1, "gV("
CLOSE #1
OPEN "O", #1, "fW.txt"
PRINT #1, "fW.txt"
CLOSE #1
OPEN "O", #1, "gW("
PRINT #1, "gW("
CLOSE #1
OPEN "O", #1, "fX.txt"
PRINT #1, "fX.txt"
CLOSE #1
OPEN "O", #1, "gX("
PRINT #1, "gX("
CLOSE #1
OPEN "O", #1, "fY.txt"
PRINT #1, "fY.txt"
CLOSE #1
OPEN "O", #1, "gY("
PRINT #1, "gY("
CLOSE #1
OPEN "O", #1, "fZ.txt"
PRINT #1, "fZ.txt"
CLOSE #1
OPEN "O", #1, "gZ("
PRINT #1, "gZ("
CLOSE #1
OPEN "O", #1, "f[.txt"
PRINT #1, "f[.txt"
CLOSE #1
OPEN "O", #1, "g[("
PRINT #1, "g[("
CLOSE #1
OPEN "O", #1, "f\.txt"
PRINT #1, "f\.txt"
CLOSE #1
OPEN "O", #1, "g\("
PRINT #1, "g\("
CLOSE #1
OPEN "O", #1, "f].txt"
PRINT #1, "f].txt"
CLOSE #1
OPEN "O", #1, "g]("
PRINT #1, "g]("
CLOSE #1
OPEN "O", #1, "f^.txt"
PRINT #1, "f^.txt"
CLOSE #1
OPEN "O", #1, "g^("
PRINT #1, "g^("
CLOSE #1
OPEN "O", #1, "f_.txt"
PRINT #1, "f_.txt"
CLOSE #1
OPEN "O", #1, "g_("
PRINT #1, "g_("
CLOSE #1
OPEN "O", #1, "f`.txt"
PRINT #1, "f`.txt"
CLOSE #1
OPEN "O", #1, "g`("
PRINT #1, "g`("
CLOSE #1
OPEN "O", #1, "fa.txt"
PRINT #1, "fa.txt"
CLOSE #1
OPEN "O", #1, "ga("
PRINT #1, "ga("
CLOSE #1
OPEN "O", #1, "fb.txt"
PRINT #1, "fb.txt"
CLOSE #1
OPEN "O", #1, "gb("
PRINT #1, "gb("
CLOSE #1
OPEN "O", #1, "fc.txt"
PRINT #1, "fc.txt"
CLOSE #1
OPEN "O", #1, "gc("
PRINT #1, "gc("
CLOSE #1
OPEN "O", #1, "fd.txt"
PRINT #1, "fd.txt"
CLOSE #1
OPEN "O", #1, "gd("
PRINT #1, "gd("
CLOSE #1
OPEN "O", #1, "fe.txt"
PRINT #1, "fe.txt"
CLOSE #1
OPEN "O", #1, "ge("
PRINT #1, "ge("
CLOSE #1
OPEN "O", #1, "ff.txt"
PRINT #1, "ff.txt"
CLOSE #1
OPEN "O", #1, "gf("
PRINT #1, "gf("
CLOSE #1
OPEN "O", #1, "fg.txt"
PRINT #1, "fg.txt"
CLOSE #1
OPEN "O", #1, "gg("
PRINT #1, "gg("
CLOSE #1
OPEN "O", #1, "fh.txt"
PRINT #1, "fh.txt"
CLOSE #1
OPEN "O", #1, "gh("
PRINT #1, "gh("
CLOSE #1
OPEN "O", #1, "fi.txt"
PRINT #1, "fi.txt"
CLOSE #1
OPEN "O", #1, "gi("
PRINT #1, "gi("
CLOSE #1
OPEN "O", #1, "fj.txt"
PRINT #1, "fj.txt"
CLOSE #1
OPEN "O", #1, "gj("
PRINT #1, "gj("
CLOSE #1
OPEN "O", #1, "fk.txt"
PRINT #1, "fk.txt"
CLOSE #1
OPEN "O", #1, "gk("
PRINT #1, "gk("
CLOSE #1
OPEN "O", #1, "fl.txt"
PRINT #1, "fl.txt"
CLOSE #1
OPEN "O", #1, "gl("
PRINT #1, "gl("
CLOSE #1
OPEN "O", #1, "fm.txt"
PRINT #1, "fm.txt"
CLOSE #1
OPEN "O", #1, "gm("
PRINT #1, "gm("
CLOSE #1
OPEN "O", #1, "fn.txt"
PRINT #1, "fn.txt"
CLOSE #1
OPEN "O", #1, "gn("
PRINT #1, "gn("
CLOSE #1
OPEN "O", #1, "fo.txt"
PRINT #1, "fo.txt"
CLOSE #1
OPEN "O", #1, "go("
PRINT #1, "go("
CLOSE #1
OPEN "O", #1, "fp.txt"
PRINT #1, "fp.txt"
CLOSE #1
OPEN "O", #1, "gp("
PRINT #1, "gp("
CLOSE #1
OPEN "O", #1, "fq.txt"
PRINT #1, "fq.txt"
CLOSE #1
OPEN "O", #1, "gq("
PRINT #1, "gq("
CLOSE #1
OPEN "O", #1, "fr.txt"
PRINT #1, "fr.txt"
CLOSE #1
OPEN "O", #1, "gr("
PRINT #1, "gr("
CLOSE #1
OPEN "O", #1, "fs.txt"
PRINT #1, "fs.txt"
CLOSE #1
OPEN "O", #1, "gs("
PRINT #1, "gs("
CLOSE #1
OPEN "O", #1, "ft.txt"
PRINT #1, "ft.txt"
CLOSE #1
OPEN "O", #1, "gt("
PRINT #1, "gt("
CLOSE #1
OPEN "O", #1, "fu.txt"
PRINT #1, "fu.txt"
CLOSE #1
OPEN "O", #1, "gu("
PRINT #1, "gu("
CLOSE #1
OPEN "O", #1, "fv.txt"
PRINT #1, "fv.txt"
CLOSE #1
OPEN "O", #1, "gv("
PRINT #1, "gv("
CLOSE #1
OPEN "O", #1, "fw.txt"
PRINT #1, "fw.txt"
CLOSE #1
OPEN "O", #1, "gw("
PRINT #1, "gw("
CLOSE #1
OPEN "O", #1, "fx.txt"
PRINT #1, "fx.txt"
CLOSE #1
OPEN "O", #1, "gx("
PRINT #1, "gx("
CLOSE #1
OPEN "O", #1, "fy.txt"
PRINT #1, "fy.txt"
CLOSE #1
OPEN "O", #1, "gy("
PRINT #1, "gy("
CLOSE #1
OPEN "O", #1, "fz.txt"
PRINT #1, "fz.txt"
CLOSE #1
OPEN "O", #1, "gz("
PRINT #1, "gz("
CLOSE #1
OPEN "O", #1, "f{.txt"
PRINT #1, "f{.txt"
CLOSE #1
OPEN "O", #1, "g{("
PRINT #1, "g{("
CLOSE #1
OPEN "O", #1, "f|.txt"
PRINT #1, "f|.txt"
CLOSE #1
OPEN "O", #1, "g|("
PRINT #1, "g|("
CLOSE #1
OPEN "O", #1, "f}.txt"
PRINT #1, "f}.txt"
CLOSE #1
OPEN "O", #1, "g}("
PRINT #1, "g}("
CLOSE #1
OPEN "O", #1, "f~.txt"
PRINT #1, "f~.txt"
CLOSE #1
OPEN "O", #1, "g~("
PRINT #1, "g~("
CLOSE #1
