// A container that names a file and holds a network file, and does nothing
// else: for the tests of the formatters.
#pragma once

#include "database/FichierNetBase.h"
#include "database/FichierReseau.h"

namespace tessaron::essai {

// Its state is the name given at construction and the network file held. Operations on the content
// do nothing and leave their error argument as it was, so a null error after a call proves no work
// done.
class TFichierNetBaseNeutre : public TObjetInterfacable, public virtual IFichierNetBase {
 public:
  TS_CLASSE(TFichierNetBaseNeutre, TObjetInterfacable)
  TS_INTERFACES(IFichierNetBase)
  TFichierNetBaseNeutre(UString ANom, IPtr<TFichierReseau> AFichier)
      : TObjetInterfacable(true), FNom(std::move(ANom)), FFichier(std::move(AFichier)) {}
  void SetExtension(const UString&) override {}
  UString GetExtension() override { return {}; }
  UString GetNomFichier() override { return FNom; }
  void SetChemin(const UString&, bool, IPtr<IErreur>&) override {}
  // Holding a network file is the whole test: the file itself is not asked whether it is still
  // usable. A container built with a null file therefore starts closed.
  bool EstOuvertValide() override { return FFichier.get() != nullptr; }
  bool Existe() override { return false; }
  bool Supprimer() override { return true; }
  // The pointer is lent, and the container keeps its own reference. After Fermer or
  // SetFichierReseau that reference is gone, so the pointer must not be kept across them.
  TFichierReseau* GetFichierReseau() override { return FFichier.get(); }
  void SetFichierReseau(IPtr<TFichierReseau> AFichier) override { FFichier = std::move(AFichier); }
  // There is no base behind this container, so code given one must accept null here.
  INetBaseFichier* GetNetBase() override { return nullptr; }
  void ViderFichier(const UString&, IPtr<IErreur>&) override {}
  void Copier(const UString&, bool, IPtr<IErreur>&) override {}
  void EcrireContenuDans(IBinaryFormatter*) override {}
  bool AjouterDansCompresseur(TCompresseurZip*) override { return false; }
  void Creer(TypeModeOuvertureFichier, IPtr<IErreur>&) override {}
  void Ouvrir(TypeModeOuvertureFichier, bool, IPtr<IErreur>&) override {}
  void Fermer() override { FFichier = nullptr; }
  void Flush() override {}
  int64_t Taille() override { return 0; }
  int32_t NumeroFormat() override { return 0; }
  void Reouvrir(bool) override {}
  void AjouterNetDonnee(TCustomNetDonnee*) override {}
  void RetirerNetDonnee(TCustomNetDonnee*) override {}
  bool CommandesEcritesDepuisFlush() override { return false; }
  void EcrireCommandes(const TypeCommandesSerialisees&, IPtr<IErreur>&) override {}
  void SetGestionnaireInvocateurs(TGestionnaireInvocateursMultiples*) override {}
  void Lire(TArrayOfString*, IProgression*, IPtr<IErreur>&) override {}
  void Ecrire(IBinaryFormatter*, IProgression*, IPtr<IErreur>&) override {}

 private:
  UString FNom;
  IPtr<TFichierReseau> FFichier;
};

}  // namespace tessaron::essai
