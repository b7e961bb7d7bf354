// How the school base creates a query object from its arguments in the list
// of RequetesBaseSco.h: TFabriqueRequetesSco<TRequetesNom>::Creer(base,
// arguments...) passes them to the constructor. The classes whose
// constructor takes its objects in another order, takes fewer of them, or
// takes a record of tables have their own specialisation, which reaches what
// else it needs through the base.
#pragma once

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/RequetesMinimales.h"
#include "school/model/grading/RequetesVisuCalculMoyenne.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/core/RequetesVisuJour.h"
#include "school/queries/forecast/RequetesCoursPrevisionnel.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/queries/grading/RequetesAppreciation.h"
#include "school/queries/grading/RequetesBulletin.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"
#include "school/queries/grading/RequetesCalculMoyenne.h"
#include "school/queries/grading/RequetesCoefficient.h"
#include "school/queries/grading/RequetesCompetence.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/grading/RequetesDevoir.h"
#include "school/queries/grading/RequetesEquipePedagogique.h"
#include "school/queries/grading/RequetesExecutionQCM.h"
#include "school/queries/grading/RequetesLivretScolaire.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "school/queries/grading/RequetesSousItem.h"
#include "school/queries/grading/RequetesVisuCahierDeTexte.h"
#include "school/queries/grading/RequetesVisuEvaluation.h"
#include "school/queries/grading/RequetesVisuHistoriques.h"
#include "school/queries/grading/RequetesVisuQCM.h"
#include "school/queries/life/RequetesAbsenceEleve.h"
#include "school/queries/life/RequetesDEP.h"
#include "school/queries/life/RequetesDispense.h"
#include "school/queries/life/RequetesEffectif.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/life/RequetesPassageInfirmerie.h"
#include "school/queries/life/RequetesRepasEleve.h"
#include "school/queries/life/RequetesRetard.h"
#include "school/queries/life/RequetesSconet.h"
#include "school/queries/life/RequetesSessionDeStage.h"
#include "school/queries/life/RequetesStage.h"
#include "school/queries/life/RequetesVisuAbsenceEleve.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/queries/life/RequetesVisuEntreprise.h"
#include "school/queries/people/RequetesContraintes.h"
#include "school/queries/people/RequetesCoordonnees.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"
#include "school/queries/people/RequetesVisuPersonnel.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "school/queries/people/RequetesVisuResponsable.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/structure/RequetesEtablissement.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/structure/RequetesJourFerie.h"
#include "school/queries/structure/RequetesPeriodeCalendrier.h"
#include "school/queries/structure/RequetesStructuresGEP.h"
#include "school/queries/structure/RequetesVisuEtablissementBase.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesAnnulationsCours.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesCalculDisponibilite.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesDisponibilite.h"
#include "school/queries/timetable/RequetesDivers.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesGAEV.h"
#include "school/queries/timetable/RequetesPetites.h"
#include "school/queries/timetable/RequetesPrecisionDroit.h"
#include "school/queries/timetable/RequetesRencontres.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSaisiePrecision.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/RequetesVisuCours.h"
#include "school/queries/timetable/RequetesVisuEtiquetteCours.h"
#include "school/queries/timetable/RequetesVisuPrecisionDroit.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {

// Builds one query object of the base from the pointers that the base holds, and registers it
// there. The creation macro at the end expands inside a member function of the base: for each
// class of the list it calls Creer with *this and the listed members, stores the result in the
// matching FRequetes member, then adds it to the base. This general template forwards the pointers
// as they come, while the full specialisations select, reorder or group them, and some read
// further objects from the base. Pointers are read at the moment of each call, so a query object
// must come after those it receives.
template <class T>
struct TFabriqueRequetesSco {
  // The parameter form A* makes deduction accept raw pointers alone: a smart pointer member in the
  // list would not compile here. Each pointer keeps its own static type, so a wrong order is
  // caught only where the constructor cannot convert the types.
  template <class... A>
  static T* Creer(TBaseXiSco& /*ABase*/, A*... AArguments) {
    // List order is constructor order here. A class needs its own specialisation as soon as the
    // two differ by one position or one argument.
    return CreerNonCompte<T>(AArguments...);
  }
};

// One specialisation: TS_FABRIQUE_REQUETES_SCO(Nom, parameters) { body }.
#define TS_FABRIQUE_REQUETES_SCO(Nom, ...)                            \
  template <>                                                         \
  struct TFabriqueRequetesSco<TRequetes##Nom> {                       \
    static TRequetes##Nom* Creer(TBaseXiSco& B, __VA_ARGS__);         \
  };                                                                  \
  inline TRequetes##Nom* TFabriqueRequetesSco<TRequetes##Nom>::Creer( \
      [[maybe_unused]] TBaseXiSco& B, __VA_ARGS__)

// The parameters repeat the types of the list in list order, because the creation macro passes the
// whole list. One without a name is accepted and goes no further; here that is the third of five.
TS_FABRIQUE_REQUETES_SCO(VisuResponsableEntreprise, TXiEntreprise* e, TXiMaitreDeStage* m,
                         TXiFonctionEntreprise*, TRequetesVisuCivilite* c,
                         TRequetesVisuCoordonnees* k) {
  // The constructor takes four objects, so c, fourth in the list, becomes its third argument.
  return CreerNonCompte<TRequetesVisuResponsableEntreprise>(e, m, c, k);
}

// Of eight arguments the constructor receives the first two. The other six still have to stand in
// the signature, or the call made from the list would not match it.
TS_FABRIQUE_REQUETES_SCO(VisuEntreprise, TXiEntreprise* e, TRequetesVisuCoordonnees* k,
                         TRequetesVisuDomaineProfessionnel*, TXiRelationEntrepriseMetier*,
                         TRequetesVisuMetier*, TXiCompagnieAssurance*, TRequetesVisuSiegeSocial*,
                         TRequetesStage*) {
  // The coordinates come as the display query object k, not as a table.
  return CreerNonCompte<TRequetesVisuEntreprise>(e, k);
}

