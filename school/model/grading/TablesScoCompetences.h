// The competence tables: acquisition levels, stages, pillars and their
// elements, competences and sub-items, their links to levels, classes and
// staff, and the pupils' validations and certificate information.
#pragma once

#include <cstdint>
#include <span>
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
TS_DECRIRE_ENUM(TypeOrigineCreationNiveauDAcquisition, OCNDA_Utilisateur, OCNDA_Expert,
                OCNDA_Acquis, OCNDA_PresqueAcquis, OCNDA_EnCoursAcquisition, OCNDA_DebutAcquisition,
                OCNDA_NonAcquis, OCNDA_Absent, OCNDA_NonEvalue)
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
TS_DECRIRE_RECORD(TypeNiveauDAcquisition, (Ident, OrigineCreation, Ordre, Abreviation, Libelle,
                                           Couleur, ActifPour, Modifiable))
// The acquisition levels: rank and label unique, each predefined origin
// once (a user's level left out of that index). A level is modifiable as
// its own flag says.
class TXiNiveauDAcquisition : public TXiSco<TypeNiveauDAcquisition> {
 public:
  TS_CLASSE(TXiNiveauDAcquisition, TXiSco<TypeNiveauDAcquisition>)
  TXiNiveauDAcquisition();
  // A user's level, active for nothing, modifiable.
  void ValeursParDefaut(TypeNiveauDAcquisition& AEnregistrement) override;
  bool PeutModifier(uint32_t ANumero) override;
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeNiveauDAcquisition& AEnregistrement) const;

  // 0 at once for the user's origin.
  uint32_t ChercherParOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) {
    return GetNumeroStd(AOrigine);
  }
  uint32_t GetNumeroNiveauAcquis() { return ChercherParOrigine(OCNDA_Acquis); }
  uint32_t GetNumeroNiveauAbsent() { return ChercherParOrigine(OCNDA_Absent); }
  uint32_t GetNumeroNiveauNonEvalue() { return ChercherParOrigine(OCNDA_NonEvalue); }
  // Empty when ANumero is no level.
  TypeChoixValidationCompetence GetActifPour(uint32_t ANumero) const;
  bool EstActifPourEvaluation(uint32_t ANumero) const {
    return GetActifPour(ANumero).Contient(tGVC_Evaluation);
  }
  bool EstActifPourItem(uint32_t ANumero) const {
    return GetActifPour(ANumero).Contient(tGVC_Item);
  }
  bool EstActifPourCompetence(uint32_t ANumero) const {
    return GetActifPour(ANumero).Contient(tGVC_Competence);
  }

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
TS_DECRIRE_RECORD(TypePalier,
                  (Ident, Code, Libelle, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC))
// The stages: label, code and rank unique, the importer's identifier
// unique when given. The predefined stages are known by their codes.
class TXiPalier : public TXiSco<TypePalier> {
 public:
  TS_CLASSE(TXiPalier, TXiSco<TypePalier>)
  TXiPalier();
  TypeModeIndexation FiltreIndexIdLPC(const TypePalier& AEnregistrement) const;

  uint32_t ChercherParCode(UStringView ACode);
  uint32_t ChercherParOrdre(int32_t AOrdre);
  // 0 at once for an empty identifier.
  uint32_t ChercherParIdLPC(UStringView AIdLPC);
  uint32_t GetNumeroPalier1() { return ChercherParCode(u"P1"); }
  uint32_t GetNumeroPalier2() { return ChercherParCode(u"P2"); }
  uint32_t GetNumeroPalier3() { return ChercherParCode(u"P3"); }
  uint32_t GetNumeroPalier4() { return ChercherParCode(u"P4"); }
  uint32_t GetNumeroPalier5() { return ChercherParCode(u"P5"); }
  bool EstPalier1(uint32_t ANumero) { return EstPalierDeCode(ANumero, u"P1"); }
  bool EstPalier2(uint32_t ANumero) { return EstPalierDeCode(ANumero, u"P2"); }
  bool EstPalier3(uint32_t ANumero) { return EstPalierDeCode(ANumero, u"P3"); }
  bool EstPalier1A3(uint32_t ANumero) {
    return EstPalier1(ANumero) || EstPalier2(ANumero) || EstPalier3(ANumero);
  }
  std::vector<uint32_t> ListerPaliersParOrdre() { return FIndexOrdre->ListeNumeros(); }

 protected:
  ~TXiPalier() override = default;

 private:
  bool EstPalierDeCode(uint32_t ANumero, UStringView ACode);

