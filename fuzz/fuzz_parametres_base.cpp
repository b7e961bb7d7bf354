// Fuzz target: the reader of the parameters section of a school base file
// (tags with their renames, canaries, the blocks that older versions lack,
// every block's layout of every version) over one school base kept between
// inputs, then the converters that the blocks registered for an older file,
// run against services that change nothing.
// Input: the product (byte 0), the version (bytes 1 to 4), the blocks
// (byte 5: bit 0, every block a canary, a 32-bit value and a canary; else
// bit 1, that layout for every block but the real one of rank byte 5 / 4
// modulo 26; else every block real), then the section.
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/NetBase.h"
#include "essais/MiseEnPageEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurAbsenceFormatGEP.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/files/NetFichierParametresNebrix.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/interfaces/people/ServiceSco_AutorisationPersonnel.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"

using namespace tessaron;

namespace {

class TNetBaseFuzz : public TNetBase {
 public:
  TS_CLASSE(TNetBaseFuzz, TNetBase)
  using TNetBase::GetVersionProgramme;
  using TNetBase::TNetBase;
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = {24, 0, 5, 0}; }
  // The running application is of the file's product.
  TypeProduitCorvalis GetProduitProgramme() override { return GetProduit(); }
};

class TBlocFuzz : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TBlocFuzz, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void LireChamps(IFormatter* f) override {
    VerifierCanary(f);
    uint32_t v = 0;
    f->LireCardinal(v);
    VerifierCanary(f);
  }
};

