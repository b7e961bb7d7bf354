// The workbook tables: lesson contents and homework, categories, progressions
// and their folders, homework templates, attached documents, digital
// textbooks, detachments and visas. A row that names a lesson content or a
// homework refers to it, so that the base's purge keeps the ones in use.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/Type_GenreProprietaireIManuel.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiMatiere;

// The kind of a workbook element: the table of its number (the base's genre
// map gives TXiContenuDeCours and TXiTravailAFaire).
enum TypeGenreElementCDT : uint8_t { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
TS_DECRIRE_ENUM(TypeGenreElementCDT, tGECDT_ContenuDeCours, tGECDT_TravailAFaire)

enum TypeOrigineCreationCategorieCahierDeTexte : uint8_t {
  OCCCDT_Utilisateur,
  OCCCDT_Pre_Cours,
  OCCCDT_Pre_Correction,
  OCCCDT_Pre_Devoir,
  OCCCDT_Pre_Interro,
  OCCCDT_Pre_TD,
  OCCCDT_Pre_TP
};
TS_DECRIRE_ENUM(TypeOrigineCreationCategorieCahierDeTexte, OCCCDT_Utilisateur, OCCCDT_Pre_Cours,
                OCCCDT_Pre_Correction, OCCCDT_Pre_Devoir, OCCCDT_Pre_Interro, OCCCDT_Pre_TD,
                OCCCDT_Pre_TP)

struct TypeCategorieCahierDeTexte {
  uint32_t Ident = 0;
  TypeOrigineCreationCategorieCahierDeTexte OrigineCreation = OCCCDT_Utilisateur;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeCategorieCahierDeTexte, (Ident, OrigineCreation, Libelle))
// Lesson-content categories: the six predefined ones (one each, unique in
// the index of origins) and any number of user ones; labels are unique.
class TXiCategorieCahierDeTexte : public TXiSco<TypeCategorieCahierDeTexte> {
 public:
  TS_CLASSE(TXiCategorieCahierDeTexte, TXiSco<TypeCategorieCahierDeTexte>)
  TXiCategorieCahierDeTexte();
  // Origins 1 to 6 unique, a user's category left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeCategorieCahierDeTexte& ACategorie) const;
  // Only a user's category may be modified or deleted.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

 protected:
  ~TXiCategorieCahierDeTexte() override = default;

 private:
  bool EstUtilisateur(uint32_t ANumero) const;
  TIndexComparaison_* FIndexOrigine;
  TIndexComparaison_* FIndexLibelle;
};

struct TypeContenuDeCours {
  uint32_t Ident = 0;
  uint32_t NumeroCategorie = 0;
  UString Titre;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeContenuDeCours, (Ident, NumeroCategorie, Titre, Libelle))
class TXiContenuDeCours : public TXiSco<TypeContenuDeCours> {
 public:
  TS_CLASSE(TXiContenuDeCours, TXiSco<TypeContenuDeCours>)
  // The categories' table (none: not checked).
  explicit TXiContenuDeCours(TXiClientServeur_* ACategories = nullptr);
  void DeclarerReferencements() override;
  std::vector<uint32_t> ListerContenusDeLaCategorie(uint32_t ACategorie);

 protected:
  ~TXiContenuDeCours() override = default;

 private:
  TXiClientServeur_* FCategories;
  TIndexComparaison_* FIndexCategorie;
};

struct TypeDetachementCDT {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
  TypeDomaine DomaineDetachement;
  uint32_t NumeroMatiere = 0;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};
TS_DECRIRE_RECORD(TypeDetachementCDT, (Ident, Place, Duree, Periode, DomaineDetachement,
                                       NumeroMatiere, DomaineAppel, DomaineAppelSaisieProf))
// The snapshot of a course kept for its detached workbook entries.
class TXiDetachementCDT : public TXiSco<TypeDetachementCDT> {
 public:
  TS_CLASSE(TXiDetachementCDT, TXiSco<TypeDetachementCDT>)
  explicit TXiDetachementCDT(TXiClientServeur_* AMatieres = nullptr);
  void DeclarerReferencements() override;
  // By (NumeroMatiere, Place).
  std::vector<uint32_t> ListerDetachementsDeLaMatiere(uint32_t AMatiere);
  // 0 (or empty weeks) for a number that is no record.
  uint32_t GetNumeroMatiere(uint32_t ADetachement) const;
  uint32_t GetPlace(uint32_t ADetachement) const;
  TypeDomaine GetDomaineDetachement(uint32_t ADetachement) const;
  void GetDomainesAppel(uint32_t ADetachement, TypeDomaine& ADomaineAppel,
                        TypeDomaine& ADomaineAppelSaisieProf) const;

