// The connection days of the web users.
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"

#include <algorithm>

namespace tessaron {

// --- TypeTableauFixeDeDomaineJour

namespace {

// Keeps the days on which web users connected as one 32-bit mask per month, and lists the records
// of a user. The day methods count months from 1 and the words from 0, so they pass AMois - 1, and
// this check turns away month 0 (index -1) and month 13 (index 12). They reach the words through
// GetValeur and SetValeur, which both apply it.
bool StatsUtilisateurMoisValide(int32_t AIndice) {
  return AIndice >= 0 && AIndice < 12;
}
// The limit of 31 keeps the shifts on a 32-bit word defined.
bool StatsUtilisateurJourValide(int32_t AJour) {
  return AJour >= 0 && AJour <= 31;
}

}  // namespace

TypeTableauFixeDeDomaineJour::TypeTableauFixeDeDomaineJour(const std::array<int32_t, 12>& AStocke) {
  // The cast keeps the bit pattern: day 31 is the sign bit, so a word with only that day is stored
  // as -2147483648 and comes back as 0x80000000.
  for (size_t i = 0; i < FValeurs.size(); ++i) FValeurs[i] = static_cast<uint32_t>(AStocke[i]);
}

std::array<int32_t, 12> TypeTableauFixeDeDomaineJour::Stocke() const {
  std::array<int32_t, 12> r{};
  for (size_t i = 0; i < FValeurs.size(); ++i) r[i] = static_cast<int32_t>(FValeurs[i]);
  return r;
}

uint32_t TypeTableauFixeDeDomaineJour::GetValeur(int32_t AIndice) const {
  return StatsUtilisateurMoisValide(AIndice) ? FValeurs[static_cast<size_t>(AIndice)] : 0;
}

void TypeTableauFixeDeDomaineJour::SetValeur(int32_t AIndice, uint32_t AValeur) {
  if (StatsUtilisateurMoisValide(AIndice)) FValeurs[static_cast<size_t>(AIndice)] = AValeur;
}

bool TypeTableauFixeDeDomaineJour::GetJourDuMois(int32_t AMois, int32_t AJour) const {
  return StatsUtilisateurJourValide(AJour) && (GetValeur(AMois - 1) >> AJour & 1u) != 0;
}

void TypeTableauFixeDeDomaineJour::AjouterJour(int32_t AMois, int32_t AJour) {
  // For an invalid month GetValeur gives 0 and SetValeur drops the result. Day 5 of March sets
  // 0x20 in word 2.
  if (StatsUtilisateurJourValide(AJour)) SetValeur(AMois - 1, GetValeur(AMois - 1) | 1u << AJour);
}

void TypeTableauFixeDeDomaineJour::EnleverJour(int32_t AMois, int32_t AJour) {
  if (StatsUtilisateurJourValide(AJour))
    SetValeur(AMois - 1, GetValeur(AMois - 1) & ~(1u << AJour));
}

// --- TXiStatsUtilisateurInternet_Base

TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base() {
  FIndexUtilisateur = CreerIndex(true, {u"Espace", u"NumeroUtilisateur", u"RangUtilisateur"});
  FIndexEspace = CreerIndex(false, {u"Espace"});
}

void TXiStatsUtilisateurInternet_Base::DeclarerReferencements() {
  TXiSco<TypeStatsUtilisateurInternet>::DeclarerReferencements();
  DeclarerReferenceParGenre(InfoType<TypeGenreEspace>(), false, false, u"Espace",
                            {u"NumeroUtilisateur"});
}

std::vector<uint32_t> TXiStatsUtilisateurInternet_Base::ListerStatsUtilisateur(
    TypeGenreEspace AEspace, uint32_t AUtilisateur) {
  TypeStatsUtilisateurInternet LCle;
  LCle.Espace = AEspace;
  LCle.NumeroUtilisateur = AUtilisateur;
  // Only Espace and NumeroUtilisateur are compared, so the records of every RangUtilisateur come
  // back; the sort then puts them by record number instead of rank.
  std::vector<uint32_t> r = FIndexUtilisateur->ChercherNumeros(&LCle, 2);
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace tessaron
