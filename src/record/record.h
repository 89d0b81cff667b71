// The test record: everything the program knows about the run and the test being evaluated.
// One instance lives for the whole run, owned by the driver and passed by reference to every routine.
// A new test overwrites only what its own records supply; everything else keeps its previous value.
#pragma once

#include <array>
#include <string>

#include "record/envelope_data.h"
#include "record/eval_work.h"
#include "record/identity.h"

namespace kamkes {

// Per-reading arrays are indexed 1..MAXRDG by the reading number; element 0 is unused.
inline constexpr int MAXRDG = 40;
// At most this many tests in one data file (collections and the warning list are this long).
inline constexpr int MAXTST = 40;

// Units: kg/cm² to kPa and kg to N.
inline constexpr float CKGKPA = 98.07f;
inline constexpr float CKGNWT = 9.807f;

using RArr = std::array<float, MAXRDG + 1>;
using IArr = std::array<int, MAXRDG + 1>;

struct RecordCore {
    // Run-wide values.
    float PI = 0.0f;
    float DENSTL = 0.0f;
    int ITEST = 0;
    std::string DATFIL;               // as shown in the title line (output encoding)
    std::string OUTFIL;               // as shown in the title line (output encoding)
    std::array<std::string, 3> TITLE; // title lines, 80 characters each (output encoding)
    // The project of the run and the specimen of the current test (empty from a data file).
    ProjectIdentity project;
    SampleIdentity sample;

    // Negative shear-displacement watch, filled over the whole run.
    int NNEGT = 0;
    std::array<int, MAXTST + 1> NEGTST{};
    std::array<int, MAXTST + 1> NEGCNT{};

    // Record 1.
    float PDATCH = 0.0f, PAROUT = 0.0f, PARREG = 0.0f, WQ = 0.0f, TYPQDV = 0.0f, PPRISM = 0.0f,
          POISNR = 0.0f;
    // Record 2.
    float TKNESS = 0.0f, TLP1MN = 0.0f, WLP = 0.0f, WBC = 0.0f, FRCOEF = 0.0f, DBPI = 0.0f,
          DENSOL = 0.0f, APG = 0.0f, DPG = 0.0f;
    // Record 3.
    float WHJ = 0.0f, DSB = 0.0f, CONDX = 0.0f, CONDY = 0.0f, CONYMP = 0.0f, CONRPB = 0.0f,
          HTQPRP = 0.0f, PRCONQ = 0.0f, DIVPRQ = 0.0f;
    // Record 4.
    float ALFN = 0.0f, THETA = 0.0f, L = 0.0f, B = 0.0f, A = 0.0f, D = 0.0f, HTLC = 0.0f,
          WLC = 0.0f, WEXTRA = 0.0f;
    // Record 5.
    float DETMDM = 0.0f, DELYPI = 0.0f, VPTI = 0.0f, D1 = 0.0f, D2 = 0.0f, D3 = 0.0f, TO = 0.0f,
          ZEROF = 0.0f, DH = 0.0f;
    // Record 6 (NRDG is read as a real into RNRDG and truncated by the set-up).
    float PARFPL = 0.0f, RNRDG = 0.0f, PFIXDR = 0.0f, XSBTPQ = 0.0f, YSBTPQ = 0.0f,
          ANPQIN = 0.0f, RODNUM = 0.0f, SPRCON = 0.0f, CONDES = 0.0f;
    // Record 7.
    float WBOX = 0.0f, X1C = 0.0f, Y1C = 0.0f, XBARQT = 0.0f, YBARQT = 0.0f, DIAROD = 0.0f,
          HTROD = 0.0f, CGDISR = 0.0f;
    // Record 8.
    float HTIPWM = 0.0f, AMLP1L = 0.0f, WTSPEC = 0.0f, WATCON = 0.0f, GS = 0.0f, CLRNCE = 0.0f,
          EXTASC = 0.0f, WTFLOW = 0.0f, PGT45D = 0.0f;

