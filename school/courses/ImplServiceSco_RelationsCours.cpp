// The services of three association tables of the courses, each a
// declaration over the frame with hooks, one instance per base: the labels
// of the courses week by week (a normal or historical course is labelled
// only on the weeks it is cancelled, and the timetable is marked as changed
// with each label row created or deleted); the relations of a normal course
// to a substitute over some weeks, which keep the normal course's labels
// right when those weeks change; the courses maintained during a class
// council. The hand-written methods that open a transaction nest it in the
// caller's and roll it back when an exception leaves them. Main thread only.
#include <optional>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/RequetesVisuEtiquetteCours.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relations_cours {

TS_RESOURCESTRING(RS_MauvaisStatutCoursSubstitut,
                  u"Relation cours-substitut créée avec mauvais status cours");
TS_RESOURCESTRING(RS_RemplacementJourFerie, u"Impossible de remplacer sur jour férié");

// The causes of cancellation: all of them, all but the public holidays, the
// public holidays alone.
constexpr TypeCausesAnnulationCours KToutesCauses{cacAbsence,         cacManuelle,
                                                  cacPourFairePlace,  cacTemporaire,
                                                  cacSubstitut,       cacSessionConseil,
                                                  cacConseilDeClasse, cacJourFerie,
                                                  cacHistorique,      cacMalveroSuperposition};
// Used when labels are cleaned: a week cancelled by nothing but a public holiday counts there as
// not cancelled, so its label goes. The creation check uses KToutesCauses instead, which lets a
// label be written on such a week.
constexpr TypeCausesAnnulationCours KCausesHorsFeries =
    KToutesCauses - TypeCausesAnnulationCours{cacJourFerie};
// Serves the check of a new relation to a substitute, which asks for holiday cancellations alone
// so that other causes do not block a replacement.
constexpr TypeCausesAnnulationCours KFeries{cacJourFerie};

TypeDomaine AnneeEntiere() {
  TypeDomaine d;
  d.AjouterIntervalle(1, 52);
  return d;
}

// The weeks 1 to 55 of ADomaine, in increasing order.
std::vector<uint32_t> Semaines(const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  for (int32_t s : ADomaine.ToDynArray()) r.push_back(static_cast<uint32_t>(s));
  return r;
}

// The one test of which courses follow the cancellation rule. It guards label creation and label
// cleaning, and it is the condition on the normal side of a substitute relation. Courses of
// another status pass through label creation unchecked and are left alone by the cleaning.
bool StatutNormalOuHistorique(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementNormal ||
         AStatut == TypeStatutCours::EnseignementHistorique;
}

// The timetable marked as changed, when the server keeps the marks.
void MarquerChangementKIV() {
  // The notification object may be null; the mark is then skipped and the write goes on as usual.
  if (IPtr<INotificationChgtKIV> n = GetNotificationChgtKIV()) n->MarquerChangement(0);
}

// After a label row is written or deleted.
void MarquerLigneKIV(TAppelDeclare&) {
  MarquerChangementKIV();
}

constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;
constexpr auto& Etiquettes = TableSco<&TBaseXiSco::XiEtiquetteCours>;

// --- The labels of the courses.

// A normal or historical course is labelled only where it is cancelled.
void CreerSeulementSurSemaineAnnulee(TAppelDeclare& AAppel) {
  // Runs before the row is written, on the record about to be created. A refusal here is silent:
  // Ignorer drops the creation and no exception reaches the caller, so code that creates labels
  // must not assume that a row exists afterwards.
  TBaseXiSco* B = AAppel.Base;
  const auto& r = *static_cast<const TypeRelationCoursEtiquette*>(AAppel.Enregistrement);
  const TypeCours* c = B->XiCours()->TrouverArticle(r.NumeroCours);
  // An absent course is let through here; this hook decides nothing about existence.
  if (!c || !StatutNormalOuHistorique(c->StatutCours)) return;
  TypeDomaine LAnnulees;
  B->RequetesSubstituts()->DomaineAnnulationsCours(r.NumeroCours, AnneeEntiere(), LAnnulees,
                                                   KToutesCauses);
  // The bound is tested first, so an oversized week number is not cast and looked up. With weeks
  // 10 and 12 cancelled, a label for week 12 is written, while one for week 11 or week 60 is
  // ignored.
  if (r.Semaine > 55 || !LAnnulees.Contient(static_cast<int32_t>(r.Semaine))) AAppel.Ignorer = true;
}

