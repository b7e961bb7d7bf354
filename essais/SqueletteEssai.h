// Base files of the tests' layout of sections (SectionsEssai.h) as images in
// memory, with that layout's walk for skeletons, and commands appended.
// Used by the skeleton's tests, the minimal stream's fuzz target and the
// stream benchmarks.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "database/SqueletteNetFichier.h"
#include "essais/SectionsEssai.h"

namespace tessaron::essai {

// The tests' layout, walkable for skeletons: the header, "PARAM" and its
// size, then "DATA" (name, class, size) and "CMD" (size) sections.
class TNetFormatterSqueletteEssai : public TNetFormatterSections,
                                    public virtual IParcoursSquelette {
 public:
  TS_CLASSE(TNetFormatterSqueletteEssai, TNetFormatterSections)
  TS_INTERFACES(IParcoursSquelette)
  using TNetFormatterSections::TNetFormatterSections;

  void ParcourirSquelette(TConstructeurSquelette& AConstructeur) override {
    TStream* f = GetFlux();
    TypeEnteteNetFichier LEntete;
    uint8_t LProduit = 0;
    LireWord(LEntete.Signature);
    if (LEntete.Signature != KSignature)
      throw EReadError(u"Erreur lecture Entete Signature inconnue");
    LireByte(LEntete.VersionFichier);
    LireByte(LEntete.SousVersionFichier);
    LireByte(LProduit);
    TypeVersion LVersion;
    LVersion.Deserialiser(this);
    TypeEnteteNetBase LEnteteBase;
    LireBuffer(LEnteteBase.Octets.data(), 48);
    AConstructeur.GererEnteteFichier(LEntete, true, LVersion,
                                     static_cast<TypeProduitCorvalis>(LProduit), LEnteteBase);
    const int64_t LDebutParametres = f->GetPosition();
    UString LEtiquette;
    LireString(LEtiquette);
    if (LEtiquette != u"PARAM")
      throw EReadError(u"Erreur lecture Entete signature parametres incorrectes");
    int32_t LTaille = 0;
    LireLongInt(LTaille);
    AConstructeur.GererParametresBase(this, LTaille, f->GetPosition() - LDebutParametres,
                                      LDebutParametres);
    while (f->Restant() > 0) {
      AConstructeur.SetPositionSignature(f->GetPosition());
      LireString(LEtiquette);
      if (LEtiquette == u"DATA") {
        UString LNom, LClasse;
        LireString(LNom);
        LireString(LClasse);
        const int64_t LPosition = f->GetPosition();
        LireLongInt(LTaille);
        AConstructeur.GererNetDonnee(this, LNom, LTaille, 4, LPosition);
      } else if (LEtiquette == u"CMD") {
        const int64_t LPosition = f->GetPosition();
        LireLongInt(LTaille);
        AConstructeur.GererCommande(this, LTaille, 4, LPosition);
        AConstructeur.SetPositionSignature(f->GetPosition());
      } else {
        throw EReadError(u"Etiquette de section inconnue");
      }
    }
  }
};

class TListeSqueletteEssai : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeSqueletteEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    FFormatterCourant = ClasseNetFormatter<TNetFormatterSqueletteEssai>();
    FFormatters = {ClasseNetFormatter<TNetFormatterSqueletteEssai>()};
  }
};

// A table of the image: its name and its articles.
using TTableImageEssai = std::pair<UString, std::vector<std::pair<int32_t, UString>>>;

// The image of a base holding ATables (in that order) and the parameter
// text, written by the file container, then ACommandes command sections of
// ATailleCommande bytes each.
inline std::vector<uint8_t> ImageBaseEssai(const std::vector<TTableImageEssai>& ATables,
                                           const UString& AParametre = u"réglages",
                                           int32_t ACommandes = 0, int32_t ATailleCommande = 12) {
  auto LBase = Nouveau<TNetBaseEssai>(Nouveau<TListeSqueletteEssai>());
  LBase->AjouterEtat(EtatsNetBase::EcritureFlux);
  auto LConteneur = Nouveau<TFichierNetBaseEssai>(
      LBase.get(), TBinaryFormatterClass::De<TBinaryFormatter>(), u".ess");
  LConteneur->FParametre = AParametre;
  std::vector<TDonneeEssai> LDonnees;
  for (const auto& [LNom, LArticles] : ATables) {
    LDonnees.push_back(NouvelleDonnee(LNom));
    LDonnees.back()->FArticles = LArticles;
    LConteneur->AjouterNetDonnee(LDonnees.back().get());
  }
  TMemoryStream LImage;
  auto LDestination = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LImage);
  IPtr<IErreur> e;
  LConteneur->Ecrire(LDestination.get(), nullptr, e);
  if (e) throw Exception(e->GetMessage());
  for (int32_t i = 0; i < ACommandes; ++i) {
    LDestination->EcrireString(u"CMD");
    LDestination->EcrireLongInt(ATailleCommande);
    for (int32_t k = 0; k < ATailleCommande; ++k)
      LDestination->EcrireByte(static_cast<uint8_t>(i + k));
  }
  for (const auto& d : LDonnees) LConteneur->RetirerNetDonnee(d.get());
  return LImage.Octets();
}

// The skeleton of an image, in blocks of ATailleBloc bytes.
inline std::unique_ptr<TSqueletteNetFichier> SqueletteEssai(const std::vector<uint8_t>& AImage,
                                                            int32_t ATailleBloc) {
  TMemoryStream f(AImage);
  auto LFormateur = Nouveau<TNetFormatterSqueletteEssai>(ENC_UTF8, false, &f);
  auto LDecoupeur = Nouveau<TDecoupeurDonneesBrutesStandard>(ATailleBloc);
  return ConstruireSquelette(LFormateur.get(), LDecoupeur.get());
}

}  // namespace tessaron::essai
