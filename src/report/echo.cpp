/*
 * Writes the echo of a record's input values into the report: the title line with the two file
 * names, then the general values, option codes, test titles, test parameters, and the values
 * derived for a device or specimen. Each line is built left to right by chaining blanks, literal
 * text and fixed-width numeric fields, then handed to Report::line. A field's column is therefore
 * the sum of all widths before it. The record's WQ, DH, PPRISM and PGSASM choose which labels and
 * lines appear.
 */
#include "report/echo.h"

namespace kamkes {
namespace {

// A file name in its field of 12 characters: padded when shorter, written whole when longer.
Line& nameField(Line& l, const std::string& name, Encoding enc) {
    constexpr int kWidth = 12;
    // Pads by characters in the report's encoding rather than by bytes, so a name whose letters
    // take more than one byte still fills twelve columns. Example: a name of 8 characters gets 4
    // blanks.
    return l.bytes(name).blanks(kWidth - static_cast<int>(charCount(name, enc)));
}

} // namespace

void writeTitleLine(const RecordCore& r, Report& out) {
    Line l;
    l.text(" *** ");
    // The output file name comes first, then the data file name, each in its own 12-column field.
    nameField(l, r.OUTFIL, out.encoding()).text(" :  ");
    nameField(l, r.DATFIL, out.encoding());
    out.line(l.text(" VERİLERİNİN 8 Subat 2007 TARİHLİ KAMKES PROGRAMIYLA DEĞERLENDİRİLEN "
                    "ÇIKTISI ***"));
    out.line(Line().blanks(5).repeat('-', 104));
    out.empty();
}

void writeGeneralEcho(const RecordCore& r, Report& out) {
    out.empty();
    out.line(Line().blanks(52).text("     GENEL DEĞERLER      "));
    out.empty();
    out.line(Line()
                 .blanks(1)
                 .text("   WLP=").f(r.WLP, 6, 2)
                 .text("  (kg)   WBC =").f(r.WBC, 5, 2)
                 .text(" (kg)    WQ  =").f(r.WQ, 5, 2)
                 .text(" (kg)").blanks(6)
                 .text("DENSTL=").f(r.DENSTL, 5, 2)
                 .text("(g/cc)   FRCOEF=").f(r.FRCOEF, 9, 5)
                 .text("   APG =").f(r.APG, 5, 2)
                 .blanks(5));
    // The 35 blanks put DENSOL in column 63, the column of DENSTL above, counting the label's 'ö'
    // as one character: 1 + 7 + 6 + 14 + 35 = 63, as 1 + 7 + 6 + 14 + 5 + 14 + 5 + 5 + 6 = 63 on
    // the line before.
    out.line(Line()
                 .blanks(1)
                 .text("PRCONQ=").f(r.PRCONQ, 6, 4)
                 .text(" (kg/böl)     ").blanks(35)
                 .text("DENSOL=").f(r.DENSOL, 5, 2)
                 .text("  (g/cc)   TLP1MN=").f(r.TLP1MN, 5, 2)
                 .text(" (cm)  DPG =").f(r.DPG, 5, 0));
    out.line(Line()
                 .blanks(1)
                 .text("HTQPRP=").f(r.HTQPRP, 6, 2)
                 .text(" (cm)   DBPI =").f(r.DBPI, 5, 1)
                 .text(" (cm)").blanks(2)
                 .text("PDATCH=").f(r.PDATCH, 3, 0));
}

void writeOptionEcho(const RecordCore& r, Report& out) {
    out.line(Line()
                 .blanks(1)
                 .text("PARREG=").f(r.PARREG, 4, 0).blanks(9)
                 .text("PAROUT=").f(r.PAROUT, 4, 0).blanks(8)
                 .text("TYPQDV=").f(r.TYPQDV, 3, 0).blanks(16)
                 .text("WHJ=").f(r.WHJ, 5, 2)
                 .text("  (kg)").blanks(5)
                 .text("TKNESS=").f(r.TKNESS, 5, 2)
                 .text(" (cm)  DSB =").f(r.DSB, 4, 2)
                 .text(" (cm)"));
    out.line(Line()
                 .blanks(1)
                 .text("DIVPRQ=").f(r.DIVPRQ, 8, 6)
                 .text("(cm)  CONDX=").f(r.CONDX, 7, 5)
                 .text("(cm)").blanks(24)
                 .text("POISNR=").f(r.POISNR, 5, 2));
    out.line(Line()
                 .blanks(1)
                 .text(" CONDY=").f(r.CONDY, 7, 5)
                 .text(" (cm)").blanks(1)
                 .text("CONYMP=").f(r.CONYMP, 7, 5)
                 .text("(cm) CONRPB=").f(r.CONRPB, 7, 5)
                 .text(" (cm)"));
}

void writeTitleEcho(const RecordCore& r, int count, Report& out) {
    out.empty(4);
    // With count 0 only the four empty lines appear; count must not exceed the titles held in
    // r.TITLE.
    for (int k = 0; k < count; ++k) {
        const std::string& title = r.TITLE[static_cast<std::size_t>(k)];
        out.line(Line().blanks(23).bytes(title));
    }
}

void writeTestEcho(const RecordCore& r, Report& out) {
    // WQ above zero selects the device form: the X1 label on the first line and the rod values on
    // the third.
    const bool device = r.WQ > 0.0f;
    out.empty();
    // ' X1=' and 'X1C=' are both four characters, so the value's column does not move between the
    // two forms.
    out.line(Line()
                 .text("   ALFN=").f(r.ALFN, 5, 2)
                 .text("(der)   THETA=").f(r.THETA, 5, 0)
                 .text(" (der) DELYP=").f(r.DELYP, 5, 2)
                 .text(" (cm)   WBC=").f(r.WBC, 5, 2)
                 .text(" (kg)  W=").f(r.W, 6, 3)
                 .text(" (kg)   WLP=").f(r.WLP, 5, 2)
                 .text(" (kg)").blanks(5)
                 .text(device ? " X1=" : "X1C=").f(r.X1C, 5, 2)
                 .text(" (cm)"));
    out.line(Line()
                 .blanks(6).text("L=").f(r.L, 5, 1)
                 .text(" (cm)").blanks(7).text("B=").f(r.B, 5, 1)
                 .text(" (cm)").blanks(6).text("A=").f(r.A, 7, 1)
                 .blanks(8).text("D=").f(r.D, 9, 3)
                 .blanks(2).text("D1=").f(r.D1, 5, 1)
                 .text("  (cm)").blanks(4).text("D2=").f(r.D2, 4, 1)
                 .text("  (cm)").blanks(5).text("Y1C=").f(r.Y1C, 5, 2)
                 .text(" (cm)"));
    Line rods;
    rods.blanks(5).text("D3=").f(r.D3, 4, 1);
    // Both branches are 64 characters long up to the end of 'TO=' (15 + 5 + 13 + 6 + 11 + 5 + 9
    // against 6 + 55 + 3), so TO and every later field keep their columns.
    if (device) {
        rods.text("  (cm)  DIAROD=").f(r.DIAROD, 5, 2)
            .text(" (cm)  HTROD=").f(r.HTROD, 6, 2)
            .text(" cm CGDISR=").f(r.CGDISR, 5, 2)
            .text(" cm   TO=");
    } else {
        rods.text("  (cm)").blanks(55).text("TO=");
    }
    rods.f(r.TO, 5, 1)
        .text(" (dak) SLRHC=").f(r.SLRHC, 9, 6)
        .blanks(5).text("HTLC=").f(r.HTLC, 5, 1)
        .text(" (cm)");
    out.line(rods);
    out.line(Line()
                 .blanks(4).text("WLC=").f(r.WLC, 5, 2)
                 .text(" (kg)  PARFPL=").f(r.PARFPL, 4, 0)
                 .blanks(9).text("VPTI=").f(r.VPTI, 4, 1)
                 .text(" (cm)").blanks(2).text("ZEROF=").f(r.ZEROF, 7, 2)
                 .blanks(3).text("JTM=").i(r.JTM, 3)
                 .blanks(8).text("XBARQT=").f(r.XBARQT, 6, 2)
                 .text("(cm)  YBARQT=").f(r.YBARQT, 6, 2)
                 .text("(cm)"));
}

void writeDerivedEcho(const RecordCore& r, Report& out) {
    // Shown for any nonzero WQ, a negative one included, while writeTestEcho uses the device form
    // only for WQ above zero.
    if (r.WQ != 0.0f) {
        out.line(Line()
                     .text(" XSBTPQ=").f(r.XSBTPQ, 5, 1)
                     .text(" (cm)  YSBTPQ=").f(r.YSBTPQ, 5, 1)
                     .text(" (cm) ANPQIN=").f(r.ANPQIN, 4, 1)
                     .text("(der) RODNUM=").f(r.RODNUM, 3, 0)
                     .blanks(4).text("CONDES=").f(r.CONDES, 7, 5)
                     .text("    SPRCON=").f(r.SPRCON, 6, 2)
                     .text(" kg/cm"));
    }
    if (r.DH > 0.0f) {
        // Under the label ALFA this line prints r.ALFN, with one decimal where the test echo shows
        // two.
        out.line(Line()
                     .blanks(3).text("ALFA=").f(r.ALFN, 5, 1)
                     .text("(der)").blanks(6).text("DH=").f(r.DH, 4, 1)
                     .text("  (cm)").blanks(37).text("W=").f(r.W, 6, 3)
                     .text(" (kg)").blanks(3).text("X1C=").f(r.X1C, 5, 2)
                     .text(" (cm)").blanks(5).text("Y1C=").f(r.Y1C, 5, 2)
                     .text(" (cm)"));
    }
    // The specimen lines appear only for a positive PPRISM. Their GS label reads GS(AS) when
    // PGSASM is 1 and GS(MD) for any other value; both are seven characters wide.
    if (r.PPRISM > 0.0f) {
        out.line(Line()
                     .text(" CLRNCE=").f(r.CLRNCE, 5, 2)
                     .text(" (cm)  DENSOL=").f(r.DENSOL, 5, 3)
                     .text(" g/cc DDENSL=").f(r.DDENSL, 5, 3)
                     .text("g/cc WATCON=").f(r.WATCON, 6, 3)
                     .text(" PARFPL=").f(r.PARFPL, 3, 0)
                     .blanks(8).text("DETMDM=").f(r.DETMDM, 4, 1)
                     .text(" (cm)").blanks(3).text("WTFLOW=").f(r.WTFLOW, 6, 3)
                     .text("(kg)"));
        out.line(Line()
                     .text(" HTSPCR=").f(r.HTSPCR, 5, 2)
                     .text(" (cm)  EXTASC=").f(r.EXTASC, 5, 2)
                     .text(" (cm) HTIPWM=").f(r.HTIPWM, 4, 1)
                     .text(" (cm) SATINL=").f(r.SATINL, 6, 3)
                     .text(" PORINL=").f(r.PORINL, 6, 3)
                     .blanks(5).text("VOIDRI=").f(r.VOIDRI, 6, 3)
                     .blanks(6).text(r.PGSASM == 1 ? "GS(AS)=" : "GS(MD)=").f(r.GS, 5, 2));
        out.line(Line()
                     .blanks(38).text("AMLP1L=").f(r.AMLP1L, 4, 2)
                     .text(" (cm) PGT45D=").f(r.PGT45D, 3, 0)
                     .blanks(4).text("PFIXDR=").f(r.PFIXDR, 4, 0));
    }
}

} // namespace kamkes
