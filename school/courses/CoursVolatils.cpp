/*
 * Works on the sons of a father course: which of them cannot stand at the same time, how they can
 * be arranged within the father, and which arrangement suits each place of the grid best. The
 * cousin table is filled for one father, then read by the estimate of the number of arrangements
 * and by the recursive search that lists them. The best-arrangement calculation really applies
 * these arrangements in the base, one after another, inside a transaction it abandons, and keeps
 * the winner of each place in the caller's values. The search for a son's free stretch works
 * through a temporary course removed on the way out.
 */
#include "school/courses/CoursVolatils.h"

#include <algorithm>
#include <bit>

#include "database/BaseXi.h"
#include "database/PorteeTransaction.h"
#include "database/PublisherBaseXi.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/ArticlesTemporaires.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursPlaces.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"

namespace tessaron {

namespace cours_volatils {

// The search and the choice by place ask for this same trace, so one setting shows both the
// arrangements kept and the places they win.
constexpr TypeTraceCalculateur KTraceAgencements = static_cast<TypeTraceCalculateur>(11);

// These two states mean the course holds a place on the grid. It decides whether a father is taken
// off before its sons are moved, where a free stretch is measured from, and how two courses are
// compared.
bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// A resource that makes two brothers cousins.
bool RessourceDeCousinage(TBaseXiSco* ABase, const TypeRelationCoursRessource& ARelation) {
  // Cousins may not overlap, because a resource held once cannot be in two sons together. A
  // teacher or room with several occurrences can: with 2 occurrences the test 2 <= 1 fails and the
  // resource ties no brothers.
  switch (ARelation.GenreRessource) {
    case TypeGenreRessource::Groupe:
      return false;
    case TypeGenreRessource::Professeur: {
      const TypeProfesseur* p = ABase->XiProfesseur()->TrouverArticle(ARelation.NumeroRessource);
      // A teacher not found in the table counts as a single one, so the overlap is refused in that
      // case.
      return !p || p->NombreDOccurences <= 1;
    }
    case TypeGenreRessource::Salle:
      return ABase->XiSalle()->GetNombreDOccurences(ARelation.NumeroRessource) <= 1;
    default:
      return true;
  }
}

// The weeks of a son that a stretch on APeriode occupies: bit 0 week A,
// bit 1 week B.
uint32_t Semaines(TypeGenrePeriode APeriode) {
  // Two periods share a week when the AND of their bits is not zero: A with B gives 1 & 2 = 0, A
  // with AB gives 1 & 3 = 1. A period still to be chosen falls in the default and counts as both
  // weeks.
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return 1;
    case TypeGenrePeriode::SemaineB:
      return 2;
    default:
      return 3;
  }
}

}  // namespace cours_volatils

// --- The cousin table

void TXiCousinageFils::Ajouter(const TypeCousinageFils& ACousinage) {
  // The keys stay sorted and distinct, which the binary searches below rely on; adding a pair
  // already present changes nothing. A key has a direction, so a symmetric link takes two calls.
  const uint64_t k = Cle(ACousinage.Fils1, ACousinage.Fils2);
  const auto i = std::lower_bound(FCles.begin(), FCles.end(), k);
  if (i == FCles.end() || *i != k) FCles.insert(i, k);
}

bool TXiCousinageFils::Existe(uint32_t AFils1, uint32_t AFils2) const {
  return std::binary_search(FCles.begin(), FCles.end(), Cle(AFils1, AFils2));
}

// The first son fills the high 32 bits of a key, so its cousins lie side by side. The walk starts
// at the lowest possible key for that son and stops when the high half changes; the result is in
// ascending order.
std::vector<uint32_t> TXiCousinageFils::Fils2De(uint32_t AFils1) const {
  std::vector<uint32_t> r;
  for (auto i = std::lower_bound(FCles.begin(), FCles.end(), Cle(AFils1, 0));
       i != FCles.end() && uint32_t(*i >> 32) == AFils1; ++i)
    r.push_back(uint32_t(*i));
  return r;
}

