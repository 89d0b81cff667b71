/*
 * Writes the console dialogue: a framed banner between star lines, a warning about empty lines
 * around the data, and the prompts for the data and output file names. Each line goes through say,
 * so every text is shown in the console encoding enc, code page 857 by default.
 */
#include "report/console.h"

#include "report/frame.h"
#include "report/line.h"

namespace kamkes {
namespace {

// Renders the line for the encoding enc and ends it; every console text of this file passes
// through here.
void say(std::ostream& console, Encoding enc, const Line& l) {
    console << l.console(enc) << '\n';
}

} // namespace

void writeBanner(std::ostream& console, Encoding enc) {
    console << "\n\n\n";
    say(console, enc, starLine());
    say(console, enc, framedLine(68, "", 0));
    say(console, enc, framedLine(23, "KAMKES: YERİNDE YA DA", 24));
    say(console, enc, framedLine(20, "PRİZMATİK KAMA KESME DENEYİ", 21));
    say(console, enc, framedLine(23, "DEĞERLENDİRME PROGRAMI", 23));
    say(console, enc, framedLine(68, "", 0));
    say(console, enc, framedLine(22, "Arazi ve Lab. Deneyleri", 23));
    say(console, enc, framedLine(28, "Zemin Birimi", 28));
    say(console, enc, framedLine(68, "", 0));
    say(console, enc, framedLine(29, "Subat 2007", 29));
    say(console, enc, framedLine(68, "", 0));
    say(console, enc, starLine());
    console << "\n\n\n";
    say(console, enc, Line().text(" *** UYARI: VERİ KÜT.DEN ÖNCE YA DA SONRA, BOŞ SATIR KALMAMALIDIR !"));
    console << "\n\n\n";
}

void writeDataFilePrompt(std::ostream& console, Encoding enc) {
    say(console, enc, Line().text(" LÜTFEN VERİ KÜTÜĞÜ ADINI BELİRTİNİZ (Örnek: --------.DAT):  "));
    // Flushed so that the prompt reaches the screen before the program waits for the file name.
    console.flush();
}

void writeOutputFilePrompt(std::ostream& console, Encoding enc) {
    say(console, enc, Line().text(" LÜTFEN ÇIKTI KÜTÜĞÜ ADINI BELİRTİNİZ (Örnek: --------.OUT) :  "));
    console.flush();
}

} // namespace kamkes