// The methods of the labels service beyond creation and deletion. Each call
// of one of the service's methods goes through the service the base serves
// (the declared one's hooks mark the timetable).
class TMethodesEtiquettes : public TObjetInterfacable,
                            public TNonApplicable_IServiceRelationCoursEtiquette {
 public:
  // Supplies the methods that the declaration does not list as operations. Creer, Supprimer and
  // SupprimerTableau are not overridden here; they come from the declaration, with its hooks.
  TS_CLASSE(TMethodesEtiquettes, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationCoursEtiquette)
  explicit TMethodesEtiquettes(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
      uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine,
      const TypeDomaine& ANouveauDomaine) override;
  void PropagerEtiquetteDuCoursSurDomaine(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                          const TypeDomaine& ADomaineAjoute) override;
  void ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                               uint32_t ASemaine) override;
  void ChangerEtiquetteDesCours(std::span<const uint32_t> ATableauCours, uint32_t ANumeroEtiquette,
                                uint32_t ASemaine) override;
  IPtr<IResultat> ChangerEtiquetteDesCoursEtDomaines(
      const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ANumeroEtiquette,
      TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
      const TypeOptionOperationTableau& AOption) override;
  void AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                          std::span<const uint32_t> ANumerosSemaines,
                                          std::span<const uint32_t> ATableauEtiquettes) override;
  void SupprimerSiCoursNonAnnule(uint32_t ANumeroCours,
                                 const TypeDomaineHebdomadaire& ADomaine) override;
  void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours,
                                          const TypeDomaine& ADomaine) override;

 private:
  // Looked up again at each use. Writing straight to the table instead would skip the check of
  // cancelled weeks and the mark on the timetable.
  IPtr<IServiceRelationCoursEtiquette> Service() const {
    return ServiceRequis<IServiceRelationCoursEtiquette>(FBase);
  }
  // The number of the new row is of no use to the callers and is dropped. Nothing tells them
  // whether the hook ignored the creation.
  void CreerLigne(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) const {
    uint32_t LCree = 0;
    Service()->Creer(ACours, AEtiquette, ASemaine, LCree);
  }

  TBaseXiSco* FBase;
};

// Replaces the label of one week: the existing row is deleted, then a new one is created unless
// the course would show the same text by itself. In that last case the week ends with no label row
// at all, which is a normal outcome.
void TMethodesEtiquettes::ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                                  uint32_t ASemaine) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // Both numbers are checked before the old row is touched, so an unknown label does not cost the
  // course the label it has.
  TCustomXi::VerifierArticleExiste(FBase->XiCours(), ANumeroCours, false);
  TCustomXi::VerifierArticleExiste(FBase->XiEtiquetteCours(), ANumeroEtiquette, false);
  const int32_t LSemaine = ASemaine > 55 ? 0 : static_cast<int32_t>(ASemaine);
  if (uint32_t n =
          FBase->XiRelationCoursEtiquette()->RelationDuCoursEnSemaine(ANumeroCours, LSemaine))
    Service()->Supprimer(n);
  // The course's own state may show that text already: no row then.
  TypeDomaine LSemaineSeule;
  // For week 0 the domain stays empty, and the default text is then asked for without a particular
  // week.
  if (LSemaine) LSemaineSeule.AjouterSemaine(LSemaine);
  UString LTexteDuCours;
  FBase->RequetesVisuEtiquetteCours()->LibelleEtiquetteDeCoursDefaut(ANumeroCours, LSemaineSeule,
                                                                     false, LTexteDuCours);
  // The comparison is on the text, not on the label's number: a different label whose text equals
  // the default one creates no row either.
  if (FBase->XiEtiquetteCours()->GetRaison(ANumeroEtiquette) != LTexteDuCours)
    CreerLigne(ANumeroCours, ANumeroEtiquette, ASemaine);
  LPortee.Valider();
}

