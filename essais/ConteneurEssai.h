// A base-file container of the tests on one file, in the tests' layout of
// sections, with its data; articles numbered by generation, and the messages
// of a result tree for failure texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "essais/SectionsEssai.h"

namespace tessaron::essai {

using TArticlesEssai = std::vector<std::pair<int32_t, UString>>;

// ANombre articles whose numbers carry the generation AGeneration.
inline TArticlesEssai ArticlesDeGeneration(int32_t ANombre, int32_t AGeneration) {
  TArticlesEssai r;
  for (int32_t i = 1; i <= ANombre; ++i)
    r.emplace_back(i * 100000 + AGeneration, u"article " + DepuisUtf8(std::to_string(i)));
  return r;
}

// Every message of a result tree, one per line.
inline std::string MessagesResultat(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return {};
  std::string r = VersUtf8(AResultat->GetMessage()) + "\n";
  for (const auto& s : AResultat->GetTousLesResultats()) r += VersUtf8(s->GetMessage()) + "\n";
  return r;
}

// The container is freed before its data and its base.
struct TConteneurEssai {
  explicit TConteneurEssai(const UString& AChemin,
                           IPtr<IListeNetFormatterClass> AListe = Nouveau<TListeSectionsEssai>(),
                           const UString& AExtension = u".ess") {
    auto LBase = Nouveau<TNetBaseEssai>(std::move(AListe));
    Base = LBase.get();
    RefBase = LBase;
    auto LConteneur = Nouveau<TFichierNetBaseEssai>(
        Base, TBinaryFormatterClass::De<TBinaryFormatter>(), AExtension);
    Conteneur = LConteneur.get();
    Fichier = LConteneur;
    IPtr<IErreur> e;
    Conteneur->SetChemin(AChemin, false, e);
  }
  TNetDonneeEssai* Ajouter(const UString& ANom, TArticlesEssai AArticles = {}) {
    Donnees.push_back(NouvelleDonnee(ANom));
    TNetDonneeEssai* d = Donnees.back().get();
    d->FArticles = std::move(AArticles);
    Conteneur->AjouterNetDonnee(d);
    return d;
  }
  void CreerFichier(TypeModeOuvertureFichier AMode = GOF_LectureEcritureExclusive) {
    IPtr<IErreur> e;
    Conteneur->Creer(AMode, e);
    ASSERT_FALSE(e) << MessagesResultat(e);
  }
  void Ouvrir(TypeModeOuvertureFichier AMode = GOF_LectureSeule) {
    IPtr<IErreur> e;
    Conteneur->Ouvrir(AMode, false, e);
    ASSERT_FALSE(e) << MessagesResultat(e);
  }
  void Ecrire() {
    IPtr<IErreur> e;
    Conteneur->Ecrire(nullptr, nullptr, e);
    ASSERT_FALSE(e) << MessagesResultat(e);
  }
  IPtr<IErreur> Lire(TArrayOfString* ANoms = nullptr, IProgression* AProgression = nullptr) {
    IPtr<IErreur> e;
    Conteneur->Lire(ANoms, AProgression, e);
    return e;
  }

  IPtr<INetBaseFichier> RefBase;
  TNetBaseEssai* Base;
  std::vector<TDonneeEssai> Donnees;
  IPtr<IFichierNetBase> Fichier;
  TFichierNetBaseEssai* Conteneur;
};

}  // namespace tessaron::essai
