// The multiple-choice questionnaire tables: publishers, questionnaires, their
// executions and the respondents of each execution, with their indexes,
// references by kind (the base's genre map gives each kind its table),
// defaults and look-ups. A questionnaire's content is an external file; its
// owner's folder is DossierProprietaire. Main thread only, like the base.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/systeme/TypeXMLCompresse.h"
#include "school/model/core/TableSco.h"
#include "school/model/grading/Type_GenreProprietaireQuestionnaire.h"
#include "school/model/grading/Type_GenreRepondantQuestionnaire.h"
#include "valeurs/Duree.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TXiFichierExterne;

enum TypeModeQuestionnaire : uint8_t { MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative };
TS_DECRIRE_ENUM(TypeModeQuestionnaire, MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative)

struct TypeQCMEditeur {
  uint32_t Ident = 0;
  UString NomEditeur;
};
TS_DECRIRE_RECORD(TypeQCMEditeur, (Ident, NomEditeur))
// Publishers by unique name.
class TXiQCMEditeur : public TXiSco<TypeQCMEditeur> {
 public:
  TS_CLASSE(TXiQCMEditeur, TXiSco<TypeQCMEditeur>)
  TXiQCMEditeur();
  // The publisher of that name (exact); 0 when none.
  uint32_t ChercherEditeur(const UString& ANom);

 protected:
  ~TXiQCMEditeur() override = default;

 private:
  TIndexComparaison_* FIndexNom;
};

// The photo subfolder of a person kind: "ENSEIGNANTS", "ELEVES",
// "PERSONNELS"; empty for any other kind.
UString DossierPhotosDuGenre(TypeGenreIndividu AGenre);

enum TypeModeDiffusionCorrige : uint8_t {
  FBQ_CorrigeSans,
  FBQ_CorrigeApresQuestion,
  FBQ_CorrigeALaFin
};
TS_DECRIRE_ENUM(TypeModeDiffusionCorrige, FBQ_CorrigeSans, FBQ_CorrigeApresQuestion,
                FBQ_CorrigeALaFin)
struct TypeQCM {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime DateDeCreation;
  uint32_t NumeroFichierExterne = 0;
  TypeGenreProprietaireQuestionnaire GenreAuteur = GPQ_Professeur;
  uint32_t NumeroAuteur = 0;
  TypeGenreProprietaireQuestionnaire GenreProprietaire = GPQ_Professeur;
  uint32_t NumeroProprietaire = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  bool StatutPrive = false;
  bool StatutPayant = false;
  bool AutoriserLaNavigation = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  int32_t NombreQuestionsTotal = 0;
  TypeXMLCompresse Solutions;
};
TS_DECRIRE_RECORD(TypeQCM,
                  (Ident, Libelle, DateDeCreation, NumeroFichierExterne, GenreAuteur, NumeroAuteur,
                   GenreProprietaire, NumeroProprietaire, NumeroMatiere, NumeroNiveau, StatutPrive,
                   StatutPayant, AutoriserLaNavigation, ModeDiffusionCorrige, DureeMaxQCM,
                   MelangerLesQuestions, MelangerLesReponses, RessentiRepondant,
                   NombreQuestionsSoumises, NombreQuestionsTotal, Solutions))
// One questionnaire per row; one title per owner (unique index).
class TXiQCM : public TXiSco<TypeQCM> {
 public:
  TS_CLASSE(TXiQCM, TXiSco<TypeQCM>)
  // The external files' table gives NomFichier (none: empty names, not
  // checked); subjects and levels, when given, are checked references.
  explicit TXiQCM(TXiFichierExterne* AFichiers = nullptr, TXiClientServeur_* AMatieres = nullptr,
                  TXiClientServeur_* ANiveaux = nullptr);
  void DeclarerReferencements() override;
  // Created now, owned by a teacher, private, free navigation, the
  // correction at the end, no time limit, every question submitted.
  void ValeursParDefaut(TypeQCM& AEnregistrement) override;

  // NombreQuestionsTotal; 0 for a number that is no row.
  int32_t NombreQuestions(uint32_t AQCM) const;
  UString GetLibelle(uint32_t AQCM) const;
  // The external file's name without folder; empty when either row is missing.
  UString NomFichier(uint32_t AQCM) const;
  uint32_t ChercherParLibelle(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                              const UString& ALibelle);
  // The first of the owner's questionnaires (title order) whose NomFichier is
  // ANomFichier (exact); 0 when none.
  uint32_t ChercherParNomFichier(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                                 const UString& ANomFichier);
  // In title order.
  std::vector<uint32_t> QCMsDeProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                           uint32_t AProprietaire);
  std::vector<uint32_t> QCMsDuGenreProprietaire(TypeGenreProprietaireQuestionnaire AGenre);
  std::vector<uint32_t> QCMsDeAuteur(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AAuteur);
  std::vector<uint32_t> QCMsDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> QCMsDeNiveau(uint32_t ANiveau);
  std::vector<uint32_t> ListerDeMatiere(uint32_t AMatiere) { return QCMsDeMatiere(AMatiere); }
  // The owner's folder of questionnaire files, relative: the kind's folder,
  // "\", the owner row's Ident, "\" (ENSEIGNANTS\12\). Empty when the
  // base gives the kind no table or the owner is no row.
  UString DossierProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                              uint32_t AProprietaire) const;

 protected:
  ~TXiQCM() override = default;

 private:
  TXiFichierExterne* FFichiers;
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FNiveaux;
  TIndexComparaison_* FIndexProprietaireMatiereNiveau;
  TIndexComparaison_* FIndexProprietaireLibelle;
  TIndexComparaison_* FIndexFichier;
  TIndexComparaison_* FIndexMatiere;
  TIndexComparaison_* FIndexNiveau;
  TIndexComparaison_* FIndexAuteur;
};

