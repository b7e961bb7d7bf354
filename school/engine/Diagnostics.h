// The diagnostics of places: why a place of the grid is forbidden or
// penalised for the evaluated course. TDiagnostic holds, per place, the weeks
// of each cause, up to two subject pairs per cause and the linked class parts
// in the way per week. TDiagnostics files each cause under the course as a
// whole (entry 0), the range display (entry 1), the course alone (entry 2)
// and each resource that received one (entries 3 and up, in pages of ten),
// plus a spare place one past the grid.
//
// A TDiagnostic is sparse: per place a mask of the causes present, one week
// column per cause made at its first write (kept from then on), subject pairs
// and linked parts in side pools; it remembers the places written, so that
// emptying it costs what was written. The store keeps the diagnostics of its
// dropped resource entries for the next ones: once warmed up, an evaluation's
// writes allocate nothing.
//
// Weeks outside the filter are never stored nor reported. Places must be
// below the number of places and resource numbers not 0 (debug builds
// assert). Caller's thread only.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/engine/TypesEvaluation.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;
class TContexteContraintes;

// Roles of the diagnostics.
// Relaxable causes (4..19, 21..28, 33..38, 40, 45, 48, 54, 63, 64).
const TypeDiagnostics& DiagnosticsAssouplissables();
// The hard and soft groups of the adapted-range reading.
const TypeDiagnostics& DiagnosticsGroupeA();
const TypeDiagnostics& DiagnosticsGroupeB();

struct TypeMatieresDuDiagnostic {
  uint32_t Mat1 = 0;
  uint32_t Mat2 = 0;
  uint32_t Mat1Bis = 0;
  uint32_t Mat2Bis = 0;
  friend bool operator==(const TypeMatieresDuDiagnostic&,
                         const TypeMatieresDuDiagnostic&) = default;
};
using TypeMatieresParDiagnostic = std::array<TypeMatieresDuDiagnostic, KNombreDiagnostics>;

class TDiagnostic {
 public:
  TDiagnostic() { FColonne.fill(KAucun); }
  TDiagnostic(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre);
  TDiagnostic(const TDiagnostic& A) : TDiagnostic() { Assign(A); }
  TDiagnostic& operator=(const TDiagnostic& A) {
    Assign(A);
    return *this;
  }