 protected:
  ~TXiDetachementCDT() override = default;

 private:
  TXiClientServeur_* FMatieres;
  TIndexComparaison_* FIndexMatierePlace;
};

struct TypeProgression {
  uint32_t Ident = 0;
  UString Titre;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiere = 0;
  UString ReferenceBO;
  bool EstPublic = false;
};
TS_DECRIRE_RECORD(TypeProgression,
                  (Ident, Titre, NumeroNiveau, NumeroMatiere, ReferenceBO, EstPublic))
// A teacher's plan of work for a level and a subject; never on the
// non-designated subject.
class TXiProgression : public TXiSco<TypeProgression> {
 public:
  TS_CLASSE(TXiProgression, TXiSco<TypeProgression>)
  TXiProgression(TXiClientServeur_* ANiveaux = nullptr, TXiMatiere* AMatieres = nullptr);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  std::vector<uint32_t> ListerProgressionsDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerProgressionsDuNiveau(uint32_t ANiveau);
  std::vector<uint32_t> ListerProgressionsDuNiveauEtMatiere(uint32_t ANiveau, uint32_t AMatiere);
  // The numbers in (Titre, NumeroNiveau, NumeroMatiere) order, repeats left out.
  std::vector<uint32_t> TrierParTitre(std::vector<uint32_t> AProgressions);

 protected:
  ~TXiProgression() override = default;

 private:
  TXiClientServeur_* FNiveaux;
  TXiMatiere* FMatieres;
  TIndexComparaison_* FIndexTitre;
  TIndexComparaison_* FIndexNiveauMatiere;
  TIndexComparaison_* FIndexMatiere;
};

struct TypeDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  UString Titre;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeDossierProgression, (Ident, NumeroProgression, Titre, Ordre))
// The folders of a progression: root folders ranked from 1, sub-folders
// at 0 (ranked by their parent's relation).
class TXiDossierProgression : public TXiSco<TypeDossierProgression> {
 public:
  TS_CLASSE(TXiDossierProgression, TXiSco<TypeDossierProgression>)
  explicit TXiDossierProgression(TXiClientServeur_* AProgressions = nullptr);
  void DeclarerReferencements() override;
  // Every folder, sub-folders (rank 0) first.
  std::vector<uint32_t> ListerDossiersDeLaProgression(uint32_t AProgression);
  std::vector<uint32_t> ListerDossiersRacinesDeLaProgression(uint32_t AProgression);
  // The root folders ranked AOrdre or more.
  std::vector<uint32_t> ListerDossiersRacinesAPartirDe(uint32_t AProgression, int32_t AOrdre);
  // The rank of the progression's last folder; 0 when it has none.
  int32_t DernierOrdre(uint32_t AProgression);
  int32_t GetOrdre(uint32_t ADossier) const;
  uint32_t GetNumeroProgression(uint32_t ADossier) const;

 protected:
  ~TXiDossierProgression() override = default;

 private:
  TXiClientServeur_* FProgressions;
  TIndexComparaison_* FIndexProgressionOrdre;
};

struct TypeRelationDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeRelationDossierProgression, (Ident, NumeroPere, NumeroFils, Ordre))
// The folder tree: a folder under at most one parent. The tables do not
// forbid a cycle; the walks up stop after as many steps as there are
// relations.
class TXiRelationDossierProgression : public TXiSco<TypeRelationDossierProgression> {
 public:
  TS_CLASSE(TXiRelationDossierProgression, TXiSco<TypeRelationDossierProgression>)
  explicit TXiRelationDossierProgression(TXiClientServeur_* ADossiers = nullptr);
  void DeclarerReferencements() override;
  uint32_t ChercherRelation(uint32_t APere, uint32_t AFils);
  uint32_t ChercherRelationDuFils(uint32_t ADossier);
  std::vector<uint32_t> ListerRelationsDuFils(uint32_t ADossier);
  // The relations of the folder's sub-folders, in rank order.
  std::vector<uint32_t> ListerRelationsDuPere(uint32_t ADossier);
  std::vector<uint32_t> ListerRelationsDuPereAPartirDe(uint32_t ADossier, int32_t AOrdre);
  std::vector<uint32_t> ListerFils(uint32_t ADossier);
  // 0 when the folder has no sub-folder.
  int32_t DernierOrdreDesFils(uint32_t ADossier);
  uint32_t GetNumeroPere(uint32_t ARelation) const;
  uint32_t GetNumeroFils(uint32_t ARelation) const;
  int32_t GetOrdre(uint32_t ARelation) const;
  // 0 for a root folder.
  uint32_t GetNumeroDossierPere(uint32_t ADossier);
  bool EstDossierRacine(uint32_t ADossier);
  // ADossier lies under AAncetre; false for 0 and on a cycle that does not
  // pass through AAncetre.
  bool EstDescendantDe(uint32_t ADossier, uint32_t AAncetre);

