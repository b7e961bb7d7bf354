// The correspondences with the timetable product: for a subject, teacher,
// class, group or room that the product names, its two labels there and the
// Ident of the matching row of this base, so that imported data can be
// matched again. Rooms have no table behind their correspondences: any
// IdentQRV is accepted for them.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

enum TypeCorrespondanceRessourceKiV : uint8_t {
  MatiereKiV,
  ProfKiV,
  ClasseKiV,
  GroupeKiV,
  SalleKiV
};
TS_DECRIRE_ENUM(TypeCorrespondanceRessourceKiV, MatiereKiV, ProfKiV, ClasseKiV, GroupeKiV, SalleKiV)

struct TypeCorrespondance {
  uint32_t Ident = 0;
  uint32_t IdentQRV = 0;  // Ident of the row in the table of Genre
  UString Libelle1KiV;
  UString Libelle2KiV;
  TypeCorrespondanceRessourceKiV Genre = MatiereKiV;
};
TS_DECRIRE_RECORD(TypeCorrespondance, (Ident, IdentQRV, Libelle1KiV, Libelle2KiV, Genre))

class TXiCorrespondance_Base : public TXiSco<TypeCorrespondance> {
 public:
  TS_CLASSE(TXiCorrespondance_Base, TXiSco<TypeCorrespondance>)
  TXiCorrespondance_Base();
  // IdentQRV by Ident in the table of Genre, never null.
  void DeclarerReferencements() override;

  // Unique: one row per pair of labels and kind.
  TIndexComparaison_* IndexLibelles() const { return FIndexLibelles; }
  TIndexComparaison_* IndexRessource() const { return FIndexRessource; }

 protected:
  ~TXiCorrespondance_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelles;
  TIndexComparaison_* FIndexRessource;
};

class TXiCorrespondance : public TXiCorrespondance_Base {
 public:
  TS_CLASSE(TXiCorrespondance, TXiCorrespondance_Base)
  // The reference goes through the base's association of kinds to tables;
  // the tables are kept beside it.
  TXiCorrespondance(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes,
                    TXiClientServeur_* AMatieres, TXiClientServeur_* AProfesseurs,
                    TXiClientServeur_* ASalles);

  // The correspondences of a resource, in index order; empty when none.
  std::vector<uint32_t> ListerParRessource(TypeCorrespondanceRessourceKiV AGenre,
                                           uint32_t AIdentQRV);

  TXiClientServeur_* Classes() const { return FClasses; }
  TXiClientServeur_* Groupes() const { return FGroupes; }
  TXiClientServeur_* Matieres() const { return FMatieres; }
  TXiClientServeur_* Professeurs() const { return FProfesseurs; }
  TXiClientServeur_* Salles() const { return FSalles; }

 protected:
  ~TXiCorrespondance() override = default;

 private:
  TXiClientServeur_* FClasses;
  TXiClientServeur_* FGroupes;
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FSalles;
};

}  // namespace tessaron
