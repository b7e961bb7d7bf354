// The verifiers of the grading data: tests, their attachments to grading
// services, pupils' marks and mark masks, general coefficients, exam types,
// and the grading tables whose only content is their references. A mark is
// kept wherever a rule leaves the choice.
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cstdint>
#include <vector>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_ExamenScolaire.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/queries/grading/RequetesDevoir.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/queries/timetable/RequetesVisuRessource.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks the grading tables one article at a time and repairs what breaks a rule. Tester clears
// AErreur and fills it when the rule is broken; several classes also keep a list, a target or a
// flag that Corriger reads, so Corriger must run on the same object, after Tester and for the same
// article. The repairs written here go through the service interfaces, not straight to the tables;
// classes without their own Corriger take that of their base. The declarations at the end tie each
// table to its field corrections and checks, and some checks are also exposed singly.
TS_RESOURCESTRING(RS_RelationsDevoirManquantes, u"%d RelationsDevoirService manquantes");
TS_RESOURCESTRING(RS_RelationsDevoirCreees, u"%d RelationDevoirService créée(s). ");
TS_RESOURCESTRING(RS_RelationsDevoirNonCreees, u"%d RelationDevoirService non créées.");
TS_RESOURCESTRING(RS_DevoirSansService, u"Le service du devoir est inexistant.");
TS_RESOURCESTRING(RS_DevoirServiceCorrige, u"Le champs NumeroService a été corrigé pour le devoir");
TS_RESOURCESTRING(RS_DevoirSupprime, u"Suppression du devoir.");
TS_RESOURCESTRING(RS_DevoirNonCorrige, u"La correction du devoir n'a pas pu être faite.");
TS_RESOURCESTRING(RS_DevoirServiceIncoherent, u"NumeroService incohérent");
TS_RESOURCESTRING(RS_DevoirServiceModifie, u"Modification article effectuée");
// The service number shown is the one Porteur returns, so for a part of a group it is the
// whole-group service and not the number stored in the relation.
TS_RESOURCESTRING(RS_PeriodePrincipaleSansRelation,
                  u"Il n'y a pas de RelationPeriodeNotationService pour la période principale (%d) "
                  u"et le service (%d)");
TS_RESOURCESTRING(RS_PeriodePrincipaleInactive, u"La période notation principale n'est pas active");
TS_RESOURCESTRING(RS_PeriodeSecondaireInactive, u"La période notation secondaire n'est pas active");
TS_RESOURCESTRING(RS_PeriodeSecondaireSansRelation,
                  u"Il n'y a pas de RelationPeriodeNotationService pour la période secondaire (%d) "
                  u"et le service (%d)");
TS_RESOURCESTRING(RS_RelationSurServiceAvecSousServices,
                  u"La relation porte sur un service avec des sous-services.");
TS_RESOURCESTRING(RS_DevoirDeplaceVersSousService,
                  u"Déplacement du devoir vers un sous-service et suppression de la relation "
                  u"effectué");
TS_RESOURCESTRING(RS_DevoirDeplaceRelationRestante,
                  u"Déplacement réussi mais destruction de la relation impossible");
TS_RESOURCESTRING(RS_DevoirNonDeplace, u"Impossible de déplacer le devoir vers un sous-service.");
TS_RESOURCESTRING(RS_NoteSansClasse,
                  u"Vérification > L'élève %s a une note (%s) mais pas de classe à la date du "
                  u"devoir %s ");
TS_RESOURCESTRING(
    RS_NoteHorsRessource,
    u"L'élève %s a une note mais n'est pas présent dans la ressource \"%s\" à la date "
    u"du devoir");
TS_RESOURCESTRING(RS_MasqueIncorrect, u"Valuer du masque incorrect");
TS_RESOURCESTRING(RS_CoefficientClasseIncorrecte, u"NumeroClasse incorrect");
TS_RESOURCESTRING(RS_CoefficientIncorrect, u"Coefficient général avec valeur incorrecte");
TS_RESOURCESTRING(RS_ExamensPreexistants, u"Trop d'articles préexistants de type %s !");