void TCousinage::InitialiserCousinageFilsDuPereNumero(const TypeDateEffet& ADateEffet,
                                                      uint32_t ANumeroPere) {
  // The table describes one father at a time: the links of the father handled before are dropped
  // here, and the query methods answer for the last father given.
  FTableCousinageFils.Vider();
  TXiRelationCoursRessource* LRelations = FBase->XiRelationCoursRessource();
  TRequetesCoursDeRessource* LRequetes = FBase->RequetesCoursDeRessource();
  const std::vector<uint32_t> LFils = FBase->XiCours()->ListerCoursFils(ANumeroPere);
  // The resources of each son that count, each once.
  std::vector<std::vector<TypeGenreRessourceEtNumero>> LRessources(LFils.size());
  for (size_t k = 0; k < LFils.size(); ++k) {
    for (uint32_t n : LRelations->ListerRelationsDuCours(LFils[k])) {
      const TypeRelationCoursRessource& r = LRelations->Article(n);
      if (cours_volatils::RessourceDeCousinage(FBase, r))
        LRessources[k].push_back(CreerGenreRessourceEtNumero(r.GenreRessource, r.NumeroRessource));
    }
    // The sort comes first because unique removes only neighbours that are equal.
    std::sort(LRessources[k].begin(), LRessources[k].end());
    LRessources[k].erase(std::unique(LRessources[k].begin(), LRessources[k].end()),
                         LRessources[k].end());
  }
  // The earlier son holds the resource or one linked to it over the year: a
  // class and its parts, a class part and its class.
  const TypeDomaine LAnnee = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  const std::vector<uint32_t> LAucuneExclue;
  // Each pair is examined once, the later son against the earlier: three sons give (1,0), (2,0)
  // and (2,1). The link is then stored in both directions, so that listing the cousins of either
  // son finds the other.
  for (size_t k = 1; k < LFils.size(); ++k)
    for (size_t j = 0; j < k; ++j) {
      // A later son without a resource that counts has nothing to look for, and so is no cousin of
      // the sons before it.
      const bool LCousins = std::any_of(
          LRessources[k].begin(), LRessources[k].end(), [&](const TypeGenreRessourceEtNumero& r) {
            return LRequetes->ChercherCoursDeRessourceALaDate(ADateEffet, r.Genre, r.Numero,
                                                              LFils[j], LAnnee, false, false, false,
                                                              LAucuneExclue);
          });
      if (!LCousins) continue;
      FTableCousinageFils.Ajouter({LFils[k], LFils[j]});
      FTableCousinageFils.Ajouter({LFils[j], LFils[k]});
    }
}

bool TCousinage::CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const {
  // The order of the two numbers does not matter to the caller. A son is not its own cousin, as no
  // such pair is stored.
  return FTableCousinageFils.Existe(std::min(ANumero1, ANumero2), std::max(ANumero1, ANumero2));
}

std::vector<uint32_t> TCousinage::ListeCousinsDuFils(uint32_t ANumero,
                                                     bool ASeulementsLesPlusGrands) const {
  std::vector<uint32_t> r = FTableCousinageFils.Fils2De(ANumero);
  // Keeping the greater numbers lets a caller that goes through all the sons meet each pair once.
  if (ASeulementsLesPlusGrands) std::erase_if(r, [ANumero](uint32_t n) { return n <= ANumero; });
  return r;
}

// Finds by exhaustive search the heaviest set of cousins of the course that are also cousins of
// one another, so that none of them can overlap. The course's own duration is not counted. With
// cousins of 2 and 3 places the result is 5 if those two are cousins, otherwise 3; without cousins
// it is 0.
int32_t TCousinage::DureeMaximumCliquesDeCours(uint32_t ANumeroCours,
                                               bool ADoublerSiEnSemaineAB) const {
  const std::vector<uint32_t> LCousins = ListeCousinsDuFils(ANumeroCours, false);
  auto Poids = [&](uint32_t n) {
    const TypeCours* c = FBase->XiCours()->TrouverArticle(n);
    if (!c) return 0;
    const int32_t d = int32_t(c->Duree);
    // An every-week cousin takes its places in week A and in week B. It therefore weighs double
    // when the caller counts the places of the two weeks separately.
    return ADoublerSiEnSemaineAB && c->Periode == TypeGenrePeriode::SemaineAB ? 2 * d : d;
  };
  int32_t LMeilleure = 0;
  std::vector<uint32_t> LClique{ANumeroCours};
  // The lambda receives itself as a parameter, since it cannot name itself in order to recurse.
  auto Etendre = [&](auto& AEtendre, int32_t ATotal, uint32_t ADernier,
                     bool APremierNiveau) -> void {
    LMeilleure = std::max(LMeilleure, ATotal);
    for (uint32_t c : LCousins) {
      // Below the first level only numbers above the last one taken are tried, so the same clique
      // is not built again in another order. The first level is exempt because the cousins may
      // have smaller numbers than the course itself.
      if (!APremierNiveau && c <= ADernier) continue;
      if (std::find(LClique.begin(), LClique.end(), c) != LClique.end()) continue;
      if (!std::all_of(LClique.begin(), LClique.end(),
                       [&](uint32_t m) { return CousinageEntreFils(c, m); }))
        continue;
      // The clique is shared by all levels: what is pushed here must be popped after the
      // recursion, or the following candidates would be tested against a course no longer in it.
      LClique.push_back(c);
      AEtendre(AEtendre, ATotal + Poids(c), c, false);
      LClique.pop_back();
    }
  };
  Etendre(Etendre, 0, ANumeroCours, true);
  return LMeilleure;
}

// --- Arrangements

int32_t LimiteAgencementsFils() {
  // Read from the options at each call; a search keeps the value it read at its start.
  return OptionsNebrix().evaluateur.max_agencements_pere_desancres;
}

