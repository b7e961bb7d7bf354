// The message loop of a thread, above all of the main thread: sockets, timers,
// the HTTP listener and the pipe threads post work to it, the application runs
// it, and synchronous calls pump it from inside handlers while they wait.
// Descriptors it watches (the TCP sockets) are ready in the same sleep, and
// their handlers run as messages, after the work already posted; the
// readinesses taken together are a batch, whose end work may wait for.
//
// Work is posted from any thread and handled one message at a time, in the
// order it was posted, by the thread that owns the loop; a handler may pump the
// loop again (nested turns take the next messages, never reorder them). When
// nothing waits, the idle handler runs and the thread sleeps until the next
// post, timer tick or stop signal: an idle loop takes no CPU time. Timers
// tick as messages of lower priority than posted work, like the platform's
// timer messages; their time and the sleep are those of the loop's clock
// (foundation/systeme/Horloge.h), which a test may replace. SIGTERM and
// SIGINT, once listened to, post the quit message, as a stop request of the
// service manager would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/systeme/Horloge.h"

namespace tessaron {

class TBoucleMessages {
 public:
  using TTravail = std::function<void()>;
  // Idle handler: AFini comes in true; leaving it true lets the loop sleep,
  // false asks for another idle pass at once.
  using TSurInactivite = std::function<void(bool& AFini)>;
  using TSurQuitter = std::function<void()>;
  using TIdTimer = uint32_t;
  // Readiness of a watched descriptor: the epoll events that came
  // (EPOLLIN, EPOLLOUT, EPOLLERR, EPOLLHUP).
  using TSurDescripteur = std::function<void(uint32_t AEvenements)>;

  // A loop owned by the calling thread, whose timers and sleeps follow
  // AHorloge (which must outlive it). A loop created on the main thread is
  // the main loop (Principale) for its lifetime: the program's, or a test's.
  explicit TBoucleMessages(IHorloge& AHorloge = HorlogeCourante());
  ~TBoucleMessages();
  TBoucleMessages(const TBoucleMessages&) = delete;
  TBoucleMessages& operator=(const TBoucleMessages&) = delete;

  // The main thread's loop: the latest one created on the main thread that is
  // still alive, else a process-wide one created on first use, on the real
  // clock. Any thread.
  static TBoucleMessages& Principale();

  // The clock of the loop's timers and sleeps. Any thread.
  IHorloge& GetHorloge() const;

  // Any thread. Appends work to the queue and wakes the owner if it sleeps.
  // Work still queued when the loop is destroyed is dropped without running.
  void Poster(TTravail ATravail);
  // Any thread. Posts the quit message: when the owner takes it, the loop is
  // terminated and the quit handler runs.
  void Quitter();
  // Any thread. True once the quit message has been taken.
  bool EstTermine() const;

  // The operations below belong to the owning thread (EInvalidOperation else).

  // True when no posted message, due timer or stop signal is waiting.
  bool FileVide();
  // Handles the first waiting message (posted work first, then a due timer)
  // and returns true; false when nothing waits. An exception of the handler
  // propagates; the message is already out of the queue.
  bool TraiterMessage();
  // Handles one message; when none waits, runs the idle handler and, unless it
  // asks for another pass or a loop nested in it handled messages, sleeps
  // until something arrives.
  void TraiterUnMessage();
  // Sleeps until a message, a timer tick or a stop signal is waiting; returns
  // at once when one already is.
  void AttendreMessage();

  // Installs the idle handler and returns the previous one (empty for none).
  TSurInactivite SetSurInactivite(TSurInactivite AGestionnaire);
  // Installs the handler run when the quit message is taken; returns the previous.
  TSurQuitter SetSurQuitter(TSurQuitter AGestionnaire);

  // A periodic timer whose ticks run ASurTop on this loop, every AIntervalle
  // milliseconds (1 at least) from now, until it is freed.
  TIdTimer CreerTimer(uint32_t AIntervalle, TTravail ASurTop);
  // Frees a timer; an unknown or already freed one is ignored. A tick being
  // handled finishes.
  void LibererTimer(TIdTimer ATimer);