namespace verification_devoir {
namespace {

// The pupils with a mark in the test all belong to the resource of the
// service (its group, else its class) on the test's date; false when none
// has a mark.
bool ElevesNotesDansService(TBaseXiSco* B, uint32_t ADevoir, uint32_t AService) {
  const TypeService* s = B->XiService()->TrouverArticle(AService);
  const TypeDevoir* d = B->XiDevoir()->TrouverArticle(ADevoir);
  // A missing service or test answers false, so neither caller moves a test on incomplete data.
  if (!s || !d) return false;
  // The group number wins: a service with group 7 and class 3 is checked against group 7 alone.
  // The class is used only when the group number is 0.
  const TypeGenreRessource g =
      s->NumeroGroupe != 0 ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe;
  const uint32_t r = s->NumeroGroupe != 0 ? s->NumeroGroupe : s->NumeroClasse;
  const std::vector<uint32_t> LEleves = B->XiNoteDEleve()->ElevesDuDevoir(ADevoir);
  // Without this line a test with no mark would fall through the loop and be accepted by whatever
  // service is asked about. Answering false means such a test finds no new service, so the
  // callers' repair becomes a deletion: of the test in TVerificateurServiceDeDevoir, of the
  // relation in TVerificateurServiceRelationDevoirService.
  if (LEleves.empty()) return false;
  // The test's date is given as both start and end, so membership is judged for that single day.
  // The first pupil found outside settles the answer.
  for (uint32_t e : LEleves)
    if (!B->RequetesEleve()->EstEleveDansRessource(e, g, r, d->DateDevoir, d->DateDevoir,
                                                   TypeModeGAEV::mgTous))
      return false;
  return true;
}

// --- Tests.

// A test of a whole-group service is attached to each of its part
// services, any other to its own service.
class TVerificateurRelationsDevoirServiceDeDevoir : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurRelationsDevoirServiceDeDevoir, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The list outlives one article. It is emptied before the early returns, or Corriger could
    // attach this test to services found missing for the previous one.
    FListeServicesSansRelationsDevoirService.clear();
    const TypeDevoir* d = FBaseSco->XiDevoir()->TrouverArticle(ANumeroArticle);
    if (!d) return;
    TXiService* t = FBaseSco->XiService();
    // For a test on whole-group service 40 with parts 41 and 42, the expected services are 41 and
    // 42, not 40; if only 41 has its relation, 42 is kept as missing. A whole-group service with
    // no parts expects nothing and so passes.
    std::vector<uint32_t> LAttendus = t->EstSansClasse(d->NumeroService)
                                          ? t->ListerServicesFils(d->NumeroService)
                                          : std::vector<uint32_t>{d->NumeroService};
    std::ranges::sort(LAttendus);
    // ChercherRelation gives 0 when the test and service have no relation. Going through the
    // sorted numbers means Corriger later creates the missing relations in ascending service
    // order.
    for (uint32_t s : LAttendus)
      if (FBaseSco->XiRelationDevoirService()->ChercherRelation(ANumeroArticle, s) == 0)
        FListeServicesSansRelationsDevoirService.push_back(s);
    if (FListeServicesSansRelationsDevoirService.empty()) return;
    AErreur = GenerationErreurStandard(
        Format(RS_RelationsDevoirManquantes,
               {uint32_t(FListeServicesSansRelationsDevoirService.size())}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Set before any work, so that the correction is not tried again for this article whatever the
    // outcome below.
    AOptions.SetInterrompu(true);
    uint32_t LCreees = 0, LEchecs = 0;
    for (uint32_t s : FListeServicesSansRelationsDevoirService) {
      // Both rows are looked up again on each pass instead of being held across the creation
      // calls. The class is needed for its kind of grading, which picks the default period; a
      // service whose class is not found is passed over and enters neither count.
      const TypeService* r = FBaseSco->XiService()->TrouverArticle(s);
      const TypeClasse* c = r ? FBaseSco->XiClasse()->TrouverArticle(r->NumeroClasse) : nullptr;
      if (!c) continue;
      // The try block sits inside the loop so that one refused service does not keep the following
      // ones from getting their relation.
      try {
        uint32_t LCree = 0;
        ServiceRequis<IServiceRelationDevoirService>(FBaseXi)->AffecterDevoirAuService(
            ANumeroArticle, s, PeriodeParDefaut(c->GenreNotation), 0, LCree);
        // Reached only when the call did not throw, so a failed creation is counted once, as a
        // failure.
        ++LCreees;
      } catch (const Exception&) {
        ++LEchecs;
      }
    }
    // Failures take precedence in the message: with two relations created and one refused, the
    // text speaks only of the one not created.
    AErreur = Nouveau<TErreur>(LEchecs ? Format(RS_RelationsDevoirNonCreees, {LEchecs})
                                       : Format(RS_RelationsDevoirCreees, {LCreees}));
  }

 private:
  // The first semester, the year, else the first trimester.
  uint32_t PeriodeParDefaut(TypeGenreNotation AGenre) const {
    // These are standard slots, not period numbers: GetNumeroStd turns the slot into the number
    // that is stored as the relation's principal period.
    const int32_t LSlot = AGenre == TypeGenreNotation::Semestrielle ? 3
                          : AGenre == TypeGenreNotation::Annuelle   ? 5
                                                                    : 0;
    return FBaseSco->XiPeriodeNotation()->GetNumeroStd(LSlot);
  }
  // Filled by Tester in ascending order and consumed by Corriger; it holds the services of the
  // last article tested.
  std::vector<uint32_t> FListeServicesSansRelationsDevoirService;
};

// A test whose service is gone goes to the first service of its
// attachments that holds every pupil with a mark in it; with none, it is
// deleted. Class method only.
class TVerificateurServiceDeDevoir : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurServiceDeDevoir, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeDevoir* d = FBaseSco->XiDevoir()->TrouverArticle(ANumeroArticle);
    // Only the absence of the service row counts here. Whether an existing service suits the test
    // is judged from the relation's side, in TVerificateurServiceRelationDevoirService.
    if (!d || FBaseSco->XiService()->ArticleExiste(d->NumeroService)) return;
    AErreur = GenerationErreurStandard(Charger(RS_DevoirSansService), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    TXiService* t = FBaseSco->XiService();
    // The block covers obtaining the service as well as the move and the deletion, so a failure in
    // any of them ends in the same message and leaves Corriger normally.
    try {
      IPtr<IServiceDevoir> LService = ServiceRequis<IServiceDevoir>(FBaseXi);
      // The attachments are tried in the order returned and the first that qualifies wins. With
      // services 12, 15 and 18, where 12 is gone and 15 lacks one marked pupil, the test goes to
      // 18.
      for (uint32_t r : FBaseSco->XiRelationDevoirService()->RelationsDuDevoir(ANumeroArticle)) {
        const uint32_t s = FBaseSco->XiRelationDevoirService()->Article(r).NumeroService;
        if (!t->ArticleExiste(s)) continue;
        // A service bound to a group is usable only if its root service also exists; otherwise the
        // test would be moved onto a service whose own root is missing.
        if (t->GetNumeroGroupe(s) != 0 && !t->ArticleExiste(t->GetNumeroServiceRacine(s))) continue;
        if (!ElevesNotesDansService(FBaseSco, ANumeroArticle, s)) continue;
        LService->ModifierService(ANumeroArticle, s, false);
        AErreur = Nouveau<TErreur>(Charger(RS_DevoirServiceCorrige));
        return;
      }
      // Reached when no attachment qualified, which includes a test with no attachment and a test
      // with no mark. The test itself is deleted here, not just its relations.
      LService->Supprimer(ANumeroArticle);
      AErreur = Nouveau<TErreur>(Charger(RS_DevoirSupprime));
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_DevoirNonCorrige));
    }
  }
};

