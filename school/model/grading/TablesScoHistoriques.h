// The history tables: the averages kept from earlier years (a two-level
// tree of father records and the records attached to them), competence
// evaluations of earlier years, and the minimal records of former classes,
// pupils and teachers; and the journal of the bases exchanged with the
// teachers' offline grading client. Look-ups answer 0 or empty for what is
// not there.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/Type_GenreClasseHistorique.h"
#include "school/model/grading/Type_GenreEleveHistorique.h"
#include "school/model/grading/Type_GenreProfesseurHistorique.h"

namespace tessaron {

enum TypeVecteurBaseProfesseur : uint8_t { VBP_Aucun, VBP_Email, VBP_Disquette };
TS_DECRIRE_ENUM(TypeVecteurBaseProfesseur, VBP_Aucun, VBP_Email, VBP_Disquette)

// Which way a teacher's base travelled.
enum TypeGenreImportExport : uint8_t { ImportBaseProfesseur, ExportBaseProfesseur };
TS_DECRIRE_ENUM(TypeGenreImportExport, ImportBaseProfesseur, ExportBaseProfesseur)

struct TypeEleveHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  TDateTime DateDeNaissance = 0;
  UString NumeroNational;
};
TS_DECRIRE_RECORD(TypeEleveHistorique, (Ident, Nom, Prenom, DateDeNaissance, NumeroNational))
class TXiEleveHistorique : public TXiSco<TypeEleveHistorique> {
 public:
  TS_CLASSE(TXiEleveHistorique, TXiSco<TypeEleveHistorique>)
  TXiEleveHistorique();

  // The former pupil of that whole key; 0 when none.
  uint32_t ChercherEleveHistorique(UStringView ANom, UStringView APrenom,
                                   TDateTime ADateDeNaissance);

 protected:
  ~TXiEleveHistorique() override = default;

 private:
  TIndexComparaison_* FIndexNom;
};

struct TypeClasseHistorique {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroNiveau = 0;
};
TS_DECRIRE_RECORD(TypeClasseHistorique, (Ident, Nom, NumeroNiveau))
class TXiClasseHistorique : public TXiSco<TypeClasseHistorique> {
 public:
  TS_CLASSE(TXiClasseHistorique, TXiSco<TypeClasseHistorique>)
  // The levels are the reference's target (none: not checked).
  explicit TXiClasseHistorique(TXiClientServeur_* ANiveaux = nullptr);
  void DeclarerReferencements() override;

  // Exactly that name; 0 when none.
  uint32_t ChercherClasseHistorique(UStringView ANom);
  // Loosely: the first entry of the name index not below the name brought
  // to ASCII, when its name equals the given one without case and accents.
  // A match further in the index is not found.
  uint32_t ChercherClasseHistorique(UStringView ANom, bool AApproche);

 protected:
  ~TXiClasseHistorique() override = default;

 private:
  TXiClientServeur_* FNiveaux;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexNiveau;
};

struct TypeProfesseurHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroCivilite = 0;
};
TS_DECRIRE_RECORD(TypeProfesseurHistorique, (Ident, Nom, Prenom, NumeroCivilite))
class TXiProfesseurHistorique : public TXiSco<TypeProfesseurHistorique> {
 public:
  TS_CLASSE(TXiProfesseurHistorique, TXiSco<TypeProfesseurHistorique>)
  explicit TXiProfesseurHistorique(TXiClientServeur_* ACivilites = nullptr);
  void DeclarerReferencements() override;

  uint32_t ChercherProfesseurHistorique(UStringView ANom, UStringView APrenom);
  // Loosely as for former classes, on both names.
  uint32_t ChercherProfesseurHistorique(UStringView ANom, UStringView APrenom, bool AApproche);

 protected:
  ~TXiProfesseurHistorique() override = default;

 private:
  TXiClientServeur_* FCivilites;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexCivilite;
};

struct TypeNbInfosRecuperees {
  uint32_t NbDevoirs = 0;
  uint32_t NbNotes = 0;
  uint32_t NbAppreciations = 0;
  uint32_t NbOrientationsEleve = 0;
  TDateTime Date = 0;
  UString NomExecuteur;
};
TS_DECRIRE_RECORD(TypeNbInfosRecuperees,
                  (NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date, NomExecuteur))
