// The stored forms of the classes, planned classes, constraints, contracts,
// correspondences, courses, planned courses, disciplines, availabilities
// and national divisions: their stored records (in the file's byte order),
// the forms that carry hooks of their own, the post-read action that
// recovers the main teachers of older class files, the two course
// converters of older bases, and the declarations of the tables.
#pragma once

#include <cstdint>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"

namespace tessaron {

// Forward declarations are enough here: this header uses these types only through pointers and as
// the IPtr type of returned services. Code that calls into them has to include their own headers.
class TBaseXiSco;
struct IServiceAnnulationCoursDirect;
struct IServiceClassePrev;
struct IServiceContrat;

// --- Stored records. Enumerations are stored as one byte.

struct TypeNetClasse {
  // The Ident fields are identifiers as the file knows them, not table numbers. On reading, the
  // declared references turn them into the numbers used in memory, and writing goes the other way.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Nom;
  uint32_t IdentCalendrierPreferentiel = 0;
  uint8_t GenreNotation = 0;
  // Stored as a plain identifier like the others, but not translated through the common reference
  // list, because whether a level is required depends on the class being read.
  uint32_t IdentNiveau = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentFiliere = 0;
  UString Infos;
  uint32_t Effectif = 0;
  uint32_t IdentDivisionGEP = 0;
  UString NomDivisionGEP;
  uint32_t IdentEtablissementBase = 0;
  TColor Couleur = 0;
  uint32_t IdentContraintes = 0;
  TypeDatesSaisieOrientations DatesSaisieOrientations{};
  TypePublierSaisieOrientations PublierSaisieOrientations{};
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence;
  // Like IdentNiveau, translated apart from the common references, for the same reason.
  uint32_t IdentMaquetteReleve = 0;
  UString SuffixePourGroupe;
};
// The list names the fields in the order in which they lie in the file, so it has to follow the
// struct exactly. Inserting, removing or moving a field changes the layout that files are read
// with. Files already written then need a record of their own, as TypeNetClasseAvant2400 is for
// the layout with two main teachers.
TS_DECRIRE_RECORD(TypeNetClasse,
                  (Ident, OrigineCreation, Nom, IdentCalendrierPreferentiel, GenreNotation,
                   IdentNiveau, BulletinPersonnalise, RelevePersonnalise, IdentExamenScolaire,
                   IdentFiliere, Infos, Effectif, IdentDivisionGEP, NomDivisionGEP,
                   IdentEtablissementBase, Couleur, IdentContraintes, DatesSaisieOrientations,
                   PublierSaisieOrientations, PublierBrevet, DatePublierBrevet, PublierCompetence,
                   DatePublierCompetence, IdentMaquetteReleve, SuffixePourGroupe))

// Files below 24.0.0.0: the two main teachers after the level.
struct TypeNetClasseAvant2400 {
  // Same fields and order as TypeNetClasse, apart from the two main teachers inserted between
  // IdentNiveau and BulletinPersonnalise. This is a frozen layout: a new field belongs in
  // TypeNetClasse, not here, or older files would be read out of step from that field on.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Nom;
  uint32_t IdentCalendrierPreferentiel = 0;
  uint8_t GenreNotation = 0;
  uint32_t IdentNiveau = 0;
  // These two identifiers have no field to go to in the current record. They leave the conversion
  // through TActionPLACreationRelationClassePP::SetInfos, since a relation to the class can only
  // be made once the class exists.
  uint32_t IdentProfPrincipal = 0;
  uint32_t IdentProfPrincipal2 = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentFiliere = 0;
  UString Infos;
  uint32_t Effectif = 0;
  uint32_t IdentDivisionGEP = 0;
  UString NomDivisionGEP;
  uint32_t IdentEtablissementBase = 0;
  TColor Couleur = 0;
  uint32_t IdentContraintes = 0;
  TypeDatesSaisieOrientations DatesSaisieOrientations{};
  TypePublierSaisieOrientations PublierSaisieOrientations{};
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence;
  uint32_t IdentMaquetteReleve = 0;
  UString SuffixePourGroupe;
};
// Both main teachers must stay in this list even though the class in memory does not keep them
// there: skipping their eight bytes would shift BulletinPersonnalise and everything after it.
TS_DECRIRE_RECORD(TypeNetClasseAvant2400,
                  (Ident, OrigineCreation, Nom, IdentCalendrierPreferentiel, GenreNotation,
                   IdentNiveau, IdentProfPrincipal, IdentProfPrincipal2, BulletinPersonnalise,
                   RelevePersonnalise, IdentExamenScolaire, IdentFiliere, Infos, Effectif,
                   IdentDivisionGEP, NomDivisionGEP, IdentEtablissementBase, Couleur,
                   IdentContraintes, DatesSaisieOrientations, PublierSaisieOrientations,
                   PublierBrevet, DatePublierBrevet, PublierCompetence, DatePublierCompetence,
                   IdentMaquetteReleve, SuffixePourGroupe))

struct TypeNetClassePrev {
  // A planned class stores only its name and its level, and has no link to a TypeNetClasse record.
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentNiveau = 0;
};
TS_DECRIRE_RECORD(TypeNetClassePrev, (Ident, Nom, IdentNiveau))

struct TypeNetContrainteMatiereClasse {
  uint32_t Ident = 0;
  // The class is an optional reference while both subjects are required, as
  // TNetContrainteMatiereClasse declares them. A constraint can therefore be read without a class,
  // but a missing subject counts as an error.
  uint32_t IdentClasse = 0;
  uint32_t IdentMatiere1 = 0;
  uint32_t IdentMatiere2 = 0;
  // An enumeration held as its byte value, so the numbering of the enumeration in memory is part
  // of the file format. Renumbering its values would change the meaning of stored constraints.
  uint8_t Incompatibilite = 0;
  uint32_t MaxHeures = 0;
  uint8_t GenreSuccessionImposee = 0;
};
TS_DECRIRE_RECORD(TypeNetContrainteMatiereClasse,
                  (Ident, IdentClasse, IdentMatiere1, IdentMatiere2, Incompatibilite, MaxHeures,
                   GenreSuccessionImposee))

struct TypeNetContraintesClasse {
  // Close to TypeNetContraintesProfesseur but not interchangeable with it: the teacher's record
  // has two more fields, JoursLibresGarantis and DemiJoursLibresGarantis, in the middle of the
  // list.
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
TS_DECRIRE_RECORD(TypeNetContraintesClasse,
                  (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                   MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                   JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                   JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard,
                   JoursConcernesDemiPension))

struct TypeNetContraintesProfesseur {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  // This field and the next exist for teachers only. They sit before the shortened-day fields, so
  // a reader built on TypeNetContraintesClasse would take them for JoursEcourtesAuPlusTotGarantis
  // and NombreHeuresEcourteesAuPlusTot.
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
TS_DECRIRE_RECORD(TypeNetContraintesProfesseur,
                  (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                   MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                   JoursLibresGarantis, DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis,
                   NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                   NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension))

struct TypeNetContrat {
  uint32_t Ident = 0;
  UString Code;
  UString CodeGestion;
  UString LabelCourt;
  UString LabelLong;
};
TS_DECRIRE_RECORD(TypeNetContrat, (Ident, Code, CodeGestion, LabelCourt, LabelLong))

struct TypeNetCorrespondance {
  uint32_t Ident = 0;
  uint32_t IdentQRV = 0;
  UString Libelle1KiV;
  UString Libelle2KiV;
  // Stored as one byte like the other enumerations, after the two variable-length labels, so its
  // position in the file depends on their lengths.
  uint8_t Genre = 0;
};
TS_DECRIRE_RECORD(TypeNetCorrespondance, (Ident, IdentQRV, Libelle1KiV, Libelle2KiV, Genre))

struct TypeNetCours {
  // Neither the father course nor the automatic-alternation flag is stored here. Both are worked
  // out again: the father by the after-read hook, and the two together by
  // TNetCours::ApresModificationTable while the father is still 0.
  uint32_t Ident = 0;
  // Present from file version 23 on. It is the only field that TypeNetCoursScoAvant23_0_0 lacks,
  // and it comes second, so reading an older file with this record would shift every following
  // field by four bytes.
  uint32_t IdentificateurBaseKiv = 0;
  // The field in memory is spelled IdentKiV, and the conversion hooks copy it by hand in both
  // directions. It is carried over as it stands, without being translated into a number.
  uint32_t IdentKIV = 0;
  // The converter for bases below 24 works from this status: it decides whether a course becomes
  // historical, only has its potential weeks aligned, or is left alone.
  uint8_t StatutCours = 0;
  TypeChoixSemaine ChoixSemaine;
  // The weeks of the course. The conversion of older bases cuts the weeks of cancellations down to
  // this domain, whereas it cuts relations down to DomainePotentiel, so the two fields cannot
  // stand in for each other.
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t IdentLibelle = 0;
  uint8_t Etat = 0;
  uint8_t Periode = 0;
  uint8_t RaisonEchec = 0;
  uint8_t ModeRepartition = 0;
  uint8_t ModeRepartitionReel = 0;
  // Tells a son from a simple or father course. A course that is not a son is its own father, and
  // a son has its father looked up in the course relations, so this byte has to be read before the
  // father can be settled.
  uint8_t Parente = 0;
  // A separate identifier from Ident. Each course read reports it to the course table, which keeps
  // the highest one seen.
  uint32_t IdentifiantCours = 0;
  uint8_t ModaliteDElection = 0;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable = false;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentModalite = 0;
  uint32_t IdentCalendrier = 0;
  bool CoursFilsVolatiles = false;
  uint8_t StatusExportationMalVero = 0;
  uint8_t StatutExportationSTSWEB = 0;
  // In PCV_MALVERO bases below 22 this flag is raised after reading for each course with more than
  // one teacher, so the stored value is not the last word there.
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  uint8_t ImpressionSeancesProfs = 0;
  bool VerrouJaune = false;
};
TS_DECRIRE_RECORD(TypeNetCours,
                  (Ident, IdentificateurBaseKiv, IdentKIV, StatutCours, ChoixSemaine, DomaineCours,
                   DomainePotentiel, DomaineAppel, DomaineAppelSaisieProf, Place, Duree,
                   IdentLibelle, Etat, Periode, RaisonEchec, ModeRepartition, ModeRepartitionReel,
                   Parente, IdentifiantCours, ModaliteDElection, AvecInterClasse, InfosCours,
                   DerniereModif, Fractionnable, IdentMatiere, IdentSite, IdentPonderation,
                   IdentAlternance, IdentModalite, IdentCalendrier, CoursFilsVolatiles,
                   StatusExportationMalVero, StatutExportationSTSWEB, CoEnseignement,
                   PersonnaliseForce, ImpressionMonoBloc, ImpressionSeancesProfs, VerrouJaune))

// Files below 23: no IdentificateurBaseKiv.
struct TypeNetCoursScoAvant23_0_0 {
  // Apart from the missing IdentificateurBaseKiv, the fields and their order are those of
  // TypeNetCours. The names matter as well as the order: the reference list and LireCours are
  // shared with the current record and find their fields by the same names.
  uint32_t Ident = 0;
  uint32_t IdentKIV = 0;
  uint8_t StatutCours = 0;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t IdentLibelle = 0;
  uint8_t Etat = 0;
  uint8_t Periode = 0;
  uint8_t RaisonEchec = 0;
  uint8_t ModeRepartition = 0;
  uint8_t ModeRepartitionReel = 0;
  uint8_t Parente = 0;
  uint32_t IdentifiantCours = 0;
  uint8_t ModaliteDElection = 0;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable = false;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentAlternance = 0;
  uint32_t IdentModalite = 0;
  uint32_t IdentCalendrier = 0;
  bool CoursFilsVolatiles = false;
  uint8_t StatusExportationMalVero = 0;
  uint8_t StatutExportationSTSWEB = 0;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  uint8_t ImpressionSeancesProfs = 0;
  bool VerrouJaune = false;
};
// This order is fixed by files already written. A later change to the course layout goes into
// TypeNetCours, together with a further older record for the files between the two versions.
TS_DECRIRE_RECORD(TypeNetCoursScoAvant23_0_0,
                  (Ident, IdentKIV, StatutCours, ChoixSemaine, DomaineCours, DomainePotentiel,
                   DomaineAppel, DomaineAppelSaisieProf, Place, Duree, IdentLibelle, Etat, Periode,
                   RaisonEchec, ModeRepartition, ModeRepartitionReel, Parente, IdentifiantCours,
                   ModaliteDElection, AvecInterClasse, InfosCours, DerniereModif, Fractionnable,
                   IdentMatiere, IdentSite, IdentPonderation, IdentAlternance, IdentModalite,
                   IdentCalendrier, CoursFilsVolatiles, StatusExportationMalVero,
                   StatutExportationSTSWEB, CoEnseignement, PersonnaliseForce, ImpressionMonoBloc,
                   ImpressionSeancesProfs, VerrouJaune))

// 14 bytes a composition.
struct TypeNetCompositionCoursPrev {
  // Of the 14 bytes, the count takes 4 and the two flags 1 each, which leaves 8 for the duration.
  // The 14 is the size in the file and not sizeof: the four-byte alignment of NombreCours makes
  // the size in memory a multiple of 4, so records cannot be copied as raw blocks.
  uint32_t NombreCours = 0;
  TypeDuree DureeCours;
  bool Quinzaine = false;
  bool Dedoublement = false;
};
TS_DECRIRE_RECORD(TypeNetCompositionCoursPrev, (NombreCours, DureeCours, Quinzaine, Dedoublement))
using TDynArrayNetCompositionCoursPrev = std::vector<TypeNetCompositionCoursPrev>;

// The only record of this header that holds a list. It owns its compositions by value, so its
// length in the file varies with their number, and copying the record copies the list.
struct TypeNetCoursPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentServicePrev = 0;
  uint32_t IdentAlignementPrev = 0;
  TDynArrayNetCompositionCoursPrev ListeCompositions;
};
TS_DECRIRE_RECORD(TypeNetCoursPrevisionnel,
                  (Ident, IdentNiveau, IdentServicePrev, IdentAlignementPrev, ListeCompositions))

struct TypeNetDiscipline {
  uint32_t Ident = 0;
  UString Nom;
  // Refers to a TypeNetDisciplineGEP by its identifier. The two records have a name and a label
  // each and are stored in separate tables.
  uint32_t IdentDisciplineGEP = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetDiscipline, (Ident, Nom, IdentDisciplineGEP, Libelle))

struct TypeNetDisciplineGEP {
  uint32_t Ident = 0;
  UString Nom;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetDisciplineGEP, (Ident, Nom, Libelle))

struct TypeNetDisponibilite {
  uint32_t Ident = 0;
  // Says in which table IdentArticle is to be looked up: teacher, class, room or course. The
  // identifier means nothing without it, which is why TNetDisponibilite translates this reference
  // itself instead of declaring a fixed target.
  uint8_t GenreArticle = 0;
  uint32_t IdentArticle = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint8_t GenreDisponibilite = 0;
  TypeDomaine DomaineDisponibilite;
};
TS_DECRIRE_RECORD(TypeNetDisponibilite, (Ident, GenreArticle, IdentArticle, PlaceDebut, PlaceFin,
                                         GenreDisponibilite, DomaineDisponibilite))

struct TypeNetDivisionGEP {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Effectif = 0;
  bool Partie = false;
  // The national division stores one main teacher directly in its record, unlike the current class
  // record, which no longer holds any.
  uint32_t IdentProfPrincipal = 0;
  bool Traite = false;
  UString ANFF;
  uint32_t IdentEtablissementBase = 0;
  uint32_t IdentContrat = 0;
};
TS_DECRIRE_RECORD(TypeNetDivisionGEP, (Ident, Nom, Effectif, Partie, IdentProfPrincipal, Traite,
                                       ANFF, IdentEtablissementBase, IdentContrat))

// --- Classes.

// The main teachers of one class of an older file, handed over by the read
// conversion and turned into class / main-teacher relations once the class
// is created. A failing creation ends the walk with the action's error.
class TActionPLACreationRelationClassePP : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void Init() override;
  // Appends both Idents (zeros included) and activates the action.
  void SetInfos(uint32_t AIdentNumeroPP1, uint32_t AIdentNumeroPP2);
  void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
  // Gives the list as SetInfos filled it, in pairs and with zero identifiers still in it. A caller
  // that looks up teachers has to skip the zeros itself.
  const std::vector<uint32_t>& IdentsNumerosPP() const { return FIdentsNumerosPP; }