 protected:
  ~TXiRelationDossierProgression() override = default;

 private:
  TXiClientServeur_* FDossiers;
  TIndexComparaison_* FIndexPereFils;
  TIndexComparaison_* FIndexFils;
  TIndexComparaison_* FIndexPereOrdre;
};

enum TypeGenreTravailAFaire : uint8_t { G0_Tous, G1_AApprendre, G2_AFaire };
TS_DECRIRE_ENUM(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)
// One homework: the date it is set for, its text, to learn or to do, its title.
struct TypeTravailAFaire {
  uint32_t Ident = 0;
  TDateTime Date;
  UString Libelle;
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
  UString Titre;
};
TS_DECRIRE_RECORD(TypeTravailAFaire, (Ident, Date, Libelle, GenreTAF, Titre))
class TXiTravailAFaire : public TXiSco<TypeTravailAFaire> {
 public:
  TS_CLASSE(TXiTravailAFaire, TXiSco<TypeTravailAFaire>)
  TXiTravailAFaire();
  // 0 for a number that is no record.
  TDateTime GetDate(uint32_t ATravail) const;

 protected:
  ~TXiTravailAFaire() override = default;

 private:
  TIndexComparaison_* FIndexDate;
};

struct TypeDocumentJoint {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  TypeLienExterne LienExterne;
};
TS_DECRIRE_RECORD(TypeDocumentJoint, (Ident, NumeroProfesseur, LienExterne))
// A teacher's documents and links; a teacher's labels are unique, so that
// each of the teacher's files has its own name in the teacher's folder.
class TXiDocumentJoint : public TXiSco<TypeDocumentJoint> {
 public:
  TS_CLASSE(TXiDocumentJoint, TXiSco<TypeDocumentJoint>)
  TXiDocumentJoint(TXiClientServeur_* AFichiersExternes = nullptr,
                   TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;
  // By label.
  std::vector<uint32_t> ListerDocumentsDuProfesseur(uint32_t AProfesseur);
  // The folder of the teacher's files, relative and kept with "\": the
  // teacher's Ident in decimal and "\" ("12\"); empty for no teacher.
  UString RepertoireDuProfesseur(uint32_t AProfesseur) const;
  // Every field zero or empty for a number that is no record.
  TypeLienExterne GetLienExterne(uint32_t ADocument) const;
  bool EstUnFichier(uint32_t ADocument) const;
  int32_t NombreDeDocumentsDeNature(TypeNatureLienExterne ANature) const;

 protected:
  ~TXiDocumentJoint() override = default;

 private:
  TXiClientServeur_* FFichiersExternes;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexProfesseurLibelle;
  TIndexComparaison_* FIndexFichier;
};

struct TypeIManuel {
  uint32_t Ident = 0;
  UString Titre;
  UString EAN;
  UString UrlCouverture;
  bool ExistePourEleves = false;
  uint32_t NumeroProfesseur = 0;
  TDateTime DateDernierEnvoi = 0;
  int32_t Statut = 0;
};
TS_DECRIRE_RECORD(TypeIManuel, (Ident, Titre, EAN, UrlCouverture, ExistePourEleves,
                                NumeroProfesseur, DateDernierEnvoi, Statut))
class TXiIManuel : public TXiSco<TypeIManuel> {
 public:
  TS_CLASSE(TXiIManuel, TXiSco<TypeIManuel>)
  explicit TXiIManuel(TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;
  std::vector<uint32_t> ListerManuelsDuProfesseur(uint32_t AProfesseur);

 protected:
  ~TXiIManuel() override = default;

 private:
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexProfesseur;
};

enum TypeOrigineCreationModeleTravailAFaire : uint8_t {
  OCMTAF_Utilisateur,
  OCMTAF_Pre_LeconDuJour,
  OCMTAF_Pre_Revision,
  OCMTAF_Pre_Chapitre,
  OCMTAF_Pre_Exercices,
  OCMTAF_Pre_Redaction
};
TS_DECRIRE_ENUM(TypeOrigineCreationModeleTravailAFaire, OCMTAF_Utilisateur, OCMTAF_Pre_LeconDuJour,
                OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices,
                OCMTAF_Pre_Redaction)
struct TypeModeleTravailAFaire {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleTravailAFaire OrigineCreation = OCMTAF_Utilisateur;
  uint32_t NumeroProfesseur = 0;  // none: shared by every teacher
  UString Libelle;
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
};
TS_DECRIRE_RECORD(TypeModeleTravailAFaire,
                  (Ident, OrigineCreation, NumeroProfesseur, Libelle, GenreTAF))
// Homework templates: the five predefined ones (one each) and the users';
// a teacher's texts are unique, and so are those of the shared templates.
class TXiModeleTravailAFaire : public TXiSco<TypeModeleTravailAFaire> {
 public:
  TS_CLASSE(TXiModeleTravailAFaire, TXiSco<TypeModeleTravailAFaire>)
  explicit TXiModeleTravailAFaire(TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;
  // Origins 1 to 5 unique, a user's template left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeModeleTravailAFaire& AModele) const;
  // Only a user's template may be modified or deleted.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;
  // By text.
  std::vector<uint32_t> ListerModelesDuProfesseur(uint32_t AProfesseur);

 protected:
  ~TXiModeleTravailAFaire() override = default;

 private:
  bool EstUtilisateur(uint32_t ANumero) const;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexProfesseurLibelle;
  TIndexComparaison_* FIndexOrigine;
};

struct TypeRelationDocumentJointTAF {
  uint32_t Ident = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  uint32_t NumeroDocumentJoint = 0;
};
TS_DECRIRE_RECORD(TypeRelationDocumentJointTAF,
                  (Ident, GenreElementCDT, NumeroElementCDT, NumeroDocumentJoint))
class TXiRelationDocumentJointTAF : public TXiSco<TypeRelationDocumentJointTAF> {
 public:
  TS_CLASSE(TXiRelationDocumentJointTAF, TXiSco<TypeRelationDocumentJointTAF>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationDocumentJointTAF(TXiClientServeur_* AContenusDeCours,
                              TXiClientServeur_* ATravauxAFaire,
                              TXiClientServeur_* ADocuments = nullptr);
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

  std::vector<uint32_t> ListerRelationsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> ListerRelationsDuDocument(uint32_t ADocument);
  std::vector<uint32_t> ListerRelationsDuTravailAFaire(uint32_t ATravail);
  std::vector<uint32_t> ListerRelationsDuContenu(uint32_t AContenu);
  // The element's documents, each once, in the order of its relations.
  std::vector<uint32_t> ListerDocumentsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);

