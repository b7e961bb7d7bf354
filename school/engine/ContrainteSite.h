// The site constraint of a teacher, class or class part
// (TContrainteSite, cousin level): a school taught on several sites keeps
// the evaluated resource from changing site without the time to travel,
// outside the day's pauses when changes are allowed only there, or more
// often than the day's and the week's maxima of changes; a replacing
// teacher stays on the sites where he is already present that day.
//
// Appliquer runs once per cousin and records its sites per start place and
// week; Finaliser counts the changes of each day and week. Site sets are
// small sorted arrays kept in a pool of the pass (an index names one), the
// travel times a hash table on the exact pair (A, B) built at Initialiser.
// The counts of Finaliser run once per distinct weekly occupation and
// forbid the weeks sharing it at once. Buffers are kept from one pass to
// the next: nothing is allocated per cousin or, once warm, per evaluation.
// Caller's thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "school/engine/ContraintesCours.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"

namespace tessaron {

class TXiTrajetSite;

// A sorted set of site numbers without repeats, held inline. Beyond its
// capacity the largest numbers are dropped (no course meets that many
// sites).
struct TypeSitesCourts {
  static constexpr size_t KCapacite = 16;
  std::array<uint32_t, KCapacite> Sites{};
  uint32_t Nombre = 0;

  void Ajouter(uint32_t ASite);
  void AjouterTous(const TypeSitesCourts& AAutres) {
    for (uint32_t i = 0; i < AAutres.Nombre; ++i) Ajouter(AAutres.Sites[i]);
  }
  bool Contient(uint32_t ASite) const;
  bool EstVide() const { return Nombre == 0; }
  bool Rencontre(const TypeSitesCourts& AAutres) const;
  std::span<const uint32_t> Elements() const { return {Sites.data(), Nombre}; }
  friend bool operator==(const TypeSitesCourts& A, const TypeSitesCourts& B) {
    if (A.Nombre != B.Nombre) return false;
    for (uint32_t i = 0; i < A.Nombre; ++i)
      if (A.Sites[i] != B.Sites[i]) return false;
    return true;
  }
};

// True when both sets hold sites and they are not one and the same single
// site.
bool SitesEnConflit(const TypeSitesCourts& A, const TypeSitesCourts& B);

// Travel times between sites in places, looked up on the exact pair (A, B).
class TTrajetsSites {
 public:
  static constexpr int32_t KSansTrajet = -1;

  // The table's records, DureeTrajet div ADureePlace places (the largest
  // Integer for a zero place duration; a negative time counts 0; a time
  // that is not a number as no record). The buffers are reused.
  void Construire(TXiTrajetSite& ATable, TypeDuree ADureePlace);
  // Adds (or replaces) one pair; for the tests.
  void Definir(uint32_t ASiteA, uint32_t ASiteB, int32_t APlaces);
  void Vider();
  // KSansTrajet when the pair has no record.
  int32_t Trajet(uint32_t ASiteA, uint32_t ASiteB) const;
  // The longest travel from a site of ADepart to a different site of
  // AArrivee, from 0; KSansTrajet as soon as one such pair has no record.
  int32_t TrajetMax(const TypeSitesCourts& ADepart, const TypeSitesCourts& AArrivee) const;

 private:
  struct TypeCase {
    uint64_t Cle = 0;
    int32_t Places = 0;
    bool Occupee = false;
  };
  void Agrandir(size_t ANombre);
  size_t Indice(uint64_t ACle) const;
  int32_t TrajetHache(uint32_t ASiteA, uint32_t ASiteB) const;

  std::vector<TypeCase> FCases;  // open addressing, a power of two
  size_t FNombre = 0;
  // The pairs of sites below KDirects also in a square table (KSansTrajet
  // where none); FAutres: a pair beyond it is recorded.
  static constexpr uint32_t KDirects = 64;
  std::vector<int32_t> FDirects;
  bool FAutres = false;
};

// A cousin block at a start place and week: its sites (an index of the
// pass's pool, 0 none), its duration and whether its sites conflict with the
// course's first sites (the cousin before the course) or last sites (the
// cousin after it).
struct TypeBlocSite {
  uint32_t Sites = 0;
  uint16_t Duree = 0;
  bool ConflitAvant = false;
  bool ConflitApres = false;
};

// The cousin blocks per place of the week and week (1..52); the weeks of a
// place with a block as a 64-bit mask. Emptied in O(places).
class TOccupationSites {
 public:
  void Initialiser(uint32_t APlacesParSemaine);
  // A block without sites clears the entry.
  void Ecrire(uint32_t APlace, int32_t ASemaine, const TypeBlocSite& ABloc);
  uint64_t Semaines(uint32_t APlace) const { return FSemaines[APlace]; }
  const TypeBlocSite& Bloc(uint32_t APlace, int32_t ASemaine) const {
    return FCases[APlace * 53 + uint32_t(ASemaine)];
  }
  uint32_t PlacesParSemaine() const { return uint32_t(FSemaines.size()); }

