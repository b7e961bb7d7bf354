/*
 * Applies the rules that link two subjects within a class, such as incompatibilities, maximum
 * hours and imposed or forbidden successions. TContraintesMatieres selects the records that
 * concern the evaluated course, gives each one a TContrainteCoupleMatieres from its pool and
 * passes Initialiser, Appliquer and Finaliser on to them. Each pair works out where the course
 * carries its two subjects, then runs the child constraints that hold the actual rules.
 * Initialiser has to come first, since it builds the lists that the two other steps walk, and
 * Finaliser empties them. Pair objects stay in the pool between evaluations, so their state is
 * rebuilt each time.
 */
#include "school/engine/ContraintesMatieres.h"

#include <algorithm>

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesCumulDemiJournee.h"
#include "school/engine/ContraintesMatieresSemaine.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {

namespace contraintes_matieres {

// Starts a profile now when asked; its passage closes on leaving.
class TPassage {
 public:
  // When inactive, FProfil stays null and the destructor does nothing, so callers can declare a
  // passage unconditionally. The constraint's profile is created on first use.
  TPassage(TContrainte& AContrainte, bool AActif) {
    if (!AActif) return;
    if (!AContrainte.Profil()) AContrainte.InitialiserProfil();
    FProfil = AContrainte.Profil();
    FProfil->Lancer();
  }
  ~TPassage() {
    if (FProfil) FProfil->ClorePassage();
  }
  // A copy would close the same passage a second time.
  TPassage(const TPassage&) = delete;
  TPassage& operator=(const TPassage&) = delete;

 private:
  TProfilCalcul* FProfil = nullptr;
};

// Single-place evaluations are not profiled, even when the profiling trace is on.
bool AvecProfils(const TContexteContraintes& AContexte) {
  return TraceCalculActive(tcProfilage, true) && !AContexte.AvecOption(oeAvecPlaceUnique);
}

// The text is built inside the test, so the label lookups of StrPourTrace cost nothing when the
// trace is off.
void TracerEtape(const TContrainte& AContrainte) {
  if (TraceCalculActive(tcEvaluationContraintes, true))
    EcrireTraceCalcul(u"(" + AContrainte.StrPourTrace() + u" ==> Finaliser)");
}

// The subject-pair table's current record, restored on leaving.
class TCourantPaires {
 public:
  // Sauver here is paired with Restaurer in the destructor, so the caller finds its current record
  // again even when an exception crosses the scope. The object keeps a reference to the table's
  // own cursor, so the table must outlive it.
  explicit TCourantPaires(TXiContrainteMatiereClasse& ATable) : FGestion(*ATable.Courant()) {
    FGestion.Sauver();
  }
  ~TCourantPaires() { FGestion.Restaurer(); }
  TCourantPaires(const TCourantPaires&) = delete;
  TCourantPaires& operator=(const TCourantPaires&) = delete;
  bool Acceder(uint32_t ANumero) { return FGestion.Acceder(ANumero); }

 private:
  TGestionCourant<TypeContrainteMatiereClasse>& FGestion;
};

// The kinds for which InitialiserProfil prepares a profile, Rien included. The slot is found from
// the kind's value, so the order here sets just the order of creation.
constexpr TypeIncompatibiliteMatiereClasse KGenres[KNombreIncompatibilites] = {
    MemeDemiJournee,     MemeJournee,       DeuxJours,
    SuccessionInterdite, MaxHDemiJournee,   MaxHJournee,
    OrdreHebdo,          SuccessionImposee, Rien};

}  // namespace contraintes_matieres

namespace cm = contraintes_matieres;

// --- TContraintesMatieres