void TMethodesEtiquettes::ChangerEtiquetteDesCours(std::span<const uint32_t> ATableauCours,
                                                   uint32_t ANumeroEtiquette, uint32_t ASemaine) {
  // This outer transaction makes the list all or nothing. Each call below opens its own nested
  // one, but if the third course raises, the changes already made to the first two are undone as
  // well.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  for (uint32_t c : ATableauCours)
    Service()->ChangerEtiquetteDuCours(c, ANumeroEtiquette, ASemaine);
  LPortee.Valider();
}

IPtr<IResultat> TMethodesEtiquettes::ChangerEtiquetteDesCoursEtDomaines(
    const TypeCardinalDomaineDynArray& ACoursEtDomaines, uint32_t ANumeroEtiquette,
    TypeCardinalDomaineDynArray& ACoursEtDomainesEnEchec,
    const TypeOptionOperationTableau& AOption) {
  // Emptied at entry so that a caller reusing the same array does not read failures from an
  // earlier call.
  ACoursEtDomainesEnEchec.clear();
  std::optional<TPorteeTransaction> LPortee;
  // The optional lets the transaction be conditional and still live until the end of the method.
  // With the other options there is no common transaction: each week stands on its own through
  // ChangerEtiquetteDuCours, and a failure leaves the other weeks changed.
  if (AOption == OOT_AnnulerSiErreur) LPortee.emplace(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(FBase->XiCours());
  const bool LContinuer = AOption != OOT_AnnulerSiErreur;
  TypeCardinalDomaineDynArray LEchecs;
  try {
    for (const TypeCardinalDomaine& x : ACoursEtDomaines) {
      // Failures are gathered per course. When the loop goes on after errors, a course asked for
      // weeks 3, 4 and 5 that fails on week 4 keeps the changes of 3 and 5, is reported with the
      // domain {4}, and is not counted as a success.
      TypeDomaine LEchouees;
      for (uint32_t s : Semaines(x.Domaine)) {
        try {
          Service()->ChangerEtiquetteDuCours(x.Numero, ANumeroEtiquette, s);
        } catch (const Exception& E) {
          // Reached for exceptions of the Exception family; anything else leaves both loops and
          // goes to the outer handler.
          e->AjouterException(E, x.Numero, LContinuer);
          LEchouees.AjouterSemaine(static_cast<int32_t>(s));
        }
      }
      if (LEchouees.EstVide())
        e->IncrementerSucces();
      else
        LEchecs.push_back(TypeCardinalDomaine::Create(x.Numero, LEchouees));
    }
  } catch (...) {
    // The pairs of the earlier elements are told, the transaction goes.
    ACoursEtDomainesEnEchec = LEchecs;
    throw;
  }
  // Filled before the result is drawn up, so the caller has the failed pairs even if the next step
  // raises.
  ACoursEtDomainesEnEchec = std::move(LEchecs);
  IPtr<IResultat> r;
  // Comes before the validation on purpose of order: should it raise under OOT_AnnulerSiErreur,
  // LPortee is destroyed without being validated and the changes are rolled back.
  e->GetResultatSelonOption(r, AOption);
  if (LPortee) LPortee->Valider();
  return r;
}

void TMethodesEtiquettes::AffecterEtiquettesSemainesSurCours(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, std::span<const uint32_t> ANumerosSemaines,
    std::span<const uint32_t> ATableauEtiquettes) {
  // The two arrays are parallel: position j of one gives the week, position j of the other its
  // label. Different lengths are refused before any write, which also keeps the index in the loop
  // below within both arrays.
  if (ANumerosSemaines.size() != ATableauEtiquettes.size()) {
    IPtr<IResultat> LRefus = Nouveau<TResultatBaseModificationImpossible>();
    LRefus->CreerException()->Relancer();
  }
  // An absent course is not an error here, unlike in ChangerEtiquetteDuCours: the method simply
  // returns without opening a transaction.
  if (!FBase->XiCours()->ArticleExiste(ANumeroCours) || ANumerosSemaines.empty()) return;
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  for (size_t j = 0; j < ANumerosSemaines.size(); ++j) {
    const uint32_t s = ANumerosSemaines[j];
    // Pairs outside ADomaine are skipped without a report. With ADomaine {10, 11}, weeks 10 and 12
    // and labels 4 and 5, week 10 is given label 4 and nothing happens for week 12. If a week is
    // listed twice, the later pair replaces the earlier one.
    if (s <= 55 && ADomaine.Contient(static_cast<int32_t>(s)))
      Service()->ChangerEtiquetteDuCours(ANumeroCours, ATableauEtiquettes[j], s);
  }
  LPortee.Valider();
}

void TMethodesEtiquettes::PropagerEtiquetteDuCoursSurDomaine(uint32_t ANumeroCours,
                                                             uint32_t ANumeroEtiquette,
                                                             const TypeDomaine& ADomaineAjoute) {
  // Fills gaps only: a week that already has a label row keeps it, whatever its label. As rows go
  // through Creer, a normal or historical course also gets none on weeks where it is not
  // cancelled, so the cancellation must be recorded before this is called.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TXiRelationCoursEtiquette* t = FBase->XiRelationCoursEtiquette();
  for (uint32_t s : Semaines(ADomaineAjoute))
    if (!t->RelationDuCoursEnSemaine(ANumeroCours, static_cast<int32_t>(s)))
      CreerLigne(ANumeroCours, ANumeroEtiquette, s);
  LPortee.Valider();
}

void TMethodesEtiquettes::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine, const TypeDomaine& ANouveauDomaine) {
  // Only the truly new weeks matter: from {5, 6} to {5, 6, 7} this is {7}. If weeks are just
  // removed it is empty and nothing is done.
  const TypeDomaine LAjoute = ANouveauDomaine - AAncienDomaine;
  if (LAjoute.EstVide()) return;
  uint32_t LEtiquette = 0;
  // The label must be the same on the whole old domain. If the old weeks carry different labels,
  // no single one can be extended and the new weeks stay as they are.
  if (FBase->XiRelationCoursEtiquette()->EtiquetteUniqueSurDomaine(ANumeroCours, AAncienDomaine,
                                                                   LEtiquette))
    Service()->PropagerEtiquetteDuCoursSurDomaine(ANumeroCours, LEtiquette, LAjoute);
}

