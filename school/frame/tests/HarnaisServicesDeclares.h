// The harness of the declared services: every service a folder declares run
// against its table by its declaration alone (creation from a model and from
// fields, each setter and its unknown numbers, the whole-record
// modification, deletion, whole-table
// deletion, the array variants under the three policies with element 2
// failing (a creation's too), and counting the success of element 1 unless declared without
// (an array without result: element 2 in the exception journal or not, as declared),
// every method refused to a consulting caller). The folder's test
// program defines CasServicesDeclares, one case per service, and
// instantiates ServiceParCas with TS_HARNAIS_SERVICES_DECLARES("its/folder/").
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "database/BaseXi.h"
#include "database/InfosChamps.h"
#include "database/XiCS.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/DroitsServices.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace harnais_services_declares {

// Fills ARecord (a record of the service's table, at its defaults) with a
// valid record; AVariante 0 and 1 give two that the table accepts together.
// ARefs makes the rows a record needs, shared within the test.
using TRemplir = std::function<void(TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs,
                                    void* ARecord, int AVariante)>;

// The cases of the program, by the service's name.
const std::map<UString, TRemplir>& CasServicesDeclares();
// The folder whose declared services the program runs (TS_HARNAIS_SERVICES_DECLARES).
std::string_view DossierServicesDeclares();

// A value of a described type for one call.
class TValeur {
 public:
  explicit TValeur(const TInfoType* AType)
      : FType(AType),
        FMemoire(::operator new(AType->TailleCpp, std::align_val_t(alignof(std::max_align_t)))) {
    FType->Operations.Construire(FMemoire);
  }
  ~TValeur() {
    FType->Operations.Detruire(FMemoire);
    ::operator delete(FMemoire, std::align_val_t(alignof(std::max_align_t)));
  }
  TValeur(const TValeur&) = delete;
  TValeur& operator=(const TValeur&) = delete;
  void* Adresse() const { return FMemoire; }

 private:
  const TInfoType* FType;
  void* FMemoire;
};

// One call of a method of the declared interface, its arguments by name.
class TAppel {
 public:
  TAppel(const TInterfaceInvocable* AInterface, const UString& AMethode) : FInterface(AInterface) {
    const auto& l = AInterface->Methodes();
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].Nom == AMethode) {
        FIndice = static_cast<int32_t>(i) + 3;
        FMethode = &l[i];
      }
    if (!FMethode) throw EInvalidOperation(u"méthode absente " + AMethode);
    if (FMethode->TypeResultat)
      FValeurs.push_back(std::make_unique<TValeur>(FMethode->TypeResultat));
    for (const TInfoParametreMethode& p : FMethode->Parametres) {
      if (p.Drapeaux & pfArray) {
        FTableaux.emplace_back();
        FValeurs.push_back(nullptr);
      } else {
        FValeurs.push_back(std::make_unique<TValeur>(p.Type));
      }
    }
  }
  const TInfoMethodeType& Methode() const { return *FMethode; }
  void* Valeur(size_t AParametre) {
    return FValeurs[AParametre + (FMethode->TypeResultat ? 1 : 0)]->Adresse();
  }
  // The array parameter (the first one with pfArray).
  void Tableau(std::vector<uint32_t> AElements) { FTableaux.front() = std::move(AElements); }
  IPtr<IResultat> Resultat() { return *static_cast<IPtr<IResultat>*>(FValeurs.front()->Adresse()); }
  void Appeler(IInterface* AService) {
    std::vector<void*> v;
    std::vector<TypeTableauOuvert> LOuverts;
    LOuverts.reserve(FTableaux.size());
    size_t t = 0;
    for (auto& p : FValeurs) {
      if (p) {
        v.push_back(p->Adresse());
        continue;
      }
      std::vector<uint32_t>& e = FTableaux[t++];
      LOuverts.push_back({e.data(), static_cast<int32_t>(e.size()) - 1});
      v.push_back(&LOuverts.back());
    }
    TCadreAppel c{AService, v.data(), static_cast<int32_t>(v.size())};
    FInterface->Deleguer(FInterface->InterfaceDe(AService), FIndice, c);
  }

 private:
  const TInterfaceInvocable* FInterface;
  int32_t FIndice = 0;
  const TInfoMethodeType* FMethode = nullptr;
  std::vector<std::unique_ptr<TValeur>> FValeurs;
  std::vector<std::vector<uint32_t>> FTableaux;
};

