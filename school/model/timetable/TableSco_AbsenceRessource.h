// The absences of resources: a span of places (both ends included) in
// which a teacher, group, class, class part or room is missing, with its
// motive. Absences of groups, classes and class parts may be accompanied by
// teachers (TXiRelationAbsenceRessourceProf) when their motive says so.
// The lookups answer absence numbers in index order; those that read an
// absence raise EExceptionArticleInexistant when it is absent.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiMotifAbsenceRessource;

struct TypeAbsenceRessource {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t NumeroMotif = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  UString MemoAbsence;
};
TS_DECRIRE_RECORD(TypeAbsenceRessource, (Ident, PlaceDebut, PlaceFin, NumeroMotif, GenreRessource,
                                         NumeroRessource, MemoAbsence))

class TXiAbsenceRessource_Base : public TXiSco<TypeAbsenceRessource> {
 public:
  TS_CLASSE(TXiAbsenceRessource_Base, TXiSco<TypeAbsenceRessource>)
  // The resource reference goes through the base's association of kinds to
  // tables; the class, class-part and teacher tables give the protected rows
  // that it forbids.
  TXiAbsenceRessource_Base(TypeCibleAvecVide AClasses, TXiMotifAbsenceRessource* AMotifs,
                           TypeCibleAvecVide AParties, TypeCibleAvecVide AProfesseurs);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // The six indexes, in creation order (1 to 6).
  TIndexComparaison_* IndexRessourceMotif() const { return FIndex[0]; }
  TIndexComparaison_* IndexRessourceDebut() const { return FIndex[1]; }
  TIndexComparaison_* IndexRessourceFin() const { return FIndex[2]; }
  TIndexComparaison_* IndexGenreDebut() const { return FIndex[3]; }
  TIndexComparaison_* IndexGenreFin() const { return FIndex[4]; }
  TIndexComparaison_* IndexMotif() const { return FIndex[5]; }
  TXiMotifAbsenceRessource* Motifs() const { return FMotifs; }

 protected:
  ~TXiAbsenceRessource_Base() override = default;

 private:
  TypeCibleAvecVide FClasses;
  TXiMotifAbsenceRessource* FMotifs;
  TypeCibleAvecVide FParties;
  TypeCibleAvecVide FProfesseurs;
  TIndexComparaison_* FIndex[6];
};

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
 public:
  TS_CLASSE(TXiAbsenceRessource, TXiAbsenceRessource_Base)
  using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

  void ValeursParDefaut(TypeAbsenceRessource& AEnregistrement) override;

  // By PlaceFin (index 3), by PlaceDebut (index 2).
  std::vector<uint32_t> ListerAbsencesDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerAbsencesDeRessourceParDebut(uint32_t ARessource,
                                                          TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerAbsencesDeGenre(TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerAbsencesDeMotif(uint32_t AMotif);
  // The first absence of the resource, by PlaceFin, that covers APlace;
  // false with 0 when none.
  bool AbsenceDeRessourceAPlace(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t& AAbsence,
                                uint32_t APlace);
  // PlaceDebut <= APremiere and ADerniere <= PlaceFin.
  bool CouvreIntervalle(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere) const;
  // The spans meet (a shared end place is enough).
  bool ChevaucheIntervalle(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere) const;
  // Every absence has the motive of the first; false for none.
  bool OntMemeMotif(const std::vector<uint32_t>& AAbsences) const;
  // The absence exists, is that of a group, class or class part, and its
  // motive makes teachers accompany it.
  bool EstAbsenceAccompagnee(uint32_t AAbsence) const;

 protected:
  ~TXiAbsenceRessource() override = default;
};

// Groups, classes and class parts may be accompanied.
bool EstGenreAbsenceAccompagnable(TypeGenreRessource AGenre);

}  // namespace tessaron
