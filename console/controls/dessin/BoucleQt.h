// The console's main loop inside Qt's. The main TBoucleMessages' work runs in
// Qt's loop: its wake descriptor is watched by a socket notifier (posted
// work, watched descriptors, stop signals, and its clock reaching the next
// timer's deadline), and each time Qt is about to sleep with its own queue
// empty, the dsiBouclePrincApp services run once, then the loop's idle
// handler (an initialised application's dsiIdle services; the services
// directly without one). Waits of the main loop (TraiterUnMessage,
// AttendreMessage and what is built on them) sleep in a nested Qt loop, so
// windows repaint while they wait. Exceptions never cross Qt's loop: they go
// to the application's error handler. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace tessaron {

class TBoucleMessages;

// Runs Qt's events (and the main TBoucleMessages' work) in a nested loop that
// sleeps until ACondition holds, checked each time the loop is about to sleep;
// returns at once if it already holds, or when the application is being
// closed (the served loop has taken its quit message, or Qt's loop was quit).
// Main thread.
void AttendreEnTraitantEvenementsJusqua(const std::function<bool()>& ACondition);

// The replaceable error handler of the console's application
// (Application.OnException). Installing an empty one puts the default back:
// the exception reported to the application's error journal and shown
// through the simple-message service (an abort, EAbort, silently ignored).
// Returns the previous one (empty when it was the default).
using TGestionnaireErreurApplication = std::function<void(const std::exception&)>;
TGestionnaireErreurApplication SetGestionnaireErreurApplication(TGestionnaireErreurApplication);
// Hands AErreur to the current handler; an exception of the handler itself
// goes to the journal only. Never raises.
void GererErreurApplication(const std::exception& AErreur);

// Runs AAction; what it raises goes to GererErreurApplication. For the
// controls' events called from Qt's event handlers: Qt's frames are built
// without unwinding clean-up, so an exception crossing them (even one that
// notify then catches) leaks what they hold, and one crossing a signal's
// emission is undefined.
void ExecuterSansException(const std::function<void()>& AAction);

// Serves ABoucle inside Qt's loop for its lifetime; the idle passes are those
// of the latest one made (the one before it again once it goes). The
// console's application object serves the main loop of its creation; a test
// serves its own loop (on a test clock) with one. Needs Qt's application
// object; main thread.
class TBoucleQt {
 public:
  explicit TBoucleQt(TBoucleMessages& ABoucle);
  ~TBoucleQt();
  TBoucleQt(const TBoucleQt&) = delete;
  TBoucleQt& operator=(const TBoucleQt&) = delete;

  // The latest loop served; nil when none.
  static TBoucleMessages* Servie();

  struct TEtat;

 private:
  std::unique_ptr<TEtat> F;
};

// Runs Qt's application loop until ABoucle has taken its quit message (the
// main loop of a TApplicationCorva run under Qt). Quitting Qt's loop from
// elsewhere (QCoreApplication::quit) posts that quit message.
void ExecuterBoucleQt(TBoucleMessages& ABoucle);

}  // namespace tessaron