inline UStringView SansA(UStringView ANom) {
  return ANom.size() > 1 && ANom[0] == u'A' ? ANom.substr(1) : ANom;
}

// The fields of two records that differ, by name.
inline std::vector<UString> Differences(const TInfoType* ARecord, const void* a, const void* b) {
  std::vector<UString> r;
  for (const TInfoChamp* c : TInfosChamps::De(ARecord).CompareContenus(a, b))
    r.push_back(c->NomChamp());
  return r;
}

// The field of ARecord named like the parameter (or as the creation names
// it), its value copied from or to a frame value.
inline const TInfoChamp& ChampDuParametre(const TInfoType* ARecord,
                                          const TInfoParametreMethode& AParametre,
                                          const TOperationDeclaree* AOperation = nullptr) {
  UStringView LNom = SansA(AParametre.Nom);
  // A setter's value goes to its field: the one declared, else the method's
  // name after "Modifier" (without "Tableau" for an array), as the frame reads it.
  UString LChamp;
  if (AOperation && AOperation->Genre == TypeOperationDeclaree::Modification) {
    LChamp = AOperation->Champ;
    if (LChamp.empty()) {
      LChamp = AOperation->Methode;
      if (LChamp.starts_with(u"Modifier")) LChamp.erase(0, 8);
      if (AOperation->Tableau && LChamp.ends_with(u"Tableau")) LChamp.erase(LChamp.size() - 7);
    }
    LNom = LChamp;
  }
  if (AOperation)
    for (const auto& [LParametre, LChamp] : AOperation->ChampsDesParametres)
      if (LParametre == AParametre.Nom) LNom = LChamp;
  const TInfoChamp* c = TInfosChamps::De(ARecord).GetInfoChamp(LNom);
  if (!c) {
    // As the frame reads it: the one field of that name in a sub-record.
    const UString LSuffixe = u"." + UString(LNom);
    for (const TInfoChamp* x : TInfosChamps::De(ARecord).GetListeChamps()) {
      if (!x->NomChamp().ends_with(LSuffixe)) continue;
      if (c) throw EInvalidOperation(u"deux champs pour " + AParametre.Nom);
      c = x;
    }
  }
  if (!c) throw EInvalidOperation(u"aucun champ pour " + AParametre.Nom);
  return *c;
}

// The field holds the same value in both records: by its comparison, by
// its bits for a set or an array of ordinals, or, for a field that is a
// record, by its own fields.
inline bool MemeValeur(const TInfoChamp& AChamp, const void* A, const void* B) {
  if (AChamp.Comparateur()) return AChamp.Comparateur()(AChamp.Adresse(A), AChamp.Adresse(B)) == 0;
  const TInfoType* t = AChamp.TypeInfo();
  // A set, or an array of ordinals (counters): their bits.
  const bool LOrdinaux =
      t->Genre == tkArray && t->TypeElement &&
      (t->TypeElement->Genre == tkInteger || t->TypeElement->Genre == tkEnumeration);
  if (t->Genre == tkSet || LOrdinaux)
    return std::memcmp(AChamp.Adresse(A), AChamp.Adresse(B), t->TailleCpp) == 0;
  if (AChamp.TypeInfo()->Genre != tkRecord) return false;
  return TInfosChamps::De(AChamp.TypeInfo())
      .CompareContenus(AChamp.Adresse(A), AChamp.Adresse(B))
      .empty();
}

