// The verifiers of the class workbook, homework and progressions: an
// entry both on a course and detached attached back or left detached, an
// entry on a placed course outside its weeks detached, homework outside
// the school year deleted with its files through the homework service,
// progressions seen by a teacher and owned, root folders ordered. Repairs
// go through the services of the base.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/grading/RequetesVisuCahierDeTexte.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_CahierCoursEtDetachement,
    u"Le cahier de texte (%d) est invalide. Il ne peut pas y avoir un numero de cours "
    u"(%d) & un numero de détachement (%d).");
TS_RESOURCESTRING(
    RS_CahierSurCoursInvisible,
    u"Le cahier de texte (%d) est \"posé\" sur un cours invisible (N° %d - Semaine %d)");
TS_RESOURCESTRING(RS_TravailHorsAnnee, u"Le Travail à faire est hors année scolaire");
TS_RESOURCESTRING(RS_TravailNonSupprime, u"Travail à faire non supprimé");
TS_RESOURCESTRING(RS_ProgressionSansProfesseur,
                  u"La progression n'est visible par aucun professeur");
TS_RESOURCESTRING(RS_ProgressionSansProprietaire, u"La progression ne possède pas de propriétaire");
TS_RESOURCESTRING(RS_ProgressionProprieteImpossible,
                  u"Modification du titre de propriété de la progression impossible");
TS_RESOURCESTRING(RS_DossierRacineSansOrdre, u"Progression %s - Dossier %s");
TS_RESOURCESTRING(RS_DossierOrdreNonModifie, u"Ordre du dossier de la progression non modifié");

namespace verification_cahier {
namespace {

// The entry's first week is within the course's effective weeks.
bool EstSurSonCours(TBaseXiSco* B, const TypeCahierDeTexte& ACahier) {
  const uint32_t LSemaine = ACahier.Domaine.PremiereSemaine();
  if (LSemaine > 55) return false;
  TypeDomaine LEffectif;
  B->RequetesSubstituts()->DomaineEffectifCours(ACahier.NumeroCours, LEffectif);
  return LEffectif.Contient(int32_t(LSemaine));
}

// --- Workbook entries. Both rules test the entry again after their
// correction: a service that leaves the fault ends at the framework's cap.

// An entry with both a course and a detachment: attached back to the
// course when on it, else its course cleared (it stays detached).
class TVerificateurDetachementCahierDeTexte : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurDetachementCahierDeTexte, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCahierDeTexte* c = FBaseSco->XiCahierDeTexte()->TrouverArticle(ANumeroArticle);
    if (!c || c->NumeroCours == 0 || c->NumeroDetachementCDT == 0) return;
    AErreur =
        GenerationErreurStandard(Format(RS_CahierCoursEtDetachement,
                                        {ANumeroArticle, c->NumeroCours, c->NumeroDetachementCDT}),
                                 ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCahierDeTexte c = FBaseSco->XiCahierDeTexte()->Article(ANumeroArticle);
    IPtr<IServiceCahierDeTexte> LService = ServiceRequis<IServiceCahierDeTexte>(FBaseXi);
    if (EstSurSonCours(FBaseSco, c)) {
      LService->RattacherAuCours(ANumeroArticle, c.NumeroCours, false);
    } else {
      c.NumeroCours = 0;
      LService->Modifier(ANumeroArticle, c);
    }
  }
};

// An entry on a placed or imposed course for a week the course no longer
// has is detached from it.
class TVerificateurCahierDeTexteSurCoursInvisible : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurCahierDeTexteSurCoursInvisible, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCahierDeTexte* c = FBaseSco->XiCahierDeTexte()->TrouverArticle(ANumeroArticle);
    if (!c || c->NumeroCours == 0 || EstSurSonCours(FBaseSco, *c)) return;
    const TypeEtatCours e = FBaseSco->XiCours()->GetEtat(c->NumeroCours);
    if (e != TypeEtatCours::Impose && e != TypeEtatCours::Pose) return;
    AErreur = GenerationErreurStandard(
        Format(RS_CahierSurCoursInvisible,
               {ANumeroArticle, c->NumeroCours, c->Domaine.PremiereSemaine()}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCahierDeTexte c = FBaseSco->XiCahierDeTexte()->Article(ANumeroArticle);
    std::vector<uint32_t> LDetaches;
    ServiceRequis<IServiceCahierDeTexte>(FBaseXi)->DetacherCDTsDuCours(c.NumeroCours, c.Domaine,
                                                                       LDetaches);
  }
};

// Homework outside the school year goes, with its files (the homework
// service joins each stored name under the files root: a name that fails
// the join refuses the deletion, which is reported).
class TVerificateurTravailDansAnneeScolaire : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurTravailDansAnneeScolaire, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeTravailAFaire* t = FBaseSco->XiTravailAFaire()->TrouverArticle(ANumeroArticle);
    if (FBaseSco->ParametresAnnee()->EstDateDansAnnee(t ? t->Date : TDateTime(0))) return;
    AErreur = GenerationErreurStandard(Charger(RS_TravailHorsAnnee), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    try {
      ServiceRequis<IServiceTravailAFaire>(FBaseXi)->Supprimer(ANumeroArticle, true);
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_TravailNonSupprime));
      AOptions.SetInterrompu(true);
    }
  }
};

class TVerificateurProgressionRelationProfManquante
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurProgressionRelationProfManquante,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!FBaseSco->XiRelationProgressionProfesseur()
             ->ListerProfesseursDeLaProgression(ANumeroArticle)
             .empty())
      return;
    AErreur = GenerationErreurStandard(Charger(RS_ProgressionSansProfesseur), ANumeroArticle);
  }
};

