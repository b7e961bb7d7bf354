// The blocking data of resource deletions (DonneesBloquantesSuppression.h).
#include "school/administration/DonneesBloquantesSuppression.h"

#include <array>
#include <map>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/base/DonneesBloquantes.h"
#include "school/base/EntetesBaseSco.h"
#include "school/notation/RequetesNotationSuppression.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron::suppression_ressources {

namespace {

using G = TypeGenreRessource;
// Also stands in for an end date of 0 in DbsrEleveDansParties, so that a missing end means an open
// one.
constexpr TDateTime KDbsrFinOuverte = 2958465.0;  // 31 December 9999

TypeEnsembleCardinal DbsrEnsemble(std::span<const uint32_t> AValeurs) {
  TypeEnsembleCardinal r;
  r.Add(AValeurs);
  return r;
}

// Spans the whole range of weeks, so the course searches below find a resource's courses wherever
// they fall in the year.
TypeDomaine DbsrAnnee() {
  TypeDomaine d;
  d.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return d;
}

bool DbsrPartitionSysteme(TypeGenreGenerationAutomatiquePartie AGeneration) {
  return AGeneration == GAPDedoublement || AGeneration == GAPUnTiersDeuxTiers ||
         AGeneration == GAPFillesGarcons || AGeneration == GAPDedoublementManuel;
}

// On whose behalf class parts are analysed: blocking a part blocks the
// parts of its class or of its partition.
enum class TDbsrPourCompte { Aucun, Partition, Classe };

// One analysis of resources of one kind.
class TAnalyseDbsr {
 public:
  // Each requested resource starts out deletable and is only ever taken away from Supprimables
  // afterwards. A kind that is both ignored and protected counts as ignored: its bit is cleared
  // from Protegees, so it can neither be listed nor block.
  TAnalyseDbsr(TBaseXiSco& ABase, std::span<const uint32_t> ARessources,
               TypesDonneesBloquantesSR AIgnorees, TypesDonneesBloquantesSR AProtegees,
               TypeEnsembleStatut AForcer, bool AComplete)
      : B(ABase),
        Demandees(DbsrEnsemble(ARessources)),
        Supprimables(Demandees),
        Ignorees(AIgnorees),
        Protegees(AProtegees & ~AIgnorees),
        Forcer(AForcer),
        Complete(AComplete) {}

  // Kinds are bit positions in the mask: with Ignorees = 5 (binary 101), kinds 0 and 2 are ignored
  // and kind 1 is not.
  bool Ignore(int k) const { return (Ignorees >> k) & 1; }
  bool Protege(int k) const { return (Protegees >> k) & 1; }

  // Blocks the resources of Cibles.
  void Bloquer() { Supprimables.Remove(Cibles); }

  // An item of kind k found for Cibles; true when the examination ends.
  bool Trouve(int k, uint32_t AElement) {
    // Listing does not depend on protection: an unprotected find is reported but blocks nothing,
    // and the search goes on. A protected find blocks Cibles, then ends the search in quick mode,
    // where one reason is enough, or returns false in complete mode so that the remaining data is
    // listed too. Cibles must therefore be set before any search method is called.
    Listes[k].Add(AElement);
    if (!Protege(k)) return false;
    Bloquer();
    return !Complete;
  }

  // The table forbids deleting the resource: listed and blocked.
  bool Interdite(TCustomXi* ATable, uint32_t ARessource) {
    // A number absent from the table is not treated as forbidden. The result says only that the
    // table refuses, whatever the mode, so callers add their own test of Complete to decide
    // whether to go on. Only ARessource is recorded as forbidden, while Bloquer removes the whole
    // of Cibles, which may hold several class parts.
    if (!ATable->ArticleExiste(ARessource) || ATable->PeutSupprimer(ARessource)) return false;
    Interdites.Add(ARessource);
    Bloquer();
    return true;
  }

  bool Evaluations(const std::vector<uint32_t>& AEvaluations) {
    // The test comes before the loop so that an ignored kind costs no read of results. An
    // assessment without results is passed over: it is neither listed nor blocking.
    if (Ignore(DBSR_Evaluations)) return false;
    for (uint32_t e : AEvaluations)
      if (notation::EvaluationAvecResultats(B, e) && Trouve(DBSR_Evaluations, e)) return true;
    return false;
  }
  bool Devoirs(uint32_t AService) {
    // As with evaluations, an assignment without marks does not count; only those for which
    // DevoirANotes holds are listed.
    if (Ignore(DBSR_Notes)) return false;
    for (uint32_t d : B.XiDevoir()->DevoirsDuService(AService))
      if (notation::DevoirANotes(B, d) && Trouve(DBSR_Notes, d)) return true;
    return false;
  }
  // Rank 0 into kind 2; ranks 1, 2, 3 and 9 (every other rank with
  // AToutRang) into kind 3.
  bool Appreciations(const std::vector<uint32_t>& AAppreciations, bool AToutRang) {
    // Leaves early only if both kinds are ignored; with just one of them ignored, the loop still
    // has to read each rank to sort the items.
    if (Ignore(DBSR_Appreciations) && Ignore(DBSR_AppreciationsAutresRangs)) return false;
    for (uint32_t a : AAppreciations) {
      const TypeAppreciation* x = B.XiAppreciation()->TrouverArticle(a);
      if (!x) continue;
      // With AToutRang false, rank 0 gives DBSR_Appreciations, rank 2 or 9 gives
      // DBSR_AppreciationsAutresRangs, and rank 5 gives -1 and is skipped. With AToutRang true,
      // rank 5 joins the other ranks.
      const int k = x->Rang == 0                                  ? DBSR_Appreciations
                    : (AToutRang || x->Rang <= 3 || x->Rang == 9) ? DBSR_AppreciationsAutresRangs
                                                                  : -1;
      // The test for -1 has to come first, because Ignore would otherwise shift by a negative
      // count.
      if (k < 0 || Ignore(k)) continue;
      if (Trouve(k, a)) return true;
    }
    return false;
  }
  // The existence of an annual appraisal is enough here; its content is not looked at, unlike
  // assignments and evaluations.
  bool Annuelles(uint32_t AService) {
    if (Ignore(DBSR_AppreciationsAnnuelles)) return false;
    for (uint32_t a : B.XiAppreciationAnnuelle()->AppreciationsAnnuellesDeService(AService))
      if (Trouve(DBSR_AppreciationsAnnuelles, a)) return true;
    return false;
  }
  // For kinds where mere presence counts, such as pupils or exercises. An empty list returns false
  // and leaves the resource deletable.
  bool Liste(int k, const std::vector<uint32_t>& AElements) {
    if (Ignore(k)) return false;
    for (uint32_t x : AElements)
      if (Trouve(k, x)) return true;
    return false;
  }