class ServiceParCas : public ::testing::TestWithParam<const TDeclarationService*> {
 protected:
  void SetUp() override {
    D = GetParam();
    const auto it = CasServicesDeclares().find(D->Nom);
    ASSERT_NE(it, CasServicesDeclares().end()) << "no case for " << VersUtf8(D->Nom);
    Remplir = it->second;
    // Every declared service, on the base's list: a hook may call another.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    Interface = InterfaceInvocable(D->Interface);
    ASSERT_TRUE(Interface);
  }
  void TearDown() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  TXiClientServeur_* T() const { return D->Table(&*Base); }
  const TInfoType* Record() const { return T()->Description().TypeInfo; }
  // A valid record of variant AVariante at ARecord (of the record's type).
  void Modele(void* ARecord, int AVariante) {
    T()->InitialiserArticle(ARecord);
    Remplir(&*Base, Refs, ARecord, AVariante);
  }
  uint32_t CreerDirect(int AVariante) {
    TValeur r(Record());
    Modele(r.Adresse(), AVariante);
    return T()->CreerArticle(r.Adresse());
  }
  void Appeler(TAppel& AAppel) {
    AAppel.Appeler(Proxies.GetProxy(D->Interface)->GetService().get());
  }
  // AArret: the arrays stopped at the first failure.
  std::vector<const TOperationDeclaree*> Operations(TypeOperationDeclaree AGenre, bool ATableau,
                                                    bool AArret = false) const {
    std::vector<const TOperationDeclaree*> r;
    for (const TOperationDeclaree& o : D->Operations)
      if (o.Genre == AGenre && o.Tableau == ATableau && o.ArretAuPremierEchec == AArret &&
          !o.Remplacer)
        r.push_back(&o);
    return r;
  }
  // A number that is no article.
  uint32_t Absent() const { return T()->DernierIdent() + 1000; }
  const void* Article(uint32_t n) const { return T()->Enregistrement(n); }

  const TDeclarationService* D = nullptr;
  TRemplir Remplir;
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  const TInterfaceInvocable* Interface = nullptr;
};

TEST_P(ServiceParCas, CreationDepuisUnModele) {
  for (const TOperationDeclaree* o : Operations(TypeOperationDeclaree::CreationSurModele, false)) {
    SCOPED_TRACE(VersUtf8(o->Methode));
    TAppel a(Interface, o->Methode);
    Modele(a.Valeur(0), 0);
    TInfosChamps::De(Record()).GetInfoChamp(u"Ident")->TypeInfo()->EcrireOrdinal(
        TInfosChamps::De(Record()).GetInfoChamp(u"Ident")->Adresse(a.Valeur(0)), 55555);
    // The model as sent: a service may hand back what it made.
    TValeur LEnvoye(Record());
    Record()->Operations.Copier(a.Valeur(0), LEnvoye.Adresse());
    Appeler(a);  // the parameters outside the fields at their defaults
    const uint32_t n = *static_cast<uint32_t*>(a.Valeur(a.Methode().Parametres.size() - 1));
    ASSERT_TRUE(T()->ArticleExiste(n));
    // A hooked creation may make the rows its record names (logins, contact
    // details): only the plain one writes the model as sent.
    if (!o->Avant && !o->Apres) {
      EXPECT_EQ(Differences(Record(), Article(n), LEnvoye.Adresse()),
                std::vector<UString>{u"Ident"});
    }
    EXPECT_NE(T()->GetIdent(n), 55555u);
  }
}

