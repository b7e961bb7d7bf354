// A school base of the tests on the school's current layout, and a fixture
// that writes it to a file of its folder and reads it back through its
// container: shared by the tests of the school base file.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "database/NetBase.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/SectionsEssai.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/ListeNetFormatterClassSco.h"
#include "school/files/NetFichierParametresNebrix.h"

namespace tessaron::fichier_base_sco {

class TPersonnalisationScoEssai : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationScoEssai, TPersonnalisationNetBase)
  TPersonnalisationScoEssai() : TPersonnalisationNetBase(Nouveau<TListeNetFormatterClassSco>()) {}
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TNetFichierParametresNebrix>(static_cast<INetBaseFichier*>(ABase));
  }
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}
};

// A school base of program version 24.0.5.0: the 26 parameter blocks and
// one datum of the tests per name of Tables, in that order; keeps the
// sections named in Conservees.
class TNetBaseFichierEssai : public TNetBase, public virtual IConservationSectionsNetBase {
 public:
  TS_CLASSE(TNetBaseFichierEssai, TNetBase)
  TS_INTERFACES(IConservationSectionsNetBase)
  using TNetBase::GetVersionProgramme;
  using TNetBase::TNetBase;
  void InstancierNetDonnees() override {
    if (!Sco) return;
    Donnee = InstancierParametresBaseNebrix(this, Sco, CreerBlocParametresNebrix);
    for (const UString& n : Tables) AjouterNetDonnee(CreerNonCompte<essai::TNetDonneeEssai>(n));
  }
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = Programme; }
  // Accepts what the base class leaves undecided, as a base reading files must.
  int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACode, IPtr<IErreur>& AErreur,
                          TypeProduitCorvalis AProduit, const TypeVersion& AVersion) override {
    const int32_t r = TNetBase::VerifierVersion(AListe, ACode, AErreur, AProduit, AVersion);
    return r == 0 && ACode == 1 ? 1 : r;
  }
  // Counts the emptyings, with the version the base had then.
  void Vider() override {
    Vidages.push_back(GetVersion());
    TNetBase::Vider();
  }
  bool ConserverSection(const UString& ANom) override {
    return std::find(Conservees.begin(), Conservees.end(), ANom) != Conservees.end();
  }
  essai::TNetDonneeEssai* Table(const UString& ANom) {
    return dynamic_cast<essai::TNetDonneeEssai*>(GetNetDonneeParNom(ANom));
  }

  TBaseXiSco* Sco = nullptr;
  TypeVersion Programme{24, 0, 5, 0};
  TNetDonneeParametresBaseSco* Donnee = nullptr;
  std::vector<UString> Tables;
  std::vector<UString> Conservees;
  std::vector<TypeVersion> Vidages;
};

struct TCote {
  TBaseScoEssai Sco;
  IPtr<TNetBaseFichierEssai> Base;
  explicit TCote(std::vector<UString> ATables, std::vector<UString> AConservees = {}) {
    Base =
        Nouveau<TNetBaseFichierEssai>(1, &*Sco, 0, Nouveau<TPersonnalisationScoEssai>(), nullptr);
    Base->Sco = &*Sco;
    Base->Tables = std::move(ATables);
    Base->Conservees = std::move(AConservees);
    Base->SetProduit(PCV_NEBRIX);
    Base->SetVersion({24, 0, 5, 0}, true);
  }
  ~TCote() { Base = nullptr; }
  IFichierNetBase* Conteneur() const { return Base->GetFichierNetBase(); }
};

class FichierBaseScoEssai : public essai::DossierEssai {
 protected:
  using essai::DossierEssai::Ecrire;
  using essai::DossierEssai::Lire;
  void Ecrire(TCote& ACote, const std::string& ANom = "base.kiv") {
    IPtr<IErreur> e;
    ACote.Conteneur()->SetChemin(CheminU(ANom), true, e);
    ACote.Conteneur()->Creer(GOF_LectureEcriture, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
    ACote.Conteneur()->Ecrire(nullptr, nullptr, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  // The messages of the read's errors or failure; empty on success.
  std::string Lire(TCote& ACote, const std::string& ANom = "base.kiv") {
    ACote.Conteneur()->Fermer();
    IPtr<IErreur> e;
    ACote.Conteneur()->SetChemin(CheminU(ANom), true, e);
    ACote.Conteneur()->Ouvrir(GOF_LectureSeule, false, e);
    if (e) return essai::MessagesResultat(e);
    std::string r;
    try {
      ACote.Conteneur()->Lire(nullptr, nullptr, e);
      r = essai::MessagesResultat(e);
    } catch (const EResultat& x) {
      r = VersUtf8(x.Message()) + "\n" + essai::MessagesResultat(x.GetResultat());
    }
    ACote.Conteneur()->Fermer();
    return r;
  }
};

}  // namespace tessaron::fichier_base_sco