// Six arguments come in and the first, fourth and sixth go on.
TS_FABRIQUE_REQUETES_SCO(VisuMaitreDeStage, TXiMaitreDeStage* m, TXiFonctionEntreprise*,
                         TRequetesVisuAuthentifiantMaitreDeStage*, TRequetesVisuCivilite* c,
                         TRequetesVisuCoordonnees*, TRequetesVisuEntreprise* v) {
  // The fifth argument, a TRequetesVisuCoordonnees, is not handed over, unlike in the two
  // specialisations above, whose constructors do take it.
  return CreerNonCompte<TRequetesVisuMaitreDeStage>(m, c, v);
}

// Twenty-one arguments are reduced to six. The names are short because the body uses them once:
// here r is the relation between session and resource, and e is the query object of the pupils,
// not the table TXiEleve that follows it.
TS_FABRIQUE_REQUETES_SCO(Stage, TXiStage* s, TXiSessionDeStage*, TXiRelationStageMaitreDeStage*,
                         TXiRelationStageProfesseur*, TXiDatesStage* d, TRequetesEleve* e,
                         TRequetesPlaces*, TXiRelationSessionDeStageRessource* r, TXiEleve*,
                         TParametresAnnee* an, TRequetesAutorisation*, TRequetesEquipePedagogique*,
                         TRequetesGroupe*, TXiRelationStagePeriodeNotation*, TRequetesBulletin* b,
                         TRequetesClasse*, TXiOffreDeStage*, TXiDatesSession*,
                         TXiSessionDeStageHistorique*, TXiAnneePrecedente*, TXiSuiviStage*) {
  // The braces fill the record by position, and its order is not that of the list: r comes before
  // e although the list gives e first. Adding or moving a member of TCiblesRequetesStage means
  // changing this line too.
  return CreerNonCompte<TRequetesStage>(TCiblesRequetesStage{s, d, r, e, an, b});
}

// Two of the twenty-two arguments are used, the second and the fifteenth.
TS_FABRIQUE_REQUETES_SCO(LivretScolaire, TXiEnseignementLivretScolaire*,
                         TXiCorrespondanceLivretScolaire* c, TXiService*, TXiClasse*,
                         TRequetesGroupe*, TRequetesDevoir*, TParametresImpression*,
                         TRequetesAppreciation*, TRequetesServiceNotation*, TRequetesEleve*,
                         TXiEvaluationLivretScolaire*, TParametresAnnee*, TXiFiliere*,
                         TXiItemLivretScolaire*, TXiEleve* e, TParametresConfiguration*,
                         TXiPeriodeNotation*, TXiInfosLivretScolaireEleve*, TXiMetaMatiere*,
                         TXiRelationMatiereMatiereGEP*, TXiNiveau*, TXiAppreciationAnnuelle*) {
  // e is the pupil table TXiEleve; the query object TRequetesEleve, tenth in the list, stays out.
  return CreerNonCompte<TRequetesLivretScolaire>(c, e);
}

// Ten of nineteen arguments go on, in list order. These objects are tables and year settings, with
// no other query object among them, so this class can be created before the many that receive a
// TRequetesEleve.
TS_FABRIQUE_REQUETES_SCO(Eleve, TParametresAnnee* an, TXiClasse* c, TXiEleve* e,
                         TXiEtablissementBase* eb, TXiGroupe* g, TXiPartieDeClasse* pc,
                         TXiPeriodeNotation* pn, TXiRelationClassePP*,
                         TXiRelationEleveJeuCoefficient*, TXiRelationGroupeComposante* rg,
                         TXiRelationNiveauPeriodeNotation*, TXiRelationPersonnelRessource*,
                         TXiRelationRessourceEleve* re, TXiInfosLivretScolaireEleve*, TXiNiveau* n,
                         TXiFiliere*, TXiRelationBourseEleve*, TXiHistorique*, TXiRegimeSortie*) {
  // The three similar names are distinct relations or tables: rg links groups to their components,
  // re links resources to pupils, and pc holds the parts of classes.
  return CreerNonCompte<TRequetesEleve>(an, c, e, eb, g, pc, pn, rg, re, n);
}

// The rooms and TRequetesAlternance are left out; the eight others keep their list order.
TS_FABRIQUE_REQUETES_SCO(Effectif, TParametresAnnee* an, TXiGroupe* g, TXiClasse* c,
                         TXiPartieDeClasse* pc, TXiSalle*, TXiRelationGroupeComposante* rg,
                         TXiRelationRessourceEleve* re, TXiRelationCoursRessource* rc,
                         TRequetesAlternance*, TRequetesEleve* qe) {
  // qe is stored or used as a query object by the new one, so TRequetesEleve must already have
  // been created when this runs.
  return CreerNonCompte<TRequetesEffectif>(an, g, c, pc, rg, re, rc, qe);
}

// Both settings objects and the relation between staff and resources are dropped, which makes the
// class table, third in the list, the first constructor argument.
TS_FABRIQUE_REQUETES_SCO(Groupe, TParametresAnnee*, TParametresConfiguration*, TXiClasse* c,
                         TXiGroupe* g, TXiNiveau* n, TXiPartieDeClasse* pc,
                         TXiRelationGroupeComposante* rg, TXiRelationPersonnelRessource*,
                         TRequetesEleve* qe) {
  // Needs the pupils' query object qe, and is itself an argument of the resource, level and
  // substitute query objects below, which fixes its place between them in the creation order.
  return CreerNonCompte<TRequetesGroupe>(c, g, n, pc, rg, qe);
}

