/*
 * Keeps the trace channels' configuration, decides for the calling thread whether a channel may
 * speak, and writes the lines. Pushes and pops change the thread's own stacks and at once
 * recompute FNOK, the set of unmet conditions, so that Tracable has only that byte to compare with
 * zero. Configuration changes reach the threads through two generation counters, which EtatDuFil
 * compares before it hands out a state. Lines from the free functions and from the transaction
 * record all end in EcrireLigne, which picks the stream or the debugger output under one mutex. It
 * consults no channel, so callers test first.
 */
#include "school/engine/UtilitaireTraceCalcul.h"

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>

#include "database/BaseXi.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/TraceSimple.h"

namespace tessaron {

namespace {

// Limit on the text taken from the line. The "[+]" mark is added after the cut, so a piece that is
// continued can reach 255 characters.
constexpr size_t KLongueurPieceDebogueur = 252;

// The trace journal that stands for the debugger output.
void EcrireDansJournalCalculateur(const UString& APiece) {
  TTraceSimple::Tracer(u"Calculateur", APiece, 1);
}

// The kind of test of each resource genre (groups have none).
constexpr std::array<std::pair<TypeTestTraceCalculateur, TypeGenreRessource>, 4> KTestsRessources{{
    {ctcTestProfesseur, TypeGenreRessource::Professeur},
    {ctcTestClasse, TypeGenreRessource::Classe},
    {ctcTestPartie, TypeGenreRessource::PartieDivision},
    {ctcTestSalle, TypeGenreRessource::Salle},
}};

// Folds the listed kinds into a mask, bit n for kind n. For example course (0), place (5) and
// diagnostic (6) give 1 + 32 + 64 = 97.
constexpr TypeTestsTraceCalculateur Tests(std::initializer_list<TypeTestTraceCalculateur> AGenres) {
  TypeTestsTraceCalculateur r = 0;
  for (TypeTestTraceCalculateur g : AGenres) r = TypeTestsTraceCalculateur(r | (1u << g));
  return r;
}

// Sets only the channels that have kinds of test. The others keep the value they had, so the
// caller must clear the array first for them to read 0.
void InitialiserTestables(std::array<TTraceCalculateur, KNombreTracesCalculateur>& ATraces) {
  constexpr TypeTestsTraceCalculateur tous = (1u << KNombreTestsTraceCalculateur) - 1;
  constexpr TypeTestsTraceCalculateur cours = Tests({ctcTestCours});
  constexpr TypeTestsTraceCalculateur coursPlaceDiag =
      Tests({ctcTestCours, ctcTestPlace, ctcTestDiagnostic});
  ATraces[tcPoserViolation].FTestables = tous;
  ATraces[tcPoserViolation2].FTestables = tous;
  ATraces[tcDemiJourneesContraintes].FTestables = cours;
  ATraces[tcEvaluationUrgence].FTestables = cours;
  ATraces[tcEvaluationProfilageManuel].FTestables = cours;
  ATraces[tcEvaluationContraintes].FTestables =
      Tests({ctcTestCours, ctcTestProfesseur, ctcTestClasse, ctcTestPartie, ctcTestSalle});
  ATraces[tcEvaluationInterdiction].FTestables = coursPlaceDiag;
  ATraces[tcEvaluationDecrementVI].FTestables = coursPlaceDiag;
  ATraces[tcEvaluationIncrementVP].FTestables = coursPlaceDiag;
  ATraces[tcEvaluationAppel].FTestables = coursPlaceDiag;
  // Every kind but the diagnostic: 127 with bit 6 cleared gives 63.
  ATraces[tcEvaluationKivRessource].FTestables =
      TypeTestsTraceCalculateur(tous & ~(1u << ctcTestDiagnostic));
  ATraces[tcPoserCoursCourant].FTestables = Tests({ctcTestCours, ctcTestPlace});
}

// Debug builds: a line written while another is being written on the same
// thread (an output that traces) would deadlock on the writer's mutex.
thread_local bool GEcritureEnCours = false;

// The states of the calling thread, one per traces object it used (ids are
// never reused, so the entry of a freed object is never found again); freed
// when the thread ends.
struct TEntreeEtatDuFil {
  uint64_t Identite;
  // The FGenerationEtats value this state was made for. When the object's counter has moved on,
  // EtatDuFil empties the state before it returns it.
  uint64_t GenerationEtat;
  // Held by pointer so that a reference given out by EtatDuFil stays valid when the vector grows
  // and moves its entries.
  std::unique_ptr<TEtatTracesDuFil> Etat;
};
// Searched from the front by identity. A thread gains one entry per traces object it uses, so the
// search is short as long as there are few such objects.
thread_local std::vector<TEntreeEtatDuFil> GEtatsDuFil;

std::atomic<uint64_t> GProchaineIdentite{1};

// The kind's condition is met when it has none or when some value under
// test is wanted.
void EvaluerCondition(const TTraceCalculateur& ATrace, TEtatTraceCalculateur& AEtat,
                      TypeTestTraceCalculateur AGenre) {
  // The bit is cleared first, so both early returns below mean that the condition is met; the last
  // line sets it again. The other kinds' bits are left alone.
  const auto bit = TypeTestsTraceCalculateur(1u << AGenre);
  AEtat.FNOK = TypeTestsTraceCalculateur(AEtat.FNOK & ~bit);
  const std::vector<uint32_t>& voulues = ATrace.FConditions[AGenre];
  if (voulues.empty()) return;
  // The whole stack is searched, not just its top, so an outer value keeps the condition met while
  // inner ones are pushed. With 7 wanted, the stack {7, 3} meets the condition; once both are
  // popped the empty stack fails it and the bit is set.
  for (uint32_t v : AEtat.FEnTest[AGenre])
    if (std::find(voulues.begin(), voulues.end(), v) != voulues.end()) return;
  AEtat.FNOK = TypeTestsTraceCalculateur(AEtat.FNOK | bit);
}

void Empiler(const TTraceCalculateur& ATrace, TEtatTraceCalculateur& AEtat,
             TypeTestTraceCalculateur AGenre, uint32_t AValeur) {
  // The value is stacked even when the kind has no condition, so that a condition set later can be
  // evaluated against what is already under test.
  AEtat.FEnTest[AGenre].push_back(AValeur);
  EvaluerCondition(ATrace, AEtat, AGenre);
}

// Nothing on an empty stack.
void Depiler(const TTraceCalculateur& ATrace, TEtatTraceCalculateur& AEtat,
             TypeTestTraceCalculateur AGenre) {
  // Must be followed by a new evaluation: the value removed may have been the one that met the
  // condition.
  if (!AEtat.FEnTest[AGenre].empty()) AEtat.FEnTest[AGenre].pop_back();
  EvaluerCondition(ATrace, AEtat, AGenre);
}

}  // namespace

// --- TTracesCalculateur

TTracesCalculateur::TTracesCalculateur() : FIdentite(GProchaineIdentite.fetch_add(1)) {
  // The constructor takes its starting values from the reset, so a new object and a reset one have
  // the same configuration.
  Reinitialiser();
}

TTracesCalculateur::~TTracesCalculateur() = default;

void TTracesCalculateur::Reinitialiser() {
  assert(!GEcritureEnCours && "the traces reset from inside the output of a line");
  // Clears the wanted values and the masks of all the channels. It has to come before
  // InitialiserTestables, which fills in only some of the masks.
  Traces = {};
  InitialiserTestables(Traces);
  TracesActives = {};
  Inhibition = false;
  AvecMessageTraceCritique = true;
  {
    // The stream and the output are replaced under the writer's mutex because EcrireLigne uses
    // both under it. A line being written on another thread is finished before its stream is
    // destroyed.
    std::lock_guard verrou(FVerrouEcriture);
    Stream.reset();
    SortieDebogueur = EcrireDansJournalCalculateur;
  }
  // Bumped last, with release order: a thread that reads the new number in EtatDuFil also sees the
  // configuration cleared above. Other threads' states can't be reached from here, so each thread
  // empties its own at its next use.
  FGenerationEtats.fetch_add(1, std::memory_order_release);
}

void TTracesCalculateur::ConditionsModifiees() {
  // Leaves the stacks as they are. Only FNOK is out of date, and each thread recomputes it when
  // EtatDuFil sees the new number.
  FGenerationConditions.fetch_add(1, std::memory_order_release);
}

// Finds or makes the thread's entry, then brings it up to date in two separate ways. A changed
// state generation discards everything, including the stacks and the watched base, whereas a
// changed condition generation only evaluates FNOK again and keeps them. The reference belongs to
// the calling thread and must not be handed to another.
TEtatTracesDuFil& TTracesCalculateur::EtatDuFil() const {
  const uint64_t generation = FGenerationEtats.load(std::memory_order_acquire);
  TEntreeEtatDuFil* entree = nullptr;
  for (TEntreeEtatDuFil& e : GEtatsDuFil)
    if (e.Identite == FIdentite) {
      entree = &e;
      break;
    }
  if (!entree) {
    entree = &GEtatsDuFil.emplace_back(
        TEntreeEtatDuFil{FIdentite, generation, std::make_unique<TEtatTracesDuFil>()});
    EvaluerConditions(*entree->Etat);
  } else if (entree->GenerationEtat != generation) {
    *entree->Etat = TEtatTracesDuFil();
    entree->GenerationEtat = generation;
    EvaluerConditions(*entree->Etat);
  }
  TEtatTracesDuFil& etat = *entree->Etat;
  // An entry just made or emptied above has already recorded the current number, so it is normally
  // not evaluated twice.
  if (etat.GenerationConditions != FGenerationConditions.load(std::memory_order_acquire))
    EvaluerConditions(etat);
  return etat;
}

void TTracesCalculateur::EvaluerConditions(TEtatTracesDuFil& AEtat) const {
  // The number is read before the conditions. If it is bumped during the evaluation, the state
  // keeps the older number and the next call evaluates again.
  AEtat.GenerationConditions = FGenerationConditions.load(std::memory_order_acquire);
  for (size_t c = 0; c < Traces.size(); ++c)
    for (int32_t k = 0; k < KNombreTestsTraceCalculateur; ++k)
      EvaluerCondition(Traces[c], AEtat.Traces[c], TypeTestTraceCalculateur(k));
}

bool TTracesCalculateur::Tracable(TypeTraceCalculateur ATrace, bool AAussiSimulation) const {
  // These two tests come first so that a silent channel neither searches for nor creates the
  // thread's state.
  if (!TracesActives.Contient(ATrace) || Inhibition.load(std::memory_order_relaxed)) return false;
  const TEtatTracesDuFil& etat = EtatDuFil();
  // The kinds are combined with "and": one unmet kind is enough to silence the channel. Within a
  // kind, one wanted value is enough to meet it.
  if (etat.Traces[ATrace].FNOK != 0) return false;
  // Without AAussiSimulation, a thread that watches no base counts as having no transaction open.
  return AAussiSimulation || !etat.Base || !etat.Base->TransactionEnCours();
}

template <class F>
void TTracesCalculateur::PourChaqueTrace(TypeTracesCalculateur ATraces, const F& AFaire) {
  if (Inhibition.load(std::memory_order_relaxed)) return;
  // Only active channels have their stacks touched. A push and its pop therefore need the same
  // channels active and the same inhibition, otherwise the stacks no longer match the values under
  // test.
  uint32_t m = ATraces.Bits & TracesActives.Bits;
  if (!m) return;
  TEtatTracesDuFil& etat = EtatDuFil();
  // Visits the set bits from the lowest up, m &= m - 1 removing the one just handled. With
  // channels 0 and 3 requested (binary 1001) and only 3 active, m is 1000 and the action runs
  // once, for channel 3.
  for (; m; m &= m - 1) {
    const size_t c = size_t(std::countr_zero(m));
    AFaire(Traces[c], etat.Traces[c]);
  }
}

void TTracesCalculateur::PushCoursEnTest(TypeTracesCalculateur ATraces, uint32_t ANumeroCours) {
  PourChaqueTrace(ATraces, [&](const TTraceCalculateur& t, TEtatTraceCalculateur& e) {
    Empiler(t, e, ctcTestCours, ANumeroCours);
  });
}

void TTracesCalculateur::PushPlaceEnTest(TypeTracesCalculateur ATraces, uint32_t APlace) {
  PourChaqueTrace(ATraces, [&](const TTraceCalculateur& t, TEtatTraceCalculateur& e) {
    Empiler(t, e, ctcTestPlace, APlace);
  });
}

void TTracesCalculateur::PushDiagnosticEnTest(TypeTracesCalculateur ATraces, uint32_t ADiagnostic) {
  PourChaqueTrace(ATraces, [&](const TTraceCalculateur& t, TEtatTraceCalculateur& e) {
    Empiler(t, e, ctcTestDiagnostic, ADiagnostic);
  });
}

void TTracesCalculateur::PushRessourceEnTest(TypeTracesCalculateur ATraces,
                                             TypeGenreRessource AGenreRessource,
                                             uint32_t ANumeroRessource) {
  PourChaqueTrace(ATraces, [&](const TTraceCalculateur& t, TEtatTraceCalculateur& e) {
    // All four stacks grow together, whatever the kind, so the pop needs no kind. Class 5 pushes
    // 0, 5, 0, 0 for teacher, class, part and room; a kind absent from the table, such as a group,
    // pushes four zeros.
    for (const auto& [genreTest, genre] : KTestsRessources)
      Empiler(t, e, genreTest, genre == AGenreRessource ? ANumeroRessource : 0);
  });
}

void TTracesCalculateur::PopCoursEnTest(TypeTracesCalculateur ATraces) {
  PourChaqueTrace(ATraces, [&](const TTraceCalculateur& t, TEtatTraceCalculateur& e) {
    Depiler(t, e, ctcTestCours);
  });
}

void TTracesCalculateur::PopPlaceEnTest(TypeTracesCalculateur ATraces) {
  PourChaqueTrace(ATraces, [&](const TTraceCalculateur& t, TEtatTraceCalculateur& e) {
    Depiler(t, e, ctcTestPlace);
  });
}

void TTracesCalculateur::PopDiagnosticEnTest(TypeTracesCalculateur ATraces) {
  PourChaqueTrace(ATraces, [&](const TTraceCalculateur& t, TEtatTraceCalculateur& e) {
    Depiler(t, e, ctcTestDiagnostic);
  });
}

void TTracesCalculateur::PopRessourceEnTest(TypeTracesCalculateur ATraces) {
  PourChaqueTrace(ATraces, [&](const TTraceCalculateur& t, TEtatTraceCalculateur& e) {
    // Takes one value off each of the four stacks, the exact counterpart of PushRessourceEnTest.
    for (const auto& [genreTest, genre] : KTestsRessources) Depiler(t, e, genreTest);
  });
}

void TTracesCalculateur::EcrireLigne(UStringView ALigne) {
  assert(!GEcritureEnCours && "a trace line written from inside the output of another");
  std::lock_guard verrou(FVerrouEcriture);
  GEcritureEnCours = true;
  // Lowers the flag on every way out, including an exception from the stream or the output.
  // Declared after the lock, it is destroyed before it, so the flag falls while the mutex is still
  // held.
  struct TFin {
    ~TFin() { GEcritureEnCours = false; }
  } fin;
  if (Stream) {
    // UTF-16LE, CR LF: the whole line in one write.
    std::vector<uint8_t> octets;
    // Two bytes for each character plus four for CR LF: a line of 10 characters takes 24 bytes.
    octets.reserve((ALigne.size() + 2) * 2);
    auto ajouter = [&](char16_t c) {
      // Low byte first: é (U+00E9) is written as E9 00.
      octets.push_back(uint8_t(c & 0xFF));
      octets.push_back(uint8_t(c >> 8));
    };
    for (char16_t c : ALigne) ajouter(c);
    ajouter(u'\r');
    ajouter(u'\n');
    Stream->WriteBuffer(octets.data(), int64_t(octets.size()));
    return;
  }
  // Calling an empty std::function would throw, so without an output the line is dropped.
  if (!SortieDebogueur) return;
  // All the pieces go out under the same lock, so pieces of another thread's line can't come
  // between them.
  for (const UString& piece : DecouperLigneDebogueur(ALigne)) SortieDebogueur(piece);
}

void TTracesCalculateur::OuvrirFichierTrace(const std::string& AChemin) {
  assert(!GEcritureEnCours && "the trace file opened from inside the output of a line");
  const int fd = SystemeFichiers().Ouvrir(AChemin, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // Thrown before Stream is touched: after a failed open, lines go on to where they went before.
  if (fd < 0) throw EStreamError(Format(RS_OuvertureFichierImpossible, {DepuisUtf8(AChemin)}));
  auto flux = std::make_unique<TFileStream>(fd);
  // A file that existed keeps its mode through O_CREAT: set it.
  SystemeFichiers().ChangerModeOuvert(fd, 0600);
  std::lock_guard verrou(FVerrouEcriture);
  // The lock is taken only for the exchange. A file that was already open is closed here by the
  // assignment.
  Stream = std::move(flux);
}

void TTracesCalculateur::FermerFichierTrace() {
  assert(!GEcritureEnCours && "the trace file closed from inside the output of a line");
  std::lock_guard verrou(FVerrouEcriture);
  Stream.reset();
}

TTracesCalculateur& TracesCalculateur() {
  // Built at the first call; the language guarantees a single construction even when several
  // threads arrive together.
  static TTracesCalculateur traces;
  return traces;
}

// --- Unit-level operations

void EcrireTraceCalcul(UStringView ALigne) {
  TracesCalculateur().EcrireLigne(ALigne);
}

void EcrireTraceCalculFormat(UStringView AFormat, std::initializer_list<TArgFormat> AArguments) {
  EcrireTraceCalcul(Format(AFormat, AArguments));
}

void TraceCritique(UStringView AMessage, UStringView) {
  // This is the only condition: neither the active channels nor the inhibition holds a critical
  // message back. The title is ignored.
  if (!OptionsLibrairies().trace.actif) return;
  EcrireTraceCalcul(AMessage);
}

// A line of 600 characters without a blank gives 252 characters, 252 characters and 96, the first
// two followed by "[+]". A line of exactly 252 stays whole.
std::vector<UString> DecouperLigneDebogueur(UStringView ALigne) {
  std::vector<UString> pieces;
  UStringView reste = ALigne;
  while (reste.size() > KLongueurPieceDebogueur) {
    size_t coupe = KLongueurPieceDebogueur;
    // The last blank at or before character 252 stays at the end of the piece.
    const size_t blanc = reste.substr(0, KLongueurPieceDebogueur).rfind(u' ');
    // The cut falls just after the blank: a last blank at index 250 gives a piece of 251
    // characters. The cut is at least 1, so the rest shrinks at each turn and the loop ends.
    if (blanc != UStringView::npos) coupe = blanc + 1;
    UString piece(reste.substr(0, coupe));
    piece += u"[+]";
    pieces.push_back(std::move(piece));
    reste.remove_prefix(coupe);
  }
  // Added without a test, so an empty line still gives one empty piece and is output. After a cut
  // the rest is never empty, since more than 252 characters were left and at most 252 were
  // removed.
  pieces.emplace_back(reste);
  return pieces;
}

UString LibelleTraceDiagnostic(TypeDiagnostic ADiagnostic) {
  switch (ADiagnostic) {
    case DiagAucun:
      return u"Aucun";
    case DiagVoeuCours:
      return u"VoeuCours";
    case DiagVoeuRessource:
      return u"VoeuRessource";
    case DiagRepartitionQuinzaine:
      return u"Répart15aine";
    case DiagMaximumHoraireRessourceJourneeAB:
      return u"MaxHRessJh";
    case DiagMaximumHoraireRessourceMatinAB:
      return u"MaxHRessMh";
    case DiagMaximumHoraireRessourceSoirAB:
      return u"MaxHRessSh";
    case DiagMaximumHoraireRessourceMatinOuSoirAB:
      return u"MaxHRessMSh";
    case DiagMaximumHoraireRessourceJourneeQ:
      return u"MaxHRessJq";
    case DiagMaximumHoraireRessourceMatinQ:
      return u"MaxHRessMq";
    case DiagMaximumHoraireRessourceSoirQ:
      return u"MaxHRessSq";
    case DiagMaximumHoraireRessourceMatinOuSoirQ:
      return u"MaxHRessMSq";
    case DiagPlageHoraireGarantie:
      return u"PLG";
    case DiagDemiJourneeTravaillee:
      return u"DJT";
    case DiagSuccessionMatiere:
      return u"SuccMat";
    case DiagMatieresIncompatiblesJournee:
      return u"IncompMatJ";
    case DiagMatieresIncompatiblesMatin:
      return u"IncompMatM";
    case DiagMatieresIncompatiblesSoir:
      return u"IncompMatS";
    case DiagMatieresIncompatiblesMatinOuSoir:
      return u"IncompMatMS";
    case DiagMatieresIncompatiblesDeuxJours:
      return u"IncompMat2J";
    case DiagRecreation:
      return u"Récré";
    case DiagMaximumHoraireMatiereJourneeAB:
      return u"MaxHMatJh";
    case DiagMaximumHoraireMatiereMatinAB:
      return u"MaxHMatMh";
    case DiagMaximumHoraireMatiereSoirAB:
      return u"MaxHMatSh";
    case DiagMaximumHoraireMatiereMatinOuSoirAB:
      return u"MaxHMatMSh";
    case DiagMaximumHoraireMatiereJourneeQ:
      return u"MaxHMatJq";
    case DiagMaximumHoraireMatiereMatinQ:
      return u"MaxHMatMq";
    case DiagMaximumHoraireMatiereSoirQ:
      return u"MaxHMatSq";
    case DiagMaximumHoraireMatiereMatinOuSoirQ:
      return u"MaxHMatMSq";
    case DiagIndisponibiliteSoupleClasse:
      return u"IndispoSoupleClasse";
    case DiagIndisponibiliteSoupleProf:
      return u"IndispoSoupleProf";
    case DiagIndisponibiliteSoupleSalle:
      return u"IndispoSoupleSalle";
    case DiagIndisponibiliteSoupleCours:
      return u"IndispoSoupleCours";
    case DiagPoidsPedagogiquesJournee:
      return u"PoidsPédagJ";
    case DiagPoidsPedagogiquesMatin:
      return u"PoidsPédagM";
    case DiagPoidsPedagogiquesSoir:
      return u"PoidsPédagS";
    case DiagPoidsPedagogiquesMatinOuSoir:
      return u"PoidsPédagMS";
    case DiagSitesIncompatiblesHeureTransition:
      return u"SitesHeureTransit";
    case DiagSitesIncompatiblesDureeTrajet:
      return u"SitesDureeTrajet";
    case DiagSitesIncompatiblesNbTransitionsJour:
      return u"SitesNbTransitsJour";
    case DiagDemiPensionPasDeService:
      return u"DemiPensionPasService";
    case DiagDemiPensionMaximaDepasses:
      return u"DemiPensionMaxima";
    case DiagIndisponibiliteCours:
      return u"IndispoCours";
    case DiagChoixSemaineCours:
      return u"ChoixSemaineCours";
    case DiagIndisponibiliteDureRessource:
      return u"IndispoRessource";
    case DiagPicOccupation:
      return u"PicOccupation";
    case DiagOccupeCoursPrioritaire:
      return u"OccupéCoursPrioritaire";
    case DiagOccupe:
      return u"Occupé";
    case DiagOrdreHebdo:
      return u"OrdreHebdo";
    case DiagOccupeVerrouilleDure:
      return u"VerrouRouge";
    case DiagProblemeSurSalle:
      return u"ProblèmeSurSalle";
    case DiagPeriodeCloturee:
      return u"Clôture";
    case DiagHorsGrille:
      return u"HorsGrille";
    case DiagJoursEcourtesGarantis:
      return u"JEG";
    case DiagSitesIncompatiblesNbTransitionsHebdo:
      return u"SitesNbTransitsHebdo";
    default:
      // A diagnostic without a label gives an empty text, whereas the two functions below answer
      // "BUG" and "?".
      return UString();
  }
}

UString LibelleTraceGenreOption(TypeGenreOption AOption) {
  switch (AOption) {
    case TypeGenreOption::Esthetique:
      return u"Esthetique";
    case TypeGenreOption::Regroupement:
      return u"Regroupement";
    case TypeGenreOption::TrouProf:
      return u"TrouProf";
    case TypeGenreOption::TrouClasse:
      return u"TrouClasse";
    case TypeGenreOption::DemiHeureStupide:
      return u"DemiHeureStupide";
    case TypeGenreOption::JourneeLibre:
      return u"JourneeLibre";
    case TypeGenreOption::VoeuRessource:
      return u"VoeuRessource";
    case TypeGenreOption::VoeuCours:
      return u"VoeuCours";
    case TypeGenreOption::RegroupementMatiere:
      return u"RegroupementMatiere";
    case TypeGenreOption::CoursImpair:
      return u"CoursImpair";
    default:
      return u"BUG";
  }
}

UString LibelleTracePeriode(TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return u"A";
    case TypeGenrePeriode::SemaineB:
      return u"B";
    case TypeGenrePeriode::SemaineAB:
      return u"AB";
    case TypeGenrePeriode::SemaineQ:
      return u"Q";
    default:
      return u"?";
  }
}

UString TexteTableauNumeros(std::span<const uint32_t> ANumeros) {
  UString r = u"{";
  for (size_t i = 0; i < ANumeros.size(); ++i) {
    if (i) r += u", ";
    r += Format(u"%u", {ANumeros[i]});
  }
  r += u"}";
  return r;
}

UString NomPersonneTrace(UStringView ANom, uint32_t ANumero) {
  UString r;
  if (!ANom.empty()) {
    // Only the first character of the name is copied. The record number is added even when the
    // name is empty, so the line still identifies the record.
    r += ANom[0];
    r += u"*** ";
  }
  r += Format(u"[%u]", {ANumero});
  return r;
}

// --- TInfosRollbackTrace

TInfosRollbackTrace::TInfosRollbackTrace() {
  // The object's address is printed in the start line and in the closing one, which lets a reader
  // pair them when transactions are nested. Nothing here tests the trace switch, so whoever
  // creates the record must do so.
  EcrireTraceCalculFormat(u"<Début transaction> %p", {static_cast<const void*>(this)});
}

TInfosRollbackTrace::~TInfosRollbackTrace() {
  // The commit has no call of its own in this class: a record destroyed without a rollback is
  // taken as committed. It must therefore live until its transaction closes.
  if (FRollbackDone) return;
  try {
    EcrireTraceCalculFormat(u"<Commit transaction> %p", {static_cast<const void*>(this)});
  } catch (...) {
    // A destructor does not raise: the commit's line is lost with the file.
  }
}

void TInfosRollbackTrace::Rollback(bool AEtaitSimulation) {
  EcrireTraceCalculFormat(u"<ROLLBACK %s> %p", {AEtaitSimulation ? u"simulation" : u"transaction",
                                                static_cast<const void*>(this)});
  // Tells the destructor that the closing line has been written, so that no commit line follows
  // it.
  FRollbackDone = true;
}

}  // namespace tessaron
