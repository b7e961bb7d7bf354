// The multiple-choice questionnaire tables: publishers, questionnaires, their
// executions and the respondents of each execution.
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

namespace tessaron {

enum TypeModeQuestionnaire : uint8_t { MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative };
TS_DECRIRE_ENUM(TypeModeQuestionnaire, MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative)

struct TypeQCMEditeur {
  uint32_t Ident = 0;
  UString NomEditeur;
};
TS_DECRIRE_RECORD(TypeQCMEditeur, (Ident, NomEditeur))
class TXiQCMEditeur : public TXiSco<TypeQCMEditeur> {
 public:
  TS_CLASSE(TXiQCMEditeur, TXiSco<TypeQCMEditeur>)
  TXiQCMEditeur() = default;

 protected:
  ~TXiQCMEditeur() override = default;
};

enum TypeModeDiffusionCorrige : uint8_t { FBQ_CorrigeSans, FBQ_CorrigeApresQuestion, FBQ_CorrigeALaFin };
TS_DECRIRE_ENUM(TypeModeDiffusionCorrige, FBQ_CorrigeSans, FBQ_CorrigeApresQuestion, FBQ_CorrigeALaFin)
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
                  (Ident, Libelle, DateDeCreation, NumeroFichierExterne, GenreAuteur, NumeroAuteur, GenreProprietaire, NumeroProprietaire, NumeroMatiere, NumeroNiveau, StatutPrive, StatutPayant, AutoriserLaNavigation, ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses, RessentiRepondant, NombreQuestionsSoumises, NombreQuestionsTotal, Solutions))
class TXiQCM : public TXiSco<TypeQCM> {
 public:
  TS_CLASSE(TXiQCM, TXiSco<TypeQCM>)
  TXiQCM()
      : FIndexMatiere(CreerIndex(false, {u"NumeroMatiere"})) {}

  std::vector<uint32_t> ListerDeMatiere(uint32_t AMatiere) {
    TypeQCM c;
    c.NumeroMatiere = AMatiere;
    return FIndexMatiere->ChercherNumeros(&c, 1);
  }

 protected:
  ~TXiQCM() override = default;

 private:
  TIndexComparaison_* FIndexMatiere;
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
TS_DECRIRE_RECORD(TypeExecutionQCM, (Ident, NumeroQCM, DateDebutPublication, DateFinPublication, ModeQuestionnaire, NumeroDevoir, NumeroRelationCDTElement, AutoriserLaNavigation, ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses, RessentiRepondant, NombreQuestionsSoumises, PublierCorrige))
class TXiExecutionQCM : public TXiSco<TypeExecutionQCM> {
 public:
  TS_CLASSE(TXiExecutionQCM, TXiSco<TypeExecutionQCM>)
  TXiExecutionQCM() = default;

 protected:
  ~TXiExecutionQCM() override = default;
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
                  (Ident, NumeroExecutionQCM, GenreRepondant, NumeroRepondant, EtatExecutionQCM, DTDemarrage, DTArret, Reponses, RessentiRepondant))
class TXiRelationExecutionQCMRepondant : public TXiSco<TypeRelationExecutionQCMRepondant> {
 public:
  TS_CLASSE(TXiRelationExecutionQCMRepondant, TXiSco<TypeRelationExecutionQCMRepondant>)
  TXiRelationExecutionQCMRepondant() = default;

 protected:
  ~TXiRelationExecutionQCMRepondant() override = default;
};

}  // namespace tessaron
