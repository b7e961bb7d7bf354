// The stored forms of the logins and of the staff's rights profiles (current
// and older layouts), the conversions of the older staff rubrics and the
// declarations of their tables.
#pragma once

#include <array>
#include <cstdint>

#include "database/MotDePasseChiffre.h"
#include "school/forms/core/FormeStockee.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {

// --- Logins.

struct TypeNetAuthentifiant {
  uint32_t Ident = 0;
  uint8_t GenreAuthentifiant = 0;
  uint8_t GenreConnexion = 0;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  TGUID MD5MotDePasse{};
  bool MasquerMDP = false;
  uint8_t GenreModifMDP = 0;
  TDateTime DateModifMDP;
};
TS_DECRIRE_RECORD(TypeNetAuthentifiant,
                  (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MD5MotDePasse,
                   MasquerMDP, GenreModifMDP, DateModifMDP))

struct TypeNetAuthentifiantAvant22 {
  uint32_t Ident = 0;
  uint8_t GenreAuthentifiant = 0;
  uint8_t GenreConnexion = 0;
  TypeLoginChiffreV1 Login{};
  TypeMotDePasseChiffreV1 MotDePasse{};
  bool MasquerMDP = false;
  uint8_t GenreModifMDP = 0;
  TDateTime DateModifMDP;
};
TS_DECRIRE_RECORD(TypeNetAuthentifiantAvant22,
                  (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MasquerMDP,
                   GenreModifMDP, DateModifMDP))

// --- Staff rights profiles: the older rubric layouts.

struct TypeNetAutorisationEleveAvant24 {
  bool ConsulterTrombinoscope = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationEleveAvant24, (ConsulterTrombinoscope))

// The layouts below 23 and below 22 have the same fields.
struct TypeNetAutorisationAbsenceAvant23 {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool ConsulterAbsence = false;
  bool AutoriserSaisie_Suivi = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  bool ConsulterDispense = false;
  bool AutoriserSaisie_Dispense = false;
  bool AutoriserSaisieDecompteRepasAPreparer = false;
  bool AutoriserSaisieAbsencesDemiPension = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationAbsenceAvant23,
                  (AutoriserSaisie_Absence, ModifierMotifs_Absence, AutoriserSaisie_AbsenceRepas,
                   AutoriserSaisie_AbsenceInternat, ConsulterAbsence, AutoriserSaisie_Suivi,
                   AutoriserSaisie_FeuilleAppel, SaisieSimplifiee_FeuilleAppel,
                   AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS, ConsulterDispense,
                   AutoriserSaisie_Dispense, AutoriserSaisieDecompteRepasAPreparer,
                   AutoriserSaisieAbsencesDemiPension))
using TypeNetAutorisationAbsenceAvant22 = TypeNetAutorisationAbsenceAvant23;

struct TypeNetAutorisationPunitionPersonnelAvant23 {
  bool ConsulterRetenuesEtTIG = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationPunitionPersonnelAvant23, (ConsulterRetenuesEtTIG))
using TypeNetAutorisationPunitionPersonnelAvant22 = TypeNetAutorisationPunitionPersonnelAvant23;

struct TypeNetAutorisationInfosPersonnelAvant23 {
  bool ModifierFichePersonnel = false;
  bool EstAutoriseAEnvoyerMailEtablissement = false;
  bool EstAutoriseATelechargerClient = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationInfosPersonnelAvant23,
                  (ModifierFichePersonnel, EstAutoriseAEnvoyerMailEtablissement,
                   EstAutoriseATelechargerClient))
using TypeNetAutorisationInfosPersonnelAvant22 = TypeNetAutorisationInfosPersonnelAvant23;

struct TypeNetAutorisationAbsenceAvant21 {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationAbsenceAvant21,
                  (AutoriserSaisie_Absence, ModifierMotifs_Absence, AutoriserSaisie_AbsenceRepas,
                   AutoriserSaisie_AbsenceInternat, AutoriserSaisie_FeuilleAppel,
                   SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS))

struct TypeNetAutorisationVieEtablissementAvant21 {
  bool ConsulterActualites = false;
  bool ConsulterAgenda = false;
  bool ConsulterMenus = false;
};
TS_DECRIRE_RECORD(TypeNetAutorisationVieEtablissementAvant21,
                  (ConsulterActualites, ConsulterAgenda, ConsulterMenus))

struct TypeRubriqueAutorisationAvant2405 {
  bool SaisieAutorisee = false;
  TypeAutorisationAbsencePersonnel AutAbsence;
  TypeAutorisationEleve AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
  bool AccesKIVSalles = false;
  bool AccesTravailAFaire = false;
};
TS_DECRIRE_RECORD(TypeRubriqueAutorisationAvant2405,
                  (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos, AccesKIVSalles, AccesTravailAFaire))

