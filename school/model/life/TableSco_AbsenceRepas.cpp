// The pupils' meal absences.
#include "school/model/life/TableSco_AbsenceRepas.h"

#include <algorithm>

#include "school/model/life/DateUnAnAvant.h"

namespace tessaron {

// Keeps pupils' meal absences by date and answers searches on them. Equality searches go through
// ListerParChampRepas, while ListerAvantDate walks the date index from its start. The listings of
// expected absences begin with the pupil's rows and narrow them by date and then by meal state,
// keeping the date order. As in the boarding table, FCibles supplies the reference targets and the
// default motive.
TXiAbsenceRepas::TXiAbsenceRepas(const TCiblesAbsencesRepasInternat& ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"DateRepas"});
  FIndex[1] = CreerIndex(false, {u"DateRepas"});
  FIndex[2] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[3] = CreerIndex(false, {u"NumeroMotif"});
  FIndex[4] = CreerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceRepas::DeclarerReferencements() {
  TXiSco<TypeAbsenceRepas>::DeclarerReferencements();
  if (FCibles.Eleves) DeclarerReference({u"NumeroEleve"}, FCibles.Eleves, false);
  // The last argument tells whether 0 is accepted: a row may have no letter or SMS model, but not
  // lack a pupil or motive.
  if (FCibles.LettresTypes) DeclarerReference({u"NumeroLettreType"}, FCibles.LettresTypes, true);
  if (FCibles.Motifs) DeclarerReference({u"NumeroMotif"}, FCibles.Motifs, false);
  if (FCibles.SMSTypes) DeclarerReference({u"NumeroSMSType"}, FCibles.SMSTypes, true);
}

void TXiAbsenceRepas::ValeursParDefaut(TypeAbsenceRepas& AEnregistrement) {
  TXiSco<TypeAbsenceRepas>::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroMotif = FCibles.Motifs ? FCibles.Motifs->GetNumeroMotifNonEncoreConnu() : 0;
}

uint32_t TXiAbsenceRepas::TrouverParEleveEtDate(uint32_t AEleve, TDateTime ADate) {
  TypeAbsenceRepas LCle;
  LCle.NumeroEleve = AEleve;
  // Both columns of the unique index are filled, so at most one row can match. EstPrevuePourRepas
  // passes the number found straight to the state test.
  LCle.DateRepas = ADate;
  return FIndex[0]->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiAbsenceRepas::ListerParChampRepas(int ARang,
                                                           uint32_t TypeAbsenceRepas::*AChamp,
                                                           uint32_t AValeur) {
  // The field given must be the first column of index ARang, counted from 1. With rank 1 only the
  // pupil is compared, and the index's second column leaves the rows in date order.
  TypeAbsenceRepas LCle;
  LCle.*AChamp = AValeur;
  return FIndex[ARang - 1]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiAbsenceRepas::ListerParEleve(uint32_t AEleve) {
  return ListerParChampRepas(1, &TypeAbsenceRepas::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiAbsenceRepas::ListerParLettreType(uint32_t ALettreType) {
  return ListerParChampRepas(3, &TypeAbsenceRepas::NumeroLettreType, ALettreType);
}
std::vector<uint32_t> TXiAbsenceRepas::ListerParMotif(uint32_t AMotif) {
  return ListerParChampRepas(4, &TypeAbsenceRepas::NumeroMotif, AMotif);
}
std::vector<uint32_t> TXiAbsenceRepas::ListerParSMSType(uint32_t ASMSType) {
  return ListerParChampRepas(5, &TypeAbsenceRepas::NumeroSMSType, ASMSType);
}

TDateTime TXiAbsenceRepas::GetDateRepas(uint32_t ANumero) const {
  const TypeAbsenceRepas* r = TrouverArticle(ANumero);
  return r ? r->DateRepas : TDateTime(0);
}
bool TXiAbsenceRepas::GetReglee(uint32_t ANumero) const {
  const TypeAbsenceRepas* r = TrouverArticle(ANumero);
  return r && r->Reglee;
}

std::vector<uint32_t> TXiAbsenceRepas::ListerPrevuesDEleveDepuis(uint32_t AEleve, TDateTime ADate) {
  std::vector<uint32_t> r = ListerParEleve(AEleve);
  // A row dated ADate itself stays. From day 100, a row of day 99 goes, one of day 100 expected
  // only at dinner stays, and one of day 101 that is merely effective goes.
  std::erase_if(r, [&](uint32_t n) {
    return Article(n).DateRepas.Valeur < ADate.Valeur || !(EstPrevueMidi(n) || EstPrevueSoir(n));
  });
  return r;
}

std::vector<uint32_t> TXiAbsenceRepas::ListerPrevuesDEleveDepuisParRepas(uint32_t AEleve,
                                                                         TypeGenreRepasEleve ARepas,
                                                                         TDateTime ADate) {
  std::vector<uint32_t> r = ListerPrevuesDEleveDepuis(AEleve, ADate);
  // The first listing accepts either meal, so this pass drops the rows expected only at the other
  // one. ARepas indexes the two meal slots of the row and must be one of them.
  std::erase_if(r, [&](uint32_t n) { return !A(n, ARepas, EAR_Prevue); });
  return r;
}

std::vector<uint32_t> TXiAbsenceRepas::ListerDEleveParReglee(uint32_t AEleve, bool AReglee) {
  std::vector<uint32_t> r = ListerParEleve(AEleve);
  std::erase_if(r, [&](uint32_t n) { return Article(n).Reglee != AReglee; });
  // The rows arrive by date; callers get them by record number instead.
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<uint32_t> TXiAbsenceRepas::ListerAvantDate(bool AInclusif, TDateTime ADate) {
  std::vector<uint32_t> LListe;
  for (int32_t i = 1;; ++i) {
    const uint32_t n = FIndex[1]->NumeroDeRang(i);
    if (n == 0) break;
    const double d = Article(n).DateRepas.Valeur;
    // Dates increase along this index, so no later row can qualify. With rows on days 10, 11 and
    // 12 and ADate 11, the result is day 10, or 10 and 11 when AInclusif.
    if (AInclusif ? d > ADate.Valeur : d >= ADate.Valeur) break;
    LListe.push_back(n);
  }
  return LListe;
}

std::vector<uint32_t> TXiAbsenceRepas::ListerAnciennes() {
  // A meal dated exactly a year ago is left out, and the result stays in date order, unlike the
  // boarding table's list, which is sorted by record number.
  return ListerAvantDate(false, DateUnAnAvantAujourdhui());
}

}  // namespace tessaron
