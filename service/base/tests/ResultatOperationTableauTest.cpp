// The result of an operation on an array of records: successes, failed and
// cancelled numbers under each error policy, the raise at the first error,
// the result never holding itself, and its crossing of a binary stream
// between two bases that number the same records differently (numbers as
// Idents, deleted records, bounded lists, unknown Idents).
#include <gtest/gtest.h>

#include "database/NetXi.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace resultat_operation_tableau_test {

using base_service_essai::TBaseServiceEssai;

IPtr<IResultat> Erreur() {
  return Nouveau<TErreur>(u"refus");
}
// A cancellation that is not an error.
class TAnnulationSeule : public TResultat {
 public:
  TS_CLASSE(TAnnulationSeule, TResultat)
  using TResultat::TResultat;
  bool EstAnnulation() override { return true; }
};
IPtr<IResultat> Annulation() {
  return Nouveau<TAnnulationSeule>();
}
IPtr<IResultat> ErreurAnnulation() {
  return Nouveau<TErreurAnnulation>(u"annulé");
}
IPtr<IResultat> Succes() {
  return Nouveau<TResultat>();
}

template <class T>
IPtr<T> DeClasse(const IPtr<IInterface>& AObjet) {
  return IPtr<T>(dynamic_cast<T*>(AObjet.get()));
}

std::vector<uint32_t> EnErreur(TResultatOperationTableau& r) {
  std::vector<uint32_t> v;
  r.GetNumerosEnErreur(v);
  return v;
}
std::vector<uint32_t> Annules(TResultatOperationTableau& r) {
  std::vector<uint32_t> v;
  r.GetNumerosAnnules(v);
  return v;
}

TEST(ResultatOperationTableau, ElementsEtEtatDuResultat) {
  struct Cas {
    const char* Nom;
    std::vector<IPtr<IResultat>> Elements;  // element k has number k + 1
    int32_t Succes;
    std::vector<uint32_t> Erreurs, Annules;
    bool Erreur, Annulation;
    int32_t SousResultats;
  };
  const Cas LCas[] = {
      {"trois succès (nil)", {nullptr, nullptr, nullptr}, 3, {}, {}, false, false, 0},
      {"un succès non nil est gardé", {Succes()}, 1, {}, {}, false, false, 1},
      {"annulé seul", {Annulation()}, 0, {}, {1}, false, true, 1},
      {"annulé et erreur non annulée", {Annulation(), Erreur()}, 0, {2}, {1}, true, false, 2},
      {"erreur et annulation à la fois", {ErreurAnnulation()}, 0, {1}, {1}, true, true, 1},
      {"annulé puis succès", {Annulation(), nullptr}, 1, {}, {1}, false, false, 1},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto r = Nouveau<TResultatOperationTableau>();
    for (size_t k = 0; k < c.Elements.size(); ++k) {
      const bool LSucces =
          !c.Elements[k] || (!c.Elements[k]->EstErreur() && !c.Elements[k]->EstAnnulation());
      EXPECT_EQ(r->AjouterResultatElement(c.Elements[k], static_cast<uint32_t>(k + 1), true),
                LSucces);
    }
    EXPECT_EQ(r->GetNbSucces(), c.Succes);
    EXPECT_EQ(EnErreur(*r), c.Erreurs);
    EXPECT_EQ(Annules(*r), c.Annules);
    EXPECT_EQ(r->GetNbErreurs(), static_cast<int32_t>(c.Erreurs.size()));
    EXPECT_EQ(r->EstErreur(), c.Erreur);
    EXPECT_EQ(r->EstAnnulation(), c.Annulation);
    EXPECT_EQ(r->GetNombreResultats(), c.SousResultats);
  }
}