int64_t NombreAgencementsFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                              uint32_t ANumeroPere) {
  const TypeCours* p = ABase->XiCours()->TrouverArticle(ANumeroPere);
  if (!p || p->Parente != TypeParenteCours::CoursPere) return 1;
  TCousinage LCousinage(ABase);
  LCousinage.InitialiserCousinageFilsDuPereNumero(ADateEffet, ANumeroPere);
  const int64_t LLimite = LimiteAgencementsFils();
  // An estimate by multiplication, without listing anything. For a father of 4 places, a one-week
  // son of 1 place has 4 - 1 + 1 = 4 places, 8 over two weeks; an every-week cousin of 1 place
  // weighs 2, leaving a factor of 6. A son whose cousins leave nothing still counts for 1, or 2
  // when it is in one week.
  int64_t r = 1;
  for (uint32_t f : ABase->XiCours()->ListerCoursFils(ANumeroPere)) {
    const TypeCours& s = ABase->XiCours()->Article(f);
    const bool LUneSemaine = s.Periode != TypeGenrePeriode::SemaineAB;
    int64_t n = int64_t(p->Duree) - int64_t(s.Duree) + 1;
    if (LUneSemaine) n *= 2;
    const int64_t d = LCousinage.DureeMaximumCliquesDeCours(f, LUneSemaine);
    r *= d < n ? n - d : (LUneSemaine ? 2 : 1);
    // Stopping here also keeps the product small. The value returned is then incomplete and only
    // tells that the limit is passed.
    if (r > LLimite) break;
  }
  return r;
}

bool TropDAgencementsFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                          uint32_t ANumeroPere) {
  // The comparison holds even though the count stops early, because the count stops only once it
  // is above the same limit.
  return NombreAgencementsFils(ABase, ADateEffet, ANumeroPere) > LimiteAgencementsFils();
}

TypeAgencementPere DispositionsActuellesFils(TBaseXiSco* ABase, uint32_t ANumeroPere) {
  TypeAgencementPere r;
  for (uint32_t f : ABase->XiCours()->ListerCoursFils(ANumeroPere)) {
    const TypeCours& s = ABase->XiCours()->Article(f);
    // The sons come in the order of the father's list, the same order the search uses; comparing
    // two arrangements position by position depends on it.
    r.push_back({f, s.Place, s.Periode});
  }
  return r;
}

namespace cours_volatils {

// The search of a father's arrangements, son after son in the list's
// order: each son in each week its period allows, at each place within the
// father where it meets no earlier cousin of the same week; stopped past
// the limit.
class TRechercheAgencements {
 public:
  // The father is kept by reference and the results go straight into the caller's vector, so both
  // must outlive the search. What the recursion needs of the sons is read once here, and the base
  // is not consulted again for them.
  TRechercheAgencements(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet, uint32_t ANumeroPere,
                        const TypeCours& APere, std::vector<TypeAgencementPere>& AResultat)
      : FPere(APere),
        FFils(ABase->XiCours()->ListerCoursFils(ANumeroPere)),
        FDurees(FFils.size()),
        FPeriodes(FFils.size()),
        FCousinsAvant(FFils.size()),
        FLimite(LimiteAgencementsFils()),
        FTrace(TraceCalculActive(KTraceAgencements, true)),
        FCourant(FFils.size()),
        FResultat(AResultat) {
    TCousinage LCousinage(ABase);
    LCousinage.InitialiserCousinageFilsDuPereNumero(ADateEffet, ANumeroPere);
    for (size_t k = 0; k < FFils.size(); ++k) {
      const TypeCours& s = ABase->XiCours()->Article(FFils[k]);
      FDurees[k] = s.Duree;
      FPeriodes[k] = s.Periode;
      for (size_t j = 0; j < k; ++j)
        if (LCousinage.CousinageEntreFils(FFils[k], FFils[j])) FCousinsAvant[k].push_back(j);
    }
  }
  int64_t Nombre() const { return FNombre; }
  bool Trace() const { return FTrace; }

  void Chercher(size_t k) {
    // The search ends with one arrangement more than the limit when it is cut short, so a caller
    // can tell a truncated list from one that fits exactly.
    if (FNombre > FLimite) return;
    // All the sons have a place. A father without sons arrives here at once and gives one empty
    // arrangement.
    if (k == FFils.size()) {
      Retenir();
      return;
    }
    for (TypeGenrePeriode w : SemainesDuFils(k)) {
      // A son longer than its father fits nowhere, so the depth after it is not reached and the
      // whole search yields nothing.
      if (FDurees[k] > FPere.Duree) continue;
      if (!EssayerPlaces(k, w)) return;
    }
  }

 private:
  void Retenir() {
    // Room is added 30 arrangements at a time once the vector is full.
    if (FResultat.size() == FResultat.capacity()) FResultat.reserve(FResultat.size() + 30);
    FResultat.push_back(FCourant);
    ++FNombre;
    if (FTrace)
      EcrireTraceCalcul(u"   - Agencement retenu : " +
                        TypeMeilleureDispositionsFilsVolatiles::TexteAgencement(FCourant) + u" ");
  }

  // Both weeks for a son of a father left to choose, or of an every-week
  // father when the son is not every week; the father's period otherwise.
  std::vector<TypeGenrePeriode> SemainesDuFils(size_t k) const {
    if (FPere.Periode == TypeGenrePeriode::SemaineQ ||
        (FPere.Periode == TypeGenrePeriode::SemaineAB &&
         FPeriodes[k] != TypeGenrePeriode::SemaineAB))
      return {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB};
    return {FPere.Periode};
  }

