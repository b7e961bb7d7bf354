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
#include "school/model/Type_Cours.h"
#include "school/model/Type_EleveScolarite.h"
#include "school/model/Type_Entete.h"
#include "school/model/Type_GenreConvocationVieScolaire.h"
#include "school/model/Type_GenreEvenementVS.h"
#include "school/model/Type_GenreFamille.h"
#include "school/model/Type_GenreIndividuAuteur.h"
#include "school/model/Type_GenreInternetPublic.h"
#include "valeurs/Duree.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// A forward declaration is enough here because TXiSessionRencontre keeps and returns a pointer to
// it without looking inside; code that reads the year through Annee() needs the full type.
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

// TS_TABLE_SCO_MINIMALE_CHAMPS pastes Type and TXi in front of the name it is given: ActeMedical
// takes the record TypeActeMedical and makes the class TXiActeMedical. The record must therefore
// stand before the macro line and keep exactly that name, as with the other tables made this way.
struct TypeActeMedical {
  uint32_t Ident = 0;
  UString Libelle;
};
// The field names are given to the macro by hand. A field added to a struct stays out of its
// description until it is added to this list too, and the compiler does not ask for it.
TS_DECRIRE_RECORD(TypeActeMedical, (Ident, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(ActeMedical)

// The origin of a dossier actor: a user's, or one of the three predefined.
enum TypeOrigineCreationActeurDossier : uint8_t {
  // No value is written out, so the constants take 0 to 3 by position. An origin inserted in the
  // middle would renumber the ones after it; a new one belongs at the end wherever the numbers
  // have been kept. The same holds for the other origin enums below that give no values.
  OCAD_Utilisateur,
  OCAD_Expl_LEleve,
  OCAD_Expl_UnProfesseur,
  OCAD_Expl_UnAutreEleve
};
TS_DECRIRE_ENUM(TypeOrigineCreationActeurDossier, OCAD_Utilisateur, OCAD_Expl_LEleve,
                OCAD_Expl_UnProfesseur, OCAD_Expl_UnAutreEleve)
struct TypeActeurDossier {
  uint32_t Ident = 0;
  // The default is the value 0, the user's own article, so a freshly made record is not mistaken
  // for one of the predefined origins. The other records with an origin enum follow the same rule.
  TypeOrigineCreationActeurDossier OrigineCreation = OCAD_Utilisateur;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeActeurDossier, (Ident, OrigineCreation, Nom))
TS_TABLE_SCO_MINIMALE_CHAMPS(ActeurDossier)

struct TypeAnneePrecedente {
  uint32_t Ident = 0;
  UString Libelle;
  // The two dates bound the year. They are plain fields: neither the record nor its table as
  // declared here checks that the first comes before the last.
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
TS_DECRIRE_RECORD(TypeAnneePrecedente, (Ident, Libelle, PremiereDate, DerniereDate))
TS_TABLE_SCO_MINIMALE_CHAMPS(AnneePrecedente)

// The kind of a login, and the population it belongs to.
enum TypeGenreAuthentifiant : uint8_t {
  // The kind says which system a login is for, while TypeGenreConnexion says which population its
  // owner belongs to. The two are independent axes, so a search for one login of one population
  // has to test both.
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
// The three constants tell a password still as first set, one obtained by recovery and one chosen
// by the user. The record holds the matching date in DateModifMDP, so a change of password
// concerns both fields together.
TS_DECRIRE_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationKIV, TMMDP_Utilisateur)

// One login of one person.
struct TypeAuthentifiant {
  // One person may own several of these records: TypePersonnel and TypeResponsable each hold four
  // login numbers, TypeMaitreDeStage three. The link goes from the person to the login; this
  // record does not hold its owner's number, so finding the owner means searching the tables of
  // persons.
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Nebrix;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  // Login and password have dedicated types and receive their text through SetEnClair, as
  // ValeursParDefaut does. This is why the table overrides the defaults: a record merely
  // constructed has not been through that call.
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
  // The macro takes the class and the parent it is declared under. For most tables that is the C++
  // base; the tables built on TXiScoPredefinis name TXiSco instead, as noted there.
  TS_CLASSE(TXiAuthentifiant, TXiSco<TypeAuthentifiant>)
  TXiAuthentifiant() = default;
  // The cleared record with the empty login and the empty password.
  void ValeursParDefaut(TypeAuthentifiant& AEnregistrement) override;

 protected:
  // The destructor is protected, so a table can be neither a local variable nor deleted through a
  // pointer of this type. Its release goes through its base classes. The other tables of this
  // header keep the same rule, and a new one should too.
  ~TXiAuthentifiant() override = default;
};

// The rights of a staff profile in one working mode of the staff's client,
// by rubric (every field a right granted or not).
struct TypeAutorisationAbsencePersonnel {
  // Rights start at false, so a profile grants nothing until a field is set. A right added here
  // must also be added to the TS_DECRIRE_RECORD list below, while the defaulted comparison takes
  // it in by itself.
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
  // Compares the fields one by one in their order of declaration. TypeRubriqueAutorisation has a
  // defaulted comparison as well and contains this struct, so removing the operator here would
  // delete that one.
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
  // A small group kept as its own struct so that TypeRubriqueAutorisation can hold the pupils'
  // rights under one name and compare them as a block with the other groups.
  bool ConsulterTrombinoscope = false;
  bool ConsulterMemosEleves = false;
  bool ModifierMemosEleves = false;
  friend bool operator==(const TypeAutorisationEleve&, const TypeAutorisationEleve&) = default;
};
TS_DECRIRE_RECORD(TypeAutorisationEleve,
                  (ConsulterTrombinoscope, ConsulterMemosEleves, ModifierMemosEleves))
struct TypeAutorisationPunitionPersonnel {
  // Entry of the two kinds of observation is granted separately here, as it is for
  // TypeAutorisationAbsencePersonnel on behalf of a teacher. The two groups hold different fields,
  // so setting one does not grant the other.
  bool ConsulterRetenuesEtTIG = false;
  bool AutoriserSaisie_DefautCarnet = false;
  bool AutoriserSaisie_ObservationsParents = false;
  friend bool operator==(const TypeAutorisationPunitionPersonnel&,
                         const TypeAutorisationPunitionPersonnel&) = default;
};
TS_DECRIRE_RECORD(TypeAutorisationPunitionPersonnel,
                  (ConsulterRetenuesEtTIG, AutoriserSaisie_DefautCarnet, AutoriserSaisie_ObservationsParents))
struct TypeAutorisationVieEtablissement {
  // Consulting and entering are separate flags. Nothing in the struct makes SaisirActualites imply
  // ConsulterActualites, so code that grants the first and expects the second must set both.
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
  // The pillars are separate named fields rather than an array, so code cannot reach pillar n by
  // index and has to name the field. AccesCompetences stands beside them as a flag of its own and
  // does not change them.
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
  // Unlike the other groups, this one concerns the staff member's own record and client rather
  // than the pupils' data.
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
  // Four flags of its own and six groups make 50 rights: 4, then 18 for absences, 3 for pupils, 3
  // for punishments, 6 for school life, 12 for skills and 4 for the staff member. With two modes a
  // profile holds 100 of them, and a default rubric has them all at false.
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
  // Two rubrics are equal when the four flags and the six groups are equal. This rests on the
  // groups' own defaulted operators; a new group without one would make this comparison unusable.
  friend bool operator==(const TypeRubriqueAutorisation&, const TypeRubriqueAutorisation&) = default;
};
TS_DECRIRE_RECORD(TypeRubriqueAutorisation,
                  (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos, AccesKIVSalles, AccesTravailAFaire, RechercherCreneau))
// One rubric per working mode of the staff's client.
using TypeModeAutorisationPersonnel = std::array<TypeRubriqueAutorisation, 2>;

// The user's profile is 0 and the single predefined one is 1. This origin describes the record;
// the refusal to modify or delete depends on the number designated in TXiAutorisationPersonnel,
// not on this field.
enum TypeOrigineCreationAutorisationPersonnel : uint8_t { OCAPe_Utilisateur, OCAPe_Pre_Profil1 };
TS_DECRIRE_ENUM(TypeOrigineCreationAutorisationPersonnel, OCAPe_Utilisateur, OCAPe_Pre_Profil1)

// The rights profile of the staff.
struct TypeAutorisationPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationAutorisationPersonnel OrigineCreation = OCAPe_Utilisateur;
  UString Libelle;
  // The braces give both modes their default rubric, with no right granted. The index is the
  // working mode, 0 or 1, and a mode is changed without touching the other.
  TypeModeAutorisationPersonnel Autorisations{};
  // The switch and its delay are separate: a delay can be kept while the automatic disconnection
  // is off, so the delay has to be read together with this flag.
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeAutorisationPersonnel,
                  (Ident, OrigineCreation, Libelle, Autorisations, DeconnexionAuto, DelaiDeconnexion))

// Its predefined profile is one of its default articles, which it refuses
// to modify or delete.
class TXiAutorisationPersonnel : public TXiSco<TypeAutorisationPersonnel> {
 public:
  // The constructor below passes 1 to the base, which is the number of designated slots. Slot 0 is
  // then the single slot, and the two accessors must keep using that index.
  TS_CLASSE(TXiAutorisationPersonnel, TXiSco<TypeAutorisationPersonnel>)
  TXiAutorisationPersonnel() : TXiSco<TypeAutorisationPersonnel>(1) {}
  uint32_t ProfilPredefini() const { return NumeroDesigne(0); }
  // Designating a number is what protects it: from then on EstArticleParDefaut answers true for
  // it. Designating another one replaces the content of slot 0, so the former profile is no longer
  // covered by this test.
  void SetProfilPredefini(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  bool EstArticleParDefaut(uint32_t ANumero) const { return EstNumeroDesigne(ANumero); }
  // The default article is tested first, so the base is not even asked about it. For the others
  // the base's own answer stands, which means this override can add a refusal but cannot lift one.
  bool PeutModifier(uint32_t ANumero) override {
    return !EstArticleParDefaut(ANumero) && TXiSco<TypeAutorisationPersonnel>::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstArticleParDefaut(ANumero) && TXiSco<TypeAutorisationPersonnel>::PeutSupprimer(ANumero);
  }

 protected:
  ~TXiAutorisationPersonnel() override = default;
};
// A row of the opinions' table. The council's opinion on a wish is a different thing, the enum
// TypeAvisConseilOrientation, which TypeOrientationEleve stores directly.
struct TypeAvisOrientation {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeAvisOrientation, (Ident, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(AvisOrientation)

struct TypeBourse {
  // A grant type, shared by the pupils who hold it. TypeRelationBourseEleve and
  // TypeRelationBourseEleveGEP attach it to the two kinds of pupil records, so a pupil may have
  // several grants. Note the label order here, short before long, which is the reverse of
  // TypeLienParente.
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
  // Head offices and host companies hold a number of this table in NumeroCompagnieAssurance,
  // beside the policy text that is their own.
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeCompagnieAssurance, (Ident, Nom))
TS_TABLE_SCO_MINIMALE_CHAMPS(CompagnieAssurance)

// Per meal of the day, midday first, evening second.
using TypeVerrouilleRepas = std::array<bool, 2>;
using TypeNombreRepas = std::array<uint32_t, 2>;
// One check of the canteen. The arrays share one index, 0 for midday and 1 for evening, so the
// figures of one meal are read across them: NombreInscrits[1], NombreAbsentsPrevus[1] and
// NombreRepasServis[1] all concern the evening.
struct TypeControleDemiPension {
  uint32_t Ident = 0;
  TDateTime Date;
  TDateTime Heure;
  // Each meal has its own lock, so midday can be closed while the evening is still being counted.
  // The braces start both unlocked and the counts below at zero.
  TypeVerrouilleRepas Verrouille{};
  TypeNombreRepas NombreInscrits{};
  TypeNombreRepas NombreAbsentsPrevus{};
  TypeNombreRepas NombreRepasAPreparer{};
  // The fields ending in Sup are counted apart from the ones without it. A total for a meal
  // therefore adds the two: 120 in NombreRepasAPreparer[0] and 5 here make 125.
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
  // A copy has an Ident of its own and keeps the source's number in NumeroOriginal. The two number
  // spaces are different, so a link made with one must not be followed with the other.
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroOriginal = 0;
};
TS_DECRIRE_RECORD(TypeCopieGroupeUtilisateur, (Ident, Nom, NumeroOriginal))
TS_TABLE_SCO_MINIMALE_CHAMPS(CopieGroupeUtilisateur)

struct TypeCopieUtilisateur {
  // Besides the original's number, a copied user holds NumeroCopieGroupe, which leads to the
  // copied group. TypePersonnel refers to this table through NumeroCopieUtilisateur and keeps the
  // state of that link in EtatLienUtilisateur.
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroOriginal = 0;
  uint32_t NumeroCopieGroupe = 0;
};
TS_DECRIRE_RECORD(TypeCopieUtilisateur, (Ident, Nom, Prenom, NumeroOriginal, NumeroCopieGroupe))
TS_TABLE_SCO_MINIMALE_CHAMPS(CopieUtilisateur)

struct TypeDemiJourneeFermeeDEP {
  // One record closes one half-day. A day closed entirely takes two records, same Date with the
  // two values of DemiJournee, and the default is the morning.
  uint32_t Ident = 0;
  TDateTime Date;
  TypeDemiJournee DemiJournee = TypeDemiJournee::Matin;
};
TS_DECRIRE_RECORD(TypeDemiJourneeFermeeDEP, (Ident, Date, DemiJournee))
TS_TABLE_SCO_MINIMALE_CHAMPS(DemiJourneeFermeeDEP)

// The kinds of records that a family of records may group.
using TypeGenresFamille = TEnsemble<TypeGenreFamille, FAM_Aucun, FAM_Cours>;
// A family can serve several kinds of records at once, hence a set and not a single kind. The
// elements themselves are attached by TypeRelationFamille, which holds the kind of each element.
struct TypeFamille {
  uint32_t Ident = 0;
  UString Nom;
  TypeGenresFamille GenresFamille;
};
TS_DECRIRE_RECORD(TypeFamille, (Ident, Nom, GenresFamille))
class TXiFamille : public TXiSco<TypeFamille> {
 public:
  // This table adds nothing to its base. It has the same shape as the macro's tables, except that
  // its default constructor is left implicit.
  TS_CLASSE(TXiFamille, TXiSco<TypeFamille>)

 protected:
  ~TXiFamille() override = default;
};

// The functions of people in host companies, referred to by TypeMaitreDeStage in
// NumeroFonctionEntreprise. They are separate from TypeFonctionPersonnel, which serves the
// school's staff, so the two numbers are not interchangeable.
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
  // Returns the list itself, not a copy. AjouterPredefini may move its storage and ViderPredefinis
  // empties it, so a loop over this reference must not call either.
  const std::vector<uint32_t>& Predefinis() const { return FPredefinis; }
  // Forgets the numbers but leaves the articles in the table. Where a subclass bases a refusal on
  // the list, as TXiSMSTypeCP does, clearing it lifts that refusal until the numbers are added
  // again.
  void ViderPredefinis() { FPredefinis.clear(); }
  // Adding 5, 0, 3, 5 in turn leaves 5, 3: zero is refused because it means no article, and the
  // second 5 is found by the search. The search is linear, which suits a short list of predefined
  // articles.
  void AjouterPredefini(uint32_t ANumero) {
    if (ANumero != 0 && std::find(FPredefinis.begin(), FPredefinis.end(), ANumero) == FPredefinis.end())
      FPredefinis.push_back(ANumero);
  }

 private:
  // Lives in the table object, beside the records and not in them, so it has to be rebuilt when
  // the table is filled again.
  std::vector<uint32_t> FPredefinis;
};

// Two fields describe a function: where it came from and what kind it is. A user's function can
// still have a kind, so testing GenreFonction and testing OrigineCreation answer different
// questions.
struct TypeFonctionPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = OCFP_Utilisateur;
  UString Nom;
  TypeGenreFonctionPersonnel GenreFonction = FP_Aucune;
};
TS_DECRIRE_RECORD(TypeFonctionPersonnel, (Ident, OrigineCreation, Nom, GenreFonction))
class TXiFonctionPersonnel : public TXiScoPredefinis<TypeFonctionPersonnel> {
 public:
  // The parent named here is TXiSco although the C++ base is TXiScoPredefinis, which has no
  // TS_CLASSE of its own. The intermediate template thus stays out of the declared class chain.
  // TXiInfoMedicale, TXiObservation, TXiLettreType and TXiSMSTypeCP do the same.
  TS_CLASSE(TXiFonctionPersonnel, TXiSco<TypeFonctionPersonnel>)
  // The teachers' function (0: none yet).
  uint32_t NumeroFonctionProfesseur = 0;

 protected:
  ~TXiFonctionPersonnel() override = default;
};

// Sorts the medical information into three families. The predefined origins below run in the same
// family order, but no code here derives one from the other, so both fields must be set.
enum TypeGenreInfoMedicale : uint8_t { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
TS_DECRIRE_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)
enum TypeOrigineCreationInfoMedicale : uint8_t {
  // By position, 1 to 5 are the vaccines, 6 to 20 the allergens and 21 to 23 the diets. An
  // allergen inserted among its fellows would shift the diets, and numbers already kept would then
  // name something else.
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
  // The default family is vaccination, so an allergy or a diet has to set this field explicitly,
  // even when OrigineCreation already points to a predefined one.
  TypeGenreInfoMedicale TypeInfo = IFM_Vaccination;
  // Needed beside TypeInfo because an allergy may concern food or not: peanuts and dust mites are
  // both IFM_Allergie, and this flag is what can tell them apart.
  bool Alimentaire = false;
};
TS_DECRIRE_RECORD(TypeInfoMedicale, (Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire))
class TXiInfoMedicale : public TXiScoPredefinis<TypeInfoMedicale> {
 public:
  TS_CLASSE(TXiInfoMedicale, TXiSco<TypeInfoMedicale>)

 protected:
  ~TXiInfoMedicale() override = default;
};
// The audiences of a published item.
using TypeListeInternetPublics =
    TEnsemble<TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Personnel>;

// Scoped, so that short names such as Entree or Dessert do not enter the namespace, where the
// unscoped enums of this header put theirs. Uses must be qualified, as the default of Plat is.
enum class TypeGenrePlat : uint8_t { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
TS_DECRIRE_ENUM(TypeGenrePlat, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)
struct TypeInternetAliment {
  // A dish exists once and is served in many meals through TypeInternetRelationRepasAliment.
  // Changing its name or its course therefore shows in each meal that refers to it.
  uint32_t Ident = 0;
  UString Nom;
  TypeGenrePlat Plat = TypeGenrePlat::Entree;
};
TS_DECRIRE_RECORD(TypeInternetAliment, (Ident, Nom, Plat))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetAliment)
// A news category; OCIC_Pre_* are the four predefined ones.
enum TypeOrigineCreationInternetCategorie : uint8_t {
  // The order gives 0 to the user's categories and 1 to 4 to the predefined ones.
  // TypeInternetInfosDiverses refers to a category by its number in NumeroCategorie, not by this
  // origin.
  OCIC_Utilisateur,
  OCIC_Pre_Sorties,
  OCIC_Pre_EvenementsSportifs,
  OCIC_Pre_EvenementsArtistiques,
  OCIC_Pre_Divers
};
TS_DECRIRE_ENUM(TypeOrigineCreationInternetCategorie, OCIC_Utilisateur, OCIC_Pre_Sorties,
                OCIC_Pre_EvenementsSportifs, OCIC_Pre_EvenementsArtistiques, OCIC_Pre_Divers)
struct TypeInternetCategorie {
  uint32_t Ident = 0;
  TypeOrigineCreationInternetCategorie OrigineCreation = OCIC_Utilisateur;
  UString Nom;
  // Stands on the category, while a news item states the form of its own answer in GenreReponse.
  // Neither field is derived from the other here.
  bool AvecReponse = false;
  bool Publiee = false;
  uint32_t NumeroFichierExterne = 0;  // the category's image
};
TS_DECRIRE_RECORD(TypeInternetCategorie,
                  (Ident, OrigineCreation, Nom, AvecReponse, Publiee, NumeroFichierExterne))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetCategorie)
struct TypeInternetEnumere {
  // The head of a list of choices. Its entries are the TypeInternetListeReponse records that hold
  // its number, and a news item uses the list by holding that number as well, so one list can
  // serve several questions.
  uint32_t Ident = 0;
  UString Nom;
  bool ChoixMultiple = false;
};
TS_DECRIRE_RECORD(TypeInternetEnumere, (Ident, Nom, ChoixMultiple))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetEnumere)
struct TypeInternetListeReponse {
  uint32_t Ident = 0;
  // Ties the choice to its list. RangAffiche orders the choices inside it; the record does not
  // prevent two choices of one list from having the same rank.
  uint32_t NumeroEnumere = 0;
  uint32_t RangAffiche = 0;
  UString Texte;
};
TS_DECRIRE_RECORD(TypeInternetListeReponse, (Ident, NumeroEnumere, RangAffiche, Texte))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetListeReponse)
struct TypeInternetRepas {
  // The menu of a meal is not in this record: the dishes are joined by
  // TypeInternetRelationRepasAliment. A meal can therefore be published, by Publie, while no dish
  // is attached yet.
  uint32_t Ident = 0;
  TDateTime Date;
  UString Nom;
  bool Publie = false;
};
TS_DECRIRE_RECORD(TypeInternetRepas, (Ident, Date, Nom, Publie))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetRepas)
struct TypeInternetRelationRepasAliment {
  // One dish in one meal. A dish served at three meals gives three records, and deleting one of
  // them takes the dish off that meal alone.
  uint32_t Ident = 0;
  uint32_t NumeroInternetRepas = 0;
  uint32_t NumeroInternetAliment = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationRepasAliment, (Ident, NumeroInternetRepas, NumeroInternetAliment))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetRelationRepasAliment)
