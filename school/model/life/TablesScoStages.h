// The internship tables: host companies, their head offices and people,
// trades and sectors, offers, sessions and internships, and the outside
// structures that host pupils. A company's or a person's row refers to its
// address (TXiCoordonnees) and, for a person, to its logins (TXiAuthentifiant).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

struct TypeFonctionEntreprise {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeFonctionEntreprise, (Ident, Nom))
class TXiFonctionEntreprise : public TXiSco<TypeFonctionEntreprise> {
 public:
  TS_CLASSE(TXiFonctionEntreprise, TXiSco<TypeFonctionEntreprise>)

 protected:
  ~TXiFonctionEntreprise() override = default;
};

struct TypeMetier {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeMetier, (Ident, Libelle))
TS_TABLE_SCO_CHAMPS(Metier)

enum TypeOrigineCreationSecteurDActivite : uint8_t {
  OCSDA_Utilisateur,
  OCSDA_Expl_EnsAgricole,
  OCSDA_Expl_EnsGeneral,
  OCSDA_Expl_EnsTechHotelier,
  OCSDA_Expl_EnsTechIndustriel,
  OCSDA_Expl_EnsTechTertiaire
};
TS_DECRIRE_ENUM(TypeOrigineCreationSecteurDActivite, OCSDA_Utilisateur, OCSDA_Expl_EnsAgricole,
                OCSDA_Expl_EnsGeneral, OCSDA_Expl_EnsTechHotelier, OCSDA_Expl_EnsTechIndustriel,
                OCSDA_Expl_EnsTechTertiaire)
struct TypeSecteurDActivite {
  uint32_t Ident = 0;
  TypeOrigineCreationSecteurDActivite OrigineCreation = OCSDA_Utilisateur;
  UString Libelle;
  uint32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeSecteurDActivite, (Ident, OrigineCreation, Libelle, Ordre))
TS_TABLE_SCO_CHAMPS(SecteurDActivite)

struct TypeSujetDeStage {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeSujetDeStage, (Ident, Libelle))
TS_TABLE_SCO_CHAMPS(SujetDeStage)

enum TypeOrigineCreationTypeDeStage : uint8_t {
  OCTDS_Utilisateur,
  OCTDS_Pre_DomaineProfessionnel,
  OCTDS_Pre_Ouvrier,
  OCTDS_Pre_EnEntreprise
};
TS_DECRIRE_ENUM(TypeOrigineCreationTypeDeStage, OCTDS_Utilisateur, OCTDS_Pre_DomaineProfessionnel,
                OCTDS_Pre_Ouvrier, OCTDS_Pre_EnEntreprise)
struct TypeTypeDeStage {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeDeStage OrigineCreation = OCTDS_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeTypeDeStage, (Ident, OrigineCreation, Libelle))

// The types of internship. The predefined types (found or created by the
// initial-record step) are protected: PeutModifier and PeutSupprimer refuse
// them; the last one, "En entreprise", is the standard type. Both are
// designated numbers, so transaction levels keep them and emptying the table
// or deleting the row forgets them.
class TXiTypeDeStage : public TXiSco<TypeTypeDeStage> {
 public:
  TS_CLASSE(TXiTypeDeStage, TXiSco<TypeTypeDeStage>)
  TXiTypeDeStage() : TXiSco<TypeTypeDeStage>(1 + KNbProtegesMax) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"});
  }

  // The type of that label (the index's comparison); 0 when none.
  uint32_t ChercherParLibelle(const UString& ALibelle) {
    TypeTypeDeStage LCle;
    LCle.Libelle = ALibelle;
    return FIndexLibelle->Chercher(&LCle, 1);
  }
  // 0 is ignored; a number is kept once. False when every slot is taken.
  bool AjouterTypeProtege(uint32_t ANumero) {
    if (ANumero == 0 || EstProtege(ANumero)) return ANumero != 0;
    for (size_t k = 1; k <= KNbProtegesMax; ++k)
      if (NumeroDesigne(k) == 0) {
        DesignerNumero(k, ANumero);
        return true;
      }
    return false;
  }
  bool EstProtege(uint32_t ANumero) const {
    if (ANumero == 0) return false;
    for (size_t k = 1; k <= KNbProtegesMax; ++k)
      if (NumeroDesigne(k) == ANumero) return true;
    return false;
  }
  // The standard type; 0 until the initial-record step sets it.
  uint32_t GetNumeroTypeStandard() const { return NumeroDesigne(0); }
  void SetNumeroTypeStandard(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  bool PeutModifier(uint32_t ANumero) override {
    return !EstProtege(ANumero) && TXiSco<TypeTypeDeStage>::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstProtege(ANumero) && TXiSco<TypeTypeDeStage>::PeutSupprimer(ANumero);
  }

  // The predefined types are three; the slots leave room for more.
  static constexpr size_t KNbProtegesMax = 8;

 protected:
  ~TXiTypeDeStage() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
};