// By direction: its fields are named "InfosRecuperees[ExportBaseProfesseur].Date".
using TypeTableauInfosRecuperees = TTableauEnum<TypeGenreImportExport, TypeNbInfosRecuperees>;
struct TypeBasesProfesseurs {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = VBP_Aucun;
  TypeTableauInfosRecuperees InfosRecuperees = {};
};
TS_DECRIRE_RECORD(TypeBasesProfesseurs,
                  (Ident, NumeroProfesseur, NoGeneration, Vecteur, InfosRecuperees))
// One generation of a teacher's offline base: when it left and came back.
class TXiBasesProfesseurs : public TXiSco<TypeBasesProfesseurs> {
 public:
  TS_CLASSE(TXiBasesProfesseurs, TXiSco<TypeBasesProfesseurs>)
  explicit TXiBasesProfesseurs(TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;

  // (teacher, generation, export date), unique; (teacher, !import date);
  // (teacher).
  TIndexComparaison_* IndexGeneration() const { return FIndexGeneration; }
  TIndexComparaison_* IndexImport() const { return FIndexImport; }
  // The teacher's records by number.
  std::vector<uint32_t> BasesDuProfesseur(uint32_t AProfesseur);
  // The teacher's records, latest import first.
  std::vector<uint32_t> BasesDuProfesseurParImport(uint32_t AProfesseur);

 protected:
  ~TXiBasesProfesseurs() override = default;

 private:
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexGeneration;
  TIndexComparaison_* FIndexImport;
  TIndexComparaison_* FIndexProfesseur;
};

struct TypeEvaluationHistorique {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  UString Libelle;
  UString Descriptif;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiereLVE = 0;
  TDateTime DateValidation = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeEvaluationHistorique,
                  (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, Libelle, Descriptif,
                   NumeroMatiere, NumeroNiveau, NumeroMatiereLVE, DateValidation, EstExtrait))
class TXiEvaluationHistorique : public TXiSco<TypeEvaluationHistorique> {
 public:
  TS_CLASSE(TXiEvaluationHistorique, TXiSco<TypeEvaluationHistorique>)
  // The subjects and levels are the references' targets (none: not
  // checked); the author goes by its kind.
  explicit TXiEvaluationHistorique(TXiClientServeur_* AMatieres = nullptr,
                                   TXiClientServeur_* ANiveaux = nullptr);
  void DeclarerReferencements() override;

  // By subject, and by modern-language subject.
  std::vector<uint32_t> ListerDeMatiere(uint32_t AMatiere) {
    TypeEvaluationHistorique c;
    c.NumeroMatiere = AMatiere;
    return FIndexMatiere->ChercherNumeros(&c, 1);
  }
  std::vector<uint32_t> ListerDeMatiereLVE(uint32_t AMatiere) {
    TypeEvaluationHistorique c;
    c.NumeroMatiereLVE = AMatiere;
    return FIndexMatiereLVE->ChercherNumeros(&c, 1);
  }
  std::vector<uint32_t> EvaluationsHistoriquesDeMatiere(uint32_t AMatiere) {
    return ListerDeMatiere(AMatiere);
  }
  std::vector<uint32_t> EvaluationsHistoriquesDeMatiereLVE(uint32_t AMatiere) {
    return ListerDeMatiereLVE(AMatiere);
  }
  std::vector<uint32_t> EvaluationsHistoriquesDeNiveau(uint32_t ANiveau);
  std::vector<uint32_t> EvaluationsHistoriquesDAuteur(TypeGenreIndividuAuteur AGenre,
                                                      uint32_t AIndividu);

 protected:
  ~TXiEvaluationHistorique() override = default;

 private:
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FNiveaux;
  TIndexComparaison_* FIndexMatiere;
  TIndexComparaison_* FIndexMatiereLVE;
  TIndexComparaison_* FIndexGUID;
  TIndexComparaison_* FIndexAuteur;
  TIndexComparaison_* FIndexExtrait;
  TIndexComparaison_* FIndexNiveau;
};

struct TypeHistorique {
  uint32_t Ident = 0;
  uint32_t IdentHistoriquePere = 0;
  bool EstPere = false;
  uint32_t Annee = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreEleveHistorique GenreEleveHistorique = EH_Eleve;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreProfesseurHistorique GenreProfesseurHistorique = PH_Professeur;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
  TypeGenreClasseHistorique GenreClasseHistorique = CH_Classe;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Occurrence = 0;
  uint16_t MoyenneEleve = 0;
  uint16_t MoyenneClasse = 0;
};
TS_DECRIRE_RECORD(TypeHistorique,
                  (Ident, IdentHistoriquePere, EstPere, Annee, NumeroEleve, GenreEleveHistorique,
                   NumeroMatiere, NumeroMetaMatiere, GenreProfesseurHistorique, NumeroProfesseur,
                   NumeroEtablissement, GenreClasseHistorique, NumeroClasse, NumeroNiveau,
                   Occurrence, MoyenneEleve, MoyenneClasse))
// A year's average of a pupil, or a father record grouping such averages
// (its IdentHistoriquePere is its own Ident). Years are unsigned; the year
// -1 of the look-ups means any year.
class TXiHistorique : public TXiSco<TypeHistorique> {
 public:
  TS_CLASSE(TXiHistorique, TXiSco<TypeHistorique>)
  // The references' targets (none: not checked); pupils, teachers and
  // classes go by their kind.
  explicit TXiHistorique(TXiClientServeur_* AEtablissements = nullptr,
                         TXiClientServeur_* AMatieres = nullptr,
                         TXiClientServeur_* AMetaMatieres = nullptr,
                         TXiClientServeur_* ANiveaux = nullptr);
  void DeclarerReferencements() override;