  void BloquerRessourceDeCours(G AGenre, uint32_t ARessource);
  void AnalyserCours(G AGenre, const std::vector<uint32_t>& ARessources,
                     TypesDonneesBloquantesSR AIgnoreesEnPlus);
  void AnalyserCoursMatieres(const std::vector<uint32_t>& AMatieres);

  // The resources of the input that their table allows deleting.
  std::vector<uint32_t> Autorisees() const { return (Demandees - Interdites).GetItems(); }
  // Complete mode keeps resources already blocked by other data, so their courses get listed as
  // well; quick mode drops them. With 1, 2 and 3 requested, 3 forbidden and 2 blocked by marks,
  // complete mode gives 1 and 2, quick mode gives 1.
  std::vector<uint32_t> Candidates() const {
    return Complete ? Autorisees() : Supprimables.GetItems();
  }

  // Replaces the callers' results with the final state, so it has to come after the last pass. In
  // quick mode the lists hold only what was met before the searches stopped. CoEnseignementPerdu
  // is not delivered here; the analysis of teachers copies it out itself.
  void Rendre(TCardinalDynArray& ASupprimables, TypeListesDonneesBloquantesSR& AListes,
              TCardinalDynArray& AInterdites) const {
    ASupprimables = Supprimables.GetItems();
    AInterdites = Interdites.GetItems();
    for (int k = 0; k < KNombreDonneesBloquantesSR; ++k) AListes[k] = Listes[k].GetItems();
  }