TEST_P(ServiceParCas, CreationDepuisLesChamps) {
  for (const TOperationDeclaree* o : Operations(TypeOperationDeclaree::Creation, false)) {
    SCOPED_TRACE(VersUtf8(o->Methode));
    T()->Vider();  // two creations of the same variant may not stand together
    TAppel a(Interface, o->Methode);
    TValeur m(Record());
    Modele(m.Adresse(), 0);
    const auto& p = a.Methode().Parametres;
    const auto HorsChamp = [&](size_t i) {
      return std::find(o->ParametresHorsChamps.begin(), o->ParametresHorsChamps.end(), p[i].Nom) !=
             o->ParametresHorsChamps.end();
    };
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      if (HorsChamp(i)) continue;  // left at its default
      const TInfoChamp& c = ChampDuParametre(Record(), p[i], o);
      c.TypeInfo()->Operations.Copier(c.Adresse(m.Adresse()), a.Valeur(i));
    }
    Appeler(a);
    const uint32_t n = *static_cast<uint32_t*>(a.Valeur(p.size() - 1));
    ASSERT_TRUE(T()->ArticleExiste(n));
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      if (HorsChamp(i)) continue;
      const TInfoChamp& c = ChampDuParametre(Record(), p[i], o);
      EXPECT_TRUE(MemeValeur(c, Article(n), m.Adresse())) << VersUtf8(p[i].Nom);
    }
  }
}

TEST_P(ServiceParCas, ChaqueModificationEtSesNumerosInconnus) {
  for (const TOperationDeclaree* o : Operations(TypeOperationDeclaree::Modification, false)) {
    SCOPED_TRACE(VersUtf8(o->Methode));
    T()->Vider();  // each setter on a record of its own, variant 0 again
    const uint32_t n = CreerDirect(0);
    TValeur v(Record());
    Modele(v.Adresse(), 1);
    TAppel a(Interface, o->Methode);
    const TInfoChamp& c = ChampDuParametre(Record(), a.Methode().Parametres[1], o);
    c.TypeInfo()->Operations.Copier(c.Adresse(v.Adresse()), a.Valeur(1));
    for (uint32_t LInconnu : {0u, Absent()}) {
      *static_cast<uint32_t*>(a.Valeur(0)) = LInconnu;
      EXPECT_THROW(Appeler(a), EExceptionArticleInexistant);
    }
    *static_cast<uint32_t*>(a.Valeur(0)) = n;
    Appeler(a);
    EXPECT_TRUE(MemeValeur(c, Article(n), v.Adresse())) << VersUtf8(c.NomChamp());
  }
}

TEST_P(ServiceParCas, ModificationsDeLEnregistrementEntier) {
  for (const TOperationDeclaree* o :
       Operations(TypeOperationDeclaree::ModificationSurModele, false)) {
    SCOPED_TRACE(VersUtf8(o->Methode));
    T()->Vider();
    const uint32_t n = CreerDirect(0);
    const uint32_t LIdent = T()->GetIdent(n);
    TAppel a(Interface, o->Methode);
    Modele(a.Valeur(1), 1);
    for (uint32_t LInconnu : {0u, Absent()}) {
      *static_cast<uint32_t*>(a.Valeur(0)) = LInconnu;
      EXPECT_THROW(Appeler(a), EExceptionArticleInexistant);
    }
    *static_cast<uint32_t*>(a.Valeur(0)) = n;
    Appeler(a);
    EXPECT_EQ(T()->GetIdent(n), LIdent);
    // A var model comes back with the article's Ident.
    const bool LVar = a.Methode().Parametres[1].Drapeaux & pfVar;
    EXPECT_EQ(Differences(Record(), Article(n), a.Valeur(1)),
              LVar ? std::vector<UString>{} : std::vector<UString>{u"Ident"});
  }
}

TEST_P(ServiceParCas, SuppressionsEtSuppressionTotale) {
  for (const TOperationDeclaree* o : Operations(TypeOperationDeclaree::Suppression, false)) {
    SCOPED_TRACE(VersUtf8(o->Methode));
    T()->Vider();
    const uint32_t n = CreerDirect(0);
    TAppel a(Interface, o->Methode);
    *static_cast<uint32_t*>(a.Valeur(0)) = n;
    Appeler(a);
    EXPECT_FALSE(T()->ArticleExiste(n));
    EXPECT_THROW(Appeler(a), EExceptionArticleInexistant);
    *static_cast<uint32_t*>(a.Valeur(0)) = 0;
    EXPECT_THROW(Appeler(a), EExceptionArticleInexistant);
  }
  for (const TOperationDeclaree* o : Operations(TypeOperationDeclaree::SuppressionTotale, false)) {
    SCOPED_TRACE(VersUtf8(o->Methode));
    T()->Vider();
    CreerDirect(0);
    CreerDirect(1);
    TAppel a(Interface, o->Methode);
    Appeler(a);
    EXPECT_EQ(T()->NbArticles(), 0);
  }
}