// All fifteen tables go into a record whose members are set by name, so the order of the list and
// that of the record can change independently.
TS_FABRIQUE_REQUETES_SCO(Matiere, TXiMatiere* m, TXiSousMatiere* sm, TXiService* s, TXiCours* c,
                         TXiRelationMatiereEleve* rme, TXiHistorique* h, TXiEvaluation* e,
                         TXiEvaluationHistorique* eh, TXiClasse* k, TXiRelationClasseMEF* rcm,
                         TXiRelationMatiereMEF* rmm, TXiRelationMatiereMatiereGEP* rmg,
                         TXiRelationDivisionMEFGEP* rdm, TXiRelationMatiereMEFGEP* rmmg,
                         TXiQCM* q) {
  // The record is default-initialised: a pointer member without an initialiser of its own holds an
  // indeterminate value until it is assigned. A member added to TTables therefore needs its
  // assignment here.
  TRequetesMatiere::TTables t;
  t.Matieres = m;
  t.SousMatieres = sm;
  t.Services = s;
  t.Cours = c;
  t.RelationsMatiereEleve = rme;
  t.Historique = h;
  t.Evaluations = e;
  t.EvaluationsHistorique = eh;
  t.Classes = k;
  t.RelationsClasseMEF = rcm;
  // Three relations have near-identical names. rmm links subjects to MEF, rmg links subjects to
  // GEP subjects, and rmmg links subjects to MEFGEP.
  t.RelationsMatiereMEF = rmm;
  t.RelationsMatiereMatiereGEP = rmg;
  t.RelationsDivisionMEFGEP = rdm;
  t.RelationsMatiereMEFGEP = rmmg;
  t.QCM = q;
  // t is a local that ends with this call, so the constructor has to copy whatever it keeps rather
  // than hold a reference to the record.
  return CreerNonCompte<TRequetesMatiere>(t);
}

// Twenty-one of twenty-two arguments go into the record; the relation between forecast services,
// twentieth in the list, does not. The grid settings come last in the list and are assigned first,
// which has no effect since the members are set by name.
TS_FABRIQUE_REQUETES_SCO(Previsionnels, TXiCoursPrevisionnel* cp, TXiPonderation* po,
                         TXiServicePrevisionnel* sp, TXiProfesseurPrevisionnel* pp,
                         TXiRelationProfesseurPrevisionnel* rpp,
                         TXiAlignementMatierePrevisionnel* amp, TXiClassePrev* kp,
                         TXiRelationClassePrevMEF* rkm,
                         TXiRelationServicePrevisionnelMatiereMEF* rsm, TXiRelationMatiereMEF* rmm,
                         TXiMEF* mef, TXiStructurePRV* sprv, TXiDiscipline* d, TXiProfesseur* p,
                         TXiMatiere* m, TXiStructureClassePrev* skp,
                         TXiRelationStructureServiceClassePrev* rss, TXiAlignementPrevisionnel* ap,
                         TXiRelationStructureMatiereMEF* rsmm, TXiRelationServicesPrevisionnels*,
                         TXiRelationProfesseurDiscipline* rpd, TParametresGrille* gr) {
  TRequetesPrevisionnels::TTables t;
  t.Grille = gr;
  t.CoursPrev = cp;
  // Services receives the forecast services, TXiServicePrevisionnel, whereas the member of the
  // same name in the subjects' record above receives TXiService.
  t.Services = sp;
  t.ClassesPrev = kp;
  t.Alignements = ap;
  t.AlignementsMatiere = amp;
  // ProfsPrev takes the forecast teachers pp, and Professeurs further down takes the ordinary
  // teachers p. The two tables serve side by side in this record.
  t.ProfsPrev = pp;
  t.RelationsProfsPrev = rpp;
  t.RelationsClassePrevMEF = rkm;
  t.RelationsServiceMatiereMEF = rsm;
  t.StructuresPRV = sprv;
  t.RelationsStructureMatiereMEF = rsmm;
  // skp is the table of class structures and rss the relation from those structures to services.
  // StructuresPRV, set from sprv, is a separate table.
  t.StructuresClassePrev = skp;
  t.RelationsStructureService = rss;
  t.Ponderations = po;
  t.Matieres = m;
  t.Professeurs = p;
  t.Disciplines = d;
  t.RelationsProfDiscipline = rpd;
  t.MEF = mef;
  t.RelationsMatiereMEF = rmm;
  // As with the subjects, the record is a local and only its pointers may outlive this call.
  return CreerNonCompte<TRequetesPrevisionnels>(t);
}

// The fourth constructor argument is not in the list: it is read from the base. The fourth list
// argument, TXiStructurePRV, is not passed on.
TS_FABRIQUE_REQUETES_SCO(RelationMatiereMEF, TXiRelationMatiereMEF* r,
                         TXiRelationRelationsMatiereMEF* rr, TXiMEF* m, TXiStructurePRV*) {
  // The accessor is called once, at creation, and its result is what the new object receives. The
  // base must be able to give the forecast query object by then, although the argument list does
  // not show this dependency.
  return CreerNonCompte<TRequetesRelationMatiereMEF>(r, rr, m, B.RequetesPrevisionnels());
}