// --- Test / grading-service relations.

// The relation's test goes to the relation's service (its whole-group
// service for a part) when every marked pupil belongs to it; otherwise the
// relation is deleted.
class TVerificateurServiceRelationDevoirService
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurServiceRelationDevoirService, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared before the early returns, because a target left by the previous relation would make
    // Corriger move this one's test to the wrong service.
    FDeplacement = 0;
    const TypeRelationDevoirService* r =
        FBaseSco->XiRelationDevoirService()->TrouverArticle(ANumeroArticle);
    TXiService* t = FBaseSco->XiService();
    // A relation whose service row is gone is passed over here; the table's declaration pairs
    // NumeroService with a suppression instead.
    if (!r || !t->ArticleExiste(r->NumeroService)) return;
    const TypeDevoir* d = FBaseSco->XiDevoir()->TrouverArticle(r->NumeroDevoir);
    const TypeService* s = t->TrouverArticle(r->NumeroService);
    // When the test is not found, control goes straight to the report with no move prepared, so
    // the correction is the base class's.
    if (d && s) {
      // For a relation on part 41 of whole-group service 40, the test is expected to carry 40. The
      // marked pupils are nevertheless checked below against part 41, the service of the relation,
      // although the move would go to 40.
      const uint32_t LAUtiliser = t->EstServiceDeGroupeDansClasse(r->NumeroService)
                                      ? t->GetNumeroServicePere(r->NumeroService)
                                      : r->NumeroService;
      if (LAUtiliser == d->NumeroService) return;
      // A check-only pass moves nothing: the move is reported and kept for
      // the correction.
      if (ElevesNotesDansService(FBaseSco, r->NumeroDevoir, r->NumeroService))
        FDeplacement = LAUtiliser;
    }
    AErreur = GenerationErreurStandard(Charger(RS_DevoirServiceIncoherent), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // No prepared move means the marked pupils do not all belong, there are no marks, or the test
    // is missing: the base correction then deals with the relation.
    if (FDeplacement == 0) {
      TVerificationArticleScoCorrectionSuppression::Corriger(ANumeroArticle, AOptions, AErreur);
      return;
    }
    AErreur.reset();
    // The test number is taken from the relation before the service is called. The move changes
    // the test's service, and the relation is kept, since the two now agree.
    const uint32_t LDevoir =
        FBaseSco->XiRelationDevoirService()->Article(ANumeroArticle).NumeroDevoir;
    ServiceRequis<IServiceDevoir>(FBaseXi)->ModifierService(LDevoir, FDeplacement, false);
    AErreur = Nouveau<TErreur>(Charger(RS_DevoirServiceModifie));
  }

 private:
  // Target service prepared by Tester for Corriger; 0 stands for no move.
  uint32_t FDeplacement = 0;
};

