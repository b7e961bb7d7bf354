// Auxiliary school bases over the tests' section layout: their instanciator,
// a provider that counts its calls, and a fixture that registers a list of
// open bases for the test, writes school base files to read back and
// records the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/SectionsEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/base/BaseXiSco.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/ParametresPropriete.h"

namespace tessaron::essai {

class TInstanciateurAuxiliaireEssai : public TInstanciateurBaseAuxiliaireSco {
 public:
  TS_CLASSE(TInstanciateurAuxiliaireEssai, TInstanciateurBaseAuxiliaireSco)
  void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override {
    AListe = FListe;
  }

 private:
  IPtr<IListeNetFormatterClass> FListe = Nouveau<TListeSectionsEssai>();
};

class TFournisseurAuxiliaireEssai : public TObjetInterfacable,
                                    public virtual IFournisseurInstanciateurBaseAuxiliaire {
 public:
  TS_CLASSE(TFournisseurAuxiliaireEssai, TObjetInterfacable)
  TS_INTERFACES(IFournisseurInstanciateurBaseAuxiliaire)
  TFournisseurAuxiliaireEssai() : TObjetInterfacable(true) {}
  void CreerInstanciateurBaseAuxiliaire(IPtr<IInstanciateurBase>& AInstanciateur) override {
    AInstanciateur = Nouveau<TInstanciateurAuxiliaireEssai>();
    ++Appels;
  }
  int32_t Appels = 0;
};

// The running program's version, which the auxiliary bases write and read.
class TInformationApplicationAuxiliaireEssai : public TObjetInterfacable,
                                               public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationAuxiliaireEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplicationAuxiliaireEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Tessaron"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return {24, 0, 5, 14}; }
};

class BaseAuxiliaireEssai : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    SetRangBaseCourante(0);
    FInscriptions.Ajouter(IListeNetBases::IID, IPtr<IInterface>(FListe));
    FInscriptions.Ajouter(IInformationApplication::IID,
                          IPtr<IInterface>(Nouveau<TInformationApplicationAuxiliaireEssai>()));
  }
  void TearDown() override {
    FInscriptions.Retirer();
    FListe->Vider();
    SetRangBaseCourante(0);
    DossierEssai::TearDown();
  }

  bool AttacherFournisseur() {
    return AttacherFournisseurInstanciateurBaseAuxiliaire(
        FListe.get(), IPtr<IFournisseurInstanciateurBaseAuxiliaire>(FFournisseur));
  }

  // From here on, every message shown goes to Montres (message, title).
  void EcouterMessages() {
    IPtr<IPileGestionMessageSimple> LPile = Nouveau<TPileGestionMessageSimple>(
        IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
            [this](const UString& m, const UString& t, int32_t) {
              Montres.emplace_back(VersUtf8(m), VersUtf8(t));
              return IDYES;
            },
            false)));
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, LPile);
  }

  // Writes the school base file ANom of the test folder with the identifier
  // AIdentificateur; its card names the file without its extension.
  UString EcrireBase(const std::string& ANom, uint32_t AIdentificateur) {
    const UString LChemin = CheminU(ANom);
    TSourceAleatoirePropriete LSource([AIdentificateur] { return AIdentificateur; });
    auto LInstanciateur = Nouveau<TInstanciateurAuxiliaireEssai>();
    TBaseXi* x = nullptr;
    IPtr<TNetBase> n;
    LInstanciateur->Instancier(0, x, n);
    IPtr<IErreur> e;
    n->CreerNouvelleBase(LChemin, {GOF_LectureEcriture}, e, {}, nullptr, nullptr);
    EXPECT_FALSE(e) << MessagesResultat(e);
    n->FermerBase();
    n = nullptr;
    x->Detruire();
    return LChemin;
  }

  std::vector<std::pair<std::string, std::string>> Montres;
  IPtr<TInstanciateurAuxiliaireEssai> FInstanciateur = Nouveau<TInstanciateurAuxiliaireEssai>();
  IPtr<TFournisseurAuxiliaireEssai> FFournisseur = Nouveau<TFournisseurAuxiliaireEssai>();
  IPtr<TListeNetBases> FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));
  // What the fixture and its tests register; TearDown removes it first.
  TInscriptionExtensions FInscriptions;
};

}  // namespace tessaron::essai