  // The stretches of the earlier cousins that share a week with w.
  std::vector<std::pair<uint32_t, uint32_t>> Occupees(size_t k, TypeGenrePeriode w) const {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    // Entries before k are set by the outer levels of the recursion; those from k on may be left
    // from an earlier branch and must not be read.
    for (size_t j : FCousinsAvant[k])
      if ((Semaines(FCourant[j].Periode) & Semaines(w)) != 0)
        r.emplace_back(FCourant[j].PlaceRelative, FCourant[j].PlaceRelative + FDurees[j]);
    return r;
  }

  // Son k at each free place in week w, the next sons searched from
  // there; false once past the limit.
  bool EssayerPlaces(size_t k, TypeGenrePeriode w) {
    const std::vector<std::pair<uint32_t, uint32_t>> LOccupees = Occupees(k, w);
    uint32_t x = 0;
    // On a collision the place jumps to the end of the cousin's stretch and all the stretches are
    // checked again, since another may begin there. With a father of 5, a son of 2 and a cousin on
    // places 1 and 2, place 0 collides and x becomes 3; place 3 is kept, and at 4 the son would
    // overrun the father.
    while (x + FDurees[k] <= FPere.Duree) {
      bool LSaut = false;
      for (const auto& [a, b] : LOccupees)
        if (x < b && a < x + FDurees[k]) {
          x = b;
          LSaut = true;
          break;
        }
      if (LSaut) continue;
      FCourant[k] = {FFils[k], x, w};
      if (FTrace)
        EcrireTraceCalcul(Format(u"   - Fils volatil %u mis en %u semaine %s",
                                 {FFils[k], x, LibelleTracePeriode(w)}));
      Chercher(k + 1);
      // Passed up through all the levels, so that the whole search stops and not just the
      // innermost son.
      if (FNombre > FLimite) return false;
      ++x;
    }
    return true;
  }

  const TypeCours& FPere;
  // Declared before the vectors sized from it: members are initialised in the order of
  // declaration, and their constructors need the number of sons.
  const std::vector<uint32_t> FFils;
  std::vector<uint32_t> FDurees;
  std::vector<TypeGenrePeriode> FPeriodes;
  // Cousins among the earlier sons, by depth.
  std::vector<std::vector<size_t>> FCousinsAvant;
  const int64_t FLimite;
  const bool FTrace;
  // One entry per son, overwritten as the search moves; a complete arrangement is copied out of
  // it.
  TypeAgencementPere FCourant;
  int64_t FNombre = 0;
  std::vector<TypeAgencementPere>& FResultat;
};

}  // namespace cours_volatils

std::vector<TypeAgencementPere> AgencementsFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                                                uint32_t ANumeroPere) {
  std::vector<TypeAgencementPere> r;
  const TypeCours* p = ABase->XiCours()->TrouverArticle(ANumeroPere);
  if (!p || p->Parente != TypeParenteCours::CoursPere) return r;
  // The search reads the father through a reference into the table, which holds because nothing is
  // written to the base while it runs.
  cours_volatils::TRechercheAgencements LRecherche(ABase, ADateEffet, ANumeroPere, *p, r);
  LRecherche.Chercher(0);
  if (LRecherche.Trace())
    EcrireTraceCalcul(Format(u"   - Nb agencements valides : %d ", {LRecherche.Nombre()}));
  return r;
}

bool AppliquerAgencementFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                             uint32_t ANumeroPere, const TypeAgencementPere& AAgencement) {
  // All the sons are placed or none: one refusal or one missing son undoes those already moved by
  // this call. For a number that is not a father nothing is changed and the result is true.
  TPorteeTransaction t(ABase);
  bool LReussi = true;
  const TypeCours* p = ABase->XiCours()->TrouverArticle(ANumeroPere);
  if (p && p->Parente == TypeParenteCours::CoursPere) {
    // Copied before the first son is placed, as the placing works on the same course table.
    const TypeDomaine LDomaine = p->DomainePotentiel;
    IPtr<IServiceCours> LFacade = ServiceRequis<IServiceCours>(ABase);
    for (const TypeDispositionFils& d : AAgencement) {
      const TypeCours* s = ABase->XiCours()->TrouverArticle(d.Numero);
      if (!s) {
        LReussi = false;
        break;
      }
      std::vector<uint32_t> LCousinsGenants;
      // Any reason returned counts as a refusal. The list of hindering cousins is required by the
      // call but not used here.
      if (!LFacade
               ->PoserFils(ADateEffet, d.Numero, d.PlaceRelative, d.Periode, s->Duree, LDomaine, {},
                           LCousinsGenants)
               .EstVide()) {
        LReussi = false;
        break;
      }
    }
  }
  if (LReussi)
    t.Valider();
  else
    t.Annuler();
  return LReussi;
}

// --- Best arrangement by place