  TBaseXiSco& B;
  TypeEnsembleCardinal Demandees;
  // Initialised from Demandees, so it must stay declared after it: members are built in
  // declaration order. It also serves as the test of what "goes" when shared courses, services and
  // groups are judged, which makes the order of the passes matter.
  TypeEnsembleCardinal Supprimables;
  // Refused by the table itself, whatever data is ignored or protected. Kept apart from
  // Supprimables so that Autorisees can still return resources blocked only by their data.
  TypeEnsembleCardinal Interdites;
  std::array<TypeEnsembleCardinal, KNombreDonneesBloquantesSR> Listes;
  // Courses that would be left with a single teacher; filled by AnalyserCours, for teachers only.
  TypeEnsembleCardinal CoEnseignementPerdu;
  // The resources that a protected find blocks.
  TypeEnsembleCardinal Cibles;
  TypesDonneesBloquantesSR Ignorees;
  TypesDonneesBloquantesSR Protegees;
  // Course statuses whose courses count as deleted with the resource even if other resources of
  // the course stay.
  TypeEnsembleStatut Forcer;
  // False: stop at the first protected find for a resource. True: go through the data to the end
  // to fill the lists.
  bool Complete;
  // Class parts: on whose behalf.
  TDbsrPourCompte PourCompte = TDbsrPourCompte::Aucun;
};

// The parts blocked with APartie.
TypeEnsembleCardinal DbsrPartiesLiees(TAnalyseDbsr& a, uint32_t APartie) {
  // The part itself is in the result even when it does not exist or when PourCompte is Aucun, so
  // callers can use the set as Cibles without a special case. The existence test comes before its
  // class or partition is looked up.
  TypeEnsembleCardinal r;
  r.Add(APartie);
  TXiPartieDeClasse* t = a.B.XiPartieDeClasse();
  if (!t->ArticleExiste(APartie)) return r;
  if (a.PourCompte == TDbsrPourCompte::Classe)
    r.Add(DbsrEnsemble(t->ListerPartiesDeClasse(t->GetNumeroClasse(APartie))));
  else if (a.PourCompte == TDbsrPourCompte::Partition)
    r.Add(DbsrEnsemble(t->ListerPartiesDePartition(t->GetNumeroPartition(APartie))));
  return r;
}

// For class parts, blocking spreads to the linked parts that PourCompte designates; for the other
// kinds, only the resource itself is removed. Removing one that was not requested has no effect on
// the result.
void TAnalyseDbsr::BloquerRessourceDeCours(G AGenre, uint32_t ARessource) {
  if (AGenre == G::PartieDivision)
    Supprimables.Remove(DbsrPartiesLiees(*this, ARessource));
  else
    Supprimables.Remove(ARessource);
}

// Gives the kind under which a course is reported, according to whether it would disappear or
// merely lose a resource. The -1 for other statuses, such as cancelled courses, doubles as a
// filter: callers test it with ASupprime false before going further, since the status alone
// decides it.
int DbsrGenreCours(TypeStatutCours AStatut, bool ASupprime) {
  switch (AStatut) {
    case TypeStatutCours::EnseignementNormal:
      return ASupprime ? DBSR_CoursNormalSupprime : DBSR_CoursNormalModifie;
    case TypeStatutCours::EnseignementRemplacement:
      return ASupprime ? DBSR_CoursRemplacementSupprime : DBSR_CoursRemplacementModifie;
    case TypeStatutCours::EnseignementHistorique:
      return ASupprime ? DBSR_CoursHistoriqueSupprime : DBSR_CoursHistoriqueModifie;
    case TypeStatutCours::ConseilDeClasse:
      return ASupprime ? DBSR_ConseilSupprime : DBSR_ConseilModifie;
    default:
      return -1;
  }
}

// Takes the courses of each resource, decides whether each course would be deleted or only
// modified, lists it under that kind, and blocks the course's resources if the kind is protected.
// It compares whole resource sets with Supprimables, so blocks due to other data should already be
// in place when it is called.
void TAnalyseDbsr::AnalyserCours(G AGenre, const std::vector<uint32_t>& ARessources,
                                 TypesDonneesBloquantesSR AIgnoreesEnPlus) {
  // The extra kinds are ignored for this pass only; the members stay unchanged. Inside this
  // method, use Ign and Prot rather than Ignore and Protege, which do not know about them.
  const TypesDonneesBloquantesSR LIgnorees = Ignorees | AIgnoreesEnPlus;
  auto Ign = [&](int k) { return (LIgnorees >> k) & 1; };
  auto Prot = [&](int k) { return !Ign(k) && ((Protegees >> k) & 1); };
  const TypeDomaine LAnnee = DbsrAnnee();
  const TypeStatutsCours LTous{
      TypeStatutCours::EnseignementNormal,       TypeStatutCours::ConseilDeClasse,
      TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
      TypeStatutCours::EnseignementPermanence,   TypeStatutCours::EnseignementHistorique};
  TXiCours* LCoursT = B.XiCours();
  TXiRelationCoursRessource* LRelations = B.XiRelationCoursRessource();
  std::array<TypeEnsembleCardinal, 8> LVus;
  TypeEnsembleCardinal LCours, LRessources, LParties;
  for (uint32_t R : ARessources) {
    // A resource may have been blocked by an earlier one that shares a course with it; in quick
    // mode there is nothing left to learn about it.
    if (!Complete && !Supprimables.Contains(R)) continue;
    LRelations->EnsembleCoursDeRessource(AGenre, R, false, TypeParentesCours(), LAnnee, LTous,
                                         LCours);
    for (uint32_t c : LCours) {
      const TypeCours* LArticle = LCoursT->TrouverArticle(c);
      if (!LArticle) continue;
      const TypeStatutCours s = LArticle->StatutCours;
      if (DbsrGenreCours(s, false) < 0) continue;
      // A course shared by several requested resources is judged once, at the first one that
      // reaches it. If course 40 has teachers 1 and 2, it is handled for 1 and skipped for 2. The
      // modulo keeps the status within the array.
      if (!LVus[size_t(s) % LVus.size()].Add(c)) continue;
      bool LPart;
      // A forced status settles the matter. Otherwise a course disappears only if its resources of
      // this kind are all deletable at this point: with resources 1 and 2 and a deletable set of
      // 1, 2 and 5 it is deleted, but if 2 is blocked it is only modified. A class council is
      // judged by the classes ClassesDuConseil returns; for other kinds of resource, a council
      // that is not forced is merely modified.
      if (Forcer.Contient(s)) {
        LPart = true;
      } else if (s != TypeStatutCours::ConseilDeClasse) {
        LRelations->EnsembleRessourcesDuCours(c, AGenre, LAnnee, LRessources);
        LPart = LRessources <= Supprimables;
      } else if (AGenre == G::Classe) {
        notation::ClassesDuConseil(B, c, LRessources);
        LPart = LRessources <= Supprimables;
      } else {
        LPart = false;
      }
      const int k = DbsrGenreCours(s, LPart);
      // Only a course that survives can lose its co-teaching. If modifying normal courses is
      // protected, the teacher will be blocked and nothing is lost, hence the test on Prot. This
      // stands before the test of ignored kinds, so the loss is recorded even when the
      // modification itself is not reported.
      if (AGenre == G::Professeur && s == TypeStatutCours::EnseignementNormal && !LPart &&
          !Prot(DBSR_CoursNormalModifie) && LCoursT->EstCoursSimpleEnCoEnseignement(c)) {
        LRelations->EnsembleRessourcesDuCours(c, G::Professeur, LAnnee, LRessources);
        // Counts the teachers who stay. With teachers 1 and 2 and only 1 leaving, one remains and
        // the course is recorded; with 1, 2 and 3, two remain and co-teaching goes on.
        if ((LRessources - Supprimables).Count() < 2) CoEnseignementPerdu.Add(c);
      }
      if (Ign(k)) continue;
      if (s == TypeStatutCours::ConseilDeClasse) {
        // A council is listed by its own number rather than by that of its course. If none is
        // found, nothing is listed, but the protection below still applies.
        if (const uint32_t LConseil = B.XiConseilDeClasse()->ChercherParCours(c))
          Listes[k].Add(LConseil);
      } else {
        Listes[k].Add(c);
      }
      if (!Prot(k)) continue;
      // Read again because LRessources may hold the classes of a council, or the set of an earlier
      // course when the status is forced. The block covers the course's resources of this kind,
      // not just R.
      LRelations->EnsembleRessourcesDuCours(c, AGenre, LAnnee, LRessources);
      for (uint32_t x : LRessources) BloquerRessourceDeCours(AGenre, x);
      // A class can also take part in a course through its parts, so the classes of those parts
      // are blocked as well.
      if (AGenre == G::Classe) {
        LRelations->EnsembleRessourcesDuCours(c, G::PartieDivision, LAnnee, LParties);
        for (uint32_t p : LParties) Supprimables.Remove(B.XiPartieDeClasse()->GetNumeroClasse(p));
      }
      // Leaves the courses of R only; the next resource is still examined.
      if (!Complete) break;
    }
  }
  // A father stands for its sons.
  for (int k : {int(DBSR_CoursNormalModifie), int(DBSR_CoursNormalSupprime)}) {
    // The sons are gathered first and removed afterwards, so the list is not changed while it is
    // read. Only sons whose father is in the same list go: a son listed as modified stays if its
    // father is listed as deleted. Blocks already made are not affected.
    TypeEnsembleCardinal LFils;
    for (uint32_t c : Listes[k]) LFils.Add(DbsrEnsemble(LCoursT->ListerCoursFils(c)));
    Listes[k].Remove(LFils);
  }
}

// Separate from AnalyserCours because a subject's courses are found both on the course itself and
// through its relations, and because the fate of a course does not depend on which other subjects
// go.
void TAnalyseDbsr::AnalyserCoursMatieres(const std::vector<uint32_t>& AMatieres) {
  const uint32_t LNonDesignee = B.XiMatiere()->GetNumeroMatiereNonDesignee();
  TXiCours* LCoursT = B.XiCours();
  TXiRelationCoursRessource* LRelations = B.XiRelationCoursRessource();
  for (uint32_t M : AMatieres) {
    if (!Complete && !Supprimables.Contains(M)) continue;
    // The set merges the two sources, so a course found by both is examined once for this subject.
    // Relations without a course, number 0, are left out.
    TypeEnsembleCardinal LCours = DbsrEnsemble(LCoursT->ListerCoursDeMatiere(M));
    for (uint32_t r : LRelations->ListerRelationsDeMatiere(M))
      if (const uint32_t c = LRelations->GetNumeroCours(r)) LCours.Add(c);
    for (uint32_t c : LCours) {
      const TypeCours* LArticle = LCoursT->TrouverArticle(c);
      if (!LArticle) continue;
      const TypeStatutCours s = LArticle->StatutCours;
      if (s == TypeStatutCours::ConseilDeClasse || DbsrGenreCours(s, false) < 0) continue;
      // The course counts as deleted if the subject is the undesignated one or if its status is
      // forced; otherwise it is modified. The test against 0 keeps an absent undesignated subject
      // from matching.
      const bool LPart = (LNonDesignee != 0 && M == LNonDesignee) || Forcer.Contient(s);
      const int LKPart = DbsrGenreCours(s, true);
      const int LKReste = DbsrGenreCours(s, false);
      // For a course counted as deleted, both kinds have a say: ignoring either one drops it, and
      // protecting either one blocks the subject. For a modified course, only the modification
      // kind counts.
      if ((LPart && Ignore(LKPart)) || Ignore(LKReste)) continue;
      Listes[LPart ? LKPart : LKReste].Add(c);
      if ((LPart && Protege(LKPart)) || Protege(LKReste)) {
        // Only the subject examined is blocked; other subjects of the same course are judged in
        // their own turn.
        Supprimables.Remove(M);
        if (!Complete) break;
      }
    }
  }
}

// The grading data of a grading service, in the order ADevoirsDAbord gives:
// assessments, appraisals, annual appraisals, evaluations (teachers); or
// annual appraisals, appraisals, assessments, evaluations (groups).
bool DbsrServiceProfesseur(TAnalyseDbsr& a, uint32_t s) {
  // The chain stops at the first call that returns true, so in quick mode the order decides which
  // data is found first. In complete mode each call returns false and the four kinds are read.
  return a.Devoirs(s) || a.Appreciations(a.B.XiAppreciation()->AppreciationsDeService(s), false) ||
         a.Annuelles(s) || a.Evaluations(a.B.XiEvaluation()->ListerEvaluationsDuService(s));
}

// --- Class parts.

// The pupil belongs to one of AParties during the days of [ADebut, AFin];
// a date 0 means any date.
bool DbsrEleveDansParties(TBaseXiSco& B, uint32_t AEleve, const TypeEnsembleCardinal& AParties,
                          TDateTime ADebut, TDateTime AFin) {
  // With no remaining part, nothing can keep the pupil's data, so the answer is false and the
  // caller reports the item.
  if (AParties.Count() == 0) return false;
  if (double(ADebut) == 0) ADebut = 0;
  if (double(AFin) == 0) AFin = KDbsrFinOuverte;
  TIntervalDatetimeDynArray i;
  for (uint32_t p : AParties) {
    B.RequetesEleve()->IntervallesAppartenancePartieDeClasse(AEleve, p, ADebut, AFin, false, i);
    // One period in one of the parts is enough; the interval need not be covered from end to end.
    if (!i.empty()) return true;
  }
  return false;
}

// The other parts of the class that are components of the group and do not
// go (the part examined is left out: once blocked, it would excuse itself).
TypeEnsembleCardinal DbsrPartiesRestantes(TAnalyseDbsr& a, uint32_t AGroupe, uint32_t AClasse,
                                          uint32_t APartie) {
  // If the group has parts 10, 11 and 12 in the class, and 10 and 11 are deletable, examining 10
  // leaves 12. An empty result means that, apart from the part examined, no part ties the class to
  // the group any longer.
  TypeEnsembleCardinal r =
      DbsrEnsemble(
          a.B.XiRelationGroupeComposante()->ListerPartiesDuGroupeDansClasse(AGroupe, AClasse)) -
      a.Supprimables;
  r.Remove(APartie);
  return r;
}

// Steps 1 to 4 for one part; true when the examination ended.
bool DbsrExaminerPartie(TAnalyseDbsr& a, uint32_t p) {
  // Works from the cheapest evidence to the dearest: partition, pupils, appraisals of rank 9 by
  // service, then the work of each pupil. Finds block a.Cibles, which DbsrAnalyserParties sets
  // beforehand.
  TBaseXiSco& B = a.B;
  TXiPartieDeClasse* t = B.XiPartieDeClasse();
  // A part that does not exist has no data to lose; it remains deletable.
  if (!t->ArticleExiste(p)) return false;
  if (!a.Ignore(DBSR_PartitionSystem) &&
      DbsrPartitionSysteme(B.XiPartition()->GetGenerationAutomatique(t->GetNumeroPartition(p))) &&
      a.Trouve(DBSR_PartitionSystem, p))
    return true;
  if (!a.Ignore(DBSR_Eleves)) {
    TypeTableauNumeros LEleves;
    B.RequetesEleve()->ElevesDePartieDeClasse(p, TypeModeGAEV::mgTous, 0, KDbsrFinOuverte, LEleves);
    for (uint32_t e : LEleves)
      if (a.Trouve(DBSR_Eleves, e)) return true;
  }
  const uint32_t K = t->GetNumeroClasse(p);
  const std::vector<uint32_t> LGroupes =
      B.XiRelationGroupeComposante()->ListerGroupesDeComposante(G::PartieDivision, p);
  if (!a.Ignore(DBSR_AppreciationsAutresRangs))
    for (uint32_t g : LGroupes) {
      // While another part of the class remains in the group, the service for that class and group
      // keeps its reason to exist and its rank 9 appraisals are not lost. These are handled by
      // service, not by pupil.
      if (DbsrPartiesRestantes(a, g, K, p).Count() != 0) continue;
      for (uint32_t s : B.XiService()->ListerServicesDeClasseEtGroupe(K, g))
        for (uint32_t x : B.XiAppreciation()->AppreciationsDeService(s)) {
          const TypeAppreciation* LApp = B.XiAppreciation()->TrouverArticle(x);
          if (LApp && LApp->Rang == 9 && a.Trouve(DBSR_AppreciationsAutresRangs, x)) return true;
        }
    }
  // When these grading kinds are all ignored, the pupil-by-pupil search below could report
  // nothing, so its many queries are avoided.
  if ((a.Ignorees & BitsSR(0, 4)) == BitsSR(0, 4)) return false;
  const TDateTime LPremiere = B.ParametresAnnee()->GetPremiereDate();
  const TDateTime LDerniere = B.ParametresAnnee()->GetDerniereDate();
  TypeTableauNumeros LEleves;
  B.RequetesEleve()->ElevesDeRessourceSurAnnee(G::PartieDivision, p, TypeModeGAEV::mgTous, LEleves);
  TypeEnsembleCardinal LTrouves;
  for (uint32_t g : LGroupes) {
    const TypeEnsembleCardinal R = DbsrPartiesRestantes(a, g, K, p);
    const std::vector<uint32_t> LServices = B.XiService()->ListerServicesDeClasseEtGroupe(K, g);
    // Mind the names: P is a pupil, p the part examined, and R the parts that remain. They differ
    // only by case or by one letter.
    for (uint32_t P : LEleves) {
      TIntervalDatetimeDynArray LIntervalles;
      // Limits the search to the pupil's time in this part within the school year; a pupil who
      // left and came back gives several intervals, each searched separately.
      B.RequetesEleve()->IntervallesAppartenancePartieDeClasse(P, p, LPremiere, LDerniere, true,
                                                               LIntervalles);
      for (const TypeIntervalDateTime& i : LIntervalles) {
        if (!a.Ignore(DBSR_Evaluations)) {
          notation::EvaluationsDeLEleve(B, P, g, i.DateDebut, i.DateFin, LTrouves);
          for (uint32_t e : LTrouves) {
            const TDateTime d = notation::DateValidationEvaluation(B, e);
            // The evaluation is lost only if, on its date, the pupil is in none of the remaining
            // parts. With a pupil in parts 10 and 12 that day, deleting 10 does not count against
            // the evaluation as long as 12 stays. Marks are treated the same way below, with the
            // date of the assignment.
            if (!DbsrEleveDansParties(B, P, R, d, d) && a.Trouve(DBSR_Evaluations, e)) return true;
          }
        }
        if (!a.Ignore(DBSR_Notes)) {
          notation::DevoirsNotesDeLEleve(B, P, g, i.DateDebut, i.DateFin, LTrouves);
          for (uint32_t d : LTrouves) {
            const TDateTime x = B.XiDevoir()->DateDuDevoir(d);
            if (!DbsrEleveDansParties(B, P, R, x, x) && a.Trouve(DBSR_Notes, d)) return true;
          }
        }
      }
      for (uint32_t s : LServices) {
        for (uint32_t x : B.XiAppreciation()->AppreciationsDeLEleveEtService(P, s)) {
          const TypeAppreciation* LApp = B.XiAppreciation()->TrouverArticle(x);
          // Rank 9 was dealt with by service above; the other ranks over 3 are not reported for
          // parts.
          if (!LApp || LApp->Rang > 3) continue;
          const int k = LApp->Rang == 0 ? DBSR_Appreciations : DBSR_AppreciationsAutresRangs;
          if (a.Ignore(k)) continue;
          // An appraisal belongs to a whole grading period, so belonging to a remaining part at
          // some time in that period is enough to keep it.
          if (DbsrEleveDansParties(B, P, R,
                                   B.XiPeriodeNotation()->GetDateDebut(LApp->NumeroPeriodeNotation),
                                   B.XiPeriodeNotation()->GetDateFin(LApp->NumeroPeriodeNotation)))
            continue;
          if (a.Trouve(k, x)) return true;
        }
        if (a.Ignore(DBSR_AppreciationsAnnuelles)) continue;
        const std::vector<uint32_t> LAnnuelles =
            B.XiAppreciationAnnuelle()->AppreciationsAnnuellesDeLEleveEtService(P, s);
        // An annual appraisal is tested without a date: 0 and 0 become an interval with no limits,
        // so belonging to a remaining part at any time keeps it.
        if (LAnnuelles.empty() || DbsrEleveDansParties(B, P, R, 0, 0)) continue;
        for (uint32_t x : LAnnuelles)
          if (a.Trouve(DBSR_AppreciationsAnnuelles, x)) return true;
      }
    }
  }
  return false;
}

// Examines the parts one at a time, then their courses together. The courses come last because
// their fate depends on which parts are still deletable.
void DbsrAnalyserParties(TAnalyseDbsr& a) {
  TXiPartieDeClasse* t = a.B.XiPartieDeClasse();
  for (uint32_t p : a.Demandees.GetItems()) {
    // Set for each part before any search. On behalf of a class with parts 10 and 11, a protected
    // find on 10 blocks both, and in quick mode 11 is then skipped by the second test.
    a.Cibles = DbsrPartiesLiees(a, p);
    if (a.Interdite(t, p) && !a.Complete) continue;
    if (!a.Complete && !a.Supprimables.Contains(p)) continue;
    DbsrExaminerPartie(a, p);
  }
  // Without any course kind to report for parts, the course pass is skipped; the analysis of
  // classes relies on this, since it handles the courses itself.
  if ((a.Ignorees & BitsSR(10, 15)) == BitsSR(10, 15)) return;
  std::vector<uint32_t> LCandidates = a.Candidates();
  // In complete mode, parts of system partitions that were listed take no part in the course
  // search. Councils are ignored for parts in either mode.
  if (a.Complete)
    std::erase_if(LCandidates,
                  [&](uint32_t p) { return a.Listes[DBSR_PartitionSystem].Contains(p); });
  a.AnalyserCours(G::PartieDivision, LCandidates,
                  BitSR(DBSR_ConseilModifie) | BitSR(DBSR_ConseilSupprime));
}

// The parts analysed on behalf of a class or partition: a part that stays
// blocks AProprietaire; the parts' lists 0 to AJusquA are merged.
void DbsrPartiesPourCompte(TAnalyseDbsr& a, const std::vector<uint32_t>& AParties,
                           TDbsrPourCompte APourCompte, TypesDonneesBloquantesSR AEnPlus,
                           int AJusquA, std::map<uint32_t, TypeEnsembleCardinal>& AProprietaires) {
  if (AParties.empty()) return;
  // A separate analysis whose resources are the parts, so their numbers do not mix with those of
  // the classes or partitions in a. The kinds in AEnPlus are added to the ignored ones and removed
  // from the protected ones. A part its table refuses reaches the owner as a block, not as an
  // entry in its Interdites.
  TAnalyseDbsr p(a.B, AParties, a.Ignorees | AEnPlus, a.Protegees & ~AEnPlus, a.Forcer, a.Complete);
  p.PourCompte = APourCompte;
  DbsrAnalyserParties(p);
  for (int k = 0; k <= AJusquA; ++k) a.Listes[k].Add(p.Listes[k]);
  // An owner stays deletable only if its parts all do: with parts 10 and 11 and only 10 deletable,
  // it is blocked. An owner already blocked by its own data is not restored.
  for (auto& [LProprietaire, LSesParties] : AProprietaires)
    if (!(LSesParties <= p.Supprimables)) a.Supprimables.Remove(LProprietaire);
}

}  // namespace

