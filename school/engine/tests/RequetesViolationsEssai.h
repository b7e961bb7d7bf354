// A violation manager for the engine's tests: the answers of
// TRequetesViolations read from a small table of stored violations and one
// of fixed forced violations, both filled by the test. It registers itself
// in the base, which frees it.
#pragma once

#include <cstdint>
#include <vector>

#include "school/engine/RequetesViolations.h"
#include "school/engine/TypesViolation.h"
#include "valeurs/GenreRessource.h"

namespace tessaron::essai {

// A stored violation: its identity, the weeks it holds, the course taking
// part.
struct TViolationStockeeEssai {
  TypeIdentiteViolation Identite;
  TypeDomaine Semaines;
  uint32_t Cours = 0;
};

// Three public flags and two public tables drive the answers; a test sets them directly, and the
// queries read them afresh on each call, so a change takes effect at once.
class TRequetesViolationsEssai : public TRequetesViolations {
 public:
  explicit TRequetesViolationsEssai(TBaseXiSco* ABase) : TRequetesViolations(ABase) {}

  bool GestionActive() const override { return Active; }
  bool RetenirViolationsPotentielles() const override { return Retenir; }
  bool ViolationsForceesFixees() const override { return TableForcees; }
  // The pointer returned points into Forcees, so adding to or clearing that vector can leave it
  // dangling. With duplicate identities the first stored one wins.
  const TypeViolationForcee* ViolationForceeFixee(
      const TypeIdentiteViolation& AIdentite) const override {
    if (!TableForcees) return nullptr;
    for (const TypeViolationForcee& f : Forcees)
      if (MemeIdentite(f.FIdentite, AIdentite)) return &f;
    return nullptr;
  }
  // Counts the entries that match resource and diagnostic and share at least one week with
  // ADomaine. Days, time range and subject constraint play no part, and neither does TableForcees:
  // the entries are counted even while that flag is false.
  int32_t NombreDeViolationsForceesFixees(TypeGenreRessource AGenre, uint32_t ANumero,
                                          TypeDiagnostic ADiagnostic,
                                          const TypeDomaine& ADomaine) const override {
    // Written before the loop, so a test can see which resource was asked for even when the count
    // is 0. The field is mutable because this query is const.
    RessourceComptee = {AGenre, ANumero};
    int32_t n = 0;
    for (const TypeViolationForcee& f : Forcees)
      n += f.FIdentite.FGenreRessource == AGenre && f.FIdentite.FNumeroRessource == ANumero &&
                   f.FIdentite.FDiagnostic == ADiagnostic && !f.FDomaineForce.EstDisjoint(ADomaine)
               ? 1
               : 0;
    return n;
  }
  int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                       const TypeDomaine& ADomaine,
                                       uint32_t ASaufCours) const override {
    int32_t n = 0;
    for (const TViolationStockeeEssai& s : Stockees)
      n += Semblable(s, AIdentite, ADomaine, ASaufCours) ? 1 : 0;
    return n;
  }
  // Adds a day test to Semblable. Day ranges are closed at both ends, so a stored 2 to 4 meets an
  // asked 4 to 5 through day 4, while 2 to 3 does not.
  bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite,
                                    const TypeDomaine& ADomaine,
                                    uint32_t ASaufCours) const override {
    for (const TViolationStockeeEssai& s : Stockees)
      if (Semblable(s, AIdentite, ADomaine, ASaufCours) &&
          s.Identite.FPremierJour <= AIdentite.FDernierJour &&
          AIdentite.FPremierJour <= s.Identite.FDernierJour)
        return true;
    return false;
  }
  TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 const TypeDomaine& ADomaine,
                                                 uint32_t ASaufCours) const override {
    // The result is a set: two stored violations with the same diagnostic give one member. An
    // entry of ASaufCours is skipped, but an identical identity is not a criterion here, unlike in
    // Semblable.
    TypeDiagnostics r;
    for (const TViolationStockeeEssai& s : Stockees)
      if (s.Identite.FGenreRessource == AGenre && s.Identite.FNumeroRessource == ANumero &&
          !s.Semaines.EstDisjoint(ADomaine) && s.Cours != ASaufCours)
        r.Inclure(s.Identite.FDiagnostic);
    return r;
  }

  bool Active = true;
  bool Retenir = false;
  bool TableForcees = false;
  std::vector<TypeViolationForcee> Forcees;
  std::vector<TViolationStockeeEssai> Stockees;
  // The resource of the last count of fixed forced violations.
  mutable TypeGenreRessourceEtNumero RessourceComptee;

 private:
  // Equality over all seven fields compared here; a difference in the days alone makes two
  // identities distinct.
  static bool MemeIdentite(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
    return A.FGenreRessource == B.FGenreRessource && A.FNumeroRessource == B.FNumeroRessource &&
           A.FPremierJour == B.FPremierJour && A.FDernierJour == B.FDernierJour &&
           A.FPlage == B.FPlage && A.FDiagnostic == B.FDiagnostic &&
           A.FNumeroContrainteMatiere == B.FNumeroContrainteMatiere;
  }
  static bool Semblable(const TViolationStockeeEssai& AStockee,
                        const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                        uint32_t ASaufCours) {
    // ASaufCours works twice: it drops that course's own entries, and when it is not 0 it also
    // drops entries whose identity equals the asked one. With 0 the identity test is off, but
    // entries whose Cours was left at its default 0 are dropped, so a stored violation needs a
    // course number to count there.
    return AStockee.Identite.FGenreRessource == AIdentite.FGenreRessource &&
           AStockee.Identite.FNumeroRessource == AIdentite.FNumeroRessource &&
           AStockee.Identite.FDiagnostic == AIdentite.FDiagnostic &&
           !AStockee.Semaines.EstDisjoint(ADomaine) && AStockee.Cours != ASaufCours &&
           !(ASaufCours && MemeIdentite(AStockee.Identite, AIdentite));
  }
};

}  // namespace tessaron::essai