// TGenresAssoc is the one argument of sixteen that is dropped; the other fifteen keep their order.
TS_FABRIQUE_REQUETES_SCO(Ressource, TXiProfesseur* p, TXiGroupe* g, TXiClasse* c,
                         TXiPartieDeClasse* pc, TXiSalle* s, TXiRelationGroupeComposante* rg,
                         TXiRelationPartiesDeClasse* rp, TXiRelationSalles* rs,
                         TXiRelationRessourceEleve* re, TGenresAssoc*, TRequetesDomaines* qd,
                         TRequetesGroupe* qg, TRequetesEleve* qe, TRequetesPlaces* ql,
                         TParametresAnnee* an, TParametresGrille* gr) {
  // rs is here the relation between rooms and rp the one between parts of classes. In other
  // specialisations rs means the course substitutes, so read the signature before copying a call.
  return CreerNonCompte<TRequetesRessource>(p, g, c, pc, s, rg, rp, rs, re, qd, qg, qe, ql, an, gr);
}

// Teachers, rooms and the two query objects are not forwarded. The cache is built from the grid
// settings, classes, parts of classes, courses and the relation between courses and resources.
TS_FABRIQUE_REQUETES_SCO(CacheOccupation, TParametresGrille* gr, TXiProfesseur*, TXiClasse* c,
                         TXiPartieDeClasse* pc, TXiSalle*, TXiCours* co,
                         TXiRelationCoursRessource* rc, TRequetesDomaines*, TRequetesRessource*) {
  // Because no query object is forwarded, this constructor does not itself depend on one created
  // earlier.
  return CreerNonCompte<TRequetesCacheOccupation>(gr, c, pc, co, rc);
}

// Sixteen arguments go to the constructor and a seventeenth to a setter; ten of the twenty-seven
// are dropped. Two names are easy to mix up: an is the table of course cancellations and pa the
// year settings, while elsewhere an is often the year settings.
TS_FABRIQUE_REQUETES_SCO(CoursDeRessource, TXiRelationCoursRessource* rc,
                         TXiRelationRessourceEleve*, TXiRelationGroupeComposante* rg,
                         TXiRelationCoursSubstitut* rs, TXiRelationMatiereMatiereGEP*, TXiCours* c,
                         TXiMatiere* m, TXiAlternance* al, TXiSalle* s, TXiProfesseur*,
                         TXiRelationSalles*, TXiPartieDeClasse* pc, TXiPonderation*,
                         TXiAnnulationCours* an, TXiEtablissementBase*, TParametresAnnee* pa,
                         TParametresGrille* gr, TRequetesPlaces* ql, TRequetesRessource* qr,
                         TRequetesCours* qc, TRequetesAlternance* qa, TRequetesDomaines* qd,
                         TRequetesEleve*, TRequetesGroupe*, TRequetesModalite* qm,
                         TRequetesMatiere*, TXiCalendrier*) {
  // The result is held in r rather than returned at once, since one more object has to be attached
  // to it.
  auto* r = CreerNonCompte<TRequetesCoursDeRessource>(rc, rg, rs, c, m, al, s, pc, an, pa, gr, ql,
                                                      qr, qc, qa, qd);
  // qm is not a constructor argument. Setting it before the return means that the base registers
  // the object with its modality query object already attached.
  r->SetRequetesModalite(qm);
  return r;
}

// The grid settings are absent from this list, so they are read from the base. Here qa is the
// query object of resource absences, not that of alternances as in the specialisation above.
TS_FABRIQUE_REQUETES_SCO(CacheRessourceOccupation, TXiProfesseur* p, TXiGroupe* g, TXiClasse* c,
                         TXiPartieDeClasse* pc, TXiSalle* s, TXiCours* co,
                         TXiRelationCoursRessource* rc, TXiRelationProfAHE*, TXiPonderation*,
                         TXiPeriodeCalendrier*, TRequetesRessource* qr,
                         TRequetesAbsenceRessource* qa, TRequetesCours*,
                         TRequetesCoursDeRessource* qc) {
  // The sources must exist before the query object, which receives their raw pointer. The base
  // keeps them in its own member, so they have to live as long as the query object uses them. A
  // further call for the same base would destroy the earlier sources, so this runs once per base.
  // Note that qc comes before qa here, the reverse of the list.
  B.FSourcesOccupation =
      std::make_unique<TSourcesOccupationRessource>(B.ParametresGrille(), co, qr, qc, qa);
  // The five resource tables are grouped by position: teachers, groups, classes, parts of classes,
  // rooms. That order belongs to TypeTablesRessources and must be kept. get() lends the sources
  // and leaves their ownership with the base.
  return CreerNonCompte<TRequetesCacheRessourceOccupation>(
      TRequetesCacheRessourceOccupation::TypeTablesRessources{p, g, c, pc, s}, co, rc,
      B.FSourcesOccupation.get());
}

// All nine arguments are kept. The record mixes seven tables with two query objects, so groups and
// the courses of resources must have been created before the levels.
TS_FABRIQUE_REQUETES_SCO(Niveau, TXiClasse* c, TXiGroupe* g, TXiMEF* m, TXiNiveau* n,
                         TXiRelationCoursRessource* rc, TXiHistorique* h, TXiPartieDeClasse* pc,
                         TRequetesGroupe* qg, TRequetesCoursDeRessource* qc) {
  // Same pattern as for the subjects: each member is set by name before the record is handed over.
  TRequetesNiveau::TTables t;
  t.Classes = c;
  t.Groupes = g;
  t.MEF = m;
  t.Niveaux = n;
  // RelationsCours is the relation between courses and resources, the same table that the
  // councils' record below names likewise.
  t.RelationsCours = rc;
  t.Historique = h;
  t.Parties = pc;
  t.RequetesGroupe = qg;
  t.RequetesCoursDeRessource = qc;
  return CreerNonCompte<TRequetesNiveau>(t);
}