// Meant to be called once the change that ended a cancellation is written, because it works from
// the cancellations as they stand now. Calling it earlier would find the weeks still cancelled and
// keep their labels.
void TMethodesEtiquettes::SupprimerSiCoursNonAnnule(uint32_t ANumeroCours,
                                                    const TypeDomaineHebdomadaire& ADomaine) {
  TypeCours c;
  FBase->XiCours()->LireExistant(ANumeroCours, c);
  if (!StatutNormalOuHistorique(c.StatutCours)) return;
  TypeDomaine LAnnulees;
  FBase->RequetesSubstituts()->DomaineAnnulationsCours(ANumeroCours, AnneeEntiere(), LAnnulees,
                                                       KCausesHorsFeries);
  // Weeks of the course that are not cancelled, limited to those asked for. With course weeks 1 to
  // 10, week 4 cancelled and ADomaine {3, 4, 5}, the result is {3, 5}, and the label of week 4
  // stays.
  const TypeDomaine LSemaines = (c.DomaineCours - LAnnulees) * TypeDomaine(ADomaine);
  const std::vector<uint32_t> LRelations =
      FBase->XiRelationCoursEtiquette()->ListerEtiquetagesDuCoursSurDomaine(ANumeroCours,
                                                                            LSemaines);
  // Deleted through the service so that the timetable is marked. The single call makes the
  // deletion one operation, which is why no transaction is opened here.
  if (!LRelations.empty()) Service()->SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
}

void TMethodesEtiquettes::EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaine) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TXiRelationCoursEtiquette* t = FBase->XiRelationCoursEtiquette();
  // The preset label is looked up once for all the weeks. The council's cancellation must already
  // count for a normal course, otherwise the creation hook ignores the rows; an existing label is
  // left in place.
  const uint32_t LEtiquette = FBase->XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
  for (uint32_t s : Semaines(ADomaine))
    if (!t->RelationDuCoursEnSemaine(ANumeroCours, static_cast<int32_t>(s)))
      CreerLigne(ANumeroCours, LEtiquette, s);
  LPortee.Valider();
}

