// The responsibles attending meetings.
#include "school/model/life/TableSco_RelationRencontreResponsable.h"

#include "school/model/life/TableSco_Rencontre.h"

namespace tessaron {

namespace {

// Builds a search key, not a row to store: Ident keeps its 0. A caller that searches on one field
// passes 0 for the other, which is only filler because the search level leaves that field out.
TypeRelationRencontreResponsable CleRencontreResponsable(uint32_t ARencontre,
                                                         uint32_t AResponsable) {
  TypeRelationRencontreResponsable r;
  r.NumeroRencontre = ARencontre;
  r.NumeroResponsable = AResponsable;
  return r;
}

}  // namespace

TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base(
    TXiRencontre* ARencontres, TXiClientServeur_* AResponsables)
    : FRencontres(ARencontres), FResponsables(AResponsables) {
  // The field order decides what can be searched alone: this index answers by meeting, the next
  // one by responsible. Uniqueness on the pair lets TrouverRelation return a single row, and it
  // keeps duplicates out of the lists below.
  FIndexRencontreResponsable = CreerIndex(true, {u"NumeroRencontre", u"NumeroResponsable"});
  FIndexResponsableRencontre = CreerIndex(false, {u"NumeroResponsable", u"NumeroRencontre"});
}

void TXiRelationRencontreResponsable_Base::DeclarerReferencements() {
  TXiSco<TypeRelationRencontreResponsable>::DeclarerReferencements();
  // A table given as null leaves its reference undeclared, so the class also works without
  // meetings or responsibles.
  if (FRencontres) DeclarerReference({u"NumeroRencontre"}, FRencontres, false);
  if (FResponsables) DeclarerReference({u"NumeroResponsable"}, FResponsables, false);
}

std::vector<uint32_t> TXiRelationRencontreResponsable_Base::ListerParRencontre(
    uint32_t ARencontre) {
  const TypeRelationRencontreResponsable LCle = CleRencontreResponsable(ARencontre, 0);
  // Level 1 compares the meeting only, so the 0 in the key excludes nothing. The result holds
  // numbers of relation rows, which must go through Article to reach the responsible.
  return FIndexRencontreResponsable->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationRencontreResponsable_Base::ListerParResponsable(
    uint32_t AResponsable) {
  const TypeRelationRencontreResponsable LCle = CleRencontreResponsable(0, AResponsable);
  return FIndexResponsableRencontre->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationRencontreResponsable_Base::ListerResponsablesDeRencontre(
    uint32_t ARencontre) {
  std::vector<uint32_t> r;
  // Within one meeting the index sorts by responsible, so rows (5, 9) and (5, 2) give 2, then 9,
  // without a further sort.
  for (uint32_t n : ListerParRencontre(ARencontre)) r.push_back(Article(n).NumeroResponsable);
  return r;
}

std::vector<uint32_t> TXiRelationRencontreResponsable_Base::ListerRencontresDeResponsable(
    uint32_t AResponsable) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParResponsable(AResponsable)) r.push_back(Article(n).NumeroRencontre);
  return r;
}

// Shared filter of the two listings by session. The template can be defined here, outside the
// header, because it is private and its callers are in this file.
template <class F>
std::vector<uint32_t> TXiRelationRencontreResponsable_Base::RencontresDeResponsableSi(
    uint32_t AResponsable, F AGarder) {
  std::vector<uint32_t> r;
  // The session, teacher and pupil are stored in the meeting, not in the relation, so without the
  // table of meetings no row can be tested and the list is empty.
  if (!FRencontres) return r;
  // A relation whose meeting is not found is skipped, and the null test must come before AGarder,
  // which takes a reference.
  for (uint32_t m : ListerRencontresDeResponsable(AResponsable))
    if (const TypeRencontre* x = FRencontres->TrouverArticle(m); x && AGarder(*x)) r.push_back(m);
  return r;
}

std::vector<uint32_t>
TXiRelationRencontreResponsable_Base::ListerRencontresDeResponsableDansSession(
    uint32_t AResponsable, uint32_t ASession) {
  // The lambda holds its parameters by reference, which is enough because the filter calls it
  // before this method returns.
  return RencontresDeResponsableSi(
      AResponsable, [&](const TypeRencontre& x) { return x.NumeroSessionRencontre == ASession; });
}

std::vector<uint32_t> TXiRelationRencontreResponsable_Base::ListerRencontresDeResponsablePourEleve(
    uint32_t AResponsable, uint32_t AEleve, uint32_t ASession) {
  return RencontresDeResponsableSi(AResponsable, [&](const TypeRencontre& x) {
    return x.NumeroSessionRencontre == ASession && x.NumeroEleve == AEleve;
  });
}

bool TXiRelationRencontreResponsable_Base::ResponsableARencontreAvec(uint32_t ASession,
                                                                     uint32_t AResponsable,
                                                                     uint32_t AProfesseur,
                                                                     uint32_t AEleve) {
  if (!FRencontres) return false;
  for (uint32_t m : ListerRencontresDeResponsableDansSession(AResponsable, ASession)) {
    // Article is used without a null test because the list holds only meetings that the filter has
    // just found in this same table. The session is already checked there, so only teacher and
    // pupil remain.
    const TypeRencontre& x = FRencontres->Article(m);
    if (x.NumeroProfesseur == AProfesseur && x.NumeroEleve == AEleve) return true;
  }
  return false;
}

uint32_t TXiRelationRencontreResponsable_Base::TrouverRelation(uint32_t ARencontre,
                                                               uint32_t AResponsable) {
  const TypeRelationRencontreResponsable LCle = CleRencontreResponsable(ARencontre, AResponsable);
  // Level 2 compares both fields of the unique index, so at most one row can match.
  return FIndexRencontreResponsable->Chercher(&LCle, 2);
}

bool TXiRelationRencontreResponsable_Base::ResponsableDeRencontre(uint32_t ARencontre,
                                                                  uint32_t AResponsable) {
  return TrouverRelation(ARencontre, AResponsable) != 0;
}

void TXiRelationRencontreResponsable::ResponsablesRencontre(uint32_t ARencontre,
                                                            std::vector<uint32_t>& AResponsables) {
  // Clearing keeps the vector's capacity, which is what lets repeated calls with the same list
  // avoid allocating.
  AResponsables.clear();
  const TypeRelationRencontreResponsable LCle = CleRencontreResponsable(ARencontre, 0);
  TParcoursIndex p = DebutParcoursSurCle(FIndexRencontreResponsable, LCle, 1);
  // The walk starts before its first row: Suivant has to succeed before NumeroCourant is read.
  while (p.Suivant()) {
    const TypeRelationRencontreResponsable* r = TrouverArticle(p.NumeroCourant);
    // The row itself is checked for the end of the meeting. With rows (5, 2), (5, 9), (6, 1) and
    // meeting 5, the list receives 2 and 9, and (6, 1) stops the walk.
    if (!r || r->NumeroRencontre != ARencontre) break;
    AResponsables.push_back(r->NumeroResponsable);
  }
}

void TXiRelationRencontreResponsable::RencontresResponsable(uint32_t AResponsable,
                                                            std::vector<uint32_t>& ARencontres) {
  ARencontres.clear();
  const TypeRelationRencontreResponsable LCle = CleRencontreResponsable(0, AResponsable);
  TParcoursIndex p = DebutParcoursSurCle(FIndexResponsableRencontre, LCle, 1);
  while (p.Suivant()) {
    const TypeRelationRencontreResponsable* r = TrouverArticle(p.NumeroCourant);
    // Same stop on the second index, where the rows of one responsible are contiguous and sorted
    // by meeting.
    if (!r || r->NumeroResponsable != AResponsable) break;
    ARencontres.push_back(r->NumeroRencontre);
  }
}

}  // namespace tessaron