// Six of fourteen arguments are used. They mix GEP tables, such as the teachers pg, with the
// base's own classes, parts and group components.
TS_FABRIQUE_REQUETES_SCO(StructuresGEP, TXiDivisionGEP*, TXiRelationGroupeDivisionGEP* rgd,
                         TXiRelationGroupeEleveGEP*, TXiEleveGEP*, TXiProfesseurGEP* pg,
                         TXiCivilite* ci, TXiClasse* c, TXiPartieDeClasse* pc,
                         TXiRelationGroupeComposante* rg, TXiMEFGEP*, TXiRelationDivisionMEFGEP*,
                         TXiMEFStat4GEP*, TXiDisciplineGEP*,
                         TXiRelationProfesseurGEPDisciplineGEP*) {
  // The order is the constructor's: rgd, second in the list, goes last, and rg moves ahead of c
  // and pc.
  return CreerNonCompte<TRequetesStructuresGEP>(pg, ci, rg, c, pc, rgd);
}

// Nine arguments go on in list order. g is the table of courses that hinder a session, not the
// groups that this letter means in most other signatures.
TS_FABRIQUE_REQUETES_SCO(SessionsConseil, TXiSessionConseil* s, TXiConseilDeClasse* cc, TXiCours* c,
                         TXiCoursGenantSession* g, TXiRelationCoursRessource* rc,
                         TParametresGrille* gr, TParametresAnnee* an, TRequetesPlaces* ql,
                         TRequetesCoursDeRessource* qc) {
  // The new object is in turn an argument of the councils and of the substitutes, so it has to be
  // created before both.
  return CreerNonCompte<TRequetesSessionsConseil>(s, cc, c, g, rc, gr, an, ql, qc);
}

// Ten arguments come from the list and four tables from the base, which makes the fourteen members
// of the record.
TS_FABRIQUE_REQUETES_SCO(Conseils, TXiConseilDeClasse* cc, TXiSessionConseil* sc,
                         TXiHoraireSession* h, TXiCours* c, TXiClasse*, TXiPartieDeClasse*,
                         TXiRelationClassePP*, TXiRelationCoursRessource* rc,
                         TXiRelationPeriodeNotationClasse* pnc, TXiConvocationConseil* cv,
                         TXiProfesseur*, TXiPersonnel* pe, TXiCoursGenantSession*,
                         TParametresGrille* gr, TParametresAnnee*, TRequetesSessionsConseil* qs,
                         TRequetesCoursDeRessource*, TRequetesEleve*, TRequetesEffectif*,
                         TRequetesRessource*) {
  TRequetesConseils::TTables t;
  t.Conseils = cc;
  t.Sessions = sc;
  t.Horaires = h;
  t.Cours = c;
  t.RelationsCours = rc;
  t.Convocations = cv;
  t.Personnels = pe;
  t.PeriodesClasses = pnc;
  // These four tables are read through the accessors of the base. Notation periods and maintained
  // courses are not in the list at all; hindering courses and head teachers are, but without a
  // name, so the record takes what the accessors return.
  t.Periodes = B.XiPeriodeNotation();
  t.CoursMaintenus = B.XiRelationConseilCoursMaintenu();
  t.CoursGenants = B.XiCoursGenantSession();
  t.ProfsPrincipaux = B.XiRelationClassePP();
  t.Grille = gr;
  // The sessions query object must exist already. It is distinct from Sessions, which is the table
  // of sessions.
  t.SessionsConseil = qs;
  // Only the pointers in the record may be kept, since t ends here.
  return CreerNonCompte<TRequetesConseils>(t);
}

// The councils' weeks reach the cancellations of every course.
TS_FABRIQUE_REQUETES_SCO(Substituts, TXiCours* c, TXiRelationCoursSubstitut* rs,
                         TXiRelationCoursRessource* rc, TXiAnnulationCours* an,
                         TXiRelationConseilCoursMaintenu* m, TRequetesRessource* qr,
                         TRequetesCoursDeRessource* qc, TRequetesGroupe* qg, TRequetesPlaces* ql,
                         TParametresAnnee* pa, TRequetesSessionsConseil* qs, TRequetesConseils* k) {
  // The twelve arguments keep their list order. The councils k come last, so TRequetesConseils has
  // to be created before the substitutes.
  TRequetesSubstituts* q =
      CreerNonCompte<TRequetesSubstituts>(c, rs, rc, an, m, qr, qc, qg, ql, pa, qs, k);
  // The councils are attached before q is returned, so the object is already linked to them when
  // the base registers it.
  q->SetConseils(k);
  return q;
}

// Four of eleven arguments are used. The cancellations do not receive the substitutes' query
// object, although it ends their list.
TS_FABRIQUE_REQUETES_SCO(AnnulationsCours, TXiAnnulationCours* an, TXiCours* c,
                         TXiRelationCoursSubstitut*, TXiRelationCoursRessource* rc,
                         TXiAbsenceRessource*, TRequetesCoursDeRessource*, TRequetesPlaces*,
                         TRequetesAbsenceRessource* qa, TParametresGrille*, TParametresAnnee*,
                         TRequetesSubstituts*) {
  // qa, the query object of resource absences, takes the place of the table TXiAbsenceRessource,
  // which is not forwarded.
  return CreerNonCompte<TRequetesAnnulationsCours>(an, c, rc, qa);
}

// The first six arguments go on unchanged; dropping the seventh, the substitutes, is the whole
// difference from the general template.
TS_FABRIQUE_REQUETES_SCO(Dispense, TXiDispense* d, TXiCours* c, TParametresAnnee* an,
                         TParametresGrille* gr, TRequetesCoursDEleve* qce, TRequetesPlaces* ql,
                         TRequetesSubstituts*) {
  return CreerNonCompte<TRequetesDispense>(d, c, an, gr, qce, ql);
}

