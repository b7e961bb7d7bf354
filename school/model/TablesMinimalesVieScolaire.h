// The school-life tables (pupils' reference lists, people, logins, absences,
// punishments, internships, web publication, meetings, orientation) that the
// school base holds before their own units exist: each its least table,
// declared in the order of the base. A table whose fields the base reads
// holds them; one that refers to addresses (TXiCoordonnees) or logins
// (TXiAuthentifiant) holds those fields and declares the references, so that
// the base's purge of unreferenced addresses and logins keeps the ones in use.
// Its constructor receives the target tables in alphabetical order of their
// classes; a target that is none is not checked.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "school/model/TableSco.h"
#include "school/model/TablesScoDossiersEleves.h"
#include "school/model/Type_GenreConvocationVieScolaire.h"
#include "school/model/Type_GenreFamille.h"
#include "school/model/Type_GenreIndividuAuteur.h"
#include "school/model/valeurs/EnumeresModele.h"
#include "school/model/valeurs/IntervalDateTime.h"

namespace tessaron {

class TParametresAnnee;

// A least table over a record Type<Nom> declared before it.
#define TS_TABLE_SCO_MINIMALE_CHAMPS(Nom)                 \
  class TXi##Nom : public ::tessaron::TXiSco<Type##Nom> { \
   public:                                                \
    TS_CLASSE(TXi##Nom, ::tessaron::TXiSco<Type##Nom>)    \
    TXi##Nom() = default;                                 \
                                                          \
   protected:                                             \
    ~TXi##Nom() override = default;                       \
  };

struct TypeActeMedical {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeActeMedical, (Ident, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(ActeMedical)

// The origin of a dossier actor: a user's, or one of the three predefined.
enum TypeOrigineCreationActeurDossier : uint8_t {
  OCAD_Utilisateur,
  OCAD_Expl_LEleve,
  OCAD_Expl_UnProfesseur,
  OCAD_Expl_UnAutreEleve
};
TS_DECRIRE_ENUM(TypeOrigineCreationActeurDossier, OCAD_Utilisateur, OCAD_Expl_LEleve,
                OCAD_Expl_UnProfesseur, OCAD_Expl_UnAutreEleve)
struct TypeActeurDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationActeurDossier OrigineCreation = OCAD_Utilisateur;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeActeurDossier, (Ident, OrigineCreation, Nom))
TS_TABLE_SCO_MINIMALE_CHAMPS(ActeurDossier)

struct TypeAnneePrecedente {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
TS_DECRIRE_RECORD(TypeAnneePrecedente, (Ident, Libelle, PremiereDate, DerniereDate))
TS_TABLE_SCO_MINIMALE_CHAMPS(AnneePrecedente)

// The kind of a login, and the population it belongs to.
enum TypeGenreAuthentifiant : uint8_t {
  GAut_Nebrix,
  GAut_ENT,
  GAut_CAS,
  GAut_Tulvanex,
  GAut_IManuel,
  GAut_ImportENT
};
TS_DECRIRE_ENUM(TypeGenreAuthentifiant, GAut_Nebrix, GAut_ENT, GAut_CAS, GAut_Tulvanex,
                GAut_IManuel, GAut_ImportENT)
enum TypeGenreConnexion : uint8_t {
  GConnex_PersonnelProfs,
  GConnex_Resp,
  GConnex_Eleves,
  GConnex_MaitresStages,
  GConnex_Academie
};
TS_DECRIRE_ENUM(TypeGenreConnexion, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves,
                GConnex_MaitresStages, GConnex_Academie)

// How a login's password was last set.
enum TypeModificationMotDePasse : uint8_t { TMMDP_Initialisation, TMMDP_RecuperationKIV, TMMDP_Utilisateur };
TS_DECRIRE_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationKIV, TMMDP_Utilisateur)

// One login of one person.
struct TypeAuthentifiant {
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Nebrix;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  // The unsalted fingerprint that peers' files keep; never traced.
  TGUID MD5MotDePasse{};
  bool MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TMMDP_Initialisation;
  TDateTime DateModifMDP;
};
TS_DECRIRE_RECORD(TypeAuthentifiant, (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse,
                                      MD5MotDePasse, MasquerMDP, GenreModifMDP, DateModifMDP))

class TXiAuthentifiant : public TXiSco<TypeAuthentifiant> {
 public:
  TS_CLASSE(TXiAuthentifiant, TXiSco<TypeAuthentifiant>)
  TXiAuthentifiant() = default;
  // The cleared record with the empty login and the empty password.
  void ValeursParDefaut(TypeAuthentifiant& AEnregistrement) override;