    // Values derived before the readings are evaluated.
    float ALFRAD = 0.0f, THERAD = 0.0f;
    float COSALF = 0.0f, SINALF = 0.0f;
    float COSTHE = 0.0f, SINTHE = 0.0f, SGNTHE = 0.0f;
    float ANPQRD = 0.0f;
    float XPROJL = 0.0f, YPROJL = 0.0f, XHALFL = 0.0f, YHALFL = 0.0f;
    float HTSPCR = 0.0f, XSPECL = 0.0f, XCENSP = 0.0f, YCENSP = 0.0f, YHALFS = 0.0f;
    float XGAPOF = 0.0f, YGAPOF = 0.0f;
    float WBCMOM = 0.0f, DELYP = 0.0f;
    float XPBAS1 = 0.0f, XPBAS2 = 0.0f, XPBAS3 = 0.0f;
    float WROD = 0.0f;
    float W = 0.0f;
    float XQATT = 0.0f, YQATT = 0.0f;
    int JTM = 0;
    float DDENSL = 0.0f, SATINL = 0.0f, PORINL = 0.0f, VOIDRI = 0.0f;
    int PGSASM = 0;
    float SLRHC = 0.0f;
    int IPARRG = 0;
    float ALFNIN = 0.0f; // ALFN as read, before the base correction of a shortened wedge

    // Per-test counters and flags.
    int NRDG = 0;
    int NPARFL = 0;
    float NQEVAL = 0.0f;
    int NEGSEN = 0;

    // Per-reading arrays (units: see the evaluation and the result tables).
    RArr TIMHRS{}, TIMMIN{}, TIMACT{}, TIMCLK{}, T{};
    RArr DXABS{}, DY1ABS{}, DTMLP2{}, DRPB{};
    IArr IRSTDX{}, IRSTDY{}, IRSTTM{}, IRSTRP{}, IRMVOF{};
    RArr RMVTYP{}, PRDG{}, QRDG{};
    IArr IPARFL{};
    RArr DEFSUP{}, PGRDG{}, GRADQ{};
    IArr INDEX{}, ITGRDQ{};

    // Per-reading results.
    RArr U{}, V{}, UBAR{}, VBAR{}, VPIT{}, VPITT{};
    RArr ERUABS{};
    RArr BETABC{}, ALPHA{}, ALPHAR{}, GRDQC{}, ANGLQ{};
    RArr P{};
    RArr SLATLD{}, XFORCE{}, YFORCE{}, RMV{}, WQNC{};
    RArr SS{}, SSNB{}, TNSAVE{}, TNNB{}, TNSMAX{}, TNSMIN{}, TNSAVP{}, SSAVP{};
    RArr AVPRST{};
    RArr SOVERN{}, SOVRNB{}, DVOVDU{};
    RArr AC{}, ACNB{};
    RArr TMOMA{}, TMOM{}, DIFMOM{};
    RArr USTRN{}, VSTRN{}, DP{}, PWQRTI{}, DEVIBA{}, DEVIB{}, DEVIBT{}, DEVRPT{}, DEVJNR{},
        DEVVPI{}, DEVNB{};
    RArr DGR{};
    // Working arrays of the evaluation (kg).
    RArr PGAUGE{}, SLATKG{}, RMVKG{};

    // Peak, end-of-test and most-iterations readings of the current test.
    int IMAXP = 0, IENDTS = 0, IMAXIT = 0;
};

// The one record of the run: the core values, the working values of the reading evaluation and the
// collections of the strength envelope, all reachable by their own names.
struct TestRecord : RecordCore, EvalWork, EnvelopeData {};

// Clears every per-reading result array (done when a test is set up, so that a column a test does
// not compute prints 0.0 and never carries an earlier test's values).
void clearResultArrays(RecordCore& r);

} // namespace kamkes
