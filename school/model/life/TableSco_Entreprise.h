// The host companies. Indexes, none unique: 1 RaisonSociale, 2 EstExtrait
// descending (the extracted first), 3 NumeroSiegeSocial, 4
// NumeroCompagnieAssurance, 5 NumeroCoordonnees, 6 NumeroDomaineProfessionnel.
// Every reference may be none; a new company is extracted.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {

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
  // Read from a file or a stream (set on creation by a read).
  bool EstExtrait = false;
  uint32_t NumeroCompagnieAssurance = 0;
  UString PoliceAssurance;
  bool Hebergement = false;
  uint32_t NumeroSiegeSocial = 0;
};
TS_DECRIRE_RECORD(TypeEntreprise,
                  (Ident, NumeroCoordonnees, RaisonSociale, NumeroDomaineProfessionnel, Commentaire,
                   NoSIRET, NoURSSAF, NoAPE, EstExtrait, NumeroCompagnieAssurance, PoliceAssurance,
                   Hebergement, NumeroSiegeSocial))

// The targets of the companies (none: not checked).
struct TCiblesEntreprise {
  TXiClientServeur_* Assurances = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiClientServeur_* Domaines = nullptr;
  TXiClientServeur_* Sieges = nullptr;
};

class TXiEntreprise_Base : public TXiSco<TypeEntreprise> {
 public:
  TS_CLASSE(TXiEntreprise_Base, TXiSco<TypeEntreprise>)
  explicit TXiEntreprise_Base(const TCiblesEntreprise& ACibles);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexExtrait() const { return FIndex[1]; }

 protected:
  ~TXiEntreprise_Base() override = default;
  std::vector<uint32_t> ListerPar(size_t AIndex, uint32_t TypeEntreprise::*AChamp,
                                  uint32_t AValeur);

  TCiblesEntreprise FCibles;

 private:
  TIndexComparaison_* FIndex[6];
};

class TXiEntreprise : public TXiEntreprise_Base {
 public:
  TS_CLASSE(TXiEntreprise, TXiEntreprise_Base)
  TXiEntreprise() : TXiEntreprise_Base({}) {}
  explicit TXiEntreprise(TXiCoordonnees* ACoordonnees)
      : TXiEntreprise_Base({.Coordonnees = ACoordonnees}) {}
  explicit TXiEntreprise(const TCiblesEntreprise& ACibles) : TXiEntreprise_Base(ACibles) {}
  // The base's order: insurance companies, addresses, domains, head offices.
  TXiEntreprise(TXiClientServeur_* AAssurances, TXiCoordonnees* ACoordonnees,
                TXiClientServeur_* ADomaines, TXiClientServeur_* ASieges)
      : TXiEntreprise_Base({AAssurances, ACoordonnees, ADomaines, ASieges}) {}

  // Extracted.
  void ValeursParDefaut(TypeEntreprise& AEnregistrement) override;
  std::vector<uint32_t> ListerParCompagnieAssurance(uint32_t AAssurance);
  std::vector<uint32_t> ListerParDomaineProfessionnel(uint32_t ADomaine);
  std::vector<uint32_t> ListerParSiegeSocial(uint32_t ASiege);
  // A copy of the company's address; the address table's default record
  // when the company or its address is none (a default record without the
  // address table).
  TypeCoordonnees GetCoordonnees(uint32_t AEntreprise);

 protected:
  ~TXiEntreprise() override = default;
};

}  // namespace tessaron
