// The boarders' absences from the boarding house.
#include "school/model/life/TableSco_AbsenceInternat.h"

#include <algorithm>

#include "school/model/life/DateUnAnAvant.h"

namespace tessaron {

// Keeps pupils' absences that run from a start date to an end date, and answers searches on them.
// The constructor fills FIndex, and the listings use it in two ways: an equality search on an
// index's first column, through ListerParChampInternat, or a walk in start order that ends once a
// bound is passed. The targets held in FCibles decide which references are declared and which
// motive a new row gets.
TXiAbsenceInternat::TXiAbsenceInternat(const TCiblesAbsencesRepasInternat& ACibles)
    : FCibles(ACibles) {
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"DateDebut"});
  FIndex[1] = CreerIndex(false, {u"NumeroEleve", u"DateFin"});
  FIndex[2] = CreerIndex(false, {u"DateDebut"});
  FIndex[3] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[4] = CreerIndex(false, {u"NumeroMotif"});
  FIndex[5] = CreerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceInternat::DeclarerReferencements() {
  TXiSco<TypeAbsenceInternat>::DeclarerReferencements();
  if (FCibles.Eleves) DeclarerReference({u"NumeroEleve"}, FCibles.Eleves, false);
  if (FCibles.LettresTypes) DeclarerReference({u"NumeroLettreType"}, FCibles.LettresTypes, true);
  if (FCibles.Motifs) DeclarerReference({u"NumeroMotif"}, FCibles.Motifs, false);
  if (FCibles.SMSTypes) DeclarerReference({u"NumeroSMSType"}, FCibles.SMSTypes, true);
}

void TXiAbsenceInternat::ValeursParDefaut(TypeAbsenceInternat& AEnregistrement) {
  TXiSco<TypeAbsenceInternat>::ValeursParDefaut(AEnregistrement);
  // Set after the base defaults so that they cannot overwrite it. Without a motive table the
  // motive is 0, and DeclarerReferencements then declares no motive reference either.
  AEnregistrement.NumeroMotif = FCibles.Motifs ? FCibles.Motifs->GetNumeroMotifNonEncoreConnu() : 0;
}

std::vector<uint32_t> TXiAbsenceInternat::ListerParChampInternat(
    int ARang, uint32_t TypeAbsenceInternat::*AChamp, uint32_t AValeur) {
  // Only the searched field is filled, because the search compares one column: AChamp must be the
  // first column of index ARang. Ranks count from 1, so rank 5 reads FIndex[4], on NumeroMotif.
  TypeAbsenceInternat LCle;
  LCle.*AChamp = AValeur;
  return FIndex[ARang - 1]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiAbsenceInternat::ListerParEleve(uint32_t AEleve) {
  return ListerParChampInternat(2, &TypeAbsenceInternat::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiAbsenceInternat::ListerParLettreType(uint32_t ALettreType) {
  return ListerParChampInternat(4, &TypeAbsenceInternat::NumeroLettreType, ALettreType);
}
std::vector<uint32_t> TXiAbsenceInternat::ListerParMotif(uint32_t AMotif) {
  return ListerParChampInternat(5, &TypeAbsenceInternat::NumeroMotif, AMotif);
}
std::vector<uint32_t> TXiAbsenceInternat::ListerParSMSType(uint32_t ASMSType) {
  return ListerParChampInternat(6, &TypeAbsenceInternat::NumeroSMSType, ASMSType);
}

bool TXiAbsenceInternat::GetReglee(uint32_t ANumero) const {
  const TypeAbsenceInternat* r = TrouverArticle(ANumero);
  return r && r->Reglee;
}
TDateTime TXiAbsenceInternat::GetDateDebut(uint32_t ANumero) const {
  const TypeAbsenceInternat* r = TrouverArticle(ANumero);
  return r ? r->DateDebut : TDateTime(0);
}
TDateTime TXiAbsenceInternat::GetDateFin(uint32_t ANumero) const {
  const TypeAbsenceInternat* r = TrouverArticle(ANumero);
  return r ? r->DateFin : TDateTime(0);
}

std::vector<uint32_t> TXiAbsenceInternat::ListerDEleveParReglee(uint32_t AEleve, bool AReglee) {
  std::vector<uint32_t> r = ListerParEleve(AEleve);
  std::erase_if(r, [&](uint32_t n) { return Article(n).Reglee != AReglee; });
  // Replaces the DateFin order inherited from ListerParEleve.
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<uint32_t> TXiAbsenceInternat::ListerDEleveChevauchant(uint32_t AEleve, TDateTime ADebut,
                                                                  TDateTime AFin) {
  std::vector<uint32_t> LListe;
  TypeAbsenceInternat LCle;
  LCle.NumeroEleve = AEleve;
  bool LTrouve = false;
  for (int32_t i = FIndex[0]->ChercherPosition(&LCle, 1, LTrouve);; ++i) {
    const uint32_t n = FIndex[0]->NumeroDeRang(i);
    if (n == 0) break;
    const TypeAbsenceInternat& r = Article(n);
    // Starts increase within a pupil, so the first one after AFin ends the walk. The end date can
    // only filter, as a later absence may still reach ADebut. For days 3 to 9, absences 1-3 and
    // 5-6 are kept and 10-12 stops the loop.
    if (r.NumeroEleve != AEleve || r.DateDebut.Valeur > AFin.Valeur) break;
    if (r.DateFin.Valeur >= ADebut.Valeur) LListe.push_back(n);
  }
  return LListe;
}

uint32_t TXiAbsenceInternat::AbsenceDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  // Both bounds are the same day. Absences of one pupil may overlap, since only equal starts are
  // excluded; the earliest start then wins.
  const std::vector<uint32_t> r = ListerDEleveChevauchant(AEleve, ADate, ADate);
  return r.empty() ? 0 : r.front();
}

std::vector<uint32_t> TXiAbsenceInternat::ListerChevauchant(TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> LListe;
  // The walk begins at the very first start, since an old absence may last into the range.
  for (int32_t i = 1;; ++i) {
    const uint32_t n = FIndex[2]->NumeroDeRang(i);
    if (n == 0) break;
    const TypeAbsenceInternat& r = Article(n);
    if (r.DateDebut.Valeur > AFin.Valeur) break;
    if (r.DateFin.Valeur >= ADebut.Valeur) LListe.push_back(n);
  }
  std::sort(LListe.begin(), LListe.end());
  return LListe;
}

std::vector<uint32_t> TXiAbsenceInternat::ListerAnciennes() {
  // The bound applies to the start, not the end: with a year ago at day 1000, an absence from 999
  // to 1003 is listed and one starting on 1000 is not.
  return ListerChevauchant(TDateTime(0), TDateTime(DateUnAnAvantAujourdhui().Valeur - 1));
}

std::vector<uint32_t> TXiAbsenceInternat::ListerAvantDate(bool AInclusif, TDateTime ADate) {
  std::vector<uint32_t> LListe;
  for (int32_t i = 1;; ++i) {
    const uint32_t n = FIndex[2]->NumeroDeRang(i);
    if (n == 0) break;
    const double d = Article(n).DateDebut.Valeur;
    // DateFin plays no part here, so an absence still running at ADate is listed if it began early
    // enough.
    if (AInclusif ? d > ADate.Valeur : d >= ADate.Valeur) break;
    LListe.push_back(n);
  }
  return LListe;
}

}  // namespace tessaron
