// Relaxations of the constraint families that may be broken: each belongs
// to a family (its diagnostic) and a set of resource kinds, measures by how
// much a violation's weekly quantity exceeds the family's threshold
// (DeltaSeuilNormal), and tells whether that excess is acceptable at the
// plus threshold (the normal one widened while the relaxation is active)
// and at the forced threshold (the excess of violations fixed before an
// automatic calculation). Their activation, violation count and plus values
// live in the base's calculator parameters and are written through the
// calculator-parameters service inside the caller's transaction (a failing
// write raises to the caller); only the pseudo-relaxation of occupation
// peaks keeps its own two fields. TJeuDAssouplissements is the ordered set
// of a base, built by CreerAssouplissementsBase and held by the calculation
// caches. Thread that holds the base only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/engine/Persistable.h"
#include "school/engine/TypesViolation.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/timetable/Type_QuantiteViolation.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;
class TViolable;
class TViolationPotentielle;
struct TypeViolation;
struct TypeContraintesRessource;

class TAssouplissement : public TPersistable {
 public:
  // The base is not owned.
  TAssouplissement(TBaseXiSco* ABase, TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                   TypeGenresRessource AGenresRessource, const TypeDomaine& ADomaine);
  ~TAssouplissement() override = default;

  virtual uint8_t NbViolationsAutoriseesParRessource() const;
  virtual bool Actif() const;
  // The plus threshold's default (ADefaut), or a first value where none is set.
  virtual void InitialiserSeuilPlus(bool ADefaut) = 0;
  // Through the calculator-parameters service; activating also gives the
  // plus threshold a first value.
  virtual void SetActif(bool AVal);
  virtual void SetNbViolations(uint8_t AVal);
  virtual UString StrSeuilPlus() const;
  virtual UString StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const;
  virtual TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                   const TypeQuantiteViolation& AQuantite) const;
  virtual void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const;
  virtual bool ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const;
  // How far the overrun at (ASemaine, APlace) may be lifted for an
  // automatic placement; false when it may not.
  virtual bool CalculerReincrement(int32_t ASemaine, uint32_t APlace, bool AForcee,
                                   const TypeViolationForcee& AContenuForce,
                                   const TViolable& AViolable, int32_t& AIncrement) const;
  virtual bool CalculerReincrementForce(int32_t ADepassement,
                                        const TypeDeltaSeuilViolation& ADeltaMax,
                                        int32_t& AIncrement) const;
  // Pseudo-relaxations come after every real one in a set.
  virtual bool EstPseudo() const { return false; }

  TypeDeltaSeuilViolation DeltaSeuilPlus(const TypeIdentiteViolation& AIdentite,
                                         const TypeQuantiteViolation& AQuantite) const;
  bool DansSeuilPlus(const TypeDeltaSeuilViolation& ADeltaSeuilNormal) const;
  // Whether the normal delta stays within the excess already accepted in
  // every forced week of ADomaine (the forced weeks within the relaxation's
  // weeks); true when there is no such week.
  bool DansSeuilForce(const TypeDeltaSeuilViolation& ADeltaSeuilNormal, const TypeDomaine& ADomaine,
                      const TypeViolationForcee& AForcee) const;
  // Traces a violation appearing in or leaving the relaxation's weeks.
  void ReviserDomaine(const TypeDomaine& ANouveauDomaine, const TypeDomaine& AAncienDomaine) const;

  TypeGenreAssouplissement Genre() const { return FGenre; }
  TypeDiagnostic Diagnostic() const { return FDiagnostic; }
  TypeGenresRessource GenresRessource() const { return FGenresRessource; }
  const TypeDomaine& Domaine() const { return FDomaine; }
  TBaseXiSco* Base() const { return FBase; }

 protected:
  const IParametresCalculateur& Parametres() const;
  // Raises "Service non recensé" when the base has no such service.
  void EcrireActif(bool AVal) const;
  void EcrireNbViolations(uint8_t AVal) const;
  void EcrireSeuil1(int32_t AVal) const;
  void EcrireSeuils(int32_t ASeuil1, int32_t ASeuil2) const;
  // The constraint summary of a teacher or class; a class part reads its
  // class; other kinds get zero limits.
  void ContraintesRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                            TypeContraintesRessource& AResultat) const;

  TBaseXiSco* FBase;
  TypeGenreAssouplissement FGenre;
  TypeDiagnostic FDiagnostic;
  TypeGenresRessource FGenresRessource;
  TypeDomaine FDomaine;
};

// A relaxation whose state is its own, not the base's (no genre).
class TPseudoAssouplissement : public TAssouplissement {
 public:
  // Inactive, no violation allowed.
  TPseudoAssouplissement(TBaseXiSco* ABase, TypeDiagnostic ADiagnostic,
                         TypeGenresRessource AGenresRessource, const TypeDomaine& ADomaine);
  uint8_t NbViolationsAutoriseesParRessource() const override { return FNbViolations; }
  bool Actif() const override { return FActif; }
  void InitialiserSeuilPlus(bool) override {}
  // Activating with no violation allowed allows one.
  void SetActif(bool AVal) override;
  // 0 also deactivates.
  void SetNbViolations(uint8_t AVal) override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
  bool CalculerReincrement(int32_t, uint32_t, bool, const TypeViolationForcee&, const TViolable&,
                           int32_t&) const override {
    return false;
  }
  bool EstPseudo() const override { return true; }