// The relation's periods have an active grading-period relation for the
// service (its whole-group service for a part, which carries them).
class TVerificateurPeriodeNotationDeRelation : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurPeriodeNotationDeRelation, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationDevoirService* r =
        FBaseSco->XiRelationDevoirService()->TrouverArticle(ANumeroArticle);
    if (!r || !FBaseSco->XiService()->ArticleExiste(r->NumeroService)) return;
    // The relation may name a part, but the periods are looked up on the service that carries
    // them.
    const uint32_t S = Porteur(r->NumeroService);
    TXiRelationPeriodeNotationService* p = FBaseSco->XiRelationPeriodeNotationService();
    UString LPrincipale, LSecondaire;
    // Two distinct faults are told apart: no relation between period and service, for which the
    // search gives 0, or a relation that exists but is switched off.
    if (const uint32_t n = p->ChercherRelation(r->NumeroPeriodeNotationPrincipale, S); n == 0)
      LPrincipale =
          Format(RS_PeriodePrincipaleSansRelation, {r->NumeroPeriodeNotationPrincipale, S});
    else if (!p->Article(n).PeriodeActive)
      LPrincipale = Charger(RS_PeriodePrincipaleInactive);
    if (r->NumeroPeriodeNotationSecondaire != 0) {
      // An inactive secondary relation is reported in each case. A missing one is reported only
      // when there is no principal period and the service is a subject service, so a relation with
      // a principal period can pass without it.
      if (const uint32_t n = p->ChercherRelation(r->NumeroPeriodeNotationSecondaire, S); n != 0) {
        if (!p->Article(n).PeriodeActive) LSecondaire = Charger(RS_PeriodeSecondaireInactive);
      } else if (r->NumeroPeriodeNotationPrincipale == 0 &&
                 FBaseSco->XiService()->EstServiceMatiere(S)) {
        LSecondaire =
            Format(RS_PeriodeSecondaireSansRelation, {r->NumeroPeriodeNotationSecondaire, S});
      }
    }
    if (LPrincipale.empty() && LSecondaire.empty()) return;
    AErreur = GenerationErreurStandard(LSecondaire, ANumeroArticle);
    // The generator can return nothing, and the principal text can only be appended to an error
    // that exists.
    if (!AErreur) return;
    if (!LPrincipale.empty()) AErreur->AjouterResultat(Nouveau<TErreur>(LPrincipale));
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Taken by value, so the period and service numbers stay the same while the services below
    // write to the tables.
    const TypeRelationDevoirService r =
        FBaseSco->XiRelationDevoirService()->Article(ANumeroArticle);
    const uint32_t S = Porteur(r.NumeroService);
    TXiRelationPeriodeNotationService* p = FBaseSco->XiRelationPeriodeNotationService();
    IPtr<IServiceRelationPeriodeNotationService> LService =
        ServiceRequis<IServiceRelationPeriodeNotationService>(FBaseXi);
    for (uint32_t LPeriode :
         {r.NumeroPeriodeNotationPrincipale, r.NumeroPeriodeNotationSecondaire}) {
      if (LPeriode == 0 && LPeriode == r.NumeroPeriodeNotationSecondaire) continue;
      // A relation already there is switched on again rather than created a second time; only an
      // absent one is created. The number found is that of the period relation, not of the period.
      if (const uint32_t n = p->ChercherRelation(LPeriode, S); n != 0) {
        if (!p->Article(n).PeriodeActive) LService->ModifierPeriodeActive(n, true);
      } else {
        uint32_t LCree = 0;
        LService->Creer(LPeriode, S, LCree);
      }
    }
  }

 private:
  // Looked up and created for the same service.
  uint32_t Porteur(uint32_t AService) {
    // Tester and Corriger must both pass through here. If Corriger used the part's own number, it
    // would create a relation that Tester, looking at the whole-group service, would still not
    // find.
    TXiService* t = FBaseSco->XiService();
    return t->EstServiceDeGroupeDansClasse(AService) ? t->GetNumeroServiceEnGroupe(AService)
                                                     : AService;
  }
};

