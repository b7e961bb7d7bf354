// Permanences (supervised studies in place of a course or of a substitute),
// the clean-ups of a course's weekly arrangements and of substitutes and
// cancellations in bulk, and the course kept on the time class councils
// leave free.
#include <map>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/courses/ImplServiceSco_SubstitutDirect.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

namespace substitut_permanence {
namespace {

TS_RESOURCESTRING(RS_PermanenceCoursInexistant, u"Cours inexistant");
TS_RESOURCESTRING(RS_PermanenceStatutNonSupporte, u"StatutCours non supporté");
TS_RESOURCESTRING(RS_PermanenceCoursAnnuel,
                  u"Erreur : impossible de mettre en permanence un cours annuel");

// These two statuses mark a course that is not itself a substitute. MettreEnPermanenceSeances
// accepts only them, because it answers by creating a new substitute beside the course.
bool PermanenceNormalOuHistorique(TypeStatutCours s) {
  return s == TypeStatutCours::EnseignementNormal || s == TypeStatutCours::EnseignementHistorique;
}

// EnseignementRemplacement .. EnseignementPermanence.
bool PermanenceStatutRemplacant(TypeStatutCours s) {
  // The test leans on the declared order of the statuses: one inserted between the two bounds
  // would be accepted here and change both PermanenceSubstitut and the way councils are handled
  // below.
  return s >= TypeStatutCours::EnseignementRemplacement &&
         s <= TypeStatutCours::EnseignementPermanence;
}

}  // namespace
}  // namespace substitut_permanence

// --- Permanences

IPtr<IResultat> TServiceSubstitutDirect::MettreEnPermanenceSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines,
    TypeCardinalDomaineDynArray& ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  using namespace substitut_permanence;
  TXiCours* tc = FBase->XiCours();
  return CadreTableau(ACoursEtDomaines, &ACoursEtDomainesResultat, &ACoursEtDomainesEnEchec,
                      AOption, [&](const TypeCardinalDomaine& x, uint32_t& ANumero) {
                        // c points into the course table, so the place and the duration are copied
                        // before the creation, which adds a course to that same table; c is not
                        // read afterwards.
                        const TypeCours* c = tc->TrouverArticle(x.Numero);
                        if (!c) throw EArgumentInvalide(Charger(RS_PermanenceCoursInexistant));
                        if (!PermanenceNormalOuHistorique(c->StatutCours))
                          throw EArgumentInvalide(Charger(RS_PermanenceStatutNonSupporte));
                        const uint32_t LPlace = tc->PlaceReelle(*c);
                        const uint32_t LDuree = c->Duree;
                        // The weeks of the pair serve both as replaced and as substituted weeks.
                        // With cForcerNon the room is made before the creation, and the permanence
                        // role leaves the teachers out; a course without class or class part over
                        // these weeks falls back to an ordinary substitute.
                        ANumero = CreerSubstitutPlace(x.Numero, x.Domaine, x.Domaine, LPlace,
                                                      LDuree, cForcerNon, TypeDomaine(),
                                                      cRolePourPermanence, false);
                        return TIssueItem::Fait;
                      });
}