// Element 2 (no article) fails: everything undone under OOT_AnnulerSiErreur
// (element 1 kept when the declaration keeps those before a failure);
// otherwise the others done and element 2 alone named. Where only failures
// carrying a result go to the policy, element 2's goes up under any policy,
// element 1 done.
TEST_P(ServiceParCas, TableauxSelonLaPolitique) {
  for (TypeOperationDeclaree g :
       {TypeOperationDeclaree::Suppression, TypeOperationDeclaree::Modification})
    for (const TOperationDeclaree* o : Operations(g, true))
      for (TypeOptionOperationTableau LOption :
           {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
        SCOPED_TRACE(VersUtf8(o->Methode) + " " + std::to_string(int(LOption)));
        T()->Vider();
        const uint32_t x = CreerDirect(0);
        TValeur v(Record());
        Modele(v.Adresse(), 1);
        TAppel a(Interface, o->Methode);
        const auto& p = a.Methode().Parametres;
        a.Tableau({x, Absent()});
        const TInfoChamp* c = g == TypeOperationDeclaree::Modification
                                  ? &ChampDuParametre(Record(), p[1], o)
                                  : nullptr;
        if (c) c->TypeInfo()->Operations.Copier(c->Adresse(v.Adresse()), a.Valeur(1));
        *static_cast<TypeOptionOperationTableau*>(a.Valeur(p.size() - 1)) = LOption;
        TValeur LAvant(Record());
        T()->LireArticle(x, LAvant.Adresse());
        TJournalExceptionsInscrit LJournal;
        if (LOption == OOT_AnnulerSiErreur) {
          EXPECT_ANY_THROW(Appeler(a));
          EXPECT_TRUE(LJournal.Entrees().empty());
          if (o->GarderPrecedents || o->EchecsResultatsSeuls) {
            // The element before the failure stays done.
            if (c)
              EXPECT_TRUE(MemeValeur(*c, Article(x), v.Adresse()));
            else
              EXPECT_FALSE(T()->ArticleExiste(x));
            continue;
          }
          ASSERT_TRUE(T()->ArticleExiste(x));
          EXPECT_TRUE(Differences(Record(), Article(x), LAvant.Adresse()).empty());
          continue;
        }
        if (o->EchecsResultatsSeuls) {
          // The absent element's failure carries no result: it goes up
          // under any policy, the element before it staying done.
          EXPECT_ANY_THROW(Appeler(a));
        } else {
          Appeler(a);
        }
        if (c)
          EXPECT_TRUE(MemeValeur(*c, Article(x), v.Adresse()));
        else
          EXPECT_FALSE(T()->ArticleExiste(x));
        if (o->EchecsResultatsSeuls) continue;
        if (o->SansResultat) {
          // A procedure: nothing reported, element 2 journalled when declared so.
          if (!o->JournaliserEchecs) {
            EXPECT_TRUE(LJournal.Entrees().empty());
            continue;
          }
          ASSERT_EQ(LJournal.Entrees().size(), 1u);
          EXPECT_EQ(LJournal.Entrees()[0].Contexte,
                    VersUtf8(Interface->Nom) + "." + VersUtf8(o->Methode));
          EXPECT_TRUE(LJournal.Entrees()[0].Message.starts_with("élément d'Ident 0 : "))
              << LJournal.Entrees()[0].Message;
          continue;
        }
        auto r = Supports<IResultatOperationTableau>(a.Resultat());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetNbSucces(), o->SansSucces ? 0 : 1);
        std::vector<uint32_t> LEnErreur;
        r->GetNumerosEnErreur(LEnErreur);
        EXPECT_EQ(LEnErreur, std::vector<uint32_t>{Absent()});
      }
}

