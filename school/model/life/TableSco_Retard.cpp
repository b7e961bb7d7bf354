// The pupils' lateness.
#include "school/model/life/TableSco_Retard.h"

#include <algorithm>

#include "database/InfosChamps.h"
#include "school/model/life/ValeurCommuneEleves.h"

namespace tessaron {

TS_CHAMPS_MASQUES(TypeRetard, u"Justification");

// --- TXiRetard_Base

TXiRetard_Base::TXiRetard_Base(const TCiblesRetard& ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"Place"});
  const char16_t* LChamps[] = {
      u"Place",          u"NumeroLettreType",  u"NumeroLettreTypeEntreprise",
      u"NumeroMotif",    u"NumeroMotifParent", u"NumeroProfesseur",
      u"NumeroPunition", u"NumeroSMSType"};
  for (int i = 0; i < 8; ++i) FIndex[1 + i] = CreerIndex(false, {LChamps[i]});
}

void TXiRetard_Base::DeclarerReferencements() {
  TXiSco<TypeRetard>::DeclarerReferencements();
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
                     {u"NumeroPunition", FCibles.Punitions, true},
                     {u"NumeroSMSType", FCibles.SMSTypes, true}};
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

// --- TXiRetard

void TXiRetard::ValeursParDefaut(TypeRetard& AEnregistrement) {
  TXiRetard_Base::ValeursParDefaut(AEnregistrement);
  const uint32_t LNonConnu = FCibles.Motifs ? FCibles.Motifs->GetNumeroMotifNonEncoreConnu() : 0;
  AEnregistrement.NumeroMotif = LNonConnu;
  AEnregistrement.NumeroMotifParent = LNonConnu;
}

std::vector<uint32_t> TXiRetard::ListerParChampRetard(int ARang, uint32_t TypeRetard::*AChamp,
                                                      uint32_t AValeur) {
  TypeRetard LCle;
  LCle.*AChamp = AValeur;
  return IndexDeRang(ARang)->ChercherNumeros(&LCle, 1);
}

