#pragma once
// The program's own float functions: the report's bits must not depend on the C library, its
// version or the processor. Each gives, for every float argument, the bits glibc 2.36 gives on
// x86-64 with FMA (the build that made the reference reports): the same algorithms, with the
// multiply-adds that build fuses written as std::fma (correctly rounded wherever it runs) and
// every other operation rounded on its own (the program is compiled with -ffp-contract=off).
// A NaN argument gives a NaN. Origins and licences: LICENSES in this folder.

namespace floatmath {

float sin(float x);
float cos(float x);
float tan(float x);
float atan(float x);
float exp(float x);
float log(float x);
float pow(float x, float y);

}  // namespace floatmath