// The services that the blocks and the converters call: each accepts and
// changes nothing, so that the base stays as it was between inputs.
class TServicesFuzz : public TObjetInterfacable,
                      public TNonApplicable_IServiceEleve,
                      public TNonApplicable_IServiceAutorisationProfesseur,
                      public TNonApplicable_IServiceAutorisationPersonnel,
                      public TNonApplicable_IServiceMotifAbsenceEleve,
                      public TNonApplicable_IServiceMotifRetard,
                      public TNonApplicable_IServiceEtablissementBase,
                      public TNonApplicable_IServiceRecreation,
                      public TNonApplicable_IServiceSignatureCP,
                      public TNonApplicable_IServiceSignature,
                      public virtual IDonneesAbsencesAvant24 {
 public:
  TS_CLASSE(TServicesFuzz, TObjetInterfacable)
  TS_INTERFACES(IServiceEleve, IServiceAutorisationProfesseur, IServiceAutorisationPersonnel,
                IServiceMotifAbsenceEleve, IServiceMotifRetard, IServiceEtablissementBase,
                IServiceRecreation, IServiceSignature, IDonneesAbsencesAvant24)
  TServicesFuzz() : TObjetInterfacable(true) {}
  // The establishments' own creation and deletion stay not applicable.
  using TNonApplicable_IServiceAutorisationPersonnel::Creer;
  using TNonApplicable_IServiceAutorisationPersonnel::Supprimer;
  using TNonApplicable_IServiceAutorisationProfesseur::Supprimer;
  using TNonApplicable_IServiceEleve::Creer;
  using TNonApplicable_IServiceEtablissementBase::Creer;
  using TNonApplicable_IServiceEtablissementBase::Supprimer;
  using TNonApplicable_IServiceMotifAbsenceEleve::Creer;
  using TNonApplicable_IServiceMotifAbsenceEleve::Supprimer;
  using TNonApplicable_IServiceMotifRetard::Creer;
  using TNonApplicable_IServiceMotifRetard::Supprimer;
  using TNonApplicable_IServiceRecreation::Supprimer;
  using TNonApplicable_IServiceSignature::Supprimer;
  IPtr<IResultat> ModifierExamenScolaireTableau(std::span<const uint32_t>, uint32_t,
                                                const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierSurModele(uint32_t, TypeEleve&, bool, bool, bool, bool, bool) override {}
  void Supprimer(uint32_t, bool) override {}
  void ModifierEmailAutorise(uint32_t, bool) override {}
  IPtr<IResultat> SupprimerTous(bool, bool, const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierSurModele(uint32_t, TypeAutorisationProfesseur&) override {}
  IPtr<IResultat> ModifierOptionsDeconnexionAutomatiqueTableau(
      std::span<const uint32_t>, bool, uint32_t, const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierLettreType(uint32_t, uint32_t) override {}
  void ModifierSMSType(uint32_t, uint32_t) override {}
  void ForcerModifier(uint32_t, const TypeMotifAbsenceEleve&) override {}
  void ForcerModifier(uint32_t, const TypeMotifRetard&) override {}
  void ModifierSocleEntPartenaire(uint32_t, const TypeSocleEntPartenaire&) override {}
  void ModifierNumeroHebergement(uint32_t, const UString&) override {}
  void ModifierCheminExportMalVero(uint32_t, const UString&) override {}
  void ModifierExportationSocleEnt(uint32_t, const TypeExportationSocleEnt&) override {}
  void Creer(const UString&, uint32_t, bool, const TypeOrigineCreationRecre&,
             uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void Creer(const UString&, std::span<const uint8_t>, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void ModifierLogo(uint32_t, std::span<const uint8_t>) override {}
  uint32_t MotifAbsenceParDefaut() override { return 1; }
  uint32_t MotifRetardParDefaut() override { return 1; }
  bool RetardExiste(uint32_t, int32_t) override { return false; }
  int32_t DJBulletinStocke(uint32_t) override { return 0; }
};

class TProxyFuzz : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyFuzz, TProxyServiceInvocable)
  explicit TProxyFuzz(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The school base of every input, with its services and one record in each
// table that the converters walk, so that they reach their services.
TBaseXiSco* BaseFuzzParametres() {
  static TBaseXiSco* LBase = [] {
    auto* b = CreerNonCompte<TBaseXiSco>();
    b->InitialiserBaseVide();
    static TListeProxiesServicesInvocables LProxies;
    static const IPtr<TServicesFuzz> LServices = Nouveau<TServicesFuzz>();
    for (const TGUID& g :
         {IServiceEleve::IID, IServiceAutorisationProfesseur::IID,
          IServiceAutorisationPersonnel::IID, IServiceMotifAbsenceEleve::IID,
          IServiceMotifRetard::IID, IServiceEtablissementBase::IID, IServiceRecreation::IID,
          IServiceSignature::IID, IDonneesAbsencesAvant24::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyFuzz>(g);
      p->SetService(IPtr<IInterface>(static_cast<IServiceEleve*>(LServices.get())));
      LProxies.AjouterProxy(p);
    }
    TSetupBaseXi::SetListeProxies(b, &LProxies);
    const auto Un = [](auto* AXi) {
      typename std::remove_pointer_t<decltype(AXi)>::TypeEnregistrement r{};
      AXi->ValeursParDefaut(r);
      AXi->CreerArticle(r);
    };
    Un(b->XiAutorisationProfesseur());
    Un(b->XiAutorisationPersonnel());
    Un(b->XiLettreType());
    Un(b->XiSMSType());
    TypeEtablissement t;
    b->XiEtablissement()->ValeursParDefaut(t);
    TypeEntete n;
    b->XiEntete()->ValeursParDefaut(n);
    TypeEtablissementBase e;
    b->XiEtablissementBase()->ValeursParDefaut(e);
    e.NumeroEtablissement = b->XiEtablissement()->CreerArticle(t);
    e.NumeroEnteteParDefaut = b->XiEntete()->CreerArticle(n);
    b->XiEtablissementBase()->CreerArticle(e);
    return b;
  }();
  return LBase;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 6) return 0;
  TBaseXiSco* LSco = BaseFuzzParametres();
  auto LBase = Nouveau<TNetBaseFuzz>(0u, nullptr, 0u, nullptr, nullptr);
  LBase->SetProduit(static_cast<TypeProduitCorvalis>(AOctets[0] % (PCV_OUTIL + 1)));
  // A file's version: the reading converts, with its dictionary of converters.
  LBase->SetVersion(TypeVersion{AOctets[1], AOctets[2], AOctets[3], AOctets[4]}, true);
  const bool LTousSimples = (AOctets[5] & 1) != 0;
  const bool LUnReel = (AOctets[5] & 2) != 0;
  const int32_t LRangReel = (AOctets[5] >> 2) % CNombreBlocsParametresNebrix;
  auto* LDonnee = CreerNonCompte<TNetDonneeParametresBaseSco>(LBase.get(), LBase->GetProduit());
  LDonnee->CreerBlocs(
      LBase.get(), LSco, [LTousSimples, LUnReel, LRangReel](int32_t r, TNetBase* b, TBaseXiSco* x) {
        if (!LTousSimples && (!LUnReel || r == LRangReel))
          return CreerBlocParametresNebrix(r, b, x);
        return static_cast<TNetParametresBase*>(
            CreerNonCompte<TBlocFuzz>(b, x, nullptr, UString(CBlocsParametresNebrix[r].Etiquette)));
      });
  {
    auto LConteneur =
        Nouveau<TNetFichierParametresNebrix>(static_cast<INetBaseFichier*>(LBase.get()));
    LConteneur->AjouterNetDonnee(LDonnee);
    TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 6, AOctets + ATaille));
    auto LFormateur = Nouveau<essai::TNetFormatterNeutre>(ENC_UTF8, false, &LFlux);
    IPtr<IErreur> LErreur;
    bool LLu = false;
    try {
      LConteneur->LireParametresBase(LFormateur.get(), LErreur);
      LLu = true;
    } catch (const Exception&) {
    }
    // A section read whole: the converters run as after a base's read (they
    // report their errors and never raise).
    if (LLu && LBase->GetConvertisseurs()) {
      IPtr<IErreur> LConversion;
      LBase->GetConvertisseurs()->TraiterPostLecture(LConversion);
    }
    LConteneur->RetirerNetDonnee(LDonnee);
  }
  LDonnee->Detruire();
  return 0;
}
