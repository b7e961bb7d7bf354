// The teachers table: one row per teacher, with names, identity numbers,
// service quotas, career data, rights profile, constraints, logins and the
// references to the reference tables of the base. Beside its rows the table
// keeps the numbers of its two predefined rows, the empty teacher and the
// teacher not yet designated (NumeroProfesseurVide,
// NumeroProfesseurNonDesigne), which it protects from modification and
// deletion. The national numbers, the date of birth and the maiden name are
// personal data: the dumps of the rows mask them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "database/XiVoviVev.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/InfoTypeLong.h"
#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/Type_OrigineCreationProfesseur.h"
#include "school/model/people/Type_Support.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "valeurs/Duree.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NomProfesseurNonDesigne, u"- Non encore désigné -");

// Failed connection attempts: entries 0 to 9 per day (0 the most recent),
// entry 10 since the last reset.
inline constexpr size_t CNombreIndicesTentativeConnexion = 11;
using TypeTableauTentativeConnexionCompte = std::array<uint16_t, CNombreIndicesTentativeConnexion>;

struct TypeProfesseur {
  uint32_t Ident = 0;
  TypeOrigineCreationProfesseur OrigineCreation = OCPr_Utilisateur;
  UString Nom;  // (Nom, Prenom) unique
  UString Prenom;
  UString AbreviationNom;
  UString Infos;
  int32_t NombreDOccurences = 0;
  uint32_t NumeroCivilite = 0;
  UString NumeroIndividu;
  uint32_t NumeroStatut = 0;
  uint32_t NumeroSallePreferentielle = 0;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  bool EstExtrait = false;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  TDateTime DateNaissance;
  uint32_t NumeroVilleNaissance = 0;
  UString Diplome;
  UString Commentaire;
  UString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t NumeroInspecteur = 0;
  uint32_t NumeroMatierePref = 0;
  uint32_t NumeroAutorisation = 0;
  uint32_t NumeroContraintes = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroVoviVev = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantTulvanex = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantIManuel = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  UString NomJeuneFille;
  uint32_t NumeroGrade = 0;
  uint32_t EchelonGrade = 0;
  uint32_t NumeroModaliteAffectation = 0;
  uint32_t NumeroModaliteService = 0;
  uint32_t NumeroFonctionProf = 0;
  uint32_t NumeroNatureSupport = 0;
  uint32_t NumeroDisciplineRecrut = 0;
  TypeSupport Support = TypeSupport::Principal;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration = 0;
  UString NUMEN;
  UString ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  UString CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t NumeroFichierExternePhoto = 0;
  UString IDNathan;
};
TS_DECRIRE_RECORD_LONG(
    TypeProfesseur,
    (Ident, OrigineCreation, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, NumeroCivilite,
     NumeroIndividu, NumeroStatut, NumeroSallePreferentielle, QuotiteAnnuelle, QuotiteService,
     QuotiteServiceRendu, MaxHeuresServices, EstExtrait, RemplacantPotentiel, NombreHeuresP1,
     DateNaissance, NumeroVilleNaissance, Diplome, Commentaire, NumeroInsee, DateEntreeEchelon,
     NoteInspection, NumeroInspecteur, NumeroMatierePref, NumeroAutorisation, NumeroContraintes,
     NumeroCoordonnees),
    (NumeroVoviVev, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantTulvanex,
     NumeroAuthentifiantCAS, NumeroAuthentifiantIManuel, NumeroAuthentifiantImportENT,
     NomJeuneFille, NumeroGrade, EchelonGrade, NumeroModaliteAffectation, NumeroModaliteService,
     NumeroFonctionProf, NumeroNatureSupport, NumeroDisciplineRecrut, Support, DateGrade,
     DateAffectation, DateInspection, NumeroGeneration, NUMEN, ParametresInternet,
     ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
     TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent,
     NumeroFichierExternePhoto, IDNathan))

