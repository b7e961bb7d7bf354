// The verifiers of homework and progressions: homework outside the school
// year deleted with its files through the homework service, progressions
// seen by a teacher and owned, root folders ordered. Repairs go through
// the services of the base.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/grading/RequetesVisuCahierDeTexte.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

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

#define TS_VERIFICATEUR_REFERENCES_CAHIER(Nom, ...)             \
  const TDeclarationVerificateur& Verificateur##Nom() {         \
    static const TDeclarationVerificateur d{                    \
        u"TVerificateur" #Nom, u"TXi" #Nom, {__VA_ARGS__}, {}}; \
    return d;                                                   \
  }                                                             \
  TS_DECLARER_VERIFICATEUR(Verificateur##Nom)

TS_VERIFICATEUR_REFERENCES_CAHIER(RelationCahierDeTexteElement, Suppression(u"NumeroCahierDeTexte"),
                                  Suppression(u"NumeroElementCDT"),
                                  Modification(u"NumeroRelationDossierProgressionElement"));
TS_VERIFICATEUR_REFERENCES_CAHIER(RelationDossierProgression, Suppression(u"NumeroPere"),
                                  Suppression(u"NumeroFils"));
TS_VERIFICATEUR_REFERENCES_CAHIER(RelationDossierProgressionElement,
                                  Suppression(u"NumeroDossierProgression"),
                                  Suppression(u"NumeroElementCDT"),
                                  Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES_CAHIER(ModeleTravailAFaire, Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES_CAHIER(RelationTravailAFaireEleve, Suppression(u"NumeroEleve"),
                                  Suppression(u"NumeroTravailAFaire"));
TS_VERIFICATEUR_REFERENCES_CAHIER(RelationProgressionProfesseur, Suppression(u"NumeroProgression"),
                                  Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES_CAHIER(VisaCahierDeTexte, Suppression(u"NumeroCahierDeTexte"),
                                  Suppression(u"NumeroIndividu"));

#undef TS_VERIFICATEUR_REFERENCES_CAHIER

}  // namespace

TS_DECLARER_VERIFICATION_SEULE(TVerificateurTravailAFaire, VerifierTravauxAFaireHorsAnnee,
                               verification_cahier::TVerificateurTravailDansAnneeScolaire);
TS_DECLARER_VERIFICATION_SEULE(
    TVerificateurDossierProgression, VerifierDossierProgressionRacineOrdreNonAssigne,
    verification_cahier::TVerificateurDossierProgressionRacineOrdreNonAssigne);

}  // namespace tessaron
