#include "report/console.h"

#include "report/line.h"

namespace kamkes {
namespace {

void say(std::ostream& console, Encoding enc, const Line& l) {
    console << l.console(enc) << '\n';
}

Line starLine() {
    Line l;
    l.blanks(4);
    for (int k = 0; k < 24; ++k) l.text("*  ");
    return l;
}

// A framed banner line: the text centred between the stars in columns 5 and 74.
Line framed(int before, const char* text, int after) {
    return Line().blanks(4).text("*").blanks(before).text(text).blanks(after).text("*");
}

} // namespace

void writeBanner(std::ostream& console, Encoding enc) {
    console << "\n\n\n";
    say(console, enc, starLine());
    say(console, enc, framed(68, "", 0));
    say(console, enc, framed(23, "KAMKES: YERİNDE YA DA", 24));
    say(console, enc, framed(20, "PRİZMATİK KAMA KESME DENEYİ", 21));
    say(console, enc, framed(23, "DEĞERLENDİRME PROGRAMI", 23));
    say(console, enc, framed(68, "", 0));
    say(console, enc, framed(22, "Arazi ve Lab. Deneyleri", 23));
    say(console, enc, framed(28, "Zemin Birimi", 28));
    say(console, enc, framed(68, "", 0));
    say(console, enc, framed(29, "Subat 2007", 29));
    say(console, enc, framed(68, "", 0));
    say(console, enc, starLine());
    console << "\n\n\n";
    say(console, enc, Line().text(" *** UYARI: VERİ KÜT.DEN ÖNCE YA DA SONRA, BOŞ SATIR KALMAMALIDIR !"));
    console << "\n\n\n";
}

void writeDataFilePrompt(std::ostream& console, Encoding enc) {
    say(console, enc, Line().text(" LÜTFEN VERİ KÜTÜĞÜ ADINI BELİRTİNİZ (Örnek: --------.DAT):  "));
    console.flush();
}

void writeOutputFilePrompt(std::ostream& console, Encoding enc) {
    say(console, enc, Line().text(" LÜTFEN ÇIKTI KÜTÜĞÜ ADINI BELİRTİNİZ (Örnek: --------.OUT) :  "));
    console.flush();
}

} // namespace kamkes
