// The base instanciator: the publication of one base at a time to its
// target, and the school hooks (context, container, patcher list, parameter
// blocks and post-read converters).
#include <gtest/gtest.h>

#include "database/DictionnaireConvertisseurs.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/SectionsEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/InstanciateurBase.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {
namespace instanciateur_base_essai {

using essai::TBaseNBXi;
using essai::TNetBaseNB;

// The cast goes through the raw pointer, so an object of another class gives an empty pointer
// instead of an error; the tests assert the result before they use it.
template <class T, class U>
IPtr<T> DeClasse(const IPtr<U>& AObjet) {
  return IPtr<T>(dynamic_cast<T*>(AObjet.get()));
}

// Records what it receives, as "proxies <list>", "rendus <list>",
// "contexte <context or nil>".
class TCibleEssai : public TObjetInterfacable, public virtual ICiblePublicationBase {
 public:
  TS_CLASSE(TCibleEssai, TObjetInterfacable)
  TS_INTERFACES(ICiblePublicationBase)
  TCibleEssai() : TObjetInterfacable(true) {}
  // Only the address is kept, as an untyped pointer: the records can be compared with what a base
  // returns, but nothing may be read through them once that base is gone.
  void RecevoirListeProxies(TListeProxiesServicesInvocables* AListe) override {
    Appels.push_back({"proxies", AListe});
  }
  void RendreListeProxies(TListeProxiesServicesInvocables* AListe) override {
    Appels.push_back({"rendus", AListe});
  }
  // An empty context is recorded as a null address, which is how the tests recognise a withdrawal.
  void SetContexteSerialisation(const IPtr<IContexteSerialisation>& AContexte) override {
    Appels.push_back({"contexte", AContexte.get()});
  }
  // Calls in the order received. The tests clear it between two steps, so that a comparison covers
  // the calls of one step and fails on an extra one.
  std::vector<std::pair<std::string, const void*>> Appels;
};

// Makes the school instanciator usable without real publication: bases are built by the tests
// themselves, hence the empty Instancier, and whatever the class publishes goes to the recording
// target.
class TInstanciateurEssai : public TCustomInstanciateurBaseNebrix {
 public:
  TS_CLASSE(TInstanciateurEssai, TCustomInstanciateurBaseNebrix)
  explicit TInstanciateurEssai(bool AAvecProxies) : TCustomInstanciateurBaseNebrix(AAvecProxies) {}
  void Instancier(uint32_t, TBaseXi*&, IPtr<TNetBase>&) override {}
  // Public, so that a test can read the calls after acting on the instanciator.
  IPtr<TCibleEssai> Cible = Nouveau<TCibleEssai>();

 protected:
  IPtr<ICiblePublicationBase> GetCiblePublication() override { return Cible; }
};

class InstanciateurBase : public ::testing::Test {
 protected:
  // A school base with its stored form. Xi is declared before Net because Net's constructor
  // receives it, and members are initialised in the order of their declaration.
  struct TBase {
    TBaseNBXi* Xi = CreerNonCompte<TBaseNBXi>();
    IPtr<TNetBaseNB> Net;
    // AEtats is a mask of state bits: a state numbered n is passed as 1u << n.
    TBase(IPtr<IPersonnalisationNetBase> APersonnalisation, uint32_t AEtats = 0)
        : Net(Nouveau<TNetBaseNB>(0u, Xi, AEtats, std::move(APersonnalisation), nullptr)) {}
    // The stored form was given Xi, so its reference is dropped first and Xi destroyed after it;
    // the reverse order would leave Net with a dangling pointer during its own end.
    ~TBase() {
      Net = nullptr;
      Xi->Detruire();
    }
  };
  using TAppels = std::vector<std::pair<std::string, const void*>>;
  // The calls expected when ABase is published with proxies: its proxies list first, then its
  // context. The order counts, since whole vectors are compared.
  static TAppels Publication(TNetBase* ABase) {
    return {{"proxies", ABase->GetListeProxies()},
            {"contexte", ABase->GetContexteSerialisation().get()}};
  }
  // The calls expected when ABase is withdrawn: the same list is given back, then the context is
  // set to null. It must be evaluated while ABase still exists.
  static TAppels Retrait(TNetBase* ABase) {
    return {{"rendus", ABase->GetListeProxies()}, {"contexte", nullptr}};
  }