// Every teacher of a progression without owner becomes an owner.
class TVerificateurProgressionProprietaireManquant : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurProgressionProprietaireManquant, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (FBaseSco->XiRelationProgressionProfesseur()
            ->ListerProprietairesDeLaProgression(ANumeroArticle)
            .Count() != 0)
      return;
    AErreur = GenerationErreurStandard(Charger(RS_ProgressionSansProprietaire), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    try {
      const std::vector<uint32_t> r =
          FBaseSco->XiRelationProgressionProfesseur()->ListerRelationsDeLaProgression(
              ANumeroArticle);
      ServiceRequis<IServiceRelationProgressionProfesseur>(FBaseXi)->ModifierProprieteTableau(
          r, true, OOT_ContinuerSiErreur);
    } catch (const Exception&) {
      // Tested again: a refusal every time ends at the cap.
      AErreur = Nouveau<TErreur>(Charger(RS_ProgressionProprieteImpossible));
    }
  }
};

// A root folder of order 0 goes after the progression's last one.
class TVerificateurDossierProgressionRacineOrdreNonAssigne : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurDossierProgressionRacineOrdreNonAssigne, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeDossierProgression* d =
        FBaseSco->XiDossierProgression()->TrouverArticle(ANumeroArticle);
    if (!d || d->Ordre != 0 ||
        FBaseSco->XiRelationDossierProgression()->ChercherRelationDuFils(ANumeroArticle) != 0)
      return;
    TRequetesVisuCahierDeTexte* v = FBaseSco->RequetesVisuCahierDeTexte();
    AErreur = GenerationErreurStandard(
        Format(RS_DossierRacineSansOrdre, {v->TitreProgression(d->NumeroProgression),
                                           v->TitreDossierProgression(ANumeroArticle)}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    try {
      TXiDossierProgression* t = FBaseSco->XiDossierProgression();
      const int32_t LOrdre = t->DernierOrdre(t->GetNumeroProgression(ANumeroArticle)) + 1;
      ServiceRequis<IServiceDossierProgression>(FBaseXi)->ModifierOrdre(ANumeroArticle, LOrdre,
                                                                        false);
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_DossierOrdreNonModifie));
      AOptions.SetInterrompu(true);
    }
  }
};

template <class T>
constexpr TFabriqueVerification VT = &FabriquerVerification<T>;

}  // namespace
}  // namespace verification_cahier

namespace {

using namespace verification_cahier;

const TDeclarationVerificateur& VerificateurCahierDeTexte() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCahierDeTexte",
      u"TXiCahierDeTexte",
      {Suppression(u"NumeroCours"), Suppression(u"NumeroDetachementCDT")},
      {VT<TVerificateurDetachementCahierDeTexte>, VT<TVerificateurCahierDeTexteSurCoursInvisible>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCahierDeTexte);

const TDeclarationVerificateur& VerificateurTravailAFaire() {
  static const TDeclarationVerificateur d{u"TVerificateurTravailAFaire",
                                          u"TXiTravailAFaire",
                                          {},
                                          {VT<TVerificateurTravailDansAnneeScolaire>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurTravailAFaire);

const TDeclarationVerificateur& VerificateurProgression() {
  static const TDeclarationVerificateur d{
      u"TVerificateurProgression",
      u"TXiProgression",
      {Suppression(u"NumeroNiveau"), Suppression(u"NumeroMatiere")},
      {VT<TVerificateurProgressionRelationProfManquante>,
       VT<TVerificateurProgressionProprietaireManquant>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurProgression);

const TDeclarationVerificateur& VerificateurDossierProgression() {
  static const TDeclarationVerificateur d{
      u"TVerificateurDossierProgression",
      u"TXiDossierProgression",
      {Suppression(u"NumeroProgression")},
      {VT<TVerificateurDossierProgressionRacineOrdreNonAssigne>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurDossierProgression);

TS_VERIFICATEUR_REFERENCES(RelationCahierDeTexteElement, Suppression(u"NumeroCahierDeTexte"),
                           Suppression(u"NumeroElementCDT"),
                           Modification(u"NumeroRelationDossierProgressionElement"));
TS_VERIFICATEUR_REFERENCES(RelationDossierProgression, Suppression(u"NumeroPere"),
                           Suppression(u"NumeroFils"));
TS_VERIFICATEUR_REFERENCES(RelationDossierProgressionElement,
                           Suppression(u"NumeroDossierProgression"),
                           Suppression(u"NumeroElementCDT"), Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(ModeleTravailAFaire, Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(RelationTravailAFaireEleve, Suppression(u"NumeroEleve"),
                           Suppression(u"NumeroTravailAFaire"));
TS_VERIFICATEUR_REFERENCES(RelationDocumentJointTAF, Suppression(u"NumeroDocumentJoint"),
                           Suppression(u"NumeroElementCDT"));
TS_VERIFICATEUR_REFERENCES(RelationProgressionProfesseur, Suppression(u"NumeroProgression"),
                           Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(VisaCahierDeTexte, Suppression(u"NumeroCahierDeTexte"),
                           Suppression(u"NumeroIndividu"));
TS_VERIFICATEUR_REFERENCES(ContenuDeCours, Modification(u"NumeroCategorie"));

}  // namespace

TS_DECLARER_VERIFICATION_SEULE(TVerificateurTravailAFaire, VerifierTravauxAFaireHorsAnnee,
                               verification_cahier::TVerificateurTravailDansAnneeScolaire);
TS_DECLARER_VERIFICATION_SEULE(
    TVerificateurDossierProgression, VerifierDossierProgressionRacineOrdreNonAssigne,
    verification_cahier::TVerificateurDossierProgressionRacineOrdreNonAssigne);

}  // namespace tessaron