 protected:
  ~TXiRelationDocumentJointTAF() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
  TXiClientServeur_* FDocuments;
  TIndexComparaison_* FIndexDocumentElement;
  TIndexComparaison_* FIndexElement;
};

struct TypeRelationDossierProgressionElement {
  uint32_t Ident = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  uint32_t NumeroDossierProgression = 0;
  int32_t Ordre = 0;
  bool EstPublic = false;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeRelationDossierProgressionElement,
                  (Ident, GenreElementCDT, NumeroElementCDT, NumeroDossierProgression, Ordre,
                   EstPublic, NumeroProfesseur))
// The lesson contents and homework placed in a progression folder, ranked.
class TXiRelationDossierProgressionElement : public TXiSco<TypeRelationDossierProgressionElement> {
 public:
  TS_CLASSE(TXiRelationDossierProgressionElement, TXiSco<TypeRelationDossierProgressionElement>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationDossierProgressionElement(TXiClientServeur_* AContenusDeCours,
                                       TXiClientServeur_* ATravauxAFaire,
                                       TXiClientServeur_* ADossiers = nullptr,
                                       TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

  // In rank order.
  std::vector<uint32_t> ListerRelationsDuDossier(uint32_t ADossier);
  std::vector<uint32_t> ListerRelationsDuDossierAPartirDe(uint32_t ADossier, int32_t AOrdre);
  // The elements (NumeroElementCDT) of one kind, in rank order.
  std::vector<uint32_t> ListerContenusDuDossier(uint32_t ADossier);
  std::vector<uint32_t> ListerTravauxDuDossier(uint32_t ADossier);
  // 0 when the folder holds nothing.
  int32_t DernierOrdreDuDossier(uint32_t ADossier);
  std::vector<uint32_t> ListerRelationsDeLElement(TypeGenreElementCDT AGenre, uint32_t AElement);
  // The lowest record number; 0 when the element is placed nowhere.
  uint32_t ChercherRelationDeLElement(TypeGenreElementCDT AGenre, uint32_t AElement);
  uint32_t GetNumeroDossierDeLElement(TypeGenreElementCDT AGenre, uint32_t AElement);
  uint32_t GetNumeroDossierProgression(uint32_t ARelation) const;
  TypeGenreElementCDT GetGenreElementCDT(uint32_t ARelation) const;
  uint32_t GetNumeroElementCDT(uint32_t ARelation) const;
  int32_t GetOrdre(uint32_t ARelation) const;
  bool EstContenuDeCours(uint32_t ARelation) const;
  bool EstTravailAFaire(uint32_t ARelation) const;

 protected:
  ~TXiRelationDossierProgressionElement() override = default;

 private:
  std::vector<uint32_t> ElementsDuDossier(uint32_t ADossier, TypeGenreElementCDT AGenre);
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
  TXiClientServeur_* FDossiers;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexDossierElement;
  TIndexComparaison_* FIndexDossierOrdre;
  TIndexComparaison_* FIndexElement;
  TIndexComparaison_* FIndexProfesseur;
};

struct TypeRelationProgressionProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  uint32_t NumeroProfesseur = 0;
  bool Proprietaire = false;
};
TS_DECRIRE_RECORD(TypeRelationProgressionProfesseur,
                  (Ident, NumeroProgression, NumeroProfesseur, Proprietaire))
// The teachers who see a progression, and its owners.
class TXiRelationProgressionProfesseur : public TXiSco<TypeRelationProgressionProfesseur> {
 public:
  TS_CLASSE(TXiRelationProgressionProfesseur, TXiSco<TypeRelationProgressionProfesseur>)
  TXiRelationProgressionProfesseur(TXiProgression* AProgressions = nullptr,
                                   TXiClientServeur_* AProfesseurs = nullptr);
  void DeclarerReferencements() override;
  uint32_t ChercherRelation(uint32_t AProgression, uint32_t AProfesseur);
  // The owners last.
  std::vector<uint32_t> ListerRelationsDeLaProgression(uint32_t AProgression);
  // In teacher order.
  std::vector<uint32_t> ListerProfesseursDeLaProgression(uint32_t AProgression);
  TypeEnsembleCardinal ListerProfesseursSelonPropriete(uint32_t AProgression, bool AProprietaire);
  TypeEnsembleCardinal ListerProprietairesDeLaProgression(uint32_t AProgression);
  std::vector<uint32_t> ListerProgressionsDuProfesseur(uint32_t AProfesseur);
  // False at once when either number is 0.
  bool ProfesseurAProgression(uint32_t AProgression, uint32_t AProfesseur);
  // The teacher's progressions in title order (none without the
  // progressions' table).
  std::vector<uint32_t> ListerProgressionsDuProfesseurParTitre(uint32_t AProfesseur);
  // Those of them that are of the level and the subject, in title order.
  std::vector<uint32_t> ListerProgressionsDuProfesseurPourNiveauEtMatiere(uint32_t AProfesseur,
                                                                          uint32_t ANiveau,
                                                                          uint32_t AMatiere);