TypesDonneesBloquantesSR DonneesProtegeesSR(TypesForcageDonneesBloquantesSR AForcees) {
  return CalculerDonneesBloquantes(AForcees);
}

void AnalyserSuppressionProfesseurs(TBaseXiSco& ABase, std::span<const uint32_t> AProfesseurs,
                                    TypesDonneesBloquantesSR ADonneesIgnorees,
                                    TypesDonneesBloquantesSR ADonneesProtegees,
                                    TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                    bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                    TypeListesDonneesBloquantesSR& AListes,
                                    TCardinalDynArray& AInterdites,
                                    TCardinalDynArray& ACoursCoEnseignementPerdu) {
  TAnalyseDbsr a(ABase, AProfesseurs, ADonneesIgnorees, ADonneesProtegees,
                 AForcerSuppressionCoursDeStatut, AAnalyseComplete);
  TXiService* LServices = ABase.XiService();
  // Shared services are put aside, because their data is lost only if their teachers all leave,
  // which is not known until each teacher has been examined. The set keeps one entry for a service
  // reached through two teachers.
  TypeEnsembleCardinal LPartages;
  for (uint32_t p : AProfesseurs) {
    a.Cibles.Clear();
    a.Cibles.Add(p);
    if (a.Interdite(ABase.XiProfesseur(), p) && !a.Complete) continue;
    // Ends the search in the teacher's own services but not the loop, which must go on to collect
    // the shared services that come later in the list.
    bool LFin = false;
    for (uint32_t s : LServices->ListerServicesDuProfesseur(p)) {
      if (notation::EstServicePartage(ABase, s))
        LPartages.Add(s);
      else if (!LFin)
        LFin = DbsrServiceProfesseur(a, s);
    }
  }
  // Shared services: examined once none of their teachers stays; a
  // protected find blocks them all.
  std::map<uint32_t, TypeEnsembleCardinal> LProfesseurs;
  // Remembers the teachers of each service, since the loops below ask for them repeatedly. The
  // returned reference stays valid when further services are added, as a std::map does not move
  // its elements.
  auto ProfesseursDe = [&](uint32_t s) -> const TypeEnsembleCardinal& {
    auto [i, LNouveau] = LProfesseurs.try_emplace(s);
    if (LNouveau) notation::ProfesseursDuService(ABase, s, i->second);
    return i->second;
  };
  TypeEnsembleCardinal LExamines;
  // Another pass runs only if the last one reduced the number of deletable teachers. LExamines
  // prevents a second examination of a service and the deletable set only shrinks, so the loop
  // ends.
  for (bool LEncore = true; LEncore;) {
    LEncore = false;
    for (uint32_t s : LPartages) {
      if (LExamines.Contains(s)) continue;
      const TypeEnsembleCardinal T = ProfesseursDe(s);
      // If the service has teachers 1 and 2 and only 1 is deletable, it survives with 2 and its
      // data does not count. A service with no teacher found is skipped, because an empty set
      // would otherwise pass the inclusion test.
      if (T.Count() == 0 || !(T <= a.Supprimables)) continue;
      std::vector<uint32_t> LEnsemble{s};
      // In complete mode, services with exactly the same teachers are examined together. Otherwise
      // a protected find in the first would remove those teachers from Supprimables, the others
      // would fail the test above, and their data would be missing from the lists.
      if (a.Complete)
        for (uint32_t x : LPartages)
          if (x != s && !LExamines.Contains(x) && ProfesseursDe(x) == T) LEnsemble.push_back(x);
      // A find blocks the service's teachers together.
      a.Cibles = T;
      const int32_t LAvant = a.Supprimables.Count();
      for (uint32_t x : LEnsemble) {
        LExamines.Add(x);
        if (a.Devoirs(x) || a.Annuelles(x) ||
            a.Appreciations(ABase.XiAppreciation()->AppreciationsDeService(x), false) ||
            a.Evaluations(ABase.XiEvaluation()->ListerEvaluationsDuService(x)))
          break;
      }
      if (a.Supprimables.Count() != LAvant) LEncore = true;
    }
  }
  // Comes after both service passes, so that courses are judged against the teachers still
  // deletable. Teachers blocked by their data are passed as well; AnalyserCours skips them itself
  // in quick mode.
  a.AnalyserCours(G::Professeur, a.Autorisees(), 0);
  a.Rendre(ASupprimables, AListes, AInterdites);
  ACoursCoEnseignementPerdu = a.CoEnseignementPerdu.GetItems();
}

