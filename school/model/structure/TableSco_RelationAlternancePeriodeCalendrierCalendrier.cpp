// The relations of alternations, calendar periods and calendars.
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>

namespace tessaron {

namespace {

using TypeRAPCC = TypeRelationAlternancePeriodeCalendrierCalendrier;

// Builds a search key. The order here is (A, P, C), while ChercherRelation takes (A, C, P); all
// three are plain integers, so the compiler does not catch a swap. Callers pass 0 for a column
// outside the leading ones they compare, where it is not a criterion.
TypeRAPCC CleRelationRAPCC(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
  TypeRAPCC r;
  r.NumeroAlternance = AAlternance;
  r.NumeroPeriodeCalendrier = APeriode;
  r.NumeroCalendrier = ACalendrier;
  return r;
}

// The sort is required, as std::unique drops only adjacent equals: 5, 3, 5 becomes 3, 5, 5, then
// 3, 5.
void TrierSansDoublonsRAPCC(std::vector<uint32_t>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

}  // namespace

// --- TypeListeNumerosEtDomaines

void TypeListeNumerosEtDomaines::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine,
                                         int32_t ANbOccurrences) {
  // The array's size is the capacity and FNbItems the number in use, so the entries between them
  // are blanks. Starting empty, the size goes 10, 20, 30, then 130. Nothing looks for an existing
  // ANumero: adding it twice gives two entries.
  if (static_cast<size_t>(FNbItems) >= FItems.size())
    FItems.resize(static_cast<size_t>(FNbItems) + (FNbItems <= 29 ? 10 : 100));
  FItems[static_cast<size_t>(FNbItems)] = TypeNumeroEtDomaine{ANumero, ADomaine, ANbOccurrences};
  ++FNbItems;
}

// Removes the blank entries, without which a reader of the array would take them for real ones.
// The result is the list's own array, not a copy: a later Ajouter may move its entries and add
// blanks again, so call Items again after adding.
const TypeNumerosEtDomaines& TypeListeNumerosEtDomaines::Items() {
  FItems.resize(static_cast<size_t>(FNbItems));
  return FItems;
}

// --- TXiRelationAlternancePeriodeCalendrierCalendrier_Base

TXiRelationAlternancePeriodeCalendrierCalendrier_Base::
    TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* AAlternances,
                                                          TXiCalendrier* ACalendriers,
                                                          TXiPeriodeCalendrier* APeriodes)
    : TXiSco<TypeRAPCC>(1),
      FAlternances(AAlternances),
      FCalendriers(ACalendriers),
      FPeriodes(APeriodes) {
  // The calendar comes before the period so that the first two columns select the relations of an
  // alternation within a calendar. Uniqueness of the triplet is what lets
  // ListerAlternancesPropresDePeriode reason on a count of 1.
  FIndexAlternance =
      CreerIndex(true, {u"NumeroAlternance", u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
  FIndexCalendrier = CreerIndex(false, {u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
  FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeCalendrier", u"NumeroCalendrier"});
  FIndexOrigineCreation = CreerIndexDeclare(
      {u"OrigineCreation"},
      &TXiRelationAlternancePeriodeCalendrierCalendrier_Base::FiltreIndexOrigineCreation);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier_Base::DeclarerReferencements() {
  TXiSco<TypeRAPCC>::DeclarerReferencements();
  // Of the three references, the calendar is the one passed with true: its 0 is a legitimate
  // value, meaning no calendar.
  DeclarerReference({u"NumeroAlternance"}, FAlternances, false);
  DeclarerReference({u"NumeroCalendrier"}, FCalendriers, true);
  DeclarerReference({u"NumeroPeriodeCalendrier"}, FPeriodes, false);
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier_Base::ChercherRelation(
    uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode) {
  const TypeRAPCC LCle = CleRelationRAPCC(AAlternance, APeriode, ACalendrier);
  return FIndexAlternance->Chercher(&LCle, 3);
}

std::vector<uint32_t>
TXiRelationAlternancePeriodeCalendrierCalendrier_Base::ListerRelationsDAlternance(
    uint32_t AAlternance) {
  const TypeRAPCC LCle = CleRelationRAPCC(AAlternance, 0, 0);
  return FIndexAlternance->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t>
TXiRelationAlternancePeriodeCalendrierCalendrier_Base::ListerRelationsDeCalendrier(
    uint32_t ACalendrier) {
  const TypeRAPCC LCle = CleRelationRAPCC(0, 0, ACalendrier);
  return FIndexCalendrier->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t>
TXiRelationAlternancePeriodeCalendrierCalendrier_Base::ListerRelationsDePeriode(uint32_t APeriode) {
  const TypeRAPCC LCle = CleRelationRAPCC(0, APeriode, 0);
  return FIndexPeriode->ChercherNumeros(&LCle, 1);
}

// --- TXiRelationAlternancePeriodeCalendrierCalendrier

void TXiRelationAlternancePeriodeCalendrierCalendrier::ValeursParDefaut(
    TypeRAPCC& AEnregistrement) {
  // Since the triplet is unique, only one row can keep these three numbers; a further row must
  // change at least one of them. A missing table gives 0 for its column.
  TXiRelationAlternancePeriodeCalendrierCalendrier_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCRAPCC_Utilisateur;
  AEnregistrement.NumeroAlternance = Alternances() ? Alternances()->GetNumeroStd(OCA_Vide) : 0;
  AEnregistrement.NumeroPeriodeCalendrier = Periodes() ? Periodes()->NumeroAnneeComplete() : 0;
  AEnregistrement.NumeroCalendrier = 0;
}

TypeModeIndexation TXiRelationAlternancePeriodeCalendrierCalendrier::FiltreIndexOrigineCreation(
    const TypeRAPCC& AEnregistrement) const {
  // User rows are unlimited in number and stay out of the index. The relation OCRAPCC_Vide can
  // exist once, while any other origin may mark several rows.
  switch (AEnregistrement.OrigineCreation) {
    case OCRAPCC_Utilisateur:
      return modeNonIndexe;
    case OCRAPCC_Vide:
      return modeUnique;
    default:
      return modeNonUnique;
  }
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) &&
         TXiRelationAlternancePeriodeCalendrierCalendrier_Base::PeutSupprimer(ANumero);
}

uint32_t
TXiRelationAlternancePeriodeCalendrierCalendrier::ChercherRelationParAlternancePeriodeCalendrier(
    uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
  return ChercherRelation(AAlternance, ACalendrier, APeriode);
}

std::vector<uint32_t>
TXiRelationAlternancePeriodeCalendrierCalendrier::ListerRelationsDAlternanceEtCalendrier(
    uint32_t AAlternance, uint32_t ACalendrier) {
  // Compares alternation and calendar, the first two columns; the period 0 in the key does not
  // restrict the result.
  const TypeRAPCC LCle = CleRelationRAPCC(AAlternance, 0, ACalendrier);
  return IndexAlternance()->ChercherNumeros(&LCle, 2);
}

int32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NbRelationsDAlternanceEtCalendrier(
    uint32_t AAlternance, uint32_t ACalendrier) {
  const TypeRAPCC LCle = CleRelationRAPCC(AAlternance, 0, ACalendrier);
  return IndexAlternance()->NbEgaux(&LCle, 2);
}

std::vector<uint32_t>
TXiRelationAlternancePeriodeCalendrierCalendrier::ListerRelationsDePeriodeEtCalendrier(
    uint32_t APeriode, uint32_t ACalendrier) {
  const TypeRAPCC LCle = CleRelationRAPCC(0, APeriode, ACalendrier);
  return IndexCalendrier()->ChercherNumeros(&LCle, 2);
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::ExisteRelationPeriodeCalendrier(
    uint32_t APeriode, uint32_t ACalendrier) {
  const TypeRAPCC LCle = CleRelationRAPCC(0, APeriode, ACalendrier);
  return IndexPeriode()->Chercher(&LCle, 2) != 0;
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::ChercherParOrigine(
    TypeOrigineCreationRAPCC AOrigine) {
  // User rows are not in this index, so a search could not find them.
  if (AOrigine == OCRAPCC_Utilisateur) return 0;
  TypeRAPCC LCle;
  LCle.OrigineCreation = AOrigine;
  return IndexOrigineCreation()->Chercher(&LCle, 1);
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodesDuCalendrier(
    uint32_t ACalendrier, uint8_t AMode) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDeCalendrier(ACalendrier))
    r.push_back(Article(n).NumeroPeriodeCalendrier);
  // Must precede the size test below: a whole-year period tied to two alternations appears twice,
  // and would be taken for two periods and removed in mode 0.
  TrierSansDoublonsRAPCC(r);
  const uint32_t LAnnee = Periodes() ? Periodes()->NumeroAnneeComplete() : 0;
  // With periods {1, 4} and 1 the whole year, modes 0 and 1 give {4} and mode 2 gives {1, 4}. With
  // {1} alone, mode 0 keeps it and mode 1 gives an empty list.
  if (AMode == 1 || (AMode == 0 && r.size() > 1)) std::erase(r, LAnnee);
  return r;
}

int32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NbPeriodesDuCalendrier(
    uint32_t ACalendrier, uint8_t AMode) {
  return static_cast<int32_t>(PeriodesDuCalendrier(ACalendrier, AMode).size());
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::CalendriersDeLaPeriode(
    uint32_t APeriode) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDePeriode(APeriode)) r.push_back(Article(n).NumeroCalendrier);
  TrierSansDoublonsRAPCC(r);
  return r;
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodesPropresAuCalendrier(
    uint32_t ACalendrier) {
  std::vector<uint32_t> r;
  // Mode 2 keeps the whole-year period as a candidate. Each p comes from a relation of
  // ACalendrier, so a single calendar can only be that one. Calendar 0 counts as well: a period
  // that also has a relation without calendar is left out.
  for (uint32_t p : PeriodesDuCalendrier(ACalendrier, 2))
    if (CalendriersDeLaPeriode(p).size() == 1) r.push_back(p);
  return r;
}

std::vector<uint32_t>
TXiRelationAlternancePeriodeCalendrierCalendrier::ListerAlternancesPropresDePeriode(
    uint32_t APeriode, uint32_t ACalendrier) {
  std::vector<uint32_t> r;
  const TypeRAPCC LCle = CleRelationRAPCC(0, APeriode, ACalendrier);
  for (uint32_t n : IndexPeriode()->ChercherNumeros(&LCle, 2)) {
    const uint32_t a = Article(n).NumeroAlternance;
    // One relation in the calendar means that it is the one being read, hence no other period. If
    // alternation 7 is tied to periods 4 and 5 there, the count is 2 and it is left out for both.
    if (NbRelationsDAlternanceEtCalendrier(a, ACalendrier) == 1) r.push_back(a);
  }
  return r;
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::AlternanceDePeriodeDansCalendrier(
    uint32_t APeriode, uint32_t ACalendrier) {
  std::vector<uint32_t> L = ListerAlternancesPropresDePeriode(APeriode, ACalendrier);
  if (L.size() == 1) return L.front();
  const uint32_t LAnnee = Periodes() ? Periodes()->NumeroAnneeComplete() : 0;
  // The comparison set is that of the whole-year period under calendar 0, whatever ACalendrier is.
  std::vector<uint32_t> L0 = ListerAlternancesPropresDePeriode(LAnnee, 0);
  // Both lists follow the order of their relations, so they are sorted to compare as sets: {5, 3}
  // equals {3, 5}. Two empty lists are equal too and give the predefined alternation.
  std::sort(L.begin(), L.end());
  std::sort(L0.begin(), L0.end());
  if (L == L0) return Alternances() ? Alternances()->GetNumeroStd(OCA_Pre_H) : 0;
  return KAucuneAlternanceUnique;
}

TypeDomaine TXiRelationAlternancePeriodeCalendrierCalendrier::DomaineDesPeriodesDeLAlternance(
    uint32_t AAlternance) {
  TypeDomaine r;
  for (uint32_t n : ListerRelationsDAlternance(AAlternance)) {
    const uint32_t p = Article(n).NumeroPeriodeCalendrier;
    // Checked before the row is read, so that an absent period raises the exception instead of
    // being skipped. An alternation without relations never gets here and yields a default
    // TypeDomaine.
    TCustomXi::VerifierArticleExiste(Periodes(), p, false);
    r.AjouterDomaine(Periodes()->Article(p).DomainePeriode);
  }
  return r;
}

}  // namespace tessaron