  // The record of that whole unique key; 0 when none.
  uint32_t ChercherHistorique(uint32_t AAnnee, uint32_t ANiveau,
                              TypeGenreEleveHistorique AGenreEleve, uint32_t AEleve,
                              uint32_t AMetaMatiere, uint32_t AMatiere,
                              TypeGenreProfesseurHistorique AGenreProfesseur, uint32_t AProfesseur,
                              TypeGenreClasseHistorique AGenreClasse, uint32_t AClasse);
  // Of the class, earliest year first (any year for -1); father records
  // only unless AAvecFils.
  std::vector<uint32_t> HistoriquesDeClasse(TypeGenreClasseHistorique AGenre, uint32_t AClasse,
                                            int64_t AAnnee, bool AAvecFils);
  // Of the pupil, latest year first.
  std::vector<uint32_t> HistoriquesDEleve(TypeGenreEleveHistorique AGenre, uint32_t AEleve,
                                          int64_t AAnnee, bool AAvecFils);
  std::vector<uint32_t> HistoriquesDeClasseEtGenre(uint32_t AClasse,
                                                   TypeGenreClasseHistorique AGenre);
  std::vector<uint32_t> HistoriquesDEtablissement(uint32_t AEtablissement);
  std::vector<uint32_t> HistoriquesDeMatiere(uint32_t AMatiere) {
    return ListerDeMatiere(AMatiere);
  }
  std::vector<uint32_t> HistoriquesDeMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> HistoriquesDeNiveau(uint32_t ANiveau);
  std::vector<uint32_t> HistoriquesDeProfesseur(uint32_t AProfesseur,
                                                TypeGenreProfesseurHistorique AGenre);
  std::vector<uint32_t> ListerDeMatiere(uint32_t AMatiere) {
    TypeHistorique c;
    c.NumeroMatiere = AMatiere;
    return FIndexMatiere->ChercherNumeros(&c, 1);
  }
  // The years present, sorted.
  TypeEnsembleCardinal AnneesHistorique();
  // The records attached to the father, by Ident; neither the father nor
  // another father's.
  std::vector<uint32_t> FilsDeHistorique(uint32_t APere);
  // The record's father; 0 when the record or its father is missing.
  uint32_t PereDeHistorique(uint32_t AHistorique);
  bool EstPereHistorique(uint32_t AHistorique);
  // Every father record, by number.
  std::vector<uint32_t> ListePeres();
  // The subject's records, each replaced by its father unless it is one;
  // each once.
  TypeEnsembleCardinal PeresDeMatiere(uint32_t AMatiere);

 protected:
  ~TXiHistorique() override = default;

 private:
  // Walks a number-and-kind index from the entry of the key while the first
  // ANiveau fields match, keeping the year's (all for -1) fathers or all.
  std::vector<uint32_t> HistoriquesSelon(TIndexComparaison_* AIndex, const TypeHistorique& ACle,
                                         int ANiveau, int64_t AAnnee, bool AAvecFils);

  TXiClientServeur_* FEtablissements;
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FMetaMatieres;
  TXiClientServeur_* FNiveaux;
  TIndexComparaison_* FIndexMatiere;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexEleveDetail;
  TIndexComparaison_* FIndexArbre;
  TIndexComparaison_* FIndexEleve;
  TIndexComparaison_* FIndexClasse;
  TIndexComparaison_* FIndexEtablissement;
  TIndexComparaison_* FIndexMetaMatiere;
  TIndexComparaison_* FIndexNiveau;
  TIndexComparaison_* FIndexProfesseur;
};

}  // namespace tessaron