// Of seven arguments the first, third and sixth go on: the table of late arrivals, the places and
// the grid settings.
TS_FABRIQUE_REQUETES_SCO(Retard, TXiRetard* r, TXiMotifRetard*, TRequetesPlaces* ql,
                         TRequetesCoursDEleve*, TRequetesEleve*, TParametresGrille* gr,
                         TParametresAnnee*) {
  return CreerNonCompte<TRequetesRetard>(r, ql, gr);
}

// Six of eleven arguments go into the record. ve and vp are the display query objects of pupils
// and teachers, which must therefore be created first.
TS_FABRIQUE_REQUETES_SCO(VisuAbsenceEleve, TXiAbsenceEleve* a, TXiElementDossier*,
                         TXiLibelleHoraire* lh, TXiMatiere*, TRequetesAbsenceEleve* qa,
                         TRequetesPlaces*, TRequetesVisuEleve* ve, TRequetesVisuProfesseur* vp,
                         TParametresAbsenceEleve*, TParametresAnnee*, TParametresGrille* gr) {
  // Filled by position, in list order. A member inserted in the middle of the record would shift
  // those after it.
  return CreerNonCompte<TRequetesVisuAbsenceEleve>(
      TCiblesRequetesVisuAbsenceEleve{a, lh, qa, ve, vp, gr});
}

// Ten of eighteen arguments are used. pa is here the settings of pupil absences and an the year
// settings, whereas in the courses of resources pa is the year settings.
TS_FABRIQUE_REQUETES_SCO(AbsenceEleve, TXiAbsenceEleve* a, TXiMotifAbsenceEleve* m, TXiCours* c,
                         TXiMatiere*, TXiProfesseur*, TXiEleve*, TParametresAbsenceEleve* pa,
                         TParametresGrille* gr, TParametresAnnee* an, TRequetesCoursDEleve* qce,
                         TRequetesPlaces* ql, TRequetesDispense* qd, TRequetesStage* qs,
                         TRequetesEmploiDuTemps*, TRequetesCours*, TRequetesEleve*,
                         TXiElementDossier*, TXiDossier*) {
  // The record is positional. Its last two members are the query objects of exemptions and of work
  // placements, so both classes come earlier in the creation order.
  return CreerNonCompte<TRequetesAbsenceEleve>(
      TCiblesRequetesAbsenceEleve{a, m, c, pa, gr, an, qce, ql, qd, qs});
}

// The exemptions are the one argument of seventeen that is dropped. In this signature qs is the
// substitutes and qg is TRequetesGAEV, not the groups.
TS_FABRIQUE_REQUETES_SCO(EmploiDuTemps, TXiCours* c, TXiRelationCoursRessource* rc, TXiGroupe* g,
                         TXiPartieDeClasse* pc, TXiService* s, TXiMatiere* m,
                         TXiRelationGroupeComposante* rg, TParametresAnnee* an,
                         TRequetesCoursDeRessource* qcr, TRequetesPlaces* ql,
                         TRequetesSubstituts* qs, TRequetesCours* qc, TRequetesCoursDEleve* qce,
                         TRequetesEleve* qe, TRequetesDispense*, TRequetesGAEV* qg,
                         TParametresGrille* gr) {
  // Seven tables come first, then the year settings, the query objects and the grid settings, as
  // in the list.
  return CreerNonCompte<TRequetesEmploiDuTemps>(c, rc, g, pc, s, m, rg, an, qcr, ql, qs, qc, qce,
                                                qe, qg, gr);
}

// The two query objects of the list are not forwarded.
TS_FABRIQUE_REQUETES_SCO(VisuInspecteurPedagogique, TXiInspecteurPedagogique* i,
                         TRequetesVisuCivilite*, TRequetesVisuCoordonnees*) {
  // The constructor takes the table of civilities, which is not in the list, where the list offers
  // the query object that displays them. The table is therefore read from the base.
  return CreerNonCompte<TRequetesVisuInspecteurPedagogique>(i, B.XiCivilite());
}

// Of the eight arguments p and vc go on.
TS_FABRIQUE_REQUETES_SCO(VisuPersonnel, TXiAutorisationPersonnel*, TXiClasse*,
                         TXiFonctionPersonnel*, TXiNiveau*, TXiPersonnel* p,
                         TXiRelationPersonnelRessource*, TRequetesVisuCivilite*,
                         TRequetesVisuCoordonnees* vc) {
  // The table of civilities from the base is placed between the two, while the coordinates stay a
  // display query object.
  return CreerNonCompte<TRequetesVisuPersonnel>(p, B.XiCivilite(), vc);
}

// Three of twenty-seven arguments are used.
TS_FABRIQUE_REQUETES_SCO(VisuEleve, TParametresAnnee*, TXiEleve* e, TXiCompagnieAssurance*,
                         TXiMutuelle*, TXiRaisonNonCotisationMutuelle*, TXiExamenScolaire*,
                         TXiGroupe*, TXiJeuCoefficient*, TXiMatiere*, TXiMEF*, TXiPays*,
                         TXiProvenance*, TXiRelationMatiereEleve*, TXiStatutEleve*,
                         TXiMotifDeSortie*, TXiBourse*, TXiRelationBourseEleve*,
                         TRequetesCoordonnees*, TRequetesEleve*, TRequetesVisuCoordonnees* vc,
                         TRequetesVisuEtablissement*, TRequetesVisuRegimes*, TRequetesVisuVille*,
                         TRequetesVisuCivilite* vci, TRequetesVisuClasse*, TXiClasseHistorique*,
                         TXiFiliere*) {
  // The civilities are passed here as the display query object vci, not as the table used for
  // staff and inspectors. vci goes before vc, the reverse of the list.
  return CreerNonCompte<TRequetesVisuEleve>(e, vci, vc);
}