enum TypeOrigineCreationIssueInterventionInfirmerie : uint8_t {
  // The outcome of a visit to the infirmary, 0 for the user's own and 1 to 3 for the predefined
  // ones. It is distinct from the type of the visit, which has its own enum and table further
  // down.
  OCIII_Utilisateur,
  OCIII_Pre_RetourEnClasse,
  OCIII_Pre_Hospitalisation,
  OCIII_Pre_RetourDomicile
};
TS_DECRIRE_ENUM(TypeOrigineCreationIssueInterventionInfirmerie, OCIII_Utilisateur,
                OCIII_Pre_RetourEnClasse, OCIII_Pre_Hospitalisation, OCIII_Pre_RetourDomicile)
struct TypeIssueInterventionInfirmerie {
  // TypePassageInfirmerie holds the number of one such record in NumeroIssueIntervention, so a
  // visit has a single outcome, whereas its acts and symptoms are link records and may be several.
  uint32_t Ident = 0;
  TypeOrigineCreationIssueInterventionInfirmerie OrigineCreation = OCIII_Utilisateur;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeIssueInterventionInfirmerie, (Ident, OrigineCreation, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(IssueInterventionInfirmerie)
struct TypeLienParente {
  // Long label, short label, code: the fields keep the same order in TypeMotifDeSortie,
  // TypeProfession, TypeProvenance and TypeSituation. TypeBourse and TypeRegimeEleve put the short
  // label first, so a positional initialisation copied from here would swap the labels there.
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeLienParente, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_MINIMALE_CHAMPS(LienParente)

enum TypeOrigineCreationLieuDossier : uint8_t {
  // Values 1 to 6 are school-life places and 7 to 9 internship places. TypeGenreLieuDossier has
  // the opposite order, internship 0 and school life 1, so the two must not be matched by rank.
  OCLD_Utilisateur,
  OCLD_Expl_VieScolaire_Etablissement,
  OCLD_Expl_VieScolaire_CoursRecreation,
  OCLD_Expl_VieScolaire_SalleClasse,
  OCLD_Expl_VieScolaire_Gymnase,
  OCLD_Expl_VieScolaire_SalleRetenue,
  OCLD_Expl_VieScolaire_Maison,
  OCLD_Expl_Stage_College,
  OCLD_Expl_Stage_Lycee,
  OCLD_Expl_Stage_Entreprise
};
TS_DECRIRE_ENUM(TypeOrigineCreationLieuDossier, OCLD_Utilisateur, OCLD_Expl_VieScolaire_Etablissement,
                OCLD_Expl_VieScolaire_CoursRecreation, OCLD_Expl_VieScolaire_SalleClasse,
                OCLD_Expl_VieScolaire_Gymnase, OCLD_Expl_VieScolaire_SalleRetenue,
                OCLD_Expl_VieScolaire_Maison, OCLD_Expl_Stage_College, OCLD_Expl_Stage_Lycee,
                OCLD_Expl_Stage_Entreprise)
enum TypeGenreLieuDossier : uint8_t { LD_Stage, LD_VieScolaire };
TS_DECRIRE_ENUM(TypeGenreLieuDossier, LD_Stage, LD_VieScolaire)
struct TypeLieuDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationLieuDossier OrigineCreation = OCLD_Utilisateur;
  // The default is an internship place. A place of school life must set this field itself, because
  // OrigineCreation does not do it.
  TypeGenreLieuDossier GenreLieu = LD_Stage;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeLieuDossier, (Ident, OrigineCreation, GenreLieu, Nom))
TS_TABLE_SCO_MINIMALE_CHAMPS(LieuDossier)

struct TypeLV1 {
  // A plain list of labels. The schools that offer an entry are joined by
  // TypeRelationEtablissementLV1, so the same entry can be attached to several of them.
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeLV1, (Ident, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(LV1)

// Who may see a message template (bit n = value n).
enum TypeOptionVisibiliteMessage : uint8_t { OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS };
// The values double as bit positions in TypeOptionsVisibiliteMessage. A new audience goes at the
// end, and the upper bound of that set, now OVM_VS, must follow it, or the new value stays outside
// the set.
TS_DECRIRE_ENUM(TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages,
                OVM_VS)
using TypeOptionsVisibiliteMessage = TEnsemble<TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_VS>;
struct TypeMailType {
  uint32_t Ident = 0;
  // A plain integer here, while the letter template keeps an enum for the same purpose. The
  // compiler therefore accepts a number that names no origin.
  int32_t OrigineCreation = 0;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  UString Libelle;
  UString Objet;
  UString Texte;
  // Spelled out because the alias TypeProduitsUtilisateurs, which is the same type, is declared
  // only further down. Values can be passed freely between the two.
  TEnsemble<TypeProduitCorvalis, PCV_NEBRIX, PCV_QT> ProduitsUtilisateurs;
  TypeOptionsVisibiliteMessage OptionsVisibilite;
};
TS_DECRIRE_RECORD(TypeMailType,
                  (Ident, OrigineCreation, Categorie, Libelle, Objet, Texte, ProduitsUtilisateurs, OptionsVisibilite))
TS_TABLE_SCO_MINIMALE_CHAMPS(MailType)

enum TypeOrigineCreationMedia : uint8_t {
  // The means of contact by position, from 0 for the user's own to 6 for the text message.
  // TypeCommunication refers to the medium by the article's number in NumeroMedia, which is not
  // this value.
  OCM_Utilisateur,
  OCM_Pre_Telephone,
  OCM_Pre_Lettre,
  OCM_Pre_Fax,
  OCM_Pre_Mail,
  OCM_Pre_Entretien,
  OCM_Pre_SMS
};
TS_DECRIRE_ENUM(TypeOrigineCreationMedia, OCM_Utilisateur, OCM_Pre_Telephone, OCM_Pre_Lettre, OCM_Pre_Fax,
                OCM_Pre_Mail, OCM_Pre_Entretien, OCM_Pre_SMS)
struct TypeMedia {
  uint32_t Ident = 0;
  TypeOrigineCreationMedia OrigineCreation = OCM_Utilisateur;
  UString Code;
  UString Libelle;
  bool Envoi = false;
  // A signed rank, 0 by default, so new media share the same rank until they are ordered.
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeMedia, (Ident, OrigineCreation, Code, Libelle, Envoi, Ordre))
TS_TABLE_SCO_MINIMALE_CHAMPS(Media)

struct TypeMetier {
  // Trades are joined to host companies by TypeRelationEntrepriseMetier, so a company can have
  // several trades and a trade several companies.
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeMetier, (Ident, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(Metier)

enum TypeOrigineCreationModeleOrientation : uint8_t {
  // One user origin and five predefined models. The origin sets nothing else: a record built with
  // OCMO_Pre_CSP still has the default ranks, visibility and widths until they are filled.
  OCMO_Utilisateur,
  OCMO_Pre_Standard,
  OCMO_Pre_CSP,
  OCMO_Pre_Secteur,
  OCMO_Pre_EtablissementOrigine,
  OCMO_Pre_FillesGarcons
};
TS_DECRIRE_ENUM(TypeOrigineCreationModeleOrientation, OCMO_Utilisateur, OCMO_Pre_Standard, OCMO_Pre_CSP,
                OCMO_Pre_Secteur, OCMO_Pre_EtablissementOrigine, OCMO_Pre_FillesGarcons)
// The columns of the orientation grid: per column its display rank, whether
// it is shown, and ten widths.
inline constexpr int KNombreColonnesOrientation = 18;
using TypeTableauRangColonnesOrientation = std::array<uint32_t, KNombreColonnesOrientation>;
using TypeTableauVisibliteColonnesOrientation = std::array<bool, KNombreColonnesOrientation>;
using TypeLargeursColonneOrientation = std::array<int32_t, 10>;
using TypeTableauLargeurColonnesOrientation = std::array<TypeLargeursColonneOrientation, KNombreColonnesOrientation>;
// The default widths of column AColonne (0..17): three widths, then one
// width seven times.
inline TypeLargeursColonneOrientation LargeursParDefautColonneOrientation(int AColonne) {
  // The compact form of a row: a, b and c are the first three widths, d is the one repeated to
  // fill the remaining seven of the ten.
  struct TLargeurs {
    int32_t a, b, c, d;
  };
  // One row per column, in column order, 18 in all. If KNombreColonnesOrientation grows, a row
  // must be added here as well: missing rows are filled with zeros without an error, while surplus
  // rows do not compile.
  static constexpr TLargeurs KLargeurs[KNombreColonnesOrientation] = {
      {50, 60, 80, 120}, {60, 60, 80, 112}, {80, 80, 80, 82},  {60, 60, 80, 112}, {60, 60, 80, 112},
      {50, 60, 80, 120}, {30, 30, 30, 40},  {50, 60, 80, 120}, {50, 60, 80, 120}, {50, 60, 80, 120},
      {50, 60, 80, 120}, {80, 80, 80, 100}, {85, 85, 85, 50},  {50, 60, 80, 120}, {40, 40, 50, 60},
      {40, 40, 50, 60},  {50, 60, 80, 120}, {40, 40, 50, 60}};
  // An index outside the grid is brought to the nearest end, so -1 gives the widths of column 0
  // and 25 those of column 17, and the table is not read out of its bounds.
  const TLargeurs& l = KLargeurs[std::clamp(AColonne, 0, KNombreColonnesOrientation - 1)];
  // Three widths and seven times d make the ten of the result. Column 6 has the row 30, 30, 30, 40
  // and gives 30, 30, 30 and then seven times 40.
  return {l.a, l.b, l.c, l.d, l.d, l.d, l.d, l.d, l.d, l.d};
}
// Builds the whole grid, 18 columns of ten widths, by asking for one column after another. It is
// the default of TabLargeurCol, so each new model starts with its own copy that can be changed
// alone.
inline TypeTableauLargeurColonnesOrientation LargeursParDefautColonnesOrientation() {
  TypeTableauLargeurColonnesOrientation r{};
  for (int i = 0; i < KNombreColonnesOrientation; ++i) r[static_cast<size_t>(i)] = LargeursParDefautColonneOrientation(i);
  return r;
}
// The three tables share the column index 0 to 17: TabRangCol[k], TabVisibleCol[k] and
// TabLargeurCol[k] describe the same column. Their defaults are computed anew for each record, so
// models do not share them.
struct TypeModeleOrientation {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation = OCMO_Utilisateur;
  UString Libelle;
  // Column k has rank k + 1 and is shown.
  TypeTableauRangColonnesOrientation TabRangCol = [] {
    TypeTableauRangColonnesOrientation r{};
    // Ranks start at 1 while indexes start at 0: column 0 gets rank 1 and column 17 rank 18.
    // Moving a column changes ranks, not positions, so a new order should keep the 18 ranks
    // distinct.
    for (int i = 0; i < KNombreColonnesOrientation; ++i) r[static_cast<size_t>(i)] = static_cast<uint32_t>(i + 1);
    return r;
  }();
  TypeTableauVisibliteColonnesOrientation TabVisibleCol = [] {
    TypeTableauVisibliteColonnesOrientation r{};
    // The braces above leave the array at false, which would hide the 18 columns of a new model;
    // the fill is what makes them visible.
    r.fill(true);
    return r;
  }();
  TypeTableauLargeurColonnesOrientation TabLargeurCol = LargeursParDefautColonnesOrientation();
};
TS_DECRIRE_RECORD(TypeModeleOrientation, (Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol))
TS_TABLE_SCO_MINIMALE_CHAMPS(ModeleOrientation)
struct TypeMotifDeSortie {
  // The reason for which a pupil leaves the school, with the same four fields as TypeLienParente.
  // The code is text, so leading zeros in it are kept.
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeMotifDeSortie, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_MINIMALE_CHAMPS(MotifDeSortie)
struct TypeMutuelle {
  // Holds the name alone. The reasons for not contributing have a table of their own,
  // TypeRaisonNonCotisationMutuelle, and neither record refers to the other.
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeMutuelle, (Ident, Nom))
TS_TABLE_SCO_MINIMALE_CHAMPS(Mutuelle)
enum TypeOrigineCreationObjetDossier : uint8_t {
  // Predefined and example origins are mixed: the Pre values are 1, 20 and 21, the others above 0
  // are examples. A test such as greater than zero means not made by the user; it does not mean
  // predefined.
  OCOD_Utilisateur,
  OCOD_Pre_Stage_EnvoieCourrier,
  OCOD_Expl_Stage_EnvoiFax,
  OCOD_Expl_Stage_VisiteEntreprise,
  OCOD_Expl_Stage_AppelTel,
  OCOD_Expl_Stage_Autres,
  OCOD_Expl_Social_AccidentParent,
  OCOD_Expl_Social_DecesFratrie,
  OCOD_Expl_Social_DecesPArent,
  OCOD_Expl_Social_Demenagement,
  OCOD_Expl_Social_Divorce,
  OCOD_Expl_Social_MaladieParent,
  OCOD_Expl_Sante_Accident,
  OCOD_Expl_Sante_Maladie,
  OCOD_Expl_Sante_Hospitalisation,
  OCOD_Expl_Comportement_ViolencePhysique,
  OCOD_Expl_Comportement_Insulte,
  OCOD_Expl_Comportement_Degradation,
  OCOD_Expl_Comportement_Incivisme,
  OCOD_Expl_Comportement_Dissipation,
  OCOD_Pre_Absenteisme_SignalementALaFamille,
  OCOD_Pre_Absenteisme_SignalementAcademique,
  OCOD_Expl_AbsencesNonJustifieesMultiples
};
TS_DECRIRE_ENUM(TypeOrigineCreationObjetDossier, OCOD_Utilisateur, OCOD_Pre_Stage_EnvoieCourrier,
                OCOD_Expl_Stage_EnvoiFax, OCOD_Expl_Stage_VisiteEntreprise, OCOD_Expl_Stage_AppelTel,
                OCOD_Expl_Stage_Autres, OCOD_Expl_Social_AccidentParent, OCOD_Expl_Social_DecesFratrie,
                OCOD_Expl_Social_DecesPArent, OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce,
                OCOD_Expl_Social_MaladieParent, OCOD_Expl_Sante_Accident, OCOD_Expl_Sante_Maladie,
                OCOD_Expl_Sante_Hospitalisation, OCOD_Expl_Comportement_ViolencePhysique,
                OCOD_Expl_Comportement_Insulte, OCOD_Expl_Comportement_Degradation,
                OCOD_Expl_Comportement_Incivisme, OCOD_Expl_Comportement_Dissipation,
                OCOD_Pre_Absenteisme_SignalementALaFamille, OCOD_Pre_Absenteisme_SignalementAcademique,
                OCOD_Expl_AbsencesNonJustifieesMultiples)
struct TypeObjetDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationObjetDossier OrigineCreation = OCOD_Utilisateur;
  // Behaviour is the default category. An internship, social or health subject must set it, since
  // the group that appears in the name of its origin is not copied here.
  TypeGenreCategorieDossier GenreCategorieDossier = CD_Comportement;
  UString Libelle;
  bool DossierObligatoire = false;
  TColor Couleur = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeObjetDossier,
                  (Ident, OrigineCreation, GenreCategorieDossier, Libelle, DossierObligatoire, Couleur,
                   PublicationWeb))
// Designates the subject of mail sending (slot 0).
class TXiObjetDossier : public TXiSco<TypeObjetDossier> {
 public:
  // One designated slot, as in TXiAutorisationPersonnel. This class does not override PeutModifier
  // or PeutSupprimer, so the designation serves to find the subject and adds no refusal of its
  // own.
  TS_CLASSE(TXiObjetDossier, TXiSco<TypeObjetDossier>)
  TXiObjetDossier() : TXiSco<TypeObjetDossier>(1) {}
  uint32_t ObjetEnvoiCourrier() const { return NumeroDesigne(0); }
  // Replaces the number kept in slot 0. The article is known by its number, not by its origin
  // OCOD_Pre_Stage_EnvoieCourrier, so the slot has to be filled before ObjetEnvoiCourrier can
  // answer with it.
  void SetObjetEnvoiCourrier(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiObjetDossier() override = default;
};
// The predefined origins are 1 and 2, while the kinds below start at 0: OCO_Pre_DefautDeCarnet is
// 1 and OVS_DefautCarnet is 0. Converting one into the other by a cast would give the wrong kind.
enum TypeOrigineCreationObservation : uint8_t { OCO_Utilisateur, OCO_Pre_DefautDeCarnet, OCO_Pre_ObservationParents };
TS_DECRIRE_ENUM(TypeOrigineCreationObservation, OCO_Utilisateur, OCO_Pre_DefautDeCarnet, OCO_Pre_ObservationParents)
enum TypeGenreObservationVS : uint8_t { OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres };
TS_DECRIRE_ENUM(TypeGenreObservationVS, OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres)
struct TypeObservation {
  uint32_t Ident = 0;
  UString Libelle;
  TypeOrigineCreationObservation OrigineCreation = OCO_Utilisateur;
  // A missing notebook is the default kind, so an observation of another nature must set
  // OVS_ObservationParent or OVS_Autres explicitly.
  TypeGenreObservationVS GenreObservation = OVS_DefautCarnet;
};
TS_DECRIRE_RECORD(TypeObservation, (Ident, Libelle, OrigineCreation, GenreObservation))
class TXiObservation : public TXiScoPredefinis<TypeObservation> {
 public:
  // Adds no refusal on the predefined numbers: the table inherits the list from TXiScoPredefinis
  // and leaves its use to the callers.
  TS_CLASSE(TXiObservation, TXiSco<TypeObservation>)

 protected:
  ~TXiObservation() override = default;
};
// One record holds up to three texts that belong together. TypeRelationSpecialiteOption refers to
// the record as a whole, so the three cannot be attached separately.
struct TypeOption {
  uint32_t Ident = 0;
  UString Option1;
  UString Option2;
  UString Option3;
};
TS_DECRIRE_RECORD(TypeOption, (Ident, Option1, Option2, Option3))
TS_TABLE_SCO_MINIMALE_CHAMPS(Option)
enum TypeCycle : uint8_t { CycleIndetermine, CycleCourt, CycleLong };
// The undetermined cycle is 0 and is the default of TypeOrientation, so an orientation whose cycle
// is unknown is distinct from a short one.
TS_DECRIRE_ENUM(TypeCycle, CycleIndetermine, CycleCourt, CycleLong)
struct TypeOrientation {
  uint32_t Ident = 0;
  UString Libelle;
  TypeCycle Cycle = CycleIndetermine;
};
TS_DECRIRE_RECORD(TypeOrientation, (Ident, Libelle, Cycle))
TS_TABLE_SCO_MINIMALE_CHAMPS(Orientation)
struct TypePersonnelHistorique {
  // Keeps the identity fields of TypePersonnel and leaves out its logins and address. Having no
  // reference to those tables, it needs no declaration of its own and does not hold a login or an
  // address back from the purge.
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroFonction = 0;
};
TS_DECRIRE_RECORD(TypePersonnelHistorique, (Ident, Nom, Prenom, NumeroCivilite, NumeroFonction))
TS_TABLE_SCO_MINIMALE_CHAMPS(PersonnelHistorique)
struct TypeProfession {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeProfession, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_MINIMALE_CHAMPS(Profession)
struct TypeProvenance {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeProvenance, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_MINIMALE_CHAMPS(Provenance)
// The kinds of web-publication settings.
enum TypeHttpVariable : uint8_t {
  // These values are written out and have gaps: after 3 come 15 and 20. They must keep their
  // numbers, and they cannot serve as indexes of a dense array or bounds of a loop.
  TypeHttpCategorie = 0,
  TypeHttpCardinal = 1,
  TypeHttpBoolean = 2,
  TypeHttpString = 3,
  TypeHttpEnsemble = 15,
  TypeHttpInteger = 20
};
TS_DECRIRE_ENUM(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString,
                TypeHttpEnsemble, TypeHttpInteger)
// A node of the web-publication settings tree: IdentPere is the parent's
// Ident (0 for a root); (IdentPere, Nom, Indice) is unique.
struct TypePublicationSurInternet {
  uint32_t Ident = 0;
  // The tree is built from this number alone: the children of a node are the records that hold its
  // Ident here. Deleting or renumbering a node without its children would leave them attached to
  // nothing.
  uint32_t IdentPere = 0;
  UString Nom;
  // Tells apart siblings of the same name: under one parent, the same Nom may appear with 0, 1 and
  // 2, but not twice with the same index.
  uint32_t Indice = 0;
  TypeHttpVariable TypeVariable = TypeHttpCategorie;
  // Text whatever the kind of the setting; TypeVariable says how to read it. Changing the kind
  // without rewriting the text leaves a value that no longer fits.
  UString Valeur;
  UString ValeurParDefaut;
  // The value, the rank and the publication each come as three fields: the current one, the
  // default and a mark of modification. They are plain fields, so whoever writes Valeur must also
  // set this mark; comparing with the default is a different test.
  bool ValeurModifie = false;
  uint32_t Rang = 0;
  uint32_t RangParDefaut = 0;
  bool RangModifie = false;
  bool Publie = false;
  bool PublieParDefaut = false;
  bool PublieModifie = false;
};
TS_DECRIRE_RECORD(TypePublicationSurInternet, (Ident, IdentPere, Nom, Indice, TypeVariable, Valeur, ValeurParDefaut, ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut, PublieModifie))
TS_TABLE_SCO_MINIMALE_CHAMPS(PublicationSurInternet)
struct TypeRaisonNonCotisationMutuelle {
  // The reasons why a pupil has no health-insurance contribution, kept as a plain list of labels
  // and known to others by their number.
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeRaisonNonCotisationMutuelle, (Ident, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(RaisonNonCotisationMutuelle)
// The products (1..4) whose users see a message or a report.
using TypeProduitsUtilisateurs = TEnsemble<TypeProduitCorvalis, PCV_NEBRIX, PCV_QT>;
// Describes a report without holding its content, which is an external file known by
// NumeroFichierExterne; 0 means that no file is attached. ProduitsUtilisateurs limits the products
// whose users see it.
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

struct TypeRegimeEleve {
  uint32_t Ident = 0;
  UString LibelleCourt;
  UString LibelleLong;
  // The braces give the value 0 of TypeRepasEleve, whatever that constant is. Boarding is a
  // separate flag, so a regime is described by the two together.
  TypeRepasEleve GenreRegime{};
  bool Internat = false;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeRegimeEleve, (Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet))
TS_TABLE_SCO_MINIMALE_CHAMPS(RegimeEleve)
struct TypeRegimeSortie {
  // A pupil's permission to leave. One article of this table is the empty regime, and it is
  // recognised by its designated number, not by a blank code or description.
  uint32_t Ident = 0;
  UString Code;
  UString Description;
};
TS_DECRIRE_RECORD(TypeRegimeSortie, (Ident, Code, Description))
// Keeps its empty exit regime, which it refuses to modify or delete.
class TXiRegimeSortie : public TXiSco<TypeRegimeSortie> {
 public:
  // One slot, number 0, holds the empty regime. It protects an article here in the same way as the
  // predefined profile of TXiAutorisationPersonnel, though the test is called directly instead of
  // through a named method.
  TS_CLASSE(TXiRegimeSortie, TXiSco<TypeRegimeSortie>)
  TXiRegimeSortie() : TXiSco<TypeRegimeSortie>(1) {}
  uint32_t RegimeVide() const { return NumeroDesigne(0); }
  // Until this has been called with the right article, the two refusals below do not cover it. A
  // base filled anew must therefore designate its empty regime again.
  void SetRegimeVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  // The designated article is refused before the base is asked; the others get the base's answer.
  // Deletion follows the same path, so the two stay in step.
  bool PeutModifier(uint32_t ANumero) override {
    return !EstNumeroDesigne(ANumero) && TXiSco<TypeRegimeSortie>::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstNumeroDesigne(ANumero) && TXiSco<TypeRegimeSortie>::PeutSupprimer(ANumero);
  }

 protected:
  ~TXiRegimeSortie() override = default;
};

// One medical information in one medical file.
struct TypeRelationDossierInfoMedical {
  uint32_t Ident = 0;
  uint32_t NumeroDossierMedical = 0;
  uint32_t NumeroInfoMedicale = 0;
  // The reminder and the confidentiality belong to the link and not to the information: the same
  // vaccine may have different dates, and be confidential, in two medical files.
  TDateTime DateRappel;
  bool Confidentiel = false;
};
TS_DECRIRE_RECORD(TypeRelationDossierInfoMedical,
                  (Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel, Confidentiel))

class TXiRelationDossierInfoMedical : public TXiSco<TypeRelationDossierInfoMedical> {
 public:
  // The constructor creates the index on the medical file's number, and ListerParDossier searches
  // it. Several links may share a file, so the search gives a list, possibly empty.
  TS_CLASSE(TXiRelationDossierInfoMedical, TXiSco<TypeRelationDossierInfoMedical>)
  // ADossiers: the medical files a link belongs to (none: not checked).
  explicit TXiRelationDossierInfoMedical(TXiClientServeur_* ADossiers = nullptr);
  // Calls the base first, then adds the reference to the medical files. With no files table given
  // to the constructor, the base's declarations are the ones made.
  void DeclarerReferencements() override;
  // The links of a medical file, in increasing number.
  std::vector<uint32_t> ListerParDossier(uint32_t ANumeroDossierMedical);

 protected:
  ~TXiRelationDossierInfoMedical() override = default;

 private:
  // Kept as given and not released by this class. The files table must still exist when
  // DeclarerReferencements runs, so it has to be created before this one.
  TXiClientServeur_* FDossiers;
  // Has no initial value here because the constructor's body assigns it. A new constructor would
  // have to create the index too, or ListerParDossier would use an undefined pointer.
  TIndexComparaison_* FIndexDossier;
};

// Joins three tables at once: a level, an orientation and a nature. The same level and orientation
// may thus appear in two records that differ by their nature.
struct TypeRelationOrientationNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroNature = 0;
};
TS_DECRIRE_RECORD(TypeRelationOrientationNiveau, (Ident, NumeroNiveau, NumeroOrientation, NumeroNature))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationOrientationNiveau)
enum TypeOrigineCreationSecteurDActivite : uint8_t {
  // One user origin and five examples of teaching sectors. They are examples, and the table
  // declared from this record adds no refusal to change or delete them.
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
  // Display order as an unsigned number; new sectors have 0 and are therefore tied until they are
  // ordered.
  uint32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeSecteurDActivite, (Ident, OrigineCreation, Libelle, Ordre))
TS_TABLE_SCO_MINIMALE_CHAMPS(SecteurDActivite)
// A signature: a label and its image. TXiSignature is the school's table.
struct TypeSignatureCP {
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
  UString Libelle;
  // The bytes of the image are held in the record itself, unlike the templates and reports that
  // refer to an external file. Reading a signature thus brings its image along, and an empty
  // vector means no image.
  std::vector<uint8_t> Logo;
};
TS_DECRIRE_RECORD(TypeSignatureCP, (Ident, OrigineCreation, Libelle, Logo))
using TypeSignature = TypeSignatureCP;
// The search by label sits in this class so that TXiSignature inherits it. It works on the records
// as stored, without an index.
class TXiSignatureCP : public TXiSco<TypeSignatureCP> {
 public:
  TS_CLASSE(TXiSignatureCP, TXiSco<TypeSignatureCP>)
  // The first signature of that label (0: none).
  uint32_t ChercherParLibelle(const UString& ALibelle) {
    // Declared outside the loop and filled again by each read, so its content after a failed read
    // must not be used; the test below looks at the label only when the read succeeded.
    TypeSignatureCP r;
    // Ranks run from 1 to NbArticles included, and NumeroDeRang turns a rank into the article's
    // number. With the labels A, B, B, a search for B stops at rank 2 and returns that article's
    // number. The cost grows with the table, images included.
    for (int32_t i = 1; i <= this->NbArticles(); ++i) {
      const uint32_t n = this->NumeroDeRang(i);
      // An article that cannot be read is passed over instead of ending the search. The comparison
      // of labels is exact, so a difference of case or spacing means no match.
      if (this->Lire(n, r) && r.Libelle == ALibelle) return n;
    }
    return 0;
  }

 protected:
  ~TXiSignatureCP() override = default;
};
// Adds a class name and nothing else, so both names work on the same record type and with the same
// search.
class TXiSignature : public TXiSignatureCP {
 public:
  TS_CLASSE(TXiSignature, TXiSignatureCP)

 protected:
  ~TXiSignature() override = default;
};
// A family or professional situation, in the field order of TypeLienParente.
// TypeRelationProfessionSituation ties it to professions, and TypeResponsable holds one of each
// directly.
struct TypeSituation {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeSituation, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_MINIMALE_CHAMPS(Situation)
struct TypeRelationProfessionSituation {
  uint32_t Ident = 0;
  uint32_t NumeroProfession = 0;
  uint32_t NumeroSituation = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfessionSituation, (Ident, NumeroProfession, NumeroSituation))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationProfessionSituation)
struct TypeSourceImportAuto {
  uint32_t Ident = 0;
  UString TypeDonnees;
  // False until an import has been recorded as successful, so a source that has not run yet looks
  // the same as one that failed. DateDImport has to be read with it.
  bool SansErreur = false;
  TDateTime DateDImport;
  // Stored only: whoever opens it checks it first.
  UString CheminFichier;
  UString NomFichier;
  // The date of the file, as opposed to DateDImport, the date of the import. Holding both makes it
  // possible to tell whether a file has changed since it was last read.
  TDateTime DateModifFichier;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
};
TS_DECRIRE_RECORD(TypeSourceImportAuto,
                  (Ident, TypeDonnees, SansErreur, DateDImport, CheminFichier, NomFichier,
                   DateModifFichier, ProduitsUtilisateurs))
TS_TABLE_SCO_MINIMALE_CHAMPS(SourceImportAuto)

TS_TABLE_SCO_MINIMALE(SousFamille)
// A speciality of an orientation.
struct TypeSpecialite {
  uint32_t Ident = 0;
  UString Libelle;
  // A speciality belongs to one orientation, by this number, whereas its options are joined
  // through TypeRelationSpecialiteOption and may be shared with other specialities.
  uint32_t NumeroOrientation = 0;
};
TS_DECRIRE_RECORD(TypeSpecialite, (Ident, Libelle, NumeroOrientation))
TS_TABLE_SCO_MINIMALE_CHAMPS(Specialite)
struct TypeRelationSpecialiteOption {
  // One option in one speciality. The Ident of this pair matters by itself:
  // TypeRelationOptionEtablissement refers to the pair, not to the option, so deleting and
  // recreating a pair breaks those links.
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroOption = 0;
};
TS_DECRIRE_RECORD(TypeRelationSpecialiteOption, (Ident, NumeroSpecialite, NumeroOption))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationSpecialiteOption)
TS_TABLE_SCO_MINIMALE(StatsPageInternet)
TS_TABLE_SCO_MINIMALE(StatutEleve)
TS_TABLE_SCO_MINIMALE(SujetDeStage)
TS_TABLE_SCO_MINIMALE(SymptomeMedical)
TS_TABLE_SCO_MINIMALE(TypeDeStage)
struct TypeSessionDeStage {
  uint32_t Ident = 0;
  UString Libelle;
  // Several sessions may have the same type of internship. The dates are not here but in
  // TypeDatesSession, which allows a session to have more than one period.
  uint32_t NumeroTypeDeStage = 0;
};
TS_DECRIRE_RECORD(TypeSessionDeStage, (Ident, Libelle, NumeroTypeDeStage))
TS_TABLE_SCO_MINIMALE_CHAMPS(SessionDeStage)
struct TypeDatesSession {
  // One period of a session. A session made of two separate weeks has two such records with the
  // same NumeroSession.
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeDatesSession, (Ident, NumeroSession, DateDebut, DateFin))
TS_TABLE_SCO_MINIMALE_CHAMPS(DatesSession)

struct TypeSessionDeStageHistorique {
  // The session of a past year: the fields of TypeSessionDeStage plus the year. It has its own
  // table and its own numbers, which is why TypeStage has two different session fields.
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroTypeDeStage = 0;
  int32_t Annee = 0;
};
TS_DECRIRE_RECORD(TypeSessionDeStageHistorique, (Ident, Libelle, NumeroTypeDeStage, Annee))
TS_TABLE_SCO_MINIMALE_CHAMPS(SessionDeStageHistorique)
enum TypeOrigineCreationTypeInterventionInfirmerie : uint8_t {
  // The kinds of care given, from the user's own at 0 to the three predefined ones. The enum of
  // outcomes has values of the same size but another meaning, so its numbers cannot be used here.
  OCTIII_Utilisateur,
  OCTIII_Pre_Brev,
  OCTIII_Pre_Prolongee,
  OCTIII_Pre_Temporaire
};
TS_DECRIRE_ENUM(TypeOrigineCreationTypeInterventionInfirmerie, OCTIII_Utilisateur, OCTIII_Pre_Brev,
                OCTIII_Pre_Prolongee, OCTIII_Pre_Temporaire)
struct TypeTypeInterventionInfirmerie {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeInterventionInfirmerie OrigineCreation = OCTIII_Utilisateur;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeTypeInterventionInfirmerie, (Ident, OrigineCreation, Libelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(TypeInterventionInfirmerie)
TS_TABLE_SCO_MINIMALE(CoordonneesMemoire)

enum TypeOrigineCreationPersonnel : uint8_t {
  // The origins after 0 are examples of staff members, not locked articles. They describe how the
  // record came to exist and do not replace NumeroFonction, which gives the person's function.
  OCPe_Utilisateur,
  OCPe_Expl_ChefDEtab,
  OCPe_Expl_CPE,
  OCPe_Expl_AssSociale,
  OCPe_Expl_Surveillant,
  OCPe_Expl_ConseilDiscipline
};
TS_DECRIRE_ENUM(TypeOrigineCreationPersonnel, OCPe_Utilisateur, OCPe_Expl_ChefDEtab, OCPe_Expl_CPE,
                OCPe_Expl_AssSociale, OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline)
enum TypeEtatLienUtilisateur : uint8_t { ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise };
// Not determined is the value 0 and differs from ELU_Aucun: the first says that the link has not
// been looked for, the second that there is none. A record starts with the first.
TS_DECRIRE_ENUM(TypeEtatLienUtilisateur, ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise)

// One staff member.
struct TypePersonnel {
  uint32_t Ident = 0;
  // The four numbers lead to four separate records of TXiAuthentifiant. DeclarerReferencements
  // refuses nil for the first two and accepts it for the CAS and import ones, so a default record,
  // with zeros everywhere, still needs its first two logins.
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  // Number of the address in TXiCoordonnees, 0 when there is none. The declared reference is what
  // keeps the address from the purge; a new field that refers to an address must be declared as
  // well.
  uint32_t NumeroCoordonnees = 0;
  TypeOrigineCreationPersonnel OrigineCreation = OCPe_Utilisateur;
  uint32_t NumeroCivilite = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroFonction = 0;
  // The rights are not copied into the person: this number leads to a TypeAutorisationPersonnel,
  // so a change to a profile reaches the staff members who share it.
  uint32_t NumeroAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t NumeroVoviVev = 0;
  // Goes with EtatLienUtilisateur, which says what the number is worth. A zero alone does not tell
  // a link not yet looked for from one known to be absent.
  uint32_t NumeroCopieUtilisateur = 0;
  TypeEtatLienUtilisateur EtatLienUtilisateur = ELU_NonDetermine;
  uint32_t NumeroFichierExternePhoto = 0;
  // Not stored: the member came from an extraction.
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypePersonnel,
                  (Ident, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS,
                   NumeroAuthentifiantImportENT, NumeroCoordonnees, OrigineCreation, NumeroCivilite, Nom,
                   Prenom, NumeroFonction, NumeroAutorisation, AutoriseSanction, PresidentConseil,
                   DestinataireInfosGenerales, DestinataireInfosParent, NumeroVoviVev,
                   NumeroCopieUtilisateur, EtatLienUtilisateur, NumeroFichierExternePhoto, EstExtrait))

class TXiPersonnel : public TXiSco<TypePersonnel> {
 public:
  // Takes its targets in alphabetical order, logins before addresses. Both have the same pointer
  // type, so the compiler does not notice two arguments given in the wrong order.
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
  // Both targets are borrowed: the class keeps the pointers, hands them to the declarations and
  // does not release them. They must still be valid when DeclarerReferencements runs.
  TXiClientServeur_* FAuthentifiants;
  TXiClientServeur_* FCoordonnees;
};

// Scoped because names such as Aucune or Textuelle are too common to put in the namespace. The
// default, no answer expected, is 0.
enum class TypeGenreReponseInternetInfosDiverses : uint8_t { Aucune, Textuelle, OuiNon, Enumere };
TS_DECRIRE_ENUM(TypeGenreReponseInternetInfosDiverses, Aucune, Textuelle, OuiNon, Enumere)
// A news item (with its optional question); NumeroIndividu is its author in
// the table of GenreIndividu.
struct TypeInternetInfosDiverses {
  uint32_t Ident = 0;
  uint32_t NumeroCategorie = 0;
  // Number of the list of choices in TypeInternetEnumere; it has a meaning when GenreReponse is
  // Enumere. The record does not tie the two, so a change of answer form should look at this
  // number as well.
  uint32_t NumeroEnumere = 0;
  UString Titre;
  UString TitreQuestion;
  UString Signataire;
  TypeGenreReponseInternetInfosDiverses GenreReponse = TypeGenreReponseInternetInfosDiverses::Aucune;
  TDateTime DateCreation;
  // The window of publication and the flag InfoPubliee are separate: a published item may lie
  // outside its dates. DateCreation is a third date and does not open the window.
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  bool InfoPubliee = false;
  UString TexteQuestion;
  uint32_t TailleReponse = 0;
  TypeListeInternetPublics ListePublics;
  // Selects the table in which NumeroIndividu is to be looked up. Number 12 of one kind and number
  // 12 of another are two different people, so the two fields must be compared and changed
  // together.
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeInternetInfosDiverses,
                  (Ident, NumeroCategorie, NumeroEnumere, Titre, TitreQuestion, Signataire, GenreReponse,
                   DateCreation, DateDePublicationDebut, DateDePublicationFin, InfoPubliee, TexteQuestion,
                   TailleReponse, ListePublics, GenreIndividu, NumeroIndividu))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetInfosDiverses)
struct TypeInternetRelationActualiteDocJointEtablissement {
  // One attached document of one news item. The documents belong to the school's own table and may
  // be attached to several items, and also to agenda events through the matching record further
  // down.
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetActualite = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationActualiteDocJointEtablissement,
                  (Ident, NumeroDocJointEtablissement, NumeroInternetActualite))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetRelationActualiteDocJointEtablissement)
struct TypeRelationObservationIndividu {
  // Here the person is known by a kind and a number, so one record type serves for authors of
  // different tables. A search by NumeroIndividu alone would mix them.
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeRelationObservationIndividu, (Ident, NumeroObservation, GenreIndividu, NumeroIndividu))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationObservationIndividu)
struct TypeReportPunition {
  // A postponement is a record of its own, with its new date, place and supervisor.
  // TypeProgrammationPunition refers to it by NumeroReportPunition, so the planned execution keeps
  // its first values.
  uint32_t Ident = 0;
  TDateTime DateReport;
  uint32_t PlaceReport = 0;
  uint32_t NumeroLieuDossier = 0;
  // The supervisor is held in two fields, one per table, staff or teacher, instead of a kind and a
  // number. Both are 0 by default, which leaves the supervisor unknown, and the record does not
  // exclude that both are filled.
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  // A third state, unknown, is the default, so a postponed punishment that has not been dealt with
  // is distinct from one marked as not done.
  Type3Etats Etat = TE_Inconnu;
};
TS_DECRIRE_RECORD(TypeReportPunition, (Ident, DateReport, PlaceReport, NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant, Etat))
TS_TABLE_SCO_MINIMALE_CHAMPS(ReportPunition)

// One responsible person of pupils.
struct TypeResponsable {
  uint32_t Ident = 0;
  // The address comes before the logins here and after them in TypePersonnel. The two records have
  // similar fields, so a positional initialisation must not be copied from one to the other.
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  // Declared as optional, like the CAS login and the address; the two logins above it are
  // required. TypeMaitreDeStage has no equivalent, which is why its table declares one login
  // fewer.
  uint32_t NumeroAuthentifiantImportENT = 0;
  UString Nom;
  UString Prenoms;
  uint32_t NumeroSituation = 0;
  uint32_t NumeroCivilite = 0;
  // Profession and situation are given by their numbers in their own tables, 0 for none. The
  // kinship is not here: it depends on the pupil and stands in TypeRelationEleveResponsable.
  uint32_t NumeroProfession = 0;
  uint32_t IdPrv = 0;
  bool EstDelegue = false;
  bool DestinataireInfosGenerales = false;
  // Three counts held as given: children supported, those in secondary education, those in this
  // school. They are not computed from the pupils linked to this person and may differ from that
  // number.
  uint32_t NbEnfantsACharge = 0;
  uint32_t NbEnfantsSecondDegre = 0;
  uint32_t NbEnfantsEtablissement = 0;
  uint32_t NumeroVoviVev = 0;
  uint32_t IdentSconet = 0;
  // Read from the base file (not a modification command).
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeResponsable,
                  (Ident, NumeroCoordonnees, NumeroAuthentifiant, NumeroAuthentifiantENT,
                   NumeroAuthentifiantCAS, NumeroAuthentifiantImportENT, Nom, Prenoms, NumeroSituation,
                   NumeroCivilite, NumeroProfession, IdPrv, EstDelegue, DestinataireInfosGenerales,
                   NbEnfantsACharge, NbEnfantsSecondDegre, NbEnfantsEtablissement, NumeroVoviVev,
                   IdentSconet, EstExtrait))

class TXiResponsable : public TXiSco<TypeResponsable> {
 public:
  // Same two targets in the same order as TXiPersonnel, and the same declarations; the tables
  // differ by their record. A rule changed for one should be looked at for the other.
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
  // Null by default, and then the group of references that depends on it is not declared. The
  // purge then does not learn from this table which logins or addresses are in use.
  TXiClientServeur_* FAuthentifiants;
  TXiClientServeur_* FCoordonnees;
};

TS_TABLE_SCO_MINIMALE(ResponsableGEP)

// One head office of host companies.
struct TypeSiegeSocial {
  uint32_t Ident = 0;
  // The office has its own address, distinct from that of the companies attached to it. It is
  // declared as a reference that may be nil.
  uint32_t NumeroCoordonnees = 0;
  UString Nom;
  UString NoSIRET;
  UString NoURSSAF;
  // The insurer is an article shared by its number, while the policy below is text specific to
  // this office. A host company has the same two fields for itself.
  uint32_t NumeroCompagnieAssurance = 0;
  UString PoliceAssurance;
};
TS_DECRIRE_RECORD(TypeSiegeSocial,
                  (Ident, NumeroCoordonnees, Nom, NoSIRET, NoURSSAF, NumeroCompagnieAssurance, PoliceAssurance))

class TXiSiegeSocial : public TXiSco<TypeSiegeSocial> {
 public:
  // Has one target, as an office has an address and no login. The constructor is explicit, so a
  // pointer is not turned into a table by accident.
  TS_CLASSE(TXiSiegeSocial, TXiSco<TypeSiegeSocial>)
  explicit TXiSiegeSocial(TXiClientServeur_* ACoordonnees = nullptr) : FCoordonnees(ACoordonnees) {}
  // The address may be none.
  void DeclarerReferencements() override;

 protected:
  ~TXiSiegeSocial() override = default;

 private:
  // Borrowed from whoever creates the table and read once the references are declared. When it is
  // null, NumeroCoordonnees is still stored but no longer protects its address.
  TXiClientServeur_* FCoordonnees;
};

// One host company of internships.
struct TypeEntreprise {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  UString RaisonSociale;
  // Number of a professional domain. The trades the company offers are separate and go through
  // TypeRelationEntrepriseMetier, which allows several.
  uint32_t NumeroDomaineProfessionnel = 0;
  UString Commentaire;
  UString NoSIRET;
  UString NoURSSAF;
  UString NoAPE;
  uint32_t NumeroCompagnieAssurance = 0;
  UString PoliceAssurance;
  bool Hebergement = false;
  // The head office, 0 when the company has none. Registration numbers and insurance exist on both
  // records; nothing here takes the office's value when the company's is empty.
  uint32_t NumeroSiegeSocial = 0;
  // Read from a file or a stream (set on creation by a read).
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeEntreprise, (Ident, NumeroCoordonnees, RaisonSociale, NumeroDomaineProfessionnel,
                                   Commentaire, NoSIRET, NoURSSAF, NoAPE, NumeroCompagnieAssurance,
                                   PoliceAssurance, Hebergement, NumeroSiegeSocial, EstExtrait))

class TXiEntreprise : public TXiSco<TypeEntreprise> {
 public:
  // Declares the address and no other field. NumeroCompagnieAssurance and NumeroSiegeSocial are
  // plain numbers as far as DeclarerReferencements of this class is concerned.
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
  // Three logins and not four: there is no import login for these people. The first two are
  // required by the declarations, the third may be nil.
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroCoordonnees = 0;
  UString Nom;
  UString Prenoms;
  bool DestinataireBulletin = false;
  bool DestinataireLettre = false;
  // This flag and the next are independent: a person can be the company's head, an internship
  // master, both, or a mere contact with neither.
  bool EstResponsableEntreprise = false;
  bool EstMaitreDeStage = false;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroFonctionEntreprise = 0;
  // The company the person belongs to. The internships are joined by
  // TypeRelationStageMaitreDeStage, so changing company here does not rewrite the internships
  // already recorded.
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
  // Constructed like TXiPersonnel, logins first and addresses second, but declares four references
  // instead of five.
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

// Offers a number of places for one type and one subject of internship in one company.
// SujetDetaille completes the shared subject with a text of its own, so it can be changed without
// affecting the other offers.
struct TypeOffreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroTypeDeStage = 0;
  uint32_t NumeroSujetDeStage = 0;
  UString SujetDetaille;
  UString Commentaire;
  // Signed, and 0 by default: an offer that has just been created proposes no place until the
  // number is entered.
  int32_t Nombre = 0;
};
TS_DECRIRE_RECORD(TypeOffreDeStage,
                  (Ident, NumeroEntreprise, NumeroTypeDeStage, NumeroSujetDeStage, SujetDetaille, Commentaire,
                   Nombre))
TS_TABLE_SCO_MINIMALE_CHAMPS(OffreDeStage)
struct TypeRelationEntrepriseMetier {
  // One trade in one company. Nothing in the record prevents the same pair from being entered
  // twice, so code that adds one should look for it first.
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroMetier = 0;
};
TS_DECRIRE_RECORD(TypeRelationEntrepriseMetier, (Ident, NumeroEntreprise, NumeroMetier))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationEntrepriseMetier)

// One outside structure hosting a pupil during a responsibility measure.
struct TypeStructureAccueil {
  uint32_t Ident = 0;
  // The address is the sole content besides the number. TypeSanction refers to the structure by
  // NumeroStructureAccueil.
  uint32_t NumeroCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeStructureAccueil, (Ident, NumeroCoordonnees))

class TXiStructureAccueil : public TXiSco<TypeStructureAccueil> {
 public:
  // Follows the tables of head offices and companies: one target, one optional reference. A field
  // for a login would also need a second target and its declaration.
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

// Summons a pupil before a person, known by GenreIndividu and NumeroIndividu together. The events
// that led to it are held apart in TypeConvocationVieScolaireEvenement, so one summons can cover
// several.
struct TypeConvocationVieScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  TDateTime DTConvocation;
  UString Commentaire;
  // False at creation, so a summons counts as pending until it is marked as settled.
  bool EstReglee = false;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaire,
                  (Ident, NumeroEleve, NumeroObjetDossier, GenreIndividu, NumeroIndividu,
                   DTConvocation, Commentaire, EstReglee))
TS_TABLE_SCO_MINIMALE_CHAMPS(ConvocationVieScolaire)

// A pupil's answer to a news item's question.
struct TypeInternetReponseQuest {
  uint32_t Ident = 0;
  uint32_t NumeroInternetInfosDiverses = 0;
  // The answer is tied to one pupil and one news item. The record does not make the pair unique,
  // so a second answer has to replace the first on purpose.
  uint32_t NumeroEleve = 0;
  TDateTime DateReponse;
  // Holds the answer chosen in a list, while TexteReponse holds a written one. The field to read
  // follows from GenreReponse of the news item, which is not repeated here.
  TypeDomaineHebdomadaire ReponseEnumere;
  UString TexteReponse;
  bool ReponseSurInternet = false;
};
TS_DECRIRE_RECORD(TypeInternetReponseQuest, (Ident, NumeroInternetInfosDiverses, NumeroEleve, DateReponse,
                                             ReponseEnumere, TexteReponse, ReponseSurInternet))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetReponseQuest)
// A letter template; its document is an external file.
struct TypeLettreType {
  uint32_t Ident = 0;
  TypeOrigineCreationLettreType OrigineCreation = OCLT_Utilisateur;
  UString Libelle;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  // The next template of a reminder chain, by its Ident.
  uint32_t IdentLettreTypeSuivante = 0;
  // The wait before the next template of the chain. It has a meaning when IdentLettreTypeSuivante
  // is not 0, and each template describes one step, so a chain of three letters is read one record
  // after another.
  uint32_t DelaiLettreTypeSuivante = 0;
  uint32_t NumeroFichierExterne = 0;
  TDateTime DateCreation;
  // The recipient and the subject of the letter are separate kinds: a letter may be addressed to
  // one person and concern another. Both start at the same default and must be set for the other
  // cases.
  TypeGenreIndividu GenreDestinataire = GI_Professeur;
  TypeGenreIndividu GenreCible = GI_Professeur;
  bool ProposeeParDefaut = false;
  TEnsemble<TypeProduitCorvalis, PCV_NEBRIX, PCV_QT> ProduitsUtilisateurs;
  TypeOptionsVisibiliteMessage OptionsVisibilite;
  // Separate from NumeroFichierExterne: a number may be known while the file is not there, so this
  // flag is to be tested before the document is used.
  bool FichierPresent = false;
  uint32_t NumeroEntete = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeLettreType,
                  (Ident, OrigineCreation, Libelle, Categorie, IdentLettreTypeSuivante, DelaiLettreTypeSuivante,
                   NumeroFichierExterne, DateCreation, GenreDestinataire, GenreCible, ProposeeParDefaut,
                   ProduitsUtilisateurs, OptionsVisibilite, FichierPresent, NumeroEntete, EstExtrait))
class TXiLettreType : public TXiScoPredefinis<TypeLettreType> {
 public:
  // Inherits the list of predefined numbers and adds no refusal. TXiSMSTypeCP, built on the same
  // template, does refuse to change its predefined articles.
  TS_CLASSE(TXiLettreType, TXiSco<TypeLettreType>)

 protected:
  ~TXiLettreType() override = default;
};

enum TypeMediaMessage : uint8_t { MLE_Lettre, MLE_Courriel, MLE_MailevaEnvoye, MLE_MailevaDelivre, MLE_MailevaErreur };
// The constants mix the means and the progress of a sending. They are gathered in the set
// TypeMediaLettreEnvoyee, so one letter can carry several, such as sent and then delivered.
TS_DECRIRE_ENUM(TypeMediaMessage, MLE_Lettre, MLE_Courriel, MLE_MailevaEnvoye, MLE_MailevaDelivre,
                MLE_MailevaErreur)
using TypeMediaLettreEnvoyee = TEnsemble<TypeMediaMessage, MLE_Lettre, MLE_MailevaErreur>;
// A letter sent to a person of some kind about a target of some kind.
struct TypeLettreEnvoyee {
  uint32_t Ident = 0;
  TypeGenreIndividu GenreDestinataire = GI_Professeur;
  // Names and labels are stored as text beside the numbers. What was sent can thus be shown
  // without reading the person or the template, and a later change of name does not alter the
  // history.
  UString NomDestinataire;
  uint32_t NumeroDestinataire = 0;
  TypeGenreIndividu GenreCible = GI_Professeur;
  UString NomCible;
  UString NomClasseCible;
  uint32_t NumeroCible = 0;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  TDateTime DateEnvoi;
  uint32_t NumeroFichierExterne = 0;
  UString LibelleLettreType;
  uint32_t NumeroLettreType = 0;
  // Starts as not assigned, which shows that no product has been recorded as the sender. A sent
  // text message starts with a product instead, so the two defaults must not be treated alike.
  TypeProduitCorvalis ProduitEnvoyeur = PCV_NONASSIGNE;
  uint32_t NumeroEntete = 0;
  // A set and not a single value, so a new state is added to the earlier ones instead of replacing
  // them.
  TypeMediaLettreEnvoyee Media;
};
TS_DECRIRE_RECORD(TypeLettreEnvoyee,
                  (Ident, GenreDestinataire, NomDestinataire, NumeroDestinataire, GenreCible, NomCible,
                   NomClasseCible, NumeroCible, Categorie, DateEnvoi, NumeroFichierExterne, LibelleLettreType,
                   NumeroLettreType, ProduitEnvoyeur, NumeroEntete, Media))
TS_TABLE_SCO_MINIMALE_CHAMPS(LettreEnvoyee)

// A note on a pupil by an author of some kind.
struct TypeMemoEleve {
  uint32_t Ident = 0;
  TDateTime Date;
  // The pupil the note is about; its author is given by GenreIndividu and NumeroIndividu below.
  // PublicationEnseignant starts at false, so teachers are not shown a note until this is set.
  uint32_t NumeroEleve = 0;
  UString Texte;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool PublicationEnseignant = false;
};
TS_DECRIRE_RECORD(TypeMemoEleve,
                  (Ident, Date, NumeroEleve, Texte, GenreIndividu, NumeroIndividu, PublicationEnseignant))
TS_TABLE_SCO_MINIMALE_CHAMPS(MemoEleve)
enum TypeGenreOrientation : uint8_t {
  // The steps run from the family's request to the effective orientation, with 0 for none. Each
  // TypeOrientationEleve holds one step, so the history of a pupil is spread over several records.
  CO_Aucune,
  CO_DemandeFamilleT2,
  CO_DemandeFamilleT3,
  CO_AvisConseil,
  CO_DecisionConseil,
  CO_DecisionDefinitive,
  CO_OrientationEffective
};
TS_DECRIRE_ENUM(TypeGenreOrientation, CO_Aucune, CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil,
                CO_DecisionConseil, CO_DecisionDefinitive, CO_OrientationEffective)
// The council's opinion on an orientation wish (TypeAvisOrientation is the
// record of the opinions' table).
enum TypeAvisConseilOrientation : uint8_t { AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable, AVO_TresFavorable };
// The order is not a scale: very favourable is 4, after unfavourable at 3, while favourable is 1.
// Opinions must be compared by name, not with greater or less than.
TS_DECRIRE_ENUM(TypeAvisConseilOrientation, AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable,
                AVO_TresFavorable)
enum TypeOrigineSaisieOrientation : uint8_t { OSO_Aucune, OSO_Internet, OSO_Malvero, OSO_Tulvanex };
// Says through which channel the wish was entered, 0 when it is unknown. A new channel goes at the
// end so that the present numbers keep their meaning.
TS_DECRIRE_ENUM(TypeOrigineSaisieOrientation, OSO_Aucune, OSO_Internet, OSO_Malvero, OSO_Tulvanex)
enum TypeReponseParent : uint8_t { TRP_Aucune, TRP_Acceptation, TRP_Refus };
// No answer is 0 and is distinct from a refusal, so the absence of a reply must not be tested as
// if it were false.
TS_DECRIRE_ENUM(TypeReponseParent, TRP_Aucune, TRP_Acceptation, TRP_Refus)
struct TypeOrientationEleve {
  // One wish or decision of one pupil at one step. Orientation, speciality, option and school are
  // four separate numbers, and the record does not check that the speciality belongs to the
  // orientation.
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreOrientation GenreOrientation = CO_Aucune;
  // Ranks the wishes of the same pupil at the same GenreOrientation: the ranks of the second-term
  // requests and of the council's decisions are separate series.
  uint32_t Ordre = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroEtablissement = 0;
  uint32_t NumeroOption = 0;
  UString Commentaire;
  uint32_t NumeroZone = 0;
  // The council's opinion as an enum, completed by the free text AvisDetaille. The numbers of the
  // table TXiAvisOrientation have no place here.
  TypeAvisConseilOrientation AvisConseil = AVO_Aucun;
  TypeOrigineSaisieOrientation OrigineSaisie = OSO_Aucune;
  UString AvisDetaille;
  TypeReponseParent AcceptationDesParents = TRP_Aucune;
};
TS_DECRIRE_RECORD(TypeOrientationEleve,
                  (Ident, NumeroEleve, GenreOrientation, Ordre, NumeroOrientation, NumeroSpecialite,
                   NumeroEtablissement, NumeroOption, Commentaire, NumeroZone, AvisConseil, OrigineSaisie,
                   AvisDetaille, AcceptationDesParents))
TS_TABLE_SCO_MINIMALE_CHAMPS(OrientationEleve)
// A news item's audience: NumeroPublic in the table of GenrePublic.
struct TypeInternetRelationActualitePublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetActualite = 0;
  // To be looked up in the table that GenrePublic points to. An item published to three classes
  // has three records of this kind, one per class.
  uint32_t NumeroPublic = 0;
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
  // Belongs to the pair of item and audience, so reading by one audience does not mark the item as
  // read for the others.
  bool ActualiteLu = false;
};
TS_DECRIRE_RECORD(TypeInternetRelationActualitePublic,
                  (Ident, NumeroInternetActualite, NumeroPublic, GenrePublic, ActualiteLu))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetRelationActualitePublic)
struct TypePassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  // Both times start at 0. A return still at 0 means that none has been recorded, so it must be
  // tested before a duration is computed from the two.
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t NumeroAccompagnateur = 0;
  UString Commentaire;
  bool HorsCours = false;
  // Two separate marks: this one covers the comment, Confidentiel the visit as a whole.
  // PublicationWeb is a third, and the record does not switch it off when one of the others is
  // set.
  bool CommentaireConfidentiel = false;
  bool PublicationWeb = false;
  // The type and the outcome are single numbers, 0 when unknown. Acts and symptoms are joined by
  // link records, as a visit may have several.
  uint32_t NumeroTypeIntervention = 0;
  uint32_t NumeroIssueIntervention = 0;
  bool Confidentiel = false;
};
TS_DECRIRE_RECORD(TypePassageInfirmerie,
                  (Ident, NumeroEleve, HeureDepart, HeureRetour, NumeroAccompagnateur, Commentaire, HorsCours,
                   CommentaireConfidentiel, PublicationWeb, NumeroTypeIntervention, NumeroIssueIntervention,
                   Confidentiel))
TS_TABLE_SCO_MINIMALE_CHAMPS(PassageInfirmerie)
struct TypeRelationActeMedicalPassageInfirmerie {
  // One act carried out during one visit. TypeRelationSymptomeMedicalPassageInfirmerie does the
  // same for symptoms, and the two lists of a visit are independent.
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroActeMedical = 0;
};
TS_DECRIRE_RECORD(TypeRelationActeMedicalPassageInfirmerie, (Ident, NumeroPassageInfirmerie, NumeroActeMedical))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationActeMedicalPassageInfirmerie)
struct TypeRelationBourseEleve {
  // One grant of one pupil. The same grant table also serves TypeRelationBourseEleveGEP, whose
  // pupil number belongs to another table and cannot be used here.
  uint32_t Ident = 0;
  uint32_t NumeroBourse = 0;
  uint32_t NumeroEleve = 0;
};
TS_DECRIRE_RECORD(TypeRelationBourseEleve, (Ident, NumeroBourse, NumeroEleve))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationBourseEleve)
struct TypeRelationBourseEleveGEP {
  // Same form as TypeRelationBourseEleve but for an imported pupil record, known by
  // NumeroEleveGEP. Passing from one to the other requires the matching pupil, not a copy of the
  // number.
  uint32_t Ident = 0;
  uint32_t NumeroBourse = 0;
  uint32_t NumeroEleveGEP = 0;
};
TS_DECRIRE_RECORD(TypeRelationBourseEleveGEP, (Ident, NumeroBourse, NumeroEleveGEP))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationBourseEleveGEP)
TS_TABLE_SCO_MINIMALE(RelationEleveGEPResponsableGEP)
struct TypeRelationEleveResponsable {
  // Kinship, mailings and access belong to the pair: the same adult may receive the report of one
  // child and not that of another. They are therefore not fields of TypeResponsable.
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroResponsable = 0;
  uint32_t NumeroLienParente = 0;
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  bool DestinataireInfosRencontre = false;
  // A number and not a flag, unlike its neighbours. Testing it as true or false merges the values
  // above 0, which the type allows to be several.
  uint32_t ResponsableLegal = 0;
  bool AccesEspaceParents = false;
};
TS_DECRIRE_RECORD(TypeRelationEleveResponsable, (Ident, NumeroEleve, NumeroResponsable, NumeroLienParente, DestinataireBulletin, DestinataireInfosEleve, DestinataireInfosProfesseur, DestinataireInfosRencontre, ResponsableLegal, AccesEspaceParents))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationEleveResponsable)
struct TypeRelationEtablissementLV1 {
  // One first language taught in one school, so a school's offer is the set of the records that
  // hold its number.
  uint32_t Ident = 0;
  uint32_t NumeroEtablissement = 0;
  uint32_t NumeroLV1 = 0;
};
TS_DECRIRE_RECORD(TypeRelationEtablissementLV1, (Ident, NumeroEtablissement, NumeroLV1))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationEtablissementLV1)
struct TypeRelationGroupeEleveGEP {
  // An imported pupil in an imported group. Both numbers belong to the GEP tables, not to the
  // base's own pupils and groups.
  uint32_t Ident = 0;
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroGroupeGEP = 0;
};
TS_DECRIRE_RECORD(TypeRelationGroupeEleveGEP, (Ident, NumeroEleveGEP, NumeroGroupeGEP))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationGroupeEleveGEP)
struct TypeRelationMatiereEleveGEP {
  uint32_t Ident = 0;
  // Orders the subjects of one imported pupil. It is not unique over the table: each pupil has a
  // rank of his own for each subject.
  uint32_t Rang = 0;
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroMatiereGEP = 0;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
};
TS_DECRIRE_RECORD(TypeRelationMatiereEleveGEP, (Ident, Rang, NumeroEleveGEP, NumeroMatiereGEP, ModaliteDElection))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationMatiereEleveGEP)
struct TypeRelationOptionEtablissement {
  // Says that a school offers an option within a given speciality, since it refers to the pair of
  // TypeRelationSpecialiteOption. The same option in another speciality is another pair and needs
  // another record here.
  uint32_t Ident = 0;
  uint32_t NumeroRelationSpecialiteOption = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationOptionEtablissement, (Ident, NumeroRelationSpecialiteOption, NumeroEtablissement))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationOptionEtablissement)
