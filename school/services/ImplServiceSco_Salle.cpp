// The service of rooms (IServiceSalle). The setters and array forms are the
// frame's; by hand: the verdict on a number of occurrences (members, group,
// peak occupation of the room by its courses), the capacity kept along the
// group hierarchy, the site carried to the members, the rights precisions
// replaced as a set, and the deletion: the analysis first, then the groups,
// councils, courses (under the emptied week lock and the suspended make-room
// updates, both given back on every exit), the records that name the room
// and the teachers who prefer it. The array forms keep the elements done
// before a failure (no enclosing level), but for the precisions' one. Main
// thread only.
#include "school/services/ImplServiceSco_Salle.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/administration/DonneesBloquantesSuppression.h"
#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/courses/AuxServiceRessourceCoursDirect.h"
#include "school/frame/GardesLot.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/life/ServiceSco_RelationSessionRencontreProfSalle.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_RelationSalles.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/interfaces/timetable/ServiceSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ResultatBase.h"
#include "valeurs/Domaine.h"

namespace tessaron {

namespace service_salle {

using TArticles = std::vector<uint32_t>;

constexpr auto& Salles = TableSco<&TBaseXiSco::XiSalle>;

constexpr auto& Sites = TableSco<&TBaseXiSco::XiSite>;

// Throws one result class for a bad occurrence count, a capacity conflict and a room that cannot
// be deleted, so the caller cannot tell these refusals apart by their type.
[[noreturn]] void RefuserModification() {
  throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
}

// Copies an open-array parameter of the call into a vector, so the callers can go on using the
// values whatever they do next to the tables.
TArticles Elements(const TAppelDeclare& a, UStringView ANom) {
  const auto& t = Parametre<TypeTableauOuvert>(a, ANom);
  const auto* p = static_cast<const uint32_t*>(t.PtrValeurs);
  // TailleMoinsUn is the index of the last element, hence the + 1: a value of 2 means three
  // elements. A null pointer is tested first and gives an empty list.
  return p ? TArticles(p, p + (t.TailleMoinsUn + 1)) : TArticles{};
}

// The groups above ASalle, nearest first. A walk longer than the table
// (a cycle in a damaged relation table) raises.
TArticles GroupesAuDessus(TBaseXiSco* B, uint32_t ASalle) {
  TArticles r;
  const auto LBorne = static_cast<size_t>(B->XiSalle()->NbArticles());
  for (uint32_t g = B->XiRelationSalles()->ChercherGroupeDeSalle(ASalle); g != 0;
       g = B->XiRelationSalles()->ChercherGroupeDeSalle(g)) {
    // Three ways of seeing a loop. Coming back to ASalle and meeting a group already listed catch
    // it early: from 5 to 8, 9 and 8 again, the second 8 is found in r. The size bound holds in
    // any case, as no chain can have more groups than there are rooms.
    if (r.size() >= LBorne || g == ASalle || std::ranges::find(r, g) != r.end())
      throw EInvalidOperation(u"Groupes de salles en boucle");
    r.push_back(g);
  }
  return r;
}

// The members (mask 7): every ordinary and multiple member, and the
// ordinary members of the multiple ones.
TArticles Membres(TBaseXiSco* B, uint32_t ASalle) {
  return B->XiRelationSalles()->ListerSallesDuGroupe(
      ASalle, CRelationsSallesSimples | CRelationsSallesMultiples | CRelationsSousGroupes);
}

// --- Peak occupation.

// Per place a stack of week sets: level k holds the weeks with more than k
// courses there.
class TPileSemaines {
 public:
  explicit TPileSemaines(uint32_t APlaces) : FNiveaux(APlaces) {}
  uint32_t Places() const { return static_cast<uint32_t>(FNiveaux.size()); }