 protected:
  ~TXiAuthentifiant() override = default;
};

// The rights of a staff profile in one working mode of the staff's client,
// by rubric (every field a right granted or not).
struct TypeAutorisationAbsencePersonnel {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool ConsulterAbsence = false;
  bool AutoriserSaisie_Suivi = false;
  bool AutoriserSaisie_AncienAppel = false;
  bool SaisieSimplifiee_AncienAppel = false;
  bool AutoriserAppelAuNomDuProf_NouvelleFeuille = false;
  bool AutoriserAppelAuNomDuProf_DefautCarnet = false;
  bool AutoriserAppelAuNomDuProf_ObservationsParents = false;
  bool AutoriserAppelAuNomDuProf_AutresObservations = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  bool ConsulterDispense = false;
  bool AutoriserSaisie_Dispense = false;
  bool AutoriserSaisieDecompteRepasAPreparer = false;
  bool AutoriserSaisieAbsencesDemiPension = false;
  friend bool operator==(const TypeAutorisationAbsencePersonnel&,
                         const TypeAutorisationAbsencePersonnel&) = default;
};
TS_DECRIRE_RECORD(TypeAutorisationAbsencePersonnel,
                  (AutoriserSaisie_Absence, ModifierMotifs_Absence, AutoriserSaisie_AbsenceRepas,
                   AutoriserSaisie_AbsenceInternat, ConsulterAbsence, AutoriserSaisie_Suivi,
                   AutoriserSaisie_AncienAppel, SaisieSimplifiee_AncienAppel,
                   AutoriserAppelAuNomDuProf_NouvelleFeuille, AutoriserAppelAuNomDuProf_DefautCarnet,
                   AutoriserAppelAuNomDuProf_ObservationsParents,
                   AutoriserAppelAuNomDuProf_AutresObservations, AutoriserEnvoi_Courrier,
                   AutoriserEnvoi_SMS, ConsulterDispense, AutoriserSaisie_Dispense,
                   AutoriserSaisieDecompteRepasAPreparer, AutoriserSaisieAbsencesDemiPension))
struct TypeAutorisationEleve {
  bool ConsulterTrombinoscope = false;
  bool ConsulterMemosEleves = false;
  bool ModifierMemosEleves = false;
  friend bool operator==(const TypeAutorisationEleve&, const TypeAutorisationEleve&) = default;
};
TS_DECRIRE_RECORD(TypeAutorisationEleve,
                  (ConsulterTrombinoscope, ConsulterMemosEleves, ModifierMemosEleves))
struct TypeAutorisationPunitionPersonnel {
  bool ConsulterRetenuesEtTIG = false;
  bool AutoriserSaisie_DefautCarnet = false;
  bool AutoriserSaisie_ObservationsParents = false;
  friend bool operator==(const TypeAutorisationPunitionPersonnel&,
                         const TypeAutorisationPunitionPersonnel&) = default;
};
TS_DECRIRE_RECORD(TypeAutorisationPunitionPersonnel,
                  (ConsulterRetenuesEtTIG, AutoriserSaisie_DefautCarnet, AutoriserSaisie_ObservationsParents))
struct TypeAutorisationVieEtablissement {
  bool ConsulterActualites = false;
  bool SaisirActualites = false;
  bool ConsulterAgenda = false;
  bool UniquementMesEvenements = false;
  bool AutoriserSaisieAgendas = false;
  bool ConsulterMenus = false;
  friend bool operator==(const TypeAutorisationVieEtablissement&,
                         const TypeAutorisationVieEtablissement&) = default;
};
TS_DECRIRE_RECORD(TypeAutorisationVieEtablissement,
                  (ConsulterActualites, SaisirActualites, ConsulterAgenda, UniquementMesEvenements,
                   AutoriserSaisieAgendas, ConsulterMenus))
struct TypeAutorisationCompetencePersonnel {
  bool AccesCompetences = false;
  bool AccesPilier1 = false;
  bool AccesPilier2 = false;
  bool AccesPilier3 = false;
  bool AccesPilier4 = false;
  bool AccesPilier5 = false;
  bool AccesPilier6 = false;
  bool AccesPilier7 = false;
  bool AccesPilierPerso = false;
  bool SaisirEvaluations = false;
  bool ValiderItems = false;
  bool ValiderCompetences = false;
  friend bool operator==(const TypeAutorisationCompetencePersonnel&,
                         const TypeAutorisationCompetencePersonnel&) = default;
};
TS_DECRIRE_RECORD(TypeAutorisationCompetencePersonnel,
                  (AccesCompetences, AccesPilier1, AccesPilier2, AccesPilier3, AccesPilier4,
                   AccesPilier5, AccesPilier6, AccesPilier7, AccesPilierPerso, SaisirEvaluations,
                   ValiderItems, ValiderCompetences))
struct TypeAutorisationInfosPersonnel {
  bool ModifierFichePersonnel = false;
  bool AccesPageAccueil = false;
  bool EstAutoriseAEnvoyerMailEtablissement = false;
  bool EstAutoriseATelechargerClient = false;
  friend bool operator==(const TypeAutorisationInfosPersonnel&,
                         const TypeAutorisationInfosPersonnel&) = default;
};
TS_DECRIRE_RECORD(TypeAutorisationInfosPersonnel,
                  (ModifierFichePersonnel, AccesPageAccueil, EstAutoriseAEnvoyerMailEtablissement,
                   EstAutoriseATelechargerClient))
struct TypeRubriqueAutorisation {
  bool SaisieAutorisee = false;
  TypeAutorisationAbsencePersonnel AutAbsence;
  TypeAutorisationEleve AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
  bool AccesKIVSalles = false;
  bool AccesTravailAFaire = false;
  bool RechercherCreneau = false;
  friend bool operator==(const TypeRubriqueAutorisation&, const TypeRubriqueAutorisation&) = default;
};
TS_DECRIRE_RECORD(TypeRubriqueAutorisation,
                  (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos, AccesKIVSalles, AccesTravailAFaire, RechercherCreneau))
// One rubric per working mode of the staff's client.
using TypeModeAutorisationPersonnel = std::array<TypeRubriqueAutorisation, 2>;

enum TypeOrigineCreationAutorisationPersonnel : uint8_t { OCAPe_Utilisateur, OCAPe_Pre_Profil1 };
TS_DECRIRE_ENUM(TypeOrigineCreationAutorisationPersonnel, OCAPe_Utilisateur, OCAPe_Pre_Profil1)

// The rights profile of the staff.
struct TypeAutorisationPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationAutorisationPersonnel OrigineCreation = OCAPe_Utilisateur;
  UString Libelle;
  TypeModeAutorisationPersonnel Autorisations{};
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeAutorisationPersonnel,
                  (Ident, OrigineCreation, Libelle, Autorisations, DeconnexionAuto, DelaiDeconnexion))

// Its predefined profile is one of its default articles, which it refuses
// to modify or delete.
class TXiAutorisationPersonnel : public TXiSco<TypeAutorisationPersonnel> {
 public:
  TS_CLASSE(TXiAutorisationPersonnel, TXiSco<TypeAutorisationPersonnel>)
  TXiAutorisationPersonnel() : TXiSco<TypeAutorisationPersonnel>(1) {}
  uint32_t ProfilPredefini() const { return NumeroDesigne(0); }
  void SetProfilPredefini(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  bool EstArticleParDefaut(uint32_t ANumero) const { return EstNumeroDesigne(ANumero); }
  bool PeutModifier(uint32_t ANumero) override {
    return !EstArticleParDefaut(ANumero) && TXiSco<TypeAutorisationPersonnel>::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstArticleParDefaut(ANumero) && TXiSco<TypeAutorisationPersonnel>::PeutSupprimer(ANumero);
  }

 protected:
  ~TXiAutorisationPersonnel() override = default;
};
struct TypeAvisOrientation {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeAvisOrientation, (Ident, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(AvisOrientation)

struct TypeBourse {
  uint32_t Ident = 0;
  UString Code;
  UString LibelleCourt;
  UString LibelleLong;
  bool BourseNationale = false;
};
TS_DECRIRE_RECORD(TypeBourse, (Ident, Code, LibelleCourt, LibelleLong, BourseNationale))
TS_TABLE_SCO_MINIMALE_CHAMPS(Bourse)

struct TypeCommentaireOrientation {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeCommentaireOrientation, (Ident, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(CommentaireOrientation)

struct TypeCompagnieAssurance {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeCompagnieAssurance, (Ident, Nom))
TS_TABLE_SCO_MINIMALE_CHAMPS(CompagnieAssurance)

// Per meal of the day, midday first, evening second.
using TypeVerrouilleRepas = std::array<bool, 2>;
using TypeNombreRepas = std::array<uint32_t, 2>;
struct TypeControleDemiPension {
  uint32_t Ident = 0;
  TDateTime Date;
  TDateTime Heure;
  TypeVerrouilleRepas Verrouille{};
  TypeNombreRepas NombreInscrits{};
  TypeNombreRepas NombreAbsentsPrevus{};
  TypeNombreRepas NombreRepasAPreparer{};
  TypeNombreRepas NombreRepasAPreparerSup{};
  TypeNombreRepas NombreRepasServis{};
  TypeNombreRepas NombreRepasServisSup{};
};
TS_DECRIRE_RECORD(TypeControleDemiPension,
                  (Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
                   NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis,
                   NombreRepasServisSup))
TS_TABLE_SCO_MINIMALE_CHAMPS(ControleDemiPension)

struct TypeCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroOriginal = 0;
};
TS_DECRIRE_RECORD(TypeCopieGroupeUtilisateur, (Ident, Nom, NumeroOriginal))
TS_TABLE_SCO_MINIMALE_CHAMPS(CopieGroupeUtilisateur)

struct TypeCopieUtilisateur {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroOriginal = 0;
  uint32_t NumeroCopieGroupe = 0;
};
TS_DECRIRE_RECORD(TypeCopieUtilisateur, (Ident, Nom, Prenom, NumeroOriginal, NumeroCopieGroupe))
TS_TABLE_SCO_MINIMALE_CHAMPS(CopieUtilisateur)

struct TypeDemiJourneeFermeeDEP {
  uint32_t Ident = 0;
  TDateTime Date;
  TypeDemiJournee DemiJournee = TypeDemiJournee::Matin;
};
TS_DECRIRE_RECORD(TypeDemiJourneeFermeeDEP, (Ident, Date, DemiJournee))
TS_TABLE_SCO_MINIMALE_CHAMPS(DemiJourneeFermeeDEP)

// The kinds of records that a family of records may group.
using TypeGenresFamille = TEnsemble<TypeGenreFamille, FAM_Aucun, FAM_Cours>;
struct TypeFamille {
  uint32_t Ident = 0;
  UString Nom;
  TypeGenresFamille GenresFamille;
};
TS_DECRIRE_RECORD(TypeFamille, (Ident, Nom, GenresFamille))
class TXiFamille : public TXiSco<TypeFamille> {
 public:
  TS_CLASSE(TXiFamille, TXiSco<TypeFamille>)

 protected:
  ~TXiFamille() override = default;
};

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

// A table whose initial step finds or creates predefined articles and keeps
// their numbers (each once, in the order found; the step starts the list
// afresh, so a base emptied and read again holds no stale number).
template <class T>
class TXiScoPredefinis : public TXiSco<T> {
 public:
  const std::vector<uint32_t>& Predefinis() const { return FPredefinis; }
  void ViderPredefinis() { FPredefinis.clear(); }
  void AjouterPredefini(uint32_t ANumero) {
    if (ANumero != 0 && std::find(FPredefinis.begin(), FPredefinis.end(), ANumero) == FPredefinis.end())
      FPredefinis.push_back(ANumero);
  }

 private:
  std::vector<uint32_t> FPredefinis;
};

struct TypeFonctionPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = OCFP_Utilisateur;
  UString Nom;
  TypeGenreFonctionPersonnel GenreFonction = FP_Aucune;
};
TS_DECRIRE_RECORD(TypeFonctionPersonnel, (Ident, OrigineCreation, Nom, GenreFonction))
class TXiFonctionPersonnel : public TXiScoPredefinis<TypeFonctionPersonnel> {
 public:
  TS_CLASSE(TXiFonctionPersonnel, TXiSco<TypeFonctionPersonnel>)
  // The teachers' function (0: none yet).
  uint32_t NumeroFonctionProfesseur = 0;

 protected:
  ~TXiFonctionPersonnel() override = default;
};

enum TypeGenreInfoMedicale : uint8_t { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
TS_DECRIRE_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)
enum TypeOrigineCreationInfoMedicale : uint8_t {
  OCIFM_Utilisateur,
  OCIFM_Pre_Vaccin_Tetanos,
  OCIFM_Pre_Vaccin_BCG,
  OCIFM_Pre_Vaccin_HepatiteB,
  OCIFM_Pre_Vaccin_ROR,
  OCIFM_Pre_Vaccin_DTPolio,
  OCIFM_Pre_Allergene_Arachide,
  OCIFM_Pre_Allergene_Oeuf,
  OCIFM_Pre_Allergene_Lait,
  OCIFM_Pre_Allergene_Soja,
  OCIFM_Pre_Allergene_Poisson,
  OCIFM_Pre_Allergene_Gluten,
  OCIFM_Pre_Allergene_FruitsCoques,
  OCIFM_Pre_Allergene_Crustaces,
  OCIFM_Pre_Allergene_Acariens,
  OCIFM_Pre_Allergene_Graminees,
  OCIFM_Pre_Allergene_Pollens,
  OCIFM_Pre_Allergene_Aspirine,
  OCIFM_Pre_Allergene_Chlore,
  OCIFM_Pre_Allergene_Peniciline,
  OCIFM_Pre_Allergene_Cortisone,
  OCIFM_Pre_Restriction_Casher,
  OCIFM_Pre_Restriction_Halal,
  OCIFM_Pre_Restriction_Vegetarien
};
TS_DECRIRE_ENUM(TypeOrigineCreationInfoMedicale, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos,
                OCIFM_Pre_Vaccin_BCG, OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR,
                OCIFM_Pre_Vaccin_DTPolio, OCIFM_Pre_Allergene_Arachide, OCIFM_Pre_Allergene_Oeuf,
                OCIFM_Pre_Allergene_Lait, OCIFM_Pre_Allergene_Soja, OCIFM_Pre_Allergene_Poisson,
                OCIFM_Pre_Allergene_Gluten, OCIFM_Pre_Allergene_FruitsCoques,
                OCIFM_Pre_Allergene_Crustaces, OCIFM_Pre_Allergene_Acariens,
                OCIFM_Pre_Allergene_Graminees, OCIFM_Pre_Allergene_Pollens,
                OCIFM_Pre_Allergene_Aspirine, OCIFM_Pre_Allergene_Chlore,
                OCIFM_Pre_Allergene_Peniciline, OCIFM_Pre_Allergene_Cortisone,
                OCIFM_Pre_Restriction_Casher, OCIFM_Pre_Restriction_Halal,
                OCIFM_Pre_Restriction_Vegetarien)
struct TypeInfoMedicale {
  uint32_t Ident = 0;
  TypeOrigineCreationInfoMedicale OrigineCreation = OCIFM_Utilisateur;
  UString Libelle;
  TypeGenreInfoMedicale TypeInfo = IFM_Vaccination;
  bool Alimentaire = false;
};
TS_DECRIRE_RECORD(TypeInfoMedicale, (Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire))
class TXiInfoMedicale : public TXiScoPredefinis<TypeInfoMedicale> {
 public:
  TS_CLASSE(TXiInfoMedicale, TXiSco<TypeInfoMedicale>)

 protected:
  ~TXiInfoMedicale() override = default;
};
TS_TABLE_SCO_MINIMALE(InternetAliment)
TS_TABLE_SCO_MINIMALE(InternetCategorie)
TS_TABLE_SCO_MINIMALE(InternetEnumere)
TS_TABLE_SCO_MINIMALE(InternetListeReponse)
TS_TABLE_SCO_MINIMALE(InternetRepas)
TS_TABLE_SCO_MINIMALE(InternetRelationRepasAliment)
TS_TABLE_SCO_MINIMALE(IssueInterventionInfirmerie)
TS_TABLE_SCO_MINIMALE(LienParente)
TS_TABLE_SCO_MINIMALE(LieuDossier)
TS_TABLE_SCO_MINIMALE(LV1)
TS_TABLE_SCO_MINIMALE(MailType)
TS_TABLE_SCO_MINIMALE(Media)
TS_TABLE_SCO_MINIMALE(Metier)
TS_TABLE_SCO_MINIMALE(ModeleOrientation)
TS_TABLE_SCO_MINIMALE(MotifDeSortie)
TS_TABLE_SCO_MINIMALE(Mutuelle)
TS_TABLE_SCO_MINIMALE(ObjetDossier)
TS_TABLE_SCO_MINIMALE(Observation)
TS_TABLE_SCO_MINIMALE(Option)
TS_TABLE_SCO_MINIMALE(Orientation)
TS_TABLE_SCO_MINIMALE(PersonnelHistorique)
TS_TABLE_SCO_MINIMALE(Profession)
TS_TABLE_SCO_MINIMALE(Provenance)
TS_TABLE_SCO_MINIMALE(PublicationSurInternet)
TS_TABLE_SCO_MINIMALE(RaisonNonCotisationMutuelle)
// The products (1..4) whose users see a message or a report.
using TypeProduitsUtilisateurs = TEnsemble<TypeProduitCorvalis, PCV_NEBRIX, PCV_QT>;
struct TypeRapportDImport {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Date;
  uint32_t Createur = 0;
  uint32_t NumeroFichierExterne = 0;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
};
TS_DECRIRE_RECORD(TypeRapportDImport,
                  (Ident, Libelle, Date, Createur, NumeroFichierExterne, ProduitsUtilisateurs))
TS_TABLE_SCO_MINIMALE_CHAMPS(RapportDImport)

TS_TABLE_SCO_MINIMALE(RegimeEleve)
TS_TABLE_SCO_MINIMALE(RegimeSortie)

// One medical information in one medical file.
struct TypeRelationDossierInfoMedical {
  uint32_t Ident = 0;
  uint32_t NumeroDossierMedical = 0;
};
TS_DECRIRE_RECORD(TypeRelationDossierInfoMedical, (Ident, NumeroDossierMedical))

class TXiRelationDossierInfoMedical : public TXiSco<TypeRelationDossierInfoMedical> {
 public:
  TS_CLASSE(TXiRelationDossierInfoMedical, TXiSco<TypeRelationDossierInfoMedical>)
  // ADossiers: the medical files a link belongs to (none: not checked).
  explicit TXiRelationDossierInfoMedical(TXiClientServeur_* ADossiers = nullptr);
  void DeclarerReferencements() override;
  // The links of a medical file, in increasing number.
  std::vector<uint32_t> ListerParDossier(uint32_t ANumeroDossierMedical);

 protected:
  ~TXiRelationDossierInfoMedical() override = default;

 private:
  TXiClientServeur_* FDossiers;
  TIndexComparaison_* FIndexDossier;
};

TS_TABLE_SCO_MINIMALE(RelationOrientationNiveau)
TS_TABLE_SCO_MINIMALE(SecteurDActivite)
TS_TABLE_SCO_MINIMALE(Signature)
TS_TABLE_SCO_MINIMALE(Situation)
TS_TABLE_SCO_MINIMALE(RelationProfessionSituation)
struct TypeSourceImportAuto {
  uint32_t Ident = 0;
  UString TypeDonnees;
  bool SansErreur = false;
  TDateTime DateDImport;
  // Stored only: whoever opens it checks it first.
  UString CheminFichier;
  UString NomFichier;
  TDateTime DateModifFichier;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
};
TS_DECRIRE_RECORD(TypeSourceImportAuto,
                  (Ident, TypeDonnees, SansErreur, DateDImport, CheminFichier, NomFichier,
                   DateModifFichier, ProduitsUtilisateurs))
TS_TABLE_SCO_MINIMALE_CHAMPS(SourceImportAuto)

TS_TABLE_SCO_MINIMALE(SousFamille)
TS_TABLE_SCO_MINIMALE(Specialite)
TS_TABLE_SCO_MINIMALE(RelationSpecialiteOption)
TS_TABLE_SCO_MINIMALE(StatsPageInternet)
TS_TABLE_SCO_MINIMALE(StatutEleve)
TS_TABLE_SCO_MINIMALE(SujetDeStage)
TS_TABLE_SCO_MINIMALE(SymptomeMedical)
TS_TABLE_SCO_MINIMALE(TypeDeStage)
TS_TABLE_SCO_MINIMALE(SessionDeStage)
struct TypeDatesSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeDatesSession, (Ident, NumeroSession, DateDebut, DateFin))
TS_TABLE_SCO_MINIMALE_CHAMPS(DatesSession)

TS_TABLE_SCO_MINIMALE(SessionDeStageHistorique)
TS_TABLE_SCO_MINIMALE(TypeInterventionInfirmerie)
TS_TABLE_SCO_MINIMALE(CoordonneesMemoire)

// One staff member.
struct TypePersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  uint32_t NumeroCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypePersonnel,
                  (Ident, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS,
                   NumeroAuthentifiantImportENT, NumeroCoordonnees))

class TXiPersonnel : public TXiSco<TypePersonnel> {
 public:
  TS_CLASSE(TXiPersonnel, TXiSco<TypePersonnel>)
  explicit TXiPersonnel(TXiClientServeur_* AAuthentifiants = nullptr,
                        TXiClientServeur_* ACoordonnees = nullptr)
      : FAuthentifiants(AAuthentifiants), FCoordonnees(ACoordonnees) {}
  // The web-space and workspace logins required, the others and the address
  // may be none.
  void DeclarerReferencements() override;