  uint32_t Nombre() const { return FNombre; }
  const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }
  // Room for that many places with subjects, kept through Initialiser.
  size_t CapaciteMatieres() const { return FMatieres.capacity(); }
  void ReserverMatieres(size_t ANombrePlaces) { FMatieres.reserve(ANombrePlaces); }

  // Filter, count and every place.
  void Assign(const TDiagnostic& ASrc);
  // Every place emptied (what was written).
  void Initialiser();
  // Empty filter, no place.
  void Vider();
  // A filter and count of places, every place empty.
  void Reinitialiser(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre);

  // The cause over ADomaine * filter at the place, with its subject pair and
  // linked part; nothing for DiagAucun or an empty domain.
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
               uint32_t AMat1, uint32_t AMat2, uint32_t APartieLiee);
  // The first pair, else a different second pair; a third is dropped;
  // nothing when AMat1 is 0.
  void SetMatieres(TypeDiagnostic ADiagnostic, uint32_t APlace, uint32_t AMat1, uint32_t AMat2);
  // The part in the way in the weeks of ADomaine (no filter); nothing for 0.
  void AjouterPartieLiee(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t APartieLiee);

  // The causes holding ASemaine (empty outside the filter).
  TypeDiagnostics GetDiagnosticsSemaine(int32_t ASemaine, uint32_t APlace) const;
  // The causes meeting ADomaine * filter; DiagDemiPensionMaximaDepasses
  // hidden by DiagDemiPensionPasDeService in both readings.
  TypeDiagnostics GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace) const;
  TypeMatieresParDiagnostic GetMatieres(uint32_t APlace) const;
  // The linked parts of the weeks of ADomaine (no filter), increasing.
  std::vector<uint32_t> GetPartiesLiees(const TypeDomaine& ADomaine, uint32_t APlace) const;
  // With ADomaine * filter not empty: the place emptied, then each cause of
  // AValeur over it.
  void SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, const TypeDiagnostics& AValeur);
  // Every week, cause, subject and linked part of the place.
  void ViderPlace(uint32_t APlace) { EffacerPlace(Case(APlace)); }

  // No source: ADest emptied (Vider) when there is one; else ADest (made
  // when none) takes ASrc.
  static void Duplicate(const TDiagnostic* ASrc, std::unique_ptr<TDiagnostic>& ADest);

 private:
  // 73 causes as two words.
  struct TypeMasque {
    uint64_t Bas = 0;
    uint64_t Haut = 0;
    bool EstVide() const { return (Bas | Haut) == 0; }
  };
  struct TypeLien {
    uint32_t Partie;
    int32_t Suivant;
    TypeDomaine Semaines;
  };
  static constexpr int32_t KAucun = -1;

  size_t Case(uint32_t APlace) const {
    assert(APlace < FNombre && "place within the store");
    return APlace;
  }
  void MarquerEcrite(size_t APlace);
  uint64_t* Colonne(TypeDiagnostic ACause);
  void EffacerPlace(size_t APlace);
  template <class F>
  void PourChaqueCause(size_t APlace, const F& AFaire) const;
  static TypeDiagnostics VersEnsemble(const TypeMasque& AMasque);

  TypeDomaine FDomaineFiltre;
  uint32_t FNombre = 0;
  std::vector<TypeMasque> FCauses;  // per place
  std::array<int32_t, KNombreDiagnostics>
      FColonne;                          // offset in FSemaines, KAucun before the first write
  std::vector<uint64_t> FSemaines;       // the columns, FNombre weeks each
  std::vector<int32_t> FIndiceMatieres;  // per place: a block of FMatieres, or KAucun
  std::vector<TypeMatieresParDiagnostic> FMatieres;
  std::vector<int32_t> FTeteLiens;  // per place: first of its FLiens, or KAucun
  std::vector<TypeLien> FLiens;
  std::vector<uint8_t> FEcrite;  // per place
  std::vector<uint32_t> FPlacesEcrites;
};

struct TypeElementTableDiagno {
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroArticle = 0;
  std::unique_ptr<TDiagnostic> ODiagnostic;
};

class TDiagnostics {
 public:
  static constexpr uint32_t KEntreeCours = 0;
  static constexpr uint32_t KEntreePlage = 1;
  static constexpr uint32_t KEntreeCoursSeul = 2;
  static constexpr uint32_t KPremiereEntreeRessource = 3;

  // For the grid's places per week.
  TDiagnostics(TBaseXiSco* ABaseXiSco, const TypeDomaine& ADomaineFiltre);
  // CreateNonStd: ANbPlaces places plus the spare one; one page.
  TDiagnostics(TBaseXiSco* ABaseXiSco, uint32_t ANbPlaces, const TypeDomaine& ADomaineFiltre);
  // CreateVide: an empty store of ASrc's base, filter and places.
  static std::unique_ptr<TDiagnostics> CreateVide(const TDiagnostics& ASrc);
  // A deep copy (the context is shared, never owned).
  static std::unique_ptr<TDiagnostics> CreateCopie(const TDiagnostics& ASrc);