 protected:
  ~TXiRelationProgressionProfesseur() override = default;

 private:
  TXiProgression* FProgressions;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexProgressionProfesseur;
  TIndexComparaison_* FIndexProgressionProprietaire;
  TIndexComparaison_* FIndexProfesseur;
};

struct TypeRelationDetachementCDTRessource {
  uint32_t Ident = 0;
  uint32_t NumeroDetachementCDT = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  TypeDomaine DomaineRelation;
  uint32_t NumeroMatiere = 0;
};
TS_DECRIRE_RECORD(TypeRelationDetachementCDTRessource,
                  (Ident, NumeroDetachementCDT, NumeroRessource, GenreRessource, DomaineRelation,
                   NumeroMatiere))
// The resources of a detached course, each over its weeks.
class TXiRelationDetachementCDTRessource : public TXiSco<TypeRelationDetachementCDTRessource> {
 public:
  TS_CLASSE(TXiRelationDetachementCDTRessource, TXiSco<TypeRelationDetachementCDTRessource>)
  TXiRelationDetachementCDTRessource(TXiClientServeur_* ADetachements = nullptr,
                                     TXiClientServeur_* AMatieres = nullptr);
  void DeclarerReferencements() override;
  std::vector<uint32_t> ListerRelationsDeLaRessource(uint32_t ARessource,
                                                     TypeGenreRessource AGenre);
  // By kind then resource.
  std::vector<uint32_t> ListerRelationsDuDetachement(uint32_t ADetachement);
  std::vector<uint32_t> ListerRelationsDeLaMatiere(uint32_t AMatiere);
  uint32_t GetNumeroDetachementCDT(uint32_t ARelation) const;
  // The relations whose weeks meet ADomaine.
  TypeEnsembleCardinal ListerRelationsDuDetachementSurDomaine(uint32_t ADetachement,
                                                              const TypeDomaine& ADomaine);
  // Their resources by kind, every kind's set cleared first.
  void RessourcesDuDetachementSurDomaine(uint32_t ADetachement, const TypeDomaine& ADomaine,
                                         TypeEnsemblesRessources& ARessources);
  std::vector<uint32_t> ListerRelationsDuDetachementEtDuGenre(uint32_t ADetachement,
                                                              TypeGenreRessource AGenre,
                                                              const TypeDomaine& ADomaine);
  TypeEnsembleCardinal RessourcesDuDetachementEtDuGenre(uint32_t ADetachement,
                                                        TypeGenreRessource AGenre,
                                                        const TypeDomaine& ADomaine);

