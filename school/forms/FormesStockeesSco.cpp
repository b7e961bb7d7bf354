/*
 * Holds the fixed order of the school base's stored tables and answers from it: the rank of a
 * name, the name at a rank, and the declarations of the units sorted by rank. RangTableSco and
 * NomTableSco each build their own index from the one array of names; DeclarationsTablesSco sorts
 * with RangTableSco, and DeclarationTableSco searches the sorted list. The indexes and the list
 * are built by the first call that needs them and then only read, so the functions can be called
 * in any order.
 */
#include "school/forms/FormesStockeesSco.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/forecast/FormesScoStructuresPrevisionnelles.h"
#include "school/forms/grading/FormesScoBulletinsDevoirs.h"
#include "school/forms/grading/FormesScoCompetences.h"
#include "school/forms/grading/FormesScoQCMServices.h"
#include "school/forms/grading/FormesScoSousItems.h"
#include "school/forms/grading/FormesScoTravailAFaireVisas.h"
#include "school/forms/life/FormesScoAbsencesConvocations.h"
#include "school/forms/life/FormesScoAppartenancesEleves.h"
#include "school/forms/life/FormesScoElevesEntetes.h"
#include "school/forms/life/FormesScoEntreprisesInternet.h"
#include "school/forms/life/FormesScoLettresModeles.h"
#include "school/forms/life/FormesScoMotifsPersonnels.h"
#include "school/forms/life/FormesScoPunitionsRegimes.h"
#include "school/forms/life/FormesScoRencontresSanctions.h"
#include "school/forms/life/FormesScoSousFamilleSymptome.h"
#include "school/forms/life/FormesScoTypesStagesInterventions.h"
#include "school/forms/people/FormesScoAuthentifiantsAutorisations.h"
#include "school/forms/people/FormesScoAutorisationsProfesseurs.h"
#include "school/forms/people/FormesScoCivilitesCoordonnees.h"
#include "school/forms/people/FormesScoFonctionsGrades.h"
#include "school/forms/people/FormesScoPersonnels.h"
#include "school/forms/people/FormesScoPersonnelsHistoriques.h"
#include "school/forms/people/FormesScoProfesseurs.h"
#include "school/forms/people/FormesScoRelationsProfesseurs.h"
#include "school/forms/people/FormesScoResponsables.h"
#include "school/forms/people/FormesScoStatuts.h"
#include "school/forms/settings/FormesScoFamilles.h"
#include "school/forms/settings/FormesScoImportsCopies.h"
#include "school/forms/settings/FormesScoInformationBase.h"
#include "school/forms/structure/FormesScoClassesDisciplines.h"
#include "school/forms/structure/FormesScoEntetes.h"
#include "school/forms/structure/FormesScoEtablissementsPartitions.h"
#include "school/forms/structure/FormesScoMaquettesReleves.h"
#include "school/forms/structure/FormesScoMatieres.h"
#include "school/forms/structure/FormesScoNiveauxModalites.h"
#include "school/forms/structure/FormesScoRelationsClassesGroupes.h"
#include "school/forms/structure/FormesScoSallesSites.h"
#include "school/forms/structure/FormesScoSousSurMatieres.h"
#include "school/forms/structure/FormesScoVillesZones.h"
#include "school/forms/timetable/FormesScoAbsencesRessources.h"
#include "school/forms/timetable/FormesScoCours.h"
#include "school/forms/timetable/FormesScoEtiquettesRemplacements.h"
#include "school/forms/timetable/FormesScoMemosPublications.h"
#include "school/forms/timetable/FormesScoPrecisionsViolations.h"
#include "school/forms/timetable/FormesScoRelations.h"
#include "school/forms/timetable/FormesScoViolations.h"