// Three of four arguments go on; TRequetesVisuJour does not.
TS_FABRIQUE_REQUETES_SCO(VisuPlaces, TRequetesPlaces* ql, TRequetesVisuJour*, TParametresGrille* gr,
                         TXiLibelleHoraire* lh) {
  // The hour labels lh move ahead of the grid settings gr, which come first in the list.
  return CreerNonCompte<TRequetesVisuPlaces>(ql, lh, gr);
}

// Six of twenty-one arguments are used, joined by two tables that the list lacks and the base
// provides.
TS_FABRIQUE_REQUETES_SCO(VisuProfesseur, TParametresGrille* gr, TXiProfesseur* p, TXiDiscipline*,
                         TXiEtablissement*, TXiGrade*, TXiLibelleHoraire* lh, TXiMatiere*,
                         TXiModaliteService*, TXiModaliteAffectation*,
                         TXiRelationProfesseurDiscipline*, TXiRelationProfesseurEtablissementVS*,
                         TXiVille*, TXiStatut* st, TRequetesAuthentifiantProfesseur*,
                         TRequetesContraintes* qc, TRequetesEquipePedagogique*,
                         TRequetesVisuCoordonnees* vc, TRequetesVisuCivilite*,
                         TRequetesVisuInspecteurPedagogique*, TRequetesVisuAuthentifiant*,
                         TRequetesVisuProfils*) {
  // The grid settings go from first in the list to seventh here. Coordinates are given twice in
  // different forms: the table from the base as fourth argument and the display query object vc as
  // last.
  return CreerNonCompte<TRequetesVisuProfesseur>(p, B.XiCivilite(), st, B.XiCoordonnees(), qc, lh,
                                                 gr, vc);
}

// Of thirteen arguments the constructor takes the classes, constraints, hour labels and grid
// settings.
TS_FABRIQUE_REQUETES_SCO(VisuClasse, TXiClasse* c, TXiLibelleHoraire* lh, TXiMEF*, TXiNiveau*,
                         TXiFiliere*, TXiMaquetteReleve*, TXiRelationClasseMEF*,
                         TXiRelationClassePP*, TXiRelationPeriodeNotationClasse*,
                         TParametresGrille* gr, TRequetesContraintes* qc, TRequetesConseils*,
                         TRequetesVisuProfesseur*) {
  // qc, the constraints, is eleventh in the list and second here.
  return CreerNonCompte<TRequetesVisuClasse>(c, qc, lh, gr);
}

// Seven of ten arguments are used, in an order quite different from the list.
TS_FABRIQUE_REQUETES_SCO(VisuRessource, TXiClasse* c, TXiGroupe* g, TXiNiveau* n,
                         TXiPartieDeClasse* pc, TXiPartition* pt, TXiSalle* s, TXiRelationSalles*,
                         TRequetesEleve*, TRequetesRessource*, TRequetesVisuProfesseur* vp) {
  // The teachers' display object vp moves from last to first, the partitions pt go before the
  // parts pc, and the groups g, second in the list, come sixth.
  return CreerNonCompte<TRequetesVisuRessource>(vp, c, n, pt, pc, g, s);
}

// The constructor receives two tables, the places and a function; the query object ce itself is
// not passed.
TS_FABRIQUE_REQUETES_SCO(PassageInfirmerie, TXiPassageInfirmerie* p, TXiCours* c, TXiMatiere*,
                         TXiTypeInterventionInfirmerie*, TRequetesPlaces* pl,
                         TRequetesCoursDEleve* ce, TRequetesEleve*, TRequetesEmploiDuTemps*,
                         TRequetesCours*, TParametresAnnee*, TParametresGrille*) {
  // The function answers which course a pupil has at a place by asking ce. It captures the pointer
  // by value, not the object, so ce must be non-null and still alive whenever the function is
  // called, which may be long after this creation.
  return CreerNonCompte<TRequetesPassageInfirmerie>(
      p, c, pl,
      [ce](uint32_t AEleve, int32_t APlace) { return ce->CoursDEleveAPlace(AEleve, APlace); });
}

// Three of nineteen arguments are used, the sixth, thirteenth and seventeenth.
TS_FABRIQUE_REQUETES_SCO(VisuCours, TParametresAnnee*, TParametresGrille*, TParametresLibelle*,
                         TXiAlternance*, TXiClasse*, TXiCours* c, TXiGroupe*, TXiLibelleHoraire*,
                         TXiMatiere*, TXiPartieDeClasse*, TXiPonderation*, TXiProfesseur*,
                         TXiRelationCoursRessource* rcr, TXiRelationGroupeComposante*, TXiSalle*,
                         TXiSite*, TRequetesCours* qc, TRequetesCoursDeRessource*,
                         TRequetesVisuRessource*) {
  // qc is the general query object of courses; the courses of resources and the display of
  // resources are not forwarded.
  return CreerNonCompte<TRequetesVisuCours>(c, rcr, qc);
}