  uint32_t NombrePages() const { return FNombrePages; }
  uint32_t NombrePlaces() const { return FNombrePlaces; }
  uint32_t NombreEntrees() const { return uint32_t(FTable.size()); }
  uint32_t IndiceCourant() const { return FIndiceCourant; }
  const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }
  const TypeElementTableDiagno& Entree(uint32_t AIndice) const { return FTable[AIndice]; }
  const TContexteContraintes* Contexte() const { return FContexte; }
  bool AvecCouleursPartielles() const { return FAvecCouleursPartielles; }
  // The spare place, one past the grid.
  uint32_t PlaceDeSecours() const { return FNombrePlaces - 1; }

  // For an evaluation: resource entries dropped, entries 0 to 2 emptied,
  // one page, the off-grid starts of the course marked in entries 0 and 2.
  void Initialiser(const TContexteContraintes* AContexte);

  TypeDiagnostics GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace,
                                 uint32_t AIndice) const;
  void SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AIndice,
                      const TypeDiagnostics& AValeur);

  // Week and domain forms: nothing outside the filter, or at another place
  // than the single place evaluated.
  void Ajouter(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
               TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2,
               uint32_t APartieLiee);
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
               TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2,
               uint32_t APartieLiee);
  // No place check.
  void AjouterPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                            const TypeDomaine& ADomaine, uint32_t APlace,
                            TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                            uint32_t AMat1, uint32_t AMat2, uint32_t APartieLiee);
  // Entry 1 from ADebut to AFin, unless the evaluation is limited to one place.
  void AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);

  // --- Readings of the resource entries (an absent entry reads empty and
  // is not created).
  TypeDiagnostics DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource,
                                                    const TypeDomaine& ADomaine, uint32_t APlace);
  TypeDiagnostics DiagnosticsRessourceNumeroDuGenrePlusMatieres(
      TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
      uint32_t APlace, TypeMatieresParDiagnostic& AMatieresParDiag);
  TypeDiagnostics DiagnosticsRessourceNumeroDuGenrePlusPartiesLiees(
      TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
      uint32_t APlace, TypeEnsembleCardinal& APartiesLiees);
  TypeDiagnostics DiagnosticsCumulRessources(const TypeDomaine& ADomaine, uint32_t APlace) const;
  TypeDiagnostics DiagnosticsCumulRessourcesSalles(const TypeDomaine& ADomaine,
                                                   uint32_t APlace) const;
  TypeDiagnostics DiagnosticsCumulRessourcesNonSalles(const TypeDomaine& ADomaine,
                                                      uint32_t APlace) const;
  // A group: the union over its components; another kind: its entry.
  TypeDiagnostics DiagnosticsRessourceGroupeCumulard(TBaseXiSco& ABase, TypeGenreRessource AGenre,
                                                     uint32_t ANumeroRessource, uint32_t APlace,
                                                     const TypeDomaine& ADomaine);
  // The causes shown for a grid cell.
  TypeDiagnostics DiagnosticsPlageAdapte(const TypeDomaine& ADomaine, uint32_t APlace) const;

  // Entry 2 (as number 0), then each resource entry, until AFaire answers true.
  using TypeProcedureParcours =
      std::function<bool(TBaseXiSco* ABaseXi, const TypeElementTableDiagno& AEntree)>;
  bool ParcourirDiagnosticsBrutsRessources(TBaseXiSco* ABase,
                                           const TypeProcedureParcours& AFaireCeQuIlFaut) const;

  // --- The spare place.
  void InitialiserDiagnoEmplacement();
  void RecopierDiagnoEmplacementALaPlace(const TypeDomaine& ADomaine, uint32_t APlace);
  // Every entry in use but 1 takes ASource's causes at the place.
  void RecopierDiagnosticsALaPlace(TDiagnostics& ASource, const TypeDomaine& ADomaine,
                                   uint32_t APlace);

  // The entry of the resource (made when ACreer and missing), or none.
  TDiagnostic* DiagnosticRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool ACreer);

 private:
  void CreerTable(uint32_t ANombrePages);
  uint32_t DerniereEntree() const { return FNombrePages * 10; }
  // Entries 3.. in use (up to the first free one).
  template <class F>
  void PourChaqueEntreeRessource(const F& AFaire) const;
  bool PlaceRefusee(uint32_t APlace) const;
  std::unique_ptr<TDiagnostic> NouveauDiagnostic();
  void AjouterAuxEntrees(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                         TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2,
                         uint32_t APartieLiee, bool APartieAuxEntreesCours);

  TypeDomaine FDomaineFiltre;
  uint32_t FNombrePages = 1;
  uint32_t FNombrePlaces = 0;
  uint32_t FIndiceCourant = 0;
  std::vector<TypeElementTableDiagno> FTable;
  const TContexteContraintes* FContexte = nullptr;
  bool FAvecCouleursPartielles = false;
  TBaseXiSco* FBaseXiSco = nullptr;
  // Diagnostics of dropped resource entries, reused by the next ones.
  std::vector<std::unique_ptr<TDiagnostic>> FReserve;
  // The most subjects room a resource entry has had: any entry may go to
  // any resource, so each one handed out gets it.
  size_t FCapaciteMatieres = 0;
};

}  // namespace tessaron