 protected:
  ~TXiPersonnel() override = default;

 private:
  TXiClientServeur_* FAuthentifiants;
  TXiClientServeur_* FCoordonnees;
};

TS_TABLE_SCO_MINIMALE(InternetInfosDiverses)
TS_TABLE_SCO_MINIMALE(InternetRelationActualiteDocJointEtablissement)
TS_TABLE_SCO_MINIMALE(RelationObservationIndividu)
TS_TABLE_SCO_MINIMALE(ReportPunition)

// One responsible person of pupils.
struct TypeResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
};
TS_DECRIRE_RECORD(TypeResponsable,
                  (Ident, NumeroCoordonnees, NumeroAuthentifiant, NumeroAuthentifiantENT,
                   NumeroAuthentifiantCAS, NumeroAuthentifiantImportENT))

class TXiResponsable : public TXiSco<TypeResponsable> {
 public:
  TS_CLASSE(TXiResponsable, TXiSco<TypeResponsable>)
  explicit TXiResponsable(TXiClientServeur_* AAuthentifiants = nullptr,
                          TXiClientServeur_* ACoordonnees = nullptr)
      : FAuthentifiants(AAuthentifiants), FCoordonnees(ACoordonnees) {}
  // The web-space and workspace logins required, the others and the address
  // may be none.
  void DeclarerReferencements() override;

