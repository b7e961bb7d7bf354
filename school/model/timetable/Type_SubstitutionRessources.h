// The resources that replace those of course-resource relations, week by
// week, while a replacement is prepared: the substitute services fill it and
// the course-resource service applies it. Only the weeks of the filter are
// ever written or read; a relation gets its week vector when it is first set.
// It crosses to a server as a serialisable object: the relation and resource
// numbers travel as they are, the table of relations does not travel.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/noyau/Ensembles.h"
#include "foundation/serialisation/Serialisation.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/VecteurSemaine.h"

namespace tessaron {

class TXiRelationCoursRessource;

class TSubstitutionRessources : public TObjetSerialisable {
 public:
  TS_CLASSE(TSubstitutionRessources, TObjetSerialisable)
  explicit TSubstitutionRessources(bool ALibererSurDerniereReference = true)
      : TObjetSerialisable(ALibererSurDerniereReference) {}
  // An empty map over ADomaineFiltre, for the relations of ARelations (the
  // base's course-resource table, not owned).
  TSubstitutionRessources(TXiRelationCoursRessource* ARelations, const TypeDomaine& ADomaineFiltre,
                          bool ALibererSurDerniereReference = true)
      : TObjetSerialisable(ALibererSurDerniereReference),
        FDomaineFiltre(ADomaineFiltre),
        FRelations(ARelations) {}

  // The version byte, the filter (64-bit week mask), the number of relations
  // (32-bit integer), then in relation order each relation number and its 52
  // weekly values (32-bit unsigned).
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Replaces the filter and every vector by those read, keeping only weeks
  // 1..52 of the filter; EReadError (the object unchanged) for a count that is
  // negative or beyond the bytes that remain, a relation given twice or a cut
  // stream.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  // Over ADomaine and the filter, AValeur replaces the relation's resource
  // (0: the relation's own resource).
  void SetSubstitution(uint32_t ANumeroRelation, const TypeDomaine& ADomaine, uint32_t AValeur);
  // Over ADomaine and the filter: the value common to every week, $FFFFFFFF
  // when two weeks differ; 0 for a relation never set or no week.
  uint32_t GetSubstitution(uint32_t ANumeroRelation, const TypeDomaine& ADomaine) const;
  // Adds each relation whose vector holds AValeur in a week of ADomaine and
  // the filter.
  void AjouterNumerosSubstituesPar(uint32_t AValeur, const TypeDomaine& ADomaine,
                                   TypeEnsembleCardinal& ATab) const;
  // The weeks of the course (within the filter) in which the resource is
  // present once the substitutions apply: through its own relations where no
  // other resource replaces it, and where it replaces the resource of a
  // relation of its kind.
  TypeDomaine DomainePresence(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                              uint32_t ANumeroCours) const;

  // Splits ADomaine (within the filter) into the groups of weeks of equal
  // value of AVecteur, in the order of their first week: AVisiter(value,
  // weeks).
  template <class F>
  static void ParGroupesDeValeur(const TVecteurSemaineCardinal& AVecteur, TypeDomaine ADomaine,
                                 F&& AVisiter) {
    while (!ADomaine.EstVide()) {
      const uint32_t v = AVecteur.GetValeur(static_cast<int32_t>(ADomaine.PremiereSemaine()));
      const TypeDomaine W = ADomaine * TypeDomaine(AVecteur.OuEstEgal(v));
      ADomaine.EnleverDomaine(W);
      AVisiter(v, W);
    }
  }

  const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }
  TXiRelationCoursRessource* Relations() const { return FRelations; }

  // Per relation number: for each week, the resource that replaces the
  // relation's resource (0: none).
  std::map<uint32_t, TVecteurSemaineCardinal> Substitutions;
  // The weeks the substitution applies to.
  TypeDomaine FDomaineFiltre;

  // Public, so that a reader of the wire form can make one by its class.
  ~TSubstitutionRessources() override = default;

 private:
  TXiRelationCoursRessource* FRelations = nullptr;
};

}  // namespace tessaron
