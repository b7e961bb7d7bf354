// The console's main loop inside Qt's: waits that keep handling the toolkit's
// events, and the application's replaceable error handler. Main thread only.
#pragma once

#include <exception>
#include <functional>

namespace tessaron {

// Runs Qt's events (and the main TBoucleMessages' work) in a nested loop that
// sleeps until ACondition holds, checked each time the loop is about to sleep;
// returns at once if it already holds, or when the application is being
// closed. Main thread.
void AttendreEnTraitantEvenementsJusqua(const std::function<bool()>& ACondition);

// The replaceable error handler of the console's application
// (Application.OnException). Installing an empty one puts the default back;
// returns the previous one (empty when it was the default).
using TGestionnaireErreurApplication = std::function<void(const std::exception&)>;
TGestionnaireErreurApplication SetGestionnaireErreurApplication(TGestionnaireErreurApplication);

}  // namespace tessaron