struct TypeRelationOrientationEtablissement {
  // One orientation offered by one school. Specialities and options have link records of their
  // own, and nothing here adds them when an orientation is attached.
  uint32_t Ident = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationOrientationEtablissement, (Ident, NumeroOrientation, NumeroEtablissement))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationOrientationEtablissement)
struct TypeRelationFamille {
  uint32_t Ident = 0;
  // To be read with GenreFamilleElement, which tells the table of the element; with the default
  // FAM_Aucun the number points to nothing usable. The kind should be one that the family accepts
  // in GenresFamille.
  uint32_t NumeroElement = 0;
  uint32_t NumeroFamille = 0;
  uint32_t NumeroSousFamille = 0;
  TypeGenreFamille GenreFamilleElement = FAM_Aucun;
};
TS_DECRIRE_RECORD(TypeRelationFamille, (Ident, NumeroElement, NumeroFamille, NumeroSousFamille, GenreFamilleElement))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationFamille)
struct TypeRelationProfesseurEtablissementVS {
  // A teacher who works in two schools has two records. The pair itself carries no other
  // information, so its presence is the whole meaning.
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfesseurEtablissementVS, (Ident, NumeroProfesseur, NumeroEtablissement))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationProfesseurEtablissementVS)
// A resource (group or class) of an internship session.
struct TypeRelationSessionDeStageRessource {
  uint32_t Ident = 0;
  uint32_t NumeroSessionDeStage = 0;
  // A group by default; a class must set this explicitly, or its number would be looked up among
  // the groups.
  TypeGenreRessource GenreRessource = TypeGenreRessource::Groupe;
  uint32_t NumeroRessource = 0;
};
TS_DECRIRE_RECORD(TypeRelationSessionDeStageRessource, (Ident, NumeroSessionDeStage, GenreRessource, NumeroRessource))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationSessionDeStageRessource)
struct TypeRelationSpecialiteEtablissement {
  // One speciality offered by one school, on the model of the orientation link above.
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationSpecialiteEtablissement, (Ident, NumeroSpecialite, NumeroEtablissement))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationSpecialiteEtablissement)
struct TypeRelationSymptomeMedicalPassageInfirmerie {
  // One symptom noted during one visit. A visit without a symptom simply has no record here.
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroSymptomeMedical = 0;
};
TS_DECRIRE_RECORD(TypeRelationSymptomeMedicalPassageInfirmerie, (Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationSymptomeMedicalPassageInfirmerie)

// One session of parent-teacher meetings. The table keeps the school year
// and the calendar periods it was created with.
enum TypeGenreChoixMatiereRencontre : uint8_t {
  GCMR_LaPlusEnseignee,
  GCMR_Toutes,
  GCMR_PreferentielleProf,
  GCMR_NMatieresNRencontres
};
// The four constants are the ways of choosing the subjects of a meeting. The first is the default
// of a session, and a meeting keeps its subjects in TypeRelationRencontreMatiere.
TS_DECRIRE_ENUM(TypeGenreChoixMatiereRencontre, GCMR_LaPlusEnseignee, GCMR_Toutes, GCMR_PreferentielleProf,
                GCMR_NMatieresNRencontres)
enum TypeGenreChoixClasseRencontre : uint8_t { GCCR_SelonContexte, GCCR_ALaDateRencontre, GCCR_Toutes };
// The class of a pupil may change in the year, hence the choice between the context, the date of
// the meeting and the full set of classes.
TS_DECRIRE_ENUM(TypeGenreChoixClasseRencontre, GCCR_SelonContexte, GCCR_ALaDateRencontre, GCCR_Toutes)
struct TypeSessionRencontre {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Jour;
  // The start and the durations of the session are unsigned counts, while the day is a date. A
  // meeting gives its own Place and Duree, and DureeRencontreParDefaut applies when no other
  // length is wanted.
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  uint32_t DureeRencontreParDefaut = 0;
  // Two pauses are kept, one between a teacher's meetings and one between a family's, since both
  // follow their own series of meetings on the same day.
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  bool AvecCoursExceptionnels = false;
  bool AvecCoursGAEV = false;
  bool SansProfesseurAbsent = false;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  TypeGenreChoixClasseRencontre ChoixClasseRencontre = GCCR_SelonContexte;
  // The wishes have a switch, a start and an end; the schedule below has a switch and a start.
  // Once opened, the schedule thus has no closing date in this record.
  bool PublicationDesiderata = false;
  TDateTime DebutPublicationDesiderata;
  TDateTime FinPublicationDesiderata;
  bool PublicationPlanning = false;
  TDateTime DebutPublicationPlanning;
};
TS_DECRIRE_RECORD(TypeSessionRencontre,
                  (Ident, Libelle, Jour, DebutSession, Duree, NumeroPeriodeCalendrier, DureeRencontreParDefaut,
                   DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
                   DoublerDureeRencontreParDefaut, AvecCoursExceptionnels, AvecCoursGAEV, SansProfesseurAbsent,
                   ChoixMatiereRencontre, ChoixClasseRencontre, PublicationDesiderata,
                   DebutPublicationDesiderata, FinPublicationDesiderata, PublicationPlanning,
                   DebutPublicationPlanning))

class TXiSessionRencontre : public TXiSco<TypeSessionRencontre> {
 public:
  // The constructor receives the year and the calendar periods and keeps both for later readers.
  // This class does not override DeclarerReferencements, so giving the periods does not declare
  // NumeroPeriodeCalendrier.
  TS_CLASSE(TXiSessionRencontre, TXiSco<TypeSessionRencontre>)
  explicit TXiSessionRencontre(const TParametresAnnee* AAnnee = nullptr,
                               TXiClientServeur_* APeriodesCalendrier = nullptr)
      : FAnnee(AAnnee), FPeriodesCalendrier(APeriodesCalendrier) {}

  // Returns the pointer given at construction, which is null by default, so callers must test it.
  // It points to constant data: the year cannot be changed from here.
  const TParametresAnnee* Annee() const { return FAnnee; }
  TXiClientServeur_* PeriodesCalendrier() const { return FPeriodesCalendrier; }

 protected:
  ~TXiSessionRencontre() override = default;

 private:
  // Both pointers are borrowed and are not released with the table. The objects they point to must
  // outlive it, since the accessors hand them out at later times.
  const TParametresAnnee* FAnnee;
  TXiClientServeur_* FPeriodesCalendrier;
};

// One class taking part in one session. The meetings of its pupils are separate records and are
// not removed with this link by the record itself.
struct TypeRelationClasseSessionRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroSession = 0;
};
TS_DECRIRE_RECORD(TypeRelationClasseSessionRencontre, (Ident, NumeroClasse, NumeroSession))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationClasseSessionRencontre)
struct TypeRelationSessionRencontreProfSalle {
  // Gives the room of one teacher for one session, so a teacher may sit in different rooms in two
  // sessions.
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroSalle = 0;
  uint32_t NumeroSessionRencontre = 0;
};
TS_DECRIRE_RECORD(TypeRelationSessionRencontreProfSalle, (Ident, NumeroProfesseur, NumeroSalle, NumeroSessionRencontre))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationSessionRencontreProfSalle)
// A meeting of a pupil's family with a teacher, at its place in the session's grid.
struct TypeRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroProfesseur = 0;
  // A number that explains why the meeting could not be placed, 0 by default. It is to be read
  // with Etat, which says whether it has failed.
  uint32_t RaisonEchec = 0;
  uint32_t Place = 0;
  // The length of this meeting, which may differ from the default of its session. The end is found
  // from Place and Duree together and is not stored.
  uint32_t Duree = 0;
  int32_t NonUrgence = 0;
  bool ValidationVoeuEleve = false;
  bool ValidationVoeuProf = false;
  // A new meeting counts as not placed: it starts as failed and not as successful, so code that
  // places it must set this state along with Place.
  TypeEtatCours Etat = TypeEtatCours::EnEchec;
  // The wish and its confirmation are kept for each side: VoeuEleve with ValidationVoeuEleve,
  // VoeuProfesseur with ValidationVoeuProf. A side that has not confirmed still has the optional
  // wish, which is the default.
  TypeVoeuRencontre VoeuEleve = TypeVoeuRencontre::Facultatif;
  TypeVoeuRencontre VoeuProfesseur = TypeVoeuRencontre::Facultatif;
  bool EstExtraite = false;
  bool EstIndispensable = false;
  // Distinguishes a meeting entered by hand from one made otherwise, so that a new computation can
  // tell which ones to spare.
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeRencontre, (Ident, NumeroSessionRencontre, NumeroEleve, NumeroProfesseur, RaisonEchec, Place, Duree, NonUrgence, ValidationVoeuEleve, ValidationVoeuProf, Etat, VoeuEleve, VoeuProfesseur, EstExtraite, EstIndispensable, CreationManuelle))
TS_TABLE_SCO_MINIMALE_CHAMPS(Rencontre)