// A reference field that has an index of its own.
struct TChampReferenceProfesseur {
  const char16_t* Nom;
  uint32_t TypeProfesseur::*Champ;
};
// In the order of their indexes.
inline constexpr TChampReferenceProfesseur KChampsReferencesProfesseur[] = {
    {u"NumeroAuthentifiant", &TypeProfesseur::NumeroAuthentifiant},
    {u"NumeroAuthentifiantCAS", &TypeProfesseur::NumeroAuthentifiantCAS},
    {u"NumeroAuthentifiantENT", &TypeProfesseur::NumeroAuthentifiantENT},
    {u"NumeroAuthentifiantIManuel", &TypeProfesseur::NumeroAuthentifiantIManuel},
    {u"NumeroAuthentifiantImportENT", &TypeProfesseur::NumeroAuthentifiantImportENT},
    {u"NumeroAuthentifiantTulvanex", &TypeProfesseur::NumeroAuthentifiantTulvanex},
    {u"NumeroAutorisation", &TypeProfesseur::NumeroAutorisation},
    {u"NumeroCivilite", &TypeProfesseur::NumeroCivilite},
    {u"NumeroContraintes", &TypeProfesseur::NumeroContraintes},
    {u"NumeroCoordonnees", &TypeProfesseur::NumeroCoordonnees},
    {u"NumeroDisciplineRecrut", &TypeProfesseur::NumeroDisciplineRecrut},
    {u"NumeroFonctionProf", &TypeProfesseur::NumeroFonctionProf},
    {u"NumeroGrade", &TypeProfesseur::NumeroGrade},
    {u"NumeroInspecteur", &TypeProfesseur::NumeroInspecteur},
    {u"NumeroVoviVev", &TypeProfesseur::NumeroVoviVev},
    {u"NumeroMatierePref", &TypeProfesseur::NumeroMatierePref},
    {u"NumeroModaliteAffectation", &TypeProfesseur::NumeroModaliteAffectation},
    {u"NumeroModaliteService", &TypeProfesseur::NumeroModaliteService},
    {u"NumeroNatureSupport", &TypeProfesseur::NumeroNatureSupport},
    {u"NumeroSallePreferentielle", &TypeProfesseur::NumeroSallePreferentielle},
    {u"NumeroStatut", &TypeProfesseur::NumeroStatut},
    {u"NumeroVilleNaissance", &TypeProfesseur::NumeroVilleNaissance},
};
inline constexpr size_t CNombreChampsReferencesProfesseur = std::size(KChampsReferencesProfesseur);

// The target tables of the teachers' references. A target that is none is
// not checked.
struct TCiblesProfesseur {
  TXiClientServeur_* Authentifiants = nullptr;
  TXiClientServeur_* Autorisations = nullptr;
  TXiClientServeur_* Civilites = nullptr;
  TXiClientServeur_* Contraintes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiClientServeur_* Disciplines = nullptr;
  TXiFichierExterne* FichiersExternes = nullptr;
  TXiClientServeur_* FonctionsProf = nullptr;
  TXiClientServeur_* Grades = nullptr;
  TXiClientServeur_* Inspecteurs = nullptr;
  TXiVoviVev* VoviVev = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiModaliteAffectation* ModalitesAffectation = nullptr;
  TXiModaliteService* ModalitesService = nullptr;
  TXiNatureSupport* NaturesSupport = nullptr;
  TXiClientServeur_* Salles = nullptr;
  TXiClientServeur_* Statuts = nullptr;
  TXiClientServeur_* Villes = nullptr;
  // The predefined rows that a new teacher takes from the statuses (the
  // definitive status) and the rights profiles (profile 1); none gives 0.
  std::function<uint32_t()> NumeroStatutDefinitif;
  std::function<uint32_t()> NumeroAutorisationProfil1;
};

class TXiProfesseur_Base : public TXiSco<TypeProfesseur> {
 public:
  TS_CLASSE(TXiProfesseur_Base, TXiSco<TypeProfesseur>)
  explicit TXiProfesseur_Base(TCiblesProfesseur ACibles);
  void DeclarerReferencements() override;
  // The mode of a row in the index of photos and in the index of origins.
  virtual TypeModeIndexation FiltreIndexPhoto(const TypeProfesseur& AEnregistrement) const = 0;
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeProfesseur& AEnregistrement) const = 0;

  const TCiblesProfesseur& Cibles() const { return FCibles; }
  TIndexComparaison_* IndexNomPrenom() const { return FIndexNomPrenom; }
  TIndexComparaison_* IndexExtraitNomPrenom() const { return FIndexExtraitNomPrenom; }
  // The index of a reference field of KChampsReferencesProfesseur.
  TIndexComparaison_* IndexReference(uint32_t TypeProfesseur::*AChamp) const;

 protected:
  ~TXiProfesseur_Base() override = default;

  TCiblesProfesseur FCibles;
  TIndexComparaison_* FIndexNomPrenom;
  TIndexComparaison_* FIndexExtraitNomPrenom;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexNUMEN;
  TIndexComparaison_* FIndexNumeroInsee;
  TIndexComparaison_* FIndexPhoto;
  TIndexComparaison_* FIndexOrigineCreation;
  std::array<TIndexComparaison_*, CNombreChampsReferencesProfesseur> FIndexReferences{};
};

