// The school-life tables of logins and staff rights: the logins of every
// population (TableSco_Authentifiant.h), the rights profiles of the staff, and
// the web users' statistics.
#pragma once

#include <array>
#include <cstdint>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreEspace.h"
#include "school/model/people/TableSco_Authentifiant.h"

namespace tessaron {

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

// The connections of one user of a web space, per month (January first).
struct TypeStatsUtilisateurInternet {
  uint32_t Ident = 0;
  TypeGenreEspace Espace = Espace_Commun;
  uint32_t NumeroUtilisateur = 0;
  uint32_t RangUtilisateur = 0;
  std::array<int32_t, 12> Connexion{};
};
TS_DECRIRE_RECORD(TypeStatsUtilisateurInternet,
                  (Ident, Espace, NumeroUtilisateur, RangUtilisateur, Connexion))
TS_TABLE_SCO_CHAMPS(StatsUtilisateurInternet)

}  // namespace tessaron