  // Adds one course to each place it covers, for the weeks given. Places past the end of the grid
  // are dropped, so a course that overruns the week is counted on its valid part alone.
  void Ajouter(uint32_t APlace, uint32_t ADuree, uint64_t ASemaines) {
    for (uint32_t p = APlace; p < APlace + ADuree && p < Places(); ++p) {
      std::vector<uint64_t>& n = FNiveaux[p];
      // The weeks climb like a carry: those already present at level k move on to level k + 1, the
      // others settle at k. With level 0 at 011, adding 110 leaves level 0 at 111 and sends 010 up
      // to level 1, so the middle week now counts two courses. A new level starts at zero, which
      // ends the climb.
      uint64_t LMontent = ASemaines;
      for (size_t k = 0; LMontent != 0; ++k) {
        if (k == n.size()) n.push_back(0);
        const uint64_t LDeja = n[k] & LMontent;
        n[k] |= LMontent;
        LMontent = LDeja;
      }
    }
  }
  // Undoes one Ajouter for the given weeks. The stack does not know which course put a week there,
  // so the caller must pass weeks it really added at this place; others would lower the count of
  // another course.
  void Retirer(uint32_t APlace, uint32_t ADuree, uint64_t ASemaines) {
    for (uint32_t p = APlace; p < APlace + ADuree && p < Places(); ++p) {
      std::vector<uint64_t>& n = FNiveaux[p];
      // A week leaves the highest level that holds it.
      for (size_t k = 0; k < n.size(); ++k) {
        // Levels are handled upwards because each step needs the level above as it was before the
        // removal. With levels 111 and 010, removing 010 leaves level 0 alone, since the week is
        // still held above, and empties level 1: two courses become one. Going downwards would
        // clear the week from both.
        const uint64_t LAuDessus = k + 1 < n.size() ? n[k + 1] : 0;
        n[k] &= ~(ASemaines & ~LAuDessus);
      }
    }
  }
  // The highest level whose weeks meet the year.
  uint32_t Maximum() const {
    // Weeks outside the year may sit in the levels, so they are masked here and do not raise the
    // peak. Each place is searched from its top level down to the best found so far, since lower
    // levels could not improve the result. Levels emptied by Retirer stay in the vector and are
    // passed over.
    const uint64_t LAnnee = TypeDomaine::Masque;
    uint32_t r = 0;
    for (const std::vector<uint64_t>& n : FNiveaux)
      for (size_t k = n.size(); k > r; --k)
        if (n[k - 1] & LAnnee) {
          r = static_cast<uint32_t>(k);
          break;
        }
    return r;
  }