namespace {

// Common to the two analyses of groups. For each group it reads the pupils, the evaluations, then
// the data of its services, and moves on to the next group at the first find that ends the search.
// Courses come last, and only with AAvecCours.
void DbsrGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                 TypesDonneesBloquantesSR AIgnorees, TypesDonneesBloquantesSR AProtegees,
                 TypeEnsembleStatut AForcer, bool AComplete, bool AAvecCours,
                 TCardinalDynArray& ASupprimables, TypeListesDonneesBloquantesSR& AListes,
                 TCardinalDynArray& AInterdites) {
  TAnalyseDbsr a(ABase, AGroupes, AIgnorees, AProtegees, AForcer, AComplete);
  for (uint32_t g : AGroupes) {
    a.Cibles.Clear();
    a.Cibles.Add(g);
    if (a.Interdite(ABase.XiGroupe(), g) && !a.Complete) continue;
    if (!a.Ignore(DBSR_Eleves)) {
      TypeTableauNumeros LEleves;
      ABase.RequetesEleve()->ElevesDeRessourceSurAnnee(G::Groupe, g, TypeModeGAEV::mgTous, LEleves);
      if (a.Liste(DBSR_Eleves, LEleves)) continue;
    }
    if (a.Evaluations(ABase.XiEvaluation()->ListerEvaluationsDeRessource(G::Groupe, g))) continue;
    // A true result ends the services of this group only; in complete mode no call returns true
    // and each service is read.
    for (uint32_t s : ABase.XiService()->ListerServicesDeGroupe(g))
      if (a.Annuelles(s) ||
          a.Appreciations(ABase.XiAppreciation()->AppreciationsDeService(s), false) ||
          a.Devoirs(s) || a.Evaluations(ABase.XiEvaluation()->ListerEvaluationsDuService(s)))
        break;
  }
  if (AAvecCours) a.AnalyserCours(G::Groupe, a.Candidates(), 0);
  a.Rendre(ASupprimables, AListes, AInterdites);
}

}  // namespace

void AnalyserSuppressionGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                TypesDonneesBloquantesSR ADonneesIgnorees,
                                TypesDonneesBloquantesSR ADonneesProtegees,
                                TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                TypeListesDonneesBloquantesSR& AListes,
                                TCardinalDynArray& AInterdites) {
  DbsrGroupes(ABase, AGroupes, ADonneesIgnorees, ADonneesProtegees, AForcerSuppressionCoursDeStatut,
              AAnalyseComplete, true, ASupprimables, AListes, AInterdites);
}

void AnalyserSuppressionGroupesHorsCours(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                         TypesDonneesBloquantesSR ADonneesIgnorees,
                                         TypesDonneesBloquantesSR ADonneesProtegees,
                                         bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                         TypeListesDonneesBloquantesSR& AListes,
                                         TCardinalDynArray& AInterdites) {
  // These kinds are ignored, removed from the protected ones, and the course pass is switched off.
  // No forced status is needed, as no course is read.
  const TypesDonneesBloquantesSR LCours = BitsSR(10, 15);
  DbsrGroupes(ABase, AGroupes, ADonneesIgnorees | LCours, ADonneesProtegees & ~LCours,
              TypeEnsembleStatut(), AAnalyseComplete, false, ASupprimables, AListes, AInterdites);
}

