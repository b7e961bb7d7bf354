// The calculator's traces: one process-wide object with 20 named channels,
// each of which speaks only while it is active and while the values under
// test (courses, resources, places, diagnostics pushed by the engine as it
// works) meet the channel's conditions. Lines go to a trace file (UTF-16LE,
// CR LF, mode 0600) when one is open, otherwise to the debugger output, which
// here is the trace journal "Calculateur" (foundation/systeme/TraceSimple)
// in pieces of at most 252 characters.
//
// Everything is silent unless the libraries' trace switch is on
// (OptionsLibrairies().trace.actif). Callers test a channel with
// TraceCalculActive before building a line: with the channel off that costs
// one load and one bit test.
//
// Threads: the server holds bases on several threads, each of which may
// evaluate courses at the same time. The configuration (active channels,
// inhibition, wanted values) is the process's, set by one thread while no
// evaluation runs (a debugging front end; the server sets none). What tracing
// changes is each thread's own: its stacks of values under test, the
// conditions they meet and the base whose transactions it watches
// (EtatDuFil). Lines are written behind a mutex, so lines from several
// threads never mix.
//
// Trace lines never name a person in clear: NomPersonneTrace masks the name
// and keeps the record number.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "database/I_TransactionBase.h"
#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXi;

enum TypeTraceCalculateur : uint8_t {
  tcPoserViolation,
  tcPoserViolation2,
  tcDemiJourneesContraintes,
  tcResoluteur,
  tcProfilage,
  tcPlacementAuto,
  tcEvaluationUrgence,
  tcEvaluationContraintes,
  tcEvaluationInterdiction,
  tcEvaluationDecrementVI,
  tcEvaluationIncrementVP,
  tcEvaluationAppel,
  tcEvaluationUrgenceManuel,
  tcEvaluationProfilageManuel,
  tcEvaluationKivRessource,
  tcPoserCoursCourant,
  tcRepartitionSalles,
  tcMinimisationPermanence,
  tcNotifications,
  tcRepartitionCours
};
inline constexpr int32_t KNombreTracesCalculateur = 20;

// A set of channels in 32 bits, bit n for channel n.
struct TypeTracesCalculateur {
  uint32_t Bits = 0;

  constexpr TypeTracesCalculateur() = default;
  constexpr TypeTracesCalculateur(std::initializer_list<TypeTraceCalculateur> ATraces) {
    for (TypeTraceCalculateur t : ATraces) Bits |= uint32_t(1) << t;
  }
  static constexpr TypeTracesCalculateur Toutes() {
    TypeTracesCalculateur r;
    r.Bits = (uint32_t(1) << KNombreTracesCalculateur) - 1;
    return r;
  }
  constexpr bool Contient(TypeTraceCalculateur ATrace) const { return (Bits >> ATrace) & 1; }
  constexpr bool EstVide() const { return Bits == 0; }
  friend constexpr bool operator==(TypeTracesCalculateur, TypeTracesCalculateur) = default;
};

enum TypeTestTraceCalculateur : uint8_t {
  ctcTestCours,
  ctcTestProfesseur,
  ctcTestClasse,
  ctcTestPartie,
  ctcTestSalle,
  ctcTestPlace,
  ctcTestDiagnostic
};
inline constexpr int32_t KNombreTestsTraceCalculateur = 7;
// A set of kinds of test in one byte, bit n for kind n.
using TypeTestsTraceCalculateur = uint8_t;

// One channel's configuration: the kinds of test that make sense for it and
// the values it wants per kind.
class TTraceCalculateur {
 public:
  TypeTestsTraceCalculateur FTestables = 0;  // kinds that make sense for the channel (front ends)
  std::array<std::vector<uint32_t>, KNombreTestsTraceCalculateur>
      FConditions;  // empty: no condition
};

// One channel as one thread traces it: the stacks of the values under test
// and the kinds whose condition they do not meet now.
struct TEtatTraceCalculateur {
  TypeTestsTraceCalculateur FNOK = 0;
  std::array<std::vector<uint32_t>, KNombreTestsTraceCalculateur> FEnTest;
};

// What one thread's tracing changes.
struct TEtatTracesDuFil {
  std::array<TEtatTraceCalculateur, KNombreTracesCalculateur> Traces;
  TBaseXi* Base = nullptr;  // whose transactions are watched; not owned
  // The conditions' generation that FNOK was evaluated against.
  uint64_t GenerationConditions = 0;
};

class TTracesCalculateur {
 public:
  TTracesCalculateur();
  ~TTracesCalculateur();
  TTracesCalculateur(const TTracesCalculateur&) = delete;
  TTracesCalculateur& operator=(const TTracesCalculateur&) = delete;

  // True when the channel is active, nothing inhibits, its conditions are
  // met, and AAussiSimulation holds or the watched base has no transaction
  // open.
  bool Tracable(TypeTraceCalculateur ATrace, bool AAussiSimulation) const;