 private:
  // First index the place, second the level. Each level is a subset of the one below it; Ajouter
  // and Retirer both rely on this and keep it.
  std::vector<std::vector<uint64_t>> FNiveaux;
};

// Counts cancellations of every cause. Both callers combine the answer with the weeks the room is
// used, by intersection or by difference, so a week outside those changes nothing.
TypeDomaine Annulations(TBaseXiSco* B, uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeDomaine r;
  B->RequetesSubstituts()->DomaineAnnulationsCours(ACours, ADomaine, r, KToutesCausesAnnulation);
  return r;
}

// Finds the largest number of courses held at the same place in the same week by the room and its
// members together. Normal courses are stacked first and their cancelled weeks taken off
// afterwards; the other statuses counted are stacked with their cancelled weeks already removed.
// The count goes by relation: a course tied to two of these rooms counts twice.
uint32_t OccupationMaximale(TBaseXiSco* B, uint32_t ASalle) {
  TArticles LSalles = Membres(B, ASalle);
  // The room itself is added to its members, so an ordinary room, which has none, is still
  // measured on its own courses.
  LSalles.insert(LSalles.begin(), ASalle);
  TXiCours* LCours = B->XiCours();
  TXiRelationCoursRessource* LRelations = B->XiRelationCoursRessource();
  TPileSemaines LPile(B->ParametresGrille()->GetPlacesParSemaine());
  const TypeDomaine LAnnee = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  struct TPose {
    uint32_t Cours, Place, Duree;
    TypeDomaine Semaines;
  };
  std::vector<TPose> LNormaux;
  std::vector<uint32_t> LAutres;
  for (uint32_t s : LSalles)
    for (uint32_t n : LRelations->ListerRelationsParRessource(s, TypeGenreRessource::Salle)) {
      const TypeRelationCoursRessource& rel = LRelations->Article(n);
      const TypeCours* c = LCours->TrouverArticle(rel.NumeroCours);
      // A relation whose course cannot be found is passed over, and so is a parent course.
      if (!c || c->Parente == TypeParenteCours::CoursPere) continue;
      if (c->StatutCours == TypeStatutCours::EnseignementNormal) {
        const uint32_t p = LCours->PlaceReelle(*c);
        // Nothing is stacked for a relation outside the year or a place outside the grid, and no
        // TPose is kept either, which spares the later search for cancellations.
        if (rel.DomaineRelation.EstDisjoint(LAnnee) || p >= LPile.Places()) continue;
        // The room is busy only in the weeks shared by its relation and the course: a course of
        // weeks 1 to 20 with a relation of weeks 11 to 30 occupies it in weeks 11 to 20.
        const TypeDomaine w = rel.DomaineRelation * c->DomaineCours;
        LPile.Ajouter(p, c->Duree, w.Valeur());
        // Place, length and weeks are kept exactly as stacked, so that the second pass can take
        // off the same share.
        LNormaux.push_back({rel.NumeroCours, p, c->Duree, w});
      } else if (c->StatutCours == TypeStatutCours::EnseignementRemplacement ||
                 c->StatutCours == TypeStatutCours::EnseignementPermanence ||
                 c->StatutCours == TypeStatutCours::EnseignementHistorique) {
        LAutres.push_back(n);
      }
    }
  // The normal courses' lost weeks off again: a course cancelled in every
  // week occupies nothing.
  for (const TPose& p : LNormaux) {
    // The cancelled weeks are cut down to those this course added. Without the intersection, a
    // cancellation in a week when the course did not use the room would take off another course's
    // share at the same place.
    const TypeDomaine w = Annulations(B, p.Cours, LCours->Article(p.Cours).DomaineCours);
    LPile.Retirer(p.Place, p.Duree, (w * p.Semaines).Valeur());
  }
  // Substitutes, permanences and history in their own weeks.
  for (uint32_t n : LAutres) {
    const TypeRelationCoursRessource& rel = LRelations->Article(n);
    const TypeCours& c = LCours->Article(rel.NumeroCours);
    // Here the cancelled weeks are subtracted before stacking, so no Retirer is needed. The place
    // is the stored one, while the normal courses above go through PlaceReelle.
    const TypeDomaine w =
        rel.DomaineRelation * c.DomaineCours - Annulations(B, rel.NumeroCours, c.DomaineCours);
    LPile.Ajouter(c.Place, c.Duree, w.Valeur());
  }
  return LPile.Maximum();
}

// --- Number of occurrences.

// The verdict on ASalle taking ANombre occurrences: above 4 refused; 1 the
// room becomes multiple, 4 ordinary.
int32_t VerdictNombreDOccurences(TBaseXiSco* B, uint32_t ASalle, int32_t A) {
  // The tests run from the cheapest to the dearest and their order sets the code: each one relies
  // on the earlier ones having failed. Among the accepted codes, 0 is an unchanged count, 2 a rise
  // and 3 a fall that leaves the room multiple.
  TXiRelationSalles* LRelations = B->XiRelationSalles();
  const int32_t N = B->XiSalle()->GetNombreDOccurences(ASalle);
  if (A == 0) return 11;
  if (A > 100) return 10;
  if (A == N) return 0;
  // S sums the direct members only. The rooms inside a multiple member are left out, since that
  // member's own count already stands for them.
  const int32_t S = LRelations->NombreOccurrencesDuGroupe(
      ASalle, CRelationsSallesSimples | CRelationsSallesMultiples);
  // A group cannot offer fewer occurrences than its direct members need: with members of 3 and 2,
  // S is 5 and asking for 4 gives 8. A negative count also ends here, as it is below the zero of
  // an empty group.
  if (A < S) return 8;
  // Since A is at least S at this point, this catches a group whose members add up to exactly one:
  // it still has a member, so it cannot become ordinary.
  if (A == 1 && S > 0) return 9;
  const uint32_t G = LRelations->ChercherGroupeDeSalle(ASalle);
  // An ordinary room that belongs to a group may not become multiple; outside a group it may, with
  // no look at its courses because its count can only rise.
  if (N == 1) return G != 0 ? 5 : 1;
  if (A < N) {
    // The peak is worked out only for a fall, where courses already placed could exceed the new
    // count. From 4 to 2 with a peak of 3 the answer is 7; with a peak of 2 it is 3.
    if (A < static_cast<int32_t>(OccupationMaximale(B, ASalle))) return A == 1 ? 12 : 7;
    return A == 1 ? 4 : 3;
  }
  if (G == 0) return 2;
  const int32_t LGroupe =
      LRelations->NombreOccurrencesDuGroupe(G, CRelationsSallesSimples | CRelationsSallesMultiples);
  // The group's total is recomputed with A in place of N. For a group of 6 whose members add up to
  // 5, a room going from 2 to 4 gives 4 + 5 - 2 = 7 and is refused, while going to 3 gives 6 and
  // passes. Groups further up need no test, as this group's own count does not move.
  if (A + LGroupe - N > B->XiSalle()->GetNombreDOccurences(G)) return 13;
  return 2;
}

// Serves both the single and the array form, and writes the record itself in place of the frame's
// default step. The verdict comes before any write, so a refusal leaves the room as it was.
void ModifierNombreDOccurences(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const int32_t A = Parametre<int32_t>(a, u"ANombreDOccurences");
  TypeSalle r;
  B->XiSalle()->LireExistant(a.Numero, r);
  const int32_t v = VerdictNombreDOccurences(B, a.Numero, A);
  if (v > 4) RefuserModification();
  r.NombreDOccurences = A;
  B->XiSalle()->Modifier(a.Numero, r);
  // Once the room is ordinary, priorities that name it as a group of rooms have lost their
  // meaning, so they are deleted after the count is stored.
  if (v == 4) {
    const TArticles p = ArticlesDontChampVaut(B->XiPrioriteRessourceGroupeDeSalles(),
                                              u"NumeroGroupeDeSalles", a.Numero);
    if (!p.empty())
      ServiceRequis<IServicePrioriteRessourceGroupeDeSalles>(B)->SupprimerTableau(
          p, OOT_AnnulerSiErreur);
  } else if (v == 1) {
    // The opposite case: the room has just become multiple. The call comes after Modifier so that
    // the priorities' service finds the new count in the table.
    ServiceRequis<IServicePrioriteRessourceGroupeDeSalles>(B)->MiseAJourDeGroupeDeSalles(a.Numero);
  }
}

// --- Capacity and site.

// No group above with a greater capacity, no member with a smaller one.
void ControlerCapacite(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // Runs before the write, so the capacity wanted is read from the call's record and not from the
  // table.
  const uint32_t LCapacite = static_cast<const TypeSalle*>(a.Enregistrement)->Capacite;
  // Zero stands for an unknown capacity and conflicts with nothing; groups and members at zero are
  // skipped in the same way.
  if (LCapacite == 0) return;
  // The whole chain is checked, not just the nearest group, because a group of unknown capacity
  // may lie between two known ones. A room set to 25 under a group of unknown capacity, itself
  // under one of 30, is refused by the latter. Equal capacities pass in both directions.
  for (uint32_t g : GroupesAuDessus(B, a.Numero)) {
    const uint32_t c = B->XiSalle()->GetCapacite(g);
    if (c != 0 && c > LCapacite) RefuserModification();
  }
  for (uint32_t m : Membres(B, a.Numero)) {
    const uint32_t c = B->XiSalle()->GetCapacite(m);
    if (c != 0 && c < LCapacite) RefuserModification();
  }
}

// Runs after the room's own site is written. The members go through the service's array form,
// which has this same step, so a multiple member passes the site on in turn; an ordinary room
// returns at once, which ends the descent.
void PorterSiteAuxMembres(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  if (!B->XiSalle()->EstSalleMultiple(a.Numero)) return;
  const TArticles m = Membres(B, a.Numero);
  if (!m.empty())
    ServiceRequis<IServiceSalle>(B)->ModifierSiteTableau(m, Parametre<uint32_t>(a, u"ANumeroSite"),
                                                         OOT_AnnulerSiErreur);
}

// --- Rights precisions.

void ChangerPrecisionsDroits(TAppelDeclare& a) {
  // Replaces the targets that hold one kind of right on a room. E is the set in force, C the
  // targets chosen and N the set to reach; only the differences between E and N are written. With
  // E = {3, 5}, C = {5, 7} and 3 and 9 marked unchanged, N is {3, 5, 7}: 7 is created and nothing
  // is deleted.
  TBaseXiSco* B = a.Base;
  TXiPrecisionDroit* t = B->XiPrecisionDroit();
  const auto LGenre = Parametre<TypeGenrePrecisionDroit>(a, u"AGenre");
  const auto LPour = Parametre<TypeGenrePrecisionDroitPour>(a, u"AGenrePour");
  std::set<uint32_t> E;
  for (uint32_t n : t->ListerParSurEtGenre(LGenre, GPDS_Salle, a.Numero)) {
    const TypePrecisionDroit& p = t->Article(n);
    // Precisions of the same kind held by another sort of target are left out of E, so they are
    // not deleted further down.
    if (p.Pour.Genre == LPour) E.insert(p.Pour.NumeroPour);
  }
  const TArticles LChoisis = Elements(a, u"ATableauPourChoisis");
  const std::set<uint32_t> C(LChoisis.begin(), LChoisis.end());
  // Marks the element as ignored until a real difference is found; both early returns leave it so.
  a.Ignorer = true;
  if (C == E) return;
  std::set<uint32_t> N = C;
  // An unchanged target is kept only where the room already has it; it does not create one, which
  // is why 9 is dropped in the example above. In the array form, each room thus keeps its own mix.
  for (uint32_t i : Elements(a, u"ATableauPourInchanges"))
    if (E.contains(i)) N.insert(i);
  if (N == E) return;
  a.Ignorer = false;
  IPtr<IServicePrecisionDroit> s = ServiceRequis<IServicePrecisionDroit>(B);
  for (uint32_t x : E)
    if (!N.contains(x)) s->Supprimer(t->Chercher(GPDS_Salle, a.Numero, LPour, x, LGenre));
  // A target newly given on a group first loses the same right held directly on the members, so it
  // is not recorded at both levels. Targets already in E are skipped, so their members' rights
  // stay untouched.
  const TArticles LMembres = Membres(B, a.Numero);
  for (uint32_t y : N) {
    if (E.contains(y)) continue;
    TArticles LDesMembres;
    for (uint32_t m : LMembres)
      if (const uint32_t p = t->Chercher(GPDS_Salle, m, LPour, y, LGenre); p != 0)
        LDesMembres.push_back(p);
    if (!LDesMembres.empty()) s->SupprimerTableau(LDesMembres, OOT_ContinuerSiErreur);
    uint32_t LCree = 0;
    s->Creer(LGenre, TypePrecisionDroitPour{.Genre = LPour, .NumeroPour = y},
             TypePrecisionDroitSur{.Genre = GPDS_Salle, .NumeroSur = a.Numero}, LCree);
  }
}

// --- Deletion.

struct TPlanSuppressionSalle {
  // What the deletion needs to know, in one shape for both analyses, so that the steps after it do
  // not depend on which one ran. Supprimable starts false: a room the analysis does not name is
  // refused.
  bool Supprimable = false;
  TArticles CoursSupprimes, CoursSubstituts, CoursHistoriques, Conseils;
};

namespace {
// The table used by default: each entry only forwards its arguments to the matching analysis.
const TAnalysesSuppressionSalle KAnalysesReelles{
    .Nouvelle =
        [](TBaseXiSco& ABase, std::span<const uint32_t> ASalles,
           suppression_ressources::TypesDonneesBloquantesSR AIgnorees,
           suppression_ressources::TypesDonneesBloquantesSR AProtegees, TypeEnsembleStatut AStatuts,
           bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
           suppression_ressources::TypeListesDonneesBloquantesSR& AListes,
           TCardinalDynArray& AInterdites) {
          suppression_ressources::AnalyserSuppressionSalles(ABase, ASalles, AIgnorees, AProtegees,
                                                            AStatuts, AAnalyseComplete,
                                                            ASupprimables, AListes, AInterdites);
        },
    .Classique =
        [](TBaseXiSco& ABase, std::span<const uint32_t> ASalles,
           TypeResultatAnalyseSuppression& AResultat, const TypeReglagesAnalyseSuppression& r) {
          AnalyserSuppressionSalles(ABase, ASalles, AResultat, r);
        },
};
// The table in use, through which PlanifierSuppressionSalle makes its calls. It is shared by every
// base of the process and changed without a lock.
const TAnalysesSuppressionSalle* GAnalyses = &KAnalysesReelles;
}  // namespace

// The analysis the server's option chooses; of its answer only whether the
// room may go and its four lists are read.
TPlanSuppressionSalle PlanifierSuppressionSalle(TBaseXiSco* B, uint32_t ASalle,
                                                TypesForcageDonneesBloquantesSR AForcees,
                                                TypeEnsembleStatut AStatuts) {
  TPlanSuppressionSalle r;
  const uint32_t LListe[] = {ASalle};
  if (OptionsNebrix().NouvelleSuppressionRessource) {
    using namespace suppression_ressources;
    // The courses and councils that stay without the room block nothing.
    constexpr TypesDonneesBloquantesSR LIgnorees = 87040;
    // Ties the literal to the enumeration: if one of the four values moves, the build stops
    // instead of the mask quietly naming other data.
    static_assert(LIgnorees ==
                  (BitSR(DBSR_CoursNormalModifie) | BitSR(DBSR_CoursRemplacementModifie) |
                   BitSR(DBSR_CoursHistoriqueModifie) | BitSR(DBSR_ConseilModifie)));
    TCardinalDynArray LSupprimables, LInterdites;
    TypeListesDonneesBloquantesSR l;
    GAnalyses->Nouvelle(*B, LListe, LIgnorees, DonneesProtegeesSR(AForcees), AStatuts, false,
                        LSupprimables, l, LInterdites);
    // A room is deletable when the analysis lists it as such; the list of forbidden rooms is
    // filled but not consulted.
    r.Supprimable = std::ranges::find(LSupprimables, ASalle) != LSupprimables.end();
    r.CoursSupprimes.assign(l[DBSR_CoursNormalSupprime].begin(), l[DBSR_CoursNormalSupprime].end());
    r.CoursSubstituts.assign(l[DBSR_CoursRemplacementSupprime].begin(),
                             l[DBSR_CoursRemplacementSupprime].end());
    r.CoursHistoriques.assign(l[DBSR_CoursHistoriqueSupprime].begin(),
                              l[DBSR_CoursHistoriqueSupprime].end());
    r.Conseils.assign(l[DBSR_ConseilSupprime].begin(), l[DBSR_ConseilSupprime].end());
    return r;
  }
  TypeResultatAnalyseSuppression an;
  // This analysis takes the forced data as the caller gave them, while the other one receives them
  // through DonneesProtegeesSR.
  GAnalyses->Classique(
      *B, LListe, an,
      {.DonneesBloquantesAForcer = AForcees, .ForcerSuppressionCoursDeStatut = AStatuts});
  const auto Vecteur = [](const TypeEnsembleCardinal& e) {
    const auto& v = e.GetItems();
    return TArticles(v.begin(), v.end());
  };
  r.Supprimable = an.RessourcesSupprimables.Contains(ASalle);
  r.CoursSupprimes = Vecteur(an.CoursNormauxSupprimes);
  r.CoursSubstituts = Vecteur(an.CoursRemplacementSupprimes);
  r.CoursHistoriques = Vecteur(an.CoursHistoriquesSupprimes);
  r.Conseils = Vecteur(an.ConseilsSupprimes);
  return r;
}

// Takes the room out of the hierarchy in both directions, links to its members first, then its own
// link to a group. If S lies in G and holds 11 and 12, these two are attached to G before S leaves
// it.
void DetacherDesGroupes(TBaseXiSco* B, uint32_t S) {
  TXiRelationSalles* t = B->XiRelationSalles();
  // Read before any change, as the steps below alter the very relations that decide it.
  const int32_t LGenre = t->GenreSalle(S);
  const TArticles LDuGroupe =
      t->ListerRelationsDuGroupeDeSalles(S, CRelationsSallesSimples | CRelationsSallesMultiples);
  const TArticles LDeLaSalle = t->ListerRelationsDeSalle(S);
  if (LDuGroupe.empty() && LDeLaSalle.empty()) return;
  IPtr<IServiceRelationSalles> s = ServiceRequis<IServiceRelationSalles>(B);
  if (!LDuGroupe.empty()) {
    if (LGenre == (CGenreSalleMultiple | CGenreSalleDansGroupe)) {
      // G must be looked up while S is still linked to it. The highest priority in G is passed
      // along for placing the members that arrive.
      const uint32_t G = t->ChercherGroupeDeSalle(S);
      s->RaccrochementGroupeTableau(LDuGroupe, G, t->PrioriteMaxDuGroupe(G), OOT_AnnulerSiErreur);
    } else if (LGenre == CGenreSalleMultiple) {
      // With no group above, the members have nowhere to move up to: their links are deleted and
      // they stand alone.
      s->SupprimerTableau(LDuGroupe, OOT_AnnulerSiErreur);
    }
  }
  if ((LGenre & CGenreSalleDansGroupe) != 0) {
    // Listed again instead of reusing LDeLaSalle, since the step above may have changed the
    // relations.
    const TArticles r = t->ListerRelationsDeSalle(S);
    if (!r.empty()) s->SupprimerTableau(r, OOT_AnnulerSiErreur);
  }
}

// The courses, under the emptied week lock and the suspended make-room
// updates; both given back on every exit, the make-room first, before the
// operation's level is rolled back.
void DetacherDesCours(TBaseXiSco* B, uint32_t S, const TPlanSuppressionSalle& p) {
  // The declaration order sets the release order: objects are destroyed in reverse, so LFairePlace
  // goes first. Swapping these two lines would reverse it.
  const TGardeSemainesVerrouillees LSemaines(B);
  const TGardeFairePlace LFairePlace(B);
  // Empty lists are not enough to stop here: a course that stays but loses the room appears in
  // none of them, and only its relation shows it.
  if (p.CoursSupprimes.empty() && p.CoursHistoriques.empty() && p.CoursSubstituts.empty() &&
      B->XiRelationCoursRessource()
          ->ListerRelationsParRessource(S, TypeGenreRessource::Salle)
          .empty())
    return;
  // The historical courses come before the substitutes here, unlike in TPlanSuppressionSalle. The
  // three lists have the same type, so the compiler would not notice a swap.
  DetacherRessourceDesCours(B, TypeGenreRessource::Salle, S, cForcerNon,
                            TypeOptionsModifRessource{cAussiDomaineCloture}, p.CoursSupprimes,
                            p.CoursHistoriques, p.CoursSubstituts);
}

template <class I>
IPtr<I> Requis(TBaseXiSco* B) {
  return ServiceRequis<I>(B);
}

// Runs before the frame deletes the room itself, for the single and the array form alike. It
// plans, refuses if needed, then clears whatever names the room, each table through its own
// service.
void AvantSupprimer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t S = a.Numero;
  // The plan must come first: it is drawn from the links that the following steps remove.
  const TPlanSuppressionSalle LPlan = PlanifierSuppressionSalle(
      B, S, Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer"),
      Parametre<TypeEnsembleStatut>(a, u"AForcerSuppressionCoursDeStatut"));
  if (!LPlan.Supprimable) RefuserModification();
  constexpr auto O = OOT_AnnulerSiErreur;
  DetacherDesGroupes(B, S);
  if (!LPlan.Conseils.empty())
    Requis<IServiceConseilDeClasse>(B)->SupprimerTableau(LPlan.Conseils, O);
  DetacherDesCours(B, S, LPlan);
  DetacherCahiersDeTextesDeRessource(B, TypeGenreRessource::Salle, S);

