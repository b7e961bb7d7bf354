// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_InfoMedicale.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationClasseSessionRencontre.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"
#include "school/model/life/TableSco_RelationEntrepriseMetier.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/life/TableSco_RelationRencontreMatiere.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TableSco_RelationStagePeriodeNotation.h"
#include "school/model/life/TableSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "school/relations/tests/DoublesCompetencesEssai.h"
#include "school/relations/tests/DoublesVieScolaireEssai.h"
#include "school/relations/tests/LignesDevoirsEssai.h"
#include "school/relations/tests/SocleEssai.h"

namespace tessaron {

// The forecast services of a forecast class's new MEF: nothing to plan; a
// service's father written in its row.
class TServicesPrevisionnelsEssai : public TObjetInterfacable,
                                    public TNonApplicable_IServiceServicePrevisionnel {
 public:
  // The base class TNonApplicable_IServiceServicePrevisionnel answers for the rest of the
  // interface, so the double defines just the two calls below.
  TS_CLASSE(TServicesPrevisionnelsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceServicePrevisionnel)
  explicit TServicesPrevisionnelsEssai(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  // An empty body lets the call succeed and adds no forecast service to the base, so the rows a
  // test counts are those of its own records.
  void CreerDeMEFPourClassePrev(uint32_t, uint32_t) override {}
  // The whole row is read, two fields are changed and the row is written back, so the other fields
  // of the service keep their values.
  void ModifierPere(uint32_t AService, bool AEstPere, uint32_t APere) override {
    TypeServicePrevisionnel s = FBase->XiServicePrevisionnel()->Article(AService);
    s.EstPere = AEstPere;
    s.NumeroServicePere = APere;
    FBase->XiServicePrevisionnel()->Modifier(AService, s);
  }

 private:
  // The base is borrowed, not owned. It must outlive the double, since ModifierPere goes through
  // this pointer at each call.
  TBaseXiSco* FBase;
};
namespace services_declares_test {
namespace {

using harnais_services_declares::TRemplir;

// A level of its own, for the rows of a level's items and sub-items.
uint32_t NiveauPropre(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  // The counter lives as long as the program, not the base, so the labels go on growing from one
  // test to the next and no two calls give the same one.
  static int LRang = 0;
  TypeNiveau n;
  b->XiNiveau()->ValeursParDefaut(n);
  n.Libelle = u"Niveau d'items " + U(std::to_string(++LRang));
  return ARefs.Creer(b->XiNiveau(), n);
}

// A subject-MEF relation of a subject of its own, with the base's default
// weighting (made once), for the forecast links.
uint32_t RelationMatiereMEFPropre(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  // The rank is taken once and kept as text, so the subject's code and its label carry the same
  // number, such as RM3 and Matière RM3.
  static int LRang = 0;
  const UString LSuffixe = U(std::to_string(++LRang));
  // The test asks the base rather than a static flag, because each new base starts without a
  // default weighting while the statics of this function live on. On a later call with the same
  // base the number is no longer 0 and the block is skipped.
  if (b->XiPonderation()->NumeroPonderationParDefaut() == 0) {
    TypePonderation p;
    // Numerator and denominator are both 1, a weighting that leaves a value as it is.
    p.Numerateur = p.Denominateur = 1;
    // The row is created first, because the default is stored as the number that Creer returns.
    b->XiPonderation()->SetNumeroPonderationParDefaut(ARefs.Creer(b->XiPonderation(), p));
  }
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"RM" + LSuffixe;
  m.Libelle = u"Matière RM" + LSuffixe;
  TypeRelationMatiereMEF r;
  b->XiRelationMatiereMEF()->ValeursParDefaut(r);
  // The subject is set by hand, so that the relation does not fall back on a subject shared with
  // other records. References left empty are filled by Creer.
  r.NumeroMatiere = ARefs.Creer(b->XiMatiere(), m);
  return ARefs.Creer(b->XiRelationMatiereMEF(), r);
}

// A forecast service of its own, its references shared.
uint32_t ServicePrevisionnelPropre(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  // The double is entered in this base's list before the row is made, so that a relation service
  // which asks the list for IServiceServicePrevisionnel finds it.
  essai_competences::InscrireDouble<IServiceServicePrevisionnel, TServicesPrevisionnelsEssai>(
      b->ListeProxies(), b);
  TypeServicePrevisionnel s;
  b->XiServicePrevisionnel()->ValeursParDefaut(s);
  // Two calls give two rows with the same content. They differ by their number, which is enough
  // for the links that name a father and a son.
  return ARefs.Creer(b->XiServicePrevisionnel(), s);
}

// A class of its own, for the rows of those who follow a level's items;
// the person and the level's row are shared.
template <class T>
void SuiviPropre(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, TXiClientServeur_* ATable,
                 void* ARecord) {
  // A static inside a template exists once per type, so each of the four record types counts its
  // own SUIVI names from 1. The names are distinct within one type, not across the types.
  static int LRang = 0;
  TypeClasse k;
  b->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"SUIVI" + U(std::to_string(++LRang));
  // ARecord comes untyped, so T must be the record type of ATable; the compiler cannot check it.
  // The class is set before Completer, which then has the person and the level's row left to fill.
  static_cast<T*>(ARecord)->NumeroClasse = ARefs.Creer(b->XiClasse(), k);
  ARefs.Completer(ATable, ARecord);
}

// A visit of a pupil of its own.
uint32_t PassageEssai(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  static int LRang = 0;
  TypeEleve e;
  b->XiEleve()->ValeursParDefaut(e);
  // The pupil is new at each call, so two visits do not meet on the same pupil even though their
  // hours are the same.
  e.Nom = u"Infirmerie " + U(std::to_string(++LRang));
  TypePassageInfirmerie p;
  b->XiPassageInfirmerie()->ValeursParDefaut(p);
  p.NumeroEleve = ARefs.Creer(b->XiEleve(), e);
  // The times are days with a fraction: the pupil leaves at noon and comes back 0.1 day later, 2
  // hours 24 minutes, on the same day. The return must stay after the departure.
  p.HeureDepart = 45000.5;
  p.HeureRetour = 45000.6;
  return ARefs.Creer(b->XiPassageInfirmerie(), p);
}

// An orientation, a speciality of it, an option, a level and an
// establishment of their own: each named after a rank that grows.
struct TOrientationEssai {
  // The constructor writes five rows into the base. A case then takes the numbers it needs,
  // usually two, and the rest stay as unused rows.
  TOrientationEssai(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
    static int LRang = 0;
    const UString s = U(std::to_string(++LRang));
    TypeOrientation o;
    b->XiOrientation()->ValeursParDefaut(o);
    o.Libelle = u"Orientation " + s;
    // The orientation must be created first, since the speciality below stores its number.
    Orientation = ARefs.Creer(b->XiOrientation(), o);
    TypeSpecialite p;
    b->XiSpecialite()->ValeursParDefaut(p);
    p.Libelle = u"Spécialité " + s;
    p.NumeroOrientation = Orientation;
    Specialite = ARefs.Creer(b->XiSpecialite(), p);
    TypeOption t;
    b->XiOption()->ValeursParDefaut(t);
    // The option, the level and the establishment are not linked to the orientation. Joining them
    // is the work of the relation that a case fills.
    t.Option1 = u"Option " + s;
    Option = ARefs.Creer(b->XiOption(), t);
    TypeNiveau n;
    b->XiNiveau()->ValeursParDefaut(n);
    n.Libelle = u"Niveau " + s;
    Niveau = ARefs.Creer(b->XiNiveau(), n);
    TypeEtablissement e;
    b->XiEtablissement()->ValeursParDefaut(e);
    e.Nom = u"Lycée " + s;
    Etablissement = ARefs.Creer(b->XiEtablissement(), e);
  }
  // Zero stands for no row. The constructor replaces each of these numbers, so a case that reads
  // one gets the number of a real row.
  uint32_t Orientation = 0, Specialite = 0, Option = 0, Niveau = 0, Etablissement = 0;
};

// One row of each national staging table and a subject and a teacher of
// the base, of their own: each named after a rank that grows.
struct TGEPEssai {
  // Eight rows are written per object, with no link between them. A case that needs two different
  // rows of one table must therefore build two objects.
  TGEPEssai(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
    static int LRang = 0;
    const UString s = U(std::to_string(++LRang));
    TypeDivisionGEP d;
    b->XiDivisionGEP()->ValeursParDefaut(d);
    d.Nom = u"DIV" + s;
    Division = ARefs.Creer(b->XiDivisionGEP(), d);
    TypeMEFGEP m;
    b->XiMEFGEP()->ValeursParDefaut(m);
    m.Code = u"MEF" + s;
    MEF = ARefs.Creer(b->XiMEFGEP(), m);
    TypeGroupeGEP g;
    b->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = u"GRP" + s;
    Groupe = ARefs.Creer(b->XiGroupeGEP(), g);
    TypeMatiereGEP x;
    b->XiMatiereGEP()->ValeursParDefaut(x);
    // The code and the matricule get the same text, so whichever of the two a search uses, the row
    // is told apart from those of other objects.
    x.Code = x.Matricule = u"MAT" + s;
    MatiereGEP = ARefs.Creer(b->XiMatiereGEP(), x);
    TypeProfesseurGEP p;
    b->XiProfesseurGEP()->ValeursParDefaut(p);
    p.NumeroIndividu = u"IND" + s;
    ProfesseurGEP = ARefs.Creer(b->XiProfesseurGEP(), p);
    TypeDisciplineGEP c;
    b->XiDisciplineGEP()->ValeursParDefaut(c);
    c.Nom = u"DSC" + s;
    DisciplineGEP = ARefs.Creer(b->XiDisciplineGEP(), c);
    // From here on the rows belong to the base's own tables, not the national ones. The relations
    // between the two sides need one of each.
    TypeMatiere k;
    b->XiMatiere()->ValeursParDefaut(k);
    k.Code = u"GEP" + s;
    k.Libelle = u"Matière GEP " + s;
    Matiere = ARefs.Creer(b->XiMatiere(), k);
    TypeProfesseur q;
    b->XiProfesseur()->ValeursParDefaut(q);
    q.Nom = u"GEP" + s;
    Professeur = ARefs.Creer(b->XiProfesseur(), q);
  }
  // These are row numbers. The rows belong to the base and stay there after the object is gone,
  // which is why a case may read a number from a temporary.
  uint32_t Division = 0, MEF = 0, Groupe = 0, MatiereGEP = 0, ProfesseurGEP = 0, DisciplineGEP = 0,
           Matiere = 0, Professeur = 0;
};

// A national pupil of its own.
uint32_t EleveGEPEssai(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  static int LRang = 0;
  TypeEleveGEP e;
  b->XiEleveGEP()->ValeursParDefaut(e);
  // The rank makes each name new. The national teacher tables use their own texts, so a shared GEP
  // prefix elsewhere does no harm to this table.
  e.Nom = u"GEP" + U(std::to_string(++LRang));
  return ARefs.Creer(b->XiEleveGEP(), e);
}

// The cases, by the service's name.
// Rows of their own for each record of the grading periods' links.
uint32_t ServiceEssai(TBaseXiSco* b, TReferencesRequisesEssai& LRefs) {
  static int LRang = 0;
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  // A new label gives a new subject at each call, and through it a new service. Two grading links
  // made with this function never name the same service.
  m.Libelle = u"Notation" + U(std::to_string(++LRang));
  TypeService s;
  b->XiService()->ValeursParDefaut(s);
  // The kind and the reference go together: a service of kind GS_Matiere is described by its
  // subject, which is filled on the next line.
  s.GenreService = GS_Matiere;
  s.NumeroMatiere = LRefs.Creer(b->XiMatiere(), m);
  return LRefs.Creer(b->XiService(), s);
}
uint32_t PeriodeEssai(TBaseXiSco* b, TReferencesRequisesEssai& LRefs) {
  static int LRang = 0;
  TypePeriodeNotation p;
  b->XiPeriodeNotation()->ValeursParDefaut(p);
  // The period is told apart by its label. A relation that is unique per period and pupil can then
  // be made twice in one base.
  p.Libelle = u"Période" + U(std::to_string(++LRang));
  return LRefs.Creer(b->XiPeriodeNotation(), p);
}
uint32_t EleveEssai(TBaseXiSco* b, TReferencesRequisesEssai& LRefs) {
  static int LRang = 0;
  TypeEleve e;
  b->XiEleve()->ValeursParDefaut(e);
  // The name is the one field set by hand; what else a pupil needs comes from the defaults and
  // from Creer.
  e.Nom = u"Noté" + U(std::to_string(++LRang));
  return LRefs.Creer(b->XiEleve(), e);
}

// A progression of its own, on a subject of its own.
uint32_t ProgressionEssai(TBaseXiSco* b, TReferencesRequisesEssai& LRefs) {
  static int LRang = 0;
  // One suffix serves the subject's code, its label and the progression's title, so the rows of
  // one call can be recognised together, as with PRG2 and Progression 2.
  const UString x = U(std::to_string(++LRang));
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"PRG" + x;
  m.Libelle = u"Matière " + x;
  TypeProgression p;
  b->XiProgression()->ValeursParDefaut(p);
  p.Titre = u"Progression " + x;
  // The subject is created here because the progression needs its number. Giving it a subject of
  // its own keeps progressions of different records apart.
  p.NumeroMatiere = LRefs.Creer(b->XiMatiere(), m);
  return LRefs.Creer(b->XiProgression(), p);
}

// An evaluation of its own, its references the shared rows.
uint32_t EvaluationEssai(TBaseXiSco* b, TReferencesRequisesEssai& LRefs) {
  static int LRang = 0;
  TypeEvaluation e;
  b->XiEvaluation()->ValeursParDefaut(e);
  e.Libelle = u"Évaluation " + U(std::to_string(++LRang));
  // Completer fills the references left empty, and the label set above keeps this evaluation apart
  // from the others that share those references.
  LRefs.Completer(b->XiEvaluation(), &e);
  return LRefs.Creer(b->XiEvaluation(), e);
}

// The key is the service's class name and the value fills one record of that service's table. The
// record comes as void*, so each entry must cast it to the type that goes with its key; nothing
// checks the pair. Variant 0 or 1 chooses the content. The map is built at the first call. A key
// written twice would keep its first entry without a warning.
const std::map<UString, TRemplir>& Cas() {
  static const std::map<UString, TRemplir> LCas = {
      {u"TServiceRelationAssouplissementMatiereRessource",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A subject and a class of their own for each record.
         static int LRang = 0;
         // Each lambda has its own static counter, so ranks are counted per service. One suffix
         // names both rows made for the record.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         m.Code = u"M" + LSuffixe;
         m.Libelle = u"Matière " + LSuffixe;
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"C" + LSuffixe;
         auto& r = *static_cast<TypeRelationAssouplissementMatiereRessource*>(ARecord);
         // Both records are valid but carry different diagnostics, so one can be told from the
         // other by content as well as by its references.
         r.Diagnostic = AVariante ? DiagSuccessionMatiere : DiagAucun;
         // The kind tells in which table NumeroRessource is to be looked up. It must change
         // together with the table used on the next line.
         r.GenreRessource = TypeGenreRessource::Classe;
         r.NumeroRessource = LRefs.Creer(b->XiClasse(), k);
         r.NumeroMatiere = LRefs.Creer(b->XiMatiere(), m);
       }},
      {u"TServiceRelationAlternancePeriodeCalendrierCalendrier",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // An alternation and a period of their own, without weeks (so that
         // a deletion leaves the alternation's weeks as they were); variant
         // 1 in a calendar of its own, variant 0 in none.
         static uint32_t LRang = 0;
         // The counter moves for both variants. If variant 0 is filled first, the calendar of
         // variant 1 carries the suffix 2, not 1.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeAlternance a;
         b->XiAlternance()->ValeursParDefaut(a);
         a.Code = u"A" + LSuffixe;
         TypePeriodeCalendrier p;
         b->XiPeriodeCalendrier()->ValeursParDefaut(p);
         p.Libelle = u"P" + LSuffixe;
         auto& r = *static_cast<TypeRelationAlternancePeriodeCalendrierCalendrier*>(ARecord);
         // The origin follows the variant as the calendar does: a user's link without calendar on
         // one side, a weekly one inside a calendar on the other.
         r.OrigineCreation = AVariante ? OCRAPCC_Expl_Hebdo : OCRAPCC_Utilisateur;
         r.NumeroAlternance = LRefs.Creer(b->XiAlternance(), a);
         r.NumeroPeriodeCalendrier = LRefs.Creer(b->XiPeriodeCalendrier(), p);
         // Zero is written rather than assumed, because the record may arrive with something in
         // it. Variant 1 replaces it below.
         r.NumeroCalendrier = 0;
         if (AVariante) {
           TypeCalendrier c;
           b->XiCalendrier()->ValeursParDefaut(c);
           c.Libelle = u"C" + LSuffixe;
           c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
           // The rank starts above 100, which leaves the low ranks to the calendars a base may
           // already have. With LRang 2 the calendar gets rank 102.
           c.Rang = 100 + LRang;
           r.NumeroCalendrier = LRefs.Creer(b->XiCalendrier(), c);
         }
       }},
      {u"TServiceRelationEntrepriseMetier",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A company and a trade of their own: the pair is unique.
         static int LRang = 0;
         // The company and the trade are both new, so neither side of the pair can make the second
         // record meet the first.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeEntreprise e;
         b->XiEntreprise()->ValeursParDefaut(e);
         e.RaisonSociale = u"Entreprise " + LSuffixe;
         TypeMetier m;
         b->XiMetier()->ValeursParDefaut(m);
         m.Libelle = u"Métier " + LSuffixe;
         auto& r = *static_cast<TypeRelationEntrepriseMetier*>(ARecord);
         // Both rows are created before the record is handed back, since the relation stores their
         // numbers.
         r.NumeroEntreprise = LRefs.Creer(b->XiEntreprise(), e);
         r.NumeroMetier = LRefs.Creer(b->XiMetier(), m);
       }},
      {u"TServiceRelationPeriodeNotationService",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationPeriodeNotationService*>(ARecord);
         // The period below is 0 for both variants, so the service is what keeps the two records
         // apart. It has to be a new one at each call.
         r.NumeroService = ServiceEssai(b, LRefs);
         r.NumeroPeriodeNotation = 0;
         // Both flags take the variant's value: variant 0 is inactive without bonus, variant 1
         // active with bonus.
         r.PeriodeActive = r.AvecBonus = AVariante != 0;
         r.CoefficientService = AVariante ? 512 : 256;
       }},
      {u"TServiceRelationNiveauPeriodeNotation",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeRelationNiveauPeriodeNotation*>(ARecord);
         // The period is set before Completer. The level is then filled from the shared rows, and
         // the pair stays unique through its period.
         r.NumeroPeriodeNotation = PeriodeEssai(b, LRefs);
         LRefs.Completer(b->XiRelationNiveauPeriodeNotation(), ARecord);
       }},
      {u"TServiceRelationPeriodeNotationEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationPeriodeNotationEleve*>(ARecord);
         // Period and pupil are both new, and Completer is left with whatever other reference the
         // row requires.
         r.NumeroPeriodeNotation = PeriodeEssai(b, LRefs);
         r.NumeroEleve = EleveEssai(b, LRefs);
         // One letter is enough to see which of the two records was read back.
         r.Commentaire = AVariante ? u"B" : u"A";
         LRefs.Completer(b->XiRelationPeriodeNotationEleve(), ARecord);
       }},
      {u"TServiceRelationEleveService",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationEleveService*>(ARecord);
         r.NumeroEleve = EleveEssai(b, LRefs);
         // The pupil is not tied to the service directly but to a period-service row. That row has
         // to exist first, so it is built here on a service of its own.
         TypeRelationPeriodeNotationService p;
         p.NumeroService = ServiceEssai(b, LRefs);
         r.NumeroRelationPeriodeNotationService =
             LRefs.Creer(b->XiRelationPeriodeNotationService(), p);
         // The two bonuses are both above 0, so neither can be mistaken for a field left at zero.
         r.Bonus = AVariante ? 3 : 1;
       }},
      {u"TServiceRelationPeriodeNotationClasse",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A class and a layout of their own; variant 1 differs in every
         // field (all closed), variant 0 open, so that its layout may change.
         static int LRang = 0;
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"P" + U(std::to_string(++LRang));
         TypeBulletin LBulletin;
         b->XiBulletin()->ValeursParDefaut(LBulletin);
         auto& r = *static_cast<TypeRelationPeriodeNotationClasse*>(ARecord);
         // The variant is turned into a flag once, and the lines below choose their values by it.
         // A new field should get two different values in the same way.
         const bool v = AVariante != 0;
         r.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
         r.NumeroPeriodeNotation = 0;
         // The layout row needs nothing but its defaults. What matters is that each record names a
         // different one.
         r.NumeroBulletin = LRefs.Creer(b->XiBulletin(), LBulletin);
         r.Coefficient = v ? 512 : 256;
         r.Arrondi = v ? 3 : 0;
         // The four closings move together. Variant 0 leaves them open, variant 1 closes them in
         // one assignment.
         r.NoteCloturee = r.AppCloturee = r.AppConseilCloturee = r.B2ICloture = v;
         // Variant 1 carries fractions of a day in some dates, .5 for noon and .25 for six in the
         // morning. A store that kept the day alone would show on reading back.
         r.DateClotureVS = v ? 45000.5 : 44000.0;
         r.DatePublicationReleve = v ? 45001.0 : 44001.0;
         r.DatePublicationBulletin = v ? 45002.0 : 44002.0;
         r.BulletinPublie = r.RelevePublie = v;
         r.DateConseilSaisie = v ? 45003.25 : 44003.0;
       }},
      {u"TServiceRelationMatiereEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A pupil and a subject of their own: no unique key meets another row's.
         static int LRang = 0;
         // The suffix is shared by the subject and the pupil, so the two rows of one record can be
         // matched by eye.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         m.Code = u"OPT" + LSuffixe;
         m.Libelle = u"Option " + LSuffixe;
         TypeEleve e;
         b->XiEleve()->ValeursParDefaut(e);
         e.Nom = u"Optant " + LSuffixe;
         auto& r = *static_cast<TypeRelationMatiereEleve*>(ARecord);
         r.NumeroMatiere = LRefs.Creer(b->XiMatiere(), m);
         r.NumeroEleve = LRefs.Creer(b->XiEleve(), e);
         // Order, year and mode of choice all change with the variant. Variant 0 is an obligatory
         // option of the current year in place 1, variant 1 an optional one of the previous year
         // in place 3.
         r.Ordre = AVariante ? 3 : 1;
         r.GenreAnnee = AVariante ? IA_Precedente : IA_EnCours;
         r.ModaliteDElection =
             AVariante ? TypeModaliteDElection::Facultative : TypeModaliteDElection::Obligatoire;
       }},
      {u"TServiceRelationEleveResponsable",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A pupil and a responsible of their own.
         static int LRang = 0;
         // A pupil may have several responsibles and the reverse, so both sides are made new to
         // keep one record from counting in the other's lists.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeEleve e;
         b->XiEleve()->ValeursParDefaut(e);
         e.Nom = u"Enfant " + LSuffixe;
         TypeResponsable p;
         b->XiResponsable()->ValeursParDefaut(p);
         p.Nom = u"Parent " + LSuffixe;
         auto& r = *static_cast<TypeRelationEleveResponsable*>(ARecord);
         r.NumeroEleve = LRefs.Creer(b->XiEleve(), e);
         r.NumeroResponsable = LRefs.Creer(b->XiResponsable(), p);
         // The legal rank is 1 for variant 0 and 2 for variant 1, both real ranks rather than the
         // absence of one.
         r.ResponsableLegal = AVariante ? 2 : 1;
         r.DestinataireBulletin = r.DestinataireInfosRencontre = AVariante != 0;
         // This flag runs opposite to the two above: access to the parents' space is open in
         // variant 0 and closed in variant 1. Neither record has its three flags equal.
         r.AccesEspaceParents = AVariante == 0;
       }},
      {u"TServiceRelationRessourceEleveSco",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A pupil and a class of their own; variant 1 closed, variant 0
         // without end.
         static int LRang = 0;
         // With a class and a pupil of its own, the period of one record cannot overlap that of
         // the other for the same pupil.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"RE" + LSuffixe;
         TypeEleve e;
         b->XiEleve()->ValeursParDefaut(e);
         e.Nom = u"Élève " + LSuffixe;
         auto& r = *static_cast<TypeRelationRessourceEleve*>(ARecord);
         r.GenreRessource = TypeGenreRessource::Classe;
         r.NumeroRessource = LRefs.Creer(b->XiClasse(), k);
         r.NumeroEleve = LRefs.Creer(b->XiEleve(), e);
         // The start goes with the end below: variant 0 runs from 44000 without end, variant 1
         // from 45000 to 45100. In both the start lies before the end.
         r.DateDebut = AVariante ? 45000.0 : 44000.0;
         r.DateFin = AVariante ? 45100.0 : CDateSansFin;
       }},
      {u"TServiceRelationActeMedicalPassageInfirmerie",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         TypeActeMedical a;
         b->XiActeMedical()->ValeursParDefaut(a);
         // The act gets a new label and the visit a new pupil, so both halves of the link are new
         // for each record.
         a.Libelle = u"Acte " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationActeMedicalPassageInfirmerie*>(ARecord);
         // PassageEssai makes the pupil and the visit in one call; this case has to add just the
         // act.
         r.NumeroPassageInfirmerie = PassageEssai(b, LRefs);
         r.NumeroActeMedical = LRefs.Creer(b->XiActeMedical(), a);
       }},
      {u"TServiceRelationSymptomeMedicalPassageInfirmerie",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         TypeSymptomeMedical m;
         b->XiSymptomeMedical()->ValeursParDefaut(m);
         m.Libelle = u"Symptôme " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationSymptomeMedicalPassageInfirmerie*>(ARecord);
         // The shape is that of the medical acts above, with a symptom at the other end. The two
         // cases count their labels apart.
         r.NumeroPassageInfirmerie = PassageEssai(b, LRefs);
         r.NumeroSymptomeMedical = LRefs.Creer(b->XiSymptomeMedical(), m);
       }},
      {u"TServiceRelationDossierInfoMedical",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A record and an information of their own.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeDossierMedical d;
         b->XiDossierMedical()->ValeursParDefaut(d);
         // The doctor's name serves as the mark that tells one medical record from another; the
         // pupil is left to the references.
         d.NomMedecin = u"Dr " + LSuffixe;
         TypeInfoMedicale i;
         b->XiInfoMedicale()->ValeursParDefaut(i);
         i.Libelle = u"Info " + LSuffixe;
         auto& r = *static_cast<TypeRelationDossierInfoMedical*>(ARecord);
         r.NumeroDossierMedical = LRefs.Creer(b->XiDossierMedical(), d);
         r.NumeroInfoMedicale = LRefs.Creer(b->XiInfoMedicale(), i);
         // The reminder dates lie 100 days apart, and the confidential flag below changes with
         // them, so the variants differ in more than their links.
         r.DateRappel = AVariante ? 45100.0 : 45000.0;
         r.Confidentiel = AVariante != 0;
       }},
      {u"TServiceRelationFamille",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A class filed in a sub-family of a family of classes, all of their own.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeFamille f;
         f.Nom = u"Famille " + LSuffixe;
         // The family must accept classes before a class can be filed in it. The kind included
         // here has to match GenreFamilleElement further down.
         f.GenresFamille.Inclure(FAM_Classe);
         TypeSousFamille sf;
         sf.Nom = u"Sous-famille " + LSuffixe;
         // The family comes first because the sub-family stores its number. The number is kept in
         // sf and used again for the relation.
         sf.NumeroFamille = LRefs.Creer(b->XiFamille(), f);
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"FA" + LSuffixe;
         auto& r = *static_cast<TypeRelationFamille*>(ARecord);
         // The family is copied from the sub-family instead of being made again, so the relation's
         // two references agree with each other.
         r.NumeroFamille = sf.NumeroFamille;
         r.NumeroSousFamille = LRefs.Creer(b->XiSousFamille(), sf);
         // This kind says that NumeroElement is the number of a class. It must stay in step with
         // the table used on the next line.
         r.GenreFamilleElement = FAM_Classe;
         r.NumeroElement = LRefs.Creer(b->XiClasse(), k);
       }},
      {u"TServiceRelationProfessionSituation",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         // Profession and situation take no default values from their tables: the long label is
         // the one field set before they are created.
         TypeProfession p;
         p.LibelleLong = u"Profession " + LSuffixe;
         TypeSituation s;
         s.LibelleLong = u"Situation " + LSuffixe;
         auto& r = *static_cast<TypeRelationProfessionSituation*>(ARecord);
         r.NumeroProfession = LRefs.Creer(b->XiProfession(), p);
         r.NumeroSituation = LRefs.Creer(b->XiSituation(), s);
       }},
      {u"TServiceRelationSanctionSanctionsPrecedentes",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // Two sanctions of the pupil the references share.
         essai_vie_scolaire::InscrireDoubles(b->ListeProxies(), b);
         // One filled sanction serves as the model for two rows. They are alike in content and
         // different in number, which is what the relation links.
         TypeSanction s;
         b->XiSanction()->ValeursParDefaut(s);
         auto& r = *static_cast<TypeRelationSanctionSanctionsPrecedentes*>(ARecord);
         // The earlier sanction is created first, so its number is known before that of the
         // sanction that follows it.
         r.NumeroSanctionPrecedente = LRefs.Creer(b->XiSanction(), s);
         r.NumeroSanction = LRefs.Creer(b->XiSanction(), s);
       }},
      {u"TServiceRelationStageMaitreDeStage",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         static int LRang = 0;
         TypeStage st;
         // The internship keeps its defaults and gets its required references from Creer. No label
         // is needed, since its number is enough for the link.
         b->XiStage()->ValeursParDefaut(st);
         TypeMaitreDeStage m;
         b->XiMaitreDeStage()->ValeursParDefaut(m);
         m.Nom = u"Maître " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationStageMaitreDeStage*>(ARecord);
         r.NumeroStage = LRefs.Creer(b->XiStage(), st);
         r.NumeroMaitreDeStage = LRefs.Creer(b->XiMaitreDeStage(), m);
         r.Appreciation = AVariante ? u"B" : u"A";
         // The order starts at 1: variant 0 gives 1 and variant 1 gives 2.
         r.OrdreHierarchique = AVariante + 1;
       }},
      {u"TServiceRelationStageProfesseur",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         static int LRang = 0;
         TypeStage st;
         b->XiStage()->ValeursParDefaut(st);
         TypeProfesseur pr;
         b->XiProfesseur()->ValeursParDefaut(pr);
         // The teacher's name carries the rank, so the same tutor does not come back for the
         // second record.
         pr.Nom = u"Référent " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationStageProfesseur*>(ARecord);
         // This follows the case of the internship masters, with a teacher in their place. The
         // internship is new too, so the order of one record does not meet the other's.
         r.NumeroStage = LRefs.Creer(b->XiStage(), st);
         r.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), pr);
         r.Appreciation = AVariante ? u"B" : u"A";
         r.OrdreHierarchique = AVariante + 1;
       }},
      {u"TServiceRelationSessionDeStageRessource",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A room of its own in a session without internships.
         static int LRang = 0;
         TypeSessionDeStage se;
         b->XiSessionDeStage()->ValeursParDefaut(se);
         // The rank is raised here and read again for the room below. Session and room therefore
         // share a number, as in Session 4 and Salle de stage 4.
         se.Libelle = u"Session " + U(std::to_string(++LRang));
         TypeSalle sa;
         b->XiSalle()->ValeursParDefaut(sa);
         sa.Nom = u"Salle de stage " + U(std::to_string(LRang));
         auto& r = *static_cast<TypeRelationSessionDeStageRessource*>(ARecord);
         r.NumeroSessionDeStage = LRefs.Creer(b->XiSessionDeStage(), se);
         // The resource of this link is a room, so the number on the next line must come from the
         // room table. Another kind would need another table.
         r.GenreRessource = TypeGenreRessource::Salle;
         r.NumeroRessource = LRefs.Creer(b->XiSalle(), sa);
       }},
      {u"TServiceRelationStagePeriodeNotation",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // An internship of a pupil without class and a period of its own.
         static int LRang = 0;
         TypeStage st;
         b->XiStage()->ValeursParDefaut(st);
         TypePeriodeNotation p;
         b->XiPeriodeNotation()->ValeursParDefaut(p);
         // The label tells the periods apart. The internship has no label of its own here and is
         // known by its number.
         p.Libelle = u"Période de stage " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationStagePeriodeNotation*>(ARecord);
         r.NumeroStage = LRefs.Creer(b->XiStage(), st);
         r.NumeroPeriodeNotation = LRefs.Creer(b->XiPeriodeNotation(), p);
       }},
      {u"TServiceRelationRencontreMatiere",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         static int LRang = 0;
         TypeRencontre re;
         b->XiRencontre()->ValeursParDefaut(re);
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         // The counter moves in the code and is read unchanged in the label, so the order of these
         // two lines matters.
         m.Code = u"RMA" + U(std::to_string(++LRang));
         m.Libelle = u"Matière de rencontre " + U(std::to_string(LRang));
         auto& r = *static_cast<TypeRelationRencontreMatiere*>(ARecord);
         r.NumeroRencontre = LRefs.Creer(b->XiRencontre(), re);
         r.NumeroMatiere = LRefs.Creer(b->XiMatiere(), m);
         // Variant 1 names the same subject as the user's choice, variant 0 names none. The line
         // reads NumeroMatiere, so it must come after that field is set.
         r.NumeroMatiereUtilisateur = AVariante ? r.NumeroMatiere : 0;
       }},
      {u"TServiceRelationRencontreResponsable",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         TypeRencontre re;
         b->XiRencontre()->ValeursParDefaut(re);
         TypeResponsable p;
         b->XiResponsable()->ValeursParDefaut(p);
         // The invited person is new for each record, and so is the meeting, made from its
         // defaults.
         p.Nom = u"Invité " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationRencontreResponsable*>(ARecord);
         r.NumeroRencontre = LRefs.Creer(b->XiRencontre(), re);
         r.NumeroResponsable = LRefs.Creer(b->XiResponsable(), p);
       }},
      {u"TServiceRelationSessionRencontreProfSalle",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         // The suffix names three rows at once: the session, the room and the teacher. One failure
         // message is then enough to find the others.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeSessionRencontre se;
         b->XiSessionRencontre()->ValeursParDefaut(se);
         se.Libelle = u"Session de rencontres " + LSuffixe;
         TypeSalle sa;
         b->XiSalle()->ValeursParDefaut(sa);
         sa.Nom = u"Salle de rencontre " + LSuffixe;
         TypeProfesseur pr;
         b->XiProfesseur()->ValeursParDefaut(pr);
         pr.Nom = u"Reçoit " + LSuffixe;
         auto& r = *static_cast<TypeRelationSessionRencontreProfSalle*>(ARecord);
         // The relation has three references and each is a new row. Two records share neither the
         // session, nor the room, nor the teacher.
         r.NumeroSessionRencontre = LRefs.Creer(b->XiSessionRencontre(), se);
         r.NumeroSalle = LRefs.Creer(b->XiSalle(), sa);
         r.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), pr);
       }},
      {u"TServiceRelationClasseSessionRencontre",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // The doubles are entered in the base's list first, so that services outside this folder
         // can be asked for while the record is handled.
         essai_vie_scolaire::InscrireDoubles(b->ListeProxies(), b);
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeSessionRencontre se;
         b->XiSessionRencontre()->ValeursParDefaut(se);
         se.Libelle = u"Session des classes " + LSuffixe;
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"SR" + LSuffixe;
         auto& r = *static_cast<TypeRelationClasseSessionRencontre*>(ARecord);
         // The session and the class are both new, so the link of one record does not add a class
         // to the session of the other.
         r.NumeroSession = LRefs.Creer(b->XiSessionRencontre(), se);
         r.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
       }},
      {u"TServiceRelationEleveJeuCoefficient",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A pupil and a period of their own; the variants two sets.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeEleve e;
         b->XiEleve()->ValeursParDefaut(e);
         e.Nom = u"Coefficients " + LSuffixe;
         TypePeriodeNotation p;
         b->XiPeriodeNotation()->ValeursParDefaut(p);
         p.Libelle = u"Période des coefficients " + LSuffixe;
         auto& r = *static_cast<TypeRelationEleveJeuCoefficient*>(ARecord);
         r.NumeroEleve = LRefs.Creer(b->XiEleve(), e);
         r.NumeroPeriodeNotation = LRefs.Creer(b->XiPeriodeNotation(), p);
         TypeJeuCoefficient j;
         // The set must belong to the period of the relation. The number is taken from the record,
         // so this line has to follow the creation of the period.
         j.NumeroPeriodeNotation = r.NumeroPeriodeNotation;
         // The two sets differ by label as well as by period.
         j.Libelle = AVariante ? u"B" : u"A";
         r.NumeroJeuCoefficient = LRefs.Creer(b->XiJeuCoefficient(), j);
       }},
      {u"TServiceRelationExamenScolaireMetaMatiere",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // An exam and a subject group of their own each time.
         static int LRang = 0;
         // The exam, the subject group and the exam's code for it below take the same suffix, such
         // as EX2, Épreuve 2 and E2.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeExamenScolaire x;
         b->XiExamenScolaire()->ValeursParDefaut(x);
         x.Abreviation = u"EX" + LSuffixe;
         x.LibelleLong = u"Examen " + LSuffixe;
         TypeMetaMatiere m;
         b->XiMetaMatiere()->ValeursParDefaut(m);
         m.Libelle = u"Épreuve " + LSuffixe;
         auto& r = *static_cast<TypeRelationExamenScolaireMetaMatiere*>(ARecord);
         r.NumeroExamenScolaire = LRefs.Creer(b->XiExamenScolaire(), x);
         r.NumeroMetaMatiere = LRefs.Creer(b->XiMetaMatiere(), m);
         // The code of the test belongs to the relation itself, not to the exam or the group, and
         // changes with each record.
         r.CodeEpreuve = u"E" + LSuffixe;
       }},
      {u"TServiceRelationDevoirService",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // An assessment of its own each time: one row per assessment and service.
         auto& r = *static_cast<TypeRelationDevoirService*>(ARecord);
         // The assessment comes from the helper that the assessment tests share. It is set first,
         // and Completer then adds the service.
         r.NumeroDevoir = lignes_devoirs_essai::Devoir(b, LRefs);
         LRefs.Completer(b->XiRelationDevoirService(), ARecord);
       }},
      {u"TServiceRelationProfMetaMatiere",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A teacher, a subject group and a level of its own each time.
         static int LRang = 0;
         // Three rows are named from one rank, since the relation joins a teacher, a subject group
         // and a level.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"AGR" + LSuffixe;
         TypeMetaMatiere m;
         b->XiMetaMatiere()->ValeursParDefaut(m);
         m.Libelle = u"Groupe " + LSuffixe;
         TypeNiveau v;
         b->XiNiveau()->ValeursParDefaut(v);
         v.Libelle = u"Niveau " + LSuffixe;
         auto& r = *static_cast<TypeRelationProfMetaMatiere*>(ARecord);
         r.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), p);
         r.NumeroMetaMatiere = LRefs.Creer(b->XiMetaMatiere(), m);
         r.NumeroNiveau = LRefs.Creer(b->XiNiveau(), v);
         // The two values differ, so a change from one record to the other shows in this field.
         r.Moyennes = AVariante ? 0x1800 : 0x0C00;
       }},
      {u"TServiceRelationMetaMatiereEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         TypeMetaMatiere m;
         b->XiMetaMatiere()->ValeursParDefaut(m);
         m.Libelle = u"Suivi " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationMetaMatiereEleve*>(ARecord);
         r.NumeroMetaMatiere = LRefs.Creer(b->XiMetaMatiere(), m);
         // The pupil comes from the assessment helper instead of EleveEssai, while the group is
         // made here with its own label.
         r.NumeroEleve = lignes_devoirs_essai::Eleve(b, LRefs);
       }},
      {u"TServiceRelationNiveauMetaMatiere",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeMetaMatiere m;
         b->XiMetaMatiere()->ValeursParDefaut(m);
         // Group and level both say that they are displayed, and both carry the rank, so they do
         // not mix with the groups and levels of the other cases.
         m.Libelle = u"Affiché " + LSuffixe;
         TypeNiveau v;
         b->XiNiveau()->ValeursParDefaut(v);
         v.Libelle = u"Niveau affiché " + LSuffixe;
         auto& r = *static_cast<TypeRelationNiveauMetaMatiere*>(ARecord);
         r.NumeroMetaMatiere = LRefs.Creer(b->XiMetaMatiere(), m);
         r.NumeroNiveau = LRefs.Creer(b->XiNiveau(), v);
       }},
      {u"TServiceRelationProfNiveau",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A teacher and a level of its own each time.
         static int LRang = 0;
         // The teacher and the level are new, so the order and the number of classes below belong
         // to a pair met nowhere else.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"PN" + LSuffixe;
         TypeNiveau v;
         b->XiNiveau()->ValeursParDefaut(v);
         v.Libelle = u"Niveau PN" + LSuffixe;
         auto& r = *static_cast<TypeRelationProfNiveau*>(ARecord);
         r.NumeroProf = LRefs.Creer(b->XiProfesseur(), p);
         r.NumeroNiveau = LRefs.Creer(b->XiNiveau(), v);
         // The order, the greatest number of classes and the manual mark all follow the variant:
         // 1, 2 and false against 3, 4 and true.
         r.Ordre = AVariante ? 3 : 1;
         r.NombreMaxClasses = AVariante ? 4 : 2;
         r.CreationManuelle = AVariante != 0;
       }},
      {u"TServiceRelationProfMatiere",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A teacher and a subject of their own each time.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"PM" + LSuffixe;
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         // The code and the label both carry the suffix, so the subject is new under either of
         // them.
         m.Code = u"PM" + LSuffixe;
         m.Libelle = u"Matière PM" + LSuffixe;
         auto& r = *static_cast<TypeRelationProfMatiere*>(ARecord);
         r.NumeroProf = LRefs.Creer(b->XiProfesseur(), p);
         r.NumeroMatiere = LRefs.Creer(b->XiMatiere(), m);
         // A main subject in variant 1 and a secondary one in variant 0. The teachers differ, so
         // the main mark of one record does not touch the other.
         r.MatierePrincipale = AVariante != 0;
         r.CreationManuelle = AVariante != 0;
       }},
      {u"TServiceRelationClassePrevMEF",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A MEF of its own each time, the forecast class shared; the
         // forecast services, above this folder, are a double.
         essai_competences::InscrireDouble<IServiceServicePrevisionnel,
                                           TServicesPrevisionnelsEssai>(b->ListeProxies(), b);
         static int LRang = 0;
         TypeMEF m;
         b->XiMEF()->ValeursParDefaut(m);
         m.Code = u"PM" + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationClassePrevMEF*>(ARecord);
         // The MEF is set before Completer, which is then left to supply the shared forecast
         // class. Two records thus join one class to two MEFs.
         r.NumeroMEF = LRefs.Creer(b->XiMEF(), m);
         LRefs.Completer(b->XiRelationClassePrevMEF(), ARecord);
       }},
      {u"TServiceRelationClasseMEF",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A MEF of its own each time, the class shared.
         static int LRang = 0;
         TypeMEF m;
         b->XiMEF()->ValeursParDefaut(m);
         // Since the class is shared, the MEF alone keeps the two links apart, and its code must
         // be new for each record.
         m.Code = u"CM" + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationClasseMEF*>(ARecord);
         r.NumeroMEF = LRefs.Creer(b->XiMEF(), m);
         LRefs.Completer(b->XiRelationClasseMEF(), ARecord);
       }},
      {u"TServiceRelationMatiereMEF",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // The fields of a relation made and taken back.
         auto& r = *static_cast<TypeRelationMatiereMEF*>(ARecord);
         // The helper builds the subject, the weighting and a stored relation. Only the fields of
         // that relation are wanted here.
         const uint32_t n = RelationMatiereMEFPropre(b, LRefs);
         // The stored row is copied before it is removed. What Creer may have filled in, such as
         // required references, comes along with it.
         r = b->XiRelationMatiereMEF()->Article(n);
         // The row has to go, because the record handed back is meant to be created by the service
         // and would otherwise find its twin in the table. The subject it names stays.
         b->XiRelationMatiereMEF()->Supprimer(n);
         // The copy still carries the identifier of the deleted row. It is set to 0 so that the
         // record arrives as a new one.
         r.Ident = 0;
       }},
      {u"TServiceRelationRelationsMatiereMEF",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeRelationRelationsMatiereMEF*>(ARecord);
         // Two calls give two relations on two different subjects, so mother and daughter are
         // never the same row.
         r.NumeroRelationMere = RelationMatiereMEFPropre(b, LRefs);
         r.NumeroRelationFille = RelationMatiereMEFPropre(b, LRefs);
       }},
      {u"TServiceRelationStructureMatiereMEF",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A structure of the relation's own subject.
         auto& r = *static_cast<TypeRelationStructureMatiereMEF*>(ARecord);
         r.NumeroRelationMatiereMEF = RelationMatiereMEFPropre(b, LRefs);
         TypeStructurePRV s;
         b->XiStructurePRV()->ValeursParDefaut(s);
         // The subject is read back from the relation just made, and serves as subject and
         // sub-subject of the structure. With a subject of its own, the structure would not match
         // the relation it is linked to.
         s.NumeroMatiere = s.NumeroSousMatiere =
             b->XiRelationMatiereMEF()->Article(r.NumeroRelationMatiereMEF).NumeroMatiere;
         r.NumeroStructure = LRefs.Creer(b->XiStructurePRV(), s);
       }},
      {u"TServiceRelationDisciplineStructurePRV",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationDisciplineStructurePRV*>(ARecord);
         LRefs.Completer(b->XiRelationDisciplineStructurePRV(), ARecord);
         // The references come from the shared rows and are the same in both records. The index, 1
         // for variant 0 and 2 for variant 1, is what separates them; it is written last so that
         // it stands.
         r.IndiceStructure = uint32_t(AVariante + 1);
       }},
      {u"TServiceRelationServicePrevisionnelMatiereMEF",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeRelationServicePrevisionnelMatiereMEF*>(ARecord);
         // The subject-MEF relation is new and the forecast service comes from Completer, so one
         // shared service may receive both records.
         r.NumeroRelationMatiereMEF = RelationMatiereMEFPropre(b, LRefs);
         LRefs.Completer(b->XiRelationServicePrevisionnelMatiereMEF(), ARecord);
       }},
      {u"TServiceRelationServicesPrevisionnels",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A father and a son of their own: a son has one father.
         auto& r = *static_cast<TypeRelationServicesPrevisionnels*>(ARecord);
         // The helper is called twice, so father and son are two rows. A record that used one row
         // for both would make a service its own father.
         r.NumeroServicePere = ServicePrevisionnelPropre(b, LRefs);
         r.NumeroServiceFils = ServicePrevisionnelPropre(b, LRefs);
       }},
      {u"TServiceRelationStructureServiceClassePrev",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeRelationStructureServiceClassePrev*>(ARecord);
         // The service is new while the other references are shared. The helper has also entered
         // the double of the forecast services by then.
         r.NumeroService = ServicePrevisionnelPropre(b, LRefs);
         LRefs.Completer(b->XiRelationStructureServiceClassePrev(), ARecord);
       }},
      {u"TServiceRelationProfsIncompatibles",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // Two teachers of their own each time.
         static int LRang = 0;
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         auto& r = *static_cast<TypeRelationProfsIncompatibles*>(ARecord);
         // The counter moves twice for one record: the first record takes PI1 and PI2, the next
         // PI3 and PI4. No teacher serves in two pairs.
         p.Nom = u"PI" + U(std::to_string(++LRang));
         r.NumeroProf1 = LRefs.Creer(b->XiProfesseur(), p);
         // The same record p is used again with another name. The first teacher is already stored
         // and does not change with it.
         p.Nom = u"PI" + U(std::to_string(++LRang));
         r.NumeroProf2 = LRefs.Creer(b->XiProfesseur(), p);
       }},
      {u"TServiceRelationRemplacantMatiere",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         // The substitute and the subject take the same rank, so the pair can be recognised in the
         // base.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"RM" + LSuffixe;
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         m.Code = u"RM" + LSuffixe;
         m.Libelle = u"Matière RM" + LSuffixe;
         auto& r = *static_cast<TypeRelationRemplacantMatiere*>(ARecord);
         // The substitute is an ordinary row of the teacher table. The relation is what makes the
         // teacher a substitute for the subject.
         r.NumeroRemplacant = LRefs.Creer(b->XiProfesseur(), p);
         r.NumeroMatiere = LRefs.Creer(b->XiMatiere(), m);
       }},
      {u"TServiceRelationProfAHE",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         static int LRang = 0;
         // The activity gets both a code and a label from the suffix, the teacher a name, and both
         // are new for each record.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"AHE" + LSuffixe;
         TypeAHE a;
         b->XiAHE()->ValeursParDefaut(a);
         a.Code = u"AHE" + LSuffixe;
         a.Libelle = u"Activité " + LSuffixe;
         auto& r = *static_cast<TypeRelationProfAHE*>(ARecord);
         r.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), p);
         r.NumeroAHE = LRefs.Creer(b->XiAHE(), a);
         // The lengths are 1/16 and 1/8, which a double holds exactly, so comparing them after a
         // store and a read meets no rounding.
         r.DureeAHE = TypeDuree(AVariante ? 0.125 : 0.0625);
       }},
      {u"TServiceRelationPersonnelRessource",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A staff member and a class of their own each time.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypePersonnel p;
         b->XiPersonnel()->ValeursParDefaut(p);
         // The staff member and the class have the same name, which does no harm because they
         // stand in different tables.
         p.Nom = u"PR" + LSuffixe;
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"PR" + LSuffixe;
         auto& r = *static_cast<TypeRelationPersonnelRessource*>(ARecord);
         r.NumeroPersonnel = LRefs.Creer(b->XiPersonnel(), p);
         // The kind names the class table for the number below. The two lines must be changed
         // together.
         r.GenreRessource = TypeGenreRessource::Classe;
         r.NumeroRessource = LRefs.Creer(b->XiClasse(), k);
       }},
      {u"TServiceRelationProfesseurPrevisionnel",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A father line and a line of their own each time.
         TypeProfesseurPrevisionnel l;
         // The defaults are taken once and the record is used for both rows, so father and son are
         // alike apart from their numbers.
         b->XiProfesseurPrevisionnel()->ValeursParDefaut(l);
         auto& r = *static_cast<TypeRelationProfesseurPrevisionnel*>(ARecord);
         r.NumeroPere = LRefs.Creer(b->XiProfesseurPrevisionnel(), l);
         LRefs.Completer(b->XiProfesseurPrevisionnel(), &l);
         // A second row is created from the record just completed. Its number differs from the
         // father's, so the link joins two lines.
         r.NumeroFils = LRefs.Creer(b->XiProfesseurPrevisionnel(), l);
       }},
      {u"TServiceRelationProfPoleDisciplinaire",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A teacher and a pole of their own each time.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"PP" + LSuffixe;
         TypePoleDisciplinaire o;
         b->XiPoleDisciplinaire()->ValeursParDefaut(o);
         // The pole is known by its label and the teacher by a name, both new, so neither side of
         // the link is shared between records.
         o.Libelle = u"Pôle " + LSuffixe;
         auto& r = *static_cast<TypeRelationProfPoleDisciplinaire*>(ARecord);
         r.NumeroProf = LRefs.Creer(b->XiProfesseur(), p);
         r.NumeroPole = LRefs.Creer(b->XiPoleDisciplinaire(), o);
       }},
      {u"TServiceRelationInspecteurDiscipline",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeInspecteurPedagogique i;
         b->XiInspecteurPedagogique()->ValeursParDefaut(i);
         // The inspector and the discipline follow one rank, as in IPR2 and D2.
         i.Nom = u"IPR" + LSuffixe;
         TypeDiscipline d;
         b->XiDiscipline()->ValeursParDefaut(d);
         d.Nom = u"D" + LSuffixe;
         auto& r = *static_cast<TypeRelationInspecteurDiscipline*>(ARecord);
         r.NumeroInspecteur = LRefs.Creer(b->XiInspecteurPedagogique(), i);
         r.NumeroDiscipline = LRefs.Creer(b->XiDiscipline(), d);
       }},
      {u"TServiceRelationSalles",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A multiple room and a member of their own.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeSalle g, m;
         b->XiSalle()->ValeursParDefaut(g);
         b->XiSalle()->ValeursParDefaut(m);
         g.Nom = u"Groupe " + LSuffixe;
         // A room that counts for two is what makes it a group that others can belong to. The
         // member below keeps its default number.
         g.NombreDOccurences = 2;
         m.Nom = u"Membre " + LSuffixe;
         auto& r = *static_cast<TypeRelationSalles*>(ARecord);
         r.NumeroGroupe = LRefs.Creer(b->XiSalle(), g);
         r.NumeroSalle = LRefs.Creer(b->XiSalle(), m);
         // The priority belongs to the link, not to the room. It is 1 for variant 0 and 2 for
         // variant 1.
         r.PrioriteSalle = AVariante ? 2 : 1;
       }},
      {u"TServiceRelationClassePP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         // The class and its teacher share the text PP and the rank. They are looked up in
         // separate tables by the numbers set below.
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"PP" + LSuffixe;
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"PP" + LSuffixe;
         auto& r = *static_cast<TypeRelationClassePP*>(ARecord);
         r.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
         r.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), p);
       }},
      {u"TServiceRelationClasseSimulation",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         // The class gets a new name for each record, and so does the simulation, so the second
         // link does not add a class to the first simulation.
         k.Nom = u"SI" + LSuffixe;
         TypeSimulation x;
         b->XiSimulation()->ValeursParDefaut(x);
         x.Libelle = u"Simulation " + LSuffixe;
         auto& r = *static_cast<TypeRelationClasseSimulation*>(ARecord);
         r.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
         r.NumeroSimulation = LRefs.Creer(b->XiSimulation(), x);
       }},
      {u"TServiceRelationGroupeComposante",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A group and a class of their own; variant 1 a class part.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeGroupe g;
         b->XiGroupe()->ValeursParDefaut(g);
         // Both names of the group get the same text, so it is distinct whichever of the two is
         // used.
         g.NomKIV = g.NomMALVERO = u"GC" + LSuffixe;
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"GC" + LSuffixe;
         auto& r = *static_cast<TypeRelationGroupeComposante*>(ARecord);
         r.NumeroGroupe = LRefs.Creer(b->XiGroupe(), g);
         r.GenreComposante = TypeGenreRessource::Classe;
         r.NumeroComposante = LRefs.Creer(b->XiClasse(), k);
         // The class made above stays in use for variant 1: it becomes the class that owns the
         // part. In variant 0 it is itself the component.
         if (AVariante) {
           TypePartieDeClasse p;
           b->XiPartieDeClasse()->ValeursParDefaut(p);
           p.Nom = u"GC" + LSuffixe;
           // This reads NumeroComposante while it still holds the class. The last line of the
           // block overwrites it with the part, so the order cannot be turned round.
           p.NumeroClasse = r.NumeroComposante;
           // The kind changes with the number that follows. A part's number under the kind of a
           // class would name a row in the wrong table.
           r.GenreComposante = TypeGenreRessource::PartieDivision;
           r.NumeroComposante = LRefs.Creer(b->XiPartieDeClasse(), p);
         }
       }},
      {u"TServiceRelationClasseMatiere",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A class and a subject of their own; the weight by variant.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"CM" + LSuffixe;
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         // Code and label are set together to one text, which also equals the class's name, so one
         // search finds the rows of a record.
         m.Code = m.Libelle = u"CM" + LSuffixe;
         auto& r = *static_cast<TypeRelationClasseMatiere*>(ARecord);
         r.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
         r.NumeroMatiere = LRefs.Creer(b->XiMatiere(), m);
         // The weight belongs to the pair of class and subject. Neither value is 0, so a field
         // that was not stored would show.
         r.Poids = AVariante ? 7 : 1;
       }},
      {u"TServiceRelationPartiesDeClasse",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Two parts of a class of their own; variant 1 obligatory.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeClasse k;
         b->XiClasse()->ValeursParDefaut(k);
         k.Nom = u"LP" + LSuffixe;
         TypePartition x;
         b->XiPartition()->ValeursParDefaut(x);
         x.Nom = u"LP";
         // The class is created while the partition is being filled, since the partition stores
         // its number. The parts below take the class from here too.
         x.NumeroClasse = LRefs.Creer(b->XiClasse(), k);
         const uint32_t LPartition = LRefs.Creer(b->XiPartition(), x);
         uint32_t LParties[2] = {};
         // The loop runs over references, so the assignment at its end fills the array that the
         // record reads afterwards.
         for (uint32_t& p : LParties) {
           TypePartieDeClasse y;
           b->XiPartieDeClasse()->ValeursParDefaut(y);
           // The distance from the start of the array is the index, so the parts are called LP0
           // and LP1. These names return for the next record, in another class.
           y.Nom = u"LP" + U(std::to_string(&p - LParties));
           y.NumeroClasse = x.NumeroClasse;
           // Both parts belong to the same partition and the same class. The loop sets these
           // numbers, because the defaults know nothing of the rows just made.
           y.NumeroPartition = LPartition;
           p = LRefs.Creer(b->XiPartieDeClasse(), y);
         }
         auto& r = *static_cast<TypeRelationPartiesDeClasse*>(ARecord);
         r.NumeroPartie1 = LParties[0];
         r.NumeroPartie2 = LParties[1];
         // The obligatory mark is the one field that depends on the variant; the parts are new in
         // both.
         r.Obligatoire = AVariante != 0;
       }},
      {u"TServiceRelationAbsenceRessourceProf",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A teacher, a motive and the teacher's absence of their own.
         static int LRang = 0;
         const UString LSuffixe = U(std::to_string(++LRang));
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"ACC" + LSuffixe;
         TypeMotifAbsenceRessource m;
         b->XiMotifAbsenceRessource()->ValeursParDefaut(m);
         m.Libelle = u"Sortie " + LSuffixe;
         TypeAbsenceRessource a;
         b->XiAbsenceRessource()->ValeursParDefaut(a);
         a.GenreRessource = TypeGenreRessource::Professeur;
         // The teacher is created here and the number kept in the absence, from where the relation
         // reads it again below.
         a.NumeroRessource = LRefs.Creer(b->XiProfesseur(), p);
         a.NumeroMotif = LRefs.Creer(b->XiMotifAbsenceRessource(), m);
         // The absence runs from place 10 to place 20. The end has to come after the start.
         a.PlaceDebut = 10;
         a.PlaceFin = 20;
         auto& r = *static_cast<TypeRelationAbsenceRessourceProf*>(ARecord);
         r.NumeroAbsenceRessource = LRefs.Creer(b->XiAbsenceRessource(), a);
         // The teacher is copied from the absence instead of being made again, so the link names
         // the person whose absence it is.
         r.NumeroProf = a.NumeroRessource;
       }},
      {u"TServiceRelationOrientationNiveau",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Variant 1 with a nature of its own.
         static int LRang = 0;
         // The helper names its rows from a counter of its own; the one above serves the natures
         // and moves in variant 1 alone.
         const TOrientationEssai o(b, LRefs);
         auto& r = *static_cast<TypeRelationOrientationNiveau*>(ARecord);
         r.NumeroOrientation = o.Orientation;
         r.NumeroNiveau = o.Niveau;
         // Variant 0 keeps this 0, an orientation for a level without a nature, and variant 1
         // replaces it.
         r.NumeroNature = 0;
         if (AVariante) {
           TypeNature n;
           b->XiNature()->ValeursParDefaut(n);
           n.Libelle = u"Nature " + U(std::to_string(++LRang));
           r.NumeroNature = LRefs.Creer(b->XiNature(), n);
         }
       }},
      {u"TServiceRelationOrientationEtablissement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         const TOrientationEssai o(b, LRefs);
         auto& r = *static_cast<TypeRelationOrientationEtablissement*>(ARecord);
         // Two of the five rows are used. The next record builds another object and so gets
         // another orientation and another establishment.
         r.NumeroOrientation = o.Orientation;
         r.NumeroEtablissement = o.Etablissement;
       }},
      {u"TServiceRelationSpecialiteOption",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         const TOrientationEssai o(b, LRefs);
         auto& r = *static_cast<TypeRelationSpecialiteOption*>(ARecord);
         // The speciality belongs to the orientation of the same object, though the link needs
         // just the speciality and the option.
         r.NumeroSpecialite = o.Specialite;
         r.NumeroOption = o.Option;
       }},
      {u"TServiceRelationDivisionMEFGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         const TGEPEssai g(b, LRefs);
         auto& r = *static_cast<TypeRelationDivisionMEFGEP*>(ARecord);
         // The division and the MEF come from one object, which has not linked them, so the
         // relation made here is the first between the two.
         r.NumeroDivision = g.Division;
         r.NumeroMEF = g.MEF;
       }},
      {u"TServiceRelationGroupeDivisionGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // Variant 1 a class part's row, which names a division.
         const TGEPEssai g(b, LRefs);
         auto& r = *static_cast<TypeRelationGroupeDivisionGEP*>(ARecord);
         r.GenreRelationRessourceGEP = AVariante ? tgr_ClassePartie : tgr_GroupeComposante;
         // What NumeroGroupe means depends on the kind. Under tgr_GroupeComposante it is a group;
         // under tgr_ClassePartie it is a division, taken from a second object so that it differs
         // from NumeroDivision.
         r.NumeroGroupe = AVariante ? TGEPEssai(b, LRefs).Division : g.Groupe;
         r.NumeroDivision = g.Division;
       }},
      {u"TServiceRelationMatiereMEFGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         const TGEPEssai g(b, LRefs);
         auto& r = *static_cast<TypeRelationMatiereMEFGEP*>(ARecord);
         r.NumeroMatiereGEP = g.MatiereGEP;
         r.NumeroMEFGEP = g.MEF;
         // The three lengths are chosen so that the service lies between its bounds: 1, 2, 3 for
         // variant 0 and 2, 3, 4 for variant 1. A change to one of them should keep that order.
         r.DureeService = AVariante ? 3 : 2;
         r.DureeMinimum = AVariante ? 2 : 1;
         r.DureeMaximum = AVariante ? 4 : 3;
         r.DureeDedoublee = AVariante ? 1 : 0;
         r.ModaliteDElection =
             AVariante ? TypeModaliteDElection::Obligatoire : TypeModaliteDElection::SansModalite;
       }},
      {u"TServiceRelationMatiereMatiereGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         const TGEPEssai g(b, LRefs);
         auto& r = *static_cast<TypeRelationMatiereMatiereGEP*>(ARecord);
         r.NumeroMatiere = g.Matiere;
         r.NumeroMatiereGEP = g.MatiereGEP;
         // The code and the matricule are texts held by the relation. They are written by hand and
         // do not repeat those of the national subject that it names.
         r.CodeMatiereGEP = AVariante ? u"C1" : u"C0";
         r.MatriculeMatiereGEP = AVariante ? u"M1" : u"M0";
       }},
      {u"TServiceRelationProfesseurGEPDisciplineGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         const TGEPEssai g(b, LRefs);
         auto& r = *static_cast<TypeRelationProfesseurGEPDisciplineGEP*>(ARecord);
         r.NumeroProfesseurGEP = g.ProfesseurGEP;
         r.NumeroDisciplineGEP = g.DisciplineGEP;
         // The hours are given as a part of a day, two of 24 or four of 24. The 2.0 and 4.0
         // matter: with whole numbers the division would give 0.
         r.ApportHoraire = TypeDuree(AVariante ? 4.0 / 24 : 2.0 / 24);
       }},
      {u"TServiceRelationProfesseurProfesseurGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         const TGEPEssai g(b, LRefs);
         auto& r = *static_cast<TypeRelationProfesseurProfesseurGEP*>(ARecord);
         r.NumeroProfesseur = g.Professeur;
         r.NumeroProfesseurGEP = g.ProfesseurGEP;
         // The text is a field of the relation, not the NumeroIndividu that the national teacher's
         // row got from the helper. I0 and I1 just tell the variants apart.
         r.NumeroIndividuGEP = AVariante ? u"I1" : u"I0";
       }},
      {u"TServiceRelationBourseEleveGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeRelationBourseEleveGEP*>(ARecord);
         LRefs.Completer(b->XiRelationBourseEleveGEP(), ARecord);
         // The pupil is written after Completer, so the record has its own pupil even if a shared
         // one was filled in.
         r.NumeroEleveGEP = EleveGEPEssai(b, LRefs);
       }},
      {u"TServiceRelationEleveGEPResponsableGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationEleveGEPResponsableGEP*>(ARecord);
         LRefs.Completer(b->XiRelationEleveGEPResponsableGEP(), ARecord);
         // The responsible stays the shared one and the pupil is new, which gives one responsible
         // two pupils over the two records.
         r.NumeroEleveGEP = EleveGEPEssai(b, LRefs);
         r.ResponsableLegal = AVariante ? 2 : 1;
       }},
      {u"TServiceRelationGroupeEleveGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeRelationGroupeEleveGEP*>(ARecord);
         // The object is a temporary that is gone at the end of the line. The group it wrote
         // remains in the base, so the number is still good.
         r.NumeroGroupeGEP = TGEPEssai(b, LRefs).Groupe;
         r.NumeroEleveGEP = EleveGEPEssai(b, LRefs);
       }},
      {u"TServiceRelationMatiereEleveGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationMatiereEleveGEP*>(ARecord);
         // Rank and mode of choice follow the variant: an obligatory subject in place 1, an
         // optional one in place 2.
         r.Rang = AVariante ? 2 : 1;
         r.NumeroMatiereGEP = TGEPEssai(b, LRefs).MatiereGEP;
         // The pupil is new as well as the subject, so the ranks of the two records do not stand
         // in one pupil's list.
         r.NumeroEleveGEP = EleveGEPEssai(b, LRefs);
         r.ModaliteDElection =
             AVariante ? TypeModaliteDElection::Facultative : TypeModaliteDElection::Obligatoire;
       }},
      {u"TServiceRelationEtablissementLV1",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // An establishment and a language of their own.
         const TOrientationEssai o(b, LRefs);
         TypeLV1 l;
         // The establishment's number serves as the suffix in place of a counter. The
         // establishment has just been made, so its number is not that of an earlier language.
         l.Libelle = u"Langue " + U(std::to_string(o.Etablissement));
         auto& r = *static_cast<TypeRelationEtablissementLV1*>(ARecord);
         r.NumeroEtablissement = o.Etablissement;
         r.NumeroLV1 = LRefs.Creer(b->XiLV1(), l);
       }},
      {u"TServiceRelationOptionEtablissement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A speciality-option pair and an establishment of their own.
         const TOrientationEssai o(b, LRefs);
         TypeRelationSpecialiteOption p;
         p.NumeroSpecialite = o.Specialite;
         p.NumeroOption = o.Option;
         auto& r = *static_cast<TypeRelationOptionEtablissement*>(ARecord);
         // The relation points to a speciality-option link, not to the option itself, so that link
         // is stored first from the two rows of o.
         r.NumeroRelationSpecialiteOption = LRefs.Creer(b->XiRelationSpecialiteOption(), p);
         r.NumeroEtablissement = o.Etablissement;
       }},
      {u"TServiceRelationProfesseurEtablissementVS",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A teacher and an establishment of their own.
         const TOrientationEssai o(b, LRefs);
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         // As with the languages above, the number of the fresh establishment makes the teacher's
         // name new.
         p.Nom = u"VS" + U(std::to_string(o.Etablissement));
         auto& r = *static_cast<TypeRelationProfesseurEtablissementVS*>(ARecord);
         r.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), p);
         r.NumeroEtablissement = o.Etablissement;
       }},
      {u"TServiceRelationSpecialiteEtablissement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         const TOrientationEssai o(b, LRefs);
         auto& r = *static_cast<TypeRelationSpecialiteEtablissement*>(ARecord);
         // Unlike the option, the speciality is linked to the establishment directly, without a
         // row in between.
         r.NumeroSpecialite = o.Specialite;
         r.NumeroEtablissement = o.Etablissement;
       }},
      {u"TServiceRelationObservationIndividu",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A label of its own in a teacher's list (variant 1) or a staff
         // member's (variant 0).
         static int LRang = 0;
         TypeObservation o;
         b->XiObservation()->ValeursParDefaut(o);
         // The rank is raised here, in both variants. The person's name below reads it again, so
         // the label and its owner carry one number.
         o.Libelle = u"Observation " + U(std::to_string(++LRang));
         auto& r = *static_cast<TypeRelationObservationIndividu*>(ARecord);
         r.NumeroObservation = LRefs.Creer(b->XiObservation(), o);
         // The variant changes the table of the owner, not just a value. In both branches the kind
         // and the table have to agree, since NumeroIndividu means nothing without the kind.
         if (AVariante) {
           TypeProfesseur p;
           b->XiProfesseur()->ValeursParDefaut(p);
           p.Nom = u"OBS" + U(std::to_string(LRang));
           r.GenreIndividu = GIA_Professeur;
           r.NumeroIndividu = LRefs.Creer(b->XiProfesseur(), p);
         } else {
           TypePersonnel p;
           b->XiPersonnel()->ValeursParDefaut(p);
           p.Nom = u"OBS" + U(std::to_string(LRang));
           r.GenreIndividu = GIA_Personnel;
           r.NumeroIndividu = LRefs.Creer(b->XiPersonnel(), p);
         }
       }},
      {u"TServiceRelationCoursServiceGEP",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // A course of its own, the division service shared: nothing to clear.
         auto& r = *static_cast<TypeRelationCoursServiceGEP*>(ARecord);
         TypeCours k;
         b->XiCours()->ValeursParDefaut(k);
         // The course is set before Completer, which leaves the shared division service to be
         // filled in.
         r.NumeroCoursKiv = LRefs.Creer(b->XiCours(), k);
         LRefs.Completer(b->XiRelationCoursServiceGEP(), ARecord);
       }},
      {u"TServiceRelationCahierDeTexteElement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // An entry and a content of their own; variant 1 a homework.
         auto& r = *static_cast<TypeRelationCahierDeTexteElement*>(ARecord);
         TypeCours k;
         b->XiCours()->ValeursParDefaut(k);
         TypeCahierDeTexte c;
         b->XiCahierDeTexte()->ValeursParDefaut(c);
         // The entry needs a course, so the course is created within the filling of the entry.
         c.NumeroCours = LRefs.Creer(b->XiCours(), k);
         // The entry gets one week in its domain by hand, as the defaults are not relied on for
         // it.
         c.Domaine.AjouterSemaine(5);
         r.NumeroCahierDeTexte = LRefs.Creer(b->XiCahierDeTexte(), c);
         // The kind and the number below are chosen by the same variant. A homework's number under
         // the kind of a content would lead to the wrong table.
         r.GenreElementCDT = AVariante ? tGECDT_TravailAFaire : tGECDT_ContenuDeCours;
         r.NumeroElementCDT = AVariante ? LRefs.Creer(b->XiTravailAFaire(), TypeTravailAFaire{})
                                        : LRefs.Creer(b->XiContenuDeCours(), TypeContenuDeCours{});
         // Zero says that the element does not come from a folder of a progression.
         r.NumeroRelationDossierProgressionElement = 0;
       }},
      {u"TServiceRelationDocumentJointTAF",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A document shared by the records, an element of their own.
         auto& r = *static_cast<TypeRelationDocumentJointTAF*>(ARecord);
         // Completer runs first and may fill the element's reference as well. The kind and the
         // number written after it replace whatever it put there.
         LRefs.Completer(b->XiRelationDocumentJointTAF(), ARecord);
         r.GenreElementCDT = AVariante ? tGECDT_TravailAFaire : tGECDT_ContenuDeCours;
         TypeTravailAFaire t;
         t.Libelle = u"travail";
         TypeContenuDeCours c;
         c.Titre = u"contenu";
         // The element is created from the record that matches the kind. The other one, also
         // filled above, is then left unused and no row is made of it.
         r.NumeroElementCDT = AVariante ? LRefs.Creer(b->XiTravailAFaire(), t)
                                        : LRefs.Creer(b->XiContenuDeCours(), c);
       }},
      {u"TServiceRelationDossierProgression",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // Two folders of their own in one progression.
         auto& r = *static_cast<TypeRelationDossierProgression*>(ARecord);
         TypeDossierProgression d;
         b->XiDossierProgression()->ValeursParDefaut(d);
         // The progression is made once and its number stays in d, so both folders fall into the
         // same one. A call for each folder would give two progressions.
         d.NumeroProgression = ProgressionEssai(b, LRefs);
         d.Ordre = 1;
         r.NumeroPere = LRefs.Creer(b->XiDossierProgression(), d);
         // The same record is used for the son, with the order changed. The father is already
         // stored with order 1 and keeps it.
         d.Ordre = 0;
         r.NumeroFils = LRefs.Creer(b->XiDossierProgression(), d);
       }},
      {u"TServiceRelationDossierProgressionElement",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A folder and an element of their own; variant 1 a homework.
         auto& r = *static_cast<TypeRelationDossierProgressionElement*>(ARecord);
         TypeDossierProgression d;
         b->XiDossierProgression()->ValeursParDefaut(d);
         d.NumeroProgression = ProgressionEssai(b, LRefs);
         r.NumeroDossierProgression = LRefs.Creer(b->XiDossierProgression(), d);
         // A folder holds contents and homeworks alike, so the kind must go with the table from
         // which the next line takes its number.
         r.GenreElementCDT = AVariante ? tGECDT_TravailAFaire : tGECDT_ContenuDeCours;
         r.NumeroElementCDT = AVariante ? LRefs.Creer(b->XiTravailAFaire(), TypeTravailAFaire{})
                                        : LRefs.Creer(b->XiContenuDeCours(), TypeContenuDeCours{});
         static int LRang = 0;
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         // The counter gives the teacher a new name. The progression and its folder are new as
         // well, through ProgressionEssai.
         p.Nom = u"PRGE" + U(std::to_string(++LRang));
         r.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), p);
       }},
      {u"TServiceRelationProgressionProfesseur",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A progression and a teacher of their own.
         static int LRang = 0;
         auto& r = *static_cast<TypeRelationProgressionProfesseur*>(ARecord);
         r.NumeroProgression = ProgressionEssai(b, LRefs);
         TypeProfesseur p;
         b->XiProfesseur()->ValeursParDefaut(p);
         p.Nom = u"PRG" + U(std::to_string(++LRang));
         r.NumeroProfesseur = LRefs.Creer(b->XiProfesseur(), p);
         // Variant 1 owns the progression and variant 0 does not. The progressions differ, so one
         // record's owner has no bearing on the other.
         r.Proprietaire = AVariante != 0;
       }},
      {u"TServiceRelationTravailAFaireEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A pupil and a homework of their own.
         static int LRang = 0;
         auto& r = *static_cast<TypeRelationTravailAFaireEleve*>(ARecord);
         TypeEleve e;
         b->XiEleve()->ValeursParDefaut(e);
         e.Nom = u"TAF" + U(std::to_string(++LRang));
         r.NumeroEleve = LRefs.Creer(b->XiEleve(), e);
         // An empty homework is enough, since the link needs a row to name and nothing from its
         // content.
         r.NumeroTravailAFaire = LRefs.Creer(b->XiTravailAFaire(), TypeTravailAFaire{});
         r.DateRealisation = AVariante ? 45001.0 : 45000.0;
       }},
      {u"TServiceRelationExecutionQCMRepondant",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // A run shared by the records, a pupil of their own; variant 1 finished.
         static int LRang = 0;
         auto& r = *static_cast<TypeRelationExecutionQCMRepondant*>(ARecord);
         // The run comes from Completer and is common to both records. The respondent is written
         // afterwards, so it is the new pupil that stands.
         LRefs.Completer(b->XiRelationExecutionQCMRepondant(), ARecord);
         TypeEleve e;
         b->XiEleve()->ValeursParDefaut(e);
         e.Nom = u"QCM" + U(std::to_string(++LRang));
         // The kind says that the respondent is a pupil, and the number on the next line is taken
         // from the pupil table to match.
         r.GenreRepondant = GRQ_Eleve;
         r.NumeroRepondant = LRefs.Creer(b->XiEleve(), e);
         r.EtatExecutionQCM = AVariante ? EQR_Termine : EQR_EnCours;
         // The variant itself, 0 or 1, is stored, so this field differs between the records just
         // as the state does.
         r.RessentiRepondant = AVariante;
       }},
      {u"TServiceRelationItemNiveau",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         auto& r = *static_cast<TypeRelationItemNiveau*>(ARecord);
         // The level is new and the item shared, so the same item may appear in both records under
         // two levels.
         r.NumeroNiveau = NiveauPropre(b, LRefs);
         LRefs.Completer(b->XiRelationItemNiveau(), ARecord);
       }},
      {u"TServiceRelationSousItemNiveau",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // The record is used for one field before Completer, so the cast is made in place. The
         // sub-item is then filled from the shared rows.
         static_cast<TypeRelationSousItemNiveau*>(ARecord)->NumeroNiveau = NiveauPropre(b, LRefs);
         LRefs.Completer(b->XiRelationSousItemNiveau(), ARecord);
       }},
      {u"TServiceRelationItemNiveauPersonnel",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // The template argument and the table must name the same record type, here and in the
         // three cases that follow, because the record is passed on untyped.
         SuiviPropre<TypeRelationItemNiveauPersonnel>(b, LRefs, b->XiRelationItemNiveauPersonnel(),
                                                      ARecord);
       }},
      {u"TServiceRelationItemNiveauProfesseur",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // The teacher takes the place of the staff member; the class is again the field that
         // makes the record new.
         SuiviPropre<TypeRelationItemNiveauProfesseur>(
             b, LRefs, b->XiRelationItemNiveauProfesseur(), ARecord);
       }},
      {u"TServiceRelationSousItemNiveauPersonnel",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         SuiviPropre<TypeRelationSousItemNiveauPersonnel>(
             b, LRefs, b->XiRelationSousItemNiveauPersonnel(), ARecord);
       }},
      {u"TServiceRelationSousItemNiveauProfesseur",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         // With this fourth type the template gets another counter, so its class names start from
         // SUIVI1 again.
         SuiviPropre<TypeRelationSousItemNiveauProfesseur>(
             b, LRefs, b->XiRelationSousItemNiveauProfesseur(), ARecord);
       }},
      // A framework and a pupil's record of their own for each record.
      {u"TServiceRelationEleveCompetence",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         // The pupil, the item and the record on the pillar come from one framework. Creer of this
         // service refuses an item whose pillar is not that of the record, so mixing two
         // frameworks would not give a valid case.
         const essai_socle::TSocle s = essai_socle::Socle(b, LRefs);
         auto& r = *static_cast<TypeRelationEleveCompetence*>(ARecord);
         r.NumeroEleve = s.Eleve;
         r.NumeroCompetence = s.Competence;
         r.NumeroRelationElevePilier = s.RelationPilier;
         r.DateEvaluation = AVariante ? 45001.0 : 45000.0;
         // The dates lie one day apart and the imported mark changes with them. The level is not
         // set, so neither record has a level from this case.
         r.Importee = AVariante != 0;
       }},
      {u"TServiceRelationEleveSousItem",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         const essai_socle::TSocle s = essai_socle::Socle(b, LRefs);
         auto& r = *static_cast<TypeRelationEleveSousItem*>(ARecord);
         r.NumeroEleve = s.Eleve;
         // The sub-item comes from the same framework as the pupil's record on the pillar, as the
         // item does in the case above.
         r.NumeroSousItem = s.SousItem;
         r.NumeroRelationElevePilier = s.RelationPilier;
         r.Date = AVariante ? 45001.0 : 45000.0;
       }},
      {u"TServiceRelationEleveElementPilier",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         const essai_socle::TSocle s = essai_socle::Socle(b, LRefs);
         auto& r = *static_cast<TypeRelationEleveElementPilier*>(ARecord);
         r.NumeroEleve = s.Eleve;
         // The element belongs to the framework's pillar, the one that the pupil's record names on
         // the next line.
         r.NumeroElementPilier = s.Element;
         r.NumeroRelationElevePilier = s.RelationPilier;
         r.Date = AVariante ? 45001.0 : 45000.0;
         r.Observation = AVariante ? u"B" : u"A";
       }},
      // An evaluation of its own, not acquired by default, on a sub-item.
      {u"TServiceRelationEvaluationSousItem",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationEvaluationSousItem*>(ARecord);
         // The kind goes with NumeroEvaluation, which is the number of an evaluation here.
         r.GenreEvaluation = tGE_Evaluation;
         r.NumeroEvaluation = EvaluationEssai(b, LRefs);
         r.NumeroSousItem = essai_socle::Socle(b, LRefs).SousItem;
         // The link names a sub-item, so the other two possible targets, an item and an element,
         // are set to none.
         r.NumeroCompetence = r.NumeroElementPilierDeCompetence = 0;
         (void)AVariante;
       }},
      {u"TServiceRelationEvaluationEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         const essai_socle::TSocle s = essai_socle::Socle(b, LRefs);
         // The pupil's result hangs on a row that joins an evaluation to a sub-item. That row is
         // built and stored first, with a new evaluation.
         TypeRelationEvaluationSousItem x;
         x.NumeroEvaluation = EvaluationEssai(b, LRefs);
         x.NumeroSousItem = s.SousItem;
         auto& r = *static_cast<TypeRelationEvaluationEleve*>(ARecord);
         r.NumeroRelationEvaluationSousItem = LRefs.Creer(b->XiRelationEvaluationSousItem(), x);
         // The pupil is the framework's own, the one whose pillar holds the sub-item used above.
         r.NumeroEleve = s.Eleve;
         r.DateEvaluation = AVariante ? 45001.0 : 45000.0;
         r.Observation = AVariante ? u"B" : u"A";
       }},
      // A framework and a pupil of their own; the certificate records'
      // service above this folder is a double.
      {u"TServiceRelationElevePilierDeCompetence",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         essai_competences::InscrireDoubles(b->ListeProxies(), b);
         const essai_socle::TSocle s = essai_socle::Socle(b, LRefs);
         auto& r = *static_cast<TypeRelationElevePilierDeCompetence*>(ARecord);
         // The framework already holds a record of its pupil on this pillar. Another pupil is
         // made, so that the new record does not meet that one; the pillar's number makes the name
         // distinct.
         r.NumeroEleve = essai_socle::Eleve(b, LRefs, u"Pilier " + U(std::to_string(s.Pilier)));
         r.NumeroPilierDeCompetence = s.Pilier;
         r.NumeroPalier = s.Palier;
         // The record is tied to no service, which is why 0 is written and no service row is made.
         r.NumeroService = 0;
         r.Observation = AVariante ? u"B" : u"A";
         r.Date = AVariante ? 45001.0 : 45000.0;
       }},
      // A class, a pillar and a level of their own: no pupil, nothing to cascade.
      {u"TServiceRelationClassePilierDeCompetence",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int) {
         essai_competences::InscrireDoubles(b->ListeProxies(), b);
         // The rank comes from the counter the framework helper shares out, not from a static of
         // this case, so the rows made here do not reuse one of its ranks.
         const int LRang = essai_socle::RangSuivant();
         auto& r = *static_cast<TypeRelationClassePilierDeCompetence*>(ARecord);
         r.NumeroClasse = essai_socle::Classe(b, LRefs, u"CP" + U(std::to_string(LRang)));
         // The rank is moved up by 500 for pillar and level alike, while the class's name takes it
         // as it is.
         r.NumeroPilierDeCompetence = essai_socle::Pilier(b, LRefs, 500 + LRang);
         r.NumeroPalier = essai_socle::Palier(b, LRefs, 500 + LRang);
       }},
      // A level and a pillar of their own per record: no class link, no
      // element, no sub-item to take along.
      {u"TServiceRelationPalierPilierDeCompetence",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         const int LRang = essai_socle::RangSuivant();
         auto& r = *static_cast<TypeRelationPalierPilierDeCompetence*>(ARecord);
         // Here the shift is 700, against 500 in the case before, so a given rank leads to
         // different values in the two cases.
         r.NumeroPalier = essai_socle::Palier(b, LRefs, 700 + LRang);
         r.NumeroPilierDeCompetence = essai_socle::Pilier(b, LRefs, 700 + LRang);
         // Two of the three flags follow variant 1 and the sub-items follow variant 0, so neither
         // record has the three flags equal.
         r.LectureSeule = AVariante == 1;
         r.AvecSousItems = AVariante == 0;
         r.AvecValidationDomaine = AVariante == 1;
         r.ReferenceBO = AVariante ? u"BO-B" : u"BO-A";
         // The place within the level starts at 1. Each record has a level of its own, so the two
         // places are not in one sequence.
         r.OrdreDansPalier = 1 + AVariante;
       }},
  };
  return LCas;
}

}  // namespace
}  // namespace services_declares_test

namespace harnais_services_declares {
// Cas stands in an unnamed namespace and cannot be seen from outside. This function lends the
// harness the same map by reference; the map is static, so the reference stays good until the
// program ends.
const std::map<UString, TRemplir>& CasServicesDeclares() {
  return services_declares_test::Cas();
}
// The path names the folder whose declared services are put through the harness. The macro is used
// inside the harness's namespace, next to the function that gives it the cases.
TS_HARNAIS_SERVICES_DECLARES("school/relations/");
}  // namespace harnais_services_declares
}  // namespace tessaron