 protected:
  ~TXiRelationDetachementCDTRessource() override = default;

 private:
  TXiClientServeur_* FDetachements;
  TXiClientServeur_* FMatieres;
  TIndexComparaison_* FIndexRessource;
  TIndexComparaison_* FIndexDetachement;
  TIndexComparaison_* FIndexMatiere;
};

struct TypeRelationIManuelProprietaire {
  uint32_t Ident = 0;
  uint32_t NumeroIManuel = 0;
  TypeGenreProprietaireIManuel GenreProprietaire = PIM_Professeur;
  uint32_t NumeroProprietaire = 0;
  UString CleActivation;
  int32_t Statut = 0;
  TDateTime DateFinValidite;
};
TS_DECRIRE_RECORD(TypeRelationIManuelProprietaire,
                  (Ident, NumeroIManuel, GenreProprietaire, NumeroProprietaire, CleActivation,
                   Statut, DateFinValidite))
// One owner's licence of a textbook. The activation key opens paid content:
// record texts and dumps show it masked.
class TXiRelationIManuelProprietaire : public TXiSco<TypeRelationIManuelProprietaire> {
 public:
  TS_CLASSE(TXiRelationIManuelProprietaire, TXiSco<TypeRelationIManuelProprietaire>)
  explicit TXiRelationIManuelProprietaire(TXiClientServeur_* AManuels = nullptr);
  void DeclarerReferencements() override;
  // Statut 4, no end of validity.
  void ValeursParDefaut(TypeRelationIManuelProprietaire& AEnregistrement) override;
  uint32_t ChercherProprietaire(uint32_t AManuel, TypeGenreProprietaireIManuel AGenre,
                                uint32_t AProprietaire);
  // The licence holding exactly that key; 0 when none. The unique index
  // collates keys (a key differing from another in case alone is refused).
  uint32_t ChercherParCleActivation(const UString& ACle);
  std::vector<uint32_t> ListerLicencesDuProprietaire(uint32_t AProprietaire,
                                                     TypeGenreProprietaireIManuel AGenre);
  std::vector<uint32_t> ListerLicencesDuManuel(uint32_t AManuel);

 protected:
  ~TXiRelationIManuelProprietaire() override = default;

 private:
  TXiClientServeur_* FManuels;
  TIndexComparaison_* FIndexManuelProprietaire;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexProprietaire;
};

struct TypeRelationIManuelRessource {
  uint32_t Ident = 0;
  uint32_t NumeroIManuel = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Groupe;
  uint32_t NumeroRessource = 0;
};
TS_DECRIRE_RECORD(TypeRelationIManuelRessource,
                  (Ident, NumeroIManuel, GenreRessource, NumeroRessource))
class TXiRelationIManuelRessource : public TXiSco<TypeRelationIManuelRessource> {
 public:
  TS_CLASSE(TXiRelationIManuelRessource, TXiSco<TypeRelationIManuelRessource>)
  explicit TXiRelationIManuelRessource(TXiClientServeur_* AManuels = nullptr);
  void DeclarerReferencements() override;
  uint32_t ChercherRessource(uint32_t AManuel, TypeGenreRessource AGenre, uint32_t ARessource);
  std::vector<uint32_t> ListerManuelsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerRessourcesDuManuel(uint32_t AManuel);