 private:
  std::vector<TypeBlocSite> FCases;
  std::vector<uint64_t> FSemaines;
};

// What the counts of changes need besides the blocks.
struct TypeReglesChangementsSites {
  uint32_t PlacesParJour = 0;
  uint32_t Jours = 0;
  int32_t MaxJour = 0;
  int32_t MaxHebdo = -1;
  bool AvecMaxHebdo = false;
  uint32_t JoursParcourus = 0;  // bit d: the day is walked
  bool HorsSitesPresents = false;
};

// Where the counts of changes forbid.
class IInterdictionsChangementsSites {
 public:
  // The starts covering ADebut..AFin (one day) in the weeks.
  virtual void Interdire(const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin,
                         TypeDiagnostic ACause) = 0;
  // The place alone, outside the sites present.
  virtual void InterdireSurPlace(const TypeDomaine& ASemaines, uint32_t APlace,
                                 TypeDiagnostic ACause) = 0;

 protected:
  ~IInterdictionsChangementsSites() = default;
};

// The counts of changes of Finaliser over the weeks of ADomaine, once per
// distinct week (its blocks, its own changes, its first sites). APool holds
// the site sets the blocks name; week w: ANombreChangements[w] (the
// course's own changes), APremiersSites[w] (a pool index).
class TChangementsSites {
 public:
  struct TypeBlocPlace {
    uint32_t Place = 0;
    TypeBlocSite Bloc;
  };
  void Appliquer(const TOccupationSites& AOccupation, const TypeReglesChangementsSites& ARegles,
                 const TypeDomaine& ADomaine, std::span<const int32_t, 53> ANombreChangements,
                 std::span<const uint32_t, 53> APremiersSites,
                 std::span<const TypeSitesCourts> APool,
                 IInterdictionsChangementsSites& AInterdictions);

  // The week's blocks in the walk's order: place order, a block hiding the
  // places it covers, days not walked left out.
  static void Parcourir(const TOccupationSites& AOccupation,
                        const TypeReglesChangementsSites& ARegles, int32_t ASemaine,
                        std::vector<TypeBlocPlace>& ABlocs);
  // The number of distinct weeks of the last Appliquer.
  size_t NombreGroupes() const { return FGroupes.size(); }

 private:
  struct TypeGroupe {
    uint64_t Semaines = 0;
    uint64_t Empreinte = 0;
    int32_t Modele = 0;  // a week of the group
  };
  void AppliquerGroupe(const TypeGroupe& AGroupe, const TypeReglesChangementsSites& ARegles,
                       int32_t AChangements, const TypeSitesCourts& APremiers,
                       std::span<const TypeSitesCourts> APool,
                       IInterdictionsChangementsSites& AInterdictions) const;

  std::array<std::vector<TypeBlocPlace>, 53> FBlocs;
  std::vector<TypeGroupe> FGroupes;
};

class TContrainteSite : public TContrainteIndirecteCours {
 public:
  TContrainteSite(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                  TypeDiagnostic ADiagnosticPourViolation = DiagSitesIncompatiblesHeureTransition,
                  TContrainte* AContrainteMere = nullptr);

  // The inherited test, sites managed, a teacher, class or class part, and
  // a course with sites.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The course's sites (its own, its rooms' and their groups'; for a
  // room evaluated, that room's and its group's), site 0 left out.
  void SitesDuCours(uint32_t ACours, TypeSitesCourts& ASites) const;
  // The single child of the set for a heterogeneous father, else the
  // evaluated course.
  uint32_t CoursResponsable(uint32_t AUnique, bool APlusieurs) const;
  // In pauses mode: the in-day place after the last active pause at or
  // before APos, and the last place before the first active pause after
  // the cousin (APos, ADuree). False outside that mode.
  bool FenetrePauses(uint32_t APos, uint32_t ADuree, int64_t& AAvant, int64_t& AApres) const;