  void PushCoursEnTest(TypeTracesCalculateur ATraces, uint32_t ANumeroCours);
  void PushPlaceEnTest(TypeTracesCalculateur ATraces, uint32_t APlace);
  void PushDiagnosticEnTest(TypeTracesCalculateur ATraces, uint32_t ADiagnostic);
  // The resource's number on its kind's stack, 0 on the other three.
  void PushRessourceEnTest(TypeTracesCalculateur ATraces, TypeGenreRessource AGenreRessource,
                           uint32_t ANumeroRessource);
  void PopCoursEnTest(TypeTracesCalculateur ATraces);
  void PopPlaceEnTest(TypeTracesCalculateur ATraces);
  void PopDiagnosticEnTest(TypeTracesCalculateur ATraces);
  void PopRessourceEnTest(TypeTracesCalculateur ATraces);

  // Writes one line: to the trace file when one is open, else to the
  // debugger output in pieces. A write error of the file propagates.
  void EcrireLigne(UStringView ALigne);
  // Opens (created or emptied, mode 0600) the trace file that receives the
  // lines from now on; EStreamError when it cannot.
  void OuvrirFichierTrace(const std::string& AChemin);
  // Back to the debugger output; the file is closed.
  void FermerFichierTrace();

  // Every field back to its state at start (channels, conditions, file,
  // output); every thread's stacks and watched base are emptied before its
  // next use.
  void Reinitialiser();
  // To call after changing FConditions: every thread evaluates its
  // conditions again before its next test.
  void ConditionsModifiees();

  // The calling thread's state: made at its first use, emptied when the
  // object was reset since, its conditions evaluated again when they changed
  // since. A new state meets no condition (its stacks are empty).
  TEtatTracesDuFil& EtatDuFil() const;
  // The base whose transactions the calling thread's traces watch (none at
  // start).
  TBaseXi*& Base() const { return EtatDuFil().Base; }

  std::array<TTraceCalculateur, KNombreTracesCalculateur> Traces;
  TypeTracesCalculateur TracesActives;
  std::atomic<bool> Inhibition = false;
  std::atomic<bool> AvecMessageTraceCritique = true;
  // When set, lines go there (owned).
  std::unique_ptr<TStream> Stream;
  // The debugger output: receives each piece of a line.
  std::function<void(const UString&)> SortieDebogueur;

 private:
  template <class F>
  void PourChaqueTrace(TypeTracesCalculateur ATraces, const F& AFaire);

  // Evaluates every kind's condition of the thread's state.
  void EvaluerConditions(TEtatTracesDuFil& AEtat) const;

  // Tells this object's states apart in the threads' tables.
  const uint64_t FIdentite;
  // Bumped by Reinitialiser and ConditionsModifiees.
  std::atomic<uint64_t> FGenerationEtats = 1;
  std::atomic<uint64_t> FGenerationConditions = 1;
  std::mutex FVerrouEcriture;
};

// The process's traces object.
TTracesCalculateur& TracesCalculateur();

// The trace switch is on and the channel is tracable.
inline bool TraceCalculActive(TypeTraceCalculateur ATrace, bool AAussiSimulation) {
  TTracesCalculateur& t = TracesCalculateur();
  if (!t.TracesActives.Contient(ATrace)) return false;
  return OptionsLibrairies().trace.actif && t.Tracable(ATrace, AAussiSimulation);
}

// Write one line whatever the channels (callers test first).
void EcrireTraceCalcul(UStringView ALigne);
// Format's rules (EConvertError on a mismatch), then EcrireTraceCalcul.
void EcrireTraceCalculFormat(UStringView AFormat, std::initializer_list<TArgFormat> AArguments);
// With the trace switch on, writes the message as a line. A server shows no
// message box: it never waits for an answer, whatever AvecMessageTraceCritique.
void TraceCritique(UStringView AMessage, UStringView ATitre);

// The debugger output's pieces of a line: while the rest is longer than 252
// characters, a piece up to the last blank at or before character 252 (252
// when none) followed by "[+]"; then the rest.
std::vector<UString> DecouperLigneDebogueur(UStringView ALigne);

// Short labels of trace lines.
UString LibelleTraceDiagnostic(TypeDiagnostic ADiagnostic);
UString LibelleTraceGenreOption(TypeGenreOption AOption);
UString LibelleTracePeriode(TypeGenrePeriode APeriode);
// "{1, 2}"; "{}" for none.
UString TexteTableauNumeros(std::span<const uint32_t> ANumeros);
// A person's name in a trace line: its first character, "***" and the
// record number in brackets ("D*** [12]"; "[12]" without a name).
UString NomPersonneTrace(UStringView ANom, uint32_t ANumero);

// The record attached to a base transaction that traces its start, its
// rollback and, when it was not rolled back, its commit.
class TInfosRollbackTrace : public TInfosTransactionSupplementaire {
 public:
  TInfosRollbackTrace();
  ~TInfosRollbackTrace() override;
  void Rollback(bool AEtaitSimulation) override;
  bool RollbackFait() const { return FRollbackDone; }

 private:
  bool FRollbackDone = false;
};

}  // namespace tessaron