 protected:
  ~TXiRelationIManuelRessource() override = default;

 private:
  TXiClientServeur_* FManuels;
  TIndexComparaison_* FIndexManuel;
  TIndexComparaison_* FIndexRessource;
};

struct TypeCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeDomaine Domaine;
  bool Publie = false;
  UString CommentairePrive;
  uint32_t NumeroDetachementCDT = 0;
};
TS_DECRIRE_RECORD(TypeCahierDeTexte,
                  (Ident, NumeroCours, Domaine, Publie, CommentairePrive, NumeroDetachementCDT))
// Workbook entries: attached (a course), detached (a detachment) or
// without course (neither). Two entries of one course and week may exist;
// the services refuse to make the second.
class TXiCahierDeTexte : public TXiSco<TypeCahierDeTexte> {
 public:
  TS_CLASSE(TXiCahierDeTexte, TXiSco<TypeCahierDeTexte>)
  TXiCahierDeTexte(TXiClientServeur_* ACours = nullptr, TXiClientServeur_* ADetachements = nullptr);
  void DeclarerReferencements() override;
  // In (NumeroCours, Domaine) order.
  std::vector<uint32_t> ListerCahiersDeTexteDuCours(uint32_t ACours);
  std::vector<uint32_t> ListerCahiersDeTexteDuDetachement(uint32_t ADetachement);
  // 0 when none.
  uint32_t GetPremiereSemaine(uint32_t ACahier) const;
  uint32_t GetNumeroCours(uint32_t ACahier) const;
  uint32_t GetNumeroDetachementCDT(uint32_t ACahier) const;
  // The first entry of the course whose weeks are that week alone; 0 for
  // course 0, a course that is no record, or none.
  uint32_t ChercherCahierDeTexte(uint32_t ACours, int32_t ASemaine);
  // The course's entries whose weeks meet ADomaine; empty for a course that
  // is no record.
  std::vector<uint32_t> ListerCahiersDeTexteDuCoursSurDomaine(uint32_t ACours,
                                                              const TypeDomaine& ADomaine);
  // Neither course nor detachment, by record number.
  std::vector<uint32_t> ListerCahiersDeTexteSansCours();
  // No course and a detachment, given in ADetachement (0 otherwise).
  bool EstDetache(uint32_t ACahier, uint32_t* ADetachement = nullptr) const;

 protected:
  ~TXiCahierDeTexte() override = default;

