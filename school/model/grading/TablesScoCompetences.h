// The competence tables: acquisition levels, stages, pillars and their
// elements, competences and sub-items, their links to levels, classes and
// staff, and the pupils' validations and certificate information.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/Type_GenreEvaluation.h"

namespace tessaron {

enum TypeOrigineCreationNiveauDAcquisition : uint8_t {
  OCNDA_Utilisateur,
  OCNDA_Expert,
  OCNDA_Acquis,
  OCNDA_PresqueAcquis,
  OCNDA_EnCoursAcquisition,
  OCNDA_DebutAcquisition,
  OCNDA_NonAcquis,
  OCNDA_Absent,
  OCNDA_NonEvalue
};
TS_DECRIRE_ENUM(TypeOrigineCreationNiveauDAcquisition, OCNDA_Utilisateur, OCNDA_Expert, OCNDA_Acquis,
                OCNDA_PresqueAcquis, OCNDA_EnCoursAcquisition, OCNDA_DebutAcquisition, OCNDA_NonAcquis,
                OCNDA_Absent, OCNDA_NonEvalue)
enum TypeGenreValidationCompetence : uint8_t { tGVC_Evaluation, tGVC_Item, tGVC_Competence };
TS_DECRIRE_ENUM(TypeGenreValidationCompetence, tGVC_Evaluation, tGVC_Item, tGVC_Competence)
using TypeChoixValidationCompetence = TEnsemble<TypeGenreValidationCompetence, 0, 2>;
struct TypeNiveauDAcquisition {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveauDAcquisition OrigineCreation = OCNDA_Utilisateur;
  int32_t Ordre = 0;
  UString Abreviation;
  UString Libelle;
  TColor Couleur = 0;
  TypeChoixValidationCompetence ActifPour;
  bool Modifiable = false;
};
TS_DECRIRE_RECORD(TypeNiveauDAcquisition,
                  (Ident, OrigineCreation, Ordre, Abreviation, Libelle, Couleur, ActifPour, Modifiable))
class TXiNiveauDAcquisition : public TXiSco<TypeNiveauDAcquisition> {
 public:
  TS_CLASSE(TXiNiveauDAcquisition, TXiSco<TypeNiveauDAcquisition>)
  TXiNiveauDAcquisition() = default;

 protected:
  ~TXiNiveauDAcquisition() override = default;
};

struct TypePalier {
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
  int32_t Ordre = 0;
  UString EquivalenceCadreEuropeen;
  bool DepuisXML = false;
  UString IdLPC;
};
TS_DECRIRE_RECORD(TypePalier, (Ident, Code, Libelle, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC))
class TXiPalier : public TXiSco<TypePalier> {
 public:
  TS_CLASSE(TXiPalier, TXiSco<TypePalier>)
  TXiPalier() = default;

 protected:
  ~TXiPalier() override = default;
};

enum TypeOrigineCreationPilier : uint8_t {
  OCPIL_Utilisateur,
  OCPIL_LVE_A2,
  OCPIL_LANGFRANC,
  OCPIL_MATH,
  OCPIL_INFCOM,
  OCPIL_HUMAN,
  OCPIL_CIVIQ,
  OCPIL_AUTOINI,
  OCPIL_CSCT
};
TS_DECRIRE_ENUM(TypeOrigineCreationPilier, OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC, OCPIL_MATH,
                OCPIL_INFCOM, OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI, OCPIL_CSCT)
struct TypePilierDeCompetence {
  uint32_t Ident = 0;
  UString Code;
  TypeOrigineCreationPilier OrigineCreation = OCPIL_Utilisateur;
  UString Libelle;
  UString LibelleCourt;
  int32_t Ordre = 0;
  bool SousItemAutorise = false;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypePilierDeCompetence,
                  (Ident, Code, OrigineCreation, Libelle, LibelleCourt, Ordre, SousItemAutorise, DepuisXML))
class TXiPilierDeCompetence : public TXiSco<TypePilierDeCompetence> {
 public:
  TS_CLASSE(TXiPilierDeCompetence, TXiSco<TypePilierDeCompetence>)
  TXiPilierDeCompetence() = default;

 protected:
  ~TXiPilierDeCompetence() override = default;
};

struct TypeElementPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  int32_t Ordre = 0;
  UString CodeReference;
  UString Libelle;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeElementPilierDeCompetence, (Ident, NumeroPilierDeCompetence, NumeroPalier, Ordre,
                                                  CodeReference, Libelle, DepuisXML))