 private:
  // Grows by two with each SetInfos call. Position tells the first main teacher from the second: a
  // call with 12 and 0 adds 12, 0, and a call with 0 and 9 adds 0, 9. Dropping the zeros would
  // lose that distinction.
  std::vector<uint32_t> FIdentsNumerosPP;
};

// The current class layout, both read and written. The generic form copies the fields that
// correspond, and the two conversion hooks complete what a plain copy cannot do. A rule added to
// one direction usually needs its counterpart in the other.
class TNetClasse : public TNetXiScoType<TypeClasse, TypeNetClasse> {
 public:
  TS_CLASSE(TNetClasse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetClasse& AStocke, TypeClasse& AMemoire,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // Runs once the generic copy has filled AStocke, so what it sets there replaces the copied value
  // and is what reaches the file.
  void ApresConversionVersNet(const TypeClasse& AMemoire, TypeNetClasse& AStocke,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// Reads class files below 24 into the same TypeClasse as the current form. It overrides no
// conversion towards the file: a base read through it is written back in the current layout.
class TNetClasseAvant2400 : public TNetXiScoTypeAncien<TypeClasse, TypeNetClasseAvant2400> {
 public:
  TS_CLASSE(TNetClasseAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Set by the instanciator with the action it adds (owned by the form).
  void SetActionProfsPrincipaux(TActionPLACreationRelationClassePP* AAction) { FAction = AAction; }
  // A class other than the empty class and without level gets one.
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  // Declared anew because this form does not derive from TNetClasse and so inherits none of its
  // references.
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetClasseAvant2400& AStocke, TypeClasse& AMemoire,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;

 private:
  // Borrowed: the action belongs to the form by other means, so it must not be deleted through
  // this pointer. It is null until SetActionProfsPrincipaux is called, which has to happen before
  // the records are converted for their main teachers to be passed on.
  TActionPLACreationRelationClassePP* FAction = nullptr;
};

// --- Courses.

class TNetCours : public TNetXiScoType<TypeCours, TypeNetCours> {
 public:
  TS_CLASSE(TNetCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Called with the number the course really received, which the conversion could only predict.
  // This is where a wrong prediction of the father is put right.
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;
  // After a creation or modification: the highest course identifier, then
  // the father and the automatic-alternation flag while the father is none.
  void ApresModificationTable(int32_t AAction, uint32_t ANumero) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetCours& AStocke, TypeCours& AMemoire,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // Needed only for the identifier whose spelling differs between the two records. The other
  // fields are left to the generic copy and the declared references.
  void ApresConversionVersNet(const TypeCours& AMemoire, TypeNetCours& AStocke,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// The older course layouts: read only, with the after-read hook of the
// current form.
template <class TNet>
class TNetCoursAncien_Base : public TNetXiScoTypeAncien<TypeCours, TNet> {
 public:
  using TNetXiScoTypeAncien<TypeCours, TNet>::TNetXiScoTypeAncien;
  // Shares its work with TNetCours through the same free function, so a change in how fathers are
  // settled applies to old and new files alike.
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  // Relies on TNet having a field named IdentKIV. A layout without it does not compile with this
  // base and needs a conversion hook of its own.
  void ApresConversionDepuisNet(const TNet& AStocke, TypeCours& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

// Binds the shared hooks to one frozen record. The members of the base template are defined in the
// source file and instantiated there explicitly, so another older layout needs its own
// instantiation line besides a class like this one.
class TNetCoursScoAvant23_0_0 : public TNetCoursAncien_Base<TypeNetCoursScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetCoursScoAvant23_0_0, TNetXiSco)
  using TNetCoursAncien_Base::TNetCoursAncien_Base;
};

// Bases of PCV_MALVERO below 22: a course with more than one teacher is
// co-taught. Refusals are swallowed course by course.
class TConvertisseurMAJCoEnseignementCoursAvantQRV22 : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurMAJCoEnseignementCoursAvantQRV22, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  explicit TConvertisseurMAJCoEnseignementCoursAvantQRV22(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  // Goes through the courses once and leaves AErreur untouched, so a caller cannot tell from it
  // which courses were refused.
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  // Not owned, and may be null: Convertir then returns without doing anything.
  TBaseXiSco* FBase;
};

// Bases of PCV_MALVERO and PCV_NEBRIX below 24: the courses become
// historical and their weeks, their relations' and their cancellations'
// are made consistent. Runs on its second call (cancellations and
// course-resource relations both read). Each course, relation and
// cancellation that a service refuses is skipped and reported; the walk
// goes on.
class TConvertisseurStatutEtDomaineCoursAvantQRV24 : public TObjetInterfacable,
                                                     public virtual IConvertisseurPostTable {
 public:
  TS_CLASSE(TConvertisseurStatutEtDomaineCoursAvantQRV24, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostTable)
  // ATousLesCours: the file's first version number is not 22.
  TConvertisseurStatutEtDomaineCoursAvantQRV24(TBaseXiSco* ABase, bool ATousLesCours)
      : TObjetInterfacable(true), FBase(ABase), FTousLesCours(ATousLesCours) {}
  // Does not look at which table it is called for, only at how many times it has been called. It
  // therefore has to be registered for exactly the two tables it waits on: a third table would
  // make it run before one of them is read.
  void Convertir(const TClasse& AClasseTable, IPtr<IErreur>& AErreur) override;
  // The conversion itself (the second call).
  void Executer(IPtr<IErreur>& AErreur);
  // 1 means that one of the two tables has been read and the conversion still waits. From 2 on it
  // has been started.
  int32_t NombreAppels() const { return FAppels; }
  bool TousLesCours() const { return FTousLesCours; }

 private:
  TBaseXiSco* FBase;
  // True for first version numbers such as 21 or 23, false for 22. When false, only courses with a
  // historical cancellation change status, and the walk over the remaining courses is left out.
  bool FTousLesCours;
  // Counts for the life of the object and is not reset, so one converter serves one reading of a
  // base.
  int32_t FAppels = 0;
};

// Key under which the converter is entered in the dictionary. It is also tested before adding,
// which keeps a second pass over the declarations from registering the converter twice, so both
// uses must share this constant.
inline const char16_t* const KConvertisseurCoEnseignement = u"MAJCoEnseignementCoursAvantQRV22";
inline const char16_t* const KConvertisseurStatutEtDomaine = u"StatutEtDomaineCoursAvantQRV24";

// The declared references of the class and course layouts (the class's
// level and report template are translated apart: their requirement
// depends on the article).
void ReferencesStockeesClasse(std::vector<TReferenceStockee>& ARefs);
// Appends to ARefs without clearing it. Both the current and the older course forms call it, so
// each field name in it has to exist in both stored records.
void ReferencesStockeesCours(std::vector<TReferenceStockee>& ARefs);

// --- Declarations.

const TDeclarationTableStockee& DeclarationClasse();
const TDeclarationTableStockee& DeclarationClassePrev();
const TDeclarationTableStockee& DeclarationContrainteMatiereClasse();
const TDeclarationTableStockee& DeclarationContraintesClasse();
const TDeclarationTableStockee& DeclarationContraintesProfesseur();
const TDeclarationTableStockee& DeclarationContrat();
const TDeclarationTableStockee& DeclarationCorrespondance();
// The only one of the timetable declarations with an older form and converters attached: it
// chooses the layout below version 23 and registers the conversions for bases below 22 and 24.
const TDeclarationTableStockee& DeclarationCours();
const TDeclarationTableStockee& DeclarationCoursPrevisionnel();
const TDeclarationTableStockee& DeclarationDiscipline();
const TDeclarationTableStockee& DeclarationDisciplineGEP();
const TDeclarationTableStockee& DeclarationDisponibilite();
const TDeclarationTableStockee& DeclarationDivisionGEP();

// --- Service accessors (none when the base's proxy list has no such service).
IPtr<IServiceClassePrev> GetServiceClassePrev(const TBaseXi* ABase);
IPtr<IServiceContrat> GetServiceContrat(const TBaseXi* ABase);
// For callers that can do without the service. The result has to be tested before use, whereas the
// converters ask for the service as required and handle the failure as an exception.
IPtr<IServiceAnnulationCoursDirect> GetServiceAnnulationCoursDirect(const TBaseXi* ABase);

// The stored tables of this group, appended to AListe.
// Classes, courses, constraints, contracts, availabilities.
void AjouterDeclarationsClassesCours(TListeDeclarationsTables& AListe);

}  // namespace tessaron
