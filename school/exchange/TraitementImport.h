// The national import of one establishment: once its staging tables are
// filled, TTraitementImportStsSiecleBaseXiSco links the base's records to
// their staging copies (EtablirCorrespondances, EtablirCorrespondancesPourSTS)
// and brings the staging records into the base (the Transferer steps),
// always through the base's services so that every change passes their
// checks. One object serves one establishment: every staging lookup is
// restricted to it and goes through an index. Each step wraps its failure
// into EErreurTraitementTransfertTableXiSco, its own message shown and the
// cause in FMessageDebug (GenererLesCours and TransfererProfsPrincipaux let
// theirs pass); a failed step stops the run, the steps done stand and the
// caller's transaction decides. Nothing here is callable over TCP: whatever
// request later runs an import requires the administrator right. Journals
// and messages carry numbers and codes, never names of people. Caller's
// thread, inside the caller's transaction; the object holds no lock.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/CvPatience.h"
#include "school/base/BaseXiSco.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Responsable.h"
#include "valeurs/Duree.h"

namespace tessaron {

class TCustomXi;

// What an import reports of one table: the caller's name for its data, the
// article numbers created and those modified.
struct TypeInfoTable {
  UString NomDonnees;
  TypeEnsembleCardinal XiCrees;
  TypeEnsembleCardinal XiModifies;
};

// The record of the articles an import created and modified, for the
// tables the caller registered; the others are not recorded.
class TInfosImport {
 public:
  // Nothing when the table is already registered.
  void AjouterInfo(const UString& ANomDonnees, TCustomXi* AXiTable);
  void AjouterArticleCree(TCustomXi* AXiTable, uint32_t ANumeroArticle);
  // An article the import created is never reported as modified.
  void AjouterArticleModifie(TCustomXi* AXiTable, uint32_t ANumeroArticle);
  // Ascending; empty for an unregistered table.
  std::vector<uint32_t> ArticlesCrees(TCustomXi* AXiTable) const;
  std::vector<uint32_t> ArticlesModifies(TCustomXi* AXiTable) const;
  const std::map<TCustomXi*, TypeInfoTable>& InfosTables() const { return FInfos; }