  if (const TArticles v = LignesDont(B->XiRelationFamille(),
                                     [S](const TypeRelationFamille& r) {
                                       // The number alone would not do, since an element of
                                       // another kind can have the same one; the kind is tested
                                       // with it.
                                       return r.GenreFamilleElement == FAM_Salle &&
                                              r.NumeroElement == S;
                                     });
      !v.empty())
    Requis<IServiceRelationFamille>(B)->SupprimerTableau(v, O);
  if (const TArticles v = B->XiRelationSessionRencontreProfSalle()->ListerParSalle(S); !v.empty())
    Requis<IServiceRelationSessionRencontreProfSalle>(B)->SupprimerTableau(v, O);
  if (const TArticles v =
          B->XiDisponibilite()->ListerDisponibilitesDArticle(S, TypeGenreArticleDispo::GA_Salle);
      !v.empty())
    Requis<IServiceDisponibilite>(B)->SupprimerTableau(v, O);
  if (const TArticles v =
          B->XiViolation()->ListerViolationsDeRessource(S, TypeGenreRessource::Salle);
      !v.empty()) {
    // Violations go one by one. The loop runs over a list taken beforehand, so deleting rows does
    // not disturb it.
    IPtr<IServiceViolation> s = Requis<IServiceViolation>(B);
    for (uint32_t n : v) s->Supprimer(n);
  }
  // Generic because the two tables below have different record types that share these two field
  // names.
  const auto DeLaSalleEx = [S](const auto& r) {
    return r.GenreRessourceEx == SalleEx && r.NumeroRessource == S;
  };
  if (const TArticles v = LignesDont(B->XiModificationRessource(), DeLaSalleEx); !v.empty())
    Requis<IServiceModificationRessource>(B)->SupprimerTableau(v, O);
  if (const TArticles v = LignesDont(B->XiPublication(), DeLaSalleEx); !v.empty())
    Requis<IServicePublication>(B)->SupprimerTableau(v, O);
  if (const TArticles v =
          ArticlesDontChampVaut(B->XiPrioriteRessourceGroupeDeSalles(), u"NumeroGroupeDeSalles", S);
      !v.empty())
    Requis<IServicePrioriteRessourceGroupeDeSalles>(B)->SupprimerTableau(v, O);
  if (const TArticles v = LignesDont(B->XiRelationPersonnelRessource(),
                                     [S](const TypeRelationPersonnelRessource& r) {
                                       return r.GenreRessource == TypeGenreRessource::Salle &&
                                              r.NumeroRessource == S;
                                     });
      !v.empty())
    Requis<IServiceRelationPersonnelRessource>(B)->SupprimerTableau(v, O);
  if (const TArticles v = B->XiPrecisionDroit()->ListerParSur(S, GPDS_Salle); !v.empty())
    Requis<IServicePrecisionDroit>(B)->SupprimerTableau(v, O);
  // Teachers are kept: their preferred room is set to 0 instead of their record being deleted.
  if (const TArticles v = ArticlesDontChampVaut(B->XiProfesseur(), u"NumeroSallePreferentielle", S);
      !v.empty())
    Requis<IServiceProfesseur>(B)->ModifierSallePreferentielleTableau(v, 0, O);
}

std::shared_ptr<void> GardeSuppressionSalles(TBaseXiSco* ABase) {
  // The shared pointer to void hides the guard's type from the frame yet still runs its destructor
  // when the last copy goes. The guard that DetacherDesCours takes for each room nests inside this
  // one.
  return std::make_shared<TGardeFairePlace>(ABase);
}

// Holds what the operations' declaration cannot express, here the deletion of every room. The base
// pointer is not owned and must outlive the object.
class TMethodesSalle : public TObjetInterfacable, public TNonApplicable_IServiceSalle {
 public:
  TS_CLASSE(TMethodesSalle, TObjetInterfacable)
  TS_INTERFACES(IServiceSalle)
  explicit TMethodesSalle(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // SupprimerTableau over every room but the empty one, in increasing number.
  IPtr<IResultat> SupprimerToutes(const TypesForcageDonneesBloquantesSR& AForcees,
                                  const TypeEnsembleStatut& AStatuts,
                                  const TypeOptionOperationTableau& AOption) override {
    // Goes back through the service, so each room gets the same plan, refusals and guard as in an
    // ordinary array deletion. Sorting fixes which rooms are already gone if one fails midway.
    TArticles LToutes = B->XiSalle()->ListerSallesReelles();
    std::ranges::sort(LToutes);
    return ServiceRequis<IServiceSalle>(B)->SupprimerTableau(LToutes, AForcees, AStatuts, AOption);
  }

 private:
  TBaseXiSco* B;
};

const TAnalysesSuppressionSalle& AnalysesSuppressionSalle() {
  return *GAnalyses;
}

// Puts another pair of analyses in place for the object's lifetime. FPrecedentes takes the current
// table before the body replaces it. The global then points inside this object, which must
// therefore stay at its address until destroyed.
TSubstitutionAnalysesSuppressionSalle::TSubstitutionAnalysesSuppressionSalle(
    TAnalysesSuppressionSalle AAnalyses)
    : FAnalyses(std::move(AAnalyses)), FPrecedentes(GAnalyses) {
  GAnalyses = &FAnalyses;
}

TSubstitutionAnalysesSuppressionSalle::~TSubstitutionAnalysesSuppressionSalle() {
  // Restores what was in force at construction, so nested substitutions must end in the reverse
  // order of their creation.
  GAnalyses = FPrecedentes;
}

}  // namespace service_salle

const TDeclarationService& DeclarationServiceSalle() {
  using enum TypeOperationDeclaree;
  using namespace service_salle;
  // Built once, at the first call, by a lambda because some operations are added by loop; later
  // calls return the same object.
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServiceSalle",
        .Interface = IServiceSalle::IID,
        .Table = &Salles,
        .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                       {.Methode = u"Creer", .Genre = Creation},
                       {.Methode = u"ModifierNom", .Genre = Modification},
                       {.Methode = u"ModifierNombreDOccurences",
                        .Genre = Modification,
                        .Remplacer = &ModifierNombreDOccurences},
                       {.Methode = u"ModifierNombreDOccurencesTableau",
                        .Genre = Modification,
                        .Tableau = true,
                        .GarderPrecedents = true,
                        .Remplacer = &ModifierNombreDOccurences},
                       {.Methode = u"ModifierSite",
                        .Genre = Modification,
                        .Champ = u"NumeroSite",
                        .Apres = &PorterSiteAuxMembres},
                       {.Methode = u"ModifierSiteTableau",
                        .Genre = Modification,
                        .Champ = u"NumeroSite",
                        .Tableau = true,
                        .GarderPrecedents = true,
                        .Apres = &PorterSiteAuxMembres},
                       {.Methode = u"ModifierEmailResponsable", .Genre = Modification},
                       {.Methode = u"ChangerPrecisionsDroits",
                        .Genre = Modification,
                        .ControlerParDefaut = false,
                        .Remplacer = &ChangerPrecisionsDroits},
                       {.Methode = u"ChangerPrecisionsDroitsTableau",
                        .Genre = Modification,
                        .Tableau = true,
                        .ControlerParDefaut = false,
                        .Remplacer = &ChangerPrecisionsDroits},
                       {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSupprimer},
                       {.Methode = u"SupprimerTableau",
                        .Genre = Suppression,
                        .Tableau = true,
                        .GarderPrecedents = true,
                        .GardeTableau = &GardeSuppressionSalles,
                        .Avant = &AvantSupprimer}},
        .Liens = {{u"ModifierSite", u"ANumeroSite", &Sites, TypeControleLien::ZeroOuExistant},
                  {u"ModifierSiteTableau", u"ANumeroSite", &Sites,
                   TypeControleLien::ZeroOuExistant}},
        .LiensGenre = {},
        .AutorisationsSpeciales = {},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return Nouveau<TMethodesSalle>(b);
        },
    };
    // Plain setters: the field, its check, its array form.
    struct TSetter {
      const char16_t* Methode;
      const char16_t* Tableau;
      // Left empty when the field has no check, as for ModifierInfos.
      THookDeclare Avant;
    };
    // Each setter yields two operations with the same check, so the single and array forms cannot
    // drift apart: two setters give four operations.
    for (const TSetter& s :
         {TSetter{u"ModifierCapacite", u"ModifierCapaciteTableau", &ControlerCapacite},
          TSetter{u"ModifierInfos", u"ModifierInfosTableau", {}}}) {
      r.Operations.push_back({.Methode = s.Methode, .Genre = Modification, .Avant = s.Avant});
      r.Operations.push_back({.Methode = s.Tableau,
                              .Genre = Modification,
                              .Tableau = true,
                              .GarderPrecedents = true,
                              .Avant = s.Avant});
    }
    // Ties the elements of both target arrays to AGenrePour, the parameter that tells what kind of
    // target their numbers designate, for the single and the array form.
    const TLienGenreDeclare LPour[] = {
        {u"ChangerPrecisionsDroits", u"ATableauPourChoisis.Elements", u"AGenrePour",
         &InfoType<TypeGenrePrecisionDroitPour>},
        {u"ChangerPrecisionsDroits", u"ATableauPourInchanges.Elements", u"AGenrePour",
         &InfoType<TypeGenrePrecisionDroitPour>},
        {u"ChangerPrecisionsDroitsTableau", u"ATableauPourChoisis.Elements", u"AGenrePour",
         &InfoType<TypeGenrePrecisionDroitPour>},
        {u"ChangerPrecisionsDroitsTableau", u"ATableauPourInchanges.Elements", u"AGenrePour",
         &InfoType<TypeGenrePrecisionDroitPour>}};
    r.LiensGenre.assign(std::begin(LPour), std::end(LPour));
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSalle);

}  // namespace tessaron