 private:
  bool FActif = false;
  uint8_t FNbViolations = 0;
};

// The relaxations with thresholds of their own in the calculator parameters.
class TAssouplissementSeuils : public TAssouplissement {
 public:
  using TAssouplissement::TAssouplissement;
  int32_t Plus() const;
};

class TAssouplissementSeuilSimple : public TAssouplissementSeuils {
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;
  void SetPlus(int32_t AVal) { EcrireSeuil1(AVal); }
  void InitialiserSeuilPlus(bool ADefaut) override;
  UString StrSeuilPlus() const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
  bool CalculerReincrement(int32_t ASemaine, uint32_t APlace, bool AForcee,
                           const TypeViolationForcee& AContenuForce, const TViolable& AViolable,
                           int32_t& AIncrement) const override;
};

class TAssouplissementMaxHoraireRessource : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  UString StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  // The resource's maximum for the range (0 for ranges without one).
  int32_t Limite(const TypeIdentiteViolation& AIdentite) const;
};

class TAssouplissementPoidsPedagogiques : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  UString StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  bool CalculerReincrement(int32_t ASemaine, uint32_t APlace, bool AForcee,
                           const TypeViolationForcee& AContenuForce, const TViolable& AViolable,
                           int32_t& AIncrement) const override;
  int32_t Limite(TypePlageViolation APlage) const;
};

class TAssouplissementMatieres : public TAssouplissementSeuilSimple {
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  UString StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  // For the subject families, both subjects of the violation's constraint
  // must be relaxed for its resource.
  bool ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const override;
  // A subject-resource relaxation of this family exists (a class part as its class).
  bool PourMatiere(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                   uint32_t AMatiere) const;
  // Through the subject-resource relaxation service, inside the caller's transaction.
  void AjouterMatieres(uint32_t ANumeroClasse, std::span<const uint32_t> AListe) const;
  void EnleverMatieres(uint32_t ANumeroClasse, std::span<const uint32_t> AListe) const;
};

// Guaranteed free days and half-days of teachers.
class TAssouplissementPLG : public TAssouplissementSeuils {
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;
  int32_t MoinsDemiJourneesLibres() const { return Plus(); }
  void SetMoinsDemiJourneesLibres(int32_t AVal) { EcrireSeuil1(AVal); }
  void InitialiserSeuilPlus(bool ADefaut) override;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
  UString StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  UString StrSeuilPlus() const override;
};

// Guaranteed shortened days.
class TAssouplissementJEG : public TAssouplissementSeuils {
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;
  int32_t MoinsDemiJoursEcourtesGarantis() const { return Plus(); }
  void SetMoinsDemiJoursEcourtesGarantis(int32_t AVal) { EcrireSeuil1(AVal); }
  void InitialiserSeuilPlus(bool ADefaut) override;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
  UString StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  UString StrSeuilPlus() const override;
};

// Worked mornings, afternoons, half-days and full days.
class TAssouplissementDJT : public TAssouplissementSeuils {
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;
  int32_t PlusMatin() const { return Plus(); }
  int32_t PlusSoir() const;
  void SetPlusMatinEtSoir(int32_t AMatin, int32_t ASoir) { EcrireSeuils(AMatin, ASoir); }
  void InitialiserSeuilPlus(bool ADefaut) override;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
  UString StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const override;
  UString StrSeuilPlus() const override;
};

class TPseudoAssouplissementPicOccupation : public TPseudoAssouplissement {
 public:
  using TPseudoAssouplissement::TPseudoAssouplissement;
  // Places over the resource's simultaneous occurrences.
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
};

// The relaxations of a base, real ones first, owned.
class TJeuDAssouplissements {
 public:
  explicit TJeuDAssouplissements(
      std::vector<std::unique_ptr<TAssouplissement>> AListeAssouplissements);

  int32_t Count() const { return static_cast<int32_t>(FTab.size()); }
  // None outside 0..Count-1.
  TAssouplissement* Element(int32_t ANumero) const;
  // The first member of that diagnostic whose kinds hold AGenre and whose
  // weeks meet ADomaine; none when there is none.
  TAssouplissement* Element(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                            const TypeDomaine& ADomaine) const;
  TAssouplissement* Element(const TViolationPotentielle& AViolation) const;
  TAssouplissement* Element(const TypeViolation& AViolation) const;
  // The position of the first pseudo-relaxation (Count when none).
  int32_t PremierPseudo() const;
  // Real relaxations: default plus value and one violation; pseudo ones: none.
  void MettreSeuilsParDefaut();
  // Every real relaxation (de)activated; pseudo ones untouched.
  void ToutActiver(bool AVal);

  bool JeuActif = true;

 private:
  std::vector<std::unique_ptr<TAssouplissement>> FTab;
};

// The twelve relaxations of a base, in their order, over every week.
std::unique_ptr<TJeuDAssouplissements> CreerAssouplissementsBase(TBaseXiSco* ABase);

}  // namespace tessaron
