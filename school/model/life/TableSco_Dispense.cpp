// The pupils' exemptions.
#include "school/model/life/TableSco_Dispense.h"

#include <algorithm>

#include "school/model/life/DateUnAnAvant.h"

namespace tessaron {

// --- TXiDispense_Base

TXiDispense_Base::TXiDispense_Base(TXiClientServeur_* AEleves, TXiClientServeur_* AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres) {
  // Uniqueness covers all four fields, so one pupil may have several exemptions from a subject if
  // their dates differ. The pupil comes first so that ListerParEleve can search on that field
  // alone.
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"NumeroMatiere", u"DateDebut", u"DateFin"});
  FIndex[1] = CreerIndex(false, {u"NumeroMatiere"});
  FIndex[2] = CreerIndex(false, {u"DateDebut", u"DateFin"});
}

void TXiDispense_Base::DeclarerReferencements() {
  TXiSco<TypeDispense>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
}

int32_t TXiDispense_Base::NombreMatieres() {
  int32_t LNombre = 0;
  uint32_t LPrecedente = 0;
  for (int32_t i = 1;; ++i) {
    const uint32_t n = IndexMatiere()->NumeroDeRang(i);
    if (n == 0) break;
    const uint32_t m = Article(n).NumeroMatiere;
    // Equal subjects are adjacent in this index, so counting changes is enough: 3, 3, 7 gives 2.
    // The test on i counts a first subject of 0, which equals the initial LPrecedente.
    if (i == 1 || m != LPrecedente) ++LNombre;
    LPrecedente = m;
  }
  return LNombre;
}

// --- TXiDispense

uint32_t TXiDispense::TrouverParCle(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut,
                                    TDateTime AFin) {
  TypeDispense LCle;
  LCle.NumeroEleve = AEleve;
  LCle.NumeroMatiere = AMatiere;
  LCle.DateDebut = ADebut;
  LCle.DateFin = AFin;
  // The whole key is compared, so both dates must match exactly; an overlapping exemption isn't
  // found.
  return IndexCle()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiDispense::ListerParEleve(uint32_t AEleve) {
  TypeDispense LCle;
  LCle.NumeroEleve = AEleve;
  return IndexCle()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiDispense::ListerParMatiere(uint32_t AMatiere) {
  TypeDispense LCle;
  LCle.NumeroMatiere = AMatiere;
  return IndexMatiere()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiDispense::ListerChevauchant(TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> LListe;
  for (int32_t i = 1;; ++i) {
    const uint32_t n = IndexDates()->NumeroDeRang(i);
    if (n == 0) break;
    const TypeDispense& r = Article(n);
    // The index is ordered by DateDebut, so no later record can overlap. An early DateFin only
    // skips its record: for 10 to 20, 5 to 9 is skipped but a following 6 to 12 is kept.
    if (r.DateDebut.Valeur > AFin.Valeur) break;
    if (r.DateFin.Valeur >= ADebut.Valeur) LListe.push_back(n);
  }
  std::sort(LListe.begin(), LListe.end());
  return LListe;
}

std::vector<uint32_t> TXiDispense::ListerAnciennes() {
  // With 0 as the lower bound, the start date decides: a long exemption that is still running is
  // listed too.
  return ListerChevauchant(TDateTime(0), TDateTime(DateUnAnAvantAujourdhui().Valeur - 1));
}

std::vector<uint32_t> TXiDispense::ListerBornesDansPeriode(TDateTime ADebut, TDateTime AFin) {
  const auto Dans = [&](TDateTime d) {
    return d.Valeur >= ADebut.Valeur && d.Valeur <= AFin.Valeur;
  };
  std::vector<uint32_t> LListe;
  // A record can qualify by its end alone, whatever its start, so the whole table is read instead
  // of a stretch of the date index.
  for (int32_t i = 1; i <= NbArticles(); ++i) {
    const uint32_t n = NumeroDeRang(i);
    const TypeDispense& r = Article(n);
    if (Dans(r.DateDebut) || Dans(r.DateFin)) LListe.push_back(n);
  }
  std::sort(LListe.begin(), LListe.end());
  return LListe;
}

}  // namespace tessaron