// Twenty-six of thirty-three arguments fill the record. Some names change meaning here: re and rg
// are the query objects of pupils and groups, not relations, and pc is the relation between
// notation periods and classes, not the parts of classes.
TS_FABRIQUE_REQUETES_SCO(ServiceNotation, TXiClasse* c, TXiDevoir* d, TXiService* s,
                         TXiPeriodeNotation* p, TXiRelationDevoirService* ds, TRequetesEleve* re,
                         TRequetesGroupe* rg, TParametresAnnee* an, TXiMatiere* m,
                         TXiRelationEleveService*, TXiRelationPeriodeNotationService* ps,
                         TXiRelationPeriodeNotationClasse* pc, TXiRelationProfMetaMatiere* pmm,
                         TXiRelationNiveauMetaMatiere* nmm, TXiRelationNiveauPeriodeNotation* pn,
                         TXiRelationMetaMatiereEleve* emm, TXiMetaMatiere* mm, TParametresBrevet* b,
                         TXiNoteDEleve* n, TXiSousMatiere* sm, TXiEleve* e, TXiNiveau* niv,
                         TXiExamenScolaire* x, TRequetesCoefficient*, TXiCoefficientGeneral*,
                         TXiGroupe*, TRequetesCoursDEleve*, TRequetesCoursDeRessource*, TXiCours*,
                         TXiEvaluation* ev, TXiRelationEvaluationEleve* eve, TXiAppreciation* a,
                         TXiAppreciationAnnuelle* aa) {
  // This record is a type of the namespace, not nested in the query class, but it is filled by the
  // same rule: each pointer member needs its assignment before the constructor reads it.
  TTablesServiceNotation t;
  t.Annee = an;
  t.Brevet = b;
  t.Classes = c;
  t.Niveaux = niv;
  t.Matieres = m;
  t.SousMatieres = sm;
  t.MetaMatieres = mm;
  t.Eleves = e;
  t.Examens = x;
  t.Services = s;
  t.Periodes = p;
  // The periods are linked to three kinds of object, each through its own relation: pc for
  // classes, ps for services and pn for levels.
  t.PeriodesClasses = pc;
  t.PeriodesServices = ps;
  t.PeriodesNiveaux = pn;
  // The meta-subjects also have three relations: nmm for levels, pmm for teachers and emm for
  // pupils. mm, set above, is their own table.
  t.NiveauxMetaMatieres = nmm;
  t.ProfesseursMetaMatieres = pmm;
  t.ElevesMetaMatieres = emm;
  t.Devoirs = d;
  t.DevoirsServices = ds;
  t.Notes = n;
  t.Evaluations = ev;
  t.EvaluationsEleves = eve;
  t.Appreciations = a;
  t.AppreciationsAnnuelles = aa;
  // The query object and the table of pupils are both kept: Eleves is the table e, RequetesEleve
  // the object re.
  t.RequetesEleve = re;
  t.RequetesGroupe = rg;
  return CreerNonCompte<TRequetesServiceNotation>(t);
}

// c and g are here the display query objects of classes and groups, so both must have been created
// before this one.
TS_FABRIQUE_REQUETES_SCO(VisuServiceNotation, TParametresGrille*, TXiService* s, TXiMatiere* m,
                         TXiSousMatiere* sm, TRequetesVisuProfesseur*, TRequetesVisuClasse* c,
                         TRequetesVisuGroupe* g) {
  // The five forwarded arguments keep their list order; the grid settings and the teachers'
  // display object are left out.
  return CreerNonCompte<TRequetesVisuServiceNotation>(s, m, sm, c, g);
}

// Fourteen of twenty-two arguments fill the record. g is here the grid settings, and rs, rr, rcr,
// re and rg are query objects, although some of these names denote relation tables elsewhere.
TS_FABRIQUE_REQUETES_SCO(EquipePedagogique, TXiProfesseur* p, TXiClasse* c, TXiCours* co,
                         TXiPartieDeClasse* pc, TXiRelationClassePP* pp,
                         TXiRelationCoursRessource* cr, TXiRelationRessourceEleve*, TXiService* s,
                         TXiGroupe*, TXiMatiere*, TXiAnnulationCours*,
                         TXiHorsEquipePedagogiqueRestreinte*, TParametresAnnee* an, TRequetesCours*,
                         TRequetesEleve* re, TRequetesRessource* rr, TRequetesCoursDeRessource* rcr,
                         TRequetesNiveau*, TRequetesServiceNotation*, TRequetesSubstituts* rs,
                         TRequetesGroupe* rg, TParametresGrille* g) {
  TTablesEquipePedagogique t;
  t.Professeurs = p;
  t.Classes = c;
  t.Cours = co;
  t.Parties = pc;
  t.ProfesseursPrincipaux = pp;
  // CoursRessources is the relation between courses and resources; RequetesCoursDeRessource below
  // is the query object over the courses of a resource. They are set from cr and rcr, which differ
  // by one letter.
  t.CoursRessources = cr;
  t.Services = s;
  t.Annee = an;
  t.Grille = g;
  t.RequetesRessource = rr;
  t.RequetesCoursDeRessource = rcr;
  t.RequetesSubstituts = rs;
  t.RequetesEleve = re;
  t.RequetesGroupe = rg;
  return CreerNonCompte<TRequetesEquipePedagogique>(t);
}

#undef TS_FABRIQUE_REQUETES_SCO

// Creates the query objects of a list in their order, each kept in its
// reference and added to the base before the next.
#define TS_ARGUMENT_REQUETES_SCO(Argument) F##Argument
// Works inside a non-static member function of the base, since it uses *this and the F members. An
// entry (Nom, Numero, Genre, X, Y) gives FRequetesNom =
// TFabriqueRequetesSco<TRequetesNom>::Creer(*this, FX, FY); then AjouterRequetes(FRequetesNom).
// __VA_OPT__ drops the comma when no argument follows, leaving Creer(*this). Numero and Genre do
// not enter the expansion. It yields two statements without braces, so it must not be the body of
// an if or a loop that has none.
#define TS_CREER_REQUETES_SCO(Nom, Numero, Genre, ...)                            \
  FRequetes##Nom = TFabriqueRequetesSco<TRequetes##Nom>::Creer(                   \
      *this __VA_OPT__(, TS_POUR_CHAQUE(TS_ARGUMENT_REQUETES_SCO, __VA_ARGS__))); \
  AjouterRequetes(FRequetes##Nom);

}  // namespace tessaron
