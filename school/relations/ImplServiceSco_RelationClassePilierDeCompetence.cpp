// The service of the pillars a class is assessed on at a level. Linking a
// class gives each pupil of its school year his pillar records (one per
// language service on the language pillar), each pupil in a level of his
// own. Unlinking deletes those records unlocked, the class's current
// evaluations' entries on the pillar's items at the level with the
// evaluations they leave empty, and the archived entries its pupils have
// results on: an entry only this class uses goes with its evaluation when
// left empty; of a shared one only this class's pupils' results go (the
// results on entries deleted in the same call are not gathered twice).
// Creations and deletions run in a level of their own. Main thread only.
#include <algorithm>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/queries/grading/RequetesCompetence.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

namespace relation_classe_pilier {

using TRel = TypeRelationClassePilierDeCompetence;

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationClassePilierDeCompetence>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Piliers = TableSco<&TBaseXiSco::XiPilierDeCompetence>;
constexpr auto& Paliers = TableSco<&TBaseXiSco::XiPalier>;

std::vector<uint32_t> ElevesDeLAnnee(TBaseXiSco* B, uint32_t AClasse) {
  std::vector<uint32_t> r;
  B->RequetesEleve()->ElevesDeClasse(AClasse, false, B->ParametresAnnee()->GetPremiereDate(),
                                     B->ParametresAnnee()->GetDerniereDate(), r);
  return r;
}

void DonnerAuxEleves(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const TRel& r = *static_cast<const TRel*>(AAppel.Enregistrement);
  IPtr<IServiceRelationElevePilierDeCompetence> s =
      ServiceRequis<IServiceRelationElevePilierDeCompetence>(B);
  TXiRelationElevePilierDeCompetence* t = B->XiRelationElevePilierDeCompetence();
  for (uint32_t e : ElevesDeLAnnee(B, r.NumeroClasse)) {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t v : B->RequetesCompetenceEleve()->ListerServicesDuPilierPourEleve(
             r.NumeroPilierDeCompetence, e)) {
      if (t->ChercherRelation(e, r.NumeroPilierDeCompetence, r.NumeroPalier, v) != 0) continue;
      uint32_t LCree = 0;
      s->Creer(e, r.NumeroPilierDeCompetence, r.NumeroPalier, v, LCree);
    }
    LPortee.Valider();
  }
}

void SupprimerRecordsDesEleves(TBaseXiSco* B, const TRel& r) {
  std::vector<uint32_t> l;
  for (uint32_t e : ElevesDeLAnnee(B, r.NumeroClasse)) {
    const std::vector<uint32_t> x =
        B->XiRelationElevePilierDeCompetence()->ListerRelationsDeLEleveSurPilierEtPalier(
            e, r.NumeroPilierDeCompetence, r.NumeroPalier);
    l.insert(l.end(), x.begin(), x.end());
  }
  if (!l.empty())
    ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)->SupprimerTableau(
        l, true, OOT_AnnulerSiErreur);
}

void SupprimerEvaluationsCourantes(TBaseXiSco* B, const TRel& r) {
  TXiRelationEvaluationSousItem* t = B->XiRelationEvaluationSousItem();
  const std::vector<uint32_t> LEntrees = t->ListerRelationsDeClasseSurPilierEtPalier(
      r.NumeroClasse, r.NumeroPilierDeCompetence, r.NumeroPalier);
  if (LEntrees.empty()) return;
  const std::vector<uint32_t> LEvaluations =
      t->ListerEvaluationsDesRelations(tGE_Evaluation, LEntrees);
  ServiceRequis<IServiceRelationEvaluationSousItem>(B)->SupprimerTableau(LEntrees,
                                                                         OOT_AnnulerSiErreur);
  const std::vector<uint32_t> LVides =
      B->RequetesCompetence()->ListerEvaluationsSansSousItem(tGE_Evaluation, LEvaluations);
  if (!LVides.empty())
    ServiceRequis<IServiceEvaluation>(B)->SupprimerTableau(LVides, OOT_AnnulerSiErreur);
}

void SupprimerEvaluationsArchivees(TBaseXiSco* B, const TRel& r) {
  TRequetesCompetence* q = B->RequetesCompetence();
  const uint32_t k = r.NumeroClasse, p = r.NumeroPilierDeCompetence, v = r.NumeroPalier;
  std::vector<uint32_t> LASupprimer, LEvaluations;
  std::set<uint32_t> LPartagees;
  for (uint32_t x : q->ListerEvaluationsHistoriquesDeLaClasse(k, p, v)) {
    if (q->ListerClassesAvecPilierDesElevesEvalues(x, p, v).size() == 1) {
      LASupprimer.push_back(x);
      LEvaluations.push_back(B->XiRelationEvaluationSousItem()->GetNumeroEvaluation(x));
      continue;
    }
    LPartagees.insert(x);
  }
  // Only the results on shared entries: those on the entries deleted here
  // go with them.
  std::vector<uint32_t> LResultats;
  for (uint32_t x : q->ListerResultatsHistoriquesDeLaClasse(k, p, v))
    if (LPartagees.contains(
            B->XiRelationEvaluationEleve()->Article(x).NumeroRelationEvaluationSousItem))
      LResultats.push_back(x);
  if (!LASupprimer.empty())
    ServiceRequis<IServiceRelationEvaluationSousItem>(B)->SupprimerTableau(LASupprimer,
                                                                           OOT_AnnulerSiErreur);
  std::sort(LEvaluations.begin(), LEvaluations.end());
  LEvaluations.erase(std::unique(LEvaluations.begin(), LEvaluations.end()), LEvaluations.end());
  const std::vector<uint32_t> LVides =
      q->ListerEvaluationsSansSousItem(tGE_EvaluationHistorique, LEvaluations);
  if (!LVides.empty())
    ServiceRequis<IServiceEvaluationHistorique>(B)->SupprimerTableau(LVides, OOT_AnnulerSiErreur);
  if (!LResultats.empty())
    ServiceRequis<IServiceRelationEvaluationEleve>(B)->SupprimerTableau(LResultats,
                                                                        OOT_AnnulerSiErreur);
}

void SupprimerDependances(TAppelDeclare& AAppel) {
  const TRel r = *static_cast<const TRel*>(AAppel.Enregistrement);
  SupprimerRecordsDesEleves(AAppel.Base, r);
  SupprimerEvaluationsCourantes(AAppel.Base, r);
  SupprimerEvaluationsArchivees(AAppel.Base, r);
}

}  // namespace relation_classe_pilier

const TDeclarationService& DeclarationServiceRelationClassePilierDeCompetence() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_classe_pilier;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationClassePilierDeCompetence",
      .Interface = IServiceRelationClassePilierDeCompetence::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Apres = &DonnerAuxEleves},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerDependances},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerDependances}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes, Existant},
                {u"Creer", u"ANumeroPilierDeCompetence", &Piliers, Existant},
                {u"Creer", u"ANumeroPalier", &Paliers, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationClassePilierDeCompetence);

}  // namespace tessaron