TContraintesMatieres::TContraintesMatieres(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                           TypeDiagnostic ADiagnosticPourViolation,
                                           TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

TContraintesMatieres::~TContraintesMatieres() {
  // The pairs (and their children's profiles) go before the kinds' profiles.
  FContraintesFilles.clear();
  // The list emptied above holds bare pointers into this pool, which owns the pairs, so the pool
  // goes second. The profiles of the pairs' children may point to a kind's profile as their
  // father, which is why both go before ProfilsDetailles.
  FReserveCouples.clear();
}

std::unique_ptr<TContrainteCoupleMatieres> TContraintesMatieres::CreerCouple() {
  return std::make_unique<TContrainteCoupleMatieres>(this);
}

// Kinds whose accumulated total is zero are left out of the trace.
void TContraintesMatieres::TracerProfil(const UString& APrefixe) {
  TContrainteIndirecteCours::TracerProfil(APrefixe);
  for (const std::unique_ptr<TProfilCalcul>& p : ProfilsDetailles)
    if (p && p->Cumul() != 0) p->TracerProfil(APrefixe + u" -> ");
}

// The first call creates one profile per kind and later calls reset the same objects in place.
// Replacing them instead would leave the children's profiles with a dangling father pointer, since
// CreerContraintesFillesCoupleMatieres hands these addresses out.
void TContraintesMatieres::InitialiserProfil() {
  TContrainteIndirecteCours::InitialiserProfil();
  for (TypeIncompatibiliteMatiereClasse g : cm::KGenres) {
    std::unique_ptr<TProfilCalcul>& p = ProfilsDetailles[size_t(g)];
    if (p) {
      p->Initialiser(UString());
    } else {
      UString libelle;
      TRequetesVisuContrainteMatiereClasse::LibelleIncompatibilite(g, libelle);
      p = std::make_unique<TProfilCalcul>(false, u" filles pour " + libelle);
    }
  }
}

// Initialiser relies on this filter: it treats a resource that is not a class as a class part and
// looks its number up in that table.
bool TContraintesMatieres::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TypeGenreRessource g = ContexteCours()->RessourceAEvaluer.Genre;
  return g == TypeGenreRessource::Classe || g == TypeGenreRessource::PartieDivision;
}