 protected:
  ~TXiResponsable() override = default;

 private:
  TXiClientServeur_* FAuthentifiants;
  TXiClientServeur_* FCoordonnees;
};

TS_TABLE_SCO_MINIMALE(ResponsableGEP)

// One head office of host companies.
struct TypeSiegeSocial {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeSiegeSocial, (Ident, NumeroCoordonnees))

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
};
TS_DECRIRE_RECORD(TypeMaitreDeStage, (Ident, NumeroAuthentifiant, NumeroAuthentifiantENT,
                                      NumeroAuthentifiantCAS, NumeroCoordonnees))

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

TS_TABLE_SCO_MINIMALE(OffreDeStage)
TS_TABLE_SCO_MINIMALE(RelationEntrepriseMetier)

// One outside structure hosting a pupil during a responsibility measure.
struct TypeStructureAccueil {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeStructureAccueil, (Ident, NumeroCoordonnees))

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

struct TypeConvocationVieScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  TDateTime DTConvocation;
  UString Commentaire;
  bool EstReglee = false;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaire,
                  (Ident, NumeroEleve, NumeroObjetDossier, GenreIndividu, NumeroIndividu,
                   DTConvocation, Commentaire, EstReglee))
TS_TABLE_SCO_MINIMALE_CHAMPS(ConvocationVieScolaire)