// Changes the status of a substitute over some of its weeks only. The weeks outside ADomaine are
// split off first, so that they keep their status, then the number given takes the new one. For a
// substitute on weeks 5 to 8 and ADomaine 7 to 8, LAutres is 5 to 6 and goes to the split. A
// normal or historical course is refused.
void TServiceSubstitutDirect::PermanenceSubstitut(uint32_t ANoSubstitut,
                                                  const TypeDomaine& ADomaine,
                                                  bool ADomaineAAjouter) {
  using namespace substitut_permanence;
  ControlerReference(FBase->XiCours(), ANoSubstitut, false);
  TypeCours c;
  LireCours(ANoSubstitut, c);
  if (!PermanenceStatutRemplacant(c.StatutCours))
    throw EArgumentInvalide(Charger(RS_PermanenceCoursAnnuel));
  // No week of the substitute concerned: nothing to change.
  if (c.DomaineCours.EstDisjoint(ADomaine)) return;
  // The split, the new status and the compaction stand or fall together: an exception before
  // Terminer must not leave a substitute cut in two with its old status.
  TTransactionService LTransaction(*this);
  const TypeDomaine LAutres = c.DomaineCours - ADomaine;
  if (!LAutres.EstVide()) FractionnerSubstitutNumero(ANoSubstitut, LAutres, 0);
  // The split has changed the weeks of the stored course. Without this second reading,
  // DoModifierCours would write the old weeks back from c.
  LireCours(ANoSubstitut, c);
  const TypeStatutCours LStatut = ADomaineAAjouter ? TypeStatutCours::EnseignementPermanence
                                                   : TypeStatutCours::EnseignementRemplacement;
  if (c.StatutCours != LStatut) {
    c.StatutCours = LStatut;
    DoModifierCours(ANoSubstitut, c);
  }
  // Comes last, once the status is final. The number may no longer exist afterwards, so nothing
  // here reads the course again.
  CompacterSubstitut(ANoSubstitut);
  LTransaction.Terminer();
}

IPtr<IResultat> TServiceSubstitutDirect::PermanenceSubstitutSeances(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, bool ADomaineAAjouter,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  // The null argument means that no array of results is filled, since no new number is handed
  // back. A pair whose weeks do not meet the substitute's still counts as Fait, because
  // PermanenceSubstitut returns without raising.
  return CadreTableau(ACoursEtDomaines, nullptr, &ACoursEtDomainesEnEchec, AOption,
                      [&](const TypeCardinalDomaine& x, uint32_t&) {
                        PermanenceSubstitut(x.Numero, x.Domaine, ADomaineAAjouter);
                        return TIssueItem::Fait;
                      });
}

// --- Clean-ups

void TServiceSubstitutDirect::SupprimerCoursDeSubstitutionEtAnnulations(
    std::span<const TypeCardinalDomaine> ACoursEtDomaines,
    std::span<const TypeCardinalDomaine> AAnnulationsEtDomaines) {
  TXiCours* tc = FBase->XiCours();
  TXiAnnulationCours* ta = FBase->XiAnnulationCours();
  // A number that is no substitute is refused below; one that an earlier
  // item deleted (by compaction or twice listed) is passed.
  std::vector<bool> LExistaient;
  // Taken before anything is deleted, and indexed like ACoursEtDomaines. With course 120 listed
  // twice, the first item may delete it; the second then finds true here and no article, and is
  // passed. A number that was absent from the start has false and goes on to EnleverDomaine.
  for (const TypeCardinalDomaine& x : ACoursEtDomaines)
    LExistaient.push_back(tc->ArticleExiste(x.Numero));
  TTransactionService LTransaction(*this);
  // Released by hand before the transaction is closed, so that the work done on release still
  // belongs to the transaction. On an exception it is destroyed first, being declared second.
  TVerrouMajAnnulations LVerrou(this);
  for (size_t k = 0; k < ACoursEtDomaines.size(); ++k) {
    const TypeCardinalDomaine& x = ACoursEtDomaines[k];
    if (LExistaient[k] && !tc->ArticleExiste(x.Numero)) continue;
    // The forcing lets locked weeks be taken away too. The 0 stands where the making of room
    // passes the number of the course that pushes the substitute out: here there is none.
    EnleverDomaine(x.Numero, x.Domaine, 0, cForcerSemainesMemeVerrouillees);
  }
  for (const TypeCardinalDomaine& x : AAnnulationsEtDomaines) {
    const TypeAnnulationCours* a = ta->TrouverArticle(x.Numero);
    if (!a) continue;
    // A copy, because restoring the course changes the cancellation table that a points into.
    const TypeAnnulationCours LAnnulation = *a;
    // A make-room cancellation is not restored by hand: it is withdrawn
    // where nothing stands in the way any more.
    if (LAnnulation.GenreCauseAnnulation == cacPourFairePlace) {
      // Only the weeks both asked for and really cancelled are questioned again: weeks 3 to 6
      // asked for a cancellation on 5 to 9 give 5 to 6.
      MettreAJourAnnulationsPourFairePlace(x.Domaine * LAnnulation.DomaineAnnulation);
      continue;
    }
    // Only a placing error is absorbed, and the loop goes on. Any other exception leaves before
    // Terminer, and nothing of the whole batch is kept.
    try {
      DesannulerCours(LAnnulation.NumeroCours, x.Domaine, LAnnulation.GenreCauseAnnulation,
                      LAnnulation.NumeroCauseAnnulation, true);
    } catch (const EErreurPoseSubstitut&) {
      // The course stays restored, in conflict.
    }
  }
  LVerrou.Liberer();
  LTransaction.Terminer();
}