namespace tessaron {

namespace {

// The order in which a school base declares its stored tables, and so the
// order of their sections in a base file. The last three are obsolete
// tables of older files.
constexpr std::array<const char16_t*, 372> KOrdreTables = {
    u"LIBELLEHORAIRE",
    u"SEQUENCEHORAIRE",
    u"ACTEMEDICAL",
    u"ACTEURDOSSIER",
    u"AHE",
    u"ALTERNANCE",
    u"ANNEEPRECEDENTE",
    u"AUTHENTIFIANT",
    u"AUTORISATIONPERSONNEL",
    u"AUTORISATIONPROFESSEUR",
    u"AVISCHEFDETABLISSEMENT",
    u"AVISORIENTATION",
    u"BOURSE",
    u"CALENDRIER",
    u"CATEGORIECAHIERDETEXTE",
    u"CIVILITE",
    u"COMMENTAIREORIENTATION",
    u"COMPAGNIEASSURANCE",
    u"CONTENUDECOURS",
    u"CONTRAINTESCLASSE",
    u"CONTRAINTESPROFESSEUR",
    u"CONTRAT",
    u"CONTROLEDEMIPENSION",
    u"COPIEGROUPEUTILISATEUR",
    u"COPIEUTILISATEUR",
    u"DEMIJOURNEEFERMEEDEP",
    u"DEPARTEMENT",
    u"DISCIPLINEGEP",
    u"DISCIPLINE",
    u"DOMAINEPROFESSIONNEL",
    u"DOSSIERMEDICAL",
    u"ELEVEHISTORIQUE",
    u"ENTETE",
    u"BULLETIN",
    u"ETIQUETTECOURS",
    u"EXAMENSCOLAIRE",
    u"FAMILLE",
    u"FICHIEREXTERNE",
    u"DOCJOINTETABLISSEMENT",
    u"FILIERE",
    u"FONCTIONENTREPRISE",
    u"FONCTIONPERSONNEL",
    u"FONCTIONPROF",
    u"GENREETABLISSEMENT",
    u"GRADE",
    u"INFOMEDICALE",
    u"INFORMATIONBASE",
    u"INTERNETALIMENT",
    u"INTERNETCATEGORIE",
    u"INTERNETENUMERE",
    u"INTERNETLISTEREPONSE",
    u"INTERNETREPAS",
    u"INTERNETRELATIONREPASALIMENT",
    u"ISSUEINTERVENTIONINFIRMERIE",
    u"JOURFERIE",
    u"LIBELLECOURS",
    u"LIENPARENTE",
    u"LIEUDOSSIER",
    u"VOVIVEV",
    u"LV1",
    u"MAILTYPE",
    u"MAQUETTERELEVE",
    u"MEDIA",
    u"MEFSTAT4GEP",
    u"MEFGEP",
    u"MENTION",
    u"METIER",
    u"MODALITEAFFECTATION",
    u"MODALITEGEP",
    u"MODALITE",
    u"MODALITESERVICE",
    u"MODELEORIENTATION",
    u"MOTIFABSENCERESSOURCE",
    u"MOTIFDESORTIE",
    u"MUTUELLE",
    u"NATURE",
    u"NATURESUPPORT",
    u"NIVEAU",
    u"CLASSEHISTORIQUE",
    u"CLASSEPREV",
    u"MEF",
    u"NIVEAUDACQUISITION",
    u"OBJETDOSSIER",
    u"OBSERVATION",
    u"OPTION",
    u"ORIENTATION",
    u"PALIER",
    u"PAYS",
    u"PERIODECALENDRIER",
    u"PERIODENOTATION",
    u"PERSONNELHISTORIQUE",
    u"PILIERDECOMPETENCE",
    u"ELEMENTPILIERDECOMPETENCE",
    u"COMPETENCE",
    u"METAMATIERE",
    u"ENSEIGNEMENTLIVRETSCOLAIRE",
    u"ITEMLIVRETSCOLAIRE",
    u"MATIERE",
    u"ALIGNEMENTPREVISIONNEL",
    u"ALIGNEMENTMATIEREPREVISIONNEL",
    u"DETACHEMENTCDT",
    u"PONDERATION",
    u"PERIODEPERSONNALISEE",
    u"PROFESSEURHISTORIQUE",
    u"PROFESSION",
    u"PROGRESSION",
    u"DOSSIERPROGRESSION",
    u"RELATIONDOSSIERPROGRESSION",
    u"PROVENANCE",
    u"PUBLICATIONSURINTERNET",
    u"QCMEDITEUR",
    u"RAISONNONCOTISATIONMUTUELLE",
    u"RAPPORTDIMPORT",
    u"RECREATION",
    u"REGIMEELEVE",
    u"REGIMESORTIE",
    u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
    u"RELATIONCLASSEPREVMEF",
    u"RELATIONDOSSIERINFOMEDICAL",
    u"RELATIONEXAMENSCOLAIREMETAMATIERE",
    u"RELATIONITEMNIVEAU",
    u"RELATIONMATIEREMEF",
    u"RELATIONRELATIONSMATIEREMEF",
    u"RELATIONNIVEAUMETAMATIERE",
    u"RELATIONNIVEAUPERIODENOTATION",
    u"RELATIONORIENTATIONNIVEAU",
    u"RELATIONPALIERPILIERDECOMPETENCE",
    u"RELATIONSOUSITEMNIVEAU",
    u"SECTEURDACTIVITE",
    u"SEQUENCE",
    u"SERVICEPREVISIONNEL",
    u"RELATIONSERVICESPREVISIONNELS",
    u"COURSPREVISIONNEL",
    u"RELATIONSERVICEPREVISIONNELMATIEREMEF",
    u"SESSIONCONSEIL",
    u"HORAIRESESSION",
    u"SIGNATURE",
    u"SITE",
    u"SALLE",
    u"RELATIONSALLES",
    u"SITUATION",
    u"RELATIONPROFESSIONSITUATION",
    u"SOURCEIMPORTAUTO",
    u"SOUSFAMILLE",
    u"SOUSITEM",
    u"SOUSMATIERE",
    u"SPECIALITE",
    u"RELATIONSPECIALITEOPTION",
    u"STATSPAGEINTERNET",
    u"STATUT",
    u"STATUTELEVE",
    u"STRUCTURECLASSEPREV",
    u"RELATIONSTRUCTURESERVICECLASSEPREV",
    u"STRUCTUREPRV",
    u"RELATIONDISCIPLINESTRUCTUREPRV",
    u"RELATIONSTRUCTUREMATIEREMEF",
    u"SUJETDESTAGE",
    u"SURMATIERE",
    u"SYMPTOMEMEDICAL",
    u"TRAJETSITE",
    u"TRAVAILAFAIRE",
    u"TYPEDESTAGE",
    u"SESSIONDESTAGE",
    u"DATESSESSION",
    u"SESSIONDESTAGEHISTORIQUE",
    u"TYPEINTERVENTIONINFIRMERIE",
    u"VILLE",
    u"COORDONNEES",
    u"INSPECTEURPEDAGOGIQUE",
    u"PERSONNEL",
    u"PROFESSEUR",
    u"BASESPROFESSEURS",
    u"DOCUMENTJOINT",
    u"EVALUATIONHISTORIQUE",
    u"FAMILLEGENERIQUE",
    u"APPRECIATIONGENERIQUE",
    u"IMANUEL",
    u"INTERNETINFOSDIVERSES",
    u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT",
    u"MODELETRAVAILAFAIRE",
    u"POLEDISCIPLINAIRE",
    u"PROFESSEURPREVISIONNEL",
    u"RELATIONPROFESSEURPREVISIONNEL",
    u"QCM",
    u"RELATIONDOCUMENTJOINTTAF",
    u"RELATIONDOSSIERPROGRESSIONELEMENT",
    u"RELATIONINSPECTEURDISCIPLINE",
    u"RELATIONOBSERVATIONINDIVIDU",
    u"RELATIONPROFAHE",
    u"RELATIONPROFESSEURDISCIPLINE",
    u"RELATIONPROFMATIERE",
    u"RELATIONPROFMETAMATIERE",
    u"RELATIONPROFNIVEAU",
    u"RELATIONPROFPOLEDISCIPLINAIRE",
    u"RELATIONPROFSINCOMPATIBLES",
    u"RELATIONPROGRESSIONPROFESSEUR",
    u"RELATIONREMPLACANTMATIERE",
    u"REPORTPUNITION",
    u"RESPONSABLE",
    u"SIEGESOCIAL",
    u"ENTREPRISE",
    u"MAITREDESTAGE",
    u"OFFREDESTAGE",
    u"RELATIONENTREPRISEMETIER",
    u"SIMULATION",
    u"STRUCTUREACCUEIL",
    u"ZONE",
    u"ETABLISSEMENT",
    u"ETABLISSEMENTBASE",
    u"GROUPEGEP",
    u"MATIEREGEP",
    u"PROFESSEURGEP",
    u"DIVISIONGEP",
    u"CLASSE",
    u"CONTRAINTEMATIERECLASSE",
    u"ELEVEGEP",
    u"ELEVE",
    u"CONVOCATIONVIESCOLAIRE",
    u"DISPENSE",
    u"DOCJOINTELEVE",
    u"DOSSIER",
    u"EVALUATIONLIVRETSCOLAIRE",
    u"HISTORIQUE",
    u"HORSEQUIPEPEDAGOGIQUERESTREINTE",
    u"INDISPONIBILITEPARTICIPANTCONSEIL",
    u"INFOSLIVRETSCOLAIREELEVE",
    u"INTERNETREPONSEQUEST",
    u"JEUCOEFFICIENT",
    u"COEFFICIENTGENERAL",
    u"LETTRETYPE",
    u"LETTREENVOYEE",
    u"MEMOELEVE",
    u"NOTEEXAMEN",
    u"ORIENTATIONELEVE",
    u"PARTITION",
    u"PARTIEDECLASSE",
    u"ABSENCERESSOURCE",
    u"GROUPE",
    u"CORRESPONDANCE",
    u"INTERNETRELATIONACTUALITEPUBLIC",
    u"MODIFICATIONRESSOURCE",
    u"PASSAGEINFIRMERIE",
    u"PREFSOPTIM",
    u"PRIORITERESSOURCEGROUPEDESALLES",
    u"RELATIONABSENCERESSOURCEPROF",
    u"RELATIONACTEMEDICALPASSAGEINFIRMERIE",
    u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
    u"RELATIONBOURSEELEVE",
    u"RELATIONBOURSEELEVEGEP",
    u"RELATIONCLASSEMATIERE",
    u"RELATIONCLASSEMEF",
    u"RELATIONCLASSEPILIERDECOMPETENCE",
    u"RELATIONCLASSEPP",
    u"RELATIONCLASSESIMULATION",
    u"RELATIONDIVISIONMEFGEP",
    u"RELATIONELEVEJEUCOEFFICIENT",
    u"RELATIONELEVERESPONSABLE",
    u"RELATIONETABLISSEMENTLV1",
    u"RELATIONGROUPECOMPOSANTE",
    u"RELATIONDETACHEMENTCDTRESSOURCE",
    u"RELATIONGROUPEDIVISIONGEP",
    u"RELATIONGROUPEELEVEGEP",
    u"RELATIONIMANUELPROPRIETAIRE",
    u"RELATIONIMANUELRESSOURCE",
    u"RELATIONITEMNIVEAUPERSONNEL",
    u"RELATIONITEMNIVEAUPROFESSEUR",
    u"RELATIONMATIEREELEVE",
    u"RELATIONMATIEREELEVEGEP",
    u"RELATIONMATIEREMATIEREGEP",
    u"RELATIONMATIEREMEFGEP",
    u"RELATIONOPTIONETABLISSEMENT",
    u"RELATIONORIENTATIONETABLISSEMENT",
    u"RELATIONPARTIESDECLASSE",
    u"COURS",
    u"RELATIONCOURS",
    u"RELATIONCOURSRESSOURCE",
    u"ANNULATIONCOURS",
    u"CAHIERDETEXTE",
    u"CONSEILDECLASSE",
    u"CONVOCATIONCONSEIL",
    u"COURSGENANTSESSION",
    u"DISPONIBILITE",
    u"INDISPONIBILITECONSEIL",
    u"DEMANDEREMPLACEMENT",
    u"MEMOCOURS",
    u"PRECISIONDROIT",
    u"PUBLICATION",
    u"RELATIONCAHIERDETEXTEELEMENT",
    u"RELATIONCONSEILCOURSMAINTENU",
    u"RELATIONCOURSETIQUETTE",
    u"RELATIONCOURSSUBSTITUT",
    u"RELATIONFAMILLE",
    u"RELATIONPERIODENOTATIONCLASSE",
    u"RELATIONPERIODENOTATIONELEVE",
    u"RELATIONPERSONNELRESSOURCE",
    u"RELATIONPROFESSEURETABLISSEMENTVS",
    u"RELATIONPROFESSEURPROFESSEURGEP",
    u"RELATIONRESSOURCEELEVE",
    u"RELATIONSESSIONDESTAGERESSOURCE",
    u"RELATIONSOUSITEMNIVEAUPERSONNEL",
    u"RELATIONSOUSITEMNIVEAUPROFESSEUR",
    u"RELATIONSPECIALITEETABLISSEMENT",
    u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE",
    u"RELATIONTRAVAILAFAIREELEVE",
    u"SAISIEPRECISION",
    u"SERVICE",
    u"APPRECIATION",
    u"APPRECIATIONANNUELLE",
    u"CORRESPONDANCELIVRETSCOLAIRE",
    u"DEVOIR",
    u"EVALUATION",
    u"EXECUTIONQCM",
    u"RELATIONDEVOIRSERVICE",
    u"NOTEDELEVE",
    u"MASQUENOTE",
    u"RELATIONELEVEPILIERDECOMPETENCE",
    u"INFOSBREVETELEVE",
    u"RELATIONELEVECOMPETENCE",
    u"RELATIONELEVEELEMENTPILIER",
    u"RELATIONELEVESOUSITEM",
    u"RELATIONEVALUATIONSOUSITEM",
    u"RELATIONEVALUATIONELEVE",
    u"RELATIONEXECUTIONQCMREPONDANT",
    u"RELATIONMETAMATIEREELEVE",
    u"RELATIONPERIODENOTATIONSERVICE",
    u"ECTSELEVE",
    u"RELATIONELEVESERVICE",
    u"SERVICEGEP",
    u"RELATIONCOURSSERVICEGEP",
    u"SESSIONRENCONTRE",
    u"RELATIONCLASSESESSIONRENCONTRE",
    u"RELATIONSESSIONRENCONTREPROFSALLE",
    u"RENCONTRE",
    u"DISPONIBILITERENCONTRE",
    u"INTERNETEVENEMENT",
    u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
    u"INTERNETRELATIONEVENEMENTPUBLIC",
    u"RELATIONRENCONTREMATIERE",
    u"RELATIONRENCONTRERESPONSABLE",
    u"SMSTYPE",
    u"COMMUNICATION",
    u"MOTIFABSENCEELEVE",
    u"ABSENCEELEVE",
    u"ABSENCEINTERNAT",
    u"ABSENCEREPAS",
    u"MOTIFRETARD",
    u"NATUREPUNITION",
    u"NATURESANCTION",
    u"PUNITION",
    u"OBSERVATIONINDIVIDUELEVE",
    u"PROGRAMMATIONPUNITION",
    u"RETARD",
    u"CONVOCATIONVIESCOLAIREEVENEMENT",
    u"SANCTION",
    u"ELEMENTDOSSIER",
    u"RELATIONSANCTIONSANCTIONSPRECEDENTES",
    u"SMSENVOYE",
    u"STAGE",
    u"DATESSTAGE",
    u"RELATIONSTAGEMAITREDESTAGE",
    u"RELATIONSTAGEPERIODENOTATION",
    u"RELATIONSTAGEPROFESSEUR",
    u"STATSUTILISATEURINTERNET",
    u"SUIVIABSENCERETARD",
    u"SUIVISTAGE",
    u"RELATIONDOCJOINTELEVEEVENEMENTVS",
    u"VIOLATION",
    u"RELATIONVIOLATIONCOURS",
    u"VISACAHIERDETEXTE",
    u"SEQUENCEGRILLE",
    u"SEQUENCEABSENCE",
    u"ABSENCEFORMATGEP",
};

}  // namespace

// The rank is the position in KOrdreTables: LIBELLEHORAIRE gives 0, SEQUENCEHORAIRE 1, ACTEMEDICAL
// 2. A name inserted in the array raises the rank of those after it, so a new name put before
// ACTEMEDICAL would move that table to 3, and its section in a base file with it. The name is
// looked up as given: nothing here changes its case or trims it.
int32_t RangTableSco(const UString& ANom) {
  // Filled once, by the first call that gets here; the language makes other threads wait until it
  // is complete. A hash map rather than a scan matters because the sort in DeclarationsTablesSco
  // asks for two ranks at each comparison.
  static const std::unordered_map<UString, int32_t> LRangs = [] {
    std::unordered_map<UString, int32_t> r;
    // The array's size is written out as 372. A name added without raising it does not compile,
    // but a name removed without lowering it leaves a null pointer at the end, from which a key
    // would be built here. CNombreTablesNetBaseSco in the header repeats the number and must
    // follow it. Names must also be unique: emplace keeps the first rank of a repeated name, and
    // RangTableSco would never return the second.
    for (size_t i = 0; i < KOrdreTables.size(); ++i)
      r.emplace(KOrdreTables[i], static_cast<int32_t>(i));
    return r;
  }();
  const auto it = LRangs.find(ANom);
  // An unknown name is an ordinary answer here, not an error. The sort of the declarations relies
  // on this -1, while NomTableSco refuses it with an exception, so a caller that chains the two
  // must test the rank first.
  return it == LRangs.end() ? -1 : it->second;
}

// The inverse of RangTableSco for the names of the array: rank 2 gives ACTEMEDICAL, whose rank is
// 2.
const UString& NomTableSco(int32_t ARang) {
  // The array holds bare character pointers, so the names are converted once into strings that
  // last as long as the program's static data. That is what allows a reference to be returned
  // instead of a new string at each call; the vector must not change afterwards, or references
  // already handed out could dangle.
  static const std::vector<UString> LNoms(KOrdreTables.begin(), KOrdreTables.end());
  // The negative case is tested on the signed value, before the conversion to size_t. With 372
  // names, -1 and 372 both throw, and 371 is the last rank accepted.
  if (ARang < 0 || static_cast<size_t>(ARang) >= LNoms.size())
    throw EListError(u"Indice de table hors limites");
  return LNoms[static_cast<size_t>(ARang)];
}

// Callers get a reference to the one list, shared by the whole program and constant once built. A
// position in it equals the table's rank only as long as each name of KOrdreTables is declared
// exactly once: a missing declaration would move those after it down by one. To go from a name to
// its declaration, use DeclarationTableSco rather than the rank as an index.
const TListeDeclarationsTables& DeclarationsTablesSco() {
  // The functions called in this lambda must not call DeclarationsTablesSco or
  // DeclarationTableSco, directly or not: entering the initialization of a static variable again
  // while it is running is undefined behaviour. RangTableSco can be used in the sort because it
  // depends only on the array of names. If one of the calls throws, the list stays unbuilt and the
  // next call starts again from an empty one.
  static const TListeDeclarationsTables LListe = [] {
    TListeDeclarationsTables l;
    // The calls go folder by folder: settings, structure, people, forecast, timetable, life, then
    // grading. Their order does not decide that of the result, which the sort below sets; it only
    // separates tables of equal rank. A new unit needs its call here, otherwise its tables are
    // absent from the list and DeclarationTableSco does not find them. The names of its tables
    // must also be entered in KOrdreTables, otherwise they have no rank.
    AjouterDeclarationsInformationBase(l);
    AjouterDeclarationsImportsCopies(l);
    AjouterDeclarationsFamilles(l);
    AjouterDeclarationsClassesDisciplines(l);
    AjouterDeclarationsEntetes(l);
    AjouterDeclarationsEtablissementsPartitions(l);
    AjouterDeclarationsMaquettesReleves(l);
    AjouterDeclarationsMatieres(l);
    AjouterDeclarationsNiveauxModalites(l);
    AjouterDeclarationsRelationsClassesGroupes(l);
    AjouterDeclarationsSallesSites(l);
    AjouterDeclarationsSousSurMatieres(l);
    AjouterDeclarationsVillesZones(l);
    AjouterDeclarationsAuthentifiantsAutorisations(l);
    AjouterDeclarationsAutorisationsProfesseurs(l);
    AjouterDeclarationsCivilitesCoordonnees(l);
    AjouterDeclarationsFonctionsGrades(l);
    AjouterDeclarationsPersonnels(l);
    AjouterDeclarationsPersonnelsHistoriques(l);
    AjouterDeclarationsProfesseurs(l);
    AjouterDeclarationsRelationsProfesseurs(l);
    AjouterDeclarationsResponsables(l);
    AjouterDeclarationsStatuts(l);
    AjouterDeclarationsPrevisionnel(l);
    AjouterDeclarationsStructuresPrevisionnelles(l);
    AjouterDeclarationsAbsencesRessources(l);
    AjouterDeclarationsCours(l);
    AjouterDeclarationsEtiquettesRemplacements(l);
    AjouterDeclarationsMemosPublications(l);
    AjouterDeclarationsPrecisionsViolations(l);
    AjouterDeclarationsRelations(l);
    AjouterDeclarationsViolations(l);
    AjouterDeclarationsAbsencesConvocations(l);
    AjouterDeclarationsAbsencesAvant24(l);
    AjouterDeclarationsAppartenancesEleves(l);
    AjouterDeclarationsElevesEntetes(l);
    AjouterDeclarationsEntreprisesInternet(l);
    AjouterDeclarationsLettresMedias(l);
    AjouterDeclarationsMotifsOrientations(l);
    AjouterDeclarationsPunitionsRegimes(l);
    AjouterDeclarationsSanctionsRencontres(l);
    AjouterDeclarationsSousFamilleSymptome(l);
    AjouterDeclarationsTypesStagesInterventions(l);
    AjouterDeclarationsBulletinsDevoirs(l);
    AjouterDeclarationsCompetences(l);
    AjouterDeclarationsQCMServices(l);
    AjouterDeclarationsSousItems(l);
    AjouterDeclarationsTravailAFaireVisas(l);
    // In the base's order; a table outside it (none in a complete build) last.
    std::stable_sort(l.begin(), l.end(),
                     [](const TDeclarationTableStockee* a, const TDeclarationTableStockee* b) {
                       // Converted to unsigned, the -1 of an unknown name becomes 4294967295,
                       // above any real rank, which is what sends such a table to the end.
                       // Compared as signed numbers it would come before rank 0 and push back the
                       // whole list. Ranks 5, -1 and 2 are thus sorted as 2, 5, -1.
                       const uint32_t ra = static_cast<uint32_t>(RangTableSco(a->Nom));
                       const uint32_t rb = static_cast<uint32_t>(RangTableSco(b->Nom));
                       // Strictly less, as the sort requires: two equal ranks must compare false
                       // both ways. Such ties arise between two declarations of the same name or
                       // two names outside the array, and the stable sort then keeps them in the
                       // order in which the units added them.
                       return ra < rb;
                     });
    // The list holds pointers, and the sort has moved only these. The declarations themselves stay
    // where their units keep them and must live as long as this list, that is, until the program
    // ends.
    return l;
  }();
  return LListe;
}

// Returns a pointer taken from the shared list, so the caller must not free it. The first call may
// be the one that builds and sorts the whole list.
const TDeclarationTableStockee* DeclarationTableSco(const UString& ANom) {
  // A plain scan that compares the names one after the other, up to the length of the list for a
  // name that is absent. This suits an occasional lookup; code that handles every table should
  // walk DeclarationsTablesSco once instead of calling this for each name. If a name were declared
  // twice, the declaration added first would be found, since the sort keeps that order.
  for (const TDeclarationTableStockee* d : DeclarationsTablesSco())
    if (d->Nom == ANom) return d;
  // Null for an unknown name, where NomTableSco throws for a bad rank: the caller must test the
  // result before using it.
  return nullptr;
}

}  // namespace tessaron