  // --- The state of the pass, for the tests.
  const TypeSitesCourts& TousSitesCAE() const { return FTousSitesCAE; }
  bool AvecMaxHebdo() const { return FAvecMaxHebdo; }
  const TypeSitesCourts& PremiersSites(int32_t ASemaine) const {
    return FPool[FSitesDuCAE[ASemaine].Premiers];
  }
  const TypeSitesCourts& DerniersSites(int32_t ASemaine) const {
    return FPool[FSitesDuCAE[ASemaine].Derniers];
  }
  int32_t NombreChangements(int32_t ASemaine) const { return FNombreChangements[size_t(ASemaine)]; }
  const TTrajetsSites& Trajets() const { return FTrajets; }

 private:
  struct TypeSitesSemaine {
    uint32_t Premiers = 0;
    uint32_t Derniers = 0;
    uint32_t CoursPremier = 0;  // the child met first with sites, 0 none
    uint32_t CoursDernier = 0;  // the single child met with sites, 0 none
    bool PlusieursDerniers = false;
  };
  bool EstCoursPereHeterogene() const;
  void LireSitesDuCours(uint32_t ACours, TypeSitesCourts& ASites) const;
  void CalculerSitesDuCAE(const TypeDomaine& ADomaine);
  uint32_t NouveauxSites(const TypeSitesCourts& ASites);
  void FixerCoursMaitreEsclave(uint32_t AMaitre, uint32_t AEsclave);
  void DiffererInterdiction(const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin,
                            TypeDiagnostic ACause);
  void EcrireInterdictionsDifferees(TValeursPlaces& AValeursPlaces);
  void InterdireHorsSitesPresents(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

  // EstCoursPereHeterogene's answer for FPereHeterogeneCours, set by
  // Applicable for the pass it opens.
  bool FPereHeterogeneDuPasse = false;
  bool FPereHeterogene = false;
  uint32_t FPereHeterogeneCours = 0;
  TypeSitesCourts FTousSitesCAE;
  std::array<TypeSitesSemaine, 53> FSitesDuCAE{};
  std::array<int32_t, 53> FNombreChangements{};
  std::array<uint32_t, 53> FPremiersSites{};
  // Per relative place of a father and week, its child's sites.
  std::vector<uint32_t> FSitesDuFilsALaPlace;
  TOccupationSites FOccupationSites;
  bool FAvecMaxHebdo = false;
  // SitesDuCours's answers per course number for the evaluation in
  // progress (the context's EvaluationEnCours); none kept outside one.
  struct TypeSitesRetenus {
    uint64_t Evaluation = 0;
    TypeSitesCourts Sites;
  };
  mutable std::vector<TypeSitesRetenus> FSitesRetenus;
  // A room's sites (its own, then its group's) per room number, kept in
  // the same way: the rooms are shared by many cousins.
  struct TypeSitesSalle {
    uint64_t Evaluation = 0;
    uint32_t Nombre = 0;
    std::array<uint32_t, 2> Sites{};
  };
  mutable std::vector<TypeSitesSalle> FSitesSalles;
  // Index 0: the empty set.
  std::vector<TypeSitesCourts> FPool;
  // For ordinary place values (no diagnostics, traces or violable side) the
  // cousins' forbids of a pass only add weeks: they are gathered per start
  // and cause (0 the transition time, 1 the travel) and written at
  // Finaliser, then the last one again, which leaves its places as the
  // ones just forbidden.
  struct TypeInterdictionDifferee {
    TypeDomaine Semaines;
    uint32_t Debut = 0, Fin = 0;
    TypeDiagnostic Cause = DiagAucun;
  };
  bool FDifferer = false;
  bool FAvecDerniere = false;
  TypeInterdictionDifferee FDerniere;
  std::array<std::vector<uint64_t>, 2> FSemainesInterdites;  // per start place
  std::vector<uint64_t> FDebutsInterdits;                    // bitmap of starts
  TTrajetsSites FTrajets;
  uint64_t FEvaluationTrajets = 0;  // the evaluation FTrajets was built for
  TChangementsSites FChangements;
};

}  // namespace tessaron