  TIndexComparaison_* FIndexCode;
  TIndexComparaison_* FIndexOrdre;
  TIndexComparaison_* FIndexIdLPC;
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
TS_DECRIRE_ENUM(TypeOrigineCreationPilier, OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC,
                OCPIL_MATH, OCPIL_INFCOM, OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI, OCPIL_CSCT)
// The origin of a predefined pillar's code, compared exactly; the user's
// origin for any other code.
TypeOrigineCreationPilier OrigineDuCodePilier(UStringView ACode);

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
TS_DECRIRE_RECORD(TypePilierDeCompetence, (Ident, Code, OrigineCreation, Libelle, LibelleCourt,
                                           Ordre, SousItemAutorise, DepuisXML))
// The pillars: code and rank unique, each predefined origin once (any
// number of users' pillars).
class TXiPilierDeCompetence : public TXiSco<TypePilierDeCompetence> {
 public:
  TS_CLASSE(TXiPilierDeCompetence, TXiSco<TypePilierDeCompetence>)
  TXiPilierDeCompetence();
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypePilierDeCompetence& AEnregistrement) const;

  uint32_t ChercherParOrdre(int32_t AOrdre);
  // Exact, or approached: the first code of the index not below the sought
  // one made US-ASCII, equal to it once both are trimmed, ignoring case and
  // accents; a closer code further on is not looked for.
  uint32_t ChercherParCode(UStringView ACode, bool AApproche = false);
  uint32_t GetNumeroPilierLVE_A2() { return ChercherParCode(u"LVE-A2", true); }
  uint32_t GetNumeroPilierLANGFRANC() { return ChercherParCode(u"LANGFRANC", true); }
  uint32_t GetNumeroPilierMATH() { return ChercherParCode(u"MATH", true); }
  uint32_t GetNumeroPilierINFCOM() { return ChercherParCode(u"INFCOM", true); }
  uint32_t GetNumeroPilierHUMAN() { return ChercherParCode(u"HUMAN", true); }
  uint32_t GetNumeroPilierCIVIQ() { return ChercherParCode(u"CIVIQ", true); }
  uint32_t GetNumeroPilierAUTOINI() { return ChercherParCode(u"AUTOINI", true); }
  uint32_t GetNumeroPilierCSCT() { return ChercherParCode(u"CSCT", true); }
  bool EstPilierLVE_A2(uint32_t ANumero) { return ANumero == GetNumeroPilierLVE_A2(); }
  // Its code, compared exactly, is no predefined one; raises
  // EExceptionArticleInexistant when ANumero is no pillar.
  bool EstPilierUtilisateur(uint32_t ANumero) const;
  // French, modern language, mathematics, computing, humanities, civics,
  // autonomy: those present, in this order.
  std::vector<uint32_t> ListerPiliersPredefinis();
  std::vector<uint32_t> ListerPiliersINFCOM();
  std::vector<uint32_t> ListerPiliersParOrdre() { return FIndexOrdre->ListeNumeros(); }

 protected:
  ~TXiPilierDeCompetence() override = default;

 private:
  TIndexComparaison_* FIndexCode;
  TIndexComparaison_* FIndexOrdre;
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
TS_DECRIRE_RECORD(TypeElementPilierDeCompetence, (Ident, NumeroPilierDeCompetence, NumeroPalier,
                                                  Ordre, CodeReference, Libelle, DepuisXML))
// The elements of a pillar at a stage, one per rank, both required; an
// element may be changed or deleted as its pillar may.
class TXiElementPilierDeCompetence : public TXiSco<TypeElementPilierDeCompetence> {
 public:
  TS_CLASSE(TXiElementPilierDeCompetence, TXiSco<TypeElementPilierDeCompetence>)
  TXiElementPilierDeCompetence(TXiPalier* APaliers = nullptr,
                               TXiPilierDeCompetence* APiliers = nullptr);
  void DeclarerReferencements() override;
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t ChercherElement(uint32_t APilier, uint32_t APalier, int32_t AOrdre);
  std::vector<uint32_t> ListerElementsDuPalier(uint32_t APalier);
  std::vector<uint32_t> ListerElementsDuPilier(uint32_t APilier);
  // In rank order.
  std::vector<uint32_t> ListerElementsDuPilierEtPalier(uint32_t APilier, uint32_t APalier);

 protected:
  ~TXiElementPilierDeCompetence() override = default;