uint32_t TXiRetard::TrouverParEleveEtPlace(uint32_t AEleve, uint32_t APlace) {
  TypeRetard LCle;
  LCle.NumeroEleve = AEleve;
  LCle.Place = APlace;
  return IndexDeRang(1)->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRetard::ListerParEleve(uint32_t AEleve) {
  return ListerParChampRetard(1, &TypeRetard::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiRetard::ListerParLettreType(uint32_t ALettreType) {
  return ListerParChampRetard(3, &TypeRetard::NumeroLettreType, ALettreType);
}
std::vector<uint32_t> TXiRetard::ListerParLettreTypeEntreprise(uint32_t ALettreType) {
  return ListerParChampRetard(4, &TypeRetard::NumeroLettreTypeEntreprise, ALettreType);
}
std::vector<uint32_t> TXiRetard::ListerParMotif(uint32_t AMotif) {
  return ListerParChampRetard(5, &TypeRetard::NumeroMotif, AMotif);
}
std::vector<uint32_t> TXiRetard::ListerParProfesseur(uint32_t AProfesseur) {
  return ListerParChampRetard(7, &TypeRetard::NumeroProfesseur, AProfesseur);
}
std::vector<uint32_t> TXiRetard::ListerParPunition(uint32_t APunition) {
  return ListerParChampRetard(8, &TypeRetard::NumeroPunition, APunition);
}
std::vector<uint32_t> TXiRetard::ListerParSMSType(uint32_t ASMSType) {
  return ListerParChampRetard(9, &TypeRetard::NumeroSMSType, ASMSType);
}

uint32_t TXiRetard::GetPlace(uint32_t ANumero) const {
  const TypeRetard* r = TrouverArticle(ANumero);
  return r ? r->Place : 0;
}
uint32_t TXiRetard::GetDuree(uint32_t ANumero) const {
  const TypeRetard* r = TrouverArticle(ANumero);
  return r ? r->Duree : 0;
}
uint32_t TXiRetard::GetNumeroMotif(uint32_t ANumero) const {
  const TypeRetard* r = TrouverArticle(ANumero);
  return r ? r->NumeroMotif : 0;
}
bool TXiRetard::GetRegle(uint32_t ANumero) const {
  const TypeRetard* r = TrouverArticle(ANumero);
  return r && r->Regle;
}
bool TXiRetard::EstMotifDispense(uint32_t ANumero) const {
  const TypeRetard* r = TrouverArticle(ANumero);
  return r && FCibles.Motifs && FCibles.Motifs->GetDispense(r->NumeroMotif);
}

std::vector<uint32_t> TXiRetard::ListerDEleveParRegle(uint32_t AEleve, bool ARegle) {
  std::vector<uint32_t> r = ListerParEleve(AEleve);
  std::erase_if(r, [&](uint32_t n) { return Article(n).Regle != ARegle; });
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<uint32_t> TXiRetard::ListerDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                         uint32_t ADerniere,
                                                         bool ASansMotifsDispenses) {
  std::vector<uint32_t> LListe;
  TIndexComparaison_* LIndex = IndexDeRang(1);
  TypeRetard LCle;
  LCle.NumeroEleve = AEleve;
  LCle.Place = APremiere;
  bool LTrouve = false;
  for (int32_t i = LIndex->ChercherPosition(&LCle, 0, LTrouve);; ++i) {
    const uint32_t n = LIndex->NumeroDeRang(i);
    if (n == 0) break;
    const TypeRetard& r = Article(n);
    if (r.NumeroEleve != AEleve || r.Place > ADerniere) break;
    if (r.Place < APremiere) continue;
    if (ASansMotifsDispenses && FCibles.Motifs && FCibles.Motifs->GetDispense(r.NumeroMotif))
      continue;
    LListe.push_back(n);
  }
  return LListe;
}

int32_t TXiRetard::NombreDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere,
                                           bool ASansMotifsDispenses) {
  return static_cast<int32_t>(
      ListerDEleveEntrePlaces(AEleve, APremiere, ADerniere, ASansMotifsDispenses).size());
}

std::vector<uint32_t> TXiRetard::ListerEntrePlaces(uint32_t APremiere, uint32_t ADerniere) {
  std::vector<uint32_t> LListe;
  TIndexComparaison_* LIndex = IndexDeRang(2);
  TypeRetard LCle;
  LCle.Place = APremiere;
  bool LTrouve = false;
  for (int32_t i = LIndex->ChercherPosition(&LCle, 1, LTrouve);; ++i) {
    const uint32_t n = LIndex->NumeroDeRang(i);
    if (n == 0 || Article(n).Place >= ADerniere) break;
    LListe.push_back(n);
  }
  return LListe;
}

uint32_t TXiRetard::DernierRetardDEleve(uint32_t AEleve) {
  const std::vector<uint32_t> r = ListerParEleve(AEleve);
  return r.empty() ? 0 : r.back();
}

uint32_t TXiRetard::PlaceDernierRetard(uint32_t AEleve) {
  return GetPlace(DernierRetardDEleve(AEleve));
}

std::vector<uint32_t> TXiRetard::RetardsDElevesAPlace(std::span<const uint32_t> AEleves,
                                                      uint32_t APlace) {
  std::vector<uint32_t> LListe;
  for (uint32_t e : AEleves)
    if (const uint32_t n = TrouverParEleveEtPlace(e, APlace);
        n != 0 && std::find(LListe.begin(), LListe.end(), n) == LListe.end())
      LListe.push_back(n);
  return LListe;
}

bool TXiRetard::MotifCommunAPlace(std::span<const uint32_t> AEleves, uint32_t APlace,
                                  uint32_t& AMotif) {
  return ValeurCommuneEleves(
      AEleves,
      [&](uint32_t e) -> int64_t {
        const uint32_t n = TrouverParEleveEtPlace(e, APlace);
        return n ? int64_t{Article(n).NumeroMotif} : -1;
      },
      AMotif);
}

bool TXiRetard::DureeCommuneAPlace(std::span<const uint32_t> AEleves, uint32_t APlace,
                                   uint32_t& ADuree) {
  return ValeurCommuneEleves(
      AEleves,
      [&](uint32_t e) -> int64_t {
        const uint32_t n = TrouverParEleveEtPlace(e, APlace);
        return n ? int64_t{Article(n).Duree} : -1;
      },
      ADuree);
}

}  // namespace tessaron