void GroupesSupprimables(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                         TypesDonneesBloquantesSR ADonneesProtegees,
                         TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                         TCardinalDynArray& ASupprimables) {
  TypeListesDonneesBloquantesSR l;
  TCardinalDynArray i;
  // Only the deletable groups are wanted, so kinds that cannot block are ignored rather than
  // listed, and quick mode stops at the first reason. The partial lists are discarded.
  AnalyserSuppressionGroupes(ABase, AGroupes, KTousSR & ~ADonneesProtegees, ADonneesProtegees,
                             AForcerSuppressionCoursDeStatut, false, ASupprimables, l, i);
}

// A class is judged on its own data first, then through its parts, and finally on its courses.
// Each stage can only reduce the deletable classes, and the course stage depends on the result of
// the other two.
void AnalyserSuppressionClasses(TBaseXiSco& ABase, std::span<const uint32_t> AClasses,
                                TypesDonneesBloquantesSR ADonneesIgnorees,
                                TypesDonneesBloquantesSR ADonneesProtegees,
                                TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                TypeListesDonneesBloquantesSR& AListes,
                                TCardinalDynArray& AInterdites) {
  TAnalyseDbsr a(ABase, AClasses, ADonneesIgnorees, ADonneesProtegees,
                 AForcerSuppressionCoursDeStatut, AAnalyseComplete);
  std::vector<uint32_t> LParties;
  std::map<uint32_t, TypeEnsembleCardinal> LProprietaires;
  for (uint32_t k : AClasses) {
    a.Cibles.Clear();
    a.Cibles.Add(k);
    if (a.Interdite(ABase.XiClasse(), k) && !a.Complete) continue;
    if (!a.Ignore(DBSR_Eleves)) {
      TypeTableauNumeros LEleves;
      ABase.RequetesEleve()->ElevesDeClasse(k, false, 0, KDbsrFinOuverte, LEleves);
      if (a.Liste(DBSR_Eleves, LEleves)) continue;
    }
    // Appraisals of a class count whatever their rank, hence true here, unlike those attached to
    // services.
    if (a.Appreciations(ABase.XiAppreciation()->AppreciationsDeClasse(k), true)) continue;
    if (a.Evaluations(ABase.XiEvaluation()->ListerEvaluationsDeRessource(G::Classe, k))) continue;
    bool LFin = false;
    for (uint32_t s : ABase.XiService()->ListerServicesDeClasse(k))
      if ((LFin = a.Annuelles(s) || a.Devoirs(s) ||
                  a.Evaluations(ABase.XiEvaluation()->ListerEvaluationsDuService(s))))
        break;
    // In quick mode a class already blocked contributes no parts, which saves their costly
    // examination. In complete mode LFin stays false and the parts are added to the lists.
    if (LFin) continue;
    const std::vector<uint32_t> LSes = ABase.XiPartieDeClasse()->ListerPartiesDeClasse(k);
    // A class given twice in the input must not add its parts twice. A class without parts needs
    // no further check.
    if (LSes.empty() || LProprietaires.contains(k)) continue;
    LProprietaires[k] = DbsrEnsemble(LSes);
    LParties.insert(LParties.end(), LSes.begin(), LSes.end());
  }
  // Belonging to a system partition does not count against a part when its whole class goes, so
  // that kind is ignored. Courses are ignored as well, because the call to AnalyserCours below
  // judges them for the class as a whole.
  DbsrPartiesPourCompte(a, LParties, TDbsrPourCompte::Classe,
                        BitSR(DBSR_PartitionSystem) | BitsSR(10, 15), DBSR_AppreciationsAnnuelles,
                        LProprietaires);
  a.AnalyserCours(G::Classe, a.Candidates(), 0);
  a.Rendre(ASupprimables, AListes, AInterdites);
}

void AnalyserSuppressionPartiesDeClasse(TBaseXiSco& ABase, std::span<const uint32_t> AParties,
                                        TypesDonneesBloquantesSR ADonneesIgnorees,
                                        TypesDonneesBloquantesSR ADonneesProtegees,
                                        TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                        bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                        TypeListesDonneesBloquantesSR& AListes,
                                        TCardinalDynArray& AInterdites) {
  // PourCompte keeps its default here, so a find on a part blocks that part alone and not its
  // neighbours in the class or partition.
  TAnalyseDbsr a(ABase, AParties, ADonneesIgnorees, ADonneesProtegees,
                 AForcerSuppressionCoursDeStatut, AAnalyseComplete);
  DbsrAnalyserParties(a);
  a.Rendre(ASupprimables, AListes, AInterdites);
}

void PartiesDeClasseSupprimables(TBaseXiSco& ABase, std::span<const uint32_t> AParties,
                                 TypesDonneesBloquantesSR ADonneesProtegees,
                                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                 TCardinalDynArray& ASupprimables) {
  TypeListesDonneesBloquantesSR l;
  TCardinalDynArray i;
  // Same principle as GroupesSupprimables: unprotected kinds are not searched and the lists are
  // thrown away.
  AnalyserSuppressionPartiesDeClasse(ABase, AParties, KTousSR & ~ADonneesProtegees,
                                     ADonneesProtegees, AForcerSuppressionCoursDeStatut, false,
                                     ASupprimables, l, i);
}