 private:
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexPilier;
  TIndexComparaison_* FIndexPalier;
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
TS_DECRIRE_RECORD(TypeCompetence, (Ident, IdCompetence, IdLPC, NumeroElementPilierDeCompetence,
                                   Ordre, CodeReference, Libelle, DepuisXML))
// Equal on every field but DepuisXML.
bool operator==(const TypeCompetence& A, const TypeCompetence& B);
// The items of an element, one per rank, the element required; identifier
// unique, the importer's identifier unique when given. An item may be
// changed or deleted as its element may.
class TXiCompetence : public TXiSco<TypeCompetence> {
 public:
  TS_CLASSE(TXiCompetence, TXiSco<TypeCompetence>)
  explicit TXiCompetence(TXiElementPilierDeCompetence* AElements = nullptr);
  void DeclarerReferencements() override;
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;
  TypeModeIndexation FiltreIndexIdLPC(const TypeCompetence& AEnregistrement) const;

  uint32_t ChercherCompetence(uint32_t AElement, int32_t AOrdre);
  // The competence of that identifier; 0 when none.
  uint32_t ChercherParIdCompetence(UStringView AIdCompetence);
  // 0 at once for an empty identifier.
  uint32_t ChercherParIdLPC(UStringView AIdLPC);
  std::vector<uint32_t> ListerCompetencesDeLElement(uint32_t AElement);
  std::vector<uint32_t> ListerCompetencesDeLElementParCode(uint32_t AElement);
  // The items of each element of the pillar and stage, in the elements'
  // rank order, appended.
  std::vector<uint32_t> ListerCompetencesDuPilierEtPalier(uint32_t APilier, uint32_t APalier);

 protected:
  ~TXiCompetence() override = default;

 private:
  TXiElementPilierDeCompetence* FElements;
  TIndexComparaison_* FIndexElement;
  TIndexComparaison_* FIndexElementCode;
  TIndexComparaison_* FIndexIdCompetence;
  TIndexComparaison_* FIndexIdLPC;
};

struct TypeRelationItemNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroItem = 0;
  uint32_t NumeroMatiereLVE = 0;
};
TS_DECRIRE_RECORD(TypeRelationItemNiveau, (Ident, NumeroNiveau, NumeroItem, NumeroMatiereLVE))
// An item worked at a school level, once per language subject (0: none).
class TXiRelationItemNiveau : public TXiSco<TypeRelationItemNiveau> {
 public:
  TS_CLASSE(TXiRelationItemNiveau, TXiSco<TypeRelationItemNiveau>)
  TXiRelationItemNiveau(TXiClientServeur_* AItems = nullptr, TXiClientServeur_* AMatieres = nullptr,
                        TXiClientServeur_* ANiveaux = nullptr);
  void DeclarerReferencements() override;

 protected:
  ~TXiRelationItemNiveau() override = default;

 private:
  TXiClientServeur_* FItems;
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FNiveaux;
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
                  (Ident, NumeroPalier, NumeroPilierDeCompetence, LectureSeule, AvecSousItems,
                   DepuisXML, ReferenceBO, AvecValidationDomaine, OrdreDansPalier, IdLPC,
                   CodeNOTANET))
// A pillar taught at a stage: once per stage, one per rank in the stage,
// the importer's identifier unique when given.
class TXiRelationPalierPilierDeCompetence : public TXiSco<TypeRelationPalierPilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationPalierPilierDeCompetence, TXiSco<TypeRelationPalierPilierDeCompetence>)
  TXiRelationPalierPilierDeCompetence(TXiPalier* APaliers = nullptr,
                                      TXiPilierDeCompetence* APiliers = nullptr);
  void DeclarerReferencements() override;
  TypeModeIndexation FiltreIndexIdLPC(
      const TypeRelationPalierPilierDeCompetence& AEnregistrement) const;

  uint32_t ChercherRelation(uint32_t APalier, uint32_t APilier);
  uint32_t ChercherParOrdreDansPalier(uint32_t APalier, int32_t AOrdre);
  // In rank order within the stage.
  std::vector<uint32_t> ListerRelationsDuPalier(uint32_t APalier);
  // In stage-number order.
  std::vector<uint32_t> ListerRelationsDuPilier(uint32_t APilier);
  // False when ANumero is no relation.
  bool EstAvecSousItems(uint32_t ANumero) const;
  // The last rank of the stage plus 1; 1 for a stage without pillars.
  int32_t ProchainOrdreDansPalier(uint32_t APalier);
  // Sets (ascending): the stage "P3" with each predefined pillar; ("P4",
  // computing), ("P4", modern language), ("P5", modern language); the
  // imported read-only relations.
  std::vector<uint32_t> ListerRelationsPalier3();
  std::vector<uint32_t> ListerRelationsPaliers4Et5();
  std::vector<uint32_t> ListerRelationsImporteesEnLectureSeule() const;
  // The pillars of the stage's read-only relations, in rank order.
  std::vector<uint32_t> ListerPiliersEnLectureSeuleDuPalier(uint32_t APalier);

 protected:
  ~TXiRelationPalierPilierDeCompetence() override = default;

 private:
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TIndexComparaison_* FIndexPalierPilier;
  TIndexComparaison_* FIndexPilierPalier;
  TIndexComparaison_* FIndexOrdre;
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
TS_DECRIRE_RECORD(TypeSousItem,
                  (Ident, NumeroCompetence, Libelle, Code, IdSousItem, NumeroProfesseur,
                   NumeroPersonnel, EstReferenceParBO, Ordre, Optionnel, DepuisXML))