struct TypeRubriqueAutorisationAvant24 {
  bool SaisieAutorisee = false;
  TypeAutorisationAbsencePersonnel AutAbsence;
  TypeNetAutorisationEleveAvant24 AutEleve;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
};
TS_DECRIRE_RECORD(TypeRubriqueAutorisationAvant24,
                  (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos))

struct TypeNetRubriqueAutorisationAvant23 {
  bool SaisieAutorisee = false;
  TypeNetAutorisationEleveAvant24 AutEleve;
  TypeNetAutorisationAbsenceAvant23 AutAbsence;
  TypeNetAutorisationPunitionPersonnelAvant23 AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeNetAutorisationInfosPersonnelAvant23 AutInfos;
};
TS_DECRIRE_RECORD(TypeNetRubriqueAutorisationAvant23,
                  (SaisieAutorisee, AutEleve, AutAbsence, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos))

struct TypeNetRubriqueAutorisationAvant22 {
  bool SaisieAutorisee = false;
  TypeNetAutorisationAbsenceAvant22 AutAbsence;
  TypeNetAutorisationPunitionPersonnelAvant22 AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeNetAutorisationInfosPersonnelAvant22 AutInfos;
};
TS_DECRIRE_RECORD(TypeNetRubriqueAutorisationAvant22,
                  (SaisieAutorisee, AutAbsence, AutPunition, AutVieEtablissement, AutCompetence,
                   AutInfos))

struct TypeNETRubriqueAutorisationAvant21 {
  bool SaisieAutorisee = false;
  TypeNetAutorisationAbsenceAvant21 AutAbsence;
  TypeNetAutorisationVieEtablissementAvant21 AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
};
TS_DECRIRE_RECORD(TypeNETRubriqueAutorisationAvant21,
                  (SaisieAutorisee, AutAbsence, AutVieEtablissement, AutCompetence))

// The older rubrics in the current layout: the rights they have keep their
// value (a call sheet right of the older layouts grants the former call
// sheet's); the rights they lack are not granted.
TypeRubriqueAutorisation ConvertirRubrique(const TypeRubriqueAutorisationAvant2405& A);
TypeRubriqueAutorisation ConvertirRubrique(const TypeRubriqueAutorisationAvant24& A);
TypeRubriqueAutorisation ConvertirRubrique(const TypeNetRubriqueAutorisationAvant23& A);
TypeRubriqueAutorisation ConvertirRubrique(const TypeNetRubriqueAutorisationAvant22& A);
TypeRubriqueAutorisation ConvertirRubrique(const TypeNETRubriqueAutorisationAvant21& A);

struct TypeNetAutorisationPersonnel {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  TypeModeAutorisationPersonnel Autorisations{};
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeNetAutorisationPersonnel, (Ident, OrigineCreation, Libelle, Autorisations,
                                                 DeconnexionAuto, DelaiDeconnexion))

// The older profiles: their two rubrics in an older layout.
#define TS_AUTORISATION_PERSONNEL_ANCIENNE(Nom, Rubrique) \
  struct Nom {                                            \
    uint32_t Ident = 0;                                   \
    uint8_t OrigineCreation = 0;                          \
    UString Libelle;                                      \
    std::array<Rubrique, 2> Autorisations{};              \
  };                                                      \
  TS_DECRIRE_RECORD(Nom, (Ident, OrigineCreation, Libelle, Autorisations))
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelAvant2405,
                                   TypeRubriqueAutorisationAvant2405)
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelAvant2400,
                                   TypeRubriqueAutorisationAvant24)
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelScoAvant2300,
                                   TypeNetRubriqueAutorisationAvant23)
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelScoAvant2200,
                                   TypeNetRubriqueAutorisationAvant22)
TS_AUTORISATION_PERSONNEL_ANCIENNE(TypeNetAutorisationPersonnelScoAvant2100,
                                   TypeNETRubriqueAutorisationAvant21)
#undef TS_AUTORISATION_PERSONNEL_ANCIENNE

// The staff's default rights profile and its automatic disconnection delay
// (seconds) in files that did not store it.
inline constexpr char16_t CLibelleProfil1[] = u"Profil 1";
inline constexpr uint32_t CDelaiDeconnexionPersonnelDefaut = 7200;

// --- Declarations.

const TDeclarationTableStockee& DeclarationAuthentifiant();
const TDeclarationTableStockee& DeclarationAutorisationPersonnel();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsAuthentifiantsAutorisations(TListeDeclarationsTables& AListe);

}  // namespace tessaron