namespace cours_volatils {

// The make-room cancellations locked while arrangements are tried; the lock
// is taken inside the abandoned transaction and given back before it ends.
class TVerrouMajAnnulations {
 public:
  // The service is optional: without it there is nothing to lock, and the destructor does nothing
  // either.
  explicit TVerrouMajAnnulations(TBaseXiSco* ABase)
      : FSubstitut(ServiceRecense<IServiceSubstitut>(ABase)) {
    if (FSubstitut) FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
  }
  ~TVerrouMajAnnulations() {
    if (!FSubstitut) return;
    try {
      FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (...) {
      // Leaving on an exception: the rollback restores the counters.
    }
  }
  TVerrouMajAnnulations(const TVerrouMajAnnulations&) = delete;
  TVerrouMajAnnulations& operator=(const TVerrouMajAnnulations&) = delete;

 private:
  IPtr<IServiceSubstitut> FSubstitut;
};

bool MemesDispositions(const TypeAgencementPere& A, const TypeAgencementPere& B) {
  // The sons' numbers are not compared, so both lists must be for the same father and in the same
  // order.
  if (A.size() != B.size()) return false;
  for (size_t k = 0; k < A.size(); ++k)
    if (A[k].PlaceRelative != B[k].PlaceRelative || A[k].Periode != B[k].Periode) return false;
  return true;
}

// The weeks of each row of a father's arrangements: A then B, or AB alone.
struct TypeLigne {
  int32_t Ligne;
  TypeDomaine Semaines;
};

std::vector<TypeLigne> LignesDuPere(TBaseXiSco* ABase, const TypeCours& APere,
                                    const TypeDomaine& ASemaines) {
  // An every-week father has a single row with all the weeks asked for. Any other father is
  // evaluated separately on the weeks of each fortnight half, so its best arrangement at a place
  // may differ between A and B.
  if (APere.Periode == TypeGenrePeriode::SemaineAB) return {{0, ASemaines}};
  TParametresAnnee* LAnnee = ABase->ParametresAnnee();
  return {{0, ASemaines * LAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1)},
          {1, ASemaines * LAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2)}};
}

// Each place of the row where the arrangement's values AValeurs beat the
// best so far (possible without relaxing where the best is not, else a
// lower mean value) becomes the arrangement's.
void RetenirMeilleuresPlaces(const TypeLigne& ALigne, const TypeAgencementPere& AAgencement,
                             const TValeursPlaces& AValeurs, TValeursPlaces& AMeilleures,
                             TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                             uint32_t APlaces, bool ATrace) {
  // A father evaluated on weeks of one half only has an empty row for the other, where there is
  // nothing to compare.
  if (ALigne.Semaines.EstVide()) return;
  for (uint32_t x = 0; x < APlaces; ++x) {
    const bool LPossible = AValeurs.Possible(ALigne.Semaines, x);
    const bool LPossibleMeilleur = AMeilleures.Possible(ALigne.Semaines, x);
    const bool LStrict = LPossible && AValeurs.PossibleSansAssouplissement(ALigne.Semaines, x);
    const bool LStrictMeilleur =
        LPossibleMeilleur && AMeilleures.PossibleSansAssouplissement(ALigne.Semaines, x);
    // Being possible without relaxing comes before the mean value. With equal standing the higher
    // mean wins: 55 replaces a best of 40, while an equal mean keeps the arrangement found
    // earlier.
    bool LMeilleur = LStrict && !LStrictMeilleur;
    if (!LMeilleur && LPossible && LPossibleMeilleur && LStrict == LStrictMeilleur)
      LMeilleur = AMeilleures.GetValeurMoyenneSurDomaine(ALigne.Semaines, x) <
                  AValeurs.GetValeurMoyenneSurDomaine(ALigne.Semaines, x);
    if (!LMeilleur) continue;
    // Values and arrangement are replaced together, so that the next arrangement is compared with
    // the one actually recorded for this place.
    AMeilleures.CopierValeursDe(AValeurs, ALigne.Semaines, x);
    ADispositions.SetAgencement(int32_t(x), ALigne.Ligne, AAgencement);
    if (ATrace) EcrireTraceCalcul(Format(u"- Agencement pour %u meilleur que précédents", {x}));
  }
}

}  // namespace cours_volatils

bool CalculerMeilleuresDispositionsFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                                        uint32_t ANumeroPere,
                                        TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                                        TJeuDeContraintesCours& AJeu, TypeModeEvaluationCours AMode,
                                        TValeursPlaces& AValeurs, const TypeDomaine& ASemaines) {
  using namespace cours_volatils;
  const TypeCours* LTrouve = ABase->XiCours()->TrouverArticle(ANumeroPere);
  if (!LTrouve || LTrouve->Parente != TypeParenteCours::CoursPere) return false;
  // A copy, because the father is taken off and its sons are moved below while its first state is
  // still needed.
  const TypeCours LPere = *LTrouve;
  const uint32_t LPlaces = ABase->ParametresGrille()->GetPlacesParSemaine();
  const TypeAgencementPere LActuel = DispositionsActuellesFils(ABase, ANumeroPere);
  TypeMeilleureDispositionsFilsVolatiles::Initialiser(ADispositions, ANumeroPere, LActuel,
                                                      int32_t(LPlaces));
  // The values of the current arrangement, the father where it stands.
  TParentheseCoursPeres LOptimisations(AJeu.OptimPere(), ANumeroPere, ASemaines);
  // The starting point of the comparison: the caller's values first receive those of the current
  // arrangement, and later arrangements overwrite only the places they win.
  AJeu.AppliquerContraintesCoursNumero(ADateEffet, ANumeroPere, ASemaines, AMode, nullptr, nullptr,
                                       {}, AValeurs, cModeManuel);
  AValeurs.InvaliderSaufCours(ANumeroPere);
  // Abandoned, with the optimisations released, on the way out: the base
  // is left as it was.
  TPorteeTransaction LTransaction(ABase, 0);
  // Declared after the transaction, hence destroyed before it: the unlocking happens while the
  // transaction is still open.
  cours_volatils::TVerrouMajAnnulations LVerrou(ABase);
  // A placed father is taken off the grid first, locked or not, so that its sons can be arranged
  // freely. The abandoned transaction brings it back.
  if (cours_volatils::EstPlace(LPere.Etat)) {
    const uint32_t LPereSeul[] = {ANumeroPere};
    ServiceRequis<IServiceCours>(ABase)->Deposer(ADateEffet, LPereSeul, ASemaines,
                                                 {cAutoriserDeposeVerrouilles});
  }
  const std::vector<TypeLigne> LLignes = LignesDuPere(ABase, LPere, ASemaines);
  const bool LTrace = TraceCalculActive(KTraceAgencements, true);
  for (const TypeAgencementPere& LAgencement : AgencementsFils(ABase, ADateEffet, ANumeroPere)) {
    // The current arrangement has already been evaluated above.
    if (MemesDispositions(LAgencement, LActuel)) continue;
    // A refused arrangement is undone by the call itself, which leaves the sons as the last
    // accepted one put them. This does not disturb the next one, since each arrangement gives a
    // place to all the sons.
    if (!AppliquerAgencementFils(ABase, ADateEffet, ANumeroPere, LAgencement)) continue;
    // Fresh values for each arrangement, so that nothing of the previous one enters the
    // comparison.
    TValeursPlaces LValeurs(AValeurs.InfoBase());
    AJeu.AppliquerContraintesCoursNumero(ADateEffet, ANumeroPere, ASemaines, AMode, nullptr,
                                         nullptr, {}, LValeurs, cModeManuel);
    for (const TypeLigne& LLigne : LLignes)
      RetenirMeilleuresPlaces(LLigne, LAgencement, LValeurs, AValeurs, ADispositions, LPlaces,
                              LTrace);
  }
  return true;
}

TDispositionsFilsVolatilesMoteur::TDispositionsFilsVolatilesMoteur(TBaseXiSco* ABase)
    : TDispositionsFilsVolatiles(ABase), FBaseSco(ABase) {}

TDispositionsFilsVolatilesMoteur::~TDispositionsFilsVolatilesMoteur() = default;

TJeuDeContraintesCours& TDispositionsFilsVolatilesMoteur::Jeu() {
  TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBaseSco);
  // The constraints of an active violation manager are shared when it has some. Otherwise a set of
  // its own is made at the first need and kept for the following calls.
  if (TGestionViolationsBase::GestionActive(g) && g->Contraintes()) return *g->Contraintes();
  if (!FJeuPropre) FJeuPropre = CreerJeuDeContraintesCours(FBaseSco, nullptr, false);
  return *FJeuPropre;
}

bool TDispositionsFilsVolatilesMoteur::CalculerMeilleuresDispositionsFils(
    uint32_t APere, TypeMeilleureDispositionsFilsVolatiles& ADispositions) {
  const TypeCours* p = FBaseSco->XiCours()->TrouverArticle(APere);
  // Only a father whose sons are marked volatile has its arrangements calculated; for the others
  // the caller gets false and the dispositions are left untouched.
  if (!p || p->Parente != TypeParenteCours::CoursPere || !p->CoursFilsVolatiles) return false;
  const TypeDomaine LSemaines = p->DomainePotentiel;
  TypeInfoGrilleCalcul LGrille;
  FBaseSco->ParametresGrille()->GetInfoGrilleCalcul(LGrille);
  TValeursPlaces LValeurs(LGrille);
  TypeDateEffet LDate;
  LDate.InitAnnuel(true);
  // The qualifier is needed: inside this method the plain name would find the member and hide the
  // function of the namespace.
  return tessaron::CalculerMeilleuresDispositionsFils(FBaseSco, LDate, APere, ADispositions, Jeu(),
                                                      meEvaluerCoursPlacesPossibles, LValeurs,
                                                      LSemaines);
}

bool TDispositionsFilsVolatilesMoteur::TropDAgencements(uint32_t APere) {
  TypeDateEffet LDate;
  LDate.InitAnnuel(true);
  // Rests on the estimate and not on the search, so it can be asked before starting a long
  // calculation.
  return TropDAgencementsFils(FBaseSco, LDate, APere);
}

void RecenserDispositionsFilsVolatiles(TBaseXiSco* ABase) {
  // Nothing is made for a null base, or when the base already has an object of this class, so the
  // call can be repeated.
  if (!ABase || ABase->GetObjetDeClasse(TDispositionsFilsVolatiles::ClasseStatique())) return;
  CreerNonCompte<TDispositionsFilsVolatilesMoteur>(ABase);
}

// --- Free stretch of a son

