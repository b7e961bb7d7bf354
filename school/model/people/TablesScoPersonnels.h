// The school-life tables of people: the staff, their functions and history,
// professions and situations; the pupils' responsible persons, their family
// links and their relations to pupils have their own units, included here.
// A person's row refers to its logins (TXiAuthentifiant) and its address
// (TXiCoordonnees), so that the base's purge of unreferenced logins and
// addresses keeps them.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/people/TableSco_Situation.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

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

struct TypePersonnelHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroFonction = 0;
};
TS_DECRIRE_RECORD(TypePersonnelHistorique, (Ident, Nom, Prenom, NumeroCivilite, NumeroFonction))
TS_TABLE_SCO_CHAMPS(PersonnelHistorique)

enum TypeOrigineCreationPersonnel : uint8_t {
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
TS_DECRIRE_ENUM(TypeEtatLienUtilisateur, ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise)

// One staff member.
struct TypePersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  uint32_t NumeroCoordonnees = 0;
  TypeOrigineCreationPersonnel OrigineCreation = OCPe_Utilisateur;
  uint32_t NumeroCivilite = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroFonction = 0;
  uint32_t NumeroAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t NumeroVoviVev = 0;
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

struct TypeRelationProfesseurEtablissementVS {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfesseurEtablissementVS, (Ident, NumeroProfesseur, NumeroEtablissement))
TS_TABLE_SCO_CHAMPS(RelationProfesseurEtablissementVS)

}  // namespace tessaron
