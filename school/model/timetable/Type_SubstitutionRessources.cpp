/*
 * Keeps, for each relation, a 52-week vector of replacing resource numbers, and answers which
 * resource holds in which week. Setting and querying first intersect the caller's weeks with
 * FDomaineFiltre, so weeks outside it have no effect. In a vector, 0 means that the relation's own
 * resource stays, and a relation without a vector is read the same way. Presence also needs the
 * relation table given at construction, which serialisation leaves out.
 */
#include "school/model/timetable/Type_SubstitutionRessources.h"

#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace {

// Turns the -1 that a failed read returns into an exception, so the reading code below can run
// straight on.
void SubstRessVerifierLecture(int32_t ALu) {
  if (ALu == -1) throw EReadError(Charger(RS_ErreurLectureFlux));
}

}  // namespace

TS_DECLARER_CLASSE_SERIALISABLE(TSubstitutionRessources);

void TSubstitutionRessources::Serialiser(IFormatter* AFormatter,
                                         TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  EcrireOctetVersion(AFormatter);
  AFormatter->EcrireInt64(static_cast<int64_t>(FDomaineFiltre.Valeur()));
  AFormatter->EcrireInteger(static_cast<int32_t>(Substitutions.size()));
  // The map iterates in ascending relation number, so equal contents give the same bytes.
  for (const auto& [LRelation, LVecteur] : Substitutions) {
    AFormatter->EcrireCardinal(LRelation);
    for (int32_t w = 1; w <= 52; ++w) AFormatter->EcrireCardinal(LVecteur.GetValeur(w));
  }
}

void TSubstitutionRessources::Deserialiser(IFormatter* AFormatter,
                                           TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  LireOctetVersion(AFormatter);
  int64_t LFiltre = 0;
  SubstRessVerifierLecture(AFormatter->LireInt64(LFiltre));
  int32_t LNombre = 0;
  SubstRessVerifierLecture(AFormatter->LireInteger(LNombre));
  // Each entry takes its relation number and 52 values.
  constexpr int64_t CTailleEntree = 4 * 53;
  // The count is checked before the loop relies on it: 2 entries need 2 * 212 = 424 remaining
  // bytes. The 64-bit constant makes the product 64-bit, so a large count cannot overflow it.
  if (LNombre < 0 || LNombre * CTailleEntree > AFormatter->GetFlux()->Restant())
    throw EReadError(Charger(RS_ErreurLectureFlux));
  // Entries are gathered in a local map, and the members are assigned only after the last read, so
  // an exception midway leaves them as they were.
  std::map<uint32_t, TVecteurSemaineCardinal> LLues;
  for (int32_t i = 0; i < LNombre; ++i) {
    uint32_t LRelation = 0;
    SubstRessVerifierLecture(AFormatter->LireCardinal(LRelation));
    TVecteurSemaineCardinal LVecteur;
    for (int32_t w = 1; w <= 52; ++w) {
      uint32_t v = 0;
      SubstRessVerifierLecture(AFormatter->LireCardinal(v));
      LVecteur.SetValeur(w, v);
    }
    if (!LLues.emplace(LRelation, LVecteur).second) throw EReadError(Charger(RS_ErreurLectureFlux));
  }
  FDomaineFiltre = TypeDomaine::DepuisValeur(static_cast<uint64_t>(LFiltre));
  Substitutions = std::move(LLues);
}

void TSubstitutionRessources::SetSubstitution(uint32_t ANumeroRelation, const TypeDomaine& ADomaine,
                                              uint32_t AValeur) {
  const TypeDomaine D = ADomaine * FDomaineFiltre;
  // Returning here keeps operator[] below from creating an all-zero vector for a relation that has
  // no week to set.
  if (D.EstVide()) return;
  Substitutions[ANumeroRelation].SetValeurs(D, AValeur);
}

uint32_t TSubstitutionRessources::GetSubstitution(uint32_t ANumeroRelation,
                                                  const TypeDomaine& ADomaine) const {
  const auto it = Substitutions.find(ANumeroRelation);
  const TypeDomaine D = ADomaine * FDomaineFiltre;
  if (it == Substitutions.end() || D.EstVide()) return 0;
  uint32_t v = 0;
  // UINT32_MAX marks mixed weeks, so it cannot also serve as a resource number.
  return it->second.ValeurHomogene(D, v) ? v : UINT32_MAX;
}

// Only relations that have a vector are examined: with AValeur 0, a relation never set is not
// added even though its own resource stays.
void TSubstitutionRessources::AjouterNumerosSubstituesPar(uint32_t AValeur,
                                                          const TypeDomaine& ADomaine,
                                                          TypeEnsembleCardinal& ATab) const {
  const TypeDomaine D = ADomaine * FDomaineFiltre;
  if (D.EstVide()) return;
  for (const auto& [LRelation, LVecteur] : Substitutions)
    if (!(TypeDomaine(LVecteur.OuEstEgal(AValeur)) * D).EstVide()) ATab.Add(LRelation);
}

TypeDomaine TSubstitutionRessources::DomainePresence(TypeGenreRessource AGenre,
                                                     uint32_t ANumeroRessource,
                                                     uint32_t ANumeroCours) const {
  TypeDomaine r;
  // Without a relation table, as after default construction, the result is empty.
  if (!FRelations) return r;
  const TypeDomaine LDomaineCours =
      FRelations->Cours()->Article(ANumeroCours).DomaineCours * FDomaineFiltre;
  for (const uint32_t n : FRelations->ListerRelationsDuCoursDeGenre(ANumeroCours, AGenre)) {
    const TypeRelationCoursRessource& LRelation = FRelations->Article(n);
    const bool LSienne = LRelation.NumeroRessource == ANumeroRessource;
    const auto it = Substitutions.find(n);
    if (it == Substitutions.end()) {
      if (LSienne) r.AjouterDomaine(LRelation.DomaineRelation * LDomaineCours);
      continue;
    }
    // With a relation of resource 7 over course weeks 1 to 4 and a vector holding 9 in weeks 2 and
    // 3, the groups are (0, weeks 1 and 4) and (9, weeks 2 and 3). Asking for 9 adds weeks 2 and
    // 3; asking for 7 adds weeks 1 and 4.
    ParGroupesDeValeur(it->second, LDomaineCours, [&](uint32_t v, const TypeDomaine& W) {
      if (v == ANumeroRessource)
        r.AjouterDomaine(W);
      else if (v == 0 && LSienne)
        r.AjouterDomaine(LRelation.DomaineRelation * W);
    });
  }
  return r;
}

}  // namespace tessaron
