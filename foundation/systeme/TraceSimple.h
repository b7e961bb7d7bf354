// TTraceSimple: named trace files with an activation level, indentation and
// optional timestamps. Every trace is in a process-wide list from its
// creation to its destruction, so that any code can trace into a trace by its
// name (the class-level operations) without holding it. The network layer,
// the exclusive-mode tracer, the statistics of hosted servers and the script
// obfuscator each own one; traces still alive at program end are destroyed
// then.
//
// The file is opened for each line, in append mode, under an advisory lock,
// and closed again, so several processes can append to one file and a trace
// file can be deleted or moved between two lines. No operation raises or
// waits because of the file: a line that cannot be written whole is lost
// whole, and so is every line when the name is not a regular file's (a named
// pipe, a device). Values of secrets named in a line ("MotDePasse=...") are
// masked.
//
// Owners create a trace with new and may delete it; the level is read from
// the key store with NiveauTraceRegistre (the value named after the trace
// under "Software\Corvalis\Traces" of the current user, 0 when absent).
// Lines may be traced from any thread; traces are created and destroyed on
// the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

// Key of the trace levels under the current user's root.
inline constexpr const char16_t* KCleRegistreTraces = u"Software\\Corvalis\\Traces";

// The traces of the system.
inline constexpr const char16_t* KTraceReseau = u"Reseau";
inline constexpr const char16_t* KTraceStatsHebergement = u"StatsHebergement";
inline constexpr const char16_t* KTraceDebugME = u"DebugME";
inline constexpr const char16_t* KTraceOffuscation = u"Offuscation";

// The activation level of a trace read from the key store; 0 when absent or
// unreadable.
int32_t NiveauTraceRegistre(const UString& ANomTrace);

class TTraceSimple {
 public:
  // Stores the arguments (level and indentation 0) and enters the list of
  // traces. Writes nothing.
  TTraceSimple(UString aNomTrace, UString aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
               bool aTracesDeControle);
  // Desactiver, then leaves the list.
  virtual ~TTraceSimple();
  TTraceSimple(const TTraceSimple&) = delete;
  TTraceSimple& operator=(const TTraceSimple&) = delete;

  virtual UString LireNomFichier() const;

  const UString& NomTrace() const { return FNomTrace; }
  UString NomFichier() const { return LireNomFichier(); }
  int32_t Niveau() const { return FNiveauActivation; }
  int32_t NbNiveaux() const { return FNbNiveaux; }
  int32_t NiveauIndentation() const { return FNiveauIndentation; }
  bool TraceDatee() const { return FTraceDatee; }
  void SetTraceDatee(bool AValeur) { FTraceDatee = AValeur; }

  // Deletes the trace file.
  void Effacer();
  // Sets the level; with control messages writes "Trace activée (%d)." (or
  // "Trace désactivée." for 0 or less) whatever the level. The same level
  // again does nothing.
  void Activer(int32_t aNiveau);
  // Back to 0; with control messages writes "Trace désactivée." when it was on.
  void Desactiver();
  // Indentation + 2; - 2 when above 1.
  void Indenter();
  void Desindenter();
  // Writes aTrace when the level is at least aNiveau.
  void Tracer(const UString& aTrace, int32_t aNiveau);
  // When the level is at least aNiveau, formats (Format's rules) and writes.
  void FormatterEtTracer(UStringView aFormatTrace, std::initializer_list<TArgFormat> aArgs,
                         int32_t aNiveau);
  // Writes when aCond holds and the level is at least aNiveau.
  void TracerSi(const UString& aTrace, bool aCond, int32_t aNiveau);

  // The same operations on the trace named aNomTrace; nothing when none.
  static void Effacer(const UString& aNomTrace);
  static void Activer(const UString& aNomTrace, int32_t aNiveau);
  static void Desactiver(const UString& aNomTrace);
  static void Indenter(const UString& aNomTrace);
  static void Desindenter(const UString& aNomTrace);
  static void Tracer(const UString& aNomTrace, const UString& aTrace, int32_t aNiveau);
  static void FormatterEtTracer(const UString& aNomTrace, UStringView aFormatTrace,
                                std::initializer_list<TArgFormat> aArgs, int32_t aNiveau);
  static void TracerSi(const UString& aNomTrace, const UString& aTrace, bool aCond,
                       int32_t aNiveau);
  // The first trace of the list named exactly aNomTrace, or nil.
  static TTraceSimple* TrouverTrace(const UString& aNomTrace);

  // Program end: destroys the traces still in the list.
  static void Finaliser();

 private:
  void EcrireLigne(const UString& ATexte);

  UString FNomTrace;
  UString FNomFichierTrace;
  int32_t FNbNiveaux;
  std::atomic<int32_t> FNiveauActivation{0};
  std::atomic<int32_t> FNiveauIndentation{0};
  std::atomic<bool> FTraceDatee;
  bool FTracesControle;
};

}  // namespace tessaron
