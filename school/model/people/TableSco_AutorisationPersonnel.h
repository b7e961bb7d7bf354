// The rights profiles of the staff: a named set of rights for each way of
// connecting, and an automatic disconnection delay. The predefined profile
// ("Profil 1", found or made by the initial-rows step) is protected
// (ProtegerArticle: neither modified nor deleted) and is the profile new
// staff members receive (NumeroProfilParDefaut), a designated number: 0 when
// the table is created, after Vider and once its row is deleted, given back
// by a rollback, as the protected set is.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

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
                   AutoriserAppelAuNomDuProf_NouvelleFeuille,
                   AutoriserAppelAuNomDuProf_DefautCarnet,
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
                  (ConsulterRetenuesEtTIG, AutoriserSaisie_DefautCarnet,
                   AutoriserSaisie_ObservationsParents))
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
  friend bool operator==(const TypeRubriqueAutorisation&,
                         const TypeRubriqueAutorisation&) = default;
};
TS_DECRIRE_RECORD(TypeRubriqueAutorisation,
                  (SaisieAutorisee, AutAbsence, AutEleve, AutPunition, AutVieEtablissement,
                   AutCompetence, AutInfos, AccesKIVSalles, AccesTravailAFaire, RechercherCreneau))
// The ways a staff member connects: the school-life desktop client, the web.
enum TypeModeConnectionPersonnel : uint8_t { MCP_Malvero, MCP_Net };
TS_DECRIRE_ENUM(TypeModeConnectionPersonnel, MCP_Malvero, MCP_Net)
// One rubric per way of connecting, indexed by TypeModeConnectionPersonnel.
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
TS_DECRIRE_RECORD(TypeAutorisationPersonnel, (Ident, OrigineCreation, Libelle, Autorisations,
                                              DeconnexionAuto, DelaiDeconnexion))

// Its predefined profile is one of its default articles, which it refuses

class TXiAutorisationPersonnel : public TXiSco<TypeAutorisationPersonnel> {
 public:
  TS_CLASSE(TXiAutorisationPersonnel, TXiSco<TypeAutorisationPersonnel>)
  TXiAutorisationPersonnel();

  // The rights of AMode for a new profile: every absence, school-life and
  // competence right off, then the desktop client enters absences, meal
  // absences and old-style roll calls and reads the news; the web client
  // enters old-style roll calls and reads the news. Other rights unchanged.
  static void InitialiserRubrique(TypeRubriqueAutorisation& ARubrique,
                                  TypeModeConnectionPersonnel AMode);
  // A user's profile: entry allowed in both modes with their defaults,
  // delay 7200, no automatic disconnection.
  void ValeursParDefaut(TypeAutorisationPersonnel& AEnregistrement) override;
  // Only the predefined profile.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeAutorisationPersonnel& AEnregistrement) const;

  // The profile of new staff members; 0 when none.
  uint32_t NumeroProfilParDefaut() const { return NumeroDesigne(0); }
  void SetNumeroProfilParDefaut(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  uint32_t ProfilPredefini() const { return NumeroProfilParDefaut(); }

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiAutorisationPersonnel() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

}  // namespace tessaron