TEST(ResultatOperationTableau, ResultatSelonOption) {
  auto r = Nouveau<TResultatOperationTableau>();
  for (uint32_t n = 1; n <= 3; ++n) r->IncrementerSucces();
  IPtr<IResultat> LResultat = Succes();
  EXPECT_FALSE(r->GetResultatSelonOption(LResultat, OOT_ContinuerSiErreur));
  EXPECT_FALSE(LResultat);
  EXPECT_FALSE(r->GetResultatSelonOption(LResultat, OOT_AnnulerSiErreur));
  ASSERT_TRUE(r->GetResultatSelonOption(LResultat, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_EQ(LResultat.get(), static_cast<IResultat*>(r.get()));
  EXPECT_EQ(Supports<IResultatOperationTableau>(LResultat)->GetNbSucces(), 3);
  // One failure: the result under every policy.
  r->AjouterResultatElement(Erreur(), 4, true);
  EXPECT_TRUE(r->GetResultatSelonOption(LResultat, OOT_ContinuerSiErreur));
  EXPECT_EQ(LResultat.get(), static_cast<IResultat*>(r.get()));
}

TEST(ResultatOperationTableau, PremiereErreurSansContinuerLeveLeResultat) {
  // Under OOT_AnnulerSiErreur the batch stops at its first failure with the
  // whole result, which already holds the failing number and its result.
  auto r = Nouveau<TResultatOperationTableau>();
  r->IncrementerSucces();
  IPtr<IResultat> LErreur = Erreur();
  try {
    r->AjouterResultatElement(LErreur, 7, false);
    ADD_FAILURE() << "no raise";
  } catch (const EResultatAnnulation&) {
    ADD_FAILURE() << "a cancellation";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.GetResultat().get(), static_cast<IResultat*>(r.get()));
  }
  EXPECT_EQ(EnErreur(*r), std::vector<uint32_t>{7});
  ASSERT_EQ(r->GetNombreResultats(), 1);
  EXPECT_EQ(r->GetResultats()[0], LErreur);
  // A cancelled batch raises the cancellation.
  auto a = Nouveau<TResultatOperationTableau>();
  EXPECT_THROW(a->AjouterResultatElement(ErreurAnnulation(), 1, false), EResultatAnnulation);
  // A cancellation that is no error never raises.
  auto b = Nouveau<TResultatOperationTableau>();
  EXPECT_FALSE(b->AjouterResultatElement(Annulation(), 1, false));
}

TEST(ResultatOperationTableau, AjouterException) {
  auto r = Nouveau<TResultatOperationTableau>();
  // A plain exception becomes an error holding its message.
  EXPECT_TRUE(r->AjouterException(Exception(u"disque plein"), 3, true));
  // An exception carrying a result gives that very result.
  IPtr<IResultat> LPorte = Erreur();
  EXPECT_TRUE(r->AjouterException(EResultat(LPorte), 5, true));
  // Its cancellation counts as such.
  EXPECT_TRUE(r->AjouterException(EResultatAnnulation(Annulation()), 6, true));
  EXPECT_EQ(EnErreur(*r), (std::vector<uint32_t>{3, 5}));
  EXPECT_EQ(Annules(*r), std::vector<uint32_t>{6});
  ASSERT_EQ(r->GetNombreResultats(), 3);
  EXPECT_EQ(r->GetResultats()[0]->GetMessage(), u"disque plein");
  EXPECT_TRUE(r->GetResultats()[0]->EstErreur());
  EXPECT_EQ(r->GetResultats()[1], LPorte);
  // The raise still goes through.
  EXPECT_THROW(r->AjouterException(Exception(u"x"), 8, false), EResultat);
}

TEST(ResultatOperationTableau, JamaisSonPropreSousResultatEtDoublonsGardes) {
  auto r = Nouveau<TResultatOperationTableau>();
  r->AjouterNumeroEnErreur(4);
  // This result itself is an error now: its number is kept, it is not added.
  EXPECT_FALSE(
      r->AjouterResultatElement(IPtr<IResultat>(static_cast<IResultat*>(r.get())), 4, true));
  EXPECT_EQ(r->GetNombreResultats(), 0);
  EXPECT_EQ(EnErreur(*r), (std::vector<uint32_t>{4, 4}));
  r->AjouterNumeroAnnule(9);
  r->AjouterNumeroAnnule(9);
  EXPECT_EQ(Annules(*r), (std::vector<uint32_t>{9, 9}));
}

TEST(ResultatOperationTableau, NumerosEnErreurDeResultat) {
  std::vector<uint32_t> v{1};
  NumerosEnErreurDeResultat(nullptr, v);
  EXPECT_TRUE(v.empty());
  v = {1};
  NumerosEnErreurDeResultat(Erreur(), v);
  EXPECT_TRUE(v.empty());
  auto r = Nouveau<TResultatOperationTableau>();
  r->AjouterResultatElement(Erreur(), 12, true);
  r->AjouterResultatElement(Annulation(), 13, true);
  NumerosEnErreurDeResultat(IPtr<IResultat>(static_cast<IResultat*>(r.get())), v);
  EXPECT_EQ(v, std::vector<uint32_t>{12});
}

// The server numbers its classes 6A, 6B, 5A as 1, 2, 3; the client received
// them in another order and numbers them 2, 3, 1.
class EchangeResultatTableau : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur6A = Serveur.CreerClasse(u"6A", &Ident6A);
    Serveur6B = Serveur.CreerClasse(u"6B", &Ident6B);
    Serveur5A = Serveur.CreerClasse(u"5A", &Ident5A);
    Client5A = Client.RecevoirClasse(u"5A", Ident5A);
    Client6A = Client.RecevoirClasse(u"6A", Ident6A);
    Client6B = Client.RecevoirClasse(u"6B", Ident6B);
  }
  std::vector<uint8_t> Ecrire(TResultatOperationTableau& r) {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    f->EcrireObjet(static_cast<IResultat*>(&r), TFSTout::Instance());
    return LFlux.Octets();
  }
  IPtr<IInterface> Lire(std::vector<uint8_t> AOctets) {
    TMemoryStream LFlux(std::move(AOctets));
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    f->SetContexte(Nouveau<TContexteSerialisationNetBase>(Client.Net.get()));
    return f->LireInterface(TFSTout::Instance());
  }
  TXiClientServeur_* ClassesServeur() const { return Serveur.Xi->Classes; }

  TBaseServiceEssai Serveur, Client;
  uint32_t Ident6A = 0, Ident6B = 0, Ident5A = 0;
  uint32_t Serveur6A = 0, Serveur6B = 0, Serveur5A = 0;
  uint32_t Client6A = 0, Client6B = 0, Client5A = 0;
};