class TXiElementPilierDeCompetence : public TXiSco<TypeElementPilierDeCompetence> {
 public:
  TS_CLASSE(TXiElementPilierDeCompetence, TXiSco<TypeElementPilierDeCompetence>)
  TXiElementPilierDeCompetence() = default;

 protected:
  ~TXiElementPilierDeCompetence() override = default;
};

struct TypeCompetence {
  uint32_t Ident = 0;
  UString IdCompetence;
  UString IdLPC;
  uint32_t NumeroElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  UString CodeReference;
  UString Libelle;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeCompetence, (Ident, IdCompetence, IdLPC, NumeroElementPilierDeCompetence, Ordre,
                                   CodeReference, Libelle, DepuisXML))
class TXiCompetence : public TXiSco<TypeCompetence> {
 public:
  TS_CLASSE(TXiCompetence, TXiSco<TypeCompetence>)
  TXiCompetence();
  // The competence of that identifier; 0 when none.
  uint32_t ChercherParIdCompetence(UStringView AIdCompetence);

 protected:
  ~TXiCompetence() override = default;

 private:
  TIndexComparaison_* FIndexIdCompetence;
};

struct TypeRelationItemNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroItem = 0;
  uint32_t NumeroMatiereLVE = 0;
};
TS_DECRIRE_RECORD(TypeRelationItemNiveau, (Ident, NumeroNiveau, NumeroItem, NumeroMatiereLVE))
class TXiRelationItemNiveau : public TXiSco<TypeRelationItemNiveau> {
 public:
  TS_CLASSE(TXiRelationItemNiveau, TXiSco<TypeRelationItemNiveau>)
  TXiRelationItemNiveau() = default;

 protected:
  ~TXiRelationItemNiveau() override = default;
};

struct TypeRelationPalierPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  bool DepuisXML = false;
  UString ReferenceBO;
  bool AvecValidationDomaine = false;
  int32_t OrdreDansPalier = 0;
  UString IdLPC;
  UString CodeNOTANET;
};
TS_DECRIRE_RECORD(TypeRelationPalierPilierDeCompetence,
                  (Ident, NumeroPalier, NumeroPilierDeCompetence, LectureSeule, AvecSousItems, DepuisXML, ReferenceBO, AvecValidationDomaine, OrdreDansPalier, IdLPC, CodeNOTANET))
class TXiRelationPalierPilierDeCompetence : public TXiSco<TypeRelationPalierPilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationPalierPilierDeCompetence, TXiSco<TypeRelationPalierPilierDeCompetence>)
  TXiRelationPalierPilierDeCompetence() = default;

 protected:
  ~TXiRelationPalierPilierDeCompetence() override = default;
};

struct TypeRelationSousItemNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroSousItem = 0;
};
TS_DECRIRE_RECORD(TypeRelationSousItemNiveau, (Ident, NumeroNiveau, NumeroSousItem))
class TXiRelationSousItemNiveau : public TXiSco<TypeRelationSousItemNiveau> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveau, TXiSco<TypeRelationSousItemNiveau>)
  TXiRelationSousItemNiveau() = default;

 protected:
  ~TXiRelationSousItemNiveau() override = default;
};


struct TypeSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroCompetence = 0;
  UString Libelle;
  UString Code;
  UString IdSousItem;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  int32_t Ordre = 0;
  bool Optionnel = false;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeSousItem, (Ident, NumeroCompetence, Libelle, Code, IdSousItem, NumeroProfesseur,
                                 NumeroPersonnel, EstReferenceParBO, Ordre, Optionnel, DepuisXML))
class TXiSousItem : public TXiSco<TypeSousItem> {
 public:
  TS_CLASSE(TXiSousItem, TXiSco<TypeSousItem>)
  TXiSousItem();
  // The sub-item of that code; 0 when none, and for an empty code.
  uint32_t ChercherParCode(UStringView ACode);
  // Only the sub-items with a code, each code once.
  TypeModeIndexation FiltreIndexCode(const TypeSousItem& AEnregistrement) const;

 protected:
  ~TXiSousItem() override = default;

 private:
  TIndexComparaison_* FIndexCode;
};

struct TypeRelationClassePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
};
TS_DECRIRE_RECORD(TypeRelationClassePilierDeCompetence,
                  (Ident, NumeroClasse, NumeroPilierDeCompetence, NumeroPalier))
