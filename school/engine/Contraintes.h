// The frame of every constraint of the engine. A constraint (TContrainte) is
// applied by the constraint set it belongs to (TJeuDeContraintes), level by
// level: a direct constraint with Applicable then Appliquer; an indirect one
// (TContrainteIndirecte), which depends on the other courses, over the
// cousins of each evaluated resource: Applicable, then AppliquerSurCousins,
// which runs Initialiser, Appliquer once per cousin and Finaliser. The
// course engine's layer over this frame is ContraintesCours.h; the meeting
// planner builds its own set on the same classes with a plain context.
//
// A set owns its context and its constraints; a constraint admitted into a
// set lives until the set's end, unless it is taken out (SupprimerContrainte)
// or destroyed on its own, which takes it out. A constraint whose every
// diagnostic the set eliminates is destroyed on admission: AjouterContrainte
// answers nullptr for it.
//
// The virtual operations keep the order in which derived constraints
// override them: StrPourTrace, TracerProfil, InitialiserProfil, Applicable,
// Appliquer; then Initialiser, AppliquerSurCousins, Finaliser for an
// indirect constraint. Caller's thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/engine/ProfilCalcul.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;
class TContexteContraintes;
class TJeuDeContraintes;
class TContexteContraintesCours;
class TValeursIntermediaires;
class TValeursPlaces;

// The levels of a set, in the order they are applied.
enum TypeNiveauContrainte : uint8_t {
  ncContrainteDInitialisation,
  ncContrainteDeCours,
  ncContrainteDeRessource,
  ncContrainteDeCousin,
  ncContrainteDeGroupeDeRessources
};
inline constexpr int32_t KNombreNiveauxContrainte = 5;

class TContrainte {
 public:
  // Takes itself out of its set, if any.
  virtual ~TContrainte();
  TContrainte(const TContrainte&) = delete;
  TContrainte& operator=(const TContrainte&) = delete;

  TBaseXiSco* Base() const { return FBaseXiSco; }
  // The diagnostics this constraint can give; empty: it always applies.
  const TypeDiagnostics& Diagnostics() const { return FDiagnostics; }
  TJeuDeContraintes* Jeu() const { return FJeu; }
  TContrainte* ContrainteMere() const { return FContrainteMere; }
  // The set's context; none outside a set.
  TContexteContraintes* Contexte() const;
  // None until InitialiserProfil.
  TProfilCalcul* Profil() const { return FProfil.get(); }

  // Six blanks, one more per mother in the chain, then the class name.
  virtual UString StrPourTrace() const;
  // The profile's figures, when it has cumulated some time.
  virtual void TracerProfil(const UString& APrefixe);
  // The profile re-initialised (its name kept), or made, stopped and named
  // after the class.
  virtual void InitialiserProfil();
  // False outside a set; true when the constraint has no diagnostic or one
  // of them is active in the context. ADomaine is not looked at here.
  virtual bool Applicable(const TypeDomaine& ADomaine);
  // Here only the trace line (tcEvaluationContraintes).
  virtual void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

  // The name of traces and profiles: the class's own name, without its
  // namespace.
  virtual UString NomClasse() const;

 protected:
  // FJeu is the mother's set when a mother is given.
  TContrainte(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics, TContrainte* AContrainteMere);

  TBaseXiSco* FBaseXiSco;
  TypeDiagnostics FDiagnostics;
  TContrainte* FContrainteMere;

 private:
  friend class TJeuDeContraintes;
  TJeuDeContraintes* FJeu = nullptr;
  std::unique_ptr<TProfilCalcul> FProfil;
};

class TContrainteIndirecte : public TContrainte {
 public:
  // The slots' instances still leased go back to their pool.
  ~TContrainteIndirecte() override;

  // The base text, a blank and FStrCousinATracer.
  UString StrPourTrace() const override;
  // Fills every slot from the place values' pool, empties the cousin's text
  // and traces the call.
  virtual void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  // The cousins are course-resource relation numbers.
  virtual void AppliquerSurCousins(std::span<const uint32_t> ACousins,
                                   TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) = 0;
  // Gives every slot back to the pool (the slots are cleared).
  virtual void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