TS_TABLE_SCO_MINIMALE(InternetReponseQuest)
TS_TABLE_SCO_MINIMALE(LettreType)
TS_TABLE_SCO_MINIMALE(LettreEnvoyee)
TS_TABLE_SCO_MINIMALE(MemoEleve)
TS_TABLE_SCO_MINIMALE(OrientationEleve)
TS_TABLE_SCO_MINIMALE(InternetRelationActualitePublic)
TS_TABLE_SCO_MINIMALE(PassageInfirmerie)
TS_TABLE_SCO_MINIMALE(RelationActeMedicalPassageInfirmerie)
TS_TABLE_SCO_MINIMALE(RelationBourseEleve)
TS_TABLE_SCO_MINIMALE(RelationBourseEleveGEP)
TS_TABLE_SCO_MINIMALE(RelationEleveGEPResponsableGEP)
TS_TABLE_SCO_MINIMALE(RelationEleveResponsable)
TS_TABLE_SCO_MINIMALE(RelationEtablissementLV1)
TS_TABLE_SCO_MINIMALE(RelationGroupeEleveGEP)
TS_TABLE_SCO_MINIMALE(RelationMatiereEleveGEP)
TS_TABLE_SCO_MINIMALE(RelationOptionEtablissement)
TS_TABLE_SCO_MINIMALE(RelationOrientationEtablissement)
TS_TABLE_SCO_MINIMALE(RelationFamille)
TS_TABLE_SCO_MINIMALE(RelationProfesseurEtablissementVS)
TS_TABLE_SCO_MINIMALE(RelationSessionDeStageRessource)
TS_TABLE_SCO_MINIMALE(RelationSpecialiteEtablissement)
TS_TABLE_SCO_MINIMALE(RelationSymptomeMedicalPassageInfirmerie)

