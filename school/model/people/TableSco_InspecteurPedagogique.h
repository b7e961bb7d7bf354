// The pedagogical inspectors: their names, logins and coordinates, with the
// inspectors of a town. The coordinates table is reached generically: a
// coordinates row is read whole, and its town from its field "NumeroVille".
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeInspecteurPedagogique {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0;
  UString Nom;  // (Nom, Prenom) unique
  UString Prenom;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroAuthentifiantImportENT = 0;
  uint32_t NumeroCoordonnees = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeInspecteurPedagogique,
                  (Ident, NumeroCivilite, Nom, Prenom, NumeroAuthentifiant, NumeroAuthentifiantENT,
                   NumeroAuthentifiantCAS, NumeroAuthentifiantImportENT, NumeroCoordonnees,
                   EstExtrait))

class TXiInspecteurPedagogique_Base : public TXiSco<TypeInspecteurPedagogique> {
 public:
  TS_CLASSE(TXiInspecteurPedagogique_Base, TXiSco<TypeInspecteurPedagogique>)
  // The targets of the references (none: not checked).
  TXiInspecteurPedagogique_Base(TXiClientServeur_* AAuthentifiants, TXiClientServeur_* ACivilites,
                                TXiClientServeur_* ACoordonnees);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexNomPrenom() const { return FIndexNomPrenom; }
  // Extracted inspectors first, then by name.
  TIndexComparaison_* IndexExtrait() const { return FIndexExtrait; }
  TXiClientServeur_* Coordonnees() const { return FCoordonnees; }

  std::vector<uint32_t> ListerInspecteursAvecAuthentifiant(uint32_t ANumero);
  std::vector<uint32_t> ListerInspecteursAvecAuthentifiantCAS(uint32_t ANumero);
  std::vector<uint32_t> ListerInspecteursAvecAuthentifiantENT(uint32_t ANumero);
  std::vector<uint32_t> ListerInspecteursAvecCivilite(uint32_t ANumero);

 protected:
  ~TXiInspecteurPedagogique_Base() override = default;

 private:
  std::vector<uint32_t> ListerSur(TIndexComparaison_* AIndex,
                                  uint32_t TypeInspecteurPedagogique::*AChamp, uint32_t ANumero);

  TXiClientServeur_* FAuthentifiants;
  TXiClientServeur_* FCivilites;
  TXiClientServeur_* FCoordonnees;
  TIndexComparaison_* FIndexNomPrenom;
  TIndexComparaison_* FIndexExtrait;
  TIndexComparaison_* FIndexAuthentifiant;
  TIndexComparaison_* FIndexAuthentifiantCAS;
  TIndexComparaison_* FIndexAuthentifiantENT;
  TIndexComparaison_* FIndexAuthentifiantImportENT;
  TIndexComparaison_* FIndexCivilite;
  TIndexComparaison_* FIndexCoordonnees;
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
 public:
  TS_CLASSE(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base)
  TXiInspecteurPedagogique(TXiClientServeur_* AAuthentifiants, TXiClientServeur_* ACivilites,
                           TXiClientServeur_* ACoordonnees)
      : TXiInspecteurPedagogique_Base(AAuthentifiants, ACivilites, ACoordonnees) {}

  // Every reference 0, no name, extracted.
  void ValeursParDefaut(TypeInspecteurPedagogique& AEnregistrement) override;

  // Copies into ACoordonnees, a record of the coordinates table, the
  // coordinates row of inspector ANumero, or the default values of that
  // table when he has none. Raises EExceptionArticleInexistant for an absent
  // inspector; leaves ACoordonnees without a coordinates table.
  void LireCoordonnees(uint32_t ANumero, void* ACoordonnees) const;
  // The town of LireCoordonnees; raises as it does.
  uint32_t GetNumeroVille(uint32_t ANumero) const;
  // In increasing number.
  std::vector<uint32_t> ListerInspecteursDeVille(uint32_t AVille) const;
  virtual int32_t NombreInspecteursDeVille(uint32_t AVille) const;

 protected:
  ~TXiInspecteurPedagogique() override = default;
};

}  // namespace tessaron