  IPtr<TInstanciateurEssai> FInstanciateur = Nouveau<TInstanciateurEssai>(true);
  // Evaluated at the time of the call: a test that replaces FInstanciateur must do so before it
  // builds its bases, or they would keep the former one.
  IPtr<IPersonnalisationNetBase> Personnalisation() {
    return IPtr<IPersonnalisationNetBase>(FInstanciateur);
  }
};

TEST_F(InstanciateurBase, UneSeuleBasePubliee) {
  // A reference to the target's own list, so the records of later calls appear in it without being
  // fetched again.
  auto& LAppels = FInstanciateur->Cible->Appels;
  {
    // Both bases live until the end of this block, where b goes first and then a, in reverse order
    // of declaration.
    TBase a(Personnalisation()), b(Personnalisation());
    FInstanciateur->PublierApresLecture(a.Net.get());
    EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), a.Net.get());
    EXPECT_EQ(LAppels, Publication(a.Net.get()));
    LAppels.clear();
    // Again: nothing.
    FInstanciateur->Publier(a.Net.get());
    EXPECT_TRUE(LAppels.empty());
    // A second base: refused, the first stays.
    try {
      FInstanciateur->Publier(b.Net.get());
      // Reached when no exception was thrown, so a silent acceptance of the second base also fails
      // the test.
      ADD_FAILURE() << "second base";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Impossible de publier deux bases");
    }
    // The refusal must leave the state as it was: a is still the published base, and the checks
    // further down show that the target was told nothing.
    EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), a.Net.get());
    // Closing the other base changes nothing.
    FInstanciateur->DepublierSiPubliee(b.Net.get());
    EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), a.Net.get());
    EXPECT_TRUE(LAppels.empty());
    FInstanciateur->DepublierSiPubliee(a.Net.get());
    EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), nullptr);
    EXPECT_EQ(LAppels, Retrait(a.Net.get()));
    LAppels.clear();
    // Once a is withdrawn the place is free, and b, refused a moment ago, is accepted.
    FInstanciateur->Publier(b.Net.get());
    EXPECT_EQ(LAppels, Publication(b.Net.get()));
    // Emptied while b is still published, so that what is found after the block comes from b's end
    // alone.
    LAppels.clear();
  }
  // The stored base withdraws itself when it goes.
  EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), nullptr);
  // The size is asserted first because the next line reads the second element. The first record is
  // not compared: b has gone and its list can no longer be asked for.
  ASSERT_EQ(LAppels.size(), 2u);
  EXPECT_EQ(LAppels[1], (std::pair<std::string, const void*>("contexte", nullptr)));
}

// Publishing null with nothing published still sends a null context, but gives back no proxies
// list since none was handed out.
TEST_F(InstanciateurBase, RetraitSansBasePubliee) {
  FInstanciateur->Publier(nullptr);
  EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), nullptr);
  EXPECT_EQ(FInstanciateur->Cible->Appels, (TAppels{{"contexte", nullptr}}));
}

TEST_F(InstanciateurBase, SansProxiesNiPublicationMarquee) {
  // Replaced before a and b are built, so that both receive the instanciator without proxies.
  FInstanciateur = Nouveau<TInstanciateurEssai>(false);
  TBase a(Personnalisation()), b(Personnalisation(), 1u << EtatsNetBase::SansPublicationApresFlux);
  // The state bit of b makes the publication after a read do nothing; the complete list of calls
  // compared at the end confirms that b sent nothing either.
  FInstanciateur->PublierApresLecture(b.Net.get());
  EXPECT_EQ(FInstanciateur->GetNetBasePubliee(), nullptr);
  FInstanciateur->PublierApresLecture(a.Net.get());
  FInstanciateur->Publier(nullptr);
  // Without proxies, publishing a and then null leaves two context calls, a's and the null one,
  // with no "proxies" or "rendus" around them.
  EXPECT_EQ(
      FInstanciateur->Cible->Appels,
      (TAppels{{"contexte", a.Net->GetContexteSerialisation().get()}, {"contexte", nullptr}}));
}

TEST_F(InstanciateurBase, ContexteEtConteneurDeLaBase) {
  TBase a(Personnalisation());
  auto LContexte = DeClasse<TContexteSerialisationNetBase>(a.Net->GetContexteSerialisation());
  ASSERT_TRUE(LContexte);
  // The context leads back to the stored base it came from, not merely to one of the same class.
  EXPECT_EQ(LContexte->NetBase(), a.Net.get());
  EXPECT_TRUE(dynamic_cast<TFichierNetBase*>(a.Net->GetFichierNetBase()));
}