// One session of parent-teacher meetings. The table keeps the school year
// and the calendar periods it was created with.
struct TypeSessionRencontre {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypeSessionRencontre, (Ident))

class TXiSessionRencontre : public TXiSco<TypeSessionRencontre> {
 public:
  TS_CLASSE(TXiSessionRencontre, TXiSco<TypeSessionRencontre>)
  explicit TXiSessionRencontre(const TParametresAnnee* AAnnee = nullptr,
                               TXiClientServeur_* APeriodesCalendrier = nullptr)
      : FAnnee(AAnnee), FPeriodesCalendrier(APeriodesCalendrier) {}

  const TParametresAnnee* Annee() const { return FAnnee; }
  TXiClientServeur_* PeriodesCalendrier() const { return FPeriodesCalendrier; }

 protected:
  ~TXiSessionRencontre() override = default;

 private:
  const TParametresAnnee* FAnnee;
  TXiClientServeur_* FPeriodesCalendrier;
};

TS_TABLE_SCO_MINIMALE(RelationClasseSessionRencontre)
TS_TABLE_SCO_MINIMALE(RelationSessionRencontreProfSalle)
TS_TABLE_SCO_MINIMALE(Rencontre)

// One event of the web agenda; NumeroRessourceAgenda is the council or the
// meeting it stands for, in the table of its Genre.
struct TypeInternetEvenement {
  uint32_t Ident = 0;
  bool SansHoraire = false;
  TColor Couleur = 0;
  bool Publie = false;
  TypeGenreInternetEvenement Genre = GIE_Autres;
  uint32_t NumeroRessourceAgenda = 0;
};
TS_DECRIRE_RECORD(TypeInternetEvenement,
                  (Ident, SansHoraire, Couleur, Publie, Genre, NumeroRessourceAgenda))