// The sub-items of an item (0: none), one per label and per rank within
// it; identifier unique, code unique when given. The writer (teacher,
// staff) is not checked.
class TXiSousItem : public TXiSco<TypeSousItem> {
 public:
  TS_CLASSE(TXiSousItem, TXiSco<TypeSousItem>)
  explicit TXiSousItem(TXiCompetence* ACompetences = nullptr);
  void DeclarerReferencements() override;
  // Only the sub-items with a code, each code once.
  TypeModeIndexation FiltreIndexCode(const TypeSousItem& AEnregistrement) const;

  // The sub-item of that code; 0 when none, and for an empty code.
  uint32_t ChercherParCode(UStringView ACode);
  uint32_t ChercherSousItem(uint32_t ACompetence, int32_t AOrdre);
  uint32_t ChercherParIdSousItem(UStringView AIdSousItem);
  // In rank order.
  std::vector<uint32_t> ListerSousItemsDeLaCompetence(uint32_t ACompetence);
  // The sub-items of each item of the pillar and stage, appended.
  std::vector<uint32_t> ListerSousItemsDuPilierEtPalier(uint32_t APilier, uint32_t APalier);

 protected:
  ~TXiSousItem() override = default;

 private:
  TXiCompetence* FCompetences;
  TIndexComparaison_* FIndexCode;
  TIndexComparaison_* FIndexCompetenceOrdre;
  TIndexComparaison_* FIndexIdSousItem;
};

struct TypeRelationSousItemNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroSousItem = 0;
};
TS_DECRIRE_RECORD(TypeRelationSousItemNiveau, (Ident, NumeroNiveau, NumeroSousItem))
// A sub-item worked at a school level, once.
class TXiRelationSousItemNiveau : public TXiSco<TypeRelationSousItemNiveau> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveau, TXiSco<TypeRelationSousItemNiveau>)
  TXiRelationSousItemNiveau(TXiClientServeur_* ANiveaux = nullptr,
                            TXiClientServeur_* ASousItems = nullptr);
  void DeclarerReferencements() override;

 protected:
  ~TXiRelationSousItemNiveau() override = default;

 private:
  TXiClientServeur_* FNiveaux;
  TXiClientServeur_* FSousItems;
};

struct TypeRelationClassePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
};
TS_DECRIRE_RECORD(TypeRelationClassePilierDeCompetence,
                  (Ident, NumeroClasse, NumeroPilierDeCompetence, NumeroPalier))
// A class assessed on a pillar at a stage, once; all three required.
class TXiRelationClassePilierDeCompetence : public TXiSco<TypeRelationClassePilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationClassePilierDeCompetence, TXiSco<TypeRelationClassePilierDeCompetence>)
  TXiRelationClassePilierDeCompetence(TXiClientServeur_* AClasses = nullptr,
                                      TXiPalier* APaliers = nullptr,
                                      TXiPilierDeCompetence* APiliers = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t AClasse, uint32_t APilier, uint32_t APalier);
  std::vector<uint32_t> ListerRelationsDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerRelationsDeLaClasseSurPilier(uint32_t AClasse, uint32_t APilier);
  // Empty without a modern-language pillar.
  std::vector<uint32_t> ListerRelationsDeLaClasseSurPilierLVE_A2(uint32_t AClasse);
  std::vector<uint32_t> ListerRelationsDuPilier(uint32_t APilier);
  std::vector<uint32_t> ListerRelationsDuPilierEtPalier(uint32_t APilier, uint32_t APalier);
  std::vector<uint32_t> ListerRelationsDuPalier(uint32_t APalier);
  // Each class once, in the order of its first relation by (stage, class).
  std::vector<uint32_t> ListerClassesDuPilier(uint32_t APilier);

 protected:
  ~TXiRelationClassePilierDeCompetence() override = default;

 private:
  TXiClientServeur_* FClasses;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TIndexComparaison_* FIndexClasse;
  TIndexComparaison_* FIndexPilier;
  TIndexComparaison_* FIndexPalier;
};