TEST_F(InstanciateurBase, ListePatcheursDeLaVersionDuFichier) {
  // The first two fields are set on the stored base, the last two are what the patcher list must
  // report for them.
  struct TCas {
    TypeVersion Fichier;
    TypeProduitCorvalis Produit;
    TypeVersion Version;
    TypeProduitCorvalis ProduitListe;
  };
  const TCas LCas[] = {
      {{24, 0, 5, 3}, PCV_KIV, {24, 0, 5, 3}, PCV_KIV},
      {{0, 0, 0, 7}, PCV_MALVERO, {}, PCV_MALVERO},
      {{22, 0, 1}, PCV_NEBRIX, {22, 0, 1}, PCV_KIV},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Fichier.EnChaine()));
    TBaseScoEssai LSco;
    auto LNet = Nouveau<TNetBase>(0u, &*LSco, 0u, Personnalisation(), nullptr);
    LNet->SetVersion(c.Fichier, true);
    LNet->SetProduit(c.Produit);
    IPtr<IListePatcheursNetBase> l;
    FInstanciateur->GetListePatcheurs(LNet.get(), l);
    auto LListe = DeClasse<TListePatcheursNetBaseNebrix>(l);
    ASSERT_TRUE(LListe);
    EXPECT_EQ(LListe->Version(), c.Version);
    EXPECT_EQ(LListe->Produit(), c.ProduitListe);
    EXPECT_EQ(LListe->Base(), &*LSco);
    // The references to the list go before the stored base, and the stored base before LSco, which
    // ends with the loop turn.
    l = nullptr;
    LListe = nullptr;
    LNet = nullptr;
  }
}

// A school stored base of a given program version that notes, at the end
// of a reading (after the converters ran), which school converters its
// dictionary holds.
class TNetBaseScoFichierEssai : public TNetBase {
 public:
  TS_CLASSE(TNetBaseScoFichierEssai, TNetBase)
  using TNetBase::GetVersionProgramme;
  using TNetBase::TNetBase;
  // Lets a test choose the program's version for one base, so that a file can be written by one
  // version and read by another within the same run.
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = Programme; }
  // For code 1, an inherited result of 0 is turned into 1; other codes and other results pass
  // through. Thus 0 with code 1 gives 1, while 0 with code 2 stays 0.
  int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACode, IPtr<IErreur>& AErreur,
                          TypeProduitCorvalis AProduit, const TypeVersion& AVersion) override {
    const int32_t r = TNetBase::VerifierVersion(AListe, ACode, AErreur, AProduit, AVersion);
    return r == 0 && ACode == 1 ? 1 : r;
  }
  // The inherited handling runs first. Other events, or a base without a converter dictionary,
  // leave the noted list as it is.
  void SurEvenement(TypeEvenementNetBase AEvenement, IPtr<IErreur>& AErreur) override {
    TNetBase::SurEvenement(AEvenement, AErreur);
    if (AEvenement != evt_FinLectureBase || !GetConvertisseurs()) return;
    // Names are noted in the fixed order of the loop below, so the expected lists do not depend on
    // the dictionary's own order.
    Convertisseurs.clear();
    for (const char16_t* n :
         {u"SuppressionArticlesVidesObsoletes", u"ConvertisseurGestionAbsenceEleveOuverte",
          u"SousItemB2ISelonConsignesNov2010", u"MiseAJourBrevet2013", u"MiseAJourBrevet2014"})
      if (GetConvertisseurs()->ContainsKey(n)) Convertisseurs.push_back(n);
  }
  TypeVersion Programme;
  std::vector<UString> Convertisseurs;
};

// The instanciator over the section layout of the tests.
class TInstanciateurFichierEssai : public TInstanciateurEssai {
 public:
  TS_CLASSE(TInstanciateurFichierEssai, TInstanciateurEssai)
  TInstanciateurFichierEssai() : TInstanciateurEssai(false) {}
  // The same list object is handed out at each request, to the writing base as to the reading one.
  void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override {
    AListe = FListe;
  }

 private:
  IPtr<IListeNetFormatterClass> FListe = Nouveau<essai::TListeSectionsEssai>();
};