 private:
  bool CoursValide(uint32_t ACours) const;
  TXiClientServeur_* FCours;
  TXiClientServeur_* FDetachements;
  TIndexComparaison_* FIndexCoursDomaine;
  TIndexComparaison_* FIndexDetachement;
};

struct TypeRelationCahierDeTexteElement {
  uint32_t Ident = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  uint32_t NumeroCahierDeTexte = 0;
  int32_t Ordre = 0;
  uint32_t NumeroRelationDossierProgressionElement = 0;
};
TS_DECRIRE_RECORD(TypeRelationCahierDeTexteElement,
                  (Ident, GenreElementCDT, NumeroElementCDT, NumeroCahierDeTexte, Ordre,
                   NumeroRelationDossierProgressionElement))
// The ordered elements of a workbook entry; contents and homework are
// ranked apart, each from 0.
class TXiRelationCahierDeTexteElement : public TXiSco<TypeRelationCahierDeTexteElement> {
 public:
  TS_CLASSE(TXiRelationCahierDeTexteElement, TXiSco<TypeRelationCahierDeTexteElement>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationCahierDeTexteElement(TXiClientServeur_* AContenusDeCours,
                                  TXiClientServeur_* ATravauxAFaire,
                                  TXiClientServeur_* ACahiers = nullptr,
                                  TXiClientServeur_* AElementsDeProgression = nullptr);
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

  // By kind then rank.
  std::vector<uint32_t> ListerRelationsDuCahierDeTexte(uint32_t ACahier);
  std::vector<uint32_t> ListerRelationsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> ListerRelationsDeLElementDeProgression(uint32_t ARelationDossier);
  int32_t GetOrdre(uint32_t ARelation) const;
  TypeGenreElementCDT GetGenreElementCDT(uint32_t ARelation) const;
  uint32_t GetNumeroElementCDT(uint32_t ARelation) const;
  uint32_t GetNumeroRelationDossierProgressionElement(uint32_t ARelation) const;
  // The rank of the entry's last element of the kind; -1 when it has none,
  // so that the next rank is this plus one.
  int64_t DernierOrdre(uint32_t ACahier, TypeGenreElementCDT AGenre);
  int32_t NombreDElements(uint32_t ACahier);
  // In rank order.
  std::vector<uint32_t> ListerRelationsDuCahierDeTexteEtDuGenre(uint32_t ACahier,
                                                                TypeGenreElementCDT AGenre);
  // Their elements, zeros left out.
  std::vector<uint32_t> ListerElementsDuCahierDeTexteEtDuGenre(uint32_t ACahier,
                                                               TypeGenreElementCDT AGenre);
  // The entry's first relation (by kind and rank) assigned from that
  // folder element; 0 when none.
  uint32_t ChercherRelationDeProgression(uint32_t ACahier, uint32_t ARelationDossier);

 protected:
  ~TXiRelationCahierDeTexteElement() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
  TXiClientServeur_* FCahiers;
  TXiClientServeur_* FElementsDeProgression;
  TIndexComparaison_* FIndexCahierElement;
  TIndexComparaison_* FIndexCahierOrdre;
  TIndexComparaison_* FIndexElement;
  TIndexComparaison_* FIndexProgression;
};

struct TypeRelationTravailAFaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroTravailAFaire = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateRealisation;
};
TS_DECRIRE_RECORD(TypeRelationTravailAFaireEleve,
                  (Ident, NumeroTravailAFaire, NumeroEleve, DateRealisation))
class TXiRelationTravailAFaireEleve : public TXiSco<TypeRelationTravailAFaireEleve> {
 public:
  TS_CLASSE(TXiRelationTravailAFaireEleve, TXiSco<TypeRelationTravailAFaireEleve>)
  explicit TXiRelationTravailAFaireEleve(TXiClientServeur_* ATravauxAFaire,
                                         TXiClientServeur_* AEleves = nullptr);
  void DeclarerReferencements() override;
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

  // 0 when none.
  uint32_t ChercherRelation(uint32_t ATravail, uint32_t AEleve);
  // By homework.
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  // By pupil.
  std::vector<uint32_t> ListerRelationsDuTravailAFaire(uint32_t ATravail);
  std::vector<uint32_t> ListerElevesDuTravailAFaire(uint32_t ATravail);

 protected:
  ~TXiRelationTravailAFaireEleve() override = default;

 private:
  TXiClientServeur_* FTravauxAFaire;
  TXiClientServeur_* FEleves;
  TIndexComparaison_* FIndexTravailEleve;
  TIndexComparaison_* FIndexEleveTravail;
  TIndexComparaison_* FIndexDateRealisation;
};

// The visa that one individual (an author, by kind) put on a workbook entry.
struct TypeVisaCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t NumeroCahierDeTexte = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  TDateTime DateVisa;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeVisaCahierDeTexte, (Ident, NumeroCahierDeTexte, GenreIndividu, NumeroIndividu,
                                          DateVisa, Commentaire))
class TXiVisaCahierDeTexte : public TXiSco<TypeVisaCahierDeTexte> {
 public:
  TS_CLASSE(TXiVisaCahierDeTexte, TXiSco<TypeVisaCahierDeTexte>)
  explicit TXiVisaCahierDeTexte(TXiClientServeur_* ACahiers = nullptr);
  void DeclarerReferencements() override;
  // 0 when none.
  uint32_t ChercherVisa(uint32_t ACahier, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu);
  // By kind then individual.
  std::vector<uint32_t> ListerVisasDuCahierDeTexte(uint32_t ACahier);
  std::vector<uint32_t> ListerVisasDeLIndividu(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre);
  bool EstVise(uint32_t ACahier);
  // The entry's first visa not given by an inspector; 0 when none.
  uint32_t ChercherVisaHorsInspecteur(uint32_t ACahier);

 protected:
  ~TXiVisaCahierDeTexte() override = default;

 private:
  TXiClientServeur_* FCahiers;
  TIndexComparaison_* FIndexCahierIndividu;
  TIndexComparaison_* FIndexIndividu;
};

}  // namespace tessaron