class TXiRelationClassePilierDeCompetence : public TXiSco<TypeRelationClassePilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationClassePilierDeCompetence, TXiSco<TypeRelationClassePilierDeCompetence>)
  TXiRelationClassePilierDeCompetence() = default;

 protected:
  ~TXiRelationClassePilierDeCompetence() override = default;
};

struct TypeRelationItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroRelationItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationItemNiveauPersonnel,
                  (Ident, NumeroPersonnel, NumeroRelationItemNiveau, NumeroClasse))
class TXiRelationItemNiveauPersonnel : public TXiSco<TypeRelationItemNiveauPersonnel> {
 public:
  TS_CLASSE(TXiRelationItemNiveauPersonnel, TXiSco<TypeRelationItemNiveauPersonnel>)
  TXiRelationItemNiveauPersonnel() = default;

 protected:
  ~TXiRelationItemNiveauPersonnel() override = default;
};

struct TypeRelationItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroRelationItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationItemNiveauProfesseur,
                  (Ident, NumeroProfesseur, NumeroRelationItemNiveau, NumeroClasse))
class TXiRelationItemNiveauProfesseur : public TXiSco<TypeRelationItemNiveauProfesseur> {
 public:
  TS_CLASSE(TXiRelationItemNiveauProfesseur, TXiSco<TypeRelationItemNiveauProfesseur>)
  TXiRelationItemNiveauProfesseur() = default;

 protected:
  ~TXiRelationItemNiveauProfesseur() override = default;
};

struct TypeRelationSousItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroRelationSousItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationSousItemNiveauPersonnel,
                  (Ident, NumeroPersonnel, NumeroRelationSousItemNiveau, NumeroClasse))
class TXiRelationSousItemNiveauPersonnel : public TXiSco<TypeRelationSousItemNiveauPersonnel> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveauPersonnel, TXiSco<TypeRelationSousItemNiveauPersonnel>)
  TXiRelationSousItemNiveauPersonnel() = default;

 protected:
  ~TXiRelationSousItemNiveauPersonnel() override = default;
};

struct TypeRelationSousItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroRelationSousItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationSousItemNiveauProfesseur,
                  (Ident, NumeroProfesseur, NumeroRelationSousItemNiveau, NumeroClasse))
class TXiRelationSousItemNiveauProfesseur : public TXiSco<TypeRelationSousItemNiveauProfesseur> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveauProfesseur, TXiSco<TypeRelationSousItemNiveauProfesseur>)
  TXiRelationSousItemNiveauProfesseur() = default;

 protected:
  ~TXiRelationSousItemNiveauProfesseur() override = default;
};

struct TypeRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  UString Observation;
  TDateTime Date;
};
TS_DECRIRE_RECORD(TypeRelationElevePilierDeCompetence,
                  (Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier, NumeroService, NumeroNiveauDAcquisition, Observation, Date))
class TXiRelationElevePilierDeCompetence : public TXiSco<TypeRelationElevePilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationElevePilierDeCompetence, TXiSco<TypeRelationElevePilierDeCompetence>)
  TXiRelationElevePilierDeCompetence() = default;

 protected:
  ~TXiRelationElevePilierDeCompetence() override = default;
};

struct TypeInfosBrevetEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t EvaluationA2LangueRegionale = 0;
  uint32_t NumeroAvisChefDEtablissement = 0;
  uint32_t NumeroNiveauDAcquisitionSocle = 0;
  TDateTime DateAttestationSocle = 0;
};
TS_DECRIRE_RECORD(TypeInfosBrevetEleve, (Ident, NumeroEleve, NumeroPalier, NumeroRelationElevePilier,
                                         EvaluationA2LangueRegionale, NumeroAvisChefDEtablissement,
                                         NumeroNiveauDAcquisitionSocle, DateAttestationSocle))