struct TypeSessionDeStage {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroTypeDeStage = 0;
};
TS_DECRIRE_RECORD(TypeSessionDeStage, (Ident, Libelle, NumeroTypeDeStage))
TS_TABLE_SCO_CHAMPS(SessionDeStage)
struct TypeDatesSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeDatesSession, (Ident, NumeroSession, DateDebut, DateFin))
TS_TABLE_SCO_CHAMPS(DatesSession)

struct TypeSessionDeStageHistorique {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroTypeDeStage = 0;
  int32_t Annee = 0;
};
TS_DECRIRE_RECORD(TypeSessionDeStageHistorique, (Ident, Libelle, NumeroTypeDeStage, Annee))
TS_TABLE_SCO_CHAMPS(SessionDeStageHistorique)

// One head office of host companies.
struct TypeSiegeSocial {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  UString Nom;
  UString NoSIRET;
  UString NoURSSAF;
  uint32_t NumeroCompagnieAssurance = 0;
  UString PoliceAssurance;
};
TS_DECRIRE_RECORD(TypeSiegeSocial,
                  (Ident, NumeroCoordonnees, Nom, NoSIRET, NoURSSAF, NumeroCompagnieAssurance, PoliceAssurance))

class TXiSiegeSocial : public TXiSco<TypeSiegeSocial> {
 public:
  TS_CLASSE(TXiSiegeSocial, TXiSco<TypeSiegeSocial>)
  explicit TXiSiegeSocial(TXiClientServeur_* ACoordonnees = nullptr) : FCoordonnees(ACoordonnees) {}
  // The address may be none.
  void DeclarerReferencements() override;

 protected:
  ~TXiSiegeSocial() override = default;

 private:
  TXiClientServeur_* FCoordonnees;
};

// One host company of internships.
struct TypeEntreprise {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  UString RaisonSociale;
  uint32_t NumeroDomaineProfessionnel = 0;
  UString Commentaire;
  UString NoSIRET;
  UString NoURSSAF;
  UString NoAPE;
  uint32_t NumeroCompagnieAssurance = 0;
  UString PoliceAssurance;
  bool Hebergement = false;
  uint32_t NumeroSiegeSocial = 0;
  // Read from a file or a stream (set on creation by a read).
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeEntreprise, (Ident, NumeroCoordonnees, RaisonSociale, NumeroDomaineProfessionnel,
                                   Commentaire, NoSIRET, NoURSSAF, NoAPE, NumeroCompagnieAssurance,
                                   PoliceAssurance, Hebergement, NumeroSiegeSocial, EstExtrait))

class TXiEntreprise : public TXiSco<TypeEntreprise> {
 public:
  TS_CLASSE(TXiEntreprise, TXiSco<TypeEntreprise>)
  explicit TXiEntreprise(TXiClientServeur_* ACoordonnees = nullptr) : FCoordonnees(ACoordonnees) {}
  // The address may be none.
  void DeclarerReferencements() override;

 protected:
  ~TXiEntreprise() override = default;

 private:
  TXiClientServeur_* FCoordonnees;
};

// One person of a host company (internship master or contact).
struct TypeMaitreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroCoordonnees = 0;
  UString Nom;
  UString Prenoms;
  bool DestinataireBulletin = false;
  bool DestinataireLettre = false;
  bool EstResponsableEntreprise = false;
  bool EstMaitreDeStage = false;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroFonctionEntreprise = 0;
  uint32_t NumeroEntreprise = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeMaitreDeStage, (Ident, NumeroAuthentifiant, NumeroAuthentifiantENT,
                                      NumeroAuthentifiantCAS, NumeroCoordonnees, Nom, Prenoms,
                                      DestinataireBulletin, DestinataireLettre, EstResponsableEntreprise,
                                      EstMaitreDeStage, NumeroCivilite, NumeroFonctionEntreprise,
                                      NumeroEntreprise, EstExtrait))

class TXiMaitreDeStage : public TXiSco<TypeMaitreDeStage> {
 public:
  TS_CLASSE(TXiMaitreDeStage, TXiSco<TypeMaitreDeStage>)
  explicit TXiMaitreDeStage(TXiClientServeur_* AAuthentifiants = nullptr,
                            TXiClientServeur_* ACoordonnees = nullptr)
      : FAuthentifiants(AAuthentifiants), FCoordonnees(ACoordonnees) {}
  // The web-space and workspace logins required, the CAS login and the
  // address may be none.
  void DeclarerReferencements() override;

 protected:
  ~TXiMaitreDeStage() override = default;

 private:
  TXiClientServeur_* FAuthentifiants;
  TXiClientServeur_* FCoordonnees;
};

struct TypeOffreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroTypeDeStage = 0;
  uint32_t NumeroSujetDeStage = 0;
  UString SujetDetaille;
  UString Commentaire;
  int32_t Nombre = 0;
};
TS_DECRIRE_RECORD(TypeOffreDeStage,
                  (Ident, NumeroEntreprise, NumeroTypeDeStage, NumeroSujetDeStage, SujetDetaille, Commentaire,
                   Nombre))
