// The workbook tables: lesson contents and homework, categories, progressions
// and their folders, homework templates, attached documents, digital
// textbooks, detachments and visas. A row that names a lesson content or a
// homework refers to it, so that the base's purge keeps the ones in use.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/Type_GenreProprietaireIManuel.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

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
class TXiCategorieCahierDeTexte : public TXiSco<TypeCategorieCahierDeTexte> {
 public:
  TS_CLASSE(TXiCategorieCahierDeTexte, TXiSco<TypeCategorieCahierDeTexte>)
  TXiCategorieCahierDeTexte() = default;

 protected:
  ~TXiCategorieCahierDeTexte() override = default;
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
  TXiContenuDeCours() = default;

 protected:
  ~TXiContenuDeCours() override = default;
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
TS_DECRIRE_RECORD(TypeDetachementCDT, (Ident, Place, Duree, Periode, DomaineDetachement, NumeroMatiere, DomaineAppel, DomaineAppelSaisieProf))
class TXiDetachementCDT : public TXiSco<TypeDetachementCDT> {
 public:
  TS_CLASSE(TXiDetachementCDT, TXiSco<TypeDetachementCDT>)
  TXiDetachementCDT() = default;

 protected:
  ~TXiDetachementCDT() override = default;
};

struct TypeProgression {
  uint32_t Ident = 0;
  UString Titre;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiere = 0;
  UString ReferenceBO;
  bool EstPublic = false;
};
TS_DECRIRE_RECORD(TypeProgression, (Ident, Titre, NumeroNiveau, NumeroMatiere, ReferenceBO, EstPublic))
class TXiProgression : public TXiSco<TypeProgression> {
 public:
  TS_CLASSE(TXiProgression, TXiSco<TypeProgression>)
  TXiProgression() = default;

 protected:
  ~TXiProgression() override = default;
};


struct TypeDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  UString Titre;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeDossierProgression, (Ident, NumeroProgression, Titre, Ordre))
class TXiDossierProgression : public TXiSco<TypeDossierProgression> {
 public:
  TS_CLASSE(TXiDossierProgression, TXiSco<TypeDossierProgression>)
  TXiDossierProgression() = default;

 protected:
  ~TXiDossierProgression() override = default;
};


struct TypeRelationDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeRelationDossierProgression, (Ident, NumeroPere, NumeroFils, Ordre))
class TXiRelationDossierProgression : public TXiSco<TypeRelationDossierProgression> {
 public:
  TS_CLASSE(TXiRelationDossierProgression, TXiSco<TypeRelationDossierProgression>)
  TXiRelationDossierProgression() = default;

 protected:
  ~TXiRelationDossierProgression() override = default;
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
TS_TABLE_SCO_CHAMPS(TravailAFaire)


struct TypeDocumentJoint {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  TypeLienExterne LienExterne;
};
TS_DECRIRE_RECORD(TypeDocumentJoint, (Ident, NumeroProfesseur, LienExterne))
class TXiDocumentJoint : public TXiSco<TypeDocumentJoint> {
 public:
  TS_CLASSE(TXiDocumentJoint, TXiSco<TypeDocumentJoint>)
  TXiDocumentJoint() = default;

 protected:
  ~TXiDocumentJoint() override = default;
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
TS_DECRIRE_RECORD(TypeIManuel, (Ident, Titre, EAN, UrlCouverture, ExistePourEleves, NumeroProfesseur, DateDernierEnvoi, Statut))
class TXiIManuel : public TXiSco<TypeIManuel> {
 public:
  TS_CLASSE(TXiIManuel, TXiSco<TypeIManuel>)
  TXiIManuel() = default;

 protected:
  ~TXiIManuel() override = default;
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
                OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction)
struct TypeModeleTravailAFaire {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleTravailAFaire OrigineCreation = OCMTAF_Utilisateur;
  uint32_t NumeroProfesseur = 0;  // none: shared by every teacher
  UString Libelle;
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
};
TS_DECRIRE_RECORD(TypeModeleTravailAFaire, (Ident, OrigineCreation, NumeroProfesseur, Libelle, GenreTAF))
class TXiModeleTravailAFaire : public TXiSco<TypeModeleTravailAFaire> {
 public:
  TS_CLASSE(TXiModeleTravailAFaire, TXiSco<TypeModeleTravailAFaire>)
  TXiModeleTravailAFaire() = default;