namespace cours_volatils {

// A son's copy, one place long and without father, carrying the son's
// relations: what the search of a free stretch tries. Removed with its
// relations whatever happens.
class TCopieTemporaireFils {
 public:
  // Makes nothing yet: the numbers are recorded one by one as the copy is created, so a failure
  // halfway still lets the destructor remove what exists.
  explicit TCopieTemporaireFils(TBaseXiSco* ABase) : FBase(ABase) {}
  ~TCopieTemporaireFils() {
    try {
      // The relations go before the course they refer to. An exception stops the removal but must
      // not leave the destructor.
      for (uint32_t n : FRelations) SupprimerRelation(FBase, n);
      if (FCours) SupprimerCoursTemporaire(FBase, FCours);
    } catch (...) {
    }
  }
  TCopieTemporaireFils(const TCopieTemporaireFils&) = delete;
  TCopieTemporaireFils& operator=(const TCopieTemporaireFils&) = delete;

  // The copy's number; 0 when it could not be made.
  uint32_t Creer(uint32_t ANumeroFils, const TypeCours& AFils) {
    TXiRelationCoursRessource* LRelations = FBase->XiRelationCoursRessource();
    // As a simple course without father, the copy is tried at real places of the grid. One place
    // long, it lets the stretch be measured place by place.
    TypeCours LCopie = AFils;
    LCopie.Parente = TypeParenteCours::CoursSimple;
    LCopie.NumeroCoursPere = 0;
    LCopie.Duree = 1;
    const std::vector<uint32_t> LRelationsFils = LRelations->ListerRelationsDuCours(ANumeroFils);
    FCours = CreerCoursTemporaire(FBase, LCopie);
    if (!FCours) return 0;
    for (uint32_t n : LRelationsFils) {
      TypeRelationCoursRessource x = LRelations->Article(n);
      x.NumeroCours = FCours;
      FRelations.push_back(CreerRelationTemporaire(FBase, x));
    }
    return FCours;
  }

 private:
  TBaseXiSco* FBase;
  uint32_t FCours = 0;
  std::vector<uint32_t> FRelations;
};

// What the stretch tells of the son beside its place: a brother with its
// first teacher, a subject or resources of its own.
void DecrireFilsDeTranche(TBaseXiSco* ABase, uint32_t ANumeroFils, const TypeCours& AFils,
                          const TypeCours& APere, uint32_t APremierProf,
                          TypeTrancheLibreFils& ATranche) {
  TXiRelationCoursRessource* LRelations = ABase->XiRelationCoursRessource();
  // Searched over all the father's weeks, not just those of the son, so a brother with the teacher
  // in other weeks counts too.
  for (uint32_t f : ABase->XiCours()->ListerCoursFils(AFils.NumeroCoursPere))
    if (f != ANumeroFils &&
        !LRelations
             ->ListerRelationsDuCoursEtRessourceSurDomaine(f, TypeGenreRessource::Professeur,
                                                           APremierProf, APere.DomainePotentiel)
             .empty())
      ATranche.FrereAvecPremierProfesseur = true;
  // A subject different from the father's is enough, and so is a class, a part or a room held by
  // the son itself; its teachers and groups are not considered here.
  ATranche.MatiereOuRessourcesPropres = AFils.NumeroMatiere != APere.NumeroMatiere;
  for (TypeGenreRessource g :
       {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle})
    if (!LRelations->ListerRelationsDuCoursDeGenre(ANumeroFils, g).empty())
      ATranche.MatiereOuRessourcesPropres = true;
}

// The first place of the father where the copy is free in one of the weeks
// tried, then as many places after it, in that week, as the son's duration
// allows.
void MesurerTrancheLibre(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet, uint32_t ACopie,
                         const TypeCours& AFils, const TypeCours& APere,
                         TypeTrancheLibreFils& ATranche) {
  std::vector<TypeGenrePeriode> LSemaines;
  // The widest choice comes first at each place. A place free in week A alone is still taken
  // before a later one free in both weeks, as the places are the outer loop.
  if (APere.Periode == TypeGenrePeriode::SemaineAB)
    LSemaines = {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineA,
                 TypeGenrePeriode::SemaineB};
  else
    LSemaines = {AFils.Periode};
  TAnalyseurSuperposition LAnalyseur(ABase, ADateEffet, cAnalyseNormauxKivAnnuel,
                                     cAnnulationsModeNormal);
  // Tells the analyser which father is being worked on, the copy itself no longer carrying that
  // link.
  LAnalyseur.FPereEnPersonnalisation = AFils.NumeroCoursPere;
  const TypeObstaclesSuperposition LArret{
      rasGenantsCollectifs,         rasGenantsFreres,
      rasGenantsSimplesDontNormaux, rasGenantsSimplesDontHistoriques,
      rasGenantsAvecResiduIllicite, rasHorsGrille};
  auto Libre = [&](uint32_t APlace, TypeGenrePeriode ASemaine) {
    TypePlaceEtDuree e;
    e.Place = APlace;
    e.Duree = 1;
    e.Periode = ASemaine;
    // The weeks tested are those of the son, whichever fortnight half is tried.
    e.Domaine = AFils.DomainePotentiel;
    return !LAnalyseur.GenantsExistent(ACopie, e, LArret);
  };
  // A placed father gives its real place, to which the offsets are added. For the others the test
  // starts at the first place of the grid.
  const uint32_t LDebut = EstPlace(APere.Etat) ? APere.Place : 0;
  bool LTrouve = false;
  TypeGenrePeriode LSemaineTrouvee = TypeGenrePeriode::SemaineAB;
  // For a father of 4 placed at 10 and a son of 2, with 10 taken and 11 to 13 free, place 11 gives
  // PlaceRelative 1 and length 1, place 12 brings the length to 2, and the loop stops at 13.
  for (uint32_t k = 0; k < APere.Duree; ++k) {
    if (!LTrouve) {
      for (TypeGenrePeriode w : LSemaines)
        if (Libre(LDebut + k, w)) {
          LTrouve = true;
          LSemaineTrouvee = w;
          ATranche.PlaceRelative = k;
          ATranche.Longueur = 1;
          // When both weeks are free the son keeps its own period; otherwise the half found free
          // is reported.
          ATranche.Semaine = w == TypeGenrePeriode::SemaineAB ? AFils.Periode : w;
          break;
        }
      continue;
    }
    // The first stretch found is final: if it ends before the son's duration it is returned short,
    // and no longer one is looked for further on.
    if (ATranche.Longueur >= AFils.Duree || !Libre(LDebut + k, LSemaineTrouvee)) break;
    ++ATranche.Longueur;
  }
}

}  // namespace cours_volatils