  // The slot; none past the last one or before Initialiser.
  TValeursIntermediaires* ValeursIntermediairesNumero(int32_t AIndice) const;
  TValeursIntermediaires* PremieresValeursIntermediaires() const {
    return ValeursIntermediairesNumero(0);
  }
  int32_t NbValeursIntermediaires() const { return int32_t(FValeursIntermediaires.size()); }
  // Called by a constraint that needs slots, in its constructor or in its
  // Initialiser before the base's. A slot dropped gives its instance back.
  void FixerNbValeursIntermediaires(int32_t ANombre);

 protected:
  using TContrainte::TContrainte;
  // The instances given back, whatever their state (an interrupted pass).
  void RendreValeursIntermediaires();

  UString FStrCousinATracer;
  std::vector<TValeursIntermediaires*> FValeursIntermediaires;
};

class TJeuDeContraintes {
 public:
  // Five empty levels; the context is owned.
  TJeuDeContraintes(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnosticsAEliminer,
                    std::unique_ptr<TContexteContraintes> AContexte);
  // The context, then each level's constraints in level order.
  virtual ~TJeuDeContraintes();
  TJeuDeContraintes(const TJeuDeContraintes&) = delete;
  TJeuDeContraintes& operator=(const TJeuDeContraintes&) = delete;

  TBaseXiSco* Base() const { return FBaseXiSco; }
  TContexteContraintes* Contexte() const { return FContexte.get(); }
  // The context's CommeContexteCours, asked once: the set keeps its context
  // for life. None for a context of another kind.
  TContexteContraintesCours* ContexteDeCours() const { return FContexteDeCours; }
  const TypeDiagnostics& DiagnosticsAEliminer() const { return FDiagnosticsAEliminer; }
  const std::vector<std::unique_ptr<TContrainte>>& ContraintesDeNiveau(
      TypeNiveauContrainte ANiveau) const {
    return FContraintesDeNiveau[ANiveau];
  }

  // Admits the constraint at the end of the level and answers it, unless it
  // is none or all its diagnostics are to be eliminated (it is then
  // destroyed): nullptr. The levels applied over cousins (cousin, group of
  // resources) take only indirect constraints (EInvalidCast otherwise; the
  // constraint is destroyed).
  TContrainte* AjouterContrainte(TypeNiveauContrainte ANiveau,
                                 std::unique_ptr<TContrainte> AContrainte);
  // AjouterContrainte for each, in order.
  void AjouterContraintes(TypeNiveauContrainte ANiveau,
                          std::vector<std::unique_ptr<TContrainte>> AContraintes);
  // Takes the constraint out of every level and hands it back (none when it
  // was in no level); it no longer belongs to the set.
  std::unique_ptr<TContrainte> SupprimerContrainte(TContrainte* AContrainte);
  // The first constraint, level by level in list order, of class T or
  // derived from it; none.
  template <class T>
  T* GetContrainte() const {
    for (const auto& niveau : FContraintesDeNiveau)
      for (const std::unique_ptr<TContrainte>& c : niveau)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  virtual void InitialiserProfils();
  // Each constraint's profile with the prefix "  ", then the sum of their
  // times.
  virtual void TracerProfils();

  // Applicable then Appliquer, for each constraint of the level in order.
  void AppliquerNiveau(TypeNiveauContrainte ANiveau, TValeursPlaces& AValeursPlaces,
                       const TypeDomaine& ADomaine);
  // Applicable then AppliquerSurCousins; EInvalidCast for a direct
  // constraint.
  void AppliquerNiveauSurCousins(TypeNiveauContrainte ANiveau, TValeursPlaces& AValeursPlaces,
                                 std::span<const uint32_t> ACousins, const TypeDomaine& ADomaine);
  // The pass of the context's RessourceAEvaluer: its resource level, then
  // its cousin level over ACousins, with the resource under test in the
  // traces and the context's pass open.
  void AppliquerContraintesRessourceEtCousins(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine,
                                              std::span<const uint32_t> ACousins);

 protected:
  // Profiles are timed while tcProfilage is traced, unless the evaluation
  // is for one place.
  bool AvecProfils() const;

  TBaseXiSco* FBaseXiSco;
  std::array<std::vector<std::unique_ptr<TContrainte>>, KNombreNiveauxContrainte>
      FContraintesDeNiveau;
  std::unique_ptr<TContexteContraintes> FContexte;
  TContexteContraintesCours* FContexteDeCours = nullptr;
  TypeDiagnostics FDiagnosticsAEliminer;
};

}  // namespace tessaron