// The flags say what to keep, so a false one triggers the removal. Substitutes go first, then
// memos, then cancellations: the make-room cancellations that are kept can thus be questioned
// again once the substitutes that caused them are gone.
void TServiceSubstitutDirect::SupprimerAmenagementsALaSemaine(
    uint32_t ANumeroCours, bool AConserverLesAnnulations, bool AConserverLesMemos,
    bool AConserverAnnulationsPourFairePlace, bool AConserverSubstituts,
    const TypeDomaine& ADomaineConcerne) {
  TXiCours* tc = FBase->XiCours();
  ControlerReference(tc, ANumeroCours, false);
  TTransactionService LTransaction(*this);
  if (!AConserverSubstituts) {
    TXiRelationCoursSubstitut* trs = FBase->XiRelationCoursSubstitut();
    // The relations are copied before any removal, since deleting or shortening a substitute
    // touches the relation table being listed.
    std::vector<TypeRelationCoursSubstitut> LRelations;
    for (uint32_t r : trs->ListerRelationsDuCoursNormal(ANumeroCours)) {
      const TypeRelationCoursSubstitut& x = trs->Article(r);
      if (!x.Domaine.EstDisjoint(ADomaineConcerne)) LRelations.push_back(x);
    }
    for (const TypeRelationCoursSubstitut& x : LRelations) {
      const uint32_t s = x.NumeroCoursSubstitut;
      const TypeCours* c = tc->TrouverArticle(s);
      // An earlier turn may already have deleted this substitute; historical courses are kept
      // whatever the flags.
      if (!c || c->StatutCours == TypeStatutCours::EnseignementHistorique) continue;
      // For a relation on weeks 10 to 14 and ADomaineConcerne 12 to 20, LReste is 10 to 11 and the
      // substitute is shortened to it. When nothing is left the substitute is deleted.
      const TypeDomaine LReste = x.Domaine - ADomaineConcerne;
      if (x.Domaine.NombreSemaines() == 1 || LReste.EstVide())
        SupprimerSubstitut(s, 0, false);
      else
        ModifierDomaineSubstitut(s, LReste);
    }
  }
  if (!AConserverLesMemos)
    ServiceRequis<IServiceMemoCours>(FBase)->CorrigerDomainesPourCours(ANumeroCours);
  if (!AConserverLesAnnulations) {
    TXiAnnulationCours* ta = FBase->XiAnnulationCours();
    // The cancellations of a father course's sons are cleared along with its own.
    std::vector<uint32_t> LCours{ANumeroCours};
    if (tc->EstCoursPere(ANumeroCours))
      for (uint32_t f : tc->ListerCoursFils(ANumeroCours)) LCours.push_back(f);
    std::vector<uint32_t> LAnnulations;
    for (uint32_t c : LCours)
      for (uint32_t a : ta->ListerAnnulationsDuCours(c)) {
        const TypeAnnulationCours& x = ta->Article(a);
        if (x.GenreCauseAnnulation == cacHistorique) continue;
        if (x.GenreCauseAnnulation == cacPourFairePlace && AConserverAnnulationsPourFairePlace)
          continue;
        if (!x.DomaineAnnulation.EstDisjoint(ADomaineConcerne)) LAnnulations.push_back(a);
      }
    if (!LAnnulations.empty()) {
      // The empty last argument means that none of the weeks concerned stays cancelled; weeks
      // outside them are not touched. Existence is tested again each time, because one change may
      // remove another cancellation of the list.
      IPtr<IServiceAnnulationCoursDirect> s = ServiceRequis<IServiceAnnulationCoursDirect>(FBase);
      for (uint32_t a : LAnnulations)
        if (ta->ArticleExiste(a)) s->ModifierDomaine(a, ADomaineConcerne, TypeDomaine());
    }
    if (AConserverAnnulationsPourFairePlace) MettreAJourAnnulationsPourFairePlace(ADomaineConcerne);
  }
  LTransaction.Terminer();
}