// Who assesses an item-level or sub-item-level record (the assessor's
// field AChampIndividu, its table given), in a class or everywhere (class
// 0): once per assessor, record and class.
template <class T>
class TXiAssesseurNiveau : public TXiSco<T> {
 public:
  TXiAssesseurNiveau(const char16_t* AChampIndividu, const char16_t* AChampRelation,
                     TXiClientServeur_* AClasses, TXiClientServeur_* AIndividus,
                     TXiClientServeur_* ARelations)
      : FChampIndividu(AChampIndividu),
        FChampRelation(AChampRelation),
        FClasses(AClasses),
        FIndividus(AIndividus),
        FRelations(ARelations) {
    this->CreerIndex(true, {FChampIndividu, FChampRelation, u"NumeroClasse"});
    this->CreerIndex(false, {FChampRelation, u"NumeroClasse"});
    this->CreerIndex(false, {u"NumeroClasse"});
  }
  void DeclarerReferencements() override {
    TXiSco<T>::DeclarerReferencements();
    if (FClasses) this->DeclarerReference({u"NumeroClasse"}, FClasses, true);
    if (FIndividus) this->DeclarerReference({FChampIndividu}, FIndividus, false);
    if (FRelations) this->DeclarerReference({FChampRelation}, FRelations, false);
  }

 protected:
  ~TXiAssesseurNiveau() override = default;

 private:
  UString FChampIndividu;
  UString FChampRelation;
  TXiClientServeur_* FClasses;
  TXiClientServeur_* FIndividus;
  TXiClientServeur_* FRelations;
};

struct TypeRelationItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroRelationItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
TS_DECRIRE_RECORD(TypeRelationItemNiveauPersonnel,
                  (Ident, NumeroPersonnel, NumeroRelationItemNiveau, NumeroClasse))
