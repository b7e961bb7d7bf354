// The people of the host companies: internship masters, company contacts or
// both. Index 1 (NumeroEntreprise, Nom, Prenoms) is unique, names compared
// without case: a company cannot hold the same name twice; index 2 (Nom,
// Prenoms) and indexes 3 to 8 (the logins, civility, address and function,
// one field each) are not. The two logins are required; the company (0
// allowed, as the stored forms hold such people), the CAS login, civility,
// address and function may be none. Names, logins and
// address are personal: the dumps of the rows mask them.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

// One person of a host company (internship master or contact).
struct TypeMaitreDeStage {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenoms;
  bool DestinataireBulletin = false;
  bool DestinataireLettre = false;
  bool EstResponsableEntreprise = false;
  bool EstMaitreDeStage = false;
  bool EstExtrait = false;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroFonctionEntreprise = 0;
  uint32_t NumeroEntreprise = 0;
};
TS_DECRIRE_RECORD(TypeMaitreDeStage,
                  (Ident, Nom, Prenoms, DestinataireBulletin, DestinataireLettre,
                   EstResponsableEntreprise, EstMaitreDeStage, EstExtrait, NumeroAuthentifiant,
                   NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroCivilite,
                   NumeroCoordonnees, NumeroFonctionEntreprise, NumeroEntreprise))

// The targets of the people (none: not checked).
struct TCiblesMaitreDeStage {
  TXiClientServeur_* Authentifiants = nullptr;
  TXiClientServeur_* Civilites = nullptr;
  TXiClientServeur_* Coordonnees = nullptr;
  TXiClientServeur_* Entreprises = nullptr;
  TXiClientServeur_* Fonctions = nullptr;
};

class TXiMaitreDeStage_Base : public TXiSco<TypeMaitreDeStage> {
 public:
  TS_CLASSE(TXiMaitreDeStage_Base, TXiSco<TypeMaitreDeStage>)
  explicit TXiMaitreDeStage_Base(const TCiblesMaitreDeStage& ACibles = {});
  void DeclarerReferencements() override;

  // The person of exactly these values (the index's comparison); 0 when none.
  uint32_t ChercherParEntrepriseNomPrenoms(uint32_t AEntreprise, UStringView ANom,
                                           UStringView APrenoms);
  // Exact: the trimmed names through index 1. Approximate: the first person
  // of the company whose trimmed names equal the trimmed ones reduced to
  // ASCII, case and accents ignored. 0 when none.
  uint32_t ChercherDansEntreprise(uint32_t AEntreprise, UStringView ANom, UStringView APrenoms,
                                  bool AApproche);
  // The company's first contact by Nom, then Prenoms; false when none.
  bool ChercherResponsableEntreprise(uint32_t AEntreprise, TypeMaitreDeStage& AResponsable);
  // The people of the company, by name.
  std::vector<uint32_t> ListerParEntreprise(uint32_t AEntreprise);
  std::vector<uint32_t> ListerParAuthentifiant(uint32_t AAuthentifiant);
  std::vector<uint32_t> ListerParAuthentifiantCAS(uint32_t AAuthentifiant);
  std::vector<uint32_t> ListerParAuthentifiantENT(uint32_t AAuthentifiant);
  std::vector<uint32_t> ListerParCivilite(uint32_t ACivilite);

 protected:
  ~TXiMaitreDeStage_Base() override = default;

 private:
  std::vector<uint32_t> ListerPar(size_t AIndex, uint32_t TypeMaitreDeStage::*AChamp,
                                  uint32_t AValeur);

  TCiblesMaitreDeStage FCibles;
  TIndexComparaison_* FIndex[8];
};

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
 public:
  TS_CLASSE(TXiMaitreDeStage, TXiMaitreDeStage_Base)
  explicit TXiMaitreDeStage(const TCiblesMaitreDeStage& ACibles = {});
  TXiMaitreDeStage(TXiClientServeur_* AAuthentifiants, TXiClientServeur_* ACoordonnees)
      : TXiMaitreDeStage({.Authentifiants = AAuthentifiants, .Coordonnees = ACoordonnees}) {}
  // The base's order: logins, civilities, addresses, companies, functions.
  TXiMaitreDeStage(TXiClientServeur_* AAuthentifiants, TXiClientServeur_* ACivilites,
                   TXiClientServeur_* ACoordonnees, TXiClientServeur_* AEntreprises,
                   TXiClientServeur_* AFonctions)
      : TXiMaitreDeStage(TCiblesMaitreDeStage{AAuthentifiants, ACivilites, ACoordonnees,
                                              AEntreprises, AFonctions}) {}

  // A recipient of report cards and letters, neither master nor contact,
  // extracted.
  void ValeursParDefaut(TypeMaitreDeStage& AEnregistrement) override;

 protected:
  ~TXiMaitreDeStage() override = default;
};

}  // namespace tessaron