// The owning set answers if it implements IJeuContraintesMatieres. Without such a set, a course
// counts as heterogeneous as soon as its record says it is a father, and an unknown number gives
// false.
bool TContraintesMatieres::EstCoursPereHeterogene(uint32_t ANumeroCours) const {
  if (const auto* jeu = dynamic_cast<const IJeuContraintesMatieres*>(Jeu()))
    return jeu->EstCoursPereHeterogene(ANumeroCours);
  const TypeCours* c = FBaseXiSco->XiCours()->TrouverArticle(ANumeroCours);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

// Marks the course as treated and returns what Add reports. With a suitable set the register
// belongs to that set and is shared through it; otherwise the local one serves, which Initialiser
// clears at each evaluation.
bool TContraintesMatieres::PremierTraitementCoursIncompatible(uint32_t ANumeroCours) {
  if (auto* jeu = dynamic_cast<IJeuContraintesMatieres*>(Jeu()))
    return jeu->CoursIncompatiblesDejaTraites().Add(ANumeroCours);
  return FDejaTraitesSansJeu.Add(ANumeroCours);
}

// Fills ANumeros with the records to turn into pairs, in two passes per subject: the subject in
// first position, then in second position for the oriented kinds. FLus and FMatieresLues are
// scratch buffers, overwritten at each turn.
void TContraintesMatieres::SelectionnerContraintes(uint32_t AClasse,
                                                   const TypeEnsembleCardinal& AMatieres,
                                                   std::vector<uint32_t>& ANumeros) {
  TXiContrainteMatiereClasse& table = *FBaseXiSco->XiContrainteMatiereClasse();
  ANumeros.clear();
  for (uint32_t m : AMatieres) {
    // Records with M first, in index order (second subject, kind): the
    // first one met for each second subject, unless both subjects are the
    // course's and the second is the smaller (then the reverse record
    // stands for the pair), a forbidden succession always.
    table.ContraintesDeClasseEtMatieres(AClasse, m, 0, false, FLus);
    FMatieresLues.clear();
    for (uint32_t n : FLus) {
      const TypeContrainteMatiereClasse& r = table.Article(n);
      if (r.Incompatibilite == Rien) continue;
      const uint32_t m2 = r.NumeroMatiere2;
      // One record per second subject is enough, because Construire uses it to find the pair and
      // then reloads the pair's records of the other kinds.
      if (std::find(FMatieresLues.begin(), FMatieresLues.end(), m2) != FMatieresLues.end())
        continue;
      // For a course carrying subjects 3 and 7, record (3, 7) is kept while m is 3, and (7, 3) is
      // dropped while m is 7 unless it is a forbidden succession. Record (7, 12) is kept because
      // 12 is not carried. A dropped record does not mark its second subject, so a forbidden
      // succession met later for the same pair still gets in.
      if (!AMatieres.Contains(m2) || m2 >= m || r.Incompatibilite == SuccessionInterdite) {
        FMatieresLues.push_back(m2);
        ANumeros.push_back(n);
      }
    }
    // The oriented records with M second whose first subject the course
    // does not carry.
    for (TypeIncompatibiliteMatiereClasse g :
         {SuccessionInterdite, OrdreHebdo, SuccessionImposee}) {
      table.ContraintesDeClasseEtMatiere2(AClasse, m, g, FLus);
      for (uint32_t n : FLus)
        if (!AMatieres.Contains(table.Article(n).NumeroMatiere1)) ANumeros.push_back(n);
    }
  }
  // unique removes neighbouring duplicates, hence the sort before it. As a result, pairs are built
  // and run in record number order, not in subject order.
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// Empties the active list alone. The objects stay in FReserveCouples and are handed out again from
// the first one.
void TContraintesMatieres::RendreCouples() {
  FContraintesFilles.clear();
}

void TContraintesMatieres::Initialiser(TValeursPlaces& AValeursPlaces,
                                       const TypeDomaine& ADomaine) {
  // Done before anything else, because the size of the active list also serves as the index of the
  // next free pool object.
  RendreCouples();
  FDejaTraitesSansJeu.Clear();
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& contexte = *ContexteCours();
  const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
  // The rules are stored per class, so a class part is first brought back to the class it belongs
  // to.
  const uint32_t classe = r.Genre == TypeGenreRessource::Classe
                              ? r.Numero
                              : FBaseXiSco->XiPartieDeClasse()->Article(r.Numero).NumeroClasse;
  SelectionnerContraintes(classe, contexte.NumerosMatieresAEvaluer, FNumeros);

  // The loop below moves the table's current record; this guard puts it back on leaving.
  cm::TCourantPaires courant(*FBaseXiSco->XiContrainteMatiereClasse());
  try {
    for (uint32_t n : FNumeros) {
      courant.Acceder(n);
      // Pool objects in use come first: the next free one is at the count.
      if (FContraintesFilles.size() == FReserveCouples.size())
        FReserveCouples.push_back(CreerCouple());
      // With five objects in the pool and two active, index 2 is the next free one. Growth above
      // happens when the two sizes are equal, so the index is always within the pool.
      TContrainteCoupleMatieres* c = FReserveCouples[FContraintesFilles.size()].get();
      // Has to precede Initialiser, which picks the children from the record numbers loaded here.
      c->Construire(n);
      FContraintesFilles.push_back(c);
      c->Initialiser(AValeursPlaces, ADomaine);
    }
  } catch (...) {
    // No partly initialised pair stays active after a failure; the next evaluation starts again
    // from an empty list.
    RendreCouples();
    throw;
  }
}

void TContraintesMatieres::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Calls TContrainte's version directly, passing over that of the immediate base class.
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  // Avoids the subject query below when no pair concerns the course.
  if (FContraintesFilles.empty()) return;
  const TContexteContraintesCours& contexte = *ContexteCours();
  const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
  // The other course is the current record of the course table, so the caller must have positioned
  // that table before calling. Its subjects are read once here, before the pairs run, instead of
  // once per pair.
  FMatieresLues.clear();
  FBaseXiSco->RequetesCoursDeRessource()->MatieresDeCoursPourRessource(
      contexte.DateEffet(), FBaseXiSco->XiCours()->Courant()->NumeroArticleCourant(), r.Genre,
      r.Numero, contexte.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursFils, ADomaine,
      FMatieresLues);
  FMatieresDuCousin.Clear();
  for (uint32_t m : FMatieresLues) FMatieresDuCousin.Add(m);
  // Clears the set even if a pair throws, so the subjects of one course are not taken for those of
  // the next.
  struct TVider {
    TypeEnsembleCardinal& E;
    ~TVider() { E.Clear(); }
  } vider{FMatieresDuCousin};
  for (TContrainteCoupleMatieres* c : FContraintesFilles) c->Appliquer(AValeursPlaces, ADomaine);
}

// Runs the pairs' last step and gives them back on both ways out. The inherited Finaliser runs on
// success alone; after an exception the list is emptied and the error goes on to the caller.
void TContraintesMatieres::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  try {
    for (TContrainteCoupleMatieres* c : FContraintesFilles) {
      cm::TracerEtape(*c);
      c->Finaliser(AValeursPlaces, ADomaine);
    }
  } catch (...) {
    RendreCouples();
    throw;
  }
  RendreCouples();
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteCoupleMatieres

TContrainteCoupleMatieres::TContrainteCoupleMatieres(TContraintesMatieres* AMere)
    : TContrainteIndirecteCours(AMere->Base(), TypeDiagnostics{}, DiagAucun, AMere), FMere(AMere) {}

TContrainteCoupleMatieres::~TContrainteCoupleMatieres() = default;

// Uses the given record to learn the class and the two subjects, then loads the pair's records,
// one slot per kind. A record number of 0 in FNumeroContrainte means the kind is absent, which is
// what the creation of the children tests. Both arrays are zeroed first because the object is
// reused from the pool for other pairs.
void TContrainteCoupleMatieres::Construire(uint32_t ANumero) {
  TXiContrainteMatiereClasse& table = *FBaseXiSco->XiContrainteMatiereClasse();
  const TypeContrainteMatiereClasse& r = table.Article(ANumero);
  FNumero = ANumero;
  FClasse = r.NumeroClasse;
  FMatiere1 = r.NumeroMatiere1;
  FMatiere2 = r.NumeroMatiere2;
  FSeuil.fill(0);
  FNumeroContrainte.fill(0);
  table.ContraintesDeClasseEtMatieres(FClasse, FMatiere1, FMatiere2, true, FLus);
  for (uint32_t n : FLus) {
    const TypeContrainteMatiereClasse& x = table.Article(n);
    // An imposed succession without a succession type has no effect: its slot stays at 0 and no
    // child is created for it.
    if (x.Incompatibilite == SuccessionImposee && x.GenreSuccessionImposee == gsiAucune) continue;
    FSeuil[size_t(x.Incompatibilite)] = int32_t(x.MaxHeures);
    FNumeroContrainte[size_t(x.Incompatibilite)] = n;
  }
}

UString TContrainteCoupleMatieres::StrPourTrace() const {
  const TXiMatiere& matieres = *FBaseXiSco->XiMatiere();
  auto libelle = [&](uint32_t m) {
    const TypeMatiere* x = matieres.TrouverArticle(m);
    return x ? x->Libelle : UString();
  };
  return TContrainteIndirecteCours::StrPourTrace() + u", matières " +
         Format(u"(%s, %s) = (%u, %u)",
                {libelle(FMatiere1), libelle(FMatiere2), FMatiere1, FMatiere2});
}

// Records, week by week, whether the evaluated course carries each subject of the pair. A
// homogeneous course needs one box per week. A heterogeneous father gets one per place plus a last
// box that sums up the week: a duration of 4 gives 5 boxes, with the summary at index 4.
void TContrainteCoupleMatieres::CalculerPresence(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t cours = contexte.CoursAEvaluer.Numero;
  FPereHeterogene = FMere->EstCoursPereHeterogene(cours);
  FDuree = contexte.CoursAEvaluer.Duree;
  FLongueurSemaine = FPereHeterogene ? size_t(FDuree) + 1 : 1;
  FPresenceMatiereDansCoursAEvaluer.assign(53 * FLongueurSemaine, TypePresenceMatiere{});
  FDomaineAvecMatiere = TypeDomaine();
  if (!FPereHeterogene) {
    // For a homogeneous course the presence domain is the whole of ADomaine even if neither
    // subject is carried. FDomaineAvecMatiere, in contrast, keeps the weeks where at least one is.
    FDomainePresenceMatiereDansCoursAEvaluer = ADomaine;
    const TypeEnsembleCardinal& m = contexte.NumerosMatieresAEvaluer;
    const TypePresenceMatiere p{m.Contains(FMatiere1), m.Contains(FMatiere2), cours};
    PourChaqueSemaine(ADomaine, [&](int32_t s) { FPresenceMatiereDansCoursAEvaluer[Case(s)] = p; });
    if (p.Mat1 || p.Mat2) FDomaineAvecMatiere = ADomaine;
    return;
  }
  FDomainePresenceMatiereDansCoursAEvaluer = TypeDomaine();
  const TXiCours& tableCours = *FBaseXiSco->XiCours();
  const TypeCours* pere = tableCours.TrouverArticle(cours);
  // The father's own subject counts at each occupied place, in addition to that of the son found
  // there.
  const uint32_t matierePere = pere ? pere->NumeroMatiere : 0;
  const TMasqueCours* masque = contexte.Masque();
  // Without a mask there is no telling which son sits where, so both domains stay empty and the
  // boxes keep their default value.
  if (!masque) return;
  // Bounded by both durations, so j neither leaves the mask nor reaches the summary box at index
  // FDuree.
  const int32_t duree = std::min<int32_t>(int32_t(FDuree), masque->Duree());
  PourChaqueSemaine(ADomaine, [&](int32_t s) {
    TypePresenceMatiere* semaine = &FPresenceMatiereDansCoursAEvaluer[Case(s)];
    TypePresenceMatiere& resume = semaine[FDuree];
    for (int32_t j = 0; j < duree; ++j) {
      if (!masque->GetDomaine(j).Contient(s)) continue;
      uint32_t k = masque->GetNumeroCoursHebdomadaire(s, j);
      if (k == 0) continue;
      // When several courses share the place, the father stands in for them: its subject is tested
      // and its number is the one stored.
      if (k == TMasqueCours::KPlusieursCours) k = cours;
      const TypeCours* c = tableCours.TrouverArticle(k);
      const uint32_t m = c ? c->NumeroMatiere : 0;
      const bool porte1 = m == FMatiere1 || matierePere == FMatiere1;
      const bool porte2 = m == FMatiere2 || matierePere == FMatiere2;
      if (!porte1 && !porte2) continue;
      FDomainePresenceMatiereDansCoursAEvaluer.AjouterSemaine(s);
      semaine[j] = {porte1, porte2, k};
      resume.Mat1 = resume.Mat1 || porte1;
      resume.Mat2 = resume.Mat2 || porte2;
    }
    if (resume.Mat1 || resume.Mat2) FDomaineAvecMatiere.AjouterSemaine(s);
  });
}

// Returns the last box of the week: the summary for a heterogeneous father, or the single box
// otherwise, since the length is then 1 and the offset 0.
const TypePresenceMatiere& TContrainteCoupleMatieres::Presence(int32_t ASemaine) const {
  return FPresenceMatiereDansCoursAEvaluer[Case(ASemaine) + FLongueurSemaine - 1];
}

// Leaves the summary box out for a heterogeneous father, so it is not counted as a place. For a
// homogeneous course the single box stands for the whole course.
std::span<const TypePresenceMatiere> TContrainteCoupleMatieres::PresencesPlaces(
    int32_t ASemaine) const {
  const TypePresenceMatiere* p = &FPresenceMatiereDansCoursAEvaluer[Case(ASemaine)];
  return {p, FPereHeterogene ? FLongueurSemaine - 1 : 1};
}

void TContrainteCoupleMatieres::PlacesCoursAEvaluer(int32_t ASemaine,
                                                    const TypeDJEmpietees& ACompte,
                                                    uint32_t AFiltre,
                                                    TypeDJEmpietees& AResultat) const {
  // Each place of a homogeneous course has the same subjects, so the counts made for the whole
  // course hold as they are.
  if (!FPereHeterogene) {
    AResultat = ACompte;
    return;
  }
  AResultat = TypeDJEmpietees();
  if (!FDomainePresenceMatiereDansCoursAEvaluer.Contient(ASemaine)) return;
  const TMasqueCours* masque = ContexteCours()->Masque();
  if (!masque) return;
  // The positions are signed 64-bit values so that the subtraction for the evening can go below
  // zero without wrapping; compter then cuts the range to the course.
  const int64_t a = masque->PlacesDebut().GetValeurHebdomadaire(ASemaine);
  const int64_t c = masque->PlacesFin().GetValeurHebdomadaire(ASemaine);
  const std::span<const TypePresenceMatiere> places = PresencesPlaces(ASemaine);
  // The places of [ADebut, AFin] within the course that carry a subject.
  auto compter = [&](int64_t ADebut, int64_t AFin) {
    uint32_t n = 0;
    for (int64_t j = std::max<int64_t>(ADebut, 0); j <= AFin && j < int64_t(places.size()); ++j) {
      const TypePresenceMatiere& p = places[size_t(j)];
      // A filter of 0 accepts the places of any son; another value keeps those of that course
      // alone.
      if ((p.Mat1 || p.Mat2) && (AFiltre == 0 || p.CoursFinal == AFiltre)) ++n;
    }
    return n;
  };
  // The morning is counted forwards from the first occupied place and the evening backwards from
  // the last, holes included. With a = 1, c = 6, three morning places and two evening ones, the
  // ranges are 1 to 3 and 5 to 6. A count that was zero stays zero.
  if (ACompte.NbPlacesMatin != 0)
    AResultat.NbPlacesMatin = compter(a, a + int64_t(ACompte.NbPlacesMatinPlusTrous) - 1);
  if (ACompte.NbPlacesSoir != 0)
    AResultat.NbPlacesSoir = compter(c - int64_t(ACompte.NbPlacesSoirPlusTrous) + 1, c);
  if (ACompte.NbPlacesJournee != 0) AResultat.NbPlacesJournee = compter(a, c);
  if (ACompte.NbPlacesJoker != 0) AResultat.NbPlacesJoker = compter(a, c);
}

// Tells whether PlacesCoursAEvaluer would give the same result in both weeks for the same count
// and filter. It therefore compares what that method reads: presence, first and last place of the
// mask, then the boxes place by place. Any new input to that method has to be compared here too.
bool TContrainteCoupleMatieres::PlacesCoursAEvaluerEgales(int32_t ASemaineA,
                                                          int32_t ASemaineB) const {
  if (!FPereHeterogene) return true;
  const TypeDomaine& presence = FDomainePresenceMatiereDansCoursAEvaluer;
  if (presence.Contient(ASemaineA) != presence.Contient(ASemaineB)) return false;
  const TMasqueCours* masque = ContexteCours()->Masque();
  // Neither week carries a subject, or there is no mask: both results would be all zeros, hence
  // equal.
  if (!presence.Contient(ASemaineA) || !masque) return true;
  if (masque->PlacesDebut().GetValeurHebdomadaire(ASemaineA) !=
          masque->PlacesDebut().GetValeurHebdomadaire(ASemaineB) ||
      masque->PlacesFin().GetValeurHebdomadaire(ASemaineA) !=
          masque->PlacesFin().GetValeurHebdomadaire(ASemaineB))
    return false;
  return std::ranges::equal(PresencesPlaces(ASemaineA), PresencesPlaces(ASemaineB),
                            [](const TypePresenceMatiere& A, const TypePresenceMatiere& B) {
                              return A.Mat1 == B.Mat1 && A.Mat2 == B.Mat2 &&
                                     A.CoursFinal == B.CoursFinal;
                            });
}

void TContrainteCoupleMatieres::CreerFilles() {
  CreerContraintesFillesCoupleMatieres(*this);
}

// Returns the pair to its idle state. A child still registered as the violable constraint of
// AValeursPlaces is withdrawn first, while the list still allows it to be found; otherwise the
// places would keep pointing to a constraint no longer in use.
void TContrainteCoupleMatieres::Lacher(TValeursPlaces& AValeursPlaces) {
  for (TContrainteIndirecteCours* f : FContraintesFilles)
    if (AValeursPlaces.ContrainteViolable() == &f->Violable())
      AValeursPlaces.SetContrainteViolable(nullptr);
  FContraintesFilles.clear();
  FPresenceMatiereDansCoursAEvaluer.clear();
  FDomainePresenceMatiereDansCoursAEvaluer = TypeDomaine();
  FDomaineAvecMatiere = TypeDomaine();
}

void TContrainteCoupleMatieres::Initialiser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  FContraintesFilles.clear();
  try {
    // Computed before the children are created and initialised, so that the presence boxes match
    // the current course when they run.
    CalculerPresence(ADomaine);
    CreerFilles();
    const bool profils = cm::AvecProfils(*ContexteCours());
    for (TContrainteIndirecteCours* f : FContraintesFilles) {
      // Repeated for each child before each of the three steps, because the children take turns on
      // the same AValeursPlaces.
      f->Violable().PreparerViolation(AValeursPlaces, ADomaine);
      // Declared inside the loop, so the passage closes at the end of the turn and measures this
      // child alone.
      cm::TPassage passage(*f, profils);
      f->Initialiser(AValeursPlaces, ADomaine);
    }
  } catch (...) {
    Lacher(AValeursPlaces);
    throw;
  }
}

