/*
 * Changes the resources of a course over chosen weeks only. Each edit first checks its arguments,
 * then splits the course through FractionnerCoursHistorique, then rewrites relations on ACours,
 * the number it was given. The number returned is the one the split produced, or 0 when an edit
 * stops before splitting. Refusals are thrown as exceptions, with a different type for a wrong
 * kind of resource, an inapplicable change and a refused split.
 */
#include "school/engine/EditionsCoursHistorique.h"

#include <exception>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/FractionnementCours.h"
#include "school/engine/TransfertCours.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

TS_RESOURCESTRING(RS_RefusFractionnementHistorique, u"Refus fractionnement historique ???");
TS_RESOURCESTRING(
    RS_AjoutGroupeComposantesAbsentes,
    u"ajout sur historique possible seulement avec groupe dont composantes déjà présentes");
TS_RESOURCESTRING(RS_RemplacementGroupeComposantesDifferentes,
                  u"remplacement sur historique possible seulement avec groupe même composantes");
TS_RESOURCESTRING(RS_MethodeInterditeAuxGroupes,
                  u"Méthode interdite aux groupes, utiliser RemplacerNomGroupeCoursHisto");
TS_RESOURCESTRING(RS_MethodePasPrevueProfsSalles,
                  u"Méthode pas prévue pour profs ou salles, besoin justifié ???");

namespace editions_cours_historique {

// A relation of the course over ADomaine with the default subject and the
// predefined alternation of origin 1, nothing else.
TypeRelationCoursRessource RelationHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                              TypeGenreRessource AGenre, uint32_t ARessource,
                                              const TypeDomaine& ADomaine) {
  TypeRelationCoursRessource r;
  r.NumeroCours = ACours;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.DomaineRelation = ADomaine;
  r.NumeroMatiere = ABase->XiMatiere()->NumeroMatiereVide();
  r.NumeroAlternance =
      ABase->XiAlternance()->GetNumeroStd(static_cast<TypeOrigineCreationAlternance>(1));
  return r;
}

// Works on numbers already collected by the caller, so deleting relations cannot disturb the
// search that found them. An empty list returns before the service is requested.
void SupprimerRelations(TBaseXiSco* ABase, const std::vector<uint32_t>& ARelations) {
  if (ARelations.empty()) return;
  IPtr<IServiceCoursBasNiveau> e = ServiceRequis<IServiceCoursBasNiveau>(ABase);
  for (uint32_t n : ARelations) e->DoSupprimerRelationCoursRessource(n);
}

}  // namespace editions_cours_historique

using namespace editions_cours_historique;

void ExigerApplicable(bool ACondition, const UString& AMessage) {
  if (!ACondition) throw EOperationNonApplicable(AMessage);
}

uint32_t FractionnerCoursHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                    const TypeDomaine& ADomaine) {
  uint32_t LNouveau = 0;
  // FractionnerCours answers with a set that is empty on success; anything in it counts as a
  // refusal and becomes an exception, so callers never go on to edit a course that was not split.
  if (!FractionnerCours(ABase, ACours, ADomaine, cModeManuel, LNouveau).EstVide())
    throw EEtapeRefusee(Charger(RS_RefusFractionnementHistorique));
  return LNouveau;
}

uint32_t ChangerGroupeCoursHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                      const TypeDomaine& ADomaine, uint32_t AAncienGroupe,
                                      uint32_t ANouveauGroupe) {
  // Two zeros ask for no change, and the course is not split. Otherwise a zero old group means a
  // pure addition, a zero new group a pure removal, and two numbers a replacement.
  if (AAncienGroupe == 0 && ANouveauGroupe == 0) return 0;
  TXiRelationGroupeComposante* g = ABase->XiRelationGroupeComposante();
  TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
  if (AAncienGroupe == 0) {
    for (const TypeGenreRessourceEtNumero& c : g->ListeComposantesDuGroupe(ANouveauGroupe)) {
      TypeDomaine LPresent;
      t->DomaineRessourceDansCours(c.Genre, c.Numero, LPresent, ADomaine, ACours);
      // The group may only name resources already there: each component must cover all of
      // ADomaine. For ADomaine {10, 11}, a component present in week 10 alone gives {10}, which
      // does not contain {10, 11}, and the change is refused.
      ExigerApplicable(ADomaine <= LPresent, Charger(RS_AjoutGroupeComposantesAbsentes));
    }
  } else if (ANouveauGroupe != 0) {
    ExigerApplicable(
        g->ListeComposantesDuGroupe(AAncienGroupe) == g->ListeComposantesDuGroupe(ANouveauGroupe),
        Charger(RS_RemplacementGroupeComposantesDifferentes));
  }
  // The split comes after the checks, so a refused group leaves the course whole. A pure removal
  // has no check to pass.
  const uint32_t LNouveau = FractionnerCoursHistorique(ABase, ACours, ADomaine);
  // This listing takes no weeks, unlike the one in EnleverRessourceCoursHistorique: it removes the
  // old group from ACours entirely, and so relies on the split just made.
  if (AAncienGroupe != 0)
    SupprimerRelations(ABase, t->ListerRelationsDuCoursEtRessource(
                                  ACours, TypeGenreRessource::Groupe, AAncienGroupe));
  if (ANouveauGroupe != 0) {
    TypeRelationCoursRessource r =
        RelationHistorique(ABase, ACours, TypeGenreRessource::Groupe, ANouveauGroupe, ADomaine);
    ServiceRequis<IServiceCoursBasNiveau>(ABase)->DoCreerRelationCoursRessource(r);
  }
  return LNouveau;
}