// One event of the web agenda; NumeroRessourceAgenda is the council or the
// meeting it stands for, in the table of its Genre.
struct TypeInternetEvenement {
  uint32_t Ident = 0;
  // When set, the event has dates but its hours are not to be used. HeureDeDebut and HeureDeFin
  // remain in the record, so they must not be read without this test.
  bool SansHoraire = false;
  TColor Couleur = 0;
  bool Publie = false;
  TypeGenreInternetEvenement Genre = GIE_Autres;
  // Meaningful with Genre: the same number designates a council or a meeting according to it. With
  // the default GIE_Autres the event stands for itself.
  uint32_t NumeroRessourceAgenda = 0;
  UString Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  // Dates and hours are held in separate fields, so the moment of the start is DateDeDebut and
  // HeureDeDebut together. Changing the day alone leaves the hours as they were.
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  UString Commentaire;
  uint32_t IdentKIVSession = 0;  // kept as a number
  TypeListeInternetPublics ListePublics;
  // The author, in the table of GenreIndividu.
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool Verrouille = false;
};
TS_DECRIRE_RECORD(TypeInternetEvenement,
                  (Ident, SansHoraire, Couleur, Publie, Genre, NumeroRessourceAgenda, Titre, DateDeDebut,
                   DateDeFin, HeureDeDebut, HeureDeFin, Commentaire, IdentKIVSession, ListePublics,
                   GenreIndividu, NumeroIndividu, Verrouille))

