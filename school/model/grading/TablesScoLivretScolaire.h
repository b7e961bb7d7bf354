// The report-book tables: the teachings of a course of study and their
// items, the pupils' evaluations of items, the correspondences of a pupil's
// teaching with the grading services that supply it, the pupils'
// report-book records per level and their ECTS credits. The look-ups give
// 0 or an empty list for numbers that designate no record.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/grading/Type_GenreEnseignement.h"

namespace tessaron {

struct TypeEnseignementLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroFiliere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  int32_t RangAffichage = 0;
};
TS_DECRIRE_RECORD(TypeEnseignementLivretScolaire,
                  (Ident, NumeroFiliere, NumeroMetaMatiere, GenreEnseignement, RangAffichage))
class TXiEnseignementLivretScolaire : public TXiSco<TypeEnseignementLivretScolaire> {
 public:
  TS_CLASSE(TXiEnseignementLivretScolaire, TXiSco<TypeEnseignementLivretScolaire>)
  // The references' targets (none: not checked).
  explicit TXiEnseignementLivretScolaire(TXiClientServeur_* AFilieres = nullptr,
                                         TXiClientServeur_* AMetaMatieres = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherEnseignement(uint32_t AFiliere, uint32_t AMetaMatiere,
                                TypeGenreEnseignement AGenre);
  // By kind, then rank.
  std::vector<uint32_t> ListerEnseignementsDeLaFiliere(uint32_t AFiliere);
  // By rank.
  std::vector<uint32_t> ListerEnseignementsDeLaFiliereEtDuGenre(uint32_t AFiliere,
                                                                TypeGenreEnseignement AGenre);
  // One per kind, in kind order.
  std::vector<uint32_t> ListerEnseignementsDeLaFiliereEtDeLaMetaMatiere(uint32_t AFiliere,
                                                                        uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerEnseignementsDeLaMetaMatiere(uint32_t AMetaMatiere);
  TypeGenreEnseignement GetGenreEnseignement(uint32_t AEnseignement) const;
  // The kind of the pair's teaching that comes first in kind order; false
  // when the pair has none.
  bool ChercherGenreEnseignement(uint32_t AMetaMatiere, uint32_t AFiliere,
                                 TypeGenreEnseignement& AGenre);
  // Distinct, increasing.
  std::vector<uint32_t> ListerMetaMatieresDeLaFiliere(uint32_t AFiliere);
  std::vector<uint32_t> ListerMetaMatieres();
  // The distinct courses of study of the teachings, increasing.
  std::vector<uint32_t> ListerFilieres();

 protected:
  ~TXiEnseignementLivretScolaire() override = default;

 private:
  TXiClientServeur_* FFilieres;
  TXiClientServeur_* FMetaMatieres;
  TIndexComparaison_* FIndexFiliereMetaMatiere;
  TIndexComparaison_* FIndexFiliereGenreRang;
  TIndexComparaison_* FIndexMetaMatiere;
};

struct TypeItemLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEnseignementLivretScolaire = 0;
  int32_t RangAffichage = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeItemLivretScolaire,
                  (Ident, NumeroEnseignementLivretScolaire, RangAffichage, Libelle))
class TXiItemLivretScolaire : public TXiSco<TypeItemLivretScolaire> {
 public:
  TS_CLASSE(TXiItemLivretScolaire, TXiSco<TypeItemLivretScolaire>)
  explicit TXiItemLivretScolaire(TXiClientServeur_* AEnseignements = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherItem(uint32_t AEnseignement, int32_t ARangAffichage);
  // By rank.
  std::vector<uint32_t> ListerItemsDeLEnseignement(uint32_t AEnseignement);

 protected:
  ~TXiItemLivretScolaire() override = default;

 private:
  TXiClientServeur_* FEnseignements;
  TIndexComparaison_* FIndexEnseignementRang;
};

struct TypeEvaluationLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroItemLivretScolaire = 0;
  int32_t Evaluation = 0;
};
TS_DECRIRE_RECORD(TypeEvaluationLivretScolaire,
                  (Ident, NumeroEleve, NumeroItemLivretScolaire, Evaluation))
class TXiEvaluationLivretScolaire : public TXiSco<TypeEvaluationLivretScolaire> {
 public:
  TS_CLASSE(TXiEvaluationLivretScolaire, TXiSco<TypeEvaluationLivretScolaire>)
  explicit TXiEvaluationLivretScolaire(TXiClientServeur_* AEleves = nullptr,
                                       TXiClientServeur_* AItems = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerEvaluationsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerEvaluationsDeLItem(uint32_t AItem);

 protected:
  ~TXiEvaluationLivretScolaire() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FItems;
  TIndexComparaison_* FIndexEleveItem;
  TIndexComparaison_* FIndexItem;
};

struct TypeInfosLivretScolaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroAvisChefDetablissement = 0;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeInfosLivretScolaireEleve,
                  (Ident, NumeroEleve, NumeroNiveau, NumeroAvisChefDetablissement, Commentaire))
class TXiInfosLivretScolaireEleve : public TXiSco<TypeInfosLivretScolaireEleve> {
 public:
  TS_CLASSE(TXiInfosLivretScolaireEleve, TXiSco<TypeInfosLivretScolaireEleve>)
  explicit TXiInfosLivretScolaireEleve(TXiClientServeur_* AAvis = nullptr,
                                       TXiClientServeur_* AEleves = nullptr,
                                       TXiClientServeur_* ANiveaux = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerInfosDeLEleve(uint32_t AEleve);

 protected:
  ~TXiInfosLivretScolaireEleve() override = default;

 private:
  TXiClientServeur_* FAvis;
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FNiveaux;
  TIndexComparaison_* FIndexEleveNiveau;
};

struct TypeCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  uint32_t NumeroService = 0;
  uint32_t NumeroEleve = 0;
};
TS_DECRIRE_RECORD(TypeCorrespondanceLivretScolaire,
                  (Ident, NumeroMetaMatiere, GenreEnseignement, NumeroService, NumeroEleve))
// A pupil may have several services for one teaching.
class TXiCorrespondanceLivretScolaire : public TXiSco<TypeCorrespondanceLivretScolaire> {
 public:
  TS_CLASSE(TXiCorrespondanceLivretScolaire, TXiSco<TypeCorrespondanceLivretScolaire>)
  explicit TXiCorrespondanceLivretScolaire(TXiClientServeur_* AEleves = nullptr,
                                           TXiClientServeur_* AMetaMatieres = nullptr,
                                           TXiClientServeur_* AServices = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherCorrespondance(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                  uint32_t AService, uint32_t AEleve);
  // The records of every (service, pupil) pair of the lists that has one;
  // increasing, without repeats.
  std::vector<uint32_t> ListerCorrespondances(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                              std::span<const uint32_t> AServices,
                                              std::span<const uint32_t> AEleves);
  // Increasing.
  std::vector<uint32_t> ListerServicesDeLaCorrespondance(uint32_t AMetaMatiere,
                                                         TypeGenreEnseignement AGenre,
                                                         uint32_t AEleve);
  std::vector<uint32_t> ListerCorrespondancesDeLaMetaMatiereEtDuGenre(uint32_t AMetaMatiere,
                                                                      TypeGenreEnseignement AGenre);
  std::vector<uint32_t> ListerCorrespondancesDuGenre(TypeGenreEnseignement AGenre);
  std::vector<uint32_t> ListerCorrespondancesDuServiceEtDeLEleve(uint32_t AService,
                                                                 uint32_t AEleve);
  std::vector<uint32_t> ListerCorrespondancesDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerCorrespondancesDeLaMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerCorrespondancesDuService(uint32_t AService);
  uint32_t GetNumeroMetaMatiere(uint32_t ANumero) const;
  TypeGenreEnseignement GetGenreEnseignement(uint32_t ANumero) const;
  uint32_t GetNumeroService(uint32_t ANumero) const;
  uint32_t GetNumeroEleve(uint32_t ANumero) const;

 protected:
  ~TXiCorrespondanceLivretScolaire() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FMetaMatieres;
  TXiClientServeur_* FServices;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexGenreMetaMatiereEleve;
  TIndexComparaison_* FIndexServiceEleve;
  TIndexComparaison_* FIndexMetaMatiereEleve;
  TIndexComparaison_* FIndexEleveGenre;
};

struct TypeECTSEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  int32_t NbECTS = 0;
};
TS_DECRIRE_RECORD(TypeECTSEleve, (Ident, NumeroEleve, NumeroRelationPeriodeNotationService, NbECTS))
class TXiECTSEleve : public TXiSco<TypeECTSEleve> {
 public:
  TS_CLASSE(TXiECTSEleve, TXiSco<TypeECTSEleve>)
  explicit TXiECTSEleve(TXiClientServeur_* AEleves = nullptr,
                        TXiClientServeur_* ARelations = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerECTSDeLaRelationPeriodeNotationService(uint32_t ARelation);

 protected:
  ~TXiECTSEleve() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FRelations;
  TIndexComparaison_* FIndexEleveRelation;
  TIndexComparaison_* FIndexRelation;
};

}  // namespace tessaron