class TXiProfesseur : public TXiProfesseur_Base {
 public:
  TS_CLASSE(TXiProfesseur, TXiProfesseur_Base)
  // AParametres gives a new teacher its service quota (none: 0).
  TXiProfesseur(const IParametresRessources* AParametres, TCiblesProfesseur ACibles);

  // A user's row: one occurrence, the default quota, one hour of services,
  // the definitive status, the empty subject, profile 1, principal post,
  // general information received; every other reference 0.
  void ValeursParDefaut(TypeProfesseur& AEnregistrement) override;
  // Only the teachers with a photo, each file once.
  TypeModeIndexation FiltreIndexPhoto(const TypeProfesseur& AEnregistrement) const override;
  // Only the predefined teachers, each origin once.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeProfesseur& AEnregistrement) const override;
  // False for the predefined teachers.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroProfesseurVide() const { return NumeroDesigne(0); }
  void SetNumeroProfesseurVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  uint32_t NumeroProfesseurNonDesigne() const { return NumeroDesigne(1); }
  void SetNumeroProfesseurNonDesigne(uint32_t ANumero) { DesignerNumero(1, ANumero); }

  // Exact texts; 0 when none.
  uint32_t ChercherProfesseurParNomPrenom(UStringView ANom, UStringView APrenom);
  // Both texts trimmed of the characters up to the blank at both ends.
  std::vector<uint32_t> ListerProfesseursDeNomPrenom(UStringView ANom, UStringView APrenom);
  // 0 when none, and at once for 0.
  uint32_t ChercherProfesseurParPhoto(uint32_t ANumeroFichierExternePhoto);

  // The teachers whose field AChamp (one of KChampsReferencesProfesseur)
  // holds AValeur, in increasing number.
  std::vector<uint32_t> ListerProfesseursAvec(uint32_t TypeProfesseur::*AChamp, uint32_t AValeur);
  std::vector<uint32_t> ListerProfesseursAvecNumeroAuthentifiant(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroAuthentifiant, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroAuthentifiantCAS(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroAuthentifiantCAS, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroAuthentifiantENT(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroAuthentifiantENT, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroAuthentifiantIManuel(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroAuthentifiantIManuel, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroAuthentifiantTulvanex(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroAuthentifiantTulvanex, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroAutorisation(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroAutorisation, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroCivilite(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroCivilite, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroCoordonnees(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroCoordonnees, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroDisciplineRecrut(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroDisciplineRecrut, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroFonctionProf(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroFonctionProf, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroGrade(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroGrade, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroInspecteur(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroInspecteur, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroMatierePref(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroMatierePref, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroModaliteAffectation(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroModaliteAffectation, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroModaliteService(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroModaliteService, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroNatureSupport(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroNatureSupport, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroSallePreferentielle(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroSallePreferentielle, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroStatut(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroStatut, AValeur);
  }
  std::vector<uint32_t> ListerProfesseursAvecNumeroVilleNaissance(uint32_t AValeur) {
    return ListerProfesseursAvec(&TypeProfesseur::NumeroVilleNaissance, AValeur);
  }

  // False, 0 or none when absent.
  bool EstProfesseurMultiple(uint32_t ANumero) const;
  bool GetRemplacantPotentiel(uint32_t ANumero) const;
  uint32_t GetNumeroMatierePref(uint32_t ANumero) const;
  uint32_t GetNumeroFichierExternePhoto(uint32_t ANumero) const;

  // The teacher's address; the default address of the addresses table when
  // the teacher or its address is absent.
  TypeCoordonnees LireCoordonnees(uint32_t ANumero) const;
  // The town of the teacher's address; 0 when either is absent.
  uint32_t GetNumeroVille(uint32_t ANumero) const;
  // The country of LireCoordonnees.
  uint32_t GetNumeroPays(uint32_t ANumero) const;
  // The teachers whose address is in that town (country), each once, in
  // increasing number.
  std::vector<uint32_t> ListerProfesseursDeVille(uint32_t ANumeroVille) const;
  int32_t NombreProfesseursDeVille(uint32_t ANumeroVille) const;
  std::vector<uint32_t> ListerProfesseursDePays(uint32_t ANumeroPays) const;

  // ANumero is neither predefined teacher (an unset one excepted).
  bool EstProfesseurReel(uint32_t ANumero) const;
  // How many of the two predefined numbers are set.
  int32_t NombreProfesseursPredefinis() const;
  int32_t NombreProfesseursReels() const;
  // Every teacher but the predefined ones, in name order.
  std::vector<uint32_t> ListerProfesseursReels();

 protected:
  ~TXiProfesseur() override = default;

 private:
  const IParametresRessources* FParametres;
};

}  // namespace tessaron