// --- The relations of a normal course to its substitutes.

// Both courses exist, of statuses that fit, over weeks, none of them a
// public holiday unless the substitute is historical.
void ControlerRelationSubstitut(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const auto& r = *static_cast<const TypeRelationCoursSubstitut*>(AAppel.Enregistrement);
  TXiCours* LCours = B->XiCours();
  // Existence comes first because the statuses of both courses are read below.
  TCustomXi::VerifierArticleExiste(LCours, r.NumeroCoursNormal, false);
  TCustomXi::VerifierArticleExiste(LCours, r.NumeroCoursSubstitut, false);
  if (r.Domaine.EstVide()) throw EArgumentInvalide();
  const TypeStatutCours LNormal = LCours->GetStatutCours(r.NumeroCoursNormal);
  const TypeStatutCours LSubstitut = LCours->GetStatutCours(r.NumeroCoursSubstitut);
  const bool LSubstitutAdmis = LSubstitut == TypeStatutCours::EnseignementRemplacement ||
                               LSubstitut == TypeStatutCours::EnseignementAnnule ||
                               LSubstitut == TypeStatutCours::EnseignementPermanence ||
                               LSubstitut == TypeStatutCours::EnseignementHistorique;
  // The equality test matters for historical courses, the one status admitted on both sides:
  // historical to historical is refused, normal to historical is accepted.
  if (!StatutNormalOuHistorique(LNormal) || !LSubstitutAdmis || LNormal == LSubstitut)
    throw EArgumentInvalide(Charger(RS_MauvaisStatutCoursSubstitut));
  if (LSubstitut != TypeStatutCours::EnseignementHistorique) {
    TypeDomaine LFeries;
    B->RequetesSubstituts()->DomaineAnnulationsCours(r.NumeroCoursNormal, r.Domaine, LFeries,
                                                     KFeries);
    // One holiday is enough to refuse the whole relation. For weeks {20, 21} with 21 a holiday,
    // nothing is created and the exception carries {21}, so the caller can tell which week is at
    // fault.
    if (!LFeries.EstVide())
      throw EAmenagementDomaineFerie::CreateAvecDomaine(LFeries, Charger(RS_RemplacementJourFerie));
  }
}

// Before a deletion: the labels service is needed after it.
void ExigerServiceEtiquettes(TAppelDeclare& AAppel) {
  // The returned service is dropped; the call is made for its failure, which must come while the
  // relation still exists.
  ServiceRequis<IServiceRelationCoursEtiquette>(AAppel.Base);
}

// After a deletion: the normal course's labels of weeks no longer replaced.
void RetirerEtiquettesDesSemaines(TAppelDeclare& AAppel) {
  // The record still holds the fields of the deleted relation. Since the relation no longer counts
  // as a cancellation, its weeks lose their labels, except those cancelled for another reason.
  const auto& r = *static_cast<const TypeRelationCoursSubstitut*>(AAppel.Enregistrement);
  ServiceRequis<IServiceRelationCoursEtiquette>(AAppel.Base)
      ->SupprimerSiCoursNonAnnule(r.NumeroCoursNormal, r.Domaine);
}

class TMethodesSubstituts : public TObjetInterfacable,
                            public TNonApplicable_IServiceRelationCoursSubstitut {
 public:
  TS_CLASSE(TMethodesSubstituts, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationCoursSubstitut)
  explicit TMethodesSubstituts(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut, const TypeDomaine& ADomaineEnleve,
                       const TypeDomaine& ADomaineAjoute) override;
  void EnleverSubstituts(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaine,
                         uint32_t ANumeroDeposant) override;

 private:
  TBaseXiSco* FBase;
};