// --- Courses kept during class councils

// The course ACours kept during the councils of some sessions, one week at
// a time: on each run of its places that those councils leave free, of at
// least the minimum length, a piece is placed and linked to the councils.
class TServiceSubstitutDirect::TMaintienConseil {
 public:
  // The place and duration are fixed here for all the weeks, so a piece placed in one week cannot
  // shift the runs of the next. ASessions is only a view: the caller's array must outlive the
  // object.
  TMaintienConseil(TServiceSubstitutDirect& AService, uint32_t ACours, const TypeCours& ARecord,
                   std::span<const uint32_t> ASessions, uint32_t ADureeMin)
      : FService(AService),
        FBase(AService.FBase),
        FConseils(AService.FBase->RequetesConseils()),
        FCours(ACours),
        FPlace(AService.FBase->XiCours()->PlaceReelle(ARecord)),
        FDuree(ARecord.Duree),
        FSubstitut(substitut_permanence::PermanenceStatutRemplacant(ARecord.StatutCours)),
        FSessions(ASessions),
        FDureeMin(ADureeMin) {}
  // The pieces of the week w, when only councils cancel the course there.
  void MaintenirSemaine(int32_t w);
  const std::vector<uint32_t>& Pieces() const { return FPieces; }

 private:
  // A council of the week's sits on the place.
  bool Occupee(uint32_t APlace) const;
  void Maintenir(uint32_t ADebut, uint32_t ALongueur);

  TServiceSubstitutDirect& FService;
  TBaseXiSco* const FBase;
  TRequetesConseils* const FConseils;
  const uint32_t FCours;
  const uint32_t FPlace;
  const uint32_t FDuree;
  const bool FSubstitut;
  const std::span<const uint32_t> FSessions;
  const uint32_t FDureeMin;
  // The week being kept, and the councils that cancel the course there.
  TypeDomaine FSemaine;
  std::map<uint32_t, TypeDomaine> FConseilsSemaine;
  std::vector<uint32_t> FPieces;
};

// Councils differ from week to week, so each week gets its own pieces. One transaction covers them
// all: a failure in a late week also undoes the pieces of the earlier ones.
std::vector<uint32_t> TServiceSubstitutDirect::CreerMaintienDeCoursAnnuleParConseil(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, std::span<const uint32_t> ASessions,
    uint32_t ADureeMin) {
  ControlerReference(FBase->XiCours(), ANumeroCours, false);
  TTransactionService LTransaction(*this);
  TypeCours LCours;
  LireCours(ANumeroCours, LCours);
  TMaintienConseil LMaintien(*this, ANumeroCours, LCours, ASessions, ADureeMin);
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w)
    if (ADomaine.Contient(w)) LMaintien.MaintenirSemaine(w);
  LTransaction.Terminer();
  return LMaintien.Pieces();
}