TS_TABLE_SCO_CHAMPS(OffreDeStage)
struct TypeRelationEntrepriseMetier {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroMetier = 0;
};
TS_DECRIRE_RECORD(TypeRelationEntrepriseMetier, (Ident, NumeroEntreprise, NumeroMetier))
TS_TABLE_SCO_CHAMPS(RelationEntrepriseMetier)

// One outside structure hosting a pupil during a responsibility measure.
struct TypeStructureAccueil {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeStructureAccueil, (Ident, NumeroCoordonnees, Nom))

class TXiStructureAccueil : public TXiSco<TypeStructureAccueil> {
 public:
  TS_CLASSE(TXiStructureAccueil, TXiSco<TypeStructureAccueil>)
  explicit TXiStructureAccueil(TXiClientServeur_* ACoordonnees = nullptr)
      : FCoordonnees(ACoordonnees) {}
  // The address may be none.
  void DeclarerReferencements() override;

 protected:
  ~TXiStructureAccueil() override = default;

 private:
  TXiClientServeur_* FCoordonnees;
};

// A resource (group or class) of an internship session.
struct TypeRelationSessionDeStageRessource {
  uint32_t Ident = 0;
  uint32_t NumeroSessionDeStage = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Groupe;
  uint32_t NumeroRessource = 0;
};
TS_DECRIRE_RECORD(TypeRelationSessionDeStageRessource, (Ident, NumeroSessionDeStage, GenreRessource, NumeroRessource))
TS_TABLE_SCO_CHAMPS(RelationSessionDeStageRessource)

// An internship; historical (of a past school year) when it has a
// NumeroSessionStageHistorique and no NumeroSessionDeStage.
struct TypeStage {
  uint32_t Ident = 0;
  uint32_t NumeroSessionDeStage = 0;
  uint32_t NumeroSessionStageHistorique = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroOffreDeStage = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroSujetDeStage = 0;
  UString SujetDetaille;
  UString ModalitesConcertation;
  UString Objectifs;
  UString ActivitesPrevues;
  UString CompetencesVisees;
  UString ModalitesEvaluation;
  UString Commentaire;
  bool SignatureConvention = false;
  TDateTime DateInterruption;
};
TS_DECRIRE_RECORD(TypeStage, (Ident, NumeroSessionDeStage, NumeroSessionStageHistorique, NumeroEleve,
                              NumeroOffreDeStage, NumeroEntreprise, NumeroSujetDeStage,
                              SujetDetaille, ModalitesConcertation, Objectifs, ActivitesPrevues,
                              CompetencesVisees, ModalitesEvaluation, Commentaire,
                              SignatureConvention, DateInterruption))
TS_TABLE_SCO_CHAMPS(Stage)
struct TypeDatesStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeDatesStage, (Ident, NumeroStage, DateDebut, DateFin))
TS_TABLE_SCO_CHAMPS(DatesStage)

struct TypeRelationStageMaitreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroMaitreDeStage = 0;
  UString Appreciation;
  int32_t OrdreHierarchique = 0;
};
TS_DECRIRE_RECORD(TypeRelationStageMaitreDeStage, (Ident, NumeroStage, NumeroMaitreDeStage, Appreciation, OrdreHierarchique))
TS_TABLE_SCO_CHAMPS(RelationStageMaitreDeStage)
struct TypeRelationStagePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
TS_DECRIRE_RECORD(TypeRelationStagePeriodeNotation, (Ident, NumeroStage, NumeroPeriodeNotation))
TS_TABLE_SCO_CHAMPS(RelationStagePeriodeNotation)
struct TypeRelationStageProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroProfesseur = 0;
  int32_t OrdreHierarchique = 0;
  UString Appreciation;
};
TS_DECRIRE_RECORD(TypeRelationStageProfesseur, (Ident, NumeroStage, NumeroProfesseur, OrdreHierarchique, Appreciation))
TS_TABLE_SCO_CHAMPS(RelationStageProfesseur)

// A follow-up step of an internship. NumeroLettreType holds
// KLettreTypeLibre for a free letter; NumeroIndividu is the author in the
// table of GenreIndividu.
inline constexpr uint32_t KLettreTypeLibre = 0xFFFFFFFFu;
struct TypeSuiviStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroObjetDossier = 0;
  TDateTime Date;
  uint32_t NumeroLieuDossier = 0;
  UString Commentaire;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  uint32_t NumeroMaitreDeStage = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeSuiviStage,
                  (Ident, NumeroStage, NumeroObjetDossier, Date, NumeroLieuDossier, Commentaire,
                   NumeroLettreType, NumeroSMSType, NumeroMaitreDeStage, GenreIndividu,
                   NumeroIndividu, PublicationWeb))
TS_TABLE_SCO_CHAMPS(SuiviStage)

}  // namespace tessaron
