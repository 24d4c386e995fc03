#pragma once

#include <string>

namespace carrierstats {

// GSL reports failures through its status codes once this has run; its
// default handler would abort the whole program instead.
void returnGslErrors();

// Ends a computation whose numbers cannot be trusted, naming the step that
// failed (and GSL's reason), so that no wrong number is shown.
[[noreturn]] void raiseCalculationFailure(const std::string& what);
[[noreturn]] void raiseCalculationFailure(const std::string& what, int gslStatus);

// The root of function(x, parameters) inside [lower, upper], where the
// function changes sign, by GSL's Brent method, to the absolute tolerance
// given in x. The function is called through C and must not throw; it
// returns NaN where it cannot be evaluated, which ends the search with an
// error naming what.
double brentRoot(double (*function)(double, void*), void* parameters, double lower, double upper, double tolerance,
                 const std::string& what);

}  // namespace carrierstats