class TXiInternetEvenement : public TXiSco<TypeInternetEvenement> {
 public:
  TS_CLASSE(TXiInternetEvenement, TXiSco<TypeInternetEvenement>)
  TXiInternetEvenement() = default;

 protected:
  ~TXiInternetEvenement() override = default;
};

TS_TABLE_SCO_MINIMALE(InternetRelationEvenementDocJointEtablissement)
TS_TABLE_SCO_MINIMALE(InternetRelationEvenementPublic)
TS_TABLE_SCO_MINIMALE(RelationRencontreMatiere)
TS_TABLE_SCO_MINIMALE(RelationRencontreResponsable)
TS_TABLE_SCO_MINIMALE(SMSType)
struct TypeCommunication {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime Date;
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroLettreEnvoyee = 0;
  uint32_t NumeroSMSType = 0;
  UString Interlocuteur;
  UString Commentaire;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeCommunication,
                  (Ident, NumeroEleve, Date, NumeroMedia, NumeroPersonnel, NumeroLettreEnvoyee,
                   NumeroSMSType, Interlocuteur, Commentaire, PublicationWeb))
TS_TABLE_SCO_MINIMALE_CHAMPS(Communication)

enum TypeOrigineCreationMotifAbsenceEleve : uint8_t {
  OCMAE_Utilisateur,
  OCMAE_Expl_Infirmerie,
  OCMAE_Expl_MaladieAvecCertificat,
  OCMAE_Expl_MaladieSansCertificat,
  OCMAE_Expl_RDVMedicalExterieur,
  OCMAE_Expl_VisiteMedicale,
  OCMAE_Expl_ConvocationAdministrative,
  OCMAE_Expl_Divers,
  OCMAE_Expl_ExclusionTemporaire,
  OCMAE_Expl_ProblemeDeTransport,
  OCMAE_Expl_RaisonFamilliale,
  OCMAE_Expl_RDVAssistanteSociale,
  OCMAE_Expl_RDVCOP,
  OCMAE_Expl_ReunionAutre,
  OCMAE_Expl_ReunionDelegues,
  OCMAE_Expl_ReunionFSE,
  OCMAE_Expl_SansExcuses,
  OCMAE_Expl_SortieScolaire,
  OCMAE_Expl_StageEntreprise,
  OCMAE_Expl_MotifNonEncoreConnu
};
TS_DECRIRE_ENUM(TypeOrigineCreationMotifAbsenceEleve, OCMAE_Utilisateur, OCMAE_Expl_Infirmerie,
                OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat,
                OCMAE_Expl_RDVMedicalExterieur, OCMAE_Expl_VisiteMedicale,
                OCMAE_Expl_ConvocationAdministrative, OCMAE_Expl_Divers,
                OCMAE_Expl_ExclusionTemporaire, OCMAE_Expl_ProblemeDeTransport,
                OCMAE_Expl_RaisonFamilliale, OCMAE_Expl_RDVAssistanteSociale, OCMAE_Expl_RDVCOP,
                OCMAE_Expl_ReunionAutre, OCMAE_Expl_ReunionDelegues, OCMAE_Expl_ReunionFSE,
                OCMAE_Expl_SansExcuses, OCMAE_Expl_SortieScolaire, OCMAE_Expl_StageEntreprise,
                OCMAE_Expl_MotifNonEncoreConnu)
struct TypeMotifAbsenceEleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = OCMAE_Utilisateur;
};
TS_DECRIRE_RECORD(TypeMotifAbsenceEleve, (Ident, OrigineCreation))
TS_TABLE_SCO_MINIMALE_CHAMPS(MotifAbsenceEleve)

