// Working values of the reading evaluation. They are shared values of the record, not locals:
// the routines of the evaluation read and write them by name, and several carry from one reading
// to the next (the lateral-load angles and the real-plane geometry among them).
#pragma once

namespace kamkes {

struct EvalWork {
    // Working displacements (cm) and rotation (rad) of the reading in progress.
    float UW = 0.0f, VW = 0.0f; // u, v: along and normal to the shear plane
    float XW = 0.0f, YW = 0.0f; // x, y: horizontal and vertical
    float BETA = 0.0f;          // rotation of the moving part
    float SINBT = 0.0f, COSBT = 0.0f; // sin and cos of (beta + theta)

    // Loading-assembly line.
    float XJACK = 0.0f, XRMV = 0.0f, XTOTAL = 0.0f, LBETA = 0.0f;
    int EVSTAG = 0; // 3 rotation neglected, 1 average plane, 2 real plane

    // Section properties.
    float CNTLEN = 0.0f, AREACT = 0.0f, INERTA = 0.0f, HALFLC = 0.0f;

    // Forces and stresses.
    float FNORML = 0.0f, FSHEAR = 0.0f, SIGMAN = 0.0f, TAUSHR = 0.0f, USTRNW = 0.0f, VSTRNW = 0.0f;
    float XFORKG = 0.0f, YFORKG = 0.0f, QFORCX = 0.0f, QFORCY = 0.0f, FRICTN = 0.0f, RMVCUR = 0.0f,
          PWQCUR = 0.0f;

    // Lateral-load line: angle to the load direction and absolute angle (rad), share of the
    // device weight carried at the moving part (kg), direction kept from call to call (rad).
    float GRDQRD = 0.0f, ANGQRD = 0.0f, WQNCKG = 0.0f, QANGLE = 0.0f;
    // Passes of the direction iteration of the lateral-load line at the real-plane stage, counted
    // per call (the average-plane stage counts in ITGRDQ of the reading).
    int ITQREL = 0;

    // Moment and edge stresses.
    float MOMENT = 0.0f, MOMABS = 0.0f, EDGSTR = 0.0f, DEVPCT = 0.0f, SIGMAX = 0.0f, SIGMIN = 0.0f;

    // Real shear plane: inclination (alpha-t), the same less beta (alpha-r), their sines and cosines.
    float ALPHT = 0.0f, ALPHRR = 0.0f;
    float SINAT = 0.0f, COSAT = 0.0f, SINAR = 0.0f, COSAR = 0.0f;
    float LRPLNE = 0.0f, LRCONT = 0.0f, XRCENT = 0.0f;
};

} // namespace kamkes