class TXiInternetEvenement : public TXiSco<TypeInternetEvenement> {
 public:
  // Adds nothing to the base. The audiences are kept twice in another form: the kinds in
  // ListePublics, the individual classes or people in TypeInternetRelationEvenementPublic.
  TS_CLASSE(TXiInternetEvenement, TXiSco<TypeInternetEvenement>)
  TXiInternetEvenement() = default;

 protected:
  ~TXiInternetEvenement() override = default;
};

struct TypeInternetRelationEvenementDocJointEtablissement {
  // An attached document of an agenda event, with the same shape as the link used for news items
  // but pointing to another table.
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetEvenement = 0;
};
TS_DECRIRE_RECORD(TypeInternetRelationEvenementDocJointEtablissement,
                  (Ident, NumeroDocJointEtablissement, NumeroInternetEvenement))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetRelationEvenementDocJointEtablissement)
// An event's audience: NumeroPublic in the table of GenrePublic.
struct TypeInternetRelationEvenementPublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetEvenement = 0;
  uint32_t NumeroPublic = 0;
  // Selects the table of NumeroPublic, a class by default. Unlike the link of the news items, this
  // one has no mark of reading.
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
};
TS_DECRIRE_RECORD(TypeInternetRelationEvenementPublic,
                  (Ident, NumeroInternetEvenement, NumeroPublic, GenrePublic))