 private:
  std::map<TCustomXi*, TypeInfoTable> FInfos;
};

// A failure of the import: the message shown to the user and, in
// FMessageDebug, the message of the failure that caused it.
class EErreurTraitementSTSSIECLE : public Exception {
 public:
  EErreurTraitementSTSSIECLE(UString AMessage, UString AMessageDebug)
      : Exception(std::move(AMessage)), FMessageDebug(std::move(AMessageDebug)) {}
  UString FMessageDebug;
};

// Raised when a step fails.
class EErreurTraitementTransfertTableXiSco : public EErreurTraitementSTSSIECLE {
 public:
  using EErreurTraitementSTSSIECLE::EErreurTraitementSTSSIECLE;
};

// The kinds of national staff data, in this order; a set of them names what
// a correspondence run skips.
enum class TypeDonneeImportSTS : uint8_t {
  stsMatieres,
  stsMef,
  stsEnseignants,
  stsClasses,
  stsGroupes,
  stsServices,
  stsProfsServices
};
using TypeEnsembleDonneesImportSTS = std::set<TypeDonneeImportSTS>;

// The options of a pupil import, with their values at creation. DateMinEleve
// and AvecTrace are carried, not read by the transfer.
struct TOptionsImportSCLImp {
  bool FCreerNouveauxEleves = true;
  bool FAvecAppartenanceGroupe = false;
  bool FMajEleveExistant = true;
  bool FSupprimerMailTelSiAbsent = false;
  TDateTime FDateMinEleve;
  bool FAvecTrace = false;
};

// The kinds of pupil import: two imports that behave alike and two
// synchronisations that only refresh identifiers.
enum class TypeGenreImportSIECLE : uint8_t {
  iSCL_Eleve,
  iSCL_Synchro,
  iSCL_SynchroAPB,
  iSCL_EleveZodOravoro
};

class TXiAffichageCorrespondance_Import;

// Supplied by the caller (the server has none): lets the user review a
// correspondence table; true applies its rows, false nothing.
struct IAffScoCorrespondance : public virtual IInterface {
  TS_INTERFACE(IAffScoCorrespondance, "{5A8AB9D1-7471-428F-9327-31FBFDB99702}");
  virtual bool ValiderCorrespondances(TBaseXiSco* ABase,
                                      TXiAffichageCorrespondance_Import* ATable) = 0;
};

// The minutes of a staging subject-MEF service of ADureeService half
// places: trunc(ADureeService x the place's whole minutes / 2).
int32_t MinutesDeDureeServiceGEP(TypeDuree ADureePlace, uint32_t ADureeService);

// Merges a national pupil into the base's record, field group by field
// group (a name only when the new one is not empty, a reference only when
// not 0, the address lines only when the new ones have one, the e-mail and
// mobile cleared only with ASupprimerMailTelSiAbsent ...); true when a
// counted field changed. NumeroEleveGEP and DateModifSconet are always
// copied and never counted.
bool FusionnerEleve(const TypeEleve& ANouveau, const TypeCoordonnees& ANouvellesCoordonnees,
                    TypeEleve& AExistant, TypeCoordonnees& AExistantesCoordonnees,
                    bool ASupprimerMailTelSiAbsent);

class TTraitementImportStsSiecleBaseXiSco {
 public:
  // AInfosImport, AProgression and AAffScoCorrespondance may be nil;
  // ABaseXiSco and AInfosImport are not owned.
  TTraitementImportStsSiecleBaseXiSco(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissementBase,
                                      TInfosImport* AInfosImport, IPtr<IProgression> AProgression,
                                      IPtr<IAffScoCorrespondance> AAffScoCorrespondance);
  // The same, restricted to the staging divisions ADivisionGep.
  TTraitementImportStsSiecleBaseXiSco(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissementBase,
                                      TInfosImport* AInfosImport, IPtr<IProgression> AProgression,
                                      const TypeEnsembleCardinal& ADivisionGep,
                                      IPtr<IAffScoCorrespondance> AAffScoCorrespondance);

  // The correspondence run after a staff import, in order: disciplines
  // (unless stsEnseignants), MEF (unless stsMef), modalities, teachers
  // (unless stsEnseignants), subjects (unless stsMatieres), classes, parts
  // and groups (unless stsClasses), the courses' election modalities, then
  // the course verifier's group precision rule, its errors dropped.
  void EtablirCorrespondances(const TypeEnsembleDonneesImportSTS& ADonnesAIgnorer);
  // Before an export to the national staff system: MEF, modalities,
  // teachers and subjects unless AUniquementPourGroupe, then classes,
  // parts and groups.
  void EtablirCorrespondancesPourSTS(bool AUniquementPourGroupe);

  // The staff steps: each reads the staging records of the establishment,
  // finds or creates their base records through the services, links them
  // and marks the staging records treated.
  void TransfererDisciplines();
  void TransfererMatieres();
  void TransfererModalites();
  // A homonym with another individual number gets the digits 1, 12, 123 ...
  // appended to its name until one is free; when the eleventh is still
  // taken, the step fails (the cause names the individual number) and no
  // teacher is created.
  void TransfererProfesseurs();
  // New MEF created with a subject relation per staging one whose subject
  // is linked (its minimum and maximum from MinutesDeDureeServiceGEP, its
  // election mode, its forecast structures); existing ones (same codes)
  // only given the staging matricule.
  void TransfererMEFS(const std::vector<uint32_t>& AMefsAIgnorer);
  void TransfererRelationsDivisionMEF();
  // The staging divisions of AFiltreDivision (empty: all the
  // establishment's): a class part is skipped, a division's class (linked,
  // else of its name) given the establishment and the division, else
  // created with its constraints.
  void TransfererDivisions(const std::vector<uint32_t>& AFiltreDivision);
  // A group for each staging group no group is linked to; the extracted
  // mark moves to the groups made now.
  void TransfererGroupes();
  // One course per staging service of the establishment, or per set of
  // AServicesEnCoEns (may be nil) for a co-taught one, each linked to its
  // services. Failures pass unchanged.
  void GenererLesCours(const std::vector<std::vector<uint32_t>>* AServicesEnCoEns);
  // A grading service per staging service of the establishment whose
  // subject, teacher (not the undesignated one) and class or group are all
  // linked, unless one of that key exists; its volume the grid's duration
  // of its places.
  void TraiterServicesNotation();
  // For each staging division of the mapping whose class has no main
  // teacher yet, the teachers linked to its staging teachers. Failures
  // pass unchanged.
  void TransfererProfsPrincipaux(
      const std::map<uint32_t, TypeEnsembleCardinal>& AProfsPrincipauxDeDivision);

