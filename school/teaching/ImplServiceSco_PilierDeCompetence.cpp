// The competence pillars (IServicePilierDeCompetence): creation refuses an
// order below 1 other than -99 (EOrdrePlusPetitQueUn); the swap of two
// orders goes through -2147483648; the deletion takes the pillar's class
// and pupil links, its elements (each with its cascade), its meta-subjects'
// link and its stage links, then gives the remaining positive orders
// 1..n (0 and below stay). Rights: AdministrateurOuSuperviseur. Main
// thread only.
#include <climits>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ExceptionsCompetence.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_PilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/teaching/OrdresCompetences.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_pilier_de_competence {

constexpr auto& Piliers = TableSco<&TBaseXiSco::XiPilierDeCompetence>;

// -99 is the order of a pillar kept out of the numbering.
constexpr int32_t KOrdreHorsNumerotation = -99;

void ControlerOrdre(int32_t AOrdre) {
  if (AOrdre < 1 && AOrdre != KOrdreHorsNumerotation) throw EOrdrePlusPetitQueUn();
}

void ControlerOrdreDuModele(TAppelDeclare& AAppel) {
  ControlerOrdre(static_cast<const TypePilierDeCompetence*>(AAppel.Enregistrement)->Ordre);
}

void ControlerOrdreDemande(TAppelDeclare& AAppel) {
  ControlerOrdre(Parametre<int32_t>(AAppel, u"AOrdre"));
}

void EchangerOrdre(TAppelDeclare& AAppel) {
  const uint32_t B = Parametre<uint32_t>(AAppel, u"ANumeroPilierB");
  TServiceBase::ControlerArticleModifiable(AAppel.Table, B);
  ordres_competences::Echanger(AAppel.Base->XiPilierDeCompetence(), AAppel.Numero, B, INT_MIN);
}

// The links and elements of the pillar, before the pillar goes. The
// services of later subsystems are asked for only when there is something
// to hand them.
void SupprimerDependances(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t p = AAppel.Numero;
  if (const auto l = B->XiRelationClassePilierDeCompetence()->ListerRelationsDuPilier(p);
      !l.empty())
    ServiceRequis<IServiceRelationClassePilierDeCompetence>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
  if (const auto l = B->XiRelationElevePilierDeCompetence()->ListerRelationsDuPilier(p); !l.empty())
    ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)->SupprimerTableau(
        l, true, OOT_AnnulerSiErreur);
  if (const auto l = B->XiElementPilierDeCompetence()->ListerElementsDuPilier(p); !l.empty())
    ServiceRequis<IServiceElementPilierDeCompetence>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  for (uint32_t m : B->XiMetaMatiere()->ListerMetaMatieresDePilier(p))
    ServiceRequis<IServiceMetaMatiere>(B)->ModifierPilierDeCompetence(m, 0);
  for (uint32_t r : B->XiRelationPalierPilierDeCompetence()->ListerRelationsDuPilier(p))
    ServiceRequis<IServiceRelationPalierPilierDeCompetence>(B)->Supprimer(r);
}

// The remaining positive orders become 1..n, each through ModifierOrdre.
void Renumeroter(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiPilierDeCompetence* t = B->XiPilierDeCompetence();
  IPtr<IServicePilierDeCompetence> s = ServiceRequis<IServicePilierDeCompetence>(B);
  ordres_competences::Renumeroter(t, t->ListerPiliersParOrdre(),
                                  [&](uint32_t n, int32_t o) { s->ModifierOrdre(n, o); });
}

}  // namespace service_pilier_de_competence

const TDeclarationService& DeclarationServicePilierDeCompetence() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_pilier_de_competence;
  static const TDeclarationService d{
      .Nom = u"TServicePilierDeCompetence",
      .Interface = IServicePilierDeCompetence::IID,
      .Table = &Piliers,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ControlerOrdreDuModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &ControlerOrdreDemande},
                     {.Methode = u"ModifierCode", .Genre = Modification},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierLibelleCourt", .Genre = Modification},
                     {.Methode = u"ModifierOrdre", .Genre = Modification},
                     {.Methode = u"EchangerOrdre",
                      .Genre = Modification,
                      .Remplacer = &EchangerOrdre},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerDependances,
                      .Apres = &Renumeroter},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerDependances,
                      .Apres = &Renumeroter}},
      .Liens = {{.Methode = u"EchangerOrdre",
                 .Parametre = u"ANumeroPilierB",
                 .Table = &Piliers,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePilierDeCompetence);

}  // namespace tessaron