uint32_t EnleverRessourceCoursHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                         const TypeDomaine& ADomaine, uint32_t ARessource,
                                         TypeGenreRessource AGenre) {
  if (AGenre == TypeGenreRessource::Groupe)
    throw EArgumentInvalide(Charger(RS_MethodeInterditeAuxGroupes));
  const uint32_t LNouveau = FractionnerCoursHistorique(ABase, ACours, ADomaine);
  TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
  // The direct relations go first, then those of every group that has the resource as a component;
  // otherwise the resource would still take part in the course through its group. The other
  // components lose that group relation too, but keep their own.
  SupprimerRelations(
      ABase, t->ListerRelationsDuCoursEtRessourceSurDomaine(ACours, AGenre, ARessource, ADomaine));
  for (uint32_t g :
       ABase->XiRelationGroupeComposante()->ListerGroupesDeComposante(AGenre, ARessource))
    SupprimerRelations(ABase, t->ListerRelationsDuCoursEtRessourceSurDomaine(
                                  ACours, TypeGenreRessource::Groupe, g, ADomaine));
  // Tested once both removals are done: when no relation of any kind is left over ADomaine, the
  // course itself is removed for those weeks. LNouveau is returned in either case.
  if (t->ListerRelationsDuCoursSurDomaine(ACours, ADomaine).empty())
    ServiceRequis<IServiceCoursHistorique>(ABase)->Supprimer(ACours, ADomaine, 0, true);
  return LNouveau;
}

uint32_t AjouterRessourceCoursHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                         const TypeDomaine& ADomaine, bool AForcer,
                                         uint32_t ARessource, TypeGenreRessource AGenre) {
  if (AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Salle)
    throw EArgumentInvalide(Charger(RS_MethodePasPrevueProfsSalles));
  if (AGenre == TypeGenreRessource::Groupe)
    throw EArgumentInvalide(Charger(RS_MethodeInterditeAuxGroupes));
  TypeDomaine LPresent;
  ABase->XiRelationCoursRessource()->DomaineRessourceDansCours(AGenre, ARessource, LPresent,
                                                               ADomaine, ACours);
  // Presence in a single week of ADomaine is enough to stop here with 0, before the transaction
  // opens and before any split.
  if (!LPresent.EstVide()) return 0;

  // The split, the room made for the resource, the new relation and the absences belong together:
  // Valider is reached only if none of them has thrown.
  TPorteeTransaction LTransaction(ABase, 0);
  const uint32_t LNouveau = FractionnerCoursHistorique(ABase, ACours, ADomaine);
  TypeForcageSubstitut LForcage = cForcerNon;
  // Without AForcer nothing is forced. With it, locked weeks are forced as well only when the lock
  // mode is cVerrousSemainesSecondaires; in any other mode they are spared.
  if (AForcer)
    LForcage = OptionsNebrix().GestionSemaines.ModeVerrou == cVerrousSemainesSecondaires
                   ? cForcerSemainesMemeVerrouillees
                   : cForcerSemainesSaufVerrouillees;
  TypeCours c;
  // Read after the split, so that the weeks, place and duration used below are those the course
  // has now.
  ABase->XiCours()->LireExistant(ACours, c);
  const TypeDomaine LSemaines = ADomaine * c.DomaineCours;
  TypeDomaine LSansCours;
  ABase->RequetesSubstituts()->DomaineAnnulationsCours(ACours, ADomaine, LSansCours,
                                                       KToutesCausesAnnulation);
  // Room is made only in weeks where the course takes place, while the relation below also covers
  // the cancelled ones. With ADomaine {10, 11, 12}, a course on {10, 11} and week 11 cancelled,
  // LSemaines is {10, 11}: room is made in week 10, and the relation spans 10 and 11.
  ServiceRequis<IServiceSubstitut>(ABase)->FairePlaceRessource(
      AGenre, ARessource, LSemaines - LSansCours, c.Place, c.Duree, ACours, LForcage);
  TypeRelationCoursRessource r = RelationHistorique(ABase, ACours, AGenre, ARessource, LSemaines);
  ServiceRequis<IServiceCoursBasNiveau>(ABase)->DoCreerRelationCoursRessource(r);
  TypePlaceEtDuree p;
  p.Place = c.Place;
  p.Duree = c.Duree;
  p.Periode = TypeGenrePeriode::SemaineAB;
  p.Domaine = ADomaine;
  // Called once the relation exists, so the added resource is already part of the course when
  // absences are handled.
  AnnulerPourAbsences(ABase, ACours, p);
  LTransaction.Valider();
  return LNouveau;
}

}  // namespace tessaron