// The place of an open absence's end.
inline constexpr uint32_t CPlaceFinAbsenceOuverte = 0xFFFFFFFF;

// One absence of a pupil; PlaceFin is CPlaceFinAbsenceOuverte while it is
// open.
enum TypeGenreSignalementAbsence : uint8_t { AucunSignalement, SignalementFamille, SignalementAcademie };
TS_DECRIRE_ENUM(TypeGenreSignalementAbsence, AucunSignalement, SignalementFamille, SignalementAcademie)

struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t PlaceFin = 0;
  uint32_t PlaceDebut = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  int32_t DemiJourneesBulletin = 0;
  // A TypeModeCalculDJBulletin: 0 grid's count, 1 computed, 2 entered.
  uint8_t ModeCalculDJBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  bool VuVieScolaire = false;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroLettreTypeEntreprise = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroProfesseur = 0;
  TypeGenreSignalementAbsence StatutSignalement = AucunSignalement;
  TDateTime DTSignalementFamille;
  TDateTime DTSignalementAcademie;
  UString Justification;
  uint32_t NumeroMotifParent = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceEleve,
                  (Ident, PlaceFin, PlaceDebut, NumeroEleve, NumeroMotif, DemiJourneesBulletin,
                   ModeCalculDJBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee,
                   VuVieScolaire, NumeroLettreType, NumeroLettreTypeEntreprise, DateEcheance,
                   EnvoyerLettre, EnvoyerLettreEntreprise, NumeroSMSType, EnvoyerSMS,
                   NumeroProfesseur, StatutSignalement, DTSignalementFamille,
                   DTSignalementAcademie, Justification, NumeroMotifParent))

class TXiAbsenceEleve : public TXiSco<TypeAbsenceEleve> {
 public:
  TS_CLASSE(TXiAbsenceEleve, TXiSco<TypeAbsenceEleve>)
  TXiAbsenceEleve() = default;

 protected:
  ~TXiAbsenceEleve() override = default;
};

struct TypeAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
};
TS_DECRIRE_RECORD(TypeAbsenceInternat,
                  (Ident, NumeroEleve, NumeroMotif, DateDebut, DateFin, Reglee, NumeroLettreType,
                   DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS))
TS_TABLE_SCO_MINIMALE_CHAMPS(AbsenceInternat)

// The states of a meal absence, per meal (midday first).
enum TypeEtatAbsenceRepas : uint8_t { EAR_Prevue, EAR_Effective, EAR_Validee };
TS_DECRIRE_ENUM(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)
using TypeSetEtatAbsenceRepas = TEnsemble<TypeEtatAbsenceRepas, EAR_Prevue, EAR_Validee>;
using TypeGenreAbsenceRepas = std::array<TypeSetEtatAbsenceRepas, 2>;
struct TypeAbsenceRepas {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateRepas;
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroMotif = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceRepas,
                  (Ident, NumeroEleve, DateRepas, GenreAbsenceRepas, Reglee, NumeroLettreType,
                   DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS, NumeroMotif))
TS_TABLE_SCO_MINIMALE_CHAMPS(AbsenceRepas)

TS_TABLE_SCO_MINIMALE(MotifRetard)
TS_TABLE_SCO_MINIMALE(NaturePunition)
TS_TABLE_SCO_MINIMALE(NatureSanction)
TS_TABLE_SCO_MINIMALE(Punition)
TS_TABLE_SCO_MINIMALE(ObservationIndividuEleve)
TS_TABLE_SCO_MINIMALE(ProgrammationPunition)
TS_TABLE_SCO_MINIMALE(Retard)
struct TypeConvocationVieScolaireEvenement {
  uint32_t Ident = 0;
  uint32_t NumeroConvocationVS = 0;
  TypeGenreConvocationVieScolaire GenreConvocationVS = CVS_Retard;
  uint32_t NumeroGenreVS = 0;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaireEvenement,
                  (Ident, NumeroConvocationVS, GenreConvocationVS, NumeroGenreVS))
TS_TABLE_SCO_MINIMALE_CHAMPS(ConvocationVieScolaireEvenement)

TS_TABLE_SCO_MINIMALE(Sanction)
TS_TABLE_SCO_MINIMALE(RelationSanctionSanctionsPrecedentes)
TS_TABLE_SCO_MINIMALE(SMSEnvoye)
TS_TABLE_SCO_MINIMALE(Stage)
struct TypeDatesStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeDatesStage, (Ident, NumeroStage, DateDebut, DateFin))
TS_TABLE_SCO_MINIMALE_CHAMPS(DatesStage)

TS_TABLE_SCO_MINIMALE(RelationStageMaitreDeStage)
TS_TABLE_SCO_MINIMALE(RelationStagePeriodeNotation)
TS_TABLE_SCO_MINIMALE(RelationStageProfesseur)
TS_TABLE_SCO_MINIMALE(StatsUtilisateurInternet)
TS_TABLE_SCO_MINIMALE(SuiviAbsenceRetard)
TS_TABLE_SCO_MINIMALE(SuiviStage)
TS_TABLE_SCO_MINIMALE(RelationDocJointEleveEvenementVS)

}  // namespace tessaron