class TXiRelationItemNiveauPersonnel : public TXiAssesseurNiveau<TypeRelationItemNiveauPersonnel> {
 public:
  TS_CLASSE(TXiRelationItemNiveauPersonnel, TXiSco<TypeRelationItemNiveauPersonnel>)
  TXiRelationItemNiveauPersonnel(TXiClientServeur_* AClasses = nullptr,
                                 TXiClientServeur_* APersonnels = nullptr,
                                 TXiClientServeur_* ARelations = nullptr)
      : TXiAssesseurNiveau(u"NumeroPersonnel", u"NumeroRelationItemNiveau", AClasses, APersonnels,
                           ARelations) {}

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
class TXiRelationItemNiveauProfesseur
    : public TXiAssesseurNiveau<TypeRelationItemNiveauProfesseur> {
 public:
  TS_CLASSE(TXiRelationItemNiveauProfesseur, TXiSco<TypeRelationItemNiveauProfesseur>)
  TXiRelationItemNiveauProfesseur(TXiClientServeur_* AClasses = nullptr,
                                  TXiClientServeur_* AProfesseurs = nullptr,
                                  TXiClientServeur_* ARelations = nullptr)
      : TXiAssesseurNiveau(u"NumeroProfesseur", u"NumeroRelationItemNiveau", AClasses, AProfesseurs,
                           ARelations) {}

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
class TXiRelationSousItemNiveauPersonnel
    : public TXiAssesseurNiveau<TypeRelationSousItemNiveauPersonnel> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveauPersonnel, TXiSco<TypeRelationSousItemNiveauPersonnel>)
  TXiRelationSousItemNiveauPersonnel(TXiClientServeur_* AClasses = nullptr,
                                     TXiClientServeur_* APersonnels = nullptr,
                                     TXiClientServeur_* ARelations = nullptr)
      : TXiAssesseurNiveau(u"NumeroPersonnel", u"NumeroRelationSousItemNiveau", AClasses,
                           APersonnels, ARelations) {}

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
class TXiRelationSousItemNiveauProfesseur
    : public TXiAssesseurNiveau<TypeRelationSousItemNiveauProfesseur> {
 public:
  TS_CLASSE(TXiRelationSousItemNiveauProfesseur, TXiSco<TypeRelationSousItemNiveauProfesseur>)
  TXiRelationSousItemNiveauProfesseur(TXiClientServeur_* AClasses = nullptr,
                                      TXiClientServeur_* AProfesseurs = nullptr,
                                      TXiClientServeur_* ARelations = nullptr)
      : TXiAssesseurNiveau(u"NumeroProfesseur", u"NumeroRelationSousItemNiveau", AClasses,
                           AProfesseurs, ARelations) {}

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
                  (Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier, NumeroService,
                   NumeroNiveauDAcquisition, Observation, Date))
// A pupil's result on a pillar at a stage, overall (service 0) or within a
// grading service: once per pupil, pillar, stage and service.
class TXiRelationElevePilierDeCompetence : public TXiSco<TypeRelationElevePilierDeCompetence> {
 public:
  TS_CLASSE(TXiRelationElevePilierDeCompetence, TXiSco<TypeRelationElevePilierDeCompetence>)
  TXiRelationElevePilierDeCompetence(TXiClientServeur_* AEleves = nullptr,
                                     TXiClientServeur_* ANiveaux = nullptr,
                                     TXiClientServeur_* APaliers = nullptr,
                                     TXiPilierDeCompetence* APiliers = nullptr,
                                     TXiClientServeur_* AServices = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService);
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDuNiveauDAcquisition(uint32_t ANiveau);
  std::vector<uint32_t> ListerRelationsDuPalier(uint32_t APalier);
  std::vector<uint32_t> ListerRelationsDuPilier(uint32_t APilier);
  std::vector<uint32_t> ListerRelationsDuService(uint32_t AService);
  // The record has a level or a comment.
  bool EstRenseignee(uint32_t ANumero) const;
  uint32_t GetNumeroNiveauDAcquisition(uint32_t ANumero) const;
  uint32_t GetNumeroPilierDeCompetence(uint32_t ANumero) const;
  // Each pillar of the pupil once, ascending.
  std::vector<uint32_t> ListerPiliersDeLEleve(uint32_t AEleve);
  // Every service's record.
  std::vector<uint32_t> ListerRelationsDeLEleveSurPilierEtPalier(uint32_t AEleve, uint32_t APilier,
                                                                 uint32_t APalier);
  std::vector<uint32_t> ListerRelationsDeLEleveSurPilier(uint32_t AEleve, uint32_t APilier);
  // For each pillar of the pupil, its records at the stage; empty for a
  // pupil or a stage 0.
  std::vector<uint32_t> ListerRelationsDeLEleveSurPalier(uint32_t AEleve, uint32_t APalier);
  // On the modern-language pillar; empty without one.
  std::vector<uint32_t> ListerRelationsDeLEleveSurPilierLangueVivante(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDeLEleveSurPilierLangueVivanteEtPalier(uint32_t AEleve,
                                                                              uint32_t APalier);

 protected:
  ~TXiRelationElevePilierDeCompetence() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FNiveaux;
  TXiClientServeur_* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiClientServeur_* FServices;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexPilier;
  TIndexComparaison_* FIndexService;
  TIndexComparaison_* FIndexNiveau;
  TIndexComparaison_* FIndexPalier;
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
TS_DECRIRE_RECORD(TypeInfosBrevetEleve,
                  (Ident, NumeroEleve, NumeroPalier, NumeroRelationElevePilier,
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

// The targets shared by a pupil's results under a pillar record.
struct TCiblesResultatEleve {
  TXiClientServeur_* Eleves = nullptr;
  TXiClientServeur_* Niveaux = nullptr;
  TXiClientServeur_* RelationsPilier = nullptr;
  // The element, item or sub-item.
  TXiClientServeur_* Cibles = nullptr;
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
                  (Ident, NumeroEleve, NumeroCompetence, NumeroRelationElevePilier,
                   NumeroNiveauDAcquisition, DateEvaluation, DateVerrou, Importee, GenreIndividu,
                   NumeroIndividu))
// A pupil's result on an item under a pillar record, once per pupil, item
// and pillar record; its author by kind (0 allowed).
class TXiRelationEleveCompetence : public TXiSco<TypeRelationEleveCompetence> {
 public:
  TS_CLASSE(TXiRelationEleveCompetence, TXiSco<TypeRelationEleveCompetence>)
  TXiRelationEleveCompetence(TXiCompetence* AItems = nullptr, TXiClientServeur_* AEleves = nullptr,
                             TXiClientServeur_* ANiveaux = nullptr,
                             TXiRelationElevePilierDeCompetence* ARelationsPilier = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerRelationsDeLaCompetence(uint32_t AItem);
  std::vector<uint32_t> ListerRelationsDuNiveauDAcquisition(uint32_t ANiveau);
  std::vector<uint32_t> ListerRelationsDeLIndividu(uint32_t AIndividu,
                                                   TypeGenreIndividuAuteur AGenre);
  std::vector<uint32_t> ListerRelationsDeLaRelationElevePilier(uint32_t ARelation);
  // Evaluated between the two dates, both included; ascending.
  std::vector<uint32_t> ListerRelationsDeLIndividuEntreDates(uint32_t AIndividu,
                                                             TypeGenreIndividuAuteur AGenre,
                                                             TDateTime APremiere,
                                                             TDateTime ADerniere);

 protected:
  ~TXiRelationEleveCompetence() override = default;

 private:
  TCiblesResultatEleve FCibles;
  TIndexComparaison_* FIndexItem;
  TIndexComparaison_* FIndexPilier;
  TIndexComparaison_* FIndexNiveau;
  TIndexComparaison_* FIndexIndividu;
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
                  (Ident, NumeroEleve, NumeroElementPilier, NumeroRelationElevePilier,
                   NumeroNiveauDAcquisition, Date, Observation))
// A pupil's result on an element under a pillar record, once per pupil,
// element and pillar record.
class TXiRelationEleveElementPilier : public TXiSco<TypeRelationEleveElementPilier> {
 public:
  TS_CLASSE(TXiRelationEleveElementPilier, TXiSco<TypeRelationEleveElementPilier>)
  TXiRelationEleveElementPilier(TXiClientServeur_* AElements = nullptr,
                                TXiClientServeur_* AEleves = nullptr,
                                TXiClientServeur_* ANiveaux = nullptr,
                                TXiRelationElevePilierDeCompetence* ARelationsPilier = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerRelationsDeLElementPilier(uint32_t AElement);
  std::vector<uint32_t> ListerRelationsDuNiveauDAcquisition(uint32_t ANiveau);
  std::vector<uint32_t> ListerRelationsDeLaRelationElevePilier(uint32_t ARelation);

 protected:
  ~TXiRelationEleveElementPilier() override = default;

 private:
  TCiblesResultatEleve FCibles;
  TIndexComparaison_* FIndexPilier;
  TIndexComparaison_* FIndexElement;
  TIndexComparaison_* FIndexNiveau;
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
                  (Ident, NumeroEleve, NumeroSousItem, NumeroRelationElevePilier,
                   NumeroNiveauDAcquisition, Date, DateVerrou, GenreIndividu, NumeroIndividu))
// A pupil's result on a sub-item under a pillar record, once per pupil,
// sub-item and pillar record; its author by kind (0 allowed).
class TXiRelationEleveSousItem : public TXiSco<TypeRelationEleveSousItem> {
 public:
  TS_CLASSE(TXiRelationEleveSousItem, TXiSco<TypeRelationEleveSousItem>)
  TXiRelationEleveSousItem(TXiClientServeur_* AEleves = nullptr,
                           TXiClientServeur_* ANiveaux = nullptr,
                           TXiRelationElevePilierDeCompetence* ARelationsPilier = nullptr,
                           TXiSousItem* ASousItems = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsDuNiveauDAcquisition(uint32_t ANiveau);
  std::vector<uint32_t> ListerRelationsDeLIndividu(uint32_t AIndividu,
                                                   TypeGenreIndividuAuteur AGenre);
  std::vector<uint32_t> ListerRelationsDeLaRelationElevePilier(uint32_t ARelation);
  std::vector<uint32_t> ListerRelationsDuSousItem(uint32_t ASousItem);
  // Dated between the two dates, both included; ascending.
  std::vector<uint32_t> ListerRelationsDeLIndividuEntreDates(uint32_t AIndividu,
                                                             TypeGenreIndividuAuteur AGenre,
                                                             TDateTime APremiere,
                                                             TDateTime ADerniere);

 protected:
  ~TXiRelationEleveSousItem() override = default;

 private:
  TCiblesResultatEleve FCibles;
  TIndexComparaison_* FIndexEleve;
  TIndexComparaison_* FIndexPilier;
  TIndexComparaison_* FIndexNiveau;
  TIndexComparaison_* FIndexIndividu;
  TIndexComparaison_* FIndexSousItem;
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
                  (Ident, GenreEvaluation, NumeroEvaluation, NumeroSousItem, NumeroCompetence,
                   NumeroElementPilierDeCompetence))

class TXiEvaluation;

// What an evaluation assesses: one sub-item, item or element an entry,
// once per evaluation (current or historical, by kind). An entry naming
// none or more than one of them is damaged: no look-up finds it.
class TXiRelationEvaluationSousItem : public TXiSco<TypeRelationEvaluationSousItem> {
 public:
  TS_CLASSE(TXiRelationEvaluationSousItem, TXiSco<TypeRelationEvaluationSousItem>)
  // The evaluations give a class's own (none: no entry of a class).
  TXiRelationEvaluationSousItem(TXiCompetence* AItems = nullptr,
                                TXiClientServeur_* AElements = nullptr,
                                TXiEvaluation* AEvaluations = nullptr,
                                TXiSousItem* ASousItems = nullptr);
  void DeclarerReferencements() override;

  // Exactly one of sub-item, item and element is given: what the entries'
  // service checks before it writes.
  static bool EstCibleUnique(const TypeRelationEvaluationSousItem& AEnregistrement);

  // The entry of the whole key; 0 for a key that breaks the one-target rule.
  uint32_t ChercherRelation(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem,
                            uint32_t AItem, uint32_t AElement);
  std::vector<uint32_t> ListerRelationsDeLEvaluation(TypeGenreEvaluation AGenre,
                                                     uint32_t AEvaluation);
  // Every kind.
  std::vector<uint32_t> ListerRelationsDuSousItem(uint32_t ASousItem);
  std::vector<uint32_t> ListerRelationsDeLaCompetence(uint32_t AItem);
  std::vector<uint32_t> ListerRelationsDeLElementPilier(uint32_t AElement);
  // Sets of one kind.
  std::vector<uint32_t> ListerRelationsDuSousItemDeGenre(TypeGenreEvaluation AGenre,
                                                         uint32_t ASousItem);
  std::vector<uint32_t> ListerRelationsDeLaCompetenceDeGenre(TypeGenreEvaluation AGenre,
                                                             uint32_t AItem);
  std::vector<uint32_t> ListerRelationsDesSousItemsDeGenre(TypeGenreEvaluation AGenre,
                                                           std::span<const uint32_t> ASousItems);
  std::vector<uint32_t> ListerRelationsDesCompetencesDeGenre(TypeGenreEvaluation AGenre,
                                                             std::span<const uint32_t> AItems);
  // tGE_Evaluation and 0 for no entry (or a damaged one).
  TypeGenreEvaluation GetGenreEvaluation(uint32_t ANumero) const;
  bool EstEvaluationHistorique(uint32_t ANumero) const;
  uint32_t GetNumeroEvaluation(uint32_t ANumero) const;
  // True when the evaluation is not 0.
  bool GetEvaluation(uint32_t ANumero, TypeGenreEvaluation& AGenre, uint32_t& AEvaluation) const;
  // The evaluations of the kind among the entries, each once, as first met.
  std::vector<uint32_t> ListerEvaluationsDesRelations(TypeGenreEvaluation AGenre,
                                                      std::span<const uint32_t> ARelations) const;
  // The entries of the class's current evaluations on the pillar and
  // stage: its sub-items', then its items', each target in the framework's
  // order and its evaluations ascending.
  std::vector<uint32_t> ListerRelationsDeClasseSurPilierEtPalier(uint32_t AClasse, uint32_t APilier,
                                                                 uint32_t APalier);

 protected:
  ~TXiRelationEvaluationSousItem() override = default;

 private:
  const TypeRelationEvaluationSousItem* EntreeSaine(uint32_t ANumero) const;
  std::vector<uint32_t> Saines(std::vector<uint32_t> ANumeros) const;
  std::vector<uint32_t> Lister(TIndexComparaison_* AIndex,
                               const TypeRelationEvaluationSousItem& ACle, int ANiveau) const;

  TXiCompetence* FItems;
  TXiClientServeur_* FElements;
  TXiEvaluation* FEvaluations;
  TXiSousItem* FSousItems;
  TIndexComparaison_* FIndexEvaluationSousItem;
  TIndexComparaison_* FIndexSousItem;
  TIndexComparaison_* FIndexCompetence;
  TIndexComparaison_* FIndexElement;
  TIndexComparaison_* FIndexCle;
};

}  // namespace tessaron
