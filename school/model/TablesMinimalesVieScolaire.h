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

#include <cstdint>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "school/model/TableSco.h"
#include "school/model/Type_GenreFamille.h"
#include "school/model/valeurs/EnumeresModele.h"

namespace tessaron {

class TParametresAnnee;

TS_TABLE_SCO_MINIMALE(ActeMedical)
TS_TABLE_SCO_MINIMALE(ActeurDossier)
TS_TABLE_SCO_MINIMALE(AnneePrecedente)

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

// One login of one person.
struct TypeAuthentifiant {
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Nebrix;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
};
TS_DECRIRE_RECORD(TypeAuthentifiant, (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse))

class TXiAuthentifiant : public TXiSco<TypeAuthentifiant> {
 public:
  TS_CLASSE(TXiAuthentifiant, TXiSco<TypeAuthentifiant>)
  TXiAuthentifiant() = default;
  // The cleared record with the empty login and the empty password.
  void ValeursParDefaut(TypeAuthentifiant& AEnregistrement) override;

 protected:
  ~TXiAuthentifiant() override = default;
};

TS_TABLE_SCO_MINIMALE(AutorisationPersonnel)
TS_TABLE_SCO_MINIMALE(AvisOrientation)
TS_TABLE_SCO_MINIMALE(Bourse)
TS_TABLE_SCO_MINIMALE(CommentaireOrientation)
TS_TABLE_SCO_MINIMALE(CompagnieAssurance)
TS_TABLE_SCO_MINIMALE(ControleDemiPension)
TS_TABLE_SCO_MINIMALE(CopieGroupeUtilisateur)
TS_TABLE_SCO_MINIMALE(CopieUtilisateur)
TS_TABLE_SCO_MINIMALE(DemiJourneeFermeeDEP)
TS_TABLE_SCO_MINIMALE(DomaineProfessionnel)
TS_TABLE_SCO_MINIMALE(DossierMedical)
TS_TABLE_SCO_MINIMALE(DocJointEtablissement)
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
// their numbers (each once, in the order found).
template <class T>
class TXiScoPredefinis : public TXiSco<T> {
 public:
  const std::vector<uint32_t>& Predefinis() const { return FPredefinis; }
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
TS_TABLE_SCO_MINIMALE(RapportDImport)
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
TS_TABLE_SCO_MINIMALE(SourceImportAuto)
TS_TABLE_SCO_MINIMALE(SousFamille)
TS_TABLE_SCO_MINIMALE(Specialite)
TS_TABLE_SCO_MINIMALE(RelationSpecialiteOption)
TS_TABLE_SCO_MINIMALE(StatsPageInternet)
TS_TABLE_SCO_MINIMALE(StatutEleve)
TS_TABLE_SCO_MINIMALE(SujetDeStage)
TS_TABLE_SCO_MINIMALE(SymptomeMedical)
TS_TABLE_SCO_MINIMALE(TypeDeStage)
TS_TABLE_SCO_MINIMALE(SessionDeStage)
TS_TABLE_SCO_MINIMALE(DatesSession)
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

TS_TABLE_SCO_MINIMALE(EleveGEP)
TS_TABLE_SCO_MINIMALE(ConvocationVieScolaire)
TS_TABLE_SCO_MINIMALE(Dispense)
TS_TABLE_SCO_MINIMALE(DocJointEleve)
TS_TABLE_SCO_MINIMALE(Dossier)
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
TS_TABLE_SCO_MINIMALE(DisponibiliteRencontre)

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
TS_TABLE_SCO_MINIMALE(Communication)
TS_TABLE_SCO_MINIMALE(MotifAbsenceEleve)

// The place of an open absence's end.
inline constexpr uint32_t CPlaceFinAbsenceOuverte = 0xFFFFFFFF;

// One absence of a pupil; PlaceFin is CPlaceFinAbsenceOuverte while it is
// open.
struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t PlaceFin = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceEleve, (Ident, PlaceFin))

class TXiAbsenceEleve : public TXiSco<TypeAbsenceEleve> {
 public:
  TS_CLASSE(TXiAbsenceEleve, TXiSco<TypeAbsenceEleve>)
  TXiAbsenceEleve() = default;

 protected:
  ~TXiAbsenceEleve() override = default;
};

TS_TABLE_SCO_MINIMALE(AbsenceInternat)
TS_TABLE_SCO_MINIMALE(AbsenceRepas)
TS_TABLE_SCO_MINIMALE(MotifRetard)
TS_TABLE_SCO_MINIMALE(NaturePunition)
TS_TABLE_SCO_MINIMALE(NatureSanction)
TS_TABLE_SCO_MINIMALE(Punition)
TS_TABLE_SCO_MINIMALE(ObservationIndividuEleve)
TS_TABLE_SCO_MINIMALE(ProgrammationPunition)
TS_TABLE_SCO_MINIMALE(Retard)
TS_TABLE_SCO_MINIMALE(ConvocationVieScolaireEvenement)
TS_TABLE_SCO_MINIMALE(Sanction)
TS_TABLE_SCO_MINIMALE(ElementDossier)
TS_TABLE_SCO_MINIMALE(RelationSanctionSanctionsPrecedentes)
TS_TABLE_SCO_MINIMALE(SMSEnvoye)
TS_TABLE_SCO_MINIMALE(Stage)
TS_TABLE_SCO_MINIMALE(DatesStage)
TS_TABLE_SCO_MINIMALE(RelationStageMaitreDeStage)
TS_TABLE_SCO_MINIMALE(RelationStagePeriodeNotation)
TS_TABLE_SCO_MINIMALE(RelationStageProfesseur)
TS_TABLE_SCO_MINIMALE(StatsUtilisateurInternet)
TS_TABLE_SCO_MINIMALE(SuiviAbsenceRetard)
TS_TABLE_SCO_MINIMALE(SuiviStage)
TS_TABLE_SCO_MINIMALE(RelationDocJointEleveEvenementVS)

}  // namespace tessaron