  // The national pupil data of the establishment: the correspondences
  // refreshed, the MEF, then the pupils. Each pupil's identity step runs in
  // a transaction of its own: a pupil whose step fails is left exactly as
  // it was, listed in AElevesEnErreur, and the next ones go on. With
  // FAvecAppartenanceGroupe, the groups linked to the establishment's
  // staging groups (not GAEV ones) lose the pupils their staging group
  // does not list and receive those it lists.
  void TransfererSIECLE(const TOptionsImportSCLImp& AOptionsImportSCL,
                        const std::vector<uint32_t>& AEtablissementsConcernes,
                        TypeGenreImportSIECLE ATypeImportSCL,
                        TypeEnsembleCardinal& AElevesEnErreur);

  // The subject of a staging subject: the linked one, else the one of the
  // same label and code, else a new one (ASiAbsente: an existing one is
  // left alone); relinked to it and the staging subject marked treated.
  void TransfererMatiereGEP(uint32_t AMatiereGEP, bool ASiAbsente);
  // The one discipline of the base that all the establishment's staging
  // services of the subject name (through their staging discipline); 0
  // when they name none, several, or no single discipline matches.
  uint32_t DisciplineDeMatiereGEP(uint32_t AMatiereGEP);
  // The predefined civility of the staging teacher's sex; 0 for sex 0.
  uint32_t CiviliteDuProfesseurGEP(uint32_t AProfesseurGEP);