void TContrainteCoupleMatieres::Appliquer(TValeursPlaces& AValeursPlaces,
                                          const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const bool profils = cm::AvecProfils(*ContexteCours());
  // The list and its order were settled by Initialiser; nothing is recomputed here for the other
  // course.
  for (TContrainteIndirecteCours* f : FContraintesFilles) {
    f->Violable().PreparerViolation(AValeursPlaces, ADomaine);
    cm::TPassage passage(*f, profils);
    f->Appliquer(AValeursPlaces, ADomaine);
  }
}

void TContrainteCoupleMatieres::Finaliser(TValeursPlaces& AValeursPlaces,
                                          const TypeDomaine& ADomaine) {
  // Both ways out release the children and then run the inherited Finaliser, so the pair goes back
  // to the pool in the same state after a failure as after a success.
  try {
    const bool profils = cm::AvecProfils(*ContexteCours());
    for (TContrainteIndirecteCours* f : FContraintesFilles) {
      f->Violable().PreparerViolation(AValeursPlaces, ADomaine);
      cm::TPassage passage(*f, profils);
      cm::TracerEtape(*f);
      f->Finaliser(AValeursPlaces, ADomaine);
    }
  } catch (...) {
    Lacher(AValeursPlaces);
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
    throw;
  }
  Lacher(AValeursPlaces);
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// --- The children of a pair

void CreerContraintesFillesCoupleMatieres(TContrainteCoupleMatieres& ACouple) {
  const TContexteContraintesCours* contexte = ACouple.ContexteCours();
  const TypeDiagnostics& inactifs = contexte->DiagnosticsInactifs();
  // A child is created under two conditions: the pair has a record of that kind, and at least one
  // diagnostic it can raise is not switched off. If the three half-day diagnostics are inactive,
  // k0 is false although the record exists, and k1 may still hold.
  auto present = [&](TypeIncompatibiliteMatiereClasse g) {
    return ACouple.NumeroContrainte(g) != 0;
  };
  auto actif = [&](std::initializer_list<TypeDiagnostic> ADiagnostics) {
    for (TypeDiagnostic d : ADiagnostics)
      if (!inactifs.Contient(d)) return true;
    return false;
  };
  const bool k0 = present(MemeDemiJournee) &&
                  actif({DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
                         DiagMatieresIncompatiblesMatinOuSoir});
  const bool k1 = present(MemeJournee) && actif({DiagMatieresIncompatiblesJournee});
  const bool k2 = present(DeuxJours) && actif({DiagMatieresIncompatiblesDeuxJours});
  const bool k3 = present(SuccessionInterdite) && actif({DiagSuccessionMatiere});
  const bool k4 = present(MaxHDemiJournee) &&
                  actif({DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
                         DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereMatinQ,
                         DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ});
  const bool k5 = present(MaxHJournee) &&
                  actif({DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereJourneeQ});
  const bool k6 = present(OrdreHebdo) && actif({DiagOrdreHebdo});
  const bool k7 = present(SuccessionImposee) &&
                  actif({DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee});
  TBaseXiSco* base = ACouple.Base();
  TContrainteCoupleMatieres* c = &ACouple;
  using R = TContrainteCoupleMatieres;

  // In calling order: the maximum hours of kinds 4 or 5 (twin weeks, then
  // each fortnight), two days, imposed succession, weekly order, forbidden
  // succession, and the incompatibility of kinds 0 or 1 last.
  std::array<std::pair<TContrainteIndirecteCours*, TypeIncompatibiliteMatiereClasse>, 7> filles{};
  // Cannot exceed the seven slots: two children for maximum hours and at most one for each of the
  // five other groups.
  size_t n = 0;
  // Used to attribute the profile. When both maximum-hours kinds are present, the time of their
  // shared children goes to the half-day kind.
  const TypeIncompatibiliteMatiereClasse genreMax = k4 ? MaxHDemiJournee : MaxHJournee;
  if (k4 || k5) {
    // A factory is passed instead of an object, which leaves it to FilleDuRang to decide when a
    // child has to be built for this rank.
    filles[n++] = {c->FilleDuRang(R::rfMaxHeuresAB,
                                  [&] {
                                    return std::make_unique<TContrainteMaxHeuresMatiere>(
                                        base,
                                        TypeDiagnostics{DiagMaximumHoraireMatiereJourneeAB,
                                                        DiagMaximumHoraireMatiereMatinAB,
                                                        DiagMaximumHoraireMatiereSoirAB,
                                                        DiagMaximumHoraireMatiereMatinOuSoirAB},
                                        DiagMaximumHoraireMatiereJourneeAB, c, true);
                                  }),
                   genreMax};
    filles[n++] = {c->FilleDuRang(R::rfMaxHeuresQ,
                                  [&] {
                                    return std::make_unique<TContrainteMaxHeuresMatiere>(
                                        base,
                                        TypeDiagnostics{DiagMaximumHoraireMatiereJourneeQ,
                                                        DiagMaximumHoraireMatiereMatinQ,
                                                        DiagMaximumHoraireMatiereSoirQ,
                                                        DiagMaximumHoraireMatiereMatinOuSoirQ},
                                        DiagMaximumHoraireMatiereJourneeAB, c, false);
                                  }),
                   genreMax};
  }
  if (k2)
    filles[n++] = {c->FilleDuRang(R::rfDeuxJours,
                                  [&] {
                                    return std::make_unique<TContrainteDeuxJoursMatiere>(
                                        base, TypeDiagnostics{DiagMatieresIncompatiblesDeuxJours},
                                        DiagMatieresIncompatiblesJournee, c);
                                  }),
                   DeuxJours};
  if (k7)
    filles[n++] = {c->FilleDuRang(R::rfSuccessionImposee,
                                  [&] {
                                    return std::make_unique<TContrainteSuccessionImposee>(
                                        base,
                                        TypeDiagnostics{DiagEnchainementImposeJournee,
                                                        DiagEnchainementImposeDemiJournee},
                                        DiagEnchainementImposeJournee, c);
                                  }),
                   SuccessionImposee};
  if (k6)
    filles[n++] = {c->FilleDuRang(R::rfOrdreHebdo,
                                  [&] {
                                    return std::make_unique<TContrainteOrdreHebdo>(
                                        base, TypeDiagnostics{DiagOrdreHebdo}, DiagOrdreHebdo, c);
                                  }),
                   OrdreHebdo};
  if (k3)
    filles[n++] = {c->FilleDuRang(R::rfSuccessionInterdite,
                                  [&] {
                                    return std::make_unique<TContrainteSuccessionMatieres>(
                                        base, TypeDiagnostics{DiagSuccessionMatiere},
                                        DiagSuccessionMatiere, c);
                                  }),
                   SuccessionInterdite};
  // One child serves both kinds, so a pair with the two records does not get it twice; its profile
  // then goes to the half-day kind.
  if (k0 || k1)
    filles[n++] = {c->FilleDuRang(R::rfIncompatibilite,
                                  [&] {
                                    return std::make_unique<TContrainteIncompatibiliteMatiere>(
                                        base,
                                        TypeDiagnostics{DiagMatieresIncompatiblesJournee,
                                                        DiagMatieresIncompatiblesMatin,
                                                        DiagMatieresIncompatiblesSoir,
                                                        DiagMatieresIncompatiblesMatinOuSoir,
                                                        DiagMatieresIncompatiblesDeuxJours},
                                        DiagMatieresIncompatiblesJournee, c);
                                  }),
                   k0 ? MemeDemiJournee : MemeJournee};
  const bool profils = TraceCalculActive(tcProfilage, true);
  for (size_t i = 0; i < n; ++i) {
    TContrainteIndirecteCours* f = filles[i].first;
    // Puts the child in the list that Initialiser, Appliquer and Finaliser walk and that Lacher
    // empties.
    ACouple.AjouterFille(f);
    if (!profils) continue;
    // Null when the mother has no profile for this kind, in which case the child is not attached.
    // The link is set again at each creation because a reused child may now work for another kind,
    // such as MemeJournee after MemeDemiJournee.
    if (TProfilCalcul* pere = ACouple.Mere().ProfilDetaille(filles[i].second)) {
      if (!f->Profil()) f->InitialiserProfil();
      f->Profil()->AssignerPere(pere);
    }
  }
}

}  // namespace tessaron