void TMethodesSubstituts::ModifierDomaine(uint32_t ANumeroRelation,
                                          const TypeDomaine& ADomaineEnleve,
                                          const TypeDomaine& ADomaineAjoute) {
  TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
  TCustomXi::VerifierArticleExiste(t, ANumeroRelation, false);
  TypeRelationCoursSubstitut r;
  t->LireExistant(ANumeroRelation, r);
  const TypeDomaine LAncien = r.Domaine;
  // Removal comes before addition, so a week in both domains stays. From {1, 2, 3}, removing {2,
  // 3} and adding {3, 4} gives {1, 3, 4}.
  const TypeDomaine LNouveau = (LAncien - ADomaineEnleve) + ADomaineAjoute;
  // Obtained before the transaction and the first write, since both branches end by needing it.
  IPtr<IServiceRelationCoursEtiquette> LEtiquettes =
      ServiceRequis<IServiceRelationCoursEtiquette>(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  if (LNouveau.EstVide()) {
    // Deletes on the table itself, so the hooks of the declared Supprimer do not run; the cleaning
    // of labels at the end of this method takes their place.
    t->Supprimer(ANumeroRelation);
  } else {
    // The label the normal course carries on every old week goes to the
    // added weeks.
    uint32_t LEtiquette = 0;
    // Asked on the old domain: the added weeks have no label yet and would make the answer false.
    const bool LPropager =
        !ADomaineAjoute.EstVide() && FBase->XiRelationCoursEtiquette()->EtiquetteUniqueSurDomaine(
                                         r.NumeroCoursNormal, LAncien, LEtiquette);
    r.Domaine = LNouveau;
    // Must precede the propagation. The added weeks count as cancelled through this relation, and
    // the creation hook would drop their labels if the relation did not cover them yet.
    t->Modifier(ANumeroRelation, r);
    if (LPropager)
      LEtiquettes->PropagerEtiquetteDuCoursSurDomaine(r.NumeroCoursNormal, LEtiquette,
                                                      ADomaineAjoute);
  }
  // Runs last, on the relation as changed. A week both removed and added is still replaced at this
  // point and so keeps its label.
  LEtiquettes->SupprimerSiCoursNonAnnule(r.NumeroCoursNormal, ADomaineEnleve);
  LPortee.Valider();
}

void TMethodesSubstituts::EnleverSubstituts(uint32_t ANumeroCoursNormal,
                                            const TypeDomaine& ADomaine, uint32_t ANumeroDeposant) {
  TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
  TXiCours* LCours = FBase->XiCours();
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // The substitute service may change the relations: their list is taken
  // first.
  for (uint32_t n : t->ListerRelationsDuCoursNormal(ANumeroCoursNormal)) {
    // Read again at each turn, because the handling of an earlier relation may have deleted this
    // one; it is then null and skipped. Historical substitutes are left untouched.
    const TypeRelationCoursSubstitut* r = t->TrouverArticle(n);
    if (!r ||
        LCours->GetStatutCours(r->NumeroCoursSubstitut) == TypeStatutCours::EnseignementHistorique)
      continue;
    // Copied out of the table's record before the service call, which may change the table.
    const uint32_t LSubstitut = r->NumeroCoursSubstitut;
    TypeDomaine LDomaine;
    // If every week of the relation is in ADomaine, the substitute is asked to give up weeks 1 to
    // 52, not just the relation's. For a relation on {10, 11}: ADomaine {10, 11, 12} gives the
    // whole year, {11, 12} gives {11, 12}, and {13} leaves the relation alone.
    if ((r->Domaine - ADomaine).EstVide())
      LDomaine = AnneeEntiere();
    else if (!r->Domaine.EstDisjoint(ADomaine))
      LDomaine = ADomaine;
    else
      continue;
    // Forcing through locked weeks is the server's own work here, whoever
    // sent the request: the internal facade's form, not the direct
    // service's, whose forcing argument is an administrator's.
    IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(FBase);
    // Raised inside the transaction, so the substitutes already removed in this call come back.
    // With no relation to handle, the service is not needed and its absence goes unnoticed.
    if (!s) throw Exception(Format(RS_ServiceNonRecense, {IServiceSubstitut::IID.VersTexte()}));
    s->EnleverDomaineSubstitutMemeVerrouille(LSubstitut, LDomaine, ANumeroDeposant);
  }
  LPortee.Valider();
}

}  // namespace relations_cours