 private:
  void DebuterEtape(const TChaineRessource& ALibelle, uint32_t ANombre);
  uint32_t CreerProfesseurGEP(uint32_t AProfesseurGEP, bool& ANouveau, bool& AFusion,
                              bool& APartage);
  void CreerRelationsProfMatiere(uint32_t AProfesseur, uint32_t AProfesseurGEP);
  void CreerRelationsMatiereMEF(uint32_t AMEF, uint32_t AMEFGEP);
  bool EstSynchronisation() const;
  // What a course made from a staging service is given.
  struct TServicePrepare {
    uint32_t Matiere = 0;
    uint32_t Modalite = 0;
    int32_t Duree = 0;
    std::vector<uint32_t> Classes;
    UString NomGroupe;
  };
  TServicePrepare PreparerServiceGEP(uint32_t AServiceGEP);
  uint32_t MatiereDeMatiereGEP(uint32_t AMatiereGEP);
  uint32_t ClasseDeDivisionGEP(uint32_t ADivisionGEP);
  // The caller's review of the class table of the establishment's
  // divisions (the object's division filter, else all): rows to create go
  // to TransfererDivisions, rows to link give their class the
  // establishment and the division, whole or not at all (a refusal skips
  // the row; the reserved class is never linked).
  void ValiderCorrespondancesClasses();
  std::vector<uint32_t> ListerMEFsAIgnorer();
  void PreparerEleve(uint32_t AEleveGEP, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees);
  uint32_t ChercherEleve(const TypeEleve& AEleve);
  // The identity step of one pupil; false when it did nothing. ACree: the
  // pupil was created now.
  bool TransfererIdentiteEleve(uint32_t AEleveGEP, bool& ACree);
  // ATransferes: the staging pupils transferred, in order; ACrees: those
  // whose pupil was created now.
  void TransfererEleves(std::vector<uint32_t>& ATransferes, TypeEnsembleCardinal& ACrees,
                        TypeEnsembleCardinal& AElevesEnErreur);
  // The relations of the pupils of AElevesGEP rebuilt from their staging
  // responsibles (never in a synchronisation), each staging responsible
  // found, updated or created once for the run.
  void TransfererResponsables(const std::vector<uint32_t>& AElevesGEP,
                              const TypeEnsembleCardinal& ACrees);
  // The responsible of a staging one, found (AIndice first, AAutres last)
  // and updated, else created; 0 when none (a synchronisation creates none).
  uint32_t TransfererResponsable(uint32_t AResponsableGEP, uint32_t AIndice,
                                 const std::vector<uint32_t>& AAutres);
  uint32_t ChercherResponsable(const TypeResponsable& AResponsable,
                               const TypeCoordonnees& ACoordonnees, uint32_t AResponsableGEP,
                               uint32_t AIndice, const std::vector<uint32_t>& AAutres);
  // Field by field through the service; nothing for a responsible already
  // treated in the run. True when something changed.
  bool MettreAJourResponsable(uint32_t ANumeroResponsable, const TypeResponsable& AResponsable,
                              const TypeCoordonnees& ACoordonnees);
  // AChoix 1: the first legal responsible changed, 2 the second, 3 both.
  void MettreAJourRencontres(uint32_t AEleve, uint32_t AChoix);
  void TransfererAppartenancesGroupes();
  // The pupil's current-year subjects become its staging options, in
  // their rank order, when they differ (same subjects in the same order
  // change nothing). ARelations: the current-year relations of each pupil,
  // in order, read once for the run.
  void TransfererOptionsEleve(uint32_t AEleve, uint32_t AEleveGEP, bool ACree,
                              const std::map<uint32_t, std::vector<uint32_t>>& ARelations);
  // Unless the pupil has left, it joins the class of its staging division
  // from the day after its last marked assessment within the year (from 0
  // without one) when it is not there then; a refusal is ignored.
  void TransfererClasseEleve(uint32_t AEleve, uint32_t AEleveGEP, bool ACree);
  // The pupil's grants become its staging ones when it has some.
  void TransfererBoursesEleve(uint32_t AEleve, uint32_t AEleveGEP, bool ACree);
  void RetirerElevesHorsGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP);
  void AvancerProgression(uint32_t ANombre = 1);
  void Cree(TCustomXi* ATable, uint32_t ANumero);
  void Modifie(TCustomXi* ATable, uint32_t ANumero);

  void EtablirCorrespondancesDisciplines();
  void EtablirCorrespondancesMEF();
  void EtablirCorrespondancesModalites();
  void EtablirCorrespondancesProfesseurs();
  void EtablirCorrespondancesMatieres();
  void EtablirCorrespondancesClasses();
  void EtablirCorrespondancesPartiesDeClasse();
  void EtablirCorrespondancesGroupes();
  void EtablirCorrespondancesStructures();
  void EtablirCorrespondancesModalitesCours();
  void VerifierPrecisionDeGroupe();

  TBaseXiSco* FBaseXiSco;
  uint32_t FNumeroEtablissementBase;
  TypeEnsembleCardinal FEtablissementsConcernesSCL;
  IPtr<IProgression> FProgression;
  TInfosImport* FInfosImport;
  const TOptionsImportSCLImp* FOptionsImportSCL = nullptr;
  TypeGenreImportSIECLE FTypeImportSCL = TypeGenreImportSIECLE::iSCL_Eleve;
  TypeEnsembleCardinal FResponsablesTraites;
  // Staging responsible -> responsible, across the run's pupils.
  std::unordered_map<uint32_t, uint32_t> FResponsablesDeGEP;
  IPtr<IAffScoCorrespondance> FAffScoCorrespondance;
  bool FFiltreDivisionGep = false;
  TypeEnsembleCardinal FDivisionGep;
};

}  // namespace tessaron