// A test attached to a subject service whose sub-services are active in
// the attachment's period goes to a sub-service (one already holding it,
// else a new one of a new sub-subject), and the attachment goes.
class TVerificateurServicePossedantSousServices : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurServicePossedantSousServices, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRelationDevoirService* r =
        FBaseSco->XiRelationDevoirService()->TrouverArticle(ANumeroArticle);
    // Only subject services can be at fault here, so a test already attached to a sub-service
    // passes.
    if (!r || !FBaseSco->XiService()->EstServiceMatiere(r->NumeroService)) return;
    const TParametresAnnee* a = FBaseSco->ParametresAnnee();
    // The bounds come from the principal period alone: the secondary period has no say in whether
    // sub-services count as active.
    const TypeBornesPeriode LBornes = FBaseSco->XiPeriodeNotation()->GetBornesPeriode(
        2, r->NumeroPeriodeNotationPrincipale, a->GetPremiereDate(), a->GetDerniereDate());
    if (FBaseSco->RequetesServiceNotation()->NombreSousServicesActifs(r->NumeroService, LBornes) ==
        0)
      return;
    AErreur =
        GenerationErreurStandard(Charger(RS_RelationSurServiceAvecSousServices), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    // A copy, because its fields are still needed after new rows have been created.
    const TypeRelationDevoirService r =
        FBaseSco->XiRelationDevoirService()->Article(ANumeroArticle);
    IPtr<IServiceRelationDevoirService> LRelations =
        ServiceRequis<IServiceRelationDevoirService>(FBaseXi);
    try {
      // When a sub-service already holds the test, nothing is created and only the surplus
      // relation goes. This also lets a correction that failed at its last step be run again
      // without making a second sub-service.
      if (!DejaSurUnSousService(r)) {
        const TypeService* s = FBaseSco->XiService()->TrouverArticle(r.NumeroService);
        if (!s) throw Exception(Charger(RS_DevoirNonDeplace));
        uint32_t LSousMatiere = 0, LSousService = 0, LCree = 0;
        // The order is forced: the sub-subject's number is needed to create the sub-service, and
        // the sub-service's number to attach the test. The new sub-service takes the teacher of
        // the subject service.
        ServiceRequis<IServiceSousMatiere>(FBaseXi)->CreerDeMatiere(s->NumeroMatiere, LSousMatiere);
        // 256: a coefficient of 1 in the grading tables' fixed point.
        ServiceRequis<IServiceService>(FBaseXi)->CreerSousService(
            r.NumeroService, LSousMatiere, 256, true, true, s->NumeroProfesseur, LSousService);
        // Both periods are carried over from the old relation, so the test counts in the same
        // periods after the move.
        LRelations->AffecterDevoirAuService(r.NumeroDevoir, LSousService,
                                            r.NumeroPeriodeNotationPrincipale,
                                            r.NumeroPeriodeNotationSecondaire, LCree);
      }
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_DevoirNonDeplace));
      return;
    }
    // The old relation is destroyed only once the test is known to be on a sub-service: the
    // earlier failure path has already returned, so the test keeps its first attachment. A failure
    // here has its own message because the move itself succeeded.
    try {
      LRelations->Detruire(ANumeroArticle);
      AErreur = Nouveau<TErreur>(Charger(RS_DevoirDeplaceVersSousService));
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_DevoirDeplaceRelationRestante));
    }
  }

 private:
  // A sub-service among the related services and sons of the relation's
  // service already holds the test.
  bool DejaSurUnSousService(const TypeRelationDevoirService& ARelation) {
    TXiService* t = FBaseSco->XiService();
    TypeEnsembleCardinal LApparentes;
    t->EnsembleServicesApparentes(ARelation.NumeroService, LApparentes);
    // The two sources may overlap. A service listed twice does no harm, since the search only asks
    // whether one of them fits.
    std::vector<uint32_t> LCandidats = LApparentes.GetItems();
    for (uint32_t f : t->ListerServicesFils(ARelation.NumeroService)) LCandidats.push_back(f);
    // Both lists can hold services of other kinds or numbers with no row, so each candidate must
    // exist and be a sub-service before its relation to the test counts.
    return std::ranges::any_of(LCandidats, [&](uint32_t s) {
      const TypeService* x = t->TrouverArticle(s);
      return x && x->GenreService == GS_SousMatiere &&
             FBaseSco->XiRelationDevoirService()->ChercherRelation(ARelation.NumeroDevoir, s) != 0;
    });
  }
};