TS_TABLE_SCO_MINIMALE_CHAMPS(InternetRelationEvenementPublic)
struct TypeRelationRencontreMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  // Two subjects are held side by side, this one and NumeroMatiereUtilisateur. A change made by
  // the user can thus be kept without losing the first.
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatiereUtilisateur = 0;
};
TS_DECRIRE_RECORD(TypeRelationRencontreMatiere, (Ident, NumeroRencontre, NumeroMatiere, NumeroMatiereUtilisateur))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationRencontreMatiere)
struct TypeRelationRencontreResponsable {
  // One adult expected at one meeting. Two parents of the same pupil give two records, and the
  // meeting itself names the pupil and the teacher.
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroResponsable = 0;
};
TS_DECRIRE_RECORD(TypeRelationRencontreResponsable, (Ident, NumeroRencontre, NumeroResponsable))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationRencontreResponsable)
// The origin of a text-message template: a user's, or a predefined one.
enum TypeOrigineCreationSMSType : uint8_t {
  // Value 5 is an example placed among the predefined ones, so a range test from 1 to 15 also
  // takes it in. The numbers are stored as integers in TypeSMSTypeCP, which makes the order of
  // these constants part of the stored data.
  OCSMST_Utilisateur,
  OCSMST_Pre_RespAbsenceEleve,
  OCSMST_Pre_RespAbsenceEleveOuverte,
  OCSMST_Pre_RespCoursManqueEleve,
  OCSMST_Pre_RespRetardEleve,
  OCSMST_Expl_ProfBonneRentree,
  OCSMST_Pre_RespRetenueEleve,
  OCSMST_Pre_RespTIGEleve,
  OCSMST_Pre_RespExclusionEleve,
  OCSMST_Pre_RespAlerteEleve,
  OCSMST_Pre_RespAbsenceRepasEleve,
  OCSMST_Pre_RespAbsenceInternatEleve,
  OCSMST_Pre_RespRetardEleveCours,
  OCSMST_Pre_ProfMotDePasse,
  OCSMST_Pre_RespMotDePasse,
  OCSMST_Pre_PersMotDePasse
};
TS_DECRIRE_ENUM(TypeOrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Pre_RespAbsenceEleve,
                OCSMST_Pre_RespAbsenceEleveOuverte, OCSMST_Pre_RespCoursManqueEleve,
                OCSMST_Pre_RespRetardEleve, OCSMST_Expl_ProfBonneRentree, OCSMST_Pre_RespRetenueEleve,
                OCSMST_Pre_RespTIGEleve, OCSMST_Pre_RespExclusionEleve, OCSMST_Pre_RespAlerteEleve,
                OCSMST_Pre_RespAbsenceRepasEleve, OCSMST_Pre_RespAbsenceInternatEleve,
                OCSMST_Pre_RespRetardEleveCours, OCSMST_Pre_ProfMotDePasse, OCSMST_Pre_RespMotDePasse,
                OCSMST_Pre_PersMotDePasse)