 protected:
  ~TXiModeleTravailAFaire() override = default;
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
                              TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationDocumentJointTAF() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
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
                  (Ident, GenreElementCDT, NumeroElementCDT, NumeroDossierProgression, Ordre, EstPublic, NumeroProfesseur))
class TXiRelationDossierProgressionElement : public TXiSco<TypeRelationDossierProgressionElement> {
 public:
  TS_CLASSE(TXiRelationDossierProgressionElement, TXiSco<TypeRelationDossierProgressionElement>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationDossierProgressionElement(TXiClientServeur_* AContenusDeCours,
                                       TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationDossierProgressionElement() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
};

struct TypeRelationProgressionProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  uint32_t NumeroProfesseur = 0;
  bool Proprietaire = false;
};
TS_DECRIRE_RECORD(TypeRelationProgressionProfesseur,
                  (Ident, NumeroProgression, NumeroProfesseur, Proprietaire))
class TXiRelationProgressionProfesseur : public TXiSco<TypeRelationProgressionProfesseur> {
 public:
  TS_CLASSE(TXiRelationProgressionProfesseur, TXiSco<TypeRelationProgressionProfesseur>)
  TXiRelationProgressionProfesseur() = default;

 protected:
  ~TXiRelationProgressionProfesseur() override = default;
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
                  (Ident, NumeroDetachementCDT, NumeroRessource, GenreRessource, DomaineRelation, NumeroMatiere))
class TXiRelationDetachementCDTRessource : public TXiSco<TypeRelationDetachementCDTRessource> {
 public:
  TS_CLASSE(TXiRelationDetachementCDTRessource, TXiSco<TypeRelationDetachementCDTRessource>)
  TXiRelationDetachementCDTRessource() = default;

 protected:
  ~TXiRelationDetachementCDTRessource() override = default;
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
                  (Ident, NumeroIManuel, GenreProprietaire, NumeroProprietaire, CleActivation, Statut, DateFinValidite))
class TXiRelationIManuelProprietaire : public TXiSco<TypeRelationIManuelProprietaire> {
 public:
  TS_CLASSE(TXiRelationIManuelProprietaire, TXiSco<TypeRelationIManuelProprietaire>)
  TXiRelationIManuelProprietaire() = default;

 protected:
  ~TXiRelationIManuelProprietaire() override = default;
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
  TXiRelationIManuelRessource() = default;

 protected:
  ~TXiRelationIManuelRessource() override = default;
};


struct TypeCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeDomaine Domaine;
  bool Publie = false;
  UString CommentairePrive;
  uint32_t NumeroDetachementCDT = 0;
};
TS_DECRIRE_RECORD(TypeCahierDeTexte, (Ident, NumeroCours, Domaine, Publie, CommentairePrive, NumeroDetachementCDT))
class TXiCahierDeTexte : public TXiSco<TypeCahierDeTexte> {
 public:
  TS_CLASSE(TXiCahierDeTexte, TXiSco<TypeCahierDeTexte>)
  TXiCahierDeTexte() = default;

 protected:
  ~TXiCahierDeTexte() override = default;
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
                  (Ident, GenreElementCDT, NumeroElementCDT, NumeroCahierDeTexte, Ordre, NumeroRelationDossierProgressionElement))
class TXiRelationCahierDeTexteElement : public TXiSco<TypeRelationCahierDeTexteElement> {
 public:
  TS_CLASSE(TXiRelationCahierDeTexteElement, TXiSco<TypeRelationCahierDeTexteElement>)
  // The element is checked by its kind (the genre map); both tables are kept.
  TXiRelationCahierDeTexteElement(TXiClientServeur_* AContenusDeCours,
                                  TXiClientServeur_* ATravauxAFaire)
      : FContenusDeCours(AContenusDeCours), FTravauxAFaire(ATravauxAFaire) {}
  void DeclarerReferencements() override;
  TXiClientServeur_* ContenusDeCours() const { return FContenusDeCours; }
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationCahierDeTexteElement() override = default;

 private:
  TXiClientServeur_* FContenusDeCours;
  TXiClientServeur_* FTravauxAFaire;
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
  explicit TXiRelationTravailAFaireEleve(TXiClientServeur_* ATravauxAFaire)
      : FTravauxAFaire(ATravauxAFaire) {}
  void DeclarerReferencements() override;
  TXiClientServeur_* TravauxAFaire() const { return FTravauxAFaire; }

 protected:
  ~TXiRelationTravailAFaireEleve() override = default;

 private:
  TXiClientServeur_* FTravauxAFaire;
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
TS_DECRIRE_RECORD(TypeVisaCahierDeTexte,
                  (Ident, NumeroCahierDeTexte, GenreIndividu, NumeroIndividu, DateVisa, Commentaire))
TS_TABLE_SCO_CHAMPS(VisaCahierDeTexte)

}  // namespace tessaron