// The principal period: the secondary one, else the service's first period
// whose marks are not closed.
class TCorrecteurPeriodePrimaireDeRelationDevoirService : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurPeriodePrimaireDeRelationDevoirService, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    auto* B = static_cast<TBaseXiSco*>(FBaseXi);
    const TypeRelationDevoirService* r =
        B->XiRelationDevoirService()->TrouverArticle(ANumeroArticle);
    // A secondary period is taken as it stands, without checking whether its marks are closed. 0
    // means that there is none, or that the relation was not found.
    uint32_t LPeriode = r ? r->NumeroPeriodeNotationSecondaire : 0;
    if (r && LPeriode == 0) {
      // The first period is the one with the smallest number, whatever the order of the list. With
      // periods 0, 9, 4 and 6, where 4 is closed, 0 and 4 are passed over and 6 is kept. The
      // maximum value marks that nothing was found.
      uint32_t LPlusPetite = UINT32_MAX;
      for (uint32_t p :
           B->XiRelationPeriodeNotationService()->ListerPeriodesDuService(r->NumeroService))
        if (p != 0 && B->XiPeriodeNotation()->ArticleExiste(p) &&
            !B->RequetesServiceNotation()->EstNoteClotureePourService(p, r->NumeroService))
          LPlusPetite = std::min(LPlusPetite, p);
      if (LPlusPetite != UINT32_MAX) LPeriode = LPlusPetite;
    }
    try {
      // Having no usable period is thrown on purpose, so that it ends in the same report as a
      // refusal by the service, and 0 is not written as principal period.
      if (LPeriode == 0) throw Exception(Charger(RS_VerifModificationArticleImpossible));
      ServiceRequis<IServiceRelationDevoirService>(FBaseXi)->ModifierPeriodePrincipale(
          ANumeroArticle, LPeriode);
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationEffectuee), ANumeroArticle);
    } catch (const Exception&) {
      AErreur =
          GenererErreurCorrection(Charger(RS_VerifModificationArticleImpossible), ANumeroArticle);
    }
  }
};

// Factory handed to the declaration of NumeroPeriodeNotationPrincipale. The field name goes to the
// base constructor, which the class inherits.
IPtr<ICorrecteurArticle> CorrecteurPeriodePrimaire(const UString& AChamp) {
  return Nouveau<TCorrecteurPeriodePrimaireDeRelationDevoirService>(AChamp);
}

// --- Marks.

// A mark of a pupil out of class, or out of the test's resource, on the
// test's date: reported; a special mark code is deleted, a numeric mark
// stays.
class TVerificateurCoherenceDateDeNoteDEleve : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurCoherenceDateDeNoteDEleve, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared before the early returns, so that a special code found on the previous mark cannot
    // cause this one to be deleted.
    FSupprimerNote = false;
    const TypeNoteDEleve* n = FBaseSco->XiNoteDEleve()->TrouverArticle(ANumeroArticle);
    if (!n) return;
    const TypeDevoir* d = FBaseSco->XiDevoir()->TrouverArticle(n->NumeroDevoir);
    if (!d) return;
    // The stored day number becomes a date with no fractional part, in the form the class lookup
    // takes.
    const TDateTime LJour(double(int64_t(d->DateDevoir.Valeur)));
    TRequetesEleve* q = FBaseSco->RequetesEleve();
    const UString LNom = FBaseSco->RequetesVisuEleve()->NomEleve(n->NumeroEleve, MNP_Nom_Prenom);
    UString LTexte;
    // Having no class is tested first and excludes the resource test, so a mark gets at most one
    // of the two messages.
    if (q->PremiereClasseDEleveALaDate(n->NumeroEleve, LJour) == 0) {
      LTexte = Format(RS_NoteSansClasse,
                      {LNom, TexteNote(n->Note),
                       FBaseSco->RequetesVisuDevoir()->LibelleDevoir(n->NumeroDevoir)});
    } else {
      // The service is the one that applies to this pupil, which matters when a test is attached
      // to several parts of a group.
      const uint32_t s = FBaseSco->RequetesServiceNotation()->GetServiceDuDevoirPourLEleve(
          n->NumeroEleve, n->NumeroDevoir);
      TypeGenreRessource g = TypeGenreRessource::Classe;
      uint32_t r = 0;
      // A service or resource that cannot be determined raises nothing: the mark is reported only
      // when the pupil is known to be outside a known resource.
      if (s != 0 && FBaseSco->XiService()->GetRessourceDuService(s, g, r) && r != 0 &&
          !q->EstEleveDansRessource(n->NumeroEleve, g, r, d->DateDevoir, d->DateDevoir,
                                    TypeModeGAEV::mgTous)) {
        UString LRessource;
        FBaseSco->RequetesVisuRessource()->GetNomRessource(g, r, MNP_Nom, 0, false, LRessource);
        LTexte = Format(RS_NoteHorsRessource, {LNom, LRessource});
      }
    }
    if (LTexte.empty()) return;
    // The choice is made here, while the mark is at hand; Corriger only follows the flag.
    FSupprimerNote = EstCodeNote(n->Note);
    AErreur = GenerationErreurStandard(LTexte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // A numeric mark is left in place, so the same error would come back on each new try;
    // interrupting ends the correction there.
    AOptions.SetInterrompu(true);
    if (FSupprimerNote)
      ServiceRequis<IServiceNoteDEleve>(FBaseXi)->Supprimer(ANumeroArticle, false);
  }

 private:
  // -7 .. -1 read as signed.
  static bool EstCodeNote(uint16_t ANote) { return int16_t(ANote) >= -7 && int16_t(ANote) <= -1; }
  // The stored word 65533 reads as -3 when signed and is shown as "-3"; a word outside the code
  // range goes to the grading library's own formatting.
  static UString TexteNote(uint16_t ANote) {
    return EstCodeNote(ANote) ? Format(u"%d", {int32_t(int16_t(ANote))})
                              : note::ChiffresDeNote(ANote, false);
  }
  // Set by Tester only for a reported mark that is a special code, and read by Corriger.
  bool FSupprimerNote = false;
};

