// TMasqueCours: for one course and one resource under evaluation, what the
// course occupies at each of its relative places (0 to its duration - 1) and
// in each week: the weeks in which the place is occupied, how many
// occurrences of the resource are needed, which course occupies it (the course
// itself or one of its sons; $7FFFFFFF when several do), and per week the
// first and last occupied place, the number of occupied places, the summed
// pedagogical weight and the set of occupied places. The weeks are the
// evaluated ones within the course's placed weeks, or within its potential
// weeks while it is off the grid.
//
// The arrays are flat and kept between two Construire calls, so a mask reused
// for another course allocates nothing once its buffers have grown. Places and
// weeks are not checked in release builds. Reads the course, course-resource
// and course relation tables of the base, its resource queries and, when the
// base has one, its course-weight cache.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/engine/TableauDomaine.h"
#include "school/model/settings/DateEffet.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;
struct TypeCours;

// Resource A = (AGenreA, AA) covers resource B: the same resource; a group
// over one of its class or class-part components; a class and one of its
// parts, either way; two linked parts; two rooms that the room-group
// relation links. Teachers only cover teachers, rooms only rooms.
bool RessourceCouvre(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet, TypeGenreRessource AGenreA,
                     uint32_t AA, TypeGenreRessource AGenreB, uint32_t AB);

class TMasqueCours {
 public:
  static constexpr uint32_t KPlusieursCours = 0x7FFFFFFF;

  TMasqueCours() = default;
  TMasqueCours(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
               uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
               TypeGenreRessource AGenreRessourceAvant, TypeGenreRessource AGenreRessourceApres,
               bool ASurUneSeulePlace, const TypeDomaine& ADomaine) {
    Construire(ABase, ADateEffet, ANumeroCours, ANoRessourceAvant, ANoRessourceApres,
               AGenreRessourceAvant, AGenreRessourceApres, ASurUneSeulePlace, ADomaine);
  }

  // Builds the mask of the course over ADomaine (the resource before and
  // after a replacement: 0 for none), reusing the buffers.
  void Construire(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                  uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
                  TypeGenreRessource AGenreRessourceAvant, TypeGenreRessource AGenreRessourceApres,
                  bool ASurUneSeulePlace, const TypeDomaine& ADomaine);

  // A mask of ADuree empty relative places, of no course and no base, to
  // fill with Ajouter (synthetic evaluations and tests).
  void Definir(int32_t ADuree);

  uint32_t NumeroCours() const { return FNumeroCours; }
  int32_t Duree() const { return FDuree; }
  const TypeDomaine& Domaine() const { return FDomaine; }
  bool CoursPere() const { return FCoursPere; }
  bool CoursPereEnHebdo() const { return FCoursPereEnHebdo; }

  const TypeDomaine& GetDomaine(int32_t APlace) const { return FDomainesALaPlace[Case(APlace)]; }
  int32_t GetNombreNecessairesHebdomadaire(int32_t ASemaine, int32_t APlace) const {
    return FNombresNecessaires[Case(APlace)].GetValeurHebdomadaire(ASemaine);
  }
  uint32_t GetNumeroCoursHebdomadaire(int32_t ASemaine, int32_t APlace) const {
    return uint32_t(FNumerosCours[Case(APlace)].GetValeurHebdomadaire(ASemaine));
  }
  // 0 for an empty domain, else the largest value over the domain.
  int32_t GetNombreNecessaires(const TypeDomaine& ADomaine, int32_t APlace) const;
  uint32_t GetNumeroCours(const TypeDomaine& ADomaine, int32_t APlace) const;
  bool EstVide() const;

  const TFixedArrayOfTypeValeur& PoidsHebdomadaires() const { return FPoidsHebdomadaires; }
  const TFixedArrayOfTypeValeur& DureesHebdomadaires() const { return FDureesHebdomadaires; }
  const TFixedArrayOfTypeValeur& PlacesDebut() const { return FPlacesDebut; }
  const TFixedArrayOfTypeValeur& PlacesFin() const { return FPlacesFin; }

  // Bit ADecalage + i for each relative place i occupied in the week (bits
  // above 255 dropped).
  void MasqueHebdomadaire(int32_t ASemaine, int32_t ADecalage, TypeEnsemblePlaces& ABits) const;

  // The title, a header of the weeks of ADomaine * the mask's weeks, then a
  // line per relative place with its occupying course per week.
  UString InfosDebug(const TypeDomaine& ADomaine, const UString& ATitre) const;

  // Records that ANumeroCours occupies the place in the weeks of ADomaine
  // with the weight APoid.
  void Ajouter(const TypeDomaine& ADomaine, int32_t APlace, uint32_t ANumeroCours, int32_t APoid);

 private:
  size_t Case(int32_t APlace) const {
    assert(APlace >= 0 && APlace < FDuree && "relative place within the course");
    return size_t(APlace);
  }
  void RemplirMasqueCours(const TypeCours& ACours);
  void RemplirMasquePourRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                  const TypeCours& ACours, const TypeDomaine& ADomaine);

  TBaseXiSco* FBase = nullptr;
  TypeDateEffet FDateEffet;
  uint32_t FNumeroCours = 0;
  uint32_t FNoRessourceAvant = 0;
  uint32_t FNoRessourceApres = 0;
  TypeGenreRessource FGenreRessourceAvant = TypeGenreRessource::Professeur;
  TypeGenreRessource FGenreRessourceApres = TypeGenreRessource::Professeur;
  int32_t FDuree = 0;
  TypeDomaine FDomaine;
  bool FCoursPere = false;
  bool FCoursPereEnHebdo = false;
  // Per relative place (the buffers keep their size between two builds).
  std::vector<TypeDomaine> FDomainesALaPlace;
  std::vector<TFixedArrayOfTypeValeur> FNombresNecessaires;
  std::vector<TFixedArrayOfTypeValeur> FNumerosCours;
  // Per week.
  TFixedArrayOfTypeValeur FPoidsHebdomadaires;
  TFixedArrayOfTypeValeur FDureesHebdomadaires;
  TFixedArrayOfTypeValeur FPlacesDebut;
  TFixedArrayOfTypeValeur FPlacesFin;
  TTableauParSemaine<TypeEnsemblePlaces> FPlacesOccupees;
};

}  // namespace tessaron