  // Watches a descriptor (not owned) for AEvenements (EPOLLIN, EPOLLOUT): once
  // it is ready, ASurPret runs as a message of this loop, and the watch stays
  // disarmed (one handler at a time per descriptor, even in nested loops)
  // until ArmerDescripteur. With EPOLLET the watch is edge-triggered and
  // stays armed: each change of the descriptor's state is reported, the
  // changes taken before the handler runs in one call, and a loop nested in
  // the handler may run it again. Raises EOSError when the descriptor cannot
  // be watched or already is.
  void SurveillerDescripteur(int ADescripteur, uint32_t AEvenements, TSurDescripteur ASurPret);
  // Arms the watch again for AEvenements (0: leaves it disarmed); on an
  // edge-triggered watch, changes the events watched.
  void ArmerDescripteur(int ADescripteur, uint32_t AEvenements);
  // Stops watching, before the descriptor is closed; a readiness not yet
  // handled is dropped. An unknown descriptor is ignored.
  void CesserSurveillance(int ADescripteur);
  // Runs ATravail once the readinesses already taken from the watched
  // descriptors have all been handled (the end of the batch; at the next turn
  // when none waits): before the loop takes new ones, ticks a timer or
  // sleeps. Posted work still runs first. Works run in the order given, as
  // one message; one that raises propagates and the rest run at the next
  // turn. A handler uses it to gather what a batch of readinesses produces.
  void PosterApresLot(TTravail ATravail);

  // Makes SIGTERM and SIGINT post the quit message: blocks them in the owning
  // thread and reads them through a signalfd. Threads started before this call
  // keep their own mask, so the program calls it before starting any. Stopping
  // consumes signals already pending and restores the previous mask.
  void EcouterSignauxArret(bool AEcouter);
  bool EcouteSignauxArret() const;

  // The seam of a host loop (the console's toolkit) that runs this loop's
  // work inside its own and sleeps in its own poll. Owner thread.
  //
  // A descriptor that becomes readable when work is waiting: a post, a stop
  // signal, a watched descriptor, or the clock reaching the deadline that
  // PreparerSommeilHote armed. Made on the first call.
  int DescripteurReveil();
  // Before the host sleeps: clears the descriptor, arms it for the next post
  // and the next timer's deadline; true when nothing waits, so the host may
  // sleep. False leaves the descriptor readable: the host runs a pass first.
  bool PreparerSommeilHote();
  // The pass the host runs when the descriptor is readable: the messages
  // waiting now, at most AMaximum (the descriptor stays readable when more
  // wait). Answers how many were handled. An exception of a handler
  // propagates, as from TraiterMessage.
  size_t TraiterMessagesEnAttente(size_t AMaximum);
  // Runs the idle handler once; false when there is none. AFini as the
  // handler left it (true without one).
  bool TraiterInactivite(bool& AFini);
  // The host's wait: when installed, AttendreMessage hands it a condition and
  // returns once it comes back, instead of sleeping in the clock; idle passes
  // are the host's then. Returns the previous one.
  using TAttenteHote = std::function<void(const std::function<bool()>& ACondition)>;
  TAttenteHote SetAttenteHote(TAttenteHote AAttente);
  bool AttenteHoteInstallee() const;

 private:
  struct TEtat;
  struct TPrincipaleParDefaut {};
  TBoucleMessages(IHorloge& AHorloge, TPrincipaleParDefaut);
  std::unique_ptr<TEtat> F;
};

// Waits AMillisecondes of the loop's clock while the main thread's messages
// keep being handled: a timer of that interval wakes the loop; the wait ends
// when the time has passed or the loop is terminated. Main thread only.
void AttendreEnTraitantMessages(uint32_t AMillisecondes);
// The same on a given loop, from its owning thread.
void AttendreEnTraitantMessages(uint32_t AMillisecondes, TBoucleMessages& ABoucle);

}  // namespace tessaron