class InstanciateurBaseFichier : public essai::DossierEssai {
 protected:
  // One side of the exchange, the writer or the reader. Sco comes before Net, whose constructor
  // takes its address.
  struct TCote {
    TBaseScoEssai Sco;
    IPtr<TNetBaseScoFichierEssai> Net;
    TCote(const IPtr<IPersonnalisationNetBase>& APersonnalisation, const TypeVersion& AProgramme)
        : Net(Nouveau<TNetBaseScoFichierEssai>(0u, &*Sco, 0u, APersonnalisation, nullptr)) {
      // Set after construction but before the base is created or read, the moment from which the
      // version matters to the test.
      Net->Programme = AProgramme;
    }
    ~TCote() { Net = nullptr; }
    // Null when the base holds no data of that name or holds it under another class, which the
    // tests check before going further.
    TNetDonneeParametresBaseSco* Parametres() const {
      return dynamic_cast<TNetDonneeParametresBaseSco*>(Net->GetNetDonneeParNom(u"PARAMBASE"));
    }
  };
  IPtr<TInstanciateurFichierEssai> FInstanciateur = Nouveau<TInstanciateurFichierEssai>();
  IPtr<IPersonnalisationNetBase> Personnalisation() {
    return IPtr<IPersonnalisationNetBase>(FInstanciateur);
  }
};

// A base created through the instanciator writes its parameter blocks; a
// base reading the file gets its "PARAMBASE" back (also when the file's
// version differs from the program's) and the converters of the file's
// version; emptying it again registers and creates nothing twice.
TEST_F(InstanciateurBaseFichier, ParametresEtConvertisseursDUneBaseLue) {
  struct TCas {
    TypeVersion Fichier;
    TypeVersion Programme;
    std::vector<UString> Convertisseurs;
  };
  const TCas LCas[] = {
      {{24, 0, 5, 13},
       {24, 0, 5, 14},
       {u"SuppressionArticlesVidesObsoletes", u"ConvertisseurGestionAbsenceEleveOuverte",
        u"MiseAJourBrevet2014"}},
      {{24, 0, 5, 14},
       {24, 0, 5, 14},
       {u"SuppressionArticlesVidesObsoletes", u"ConvertisseurGestionAbsenceEleveOuverte"}},
      // A program later in its first three numbers: the stored data are made
      // again for its version after the read, "PARAMBASE" with them.
      {{24, 0, 5, 14},
       {24, 0, 6, 0},
       {u"SuppressionArticlesVidesObsoletes", u"ConvertisseurGestionAbsenceEleveOuverte"}},
  };
  const UString LFichier = CheminU("base.kiv");
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Fichier.EnChaine() + u" / " + c.Programme.EnChaine()));
    IPtr<IErreur> e;
    {
      // The writer runs with the file's version as its program version: this is what gives the
      // file the version the reader must find.
      TCote w(Personnalisation(), c.Fichier);
      w.Net->CreerNouvelleBase(LFichier, {GOF_LectureEcriture}, e, {}, nullptr, nullptr);
      ASSERT_FALSE(e) << essai::MessagesResultat(e);
      ASSERT_NE(w.Parametres(), nullptr);
      // In a base just created, the parameter data exist but the base block is still null.
      EXPECT_EQ(w.Parametres()->GetBlocBase(), nullptr);
      w.Net->FermerBase();
    }
    // The raw bytes are searched for the names of the data, which shows that they were written
    // without relying on the reader.
    const std::string LOctets = Lire("base.kiv");
    for (const char* t : {"PARAMBASE", "PROP", "PRMSAUVMONO", "RENCONTRE"})
      EXPECT_NE(LOctets.find(t), std::string::npos) << t;

    TCote r(Personnalisation(), c.Programme);
    r.Net->LireBaseDepuisFichiers(LFichier, {GOF_LectureSeule}, e, nullptr, nullptr, {}, nullptr);
    EXPECT_FALSE(e) << essai::MessagesResultat(e);
    EXPECT_EQ(r.Net->GetVersionFichier(), c.Fichier);
    EXPECT_EQ(r.Net->Convertisseurs, c.Convertisseurs);
    TNetDonneeParametresBaseSco* LParametres = r.Parametres();
    ASSERT_NE(LParametres, nullptr);
    EXPECT_EQ(LParametres->BlocsDansOrdre().size(),
              static_cast<size_t>(CNombreBlocsParametresNebrix));
    // Called a second time on a base already fitted out: the same object must still be found under
    // "PARAMBASE", hence a comparison of addresses and not of contents.
    FInstanciateur->InstancierDonneesSco(r.Net.get());
    EXPECT_EQ(r.Parametres(), LParametres);
    // Closed before the file is removed, as some platforms refuse to delete an open file; the next
    // case creates its base under the same path.
    r.Net->FermerBase();
    std::filesystem::remove(Chemin("base.kiv"));
  }
}

}  // namespace instanciateur_base_essai
}  // namespace tessaron
