/*
 * Keeps a process-wide list of named traces and appends their lines to files. A call by name finds
 * its trace through ParNom, under the list's mutex, then runs the same operation as a direct call.
 * Lines that pass the level test reach EcrireLigne, which opens, locks, writes and closes the file
 * for each line, so several writers can share it. The level and the indentation are atomic and are
 * changed without the mutex. Traces enter the list when constructed and leave it when destroyed,
 * at the latest in Finaliser.
 */
#include "foundation/systeme/TraceSimple.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/Registre.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {

std::mutex& MutexListe() {
  static std::mutex m;
  return m;
}

// The list of traces, created on first use; it does not own them.
std::vector<TTraceSimple*>& ListeTraces() {
  // The vector is never deleted, so it remains usable by traces destroyed late in the program's
  // end. The initialiser runs once, hence a single registration of Finaliser.
  static std::vector<TTraceSimple*>* LListe = [] {
    auto* l = new std::vector<TTraceSimple*>;
    TClasseFinalisable::InscrirePourFinalisation(&TTraceSimple::Finaliser);
    return l;
  }();
  return *LListe;
}

// The caller must hold MutexListe. When several traces share a name, the one registered first is
// found.
TTraceSimple* Chercher(const UString& aNomTrace) {
  for (TTraceSimple* t : ListeTraces())
    if (t->NomTrace() == aNomTrace) return t;
  return nullptr;
}

// Runs AOperation on the trace named aNomTrace, the list locked so that the
// trace cannot be destroyed meanwhile.
template <class F>
void ParNom(const UString& aNomTrace, F AOperation) {
  // The mutex is not recursive: AOperation must not create, destroy or look up a trace, or the
  // thread would block on itself. An unknown name does nothing.
  std::lock_guard LVerrou(MutexListe());
  if (TTraceSimple* t = Chercher(aNomTrace)) AOperation(*t);
}

UString DateLongue() {
  chemins::THeureLocale h = chemins::MaintenantLocal();
  char b[40];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d %02d:%02d:%02d:%03d", h.Champs.tm_mday,
                h.Champs.tm_mon + 1, h.Champs.tm_year + 1900, h.Champs.tm_hour, h.Champs.tm_min,
                h.Champs.tm_sec, h.Millisecondes);
  return U(b);
}