const TDeclarationService& DeclarationServiceRelationCoursEtiquette() {
  using enum TypeOperationDeclaree;
  using namespace relations_cours;
  // Built on the first call and shared afterwards, so it holds nothing that belongs to one base;
  // the base comes in through the hooks' argument and the MethodesPropres function.
  // ChampsDesParametres is there because the parameter ANumeroEtiquette and the field
  // NumeroEtiquetteCours have different names. Liens ties each number received or returned to the
  // table it refers to.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationCoursEtiquette",
      .Interface = IServiceRelationCoursEtiquette::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationCoursEtiquette>,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroEtiquette", u"NumeroEtiquetteCours"}},
                      .Avant = &CreerSeulementSurSemaineAnnulee,
                      .Apres = &MarquerLigneKIV},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Apres = &MarquerLigneKIV},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Apres = &MarquerLigneKIV}},
      .Liens = {{u"Creer", u"ANumeroCours", &Cours},
                {u"Creer", u"ANumeroEtiquette", &Etiquettes},
                {u"AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine", u"ANumeroCours", &Cours},
                {u"PropagerEtiquetteDuCoursSurDomaine", u"ANumeroCours", &Cours},
                {u"PropagerEtiquetteDuCoursSurDomaine", u"ANumeroEtiquette", &Etiquettes},
                {u"ChangerEtiquetteDuCours", u"ANumeroCours", &Cours},
                {u"ChangerEtiquetteDuCours", u"ANumeroEtiquette", &Etiquettes},
                {u"ChangerEtiquetteDesCours", u"ATableauCours.Elements", &Cours},
                {u"ChangerEtiquetteDesCours", u"ANumeroEtiquette", &Etiquettes},
                {u"ChangerEtiquetteDesCoursEtDomaines", u"ACoursEtDomaines.Elements.Numero",
                 &Cours},
                {u"ChangerEtiquetteDesCoursEtDomaines", u"ACoursEtDomainesEnEchec.Elements.Numero",
                 &Cours},
                {u"ChangerEtiquetteDesCoursEtDomaines", u"ANumeroEtiquette", &Etiquettes},
                {u"AffecterEtiquettesSemainesSurCours", u"ANumeroCours", &Cours},
                {u"AffecterEtiquettesSemainesSurCours", u"ATableauEtiquettes.Elements",
                 &Etiquettes},
                {u"SupprimerSiCoursNonAnnule", u"ANumeroCours", &Cours},
                {u"EtiqueterCoursPourConseilSiPasDeja", u"ANumeroCours", &Cours}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesEtiquettes>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationCoursEtiquette);

const TDeclarationService& DeclarationServiceRelationCoursSubstitut() {
  using enum TypeOperationDeclaree;
  using namespace relations_cours;
  // Both forms of deletion carry the same pair of hooks, so labels are cleaned whichever is
  // called. ModifierDomaine and EnleverSubstituts are not operations of this list, so these hooks
  // do not wrap them.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationCoursSubstitut",
      .Interface = IServiceRelationCoursSubstitut::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationCoursSubstitut>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &ControlerRelationSubstitut},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &ExigerServiceEtiquettes,
                      .Apres = &RetirerEtiquettesDesSemaines},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &ExigerServiceEtiquettes,
                      .Apres = &RetirerEtiquettesDesSemaines}},
      .Liens = {{u"Creer", u"ANumeroCoursNormal", &Cours},
                {u"Creer", u"ANumeroCoursSubstitut", &Cours},
                {u"ModifierDomaine", u"ANumeroRelationCoursSubstitut",
                 &TableSco<&TBaseXiSco::XiRelationCoursSubstitut>},
                {u"EnleverSubstituts", u"ANumeroCoursNormal", &Cours},
                {u"EnleverSubstituts", u"ANumeroDeposant", &Cours}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesSubstituts>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationCoursSubstitut);

const TDeclarationService& DeclarationServiceRelationConseilCoursMaintenu() {
  using enum TypeOperationDeclaree;
  // Purely declarative: no hook and no MethodesPropres, so creation and deletion are the frame's
  // standard ones.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationConseilCoursMaintenu",
      .Interface = IServiceRelationConseilCoursMaintenu::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationConseilCoursMaintenu>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroConseil", &TableSco<&TBaseXiSco::XiConseilDeClasse>},
                {u"Creer", u"ANumeroCoursMaintenu", &relations_cours::Cours}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationConseilCoursMaintenu);

}  // namespace tessaron
