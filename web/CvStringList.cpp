// TCvStringList: line and column operations over a list of text lines.
#include "web/CvStringList.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/CvFile.h"

namespace tessaron {

std::vector<UString> DecouperLignes(UStringView AChaine) {
  std::vector<UString> LLignes;
  size_t LDebut = 0;
  size_t i = 0;
  while (i < AChaine.size()) {
    char16_t c = AChaine[i];
    if (c != u'\r' && c != u'\n') {
      ++i;
      continue;
    }
    LLignes.emplace_back(AChaine.substr(LDebut, i - LDebut));
    i += (c == u'\r' && i + 1 < AChaine.size() && AChaine[i + 1] == u'\n') ? 2 : 1;
    LDebut = i;
  }
  if (LDebut < AChaine.size()) LLignes.emplace_back(AChaine.substr(LDebut));
  return LLignes;
}

void TCvStringList::Add(UString ALigne) {
  FLignes.push_back(std::move(ALigne));
  Modifie();
}

void TCvStringList::Clear() {
  FLignes.clear();
  Modifie();
}

void TCvStringList::RemplacerLignes(std::vector<UString> ALignes) {
  FLignes = std::move(ALignes);
  Modifie();
}

int64_t TCvStringList::Decalage(int32_t ALigne, int32_t AColonne) const {
  int64_t LDecalage = 0;
  int32_t LFin = std::clamp(ALigne, 0, Count());
  for (int32_t l = 0; l < LFin; ++l) LDecalage += static_cast<int64_t>(FLignes[size_t(l)].size());
  if (ALigne < 0 || ALigne >= Count()) return LDecalage;
  int64_t LLongueur = static_cast<int64_t>(FLignes[size_t(ALigne)].size());
  return LDecalage + std::clamp<int64_t>(int64_t(AColonne) - 1, 0, LLongueur);
}

int32_t TCvStringList::DistanceEntrePositions(int32_t ALigneDebut, int32_t AColonneDebut,
                                              int32_t ALigneFin, int32_t AColonneFin) const {
  return static_cast<int32_t>(Decalage(ALigneFin, AColonneFin) -
                              Decalage(ALigneDebut, AColonneDebut));
}

int32_t TCvStringList::SupprimerSection(int32_t ALigneDebut, int32_t AColonneDebut,
                                        int32_t ALigneFin, int32_t AColonneFin) {
  if (ALigneDebut < 0) {
    ALigneDebut = 0;
    AColonneDebut = 1;
  }
  if (ALigneDebut >= Count()) return 0;
  UString& LPremiere = FLignes[size_t(ALigneDebut)];
  size_t LCoupe =
      size_t(std::clamp<int64_t>(int64_t(AColonneDebut) - 1, 0, int64_t(LPremiere.size())));
  int64_t LDebut = Decalage(ALigneDebut, AColonneDebut);
  int64_t LFin = Decalage(ALigneFin, AColonneFin);
  if (LFin <= LDebut) return 0;
  if (ALigneFin >= Count()) {
    LPremiere.resize(LCoupe);
    FLignes.erase(FLignes.begin() + ALigneDebut + 1, FLignes.end());
  } else {
    const UString& LDerniere = FLignes[size_t(ALigneFin)];
    size_t LReste =
        size_t(std::clamp<int64_t>(int64_t(AColonneFin) - 1, 0, int64_t(LDerniere.size())));
    UString LJointe = LPremiere.substr(0, LCoupe) + LDerniere.substr(LReste);
    FLignes.erase(FLignes.begin() + ALigneDebut + 1, FLignes.begin() + ALigneFin + 1);
    FLignes[size_t(ALigneDebut)] = std::move(LJointe);
  }
  Modifie();
  return static_cast<int32_t>(LFin - LDebut);
}

int32_t TCvStringList::DeplacerPosition(int32_t& ALigne, int32_t& AColonne, int32_t ADelta) const {
  if (FLignes.empty()) {
    ALigne = 0;
    AColonne = 1;
    return 0;
  }
  if (ALigne >= Count()) {
    ALigne = Count() - 1;
    AColonne = static_cast<int32_t>(FLignes.back().size()) + 1;
    return ADelta;
  }
  int64_t LTotal = Decalage(Count(), 1);
  int64_t LDepart = Decalage(ALigne, AColonne);
  int64_t LCible = std::clamp<int64_t>(LDepart + ADelta, 0, std::max<int64_t>(LTotal - 1, 0));
  // The line holding the target character: the first non-empty line whose
  // characters reach past it.
  int64_t LAvant = 0;
  for (int32_t l = 0; l < Count(); ++l) {
    int64_t LLongueur = static_cast<int64_t>(FLignes[size_t(l)].size());
    if (LCible < LAvant + LLongueur) {
      ALigne = l;
      AColonne = static_cast<int32_t>(LCible - LAvant) + 1;
      return static_cast<int32_t>(LCible - LDepart);
    }
    LAvant += LLongueur;
  }
  // A text without any character.
  ALigne = 0;
  AColonne = 1;
  return static_cast<int32_t>(-LDepart);
}

UString TCvStringList::SaveToString() const {
  UString LTexte;
  for (size_t i = 0; i < FLignes.size(); ++i) {
    if (i > 0) LTexte += u"\r\n";
    LTexte += FLignes[i];
  }
  return LTexte;
}

void TCvStringList::LoadFromString(UStringView AChaine) {
  RemplacerLignes(DecouperLignes(AChaine));
}

void TCvStringList::SaveToFile(const UString& AFichier) const {
  UString LTexte;
  for (const UString& LLigne : FLignes) {
    LTexte += LLigne;
    LTexte += u"\r\n";
  }
  std::string LOctets = "\xEF\xBB\xBF" + VersUtf8(LTexte);
  TFileStream LFlux(VersUtf8(AFichier), fmCreate);
  LFlux.WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
}

void TCvStringList::Attendre(int32_t AMillisecondes) {
  std::this_thread::sleep_for(std::chrono::milliseconds(AMillisecondes));
}

bool TCvStringList::SupprimerFichier(const UString& AFichier) {
  return TFile::Delete(AFichier);
}

bool TCvStringList::SauverEnFichierUTF8(const UString& AFichier) {
  constexpr int32_t KEssaisSuppression = 50;
  constexpr int32_t KPauseSuppressionMs = 100;
  if (TFile::Exists(AFichier)) {
    bool LSupprime = false;
    for (int32_t i = 0; i < KEssaisSuppression && !LSupprime; ++i) {
      LSupprime = SupprimerFichier(AFichier);
      if (!LSupprime && i + 1 < KEssaisSuppression) Attendre(KPauseSuppressionMs);
    }
    if (!LSupprime) return false;
  }
  SaveToFile(AFichier);
  return true;
}

}  // namespace tessaron