// A creation's array of {the valid record's number, a number that is no
// article}: the second refused; nothing made under OOT_AnnulerSiErreur,
// otherwise the first made with the other arguments and the second alone
// named.
TEST_P(ServiceParCas, TableauxDeCreationSelonLaPolitique) {
  for (const TOperationDeclaree* o : Operations(TypeOperationDeclaree::Creation, true))
    for (TypeOptionOperationTableau LOption :
         {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
      SCOPED_TRACE(VersUtf8(o->Methode) + " " + std::to_string(int(LOption)));
      T()->Vider();
      TValeur m(Record());
      Modele(m.Adresse(), 0);
      TAppel a(Interface, o->Methode);
      const auto& p = a.Methode().Parametres;
      uint32_t LElement = 0;
      for (size_t i = 0; i + 1 < p.size(); ++i) {
        const TInfoChamp& c = ChampDuParametre(Record(), p[i], o);
        if (p[i].Drapeaux & pfArray)
          LElement = *static_cast<const uint32_t*>(c.Adresse(m.Adresse()));
        else
          c.TypeInfo()->Operations.Copier(c.Adresse(m.Adresse()), a.Valeur(i));
      }
      const uint32_t LAbsent = LElement + 100000;
      a.Tableau({LElement, LAbsent});
      *static_cast<TypeOptionOperationTableau*>(a.Valeur(p.size() - 1)) = LOption;
      if (LOption == OOT_AnnulerSiErreur) {
        EXPECT_ANY_THROW(Appeler(a));
        EXPECT_EQ(T()->NbArticles(), 0);
        continue;
      }
      Appeler(a);
      ASSERT_EQ(T()->NbArticles(), 1);
      // Each parameter's field as sent, the array's from its first element.
      const uint32_t n = T()->GetNumerosArticles().front();
      for (size_t i = 0; i + 1 < p.size(); ++i) {
        const TInfoChamp& c = ChampDuParametre(Record(), p[i], o);
        EXPECT_TRUE(MemeValeur(c, Article(n), m.Adresse())) << VersUtf8(p[i].Nom);
      }
      auto r = Supports<IResultatOperationTableau>(a.Resultat());
      ASSERT_TRUE(r);
      EXPECT_EQ(r->GetNbSucces(), o->SansSucces ? 0 : 1);
      std::vector<uint32_t> LEnErreur;
      r->GetNumerosEnErreur(LEnErreur);
      EXPECT_EQ(LEnErreur, std::vector<uint32_t>{LAbsent});
    }
}

// One element no article: the loop raises there; an element after it is left
// as it was, one before it is done.
TEST_P(ServiceParCas, TableauxArretesAuPremierEchec) {
  for (TypeOperationDeclaree g :
       {TypeOperationDeclaree::Suppression, TypeOperationDeclaree::Modification})
    for (const TOperationDeclaree* o : Operations(g, true, true)) {
      SCOPED_TRACE(VersUtf8(o->Methode));
      T()->Vider();
      const uint32_t x = CreerDirect(0);
      TValeur v(Record());
      Modele(v.Adresse(), 1);
      TAppel a(Interface, o->Methode);
      const auto& p = a.Methode().Parametres;
      const TInfoChamp* c =
          g == TypeOperationDeclaree::Modification ? &ChampDuParametre(Record(), p[1], o) : nullptr;
      if (c) c->TypeInfo()->Operations.Copier(c->Adresse(v.Adresse()), a.Valeur(1));
      *static_cast<TypeOptionOperationTableau*>(a.Valeur(p.size() - 1)) =
          OOT_ContinuerSiErreurRetourSucces;
      TValeur LAvant(Record());
      T()->LireArticle(x, LAvant.Adresse());
      a.Tableau({Absent(), x});
      EXPECT_THROW(Appeler(a), EExceptionArticleInexistant);
      ASSERT_TRUE(T()->ArticleExiste(x));
      EXPECT_TRUE(Differences(Record(), Article(x), LAvant.Adresse()).empty());
      a.Tableau({x, Absent()});
      EXPECT_THROW(Appeler(a), EExceptionArticleInexistant);
      if (c)
        EXPECT_TRUE(MemeValeur(*c, Article(x), v.Adresse()));
      else
        EXPECT_FALSE(T()->ArticleExiste(x));
    }
}

// A channel that grants what a connection that only consults is granted:
// the rights of every caller and of a logged user.
class TCanalConsultation : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalConsultation, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  TCanalConsultation() : TObjetInterfacable(true) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    const TypeGenreDroit g = GenreDuDroit(ADroit);
    return g == TypeGenreDroit::Tous || g == TypeGenreDroit::Logue;
  }
};

