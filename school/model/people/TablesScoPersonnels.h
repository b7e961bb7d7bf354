// The school-life tables of people: the staff (TableSco_Personnel.h), their
// functions (TableSco_FonctionPersonnel.h) and history, the pupils'
// responsible persons, their kinship and professions, the teachers'
// school-life establishments (TableSco_RelationProfesseurEtablissementVS.h). A person's
// row refers to its logins (TXiAuthentifiant) and its address (TXiCoordonnees),
// so that the base's purge of unreferenced logins and addresses keeps them.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypeLienParente {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeLienParente, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_CHAMPS(LienParente)

struct TypePersonnelHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroFonction = 0;
};
TS_DECRIRE_RECORD(TypePersonnelHistorique, (Ident, Nom, Prenom, NumeroCivilite, NumeroFonction))
TS_TABLE_SCO_CHAMPS(PersonnelHistorique)
struct TypeProfession {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeProfession, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_CHAMPS(Profession)

struct TypeSituation {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeSituation, (Ident, LibelleLong, LibelleCourt, CodeSconet))
TS_TABLE_SCO_CHAMPS(Situation)
struct TypeRelationProfessionSituation {
  uint32_t Ident = 0;
  uint32_t NumeroProfession = 0;
  uint32_t NumeroSituation = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfessionSituation, (Ident, NumeroProfession, NumeroSituation))
TS_TABLE_SCO_CHAMPS(RelationProfessionSituation)

// One responsible person of pupils.
struct TypeResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  UString Nom;
  UString Prenoms;
  uint32_t NumeroSituation = 0;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroProfession = 0;
  uint32_t IdPrv = 0;
  bool EstDelegue = false;
  bool DestinataireInfosGenerales = false;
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

TS_TABLE_SCO_IDENT(ResponsableGEP)

TS_TABLE_SCO_IDENT(RelationEleveGEPResponsableGEP)
struct TypeRelationEleveResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroResponsable = 0;
  uint32_t NumeroLienParente = 0;
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  bool DestinataireInfosRencontre = false;
  uint32_t ResponsableLegal = 0;
  bool AccesEspaceParents = false;
};
TS_DECRIRE_RECORD(TypeRelationEleveResponsable, (Ident, NumeroEleve, NumeroResponsable, NumeroLienParente, DestinataireBulletin, DestinataireInfosEleve, DestinataireInfosProfesseur, DestinataireInfosRencontre, ResponsableLegal, AccesEspaceParents))
TS_TABLE_SCO_CHAMPS(RelationEleveResponsable)

}  // namespace tessaron
