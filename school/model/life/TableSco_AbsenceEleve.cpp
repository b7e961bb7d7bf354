// The pupils' absences.
#include "school/model/life/TableSco_AbsenceEleve.h"

#include <algorithm>

#include "database/InfosChamps.h"

namespace tessaron {

// Keeps the pupils' absences, each spanning the places PlaceDebut to PlaceFin, with their links to
// pupils, motives, letters, teachers and SMS types. The base class creates the indexes and
// declares the references; the derived class answers queries through those indexes, mostly
// returning record numbers that callers then pass to the getters. Index ranks are written as plain
// numbers in the queries, so they depend on the creation order in the constructor.
TS_CHAMPS_MASQUES(TypeAbsenceEleve, u"CauseSante", u"Justification");

// --- TXiAbsenceEleve_Base

TXiAbsenceEleve_Base::TXiAbsenceEleve_Base(const TCiblesAbsenceEleve& ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(false, {u"Reglee"});
  FIndex[1] = CreerIndex(false, {u"StatutSignalement"});
  FIndex[2] = CreerIndex(false, {u"VuVieScolaire"});
  // Unique: one pupil cannot have two absences starting at the same place. Its order also serves
  // the range search by pupil.
  FIndex[3] = CreerIndex(true, {u"NumeroEleve", u"PlaceDebut"});
  const char16_t* LChamps[] = {
      u"PlaceFin",    u"PlaceDebut",        u"NumeroLettreType", u"NumeroLettreTypeEntreprise",
      u"NumeroMotif", u"NumeroMotifParent", u"NumeroProfesseur", u"NumeroSMSType"};
  // Ranks count from 1, so FIndex[k] has rank k + 1: NumeroLettreType, at i = 2, goes into
  // FIndex[6] and is searched as rank 7. Inserting or moving an index shifts the ranks used by the
  // ListerPar methods.
  for (int i = 0; i < 8; ++i) FIndex[4 + i] = CreerIndex(false, {LChamps[i]});
}

void TXiAbsenceEleve_Base::DeclarerReferencements() {
  TXiSco<TypeAbsenceEleve>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {{u"NumeroEleve", FCibles.Eleves, false},
                     {u"NumeroLettreType", FCibles.LettresTypes, true},
                     {u"NumeroLettreTypeEntreprise", FCibles.LettresTypes, true},
                     {u"NumeroMotif", FCibles.Motifs, false},
                     {u"NumeroMotifParent", FCibles.Motifs, false},
                     {u"NumeroProfesseur", FCibles.Professeurs, true},
                     {u"NumeroSMSType", FCibles.SMSTypes, true}};
  // A null target table gets no reference declared, so the table can be built with only some of
  // its targets.
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

// --- TXiAbsenceEleve

void TXiAbsenceEleve::ValeursParDefaut(TypeAbsenceEleve& AEnregistrement) {
  TXiAbsenceEleve_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.HorsEtablissement = true;
  // Both motive fields start on the same predefined motive, or on 0 when no motive table is
  // attached.
  const uint32_t LNonConnu = FCibles.Motifs ? FCibles.Motifs->GetNumeroMotifNonEncoreConnu() : 0;
  AEnregistrement.NumeroMotif = LNonConnu;
  AEnregistrement.NumeroMotifParent = LNonConnu;
  AEnregistrement.DemiJourneesBulletin = -1;
}

// Searches on the first field of the index only, so ARang must designate an index that begins with
// AChamp; rank 4 works for NumeroEleve although PlaceDebut follows it.
std::vector<uint32_t> TXiAbsenceEleve::ListerParChampAbsence(int ARang,
                                                             uint32_t TypeAbsenceEleve::*AChamp,
                                                             uint32_t AValeur) {
  TypeAbsenceEleve LCle;
  LCle.*AChamp = AValeur;
  return IndexDeRang(ARang)->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiAbsenceEleve::ListerParEleve(uint32_t AEleve) {
  return ListerParChampAbsence(4, &TypeAbsenceEleve::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiAbsenceEleve::ListerParLettreType(uint32_t ALettreType) {
  return ListerParChampAbsence(7, &TypeAbsenceEleve::NumeroLettreType, ALettreType);
}
std::vector<uint32_t> TXiAbsenceEleve::ListerParLettreTypeEntreprise(uint32_t ALettreType) {
  return ListerParChampAbsence(8, &TypeAbsenceEleve::NumeroLettreTypeEntreprise, ALettreType);
}
std::vector<uint32_t> TXiAbsenceEleve::ListerParMotif(uint32_t AMotif) {
  return ListerParChampAbsence(9, &TypeAbsenceEleve::NumeroMotif, AMotif);
}
std::vector<uint32_t> TXiAbsenceEleve::ListerParMotifParent(uint32_t AMotif) {
  return ListerParChampAbsence(10, &TypeAbsenceEleve::NumeroMotifParent, AMotif);
}
std::vector<uint32_t> TXiAbsenceEleve::ListerParProfesseur(uint32_t AProfesseur) {
  return ListerParChampAbsence(11, &TypeAbsenceEleve::NumeroProfesseur, AProfesseur);
}
std::vector<uint32_t> TXiAbsenceEleve::ListerParSMSType(uint32_t ASMSType) {
  return ListerParChampAbsence(12, &TypeAbsenceEleve::NumeroSMSType, ASMSType);
}

// Gives 0 for a record that is not found, which callers cannot tell from a stored 0.
uint32_t TXiAbsenceEleve::GetPlaceDebut(uint32_t ANumero) const {
  const TypeAbsenceEleve* r = TrouverArticle(ANumero);
  return r ? r->PlaceDebut : 0;
}
uint32_t TXiAbsenceEleve::GetPlaceFin(uint32_t ANumero) const {
  const TypeAbsenceEleve* r = TrouverArticle(ANumero);
  return r ? r->PlaceFin : 0;
}
bool TXiAbsenceEleve::EstOuverte(uint32_t ANumero) const {
  const TypeAbsenceEleve* r = TrouverArticle(ANumero);
  return r && r->PlaceFin == CPlaceFinAbsenceOuverte;
}
uint32_t TXiAbsenceEleve::GetNumeroMotif(uint32_t ANumero) const {
  const TypeAbsenceEleve* r = TrouverArticle(ANumero);
  return r ? r->NumeroMotif : 0;
}
bool TXiAbsenceEleve::EstMotifDispense(uint32_t ANumero) const {
  const TypeAbsenceEleve* r = TrouverArticle(ANumero);
  return r && FCibles.Motifs && FCibles.Motifs->GetDispense(r->NumeroMotif);
}
// A missing record, or a stored value beyond Personnalise, reads as Personnalise, so the cast
// never yields a value above it.
TypeModeCalculDJBulletin TXiAbsenceEleve::GetModeCalculDJBulletin(uint32_t ANumero) const {
  const TypeAbsenceEleve* r = TrouverArticle(ANumero);
  if (!r || r->ModeCalculDJBulletin > Personnalise) return Personnalise;
  return static_cast<TypeModeCalculDJBulletin>(r->ModeCalculDJBulletin);
}

// Lists the absences that overlap the range, both ends included, by walking them in order of
// start. For 10 to 20, an absence over 5 to 12 is kept, one over 5 to 8 is skipped, and one
// starting at 21 ends the walk. An early end cannot stop it, since a later row may reach further.
std::vector<uint32_t> TXiAbsenceEleve::ListerEntrePlaces(uint32_t APremiere, uint32_t ADerniere) {
  std::vector<uint32_t> LListe;
  TIndexComparaison_* LIndex = IndexPlaceDebut();
  for (int32_t i = 1;; ++i) {
    const uint32_t n = LIndex->NumeroDeRang(i);
    if (n == 0) break;
    const TypeAbsenceEleve& r = Article(n);
    if (r.PlaceDebut > ADerniere) break;
    if (r.PlaceFin >= APremiere) LListe.push_back(n);
  }
  return LListe;
}

std::vector<uint32_t> TXiAbsenceEleve::ListerDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                               uint32_t ADerniere) {
  std::vector<uint32_t> LListe;
  TIndexComparaison_* LIndex = IndexEleve();
  TypeAbsenceEleve LCle;
  LCle.NumeroEleve = AEleve;
  bool LTrouve = false;
  // LTrouve is not tested: if the pupil has no absence, the row at this position belongs to
  // another pupil or does not exist, and the loop ends at once.
  for (int32_t i = LIndex->ChercherPosition(&LCle, 1, LTrouve);; ++i) {
    const uint32_t n = LIndex->NumeroDeRang(i);
    if (n == 0) break;
    const TypeAbsenceEleve& r = Article(n);
    if (r.NumeroEleve != AEleve || r.PlaceDebut > ADerniere) break;
    if (r.PlaceFin >= APremiere) LListe.push_back(n);
  }
  return LListe;
}

int32_t TXiAbsenceEleve::NombreDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                 uint32_t ADerniere) {
  return static_cast<int32_t>(ListerDEleveEntrePlaces(AEleve, APremiere, ADerniere).size());
}

std::vector<uint32_t> TXiAbsenceEleve::ListerParReglee(bool AReglee) {
  TypeAbsenceEleve LCle;
  LCle.Reglee = AReglee;
  return IndexReglee()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiAbsenceEleve::ListerDEleveParReglee(uint32_t AEleve, bool AReglee) {
  std::vector<uint32_t> r = ListerParEleve(AEleve);
  // Filters the pupil's own rows, then sorts by record number, so the result does not follow the
  // order of the absences in time.
  std::erase_if(r, [&](uint32_t n) { return Article(n).Reglee != AReglee; });
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<uint32_t> TXiAbsenceEleve::ListerParModesCalculDJ(TypeModesCalculDJBulletin AModes) {
  std::vector<uint32_t> LListe;
  for (int32_t i = 1; i <= NbArticles(); ++i) {
    const uint32_t n = NumeroDeRang(i);
    const TypeAbsenceEleve& r = Article(n);
    // Absences whose motive is a dispensation are left out whatever their mode.
    if (FCibles.Motifs && FCibles.Motifs->GetDispense(r.NumeroMotif)) continue;
    // The bound is checked before the cast; a value beyond Personnalise matches no mode here,
    // unlike in GetModeCalculDJBulletin.
    if (r.ModeCalculDJBulletin <= Personnalise &&
        AModes.Contient(static_cast<TypeModeCalculDJBulletin>(r.ModeCalculDJBulletin)))
      LListe.push_back(n);
  }
  std::sort(LListe.begin(), LListe.end());
  return LListe;
}

// Takes the last number as the latest start, which relies on the search returning rows in the
// order of the pupil and PlaceDebut index. Gives 0 for a pupil without absences.
uint32_t TXiAbsenceEleve::DerniereAbsenceDEleve(uint32_t AEleve) {
  const std::vector<uint32_t> r = ListerParEleve(AEleve);
  return r.empty() ? 0 : r.back();
}

uint32_t TXiAbsenceEleve::PlaceDebutDerniereAbsence(uint32_t AEleve) {
  return GetPlaceDebut(DerniereAbsenceDEleve(AEleve));
}

uint32_t TXiAbsenceEleve::AbsenceOuverteDEleve(uint32_t AEleve) {
  for (uint32_t n : ListerParEleve(AEleve))
    if (Article(n).PlaceFin == CPlaceFinAbsenceOuverte) return n;
  return 0;
}

// Subtracts the rows whose parent motive is the not-yet-known one from the total: 10 absences with
// 3 such rows give 7. Without that motive, every absence counts as known.
int32_t TXiAbsenceEleve::NombreAvecMotifParentConnu() {
  const uint32_t LNonConnu = FCibles.Motifs ? FCibles.Motifs->GetNumeroMotifNonEncoreConnu() : 0;
  const int32_t LInconnus =
      LNonConnu == 0 ? 0 : static_cast<int32_t>(ListerParMotifParent(LNonConnu).size());
  return NbArticles() - LInconnus;
}

}  // namespace tessaron