// Marks are 16-bit words: a mask is -3 or -7 read as signed.
class TVerificateurValeurMasqueNote : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurValeurMasqueNote, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeMasqueNote* m = FBaseSco->XiMasqueNote()->TrouverArticle(ANumeroArticle);
    // The stored words 65533 and 65529 read as -3 and -7 and pass. A row that is not found takes
    // -2, which is neither, and so is reported.
    const int16_t LMasque = m ? int16_t(m->Masque) : int16_t(-2);
    if (LMasque == -3 || LMasque == -7) return;
    AErreur = GenerationErreurStandard(Charger(RS_MasqueIncorrect), ANumeroArticle);
  }
};

// --- General coefficients.

class TVerificateurClasseDeCoefficientGeneral
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurClasseDeCoefficientGeneral, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCoefficientGeneral* c =
        FBaseSco->XiCoefficientGeneral()->TrouverArticle(ANumeroArticle);
    // A coefficient that belongs to a simulation is exempt from the class rule; for the others the
    // class row must exist.
    if (!c || c->NumeroSimulation != 0 || FBaseSco->XiClasse()->ArticleExiste(c->NumeroClasse))
      return;
    AErreur = GenerationErreurStandard(Charger(RS_CoefficientClasseIncorrecte), ANumeroArticle);
  }
};

// 0xFFFF and 0xFFFE are no entered value.
class TVerificateurValeurDeCoefficientGeneral
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurValeurDeCoefficientGeneral, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCoefficientGeneral* c =
        FBaseSco->XiCoefficientGeneral()->TrouverArticle(ANumeroArticle);
    // The comparison is on the unsigned values, and only these two are refused: a coefficient of 0
    // is accepted.
    if (!c || (c->Coefficient != 0xFFFF && c->Coefficient != 0xFFFE)) return;
    AErreur = GenerationErreurStandard(Charger(RS_CoefficientIncorrect), ANumeroArticle);
  }
};

// --- Exam types: one of each predefined origin; all but the last in
// article order become the user's.
class TVerificateurDesOriginesCreationsUniques : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurDesOriginesCreationsUniques, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiExamenScolaire* t = FBaseSco->XiExamenScolaire();
    const TypeExamenScolaire* e = t->TrouverArticle(ANumeroArticle);
    // Both bounds are included, and the rule relies on the order of the enumerators: a new origin
    // placed between them would also have to be unique.
    if (!e || e->OrigineCreation < OCES_Pre_SerieGenerale ||
        e->OrigineCreation > OCES_Pre_SerieProfessionnelleOptionAgricole)
      return;
    // The article counts itself, so 1 means it is alone with its origin and anything higher means
    // duplicates. The whole table is read for each article tested.
    int LNombre = 0;
    for (uint32_t n : t->GetNumerosArticles())
      if (t->Article(n).OrigineCreation == e->OrigineCreation) ++LNombre;
    if (LNombre <= 1) return;
    // The text shows the enumerator's own name, or a question mark when the value matches none.
    AErreur = GenerationErreurStandard(
        Format(RS_ExamensPreexistants,
               {U(boost::describe::enum_to_string(e->OrigineCreation, "?"))}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    try {
      // The count is taken afresh for each article, which is what spares the last. With articles
      // 3, 8 and 11 sharing an origin and corrected in that order, 3 sees three, 8 sees two, and
      // 11 sees one and keeps it.
      ServiceRequis<IServiceExamenScolaire>(FBaseXi)->ModifierOrigineCreation(ANumeroArticle,
                                                                              OCES_Utilisateur);
    } catch (const Exception&) {
      // A refusal would be tried again to the cap: the article is left.
      AOptions.SetInterrompu(true);
      AErreur = Nouveau<TErreur>(Charger(RS_VerifModificationArticleImpossible));
    }
  }
};