TEST_F(EchangeResultatTableau, NumerosEnIdentsEtRetour) {
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  auto& r = dynamic_cast<TResultatOperationTableau&>(*LResultat);
  r.SetTable(ClassesServeur());
  r.IncrementerSucces();
  r.AjouterResultatElement(Erreur(), Serveur6A, true);
  r.AjouterResultatElement(ErreurAnnulation(), Serveur5A, true);
  r.AjouterNumeroAnnule(0);
  auto LLu = Supports<IResultatOperationTableau>(Lire(Ecrire(r)));
  ASSERT_TRUE(LLu);
  auto* t = dynamic_cast<TResultatBaseModificationTableauPartielle*>(LLu.get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->FTable, static_cast<TXiClientServeur_*>(Client.Xi->Classes));
  EXPECT_EQ(LLu->GetNbSucces(), 1);
  EXPECT_EQ(EnErreur(*t), (std::vector<uint32_t>{Client6A, Client5A}));
  EXPECT_EQ(Annules(*t), (std::vector<uint32_t>{Client5A, 0}));
  ASSERT_EQ(LLu->GetNombreResultats(), 2);
  EXPECT_EQ(LLu->GetResultats()[0]->GetMessage(), u"refus");
  EXPECT_TRUE(LLu->EstErreur());
}

// A failed record that the same call deletes afterwards is still named by
// the Ident it bore; a number whose record was already missing when added
// fails the writing unless tolerated.
TEST_F(EchangeResultatTableau, ArticleSupprimeApresSonEchecToujoursNomme) {
  auto r = Nouveau<TResultatOperationTableau>();
  r->SetTable(ClassesServeur());
  r->AjouterNumeroEnErreur(Serveur6B);
  r->AjouterNumeroEnErreur(Serveur6A);
  ASSERT_TRUE(ClassesServeur()->Supprimer(Serveur6B));
  auto LLu = DeClasse<TResultatOperationTableau>(Lire(Ecrire(*r)));
  ASSERT_TRUE(LLu);
  EXPECT_EQ(EnErreur(*LLu), (std::vector<uint32_t>{Client6B, Client6A}));

  r->AjouterNumeroEnErreur(Serveur6B);  // missing by now
  EXPECT_THROW(Ecrire(*r), EExceptionArticleInexistant);
  r->SetTolererArticlesInexistants(true);
  LLu = DeClasse<TResultatOperationTableau>(Lire(Ecrire(*r)));
  ASSERT_TRUE(LLu);
  EXPECT_EQ(EnErreur(*LLu), (std::vector<uint32_t>{Client6B, Client6A, 0}));
}

// Numbers added before the table is known are named as they stood when it
// was set.
TEST_F(EchangeResultatTableau, TableDonneeApresLesNumeros) {
  auto r = Nouveau<TResultatOperationTableau>();
  r->AjouterNumeroAnnule(Serveur5A);
  r->SetTable(ClassesServeur());
  ASSERT_TRUE(ClassesServeur()->Supprimer(Serveur5A));
  auto LLu = DeClasse<TResultatOperationTableau>(Lire(Ecrire(*r)));
  ASSERT_TRUE(LLu);
  EXPECT_EQ(Annules(*LLu), (std::vector<uint32_t>{Client5A}));
}

TEST_F(EchangeResultatTableau, FluxInvalides) {
  auto r = Nouveau<TResultatOperationTableau>();
  r->SetTable(ClassesServeur());
  r->AjouterNumeroEnErreur(Serveur6A);
  r->AjouterNumeroAnnule(Serveur6B);
  const std::vector<uint8_t> LOctets = Ecrire(*r);
  // Cut before the last Ident: the announced list no longer fits.
  EXPECT_THROW(Lire(std::vector<uint8_t>(LOctets.begin(), LOctets.end() - 2)), EReadError);
  // A huge announced count is refused before anything is allocated.
  std::vector<uint8_t> LEnorme(LOctets.begin(), LOctets.end() - 4);
  LEnorme[LEnorme.size() - 4] = 0xFF;
  LEnorme[LEnorme.size() - 3] = 0xFF;
  LEnorme[LEnorme.size() - 2] = 0xFF;
  LEnorme[LEnorme.size() - 1] = 0x7F;
  EXPECT_THROW(Lire(LEnorme), EReadError);
  // An Ident that no class of the client bears.
  std::vector<uint8_t> LInconnu = LOctets;
  LInconnu[LInconnu.size() - 4] = 0x77;
  EXPECT_THROW(Lire(LInconnu), EExceptionArticleInexistant);
}

}  // namespace resultat_operation_tableau_test
}  // namespace tessaron