struct TypeExecutionQCM {
  uint32_t Ident = 0;
  uint32_t NumeroQCM = 0;
  TDateTime DateDebutPublication = 0;
  TDateTime DateFinPublication = 0;
  TypeModeQuestionnaire ModeQuestionnaire = MQZ_NoteSans;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroRelationCDTElement = 0;
  bool AutoriserLaNavigation = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  bool PublierCorrige = false;
};
TS_DECRIRE_RECORD(TypeExecutionQCM,
                  (Ident, NumeroQCM, DateDebutPublication, DateFinPublication, ModeQuestionnaire,
                   NumeroDevoir, NumeroRelationCDTElement, AutoriserLaNavigation,
                   ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses,
                   RessentiRepondant, NombreQuestionsSoumises, PublierCorrige))
class TXiRelationCahierDeTexteElement;

// A run of a questionnaire. The index of assessments holds the graded runs
// only (NumeroDevoir not 0).
class TXiExecutionQCM : public TXiSco<TypeExecutionQCM> {
 public:
  TS_CLASSE(TXiExecutionQCM, TXiSco<TypeExecutionQCM>)
  // The workbook attachments give the runs of homework and lesson contents
  // (none: those look-ups answer nothing); each table given is a checked
  // reference.
  explicit TXiExecutionQCM(TXiClientServeur_* AQCMs = nullptr,
                           TXiClientServeur_* ADevoirs = nullptr,
                           TXiRelationCahierDeTexteElement* ARelationsCDT = nullptr);
  void DeclarerReferencements() override;
  void ValeursParDefaut(TypeExecutionQCM& AEnregistrement) override;
  TypeModeIndexation FiltreIndexDevoir(const TypeExecutionQCM& AExecution) const;

  std::vector<uint32_t> ExecutionsDeDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ExecutionsDeQCM(uint32_t AQCM);
  std::vector<uint32_t> ExecutionsDeRattachement(uint32_t ARelationCDT);
  // The first run of the first attachment of the homework that has runs,
  // with that attachment; 0 and 0 when none.
  uint32_t ExecutionDeTravail(uint32_t ATravail, uint32_t* ARelationCDT = nullptr);
  // The runs of every attachment of the lesson content, sorted, no repeats.
  std::vector<uint32_t> ExecutionsDeContenu(uint32_t AContenu);
  bool EstNotee(uint32_t AExecution) const;
  // Attached, not as homework (an attachment gone counts as lesson
  // content), and not graded.
  bool EstExerciceDeContenu(uint32_t AExecution) const;

 protected:
  ~TXiExecutionQCM() override = default;

 private:
  TXiClientServeur_* FQCMs;
  TXiClientServeur_* FDevoirs;
  TXiRelationCahierDeTexteElement* FRelationsCDT;
  TIndexComparaison_* FIndexRelationCDT;
  TIndexComparaison_* FIndexDevoir;
  TIndexComparaison_* FIndexDebut;
  TIndexComparaison_* FIndexQCM;
};

enum TypeEtatExecutionQCMPourRepondant : uint8_t { EQR_EnCours, EQR_Termine, EQR_DureeMaxDepassee };
TS_DECRIRE_ENUM(TypeEtatExecutionQCMPourRepondant, EQR_EnCours, EQR_Termine, EQR_DureeMaxDepassee)
struct TypeRelationExecutionQCMRepondant {
  uint32_t Ident = 0;
  uint32_t NumeroExecutionQCM = 0;
  TypeGenreRepondantQuestionnaire GenreRepondant = GRQ_Eleve;
  uint32_t NumeroRepondant = 0;
  TypeEtatExecutionQCMPourRepondant EtatExecutionQCM = EQR_EnCours;
  TDateTime DTDemarrage;
  TDateTime DTArret;
  TypeXMLCompresse Reponses;
  int32_t RessentiRepondant = 0;
};
TS_DECRIRE_RECORD(TypeRelationExecutionQCMRepondant,
                  (Ident, NumeroExecutionQCM, GenreRepondant, NumeroRepondant, EtatExecutionQCM,
                   DTDemarrage, DTArret, Reponses, RessentiRepondant))
// One row per respondent and run (unique index).
class TXiRelationExecutionQCMRepondant : public TXiSco<TypeRelationExecutionQCMRepondant> {
 public:
  TS_CLASSE(TXiRelationExecutionQCMRepondant, TXiSco<TypeRelationExecutionQCMRepondant>)
  // The runs' table, when given, answers ARepondants and is a checked reference.
  explicit TXiRelationExecutionQCMRepondant(TXiExecutionQCM* AExecutions = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeRepondant(TypeGenreRepondantQuestionnaire AGenre,
                                             uint32_t ARepondant);
  std::vector<uint32_t> RelationsDeExecution(uint32_t AExecution);
  uint32_t ChercherRelation(uint32_t AExecution, TypeGenreRepondantQuestionnaire AGenre,
                            uint32_t ARepondant);
  // The run is no exercise of lesson content and has a respondent.
  bool ARepondants(uint32_t AExecution);

 protected:
  ~TXiRelationExecutionQCMRepondant() override = default;

 private:
  TXiExecutionQCM* FExecutions;
  TIndexComparaison_* FIndexExecution;
  TIndexComparaison_* FIndexRepondant;
};

}  // namespace tessaron
