#include "root_finding.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>

#include <memory>

#include "simulation_error.h"
#include "text_patterns.h"

namespace carrierstats {

namespace {

// Brent's method gains at least one bit of the bracket per two steps; this
// is far beyond what the widest bracket of the program needs.
constexpr int kRootIterations = 200;

}  // namespace

void returnGslErrors() {
  static const bool off = [] {
    gsl_set_error_handler_off();
    return true;
  }();
  (void)off;
}

void raiseCalculationFailure(const std::string& what) {
  throw SimulationError(fillIn(kStatisticsFailedPattern, {what}));
}

void raiseCalculationFailure(const std::string& what, int gslStatus) {
  raiseCalculationFailure(what + ": " + gsl_strerror(gslStatus));
}

double brentRoot(double (*function)(double, void*), void* parameters, double lower, double upper, double tolerance,
                 const std::string& what) {
  returnGslErrors();
  gsl_function call{function, parameters};
  const std::unique_ptr<gsl_root_fsolver, decltype(&gsl_root_fsolver_free)> solver(
      gsl_root_fsolver_alloc(gsl_root_fsolver_brent), &gsl_root_fsolver_free);
  if (!solver) raiseCalculationFailure(what, GSL_ENOMEM);
  int status = gsl_root_fsolver_set(solver.get(), &call, lower, upper);
  if (status != GSL_SUCCESS) raiseCalculationFailure(what, status);
  for (int iteration = 0; iteration < kRootIterations; ++iteration) {
    status = gsl_root_fsolver_iterate(solver.get());
    if (status != GSL_SUCCESS) raiseCalculationFailure(what, status);
    status = gsl_root_test_interval(gsl_root_fsolver_x_lower(solver.get()), gsl_root_fsolver_x_upper(solver.get()),
                                    tolerance, 0);
    if (status == GSL_SUCCESS) return gsl_root_fsolver_root(solver.get());
    if (status != GSL_CONTINUE) raiseCalculationFailure(what, status);
  }
  raiseCalculationFailure(what, GSL_EMAXITER);
}

}  // namespace carrierstats