// TypeOptionsVisibiliteMessage: declared above, with the mail templates.
// A text-message template; the Integers hold the ordinals of
// TypeOrigineCreationSMSType, TypeGenreIndividu and TypeCategorieMessage, and
// _OptionsVisibilite a TypeOptionsVisibiliteMessage. Texte may hold merge
// fields of passwords: it is personal, never traced.
struct TypeSMSTypeCP {
  uint32_t Ident = 0;
  // Held as a plain integer, so a comparison with a constant of the enum needs a conversion, and a
  // number outside 0 to 15 is not caught by the compiler. The next two integers follow the same
  // rule for their own enums.
  int32_t _OrigineCreation = 0;
  int32_t _GenreDestinataire = 0;
  int32_t _Categorie = 0;
  UString Libelle;
  UString Texte;
  bool ProposeParDefaut = false;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
  // The set written as bits, with bit n for value n. OVM_Client is 1 and OVM_VS is 5, so a
  // template visible to both has 2 + 32 = 34. Zero means that no audience is marked.
  uint32_t _OptionsVisibilite = 0;
};
TS_DECRIRE_RECORD(TypeSMSTypeCP, (Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte,
                                  ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite))
using TypeSMSType = TypeSMSTypeCP;
// The templates; the predefined ones can be neither modified nor deleted.
class TXiSMSTypeCP : public TXiScoPredefinis<TypeSMSTypeCP> {
 public:
  // Adds to the kept list the refusals that the other tables of its kind do not have. They depend
  // on the numbers in the list, not on _OrigineCreation, so a predefined template is protected
  // once AjouterPredefini has received it.
  TS_CLASSE(TXiSMSTypeCP, TXiSco<TypeSMSTypeCP>)
  bool EstPredefini(uint32_t ANumero) const {
    // A linear search in the list, called on each request to modify or delete. Zero is refused by
    // AjouterPredefini, so it is not reported as predefined.
    return std::find(Predefinis().begin(), Predefinis().end(), ANumero) != Predefinis().end();
  }
  // TXiSco here is the base's own injected name and stands for TXiSco of this record. The
  // qualified call goes straight to the base's rule; without the qualification the method would
  // call itself endlessly.
  bool PeutModifier(uint32_t ANumero) override { return !EstPredefini(ANumero) && TXiSco::PeutModifier(ANumero); }
  bool PeutSupprimer(uint32_t ANumero) override { return !EstPredefini(ANumero) && TXiSco::PeutSupprimer(ANumero); }
  // The list goes together with the articles. If the old numbers stayed, a new article that
  // received one of them would be refused as predefined although it is not.
  void Vider() override {
    ViderPredefinis();
    TXiScoPredefinis<TypeSMSTypeCP>::Vider();
  }

 protected:
  ~TXiSMSTypeCP() override = default;
};
// Inherits the list, the refusals and the emptying unchanged; it adds the class name under which
// the school's table is known.
class TXiSMSType : public TXiSMSTypeCP {
 public:
  TS_CLASSE(TXiSMSType, TXiSMSTypeCP)

 protected:
  ~TXiSMSType() override = default;
};
struct TypeCommunication {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime Date;
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  // The letter and the text message have a field each, 0 when not concerned. A telephone call has
  // neither, so NumeroMedia is what tells how the contact was made.
  uint32_t NumeroLettreEnvoyee = 0;
  uint32_t NumeroSMSType = 0;
  // Free text, as the person spoken to need not exist in a table. The member of staff who had the
  // contact is known by number in NumeroPersonnel.
  UString Interlocuteur;
  UString Commentaire;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeCommunication,
                  (Ident, NumeroEleve, Date, NumeroMedia, NumeroPersonnel, NumeroLettreEnvoyee,
                   NumeroSMSType, Interlocuteur, Commentaire, PublicationWeb))
TS_TABLE_SCO_MINIMALE_CHAMPS(Communication)

enum TypeOrigineCreationMotifAbsenceEleve : uint8_t {
  // Nineteen examples and no predefined reason: the numbers 1 to 19 say where a reason came from
  // and lock nothing. The last one covers an absence whose reason is not known yet.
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
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  // This flag, Recevable and HorsEtablissement have counterparts in TypeAbsenceEleve. The absence
  // keeps its own values, so changing the reason afterwards does not by itself change the absences
  // already recorded.
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  // The letter and, below, the text message proposed for this reason, 0 for none. An absence has
  // its own template numbers and can differ from them.
  uint32_t NumeroLettreType = 0;
  bool Dispense = false;
  uint32_t NumeroSMSType = 0;
  // False by default, so a new reason is not offered to the parents until the school decides so.
  bool ADispositionParents = false;
};
TS_DECRIRE_RECORD(TypeMotifAbsenceEleve,
                  (Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable, HorsEtablissement,
                   NumeroLettreType, Dispense, NumeroSMSType, ADispositionParents))
TS_TABLE_SCO_MINIMALE_CHAMPS(MotifAbsenceEleve)

// The place of an open absence's end.
inline constexpr uint32_t CPlaceFinAbsenceOuverte = 0xFFFFFFFF;

// One absence of a pupil; PlaceFin is CPlaceFinAbsenceOuverte while it is
// open.
enum TypeGenreSignalementAbsence : uint8_t { AucunSignalement, SignalementFamille, SignalementAcademie };
// The value tells how far the report has gone: none, the family, the academy. The absence keeps a
// date for each of the two reports.
TS_DECRIRE_ENUM(TypeGenreSignalementAbsence, AucunSignalement, SignalementFamille, SignalementAcademie)

struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  // Comes before PlaceDebut, against the natural order, so a positional initialisation must give
  // the end first. An open absence has the largest 32-bit number here: it compares as later than
  // other places, but adding 1 to it wraps to 0 and subtracting the start gives no length.
  uint32_t PlaceFin = 0;
  uint32_t PlaceDebut = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  // To be read with ModeCalculDJBulletin. With the default mode 0 the figure is the grid's affair,
  // so a 0 here is not the same as a zero entered by hand, which goes with mode 2.
  int32_t DemiJourneesBulletin = 0;
  // A TypeModeCalculDJBulletin: 0 grid's count, 1 computed, 2 entered.
  uint8_t ModeCalculDJBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  bool VuVieScolaire = false;
  // Two letters are followed separately, one for the family and one for the company, each with its
  // template number and its own Envoyer flag. A template may be chosen while the flag is still
  // false.
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroLettreTypeEntreprise = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t NumeroProfesseur = 0;
  TypeGenreSignalementAbsence StatutSignalement = AucunSignalement;
  // Each report has its own date, so passing to the academy does not erase the date of the
  // family's report. StatutSignalement gives the last step reached.
  TDateTime DTSignalementFamille;
  TDateTime DTSignalementAcademie;
  UString Justification;
  // The reason given by the parents, kept beside NumeroMotif, which is the school's. Both refer to
  // the reasons of absence, and accepting the parents' version is a change of the other field.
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
  // Adds nothing to the base: the rule on open absences is in the data, so each reader of PlaceFin
  // has to test CPlaceFinAbsenceOuverte itself.
  TS_CLASSE(TXiAbsenceEleve, TXiSco<TypeAbsenceEleve>)
  TXiAbsenceEleve() = default;

 protected:
  ~TXiAbsenceEleve() override = default;
};

// An absence from boarding is bounded by two dates, not by places of the timetable, so the
// open-end constant of the ordinary absences does not apply to it.
struct TypeAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance;
  // Tells that a letter has to be sent, while NumeroLettreType says which one. The same pair
  // exists below for the text message.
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
// The states are values of a set and not exclusive steps: a meal may be both expected as missed
// and really missed. EAR_Validee is the upper bound of the set, so a state added after it must
// move that bound.
TS_DECRIRE_ENUM(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)
using TypeSetEtatAbsenceRepas = TEnsemble<TypeEtatAbsenceRepas, EAR_Prevue, EAR_Validee>;
using TypeGenreAbsenceRepas = std::array<TypeSetEtatAbsenceRepas, 2>;
struct TypeAbsenceRepas {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateRepas;
  // Index 0 is midday and 1 the evening. One record covers both meals of a day, so a pupil absent
  // in the evening alone has states in the second set, with the first left empty.
  TypeGenreAbsenceRepas GenreAbsenceRepas{};
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  // One reason for the record, thus shared by the two meals. Settlement and mailings are also
  // common to both.
  uint32_t NumeroMotif = 0;
};
TS_DECRIRE_RECORD(TypeAbsenceRepas,
                  (Ident, NumeroEleve, DateRepas, GenreAbsenceRepas, Reglee, NumeroLettreType,
                   DateEcheance, EnvoyerLettre, NumeroSMSType, EnvoyerSMS, NumeroMotif))
TS_TABLE_SCO_MINIMALE_CHAMPS(AbsenceRepas)

// Scoped: OCMR_ and OCNS_ also name the origins of report layouts and of
// support natures.
enum class TypeOrigineCreationMotifRetard : uint8_t {
  // As the enum is scoped, its constants must be written with the enum's name, as the default of
  // TypeMotifRetard shows. The values after 0 are fourteen examples, none of them predefined.
  OCMR_Utilisateur,
  OCMR_Expl_ConvocationAdministrative,
  OCMR_Expl_Divers,
  OCMR_Expl_ProblemeDeReveil,
  OCMR_Expl_ProblemeDeTransport,
  OCMR_Expl_RaisonFamilliale,
  OCMR_Expl_RDVAssistanteSociale,
  OCMR_Expl_RDVCOP,
  OCMR_Expl_RDVMedecinScolaire,
  OCMR_Expl_RDVMedicalExterieur,
  OCMR_Expl_ReunionAutre,
  OCMR_Expl_ReunionDelegues,
  OCMR_Expl_ReunionFSE,
  OCMR_Expl_SansExcuses,
  OCMR_Expl_MotifNonEncoreConnu
};
TS_DECRIRE_ENUM(TypeOrigineCreationMotifRetard, OCMR_Utilisateur, OCMR_Expl_ConvocationAdministrative,
                OCMR_Expl_Divers, OCMR_Expl_ProblemeDeReveil, OCMR_Expl_ProblemeDeTransport,
                OCMR_Expl_RaisonFamilliale, OCMR_Expl_RDVAssistanteSociale, OCMR_Expl_RDVCOP,
                OCMR_Expl_RDVMedecinScolaire, OCMR_Expl_RDVMedicalExterieur, OCMR_Expl_ReunionAutre,
                OCMR_Expl_ReunionDelegues, OCMR_Expl_ReunionFSE, OCMR_Expl_SansExcuses,
                OCMR_Expl_MotifNonEncoreConnu)
struct TypeMotifRetard {
  // Has fewer fields than a reason of absence: no health, admissibility or outside-school flag. A
  // number of one table cannot stand for a reason of the other, even when the labels are alike.
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool Dispense = false;
  bool ADispositionParents = false;
};
TS_DECRIRE_RECORD(TypeMotifRetard,
                  (Ident, OrigineCreation, Code, Libelle, Couleur, NumeroLettreType, NumeroSMSType, Dispense,
                   ADispositionParents))
TS_TABLE_SCO_MINIMALE_CHAMPS(MotifRetard)

enum TypeOrigineCreationNaturePunition : uint8_t {
  // These origins are offset by one from the kinds below: OCNP_Pre_Retenue is 2 while GP_Retenues
  // is 1. The two must be set separately and not converted by a cast.
  OCNP_Utilisateur,
  OCNP_Pre_ExclusionCours,
  OCNP_Pre_Retenue,
  OCNP_Pre_TIG,
  OCNP_Pre_DevoirsSupp
};
TS_DECRIRE_ENUM(TypeOrigineCreationNaturePunition, OCNP_Utilisateur, OCNP_Pre_ExclusionCours, OCNP_Pre_Retenue,
                OCNP_Pre_TIG, OCNP_Pre_DevoirsSupp)