// Through a dispatch: every declared operation writes, so a consulting
// caller is refused each before it runs.
TEST_P(ServiceParCas, DroitsRefusesAUneConnexionDeConsultation) {
  IPtr<TInterlocuteurBoucle> LServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> LClient = Nouveau<TInterlocuteurBoucle>(1);
  LServeur->Relier(LClient.get());
  LClient->Relier(LServeur.get());
  Nouveau<TServiceDeclare>(LServeur->GetListeProxies(), nullptr, &*Base, *D);
  LServeur->SetAutorisationInvocation(Nouveau<TCanalConsultation>());
  IPtr<TProxyGeneriqueServiceInvocable> p = Nouveau<TProxyGeneriqueServiceInvocable>(
      Nouveau<TInfoServiceInvocableAuto>(Interface->Type()), false, KTousTypesDeClient);
  p->SetInvocateurService(
      Nouveau<TNetInvocateurService>(LClient, 1, KIdentifiantListeProxiesPropre));
  const int LAvant = T()->NbArticles();
  for (const TOperationDeclaree& o : D->Operations) {
    SCOPED_TRACE(VersUtf8(o.Methode));
    TAppel a(Interface, o.Methode);
    std::string LRefus = "(rien)";
    try {
      a.Appeler(p->InterfaceAppelante().get());
    } catch (const Exception& e) {
      LRefus = VersUtf8(e.Message());
    }
    EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
  }
  EXPECT_EQ(T()->NbArticles(), LAvant);
  p->SetInvocateurService(nullptr);
  LServeur->SetAutorisationInvocation(nullptr);
  LServeur->GetListeProxies()->Vider();
}

// Every declared service has its case.
TEST(ServicesDeclares, ChaqueServiceASonCas) {
  const auto LDeclares = ::tessaron::ServicesDeclaresDe(DossierServicesDeclares());
  for (const TDeclarationService* d : LDeclares)
    EXPECT_NE(CasServicesDeclares().find(d->Nom), CasServicesDeclares().end()) << VersUtf8(d->Nom);
  EXPECT_FALSE(LDeclares.empty());
}

}  // namespace harnais_services_declares
}  // namespace tessaron

// The instantiation over every service declared by the units of ADossier
// ("school/courses/"), within namespace harnais_services_declares.
#define TS_HARNAIS_SERVICES_DECLARES(ADossier)                                                \
  std::string_view DossierServicesDeclares() {                                                \
    return ADossier;                                                                          \
  }                                                                                           \
  INSTANTIATE_TEST_SUITE_P(                                                                   \
      Declares, ServiceParCas, ::testing::ValuesIn(::tessaron::ServicesDeclaresDe(ADossier)), \
      [](const ::testing::TestParamInfo<const ::tessaron::TDeclarationService*>& i) {         \
        return ::tessaron::VersUtf8(i.param->Nom);                                            \
      })
