#pragma once

#include <cfloat>

namespace carrierstats {

// Every intermediate of the simulation is formed in x87 extended precision
// (64-bit significand) and rounded to double only when stored. The numbers the
// program shows depend on it, e.g. the energy grid's sample 400 is 4.16e-17,
// not 0; a platform with another long double would silently show others.
static_assert(LDBL_MANT_DIG == 64, "carrierstats needs x87 80-bit long double (64-bit significand)");

using ExtendedReal = long double;

}  // namespace carrierstats
