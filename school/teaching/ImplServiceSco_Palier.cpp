// The competence stages (IServicePalier): creation without order check; the
// whole-record change swaps orders first when another stage holds the new
// one, both in one transaction; the swap goes through -1; the deletion
// takes the stage's pillar links, its elements (each with its cascade), its
// class and pupil links and its pupils' brevet records. The remaining
// stages keep their orders. Rights: AdministrateurOuSuperviseur. Main
// thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_Palier.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/teaching/OrdresCompetences.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_palier {

constexpr auto& Paliers = TableSco<&TBaseXiSco::XiPalier>;

void EchangerOrdre(TAppelDeclare& AAppel) {
  const uint32_t B = Parametre<uint32_t>(AAppel, u"ANumeroPalierB");
  TServiceBase::ControlerArticleModifiable(AAppel.Table, B);
  ordres_competences::Echanger(AAppel.Base->XiPalier(), AAppel.Numero, B, -1);
}

// The new order held by another stage: the two swap first, in the same
// transaction as the write that follows.
void LibererOrdre(TAppelDeclare& AAppel) {
  const int32_t LOrdre = static_cast<const TypePalier*>(AAppel.Enregistrement)->Ordre;
  const uint32_t LOccupant = AAppel.Base->XiPalier()->ChercherParOrdre(LOrdre);
  if (LOccupant != 0 && LOccupant != AAppel.Numero)
    ServiceRequis<IServicePalier>(AAppel.Base)->EchangerOrdre(AAppel.Numero, LOccupant);
}

void SupprimerDependances(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t p = AAppel.Numero;
  for (uint32_t r : B->XiRelationPalierPilierDeCompetence()->ListerRelationsDuPalier(p))
    ServiceRequis<IServiceRelationPalierPilierDeCompetence>(B)->Supprimer(r);
  for (uint32_t e : B->XiElementPilierDeCompetence()->ListerElementsDuPalier(p))
    ServiceRequis<IServiceElementPilierDeCompetence>(B)->Supprimer(e);
  if (const auto l = B->XiRelationClassePilierDeCompetence()->ListerRelationsDuPalier(p);
      !l.empty())
    ServiceRequis<IServiceRelationClassePilierDeCompetence>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
  if (const auto l = B->XiRelationElevePilierDeCompetence()->ListerRelationsDuPalier(p); !l.empty())
    ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)->SupprimerTableau(
        l, true, OOT_AnnulerSiErreur);
  for (uint32_t i : B->XiInfosBrevetEleve()->ListerInfosDuPalier(p))
    ServiceRequis<IServiceInfosBrevetEleve>(B)->Supprimer(i);
}

}  // namespace service_palier

const TDeclarationService& DeclarationServicePalier() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_palier;
  static const TDeclarationService d{
      .Nom = u"TServicePalier",
      .Interface = IServicePalier::IID,
      .Table = &Paliers,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .Avant = &LibererOrdre},
           {.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"ModifierCode", .Genre = Modification},
           {.Methode = u"ModifierEquivalenceCadreEuropeen", .Genre = Modification},
           {.Methode = u"EchangerOrdre", .Genre = Modification, .Remplacer = &EchangerOrdre},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerDependances},
           {.Methode = u"SupprimerTableauPiliersDeCompetence",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &SupprimerDependances}},
      .Liens = {{.Methode = u"EchangerOrdre",
                 .Parametre = u"ANumeroPalierB",
                 .Table = &Paliers,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePalier);

}  // namespace tessaron