void AnalyserSuppressionPartitions(TBaseXiSco& ABase, std::span<const uint32_t> APartitions,
                                   TypesDonneesBloquantesSR ADonneesIgnorees,
                                   TypesDonneesBloquantesSR ADonneesProtegees,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                   TypeListesDonneesBloquantesSR& AListes,
                                   TCardinalDynArray& AInterdites) {
  // A partition has no data of its own to examine here; apart from the refusal by its table, its
  // fate comes from its parts.
  TAnalyseDbsr a(ABase, APartitions, ADonneesIgnorees, ADonneesProtegees,
                 AForcerSuppressionCoursDeStatut, AAnalyseComplete);
  std::vector<uint32_t> LParties;
  std::map<uint32_t, TypeEnsembleCardinal> LProprietaires;
  for (uint32_t p : APartitions) {
    a.Cibles.Clear();
    a.Cibles.Add(p);
    // A forbidden partition is left out in complete mode too, so the data of its parts is not
    // listed. A repeated number is skipped as well.
    if (a.Interdite(ABase.XiPartition(), p) || LProprietaires.contains(p)) continue;
    const std::vector<uint32_t> LSes = ABase.XiPartieDeClasse()->ListerPartiesDePartition(p);
    // Without parts there is nothing to lose, and the partition remains deletable.
    if (LSes.empty()) continue;
    LProprietaires[p] = DbsrEnsemble(LSes);
    LParties.insert(LParties.end(), LSes.begin(), LSes.end());
  }
  // The merge covers the lists of each kind, courses included, since the parts' analysis makes the
  // course pass and none follows for the partitions. Parts of a system partition are not held back
  // for that reason, as the partition goes as a whole.
  DbsrPartiesPourCompte(a, LParties, TDbsrPourCompte::Partition, BitSR(DBSR_PartitionSystem),
                        KNombreDonneesBloquantesSR - 1, LProprietaires);
  a.Rendre(ASupprimables, AListes, AInterdites);
}

void PartitionsSupprimables(TBaseXiSco& ABase, std::span<const uint32_t> APartitions,
                            TypesDonneesBloquantesSR ADonneesProtegees,
                            TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                            TCardinalDynArray& ASupprimables) {
  TypeListesDonneesBloquantesSR l;
  TCardinalDynArray i;
  AnalyserSuppressionPartitions(ABase, APartitions, KTousSR & ~ADonneesProtegees, ADonneesProtegees,
                                AForcerSuppressionCoursDeStatut, false, ASupprimables, l, i);
}

void AnalyserSuppressionMatieres(TBaseXiSco& ABase, std::span<const uint32_t> AMatieres,
                                 TypesDonneesBloquantesSR ADonneesIgnorees,
                                 TypesDonneesBloquantesSR ADonneesProtegees,
                                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                 bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                                 TypeListesDonneesBloquantesSR& AListes,
                                 TCardinalDynArray& AInterdites) {
  TAnalyseDbsr a(ABase, AMatieres, ADonneesIgnorees, ADonneesProtegees,
                 AForcerSuppressionCoursDeStatut, AAnalyseComplete);
  // Returns true only when a protected find ends the search in quick mode. Shared by the services
  // of the subject and those of its sub-subjects; in both cases a find blocks the subject, because
  // Cibles holds m.
  auto Services = [&](const std::vector<uint32_t>& AServices) {
    for (uint32_t s : AServices)
      if (a.Devoirs(s) || a.Evaluations(ABase.XiEvaluation()->ListerEvaluationsDuService(s)) ||
          a.Annuelles(s) ||
          a.Appreciations(ABase.XiAppreciation()->AppreciationsDeService(s), false))
        return true;
    return false;
  };
  for (uint32_t m : AMatieres) {
    a.Cibles.Clear();
    a.Cibles.Add(m);
    if (a.Interdite(ABase.XiMatiere(), m) && !a.Complete) continue;
    if (!a.Ignore(DBSR_Eleves)) {
      // A pupil tied to the subject by several relations appears once in the result, since the
      // list is kept as a set.
      std::vector<uint32_t> LEleves;
      for (uint32_t r : ABase.XiRelationMatiereEleve()->ListerRelationsDeMatiere(m))
        LEleves.push_back(ABase.XiRelationMatiereEleve()->Article(r).NumeroEleve);
      if (a.Liste(DBSR_Eleves, LEleves)) continue;
    }
    if (a.Evaluations(ABase.XiEvaluation()->ListerEvaluationsDeMatiere(m))) continue;
    if (a.Liste(DBSR_Historiques, ABase.XiHistorique()->ListerDeMatiere(m))) continue;
    // Both sources feed the same kind, and the second is read only if the first did not end the
    // search. The outer test avoids both queries when the kind is ignored.
    if (!a.Ignore(DBSR_EvaluationsHistoriques) &&
        (a.Liste(DBSR_EvaluationsHistoriques, ABase.XiEvaluationHistorique()->ListerDeMatiere(m)) ||
         a.Liste(DBSR_EvaluationsHistoriques,
                 ABase.XiEvaluationHistorique()->ListerDeMatiereLVE(m))))
      continue;
    if (a.Liste(DBSR_Exercices, ABase.XiQCM()->ListerDeMatiere(m))) continue;
    if (Services(ABase.XiService()->ListerServicesDeMatiere(m))) continue;
    for (uint32_t x : ABase.XiSousMatiere()->ListerSousMatieres(m)) {
      // A sub-subject that its table refuses to delete makes the subject itself forbidden: m is
      // recorded, not x. In quick mode the loop stops there; in complete mode the services of the
      // sub-subject are still read.
      if (ABase.XiSousMatiere()->ArticleExiste(x) && !ABase.XiSousMatiere()->PeutSupprimer(x)) {
        a.Interdites.Add(m);
        a.Supprimables.Remove(m);
        if (!a.Complete) break;
      }
      if (Services(ABase.XiService()->ListerServicesDeSousMatiere(x))) break;
    }
  }
  // Done after the loop so that Candidates leaves out subjects forbidden through a sub-subject.
  a.AnalyserCoursMatieres(a.Candidates());
  a.Rendre(ASupprimables, AListes, AInterdites);
}

void AnalyserSuppressionSalles(TBaseXiSco& ABase, std::span<const uint32_t> ASalles,
                               TypesDonneesBloquantesSR ADonneesIgnorees,
                               TypesDonneesBloquantesSR ADonneesProtegees,
                               TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                               bool AAnalyseComplete, TCardinalDynArray& ASupprimables,
                               TypeListesDonneesBloquantesSR& AListes,
                               TCardinalDynArray& AInterdites) {
  TAnalyseDbsr a(ABase, ASalles, ADonneesIgnorees, ADonneesProtegees,
                 AForcerSuppressionCoursDeStatut, AAnalyseComplete);
  for (uint32_t s : ASalles) {
    a.Cibles.Clear();
    a.Cibles.Add(s);
    // The result is not needed: no other data is read room by room, and Autorisees leaves out the
    // forbidden rooms below. Apart from that refusal, only courses can block a room.
    a.Interdite(ABase.XiSalle(), s);
  }
  a.AnalyserCours(G::Salle, a.Autorisees(), 0);
  a.Rendre(ASupprimables, AListes, AInterdites);
}

}  // namespace tessaron::suppression_ressources