void TServiceSubstitutDirect::TMaintienConseil::MaintenirSemaine(int32_t w) {
  // Every cause listed stops the week; cacConseilDeClasse is left out because it is the very
  // cancellation the pieces answer. Adding it would make the method do nothing on the weeks it is
  // meant for.
  const TypeCausesAnnulationCours LAutresCauses{
      cacAbsence,        cacManuelle,  cacPourFairePlace, cacTemporaire,          cacSubstitut,
      cacSessionConseil, cacJourFerie, cacHistorique,     cacMalveroSuperposition};
  FSemaine = TypeDomaine();
  FSemaine.AjouterSemaine(w);
  TypeDomaine LPerdue;
  FBase->RequetesSubstituts()->DomaineAnnulationsCours(FCours, FSemaine, LPerdue, LAutresCauses);
  if (!LPerdue.EstVide()) return;
  TypeDomaine LGenee;
  FConseilsSemaine.clear();
  FConseils->DomaineGeneParConseils(FCours, FSemaine, LGenee, FConseilsSemaine, FSessions);
  if (FConseilsSemaine.empty()) return;
  // Cuts the course into runs at each occupied place. With place 10, duration 4 and a council on
  // 12, the runs are 10 to 11, then 13 alone, which a minimum of 2 discards. An occupied first
  // place gives a run of length 0, which Maintenir ignores.
  uint32_t LDebut = FPlace;
  for (uint32_t p = FPlace; p < FPlace + FDuree; ++p) {
    if (!Occupee(p)) continue;
    Maintenir(LDebut, p - LDebut);
    LDebut = p + 1;
  }
  Maintenir(LDebut, FPlace + FDuree - LDebut);
}

// Asks for the placements of the session at this one place and week, then whether the council
// itself sits there, since a session may hold other councils.
bool TServiceSubstitutDirect::TMaintienConseil::Occupee(uint32_t APlace) const {
  for (const auto& [LConseil, LSemaines] : FConseilsSemaine) {
    const uint32_t LSession = FBase->XiConseilDeClasse()->Article(LConseil).NumeroSession;
    for (const TRequetesConseils::TPlacementSession& LPlacement :
         FConseils->PlacementsDansSession(LSession, APlace, 1, FSemaine))
      if (FConseils->ConseilOccupePlaces(LPlacement.Place, LPlacement.Duree, LConseil)) return true;
  }
  return false;
}

// A substitute is placed again, another course gets a new substitute.
void TServiceSubstitutDirect::TMaintienConseil::Maintenir(uint32_t ADebut, uint32_t ALongueur) {
  // The zero test is needed on its own: with a minimum of 0, an empty run would pass the second
  // comparison.
  if (ALongueur == 0 || ALongueur < FDureeMin) return;
  // A normal or historical course gets a new substitute without the resources in the way, such as
  // those taken by the council; a substitute is itself placed on the run for this week.
  const uint32_t LPiece =
      FSubstitut
          ? ServiceRequis<IServiceSubstitut>(FBase)->PlacerSubstitut(FCours, FSemaine, FSemaine,
                                                                     ADebut, ALongueur, cForcerNon)
          : FService.CreerSubstitutPlace(FCours, FSemaine, FSemaine, ADebut, ALongueur, cForcerNon,
                                         TypeDomaine(), cRolePourSubstitut, true);
  // Done even when no piece came out.
  FService.MettreAJourAnnulationsPourFairePlace(FSemaine);
  if (LPiece == 0) return;
  FPieces.push_back(LPiece);
  IPtr<IServiceRelationConseilCoursMaintenu> LRelations =
      ServiceRequis<IServiceRelationConseilCoursMaintenu>(FBase);
  // The piece is linked to each council cancelling the course that week, not just to those
  // bordering its run.
  for (const auto& [LConseil, LSemaines] : FConseilsSemaine) {
    uint32_t LCree = 0;
    LRelations->Creer(LConseil, LPiece, LCree);
  }
}

}  // namespace tessaron