// A pupil's exam information, once per stage (written in
// TablesScoExamens.cpp).
class TXiInfosBrevetEleve : public TXiSco<TypeInfosBrevetEleve> {
 public:
  TS_CLASSE(TXiInfosBrevetEleve, TXiSco<TypeInfosBrevetEleve>)
  // The references' targets (none: not checked); the stages also give the
  // stage of code "P3".
  explicit TXiInfosBrevetEleve(TXiClientServeur_* AEleves = nullptr, TXiPalier* APaliers = nullptr,
                               TXiClientServeur_* ARelationsElevePilier = nullptr,
                               TXiClientServeur_* AAvis = nullptr,
                               TXiClientServeur_* ANiveauxDAcquisition = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherInfos(uint32_t AEleve, uint32_t APalier);
  // At the stage of code "P3"; 0 without it.
  uint32_t ChercherInfosP3(uint32_t AEleve);
  std::vector<uint32_t> ListerInfosDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerInfosDeLAvisChefDEtablissement(uint32_t AAvis);
  std::vector<uint32_t> ListerInfosDuNiveauDAcquisitionSocle(uint32_t ANiveau);
  std::vector<uint32_t> ListerInfosDuPalier(uint32_t APalier);
  std::vector<uint32_t> ListerInfosDeLaRelationElevePilier(uint32_t ARelation);

 protected:
  ~TXiInfosBrevetEleve() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiPalier* FPaliers;
  TXiClientServeur_* FRelationsElevePilier;
  TXiClientServeur_* FAvis;
  TXiClientServeur_* FNiveauxDAcquisition;
  TIndexComparaison_* FIndex[5];
};

struct TypeRelationEleveCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroCompetence = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  TDateTime DateVerrou;
  bool Importee = false;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeRelationEleveCompetence,
                  (Ident, NumeroEleve, NumeroCompetence, NumeroRelationElevePilier, NumeroNiveauDAcquisition, DateEvaluation, DateVerrou, Importee, GenreIndividu, NumeroIndividu))
class TXiRelationEleveCompetence : public TXiSco<TypeRelationEleveCompetence> {
 public:
  TS_CLASSE(TXiRelationEleveCompetence, TXiSco<TypeRelationEleveCompetence>)
  TXiRelationEleveCompetence() = default;

 protected:
  ~TXiRelationEleveCompetence() override = default;
};

struct TypeRelationEleveElementPilier {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroElementPilier = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime Date;
  UString Observation;
};
TS_DECRIRE_RECORD(TypeRelationEleveElementPilier,
                  (Ident, NumeroEleve, NumeroElementPilier, NumeroRelationElevePilier, NumeroNiveauDAcquisition, Date, Observation))
class TXiRelationEleveElementPilier : public TXiSco<TypeRelationEleveElementPilier> {
 public:
  TS_CLASSE(TXiRelationEleveElementPilier, TXiSco<TypeRelationEleveElementPilier>)
  TXiRelationEleveElementPilier() = default;

 protected:
  ~TXiRelationEleveElementPilier() override = default;
};

struct TypeRelationEleveSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroSousItem = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime Date;
  TDateTime DateVerrou;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeRelationEleveSousItem,
                  (Ident, NumeroEleve, NumeroSousItem, NumeroRelationElevePilier, NumeroNiveauDAcquisition, Date, DateVerrou, GenreIndividu, NumeroIndividu))
class TXiRelationEleveSousItem : public TXiSco<TypeRelationEleveSousItem> {
 public:
  TS_CLASSE(TXiRelationEleveSousItem, TXiSco<TypeRelationEleveSousItem>)
  TXiRelationEleveSousItem() = default;

 protected:
  ~TXiRelationEleveSousItem() override = default;
};

struct TypeRelationEvaluationSousItem {
  uint32_t Ident = 0;
  TypeGenreEvaluation GenreEvaluation = tGE_Evaluation;
  uint32_t NumeroEvaluation = 0;
  uint32_t NumeroSousItem = 0;
  uint32_t NumeroCompetence = 0;
  uint32_t NumeroElementPilierDeCompetence = 0;
};
TS_DECRIRE_RECORD(TypeRelationEvaluationSousItem,
                  (Ident, GenreEvaluation, NumeroEvaluation, NumeroSousItem, NumeroCompetence, NumeroElementPilierDeCompetence))
class TXiRelationEvaluationSousItem : public TXiSco<TypeRelationEvaluationSousItem> {
 public:
  TS_CLASSE(TXiRelationEvaluationSousItem, TXiSco<TypeRelationEvaluationSousItem>)
  TXiRelationEvaluationSousItem()
      : FIndexEvaluation(CreerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation"})) {}

  // The entries assessed by the evaluation of that kind.
  std::vector<uint32_t> ListerEntreesDeLEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
    TypeRelationEvaluationSousItem c;
    c.GenreEvaluation = AGenre;
    c.NumeroEvaluation = AEvaluation;
    return FIndexEvaluation->ChercherNumeros(&c, 2);
  }

 protected:
  ~TXiRelationEvaluationSousItem() override = default;

 private:
  TIndexComparaison_* FIndexEvaluation;
};

}  // namespace tessaron