// Takes the file's advisory lock, waiting a little for another writer.
bool Verrouiller(int fd) {
  // Fifty tries with 2 ms pauses make a wait of about 100 ms; an error other than a busy lock or
  // an interruption ends it at once.
  for (int i = 0; i < 50; ++i) {
    if (SystemeFichiers().VerrouFichier(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

}  // namespace

int32_t NiveauTraceRegistre(const UString& ANomTrace) {
  TRegistre LRegistre(KCleRegistreTraces);
  return LRegistre.LireEntier(ANomTrace, 0);
}

TTraceSimple::TTraceSimple(UString aNomTrace, UString aNomFichier, bool aTraceDatee,
                           int32_t aNbNiveaux, bool aTracesDeControle)
    : FNomTrace(std::move(aNomTrace)),
      FNomFichierTrace(std::move(aNomFichier)),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle) {
  // The trace is listed once its fields are set, because another thread can find it by name as
  // soon as the mutex is released.
  std::lock_guard LVerrou(MutexListe());
  ListeTraces().push_back(this);
}

TTraceSimple::~TTraceSimple() {
  // Done before the mutex is taken, since it may write a closing line and wait for the file's
  // lock.
  Desactiver();
  std::lock_guard LVerrou(MutexListe());
  auto& l = ListeTraces();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

UString TTraceSimple::LireNomFichier() const {
  return FNomFichierTrace;
}

void TTraceSimple::EcrireLigne(const UString& ATexte) {
  try {
    std::string LFichier = chemins::Systeme(NomFichier());
    size_t p = LFichier.find_last_of('/');
    // Only the part before the last slash is created: "/a/b/t.log" asks for "/a/b". A file
    // directly under the root, or a bare name, needs no folder.
    if (p != std::string::npos && p > 0 && !chemins::CreerDossiers(LFichier.substr(0, p), 0770))
      return;
    // Without blocking, and only into a regular file: a named pipe in place
    // of the file would hold the caller until a reader came. Its size is
    // taken under the lock, where the line will start.
    ISystemeFichiers& LSysteme = SystemeFichiers();
    TDescripteurFichier fd(
        LSysteme.Ouvrir(LFichier, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0640));
    struct stat e;
    if (!fd.Valide() || !Verrouiller(fd.Get()) || LSysteme.EtatOuvert(fd.Get(), &e) != 0 ||
        !S_ISREG(e.st_mode))
      return;
    // The level is itself a number of spaces. The floor of 0 matters because a negative value
    // converted to size_t would ask for a huge string.
    UString LIndent(static_cast<size_t>(std::max(0, FNiveauIndentation.load())), u' ');
    UString LTexte = chemins::MasquerSecrets(ATexte);
    // The indentation follows the date, so dates stay aligned at the left margin whatever the
    // level.
    UString LLigne = FTraceDatee ? DateLongue() + u" : " + LIndent + LTexte + u"\r\n"
                                 : LIndent + LTexte + u"\r\n";
    std::string LOctets = VersUtf8(LLigne);
    // A line that cannot be written whole is lost whole.
    if (!EcrireTout(fd.Get(), LOctets.data(), LOctets.size()))
      LSysteme.Tronquer(fd.Get(), e.st_size);
  } catch (...) {
    // The line is lost; the caller goes on.
  }
}

void TTraceSimple::Effacer() {
  SystemeFichiers().Supprimer(chemins::Systeme(NomFichier()));
}

void TTraceSimple::Activer(int32_t aNiveau) {
  // The exchange sets the level and yields the old one in a single step, so of two threads asking
  // for the same level only one writes the control line. Going from 0 to 3 writes a line; asking
  // for 3 again writes none.
  if (FNiveauActivation.exchange(aNiveau) == aNiveau) return;
  if (!FTracesControle) return;
  if (aNiveau <= 0)
    EcrireLigne(Charger(RS_TraceDesactivee));
  else
    EcrireLigne(Format(RS_TraceActivee, {aNiveau}));
}

void TTraceSimple::Desactiver() {
  int32_t LNiveau = FNiveauActivation.exchange(0);
  // A trace already at 0 writes nothing, so the destructor adds no second closing line after an
  // explicit Desactiver.
  if (LNiveau != 0 && FTracesControle && LNiveau >= 1) EcrireLigne(Charger(RS_TraceDesactivee));
}

void TTraceSimple::Indenter() {
  FNiveauIndentation += 2;
}

void TTraceSimple::Desindenter() {
  int32_t LValeur = FNiveauIndentation.load();
  // A failed exchange reloads LValeur and the bound is tested again, so concurrent calls cannot
  // push the level below 0: 4 goes to 2, then 0, and stays there.
  while (LValeur > 1 && !FNiveauIndentation.compare_exchange_weak(LValeur, LValeur - 2)) {
  }
}

void TTraceSimple::Tracer(const UString& aTrace, int32_t aNiveau) {
  // A trace activated at 2 writes lines of levels 1 and 2 but not 3.
  if (FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::FormatterEtTracer(UStringView aFormatTrace,
                                     std::initializer_list<TArgFormat> aArgs, int32_t aNiveau) {
  // Formatting happens only for a line that passes the level, and outside EcrireLigne's catch, so
  // a format error reaches the caller.
  if (FNiveauActivation >= aNiveau) EcrireLigne(Format(aFormatTrace, aArgs));
}

void TTraceSimple::TracerSi(const UString& aTrace, bool aCond, int32_t aNiveau) {
  if (aCond && FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::Effacer(const UString& aNomTrace) {
  ParNom(aNomTrace, [](TTraceSimple& t) { t.Effacer(); });
}

void TTraceSimple::Activer(const UString& aNomTrace, int32_t aNiveau) {
  ParNom(aNomTrace, [&](TTraceSimple& t) { t.Activer(aNiveau); });
}

void TTraceSimple::Desactiver(const UString& aNomTrace) {
  ParNom(aNomTrace, [](TTraceSimple& t) { t.Desactiver(); });
}

void TTraceSimple::Indenter(const UString& aNomTrace) {
  ParNom(aNomTrace, [](TTraceSimple& t) { t.Indenter(); });
}

void TTraceSimple::Desindenter(const UString& aNomTrace) {
  ParNom(aNomTrace, [](TTraceSimple& t) { t.Desindenter(); });
}

void TTraceSimple::Tracer(const UString& aNomTrace, const UString& aTrace, int32_t aNiveau) {
  // The list stays locked during the file write, so calls by name wait for each other even when
  // their traces differ.
  ParNom(aNomTrace, [&](TTraceSimple& t) { t.Tracer(aTrace, aNiveau); });
}

void TTraceSimple::FormatterEtTracer(const UString& aNomTrace, UStringView aFormatTrace,
                                     std::initializer_list<TArgFormat> aArgs, int32_t aNiveau) {
  ParNom(aNomTrace, [&](TTraceSimple& t) { t.FormatterEtTracer(aFormatTrace, aArgs, aNiveau); });
}

void TTraceSimple::TracerSi(const UString& aNomTrace, const UString& aTrace, bool aCond,
                            int32_t aNiveau) {
  ParNom(aNomTrace, [&](TTraceSimple& t) { t.TracerSi(aTrace, aCond, aNiveau); });
}

TTraceSimple* TTraceSimple::TrouverTrace(const UString& aNomTrace) {
  std::lock_guard LVerrou(MutexListe());
  // The mutex is released on return, so the caller must make sure that the trace outlives its use
  // of the pointer.
  return Chercher(aNomTrace);
}

void TTraceSimple::Finaliser() {
  for (;;) {
    TTraceSimple* t;
    {
      std::lock_guard LVerrou(MutexListe());
      auto& l = ListeTraces();
      if (l.empty()) return;
      // The trace is only read here and deleted after the block, because its destructor takes the
      // same mutex. That destructor also removes it from the list, which is what brings the loop
      // to its end. Traces still listed at this point must have been allocated with new.
      t = l.back();
    }
    delete t;
  }
}

}  // namespace tessaron