TypeTrancheLibreFils ChercherTrancheLibreFils(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                                              uint32_t AFils) {
  TypeTrancheLibreFils r;
  // One past the last place of the week, which no offset within a father reaches: left so, it
  // tells that no free place was found.
  r.PlaceRelative = ABase->ParametresGrille()->GetPlacesParSemaine();
  TPublisherStd* LPublisher = ABase->Publisher();
  // The temporary course and its relations would otherwise be announced while the search runs.
  if (LPublisher) LPublisher->BloquerApi();
  struct TDeblocage {
    TPublisherStd* P;
    ~TDeblocage() {
      if (P) P->DebloquerApi();
    }
  } LDeblocage{LPublisher};
  TXiCours* LTable = ABase->XiCours();
  TXiRelationCoursRessource* LRelations = ABase->XiRelationCoursRessource();
  const TypeCours* s = LTable->TrouverArticle(AFils);
  const TypeCours* p = s ? LTable->TrouverArticle(s->NumeroCoursPere) : nullptr;
  if (!s || !p) return r;
  const std::vector<uint32_t> LProfs = LRelations->ListerRelationsDuCoursDeGenreSurDomaine(
      AFils, TypeGenreRessource::Professeur, s->DomainePotentiel);
  // A son without a teacher in its weeks is not measured; the result then holds just its initial
  // values.
  if (LProfs.empty()) return r;
  // Copies, so that what follows does not depend on pointers into the course table once the
  // temporary course is added to it.
  const TypeCours LFils = *s;
  const TypeCours LPere = *p;
  r.Etat = LFils.Etat;
  cours_volatils::DecrireFilsDeTranche(ABase, AFils, LFils, LPere,
                                       LRelations->Article(LProfs.front()).NumeroRessource, r);
  // Declared after the unblocking guard and so destroyed before it: the copy is removed while
  // publication is still blocked.
  cours_volatils::TCopieTemporaireFils LCopie(ABase);
  const uint32_t LTemporaire = LCopie.Creer(AFils, LFils);
  if (!LTemporaire) return r;
  cours_volatils::MesurerTrancheLibre(ABase, ADateEffet, LTemporaire, LFils, LPere, r);
  return r;
}

// --- Overlaps

bool TChevauchementCours::Existe(TBaseXiSco* ABaseXi, const TypeCours& A, const TypeCours& B) {
  const bool LPlaceA = cours_volatils::EstPlace(A.Etat), LPlaceB = cours_volatils::EstPlace(B.Etat);
  // Off the grid, places have a common origin only within one father, so two courses overlap only
  // as brothers sharing a week. Stretches exclude their end: places 0 to 1 and a brother starting
  // at 2 do not meet, since 2 < 0 + 2 is false.
  if (!LPlaceA && !LPlaceB) {
    if (A.Parente != TypeParenteCours::CoursFils || B.Parente != TypeParenteCours::CoursFils ||
        A.NumeroCoursPere != B.NumeroCoursPere)
      return false;
    if ((cours_volatils::Semaines(A.Periode) & cours_volatils::Semaines(B.Periode)) == 0)
      return false;
    return A.Place < B.Place + B.Duree && B.Place < A.Place + A.Duree;
  }
  if (LPlaceA && LPlaceB) {
    // Real places are needed here, as a son's own place counts from its father. The shared weeks
    // come from the courses' domains and not from their periods.
    const uint32_t a = ABaseXi->XiCours()->PlaceReelle(A), b = ABaseXi->XiCours()->PlaceReelle(B);
    return a < b + B.Duree && b < a + A.Duree && !A.DomaineCours.EstDisjoint(B.DomaineCours);
  }
  // A placed course and an unplaced one have no common scale of places and do not overlap.
  return false;
}

bool TChevauchementCours::Existe(TBaseXiSco* ABaseXi, uint32_t ANumeroCoursA,
                                 uint32_t ANumeroCoursB) {
  const TypeCours* a = ABaseXi->XiCours()->TrouverArticle(ANumeroCoursA);
  const TypeCours* b = ABaseXi->XiCours()->TrouverArticle(ANumeroCoursB);
  // A number without a course gives no overlap.
  return a && b && Existe(ABaseXi, *a, *b);
}

}  // namespace tessaron