enum TypeGenrePunition : uint8_t { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
TS_DECRIRE_ENUM(TypeGenrePunition, GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre)
struct TypeNaturePunition {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  UString Libelle;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  // Tells whether punishments of this nature are carried out at a planned date. The planning
  // itself is a TypeProgrammationPunition, and a false flag does not remove the ones that exist.
  bool Programmable = false;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNaturePunition,
                  (Ident, OrigineCreation, Libelle, GenrePunition, Programmable, NumeroLettreType, NumeroSMSType))
TS_TABLE_SCO_MINIMALE_CHAMPS(NaturePunition)

enum class TypeOrigineCreationNatureSanction : uint8_t {
  // Scoped for the same reason as the origins of late arrivals. No fixed offset leads to the kinds
  // below: the warning is 1 against 0, the exclusion from boarding 6 against 6, the responsibility
  // measure 8 against 9.
  OCNS_Utilisateur,
  OCNS_Pre_Avertissement,
  OCNS_Pre_Blame,
  OCNS_Pre_ExclusionTemporaireEtablissement,
  OCNS_Pre_ExclusionTemporaireClasse,
  OCNS_Pre_ExclusionDefinitive,
  OCNS_Pre_ExclusionInternat,
  OCNS_Pre_ExclusionDP,
  OCNS_Pre_Responsabilisation
};
TS_DECRIRE_ENUM(TypeOrigineCreationNatureSanction, OCNS_Utilisateur, OCNS_Pre_Avertissement, OCNS_Pre_Blame,
                OCNS_Pre_ExclusionTemporaireEtablissement, OCNS_Pre_ExclusionTemporaireClasse,
                OCNS_Pre_ExclusionDefinitive, OCNS_Pre_ExclusionInternat, OCNS_Pre_ExclusionDP,
                OCNS_Pre_Responsabilisation)
enum TypeGenreSanction : uint8_t {
  // Two open kinds, other exclusion and other sanction, stand in the middle, at 5 and 8. The last
  // value is therefore not a catch-all, and the numbers must be kept as they are.
  GS_Avertissement,
  GS_Blame,
  GS_ExclusionTemporaireEtablissement,
  GS_ExclusionTemporaireClasse,
  GS_ExclusionDefinitive,
  GS_Autre_Exclusion,
  GS_ExclusionInternat,
  GS_ExclusionDP,
  GS_Autre_Sanction,
  GS_Responsabilisation
};
TS_DECRIRE_ENUM(TypeGenreSanction, GS_Avertissement, GS_Blame, GS_ExclusionTemporaireEtablissement,
                GS_ExclusionTemporaireClasse, GS_ExclusionDefinitive, GS_Autre_Exclusion, GS_ExclusionInternat,
                GS_ExclusionDP, GS_Autre_Sanction, GS_Responsabilisation)
struct TypeNatureSanction {
  uint32_t Ident = 0;
  // Written with the enum's name because the enum is scoped; GenreSanction below needs no
  // qualification. Both have to be set for a predefined nature.
  TypeOrigineCreationNatureSanction OrigineCreation = TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  UString Libelle;
  TypeGenreSanction GenreSanction = GS_Avertissement;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNatureSanction,
                  (Ident, OrigineCreation, Libelle, GenreSanction, NumeroLettreType, NumeroSMSType))
TS_TABLE_SCO_MINIMALE_CHAMPS(NatureSanction)
struct TypePunition {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  // The nature carries the kind, the label and the default letter. The punishment holds its own
  // NumeroLettreType and NumeroSMSType, which can thus differ from those of its nature.
  uint32_t NumeroNaturePunition = 0;
  TDateTime DateDemande;
  uint32_t PlaceDemandee = 0;
  bool HorsCours = false;
  // The person who asked is in one of two fields, staff or teacher, as with the supervisors.
  // Reading one of them alone would miss the other case.
  uint32_t NumeroPersonnelDemandeur = 0;
  uint32_t NumeroProfesseurDemandeur = 0;
  uint32_t NumeroObjetDossier = 0;
  UString Circonstance;
  UString CommentaireDemande;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  // Letter and message have a mark that they were sent, where absences have a mark that they are
  // to be sent. The same template fields therefore go with flags of opposite meaning.
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  bool PublicationWeb = false;
  uint32_t NumeroMatiere = 0;
  // The length asked for, an unsigned count. The planned execution has its own DureeExecution, of
  // type TypeDuree, so the two cannot be compared without a conversion.
  uint32_t DureePunition = 0;
  bool RetenueMultiple = false;
};
TS_DECRIRE_RECORD(TypePunition, (Ident, NumeroEleve, NumeroNaturePunition, DateDemande, PlaceDemandee, HorsCours, NumeroPersonnelDemandeur, NumeroProfesseurDemandeur, NumeroObjetDossier, Circonstance, CommentaireDemande, NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, PublicationWeb, NumeroMatiere, DureePunition, RetenueMultiple))
TS_TABLE_SCO_MINIMALE_CHAMPS(Punition)
struct TypeObservationIndividuEleve {
  // An observation made on one pupil by one author. It refers to the shared label by
  // NumeroObservation and adds its own comment, date and publication flag.
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DTObservation = 0;
  UString Commentaire;
  bool PublicationWeb = false;
  // When the observation was seen on the web; 0, the default, means that it has not been. It is
  // distinct from PublicationWeb, which says whether it can be seen.
  TDateTime DTVisuWeb = 0;
  uint32_t NumeroPunition = 0;
};
TS_DECRIRE_RECORD(TypeObservationIndividuEleve,
                  (Ident, NumeroObservation, GenreIndividu, NumeroIndividu, NumeroEleve, DTObservation, Commentaire,
                   PublicationWeb, DTVisuWeb, NumeroPunition))
TS_TABLE_SCO_MINIMALE_CHAMPS(ObservationIndividuEleve)
struct TypeProgrammationPunition {
  uint32_t Ident = 0;
  // The punishment this execution belongs to. A punishment served in several parts has several
  // records with the same number here, each with its own date, supervisor and state.
  uint32_t NumeroPunition = 0;
  TDateTime DateExecution;
  uint32_t PlaceExecution = 0;
  TypeDuree DureeExecution{};
  uint32_t NumeroLieuDossier = 0;
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  // Differs from DateExecution, which is the planned date. Etat says whether the punishment has
  // been carried out and starts as unknown.
  TDateTime DateRealisation;
  Type3Etats Etat = TE_Inconnu;
  UString Commentaire;
  // Leads to the postponement, 0 when there is none. The date and place planned first remain in
  // this record, so a reader who wants the present ones must follow this number.
  uint32_t NumeroReportPunition = 0;
};
TS_DECRIRE_RECORD(TypeProgrammationPunition, (Ident, NumeroPunition, DateExecution, PlaceExecution, DureeExecution, NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant, DateRealisation, Etat, Commentaire, NumeroReportPunition))
TS_TABLE_SCO_MINIMALE_CHAMPS(ProgrammationPunition)
struct TypeRetard {
  // A late arrival has one Place and a length, where an absence has a start and an end. Its two
  // letters, family and company, follow the scheme of TypeAbsenceEleve.
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0;
  bool Regle = false;
  uint32_t NumeroLettreType = 0;
  bool EnvoyerLettre = false;
  uint32_t NumeroLettreTypeEntreprise = 0;
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance;
  uint32_t NumeroSMSType = 0;
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t NumeroProfesseur = 0;
  UString Justification;
  // The punishment given for this late arrival, 0 for none. The link goes this way, so several
  // late arrivals may lead to the same punishment.
  uint32_t NumeroPunition = 0;
  uint32_t NumeroMotifParent = 0;
};
TS_DECRIRE_RECORD(TypeRetard, (Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType, EnvoyerLettre, NumeroLettreTypeEntreprise, EnvoyerLettreEntreprise, DateEcheance, NumeroSMSType, EnvoyerSMS, Duree, NumeroProfesseur, Justification, NumeroPunition, NumeroMotifParent))
TS_TABLE_SCO_MINIMALE_CHAMPS(Retard)
struct TypeConvocationVieScolaireEvenement {
  uint32_t Ident = 0;
  uint32_t NumeroConvocationVS = 0;
  // A late arrival by default. The kind says in which table NumeroGenreVS is to be found, so an
  // event of another kind must set it or the number would be misread.
  TypeGenreConvocationVieScolaire GenreConvocationVS = CVS_Retard;
  uint32_t NumeroGenreVS = 0;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaireEvenement,
                  (Ident, NumeroConvocationVS, GenreConvocationVS, NumeroGenreVS))
TS_TABLE_SCO_MINIMALE_CHAMPS(ConvocationVieScolaireEvenement)

enum TypeGenreSursis : uint8_t { GSU_SansSursis, GSU_SursisPartiel, GSU_SursisTotal, GSU_SursisLeve };
// From no suspension to suspension lifted. A lifted suspension is a state of its own and not a
// return to GSU_SansSursis, so the fact that there was one is kept.
TS_DECRIRE_ENUM(TypeGenreSursis, GSU_SansSursis, GSU_SursisPartiel, GSU_SursisTotal, GSU_SursisLeve)
// A sanction; its author is an individual of the table of GenreIndividu.
struct TypeSanction {
  uint32_t Ident = 0;
  TDateTime DateDemande;
  TDateTime DateEffective;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  // The person who asked for the sanction, with GenreIndividu. NumeroPersonnel below is a further
  // person and refers to the staff table directly, without a kind.
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroObjetDossier = 0;
  uint32_t NumeroNatureSanction = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPersonnel = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  UString Commentaire;
  // A decimal number so that half-days can be counted: 1.5 days stand for three half-days. Halves
  // are exact in a float, so they can be compared directly. The first half-day is given by
  // DemiJourneeDebut.
  float NombreDeJours = 0;
  TypeDemiJournee DemiJourneeDebut = TypeDemiJournee::Matin;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  TypeGenreSursis Sursis = GSU_SansSursis;
  // The suspended length, apart from NombreDeJours and of the same type. It has a meaning when
  // Sursis is not GSU_SansSursis, and DateDeFinDeSursis gives the end of the suspension.
  float DureeSursis = 0;
  TDateTime DateDeFinDeSursis;
  UString Circonstances;
  // The outside structure of a responsibility measure, 0 for the other sanctions. It is a number
  // in TXiStructureAccueil.
  uint32_t NumeroStructureAccueil = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeSanction, (Ident, DateDemande, DateEffective, GenreIndividu, NumeroIndividu, NumeroObjetDossier, NumeroNatureSanction, NumeroEleve, NumeroPersonnel, DateDebut, DateFin, Commentaire, NombreDeJours, DemiJourneeDebut, NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, Sursis, DureeSursis, DateDeFinDeSursis, Circonstances, NumeroStructureAccueil, PublicationWeb))
TS_TABLE_SCO_MINIMALE_CHAMPS(Sanction)
struct TypeRelationSanctionSanctionsPrecedentes {
  // Both numbers belong to the same table of sanctions, so their direction matters: the first is
  // the later sanction, the second one that came before it. A sanction with three antecedents has
  // three records.
  uint32_t Ident = 0;
  uint32_t NumeroSanction = 0;
  uint32_t NumeroSanctionPrecedente = 0;
};
TS_DECRIRE_RECORD(TypeRelationSanctionSanctionsPrecedentes, (Ident, NumeroSanction, NumeroSanctionPrecedente))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationSanctionSanctionsPrecedentes)
// One text message sent; its target and recipient are articles of the
// tables of their kinds (TypeGenreIndividu held as an Integer).
struct TypeSMSEnvoyeCP {
  uint32_t Ident = 0;
  UString MvSMID;
  TDateTime DateEnvoi;
  int32_t _GenreCible = 0;
  // The names, the class and the template's label are stored as text, as for sent letters, so the
  // history can be read without the records that the numbers point to.
  UString NomCible;
  UString NomClasseCible;
  uint32_t NumeroCible = 0;
  int32_t _GenreDestinataire = 0;
  UString NomDestinataire;
  // Personal: never traced.
  UString TelDestinataire;
  uint32_t NumeroDestinataire = 0;
  UString LibelleSMSType;
  uint32_t NumeroSMSType = 0;
  // Personal (it may hold a password): never traced.
  UString Texte;
  // The status code and the text in Erreur are two separate results. An empty error with a code of
  // 0 is also the state of a record that has just been created, so it does not prove a delivery.
  int32_t CodeStatut = 0;
  UString Erreur;
  double Cout = 0;
  // The default is a real product, where a sent letter starts with PCV_NONASSIGNE. A message from
  // another product must therefore set this field explicitly.
  TypeProduitCorvalis ProduitEnvoyeur = PCV_NEBRIX;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeSMSEnvoyeCP,
                  (Ident, MvSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, NumeroCible,
                   _GenreDestinataire, NomDestinataire, TelDestinataire, NumeroDestinataire,
                   LibelleSMSType, NumeroSMSType, Texte, CodeStatut, Erreur, Cout, ProduitEnvoyeur,
                   EstExtrait))
using TypeSMSEnvoye = TypeSMSEnvoyeCP;
// Adds no method of its own; its subclass TXiSMSEnvoye works on the same records, so code written
// for this class accepts both.
class TXiSMSEnvoyeCP : public TXiSco<TypeSMSEnvoyeCP> {
 public:
  TS_CLASSE(TXiSMSEnvoyeCP, TXiSco<TypeSMSEnvoyeCP>)

 protected:
  ~TXiSMSEnvoyeCP() override = default;
};
class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
 public:
  TS_CLASSE(TXiSMSEnvoye, TXiSMSEnvoyeCP)

 protected:
  ~TXiSMSEnvoye() override = default;
};
// An internship; historical (of a past school year) when it has a
// NumeroSessionStageHistorique and no NumeroSessionDeStage.
struct TypeStage {
  uint32_t Ident = 0;
  // A session of the current year gives a number here and makes the internship current. With 0
  // here and 15 in the next field it is historical. With 0 in both it has no session and is not
  // historical by that rule.
  uint32_t NumeroSessionDeStage = 0;
  uint32_t NumeroSessionStageHistorique = 0;
};
TS_DECRIRE_RECORD(TypeStage, (Ident, NumeroSessionDeStage, NumeroSessionStageHistorique))
TS_TABLE_SCO_MINIMALE_CHAMPS(Stage)
struct TypeDatesStage {
  // One period of one internship, on the model of TypeDatesSession. An internship split into two
  // periods has two records, so its overall length is the sum of them and not the span from first
  // to last.
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeDatesStage, (Ident, NumeroStage, DateDebut, DateFin))
TS_TABLE_SCO_MINIMALE_CHAMPS(DatesStage)

struct TypeRelationStageMaitreDeStage {
  // The master's assessment belongs to the pair, so a master who follows two internships writes
  // two. Note that Appreciation comes before the order here and after it in
  // TypeRelationStageProfesseur.
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroMaitreDeStage = 0;
  UString Appreciation;
  // Ranks the masters of one internship. The default 0 is common to new links, so two of them are
  // tied until the ranks are entered.
  int32_t OrdreHierarchique = 0;
};
TS_DECRIRE_RECORD(TypeRelationStageMaitreDeStage, (Ident, NumeroStage, NumeroMaitreDeStage, Appreciation, OrdreHierarchique))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationStageMaitreDeStage)
struct TypeRelationStagePeriodeNotation {
  // Attaches an internship to a marking period. An internship that spans two periods has two
  // records, and its dates are not compared with those of the periods here.
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
TS_DECRIRE_RECORD(TypeRelationStagePeriodeNotation, (Ident, NumeroStage, NumeroPeriodeNotation))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationStagePeriodeNotation)
struct TypeRelationStageProfesseur {
  // One teacher following one internship, with his rank and his assessment. Several teachers may
  // follow the same one, each with a record.
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroProfesseur = 0;
  int32_t OrdreHierarchique = 0;
  UString Appreciation;
};
TS_DECRIRE_RECORD(TypeRelationStageProfesseur, (Ident, NumeroStage, NumeroProfesseur, OrdreHierarchique, Appreciation))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationStageProfesseur)
TS_TABLE_SCO_MINIMALE(StatsUtilisateurInternet)
// A follow-up of one absence or late arrival (NumeroElement, 0 when lost).
struct TypeSuiviAbsenceRetard {
  uint32_t Ident = 0;
  // The number alone does not say whether it is an absence or a late arrival, and the record keeps
  // no kind. A zero marks a follow-up whose event is gone, which must be tested before the lookup.
  uint32_t NumeroElement = 0;
};
TS_DECRIRE_RECORD(TypeSuiviAbsenceRetard, (Ident, NumeroElement))
TS_TABLE_SCO_MINIMALE_CHAMPS(SuiviAbsenceRetard)
TS_TABLE_SCO_MINIMALE(SuiviStage)
struct TypeRelationDocJointEleveEvenementVS {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEleve = 0;
  // Chooses the table of NumeroEvenementVS, a school-life file by default. One pupil document can
  // thus be attached to events of different kinds, with one record for each.
  TypeGenreEvenementVS GenreEvenementVS = GEVS_DossierVS;
  uint32_t NumeroEvenementVS = 0;
};
TS_DECRIRE_RECORD(TypeRelationDocJointEleveEvenementVS, (Ident, NumeroDocJointEleve, GenreEvenementVS, NumeroEvenementVS))
TS_TABLE_SCO_MINIMALE_CHAMPS(RelationDocJointEleveEvenementVS)

}  // namespace tessaron
