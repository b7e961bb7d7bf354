// The service of the grading periods on whose report cards an internship is
// shown. Creer does nothing for a period already linked (ANumeroCree 0);
// a new link switches on the four internship sections of the report-card
// model the pupil's class (over the school year) uses for that period, only
// when all four are off, through the report-card service. CreerTableau
// treats each internship in a level of its own (with
// AAvecSuppressionDifferentiel, its links to other periods deleted first)
// and reports nothing: under OOT_AnnulerSiErreur the first failing
// internship raises, under the other policies each one is written to the
// exception journal by its Ident. No existence test of the service's own.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "journal/JournalException.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TableSco_RelationStagePeriodeNotation.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_stage_periode_notation {

TS_RESOURCESTRING(RS_EchecStageNonRapporte, u"stage d'Ident %d non traité");

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationStagePeriodeNotation>;
constexpr auto& Stages = TableSco<&TBaseXiSco::XiStage>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

void SeulementUneFois(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationStagePeriodeNotation*>(a.Enregistrement);
  if (a.Base->XiRelationStagePeriodeNotation()->Chercher(r.NumeroStage, r.NumeroPeriodeNotation))
    a.Ignorer = true;
}

// The internship sections of the class's report-card model, all or none.
void AfficherLesStagesAuBulletin(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const auto& r = *static_cast<const TypeRelationStagePeriodeNotation*>(a.Enregistrement);
  if (!B->XiStage()->ArticleExiste(r.NumeroStage)) return;
  const uint32_t LClasse =
      B->RequetesEleve()->ClasseDEleveSurAnnee(B->XiStage()->Article(r.NumeroStage).NumeroEleve);
  if (LClasse == 0) return;
  const uint32_t LNumero =
      B->XiRelationPeriodeNotationClasse()->GetNumeroBulletin(LClasse, r.NumeroPeriodeNotation);
  if (LNumero == 0 || !B->XiBulletin()->ArticleExiste(LNumero)) return;
  TypeBulletin LBulletin = B->XiBulletin()->Article(LNumero);
  if (LBulletin.AfficherInfosGeneralesStages || LBulletin.AfficherEntrepriseStage ||
      LBulletin.AfficherAppreciationsProfReferents || LBulletin.AfficherAppreciationsMDS)
    return;
  LBulletin.AfficherInfosGeneralesStages = LBulletin.AfficherEntrepriseStage =
      LBulletin.AfficherAppreciationsProfReferents = LBulletin.AfficherAppreciationsMDS = true;
  ServiceRequis<IServiceBulletin>(B)->Modifier(LNumero, LBulletin);
}

class TMethodesRelationStagePeriodeNotation
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationStagePeriodeNotation {
 public:
  TS_CLASSE(TMethodesRelationStagePeriodeNotation, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationStagePeriodeNotation)
  explicit TMethodesRelationStagePeriodeNotation(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  void CreerTableau(std::span<const uint32_t> ATableauNumeroStage,
                    std::span<const uint32_t> ATableauPeriodesNotation,
                    bool AAvecSuppressionDifferentiel,
                    const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceRelationStagePeriodeNotation> s =
        ServiceRequis<IServiceRelationStagePeriodeNotation>(B);
    const IPtr<IResultat> r = ExecuterSurTableauEnNiveaux(
        B, CreerResultatCreationTableauPartielle(0), B->XiStage(), ATableauNumeroStage, AOption,
        [&](uint32_t LStage) {
          if (AAvecSuppressionDifferentiel) {
            std::vector<uint32_t> LAutres;
            for (uint32_t n : B->XiRelationStagePeriodeNotation()->ListerParStage(LStage))
              if (std::find(
                      ATableauPeriodesNotation.begin(), ATableauPeriodesNotation.end(),
                      B->XiRelationStagePeriodeNotation()->Article(n).NumeroPeriodeNotation) ==
                  ATableauPeriodesNotation.end())
                LAutres.push_back(n);
            if (!LAutres.empty()) s->SupprimerTableau(LAutres, OOT_AnnulerSiErreur);
          }
          for (uint32_t p : ATableauPeriodesNotation) {
            uint32_t LCree = 0;
            s->Creer(LStage, p, LCree);
          }
        },
        false);
    Journaliser(r);
  }

 private:
  void Journaliser(const IPtr<IResultat>& AResultat) const {
    std::vector<uint32_t> LStages;
    NumerosEnErreurDeResultat(AResultat, LStages);
    if (LStages.empty()) return;
    const IPtr<IJournalException> j = GetExtensionTypee<IJournalException>();
    if (!j) return;
    for (uint32_t n : LStages)
      j->EcrireMessage(
          u"IServiceRelationStagePeriodeNotation.CreerTableau",
          Format(RS_EchecStageNonRapporte,
                 {int64_t(B->XiStage()->ArticleExiste(n) ? B->XiStage()->GetIdent(n) : 0)}));
  }

  TBaseXiSco* B;
};

}  // namespace relation_stage_periode_notation

const TDeclarationService& DeclarationServiceRelationStagePeriodeNotation() {
  using enum TypeOperationDeclaree;
  using namespace relation_stage_periode_notation;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationStagePeriodeNotation",
      .Interface = IServiceRelationStagePeriodeNotation::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .Avant = &SeulementUneFois,
                      .Apres = &AfficherLesStagesAuBulletin},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ARelationStagePeriodeNotation",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroStage", &Stages},
                {u"Creer", u"ANumeroPeriodeNotation", &Periodes},
                {u"CreerTableau", u"ATableauNumeroStage.Elements", &Stages},
                {u"CreerTableau", u"ATableauPeriodesNotation.Elements", &Periodes}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationStagePeriodeNotation>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationStagePeriodeNotation);

}  // namespace tessaron