// Shorthand for the address of the factory that builds a given check, so the declarations below
// list factories and not ready-made objects.
template <class T>
constexpr TFabriqueVerification VD = &FabriquerVerification<T>;

}  // namespace
}  // namespace verification_devoir

namespace {

using namespace verification_devoir;

// TVerificateurServiceDeDevoir is not in this list; it is reachable only through its separate
// declaration at the end. The static local is built on the first call, and later calls return the
// same object.
const TDeclarationVerificateur& VerificateurDevoir() {
  static const TDeclarationVerificateur d{
      u"TVerificateurDevoir",
      u"TXiDevoir",
      {Suppression(u"NumeroService"), Suppression(u"NumeroFichierExterneCorrige")},
      {VD<TVerificateurRelationsDevoirServiceDeDevoir>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurDevoir);

// The principal period is the only field with a corrector of its own, since its replacement must
// be searched for.
const TDeclarationVerificateur& VerificateurRelationDevoirService() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationDevoirService",
      u"TXiRelationDevoirService",
      {Suppression(u"NumeroDevoir"), Suppression(u"NumeroService"),
       CorrecteurPropre(u"NumeroPeriodeNotationPrincipale", &CorrecteurPeriodePrimaire),
       Modification(u"NumeroPeriodeNotationSecondaire")},
      {VD<TVerificateurServiceRelationDevoirService>, VD<TVerificateurPeriodeNotationDeRelation>,
       VD<TVerificateurServicePossedantSousServices>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationDevoirService);

const TDeclarationVerificateur& VerificateurNoteDEleve() {
  static const TDeclarationVerificateur d{
      u"TVerificateurNoteDEleve",
      u"TXiNoteDEleve",
      {Suppression(u"NumeroEleve"), Suppression(u"NumeroDevoir")},
      {VD<TVerificateurCoherenceDateDeNoteDEleve>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurNoteDEleve);

const TDeclarationVerificateur& VerificateurMasqueNote() {
  static const TDeclarationVerificateur d{u"TVerificateurMasqueNote",
                                          u"TXiMasqueNote",
                                          {Suppression(u"NumeroNoteDEleve")},
                                          {VD<TVerificateurValeurMasqueNote>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurMasqueNote);

// The class field is absent from the field list because its rule depends on the simulation number;
// TVerificateurClasseDeCoefficientGeneral handles it instead.
const TDeclarationVerificateur& VerificateurCoefficientGeneral() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCoefficientGeneral",
      u"TXiCoefficientGeneral",
      {Suppression(u"NumeroMatiere"), Suppression(u"NumeroSimulation"),
       Suppression(u"NumeroJeuCoefficient"), Suppression(u"NumeroPeriodeNotation")},
      {VD<TVerificateurClasseDeCoefficientGeneral>, VD<TVerificateurValeurDeCoefficientGeneral>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCoefficientGeneral);

// No field is declared for correction: uniqueness of the predefined origins is the table's single
// rule here.
const TDeclarationVerificateur& VerificateurExamenScolaire() {
  static const TDeclarationVerificateur d{u"TVerificateurExamenScolaire",
                                          u"TXiExamenScolaire",
                                          {},
                                          {VD<TVerificateurDesOriginesCreationsUniques>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurExamenScolaire);

}  // namespace

// Exposes on its own a check that the full verifier of the tests also runs, so both ways share one
// class.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurDevoir, VerifierRelationDevoirServiceDeDevoir,
                               verification_devoir::TVerificateurRelationsDevoirServiceDeDevoir);
// The sole entry to this check. Its correction can delete a whole test, so adding it to the
// table's list would widen where that can happen.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurDevoir, VerifierServiceDeDevoir,
                               verification_devoir::TVerificateurServiceDeDevoir);
// This check is also the last in the relation table's list; a change to it affects both uses.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationDevoirService,
                               VerifierCoeherenceServiceDeRelation,
                               verification_devoir::TVerificateurServicePossedantSousServices);
// Only the value check is offered singly; the class check of the same table runs through the full
// declaration.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurCoefficientGeneral, VerifierValeurDeCoefficientGeneral,
                               verification_devoir::TVerificateurValeurDeCoefficientGeneral);

}  // namespace tessaron
