#include "report/console.h"

#include "report/line.h"

namespace kamkes {
namespace {

void say(std::ostream& console, const Line& l) { console << l.console() << '\n'; }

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

void writeBanner(std::ostream& console) {
    console << "\n\n\n";
    say(console, starLine());
    say(console, framed(68, "", 0));
    say(console, framed(23, "KAMKES: YERİNDE YA DA", 24));
    say(console, framed(20, "PRİZMATİK KAMA KESME DENEYİ", 21));
    say(console, framed(23, "DEĞERLENDİRME PROGRAMI", 23));
    say(console, framed(68, "", 0));
    say(console, framed(22, "Arazi ve Lab. Deneyleri", 23));
    say(console, framed(28, "Zemin Birimi", 28));
    say(console, framed(68, "", 0));
    say(console, framed(29, "Subat 2007", 29));
    say(console, framed(68, "", 0));
    say(console, starLine());
    console << "\n\n\n";
    say(console, Line().text(" *** UYARI: VERİ KÜT.DEN ÖNCE YA DA SONRA, BOŞ SATIR KALMAMALIDIR !"));
    console << "\n\n\n";
}

void writeDataFilePrompt(std::ostream& console) {
    say(console, Line().text(" LÜTFEN VERİ KÜTÜĞÜ ADINI BELİRTİNİZ (Örnek: --------.DAT):  "));
    console.flush();
}

void writeOutputFilePrompt(std::ostream& console) {
    say(console, Line().text(" LÜTFEN ÇIKTI KÜTÜĞÜ ADINI BELİRTİNİZ (Örnek: --------.OUT) :  "));
    console.flush();
}

} // namespace kamkes
